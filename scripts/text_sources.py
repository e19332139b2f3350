"""The English texts a user sees, read from where they are written: the
program's texts (userText() in src/base/ProductTexts.h), the captions of the
dialog templates (src/resources/glyphrain.rc) and the setup program's texts
(LangString in installer/SetupTexts.nsh). Each is one catalogue entry: its context names it,
its msgid is the English.
"""
import os
import re

from po_catalogue import Entry

PROGRAM_TEXTS = "src/base/ProductTexts.h"
RESOURCE_SCRIPT = "src/resources/glyphrain.rc"
SETUP_TEXTS = "installer/SetupTexts.nsh"
NSIS_ESCAPES = {"r": "\r", "n": "\n", "t": "\t", '"': '"'}
RESOURCE_IDS = "src/shell/DialogIds.h"

C_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}
C_LITERAL = r'"(?:[^"\\\n]|\\.)*"'

# Captions a page sets itself as it opens: the read-outs' placeholder and the
# settings window's own caption, which the program names.
CAPTIONS_SET_BY_THE_PROGRAM = {("IDD_SETTINGS", "Settings"), (None, "Static")}


class SourceError(Exception):
    pass


def c_unescape(body, where):
    def escape(match):
        if match.group(1) not in C_ESCAPES:
            raise SourceError(f"{where}: escape \\{match.group(1)} is not read by the text catalogue")
        return C_ESCAPES[match.group(1)]
    return re.sub(r"\\(.)", escape, body)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def comments_above(lines, index):
    """The // comment lines right above line `index` (0-based), in order."""
    found = []
    while index > 0 and lines[index - 1].strip().startswith("//"):
        index -= 1
        found.insert(0, lines[index].strip()[2:].strip())
    return found


def program_texts(root):
    """userText("kName", "English" ...) of the program's texts header."""
    path = os.path.join(root, PROGRAM_TEXTS)
    text = open(path, encoding="utf-8").read()
    lines = text.split("\n")
    entries = []
    pattern = re.compile(r"inline constexpr auto (k\w+) =\s*userText\(\s*\"(\w+)\",((?:\s*" + C_LITERAL + r")+)\s*\)")
    for match in pattern.finditer(text):
        constant, name, literals = match.group(1), match.group(2), match.group(3)
        where = f"{PROGRAM_TEXTS}:{line_of(text, match.start())}"
        if constant != name:
            raise SourceError(f"{where}: {constant} is given the name {name!r}; a text's name is its constant's")
        english = "".join(c_unescape(body[1:-1], where) for body in re.findall(C_LITERAL, literals))
        first = line_of(text, match.start()) - 1
        last = line_of(text, match.end()) - 1
        notes = comments_above(lines, first)
        trailing = re.search(r"//(.*)$", lines[last][lines[last].find(")") :])
        if trailing:
            notes.append(trailing.group(1).strip())
        entries.append(Entry(name, english, comments=notes))
    declared = len(re.findall(r"=\s*userText\(", text))
    if declared != len(entries):
        raise SourceError(f"{PROGRAM_TEXTS}: {declared} userText() declarations, {len(entries)} read: "
                          "write each as inline constexpr auto kName = userText(\"kName\", \"...\" ...);")
    return entries


def rc_unescape(body, where):
    return c_unescape(body.replace('""', '\\"'), where)


def dialog_captions(root):
    """Every caption of every dialog template, once per template."""
    path = os.path.join(root, RESOURCE_SCRIPT)
    text = open(path, encoding="utf-8").read()
    entries, seen = [], set()
    template = None
    for number, line in enumerate(text.split("\n"), 1):
        start = re.match(r"\s*(IDD_\w+)\s+DIALOG(?:EX)?\b", line)
        if start:
            template = start.group(1)
            continue
        if re.match(r"\s*END\b", line):
            template = None
            continue
        if template is None:
            continue
        caption = re.match(r'\s*(?:CAPTION|[A-Z]+)\s+"((?:[^"]|"")*)"', line)
        if not caption:
            continue
        english = rc_unescape(caption.group(1), f"{RESOURCE_SCRIPT}:{number}")
        if not english or (template, english) in CAPTIONS_SET_BY_THE_PROGRAM \
                or (None, english) in CAPTIONS_SET_BY_THE_PROGRAM:
            continue
        if (template, english) in seen:
            continue
        seen.add((template, english))
        entries.append(Entry(template, english, comments=[f"A caption of the dialog template {template}."]))
    return entries


def nsis_logical_lines(text):
    """(line number, text) of each logical line: a line ending in a backslash
    goes on on the next, whose leading blanks are dropped, as makensis reads it."""
    lines, current, start = [], None, 0
    for number, line in enumerate(text.split("\n"), 1):
        if current is None:
            current, start = line, number
        else:
            current += line.lstrip()
        if current.endswith("\\"):
            current = current[:-1]
            continue
        lines.append((start, current))
        current = None
    if current is not None:
        lines.append((start, current))
    return lines


def setup_texts(root):
    """LangString NAME ${LANG_ENGLISH} "English" of the setup program's texts."""
    text = open(os.path.join(root, SETUP_TEXTS), encoding="utf-8").read()
    entries, notes = [], []
    for number, line in nsis_logical_lines(text):
        stripped = line.strip()
        if stripped.startswith(";"):
            notes.append(stripped[1:].strip())
            continue
        if not stripped:
            notes = []
            continue
        match = re.fullmatch(r'LangString\s+(\w+)\s+\$\{LANG_ENGLISH\}\s+"((?:[^"$]|\$\\.|\$\$|\$\{\w+\}|\$\(\^?\w+\)|\$\w+)*)"',
                             stripped)
        if not match:
            raise SourceError(f"{SETUP_TEXTS}:{number}: write each text as LangString NAME ${{LANG_ENGLISH}} \"...\"")
        english = re.sub(r"\$\\(.)", lambda m: NSIS_ESCAPES.get(m.group(1), m.group(0)), match.group(2))
        entries.append(Entry("setup:" + match.group(1), english, comments=notes))
        notes = []
    return entries


def nsis_string(text):
    """The text inside an NSIS string's quotes: control signs and quotes as $\\ escapes."""
    return "".join({"\r": "$\\r", "\n": "$\\n", "\t": "$\\t", '"': '$\\"'}.get(c, c) for c in text)
def template_ids(root):
    """IDD_NAME -> its resource id, from the ids' header."""
    text = open(os.path.join(root, RESOURCE_IDS), encoding="utf-8").read()
    return {name: int(number) for name, number in re.findall(r"^#define\s+(IDD_\w+)\s+(\d+)\s*$", text, re.M)}


def english_entries(root):
    """The catalogue's entries in the order of their sources."""
    entries = program_texts(root) + dialog_captions(root) + setup_texts(root)
    seen = set()
    for entry in entries:
        if entry_key(entry) in seen:
            raise SourceError(f"{entry.context} is given twice")
        seen.add(entry_key(entry))
    return entries


def is_caption(context):
    return context.startswith("IDD_")


def entry_key(entry):
    """What names an entry: a text's context alone, since its translation is
    kept when the English changes (and then counts as out of date), and a
    dialog template's caption by its template and English together, as the
    captions of one template share their context."""
    return (entry.context, entry.msgid if is_caption(entry.context) else None)
