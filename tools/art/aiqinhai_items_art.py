#!/usr/bin/env python3
# Generates world-aiqinhai-items.json: the Aegean island's placed pieces (helper clips AiQinHaiItemsArt_*).
# - the shells ui.aiqinhai.BeiKe1..8 (sand covers "sa1", "sa2"; the key shells 2 and 8 a "hintView" sparkle), the
#   shrine ui.aiqinhai.ShenMiao (frames locked / opening / open; "stone1" holds shell 8, "stone2" shell 2; the
#   "switcher" rises over frames 1..7 and shows pressed on 8; "unlockAni" opens the doors on frame 2),
# - the music stage ui.aiqinhai.MusicCenter ("container" with the stands "stone1".."stone3" and the instruments
#   "qin1".."qin3", the spotlights "lights"), the stand ui.aiqinhai.Stone, the instruments ui.aiqinhai.Qin1..3,
# - the villa ui.aiqinhai.BigHouse (the roof terrace ui.aiqinhai.BieShuFloor2 with its chairs ui.aiqinhai.HouseDesk,
#   the door ui.aiqinhai.HouseDoor, the windows ui.aiqinhai.Window1..4 and the chest ui.aiqinhai.TreasureBox),
# - the tent, the long table, plates, donut box, fruit basket, pizza box, donut, fork and knife,
# - the shield ui.aiqinhai.DunPai, the cat bin ui.aiqinhai.LaJiTong, the squid, the flower bed, the bird, the street
#   lamp ui.aiqinhai.LuDeng ("ani": unlit at 1, lit at 31) and the palms ui.aiqinhai.YeZiShu1/2 ("ani": the shake,
#   the coconut leaving the crown at (27, -110) on frame 15).
# Every item stands on its origin's line unless said otherwise; the numbers the code uses (areas, seats, lines) are
# those of the classes, and the art is drawn to them.
import math

from artlib import *  # noqa: F401,F403
from worldlib import palm_art, glow, dots_d, WHITE

begin()

S = {}
P = "AiQinHaiItemsArt_"
BLUE, BLUE_D, BLUE_L = "#1f6fd1", "#164a96", "#8fdcff"
WALL, WALL_D = "#fbfbf6", "#9fc3e6"
SAND, SAND_D = "#f2d49b", "#c9a25e"
WOOD, WOOD_D = "#c58a4a", "#7a4e22"
GOLD, GOLD_D = "#ffd23f", "#b38600"
SHADOW = col("#5a4a2a", 0.22)


def shade(cx, cy, rx, ry=10):
    return ell(cx, cy, rx, ry, SHADOW)


# ---------------- shells ----------------
SHELLS = {  # number -> area (x, y, w, h), colours, sand covers, kind
    1: ((-29, -50, 100, 92), ("#ffb3c7", "#d9607f"), 1, "scallop"),
    2: ((-93, -48, 196, 97), ("#ffd9a0", "#c77a2a"), 2, "conch"),
    4: ((-119, -68, 232, 130), ("#fff0d6", "#c9965a"), 0, "scallop"),
    5: ((-60, -63, 127, 111), ("#b8e0ff", "#3d7fc4"), 1, "spiral"),
    6: ((-73, -52, 138, 90), ("#ffc9a8", "#d9683a"), 1, "scallop"),
    7: ((-37, -45, 102, 77), ("#e6c8ff", "#8a4fc7"), 1, "spiral"),
    8: ((-69, -51, 110, 85), ("#a8f0d8", "#2a9a78"), 2, "conch"),
}


def shell_shapes(area, colours, kind):
    x, y, w, h = area
    cx, cy = x + w / 2, y + h / 2
    c, d = colours
    if kind == "scallop":
        top, bot = y + 6, y + h - 8
        fan = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            r(cx - w * 0.12), r(bot), r(x - w * 0.05), r(cy), r(cx), r(top), r(x + w * 1.05), r(cy), r(cx + w * 0.12),
            r(bot))
        ribs = " ".join("M %s %s L %s %s" % (r(cx), r(bot - 4), r(cx + w * 0.42 * math.sin(a)),
                                             r(bot - (bot - top) * 0.92 * math.cos(a)))
                        for a in (math.radians(v) for v in (-60, -35, -12, 12, 35, 60)))
        return [path(fan, lin(0, top, 0, bot, stop(0, WHITE), stop(0.5, c), stop(1, d)), st(4, d)),
                path(ribs, None, st(3, d, 0.7)),
                rrect(cx - w * 0.16, bot - 10, w * 0.32, 14, 6, c, st(3, d))]
    if kind == "spiral":
        rr = min(w, h) * 0.42
        spiral = "M %s %s " % (r(cx), r(cy))
        for i in range(1, 40):
            a = i * 0.45
            rad_ = rr * i / 40
            spiral += "L %s %s " % (r(cx + math.cos(a) * rad_), r(cy + math.sin(a) * rad_ * 0.9))
        return [ell(cx, cy, rr * 1.1, rr, lin(0, cy - rr, 0, cy + rr, stop(0, WHITE), stop(0.6, c), stop(1, d)),
                    st(4, d)),
                path(spiral, None, st(4, d, 0.8)),
                poly([(cx + rr * 0.8, cy + rr * 0.2), (x + w, cy + rr * 0.7), (cx + rr * 0.5, cy + rr * 0.9)], c,
                     st(3, d))]
    # conch: a long spiral shell lying on its side, the point to the left
    body = "M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        r(x + 4), r(cy), r(cx - w * 0.1), r(y), r(x + w * 0.78), r(y + 8), r(x + w + 2), r(cy), r(x + w * 0.78),
        r(y + h - 6), r(cx - w * 0.1), r(y + h), r(x + 4), r(cy))
    bands = " ".join("M %s %s Q %s %s %s %s" % (r(x + w * f), r(y + h * 0.18), r(x + w * (f + 0.06)), r(cy),
                                                r(x + w * f), r(y + h * 0.84)) for f in (0.25, 0.4, 0.55))
    return [path(body, lin(0, y, 0, y + h, stop(0, WHITE), stop(0.5, c), stop(1, d)), st(4, d)),
            path(bands, None, st(4, d, 0.7)),
            ell(x + w * 0.8, cy, w * 0.13, h * 0.28, "#fff4f0", st(3, d))]


def sand_shapes(area, k, n):
    x, y, w, h = area
    # Mounds of sand over the lower part of the shell, one per cover.
    if n == 1:
        xs = [(x - 8, x + w + 8)]
    else:
        xs = [(x - 8, x + w * 0.55), (x + w * 0.45, x + w + 8)]
    x0, x1 = xs[k]
    top = y + h * 0.3
    bot = y + h + 4
    d = "M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        r(x0), r(bot), r(x0 + (x1 - x0) * 0.1), r(top + 10), r((x0 + x1) / 2), r(top), r(x1 - (x1 - x0) * 0.1),
        r(top + 8), r(x1), r(bot), r((x0 + x1) / 2), r(bot + 8), r(x0), r(bot))
    grains = dots_d([(x0 + (x1 - x0) * f, top + (bot - top) * g, 2.5) for f, g in
                     ((0.3, 0.4), (0.5, 0.6), (0.7, 0.35), (0.45, 0.8), (0.2, 0.7), (0.8, 0.7))])
    return [path(d, lin(0, top, 0, bot, stop(0, "#f8e2b0"), stop(1, SAND)), st(4, SAND_D)), path(grains, SAND_D)]


for n, (area, colours, covers, kind) in SHELLS.items():
    x, y, w, h = area
    lys = [layer("shadow", span(1, shapes=[shade(x + w / 2, y + h - 2, w * 0.5, 9)])),
           layer("shell", span(1, shapes=shell_shapes(area, colours, kind)))]
    for k in range(covers):
        lys.append(layer("sa%d" % (k + 1), span(1, name="sa%d" % (k + 1), symbol=P + "Sand%d_%d" % (n, k + 1))))
        S[P + "Sand%d_%d" % (n, k + 1)] = clip(1, layer("sand", span(1, shapes=sand_shapes(area, k, covers))))
    if n in (2, 8):
        sparkle = [poly([(px, py) for px, py in star_pts(4, 16, 4)], "#fffbe0", st(2, GOLD_D, 0.6))]
        S[P + "Hint"] = clip(1, layer("hint", span(1, shapes=sparkle)))
        lys.append(layer("hintView", span(1, name="hintView", symbol=P + "Hint", x=x + w * 0.8, y=y - 4)))
    S["ui.aiqinhai.BeiKe%d" % n] = clip(1, *lys)

# ---------------- the shrine ----------------
SLOT = {1: (-330, 40), 2: (330, 40)}  # stone1 holds shell 8, stone2 shell 2


def slot_stone(n):
    sx, sy = 0, 0
    return [rrect(sx - 76, sy - 56, 152, 112, 22, "#e8eef6", st(6, WALL_D)),
            rrect(sx - 62, sy - 44, 124, 88, 18, "#c9d8ea", st(4, WALL_D))]


S[P + "SlotEmpty"] = clip(1, layer("slot", span(1, shapes=slot_stone(0) + [
    path("M -50 0 Q 0 -34 50 0 Q 0 34 -50 0 Z", col(BLUE_D, 0.25), st(3, BLUE_D, 0.5))])))
for stone, shell in ((1, 8), (2, 2)):
    area, colours, covers, kind = SHELLS[shell]
    x, y, w, h = area
    S[P + "SlotFull%d" % stone] = clip(1,
                                       layer("glow", span(1, shapes=[glow(0, 0, 120, 90, 0.8)])),
                                       layer("shell", span(1, shapes=[
                                           dict(s) for s in shell_shapes((-w / 2, -h / 2, w, h), colours, kind)])))

TEMPLE_W = 1000
columns = []
for i, cx in enumerate((-420, -250, 250, 420)):
    columns += [rect(cx - 34, -230, 68, 330, lin(cx - 34, 0, cx + 34, 0, stop(0, WHITE), stop(1, "#dfe8f2")),
                     st(5, WALL_D)),
                path(" ".join("M %s -220 V 96" % (cx + dx) for dx in (-16, 0, 16)), None, st(3, WALL_D, 0.7)),
                rect(cx - 46, -250, 92, 24, WALL, st(5, WALL_D)), rect(cx - 46, 96, 92, 20, WALL, st(5, WALL_D))]
temple_back = [shade(0, 215, 560, 16),
               rect(-540, 150, 1080, 60, "#e8eef6", st(6, WALL_D)), rect(-500, 116, 1000, 40, WALL, st(6, WALL_D)),
               rect(-160, -230, 320, 346, "#13325e", st(5, BLUE_D))]
temple_roof = [poly([(-540, -250), (0, -317 - 0), (540, -250)], BLUE, st(6, BLUE_D)),
               rect(-520, -272, 1040, 26, WALL, st(5, WALL_D)),
               ell(0, -270, 34, 26, GOLD, st(4, GOLD_D))]
door_l = [rect(-160, -230, 160, 346, lin(-160, 0, 0, 0, stop(0, BLUE), stop(1, BLUE_D)), st(5, BLUE_D)),
          ell(-30, -40, 10, 10, GOLD, st(3, GOLD_D))]
door_r = [rect(0, -230, 160, 346, lin(0, 0, 160, 0, stop(0, BLUE_D), stop(1, BLUE)), st(5, BLUE_D)),
          ell(30, -40, 10, 10, GOLD, st(3, GOLD_D))]
trident = [rect(-6, -170, 12, 250, GOLD, st(3, GOLD_D)),
           path("M -60 -170 Q -60 -110 0 -110 Q 60 -110 60 -170", None, st(12, GOLD)),
           poly([(-60, -200), (-72, -166), (-48, -166)], GOLD), poly([(60, -200), (48, -166), (72, -166)], GOLD),
           poly([(0, -220), (-14, -170), (14, -170)], GOLD)]
S[P + "DoorL"] = clip(1, layer("door", span(1, shapes=door_l)))
S[P + "DoorR"] = clip(1, layer("door", span(1, shapes=door_r)))
S[P + "Treasure"] = clip(1, layer("glow", span(1, shapes=[glow(0, -60, 200, 200, 0.9)])),
                         layer("trident", span(1, shapes=trident)))
UNLOCK = 20
S[P + "Unlock"] = {"frames": UNLOCK, "layers": [
    layer("treasure", span(1, UNLOCK, symbol=P + "Treasure", alpha=0, tween=True, keys=[key(UNLOCK, alpha=1)])),
    layer("left", span(1, UNLOCK, symbol=P + "DoorL", tween=True, keys=[key(UNLOCK, x=-150)])),
    layer("right", span(1, UNLOCK, symbol=P + "DoorR", tween=True, keys=[key(UNLOCK, x=150)]))]}
SWITCH = 8
S[P + "SwitchArt"] = clip(1, layer("switch", span(1, shapes=[
    rect(-10, -10, 20, 70, "#8d9aa8", st(4, "#4a5560")), ell(0, -20, 34, 34, "#ff5a5f", st(5, "#a02030")),
    ell(-10, -30, 10, 8, col(WHITE, 0.6))])))
S[P + "SwitchDown"] = clip(1, layer("switch", span(1, shapes=[
    rect(-10, 10, 20, 50, "#8d9aa8", st(4, "#4a5560")), ell(0, 4, 36, 26, "#ffd23f", st(5, GOLD_D)),
    glow(0, 0, 80, 60, 0.6)])))
S[P + "Switcher"] = {"frames": SWITCH, "layers": [
    layer("well", span(1, SWITCH, shapes=[ell(0, 60, 50, 14, "#13325e", st(4, BLUE_D))])),
    layer("switch", span(1, SWITCH - 1, symbol=P + "SwitchArt", y=70, alpha=0, tween=True,
                         keys=[key(2, y=60, alpha=1, tween=True), key(SWITCH - 1, y=0)]),
          span(SWITCH, symbol=P + "SwitchDown"))]}
S["ui.aiqinhai.ShenMiao"] = {"frames": 3, "stopped": True, "layers": [
    layer("back", span(1, 3, shapes=temple_back)),
    layer("unlockAni", span(2, name="unlockAni", symbol=P + "Unlock")),
    layer("open", span(3, symbol=P + "Treasure")),
    layer("doors", span(1, shapes=door_l + door_r)),
    layer("columns", span(1, 3, shapes=columns + temple_roof)),
    layer("slots", span(1, 3, symbol=P + "SlotEmpty", x=SLOT[1][0], y=SLOT[1][1]),),
    layer("slots2", span(1, 3, symbol=P + "SlotEmpty", x=SLOT[2][0], y=SLOT[2][1])),
    layer("stone1", span(1, 3, name="stone1", symbol=P + "SlotFull1", x=SLOT[1][0], y=SLOT[1][1], scale=0.6)),
    layer("stone2", span(1, 3, name="stone2", symbol=P + "SlotFull2", x=SLOT[2][0], y=SLOT[2][1], scale=0.6)),
    layer("switcher", span(1, 3, name="switcher", symbol=P + "Switcher", y=-380 + 100))]}

# ---------------- the music stage ----------------
STANDS = ((-470, 176), (-300, 176), (130, 176))
S["ui.aiqinhai.Stone"] = clip(1, layer("stone", span(1, shapes=[
    shade(0, 2, 48, 8),
    path("M -40 0 L -32 -46 Q 0 -58 32 -46 L 40 0 Z", lin(0, -58, 0, 0, stop(0, "#d6dde6"), stop(1, "#9aa6b4")),
         st(4, "#5a6470")),
    ell(0, -48, 32, 8, "#eef2f7", st(3, "#5a6470"))])))


def bouzouki(played):
    return [ell(0, -40, 30, 38, lin(-30, 0, 30, 0, stop(0, "#e0a060"), stop(1, "#9a5a24")), st(4, WOOD_D)),
            ell(0, -44, 10, 10, "#3a2410"),
            rect(-6, -150, 12, 76, "#6e3e18", st(3, "#3a2410")), rect(-10, -168, 20, 22, "#6e3e18", st(3, "#3a2410")),
            path("M -3 -150 V -20 M 3 -150 V -20", None, st(1.5, "#f0f0f0"))] + notes(played)


def harp(played):
    return [path("M -30 0 L -30 -140 Q 10 -150 36 -110 Q 20 -60 30 0 Z", None, st(10, "#a0522d")),
            path(" ".join("M %s %s L %s 0" % (-26 + i * 9, -136 + i * 5, -26 + i * 9) for i in range(6)), None,
                 st(2, "#fff3b8")),
            rect(-36, -4, 72, 10, "#7a3a18", st(3, "#3a1a08"))] + notes(played)


def guitar(played):
    return [path("M 0 0 Q -40 0 -34 -30 Q -30 -48 -18 -52 Q -30 -66 -24 -84 Q -14 -100 0 -96 Q 14 -100 24 -84 "
                 "Q 30 -66 18 -52 Q 30 -48 34 -30 Q 40 0 0 0 Z", lin(-40, 0, 40, 0, stop(0, "#ff8a3d"),
                                                                   stop(1, "#c2410c")), st(4, "#7a2a08")),
            ell(0, -54, 11, 11, "#3a1a08"), rect(-5, -166, 10, 100, "#5a3010", st(3, "#2a1808")),
            rect(-9, -180, 18, 18, "#5a3010", st(3, "#2a1808")),
            path("M -2 -166 V -24 M 2 -166 V -24", None, st(1.5, "#f0f0f0"))] + notes(played)


def notes(played):
    if not played:
        return []
    return [path("M 46 -120 v -34 l 18 -6 v 30 M 40 -120 a 7 6 0 1 0 0.1 0 M 58 -126 a 7 6 0 1 0 0.1 0",
                 "#ff5fa2", st(3, "#c2185b")),
            path("M -60 -140 v -28 M -66 -140 a 7 6 0 1 0 0.1 0", "#3db7f5", st(3, BLUE_D))]


for n, fn in ((1, bouzouki), (2, harp), (3, guitar)):
    S["ui.aiqinhai.Qin%d" % n] = {"frames": 2, "stopped": True, "layers": [
        layer("rest", span(1, shapes=fn(False))),
        layer("played", span(2, shapes=fn(True), rotation=-12))]}

stage = [shade(0, 350, 700, 20),
         # the shell-shaped back wall
         path("M -640 176 L -640 -60 Q -600 -330 0 -340 Q 600 -330 640 -60 L 640 176 Z",
              lin(0, -340, 0, 176, stop(0, "#ffe6f0"), stop(1, "#ffc2d6")), st(6, "#c2185b")),
         path(" ".join("M 0 170 L %s %s" % (r(620 * math.sin(a)), r(-320 * math.cos(a) + 40)) for a in
                       (math.radians(v) for v in (-75, -50, -25, 0, 25, 50, 75))), None, st(5, "#e0709a", 0.6)),
         # the main floor and the lower right wing
         rect(-650, 170, 990, 30, "#c58a4a", st(5, WOOD_D)),
         rect(-650, 196, 990, 150, lin(0, 196, 0, 346, stop(0, "#a36a34"), stop(1, "#7a4e22")), st(5, WOOD_D)),
         path(" ".join("M %s 200 V 344" % x for x in range(-600, 340, 90)), None, st(3, WOOD_D, 0.5)),
         rect(330, 276, 310, 26, "#c58a4a", st(5, WOOD_D)), rect(330, 300, 310, 46, "#a36a34", st(5, WOOD_D))]
bulbs = dots_d([(x, -300 + abs(x) * 0.1, 9) for x in range(-560, 580, 80)])
S["AiQinHaiItemsArt_Lights"] = {"frames": 2, "stopped": True, "layers": [
    layer("bulbs", span(1, shapes=[path(bulbs, GOLD, st(3, GOLD_D))]),
          span(2, shapes=[path(bulbs, "#fff7c0", st(3, GOLD_D))])),
    layer("beams", span(1, shapes=[poly([(-360, -300), (-420, 170), (-200, 170)], col("#fff7c0", 0.25)),
                                   poly([(360, -300), (200, 170), (420, 170)], col("#fff7c0", 0.25))]))]}
music_container = [layer("stone%d" % (i + 1), span(1, name="stone%d" % (i + 1), symbol="ui.aiqinhai.Stone", x=x,
                                                   y=y)) for i, (x, y) in enumerate(STANDS)]
music_container += [layer("qin%d" % (i + 1), span(1, name="qin%d" % (i + 1), symbol="ui.aiqinhai.Qin%d" % (i + 1),
                                                  x=x, y=y - 50)) for i, (x, y) in enumerate(STANDS)]
S[P + "StageContainer"] = {"frames": 1, "layers": music_container}
S["ui.aiqinhai.MusicCenter"] = clip(1,
                                    layer("stage", span(1, shapes=stage)),
                                    layer("lights", span(1, name="lights", symbol="AiQinHaiItemsArt_Lights")),
                                    layer("container", span(1, name="container", symbol=P + "StageContainer")))

# ---------------- the villa ----------------
CHAIR = [path("M -34 -80 Q -34 -90 -24 -90 L 24 -90 Q 34 -90 34 -80 L 34 -16 L -34 -16 Z", "#ffffff", st(4, BLUE_D)),
         path("M -26 -80 H 26 M -26 -62 H 26 M -26 -44 H 26", None, st(3, BLUE_L)),
         rrect(-40, -18, 80, 16, 6, BLUE, st(4, BLUE_D)),
         path("M -32 -2 L -36 34 M 32 -2 L 36 34", None, st(6, BLUE_D))]
S["ui.aiqinhai.HouseDesk"] = clip(1, layer("chair", span(1, shapes=CHAIR)))
floor2 = [rect(-300, 92, 640, 30, "#e6edf4", st(5, WALL_D)),
          # the table with its blue cloth
          path("M -90 -36 L 96 -36 L 90 -20 L -84 -20 Z", BLUE_L, st(4, BLUE_D)),
          path("M -60 -20 L -66 90 M 66 -20 L 72 90", None, st(7, BLUE_D)),
          ell(3, -40, 60, 8, col(WHITE, 0.8)),
          # the railing
          path(" ".join("M %s 50 V 92" % x for x in range(-290, 340, 40)), None, st(5, WHITE)),
          path("M -300 46 H 340", None, st(8, WHITE))]
umbrella = [rect(-4, -260, 8, 224, "#6e4a1f"),
            path("M -170 -200 Q 0 -300 170 -200 Z", lin(0, -300, 0, -200, stop(0, "#ffffff"), stop(1, "#dfe8f2")),
                 st(5, BLUE_D)),
            path("M -170 -200 Q -110 -220 -56 -200 Q 0 -220 56 -200 Q 110 -220 170 -200", None, st(6, BLUE))]
S["ui.aiqinhai.BieShuFloor2"] = clip(1,
                                     layer("umbrella", span(1, shapes=umbrella)),
                                     layer("floor", span(1, shapes=floor2)),
                                     layer("chair1", span(1, name="chair1", symbol="ui.aiqinhai.HouseDesk", x=-190,
                                                          y=62)),
                                     layer("chair2", span(1, name="chair2", symbol="ui.aiqinhai.HouseDesk", x=210,
                                                          y=62, scaleX=-1)))
room = [rect(-80, -10, 195, 210, "#f7e7c8"), rect(-80, 150, 195, 50, "#e0c89a"),
        ell(20, 40, 30, 30, GOLD, st(3, GOLD_D))]
door_shut = [path("M -80 200 V 30 A 98 98 0 0 1 115 30 V 200 Z", lin(-80, 0, 115, 0, stop(0, BLUE), stop(1, BLUE_D)),
                  st(5, BLUE_D)),
             path("M 17 200 V -50", None, st(4, BLUE_D)), ell(90, 110, 9, 9, GOLD, st(3, GOLD_D)),
             path("M -60 60 H 0 M -60 120 H 0 M 34 60 H 96 M 34 120 H 96", None, st(4, "#5a9ae0"))]
door_open = [path("M -80 200 V 30 A 98 98 0 0 1 115 30 V 200 Z", None, st(6, BLUE_D)),
             path("M 115 200 L 160 186 L 160 0 L 115 20 Z", lin(115, 0, 160, 0, stop(0, BLUE_D), stop(1, BLUE)),
                  st(5, BLUE_D))]
S[P + "Door"] = {"frames": 2, "stopped": True, "layers": [
    layer("shut", span(1, shapes=door_shut)), layer("open", span(2, shapes=door_open))]}
S[P + "Room"] = clip(1, layer("room", span(1, shapes=room)))
S["ui.aiqinhai.HouseDoor"] = clip(1,
                                  layer("container", span(1, name="container", symbol=P + "Room")),
                                  layer("door", span(1, name="door", symbol=P + "Door")))
for n in range(1, 5):
    S["ui.aiqinhai.Window%d" % n] = {"frames": 1, "layers": []}


def window_art(x, y, w, h):
    return [path("M %s %s V %s A %s %s 0 0 1 %s %s V %s Z" % (r(x - w / 2), r(y + h), r(y + w / 2), r(w / 2), r(w / 2),
                                                               r(x + w / 2), r(y + w / 2), r(y + h)),
                 lin(0, y, 0, y + h, stop(0, "#bfe9ff"), stop(1, "#6fb8e8")), st(5, BLUE_D)),
            rect(x - w / 2 - 10, y + h, w + 20, 12, BLUE, st(4, BLUE_D)),
            rect(x - w / 2 - 26, y + w / 2, 18, h - w / 2, BLUE, st(3, BLUE_D)),
            rect(x + w / 2 + 8, y + w / 2, 18, h - w / 2, BLUE, st(3, BLUE_D))]


# Villa coordinates: its ground line at y 280. Window n: (where the class stands, the window's frame).
WINDOWS = {1: (-330, -330), 2: (60, -60), 3: (280, -60), 4: (-330, -150)}
WIN_H = {1: 95, 2: 130, 3: 130, 4: 174}
villa = [shade(40, 284, 560, 18),
         # the tower with its dome
         rect(-450, -400, 240, 680, WALL, st(6, WALL_D)),
         path("M -460 -400 A 130 120 0 0 1 -200 -400 Z", lin(0, -520, 0, -400, stop(0, "#3f8ff0"), stop(1, BLUE)),
              st(6, BLUE_D)),
         rect(-334, -560, 8, 50, BLUE_D), rect(-346, -546, 32, 7, BLUE_D),
         # the main house
         rect(-220, -100, 680, 380, WALL, st(6, WALL_D)),
         rect(-230, -112, 700, 18, "#f4f8fc", st(5, WALL_D)),
         rect(-220, 250, 680, 30, "#e6edf4", st(4, WALL_D)),
         path("M -200 270 H 440", None, st(6, BLUE)),
         # bougainvillea over the door
         path(dots_d([(-190 + i * 22, -80 + 14 * math.sin(i), 14) for i in range(12)]), "#e83e8c", st(3, "#a0125c")),
         path("M -200 -70 Q -120 -40 -40 -70", None, st(5, "#3cb44b"))]
for n, (wx, wy) in WINDOWS.items():
    villa += window_art(wx + 4, wy + WIN_H[n] - 150, 110, 150)
VILLA_DOWN = 110  # the villa's ground line on the island's terrace, its roof terrace in view
S["ui.aiqinhai.BigHouse"] = clip(1,
                                 layer("villa", span(1, shapes=villa)),
                                 layer("floor2", span(1, name="floor2", symbol="ui.aiqinhai.BieShuFloor2", x=110,
                                                      y=-190 + VILLA_DOWN)),
                                 layer("door", span(1, name="houseDoor", symbol="ui.aiqinhai.HouseDoor", x=-170,
                                                     y=80 + VILLA_DOWN)),
                                 *[layer("window%d" % n, span(1, name="window%d" % n, symbol="ui.aiqinhai.Window%d" % n,
                                                              x=wx, y=wy + VILLA_DOWN)) for n, (wx, wy) in WINDOWS.items()],
                                 layer("chest", span(1, name="treasureBox", symbol="ui.aiqinhai.TreasureBox", x=330,
                                                     y=272 + VILLA_DOWN)))
S["ui.aiqinhai.BigHouse"]["layers"][0]["spans"][0]["y"] = VILLA_DOWN

# ---------------- the treasure chest ----------------
CHEST_BACK = [rrect(-90, -70, 180, 74, 10, lin(0, -70, 0, 4, stop(0, "#a0602a"), stop(1, "#6e3e18")), st(5, WOOD_D)),
              rect(-90, -70, 180, 16, "#3a2410")]
CHEST_FRONT = [rrect(-92, -40, 184, 44, 8, lin(0, -40, 0, 4, stop(0, "#c58a4a"), stop(1, "#8d5a2b")), st(5, WOOD_D)),
               rect(-92, -44, 184, 12, GOLD, st(3, GOLD_D)), rect(-60, -44, 14, 48, GOLD, st(3, GOLD_D)),
               rect(46, -44, 14, 48, GOLD, st(3, GOLD_D)), rrect(-14, -36, 28, 24, 5, GOLD, st(3, GOLD_D))]
LID_SHUT = [path("M -92 -40 L -92 -80 Q 0 -130 92 -80 L 92 -40 Z", lin(0, -130, 0, -40, stop(0, "#c58a4a"),
                                                                         stop(1, "#8d5a2b")), st(5, WOOD_D)),
            path("M -60 -40 V -108 M 60 -40 V -108", None, st(14, GOLD)),
            path("M -92 -44 H 92", None, st(6, GOLD_D))]
LID_OPEN = [path("M -92 -66 L -100 -170 Q 0 -200 100 -170 L 92 -66 Z", lin(0, -200, 0, -66, stop(0, "#8d5a2b"),
                                                                            stop(1, "#5a3010")), st(5, WOOD_D)),
            path("M -60 -70 L -64 -184 M 60 -70 L 64 -184", None, st(14, GOLD))]
S[P + "ChestLid"] = clip(1, layer("lid", span(1, shapes=LID_OPEN)))
rays = [poly([(0, -60), (-170 + i * 68, -260), (-136 + i * 68, -260)], col("#fff7c0", 0.5)) for i in range(6)]
S[P + "ChestLights"] = clip(1, layer("rays", span(1, shapes=rays)))
S[P + "ChestLights2"] = clip(1, layer("glow", span(1, shapes=[glow(0, -80, 150, 110, 0.9)])))
S[P + "ChestItem"] = {"frames": 1, "layers": []}
coins = [ell(x, -58, 16, 8, GOLD, st(3, GOLD_D)) for x in (-60, -30, 0, 34, 64)]
OPEN_N, CLOSE_N = 24, 12


def chest_clip(n, opening):
    ks = lambda fr, **kw: key(fr, tween=True, **kw)  # noqa: E731
    return {"frames": n, "layers": [
        layer("back", span(1, n, shapes=CHEST_BACK + coins)),
        layer("lid", span(1, n, symbol=P + "ChestLid", scaleY=0.3 if opening else 1, y=26 if opening else 0,
                          tween=True, keys=[ks(min(8, n) if opening else n, scaleY=1 if opening else 0.3,
                                               y=0 if opening else 26)])),
        layer("lights2", span(1, n, name="lights2", symbol=P + "ChestLights2", alpha=0 if opening else 1,
                              tween=True, keys=[ks(n, alpha=1 if opening else 0)])),
        layer("item", span(1, n, name="item", symbol=P + "ChestItem", y=30 if opening else -40, tween=True,
                           keys=[ks(n, y=-40 if opening else 30)])),
        layer("lights", span(1, n, name="lights", symbol=P + "ChestLights", alpha=0 if opening else 1,
                             scale=0.5 if opening else 1, tween=True,
                             keys=[ks(n, alpha=1 if opening else 0, scale=1 if opening else 0.5)])),
        layer("front", span(1, n, shapes=CHEST_FRONT))]}


S[P + "ChestOpening"] = chest_clip(OPEN_N, True)
S[P + "ChestClosing"] = chest_clip(CLOSE_N, False)
S["ui.aiqinhai.TreasureBox"] = {"frames": 3, "stopped": True, "layers": [
    layer("clip", span(2, symbol=P + "ChestOpening"), span(3, symbol=P + "ChestClosing")),
    layer("closed", span(1, shapes=[shade(0, 4, 100, 10)] + CHEST_BACK + CHEST_FRONT + LID_SHUT))]}
S["ui.aiqinhai.DunPai"] = clip(1, layer("shield", span(1, shapes=[
    ell(0, -40, 40, 40, lin(0, -80, 0, 0, stop(0, "#ffe27a"), stop(1, "#d99a00")), st(5, GOLD_D)),
    ell(0, -40, 28, 28, BLUE, st(4, BLUE_D)),
    poly([(x, y - 40) for x, y in star_pts(8, 18, 7)], GOLD, st(3, GOLD_D))])))

# ---------------- the tent and the picnic ----------------
stripes = []
for i in range(8):
    x0 = -560 + i * 150
    stripes.append(poly([(x0, -330), (x0 + 150, -330), (x0 + 165, -250), (x0 - 10, -250)],
                        "#ffffff" if i % 2 else BLUE, st(4, BLUE_D)))
tent = [shade(40, 300, 620, 22),
        rect(-540, 90, 1170, 250, col(SAND_D, 0.25)),
        path("M -540 -250 V 300 M 620 -250 V 300 M 40 -330 V 300", None, st(12, WOOD_D)),
        poly([(-560, -330), (40, -440), (640, -330)], "#ffffff", st(5, BLUE_D)),
        path("M -560 -330 L 40 -440 L 640 -330", None, st(6, BLUE_D))] + stripes + [
        path(" ".join("M %s -250 q 37 30 75 0" % x for x in range(-570, 640, 75)), None, st(5, BLUE_D)),
        # the table between the seats
        rrect(180, -42, 256, 16, 6, WHITE, st(4, BLUE_D)), path("M 200 -28 L 190 150 M 416 -28 L 426 150", None,
                                                                st(7, WOOD_D)),
        # two deck chairs
        *[s for cx in (80, 547) for s in (
            path("M %s 150 L %s 60 L %s 40 L %s 130" % (cx - 40, cx - 10, cx + 40, cx + 10), None, st(7, WOOD_D)),
            poly([(cx - 44, 120), (cx + 40, 120), (cx + 30, 90), (cx - 50, 90)], "#ff8a3d", st(4, "#c2410c")),
            poly([(cx + 6, 92), (cx + 40, 92), (cx + 60, 10), (cx + 30, 0)], "#ff8a3d", st(4, "#c2410c")))]]
S["ui.aiqinhai.ShiWaiZhangPeng"] = clip(1, layer("tent", span(1, shapes=tent)))
TABLE = [shade(0, 20, 640, 20),
         rect(-600, -330, 1200, 40, lin(0, -330, 0, -290, stop(0, "#ffffff"), stop(1, "#dfe8f2")), st(5, BLUE_D)),
         path(" ".join("M %s -330 V -290" % x for x in range(-560, 600, 80)), None, st(20, "#8fc8ff", 0.6)),
         rect(-600, -292, 1200, 24, "#c58a4a", st(5, WOOD_D)),
         path("M -540 -270 V 0 M 540 -270 V 0 M -500 -270 V -10 M 500 -270 V -10", None, st(14, WOOD_D))]
S[P + "Meat"] = clip(1, layer("meat", span(1, shapes=[
    path("M -40 -6 Q -46 -34 -10 -36 Q 30 -40 40 -16 Q 44 0 20 0 L -30 0 Q -42 0 -40 -6 Z", "#b5452a",
         st(4, "#6e1f10")),
    path("M -20 -24 Q 0 -30 20 -20", None, st(4, "#ffb38a")), rect(36, -14, 26, 8, "#fff4e0", st(3, "#8d7a55"))])))
S[P + "Bread"] = clip(1, layer("bread", span(1, shapes=[
    path("M -46 0 Q -50 -40 0 -42 Q 50 -40 46 0 Z", lin(0, -42, 0, 0, stop(0, "#e8a650"), stop(1, "#b5742a")),
         st(4, "#7a4a1a")),
    path("M -24 -30 L -14 -16 M 0 -34 L 8 -18 M 22 -30 L 28 -16", None, st(4, "#fbe2b0"))])))
S[P + "TableContainer"] = {"frames": 1, "layers": [
    layer("plante1", span(1, name="plante1", symbol="ui.shiwai.Plante", x=-300, y=-340)),
    layer("plante2", span(1, name="plante2", symbol="ui.shiwai.Plante", x=260, y=-340)),
    layer("meat", span(1, name="meat", symbol="ui.aiqinhai.Meat", x=-300, y=-344)),
    layer("bread", span(1, name="bread", symbol="ui.aiqinhai.Bread", x=260, y=-344))]}
S["ui.aiqinhai.Meat"] = S.pop(P + "Meat")
S["ui.aiqinhai.Bread"] = S.pop(P + "Bread")
S["ui.aiqinhai.BoatDesk"] = clip(1, layer("table", span(1, shapes=TABLE)),
                                 layer("container", span(1, name="container", symbol=P + "TableContainer")))
PLATE = [ell(0, 4, 64, 18, "#dfe8f2", st(4, BLUE_D)), ell(0, 0, 46, 11, WHITE, st(3, BLUE_L))]
for n in (1, 2):
    S["ui.aiqinhai.Disk%d" % n] = clip(1, layer("plate", span(1, shapes=PLATE)))
S["ui.aiqinhai.ChaZi"] = clip(1, layer("fork", span(1, shapes=[
    rrect(-36, -4, 48, 8, 4, "#c9d3de", st(2, "#5a6470")),
    path("M 12 -6 H 40 M 12 -2 H 40 M 12 2 H 40 M 12 6 H 40", None, st(2.5, "#8d9aa8"))])))
S["ui.aiqinhai.Knife"] = clip(1, layer("knife", span(1, shapes=[
    rrect(-40, -4, 34, 8, 4, "#6e4a1f", st(2, "#3a2410")),
    path("M -6 -5 L 40 -3 Q 44 0 40 4 L -6 5 Z", "#dfe8f2", st(2, "#5a6470"))])))
DONUT_COLS = ("#ff8ab8", "#7a4a22", "#fff0a0", "#8fdcff")


def donut(c):
    return [ell(0, 0, 36, 22, "#e0a060", st(4, "#8d5a2b")),
            path("M -32 -4 Q -34 -20 0 -22 Q 34 -20 32 -4 Q 20 6 0 4 Q -20 6 -32 -4 Z", c, st(3, "#8d5a2b")),
            ell(0, -4, 10, 5, "#8d5a2b"),
            path(dots_d([(-18, -12, 2), (14, -14, 2), (22, -6, 2), (-10, -18, 2)]), "#ffffff")]


S["ui.aiqinhai.Donut"] = clip(1, layer("donut", span(1, shapes=donut(DONUT_COLS[0]))))
box = [shade(175, 176, 190, 12),
       path("M 0 -10 L 350 -10 L 330 -60 L 20 -60 Z", "#ffd6e6", st(4, "#c2185b")),
       rect(0, -10, 350, 184, "#ffe9f2", st(5, "#c2185b")),
       path("M 6 72 H 344", None, st(5, "#f4a6c4")),
       path("M 0 -10 L 350 -10", None, st(6, "#c2185b"))]
box_front = [rect(0, 150, 350, 26, "#ff8ab8", st(5, "#c2185b")),
             path(dots_d([(40 + i * 45, 163, 5) for i in range(7)]), "#ffffff")]
S[P + "DonutsIn"] = {"frames": 1, "layers": [
    layer("d%d" % i, span(1, symbol="ui.aiqinhai.Donut", x=x, y=y)) for i, (x, y) in
    enumerate(((70, 42 + 2), (170, 42 + 2), (270, 42 + 2), (110, 101 + 2), (230, 101 + 2)))]}
S["ui.aiqinhai.DonutsBox"] = clip(1, layer("box", span(1, shapes=[dict(s, **{}) for s in box])),
                                  layer("container", span(1, name="container", symbol=P + "DonutsIn")),
                                  layer("front", span(1, shapes=box_front)))
# The box art is drawn from x 0; centre it on the item's origin.
for lyr in S["ui.aiqinhai.DonutsBox"]["layers"]:
    lyr["spans"][0]["x"] = -175
    lyr["spans"][0]["y"] = -90
basket = [shade(0, 92, 110, 10),
          path("M -104 -30 Q -96 90 0 90 Q 96 90 104 -30 Z", lin(0, -30, 0, 90, stop(0, "#d9a05a"), stop(1, "#9a6424")),
               st(5, WOOD_D)),
          path("M -90 10 Q 0 30 90 10 M -80 50 Q 0 70 80 50", None, st(4, WOOD_D, 0.6)),
          path("M -90 -30 Q -80 -110 0 -110 Q 80 -110 90 -30", None, st(8, WOOD_D))]
basket_front = [path("M -106 -34 H 106", None, st(10, "#b5742a"))]
S["ui.aiqinhai.FruitBasket"] = clip(1, layer("basket", span(1, shapes=basket)),
                                    layer("container", span(1, name="container", symbol=P + "BasketIn")),
                                    layer("rim", span(1, shapes=basket_front)))
S[P + "BasketIn"] = {"frames": 1, "layers": []}
PIZZA = [ell(0, 0, 92, 50, "#f0b050", st(5, "#a0601a")), ell(0, -2, 80, 42, "#e4472e"),
         path(dots_d([(-40, -10, 9), (20, -20, 9), (40, 10, 9), (-10, 16, 9), (-50, 14, 7)]), "#a0202a"),
         path(dots_d([(-20, -18, 5), (30, -4, 5), (0, 2, 5), (-36, 4, 4)]), "#fff3b8")]
CUTS = [path("M -80 0 H 80 M -56 -30 L 56 30 M 56 -30 L -56 30 M 0 -42 V 42", None, st(4, "#a0601a"))]
box_closed = [shade(0, 40, 130, 12),
              path("M -120 0 L -90 -60 L 120 -60 L 120 0 Z", "#f4e0c0", st(5, "#a0784a")),
              rect(-120, 0, 240, 34, "#e8cfa4", st(5, "#a0784a")),
              ell(10, -30, 46, 18, col("#e4472e", 0.8)),
              path("M -20 -30 H 40", None, st(5, WHITE))]
box_open = [shade(0, 40, 130, 12), rect(-120, -20, 240, 54, "#e8cfa4", st(5, "#a0784a")),
            path("M -120 -20 L -100 -140 L 120 -140 L 120 -20", "#f4e0c0", st(5, "#a0784a"))]
S[P + "PizzaWhole"] = clip(1, layer("pizza", span(1, shapes=PIZZA)))
S[P + "PizzaCut"] = clip(1, layer("pizza", span(1, shapes=PIZZA + CUTS)))
S[P + "PizzaOpen"] = clip(1, layer("box", span(1, shapes=box_open)),
                          layer("s", span(1, name="s", symbol=P + "PizzaWhole", y=-6)),
                          layer("c", span(1, name="c", symbol=P + "PizzaCut", y=-6)))
S[P + "PizzaClosed"] = clip(1, layer("box", span(1, shapes=box_closed)))
S["ui.aiqinhai.PizzaBox"] = clip(1, layer("pizza", span(1, name="pizza", symbol=P + "PizzaOpen")),
                                 layer("box", span(1, name="box", symbol=P + "PizzaClosed")))

# ---------------- props, palms, lamps and the bin ----------------
BIN = [shade(0, 100, 84, 10),
       path("M -72 -60 L -60 96 L 60 96 L 72 -60 Z", lin(-72, 0, 72, 0, stop(0, "#3db7f5"), stop(1, BLUE)),
            st(5, BLUE_D)),
       path("M -40 -40 L -34 80 M 0 -40 V 80 M 40 -40 L 34 80", None, st(4, BLUE_D, 0.5))]
BIN_RIM = [rrect(-82, -70, 164, 18, 8, "#8fdcff", st(5, BLUE_D))]
CAT = [ell(0, 0, 44, 38, "#ffb13d", st(4, "#a0601a")),
       poly([(-40, -18), (-34, -56), (-12, -32)], "#ffb13d", st(4, "#a0601a")),
       poly([(40, -18), (34, -56), (12, -32)], "#ffb13d", st(4, "#a0601a")),
       ell(-15, -4, 7, 9, "#2b2b2b"), ell(15, -4, 7, 9, "#2b2b2b"),
       ell(-13, -7, 2.5, 3, WHITE), ell(17, -7, 2.5, 3, WHITE),
       poly([(-5, 8), (5, 8), (0, 13)], "#ff6f91"),
       path("M -30 12 H -56 M -30 18 L -54 26 M 30 12 H 56 M 30 18 L 54 26", None, st(2, "#7a4a1a")),
       path("M -20 -26 L -14 -14 M 0 -30 V -16 M 20 -26 L 14 -14", None, st(4, "#e08a1a"))]
S[P + "Cat"] = clip(1, layer("cat", span(1, shapes=CAT)))
BIN_N = 20
S["ui.aiqinhai.LaJiTong"] = {"frames": BIN_N, "layers": [
    layer("back", span(1, BIN_N, shapes=[ell(0, -60, 70, 12, "#13325e")])),
    layer("cat", span(1, symbol=P + "Cat", y=-20, alpha=0),
          span(2, BIN_N, symbol=P + "Cat", y=-20, tween=True,
               keys=[key(7, y=-100, tween=True), key(9, y=-92, rotation=-8, tween=True),
                     key(13, y=-100, rotation=8, tween=True), key(16, y=-96, tween=True), key(BIN_N, y=-20)])),
    layer("body", span(1, BIN_N, shapes=BIN + BIN_RIM))]}
S["ui.aiqinhai.DaWuZei"] = clip(1, layer("squid", span(1, shapes=[
    shade(0, 76, 160, 10),
    *[path("M %s 20 Q %s 70 %s 76" % (x, x + 30 * (1 if x < 0 else -1), x + 50 * (1 if x < 0 else -1)), None,
           st(18, "#b0509a")) for x in (-120, -70, -20, 30, 80, 130)],
    path("M -160 10 Q -150 -80 0 -78 Q 120 -78 166 0 Q 120 40 0 40 Q -150 40 -160 10 Z",
         lin(0, -78, 0, 40, stop(0, "#e07ac8"), stop(1, "#a0408a")), st(6, "#6a1a5a")),
    ell(70, -20, 20, 22, WHITE, st(4, "#6a1a5a")), ell(76, -18, 9, 11, "#2b2b2b"),
    path(dots_d([(-100, -30, 8), (-60, -50, 6), (-20, -30, 9), (10, -56, 6)]), "#f4b0e4")])))
flowers = []
for i in range(18):
    fx = -380 + i * 45
    fy = -40 - 30 * math.sin(i * 1.3) - 20
    c = ("#ff5fa2", "#ffd23f", "#ffffff", "#ff8a3d")[i % 4]
    flowers += [path("M %s 40 Q %s %s %s %s" % (fx, fx + 6, (fy + 40) / 2, fx, fy), None, st(4, "#1f7a30")),
                path(dots_d([(fx + 11 * math.cos(a), fy + 11 * math.sin(a), 8) for a in
                             (k * math.pi * 2 / 5 for k in range(5))]), c, st(2, "#8d3a5a")),
                ell(fx, fy, 6, 6, "#ffb13d")]
S["ui.aiqinhai.HuaTan"] = clip(1, layer("bed", span(1, shapes=[
    shade(0, 130, 420, 12),
    path("M -414 20 Q -400 -30 0 -36 Q 400 -30 414 20 L 400 120 Q 0 140 -400 120 Z", "#7a4e22", st(6, "#4a2e12")),
    path("M -414 20 Q 0 50 414 20 L 400 120 Q 0 140 -400 120 Z", WALL, st(6, WALL_D)),
    path("M -400 60 Q 0 88 400 60", None, st(8, BLUE))] + flowers)))
GULL = [ell(0, -70, 40, 24, WHITE, st(4, "#5a6470")), ell(34, -92, 18, 16, WHITE, st(4, "#5a6470")),
        poly([(48, -94), (70, -88), (48, -84)], "#ffb13d", st(2, "#a0601a")), ell(38, -96, 3.5, 3.5, "#2b2b2b"),
        path("M -10 -48 L -14 -30 M 10 -48 L 12 -30", None, st(4, "#ffb13d"))]
POST = [shade(0, 108, 40, 8), rect(-18, -30, 36, 140, "#a36a34", st(4, WOOD_D)),
        path("M -18 0 H 18 M -18 40 H 18 M -18 80 H 18", None, st(3, WOOD_D, 0.6))]
S["ui.aiqinhai.Bird"] = {"frames": 2, "stopped": True, "layers": [
    layer("post", span(1, 2, shapes=POST)),
    layer("gull", span(1, shapes=GULL + [path("M -30 -74 Q 0 -60 20 -70", "#dfe8f2", st(4, "#5a6470"))]),
          span(2, shapes=GULL + [path("M -10 -80 Q -60 -140 -70 -108 Q -40 -90 -10 -70 Z", "#dfe8f2",
                                      st(4, "#5a6470")),
                                 path("M 10 -80 Q 20 -150 -10 -130 Q -10 -100 8 -70 Z", "#dfe8f2",
                                      st(4, "#5a6470"))]))]}
# The street lamp: its foot at y 190, the lantern round y -200 (the night layer's hole matches).
LAMP_POST = [shade(0, 192, 40, 8), rect(-22, 160, 44, 32, BLUE_D), rect(-8, -170, 16, 340, "#2b4c7e"),
             path("M -8 -160 Q -40 -160 -40 -190", None, st(6, "#2b4c7e"))]
LANTERN = [poly([(-34, -180), (34, -180), (26, -236), (-26, -236)], None, st(6, "#2b4c7e")),
           poly([(-40, -236), (40, -236), (0, -270)], "#2b4c7e")]
S[P + "LampGlow"] = clip(1, layer("glow", span(1, shapes=[glow(0, -208, 90, 80, 0.9),
                                                       poly([(-30, -182), (30, -182), (24, -234), (-24, -234)],
                                                            "#fff3a0")])))
LAMP_N = 60
S[P + "LampAni"] = {"frames": LAMP_N, "layers": [
    layer("glass", span(1, LAMP_N, shapes=[poly([(-30, -182), (30, -182), (24, -234), (-24, -234)],
                                                  col("#cfe6ff", 0.8))])),
    layer("glow", span(1, LAMP_N, symbol=P + "LampGlow", alpha=0, tween=True,
                       keys=[key(31, alpha=1, tween=True), key(LAMP_N, alpha=0)])),
    layer("lantern", span(1, LAMP_N, shapes=LANTERN))]}
S["ui.aiqinhai.LuDeng"] = clip(1, layer("post", span(1, shapes=LAMP_POST)),
                               layer("ani", span(1, name="ani", symbol=P + "LampAni")))
# The palms: "ani" holds the tree with its crown at (27, -110) in ani's coordinates, swaying about its foot.
PALM_N = 24
for n, (h, ani_y) in ((1, (400, -58)), (2, (520, -112))):
    foot = (-3, -110 + h)
    S[P + "Palm%d" % n] = clip(1, layer("palm", span(1, shapes=palm_art(h=h, lean=30))))
    S[P + "Coconut%d" % n] = clip(1, layer("nut", span(1, shapes=[ell(0, 0, 16, 16, "#7a4a22", st(3, "#3a2410"))])))
    rots = [(1, 0), (4, -6), (8, 6), (12, -5), (15, 4), (18, -3), (21, 2), (PALM_N, 0)]
    S[P + "PalmAni%d" % n] = {"frames": PALM_N, "layers": [
        layer("palm", span(1, PALM_N, symbol=P + "Palm%d" % n, x=foot[0], y=foot[1], tween=True,
                           keys=[key(f, rotation=rot, tween=True) for f, rot in rots[1:]])),
        layer("coconut", span(1, 14, symbol=P + "Coconut%d" % n, x=27, y=-110))]}
    S["ui.aiqinhai.YeZiShu%d" % n] = clip(1, layer("ani", span(1, name="ani", symbol=P + "PalmAni%d" % n,
                                                               y=ani_y)))

write("world-aiqinhai-items.json", S)
