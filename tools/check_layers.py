#!/usr/bin/env python3
"""Checks that no include in src/ points from a lower package to a higher one.

Every game file belongs to one layer; a file may include headers of its own
layer or of a lower one. Runtime headers ("rt/...") and system headers are
not game packages and are not checked.

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside tools/)
Exits 1 and lists every offending include when one points upwards.
"""
import os
import re
import sys

# Bottom up. A rule is a path under src/: a folder ("core/") takes everything
# below it, anything else names one file stem at that path ("log" is log.h
# and log.cpp). The most specific rule wins.
LAYERS = [
    ("foundations", ["core/", "events/", "log", "LogApp"]),
    ("records", ["vo/"]),
    ("services", ["controller/", "MouseTouch"]),
    ("engine", ["effect/", "ui/base/", "ui/disableShapes/", "ui/ISceneItem", "ui/Store", "ui/RewardsCollection",
                "MouseClick", "GeneratedClip", "OneShotAnim*", "AJPuBuHideAnim", "AJPuBuShowAnim", "PuBuUpAnim",
                "NetworkTextClip", "PrivacyButtonClip"]),
    ("content", ["ui/"]),
    ("registry", ["classes/"]),
    ("app", [""]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_EXTS = (".h", ".hpp", ".cpp")


def rule_matches(rule, rel):
    if rule == "":
        return True
    if rule.endswith("/"):
        return rel.startswith(rule)
    stem = os.path.splitext(rel)[0]
    if rule.endswith("*"):
        return "/" not in stem[len(rule) - 1:] and stem.startswith(rule[:-1])
    return stem == rule


def layer_of(rel):
    """(index, name) of the layer of a path under src/; the longest rule wins."""
    best = None
    for index, (name, rules) in enumerate(LAYERS):
        for rule in rules:
            if rule_matches(rule, rel) and (best is None or len(rule) > best[0]):
                best = (len(rule), index, name)
    return best[1], best[2]


def resolve(src, including_dir, target):
    """The included file as a path under src/, or None when it is not a game file."""
    for base in (src, including_dir):
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(path) and os.path.commonpath([src, path]) == src:
            return os.path.relpath(path, src).replace(os.sep, "/")
    return None


def violations(src):
    found = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_EXTS):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            own, own_name = layer_of(rel)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1).startswith("rt/"):
                        continue
                    target = resolve(src, root, m.group(1))
                    if target is None:
                        continue
                    other, other_name = layer_of(target)
                    if other > own:
                        found.append(f"{rel}:{number}: includes {target} ({other_name}) from {own_name}")
    return sorted(found)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "src"))
    found = violations(src)
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) point from a lower layer to a higher one", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
