#include "ScalableFace.h"

#include <windows.h>

std::wstring ScalableFace(const std::wstring &Face)
{
    // Face names compare without case, as Windows looks them up.
    constexpr wchar_t Bitmap[] = L"MS Sans Serif";
    if (CompareStringOrdinal(Face.c_str(), static_cast<int>(Face.size()), Bitmap, -1, TRUE) == CSTR_EQUAL)
        return L"MS Shell Dlg";
    return Face;
}
