#!/usr/bin/env python3
"""Checks that the program calls Windows only through its wide (UTF-16) functions.

Inside the program every text is UTF-8; it becomes UTF-16 at the Windows
boundary (src/base/WideText.h). An ANSI function would pass it through the
system's code page instead, which holds the signs of only some scripts. Fails
(exit 1) on any ANSI function, structure, message or class name of Windows in
the files under the folder given (src/ by default), outside comments and
string literals. The few intended exceptions are named below with the reason.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Functions with an ANSI and a wide form are named FunctionA / FunctionW.
ANSI_FUNCTION = re.compile(r"\b([A-Z][A-Za-z0-9]*[a-z0-9]A|lstr[a-z]+A|w(?:v)?sprintfA)\s*\(")
# Structures, messages and names whose ANSI form ends in A after capitals.
ANSI_NAMES = {
    "LOGFONTA", "ENUMLOGFONTA", "ENUMLOGFONTEXA", "NEWTEXTMETRICA", "TEXTMETRICA", "OPENFILENAMEA",
    "CHOOSEFONTA", "CHOOSECOLORA", "WNDCLASSA", "WNDCLASSEXA", "DEVMODEA", "OSVERSIONINFOA", "OSVERSIONINFOEXA",
    "MONITORINFOEXA", "STARTUPINFOA", "TCITEMA", "TOOLINFOA", "TTTOOLINFOA", "LVITEMA", "MENUITEMINFOA",
    "NONCLIENTMETRICSA", "SHELLEXECUTEINFOA", "WIN32_FIND_DATAA", "TCM_INSERTITEMA", "TCM_GETITEMA",
    "TCM_SETITEMA", "TTM_ADDTOOLA", "TTM_DELTOOLA", "TTM_GETTEXTA", "TTM_UPDATETIPTEXTA", "TTM_SETTITLEA",
    "TOOLTIPS_CLASSA", "MAKEINTRESOURCEA", "LPSTR_TEXTCALLBACKA",
}
ANSI_NAME = re.compile(r"\b(" + "|".join(sorted(ANSI_NAMES)) + r")\b")
# Intended exceptions: the name, and why it stays.
EXCEPTIONS = {
    # Probes whether the bytes of a UTF-8 path can be read up to their terminator,
    # in the crash handler's dump; it converts no text.
    "IsBadStringPtrA": "reads no text through the code page",
}
# GetProcAddress takes ANSI names by design and has no wide form, so it never
# matches; nor does the password library's export PwdChangePasswordA, which is a
# packed text, not a call.

STRING_OR_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_only(text):
    """The text with comments and literals blanked, line breaks kept."""
    return STRING_OR_COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def check(folder):
    problems = []
    for path in sorted(folder.rglob("*")):
        if path.suffix not in {".cpp", ".h", ".c"}:
            continue
        for number, line in enumerate(code_only(path.read_text(encoding="utf-8")).splitlines(), 1):
            found = [m.group(1) for m in ANSI_FUNCTION.finditer(line)] + [m.group(1) for m in ANSI_NAME.finditer(line)]
            for name in found:
                if name in EXCEPTIONS:
                    continue
                problems.append(f"{path.relative_to(folder.parent) if folder.parent in path.parents else path}:"
                                f"{number}: {name} is an ANSI Windows name; use its wide form")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=ROOT / "src", type=pathlib.Path)
    arguments = parser.parse_args()
    problems = check(arguments.folder.resolve())
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{arguments.folder.name}/ calls Windows only through its wide functions.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
