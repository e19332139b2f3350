; The Glyph Rain setup program: installs the screen saver for the current user
; (no administrator rights) or, with /ALLUSERS, for everyone; makes it the
; current saver, keeping the previous choice to put back on removal; registers
; an uninstaller that asks before deleting the user's settings and crash reports.
; Built by scripts/release.sh:
;   makensis -DVERSION=2.0 -DVERSION_QUAD=2.0.0.0 -DSTAGE=<folder of the files> -DOUTFILE=<setup.exe> GlyphRain.nsi
; STAGE holds glyphrain.scr, README.txt, licences\*, glyphrain.ico and wizard.bmp.

!ifndef VERSION | VERSION_QUAD | STAGE | OUTFILE
  !error "VERSION, VERSION_QUAD, STAGE and OUTFILE must be defined (see scripts/release.sh)"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; Files get the time they are installed, so the setup program holds no file times.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!define PRODUCT "Glyph Rain"
!define PUBLISHER "Quillfen Graphics"
!define SAVER_FILE "glyphrain.scr"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SETTINGS_KEY "Software\${PRODUCT}"
!define DESKTOP_KEY "Control Panel\Desktop"
; The saver writes its crash dump and report next to its file or, where it
; cannot, into this folder under the user's local application data.
!define CRASH_FOLDER "${PRODUCT}"
!define CRASH_DUMP "Tolv ${PRODUCT}.dmp"
!define CRASH_LOG "Tolv ${PRODUCT}.log"
!define ERROR_ELEVATION_REQUIRED 740

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include MUI2.nsh

!define MUI_ICON "${STAGE}\glyphrain.ico"
!define MUI_UNICON "${STAGE}\glyphrain.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Welcome to ${PRODUCT} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "${PRODUCT} is a screen saver: a rain of glowing glyphs that falls through \
  the screen while you fly towards it.$\r$\n$\r$\nSetup installs it for you alone (no administrator \
  rights are needed) and makes it your screen saver. Your earlier choice is kept and comes back \
  if you remove ${PRODUCT}.$\r$\n$\r$\nClick Install to start."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${PRODUCT} is installed"
!define MUI_FINISHPAGE_TEXT "${PRODUCT} is now your screen saver. You can choose its settings, the \
  waiting time and a password in the system's screen saver settings."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open the screen saver settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} will be removed from your computer, and your earlier \
  screen saver comes back."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var AllUsers   ; 1 with /ALLUSERS: the saver in the system folder, the entry under HKLM
Var SaverPath  ; the installed saver's full path

; Sets AllUsers from the command line, leaving the process if that mode lacks
; administrator rights; sets SaverPath from the mode and INSTDIR.
!macro ChooseMode
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ALLUSERS" $1
  ${If} ${Errors}
    StrCpy $AllUsers 0
  ${Else}
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Installing or removing ${PRODUCT} for all users needs administrator \
        rights. Start the program again as an administrator, or without /ALLUSERS for yourself alone." /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    SetShellVarContext all
  ${EndIf}
!macroend

!macro SetSaverPath
  ${If} $AllUsers == 1
    StrCpy $SaverPath "$SYSDIR\${SAVER_FILE}"
  ${Else}
    StrCpy $SaverPath "$INSTDIR\${SAVER_FILE}"
  ${EndIf}
!macroend

; Tells running programs that the desktop settings changed.
!macro AnnounceDesktopChange
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${DESKTOP_KEY}" /TIMEOUT=2000
!macroend

Function .onInit
  ; INSTDIR still holds the per-user default unless /D= named another folder.
  StrCpy $2 "$LOCALAPPDATA\Programs\${PRODUCT}"
  !insertmacro ChooseMode
  ${If} $INSTDIR == $2
    ; An earlier install decides the folder, so a new version replaces it in place.
    ReadRegStr $3 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $3 != ""
      StrCpy $INSTDIR $3
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function WelcomeShow
  ${If} $AllUsers == 1
    ${NSD_SetText} $mui.WelcomePage.Text "${PRODUCT} is a screen saver: a rain of glowing glyphs that \
      falls through the screen while you fly towards it.$\r$\n$\r$\nSetup installs it for all users of \
      this computer and makes it your screen saver. Your earlier choice is kept and comes back if you \
      remove ${PRODUCT}.$\r$\n$\r$\nClick Install to start."
  ${EndIf}
FunctionEnd

Function OpenScreenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; Notes the saver choice found before the first install in the uninstall entry.
; A later install finds its own choice there and keeps the first record.
Function RememberPreviousSaver
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "PreviousSaverRecorded"
  ${If} $0 == 1
    Return
  ${EndIf}
  GetFullPathName /SHORT $3 $SaverPath
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} ${Errors}
  ${OrIf} $1 == $3
  ${OrIf} $1 == $SaverPath
    ; none, or this very file (installed before by hand): nothing to put back
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists" 0
  ${Else}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists" 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousSaver" $1
  ${EndIf}
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${If} ${Errors}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaveActiveExists" 0
  ${Else}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaveActiveExists" 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousSaveActive" $2
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverRecorded" 1
FunctionEnd

Function MakeCurrentSaver
  ; The system keeps the saver as a short path (no blanks for its command line).
  GetFullPathName /SHORT $0 $SaverPath
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $0
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  !insertmacro AnnounceDesktopChange
FunctionEnd

Function RegisterUninstaller
  StrCpy $0 ""
  ${If} $AllUsers == 1
    StrCpy $0 " /ALLUSERS"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$SaverPath,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"$0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}"$0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${If} $AllUsers == 1
    ${GetSize} "$SYSDIR" "/M=${SAVER_FILE} /S=0K /G=0" $2 $3 $4
    IntOp $1 $1 + $2
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
FunctionEnd

Section "-${PRODUCT}"
  !insertmacro SetSaverPath
  SetOutPath "$INSTDIR"
  File "/oname=$SaverPath" "${STAGE}\${SAVER_FILE}"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\licences"
  File "${STAGE}\licences\*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  Call RememberPreviousSaver
  Call MakeCurrentSaver
  Call RegisterUninstaller
SectionEnd

; ---------------------------------------------------------------- removal ---

Function un.onInit
  !insertmacro ChooseMode
FunctionEnd

; Puts the recorded saver choice back, but only while the choice is still
; ours: a saver the user picked since then stays.
Function un.PutBackPreviousSaver
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "PreviousSaverRecorded"
  ${If} $0 != 1
    Return
  ${EndIf}
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  GetFullPathName /SHORT $2 $SaverPath
  ${If} $1 != $2
  ${AndIf} $1 != $SaverPath
    Return
  ${EndIf}
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists"
  ${If} $0 == 1
    ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "PreviousSaver"
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $1
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "PreviousSaveActiveExists"
  ${If} $0 == 1
    ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "PreviousSaveActive"
    WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" $1
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${EndIf}
  !insertmacro AnnounceDesktopChange
FunctionEnd

; Asks, unless there is nothing to delete, whether the user's settings and
; crash reports go too; silently they stay.
Function un.DeleteUserData
  SetShellVarContext current
  StrCpy $3 "$LOCALAPPDATA\${CRASH_FOLDER}"
  ${GetParent} $SaverPath $4
  ClearErrors
  EnumRegValue $0 HKCU "${SETTINGS_KEY}" 0
  ${If} ${Errors}
  ${AndIfNot} ${FileExists} "$4\${CRASH_DUMP}"
  ${AndIfNot} ${FileExists} "$4\${CRASH_LOG}"
  ${AndIfNot} ${FileExists} "$3\${CRASH_DUMP}"
  ${AndIfNot} ${FileExists} "$3\${CRASH_LOG}"
    DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
    Goto done
  ${EndIf}
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Do you also want to delete your ${PRODUCT} settings \
    and any crash reports?$\r$\n$\r$\nKeep them (No) if you plan to install ${PRODUCT} again." /SD IDNO IDNO done
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  Delete "$4\${CRASH_DUMP}"
  Delete "$4\${CRASH_LOG}"
  Delete "$3\${CRASH_DUMP}"
  Delete "$3\${CRASH_LOG}"
  RMDir "$3"
done:
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro SetSaverPath
  Call un.PutBackPreviousSaver
  Call un.DeleteUserData
  Delete "$SaverPath"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
