// set-clipboard: puts its standard input, UTF-8, on the Windows clipboard as text, for the
// end-to-end tests of the Windows build. Under Wine a text put on the X clipboard reaches the
// program's clipboard only some time later; set here, it is there before the program pastes.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

std::string ReadInput() {
  std::string Input;
  char Buffer[65536];
  DWORD Read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), Buffer, sizeof Buffer, &Read, nullptr) && Read > 0)
    Input.append(Buffer, Read);
  return Input;
}

std::wstring FromUtf8(const std::string &Text) {
  const int Length = static_cast<int>(Text.size());
  std::wstring Wide(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, Wide.data(), static_cast<int>(Wide.size()));
  return Wide;
}

} // namespace

int wmain() {
  const std::wstring Text = FromUtf8(ReadInput());
  const SIZE_T Bytes = (Text.size() + 1) * sizeof(wchar_t);
  HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
  if (!Memory)
    return 1;
  std::memcpy(GlobalLock(Memory), Text.c_str(), Bytes);
  GlobalUnlock(Memory);
  // Another window may hold the clipboard open for a moment (Wine's own, passing it to X): wait.
  bool Open = false;
  for (int Attempt = 0; Attempt < 250 && !(Open = OpenClipboard(nullptr)); ++Attempt)
    Sleep(20);
  if (!Open) {
    GlobalFree(Memory);
    return 1;
  }
  EmptyClipboard();
  const bool Set = SetClipboardData(CF_UNICODETEXT, Memory) != nullptr;
  CloseClipboard();
  if (!Set)
    GlobalFree(Memory);
  return Set ? 0 : 1;
}
