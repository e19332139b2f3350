; The Glyph Rain setup program: installs the screen saver for the current user
; (no administrator rights) or, with /ALLUSERS, for everyone; makes it the
; current saver when asked, keeping the choice it takes over to put back on
; removal; registers an uninstaller that asks before deleting the user's
; settings and crash reports. It finishes or says why: a running Glyph Rain,
; a file it cannot write, a newer install or a wrong switch stop it before it
; changes anything, with a message or (silently) an exit code of its own.
; Built by scripts/release.sh:
;   makensis -DVERSION=2.1.0 -DVERSION_QUAD=2.1.0.0 -DCOPYRIGHT=... -DHOME_PAGE=... -DHELP_LINK=...
;            -DSTAGE=<folder of the files> -DOUTFILE=<setup.exe> GlyphRain.nsi
; STAGE holds glyphrain.scr, README.txt, LICENSE.txt, licences\*, glyphrain.ico and wizard.bmp.

!ifndef VERSION | VERSION_QUAD | COPYRIGHT | HOME_PAGE | HELP_LINK | STAGE | OUTFILE
  !error "VERSION, VERSION_QUAD, COPYRIGHT, HOME_PAGE, HELP_LINK, STAGE and OUTFILE must be defined (see scripts/release.sh)"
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
; One setup program or uninstaller of Glyph Rain at a time, on the whole machine.
!define INSTANCE_MUTEX "Global\${PRODUCT} setup"

; Exit codes of the setup program and the uninstaller (README.txt lists them).
!define EXIT_CANCELLED 1          ; the user cancelled (NSIS's own code)
!define EXIT_RUNNING 3            ; Glyph Rain runs from a file to replace or delete
!define EXIT_CANNOT_WRITE 4       ; a folder or file cannot be written
!define EXIT_NEWER_INSTALLED 5    ; a newer version is installed (see /ALLOWDOWNGRADE)
!define EXIT_ANOTHER_SETUP 6      ; another setup or removal of Glyph Rain runs
!define EXIT_USAGE 7              ; an unknown switch, or /?
!define EXIT_NEEDS_ADMIN 740      ; ERROR_ELEVATION_REQUIRED
!define EXIT_RESTART_NEEDED 3010  ; ERROR_SUCCESS_REBOOT_REQUIRED: removed; a file goes at the next restart

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow
AllowSkipFiles off

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
; The uninstaller is written from this very program and shares its version block.
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup and uninstaller"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh
!include MUI2.nsh

!define SETUP_USAGE "$(SetupUsage)"
!define REMOVAL_USAGE "$(RemovalUsage)"

!include "Switches.nsh"
!include "RunningSaver.nsh"

!define MUI_ICON "${STAGE}\glyphrain.ico"
!define MUI_UNICON "${STAGE}\glyphrain.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
; The text is made in WelcomeShow: it names what is installed and what it becomes.
!define MUI_WELCOMEPAGE_TEXT " "
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^InstallBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(FinishMakeCurrent)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeCurrentSaver
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_TEXT "$(FinishOpenSettings)"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ConfirmShow
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of a user whose own the setup program does not
; speak. The others, and every text in each, come from src/texts/.
!insertmacro MUI_LANGUAGE "English"
!include "SetupTexts.nsh"
!include "${STAGE}\SetupLanguages.nsh"

Var AllUsers      ; 1 for the install for everyone: the saver in the system folder, the entry under HKLM
Var SaverPath     ; the installed saver's full path
Var OldLocation   ; the folder of the install found at the start ("" for none)
Var OldVersion    ; its version
Var OldSaver      ; its saver's full path
Var WasCurrent    ; 1 when the choice named the earlier install's saver at the start
Var MakeCurrent   ; 1 when Glyph Rain is to become the current saver
Var CurrentSwitch ; "make", "keep" or "" from the command line
Var AllowDowngrade
Var MadeFolder    ; 1 when this setup made INSTDIR

; Tells running programs that the desktop settings changed.
!macro AnnounceDesktopChange
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${DESKTOP_KEY}" /TIMEOUT=2000
!macroend

!include "SaverChoice.nsh"
!include "FileSteps.nsh"

; Ends the program with the code, after the message (not shown when silent).
!macro Refuse code text
  MessageBox MB_OK|MB_ICONSTOP "${text}" /SD IDOK
  SetErrorLevel ${code}
  Quit
!macroend

; Holds the machine-wide guard for as long as the process runs.
Var InstanceGuard
!macro TakeInstanceGuard
  System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${INSTANCE_MUTEX}") p .r1 ?e'
  Pop $0
  StrCpy $InstanceGuard $1
  ${If} $0 = 183  ; ERROR_ALREADY_EXISTS
    !insertmacro Refuse ${EXIT_ANOTHER_SETUP} "$(AnotherSetupRuns)"
  ${EndIf}
!macroend

; Leaves the process when the install for everyone lacks administrator rights.
!macro NeedAdminForAllUsers
  UserInfo::GetAccountType
  Pop $1
  ${If} $1 != "Admin"
    !insertmacro Refuse ${EXIT_NEEDS_ADMIN} "$(InstallNeedsAdmin)"
  ${EndIf}
!macroend

!macro SetSaverPath
  ${If} $AllUsers == 1
    StrCpy $SaverPath "$SYSDIR\${SAVER_FILE}"
  ${Else}
    StrCpy $SaverPath "$INSTDIR\${SAVER_FILE}"
  ${EndIf}
!macroend

Function ReadSwitches
  StrCpy $AllUsers 0
  StrCpy $CurrentSwitch ""
  StrCpy $AllowDowngrade 0
  StrCpy $SwitchFolder ""
  ; /S first, wherever it stands, so that a wrong switch after it is refused silently
  Call ReadCommandLine
  ${Do}
    Call NextSwitch
    ${IfThen} $Switch == "" ${|} ${ExitDo} ${|}
    ${IfThen} $Switch == "/S" ${|} SetSilent silent ${|}
  ${Loop}
  Call ReadCommandLine
  ${Do}
    Call NextSwitch
    ${If} $Switch == ""
      ${ExitDo}
    ${ElseIf} $Switch == "/S"
    ${ElseIf} $Switch == "/ALLUSERS"
      StrCpy $AllUsers 1
    ${ElseIf} $Switch == "/MAKECURRENT"
    ${AndIf} $CurrentSwitch != "keep"
      StrCpy $CurrentSwitch "make"
    ${ElseIf} $Switch == "/KEEPCURRENT"
    ${AndIf} $CurrentSwitch != "make"
      StrCpy $CurrentSwitch "keep"
    ${ElseIf} $Switch == "/ALLOWDOWNGRADE"
      StrCpy $AllowDowngrade 1
    ${ElseIf} $Switch == "/NCRC"
      ; NSIS's own: no check of the program's bytes
    ${Else}
      StrCpy $0 $Switch 3
      ${If} $0 == "/D="
        StrCpy $SwitchFolder $Switch "" 3
      ${Else}
        ${If} ${Silent}
          SetErrorLevel ${EXIT_USAGE}
          Quit
        ${EndIf}
        !insertmacro RefuseCommandLine "" "${SETUP_USAGE}"
      ${EndIf}
    ${EndIf}
  ${Loop}
FunctionEnd

Function .onInit
  Call ReadSwitches
  ${If} $SwitchFolder != ""
    ; a folder named with /D=, checked before anything else
    StrCpy $0 $SwitchFolder
    !insertmacro CheckFolderSwitch "${SETUP_USAGE}"
    GetFullPathName $INSTDIR $0
    ${IfThen} $INSTDIR == "" ${|} StrCpy $INSTDIR $0 ${|}
  ${EndIf}
  !insertmacro TakeInstanceGuard
  ${If} $AllUsers == 1
    !insertmacro NeedAdminForAllUsers
    SetShellVarContext all
  ${EndIf}

  ; An earlier install of this kind (for the user, or for everyone) decides
  ; the folder unless /D= names another, which it then moves to.
  ReadRegStr $OldLocation SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $OldVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $OldLocation != ""
  ${AndIfNot} ${FileExists} "$OldLocation\${UNINSTALLER}"
  ${AndIfNot} ${FileExists} "$OldLocation\README.txt"
    StrCpy $OldLocation ""  ; an entry whose install is gone: a fresh install
  ${EndIf}
  ${If} $SwitchFolder == ""
    ${If} $OldLocation != ""
      StrCpy $INSTDIR $OldLocation
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${EndIf}
  !insertmacro SetSaverPath
  ${If} $AllUsers == 1
    StrCpy $OldSaver "$SYSDIR\${SAVER_FILE}"
  ${Else}
    StrCpy $OldSaver "$OldLocation\${SAVER_FILE}"
  ${EndIf}
  ${IfThen} $OldLocation == "" ${|} StrCpy $OldSaver $SaverPath ${|}

  ; An older setup over a newer install asks; silently it refuses unless allowed.
  ${If} $OldLocation != ""
  ${AndIf} $OldVersion != ""
    ${VersionCompare} $OldVersion "${VERSION}" $0
    ${If} $0 == 1
    ${AndIf} $AllowDowngrade != 1
      ${If} ${Silent}
        SetErrorLevel ${EXIT_NEWER_INSTALLED}
        Quit
      ${EndIf}
      MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(NewerInstalled)" IDYES downgrade
      SetErrorLevel ${EXIT_NEWER_INSTALLED}
      Quit
    downgrade:
    ${EndIf}
  ${EndIf}

  ; Whether Glyph Rain becomes the current saver: as the switch says; else an
  ; update keeps the user's choice, and a first install makes it the saver of
  ; a user who installs for themselves (not an administrator's own choice).
  Push $OldSaver
  Call ChoiceNamesSaver
  StrCpy $WasCurrent $0
  ${If} $CurrentSwitch == "make"
    StrCpy $MakeCurrent 1
  ${ElseIf} $CurrentSwitch == "keep"
  ${OrIf} $OldLocation != ""
  ${OrIf} $AllUsers == 1
    StrCpy $MakeCurrent $WasCurrent
  ${Else}
    StrCpy $MakeCurrent 1
  ${EndIf}
FunctionEnd

Function WelcomeShow
  ; what is installed and what it becomes, each a whole sentence
  ${If} $OldLocation == ""
    ${If} $AllUsers == 1
      StrCpy $0 "$(WelcomeInstallsForAll)"
    ${Else}
      StrCpy $0 "$(WelcomeInstallsForYou)"
    ${EndIf}
  ${Else}
    ${VersionCompare} $OldVersion "${VERSION}" $2
    StrCpy $3 $OldVersion
    ${IfThen} $2 == 0 ${|} StrCpy $3 "${VERSION}" ${|}
    ${If} $AllUsers == 1
      StrCpy $0 "$(WelcomeInstalledForAll)"
    ${Else}
      StrCpy $0 "$(WelcomeInstalledForYou)"
    ${EndIf}
    ${If} $OldLocation == $INSTDIR
      ${If} $2 == 0
        StrCpy $0 "$0 $(WelcomeSameAgainHere)"
      ${ElseIf} $2 == 2
        StrCpy $0 "$0 $(WelcomeUpdateHere)"
      ${Else}
        StrCpy $0 "$0 $(WelcomeOlderHere)"
      ${EndIf}
    ${Else}
      ${If} $2 == 0
        StrCpy $0 "$0 $(WelcomeSameAgainMoved)"
      ${ElseIf} $2 == 2
        StrCpy $0 "$0 $(WelcomeUpdateMoved)"
      ${Else}
        StrCpy $0 "$0 $(WelcomeOlderMoved)"
      ${EndIf}
    ${EndIf}
    StrCpy $0 "$0 $(WelcomeSettingsStay)"
  ${EndIf}
  StrCpy $0 "$(WelcomeIntro)$\r$\n$\r$\n$0$\r$\n$\r$\n$(WelcomeNext)"
  ${NSD_SetText} $mui.WelcomePage.Text $0
FunctionEnd

Function FinishShow
  ${If} $MakeCurrent == 1
    ${NSD_Check} $mui.FinishPage.ShowReadme
  ${Else}
    ${NSD_Uncheck} $mui.FinishPage.ShowReadme
  ${EndIf}
  ${If} $WasCurrent == 1
    ; it is the current saver already, and follows its file wherever it went
    ShowWindow $mui.FinishPage.ShowReadme ${SW_HIDE}
  ${EndIf}
FunctionEnd

Function OpenScreenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; Leaves the process, having changed nothing, when INSTDIR or the system folder
; cannot take the files: a folder that cannot be made, or a file in it that
; cannot be written (read-only, or held by another program).
Function CheckFoldersWritable
  StrCpy $MadeFolder 0
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    ClearErrors
    CreateDirectory $INSTDIR
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\*.*"
      !insertmacro Refuse ${EXIT_CANNOT_WRITE} "$(CannotMakeFolder)"
    ${EndIf}
    StrCpy $MadeFolder 1
  ${EndIf}
  StrCpy $0 "$INSTDIR"
  Call CheckFolderWritable
  ${If} $AllUsers == 1
    StrCpy $0 "$SYSDIR"
    Call CheckFolderWritable
  ${EndIf}
  ; files of the earlier install that will be replaced
  ${ForEach} $1 0 3 + 1
    ${Select} $1
      ${Case} 0
        StrCpy $0 $SaverPath
      ${Case} 1
        StrCpy $0 "$INSTDIR\README.txt"
      ${Case} 2
        StrCpy $0 "$INSTDIR\LICENSE.txt"
      ${Case} 3
        StrCpy $0 "$INSTDIR\${UNINSTALLER}"
    ${EndSelect}
    Push $0
    Call FileStateOf
    ${If} $FileState != ""
      Call UndoMadeFolder
      !insertmacro Refuse ${EXIT_CANNOT_WRITE} "$(CannotWriteFile)"
    ${EndIf}
  ${Next}
FunctionEnd

; $0: a folder that must take a new file.
Function CheckFolderWritable
  StrCpy $2 "$0\~${PRODUCT} setup.tmp"
  ClearErrors
  FileOpen $3 $2 w
  ${If} ${Errors}
    Call UndoMadeFolder
    !insertmacro Refuse ${EXIT_CANNOT_WRITE} "$(CannotWriteFolder)"
  ${EndIf}
  FileClose $3
  Delete $2
FunctionEnd

Function UndoMadeFolder
  ${If} $MadeFolder == 1
    RMDir "$INSTDIR\licences"
    RMDir "$INSTDIR"
  ${EndIf}
FunctionEnd

; Deletes the files of the install found at the start from its folder, which
; a /D= of another folder leaves behind; a file that is held goes at the next
; restart.
Function RemoveOldFolder
  ${If} $OldLocation == ""
  ${OrIf} $OldLocation == $INSTDIR
    Return
  ${EndIf}
  ${If} $AllUsers != 1
    Delete /REBOOTOK "$OldLocation\${SAVER_FILE}"
  ${EndIf}
  Delete /REBOOTOK "$OldLocation\README.txt"
  Delete /REBOOTOK "$OldLocation\LICENSE.txt"
  Delete /REBOOTOK "$OldLocation\licences\*.txt"
  RMDir "$OldLocation\licences"
  Delete /REBOOTOK "$OldLocation\${UNINSTALLER}"
  RMDir "$OldLocation"
FunctionEnd

Function RegisterUninstaller
  StrCpy $0 ""
  ${If} $AllUsers == 1
    StrCpy $0 " /ALLUSERS"
  ${EndIf}
  ${WordFind} "${VERSION}" "." "+1" $1
  ${WordFind} "${VERSION}" "." "+2" $2
  ${GetTime} "" "L" $3 $4 $5 $6 $7 $8 $9
  ClearErrors
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMajor" $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMinor" $2
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOME_PAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_LINK}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$5$4$3"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$SaverPath,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"$0'
  ; Run in place (_?=), the uninstaller is the process that removes, so a
  ; deployment tool can wait for it and read its exit code.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}"$0 /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    Return  ; the caller sees the error flag
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${If} $AllUsers == 1
    ${GetSize} "$SYSDIR" "/M=${SAVER_FILE} /S=0K /G=0" $2 $3 $4
    IntOp $1 $1 + $2
  ${EndIf}
  ClearErrors
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
FunctionEnd

Section "-${PRODUCT}"
  ; Nothing changes until Glyph Rain is known not to run from the files it
  ; replaces and every folder is known to take its files.
  Push $OldSaver
  Call EnsureNotRunning
  ${If} $SaverPath != $OldSaver
    Push $SaverPath
    Call EnsureNotRunning
  ${EndIf}
  Call CheckFoldersWritable

  ; The new files, beside the setup program's own temporary ones first.
  SetOutPath "$PLUGINSDIR\new"
  File "/oname=$PLUGINSDIR\new\${SAVER_FILE}" "${STAGE}\${SAVER_FILE}"
  File "/oname=$PLUGINSDIR\new\README.txt" "${STAGE}\README.txt"
  File "/oname=$PLUGINSDIR\new\LICENSE.txt" "${STAGE}\LICENSE.txt"
  SetOutPath "$PLUGINSDIR\new\licences"
  File "${STAGE}\licences\*.txt"
  SetOutPath "$PLUGINSDIR"
  WriteUninstaller "$PLUGINSDIR\new\${UNINSTALLER}"

  Call BeginFileSteps
  CreateDirectory "$INSTDIR\licences"
  StrCpy $R0 "$PLUGINSDIR\new\${SAVER_FILE}"
  StrCpy $R1 $SaverPath
  Call PutFile
  ${ForEach} $R5 0 2 + 1
    ${Select} $R5
      ${Case} 0
        StrCpy $R6 "README.txt"
      ${Case} 1
        StrCpy $R6 "LICENSE.txt"
      ${Case} 2
        StrCpy $R6 "${UNINSTALLER}"
    ${EndSelect}
    StrCpy $R0 "$PLUGINSDIR\new\$R6"
    StrCpy $R1 "$INSTDIR\$R6"
    Call PutFile
  ${Next}
  FindFirst $R5 $R6 "$PLUGINSDIR\new\licences\*.txt"
  ${DoWhile} $R6 != ""
    StrCpy $R0 "$PLUGINSDIR\new\licences\$R6"
    StrCpy $R1 "$INSTDIR\licences\$R6"
    Call PutFile
    FindNext $R5 $R6
  ${Loop}
  FindClose $R5
  ${If} $StepFailed != ""
    Call UndoFileSteps
    Call UndoMadeFolder
    !insertmacro Refuse ${EXIT_CANNOT_WRITE} "$(CouldNotWriteStep)"
  ${EndIf}

  Call RegisterUninstaller
  ${If} ${Errors}
    Call UndoFileSteps
    Call UndoMadeFolder
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    !insertmacro Refuse ${EXIT_CANNOT_WRITE} "$(CouldNotWriteEntry)"
  ${EndIf}
  Call RemoveOldFolder

  ; A current Glyph Rain follows its file; otherwise the choice is taken
  ; only when asked for (silently here, or by the finish page's box).
  ${If} $WasCurrent == 1
    Call NameSaverInChoice
  ${ElseIf} $MakeCurrent == 1
  ${AndIf} ${Silent}
    Call MakeCurrentSaver
  ${EndIf}
SectionEnd

; ---------------------------------------------------------------- removal ---

Var Restarting  ; 1 when a file could only be marked to go at the next restart

Var FinishAfter ; the process a copy of the uninstaller waits for (see un.MoveSelfAway)

Function un.ReadSwitches
  StrCpy $AllUsers 0
  StrCpy $FinishAfter ""
  ; /S first, wherever it stands, so that a wrong switch after it is refused silently
  Call un.ReadCommandLine
  ${Do}
    Call un.NextSwitch
    ${IfThen} $Switch == "" ${|} ${ExitDo} ${|}
    ${IfThen} $Switch == "/S" ${|} SetSilent silent ${|}
  ${Loop}
  Call un.ReadCommandLine
  ${Do}
    Call un.NextSwitch
    StrCpy $0 $Switch 8
    StrCpy $1 $Switch 3
    ${If} $Switch == ""
      ${ExitDo}
    ${ElseIf} $1 == "_?="
      ; NSIS's own: the install folder of a copy or an in-place run
    ${ElseIf} $Switch == "/S"
    ${ElseIf} $Switch == "/ALLUSERS"
      StrCpy $AllUsers 1
    ${ElseIf} $0 == "/FINISH="
      StrCpy $FinishAfter $Switch "" 8  ; only un.MoveSelfAway starts it so
    ${Else}
      ${If} ${Silent}
        SetErrorLevel ${EXIT_USAGE}
        Quit
      ${EndIf}
      !insertmacro RefuseCommandLine "un." "${REMOVAL_USAGE}"
    ${EndIf}
  ${Loop}
FunctionEnd

; Started without administrator rights on an install for everyone: starts the
; uninstaller again with them (the system asks the user) and ends with its
; exit code.
Function un.RunElevated
  ${If} ${Silent}
    !insertmacro Refuse ${EXIT_NEEDS_ADMIN} ""
  ${EndIf}
  ${GetParameters} $1
  ; the elevated uninstaller takes the guard over
  System::Call 'kernel32::CloseHandle(p $InstanceGuard)'
  ; SHELLEXECUTEINFOW on 64-bit Windows: 112 bytes; SEE_MASK_NOCLOSEPROCESS
  System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w "$1 _?=$INSTDIR", p 0, i 1, i 0, \
    p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r2'
  System::Call 'shell32::ShellExecuteExW(p r2) i .r3'
  ${If} $3 = 0
    System::Free $2
    !insertmacro Refuse ${EXIT_NEEDS_ADMIN} "$(RemovalNeedsAdmin)"
  ${EndIf}
  System::Call '*$2(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r4)'
  System::Free $2
  System::Call 'kernel32::WaitForSingleObject(p r4, i -1)'
  System::Call 'kernel32::GetExitCodeProcess(p r4, *i .r5)'
  System::Call 'kernel32::CloseHandle(p r4)'
  SetErrorLevel $5
  Quit
FunctionEnd

Function un.onInit
  Call un.ReadSwitches
  ${If} $FinishAfter != ""
    Call un.FinishAfterProcess
  ${EndIf}
  !insertmacro TakeInstanceGuard
  ; The install this uninstaller belongs to, wherever it was started from: the
  ; entry whose folder it stands in.
  SetShellVarContext all
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  SetShellVarContext current
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${AndIf} $0 != ""
    StrCpy $AllUsers 1
  ${ElseIf} $1 == $INSTDIR
  ${AndIf} $1 != ""
    StrCpy $AllUsers 0
  ${EndIf}
  ${If} $AllUsers == 1
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      Call un.RunElevated
    ${EndIf}
    SetShellVarContext all
  ${EndIf}
  !insertmacro SetSaverPath
FunctionEnd

Function un.ConfirmShow
  ; the confirm page's top line: what the removal does to the saver choice
  StrCpy $0 "$(RemovalConfirm)"
  Push $SaverPath
  Call un.ChoiceNamesSaver
  ${If} $0 == 1
    ReadRegDWORD $2 SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists"
    ReadRegStr $3 SHCTX "${UNINSTALL_KEY}" "PreviousSaver"
    StrCpy $0 0
    ${If} $2 == 1
      Push $3
      Call un.SaverFileExists
    ${EndIf}
    ${If} $0 == 1
      StrCpy $0 "$(RemovalBringsBack)"
    ${Else}
      StrCpy $0 "$(RemovalLeavesNone)"
    ${EndIf}
  ${Else}
    StrCpy $0 "$(RemovalKeepsChoice)"
  ${EndIf}
  FindWindow $1 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $1 1006
  SendMessage $1 ${WM_SETTEXT} 0 "STR:$0"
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
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(DeleteUserData)" /SD IDNO IDNO done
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

; Deletes a file of the install ($0); one that is held goes at the next restart.
Function un.DeleteInstalled
  ClearErrors
  Delete $0
  ${If} ${Errors}
    Delete /REBOOTOK $0
    StrCpy $Restarting 1
  ${EndIf}
FunctionEnd

; The uninstaller run in place (the quiet removal) cannot delete its own
; running file. Windows lets it move the file out of the way, into the
; temporary folder, where it is marked to go at the next restart.
; NOTE: Wine refuses to move or delete a running program's file (sharing
; violation); there a copy of the uninstaller in the temporary folder is left
; to delete the file and the folder as soon as this process has ended.
Function un.MoveSelfAway
  ${GetFileName} $EXEPATH $1
  System::Call 'kernel32::GetTickCount() i .r2'
  StrCpy $1 "$TEMP\~$2 $1"
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", w r1, i 0) i .r3'
  ${If} $3 <> 0
    System::Call 'kernel32::MoveFileExW(w r1, p 0, i 4)'  ; MOVEFILE_DELAY_UNTIL_REBOOT, where allowed
    Return
  ${EndIf}
  ClearErrors
  CopyFiles /SILENT "$EXEPATH" $1
  System::Call 'kernel32::GetCurrentProcessId() i .r2'
  ${IfNot} ${Errors}
    Exec '"$1" /S /FINISH=$2 _?=$INSTDIR'
  ${EndIf}
  ${If} ${Errors}
    StrCpy $0 $EXEPATH
    Call un.DeleteInstalled
  ${EndIf}
FunctionEnd

; The copy left by un.MoveSelfAway (started with /FINISH=PROCESS_ID): once
; that process has ended, deletes its file and the install folder.
Function un.FinishAfterProcess
  System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i $FinishAfter) p .r0'  ; SYNCHRONIZE
  ${If} $0 <> 0
    System::Call 'kernel32::WaitForSingleObject(p r0, i 60000)'
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  ${ForEach} $1 1 50 + 1
    ClearErrors
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${Errors}
      ${ExitFor}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", p 0, i 4)'  ; this copy, at the next restart, where allowed
  Quit
FunctionEnd

Section "Uninstall"
  StrCpy $Restarting 0
  Push $SaverPath
  Call un.EnsureNotRunning
  Call un.PutBackPreviousSaver
  Call un.DeleteUserData
  StrCpy $0 $SaverPath
  Call un.DeleteInstalled
  StrCpy $0 "$INSTDIR\README.txt"
  Call un.DeleteInstalled
  StrCpy $0 "$INSTDIR\LICENSE.txt"
  Call un.DeleteInstalled
  FindFirst $5 $6 "$INSTDIR\licences\*.txt"
  ${DoWhile} $6 != ""
    StrCpy $0 "$INSTDIR\licences\$6"
    Call un.DeleteInstalled
    FindNext $5 $6
  ${Loop}
  FindClose $5
  RMDir "$INSTDIR\licences"
  ${If} $EXEPATH == "$INSTDIR\${UNINSTALLER}"
    Call un.MoveSelfAway
  ${Else}
    ; the program that started this copy ends within moments
    ${ForEach} $1 1 30 + 1
      ClearErrors
      Delete "$INSTDIR\${UNINSTALLER}"
      ${IfNot} ${Errors}
        ${ExitFor}
      ${EndIf}
      Sleep 100
    ${Next}
    StrCpy $0 "$INSTDIR\${UNINSTALLER}"
    Call un.DeleteInstalled
  ${EndIf}
  RMDir "$INSTDIR"
  ${If} $Restarting == 1
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${If} $Restarting == 1
    SetErrorLevel ${EXIT_RESTART_NEEDED}
    SetRebootFlag false
    MessageBox MB_OK|MB_ICONINFORMATION "$(RemovedAtRestart)" /SD IDOK
  ${EndIf}
SectionEnd
