// The driver fails the test, on every backend, where it cannot do what a test asked of it, instead
// of going on as if it had.
#include "tests/support/Driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Driver, AKeyWithNoWindowToTakeItFailsTheTest)
{
    // No window of the test is open: nothing has the focus, nothing is active.
    EXPECT_NONFATAL_FAILURE(Driver::Press(Driver::TKey::Tab), "no window takes keys");
}

} // namespace
