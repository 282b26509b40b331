#!/usr/bin/env python3
"""check_includes.py -- every include of the library's sources against the layer rule.

The rules file (build/layers/include_rules.txt, written by CMake from the declared graph) holds
one line per folder or single file: "FOLDER PREFIX,PREFIX,...". Each source under the folder may
include the files beside it and what one of the prefixes names ("menus/", "loomkit/menus.h"); an include whose
first part names a governed root (a folder of a rule, or the first part of any prefix) and that no
prefix allows is a violation, as is any include that climbs out with "..". Headers of the system
and of other libraries are not governed. The build refuses most violations already (each subsystem
sees only its own paths); this check also reads headers that no source compiles and the folders of
one target, such as the framework's layers.

Usage: check_includes.py SOURCE_ROOT RULES_FILE. Prints each violation, exits 1 if there is one.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp", ".rc")


def read_rules(path):
    rules = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if not line:
                continue
            folder, _, allowed = line.partition(" ")
            rules.append((folder.rstrip("/"), [p for p in allowed.split(",") if p]))
    return rules


def governed_roots(rules):
    roots = set()
    for folder, allowed in rules:
        if "." not in folder.split("/")[-1]:
            roots.add(folder.split("/")[-1])
        roots.update(prefix.split("/")[0] for prefix in allowed if "/" in prefix)
    return roots


def allows(allowed, include):
    return any(include.startswith(prefix) if prefix.endswith("/") else include == prefix for prefix in allowed)


def check_file(path, shown_path, allowed, roots):
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    for match in INCLUDE.finditer(text):
        include = match.group(2).strip()
        line = text.count("\n", 0, match.start()) + 1
        where = "%s:%d: %s" % (shown_path, line, include)
        if ".." in include.split("/"):
            yield where + " climbs out of its folder"
        elif "/" in include and include.split("/")[0] in roots and not allows(allowed, include):
            yield where + " is not among the folder's dependencies"


def check(root, rules):
    roots = governed_roots(rules)
    violations = []
    for folder, allowed in rules:
        top = os.path.join(root, folder)
        if os.path.isfile(top):
            violations.extend(check_file(top, folder, allowed, roots))
            continue
        if not os.path.isdir(top):
            violations.append("%s: no such folder" % folder)
            continue
        for base, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(base, name)
                    violations.extend(check_file(path, os.path.relpath(path, root), allowed, roots))
    return violations


def main(argv):
    if len(argv) != 3:
        print("usage: check_includes.py SOURCE_ROOT RULES_FILE", file=sys.stderr)
        return 2
    rules = read_rules(argv[2])
    violations = check(argv[1], rules)
    for violation in violations:
        print(violation)
    print("%d folders checked, %d violations" % (len(rules), len(violations)))
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
