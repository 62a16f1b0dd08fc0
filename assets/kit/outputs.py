"""The kinds of file that a recipe can ask for. Paths are relative to the built assets folder."""

import sqlite3
import struct
import subprocess
import zlib
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent

PLAYER_DATABASE = ("Database/scores.sqlite",)
CATALOGUE_A = ("Database/scores-A.sqlite",)
CATALOGUE_B = ("Database/scores-B.sqlite",)
CATALOGUES = CATALOGUE_A + CATALOGUE_B


def pipe(data, *commands):
    """Feeds `data` through the commands in turn and returns what the last one prints."""
    for command in commands:
        result = subprocess.run(command, input=data, capture_output=True)
        if result.returncode != 0:
            raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
        data = result.stdout
    return data


def unfiltered_png(png):
    """The same picture as plain RGBA rows, which the game decodes much faster than filtered ones."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    signature, (width, height) = png[:8], struct.unpack(">II", png[16:24])
    pixels = pipe(png, ["pngtopam", "-alphapam"]).partition(b"ENDHDR\n")[2]
    rows = b"".join(b"\0" + pixels[start : start + 4 * width] for start in range(0, len(pixels), 4 * width))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return signature + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


@dataclass(frozen=True)
class Output:
    path: str

    def fingerprint(self):
        """Bytes that change whenever the file would."""
        return repr(self).encode() + Path(__file__).read_bytes()


@dataclass(frozen=True)
class Picture(Output):
    """An SVG document, rendered as PNG or JPEG according to the path."""

    svg: str

    def write(self, target):
        rendered = pipe(self.svg.encode(), ["rsvg-convert"])
        if self.path.endswith(".jpg"):
            target.write_bytes(pipe(rendered, ["pngtopnm"], ["pnmtojpeg", "--quality=92", "--sample=1x1"]))
        else:
            target.write_bytes(unfiltered_png(rendered))


@dataclass(frozen=True)
class Text(Output):
    text: str

    def write(self, target):
        target.write_text(self.text, encoding="utf-8")


@dataclass(frozen=True)
class Copy(Output):
    source: Path

    def fingerprint(self):
        return self.source.read_bytes()

    def write(self, target):
        target.write_bytes(self.source.read_bytes())


@dataclass(frozen=True)
class Database(Output):
    sql: str

    def write(self, target):
        with closing(sqlite3.connect(target)) as connection:
            connection.executescript(f"BEGIN;\n{self.sql}\nCOMMIT;")


@dataclass(frozen=True)
class Rows:
    """SQL that runs in each of `databases` once its tables exist."""

    databases: tuple
    sql: str


def insert(table, rows):
    """INSERT statements for `rows`, each a dict from column name to number or text."""

    def literal(value):
        return "'" + value.replace("'", "''") + "'" if isinstance(value, str) else str(value)

    return "\n".join(
        f"INSERT INTO {table} ({', '.join(row)}) VALUES ({', '.join(map(literal, row.values()))});" for row in rows
    )
