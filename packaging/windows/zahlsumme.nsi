; The Windows installer: installs zahlsumme.exe for the current user only, so that no
; administrator rights are needed, with a Start-menu entry and an entry in the list of installed
; programs; its uninstaller removes all of it again. An update goes into the installed version's
; folder; an older version asks before it replaces a newer one. Neither replaces nor removes files
; while Zahlsumme runs, and neither reports success when a file stayed behind.
; makensis -DVERSION=1.0.0 -DEXE=zahlsumme.exe -DICON=zahlsumme.ico -DPICTURES=wizard -DOUTFILE=setup.exe zahlsumme.nsi

!ifndef VERSION | EXE | ICON | PICTURES | OUTFILE
  !error "VERSION, EXE, ICON, PICTURES (the folder of wizard-DPI.bmp) and OUTFILE must be given with -D"
!endif

Unicode true
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"

!define PRODUCT "Zahlsumme"
!define PUBLISHER "Zahlsumme"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlsumme"
; The mutex that zahlsumme.exe holds while it runs (app/win32/wWinMain.cpp creates it).
!define RUNNING_MUTEX "de.zahlsumme.Zahlsumme.Running"
!define SYNCHRONIZE 0x00100000

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Zahlsumme"
SetCompressor /SOLID lzma
; The files go in without their build time, so that the same files give the same installer.
SetDateSave off
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Installation von ${PRODUCT}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

; Set by .onInit: the installed version (empty if none), and what the welcome page says is done.
Var InstalledVersion
Var WelcomeAction

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The picture of the first and last page as it is: the one for the screen's density replaces the
; 96-dpi one when the window is made.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}/wizard-96.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCropNoAlign
!define MUI_CUSTOMFUNCTION_GUIINIT UsePictureOfTheDensity
!define MUI_ABORTWARNING
; The standard text advises closing all programs so that system files can be replaced; this
; installation replaces none.
!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent $WelcomeAction für Ihr Benutzerkonto. Administratorrechte sind dafür nicht nötig.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
!define MUI_FINISHPAGE_RUN "$INSTDIR\zahlsumme.exe"

!insertmacro MUI_PAGE_WELCOME
; An update has no choice of folder: it goes where the installed version is.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpdate
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; Until Zahlsumme has ended, its exe can be neither replaced nor removed: asks to close it, and
; aborts when the user cancels. Silent, it aborts at once, so that nothing has changed.
!macro DEFINE_WAIT_UNTIL_CLOSED PREFIX
  Function ${PREFIX}WaitUntilClosed
    ${Do}
      System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
      ${If} $0 P= 0
        Return
      ${EndIf}
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} läuft noch.$\r$\n$\r$\nBitte schließen Sie ${PRODUCT} und klicken Sie dann auf Wiederholen." \
        /SD IDCANCEL IDRETRY retry
      DetailPrint "${PRODUCT} läuft noch; nichts wurde geändert."
      Abort
      retry:
    ${Loop}
  FunctionEnd
!macroend
!insertmacro DEFINE_WAIT_UNTIL_CLOSED ""
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "un."

; A file that could not be written or removed: says which, and aborts, so that the result is never
; reported as a success.
!macro FAIL_ON_FILE TEXT
  MessageBox MB_OK|MB_ICONSTOP "${TEXT}" /SD IDOK
  DetailPrint "${TEXT}"
  Abort
!macroend

; The Start menu of the current user, not the one of all users. An installed version decides the
; folder (also over /D=), so that there is one copy and one entry in the list of programs.
Function .onInit
  SetShellVarContext current
  StrCpy $WelcomeAction "installiert ${PRODUCT} ${VERSION}"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
    Return
  ${EndIf}
  StrCpy $INSTDIR $0
  ReadRegStr $InstalledVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  StrCpy $WelcomeAction "aktualisiert ${PRODUCT} $InstalledVersion in $INSTDIR auf ${VERSION}"
  ${VersionCompare} "$InstalledVersion" "${VERSION}" $1
  ${If} $1 == 1
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 \
      "Installiert ist ${PRODUCT} $InstalledVersion, eine neuere Version als diese (${VERSION}).$\r$\n$\r$\nSoll die ältere Version ${VERSION} sie ersetzen?" \
      /SD IDNO IDYES downgrade
    Abort
    downgrade:
    StrCpy $WelcomeAction "ersetzt ${PRODUCT} $InstalledVersion in $INSTDIR durch die ältere Version ${VERSION}"
  ${EndIf}
FunctionEnd

!macro USE_PICTURE_FROM DPI
  ${If} $0 >= ${DPI}
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PICTURES}/wizard-${DPI}.bmp"
    Return
  ${EndIf}
!macroend

Function UsePictureOfTheDensity
  System::Call 'user32::GetDC(p 0) p .r1'
  System::Call 'gdi32::GetDeviceCaps(p r1, i 88) i .r0' ; LOGPIXELSX
  System::Call 'user32::ReleaseDC(p 0, p r1)'
  !insertmacro USE_PICTURE_FROM 192
  !insertmacro USE_PICTURE_FROM 168
  !insertmacro USE_PICTURE_FROM 144
  !insertmacro USE_PICTURE_FROM 120
FunctionEnd

Function SkipFolderOnUpdate
  ${If} $InstalledVersion != ""
    Abort
  ${EndIf}
FunctionEnd

; The uninstaller run from the folder that it removes (with _?=, as the uninstall entry says) waits
; while it works, so its exit code tells a script when the program, its Start-menu entry and its
; uninstall entry are gone. It cannot remove its own file while it runs: a copy of it in the
; temporary folder, started with /NACH=<process id>, removes that file and the folder once it has
; ended. Started without _?=, the uninstaller is already such a copy, made by NSIS, which returns
; at once.
Function un.onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NACH=" $1
  ${If} ${Errors}
    Return
  ${EndIf}
  System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2'
  ${If} $2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  Call un.RemoveUninstaller
  Quit
FunctionEnd

; The uninstaller's own file and then the folder; a process that has just ended may hold the file
; for a moment longer, so it tries for a few seconds.
Function un.RemoveUninstaller
  ${For} $R0 1 50
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
FunctionEnd

Section
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  ClearErrors
  File "/oname=zahlsumme.exe" "${EXE}"
  ${If} ${Errors}
    !insertmacro FAIL_ON_FILE "$INSTDIR\zahlsumme.exe konnte nicht ersetzt werden."
  ${EndIf}
  ClearErrors
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    !insertmacro FAIL_ON_FILE "$INSTDIR\uninstall.exe konnte nicht geschrieben werden."
  ${EndIf}
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\zahlsumme.exe" "" "$INSTDIR\zahlsumme.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zahlsumme.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder that still holds other files stays. The program goes
; first: while it is still there, so are its Start-menu entry and its uninstall entry.
Section "Uninstall"
  Call un.WaitUntilClosed
  Delete "$INSTDIR\zahlsumme.exe"
  ${If} ${FileExists} "$INSTDIR\zahlsumme.exe"
    !insertmacro FAIL_ON_FILE "$INSTDIR\zahlsumme.exe konnte nicht entfernt werden."
  ${EndIf}
  ${If} $EXEDIR == $INSTDIR
    GetTempFileName $0
    System::Call 'kernel32::CopyFileW(w "$EXEPATH", w "$0", i 0) i .r1'
    ${If} $1 == 0
      !insertmacro FAIL_ON_FILE "$0 konnte nicht geschrieben werden."
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    System::Call 'kernel32::GetCurrentProcessId() i .r2'
    ; Started in the temporary folder, so that the copy's working folder is not the one it removes.
    SetOutPath "$TEMP"
    Exec '"$0" /S /NACH=$2 _?=$INSTDIR'
  ${Else}
    Call un.RemoveUninstaller
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
      !insertmacro FAIL_ON_FILE "$INSTDIR\uninstall.exe konnte nicht entfernt werden."
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
