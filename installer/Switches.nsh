; The command line of the setup program and of the uninstaller, read strictly:
; every switch must be one of those listed, matched whole and without regard
; to case (as Windows users type them). Anything else, and /?, shows the usage
; (silently: exit code EXIT_USAGE).
;
; NSIS itself cuts "/D=..." (setup) and "_?=..." (uninstaller) off the command
; line it hands the script, drops a /D= that is not a plain full path without a
; word, and takes a capital "/S" only; so the script reads the process's own
; command line (GetCommandLineW) and every spelling itself.

Var Switch       ; the switch being read
Var SwitchRest   ; what follows it on the command line
Var SwitchFolder ; the folder of a /D= the script read itself ("" for none)

; Splits the next switch off $SwitchRest into $Switch ("" at the end). A quoted
; switch loses its quotes; /D= takes the rest of the line, as NSIS's own does.
!macro DefineNextSwitch un
Function ${un}NextSwitch
  Push $0
  Push $1
  Push $2
  ; skip blanks
  ${Do}
    StrCpy $0 $SwitchRest 1
    ${If} $0 != " "
    ${AndIf} $0 != "$\t"
      ${ExitDo}
    ${EndIf}
    StrCpy $SwitchRest $SwitchRest "" 1
  ${Loop}
  StrCpy $Switch ""
  StrCpy $0 $SwitchRest 3
  ${If} $0 == "/D="
  ${OrIf} $0 == "_?="
    StrCpy $Switch $SwitchRest
    StrCpy $SwitchRest ""
  ${ElseIf} $0 != ""
    StrCpy $1 $SwitchRest 1
    StrCpy $2 0  ; characters taken
    ${If} $1 == '"'
      ; a quoted switch runs to the closing quote
      ${Do}
        IntOp $2 $2 + 1
        StrCpy $0 $SwitchRest 1 $2
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        ${IfThen} $0 == '"' ${|} ${ExitDo} ${|}
      ${Loop}
      IntOp $0 $2 - 1
      StrCpy $Switch $SwitchRest $0 1
      IntOp $2 $2 + 1
    ${Else}
      ${Do}
        StrCpy $0 $SwitchRest 1 $2
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        ${IfThen} $0 == " " ${|} ${ExitDo} ${|}
        ${IfThen} $0 == "$\t" ${|} ${ExitDo} ${|}
        IntOp $2 $2 + 1
      ${Loop}
      StrCpy $Switch $SwitchRest $2
    ${EndIf}
    StrCpy $SwitchRest $SwitchRest "" $2
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DefineNextSwitch ""
!insertmacro DefineNextSwitch "un."

; Sets SwitchRest to the process's command line less the program's name.
!macro DefineReadCommandLine un
Function ${un}ReadCommandLine
  Push $0
  Push $1
  System::Call 'kernel32::GetCommandLineW() w .s'
  Pop $SwitchRest
  StrCpy $0 $SwitchRest 1
  ${If} $0 == '"'
    StrCpy $1 '"'
    StrCpy $SwitchRest $SwitchRest "" 1
  ${Else}
    StrCpy $1 " "
  ${EndIf}
  ${Do}
    StrCpy $0 $SwitchRest 1
    StrCpy $SwitchRest $SwitchRest "" 1
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $0 == $1 ${|} ${ExitDo} ${|}
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DefineReadCommandLine ""
!insertmacro DefineReadCommandLine "un."

; Shows the usage (unless silent) and ends with EXIT_USAGE.
!macro RefuseCommandLine un usage
  MessageBox MB_OK|MB_ICONINFORMATION "${usage}" /SD IDOK
  SetErrorLevel ${EXIT_USAGE}
  Quit
!macroend

; A folder named on the command line, as NSIS or the script read it: quotes
; around it are taken off; anything but a full path (C:\... or \\server\...)
; is refused with the usage. $0: the folder; out: $0 without its quotes.
!macro CheckFolderSwitch usage
  StrCpy $1 $0 1
  StrCpy $2 $0 1 -1
  ${If} $1 == '"'
    ${If} $2 != '"'
      !insertmacro RefuseCommandLine "" "${usage}"
    ${EndIf}
    StrCpy $0 $0 -1 1
  ${EndIf}
  ; a quote left inside, or no full path
  ClearErrors
  ${WordFind} $0 '"' "E#" $1
  ${IfNot} ${Errors}
    !insertmacro RefuseCommandLine "" "${usage}"
  ${EndIf}
  ClearErrors
  StrCpy $1 $0 2 1
  StrCpy $2 $0 2
  ${If} $1 != ":\"
  ${AndIf} $2 != "\\"
    !insertmacro RefuseCommandLine "" "${usage}"
  ${EndIf}
!macroend
