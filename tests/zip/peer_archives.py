#!/usr/bin/env python3
"""peer_archives.py -- builds archives the way other tools write them (Info-ZIP zip, also from a
pipe, ZIP64, with a self-extracting stub in front, encrypted, with a comment; Python's zipfile with
data descriptors, ZIP64, stored, duplicate names, extra blocks; 7-Zip), writes beside each what its
items hold as zipfile reads them, and runs zip_peer_archives.exe over them under Wine."""
import argparse
import os
import random
import shutil
import subprocess
import sys
import warnings
import zipfile

# The shared helpers, without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import peers  # noqa: E402


def make_sources(root):
    """Folders (one empty), an empty file, text, random bytes and a larger text."""
    rnd = random.Random(5)
    files = {
        "a.txt": b"hello\n" * 3000,
        "dir/r.bin": bytes(rnd.getrandbits(8) for _ in range(50000)),
        "dir/sub/e.txt": b"",
        "dir/big.txt": b"".join(b"%d line\n" % i for i in range(200000)),
    }
    os.makedirs(os.path.join(root, "emptydir"))
    for name, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
        with open(os.path.join(root, name), "wb") as out:
            out.write(data)
    return files


def build(work, src, files):
    """(label, password) of each archive made in work."""
    made = []
    path = lambda label: os.path.join(work, label + ".zip")

    def infozip(label, args, password=""):
        subprocess.run(["zip", "-q", "-r"] + args + [path(label), "."], cwd=src, check=True)
        made.append((label, password))

    def piped(label, command, stdin=None):
        with open(path(label), "wb") as out:
            subprocess.run(command, cwd=src, stdin=stdin, stdout=out, check=True)
        made.append((label, ""))

    infozip("infozip", [])
    infozip("infozip-stored", ["-0"])
    infozip("infozip-zip64", ["-fz"])
    infozip("infozip-zip64-stored", ["-fz", "-0"])
    infozip("infozip-encrypted", ["-P", "pw"], password="pw")
    infozip("infozip-no-folders", ["-D"])
    piped("infozip-to-pipe", ["zip", "-q", "-r", "-", "."])
    piped("infozip-to-pipe-zip64", ["zip", "-q", "-r", "-fz", "-", "."])
    piped("infozip-to-pipe-stored", ["zip", "-q", "-r", "-0", "-", "."])
    with open(os.path.join(src, "a.txt"), "rb") as text:
        piped("infozip-pipe-to-pipe", ["zip", "-q", "-", "-"], stdin=text)
    infozip("infozip-comment", [])
    subprocess.run(["zip", "-q", "-z", path("infozip-comment")], input=b"a comment of the archive\n" * 100 + b".\n", check=True)
    # A stub in front: its offsets as written (not counting it), and as zip -A mends them.
    stub = b"MZ" + bytes(random.Random(7).getrandbits(8) for _ in range(40000))
    for base, mended in (("infozip", False), ("infozip", True), ("infozip-zip64", False)):
        label = "%s-stub%s" % (base, "-mended" if mended else "")
        with open(path(base), "rb") as body, open(path(label), "wb") as out:
            out.write(stub + body.read())
        if mended:
            subprocess.run(["zip", "-q", "-A", path(label)], check=True)
        made.append((label, ""))

    def python(label, method=zipfile.ZIP_DEFLATED, stream=False, zip64=False, extra=None, duplicates=False):
        with open(path(label), "wb") as out, \
                zipfile.ZipFile(peers.Unseekable(out) if stream else out, "w", method) as z:
            z.comment = b"python's comment"
            z.mkdir("emptydir")
            for name, data in files.items():
                info = zipfile.ZipInfo(name, (2020, 1, 2, 3, 4, 6))
                info.compress_type = method
                if extra:
                    info.extra = extra
                with z.open(info, "w", force_zip64=zip64) as item:
                    item.write(data)
            if duplicates:
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore")
                    z.writestr("a.txt", b"a later a.txt\n")
                    z.writestr("A.TXT", b"upper case\n")
        made.append((label, ""))

    python("python")
    python("python-stored", zipfile.ZIP_STORED)
    python("python-to-pipe", stream=True)
    python("python-to-pipe-stored", zipfile.ZIP_STORED, stream=True)
    python("python-zip64", zip64=True)
    python("python-zip64-to-pipe", stream=True, zip64=True)
    python("python-extra-block", extra=b"\x99\x99\x04\x00abcd")
    python("python-duplicates", duplicates=True)
    with zipfile.ZipFile(path("python-empty"), "w"):
        pass
    made.append(("python-empty", ""))

    for label, args, password in (("7zip", [], ""), ("7zip-stored", ["-mx0"], ""), ("7zip-ultra", ["-mx9"], ""),
                                  ("7zip-encrypted", ["-pzz7"], "zz7"), ("7zip-utf8", ["-mcu=on"], "")):
        subprocess.run(["7zz", "a", "-tzip"] + args + [path(label), "."], cwd=src, check=True, capture_output=True)
        made.append((label, password))
    with open(os.path.join(src, "a.txt"), "rb") as text:
        subprocess.run(["7zz", "a", "-tzip", "-sifrom-stdin.txt", path("7zip-from-stdin")], stdin=text, check=True,
                       capture_output=True)
    made.append(("7zip-from-stdin", ""))
    return made


def describe(work, label, password):
    """LABEL.items and LABEL.bytes: each item as zipfile reads it."""
    with zipfile.ZipFile(os.path.join(work, label + ".zip")) as z, \
            open(os.path.join(work, label + ".items"), "w", encoding="utf-8", newline="\n") as items, \
            open(os.path.join(work, label + ".bytes"), "wb") as contents:
        for info in z.infolist():
            data = b"" if info.is_dir() else z.read(info, pwd=password.encode() or None)
            items.write("%s\t%d\t%s\n" % ("d" if info.is_dir() else "f", len(data), info.filename))
            contents.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--test", required=True, help="zip_peer_archives.exe")
    parser.add_argument("--wine", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    src = os.path.join(args.work, "src")
    files = make_sources(src)
    made = build(args.work, src, files)
    for label, password in made:
        describe(args.work, label, password)
    with open(os.path.join(args.work, "corpus.txt"), "w", newline="\n") as corpus:
        corpus.writelines("%s\t%s\n" % entry for entry in made)
    env = dict(os.environ, LOOMKIT_PEER_ARCHIVES="Z:" + os.path.abspath(args.work).replace("/", "\\"))
    return subprocess.run([args.wine, args.test], env=env, stdin=subprocess.DEVNULL, timeout=500).returncode


if __name__ == "__main__":
    sys.exit(main())
