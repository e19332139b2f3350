#!/usr/bin/env python3
"""The catalogue of every text a user sees, in every language (src/texts/):

  texts.py template [--check]     writes src/texts/glyphrain.pot from the sources
                                  (--check: fails when it differs from them)
  texts.py check [--strict]       checks every LANG.po against the sources and
                                  reports what is left to translate; --strict
                                  fails on it too for the languages listed in
                                  src/texts/COMPLETE
  texts.py setup OUT.nsh          writes the setup program's languages: each
                                  one's LangStrings, the English where a text
                                  has no usable translation
  texts.py tables OUT.cpp [--texts DIR] [--function NAME]
                                  writes the program's tables of packed
                                  translations (from DIR, src/texts by default)
  texts.py merge                  brings every LANG.po up to date with the
                                  template (gettext's msgmerge), and makes the
                                  files of languages listed in LINGUAS that have none

Run from anywhere; --root names another tree (the tests plant faulty files).
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_catalogue  # noqa: E402
import text_sources  # noqa: E402
from po_catalogue import Catalogue, Entry  # noqa: E402

TEXTS = "src/texts"
TEMPLATE = f"{TEXTS}/glyphrain.pot"
TEMPLATE_HEADER = (
    "Project-Id-Version: Glyph Rain\n"
    "Report-Msgid-Bugs-To: \n"
    "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
    "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
    "Language-Team: LANGUAGE <LL@li.org>\n"
    "Language: \n"
    "MIME-Version: 1.0\n"
    "Content-Type: text/plain; charset=UTF-8\n"
    "Content-Transfer-Encoding: 8bit\n"
)
TEMPLATE_NOTES = [
    "The texts of Glyph Rain, a screen saver. msgctxt names each text: a",
    "constant of the program (kName), a dialog template (IDD_NAME: msgid is one",
    "of its captions, & marks the access key) or a text of the setup program",
    "(setup:NAME). %1 to %9 are filled in by the program, in any order; keep each",
    "one. The setup program's $VARIABLES and ${NAMES} are filled in likewise.",
]

PLACE = re.compile(r"%[1-9]")
PRINTF = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?[diouxXscfeEgG]")
PERCENT = re.compile(r"%%|%[1-9]|" + PRINTF.pattern + r"|%")
NSIS_NAME = re.compile(r"\$\{\w+\}|\$\(\^?\w+\)|\$(?![\\$])\w+")


def root_path(root, relative):
    return os.path.join(root, relative)


def languages(root, folder=TEXTS):
    """The languages of LINGUAS, in its order."""
    text = open(root_path(root, f"{folder}/LINGUAS"), encoding="utf-8").read()
    return [word for line in text.split("\n") if not line.startswith("#") for word in line.split()]


def complete_languages(root):
    path = root_path(root, f"{TEXTS}/COMPLETE")
    if not os.path.exists(path):
        return []
    text = open(path, encoding="utf-8").read()
    return [word for line in text.split("\n") if not line.startswith("#") for word in line.split()]


def template_catalogue(root):
    return Catalogue(TEMPLATE_HEADER, text_sources.english_entries(root))


def template_text(root):
    text = po_catalogue.write(template_catalogue(root))
    return "".join(f"# {line}\n" if line else "#\n" for line in TEMPLATE_NOTES) + text


def placeholders(text):
    return sorted(PLACE.findall(text))


def printf_directives(text):
    return [m.group(0) for m in PERCENT.finditer(text) if PRINTF.fullmatch(m.group(0))]


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def translation_problems(english, translated):
    """Why a translation cannot stand in for its English (empty when it can)."""
    problems = []
    context, source, target = english.context, english.msgid, translated.msgstr
    if context.startswith("setup:"):
        if sorted(NSIS_NAME.findall(source)) != sorted(NSIS_NAME.findall(target)):
            problems.append(f"fills in {sorted(set(NSIS_NAME.findall(target)))}, "
                            f"the English {sorted(set(NSIS_NAME.findall(source)))}")
        return problems
    if placeholders(source) != placeholders(target):
        problems.append(f"has the places {sorted(set(placeholders(target)))}, "
                        f"the English {sorted(set(placeholders(source)))}")
    if printf_directives(source) != printf_directives(target):
        problems.append(f"has the printf formats {printf_directives(target)}, "
                        f"the English {printf_directives(source)}")
    stray = [m.group(0) for m in PERCENT.finditer(target) if m.group(0) == "%"]
    if stray:
        problems.append("has a % that is no place (write %% for a percent sign)")
    if text_sources.is_caption(context) and access_keys(source) != access_keys(target):
        problems.append(f"has {access_keys(target)} access keys (&), the English {access_keys(source)}")
    return problems


class LanguageReport:
    def __init__(self, language):
        self.language = language
        self.errors = []
        self.untranslated = []  # contexts without a usable translation
        self.out_of_date = []   # translations of an earlier English
        self.usable = {}        # key -> translated text


def examine(root, language, english, folder=TEXTS):
    """The PO file of one language held against the English entries."""
    report = LanguageReport(language)
    path = root_path(root, f"{folder}/{language}.po")
    try:
        catalogue = po_catalogue.read(path)
    except (OSError, po_catalogue.PoError) as error:
        report.errors.append(str(error))
        report.untranslated = [entry.context for entry in english]
        return report
    charset = (catalogue.header_field("Content-Type") or "").lower()
    if "charset=utf-8" not in charset.replace(" ", ""):
        report.errors.append(f"{path}: the header must say Content-Type: text/plain; charset=UTF-8")
    if catalogue.header_field("Language") != language:
        report.errors.append(f"{path}: the header must say Language: {language}")
    by_key = {text_sources.entry_key(entry): entry for entry in english}
    templates = {entry.context for entry in english if text_sources.is_caption(entry.context)}
    for entry in catalogue.entries:
        key = text_sources.entry_key(entry)
        if key not in by_key:
            if text_sources.is_caption(entry.context) and entry.context in templates:
                if entry.msgstr:
                    report.out_of_date.append(f"{entry.context} {entry.msgid!r}")
                continue
            report.errors.append(f"{path}:{entry.line}: unknown msgctxt {entry.context!r}")
            continue
        source = by_key[key]
        if not entry.msgstr or entry.fuzzy:
            continue
        if entry.msgid != source.msgid:
            report.out_of_date.append(entry.context)
            continue
        problems = translation_problems(source, entry)
        for problem in problems:
            report.errors.append(f"{path}:{entry.line}: {entry.context}: the translation {problem}")
        if not problems:
            report.usable[key] = entry.msgstr
    report.untranslated = [entry.context for entry in english if text_sources.entry_key(entry) not in report.usable]
    report.errors += shared_access_keys(path, english, report.usable)
    return report


def access_key(caption):
    match = re.search(r"&([^&])", caption.replace("&&", ""))
    return match.group(1).lower() if match else None


def shared_access_keys(path, english, usable):
    """Two translated captions of one template with the same access key (a
    caption left in English may share one until it is translated too)."""
    shown = {}
    for entry in english:
        key = text_sources.entry_key(entry)
        if text_sources.is_caption(entry.context) and key in usable:
            shown.setdefault((entry.context, access_key(usable[key])), []).append(usable[key])
    return [f"{path}: {template}: the captions {captions} share the access key &{key}"
            for (template, key), captions in shown.items() if key and len(captions) > 1]


def command_template(args):
    text = template_text(args.root)
    path = root_path(args.root, TEMPLATE)
    if args.check:
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        if current != text:
            print(f"{TEMPLATE} is out of date with the sources: run scripts/texts.py template", file=sys.stderr)
            return 1
        print(f"{TEMPLATE} is up to date: {len(template_catalogue(args.root).entries)} texts")
        return 0
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write(text)
    print(f"wrote {TEMPLATE}: {len(template_catalogue(args.root).entries)} texts")
    return 0


def command_check(args):
    english = template_catalogue(args.root).entries
    strict = set(complete_languages(args.root)) if args.strict else set()
    failed = False
    for language in languages(args.root):
        report = examine(args.root, language, english)
        for error in report.errors:
            print("FAIL:", error)
        failed |= bool(report.errors)
        line = f"{language}: {len(english) - len(report.untranslated)} of {len(english)} texts translated"
        if report.out_of_date:
            line += f", {len(report.out_of_date)} of an earlier English"
        print(line)
        if report.untranslated:
            shown = ", ".join(report.untranslated[:12]) + (", ..." if len(report.untranslated) > 12 else "")
            print(f"  left to translate: {shown}")
            if language in strict:
                print(f"FAIL: {language} is listed as complete in {TEXTS}/COMPLETE")
                failed = True
    for language in complete_languages(args.root):
        if language not in languages(args.root):
            print(f"FAIL: {TEXTS}/COMPLETE names {language}, which LINGUAS does not list")
            failed = True
    return 1 if failed else 0


def new_language_file(root, language):
    header = TEMPLATE_HEADER.replace("Language: \n", f"Language: {language}\n")
    entries = [Entry(e.context, e.msgid, "", e.comments) for e in template_catalogue(root).entries]
    return po_catalogue.write(Catalogue(header, entries))


# The language files of NSIS's Modern UI for the catalogue's languages.
NSIS_LANGUAGES = {"de": "German", "fr": "French", "es": "Spanish", "it": "Italian", "pt_BR": "PortugueseBR",
                  "ja": "Japanese", "zh_CN": "SimpChinese", "ko": "Korean"}


def command_setup(args):
    english = [entry for entry in template_catalogue(args.root).entries if entry.context.startswith("setup:")]
    out = ["; The setup program's languages besides English, from src/texts/: made by scripts/texts.py, do not edit."]
    for language in languages(args.root):
        if language not in NSIS_LANGUAGES:
            raise text_sources.SourceError(f"{language} has no NSIS language in scripts/texts.py (NSIS_LANGUAGES)")
        name = NSIS_LANGUAGES[language]
        usable = examine(args.root, language, english).usable
        out += ["", f'!insertmacro MUI_LANGUAGE "{name}"']
        for entry in english:
            text = usable.get(text_sources.entry_key(entry), entry.msgid)
            out.append(f'LangString {entry.context[len("setup:"):]} ${{LANG_{name.upper()}}} '
                       f'"{text_sources.nsis_string(text)}"')
    with open(args.out, "w", encoding="utf-8", newline="\n") as stream:
        stream.write("\n".join(out) + "\n")
def text_key(name):
    """32-bit FNV-1a of the name's UTF-8 bytes (textKey in EncodedText.h)."""
    value = 2166136261
    for byte in name.encode("utf-8"):
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def cpp_literal(text):
    """A C++ narrow literal of the text's UTF-8 bytes, every other byte in octal."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if 0x20 <= byte < 0x7F and char not in '"\\?':
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def table_rows(root, language, english, folder):
    """(key, translation, name) of every usable translation, sorted by key."""
    ids = text_sources.template_ids(root)
    report = examine(root, language, english, folder)
    rows = []
    for entry in english:
        key = text_sources.entry_key(entry)
        if key not in report.usable or entry.context.startswith("setup:"):
            continue
        if text_sources.is_caption(entry.context):
            if entry.context not in ids:
                raise text_sources.SourceError(f"{entry.context} has no id in {text_sources.RESOURCE_IDS}")
            name = f"{ids[entry.context]}\x04{entry.msgid}"
        else:
            name = entry.context
        rows.append((text_key(name), report.usable[key], entry.context))
    rows.sort()
    for (key, _, first), (next_key, _, second) in zip(rows, rows[1:]):
        if key == next_key:
            raise text_sources.SourceError(f"{first} and {second} have the same key {key:#010x}: rename one")
    return rows


def command_tables(args):
    english = template_catalogue(args.root).entries
    out = [
        "// The translations of src/texts/, packed: made by scripts/texts.py, do not edit.",
        '#include "base/EncodedText.h"',
        '#include "base/TextLanguages.h"',
        "",
        "namespace {",
    ]
    languages_out = []
    for language in languages(args.root, args.texts):
        symbol = re.sub(r"\W", "_", language)
        rows = table_rows(args.root, language, english, args.texts)
        for index, (key, text, context) in enumerate(rows):
            out.append(f"constexpr auto k_{symbol}_{index} = packText({cpp_literal(text)});  // {context}")
        if rows:
            out.append(f"const TranslatedText k_{symbol}[] = {{")
            out += [f"    {{{key:#010x}u, k_{symbol}_{index}.c_str()}}," for index, (key, _, _) in enumerate(rows)]
            out.append("};")
            languages_out.append(f'    {{"{language}", k_{symbol}}},')
        else:
            languages_out.append(f'    {{"{language}", {{}}}},')
    out.append("const TextLanguage kLanguages[] = {")
    out += languages_out
    out += ["};", "}  // namespace", "", f"std::span<const TextLanguage> {args.function}() {{ return kLanguages; }}", ""]
    text = "\n".join(out)
    current = open(args.out, encoding="utf-8").read() if os.path.exists(args.out) else None
    if current != text:  # left alone when unchanged, so nothing rebuilds
        with open(args.out, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(text)
    return 0


def command_merge(args):
    template = root_path(args.root, TEMPLATE)
    for language in languages(args.root):
        path = root_path(args.root, f"{TEXTS}/{language}.po")
        if not os.path.exists(path):
            with open(path, "w", encoding="utf-8", newline="\n") as stream:
                stream.write(new_language_file(args.root, language))
            print(f"made {path}")
            continue
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap", path, template], check=True)
        print(f"merged {path}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    commands = parser.add_subparsers(dest="command", required=True)
    template = commands.add_parser("template")
    template.add_argument("--check", action="store_true")
    check = commands.add_parser("check")
    check.add_argument("--strict", action="store_true")
    setup = commands.add_parser("setup")
    setup.add_argument("out")
    tables = commands.add_parser("tables")
    tables.add_argument("out")
    tables.add_argument("--texts", default=TEXTS, help="the folder of LINGUAS and the LANG.po files, from the root")
    tables.add_argument("--function", default="textLanguages")
    commands.add_parser("merge")
    args = parser.parse_args()
    try:
        return {"template": command_template, "check": command_check, "setup": command_setup,
                "tables": command_tables, "merge": command_merge}[args.command](args)
    except text_sources.SourceError as error:
        print("FAIL:", error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
