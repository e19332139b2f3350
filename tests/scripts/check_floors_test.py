#!/usr/bin/env python3
"""scripts/check-floors.py against includes planted in a scratch copy of src/:
every form of include that reaches a floor above is refused, and a folder
cycle is named as one; the tree as committed passes.
    check_floors_test.py
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check-floors.py"

# (what is planted, file planted in src/, its text, exit code, texts the output must hold)
CASES = [
    ("relative include of a floor above", "base/Planted.h",
     '#include "../effect/GlyphRainSettings.h"\n', 1,
     ["error: src/base/Planted.h:1 includes effect/ (\"../effect/GlyphRainSettings.h\"), which floor base does not link"]),
    ("angle-bracket include of a floor above", "base/Planted.h",
     "#include <effect/ColorThemes.h>\n", 1,
     ["error: src/base/Planted.h:1 includes effect/ (<effect/ColorThemes.h>), which floor base does not link"]),
    ("spaced angle-bracket include of a floor above", "base/Planted.cpp",
     "// A comment first.\n  #  include<effect/ColorThemes.h>\n", 1,
     ["error: src/base/Planted.cpp:2 includes effect/ (<effect/ColorThemes.h>), which floor base does not link"]),
    ("quoted include of a floor above", "settings/Planted.cpp",
     '#include "shell/SaverFramework.h"\n', 1,
     ['error: src/settings/Planted.cpp:1 includes shell/ ("shell/SaverFramework.h"), which floor settings does not link']),
    ("relative include of a linked floor", "effect/Planted.h",
     '#include "../shell/SaverFramework.h"\n', 0, ["no folder cycle"]),
    ("relative include beside the file", "render/Planted.h",
     '#include "./ArtMesh.h"\n', 0, ["no folder cycle"]),
    ("relative include that leaves src/", "base/Planted.h",
     '#include "../../tests/support/TestServices.h"\n', 1,
     ['error: src/base/Planted.h:1 includes "../../tests/support/TestServices.h", which leaves src/']),
    ("relative include of a folder that is no floor", "shell/Planted.h",
     '#include "../resources/Icons.h"\n', 1,
     ['error: src/shell/Planted.h:1 includes "../resources/Icons.h" from src/resources/, which is no floor']),
    ("folder cycle", "assets/Planted.h",
     "#include <render/ArtMesh.h>\n", 1,
     ["error: a folder cycle in the include graph of src/: assets -> render -> assets",
      "has 1 folder cycle."]),
]


def run_check(root):
    """The check's exit code and all it printed."""
    result = subprocess.run([sys.executable, str(CHECK), "--root", str(root)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def include_count(output, folder, included):
    """The count of #include lines from `folder` to `included` in the printed graph."""
    for line in output.splitlines():
        words = line.split()
        if words[:2] == [folder, "->"]:
            for edge in " ".join(words[2:]).split(", "):
                name, _, count = edge.partition(" ")
                if name == included:
                    return int(count)
            return 0
    raise AssertionError(f"no line for {folder} in:\n{output}")


class PlantedIncludes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = pathlib.Path(tempfile.mkdtemp(prefix="floors-check-"))
        shutil.copytree(ROOT / "src", cls.scratch / "src")
        shutil.copy(ROOT / "CMakeLists.txt", cls.scratch / "CMakeLists.txt")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_the_tree_as_committed_passes(self):
        code, output = run_check(self.scratch)
        self.assertEqual(code, 0, output)
        self.assertIn("The include graph of src/ has no folder cycle.", output)
        self.assertNotIn("error:", output)

    def test_each_planted_include(self):
        for what, planted, text, expected_code, expected_texts in CASES:
            with self.subTest(what):
                self.assertTrue((ROOT / "src" / planted).parent.is_dir(), planted)
                path = self.scratch / "src" / planted
                path.write_text(text)
                try:
                    code, output = run_check(self.scratch)
                finally:
                    path.unlink()
                self.assertEqual(code, expected_code, output)
                for expected in expected_texts:
                    self.assertIn(expected, output)

    def test_a_relative_include_counts_as_the_floor_it_reaches(self):
        _, before = run_check(self.scratch)
        path = self.scratch / "src" / "effect" / "Planted.h"
        path.write_text('#include "../shell/SaverFramework.h"\n')
        try:
            _, after = run_check(self.scratch)
        finally:
            path.unlink()
        self.assertEqual(include_count(after, "effect", "shell"), include_count(before, "effect", "shell") + 1)

    def test_the_planted_headers_exist(self):
        # A plant naming a header that is gone would test nothing of the floors.
        for header in ["effect/GlyphRainSettings.h", "effect/ColorThemes.h", "shell/SaverFramework.h",
                       "render/ArtMesh.h", "tests/support/TestServices.h"]:
            where = ROOT / header if header.startswith("tests/") else ROOT / "src" / header
            self.assertTrue(where.is_file(), header)


if __name__ == "__main__":
    unittest.main()
