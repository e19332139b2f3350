; Finding Glyph Rain running from a file the setup program or the uninstaller
; is about to replace or delete, and closing what is safe to close: its
; settings dialog (as Cancel would) and a preview (as its host would). A
; full-screen run is left to the user, who ends it with a key or the mouse.

!define SAVER_CLASS "GlyphRainSaverWindow"
!define SETTINGS_TITLE "${PRODUCT} Screen Saver Settings"
!define ERROR_SHARING_VIOLATION 32

Var FileState  ; after FileStateOf: "" (missing or free), "busy" (a program runs from it) or "denied"
Var FullScreenRuns  ; after CloseSafeWindows: 1 when a full-screen run was seen
Var ClosingWindows  ; 1: CloseSafeWindows closes what it finds; 0: it only looks

; Sets FileState for the path on the stack: whether the file can be opened for
; writing with no one else holding it, the test Windows applies to a program's
; own file while it runs.
!macro DefineFileStateOf un
Function ${un}FileStateOf
  Exch $0
  Push $1
  Push $2
  StrCpy $FileState ""
  ${If} ${FileExists} $0
    ; GENERIC_WRITE, no sharing, OPEN_EXISTING
    System::Call 'kernel32::CreateFileW(w r0, i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) p .r1 ?e'
    Pop $2
    ${If} $1 == -1
      ${If} $2 = ${ERROR_SHARING_VIOLATION}
        StrCpy $FileState "busy"
      ${Else}
        StrCpy $FileState "denied"
      ${EndIf}
    ${Else}
      System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DefineFileStateOf ""
!insertmacro DefineFileStateOf "un."

; Closes (when ClosingWindows is 1) every Glyph Rain settings dialog and
; preview (a saver window up to two levels inside any top-level window) and
; notes a full-screen run in FullScreenRuns.
!macro DefineCloseSafeWindows un
Function ${un}CloseSafeWindows
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $FullScreenRuns 0
  StrCpy $0 0
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r0, p 0, p 0) p .r0'
    ${IfThen} $0 == 0 ${|} ${ExitDo} ${|}
    System::Call 'user32::GetClassNameW(p r0, w .r1, i ${NSIS_MAX_STRLEN})'
    ${If} $1 == "${SAVER_CLASS}"
      StrCpy $FullScreenRuns 1
    ${ElseIf} $1 == "#32770"
      System::Call 'user32::GetWindowTextW(p r0, w .r1, i ${NSIS_MAX_STRLEN})'
      ${If} $1 == "${SETTINGS_TITLE}"
      ${AndIf} $ClosingWindows == 1
        System::Call 'user32::PostMessageW(p r0, i ${WM_CLOSE}, p 0, p 0)'
      ${EndIf}
    ${EndIf}
    System::Call 'user32::FindWindowExW(p r0, p 0, w "${SAVER_CLASS}", p 0) p .r1'
    ${If} $1 != 0
    ${AndIf} $ClosingWindows == 1
      System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)'
    ${EndIf}
    StrCpy $2 0
    ${Do}
      System::Call 'user32::FindWindowExW(p r0, p r2, p 0, p 0) p .r2'
      ${IfThen} $2 == 0 ${|} ${ExitDo} ${|}
      System::Call 'user32::FindWindowExW(p r2, p 0, w "${SAVER_CLASS}", p 0) p .r3'
      ${If} $3 != 0
      ${AndIf} $ClosingWindows == 1
        System::Call 'user32::PostMessageW(p r3, i ${WM_CLOSE}, p 0, p 0)'
      ${EndIf}
    ${Loop}
  ${Loop}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DefineCloseSafeWindows ""
!insertmacro DefineCloseSafeWindows "un."

; Makes sure no Glyph Rain runs from the file on the stack. Silently, a busy
; file ends the program with EXIT_RUNNING, changing nothing. Otherwise the
; user is asked: Glyph Rain's dialog and previews are closed on OK, a
; full-screen run must be ended by the user; Cancel ends the program with
; EXIT_RUNNING. Returns only when the file is free (or missing, or denied:
; the caller's write test then names that).
!macro DefineEnsureNotRunning un
Function ${un}EnsureNotRunning
  Exch $0
  Push $1
  ${Do}
    Push $0
    Call ${un}FileStateOf
    ${IfThen} $FileState != "busy" ${|} ${ExitDo} ${|}
    ${If} ${Silent}
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    StrCpy $ClosingWindows 0
    Call ${un}CloseSafeWindows
    ${If} $FullScreenRuns == 1
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RunningFullScreen)" IDRETRY retry
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(RunningSettingsOpen)" IDOK close
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  close:
    StrCpy $ClosingWindows 1
    Call ${un}CloseSafeWindows
    ; the closed windows' programs end within moments
    StrCpy $1 0
    ${Do}
      Sleep 200
      Push $0
      Call ${un}FileStateOf
      IntOp $1 $1 + 1
      ${IfThen} $FileState != "busy" ${|} ${ExitDo} ${|}
    ${LoopUntil} $1 >= 50
    ${IfThen} $FileState != "busy" ${|} ${ExitDo} ${|}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillInUse)" IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  retry:
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DefineEnsureNotRunning ""
!insertmacro DefineEnsureNotRunning "un."
