// What the modal watch does with a box once the backend has found, read and closed it.
#include "Driver.h"

#include <gtest/gtest.h>

namespace Driver {

void TModalWatch::BoxClosed(const TBoxSeen &Box)
{
    if (!FExpecting) {
        ADD_FAILURE() << "unexpected modal box: " << Box.Message;
        return;
    }
    ++FBoxes;
    FBox = Box;
}

std::optional<TBoxSeen> TModalWatch::BoxOpenedBy(const std::function<void()> &Action)
{
    FExpecting = true;
    FBoxes = 0;
    FBox = {};
    Action();
    FExpecting = false;
    EXPECT_LE(FBoxes, 1) << "more than one box opened";
    return FBoxes > 0 ? std::optional(FBox) : std::nullopt;
}

std::optional<AnsiString> TModalWatch::TextOfBoxOpenedBy(const std::function<void()> &Action)
{
    const std::optional<TBoxSeen> Box = BoxOpenedBy(Action);
    return Box ? std::optional(Box->Message) : std::nullopt;
}

std::optional<TDrawnMessage> TModalWatch::DrawingOfBoxOpenedBy(const std::function<void()> &Action)
{
    const std::optional<TBoxSeen> Box = BoxOpenedBy(Action);
    return Box ? std::optional(Box->Drawn) : std::nullopt;
}

} // namespace Driver
