#!/usr/bin/env python3
"""Holds the floors of src/: fails when a file includes a header of a floor above its own.

Lowest first: the runtime layer (engine/; its modules never include engine/backend/,
which may include the rest of engine/) <- the foundations (shell/) <- signalling/,
input/, audio/, ui/ <- controllers/ <- modes/, menus/, demo/ <- scenes/ <- app/.
Folders of one floor may include each other. tests/, bench/ and tools/ are free.

  check-includes.py [ROOT]

ROOT is the source tree (the one this script lives in by default). A known exception,
one a line in ROOT/scripts/include-exceptions.txt as `src/file.cpp: included/path.h`
with a `# reason`, is let through. Prints each broken rule as `file:line: ...` and exits
with 1 when there is one.
"""

import pathlib
import re
import sys

# The floors, lowest first, each with the folders of src/ it holds. A floor may include
# its own folders and every floor below it; the backends are built on the runtime's
# modules, so those never include them.
FLOORS = [
    ("engine", ["engine"]),
    ("engine/backend", ["engine/backend"]),
    ("shell", ["shell"]),
    ("signalling-input-audio-ui", ["signalling", "input", "audio", "ui"]),
    ("controllers", ["controllers"]),
    ("modes-menus-demo", ["modes", "menus", "demo"]),
    ("scenes", ["scenes"]),
    ("app", ["app"]),
]
ORDER = [name for name, _ in FLOORS]
FOLDERS = {folder: name for name, folders in FLOORS for folder in folders}
ALLOWED = {name: set(ORDER[: index + 1]) for index, name in enumerate(ORDER)}
SHOWN = {name: ", ".join(f + "/" for f in folders) for name, folders in FLOORS}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def floor_of(relative):
    """The floor of a path relative to src/, or None when it lies in no known folder."""
    parts = pathlib.PurePosixPath(relative).parts
    if len(parts) >= 2 and parts[0] == "engine" and parts[1] == "backend":
        return "engine/backend"
    return FOLDERS.get(parts[0]) if parts else None


def rule_of(floor):
    if floor == "engine":
        return "the runtime layer (engine/) includes only engine/, and never engine/backend/"
    # engine/ stands for its backends too.
    allowed = sorted(ALLOWED[floor] - {"engine/backend"}, key=ORDER.index)
    return SHOWN[floor] + " may include only " + ", ".join(SHOWN[f] for f in allowed)


def included_path(src, including, bracket, name):
    """Where an include lands, relative to src/; None for one outside it (the system's)."""
    candidates = []
    if bracket == '"':
        candidates.append(including.parent / name)
    candidates.append(src / name)
    for candidate in candidates:
        if candidate.is_file():
            try:
                return candidate.resolve().relative_to(src.resolve()).as_posix()
            except ValueError:
                return None
    # A header of a known folder that does not exist is still a reach for that floor.
    return name if floor_of(name) else None


def read_exceptions(root):
    path = root / "scripts" / "include-exceptions.txt"
    exceptions = {}
    if not path.is_file():
        return path, exceptions
    for number, line in enumerate(path.read_text().splitlines(), 1):
        entry = line.split("#", 1)[0].strip()
        if not entry:
            continue
        file, sep, included = entry.partition(":")
        if not sep or not included.strip():
            raise SystemExit(f"{path}:{number}: expected `src/file.cpp: included/path.h`")
        exceptions[(file.strip(), included.strip())] = number
    return path, exceptions


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    src = root / "src"
    if not src.is_dir():
        print(f"check-includes: no src/ folder in {root}", file=sys.stderr)
        return 2
    exceptions_file, exceptions = read_exceptions(root)
    used = set()
    problems = []
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file()):
        relative = path.relative_to(src).as_posix()
        shown = "src/" + relative
        floor = floor_of(relative)
        if floor is None:
            problems.append(f"{shown}:1: src/{relative.split('/')[0]}/ is on no floor; add it to the floors of scripts/check-includes.py")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            target = included_path(src, path, bracket, name)
            target_floor = floor_of(target) if target else None
            if target_floor is None or target_floor in ALLOWED[floor]:
                continue
            if (shown, name) in exceptions:
                used.add((shown, name))
                continue
            problems.append(f'{shown}:{number}: includes "{name}": {rule_of(floor)}')
    for key, number in sorted(exceptions.items(), key=lambda item: item[1]):
        if key not in used:
            print(f"{exceptions_file}:{number}: note: {key[0]} no longer needs this exception", file=sys.stderr)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-includes: {len(problems)} include(s) break the floors of src/", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
