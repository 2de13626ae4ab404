#!/usr/bin/env python3
"""Writes every picture of the game as OUTDIR/<path>.svg.

A picture comes from any package beside this file that has a `pictures()` yielding (path, svg text).
"""
import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent


def all_pictures(packages=None):
    """Every picture by its path, from the named packages or from all of them."""
    found = {}
    for name in packages or sorted(init.parent.name for init in HERE.glob("*/__init__.py")):
        for path, svg in getattr(importlib.import_module(name), "pictures", tuple)():
            if path in found:
                raise ValueError(f"{path} is drawn twice")
            found[path] = svg
    return found


def write(pictures, folder):
    """Leaves unchanged files alone, and removes those that are no longer drawn."""
    files = {folder / f"{path}.svg": svg for path, svg in pictures.items()}
    for file, svg in files.items():
        if not file.exists() or file.read_text() != svg:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(svg)
    for family in {file.parent for file in files}:
        for stale in set(family.glob("*.svg")) - files.keys():
            stale.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("outdir", nargs="?", type=Path)
    action.add_argument("--list", action="store_true", help="print the paths and write nothing")
    args = parser.parse_args()
    if args.list:
        print("\n".join(all_pictures()))
    else:
        write(all_pictures(), args.outdir)


if __name__ == "__main__":
    main()
