// Before the desktop is reached, an error that escapes the start-up is one line on standard
// error, whatever was thrown, and the entry function learns that the start failed.
#include "framework/Forms.h"
#include "tests/framework/ThrownErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StartErrorsBeforeInitialize, AreOneLineOnStandardErrorAndReportedToTheEntryFunction)
{
    for (const TThrownError &Case : ThrownErrors) {
        SCOPED_TRACE(Case.What);
        ::testing::internal::CaptureStderr();
        const bool Ran = RunShowingErrors(nullptr, Case.Throw);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("start_error_tests: ") + Case.Shown + "\n");
        EXPECT_FALSE(Ran);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(RunShowingErrors(nullptr, [] {}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
