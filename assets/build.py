#!/usr/bin/env python3
"""Builds the folders that the game loads from the recipes beside this file.

Every module under recipes/ may define `recipes()`, which yields outputs (see kit/outputs.py).
An output is rebuilt only when its content has changed, and outputs are built in parallel.
"""

import argparse
import hashlib
import importlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from kit.lists import UnequalLists
from kit.outputs import Database, Rows

SOURCES = Path(__file__).resolve().parent
MANIFEST = ".manifest.json"


def declared_outputs():
    for file in sorted((SOURCES / "recipes").rglob("*.py")):
        module = importlib.import_module(".".join(file.relative_to(SOURCES).with_suffix("").parts))
        if "recipes" in vars(module):
            yield from module.recipes()


def collect_outputs():
    """All outputs by path, with the rows that recipes contribute folded into their databases."""
    outputs, rows = {}, []
    for output in declared_outputs():
        if isinstance(output, Rows):
            rows.append(output)
        elif outputs.setdefault(output.path, output) is not output:
            sys.exit(f"two recipes make {output.path}")
    for addition in rows:
        for path in addition.databases:
            outputs[path] = Database(path, outputs[path].sql + "\n" + addition.sql)
    return outputs


def build_one(output, folder):
    target = folder / output.path
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_name(target.name + ".part")
    unfinished.unlink(missing_ok=True)
    output.write(unfinished)
    unfinished.replace(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the built assets go")
    folder = parser.parse_args().folder
    try:
        outputs = collect_outputs()
    except UnequalLists as mistake:
        # In one line and before the folder is touched; the status fails the build of the game too.
        sys.exit(str(mistake))
    folder.mkdir(parents=True, exist_ok=True)

    manifest = folder / MANIFEST
    built = json.loads(manifest.read_text()) if manifest.exists() else {}
    digests = {path: hashlib.sha1(output.fingerprint()).hexdigest() for path, output in outputs.items()}
    stale = [path for path in outputs if built.get(path) != digests[path] or not (folder / path).exists()]

    with ProcessPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(build_one, outputs[path], folder) for path in stale]:
            job.result()
    for path in built.keys() - outputs.keys():
        (folder / path).unlink(missing_ok=True)
    manifest.write_text(json.dumps(digests))
    print(f"assets: built {len(stale)} of {len(outputs)}")


if __name__ == "__main__":
    main()
