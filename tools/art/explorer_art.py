#!/usr/bin/env python3
# Generates the asset package "explorerGame" (assets/explorerGame/explorer.json): the explorer view's root clip
# ExplorerGame (helper clips ExplorerGame_*), a dark temple wall of 1920 x 1080 full of hidden pictures that the child
# finds with a flashlight. Its children by name: the picture beneath, the beam "explorerView" (opaque where the dark
# stays, clear in its round middle where the light falls), then the two topmost, the flashlight "lamp" (dragged; the
# beam keeps its offset from it) and the back button "btnBack".
import math
import os

from worldlib import *  # noqa: F401,F403

args = begin()
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "explorerGame")

S = {}
P = "ExplorerGame_"
W, H = 1920, 1080
STONE, STONE_D, STONE_L = "#e9c27a", "#a8742a", "#f6dc9c"
GOLD, TEAL, BLUE, RED, GREEN = "#ffd23f", "#2bb3c0", "#1e63c8", "#e4572e", "#3cb44b"

# ---------- the wall ----------
wall = [rect(0, 0, W, H, lin(0, 0, 0, H, stop(0, "#d9a856"), stop(1, "#c08a3e")))]
rows = []
for i, y in enumerate(range(0, H, 120)):
    rows.append("M 0 %d L %d %d" % (y, W, y))
    off = 0 if i % 2 else 110
    rows += ["M %d %d L %d %d" % (x, y, x, y + 120) for x in range(off, W, 220)]
wall.append(path(" ".join(rows), None, st(5, "#a8742a", 0.7)))
wall += [rect(0, 0, W, 40, RED), rect(0, 40, W, 16, TEAL), rect(0, H - 50, W, 50, TEAL), rect(0, H - 66, W, 16, RED)]


def cat(x, y):
    return [path("M %d %d q -40 -60 -10 -130 l 10 -50 l 20 34 h 30 l 20 -34 l 10 50 q 30 70 -10 130 Z" % (x - 30, y),
                 "#2b2b2b", st(5, "#000000")),
            ell(x + 4, y - 150, 7, 9, GOLD), ell(x + 36, y - 150, 7, 9, GOLD),
            path("M %d %d q 50 -10 60 -70" % (x + 30, y - 6), None, st(10, "#2b2b2b")),
            ell(x + 20, y - 112, 14, 6, GOLD)]


def scarab(x, y):
    return [ell(x, y, 60, 74, "#1e7a5a", st(5)), path("M %d %d L %d %d" % (x, y - 74, x, y + 74), None, st(4)),
            ell(x, y - 84, 30, 20, "#1e7a5a", st(5)),
            path(" ".join("M %d %d l %d %d" % (x + s * 56, y + dy, s * 40, dy2) for s in (-1, 1)
                          for dy, dy2 in ((-30, -30), (0, 0), (30, 30))), None, st(8, "#1e7a5a")),
            ell(x, y - 120, 46, 46, "#ffb300", st(4, "#e65100"))]


def eye(x, y):
    return [path("M %d %d q 90 -70 180 0 q -90 60 -180 0 Z" % (x - 90, y), "#ffffff", st(7, BLUE)),
            ell(x, y, 30, 30, BLUE), ell(x - 8, y - 8, 9, 9, "#ffffff"),
            path("M %d %d q 6 50 -30 70 M %d %d q 40 10 70 50" % (x - 10, y + 36, x + 10, y + 36), None, st(8, BLUE)),
            path("M %d %d q 90 -60 190 -10" % (x - 95, y - 50), None, st(9, BLUE))]


def bird(x, y):
    return [path("M %d %d q 20 -80 90 -70 l 40 20 l -40 6 q 10 60 -50 80 l -60 40 Z" % (x - 60, y + 30),
                 "#4fc3f7", st(5)), ell(x + 26, y - 30, 7, 7, "#2b2b2b"),
            path("M %d %d q -60 -10 -90 30" % (x - 20, y + 10), "#1e88e5", st(5))]


def ankh(x, y):
    return [path("M %d %d a 32 42 0 1 1 0.1 0 Z" % (x, y - 60), None, st(16, GOLD)),
            path("M %d %d v 130 M %d %d h 110" % (x, y - 60, x - 55, y - 30), None, st(18, GOLD))]


def mask(x, y):
    return [path("M %d %d q 0 -120 80 -130 q 80 10 80 130 l -20 120 h -120 Z" % (x - 80, y), BLUE, st(5)),
            path(" ".join("M %d %d l 10 110" % (x - 70 + k * 28, y - 60) for k in range(6)), None, st(10, GOLD)),
            ell(x, y - 20, 50, 60, "#f0b060", st(5)), ell(x - 20, y - 34, 9, 6, "#2b2b2b"),
            ell(x + 20, y - 34, 9, 6, "#2b2b2b"), path("M %d %d q 10 8 20 0" % (x - 10, y + 6), None, st(4)),
            rrect(x - 12, y + 40, 24, 50, 8, GOLD, st(4))]


def pyramid(x, y):
    return [poly([(x - 120, y), (x, y - 150), (x + 120, y)], "#ffcc66", st(6, STONE_D)),
            poly([(x, y - 150), (x + 120, y), (x + 40, y)], "#e0a040"), ell(x + 120, y - 150, 34, 34, "#ff7a1a", st(4))]


def snake(x, y):
    return [path("M %d %d q 40 -60 80 0 t 80 0 t 80 0 q 30 -50 10 -90" % (x - 120, y), None, st(20, GREEN)),
            ell(x + 130, y - 94, 22, 16, GREEN, st(4)), ell(x + 136, y - 98, 5, 5, "#2b2b2b")]


def fish(x, y):
    return [path("M %d %d q 70 -60 140 0 q -70 60 -140 0 Z" % (x - 70, y), "#ff8a65", st(5)),
            poly([(x + 60, y), (x + 110, y - 40), (x + 110, y + 40)], "#ff7043", st(5)),
            ell(x - 36, y - 8, 8, 8, "#2b2b2b")]


def lotus(x, y):
    return [path(" ".join("M %d %d q %d -90 0 -130 q %d 40 0 130 Z" % (x + dx, y, -40 + dx * 0.2, 40 + dx * 0.2)
                          for dx in (-50, 0, 50)), "#f48fb1", st(4, "#c2185b")),
            path("M %d %d v 60" % (x, y), None, st(8, GREEN))]


def glyph_band(x, y, n, seed):
    out = []
    for k in range(n):
        c = (BLUE, RED, GREEN, "#5d3a1a")[(k + seed) % 4]
        gx = x + k * 60
        kind = (k * 7 + seed) % 4
        if kind == 0:
            out.append(ell(gx, y, 16, 16, None, st(6, c)))
        elif kind == 1:
            out.append(path("M %d %d h 34 M %d %d v 34" % (gx - 17, y, gx, y - 17), None, st(6, c)))
        elif kind == 2:
            out.append(path(wave_d(gx - 20, gx + 20, y, 8, 10), None, st(5, c)))
        else:
            out.append(rrect(gx - 16, y - 12, 32, 24, 6, None, st(5, c)))
    return out


hidden = (cat(300, 430) + scarab(760, 300) + eye(1240, 260) + bird(1640, 380) + ankh(520, 760) + mask(980, 720) +
          pyramid(1480, 800) + snake(260, 980) + fish(1200, 980) + lotus(1760, 900) + ankh(1760, 200))
bands = glyph_band(80, 120, 30, 1) + glyph_band(120, 560, 6, 2) + glyph_band(1380, 560, 8, 3) + glyph_band(80, 1010, 2, 0)
S[P + "Wall"] = clip(1, layer("wall", span(1, shapes=wall)), layer("glyphs", span(1, shapes=bands)),
                     layer("pictures", span(1, shapes=hidden)))

# ---------- the beam: dark all round, light in its middle ----------
R, BOX = 230, 4200  # the light's radius; the dark square around it reaches past any screen
beam = [eo(path("M %d %d h %d v %d h %d Z M %d 0 a %d %d 0 1 0 %d 0 a %d %d 0 1 0 %d 0 Z" % (
    -BOX / 2, -BOX / 2, BOX, BOX, -BOX, -R, R, R, 2 * R, R, R, -2 * R), "#000000")),
        ell(0, 0, R, R, rad(0, 0, 0, 0, 0, R, stop(0, "#000000", 0), stop(0.55, "#000000", 0.05),
                            stop(1, "#000000", 1)))]
S[P + "Beam"] = clip(1, layer("beam", span(1, shapes=beam)))

# ---------- the flashlight, pointing up to the right at the beam ----------
torch = [rrect(-34, -10, 68, 150, 20, "#ff5a5f", st(6)), rrect(-34, 30, 68, 16, 6, "#c9383d"),
         rrect(-34, 80, 68, 16, 6, "#c9383d"),
         path("M -48 -10 L -58 -80 L 58 -80 L 48 -10 Z", "#cfd8e3", st(6)),
         ell(0, -80, 58, 16, "#fff6b0", st(5)), ell(0, -80, 40, 10, "#ffffff"),
         rrect(-12, 20, 24, 30, 8, GOLD, st(4))]
S[P + "Lamp"] = clip(1, layer("torch", span(1, shapes=torch, rotation=35)))
S[P + "Back"] = clip(1, layer("button", span(1, shapes=[
    ell(0, 0, 66, 66, "#ffffff", st(4, "#f0f0f0")), ell(0, 0, 56, 56, "#ff9f1c"),
    poly([(-34, 0), (0, -30), (0, -14), (30, -14), (30, 14), (0, 14), (0, 30)], "#ffffff")])))

LAMP_AT = (820, 760)
BEAM_AT = (LAMP_AT[0] + 170, LAMP_AT[1] - 260)
S["ExplorerGame"] = clip(1,
                         layer("picture", span(1, name="picture", symbol=P + "Wall")),
                         layer("beam", span(1, name="explorerView", symbol=P + "Beam", x=BEAM_AT[0], y=BEAM_AT[1])),
                         layer("lamp", span(1, name="lamp", symbol=P + "Lamp", x=LAMP_AT[0], y=LAMP_AT[1])),
                         layer("back", span(1, name="btnBack", symbol=P + "Back", x=92, y=85)))

write("explorer.json", S, FOLDER)
