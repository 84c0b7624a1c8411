#!/usr/bin/env python3
# Generates hall-luggage.json: the four suitcases (closed, opened interior with its "container", tag slot
# "diaoPai"), the three luggage tags, the trolley, the luggage counter (with the spots "cake", "diao1"-"diao3"),
# the security belt (alarm lamp "alerm", scanner screen "dangerView") and the five tools.
import math

from artlib import *  # noqa: F401,F403

begin()

S = {}
SHADOW = col("#2b4c7e", 0.16)
STEEL, STEEL_D, STEEL_L = "#cfd8e3", "#8796a8", "#eef3f8"
WOOD, WOOD_D = "#c98a4b", "#9a5f2b"
DARK = "#34405a"
TAGS = {1: ("#ffd23f", "#c99a00"), 2: ("#ff7eb6", "#c2407a"), 3: ("#4dd0e1", "#00838f")}


def still(*shapes):
    return clip(1, layer("art", span(1, shapes=list(shapes))))


# An empty clip: the layer into which items are put.
S["LuggageArt_Layer"] = {"frames": 1, "layers": []}


# ---------- tags: origin at the string's loop, the card hangs below (to y 86) ----------
def tag_shapes(kind, s=1.2):
    fill, ink = TAGS[kind]
    mark = {1: poly([(x * s * 0.55, 40 * s + y * s * 0.55) for x, y in star_pts(5, 20, 9)], "#ffffff", st(2, ink)),
            2: path("M 0 %s C %s %s %s %s 0 %s C %s %s %s %s 0 %s Z" % tuple(r(v * s) for v in (
                54, -22, 36, -10, 24, 32, 10, 24, 22, 36, 54)), "#ffffff", st(2, ink)),
            3: ell(0, 42 * s, 11 * s, 11 * s, "#ffffff", st(2, ink))}[kind]
    return [path("M 0 0 Q %s %s 0 %s" % (r(-10 * s), r(8 * s), r(16 * s)), None, st(3 * s, DARK)),
            ell(0, 0, 6 * s, 6 * s, None, st(3 * s, DARK)),
            rrect(-24 * s, 14 * s, 48 * s, 58 * s, 10 * s, fill, st(3.5 * s)),
            ell(0, 22 * s, 4 * s, 4 * s, "#ffffff", st(2 * s, ink)),
            mark]


for k in (1, 2, 3):
    S["ui.shiwai.DiaoPai%d" % k] = still(*tag_shapes(k))

# The tag slot: frames 1-3 hang that tag, frame 4 shows none.
S["LuggageArt_TagSlot"] = {"frames": 4, "stopped": True, "layers": [
    layer("tag", *[span(k, shapes=tag_shapes(k)) for k in (1, 2, 3)])]}


# ---------- suitcases ----------
def case_closed(x, y, w, h, body, dark, light, wheels_y, handle_top):
    cx = x + w / 2
    sh = [ell(cx, wheels_y + 16, w * 0.55, 10, SHADOW)]
    # telescopic handle and wheels
    sh += [rect(cx - 30, handle_top + 8, 8, y - handle_top, STEEL_D), rect(cx + 22, handle_top + 8, 8, y - handle_top,
                                                                           STEEL_D),
           rrect(cx - 38, handle_top, 76, 16, 8, DARK, st(3))]
    sh += [ell(x + 26, wheels_y, 14, 14, DARK, st(3)), ell(x + w - 26, wheels_y, 14, 14, DARK, st(3)),
           ell(x + 26, wheels_y, 5, 5, STEEL), ell(x + w - 26, wheels_y, 5, 5, STEEL)]
    sh += [rrect(x, y, w, h, 26, body, st(5)),
           rrect(x + 12, y + 12, w - 24, 18, 9, col("#ffffff", 0.35))]
    for f in (0.3, 0.5, 0.7):
        sh.append(rrect(x + w * f - 6, y + 34, 12, h - 56, 6, dark))
    sh += [rrect(x - 4, y + h * 0.45, w + 8, 14, 7, light, st(3)),
           rrect(cx - 10, y + h * 0.45 - 6, 20, 26, 5, STEEL, st(3))]
    return sh


def case_opened(ix, iy, iw, ih, lx, lw, body, dark, lining, pocket_top):
    # The interior over the body, and the lid swung open to the left on its hinge.
    sh = [rrect(ix - 10, iy - 10, iw + 20, ih + 20, 22, body, st(5)),
          rrect(ix, iy, iw, ih, 16, lining, st(3, dark)),
          path("M %s %s L %s %s" % tuple(r(v) for v in (ix + 10, iy + ih * 0.35, ix + iw - 10, iy + ih * 0.35)),
               None, st(5, dark)),
          path("M %s %s L %s %s" % tuple(r(v) for v in (ix + 10, iy + ih * 0.7, ix + iw - 10, iy + ih * 0.7)), None,
               st(5, dark))]
    sh += [rrect(lx - 10, iy - 14, lw + 20, ih + 28, 24, body, st(5)),
           rrect(lx, iy - 4, lw, ih + 8, 16, lining, st(3, dark))]
    if pocket_top is not None:
        # a mesh pocket at the bottom of the lid
        sh += [rrect(lx + 4, pocket_top, lw - 8, iy + ih - pocket_top, 10, col(dark, 0.55), st(3, dark))]
        for i in range(1, 6):
            xx = lx + 4 + (lw - 8) * i / 6
            sh.append(path("M %s %s L %s %s" % tuple(r(v) for v in (xx, pocket_top + 4, xx, iy + ih - 4)), None,
                           st(2, "#ffffff", 0.5)))
    sh += [rrect(lx + lw + 2, iy + 20, ix - lx - lw - 4, 18, 6, STEEL_D, st(2)),
           rrect(lx + lw + 2, iy + ih - 38, ix - lx - lw - 4, 18, 6, STEEL_D, st(2))]
    return sh


def suitcase(name, closed, opened, slot):
    S["LuggageArt_%sOpened" % name] = clip(1,
        layer("art", span(1, shapes=opened)),
        layer("container", span(1, name="container", symbol="LuggageArt_Layer")))
    S["ui.shiwai.%s" % name] = clip(1,
        layer("closed", span(1, name="closed", shapes=closed)),
        layer("opened", span(1, name="opened", symbol="LuggageArt_%sOpened" % name)),
        layer("diaoPai", span(1, name="diaoPai", symbol="LuggageArt_TagSlot", x=slot[0], y=slot[1])))


# Package1: a red hard case; place area (-125, -150, 241, 276).
suitcase("Package1",
         case_closed(-118, -112, 228, 212, "#ff5a5f", "#e0444a", "#ffd23f", 108, -150),
         case_opened(-73, -102, 136, 180, -225, 136, "#ff5a5f", "#c9383d", "#ffe3e3", 12),
         (72, -108))
# Package2: a blue slim case; place area (-72, -133, 155, 256).
suitcase("Package2",
         case_closed(-68, -100, 148, 196, "#3fa9f5", "#2f86d0", "#ffffff", 104, -133),
         case_opened(-66, -88, 148, 176, -214, 126, "#3fa9f5", "#2f6fb3", "#e3f4ff", 17),
         (50, -98))
# Package3: a purple case; place area (-87, -143, 164, 258).
suitcase("Package3",
         case_closed(-84, -108, 158, 198, "#9b6bdf", "#7d4fc2", "#8fd47a", 100, -143),
         case_opened(-79, -90, 148, 156, -235, 148, "#9b6bdf", "#6a3fb0", "#f1e8ff", 8),
         (50, -104))

# Package4: a big green travel bag with a top zip; place area (-99, -184, 208, 258). Closed or open, its bottom is
# on y 102: where the hall puts it on the trolley (30.8 above the trolley's origin) that is the deck's top.
BAG_BOTTOM = 102
bag = [ell(5, BAG_BOTTOM + 4, 110, 10, SHADOW),
       path("M -60 -110 Q 5 -190 70 -110", None, st(12, DARK)),
       path("M -60 -110 Q 5 -190 70 -110", None, st(5, "#5d6b80")),
       rrect(-96, -120, 202, BAG_BOTTOM + 120, 40, "#4caf50", st(5)),
       rrect(-80, -108, 170, 20, 10, col("#ffffff", 0.3)),
       rrect(-96, -74, 202, 10, 5, "#2e7d32"),
       rrect(-70, 0, 150, 74, 16, "#81c784", st(4)),
       rrect(-40, 14, 90, 10, 5, "#2e7d32"),
       rrect(24, -84, 16, 24, 5, STEEL, st(3))]
bag_open = [rrect(-88, -70, 196, 174, 30, "#4caf50", st(5)),
            rrect(-76, -57, 170, 150, 22, "#fff4d6", st(3, "#2e7d32")),
            path("M -88 -62 Q 10 -120 108 -62", None, st(6, "#2e7d32")),
            rrect(-70, 70, 158, 20, 8, col("#2e7d32", 0.25))]
suitcase("Package4", bag, bag_open, (-54, -104))


# ---------- tool pictures (art-only, shared by the tools and the scanner screen) ----------
def hammer_pic():
    return [rrect(-81, -12, 130, 24, 10, WOOD, st(4)),
            rrect(-72, -6, 100, 6, 3, col("#ffffff", 0.35)),
            path("M 36 -54 H 64 Q 82 -54 79 -36 L 76 36 Q 74 40 66 40 H 40 Q 32 40 32 32 V -46 Q 32 -54 36 -54 Z",
                 STEEL, st(4)),
            rrect(40, -46, 10, 76, 4, STEEL_L)]


def saw_pic():
    teeth = " ".join("L %s %s L %s %s" % (r(x + 5), 20, r(x + 10), 14) for x in range(-28, 78, 10))
    return [path("M -30 -14 H 76 Q 86 -14 86 0 Q 86 14 76 14 " + teeth.replace("L", "L", 1) + " L -30 14 Z",
                 STEEL, st(3)),
            path("M -30 -14 H 76 Q 86 -14 86 0 Q 86 14 76 14 H -30 Z", STEEL, st(4)),
            path("M -28 -14 " + " ".join("L %s %s L %s %s" % (r(x + 5), -21, r(x + 10), -14)
                                          for x in range(-28, 78, 10)), "#5d6b80", st(2)),
            rrect(-86, -25, 62, 50, 14, "#ff8a3d", st(4)),
            path("M -76 -25 Q -60 -42 -40 -25", None, st(6, DARK)),
            rrect(-78, -12, 30, 10, 5, col("#ffffff", 0.4))]


def drill_pic():
    return [rrect(30, -30, 50, 12, 4, STEEL_D, st(3)),
            path("M 46 -24 L 80 -24", None, st(2, "#ffffff")),
            path("M -40 -6 L -18 -6 L -10 40 L -44 40 Z", "#ff9f1c", st(4)),
            rrect(-50, 32, 52, 13, 6, DARK, st(3)),
            rrect(-79, -44, 114, 40, 16, "#ffd23f", st(4)),
            rrect(20, -40, 14, 32, 5, DARK),
            ell(-58, -24, 9, 9, "#ff9f1c", st(3)),
            rrect(-68, -38, 60, 8, 4, col("#ffffff", 0.45))]


def lighter_pic():
    return [rrect(-16, -22, 32, 64, 8, "#ff5a5f", st(4)),
            rrect(-10, -16, 8, 50, 4, col("#ffffff", 0.35)),
            rrect(-18, -42, 36, 22, 5, STEEL, st(4)),
            ell(8, -31, 6, 6, STEEL_D, st(2)),
            path("M -4 -42 Q -14 -60 -2 -76 Q 2 -62 10 -58 Q 14 -50 6 -42 Z", "#ffd23f", st(3, "#ff8a3d"))]


def scissors_pic():
    return [path("M -6 -4 L 70 -30 Q 74 -26 70 -22 L 2 6 Z", STEEL, st(3)),
            path("M -6 4 L 70 30 Q 74 26 70 22 L 2 -6 Z", STEEL_L, st(3)),
            ell(-40, -20, 22, 15, None, st(9, "#3fa9f5")), ell(-40, 20, 22, 15, None, st(9, "#3fa9f5")),
            ell(-40, -20, 22, 15, None, st(2)), ell(-40, 20, 22, 15, None, st(2)),
            ell(0, 0, 5, 5, DARK)]


def durian_pic():
    sp = []
    for i in range(14):
        a = math.radians(i * 360 / 14)
        bx, by = 40 * math.cos(a), 36 * math.sin(a)
        tx, ty = 52 * math.cos(a), 48 * math.sin(a)
        n = (-math.sin(a) * 7, math.cos(a) * 7)
        sp.append(poly([(bx - n[0], by - n[1]), (tx, ty), (bx + n[0], by + n[1])], "#8bc34a", st(2.5, "#33691e")))
    return sp + [ell(0, 0, 42, 38, "#aed581", st(3.5, "#33691e")), ell(-12, -12, 12, 8, col("#ffffff", 0.4)),
                 rrect(-4, -58, 8, 18, 3, "#795548", st(2))]


PICS = {"Hammer": hammer_pic, "DianJu": saw_pic, "DianZuan": drill_pic, "DaHuoJi": lighter_pic,
        "JianDao": scissors_pic}
for n, f in PICS.items():
    S["LuggageArt_%sPic" % n] = still(*f())
    S["ui.shiwai.%s" % n] = clip(1, layer("art", span(1, symbol="LuggageArt_%sPic" % n)))
S["LuggageArt_DurianPic"] = still(*durian_pic())


# ---------- trolley: deck top y 71-107, feet of a rider on y 73, the handle at the left ----------
S["ui.shiwai.PackageCar"] = still(
    ell(40, 150, 180, 12, SHADOW),
    path("M -200 -150 L -150 96", None, st(16, DARK)),
    path("M -200 -150 L -150 96", None, st(8, "#3fa9f5")),
    rrect(-207, -158, 60, 22, 10, "#ff8a3d", st(4)),
    path("M -176 -20 L -100 84 M -166 30 L -130 84", None, st(9, DARK)),
    path("M -176 -20 L -100 84 M -166 30 L -130 84", None, st(4, "#3fa9f5")),
    ell(-90, 140, 20, 20, DARK, st(3)), ell(150, 140, 20, 20, DARK, st(3)),
    ell(-90, 140, 7, 7, STEEL), ell(150, 140, 7, 7, STEEL),
    path("M -160 84 L 196 84 L 208 112 L -160 112 Z", "#3fa9f5", st(5)),
    poly([(-150, 72), (186, 72), (196, 84), (-160, 84)], "#9fd8ff", st(4)),
    rrect(-150, 112, 340, 12, 5, "#2f6fb3", st(3)),
    path("M -120 92 L 180 92 M -120 102 L 186 102", None, st(3, "#ffffff", 0.5)))


# ---------- luggage counter: top on y 32 from x -660 to 380, the tag scale on the right ----------
counter = [ell(0, 262, 700, 12, SHADOW),
           rrect(-690, -262, 800, 200, 30, "#3fa9f5", st(6)),
           rrect(-670, -246, 760, 30, 15, col("#ffffff", 0.35)),
           # luggage sign: a suitcase pictogram and three tags
           rrect(-620, -200, 140, 110, 22, "#ffffff", st(4)),
           rrect(-600, -172, 100, 70, 14, "#ff5a5f", st(4)), rrect(-570, -190, 40, 20, 8, None, st(5)),
           rect(-560, -62, 24, 96, "#2f6fb3"), rect(-10, -62, 24, 96, "#2f6fb3"),
           rrect(-670, 20, 1060, 30, 14, "#fff6e6", st(5)),
           rrect(-656, 24, 1030, 10, 5, "#ffffff"),
           rrect(-660, 48, 1040, 214, 20, "#ff8a3d", st(5)),
           rrect(-640, 70, 1000, 40, 14, "#ffa057"),
           rrect(-640, 124, 1000, 120, 18, col("#ffffff", 0.2))]
for i, x in enumerate((-500, -220, 60)):
    counter += [rrect(x, 140, 200, 90, 16, "#ffffff", st(4)),
                rrect(x + 30, 164, 140, 16, 8, ("#ffd23f", "#ff7eb6", "#4dd0e1")[i]),
                rrect(x + 30, 196, 90, 12, 6, STEEL)]
# the luggage scale and its little belt
counter += [rrect(400, -120, 290, 120, 20, DARK, st(5)),
            rrect(420, -104, 250, 86, 12, "#1d2a44"),
            rect(440, -82, 60, 40, "#7cff9e"),
            rrect(520, -82, 130, 40, 8, "#7cff9e"),
            rect(530, 0, 20, 70, STEEL_D), rect(630, 0, 20, 70, STEEL_D),
            rrect(380, 64, 330, 40, 14, STEEL, st(5)),
            rrect(390, 104, 310, 158, 18, STEEL_D, st(5)),
            *[ell(x, 84, 9, 9, STEEL_L, st(2)) for x in range(410, 700, 36)]]
S["ui.shiwai.PackageCenter"] = clip(1,
    layer("counter", span(1, shapes=counter)),
    layer("sign", span(1, symbol="LuggageArt_CenterSign", x=-410, y=-160)),
    marker("cake", -520, 32),
    layer("diao1", span(1, name="diao1", symbol="ui.shiwai.DiaoPai1", x=-300, y=-54)),
    layer("diao2", span(1, name="diao2", symbol="ui.shiwai.DiaoPai2", x=-220, y=-54)),
    layer("diao3", span(1, name="diao3", symbol="ui.shiwai.DiaoPai3", x=-140, y=-54)))
S["LuggageArt_CenterSign"] = still(
    rrect(-60, -50, 400, 100, 24, "#ffffff", st(4)),
    *tag_shapes(1, 0.9),
    rrect(60, -30, 60, 56, 12, "#ff5a5f", st(4)), rrect(76, -42, 28, 14, 6, None, st(4)),
    path("M 140 0 L 200 0 M 185 -14 L 200 0 L 185 14", None, st(7, "#3fa9f5")),
    rrect(220, -34, 100, 68, 12, "#3fa9f5", st(4)), ell(250, 0, 12, 12, "#ffffff"), ell(290, 0, 12, 12, "#ffffff"))


# ---------- security belt ----------
# Layers 1-2 (below the items): base with the tunnel's back, and the belt. Then (code) the items, then the
# tunnel's front, the screen and the lamp.
BELT_L, BELT_R = -726, 728
base = [ell(0, 236, 740, 16, SHADOW),
        rrect(-700, 200, 40, 44, 8, DARK), rrect(660, 200, 40, 44, 8, DARK),
        rrect(-240, 196, 60, 48, 8, DARK), rrect(160, 196, 60, 48, 8, DARK),
        # tunnel back wall
        rrect(-232, -150, 442, 240, 26, "#9fb7d6", st(5)),
        rrect(-212, -130, 402, 200, 18, "#6f86a8")]
belt = [path("M %d 78 L %d 78 L %d 186 L %d 186 Z" % (BELT_L + 20, BELT_R - 20, BELT_R, BELT_L), "#6b7a92", st(5)),
        path(" ".join("M %d 80 L %d 184" % (x, x - 8) for x in range(BELT_L + 60, BELT_R - 20, 48)), None,
             st(3, "#3d475c")),
        rrect(BELT_L - 4, 182, BELT_R - BELT_L + 8, 26, 12, "#3fa9f5", st(5)),
        *[ell(x, 195, 8, 8, STEEL_L, st(2)) for x in range(BELT_L + 30, BELT_R, 60)]]
front = [
    # the X-ray arch: two pillars, a roof and a glass window onto the tunnel
    path("M -250 200 V -140 Q -250 -176 -214 -176 H 194 Q 230 -176 230 -140 V 200 H 190 V -126 H -210 V 200 Z",
         "#f2f6fb", st(6)),
    rrect(-210, -126, 400, 312, 8, col("#7fd4ff", 0.3), st(4, "#2f86d0")),
    path(" ".join("M %d -126 V 186" % x for x in range(-170, 190, 40)), None, st(2, "#2f86d0", 0.3)),
    rrect(-236, -168, 452, 26, 12, "#ffd23f", st(4)),
    *[poly([(x, -168), (x + 22, -168), (x + 4, -142), (x - 18, -142)], DARK) for x in range(-214, 200, 44)],
    rrect(-244, 150, 36, 40, 8, "#3fa9f5", st(3)), rrect(188, 150, 36, 40, 8, "#3fa9f5", st(3)),
    # rubber curtain strips at the tunnel mouths
    *[rrect(x, -120, 12, 300, 5, col("#34405a", 0.45)) for x in (-206, -192, -178, 162, 176)]]


def screen_frame(content, bg):
    return [rrect(-110, -72, 220, 144, 18, DARK, st(5)), rrect(-96, -60, 192, 112, 10, bg)] + content


screen_spans = []
for i, n in enumerate(("DianZuan", "Hammer", "DianJu", "Durian", "DaHuoJi", "JianDao")):
    screen_spans.append(span(i + 1, shapes=screen_frame([
        rrect(-92, -56, 184, 104, 10, None, st(5, "#ff5a5f")),
        poly([(62, -48), (86, -8), (38, -8)], "#ffd23f", st(3, "#c9383d")),
        rect(60, -38, 4, 16, "#c9383d"), rect(60, -18, 4, 4, "#c9383d")], "#ffe0e0")))
screen_spans.append(span(7, shapes=screen_frame([
    ell(0, -4, 40, 40, "#5cb85c", st(4, "#2e7d32")),
    path("M -18 -4 L -4 12 L 22 -18", None, st(9, "#ffffff"))], "#dcffe0")))
screen_spans.append(span(8, shapes=screen_frame([
    rrect(-70, -30, 140, 60, 10, None, st(4, "#7fd4ff")),
    path("M -60 0 H 60", None, st(4, "#7fd4ff")), ell(0, 0, 10, 10, "#7fd4ff")], "#1d2a44")))
screen_spans.append(span(9, shapes=screen_frame([
    rrect(-34, -28, 68, 52, 10, None, st(4, "#7fd4ff")), rrect(-14, -38, 28, 12, 5, None, st(3, "#7fd4ff")),
    path("M -80 36 H 80", None, st(3, "#7cff9e", 0.8))], "#1d2a44")))
pics = [span(i + 1, symbol="LuggageArt_%sPic" % n, x=-22, y=4, scale=0.7)
        for i, n in enumerate(("DianZuan", "Hammer", "DianJu", "Durian", "DaHuoJi", "JianDao"))]
S["LuggageArt_ScanScreen"] = {"frames": 9, "stopped": True, "layers": [
    layer("screen", *screen_spans), layer("pic", *pics)]}


def lamp(fill, glow):
    g = [ell(0, -14, 46, 46, rad(0, -14, 0, 0, -14, 46, stop(0, glow, 0.8), stop(1, glow, 0)))] if glow else []
    return g + [rrect(-30, 0, 60, 16, 6, DARK, st(3)),
                path("M -22 0 Q -22 -36 0 -36 Q 22 -36 22 0 Z", fill, st(4)),
                ell(-8, -20, 5, 8, col("#ffffff", 0.6))]


S["LuggageArt_AlarmLamp"] = {"frames": 3, "stopped": True, "layers": [layer("lamp",
    span(1, shapes=lamp("#b8c2d0", None)), span(2, shapes=lamp("#ff3b3b", "#ff5a5f")),
    span(3, shapes=lamp("#4cd964", "#7cff9e")))]}

S["ui.shiwai.SecurityMachine"] = clip(1,
    layer("base", span(1, shapes=base)),
    layer("belt", span(1, shapes=belt)),
    layer("front", span(1, shapes=front)),
    layer("stand", span(1, shapes=[rect(-16, -190, 12, 20, DARK), rect(4, -190, 12, 20, DARK)])),
    layer("dangerView", span(1, name="dangerView", symbol="LuggageArt_ScanScreen", x=0, y=-200, scale=0.82)),
    layer("alerm", span(1, name="alerm", symbol="LuggageArt_AlarmLamp", x=196, y=-178)))

write("hall-luggage.json", S)
