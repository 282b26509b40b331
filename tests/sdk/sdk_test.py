#!/usr/bin/env python3
"""sdk_test.py -- the SDK as a host developer receives it, one step per ctest:

  package   the install tree and its archive made by package/make_package.cmake, as
            scripts/run.sh package makes them, and the archive unpacked with Info-ZIP unzip
  contents  the tree holds exactly the public headers, the DLLs and tools, the import libraries,
            the CMake package and the documents, as in the source; the archive exactly the tree
  headers   tests/sdk/headers built against the unpacked archive (every header alone, a host
            that uses zlib too) and its zlib host run under Wine
  bitmap    the toolbar bitmap tool of the unpacked CMake package: the sample glyphs drawn, and
            faulty glyph files refused with the file and line, writing nothing
  gui       the GUI example host shipped in the unpacked archive built with the SDK's toolchain
            file and used under Xvfb as a person would (gui_acceptance.py)
  example   the example host shipped in the unpacked archive built against it and run under Wine

Prints one line per check and exits 1 when any fails."""
import argparse
import filecmp
import glob
import os
import re
import shutil
import subprocess
import sys
import zipfile
import zlib

# The shared helpers, without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import check, failures, win  # noqa: E402
import gui_acceptance  # noqa: E402


def run(command, **options):
    """Runs a command; its output is shown only when it fails."""
    result = subprocess.run(command, capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=240,
                            **options)
    if result.returncode != 0:
        print(f"$ {' '.join(command)}\n{result.stdout}{result.stderr}", end="")
    return result


def walk(root):
    """The folders and the files under root, as paths relative to it with forward slashes."""
    folders, files = set(), set()
    for folder, folder_names, file_names in os.walk(root):
        for names, found in ((folder_names, folders), (file_names, files)):
            found.update(os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/") for n in names)
    return folders, files


def files_under(root):
    return walk(root)[1]


class Sdk:
    def __init__(self, args):
        self.args = args
        self.tree = os.path.join(args.work, args.name)
        self.archive = self.tree + ".zip"
        self.unpacked = os.path.join(args.work, "unpacked", args.name)

    def version(self):
        with open(os.path.join(self.unpacked, "include", "loomkit", "version.h")) as header:
            return re.search(r'#define LOOMKIT_VERSION_STRING "([^"]+)"', header.read()).group(1)

    def build_against_unpacked(self, source, binary, toolchain=None):
        """Configures and builds a host project with the same toolchain (or the one given),
        finding loomkit only in the unpacked archive."""
        shutil.rmtree(binary, ignore_errors=True)
        a = self.args
        configured = run(["cmake", "-S", source, "-B", binary, "-G", a.generator,
                          f"-DCMAKE_MAKE_PROGRAM={a.make_program}", f"-DCMAKE_TOOLCHAIN_FILE={toolchain or a.toolchain}",
                          "-DCMAKE_BUILD_TYPE=Release", f"-DCMAKE_PREFIX_PATH={self.unpacked}"])
        if not check(configured.returncode == 0, f"{os.path.basename(source)} configured against the unpacked SDK"):
            return False
        with open(os.path.join(binary, "CMakeCache.txt")) as cache:
            found = re.search(r"^loomkit_DIR:PATH=(.*)$", cache.read(), re.M)
        package = os.path.join(self.unpacked, "lib", "cmake", "loomkit")
        if not check(found and os.path.samefile(found.group(1), package), f"find_package found {package}"):
            return False
        built = run(["cmake", "--build", binary, "-j4"])
        return check(built.returncode == 0, f"{os.path.basename(source)} built against the unpacked SDK")

    def wine(self, exe, *args):
        return run([self.args.wine, exe, *args], cwd=os.path.dirname(exe))


def step_package(sdk):
    a = sdk.args
    made = run(["cmake", f"-DBUILD_DIR={a.build}", f"-DTREE={sdk.tree}", f"-DARCHIVE={sdk.archive}",
                f"-DPACK_TOOL={a.pack_tool}", f"-DWINE={a.wine}", "-P",
                os.path.join(a.source, "package", "make_package.cmake")])
    if not check(made.returncode == 0 and os.path.isfile(sdk.archive), f"{a.name}.zip made from the install tree"):
        return
    shutil.rmtree(os.path.dirname(sdk.unpacked), ignore_errors=True)
    unpacked = run(["unzip", "-q", sdk.archive, "-d", os.path.dirname(sdk.unpacked)])
    check(unpacked.returncode == 0 and os.path.isdir(sdk.unpacked), "the archive unpacked by Info-ZIP unzip")

    stray = os.path.join(a.work, "missing.zip")
    failed = subprocess.run([a.wine, a.pack_tool, win(os.path.join(a.work, "missing")), win(stray)],
                            capture_output=True, stdin=subprocess.DEVNULL, timeout=60)
    check(failed.returncode == 1 and not os.path.exists(stray), "pack_tree refuses a missing folder, leaving no archive")


def expected_tree(a):
    """Installed path -> source file it copies (None for what the build makes)."""
    expected = {}
    for folder, public in (("include/loomkit", "include/loomkit"), ("include/framework", "framework/include/framework")):
        for header in glob.glob(os.path.join(a.source, public, "*.h")):
            expected[f"{folder}/{os.path.basename(header)}"] = header
    expected["include/loomkit/version.h"] = None
    with open(os.path.join(a.build, "installed_tools.txt")) as tools:
        programs = ["loomkit64.dll", "loomfw.dll"] + tools.read().split()
    for program in programs:
        expected[f"bin/{program}"] = None
    for dll in ("loomkit64.dll", "loomfw.dll"):
        expected[f"bin/{dll}.debug"] = None
    for library in ("libloomkit64.dll.a", "libloomfw.dll.a", "cmake/loomkit/loomkitConfig.cmake",
                    "cmake/loomkit/loomkitConfigVersion.cmake", "cmake/loomkit/loomkitTargets.cmake",
                    "cmake/loomkit/loomkitTargets-release.cmake"):
        expected[f"lib/{library}"] = None
    for helper in ("LoomkitToolbarBitmap.cmake", "toolbar_bitmap.py", "toolbar_glyphs.txt", "sdk/mingw-w64-x86_64.cmake"):
        expected[f"lib/cmake/loomkit/{os.path.basename(helper)}"] = os.path.join(a.source, "cmake", helper)
    for document in ("README.md", "LICENSE"):
        expected[f"share/doc/loomkit/{document}"] = os.path.join(a.source, document)
    for host in ("host", "gui_host"):
        example = os.path.join(a.source, "examples", host)
        for name in files_under(example):
            expected[f"share/doc/loomkit/examples/{host}/{name}"] = os.path.join(example, name)
    return expected


def section_bytes(binary, name):
    """The contents of a PE section as objdump -s shows them, or None when there is none."""
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-s", "-j", name, binary], capture_output=True, text=True)
    if dump.returncode != 0 or f"Contents of section {name}:" not in dump.stdout:
        return None
    data = bytearray()
    for line in dump.stdout.split(f"Contents of section {name}:", 1)[1].splitlines():
        words = line.split()
        if len(words) >= 2 and re.fullmatch(r"[0-9a-f]+", words[0]):
            data += bytes.fromhex("".join(w for w in words[1:5] if re.fullmatch(r"[0-9a-f]{2,8}", w)))
    return bytes(data)


def check_stripped(sdk):
    """Each DLL without symbols or debugging sections, naming its debug file and that file's
    CRC-32 in .gnu_debuglink; the debug file holding the debugging sections."""
    for dll in ("loomkit64.dll", "loomfw.dll"):
        path, debug = os.path.join(sdk.tree, "bin", dll), os.path.join(sdk.tree, "bin", dll + ".debug")
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", path], capture_output=True, text=True).stdout
        symbols = subprocess.run(["x86_64-w64-mingw32-objdump", "-t", path], capture_output=True, text=True).stdout
        check(".debug_" not in headers and "[  0]" not in symbols, f"{dll} is stripped")
        link = section_bytes(path, ".gnu_debuglink")
        with open(debug, "rb") as source:
            crc = zlib.crc32(source.read())
        name = link.split(b"\0", 1)[0].decode() if link else ""
        check(name == dll + ".debug" and link[-4:] == crc.to_bytes(4, "little"),
              f"{dll} names {dll}.debug and its CRC-32 in .gnu_debuglink")
        debug_headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", debug], capture_output=True, text=True).stdout
        check(".debug_info" in debug_headers, f"{dll}.debug holds the debugging sections")


def step_contents(sdk):
    check_stripped(sdk)
    with open(os.path.join(sdk.tree, "lib", "cmake", "loomkit", "mingw-w64-x86_64.cmake")) as toolchain:
        text = toolchain.read()
    check("EMULATOR" not in text and sdk.args.source not in text,
          "the toolchain file names no test emulator and no repository path")
    expected = expected_tree(sdk.args)
    folders, installed = walk(sdk.tree)
    missing = sorted(set(expected) - installed)
    extra = sorted(installed - set(expected))
    check(not missing, "nothing missing from the install tree" + (f": {missing}" if missing else ""))
    check(not extra, "nothing else in the install tree" + (f": {extra}" if extra else ""))
    changed = sorted(path for path, source in expected.items()
                     if source and path in installed and not filecmp.cmp(source, os.path.join(sdk.tree, path), False))
    check(not changed, "shipped sources equal to the repository's" + (f": {changed}" if changed else ""))

    root = sdk.args.name
    wanted = {f"{root}/"} | {f"{root}/{d}/" for d in folders} | {f"{root}/{f}" for f in installed}
    with zipfile.ZipFile(sdk.archive) as archive:
        names = set(archive.namelist())
        check(names == wanted, "the archive holds the tree, its folders included"
              + ("" if names == wanted else f": missing {sorted(wanted - names)}, extra {sorted(names - wanted)}"))
        check(archive.testzip() is None, "every item's CRC-32 checks (Python zipfile)")
        differ = sorted(f for f in installed if f"{root}/{f}" in names
                        and archive.read(f"{root}/{f}") != open(os.path.join(sdk.tree, f), "rb").read())
        check(not differ, "each item's bytes equal the installed file's" + (f": {differ}" if differ else ""))
    check(run(["unzip", "-tq", sdk.archive]).returncode == 0, "Info-ZIP unzip -t accepts the archive")


def step_headers(sdk):
    binary = os.path.join(sdk.args.work, "headers")
    if not sdk.build_against_unpacked(os.path.join(sdk.args.source, "tests", "sdk", "headers"), binary):
        return
    headers = {f for f in files_under(os.path.join(sdk.unpacked, "include")) if f.endswith(".h")}
    units = glob.glob(os.path.join(binary, "alone", "*.cpp"))
    check(len(units) == len(headers) > 0, f"each of the {len(headers)} public headers compiled alone")
    ran = sdk.wine(os.path.join(binary, "zlib_host.exe"))
    check(ran.returncode == 0, "a host using zlib.h and zlib beside the archive functions runs")


def step_bitmap(sdk):
    tool = os.path.join(sdk.unpacked, "lib", "cmake", "loomkit", "toolbar_bitmap.py")
    work = os.path.join(sdk.args.work, "bitmap")
    os.makedirs(work, exist_ok=True)
    output = os.path.join(work, "toolbar.bmp")
    drawn = run([sys.executable, tool, os.path.join(os.path.dirname(tool), "toolbar_glyphs.txt"), output])
    with open(output, "rb") as bitmap:
        header = bitmap.read(26)
    width, height = int.from_bytes(header[18:22], "little"), int.from_bytes(header[22:26], "little")
    check(drawn.returncode == 0 and header[:2] == b"BM" and (width, height) == (8 * 16, 15),
          f"the sample glyphs drawn as eight 16x15 images ({width}x{height})")

    good = "size 2 2\ncolour . 192 192 192\ncolour k 0 0 0\nglyph a\n.k\nk.\n"
    cases = [  # label, glyph file, line, reason
        ("a row of the wrong width", good.replace(".k\n", ".kk\n"), 5, "a line of 3 characters, not 2"),
        ("a character without a colour", good.replace("k.\n", "x.\n"), 6, "no colour for 'x'"),
        ("a glyph cut short", good[:-3], 4, "the glyph has fewer than 2 lines"),
        ("a colour above 255", good.replace("0 0 0", "0 256 0"), 3, "a number above 255"),
        ("a glyph before the size", good.replace("size 2 2\n", ""), 3, "a glyph before the size"),
        ("an unknown statement", "sise 2 2\n", 1, "unknown statement 'sise'"),
    ]
    glyphs = os.path.join(work, "glyphs")
    for label, text, line, reason in cases:
        with open(glyphs, "w") as source:
            source.write(text)
        if os.path.exists(output):
            os.remove(output)
        refused = subprocess.run([sys.executable, tool, glyphs, output], capture_output=True, text=True)
        said = refused.stderr.strip()
        check(refused.returncode == 1 and said == f"toolbar_bitmap.py: {glyphs}:{line}: {reason}"
              and not os.path.exists(output), f"{label} refused ({said})")


def step_example(sdk):
    binary = os.path.join(sdk.args.work, "example")
    if not sdk.build_against_unpacked(os.path.join(sdk.unpacked, "share", "doc", "loomkit", "examples", "host"), binary):
        return
    exe = os.path.join(binary, "loomkit_host.exe")
    version = sdk.version()
    home = win(binary)
    ran = sdk.wine(exe)
    settings = os.path.join(binary, "host.ini")
    size = os.path.getsize(settings) if os.path.isfile(settings) else -1
    expected = [
        f"loomkit headers {version}, DLL {version}",
        "text 2 in English: &Cancel",
        "text 2 in French: &Annuler",
        f'INI {home}\\host.ini: [Window] Size = 640 x 480, Title = "Sample host"',
        f"ZIP {home}\\host.zip: 1 items",
        f"{size:10d}  settings/host.ini",
    ]
    got = ran.stdout.splitlines()
    check(ran.returncode == 0 and got == expected,
          "the example host translates, saves and loads its INI file, zips and lists it"
          + ("" if got == expected else f"\n  expected {expected}\n  got      {got}"))

    ran = sdk.wine(exe, win(sdk.archive))
    with zipfile.ZipFile(sdk.archive) as archive:
        items = archive.infolist()
    listing = [f"ZIP {win(sdk.archive)}: {len(items)} items"] + [f"{i.file_size:10d}  {i.filename}" for i in items]
    got = ran.stdout.splitlines()[-len(listing):]
    check(ran.returncode == 0 and got == listing, "the example host lists the SDK archive as Python's zipfile does"
          + ("" if got == listing else f"\n  expected {listing[:4]}...\n  got      {got[:4]}..."))


def step_gui(sdk):
    gui_acceptance.step_gui(sdk, sdk.build_against_unpacked)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("step", choices=["package", "contents", "headers", "bitmap", "example", "gui"])
    for option in ("source", "build", "work", "name", "wine", "toolchain", "generator", "make-program", "pack-tool"):
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("--probe", help="gui_probe.exe, for the gui step")
    parser.add_argument("--snapshots", help="where the gui step saves its pictures (default: WORK/gui/snapshots)")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    globals()[f"step_{args.step}"](Sdk(args))
    print(f"{len(failures)} failures" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
