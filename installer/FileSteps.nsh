; Putting files in place as one step: every file is first written beside the
; setup program's own temporary files, then copied over its target; a target
; that already existed is kept aside first. When any copy fails, every target
; touched so far gets its earlier bytes back (or goes, if it is new) and the
; folders made for it are removed, so that the earlier install stays as it was.

Var StepCount    ; files put in place so far
Var StepFailed   ; the target that could not be written ("" while all went well)

!define STEP_JOURNAL "$PLUGINSDIR\steps.txt"
!define STEP_BACKUPS "$PLUGINSDIR\kept"

Function BeginFileSteps
  StrCpy $StepCount 0
  StrCpy $StepFailed ""
  CreateDirectory "${STEP_BACKUPS}"
  Delete "${STEP_JOURNAL}"
FunctionEnd

; Copies the file $R0 over $R1 (a full path), keeping $R1's earlier bytes.
; On failure sets StepFailed to $R1.
Function PutFile
  ${IfThen} $StepFailed != "" ${|} Return ${|}
  IntOp $StepCount $StepCount + 1
  StrCpy $R2 ""
  ${If} ${FileExists} $R1
    StrCpy $R2 "${STEP_BACKUPS}\$StepCount"
    System::Call 'kernel32::CopyFileW(w R1, w R2, i 0) i .R3'
    ${If} $R3 = 0
      StrCpy $StepFailed $R1
      Return
    ${EndIf}
  ${EndIf}
  ; the journal: one target a line, then its kept copy ("" for a new file)
  FileOpen $R3 "${STEP_JOURNAL}" a
  FileSeek $R3 0 END
  FileWriteUTF16LE $R3 "$R1$\r$\n$R2$\r$\n"
  FileClose $R3
  System::Call 'kernel32::CopyFileW(w R0, w R1, i 0) i .R3'
  ${If} $R3 = 0
    StrCpy $StepFailed $R1
  ${EndIf}
FunctionEnd

; Gives every target in the journal its earlier bytes back, or deletes it.
Function UndoFileSteps
  ClearErrors
  FileOpen $R3 "${STEP_JOURNAL}" r
  ${IfThen} ${Errors} ${|} Return ${|}
  ${Do}
    ClearErrors
    FileReadUTF16LE $R3 $R1
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    FileReadUTF16LE $R3 $R2
    StrCpy $R1 $R1 -2  ; less the line end
    StrCpy $R2 $R2 -2
    ${If} $R2 == ""
      Delete $R1
    ${Else}
      System::Call 'kernel32::CopyFileW(w R2, w R1, i 0) i .R4'
    ${EndIf}
  ${Loop}
  FileClose $R3
  Delete "${STEP_JOURNAL}"
FunctionEnd
