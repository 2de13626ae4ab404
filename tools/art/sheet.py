#!/usr/bin/env python3
"""Makes a labelled contact sheet of the pictures whose path starts with PREFIX, with the game's own rasteriser."""
import argparse
import ctypes as c
import math
import re
import subprocess
import sys

sys.dont_write_bytecode = True
from build import all_pictures

SHEET_WIDTH = 1800
GAP = 8
LABEL_HEIGHT = 20
GROUND, CELL_GROUND, LABEL_COLOUR = 0x1C2032, 0x2E3450, 0xFFFFFFFF


class Rect(c.Structure):
    _fields_ = [(name, c.c_int) for name in "xywh"]


class Surface(c.Structure):
    _fields_ = [("flags", c.c_uint32), ("format", c.c_void_p), ("w", c.c_int), ("h", c.c_int)]


class Sheet:
    """An SDL surface that takes pictures and labels."""

    def __init__(self, width, height):
        self.sdl, self.image, self.ttf = (c.CDLL(f"libSDL2{name}-2.0.so.0") for name in ("", "_image", "_ttf"))
        for function in (self.sdl.SDL_CreateRGBSurface, self.sdl.SDL_RWFromConstMem, self.ttf.TTF_OpenFont,
                         self.image.IMG_LoadSizedSVG_RW, self.ttf.TTF_RenderUTF8_Blended):
            function.restype = c.POINTER(Surface)  # the opaque handles are only ever passed back
        self.ttf.TTF_Init()
        self.font = self.ttf.TTF_OpenFont(subprocess.check_output(["fc-match", "-f", "%{file}", "sans"]), 14)
        self.surface = self.sdl.SDL_CreateRGBSurface(0, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0)
        self.sdl.SDL_FillRect(self.surface, None, GROUND)

    def add(self, label, svg, cell):
        self.sdl.SDL_FillRect(self.surface, c.byref(cell), CELL_GROUND)
        data = svg.encode()
        source = self.sdl.SDL_RWFromConstMem(data, len(data))
        self._centre(self.image.IMG_LoadSizedSVG_RW(source, cell.w, cell.h), cell)
        self._centre(self.ttf.TTF_RenderUTF8_Blended(self.font, label.encode(), c.c_uint32(LABEL_COLOUR)),
                     Rect(cell.x, cell.y + cell.h, cell.w, LABEL_HEIGHT))

    def save(self, file):
        if self.image.IMG_SavePNG(self.surface, file.encode()) != 0:
            raise OSError(f"cannot write {file}")

    def _centre(self, picture, box):
        at = Rect(box.x + (box.w - picture.contents.w) // 2, box.y + (box.h - picture.contents.h) // 2, 0, 0)
        self.sdl.SDL_UpperBlit(picture, None, self.surface, c.byref(at))
        self.sdl.SDL_FreeSurface(picture)


def in_range(path, span):
    number = re.search(r"(\d+)\D*$", path)
    first, _, last = span.partition("-")
    return number and int(first) <= int(number[1]) <= int(last or first)


def aspect(svg):
    width, height = re.search(r'viewBox="\S+ \S+ (\S+) (\S+)"', svg).groups()
    return float(width) / float(height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", help="several may be joined by commas")
    parser.add_argument("out")
    parser.add_argument("--cell", type=int, default=200, help="longer side of a cell, in pixels")
    parser.add_argument("--range", help="A-B: only paths whose last number lies in between")
    parser.add_argument("--package", action="append", help="draw only this package, which is quicker")
    args = parser.parse_args()
    chosen = {path: svg for path, svg in all_pictures(args.package).items()
              if path.startswith(tuple(args.prefix.split(","))) and (not args.range or in_range(path, args.range))}
    if not chosen:
        parser.error("no picture matches")
    aspects = [aspect(svg) for svg in chosen.values()]
    width, height = round(args.cell * min(1, max(aspects))), round(args.cell / max(1, min(aspects)))
    columns = max(1, min(len(chosen), SHEET_WIDTH // width))
    step_x, step_y = width + GAP, height + LABEL_HEIGHT + GAP
    sheet = Sheet(columns * step_x + GAP, math.ceil(len(chosen) / columns) * step_y + GAP)
    for index, (path, svg) in enumerate(chosen.items()):
        row, column = divmod(index, columns)
        sheet.add(path.rpartition("/")[2], svg, Rect(GAP + column * step_x, GAP + row * step_y, width, height))
    sheet.save(args.out)


if __name__ == "__main__":
    main()
