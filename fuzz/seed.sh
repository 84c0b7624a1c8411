#!/bin/sh
# Fills the fuzz corpora from the project's own documents and answers:
#   fuzz/seed.sh CORPUS_DIR
# makes CORPUS_DIR/document (every art document and test document) and
# CORPUS_DIR/remote_json (the same, plus the sample server answers).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:?usage: fuzz/seed.sh CORPUS_DIR}
mkdir -p "$out/document" "$out/remote_json"
find "$root/assets/document" "$root/tests/data" -name '*.json' | while read -r f; do
    name=$(echo "${f#$root/}" | tr '/' '_')
    cp "$f" "$out/document/$name"
    cp "$f" "$out/remote_json/$name"
done
cp "$here"/answers/*.json "$out/remote_json/"
