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
!define FILE_READ_ATTRIBUTES 0x80
!define OPEN_EXISTING 3
!define MOVEFILE_REPLACE_EXISTING 1
!define HANDLE_FLAG_INHERIT 1
!define STARTF_USESTDHANDLES 0x100
!define CREATE_NO_WINDOW 0x08000000
; Handle values 4, 8, ... up to 4 times this are searched for the uninstaller's own file.
!define HANDLES_SEARCHED 4096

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

; Set by .onInit: the installed version (empty if none), what the welcome page says is done, and
; the lines that name the installed version's folder.
Var InstalledVersion
Var WelcomeAction
Var WelcomeFolder
; The second line of the last page when the installation or uninstallation was aborted.
Var AbortSubtext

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
!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent $WelcomeAction für Ihr Benutzerkonto.$WelcomeFolder$\r$\n$\r$\nAdministratorrechte sind dafür nicht nötig.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
!define MUI_FINISHPAGE_RUN "$INSTDIR\zahlsumme.exe"
; Says on the last page of the installer and of the uninstaller what an abort left as it was.
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$AbortSubtext"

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
      StrCpy $AbortSubtext "${PRODUCT} läuft noch. Es wurde nichts geändert."
      DetailPrint $AbortSubtext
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
; An installed version's folder stands on a line of its own in the welcome text: a path has no
; blanks, and broken into two lines it reads as two folders.
Function .onInit
  SetShellVarContext current
  StrCpy $AbortSubtext "$(MUI_TEXT_ABORT_SUBTITLE)"
  StrCpy $WelcomeAction "installiert ${PRODUCT} ${VERSION}"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
    Return
  ${EndIf}
  StrCpy $INSTDIR $0
  ReadRegStr $InstalledVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${VersionCompare} "$InstalledVersion" "${VERSION}" $1
  StrCpy $WelcomeFolder "$\r$\n$\r$\nOrdner:$\r$\n$INSTDIR"
  ${If} $1 == 0
    StrCpy $WelcomeAction "repariert ${PRODUCT} ${VERSION} (installiert dieselbe Version erneut)"
  ${Else}
    StrCpy $WelcomeAction "aktualisiert ${PRODUCT} $InstalledVersion auf ${VERSION}"
  ${EndIf}
  ${If} $1 == 1
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 \
      "Installiert ist ${PRODUCT} $InstalledVersion, eine neuere Version als diese (${VERSION}).$\r$\n$\r$\nSoll die ältere Version ${VERSION} sie ersetzen?" \
      /SD IDNO IDYES downgrade
    Abort
    downgrade:
    StrCpy $WelcomeAction "ersetzt ${PRODUCT} $InstalledVersion durch die ältere Version ${VERSION}"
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

; The outermost of the folders that the installation is about to make for $INSTDIR, in $0; empty
; when $INSTDIR is there already.
Function FindOutermostNewFolder
  StrCpy $0 ""
  StrCpy $1 $INSTDIR
  ${DoUntil} $1 == ""
    ${If} ${FileExists} "$1\*.*"
      ${Break}
    ${EndIf}
    StrCpy $0 $1
    ${GetParent} $1 $1
  ${Loop}
FunctionEnd

Section
  Call WaitUntilClosed
  ; An update into the folder that an earlier installation made keeps what that one noted.
  Call FindOutermostNewFolder
  ${If} $0 == ""
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "CreatedFolder"
  ${EndIf}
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
  ; The outermost folder that the installation made (empty if none): the uninstaller removes it and
  ; those below it down to $INSTDIR once they are empty, and no other.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedFolder" "$0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetShellVarContext current
  StrCpy $AbortSubtext "$(MUI_UNTEXT_ABORT_SUBTITLE)"
FunctionEnd

; The running uninstaller's file, $EXEPATH, cannot be removed before its process ends, and NSIS
; keeps it open without allowing a rename. Closes that handle (the uninstaller reads nothing more
; from its file), so that the file can be moved out of the folder while it runs: Windows lets a
; running program's file be renamed, though not removed. Every handle of this process to the file
; is found by the file's volume and index.
Function un.CloseOwnFile
  System::Call 'kernel32::CreateFileW(w "$EXEPATH", i ${FILE_READ_ATTRIBUTES}, i 7, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .r4'
  System::Call '*(&i52) p .r5'
  System::Call 'kernel32::GetFileInformationByHandle(p r4, p r5)'
  System::Call 'kernel32::CloseHandle(p r4)'
  System::Call '*$5(i, i, i, i, i, i, i, i .r1, i, i, i, i .r2, i .r3)'
  ${For} $6 1 ${HANDLES_SEARCHED}
    IntOp $7 $6 * 4
    System::Call 'kernel32::GetFileInformationByHandle(p r7, p r5) i .r0'
    ${If} $0 <> 0
      System::Call '*$5(i, i, i, i, i, i, i, i .r8, i, i, i, i .r9, i .r0)'
      ${If} "$8 $9 $0" == "$1 $2 $3"
        System::Call 'kernel32::CloseHandle(p r7)'
      ${EndIf}
    ${EndIf}
  ${Next}
  System::Free $5
FunctionEnd

!macro MOVE_OWN_FILE_TO FOLDER
  GetTempFileName $R9 "${FOLDER}"
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", w "$R9", i ${MOVEFILE_REPLACE_EXISTING}) i .r0'
  ${If} $0 <> 0
    Return
  ${EndIf}
  Delete "$R9"
!macroend

; Moves the running uninstaller's file out of the folder to a new name in $TEMP, or in the folder's
; parent when $TEMP is on another drive (a rename cannot cross drives). Tries for a few seconds, as
; a program that reads the file (a virus scanner) may hold it for a while. The new name in $R9;
; failed, the error flag.
Function un.MoveOwnFile
  Call un.CloseOwnFile
  ${GetParent} "$INSTDIR" $R8
  ${For} $R0 1 50
    !insertmacro MOVE_OWN_FILE_TO "$TEMP"
    !insertmacro MOVE_OWN_FILE_TO "$R8"
    Sleep 100
  ${Next}
  SetErrors
FunctionEnd

; Removes $INSTDIR and the folders above it up to $R6, the outermost one that the installation
; made, as far as they are empty; none if the installation made none.
Function un.RemoveCreatedFolders
  ${If} $R6 == ""
    Return
  ${EndIf}
  StrCpy $2 "$R6\"
  StrLen $0 $2
  StrCpy $1 "$INSTDIR\" $0
  ${If} $1 != $2
    Return
  ${EndIf}
  StrCpy $1 $INSTDIR
  ${Do}
    RMDir $1
    ${If} $1 == $R6
    ${OrIf} ${FileExists} "$1\*.*"
      ${Break}
    ${EndIf}
    ${GetParent} $1 $1
  ${Loop}
FunctionEnd

; Removes $R9, the uninstaller's own file, once this process has ended, and then the folder $R5 if
; it is given and empty. A command interpreter without a window reads a pipe that only this process
; writes to, until it is closed as this process ends, and waits a second more for Windows to let go
; of the file.
Function un.RemoveAfterEnd
  StrCpy $6 `"$SYSDIR\cmd.exe" /d /q /c "set /p x= & ping -n 2 127.0.0.1 >nul & del /f /q "$R9"`
  ${If} $R5 != ""
    StrCpy $6 `$6 & rmdir "$R5"`
  ${EndIf}
  StrCpy $6 `$6"`
  System::Call '*(i 12, p 0, i 1) p .r1'
  System::Call 'kernel32::CreatePipe(*p .r2, *p .r3, p r1, i 0)'
  System::Free $1
  System::Call 'kernel32::SetHandleInformation(p r3, i ${HANDLE_FLAG_INHERIT}, i 0)'
  System::Call '*(i 68, p 0, p 0, p 0, i 0, i 0, i 0, i 0, i 0, i 0, i 0, i ${STARTF_USESTDHANDLES}, &i2 0, &i2 0, p 0, p r2, p 0, p 0) p .r4'
  System::Call '*(p, p, i, i) p .r5'
  System::Call 'kernel32::CreateProcessW(p 0, w r6, p 0, p 0, i 1, i ${CREATE_NO_WINDOW}, p 0, w "$TEMP", p r4, p r5) i .r0'
  ${If} $0 <> 0
    System::Call '*$5(p .r7, p .r8)'
    System::Call 'kernel32::CloseHandle(p r7)'
    System::Call 'kernel32::CloseHandle(p r8)'
  ${Else}
    DetailPrint "$R9 konnte nicht entfernt werden."
  ${EndIf}
  System::Call 'kernel32::CloseHandle(p r2)'
  System::Free $4
  System::Free $5
FunctionEnd

; Only what the installer put there, and the folders it made once they are empty: a folder that
; still holds other files stays. The uninstaller's own file goes first, out of the folder to be
; removed once the uninstaller has ended; while it cannot go, nothing changes. The exit code is 0
; only when the folder holds nothing of Zahlsumme's any more.
Section "Uninstall"
  Call un.WaitUntilClosed
  ReadRegStr $R6 HKCU "${UNINSTALL_KEY}" "CreatedFolder"
  StrCpy $R5 ""
  ${If} $EXEDIR == $INSTDIR
    Call un.MoveOwnFile
    ${If} ${Errors}
      !insertmacro FAIL_ON_FILE "$INSTDIR\uninstall.exe konnte nicht entfernt werden."
    ${EndIf}
  ${EndIf}
  Delete "$INSTDIR\zahlsumme.exe"
  ${If} ${FileExists} "$INSTDIR\zahlsumme.exe"
    ${If} $EXEDIR == $INSTDIR
      System::Call 'kernel32::MoveFileExW(w "$R9", w "$EXEPATH", i 0)'
    ${EndIf}
    !insertmacro FAIL_ON_FILE "$INSTDIR\zahlsumme.exe konnte nicht entfernt werden."
  ${EndIf}
  ; Started without _?=, this is NSIS's copy of the uninstaller in a folder of its own in $TEMP;
  ; uninstall.exe, which started it, may take a moment to end.
  ${If} $EXEDIR != $INSTDIR
    ${For} $R0 1 50
      Delete "$INSTDIR\uninstall.exe"
      ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        ${Break}
      ${EndIf}
      Sleep 100
    ${Next}
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
      !insertmacro FAIL_ON_FILE "$INSTDIR\uninstall.exe konnte nicht entfernt werden."
    ${EndIf}
    StrCpy $R9 $EXEPATH
    StrCpy $R5 $EXEDIR
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; A process's working folder cannot be removed.
  SetOutPath "$TEMP"
  Call un.RemoveCreatedFolders
  Call un.RemoveAfterEnd
SectionEnd
