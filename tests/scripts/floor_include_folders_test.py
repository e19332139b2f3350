#!/usr/bin/env python3
"""The include folders each floor compiles with, as the build tree's own
compile commands give them: a floor finds the headers of its own folder and of
the floors it links, directly or through the floors below, in "floor/File.h"
and <floor/File.h> form alike, and those of no other floor.
    floor_include_folders_test.py COMPILE_COMMANDS_JSON [--windows]
(--windows: the tree is the Windows one, whose floors also link WINDOWS_DEPENDS)
"""
import importlib.util
import json
import pathlib
import shlex
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]


def load_check():
    spec = importlib.util.spec_from_file_location("check_floors", ROOT / "scripts" / "check-floors.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


CHECK = load_check()
COMPILE_COMMANDS = None
WINDOWS = False


def floor_command(entries, floor):
    """The compile command of one source of `floor`'s own library, as words."""
    for entry in entries:
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        if pathlib.Path(entry["file"]).parent == ROOT / "src" / floor and \
                any(f"CMakeFiles/{floor}.dir/" in word for word in words):
            return words, entry["directory"]
    raise AssertionError(f"no source of floor {floor} in {COMPILE_COMMANDS}")


def preprocessing(words, probe):
    """`words` made to preprocess `probe` alone: no object, no dependency file."""
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MT", "-MF", "-MQ"):
            skip = True
        elif word not in ("-MD", "-MMD"):
            kept.append(word)
    return kept + ["-E", "-P", "-x", "c++", str(probe)]


class FloorIncludeFolders(unittest.TestCase):
    def test_each_floor_sees_only_what_it_links(self):
        floors = CHECK.read_floors((ROOT / "CMakeLists.txt").read_text())
        names = [name for name, _, _ in floors]
        links = {name: depends + (windows if WINDOWS else []) for name, depends, windows in floors}
        headers = {name: sorted((ROOT / "src" / name).glob("*.h"))[0].name for name in names}
        entries = json.loads(pathlib.Path(COMPILE_COMMANDS).read_text())
        probe_text = "".join(
            f'#if __has_include(<{name}/{header}>)\nangle {name}\n#endif\n'
            f'#if __has_include("{name}/{header}")\nquoted {name}\n#endif\n'
            for name, header in headers.items())
        with tempfile.TemporaryDirectory(prefix="floor-includes-") as scratch:
            probe = pathlib.Path(scratch) / "probe.cpp"
            probe.write_text(probe_text)
            for floor in names:
                with self.subTest(floor):
                    words, directory = floor_command(entries, floor)
                    result = subprocess.run(preprocessing(words, probe), cwd=directory,
                                            capture_output=True, text=True)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    seen = result.stdout.split()
                    expected = CHECK.reachable([floor], links)
                    self.assertEqual({name for kind, name in zip(seen[::2], seen[1::2]) if kind == "angle"},
                                     expected)
                    self.assertEqual({name for kind, name in zip(seen[::2], seen[1::2]) if kind == "quoted"},
                                     expected)


if __name__ == "__main__":
    COMPILE_COMMANDS = sys.argv[1]
    WINDOWS = "--windows" in sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
