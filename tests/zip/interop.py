#!/usr/bin/env python3
"""interop.py -- archives written by loomkit64.dll are read by Info-ZIP unzip, 7-Zip and Python's
zipfile; archives written by Info-ZIP zip, 7-Zip and Python are listed and extracted by the DLL
(through zip_tool.exe under Wine); with --large, only the item past 4 GiB (large_item.py). Prints
one line per check and exits 1 when any fails."""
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
import large_item  # noqa: E402
import peers  # noqa: E402

# More items than the classic end record can count.
MANY_ITEMS = 70000


class Tool:
    def __init__(self, wine, exe):
        self.wine, self.exe = wine, exe

    def run(self, *args):
        """Exit status and standard output; what a failed run wrote to standard error (Wine's own
        complaints, say) is kept in `last_error` for the failure's message."""
        result = subprocess.run([self.wine, self.exe, *args], capture_output=True, stdin=subprocess.DEVNULL,
                                timeout=120)
        self.last_error = result.stderr.decode("utf-8", "replace")[-500:] if result.returncode else ""
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def start(self, *args):
        """The tool running beside others; its output in the Popen's stdout."""
        return subprocess.Popen([self.wine, self.exe, *args], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)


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

    many_writes(tool, work, src)
    short_source_writes(tool, work, src)
    for output in ("file", "handle", "offset", "pipe", "memory"):
        for password in (None, "s3cret"):
            label = "dll %s%s" % (output, " +password" if password else "")
            archive = os.path.join(work, "dll_%s_%s.zip" % (output, "pw" if password else "plain"))
            args = ["create", win(archive), win(manifest_path), output] + (["-p", password] if password else [])
            rc, out = tool.run(*args)
            if not check(rc == 0, "%s: created (%s%s)" % (label, out.strip(), tool.last_error)):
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


def many_writes(tool, work, src):
    """Item counts at the classic end record's limit, where 0xFFFF is the ZIP64 marker (65,535
    items need the ZIP64 end record), in a file; and more than it counts, in a file and in memory."""
    source = win(os.path.join(src, "sub", "deep", "note.txt"))
    with open(os.path.join(src, "sub", "deep", "note.txt"), "rb") as f:
        note = f.read()
    runs = [(count, "file") for count in (65534, 65535, 65536)] + [(MANY_ITEMS, "file"), (MANY_ITEMS, "memory")]
    checked = []
    for count, output in runs:
        label = "dll %d items to a %s" % (count, output)
        manifest_path = os.path.join(work, "many_%d.txt" % count)
        with open(manifest_path, "w", encoding="utf-8") as out:
            for i in range(count):
                out.write("memory\tmany/%05d.txt\t%s\n" % (i, source))
        archive = os.path.join(work, "dll_many_%d_%s.zip" % (count, output))
        rc, out = tool.run("create", win(archive), win(manifest_path), output)
        if check(rc == 0, "%s: created (%s%s)" % (label, out.strip()[:200], tool.last_error)):
            checked.append((label, count, archive))
    done = peers.finish([p for label, _, archive in checked for p in peers.start(label, archive)])
    for label, count, archive in checked:
        listed = peers.verdicts(done, label)
        check([n for n, _, _, _ in listed] == ["many/%05d.txt" % i for i in range(count)], "%s: zipfile names" % label)
        with zipfile.ZipFile(archive) as z:
            taken = sorted({i for i in (0, 65533, 65534, 65535, 65536, count - 1) if i < count})
            check(all(z.read(listed[i][0]) == note for i in taken), "%s: zipfile reads items %s" % (label, taken))
        with open(archive, "rb") as f:
            f.seek(-22, os.SEEK_END)
            end = f.read(22)
            f.seek(-42, os.SEEK_END)
            zip64 = f.read(4) == b"PK\x06\x07"
        classic = int.from_bytes(end[10:12], "little")
        check(zip64 == (count >= 0xFFFF) and classic == min(count, 0xFFFF),
              "%s: ZIP64 end record %s, classic count %d" % (label, zip64, classic))


def short_source_writes(tool, work, src):
    """A source that ends before the length announced for it is refused (ZS_SIZE_CHANGED); the
    archive keeps the items around it, whether its output can seek or not."""
    manifest_path = os.path.join(work, "short.txt")
    note = os.path.join(src, "sub", "deep", "note.txt")
    with open(manifest_path, "w", encoding="utf-8") as out:
        # "grows" announces 1 MiB; text.txt holds less.
        for kind, name, source in (("memory", "before.txt", note), ("grows", "short.txt", "text.txt"),
                                   ("memory", "after.txt", note)):
            out.write("%s\t%s\t%s\n" % (kind, name, win(os.path.join(src, source))))
    with open(note, "rb") as f:
        data = f.read()
    for output in ("file", "pipe"):
        label = "dll short source to a %s" % output
        archive = os.path.join(work, "dll_short_%s.zip" % output)
        rc, out = tool.run("create", win(archive), win(manifest_path), output)
        check(rc == 1 and out.strip() == "FAIL short.txt: 0x00060000 Zip-bug: the anticipated size turned out wrong",
              "%s: refused with ZS_SIZE_CHANGED (%s%s)" % (label, out.strip(), tool.last_error))
        listed = peers.verdicts(peers.finish(peers.start(label, archive)), label)
        check([(n, size) for n, size, _, _ in listed] == [("before.txt", len(data)), ("after.txt", len(data))],
              "%s: the items around it (%s)" % (label, listed))


# ---- archives the peers write, read by the DLL -------------------------------------------------

def python_archive(path, src, force_zip64=False, stream=False):
    """Every file of src deflated by Python's zipfile; with stream, written to an output that
    cannot seek (data descriptors, 8-byte sizes in them for ZIP64 items)."""
    with open(path, "wb") as out:
        with zipfile.ZipFile(peers.Unseekable(out) if stream else out, "w", zipfile.ZIP_DEFLATED) as z:
            for root, _, names in os.walk(src):
                for name in names:
                    source = os.path.join(root, name)
                    info = zipfile.ZipInfo.from_file(source, os.path.relpath(source, src))
                    info.compress_type = zipfile.ZIP_DEFLATED
                    with open(source, "rb") as f, z.open(info, "w", force_zip64=force_zip64) as item:
                        item.write(f.read())


def peer_archives(work, src):
    """(label, archive, password, every) of archives made by the other tools; the DLL extracts
    every `every`-th item of each (and the last)."""
    made = []

    def infozip(label, args, password=None, cwd=src, archive=None):
        archive = archive or os.path.join(work, "peer_%s.zip" % label)
        if os.path.exists(archive):
            os.remove(archive)
        subprocess.run(["zip", "-q", "-r"] + args + [archive, "."], cwd=cwd, check=True)
        made.append((label, archive, password, 1))
        return archive

    def streamed(label, command, stdin=None):
        archive = os.path.join(work, "peer_%s.zip" % label)
        with open(archive, "wb") as out:
            zipper = subprocess.Popen(command, cwd=src, stdin=stdin, stdout=subprocess.PIPE)
            shutil.copyfileobj(zipper.stdout, out)
            zipper.wait()
        made.append((label, archive, None, 1))

    infozip("infozip-stored", ["-0"])
    infozip("infozip-deflated", ["-9"])
    infozip("infozip-encrypted", ["-P", "pa55"], password="pa55")
    infozip("infozip-zip64", ["-fz"])
    streamed("infozip-streamed", ["zip", "-q", "-r", "-", "."])
    # Input from a pipe: its size unknown, Info-ZIP gives the item ZIP64 sizes; written to a
    # pipe too, the data descriptor holds 8-byte sizes.
    with open(os.path.join(src, "text.txt"), "rb") as text:
        subprocess.run(["zip", "-q", os.path.join(work, "peer_infozip-stdin.zip"), "-"], stdin=text, check=True)
    made.append(("infozip-stdin", os.path.join(work, "peer_infozip-stdin.zip"), None, 1))
    with open(os.path.join(src, "text.txt"), "rb") as text:
        streamed("infozip-stdin-streamed", ["zip", "-q", "-", "-"], stdin=text)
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
        made.append((label, archive, None, 1))
    seven = os.path.join(work, "peer_7zip-zipcrypto.zip")
    if os.path.exists(seven):
        os.remove(seven)
    subprocess.run(["7zz", "a", "-tzip", "-mem=ZipCrypto", "-pzz7", seven, "."], cwd=src, capture_output=True, check=True)
    made.append(("7zip-zipcrypto", seven, "zz7", 1))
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
    made.append(("python", py, None, 1))
    for stream in (False, True):
        label = "python-zip64%s" % ("-streamed" if stream else "")
        python_archive(os.path.join(work, "peer_%s.zip" % label), src, force_zip64=True, stream=stream)
        made.append((label, os.path.join(work, "peer_%s.zip" % label), None, 1))
    many = os.path.join(work, "peer_python-many.zip")
    with zipfile.ZipFile(many, "w") as z:
        for i in range(MANY_ITEMS):
            z.writestr("many/%05d.txt" % i, b"%d" % i)
    made.append(("python-many", many, None, 4999))
    return made


def dll_reads(tool, work, src):
    os.chmod(os.path.join(src, "inner.zip"), 0o444)
    for label, archive, password, every in peer_archives(work, src):
        pw = ["-p", password] if password else []
        with zipfile.ZipFile(archive) as z:
            infos = {i.filename: i for i in z.infolist()}
            order = [i.filename for i in z.infolist()]
            contents = {i.filename: z.read(i, pwd=password.encode() if password else None)
                        for i in z.infolist() if not i.is_dir()}
        for how in ("file", "handle", "memory"):
            rc, out = tool.run("list", win(archive), how, *pw)
            lines = out.splitlines()
            if not check(rc == 0 and lines and lines[0] == "items %d" % len(infos),
                         "%s: listed through %s (%s, exit %d %s)" % (label, how, lines[:1], rc, tool.last_error)):
                continue
            listed, bad = {}, []
            for line in lines[1:]:
                index, attributes, mtime, compressed, size, narrow, found, name = line.split("\t")
                listed[name] = (int(attributes, 16), int(mtime), int(compressed), int(size))
                if int(narrow) != min(int(size), 0xFFFFFFFF):
                    bad.append("32-bit size of %s" % name)
                # Every name is found by the name it is described by, a code page 437 one too.
                if found != "-" and int(found) != int(index):
                    bad.append("%s found at %s" % (name, found))
            names = sorted(n.replace("\\", "/") for n in listed)
            check(names == sorted(infos), "%s/%s: names %s" % (label, how, names[:20]))
            for name, info in infos.items():
                if name not in listed:
                    continue
                attributes, mtime, compressed, size = listed[name]
                if size != info.file_size or compressed != info.compress_size:
                    bad.append("sizes of %s" % name)
                if bool(attributes & 0x10) != info.is_dir():
                    bad.append("folder bit of %s" % name)
                source = os.path.join(src, name)
                if not info.is_dir() and os.path.exists(source) and abs(mtime - os.stat(source).st_mtime) > 2:
                    bad.append("time of %s" % name)
                if name == "inner.zip" and label.startswith("infozip") and not attributes & 0x01:
                    bad.append("read-only from the Unix mode")
            check(not bad, "%s/%s: sizes, attributes, times and finds of %d items %s" % (label, how, len(listed), bad[:10]))
        taken = [name for i, name in enumerate(order) if i % every == 0 or i == len(order) - 1]
        for into in ("memory", "file", "handle"):
            dest = os.path.join(work, "out_%s_%s" % (label, into))
            shutil.rmtree(dest, ignore_errors=True)
            os.makedirs(dest)
            rc, out = tool.run("extract", win(archive), win(dest), into, "-e", str(every), *pw)
            check(rc == 0, "%s: extracted into %s (%s%s)" % (label, into, [l for l in out.splitlines() if "\t00000000\t" not in l],
                                                               tool.last_error))
            wrong = []
            for name in taken:
                if name in contents:
                    path = os.path.join(dest, name)
                    if (open(path, "rb").read() if os.path.exists(path) else None) != contents[name]:
                        wrong.append(name)
            check(not wrong, "%s/%s: bytes of %d items %s" % (label, into, len(taken), wrong[:10]))
            shutil.rmtree(dest, ignore_errors=True)
    os.chmod(os.path.join(src, "inner.zip"), 0o644)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--large", action="store_true", help="only the item past 4 GiB (large_item.py)")
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    tool = Tool(args.wine, args.tool)
    if args.large:
        large_item.run(tool, args.work)
    else:
        src = os.path.join(args.work, "src")
        os.makedirs(src)
        files = make_sources(src)
        dll_writes(tool, args.work, src, files)
        dll_reads(tool, args.work, src)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
