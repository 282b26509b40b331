#!/usr/bin/env python3
"""make_seeds.py -- writes the fuzz targets' seed corpora from the unit tests' fixtures.

  make_seeds.py SOURCE_ROOT OUT_DIR

Text INI seeds are the line cases of the text reader's tests, each in a file of its own, the
robustness test's sample and lines near the reader's limit; string-table seeds are pieces of the
five shipped tables and the table test's line cases; ZIP seeds are archives that Python's zipfile
and Info-ZIP zip make from a few items, and lists of items for the writer to write. The binary INI seeds are made from the text seeds by the
engine's own writer (ini_seeds, a program of the native build), not here.
"""
import ast
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

# The first C string literal of a table row: {"...", or {L"...",
ROW = re.compile(r'^\s*\{L?("(?:[^"\\]|\\.)*")\s*,')
LITERAL = re.compile(r'L?("(?:[^"\\]|\\.)*")')


def c_literal(text):
    """The value of a C string literal with the escapes the tests use (\\n, \\t, \\", \\\\)."""
    return ast.literal_eval(text)


def table_rows(path):
    with open(path, encoding='utf-8') as f:
        return [c_literal(m.group(1)) for m in map(ROW.match, f) if m]


def joined_literal(path, name):
    """The concatenated literal lines of `const char name[] = "..." "...";`."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    start = text.index(name + '[] =')
    body = text[start:text.index(';\n', start)]
    return ''.join(c_literal(m.group(1)) for m in LITERAL.finditer(body))


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def ini_text_seeds(root, out):
    tests = os.path.join(root, 'tests', 'ini')
    rows = table_rows(os.path.join(tests, 'text_reader_test.cpp'))
    for i, line in enumerate(rows):
        write(out, 'line%03d.ini' % i, ('[S]\n' + line + '\nx = 1\n').encode('latin-1'))
    sample = joined_literal(os.path.join(tests, 'robustness_test.cpp'), 'kSample')
    write(out, 'sample.ini', sample.encode('latin-1'))
    # Lines near the reader's limit of 16383 characters, as the robustness test makes them: the
    # fuzzer's inputs grow only slowly towards that size.
    write(out, 'long_values.ini', ('[S]\nx=1' + ',1' * 5500 + '\n[T]\ny=%1' + ',%0' * 5000 + '\n').encode())
    write(out, 'long_string.ini', ('[S]\ns="' + 'a' * 16370 + '"\n').encode())


def utf16_table(lines, separator='\r\n'):
    return b'\xff\xfe' + separator.join(lines).encode('utf-16-le')


def string_table_seeds(root, out):
    # Pieces of the shipped tables, header line first: whole tables (18 KB) would slow the
    # fuzzer down, and their lines are all alike.
    strings = os.path.join(root, 'language', 'strings')
    for name in sorted(os.listdir(strings)):
        if not name.endswith('.txt'):
            continue
        with open(os.path.join(strings, name), 'rb') as f:
            lines = f.read()[2:].decode('utf-16-le').split('\r\n')
        for piece in range(3):
            chosen = [lines[0]] + lines[1 + 60 * piece:61 + 60 * piece]
            write(out, '%s_%d.txt' % (name[:-4], piece), utf16_table(chosen))
    rows = table_rows(os.path.join(root, 'tests', 'language', 'table_test.cpp'))
    write(out, 'cases_crlf.txt', utf16_table(['[english]'] + rows))
    for i, separator in enumerate(['\n', '\r', '\0']):
        write(out, 'cases_%d.txt' % i, utf16_table(['[english]'] + rows[:8], separator))


def zip_items():
    text = b''.join(b'line %d of a text item\r\n' % i for i in range(200))
    return [
        ('readme.txt', b'loomkit archive\r\n'),
        ('data/text.txt', text),
        ('data/empty.bin', b''),
        ('data/bytes.bin', bytes(range(256)) * 4),
        ('folder/', None),
    ]


def zip_seeds(out):
    items = zip_items()
    for name, method in (('stored.zip', zipfile.ZIP_STORED), ('deflated.zip', zipfile.ZIP_DEFLATED)):
        with zipfile.ZipFile(os.path.join(out, name), 'w', method) as archive:
            for item, data in items:
                if data is None:
                    archive.writestr(zipfile.ZipInfo(item), b'')
                else:
                    archive.writestr(item, data)
    with zipfile.ZipFile(os.path.join(out, 'zip64.zip'), 'w', zipfile.ZIP_DEFLATED) as archive:
        for item, data in items:
            if data is not None:
                with archive.open(item, 'w', force_zip64=True) as f:
                    f.write(data)
    # Info-ZIP: extended timestamps, traditional encryption with the targets' password "secret".
    with tempfile.TemporaryDirectory() as work:
        for item, data in items:
            path = os.path.join(work, item)
            if data is None:
                os.makedirs(path, exist_ok=True)
                continue
            os.makedirs(os.path.dirname(path) or work, exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
        names = [item for item, _ in items]
        for name, options in (('infozip.zip', []), ('encrypted.zip', ['-P', 'secret']),
                              ('encrypted_stored.zip', ['-0', '-P', 'secret'])):
            target = os.path.abspath(os.path.join(out, name))
            subprocess.run(['zip', '-q'] + options + [target] + names, cwd=work, check=True)


def zip_item_lists(out):
    """Inputs the zip target reads as lists of items to write: one per output (a memory block, one
    that cannot seek) with and without a password, each with a folder and, deflated and stored,
    an item from every source form (memory, a stream of unknown, exact and too long a length)."""
    # Name bytes index the target's alphabet: a-z are its first letters, '.' its 65th.
    def name(text):
        return bytes(64 if c == '.' else ord(c) - ord('a') for c in text)

    def item(flags, text, data=b''):
        encoded = name(text)
        record = bytes([flags, len(encoded) - 1]) + encoded
        return record if flags & 1 else record + struct.pack('<H', len(data)) + data

    data = b''.join(b'line %d of an item\n' % i for i in range(40))
    forms = ('memory', 'unannounced', 'announced', 'longer')
    for first, label in ((0, 'block'), (1, 'block_encrypted'), (2, 'stream'), (3, 'stream_encrypted')):
        items = [item(1, 'folder')]
        for form, form_name in enumerate(forms):
            items.append(item(form << 1, form_name + '.txt', data))
            items.append(item(form << 1, form_name[:3] + '.zip', data[:300]))
        write(out, 'writes_%s.bin' % label, bytes([first]) + b''.join(items))


def main():
    root, out = sys.argv[1], sys.argv[2]
    makers = {'ini_text': lambda o: ini_text_seeds(root, o),
              'string_table': lambda o: string_table_seeds(root, o),
              'zip': lambda o: (zip_seeds(o), zip_item_lists(o))}
    for target, make in makers.items():
        folder = os.path.join(out, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        make(folder)


if __name__ == '__main__':
    main()
