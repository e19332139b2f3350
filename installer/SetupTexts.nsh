; The setup program's and the uninstaller's texts in English, one LangString
; each; their translations are in src/texts/LANG.po (msgctxt setup:NAME), from
; which scripts/texts.py makes SetupLanguages.nsh, included after this file.
; A comment right above a text goes to the translators. A line may go on on
; the next after a backslash. The ${NAMES} are filled in when the program is
; made, the $VARIABLES and $(NAMES) as it runs: a translation keeps each one.

; The usage, shown for /? or a switch the program does not know
LangString SetupUsage ${LANG_ENGLISH} "Usage: GlyphRainSetup.exe [/S] [/ALLUSERS] [/MAKECURRENT | /KEEPCURRENT] \
  [/ALLOWDOWNGRADE] [/D=FOLDER]$\r$\n$\r$\n\
  /S$\tinstalls without asking anything$\r$\n\
  /ALLUSERS$\tinstalls for every user (as an administrator)$\r$\n\
  /MAKECURRENT$\tmakes ${PRODUCT} your screen saver$\r$\n\
  /KEEPCURRENT$\tleaves your choice of screen saver as it is$\r$\n\
  /ALLOWDOWNGRADE$\tinstalls over a newer version$\r$\n\
  /D=FOLDER$\tthe folder to install into, a full path (last)$\r$\n$\r$\n\
  README.txt lists the exit codes."
LangString RemovalUsage ${LANG_ENGLISH} "Usage: Uninstall.exe [/S]$\r$\n$\r$\n\
  /S$\tremoves ${PRODUCT} without asking anything (your settings stay)$\r$\n$\r$\n\
  README.txt lists the exit codes."

; The wizard's pages
LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to ${PRODUCT} ${VERSION}"
; The welcome page's text: this first paragraph, then the sentences below that
; fit, each after a space, then the last paragraph.
LangString WelcomeIntro ${LANG_ENGLISH} "${PRODUCT} is a screen saver: a rain of glowing glyphs that falls \
  through the screen while you fly towards it."
LangString WelcomeInstallsForYou ${LANG_ENGLISH} "Setup installs ${PRODUCT} ${VERSION} for you alone \
  (no administrator rights are needed), into $INSTDIR."
LangString WelcomeInstallsForAll ${LANG_ENGLISH} "Setup installs ${PRODUCT} ${VERSION} for all users of this \
  computer, into $INSTDIR."
; $3 the version installed
LangString WelcomeInstalledForYou ${LANG_ENGLISH} "${PRODUCT} $3 is installed for you alone."
LangString WelcomeInstalledForAll ${LANG_ENGLISH} "${PRODUCT} $3 is installed for all users of this computer."
LangString WelcomeSameAgainHere ${LANG_ENGLISH} "Setup installs the same version again, in $INSTDIR."
LangString WelcomeSameAgainMoved ${LANG_ENGLISH} "Setup installs the same version again and moves it from \
  $OldLocation to $INSTDIR."
LangString WelcomeUpdateHere ${LANG_ENGLISH} "Setup updates it to version ${VERSION}, in $INSTDIR."
LangString WelcomeUpdateMoved ${LANG_ENGLISH} "Setup updates it to version ${VERSION} and moves it from \
  $OldLocation to $INSTDIR."
LangString WelcomeOlderHere ${LANG_ENGLISH} "Setup replaces it with the older version ${VERSION}, in $INSTDIR."
LangString WelcomeOlderMoved ${LANG_ENGLISH} "Setup replaces it with the older version ${VERSION} and moves it \
  from $OldLocation to $INSTDIR."
LangString WelcomeSettingsStay ${LANG_ENGLISH} "Your settings stay."
LangString WelcomeNext ${LANG_ENGLISH} "Click Next to continue."
LangString LicenceTop ${LANG_ENGLISH} "The terms under which ${PRODUCT} is given to you:"
LangString LicenceBottom ${LANG_ENGLISH} "Click Install to go on."
LangString FinishTitle ${LANG_ENGLISH} "${PRODUCT} is installed"
LangString FinishText ${LANG_ENGLISH} "You can choose its settings, the waiting time and a password in the \
  system's screen saver settings."
LangString FinishMakeCurrent ${LANG_ENGLISH} "Make ${PRODUCT} my screen saver"
LangString FinishOpenSettings ${LANG_ENGLISH} "Open the screen saver settings"

; Refusals and questions of the setup program
LangString AnotherSetupRuns ${LANG_ENGLISH} "Another setup or removal of ${PRODUCT} is running. Let it finish, \
  then try again."
LangString InstallNeedsAdmin ${LANG_ENGLISH} "Installing or removing ${PRODUCT} for all users needs administrator \
  rights. Start the program again as an administrator, or without /ALLUSERS for yourself alone."
LangString NewerInstalled ${LANG_ENGLISH} "${PRODUCT} $OldVersion is installed, which is newer than the version \
  ${VERSION} of this setup program.$\r$\n$\r$\nDo you want to replace it with the older version?"
LangString CannotMakeFolder ${LANG_ENGLISH} "Setup cannot make the folder $INSTDIR. Nothing was changed.\
  $\r$\n$\r$\nChoose a folder you can write to."
; $0 the file's full name
LangString CannotWriteFile ${LANG_ENGLISH} "Setup cannot write $0. Nothing was changed.$\r$\n$\r$\nMake sure the \
  file is not read-only and no program holds it open, then try again."
; $0 the folder
LangString CannotWriteFolder ${LANG_ENGLISH} "Setup cannot write into the folder $0. Nothing was changed.\
  $\r$\n$\r$\nChoose a folder you can write to, or start Setup with the rights that folder needs."
LangString CouldNotWriteStep ${LANG_ENGLISH} "Setup could not write $StepFailed. The earlier state was put back: \
  nothing was changed."
LangString CouldNotWriteEntry ${LANG_ENGLISH} "Setup could not write the uninstall entry. The files were put back \
  as they were."
LangString RunningFullScreen ${LANG_ENGLISH} "${PRODUCT} is running full screen. End it with a key or the mouse, \
  then click Retry.$\r$\n$\r$\nCancel ends $(^Name) without changing anything."
LangString RunningSettingsOpen ${LANG_ENGLISH} "${PRODUCT} is running: its settings or a preview of it are open. \
  Click OK to close them (changes not yet saved in its settings are lost) and go on.$\r$\n$\r$\nCancel ends \
  $(^Name) without changing anything."
; $0 the file's full name
LangString StillInUse ${LANG_ENGLISH} "$0 is still in use. Close the program that uses it, then click Retry.\
  $\r$\n$\r$\nCancel ends $(^Name) without changing anything."

; The uninstaller
LangString RemovalNeedsAdmin ${LANG_ENGLISH} "Removing ${PRODUCT} for all users needs administrator rights."
; The confirm page's top line: what the removal does to the choice of screen saver
LangString RemovalConfirm ${LANG_ENGLISH} "${PRODUCT} will be removed from your computer."
LangString RemovalBringsBack ${LANG_ENGLISH} "${PRODUCT} will be removed from your computer, and the screen saver \
  you had before comes back."
LangString RemovalLeavesNone ${LANG_ENGLISH} "${PRODUCT} will be removed from your computer; you will have no \
  screen saver until you choose one."
LangString RemovalKeepsChoice ${LANG_ENGLISH} "${PRODUCT} will be removed from your computer. Your choice of \
  screen saver stays as it is."
LangString DeleteUserData ${LANG_ENGLISH} "Do you also want to delete your ${PRODUCT} settings and any crash \
  reports?$\r$\n$\r$\nKeep them (No) if you plan to install ${PRODUCT} again."
LangString RemovedAtRestart ${LANG_ENGLISH} "${PRODUCT} is removed. A file that was in use goes when Windows \
  restarts next."
