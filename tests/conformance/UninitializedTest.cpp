// Nothing works before Application->Initialize(): creating a control or running the application
// fails with one German message, on every backend, without touching the toolkit. The one backend
// call that may come before it is ProgramName, for the line that reports a failed start.
#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ConformanceBeforeInitialize, EveryControlAndRunFailWithOneMessage)
{
    const std::pair<const char *, std::function<void()>> Steps[] = {{"form", [] { TForm Form(nullptr); }},
                                                                    {"edit", [] { TEdit Edit(nullptr); }},
                                                                    {"button", [] { TButton Button(nullptr); }},
                                                                    {"label", [] { TLabel Label(nullptr); }},
                                                                    {"run", [] { Application->Run(); }}};
    for (const auto &[What, Step] : Steps) {
        try {
            Step();
            ADD_FAILURE() << What << " worked before Initialize";
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), "Application->Initialize() wurde nicht aufgerufen.") << What;
        }
    }
}

// An error before the desktop is reached, such as no display, cannot go to a box: it is one line
// on standard error, the program's name before the message, and nothing else is touched.
TEST(ConformanceBeforeInitialize, AnErrorGoesToStandardErrorAsOneLine)
{
    ::testing::internal::CaptureStderr();
    Application->ShowException(Exception("Kein Bildschirm."));
    const std::string Written = ::testing::internal::GetCapturedStderr();
    const std::string Ending = ": Kein Bildschirm.\n";
    ASSERT_GT(Written.size(), Ending.size());
    EXPECT_EQ(Written.substr(Written.size() - Ending.size()), Ending);
    EXPECT_EQ(Written.find('\n'), Written.size() - 1);
}

TEST(ConformanceBeforeInitialize, TheProgramsNameIsKnownWithoutTheDesktop)
{
    EXPECT_EQ(Platform::ProgramName(), "conformance_uninitialized_tests");
    EXPECT_FALSE(Platform::IsInitialized());
}

} // namespace
