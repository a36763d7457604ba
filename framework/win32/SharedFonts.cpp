// A form's controls mostly share their form's font; made once instead of once per control, it
// costs start-up time once.
#include "SharedFonts.h"

#include "Win32Error.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Few: the program's forms use a face or two at one or two densities. Freed at shut-down, never
// by a static destructor: when an error ends the program early, what is left goes to Windows.
std::vector<std::pair<LOGFONTW, TOwnedFont>> &Fonts()
{
    static auto *const Made = new std::vector<std::pair<LOGFONTW, TOwnedFont>>;
    return *Made;
}

} // namespace

HFONT SharedFont(const LOGFONTW &Description)
{
    for (const auto &[Made, Font] : Fonts())
        if (std::memcmp(&Made, &Description, sizeof Description) == 0)
            return Font.get();
    // A font that Windows refused is not kept: the next control that asks tries again.
    SetLastError(0); // GDI may fail without a code: then the message says 0, not an older one
    TOwnedFont Made(CreateFontIndirectW(&Description));
    if (!Made)
        RaiseLastError("Windows hat die Schrift nicht angelegt");
    return Fonts().emplace_back(Description, std::move(Made)).second.get();
}

void FreeSharedFonts() { Fonts().clear(); }
