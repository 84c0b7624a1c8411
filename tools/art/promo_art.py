#!/usr/bin/env python3
# Generates the promotion art: the tiles of the promotion column, the in-house ad's pictures and the
# reachability view's progress bar (assets/document/promo.json), the sibling-app map package
# (assets/map/map.json) and the stand-in server's tile pictures (tests/data/standin/crosspromo.json).
import math
import os

from artlib import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
args = begin("map", "standin")
MAP_DIR = args.map or os.path.join(ROOT, "assets", "map")
STANDIN_DIR = args.standin or os.path.join(ROOT, "tests", "data", "standin")

WHITE = "#ffffff"
LANGS = (1, 2, 3)


def tri(en, zh, tw):
    return {1: en, 2: zh, 3: tw}


# =====================================================================
# Small pictures shared by the tiles, the ads and the map
# =====================================================================
def house(x, y, w, h, wall, roof, door="#8d5524"):
    """A little house standing on (x, y) (bottom centre)."""
    return [
        rect(x - w / 2, y - h, w, h, wall, st(5)),
        poly([(x - w / 2 - 16, y - h + 4), (x, y - h - w * 0.55), (x + w / 2 + 16, y - h + 4)], roof, st(5)),
        rrect(x - w * 0.14, y - h * 0.52, w * 0.28, h * 0.52, 8, door, st(4)),
        rrect(x - w * 0.4, y - h * 0.8, w * 0.18, w * 0.18, 4, "#bfe9ff", st(3)),
        rrect(x + w * 0.22, y - h * 0.8, w * 0.18, w * 0.18, 4, "#bfe9ff", st(3)),
    ]


def tree(x, y, s=1.0, leaf="#5cc45f"):
    return [
        rrect(x - 9 * s, y - 70 * s, 18 * s, 70 * s, 6 * s, "#9c6b3c", st(4)),
        ell(x, y - 96 * s, 48 * s, 44 * s, leaf, st(4)),
        ell(x - 16 * s, y - 108 * s, 14 * s, 10 * s, col(WHITE, 0.35)),
    ]


def plane(x, y, s=1.0, body=WHITE, wing="#ff5a5f"):
    return [
        poly([(x - 10 * s, y - 8 * s), (x + 30 * s, y - 8 * s), (x + 2 * s, y - 44 * s), (x - 22 * s, y - 44 * s)],
             wing, st(4)),
        rrect(x - 90 * s, y - 16 * s, 180 * s, 36 * s, 18 * s, body, st(4)),
        path("M %s %s L %s %s L %s %s Z" % (r(x - 76 * s), r(y - 10 * s), r(x - 96 * s), r(y - 52 * s),
                                           r(x - 66 * s), r(y - 14 * s)), wing, st(4)),
        ell(x + 60 * s, y - 2 * s, 10 * s, 8 * s, "#8fdcff"),
        ell(x + 30 * s, y - 2 * s, 7 * s, 7 * s, "#8fdcff"),
        ell(x + 8 * s, y - 2 * s, 7 * s, 7 * s, "#8fdcff"),
        ell(x - 14 * s, y - 2 * s, 7 * s, 7 * s, "#8fdcff"),
    ]


def doll(x, y, s, dress, hair):
    """A small smiling doll standing on (x, y)."""
    return [
        ell(x, y - 92 * s, 34 * s, 34 * s, hair, st(4)),
        rrect(x - 34 * s, y - 96 * s, 68 * s, 40 * s, 14 * s, hair, st(4)),
        poly([(x - 26 * s, y), (x + 26 * s, y), (x + 14 * s, y - 58 * s), (x - 14 * s, y - 58 * s)], dress, st(4)),
        ell(x, y - 82 * s, 26 * s, 26 * s, "#ffd9b8", st(4)),
        path("M %s %s Q %s %s %s %s Z" % (r(x - 26 * s), r(y - 88 * s), r(x), r(y - 126 * s), r(x + 26 * s),
                                          r(y - 88 * s)), hair),
        ell(x - 9 * s, y - 80 * s, 3.5 * s, 4.5 * s, "#3b2a20"),
        ell(x + 9 * s, y - 80 * s, 3.5 * s, 4.5 * s, "#3b2a20"),
        ell(x - 17 * s, y - 70 * s, 6 * s, 4 * s, col("#ff8a80", 0.7)),
        ell(x + 17 * s, y - 70 * s, 6 * s, 4 * s, col("#ff8a80", 0.7)),
        path("M %s %s Q %s %s %s %s" % (r(x - 8 * s), r(y - 70 * s), r(x), r(y - 63 * s), r(x + 8 * s),
                                        r(y - 70 * s)), None, st(3, "#c0392b")),
    ]


# =====================================================================
# promo.json: tiles, ads, progress bar, collection button
# =====================================================================
promo = {}

# The slot that receives a tile's picture: empty, the picture goes in at (0, 0).
promo["CrossPromoSlot"] = clip(1)


def tile(face, rim):
    return clip(1,
        layer("shadow", span(1, shapes=[rrect(-100, -92, 200, 200, 44, col("#000000", 0.2))])),
        layer("face", span(1, shapes=[rrect(-100, -100, 200, 200, 44, face, st(8, WHITE)),
                                      rrect(-86, -86, 172, 172, 34, rim)])),
        layer("picture", span(1, name="c", symbol="CrossPromoSlot")),
        layer("shine", span(1, shapes=[path("M -80 -60 Q -78 -82 -56 -84 L 10 -84 Q -60 -70 -80 -20 Z",
                                            col(WHITE, 0.35))])))


promo["TPL_CP1"] = tile("#ffb03b", "#ffd36b")
promo["TPL_CP2"] = tile("#3fa9f5", "#8fd3ff")

# The medal collection button (two frames: plain and with its new-medal dot); never shown here.
promo["CrossPromo_Collection"] = clip(2,
    layer("face", span(1, 2, shapes=[ell(0, 7, 62, 62, col("#000000", 0.18)), ell(0, 0, 62, 62, "#ffc93c", st(8, WHITE)),
                                     poly(star_pts(5, 30, 13), WHITE)])),
    layer("dot", span(2, shapes=[ell(40, -40, 16, 16, "#ff3b30", st(4, WHITE))])),
    layer("stop", span(1, 2, shapes=[rect(0, 0, 1, 1, col(WHITE, 0))])))
promo["CrossPromo_Collection"]["stopped"] = True

# The download progress bar: frame p + 1 shows p percent.
promo["controller.NetworkMonitorBar"] = {"frames": 101, "stopped": True, "layers": [
    layer("track", span(1, 101, shapes=[rrect(0, -18, 500, 36, 18, col("#000000", 0.25), st(4, WHITE))])),
    layer("fill", span(1, 101, shapes=[rrect(0, -14, 500, 28, 14, "#ffe066")], scaleX=0.001, tween=True,
                       keys=[key(101, scaleX=1)]))]}

# The in-house ad's close button (its centre at (74, 74)) and the download sign.
promo["ADS_CLOSE"] = clip(1, layer("x", span(1, shapes=[
    ell(74, 80, 44, 44, col("#000000", 0.25)), ell(74, 74, 44, 44, "#ff5a5f", st(7, WHITE)),
    path("M 58 58 L 90 90 M 90 58 L 58 90", None, st(10, WHITE))])))
promo["ADS_DOWNLOAD"] = clip(1,
    layer("sign", span(1, shapes=[
        rrect(0, 8, 300, 110, 55, col("#000000", 0.2)),
        rrect(0, 0, 300, 110, 55, lin(0, 0, 0, 110, stop(0, "#7ee06f"), stop(1, "#2fa84f")), st(7, WHITE)),
        ell(62, 55, 34, 34, WHITE),
        poly([(50, 36), (74, 36), (74, 54), (88, 54), (62, 80), (36, 54), (50, 54)], "#2fa84f"),
        poly([(x + 280, y + 12) for x, y in star_pts(5, 22, 10)], "#ffe066", st(3, WHITE))])),
    layer("label", span(1, text=txt("GET", 46, WHITE, [100, 28, 180, 56]))))


def school(x, y):
    return [
        rect(x - 230, y - 220, 460, 220, "#ffd54f", st(6)),
        poly([(x - 250, y - 216), (x, y - 330), (x + 250, y - 216)], "#ef5350", st(6)),
        rect(x - 44, y - 420, 88, 110, "#ffd54f", st(6)),
        poly([(x - 60, y - 416), (x, y - 480), (x + 60, y - 416)], "#ef5350", st(6)),
        ell(x, y - 368, 30, 30, WHITE, st(5)),
        path("M %s %s L %s %s L %s %s" % (x, y - 390, x, y - 368, x + 16, y - 360), None, st(5)),
        rrect(x - 44, y - 120, 88, 120, 10, "#8d5524", st(5)),
    ] + [rrect(x + dx, y - 180, 70, 60, 8, "#bfe9ff", st(4)) for dx in (-200, -120, 50, 130)]


def hospital(x, y):
    return [
        rect(x - 240, y - 300, 480, 300, WHITE, st(6)),
        rect(x - 240, y - 320, 480, 30, "#4fc3f7", st(6)),
        rrect(x - 50, y - 280, 100, 100, 14, "#ff5a5f", st(5)),
        rect(x - 14, y - 266, 28, 72, WHITE),
        rect(x - 36, y - 244, 72, 28, WHITE),
        rrect(x - 60, y - 120, 120, 120, 10, "#80deea", st(5)),
    ] + [rrect(x + dx, y - dy, 64, 56, 8, "#bfe9ff", st(4)) for dx in (-210, -130, 70, 150) for dy in (160, 260)
         if not (dy == 260 and -70 < dx < 70)]


def ad_picture(title, tag, scene, face, glow):
    """A poster over the middle of the design stage, drawn in the picture's own space (placed at (-15, -32))."""
    ox, oy = 15, 32  # design point (0, 0) in the picture's space
    x0, y0, w, h = ox + 200, oy + 110, 1520, 860
    shapes = [
        rrect(x0, y0 + 14, w, h, 70, col("#000000", 0.3)),
        rrect(x0, y0, w, h, 70, lin(0, y0, 0, y0 + h, stop(0, face), stop(1, glow)), st(12, WHITE)),
        hills(x0 + 30, x0 + w - 30, y0 + h - 230, 30, 245, y0 + h - 70, "#7cd35b"),
        rrect(x0 + 30, y0 + h - 120, w - 60, 90, 40, "#7cd35b"),
        ell(x0 + 220, y0 + 170, 80, 80, "#fff176", st(5, "#ffb300")),
        ell(x0 + 470, y0 + 330, 90, 40, col(WHITE, 0.9)), ell(x0 + 540, y0 + 310, 70, 40, col(WHITE, 0.9)),
        ell(x0 + 1330, y0 + 340, 90, 36, col(WHITE, 0.9)),
    ] + scene(x0 + 560, y0 + h - 150) + doll(x0 + 950, y0 + h - 110, 1.5, "#ab47bc", "#5d4037") + \
        doll(x0 + 1110, y0 + h - 110, 1.35, "#29b6f6", "#f9a825") + tree(x0 + 150, y0 + h - 120, 1.6) + \
        tree(x0 + 1380, y0 + h - 140, 1.3, "#43a047")
    return clip(1,
        layer("poster", span(1, shapes=shapes)),
        layer("title", span(1, text=txt(title, 92, WHITE, [x0 + 500, y0 + 40, 980, 120]))),
        layer("tag", span(1, shapes=[rrect(x0 + 700, y0 + 168, 580, 72, 36, col("#000000", 0.25))]),
              ),
        layer("tagtext", span(1, text=txt(tag, 44, "#fffde7", [x0 + 700, y0 + 180, 580, 52]))))


promo["ADS_PINDRA_EN"] = ad_picture("Lumbrel School", "Learn, draw and play!", school, "#7fd3ff", "#c8f0ff")
promo["ADS_PINDRA_ZH"] = ad_picture("品德拉学校", "学习、画画、一起玩！", school, "#7fd3ff", "#c8f0ff")
promo["ADS_MARVU_EN"] = ad_picture("Lumbrel Hospital", "Care for every friend!", hospital, "#ffb3c7", "#ffe3ea")
promo["ADS_MARVU_ZH"] = ad_picture("马尔乌医院", "照顾每一位小朋友！", hospital, "#ffb3c7", "#ffe3ea")
write("promo.json", promo)

# =====================================================================
# The stand-in server's tile pictures (a resource package of the app information)
# =====================================================================
ICONS = [
    ("icon_town", "#ff8a80", lambda: house(0, 60, 90, 70, "#ffccbc", "#e53935")),
    ("icon_hospital", "#80deea", lambda: [rrect(-60, -60, 120, 120, 24, WHITE, st(5)), rect(-14, -44, 28, 88, "#ff5a5f"),
                                          rect(-44, -14, 88, 28, "#ff5a5f")]),
    ("icon_school", "#fff176", lambda: [rrect(-62, -30, 124, 90, 10, "#ffd54f", st(5)),
                                        poly([(-72, -28), (0, -78), (72, -28)], "#ef5350", st(5)),
                                        ell(0, -30, 16, 16, WHITE, st(4)), rrect(-16, 18, 32, 42, 6, "#8d5524", st(4))]),
    ("icon_farm", "#a5d6a7", lambda: [rect(-56, -20, 80, 80, "#e53935", st(5)),
                                      poly([(-66, -18), (-16, -62), (34, -18)], "#b71c1c", st(5)),
                                      rrect(34, -50, 34, 110, 16, "#cfd8dc", st(5)),
                                      path("M -40 60 L -40 20 L 8 20 L 8 60 M -40 20 L 8 60 M 8 20 L -40 60", None,
                                           st(4, WHITE))]),
    ("icon_harbour", "#90caf9", lambda: [path("M -70 10 L 70 10 L 46 50 L -46 50 Z", "#ff7043", st(5)),
                                         rect(-4, -70, 8, 80, "#8d6e63"),
                                         poly([(6, -64), (56, 0), (6, 0)], WHITE, st(4)),
                                         path("M -80 62 Q -40 48 0 62 Q 40 76 80 62", None, st(6, WHITE))]),
    ("icon_castle", "#ce93d8", lambda: [rect(-60, -30, 120, 90, "#b0bec5", st(5)),
                                        rect(-74, -70, 34, 130, "#90a4ae", st(5)), rect(40, -70, 34, 130, "#90a4ae", st(5)),
                                        poly([(-80, -68), (-57, -100), (-34, -68)], "#7e57c2", st(4)),
                                        poly([(34, -68), (57, -100), (80, -68)], "#7e57c2", st(4)),
                                        path("M -20 60 L -20 20 Q 0 0 20 20 L 20 60 Z", "#6d4c41", st(4))]),
    ("icon_airport", "#b3e5fc", lambda: plane(0, 10, 0.75)),
]
res_layers = []
for i, (name, face, draw) in enumerate(ICONS):
    res_layers.append(layer(name, span(1, name=name, x=220 * i, shapes=[
        rrect(-80, -80, 160, 160, 36, face, st(6, WHITE))] + draw())))
write("crosspromo.json", {"CrossPromoRes": clip(1, *res_layers)}, STANDIN_DIR)

# =====================================================================
# map.json: the sibling-app map package
# =====================================================================
MAP_W, MAP_H = 8130, 1080
SPACING = 580
PLACE_X = [330 + SPACING * (i - 1) for i in range(1, 15)]
PLACE_Y = [730 if i % 2 else 640 for i in range(1, 15)]  # where each building stands
NAMES = {
    1: tri("Dwenna Town", "温娜小镇", "溫娜小鎮"),
    2: tri("Marvu Hospital", "马尔乌医院", "馬爾烏醫院"),
    3: tri("Pindra School", "品德拉学校", "品德拉學校"),
    4: tri("Gollin Farm", "戈林农场", "戈林農場"),
    5: tri("Nerrow Harbour", "内罗港口", "內羅港口"),
    6: tri("Ulvar Castle", "乌尔瓦城堡", "烏爾瓦城堡"),
    7: tri("Jorvel Airport", "乔维机场", "喬維機場"),
    8: tri("Vimsy Market", "维姆西超市", "維姆西超市"),
    9: tri("Trusk Park", "特拉斯克乐园", "特拉斯克樂園"),
}
SOON = tri("Coming soon", "敬请期待", "敬請期待")
BADGES = range(1, 9)  # editions with a store link have a download badge

m = {}


def town(x, y):
    return (house(x - 120, y, 120, 110, "#ffccbc", "#e53935") + house(x + 40, y - 10, 140, 140, "#fff9c4", "#1e88e5") +
            house(x + 170, y, 100, 90, "#c8e6c9", "#8e24aa") + tree(x - 200, y, 0.9))


def farm(x, y):
    return [
        rect(x - 170, y - 200, 240, 200, "#e53935", st(6)),
        poly([(x - 190, y - 196), (x - 50, y - 300), (x + 90, y - 196)], "#b71c1c", st(6)),
        path("M %s %s L %s %s L %s %s L %s %s Z M %s %s L %s %s M %s %s L %s %s" % (
            x - 100, y, x - 100, y - 110, x + 0, y - 110, x + 0, y, x - 100, y - 110, x, y, x, y - 110, x - 100, y),
             "#ffffff", st(5)),
        rrect(x + 100, y - 300, 90, 300, 44, "#cfd8dc", st(6)),
        ell(x + 145, y - 300, 45, 24, "#90a4ae", st(5)),
        rect(x - 250, y - 40, 60, 40, "#fbc02d", st(4)), rect(x - 230, y - 70, 60, 34, "#fbc02d", st(4)),
    ]


def harbour(x, y):
    stripes = []
    for k in range(5):
        stripes.append(poly([(x - 60 + k * 6, y - 60 * k), (x + 60 - k * 6, y - 60 * k),
                             (x + 60 - (k + 1) * 6, y - 60 * (k + 1)), (x - 60 + (k + 1) * 6, y - 60 * (k + 1))],
                            "#e53935" if k % 2 == 0 else WHITE, st(5)))
    return [rect(x - 220, y - 30, 440, 30, "#a1887f", st(5))] + stripes + [
        rect(x - 40, y - 360, 80, 60, "#fff59d", st(5)),
        poly([(x - 56, y - 356), (x, y - 410), (x + 56, y - 356)], "#e53935", st(5)),
        rect(x + 120, y - 120, 110, 90, "#4fc3f7", st(5)),
        poly([(x + 110, y - 118), (x + 175, y - 160), (x + 240, y - 118)], "#0277bd", st(5)),
    ]


def castle(x, y):
    out = [rect(x - 170, y - 240, 340, 240, "#b0bec5", st(6))]
    for dx in (-200, 140):
        out += [rect(x + dx, y - 340, 60, 340, "#90a4ae", st(6)),
                poly([(x + dx - 14, y - 336), (x + dx + 30, y - 420), (x + dx + 74, y - 336)], "#7e57c2", st(6)),
                rect(x + dx + 28, y - 470, 4, 50, "#5d4037"),
                poly([(x + dx + 32, y - 470), (x + dx + 72, y - 456), (x + dx + 32, y - 442)], "#ffca28", st(3))]
    for k in range(6):
        out.append(rect(x - 170 + k * 60, y - 270, 40, 34, "#b0bec5", st(5)))
    out += [path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (x - 50, y, x - 50, y - 100, x, y - 160, x + 50,
                                                             y - 100, x + 50, y), "#6d4c41", st(6)),
            ell(x - 100, y - 170, 22, 30, "#37474f"), ell(x + 100, y - 170, 22, 30, "#37474f")]
    return out


def airport(x, y):
    return [
        rrect(x - 250, y - 160, 500, 160, 30, "#e3f2fd", st(6)),
        path("M %s %s Q %s %s %s %s" % (x - 250, y - 150, x, y - 250, x + 250, y - 150), "#90caf9", st(6)),
        rect(x + 150, y - 380, 50, 230, "#eceff1", st(6)),
        rrect(x + 120, y - 440, 110, 70, 20, "#4fc3f7", st(6)),
        rect(x - 250, y - 20, 500, 20, "#607d8b"),
    ] + [rrect(x + dx, y - 120, 70, 60, 10, "#bfe9ff", st(4)) for dx in (-220, -130, -40, 50)] + plane(x - 60, y - 190,
                                                                                                       0.9)


def market(x, y):
    out = [rect(x - 220, y - 220, 440, 220, "#fff8e1", st(6))]
    for k in range(8):
        out.append(path("M %s %s L %s %s L %s %s Q %s %s %s %s Z" % (
            x - 240 + k * 60, y - 260, x - 180 + k * 60, y - 260, x - 180 + k * 60, y - 210, x - 210 + k * 60,
            y - 190, x - 240 + k * 60, y - 210), "#ef5350" if k % 2 == 0 else WHITE, st(4)))
    out += [rrect(x - 180, y - 280, 360, 50, 20, "#43a047", st(5)),
            rrect(x - 60, y - 150, 120, 150, 10, "#80deea", st(5)),
            rrect(x - 190, y - 160, 100, 90, 8, "#ffe082", st(4)), rrect(x + 90, y - 160, 100, 90, 8, "#ffe082", st(4)),
            ell(x - 140, y - 120, 18, 18, "#ff7043"), ell(x + 140, y - 120, 18, 18, "#66bb6a")]
    return out


def park(x, y):
    return [rect(x - 200, y - 40, 400, 40, "#8d6e63", st(5)),
            poly([(x - 70, y - 40), (x, y - 240), (x + 70, y - 40)], None, st(12, "#ab47bc")),
            rrect(x + 120, y - 160, 120, 120, 16, "#ffb74d", st(5)),
            poly([(x + 110, y - 156), (x + 180, y - 220), (x + 250, y - 156)], "#e91e63", st(5))]


def soon(x, y, k):
    """A plot waiting for its building: a fenced site with a crane, or a big wrapped surprise box."""
    out = [rrect(x - 220, y - 30, 440, 40, 16, "#d7ccc8", st(5))]
    if k % 2 == 0:
        for px in range(-200, 221, 50):
            out.append(rect(x + px - 6, y - 90, 12, 80, "#ffb74d", st(3)))
        out += [rect(x - 210, y - 80, 420, 14, "#ffe0b2", st(3)),
                rect(x + 90, y - 420, 24, 400, "#ffca28", st(5)),
                rect(x - 120, y - 420, 300, 22, "#ffca28", st(5)),
                path("M %s %s L %s %s" % (x - 90, y - 398, x - 90, y - 300), None, st(4, "#455a64")),
                rrect(x - 116, y - 300, 52, 40, 6, "#8d6e63", st(4)),
                rrect(x - 140, y - 110, 90, 80, 8, "#a1887f", st(4)),
                ell(x - 10, y - 220, 70, 70, col(WHITE, 0.85), st(5))]
    else:
        box = ["#ab47bc", "#26a69a", "#ef5350"][k % 3]
        out += [rrect(x - 150, y - 290, 300, 270, 18, box, st(6)),
                rect(x - 24, y - 290, 48, 270, "#ffe066", st(4)),
                rect(x - 150, y - 180, 300, 40, "#ffe066", st(4)),
                ell(x - 50, y - 320, 50, 30, "#ffe066", st(5)), ell(x + 50, y - 320, 50, 30, "#ffe066", st(5)),
                ell(x, y - 312, 20, 20, "#ffca28", st(5))]
        out += [poly([(px + x, py + y - 420) for px, py in star_pts(5, 18, 8)], "#fff59d", st(3, "#f9a825"))
                for x in (x - 190, x + 190)]
    return out


def q_mark(x, y, k):
    if k % 2 == 0:
        return txt("?", 96, "#7e57c2", [x - 60, y - 280, 120, 110])
    return txt("?", 120, WHITE, [x - 60, y - 270, 120, 130])


PLACE_ART = {1: town, 2: hospital, 3: school, 4: farm, 5: harbour, 6: castle, 7: airport, 8: market, 9: park}

# The signs: a wooden board on a post, its name in the device's language (frames 1 en, 2 zh-cn, 3 zh-tw).
for i in range(1, 15):
    names = NAMES.get(i, SOON)
    board = "#ffcc80" if i in NAMES else "#b39ddb"
    own = i == 7
    sign = clip(3,
        layer("post", span(1, 3, shapes=[rect(-10, 30, 20, 80, "#8d6e63", st(4))])),
        layer("board", span(1, 3, shapes=[rrect(-200, -46, 400, 92, 30, board, st(6, "#6d4c41")),
                                          rrect(-186, -34, 372, 68, 22, col(WHITE, 0.25))] +
                            ([poly([(x, y - 70) for x, y in star_pts(5, 26, 11)], "#ffe066", st(4, "#f57f17"))]
                             if own else []))),
        layer("name", *[span(f, text=txt(names[f], 36 if f == 1 else 42, "#4e342e", [-190, -24, 380, 50]))
                        for f in LANGS]))
    sign["stopped"] = True
    m["LumbrelSign%d" % i] = sign

badge = clip(3,
    layer("disc", span(1, 3, shapes=[
        ell(0, 6, 56, 56, col("#000000", 0.2)), ell(0, 0, 56, 56, lin(0, -56, 0, 56, stop(0, "#7ee06f"),
                                                                      stop(1, "#2fa84f")), st(6, WHITE)),
        poly([(-12, -34), (12, -34), (12, -8), (28, -8), (0, 20), (-28, -8), (-12, -8)], WHITE)])),
    layer("word", *[span(f, text=txt(w, 22, WHITE, [-50, 22, 100, 28])) for f, w in
                    ((1, "GET"), (2, "下载"), (3, "下載"))]))
badge["stopped"] = True
m["LumbrelBadge"] = badge

# ---------- ambient animations ----------
FR = 96


def loop_clip(shapes, keys, frames=FR, **tr):
    return clip(frames, layer("a", span(1, frames, shapes=shapes, tween=True, keys=keys, **tr)))


m["LumbrelCloud"] = loop_clip([ell(-80, 10, 70, 44, col(WHITE, 0.95)), ell(0, -10, 90, 60, col(WHITE, 0.95)),
                               ell(90, 10, 70, 44, col(WHITE, 0.95)), rrect(-140, 0, 290, 50, 25, col(WHITE, 0.95))],
                              [key(FR // 2, True, x=60), key(FR, x=0)], frames=FR * 2, x=0)
m["LumbrelBird"] = clip(12,
    layer("wings", span(1, 6, shapes=[path("M -30 0 Q -15 -20 0 0 Q 15 -20 30 0", None, st(6, "#37474f"))]),
          span(7, 12, shapes=[path("M -30 -8 Q -15 8 0 0 Q 15 8 30 -8", None, st(6, "#37474f"))])))
m["LumbrelBirds"] = clip(FR * 2, layer("flock", span(1, FR * 2, symbol="LumbrelBird", tween=True,
                                                       keys=[key(FR, True, x=300, y=-40), key(FR * 2, x=0, y=0)])),
                         layer("flock2", span(1, FR * 2, symbol="LumbrelBird", x=70, y=30, scale=0.7, tween=True,
                                              keys=[key(FR, True, x=380, y=0), key(FR * 2, x=70, y=30)])))
m["LumbrelBoat"] = loop_clip([path("M -90 0 L 90 0 L 60 40 L -60 40 Z", "#ff7043", st(5)),
                              rect(-4, -110, 8, 110, "#6d4c41"),
                              poly([(6, -104), (70, -10), (6, -10)], WHITE, st(4)),
                              poly([(-6, -90), (-56, -10), (-6, -10)], "#fff59d", st(4))],
                             [key(24, True, y=-10, rotation=3), key(48, True, y=0, rotation=0),
                              key(72, True, y=-8, rotation=-3), key(FR, y=0, rotation=0)])
m["LumbrelBlades"] = clip(48, layer("blades", span(1, 48, tween=True, keys=[key(48, rotation=352.5)], shapes=[
    poly([(-8, 0), (8, 0), (14, -120), (-14, -120)], "#fff8e1", st(4)),
    poly([(0, -8), (0, 8), (120, 14), (120, -14)], "#fff8e1", st(4)),
    poly([(-8, 0), (8, 0), (14, 120), (-14, 120)], "#fff8e1", st(4)),
    poly([(0, -8), (0, 8), (-120, 14), (-120, -14)], "#fff8e1", st(4)),
    ell(0, 0, 16, 16, "#8d6e63", st(4))])))
m["LumbrelWindmill"] = clip(48,
    layer("tower", span(1, 48, shapes=[poly([(-40, 0), (40, 0), (22, -220), (-22, -220)], "#ffe0b2", st(5)),
                                       rrect(-14, -60, 28, 60, 10, "#8d6e63", st(4))])),
    layer("blades", span(1, 48, symbol="LumbrelBlades", y=-220)))
WHEEL_CARS = ["#ef5350", "#ffca28", "#66bb6a", "#42a5f5", "#ab47bc", "#ff7043"]
m["LumbrelWheelRim"] = clip(120, layer("rim", span(1, 120, tween=True, keys=[key(120, rotation=357)], shapes=[
    ell(0, 0, 160, 160, None, st(10, "#ec407a"))] + [
    path("M 0 0 L %s %s" % (r(160 * math.cos(a)), r(160 * math.sin(a))), None, st(5, "#f48fb1"))
    for a in [k * math.pi / 3 for k in range(6)]] + [
    rrect(160 * math.cos(k * math.pi / 3) - 24, 160 * math.sin(k * math.pi / 3) - 20, 48, 40, 10, WHEEL_CARS[k],
          st(4)) for k in range(6)] + [ell(0, 0, 22, 22, "#fff59d", st(5))])))
m["LumbrelWheel"] = clip(120,
    layer("legs", span(1, 120, shapes=[poly([(-90, 200), (0, 0), (90, 200)], None, st(12, "#8e24aa"))])),
    layer("rim", span(1, 120, symbol="LumbrelWheelRim")))
m["LumbrelBalloon"] = loop_clip([path("M 0 60 L 0 130", None, st(3, "#546e7a")),
                                 ell(0, 0, 44, 56, "#ff5a5f", st(4)), ell(-14, -18, 10, 14, col(WHITE, 0.5))],
                                [key(FR, True, y=-60), key(FR * 2, y=0)], frames=FR * 2)
m["LumbrelSmoke"] = clip(48, layer("puff", span(1, 48, shapes=[ell(0, 0, 24, 20, col("#eceff1", 0.9))], tween=True,
                                                keys=[key(48, y=-120, x=30, scale=2.2, alpha=0)])),
                         layer("puff2", span(1, 24, shapes=[ell(0, 0, 18, 16, col("#eceff1", 0.9))], y=-60, x=14,
                                             scale=1.6, alpha=0.5, tween=True,
                                             keys=[key(24, y=-120, x=30, scale=2.2, alpha=0)]),
                               span(25, 48, shapes=[ell(0, 0, 18, 16, col("#eceff1", 0.9))], tween=True,
                                    keys=[key(48, y=-60, x=14, scale=1.6, alpha=0.5)])))
m["LumbrelJet"] = clip(FR * 2, layer("jet", span(1, FR * 2, shapes=plane(0, 0, 0.8, WHITE, "#1e88e5"), alpha=0,
                                                 tween=True, keys=[key(20, True, x=80, y=-10, alpha=1),
                                                                   key(FR * 2 - 20, True, x=900, y=-260, alpha=1),
                                                                   key(FR * 2, x=980, y=-290, alpha=0)])))
m["LumbrelFish"] = clip(FR, layer("fish", span(1, FR, shapes=[
    ell(0, 0, 30, 16, "#ffb74d", st(4)), poly([(26, 0), (48, -16), (48, 16)], "#ffb74d", st(4)),
    ell(-14, -4, 4, 4, "#263238")], y=40, alpha=0, tween=True, keys=[
    key(30, True, y=40, alpha=0), key(44, True, x=-60, y=-40, rotation=-30, alpha=1),
    key(58, True, x=-120, y=40, rotation=-60, alpha=1), key(62, x=-120, y=40, alpha=0), key(FR, x=0, y=40, alpha=0)])))

AMBIENT = [("LumbrelCloud", 600, 160), ("LumbrelCloud", 2500, 120), ("LumbrelCloud", 4300, 190),
           ("LumbrelCloud", 6200, 140), ("LumbrelCloud", 7600, 210),
           ("LumbrelBirds", 1400, 230), ("LumbrelBirds", 5200, 200),
           ("LumbrelBoat", PLACE_X[4] - 160, 985), ("LumbrelBoat", 6900, 1000),
           ("LumbrelFish", 3300, 1000), ("LumbrelFish", 7300, 1010),
           ("LumbrelWindmill", PLACE_X[3] + 260, PLACE_Y[3]),
           ("LumbrelWheel", PLACE_X[8] - 20, PLACE_Y[8] - 200),
           ("LumbrelBalloon", PLACE_X[8] + 190, PLACE_Y[8] - 330),
           ("LumbrelBalloon", PLACE_X[0] + 230, PLACE_Y[0] - 300),
           ("LumbrelSmoke", PLACE_X[0] + 60, PLACE_Y[0] - 240),
           ("LumbrelJet", PLACE_X[6] - 300, PLACE_Y[6] - 180)]
m["LumbrelMapContent"] = clip(1, *[layer("anim %d" % k, span(1, symbol=s, x=x, y=y)) for k, (s, x, y) in
                                    enumerate(AMBIENT)])

# ---------- one copy of the map ----------
ground = [
    rect(0, 0, MAP_W, MAP_H, lin(0, 0, 0, 600, stop(0, "#8fd8ff"), stop(1, "#d9f4ff"))),
    hills(0, MAP_W, 470, 40, 271, 1080, "#a5e08c", phase=0),
    hills(0, MAP_W, 560, 26, 271, 1080, "#8bd46e", phase=1),
    rect(0, 930, MAP_W, 150, lin(0, 930, 0, 1080, stop(0, "#4fc3f7"), stop(1, "#0288d1"))),
]
# The shore and the road winding from place to place (the same height at both ends, so the copies join).
shore = "M 0 930"
x = 0
while x < MAP_W:
    nx = min(x + 271, MAP_W)
    shore += " Q %s %s %s %s" % (r(x + 135.5), 950 if (x // 271) % 2 == 0 else 912, r(nx), 930)
    x = nx
shore += " L %s 945 L 0 945 Z" % MAP_W
ground.append(path(shore, "#ffe0a3", st(4, "#f2c276")))
road = "M 0 820"
pts = [(0, 820)] + [(PLACE_X[i] , PLACE_Y[i] + 60) for i in range(14)] + [(MAP_W, 820)]
for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
    road += " C %s %s %s %s %s %s" % (r((x0 + x1) / 2), y0, r((x0 + x1) / 2), y1, x1, y1)
ground.append(path(road, None, st(64, "#f7d9a0")))
ground.append(path(road, None, st(6, "#ffffff", 0.8)))
for k in range(0, 28):
    tx = 140 + k * 290
    ground += tree(tx, 520 + (k % 3) * 14, 0.75, "#5cc45f" if k % 2 else "#43a047")
for k in range(0, 40):
    fx = 90 + k * 203
    ground.append(ell(fx, 880 + (k % 4) * 8, 9, 9, ["#ff8a80", "#fff176", "#ce93d8", WHITE][k % 4]))

layers = [layer("ground", span(1, shapes=ground))]
for i in range(1, 15):
    x, y = PLACE_X[i - 1], PLACE_Y[i - 1]
    art = PLACE_ART[i](x, y) if i in PLACE_ART else soon(x, y, i)
    spans = [span(1, shapes=art)]
    layers.append(layer("place %d" % i, *spans))
    if i not in PLACE_ART:
        layers.append(layer("soon %d" % i, span(1, text=q_mark(x - 10 if i % 2 == 0 else x, y + 60 if i % 2 == 0 else y + 20, i))))
layers.append(layer("content", span(1, name="content", symbol="LumbrelMapContent")))
for i in range(1, 15):
    x, y = PLACE_X[i - 1], PLACE_Y[i - 1]
    layers.append(layer("b%d" % i, span(1, name="b%d" % i, shapes=[rect(x - 250, y - 420, 500, 440, col("#ffffff", 0))])))
for i in range(1, 15):
    x, y = PLACE_X[i - 1], PLACE_Y[i - 1]
    layers.append(layer("s%d" % i, span(1, name="s%d" % i, symbol="LumbrelSign%d" % i, x=x, y=y - 520)))
for i in BADGES:
    x, y = PLACE_X[i - 1], PLACE_Y[i - 1]
    layers.append(layer("d%d" % i, span(1, name="d%d" % i, symbol="LumbrelBadge", x=x + 220, y=y - 360)))
m["LumbrelMapView"] = clip(1, *layers)

m["LumbrelBack"] = clip(1, layer("button", span(1, shapes=[
    ell(0, 7, 62, 62, col("#000000", 0.18)), ell(0, 0, 62, 62, "#ff9a1f", st(8, WHITE)),
    poly([(-34, 0), (0, -32), (0, -14), (30, -14), (30, 14), (0, 14), (0, 32)], WHITE)])))
m["LumbrelMap"] = clip(1,
    layer("hookLayer", span(1, name="hookLayer", shapes=[rect(0, 0, 1920, 1080, "#8fd8ff")])),
    layer("mapView", span(1, name="mapView", symbol="LumbrelMapView")),
    layer("mapView1", span(1, name="mapView1", symbol="LumbrelMapView", x=MAP_W)),
    layer("btnBack", span(1, name="btnBack", symbol="LumbrelBack", x=98, y=98)))
write("map.json", m, MAP_DIR)
print("ok")
