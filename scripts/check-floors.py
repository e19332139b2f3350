#!/usr/bin/env python3
"""Prints the include graph of src/ by folder and checks it against the floors.

The floors are the glyphrain_floor(...) lines of the top CMakeLists.txt, bottom
first. A file of a floor may include its own floor and every floor it links,
directly or through the floors below (files ending in _win.cpp also those of
WINDOWS_DEPENDS). Every include is read, in each of its forms: "floor/File.h"
and <floor/File.h> name a floor by their first folder, and a quoted name found
beside the file, or one that climbs out of its folder ("../floor/File.h"), is
followed to the folder it reaches. Fails (exit 1) on an include outside what
the floor links, on a relative include that leaves src/ or reaches a folder
that is no floor, on a floor that names one declared after it, and on any
cycle between folders. Also fails where a machine service is made outside
src/app: the platform...() makers are only declared in headers, defined (or
used) in the platform halves (_win.cpp, _posix.cpp), and called by the
program's entry; everything else is handed them.
"""
import argparse
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FLOOR_LINE = re.compile(r"^glyphrain_floor\((\w+)([^)]*)\)", re.MULTILINE)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)
SERVICE_MAKER = re.compile(
    r"\bplatform(SettingsBackend|ClockSource|PacingWaits|OnlineCheck|GraphicsHost|LocalDateTime|Processor)\b")
MAKER_DECLARATION = re.compile(r"^[A-Za-z].*\bplatform\w+\([^)]*\);")


def service_makers_used(path, text):
    """Lines of `path` that reach a machine service where only the entry may."""
    if path.name.endswith(("_win.cpp", "_posix.cpp")):
        return []
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//")[0]
        if SERVICE_MAKER.search(code) and not (path.suffix == ".h" and MAKER_DECLARATION.match(code)):
            found.append(number)
    return found


def included_folder(src, path, bracket, name):
    """What an include of `name` in `path` reaches: (folder of src/, None),
    (None, None) where it names no folder of ours, or (None, the problem)."""
    parts = pathlib.PurePosixPath(name).parts
    # The compiler looks for a quoted name beside the including file first, and
    # finds one that starts with ./ or ../ nowhere else.
    if bracket == '"' and (parts[0] in (".", "..") or (path.parent / name).is_file()):
        reached = pathlib.Path(os.path.normpath(path.parent / name))
        try:
            return reached.relative_to(src).parts[0], None
        except ValueError:
            return None, f'includes "{name}", which leaves src/'
    return (parts[0], None) if len(parts) > 1 else (None, None)


def read_floors(cmake_text):
    """[(name, depends, windows_depends)] in declaration order."""
    floors = []
    for name, rest in FLOOR_LINE.findall(cmake_text):
        words = rest.split()
        lists = {"DEPENDS": [], "WINDOWS_DEPENDS": []}
        current = None
        for word in words:
            if word in lists:
                current = word
            elif current:
                lists[current].append(word)
        floors.append((name, lists["DEPENDS"], lists["WINDOWS_DEPENDS"]))
    return floors


def reachable(start, edges):
    seen, todo = set(), list(start)
    while todo:
        floor = todo.pop()
        if floor not in seen:
            seen.add(floor)
            todo.extend(edges.get(floor, ()))
    return seen


def find_cycles(graph):
    """The loops of the include graph: for each group of folders that reach one
    another (Tarjan's components), the folders along one loop through them."""
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in graph.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                cycles.append(loop_through(min(component), set(component), graph))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return cycles


def loop_through(start, members, graph):
    """A shortest walk from `start` back to itself through `members`."""
    came_from, todo = {start: None}, [start]
    while todo:
        node = todo.pop(0)
        for target in sorted(graph.get(node, ())):
            if target == start:
                walk = [node]
                while came_from[walk[-1]] is not None:
                    walk.append(came_from[walk[-1]])
                return list(reversed(walk)) + [start]
            if target in members and target not in came_from:
                came_from[target] = node
                todo.append(target)
    raise AssertionError(f"no loop through {start}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quiet", action="store_true", help="print only what is wrong")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT,
                        help="the top of the tree to check (default: the one holding this script)")
    args = parser.parse_args()
    root = args.root.resolve()

    floors = read_floors((root / "CMakeLists.txt").read_text())
    names = [name for name, _, _ in floors]
    problems = []
    links, windows_links = {}, {}
    for position, (name, depends, windows_depends) in enumerate(floors):
        for dependency in depends + windows_depends:
            if dependency not in names[:position]:
                problems.append(f"floor {name} links {dependency}, which is not declared below it")
        links[name] = depends
        windows_links[name] = depends + windows_depends

    graph, counts = {}, {}
    src = root / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".c") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        windows_only = path.name.endswith("_win.cpp")
        if folder not in names:
            problems.append(f"{path.relative_to(root)}: its folder is no floor")
            continue
        allowed = reachable([folder], windows_links if windows_only else links)
        if windows_only:
            allowed |= reachable(windows_links[folder], windows_links)
        text = path.read_text(errors="replace")
        if folder != "app":
            for number in service_makers_used(path, text):
                problems.append(f"{path.relative_to(root)}:{number} makes a machine service; only src/app does")
        for match in INCLUDE.finditer(text):
            bracket, name = match.group(1), match.group(2).strip()
            written = f'"{name}"' if bracket == '"' else f"<{name}>"
            where = f"{path.relative_to(root)}:{text.count(chr(10), 0, match.start()) + 1}"
            included, problem = included_folder(src, path, bracket, name)
            if problem:
                problems.append(f"{where} {problem}")
                continue
            if included is None or (included not in names and not (src / included).is_dir()):
                continue  # a system or library header (<windows.h>, <GL/gl.h>, "stb/stb_image.h")
            if included not in names:
                problems.append(f"{where} includes {written} from src/{included}/, which is no floor")
                continue
            if included != folder:
                graph.setdefault(folder, set()).add(included)
                counts[(folder, included)] = counts.get((folder, included), 0) + 1
            if included not in allowed:
                problems.append(f"{where} includes {included}/ ({written}), which floor {folder} does not link")

    cycles = find_cycles(graph)
    for cycle in cycles:
        problems.append("a folder cycle in the include graph of src/: " + " -> ".join(cycle))

    if not args.quiet:
        print("Includes between the folders of src/, floors from the top down (count of #include lines):")
        for name in reversed(names):
            targets = sorted(graph.get(name, ()), key=names.index, reverse=True)
            listed = ", ".join(f"{target} {counts[(name, target)]}" for target in targets) or "nothing"
            print(f"  {name:12} -> {listed}")
    for problem in problems:
        print("error: " + problem, file=sys.stderr)
    if not args.quiet:
        print(f"The include graph of src/ has {len(cycles) or 'no'} folder cycle{'s' if len(cycles) > 1 else ''}.")
        if not problems:
            print("No file includes a floor its own does not link.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
