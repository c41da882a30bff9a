#!/usr/bin/env python3
"""Checks that the module's folders depend on each other one way.

The folders are listed from the floor up in cmake/Modules.cmake, core/ first: a folder may
include only the folders listed before it, so core/ includes none and no chain of includes
can come back to where it started. Tests count as part of the folder they sit in. Prints each
include against that order, with the pair and the files, and exits 1; exits 0 when the tree
is clean.

Usage: check_includes.py [TREE_ROOT]
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SUBSYSTEMS = re.compile(r'^\s*set\(TRLV_SUBSYSTEMS\s+([^)]*)\)', re.M)


def subsystems(root):
    """The subsystem folders, as cmake/Modules.cmake lists them."""
    with open(os.path.join(root, 'cmake', 'Modules.cmake'), encoding='utf-8') as f:
        found = SUBSYSTEMS.search(f.read())
    if found is None:
        sys.exit('check_includes: no TRLV_SUBSYSTEMS in cmake/Modules.cmake')
    return found.group(1).split()


def include_edges(root, folders):
    """(from folder, to folder) -> [(file, included header)] for includes across folders."""
    edges = collections.defaultdict(list)
    for folder in folders:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith(('.cpp', '.h')):
                    continue
                source = os.path.join(path, name)
                with open(source, encoding='utf-8', errors='replace') as f:
                    for line in f:
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1).split('/')[0]
                        if target in folders and target != folder:
                            edges[(folder, target)].append(
                                (os.path.relpath(source, root), match.group(1)))
    return edges


def report(title, files):
    print(title)
    for source, header in sorted(files):
        print(f'  {source}: #include "{header}"')


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    folders = subsystems(root)
    edges = include_edges(root, folders)
    rank = {folder: i for i, folder in enumerate(folders)}
    faults = 0
    for (source, target), files in sorted(edges.items()):
        if rank[target] > rank[source]:
            report(f'{source}/ includes {target}/, which is listed above it:', files)
            faults += 1
    if faults:
        print(f'{faults} include direction fault(s)')
        return 1
    print(f'includes point one way across {len(folders)} folders')
    return 0


if __name__ == '__main__':
    sys.exit(main())
