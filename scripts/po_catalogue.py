"""Reading and writing gettext PO files: the subset the project's catalogue
uses (msgctxt, msgid, msgstr, comments, the fuzzy flag and obsolete entries),
with the standard library alone, since the build runs it with whatever
Python 3 CMake finds.
"""
import re

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
UNESCAPES = {"\n": "\\n", "\t": "\\t", "\r": "\\r", "\\": "\\\\", '"': '\\"'}


class Entry:
    """One message: its context, its English, its translation and comments."""

    def __init__(self, context, msgid, msgstr="", comments=(), flags=(), line=0):
        self.context = context
        self.msgid = msgid
        self.msgstr = msgstr
        self.comments = list(comments)  # extracted comments ("#."), for translators
        self.flags = set(flags)         # "fuzzy", ...
        self.line = line                # where the entry starts in its file

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags


class Catalogue:
    def __init__(self, header="", entries=()):
        self.header = header
        self.entries = list(entries)

    def header_field(self, name):
        for line in self.header.split("\n"):
            key, _, value = line.partition(":")
            if key.strip().lower() == name.lower():
                return value.strip()
        return None


class PoError(Exception):
    pass


def unquote(text, path, number):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise PoError(f"{path}:{number}: a quoted string is expected")
    body = text[1:-1]

    def escape(match):
        if match.group(1) not in ESCAPES:
            raise PoError(f"{path}:{number}: unknown escape \\{match.group(1)}")
        return ESCAPES[match.group(1)]

    if re.search(r'(?<!\\)(?:\\\\)*"', body):
        raise PoError(f"{path}:{number}: an unescaped quote inside a string")
    return re.sub(r"\\(.)", escape, body)


def read(path):
    """The catalogue of a PO file; obsolete ("#~") entries are left out."""
    with open(path, encoding="utf-8") as stream:
        lines = stream.read().split("\n")
    entries, header = [], None
    fields, comments, flags, current, start = {}, [], set(), None, 0

    def finish():
        nonlocal fields, comments, flags, current, header
        if "msgid" in fields:
            if "msgstr" not in fields:
                raise PoError(f"{path}:{start}: an entry without msgstr")
            context = fields.get("msgctxt")
            if context is None and fields["msgid"] == "":
                if header is not None:
                    raise PoError(f"{path}:{start}: a second header")
                header = fields["msgstr"]
            else:
                entries.append(Entry(context, fields["msgid"], fields["msgstr"], comments, flags, start))
        elif fields:
            raise PoError(f"{path}:{start}: an entry without msgid")
        fields, comments, flags, current = {}, [], set(), None

    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if not stripped:
            finish()
            continue
        if stripped.startswith("#~"):
            continue
        if stripped.startswith("#"):
            if "msgid" in fields:
                finish()
            if stripped.startswith("#,"):
                flags.update(flag.strip() for flag in stripped[2:].split(","))
            elif stripped.startswith("#."):
                comments.append(stripped[2:].strip())
            continue
        keyword = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s", stripped + " ")
        if keyword:
            name = keyword.group(1)
            if name == "msgctxt" or (name == "msgid" and "msgctxt" not in fields):
                if "msgid" in fields:
                    finish()
            if not fields:
                start = number
            if name in fields:
                raise PoError(f"{path}:{number}: {name} given twice in one entry")
            if name == "msgid_plural" or name.startswith("msgstr["):
                raise PoError(f"{path}:{number}: plural forms are not used by this catalogue")
            fields[name] = unquote(stripped[len(name):], path, number)
            current = name
        elif stripped.startswith('"') and current:
            fields[current] += unquote(stripped, path, number)
        else:
            raise PoError(f"{path}:{number}: cannot read this line")
    finish()
    seen = set()
    for entry in entries:
        if entry.context is None:
            raise PoError(f"{path}:{entry.line}: an entry without msgctxt")
        if (entry.context, entry.msgid) in seen:
            raise PoError(f"{path}:{entry.line}: msgctxt {entry.context!r} with this msgid given twice")
        seen.add((entry.context, entry.msgid))
    return Catalogue(header or "", entries)


def quoted_lines(keyword, text):
    """keyword "text" in gettext's layout: a multi-line text starts with "" and
    breaks after each newline."""
    def quote(part):
        return '"' + "".join(UNESCAPES.get(c, c) for c in part) + '"'

    parts = re.findall(r"[^\n]*\n|[^\n]+", text)
    if len(parts) <= 1:
        return [f"{keyword} {quote(text)}"]
    return [f'{keyword} ""'] + [quote(part) for part in parts]


def write(catalogue):
    """The PO text of a catalogue."""
    out = quoted_lines("msgid", "") + quoted_lines("msgstr", catalogue.header)
    for entry in catalogue.entries:
        out.append("")
        out += [f"#. {comment}" if comment else "#." for comment in entry.comments]
        if entry.flags:
            out.append("#, " + ", ".join(sorted(entry.flags)))
        out += quoted_lines("msgctxt", entry.context)
        out += quoted_lines("msgid", entry.msgid)
        out += quoted_lines("msgstr", entry.msgstr)
    return "\n".join(out) + "\n"
