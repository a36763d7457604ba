// What the modal watch does with a box once the backend has found, read and closed it.
#include "Driver.h"

#include <gtest/gtest.h>

namespace Driver {

void TModalWatch::BoxClosed(const AnsiString &Message, const TDrawnMessage &Drawn)
{
    if (!FExpecting) {
        ADD_FAILURE() << "unexpected modal box: " << Message;
        return;
    }
    ++FBoxes;
    FMessage = Message;
    FDrawn = Drawn;
}

std::optional<AnsiString> TModalWatch::TextOfBoxOpenedBy(const std::function<void()> &Action)
{
    FExpecting = true;
    FBoxes = 0;
    FMessage.clear();
    Action();
    FExpecting = false;
    EXPECT_LE(FBoxes, 1) << "more than one box opened";
    return FBoxes > 0 ? std::optional(FMessage) : std::nullopt;
}

std::optional<TDrawnMessage> TModalWatch::DrawingOfBoxOpenedBy(const std::function<void()> &Action)
{
    return TextOfBoxOpenedBy(Action) ? std::optional(FDrawn) : std::nullopt;
}

} // namespace Driver
