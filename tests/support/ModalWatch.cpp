// What the modal watch does with a box that the backend has found: when to take it, and what to
// do with it once the backend has read and closed it.
#include "Driver.h"

#include <gtest/gtest.h>

#include <utility>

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

bool TModalWatch::TakesBox(bool Active)
{
    if (!FInTheBox)
        return true;
    if (!Active)
        return false;
    const std::function<void()> InTheBox = std::exchange(FInTheBox, nullptr); // once, for the one box
    InTheBox();
    return true;
}

std::optional<TBoxSeen> TModalWatch::BoxOpenedBy(const std::function<void()> &Action,
                                                 const std::function<void()> &InTheBox)
{
    FExpecting = true;
    FBoxes = 0;
    FBox = {};
    FInTheBox = InTheBox;
    Action();
    FExpecting = false;
    FInTheBox = nullptr;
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
