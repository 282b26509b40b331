#!/usr/bin/env python3
"""interop.py -- archives written by loomkit64.dll are read by Info-ZIP unzip, 7-Zip and Python's
zipfile; archives written by Info-ZIP zip, 7-Zip and Python are listed and extracted by the DLL
(through zip_tool.exe under Wine). Prints one line per check and exits 1 when any fails."""
import argparse
import os
import random
import shutil
import subprocess
import sys
import time
import zipfile

# The shared helpers, without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, failures, win  # noqa: E402


class Tool:
    def __init__(self, wine, exe):
        self.wine, self.exe = wine, exe

    def run(self, *args):
        result = subprocess.run([self.wine, self.exe, *args], capture_output=True, stdin=subprocess.DEVNULL,
                                timeout=120)
        return result.returncode, result.stdout.decode("utf-8", "replace")


def make_sources(root):
    """A small tree of test data: compressible text, random bytes, an empty file, a nested file."""
    rnd = random.Random(1234)
    os.makedirs(os.path.join(root, "sub", "deep"), exist_ok=True)
    files = {
        "text.txt": b"".join(b"line %d of some rather repetitive text\r\n" % i for i in range(6000)),
        "random.bin": bytes(rnd.getrandbits(8) for _ in range(70000)),
        "empty.txt": b"",
        "sub/deep/note.txt": "Grüße aus Zürich\n".encode("utf-8") * 50,
        "inner.zip": bytes(rnd.getrandbits(8) for _ in range(3000)),
    }
    stamp = time.time() - 86400 * 3
    for i, (name, data) in enumerate(files.items()):
        path = os.path.join(root, name)
        with open(path, "wb") as out:
            out.write(data)
        os.utime(path, (stamp + i * 100, stamp + i * 100))
    return files


# ---- archives the DLL writes, read by the peers ------------------------------------------------

def dll_writes(tool, work, src, files):
    # kind, item name, source file; the expected name as stored and the expected bytes
    manifest = [
        ("file", "text.txt", "text.txt", "text.txt"),
        ("handle", "data\\random.bin", "random.bin", "data/random.bin"),
        ("memory", "sub/deep/note.txt", "sub/deep/note.txt", "sub/deep/note.txt"),
        ("file", "empty.txt", "empty.txt", "empty.txt"),
        ("pipe", "streamed.txt", "text.txt", "streamed.txt"),
        ("stream", "unsized.txt", "sub/deep/note.txt", "unsized.txt"),
        ("file", "inner.zip", "inner.zip", "inner.zip"),
        ("memory", "Grüße\\été.txt", "sub/deep/note.txt", "Grüße/été.txt"),
        ("folder", "emptydir", "", "emptydir/"),
    ]
    manifest_path = os.path.join(work, "manifest.txt")
    with open(manifest_path, "w", encoding="utf-8") as out:
        for kind, name, source, _ in manifest:
            out.write("%s\t%s\t%s\n" % (kind, name, win(os.path.join(src, source)) if source else ""))
    expected = {stored: (files[source] if source else b"") for kind, _, source, stored in manifest}
    mtimes = {stored: os.stat(os.path.join(src, source)).st_mtime for kind, _, source, stored in manifest
              if kind in ("file", "handle")}

    for output in ("file", "handle", "offset", "pipe", "memory"):
        for password in (None, "s3cret"):
            label = "dll %s%s" % (output, " +password" if password else "")
            archive = os.path.join(work, "dll_%s_%s.zip" % (output, "pw" if password else "plain"))
            args = ["create", win(archive), win(manifest_path), output] + ([password] if password else [])
            rc, out = tool.run(*args)
            if not check(rc == 0, "%s: created (%s)" % (label, out.strip())):
                continue
            pw = ["-P", password] if password else []
            r = subprocess.run(["unzip", "-t"] + pw + [archive], capture_output=True, text=True,
                               stdin=subprocess.DEVNULL)
            check(r.returncode == 0, "%s: unzip -t (%s)" % (label, r.stdout.strip().splitlines()[-1:]))
            r = subprocess.run(["7zz", "t"] + (["-p" + password] if password else []) + [archive],
                               capture_output=True, text=True, stdin=subprocess.DEVNULL)
            check(r.returncode == 0 and "Everything is Ok" in r.stdout, "%s: 7zz t" % label)
            with zipfile.ZipFile(archive) as z:
                names = [i.filename for i in z.infolist()]
                check(sorted(names) == sorted(expected), "%s: zipfile names %s" % (label, names))
                for info in z.infolist():
                    data = z.read(info, pwd=password.encode() if password and not info.is_dir() else None)
                    check(data == expected.get(info.filename) and info.file_size == len(data),
                          "%s: zipfile reads %s" % (label, info.filename))
                    if info.filename in mtimes:
                        stamp = time.mktime(info.date_time + (0, 0, -1))
                        check(abs(stamp - mtimes[info.filename]) <= 2,
                              "%s: zipfile time of %s" % (label, info.filename))
            # Info-ZIP takes the extended timestamp: exact write times.
            dest = os.path.join(work, "unzipped")
            shutil.rmtree(dest, ignore_errors=True)
            subprocess.run(["unzip", "-q", "-o"] + pw + [archive, "-d", dest], capture_output=True,
                           stdin=subprocess.DEVNULL)
            for name, mtime in mtimes.items():
                path = os.path.join(dest, name)
                check(os.path.exists(path) and int(os.stat(path).st_mtime) == int(mtime),
                      "%s: unzip restores the time of %s" % (label, name))


# ---- archives the peers write, read by the DLL -------------------------------------------------

def peer_archives(work, src):
    """(label, archive, password, expected name -> bytes) of archives made by the other tools."""
    made = []

    def infozip(label, args, password=None, cwd=src, archive=None):
        archive = archive or os.path.join(work, "peer_%s.zip" % label)
        if os.path.exists(archive):
            os.remove(archive)
        subprocess.run(["zip", "-q", "-r"] + args + [archive, "."], cwd=cwd, check=True)
        made.append((label, archive, password))
        return archive

    infozip("infozip-stored", ["-0"])
    infozip("infozip-deflated", ["-9"])
    infozip("infozip-encrypted", ["-P", "pa55"], password="pa55")
    streamed = os.path.join(work, "peer_infozip-streamed.zip")
    with open(streamed, "wb") as out:
        zipper = subprocess.Popen(["zip", "-q", "-r", "-", "."], cwd=src, stdout=subprocess.PIPE)
        shutil.copyfileobj(zipper.stdout, out)
        zipper.wait()
    made.append(("infozip-streamed", streamed, None))
    commented = infozip("infozip-comment", [])
    subprocess.run(["zip", "-q", "-z", commented], input=b"x" * 2000 + b"\n.\n", check=True)
    for fixed in (False, True):
        label = "infozip-prefix-%s" % ("fixed" if fixed else "raw")
        archive = os.path.join(work, "peer_%s.zip" % label)
        with open(archive, "wb") as out:
            out.write(b"#!stub\n" * 300)
            with open(os.path.join(work, "peer_infozip-deflated.zip"), "rb") as body:
                out.write(body.read())
        if fixed:
            subprocess.run(["zip", "-q", "-A", archive], check=True)
        made.append((label, archive, None))
    seven = os.path.join(work, "peer_7zip-zipcrypto.zip")
    if os.path.exists(seven):
        os.remove(seven)
    subprocess.run(["7zz", "a", "-tzip", "-mem=ZipCrypto", "-pzz7", seven, "."], cwd=src, capture_output=True, check=True)
    made.append(("7zip-zipcrypto", seven, "zz7"))
    py = os.path.join(work, "peer_python.zip")
    with zipfile.ZipFile(py, "w", zipfile.ZIP_DEFLATED) as z:
        for root, _, names in os.walk(src):
            for name in names:
                path = os.path.join(root, name)
                info = zipfile.ZipInfo.from_file(path, os.path.relpath(path, src))
                info.compress_type = zipfile.ZIP_DEFLATED
                info.extra = b"\x99\x99\x04\x00abcd"     # a block of its own before anything else
                with open(path, "rb") as f:
                    z.writestr(info, f.read())
        z.writestr("Grüße/été.txt", "non-ASCII name, flagged UTF-8")
        z.writestr("cafX.txt", "a name in code page 437")
    with open(py, "rb") as f:
        data = f.read()
    with open(py, "wb") as f:
        f.write(data.replace(b"cafX.txt", b"caf\x82.txt"))     # 0x82 is "é" in code page 437
    made.append(("python", py, None))
    return made


def dll_reads(tool, work, src):
    os.chmod(os.path.join(src, "inner.zip"), 0o444)
    for label, archive, password in peer_archives(work, src):
        pw = [password] if password else []
        with zipfile.ZipFile(archive) as z:
            infos = {i.filename: i for i in z.infolist()}
            contents = {i.filename: z.read(i, pwd=password.encode() if password else None)
                        for i in z.infolist() if not i.is_dir()}
        for how in ("file", "handle", "memory"):
            rc, out = tool.run("list", win(archive), how, *pw)
            lines = out.splitlines()
            if not check(rc == 0 and lines and lines[0] == "items %d" % len(infos),
                         "%s: listed through %s (%s)" % (label, how, lines[:1])):
                continue
            listed = {}
            for line in lines[1:]:
                index, attributes, mtime, compressed, size, found, name = line.split("\t")
                listed[name] = (int(attributes, 16), int(mtime), int(compressed), int(size))
                # Names are found by their stored bytes: a code page 437 name is not its UTF-8 form.
                check(int(found) == (-1 if name == "caf\u00e9.txt" else int(index)),
                      "%s/%s: %s found at %s" % (label, how, name, found))
            names = sorted(n.replace("\\", "/") for n in listed)
            check(names == sorted(infos), "%s/%s: names %s" % (label, how, names))
            for name, info in infos.items():
                if name not in listed:
                    continue
                attributes, mtime, compressed, size = listed[name]
                check(size == info.file_size and compressed == info.compress_size,
                      "%s/%s: sizes of %s" % (label, how, name))
                check(bool(attributes & 0x10) == info.is_dir(), "%s/%s: folder bit of %s" % (label, how, name))
                source = os.path.join(src, name)
                if not info.is_dir() and os.path.exists(source):
                    check(abs(mtime - os.stat(source).st_mtime) <= 2, "%s/%s: time of %s" % (label, how, name))
                if name == "inner.zip" and label.startswith("infozip"):
                    check(attributes & 0x01, "%s/%s: read-only from the Unix mode" % (label, how))
        for into in ("memory", "file", "handle"):
            dest = os.path.join(work, "out_%s_%s" % (label, into))
            shutil.rmtree(dest, ignore_errors=True)
            os.makedirs(dest)
            rc, out = tool.run("extract", win(archive), win(dest), into, *(pw or ([""] if False else [])))
            check(rc == 0, "%s: extracted into %s (%s)" % (label, into, [l for l in out.splitlines() if "\t00000000\t" not in l]))
            for name, data in contents.items():
                path = os.path.join(dest, name)
                got = open(path, "rb").read() if os.path.exists(path) else None
                check(got == data, "%s/%s: bytes of %s" % (label, into, name))
    os.chmod(os.path.join(src, "inner.zip"), 0o644)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    src = os.path.join(args.work, "src")
    os.makedirs(src)
    files = make_sources(src)
    tool = Tool(args.wine, args.tool)
    dll_writes(tool, args.work, src, files)
    dll_reads(tool, args.work, src)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
