#!/usr/bin/env python3
"""check_includes_test.py -- the include check on a small tree: what it lets through, what it
reports, and that the repository's own sources keep to their declared graph."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_includes.py")
sys.path.insert(0, os.path.dirname(CHECK))
import check_includes  # noqa: E402

# base <- look <- menus, as the library's xpui and menus; a tool on one seam of base.
RULES = [
    ("base", ["framework/", "loomkit/export.h", "base/", "loomkit/base.h"]),
    ("look", ["framework/", "loomkit/export.h", "look/", "base/", "loomkit/look.h", "loomkit/base.h"]),
    ("tools/app", ["loomkit/", "framework/", "base/seam.h"]),
    ("include/low.h", ["include/"]),
]


class CheckIncludes(unittest.TestCase):
    def check(self, path, text):
        with tempfile.TemporaryDirectory() as root:
            for folder, _ in RULES:
                os.makedirs(os.path.join(root, folder if "." not in folder else os.path.dirname(folder)), exist_ok=True)
            open(os.path.join(root, "include/low.h"), "w").close()
            with open(os.path.join(root, path), "w") as source:
                source.write(text)
            return check_includes.check(root, RULES)

    def test_cases(self):
        cases = [
            ("own folder, public header, framework", "look/a.cpp",
             '#include "look/a.h"\n#include "loomkit/look.h"\n#include <framework/wnd.h>\n', 0),
            ("a dependency's folder and header", "look/a.cpp", '#include "base/b.h"\n#include <loomkit/base.h>\n', 0),
            ("a file beside it, system headers", "base/a.cpp", '#include "a.h"\n#include <windows.h>\n#include <sys/x.h>\n', 0),
            ("upward: base into look", "base/a.cpp", '#include "look/a.h"\n', 1),
            ("upward public header", "base/a.h", '#include <loomkit/look.h>\n', 1),
            ("climbing out", "base/a.cpp", '#include "../look/a.h"\n', 1),
            ("climbing out beside", "look/a.cpp", '#include "../base/b.h"\n', 1),
            ("indented and spaced", "base/a.cpp", '  #  include "look/a.h"\n', 1),
            ("a tool on its seam and any public header", "tools/app/m.cpp",
             '#include "base/seam.h"\n#include <loomkit/look.h>\n#include "common/console.h"\n', 0),
            ("a tool past its seam", "tools/app/m.cpp", '#include "base/inner.h"\n', 1),
            ("a header held to its own rule", "include/low.h", '#include "look/a.h"\n', 1),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(expected, len(self.check(path, text)), label)

    def test_reports_file_and_line(self):
        violations = self.check("base/a.cpp", '#include "base/a.h"\n\n#include "look/x.h"\n')
        self.assertEqual(["base/a.cpp:3: look/x.h is not among the folder's dependencies"], violations)

    def test_a_missing_folder_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(["base: no such folder"], check_includes.check(root, RULES[:1]))


class RepositoryIncludes(unittest.TestCase):
    def test_the_sources_keep_to_the_graph(self):
        source, rules = os.environ["LOOMKIT_SOURCE"], os.environ["LOOMKIT_INCLUDE_RULES"]
        run = subprocess.run([sys.executable, CHECK, source, rules], capture_output=True, text=True)
        self.assertEqual(0, run.returncode, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
