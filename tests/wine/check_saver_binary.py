#!/usr/bin/env python3
"""Checks the built glyphrain.scr as a user's machine would see it:
  - a 64-bit Windows GUI program that imports only system libraries;
  - none of the product texts kept packed in ProductTexts.h (or the build-option
    texts of BuildConfig.h), nor any translation of the PO files of TEXTS_DIR,
    appears in plain 8-bit form anywhere in the file.
    check_saver_binary.py SCR PRODUCT_TEXTS_H BUILD_CONFIG_H OBJDUMP [TEXTS_DIR]
"""
import glob
import os
import re
import subprocess
import sys

# The system libraries the saver may import (its own needs and what the C runtime pulls in).
SYSTEM_LIBRARIES = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "glu32.dll", "kernel32.dll",
    "msvcrt.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll", "opengl32.dll", "shell32.dll", "user32.dll", "wininet.dll",
}

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def unescape(body):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def build_options(header):
    """NAME -> text for every '#define NAME "text"' of the build configuration."""
    return {name: unescape(body) for name, body in re.findall(r'#define\s+(\w+)\s+"((?:[^"\\]|\\.)*)"', header)}


def product_texts(header, options):
    """The plain value of every packText(...) argument and of every userText(NAME, ...) English:
    adjacent literals and build-option names."""
    texts = []
    for match in re.finditer(r'packText\(|userText\(\s*"\w+",', header):
        depth, i = 1, match.end()
        while depth:
            depth += {"(": 1, ")": -1}.get(header[i], 0)
            i += 1
        argument = header[match.end():i - 1]
        parts = re.findall(r'"(?:[^"\\]|\\.)*"|\b[A-Z_][A-Z0-9_]*\b', argument)
        texts.append("".join(unescape(p[1:-1]) if p.startswith('"') else options.get(p, "") for p in parts))
    return texts


NAME_BYTES = frozenset(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_")


def stands_alone_in(data, plain):
    """Whether plain occurs in data with no letter, digit or underscore right before or after it."""
    start = data.find(plain)
    while start >= 0:
        end = start + len(plain)
        if (start == 0 or data[start - 1] not in NAME_BYTES) and (end == len(data) or data[end] not in NAME_BYTES):
            return True
        start = data.find(plain, start + 1)
    return False


def translations(folder):
    """The translations (msgstr) of every PO file of the folder."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
    import po_catalogue
    return [entry.msgstr for path in sorted(glob.glob(os.path.join(folder, "*.po")))
            for entry in po_catalogue.read(path).entries if entry.msgstr]


def main():
    scr, texts_header, config_header, objdump = sys.argv[1:5]
    translated = translations(sys.argv[5]) if len(sys.argv) > 5 else []
    failures = []

    headers = subprocess.run([objdump, "-p", scr], capture_output=True, text=True, check=True).stdout
    if not re.search(r"^Magic\s+020b", headers, re.M):
        failures.append("not a 64-bit (PE32+) program")
    if not re.search(r"^Subsystem\s+00000002", headers, re.M):
        failures.append("not a GUI-subsystem program")
    imports = {name.lower() for name in re.findall(r"DLL Name:\s*(\S+)", headers)}
    if not imports:
        failures.append("no imports found (objdump output changed?)")
    for name in sorted(imports - SYSTEM_LIBRARIES):
        failures.append(f"imports a library that is not the system's: {name}")

    options = build_options(open(config_header, encoding="utf-8").read())
    texts = product_texts(open(texts_header, encoding="utf-8").read(), options) + list(options.values()) + translated
    # Short texts (formats, single words like "Error") match the C runtime's own
    # strings by chance, and library names sit in every import table; the rest
    # must not be there.
    checked = [t for t in texts
               if len(t) >= 8 and sum(c.isalpha() for c in t) >= 3 and not t.lower().endswith(".dll")]
    if len(checked) < 3:
        failures.append("found almost no product texts to look for (ProductTexts.h format changed?)")
    data = open(scr, "rb").read()
    # A text kept in plain form is a string of its own. A one-word text may also
    # sit inside a longer name by chance (a symbol such as kAlphabet, the C
    # runtime's STRTOG_Infinite), which holds no product text.
    for text in checked:
        if stands_alone_in(data, text.encode("utf-8")):
            failures.append(f"plain product text in the binary: {text!r}")

    print(f"imports: {', '.join(sorted(imports))}")
    print(f"looked for {len(checked)} product texts, {len(translated)} of them translations")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
