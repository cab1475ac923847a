#!/usr/bin/env python3
"""Lists string-table keys that documents or sources mention and the English
table lacks, so each can get its text in content/.../normal_regions/English.json.

A key is a double-quoted identifier ("play_button_hint") on a line that speaks
of texts: a string table, localisation, a label, a message, a title, a button
or the "normal_regions" region. Sources are scanned for GetString("...") on
lines that go through the localisation tables. The output is a candidate list
for a person to judge (it also finds template and object names); nothing is
written.

Usage: gather_keys.py [--table English.json] FILE_OR_FOLDER...
"""
import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TABLE = os.path.join(HERE, "..", "..", "..", "content", "packs", "local", "assets", "builds", "local",
                             "normal_regions", "English.json")
CONTEXT = re.compile(r"normal_regions|string table|locali[sz]|\bsheet\b|GetString|\btexts?\b|\blabel\b|"
                     r"\bmessage\b|\btitle\b|\bbutton\b|\bkeys?\b", re.I)
TOKEN = re.compile(r'"([A-Za-z][A-Za-z0-9_]*(?:_\{0\})?)"')
CODE_CALL = re.compile(r'GetString\(\s*"([^"]+)"')
# Tokens that are plainly not texts: files, stored settings, objects, sounds.
NOT_KEYS = re.compile(r"^(main_canvas|normal_canvas|btn_|.*_scene$|.*_ui$|.*_button$|.*_label$|booster_|"
                      r".*_Data$|.*Key$)")


def files(paths):
    for p in paths:
        if os.path.isdir(p):
            for root, _, names in os.walk(p):
                for n in names:
                    if n.endswith((".md", ".txt", ".cpp", ".h", ".json", ".prefab")):
                        yield os.path.join(root, n)
        else:
            yield p


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", default=DEFAULT_TABLE)
    ap.add_argument("paths", nargs="+")
    args = ap.parse_args()
    with open(args.table, encoding="utf-8") as f:
        table = json.load(f)
    found = {}
    for path in files(args.paths):
        code = path.endswith((".cpp", ".h"))
        with open(path, encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                if code:
                    if "Localization" in line or "normal_regions" in line:
                        for m in CODE_CALL.finditer(line):
                            found.setdefault(m.group(1), f"{path}:{n}")
                elif CONTEXT.search(line):
                    for m in TOKEN.finditer(line):
                        found.setdefault(m.group(1), f"{path}:{n}")
    missing = sorted((k for k in found if k not in table and not NOT_KEYS.match(k)), key=str.lower)
    for k in missing:
        print(f"{k}\t{found[k]}")
    print(f"{len(missing)} candidates not in {os.path.basename(args.table)}", file=sys.stderr)


if __name__ == "__main__":
    main()
