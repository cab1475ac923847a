#!/usr/bin/env python3
"""Gives Ogg files a stream serial number derived from their file name.

The Vorbis encoder picks a random serial for every run, so each regeneration
would change every .ogg file although the sound is the same. With a fixed
serial (and the page checksums recomputed) the output is reproducible.

Usage: sound_fixup.py FILE.ogg...
"""
import sys
import zlib


def crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


TABLE = crc_table()


def ogg_crc(data):
    crc = 0
    for b in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ TABLE[((crc >> 24) ^ b) & 0xFF]
    return crc


def fix(path):
    data = bytearray(open(path, "rb").read())
    serial = zlib.crc32(path.rsplit("/", 1)[-1].encode()).to_bytes(4, "little")
    at = 0
    while at < len(data):
        if data[at:at + 4] != b"OggS":
            raise SystemExit(f"{path}: not an Ogg page at {at}")
        segments = data[at + 26]
        size = 27 + segments + sum(data[at + 27:at + 27 + segments])
        data[at + 14:at + 18] = serial
        data[at + 22:at + 26] = b"\0\0\0\0"
        data[at + 22:at + 26] = ogg_crc(data[at:at + size]).to_bytes(4, "little")
        at += size
    open(path, "wb").write(data)


for p in sys.argv[1:]:
    fix(p)
