#!/usr/bin/python3
"""Draws a program's screen as a terminal shows it, as SVG: the program runs
in the pseudo-terminal harness until its first pause, and a terminal emulator
(pyte) turns the bytes it wrote into the screen. Bold text is drawn bright,
as terminals draw the eight base colours in bold.

Usage: scripts/screenshot.py [BUILD [PROGRAM [OUT.svg]]]
(defaults: build, colorstmt, docs/<PROGRAM>.svg)"""
import os
import sys
from xml.sax.saxutils import escape

import pyte

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "harness"))
from tqterm import COLS, ROWS, Session  # noqa: E402

CELL_W, CELL_H, FONT = 9, 18, 15
NORMAL = {"black": "#000000", "red": "#cd0000", "green": "#00cd00", "brown": "#cdcd00",
          "blue": "#0000ee", "magenta": "#cd00cd", "cyan": "#00cdcd", "white": "#e5e5e5"}
BRIGHT = {"black": "#7f7f7f", "red": "#ff0000", "green": "#00ff00", "brown": "#ffff00",
          "blue": "#5c5cff", "magenta": "#ff00ff", "cyan": "#00ffff", "white": "#ffffff"}
DEFAULT_FG, DEFAULT_BG = "white", "black"


def capture(path):
    """The screen at the program's first pause, and the bytes that made it."""
    with Session(path) as s:
        s.expect(b"Press a key to continue...")
        s.pump(0.2)
        output = s.output
    screen = pyte.Screen(COLS, ROWS)
    pyte.ByteStream(screen).feed(output)
    return screen


def colours(char):
    fg = DEFAULT_FG if char.fg == "default" else char.fg
    bg = DEFAULT_BG if char.bg == "default" else char.bg
    if char.reverse:
        fg, bg = bg, fg
    return (BRIGHT if char.bold else NORMAL).get(fg, NORMAL[DEFAULT_FG]), NORMAL.get(bg, NORMAL[DEFAULT_BG])


def runs(row, key):
    """(first column, cells) of the row's runs of cells that share key."""
    out, start = [], 0
    for col in range(1, COLS + 1):
        if col == COLS or key(row[col]) != key(row[start]):
            out.append((start, [row[c] for c in range(start, col)]))
            start = col
    return out


def svg(screen, title):
    w, h = COLS * CELL_W, ROWS * CELL_H
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           "<title>%s</title>" % escape(title),
           '<rect width="%d" height="%d" fill="%s"/>' % (w, h, NORMAL[DEFAULT_BG])]
    for y in range(ROWS):
        row = screen.buffer[y]
        for x, cells in runs(row, lambda c: colours(c)[1]):
            bg = colours(cells[0])[1]
            if bg != NORMAL[DEFAULT_BG]:
                out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                           % (x * CELL_W, y * CELL_H, len(cells) * CELL_W, CELL_H, bg))
    out.append('<g font-family="DejaVu Sans Mono, Liberation Mono, monospace" font-size="%d" '
               'xml:space="preserve">' % FONT)
    for y in range(ROWS):
        row = screen.buffer[y]
        for x, cells in runs(row, lambda c: (colours(c)[0], c.bold)):
            text = "".join(c.data for c in cells)
            if not text.strip():
                continue
            lead = len(text) - len(text.lstrip())
            text = text.strip()
            xs = " ".join(str((x + lead + i) * CELL_W) for i in range(len(text)))
            out.append('<text x="%s" y="%d" fill="%s"%s>%s</text>'
                       % (xs, y * CELL_H + CELL_H - 4, colours(cells[0])[0],
                          ' font-weight="bold"' if cells[0].bold else "", escape(text)))
    out.append("</g>")
    # The cursor, a block where the next character would go.
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
               % (screen.cursor.x * CELL_W, screen.cursor.y * CELL_H, CELL_W, CELL_H, NORMAL[DEFAULT_FG]))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    build = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build")
    program = argv[2] if len(argv) > 2 else "colorstmt"
    target = argv[3] if len(argv) > 3 else os.path.join(ROOT, "docs", program + ".svg")
    picture = svg(capture(os.path.abspath(os.path.join(build, "bin", program))),
                  "%s in an %d x %d terminal" % (program, COLS, ROWS))
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "w") as f:
        f.write(picture)


if __name__ == "__main__":
    main(sys.argv)
