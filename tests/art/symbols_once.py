#!/usr/bin/env python3
# Checks the art document: no symbol name is defined in two files (the loader would keep the first and skip the
# other silently) and no file is written by two generators. Usage: symbols_once.py DOCUMENT_DIR GENERATOR_DIR
import glob
import json
import os
import re
import sys

document, generators = sys.argv[1], sys.argv[2]
errors = []

writer = {}  # document file -> the generator that writes it
for gen in sorted(glob.glob(os.path.join(generators, "*.py"))):
    for name in re.findall(r'^\s*write\("([^"]+\.json)"', open(gen, encoding="utf-8").read(), re.M):
        if name in writer:
            errors.append("%s is written by both %s and %s" % (name, writer[name], os.path.basename(gen)))
        writer.setdefault(name, os.path.basename(gen))

owner = {}  # symbol name -> the file that defines it
files = sorted(glob.glob(os.path.join(document, "**", "*.json"), recursive=True))
for path in files:
    rel = os.path.relpath(path, document)
    for sym in json.load(open(path, encoding="utf-8"))["symbols"]:
        if sym in owner:
            first = owner[sym]
            errors.append('symbol "%s" is defined in %s (%s) and in %s (%s)' % (
                sym, first, writer.get(first, "by hand"), rel, writer.get(rel, "by hand")))
        else:
            owner[sym] = rel

for e in errors:
    print(e)
print("%d symbols in %d files, %d defined twice" % (len(owner), len(files), len(errors)))
sys.exit(1 if errors or not owner else 0)
