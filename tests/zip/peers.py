"""peers.py -- Info-ZIP unzip -t, 7-Zip's 7zz t and Python's zipfile testing one archive, side by
side, and their verdicts as checks; an output that cannot seek, for zipfile to write through."""
import io
import subprocess

from checks import check

# zipfile's test of every item, then one line per item: name, size, CRC-32, local header offset.
ZIPFILE_TEST = ("import sys, zipfile\n"
                "z = zipfile.ZipFile(sys.argv[1])\n"
                "print(z.testzip())\n"
                "for i in z.infolist(): print('%s\\t%d\\t%d\\t%d' % (i.filename, i.file_size, i.CRC, i.header_offset))\n")


class Unseekable(io.RawIOBase):
    """An output that cannot seek: zipfile then writes data descriptors."""
    def __init__(self, out):
        self.out = out

    def writable(self):
        return True

    def write(self, data):
        return self.out.write(data)


def start(label, archive):
    """The three peers started on `archive`: (label, Popen) pairs for finish()."""
    pipe = dict(stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    return [(label + ": unzip -t", subprocess.Popen(["unzip", "-tq", archive], **pipe)),
            (label + ": 7zz t", subprocess.Popen(["7zz", "t", archive], **pipe)),
            (label + ": zipfile", subprocess.Popen(["python3", "-c", ZIPFILE_TEST, archive], **pipe))]


def finish(processes, timeout=240):
    """Waits for (label, Popen) pairs; returns label -> (returncode, output)."""
    done = {}
    for label, process in processes:
        out, _ = process.communicate(timeout=timeout)
        done[label] = (process.returncode, out.decode("utf-8", "replace"))
    return done


def verdicts(done, label):
    """Checks that all three passed; returns zipfile's items as (name, size, CRC-32, offset)."""
    rc, out = done[label + ": unzip -t"]
    check(rc == 0, "%s: unzip -t (%s)" % (label, out.strip().splitlines()[-1:]))
    rc, out = done[label + ": 7zz t"]
    check(rc == 0 and "Everything is Ok" in out, "%s: 7zz t" % label)
    rc, out = done[label + ": zipfile"]
    lines = out.splitlines()
    check(rc == 0 and lines[:1] == ["None"], "%s: zipfile reads every item (%s)" % (label, lines[:1]))
    return [(n, int(s), int(c), int(o)) for n, s, c, o in (line.split("\t") for line in lines[1:])]
