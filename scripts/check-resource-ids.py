#!/usr/bin/env python3
"""Checks that the resource script names every id it uses.

The ids of the resources and of the dialog's templates and controls are plain
#defines of one header (src/shell/DialogIds.h) that the script and the C++ both
include, so each id is written once. Fails (exit 1) on a bare number where the
script gives a resource, string or control id (-1, a control nobody asks for,
is allowed), on a control id the header does not define (but the system's IDOK
and IDCANCEL), on two controls of one template that share an id, and on a name
the header defines twice.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)\s+(-?\d+)\b")
SYSTEM_IDS = {"IDOK": 1, "IDCANCEL": 2}
NUMBER = re.compile(r"^-?(0[xX][0-9a-fA-F]+|\d+)[lL]?$")
TOP_LEVEL = re.compile(
    r"^(\S+)\s+(DIALOGEX|DIALOG|ICON|BITMAP|CURSOR|MENU|MENUEX|ACCELERATORS|RCDATA|RT_RCDATA|RT_MANIFEST|VERSIONINFO)\b")
# Control statements whose id is their first field, and those whose first field is their text.
ID_FIRST = {"COMBOBOX", "EDITTEXT", "LISTBOX", "SCROLLBAR"}
TEXT_FIRST = {"CONTROL", "LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON", "PUSHBOX", "CHECKBOX",
              "AUTOCHECKBOX", "STATE3", "AUTO3STATE", "RADIOBUTTON", "AUTORADIOBUTTON", "GROUPBOX", "ICON"}


def fields(statement):
    """The comma-separated fields of a statement, quoted texts kept whole."""
    found, current, quoted = [], "", False
    for char in statement:
        if char == '"':
            quoted = not quoted
        if char == "," and not quoted:
            found.append(current.strip())
            current = ""
        else:
            current += char
    found.append(current.strip())
    return found


def without_comment(line):
    quoted = False
    for i, char in enumerate(line):
        if char == '"':
            quoted = not quoted
        elif not quoted and line.startswith("//", i):
            return line[:i]
    return line


def read_defines(header):
    defines, problems = {}, []
    for number, line in enumerate(header.read_text().splitlines(), 1):
        match = DEFINE.match(line)
        if not match:
            continue
        name, value = match.group(1), int(match.group(2))
        if name in defines:
            problems.append(f"{header}:{number}: {name} is defined twice")
        defines[name] = value
    return defines, problems


def check(script, header):
    defines, problems = read_defines(header)
    known = {**SYSTEM_IDS, **defines}
    template = None   # the dialog template whose controls are read, once its BEGIN is seen
    pending = None    # a dialog template before its BEGIN
    in_strings = False
    depth = 0
    ids_of_template = {}
    for number, raw in enumerate(script.read_text().splitlines(), 1):
        line = without_comment(raw).strip()
        where = f"{script}:{number}"
        if not line or line.startswith("#"):
            continue
        words = line.split()
        if line == "BEGIN" or line == "{":
            depth += 1
            if pending and depth == 1:
                template, pending, ids_of_template = pending, None, {}
            continue
        if line == "END" or line == "}":
            depth -= 1
            if depth == 0:
                template, in_strings = None, False
            continue
        if depth == 0:
            if words[0] == "STRINGTABLE":
                in_strings = True
                continue
            match = TOP_LEVEL.match(line)
            if match:
                if NUMBER.match(match.group(1)):
                    problems.append(f"{where}: bare number {match.group(1)} as the id of {match.group(2)}")
                if match.group(2) in ("DIALOGEX", "DIALOG"):
                    pending = match.group(1)
            continue
        if in_strings:
            string_id = fields(line)[0].split()[0]
            if NUMBER.match(string_id):
                problems.append(f"{where}: bare number {string_id} as the id of a string")
            continue
        if not template or words[0] not in ID_FIRST | TEXT_FIRST:
            continue
        parts = fields(line[len(words[0]):])
        control_id = parts[0] if words[0] in ID_FIRST else (parts[1] if len(parts) > 1 else "")
        if control_id == "-1":
            continue
        if NUMBER.match(control_id):
            problems.append(f"{where}: bare number {control_id} as the id of {words[0]} in {template}")
            continue
        if control_id not in known:
            problems.append(f"{where}: {control_id} ({words[0]} in {template}) is not defined in {header.name}")
            continue
        value = known[control_id]
        if value in ids_of_template:
            problems.append(f"{where}: {control_id} in {template} shares the id {value} with {ids_of_template[value]}")
        ids_of_template.setdefault(value, control_id)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("script", nargs="?", default=ROOT / "src/resources/glyphrain.rc", type=pathlib.Path)
    parser.add_argument("header", nargs="?", default=ROOT / "src/shell/DialogIds.h", type=pathlib.Path)
    arguments = parser.parse_args()
    problems = check(arguments.script, arguments.header)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{arguments.script.name} names every id; no two controls of one template share one.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
