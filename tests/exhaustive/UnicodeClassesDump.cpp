// Writes one byte for every code point from U+0000 to U+10FFFF: 1 when IsShownAsCode holds, else
// 0. check_unicode_classes.py compares them with the Unicode database that the tables were
// generated from.
#include "runtime/UnicodeClasses.h"

#include <cstdio>
#include <string>

int main()
{
    std::string Classes;
    for (char32_t Code = 0; Code <= 0x10FFFF; ++Code)
        Classes += static_cast<char>(IsShownAsCode(Code) ? 1 : 0);
    std::printf("%s\n", UnicodeClassesVersion);
    return std::fwrite(Classes.data(), 1, Classes.size(), stdout) == Classes.size() ? 0 : 1;
}
