; The user's choice of screen saver (HKCU\Control Panel\Desktop: SCRNSAVE.EXE,
; ScreenSaveActive) and the record, in the uninstall entry, of the choice that
; Glyph Rain took over, to put back on removal.
;
; Rules: an install makes Glyph Rain the current saver only when asked to (the
; finish page's box, /MAKECURRENT, or by default a first install for the user
; alone); an update keeps whatever the user has chosen, and only follows
; Glyph Rain's own file to its new place. Removal puts the recorded saver
; back only while Glyph Rain is still the current one and that saver's file
; still exists; otherwise a current Glyph Rain is taken out of the choice, so
; that SCRNSAVE.EXE never names a deleted file.

; Whether SCRNSAVE.EXE names the file on the stack (its short or long path);
; out: $0 1 or 0.
!macro DefineNamesSaver un
Function ${un}ChoiceNamesSaver
  Exch $1
  Push $2
  Push $3
  StrCpy $0 0
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $2 != ""
    GetFullPathName /SHORT $3 $1
    ${If} $2 == $1
    ${OrIf} $2 == $3
      StrCpy $0 1
    ${ElseIf} ${FileExists} $2
      ; the same file under another spelling of its path
      GetFullPathName /SHORT $2 $2
      ${If} $2 == $3
      ${AndIf} $3 != ""
        StrCpy $0 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
FunctionEnd
!macroend
!insertmacro DefineNamesSaver ""
!insertmacro DefineNamesSaver "un."

; Notes the current choice, which Glyph Rain is about to take over, in the
; uninstall entry.
Function RecordPreviousSaver
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} ${Errors}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists" 0
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "PreviousSaver"
  ${Else}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists" 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousSaver" $1
  ${EndIf}
  ClearErrors
  ReadRegStr $2 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${If} ${Errors}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaveActiveExists" 0
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "PreviousSaveActive"
  ${Else}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaveActiveExists" 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousSaveActive" $2
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "PreviousSaverRecorded" 1
  ClearErrors
FunctionEnd

; Names the installed saver (SaverPath) in the choice; the system keeps it as a
; short path (no blanks for its command line).
Function NameSaverInChoice
  GetFullPathName /SHORT $0 $SaverPath
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $0
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  !insertmacro AnnounceDesktopChange
FunctionEnd

; Makes Glyph Rain the current saver, noting the choice it takes over.
Function MakeCurrentSaver
  Push $SaverPath
  Call ChoiceNamesSaver
  ${If} $0 == 0
  ${AndIf} $WasCurrent == 0
    Call RecordPreviousSaver
  ${EndIf}
  Call NameSaverInChoice
FunctionEnd

; Whether a saver named in SCRNSAVE.EXE (on the stack) exists: a full path, or
; a bare name the system looks for in the system folder. Out: $0 1 or 0.
Function un.SaverFileExists
  Exch $1
  StrCpy $0 0
  ${If} $1 != ""
    ${If} ${FileExists} $1
      StrCpy $0 1
    ${ElseIf} ${FileExists} "$SYSDIR\$1"
      StrCpy $0 1
    ${EndIf}
  ${EndIf}
  Pop $1
FunctionEnd

; On removal: while the choice still names this install's saver, puts back
; the recorded choice if its saver still exists, else takes the deleted saver
; out of the choice; a saver the user chose since stays.
Function un.PutBackPreviousSaver
  Push $SaverPath
  Call un.ChoiceNamesSaver
  ${If} $0 == 0
    Return
  ${EndIf}
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "PreviousSaverExists"
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "PreviousSaver"
  ${If} $0 == 1
    Push $1
    Call un.SaverFileExists
  ${EndIf}
  ${If} $0 == 1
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
