#!/usr/bin/env python3
"""scripts/texts.py against faults planted in a scratch copy of the texts'
sources and catalogue: a template out of date, a text named after another
constant, and translations whose places, printf formats, percent signs, access
keys, setup names or contexts differ from the English are refused; fuzzy and
out-of-date translations count as left to translate; a language listed as
complete fails with any text left; the tree as committed passes.
    texts_check_test.py
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEXTS = ROOT / "scripts" / "texts.py"
COPIED = ["src/base/ProductTexts.h", "src/resources/glyphrain.rc", "installer/SetupTexts.nsh", "src/texts"]

HEADER = '''msgid ""
msgstr ""
"Language: de\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
'''


def entry(context, msgid, msgstr, flags=""):
    escapes = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    quote = lambda text: '"' + "".join(escapes.get(c, c) for c in text) + '"'
    return (f"\n#, {flags}\n" if flags else "\n") + f"msgctxt {quote(context)}\nmsgid {quote(msgid)}\nmsgstr {quote(msgstr)}\n"


# (what is planted, entries of de.po, exit code of check, texts the output must hold)
PO_CASES = [
    ("a place left out", [("kVersionLabel", "Version %1", "Version")], 1,
     ["kVersionLabel: the translation has the places [], the English ['%1']"]),
    ("a place added", [("kTipOk", "Keeps the changes on every page and closes the settings.", "%1 behalten")], 1,
     ["kTipOk: the translation has the places ['%1'], the English []"]),
    ("a printf format the English lacks", [("kFrameRateLabel", "Frames per second: %1", "Bilder: %1 %d")], 1,
     ["kFrameRateLabel: the translation has the printf formats ['%d'], the English []"]),
    ("a percent sign that is no place", [("kIntroCaption", "by %1", "zu 100 % von %1")], 1,
     ["kIntroCaption: the translation has a % that is no place"]),
    ("a caption without its access key", [("IDD_GLYPH_OPTIONS", "&Density", "Dichte")], 1,
     ["IDD_GLYPH_OPTIONS: the translation has 0 access keys (&), the English 1"]),
    ("a caption with two access keys", [("IDD_GLYPH_OPTIONS", "&Density", "&Dich&te")], 1,
     ["IDD_GLYPH_OPTIONS: the translation has 2 access keys (&), the English 1"]),
    ("two captions of a page with one access key",
     [("IDD_GLYPH_OPTIONS", "&Density", "&Dichte"), ("IDD_GLYPH_OPTIONS", "&Fall speed", "&Dauer")], 1,
     ["IDD_GLYPH_OPTIONS: the captions ['&Dichte', '&Dauer'] share the access key &d"]),
    ("a caption sharing its access key with one left in English", [("IDD_GLYPH_OPTIONS", "&Fall speed", "&Dauer")],
     0, ["de: 1 of "]),
    ("an unknown context", [("kNoSuchText", "Hello", "Hallo")], 1, ["unknown msgctxt 'kNoSuchText'"]),
    ("an unknown template", [("IDD_NO_SUCH_PAGE", "&Density", "&Dichte")], 1, ["unknown msgctxt 'IDD_NO_SUCH_PAGE'"]),
    ("a whole translation reordered", [("kResolutionEntryFormat", "%1 x %2 pixels", "%2 mal %1 Pixel")], 0,
     ["de: 1 of "]),
    ("a fuzzy translation", [("kTipOk", "Keeps the changes on every page and closes the settings.", "Behalten", "fuzzy")],
     0, ["de: 0 of ", "left to translate: kOutOfMemoryText"]),
    ("a translation of an earlier English", [("kTipOk", "Keeps the changes.", "Behalten")], 0,
     ["de: 0 of ", "1 of an earlier English"]),
    ("a caption that changed", [("IDD_GLYPH_OPTIONS", "&Thickness", "&Dicke")], 0, ["de: 0 of ", "1 of an earlier English"]),
 ("a setup text without its name",
     [("setup:AnotherSetupRuns", "Another setup or removal of ${PRODUCT} is running. Let it finish, then try again.",
       "Eine andere Installation läuft.")], 1,
     ["setup:AnotherSetupRuns: the translation fills in [], the English ['${PRODUCT}']"]),
    ("a setup text with another variable",
     [("setup:CannotWriteFile",
       "Setup cannot write $0. Nothing was changed.\r\n\r\nMake sure the file is not read-only and no program "
       "holds it open, then try again.", "$INSTDIR kann nicht geschrieben werden.")], 1,
     ["setup:CannotWriteFile: the translation fills in ['$INSTDIR'], the English ['$0']"]),
]


class TextsCheck(unittest.TestCase):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="texts-check-"))
        for relative in COPIED:
            source, target = ROOT / relative, self.scratch / relative
            target.parent.mkdir(parents=True, exist_ok=True)
            if source.is_dir():
                shutil.copytree(source, target)
            elif source.exists():
                shutil.copy(source, target)

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def run_texts(self, *args):
        result = subprocess.run([sys.executable, str(TEXTS), "--root", str(self.scratch), *args],
                                capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def plant(self, relative, text):
        (self.scratch / relative).write_text(text, encoding="utf-8")

    def test_the_committed_tree_passes(self):
        self.assertEqual(self.run_texts("template", "--check"), (0, self.run_texts("template", "--check")[1]))
        code, output = self.run_texts("check", "--strict")
        self.assertEqual(code, 0, output)

    def test_a_changed_english_text_makes_the_template_out_of_date(self):
        header = self.scratch / "src/base/ProductTexts.h"
        text = header.read_text(encoding="utf-8")
        self.assertIn('"Out of memory"', text)
        header.write_text(text.replace('"Out of memory"', '"Out of memory!"'), encoding="utf-8")
        code, output = self.run_texts("template", "--check")
        self.assertEqual(code, 1, output)
        self.assertIn("glyphrain.pot is out of date with the sources", output)
        self.assertEqual(self.run_texts("template")[0], 0)
        self.assertEqual(self.run_texts("template", "--check")[0], 0)

    def test_a_text_named_after_another_constant_is_refused(self):
        header = self.scratch / "src/base/ProductTexts.h"
        text = header.read_text(encoding="utf-8")
        header.write_text(text.replace('kTipCancel = userText("kTipCancel"', 'kTipCancel = userText("kTipOk"'),
                          encoding="utf-8")
        code, output = self.run_texts("template", "--check")
        self.assertEqual(code, 1, output)
        self.assertIn("kTipCancel is given the name 'kTipOk'", output)

    def test_planted_translations(self):
        for what, entries, expected_code, expected_texts in PO_CASES:
            with self.subTest(what):
                self.plant("src/texts/de.po", HEADER + "".join(entry(*e) for e in entries))
                code, output = self.run_texts("check")
                self.assertEqual(code, expected_code, output)
                for expected in expected_texts:
                    self.assertIn(expected, output)

    def test_the_setup_program_speaks_each_translation_and_english_for_the_rest(self):
        german = "Setup kann $0 nicht schreiben.\r\nDie Datei \"hält\" ein anderes Programm."
        self.plant("src/texts/de.po", HEADER + entry(
            "setup:CannotWriteFile", "Setup cannot write $0. Nothing was changed.\r\n\r\nMake sure the file is not "
            "read-only and no program holds it open, then try again.", german) + entry(
            "setup:FinishTitle", "${PRODUCT} is installed", "${PRODUCT} ist installiert", "fuzzy"))
        self.plant("src/texts/fr.po", HEADER.replace("Language: de", "Language: fr") + entry(
            "setup:FinishTitle", "${PRODUCT} is installed", ""))
        out = self.scratch / "SetupLanguages.nsh"
        code, output = self.run_texts("setup", str(out))
        self.assertEqual(code, 0, output)
        lines = out.read_text(encoding="utf-8").split("\n")
        self.assertIn('!insertmacro MUI_LANGUAGE "German"', lines)
        self.assertIn('!insertmacro MUI_LANGUAGE "SimpChinese"', lines)
        self.assertIn('LangString CannotWriteFile ${LANG_GERMAN} '
                      '"Setup kann $0 nicht schreiben.$\\r$\\nDie Datei $\\"hält$\\" ein anderes Programm."', lines)
        self.assertIn('LangString FinishTitle ${LANG_GERMAN} "${PRODUCT} is installed"', lines)  # fuzzy: English
        self.assertIn('LangString FinishTitle ${LANG_FRENCH} "${PRODUCT} is installed"', lines)
        english = [line for line in (ROOT / "installer/SetupTexts.nsh").read_text(encoding="utf-8").split("\n")
                   if line.startswith("LangString ")]
        self.assertEqual(sum(line.startswith("LangString ") for line in lines), 8 * len(english))

    def test_a_header_of_another_language_is_refused(self):
        self.plant("src/texts/de.po", HEADER.replace("Language: de", "Language: fr"))
        code, output = self.run_texts("check")
        self.assertEqual(code, 1, output)
        self.assertIn("de.po: the header must say Language: de", output)

    def test_a_language_listed_as_complete_fails_with_a_text_left(self):
        self.plant("src/texts/de.po", HEADER + entry("kVersionLabel", "Version %1", "Version %1"))
        self.plant("src/texts/COMPLETE", "de\n")
        self.assertEqual(self.run_texts("check")[0], 0)
        code, output = self.run_texts("check", "--strict")
        self.assertEqual(code, 1, output)
        self.assertIn("FAIL: de is listed as complete in src/texts/COMPLETE", output)


if __name__ == "__main__":
    unittest.main()
