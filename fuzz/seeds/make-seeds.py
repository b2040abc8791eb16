#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpora (fuzz/corpus/<target>/): the reproducers of
faults found before and small files of each kind. The real data files, language files and
scenarios are added as seeds by scripts/fuzz.sh straight from the tree. Run it again after
changing it; the output is committed."""
import os
import sqlite3
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(folder, name), mode) as f:
        f.write(data)


# JSON data files.
write("fuzz_data_files", "number-beyond-a-double.json", '{"sampleRate": 1e999, "sounds": []}')
write("fuzz_data_files", "nested-deep.json", "[" * 3000 + "]" * 3000)
write("fuzz_data_files", "key-twice.json", '{"fighters": [{"number": 1, "number": 2}]}')
write("fuzz_data_files", "synthesis-beyond-budget.json",
      '{"sampleRate": 96000, "sounds": [{"name": "N", "duration": 60, "layers": '
      '[{"wave": "noise", "length": 60, "repeat": {"count": 1000, "interval": 0}}]}]}')
write("fuzz_data_files", "game-settings.json",
      '{"timeScale": 1.0, "framerate": 60, "showFPSCounter": false, "MusicVolume": 0.6}')
write("fuzz_data_files", "long-name.json",
      '{"fighters": [{"number": 1, "name": "' + "R" * 5000 + '"}]}')

# XML.
write("fuzz_xml", "nested-deep.xml", "<language>" + "<w>" * 2000 + "</w>" * 2000 + "</language>")
write("fuzz_xml", "language.xml",
      '<?xml version="1.0" encoding="utf-8"?>\n<language name="English" number="1">\n'
      '  <word key="PLAY">Play</word>\n  <word key="STORE">Store</word>\n</language>\n')
write("fuzz_xml", "unclosed.xml", '<language>\n  <word key="PLAY">Play</wrd>\n</language>')


# Pictures.
def chunk(kind, data, length=None):
    length = len(data) if length is None else length
    return struct.pack(">I", length) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png(width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


pixels = b"".join(b"\0" + bytes([40 * x, 60 * y, 10 * (x + y), 255]) * 1
                  for y in range(2) for x in range(1))
write("fuzz_picture", "one-by-two.png", png(1, 2, pixels))
write("fuzz_picture", "idat-claims-2-gib.png",
      SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)) +
      chunk(b"IDAT", b"\x78\x9c", 0x7fffffff))
write("fuzz_picture", "header-claims-huge.png",
      SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)) +
      chunk(b"IDAT", b"\x78\x9c"))
# A baseline JPEG of 8x8 grey: start, quantisation, frame, Huffman tables, scan, end.
jpeg = bytes.fromhex(
    "ffd8ffdb004300" + "01" * 64 +
    "ffc0000b080008000801011100"
    "ffc4001f0000010501010101010100000000000000000102030405060708090a0b"
    "ffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114"
    "328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a4344"
    "45464748494a535455565758595a636465666768696a737475767778797a838485868788898a9293"
    "9495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7"
    "d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"
    "ffda0008010100003f00" + "00" * 4 + "ffd9")
write("fuzz_picture", "grey-eight.jpg", jpeg)
write("fuzz_picture", "frame-claims-huge.jpg",
      jpeg.replace(bytes.fromhex("ffc0000b080008000801"), bytes.fromhex("ffc0000b08ea60ea6001")))

# Scenarios.
write("fuzz_scenario", "blank-lines.scn", "set int total_coins 1\n\f\n\v\n\r\r\nexpect int total_coins 1\n")
write("fuzz_scenario", "waits-beyond-reason.scn", "seconds 1e30\nrealseconds 1.8e6\ntimescale 1e18\n")
write("fuzz_scenario", "quotes.scn", 'expect log "a \\"quoted\\" line"\nexpect log "unclosed\n')


# Settings files.
def store(name, rows, extra=""):
    path = os.path.join(ROOT, "fuzz_settings_store", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
               "int_value INTEGER, float_value REAL, string_value TEXT)")
    db.executemany("INSERT INTO settings VALUES (?, ?, ?, ?, ?)", rows)
    if extra:
        db.executescript(extra)
    db.commit()
    db.close()
    return path


GOOD = [("total_coins", 0, 5000, None, None), ("Music", 2, None, None, "yes"),
        ("sound_value", 1, None, 0.25, None)]
store("good.db", GOOD)
store("bad-rows.db", GOOD + [("evil", 7, 1, None, None), ("big", 0, 9999999999, None, None)])
damaged = store("damaged.db", GOOD + [("key_%d" % i, 2, None, None, "v" * 40) for i in range(300)])
with open(damaged, "r+b") as f:
    f.seek(3 * 4096)
    f.write(bytes((0xA5 ^ i) & 0xFF for i in range(4096)))
write("fuzz_settings_store", "not-a-database.db", "not a database, just bytes\n" * 40)
