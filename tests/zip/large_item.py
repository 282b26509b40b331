"""large_item.py -- an item past 4 GiB end to end (interop.py --large): a sparse file of zeros
with a patterned last MiB, so that a size wrapped at 2^32 cannot pass unnoticed, is added by the
DLL from a file, from a pipe of unknown size into a pipe, and stored from a handle with an item
after it past 4 GiB; the archives pass unzip -t, 7zz t and Python's zipfile, the DLL lists them
with the 64-bit size and extracts the item into a file, a handle and memory. A source that grows
past the 4 GiB its announced size left room for is refused, and its archive stays whole.

Each archive's steps run in a thread of their own, side by side with the others. The big files
are deleted as soon as they are checked: the stored archive before the item is extracted into a
file, so that at most one 4 GiB file stands on disk at a time."""
import os
import shutil
import threading
import zlib

import peers
from checks import check, win

SIZE = (1 << 32) + (1 << 20)
TAIL = 1 << 20
ROOM = SIZE + (512 << 20)      # the largest file at one time, and some margin
PATTERN = bytes((i * 7 + i // 13) % 251 for i in range(TAIL))
SIZE_CHANGED = 0x00060000


def make_source(path):
    with open(path, "wb") as out:
        out.truncate(SIZE - TAIL)
        out.seek(SIZE - TAIL)
        out.write(PATTERN)


def source_crc():
    zeros, crc = bytes(16 << 20), 0
    for _ in range((SIZE - TAIL) // len(zeros)):
        crc = zlib.crc32(zeros, crc)
    return zlib.crc32(PATTERN, crc)


class Run:
    """What the threads share: the tool, the work folder, the source and its CRC-32."""

    def __init__(self, tool, work):
        self.tool, self.work = tool, work
        self.source = os.path.join(work, "big.bin")
        make_source(self.source)
        self.note = os.path.join(work, "note.txt")
        self.small = b"a small item after the big one\n"
        with open(self.note, "wb") as out:
            out.write(self.small)
        self.crc = source_crc()
        self.stored_gone = threading.Event()

    def path(self, name):
        return os.path.join(self.work, name)

    def create(self, archive, output, lines):
        manifest = self.path(os.path.basename(archive) + ".txt")
        with open(manifest, "w", encoding="utf-8") as out:
            out.writelines("%s\t%s\t%s\n" % (kind, item, win(origin)) for kind, item, origin in lines)
        return peers.finish([("create", self.tool.start("create", win(archive), win(manifest), output))])["create"]

    def tool_steps(self, steps):
        """(label, tool arguments...) started side by side."""
        return [(label, self.tool.start(*args)) for label, *args in steps]


def check_peers(done, label, items, crc=None):
    """items: the names and sizes the archive must hold, in order; returns their offsets."""
    listed = peers.verdicts(done, label)
    check([(n, s) for n, s, _, _ in listed] == items, "%s: zipfile names and sizes %s" % (label, listed))
    big = [c for _, s, c, _ in listed if s == SIZE]
    check(big == ([crc] if crc is not None else []), "%s: zipfile finds the CRC-32 of the source" % label)
    return {n: offset for n, _, _, offset in listed}


def check_listing(done, label, items):
    rc, out = done[label]
    rows = [line.split("\t") for line in out.splitlines()[1:]]
    got = [(r[7], int(r[4]), int(r[5])) for r in rows if len(r) == 8]
    want = [(name, size, min(size, 0xFFFFFFFF)) for name, size in items]
    check(rc == 0 and got == want, "%s: names, 64-bit sizes and the 32-bit size reported %s" % (label, got))


def check_extracted(done, label, folder, small, tail_only):
    """The big item by its size and its tail (alone on disk with tail_only), the others whole."""
    rc, out = done[label]
    check(rc == 0, "%s (%s)" % (label, out.strip()))
    for index, status, count, name in (line.split("\t") for line in out.splitlines() if line.count("\t") == 3):
        path = os.path.join(folder, name)
        if name not in ("big.bin", "big.gz"):
            check(os.path.exists(path) and open(path, "rb").read() == small, "%s: bytes of %s" % (label, name))
            continue
        size = int(count) if tail_only else (os.path.getsize(path) if os.path.exists(path) else None)
        check(size == SIZE, "%s: %s has %s bytes" % (label, name, size))
        tail = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                f.seek(0 if tail_only else SIZE - TAIL)
                tail = f.read()
            os.remove(path)
        check(tail == PATTERN, "%s: %s ends in the pattern" % (label, name))


def from_a_file(run):
    label = "from a file"
    archive = run.path("from_file.zip")
    rc, out = run.create(archive, "file", [("file", "big.bin", run.source), ("memory", "after.txt", run.note)])
    if not check(rc == 0, "%s: created (%s)" % (label, out.strip())):
        return
    items = [("big.bin", SIZE), ("after.txt", len(run.small))]
    check_listing(peers.finish(run.tool_steps([(label, "list", win(archive), "file")])), label, items)
    # Into a file on disk: only once the stored archive has gone.
    run.stored_gone.wait()
    folder = run.path("out_file")
    os.makedirs(folder, exist_ok=True)
    step = label + ", item into a file"
    done = peers.finish(run.tool_steps([(step, "extract", win(archive), win(folder), "file")]))
    check_extracted(done, step, folder, run.small, False)


def from_a_pipe(run):
    label = "from a pipe of unknown size to a pipe"
    archive = run.path("from_pipe.zip")
    rc, out = run.create(archive, "pipe", [("stream", "big.bin", run.source), ("memory", "after.txt", run.note)])
    if not check(rc == 0, "%s: created (%s)" % (label, out.strip())):
        return
    items = [("big.bin", SIZE), ("after.txt", len(run.small))]
    folder = run.path("out_handle")
    os.makedirs(folder, exist_ok=True)
    step = label + ", item into a handle"
    done = peers.finish(peers.start(label, archive) + run.tool_steps([
        ("list " + label, "list", win(archive), "handle"),
        (step, "extract", win(archive), win(folder), "handle", "-t")]))
    check_peers(done, label, items, run.crc)
    check_listing(done, "list " + label, items)
    check_extracted(done, step, folder, run.small, True)


def stored_from_a_handle(run):
    label = "stored from a handle"
    archive = run.path("stored.zip")
    try:
        rc, out = run.create(archive, "file", [("memory", "before.txt", run.note), ("handle", "big.gz", run.source),
                                               ("memory", "after.txt", run.note)])
        if not check(rc == 0, "%s: created (%s)" % (label, out.strip())):
            return
        items = [("before.txt", len(run.small)), ("big.gz", SIZE), ("after.txt", len(run.small))]
        folder = run.path("out_mapped")
        os.makedirs(folder, exist_ok=True)
        step = label + ", items in pieces into memory from the archive mapped into memory"
        done = peers.finish(peers.start(label, archive) + run.tool_steps([
            ("list " + label, "list", win(archive), "mapped"),
            (step, "extract", win(archive), win(folder), "memory", "-o", "mapped", "-t")]))
        offsets = check_peers(done, label, items, run.crc)
        check(offsets.get("after.txt", 0) > 1 << 32, "%s: the item after it starts past 4 GiB (%s)" % (label, offsets))
        check_listing(done, "list " + label, items)
        check_extracted(done, step, folder, run.small, True)
    finally:
        if os.path.exists(archive):
            os.remove(archive)
        run.stored_gone.set()


def growing_source(run):
    label = "growing source"
    archive = run.path("growing.zip")
    rc, out = run.create(archive, "file", [("memory", "before.txt", run.note), ("grows", "grow.bin", run.source),
                                           ("memory", "after.txt", run.note)])
    check(rc == 1 and out.strip() == "FAIL grow.bin: 0x%08x Zip-bug: the anticipated size turned out wrong" % SIZE_CHANGED,
          "%s: refused with ZS_SIZE_CHANGED, the rest added (%s)" % (label, out.strip()))
    items = [("before.txt", len(run.small)), ("after.txt", len(run.small))]
    done = peers.finish(peers.start(label, archive) + run.tool_steps([("list " + label, "list", win(archive), "file")]))
    check_peers(done, label, items)
    check_listing(done, "list " + label, items)
    os.remove(archive)


def guarded(chain, shared):
    """A chain that breaks counts as a failure, not as a thread's dying words."""
    try:
        chain(shared)
    except Exception as error:  # noqa: BLE001 -- any fault of the test itself
        check(False, "%s: %r" % (chain.__name__, error))


def run(tool, work):
    os.makedirs(work, exist_ok=True)
    free = shutil.disk_usage(work).free
    if not check(free >= ROOM, "large item: %.1f GiB free in %s (%.1f GiB needed)" % (free / 2**30, work, ROOM / 2**30)):
        return
    shared = Run(tool, work)
    threads = [threading.Thread(target=guarded, args=(chain, shared))
               for chain in (from_a_file, from_a_pipe, stored_from_a_handle, growing_source)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    os.remove(shared.source)
