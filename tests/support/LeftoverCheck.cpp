// After each widget test: nothing it made may remain in the toolkit.
#include "Leftovers.h"

#include <gtest/gtest.h>

namespace {

class TLeftoverCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // A failure raised here belongs to the test that just ended.
        for (const std::string &Widget : LeftoverWidgets())
            ADD_FAILURE() << "left behind: " << Widget;
    }
};

} // namespace

void FailTestsThatLeaveWidgets() { ::testing::UnitTest::GetInstance()->listeners().Append(new TLeftoverCheck); }
