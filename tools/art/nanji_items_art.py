#!/usr/bin/env python3
# Generates world-nanji-items.json: everything Antarctica's table and cabin place (ui.nanji.*): the snowman to dress
# with its hands, scarf look and bucket hat, the fishing hole and its catches, the ice sculptures, the gift boxes and
# their surprises, the cabin with its furniture, the igloo, the ice floe, the hill with its ropes, the campfire with
# its racks and sticks, the penguins, Santa, the squirrel and the lamps (helper clips NanJiItemsArt_*).
import math

from artlib import *  # noqa: F401,F403

begin()

P = "NanJiItemsArt_"
S = {}
WHITE, ICE, ICE_D, SNOW_SH = "#ffffff", "#e6f6ff", "#7fbfe6", "#cfe8f8"
WOOD, WOOD_D, WOOD_L = "#b9793f", "#6d4220", "#d9a066"
SHADOW = col("#5a7fa0", 0.22)


def still(*shapes):
    return clip(1, layer("art", span(1, shapes=list(shapes))))


def frames_clip(frames, stopped=True, name=None):
    # one shape list per frame
    c = {"frames": len(frames), "layers": [layer("art", *[span(i + 1, name=name, shapes=f) for i, f in enumerate(frames)])]}
    if stopped:
        c["stopped"] = True
    return c


def hat_symbol(h):  # the hats' pictures (brim at y 0), drawn by person_art.py
    return "ui.hats.Hat%d" % h if h < 20 else "PersonArt_Hat%d" % h


# =====================================================================
# The snowman and its parts
# =====================================================================
SX, FOOT = -106, 172


def snowman_body():
    return [ell(0, 4, 96, 14, SHADOW),
            ell(0, -72, 80, 74, lin(-60, -140, 60, 0, stop(0, WHITE), stop(1, "#d6ecfb")), st(5, ICE_D)),
            ell(0, -182, 52, 50, lin(-40, -230, 40, -130, stop(0, WHITE), stop(1, "#dcefff")), st(5, ICE_D)),
            ell(-18, -192, 7, 8, "#263238"), ell(18, -192, 7, 8, "#263238"),
            ell(-16, -195, 2.5, 2.5, WHITE), ell(20, -195, 2.5, 2.5, WHITE),
            poly([(-4, -180), (-4, -168), (34, -172)], "#ff8f00", st(3, "#e65100")),
            path("M -18 -156 Q 0 -146 18 -156", None, st(4, "#263238")),
            ell(-32, -168, 9, 6, col("#ff8a80", 0.6)), ell(32, -168, 9, 6, col("#ff8a80", 0.6)),
            *[ell(0, y, 7, 7, "#37474f") for y in (-110, -80, -50)]]


wig = [0, -5, 4, 6, 0, -4, 3, 0]
S[P + "SnowmanBody"] = clip(1, layer("body", span(1, shapes=snowman_body())))
ani = {"frames": 8, "layers": [layer("body", span(1, 8, symbol=P + "SnowmanBody", tween=True, keys=[
    key(f, tween=True, rotation=wig[f - 1], scaleY=1 + (0.04 if f in (3, 6) else 0)) for f in range(2, 9)]))]}
S[P + "SnowmanAni"] = ani
hat_view = clip(22, layer("hat", *[span(h, name="worn", symbol=hat_symbol(h), x=SX - 3, y=FOOT - 226, scale=1.15)
                                   for h in range(1, 22)]))
hat_view["stopped"] = True
S[P + "SnowmanHatView"] = hat_view


def scarf(dx=0):
    return [path("M -62 -16 Q 0 10 62 -16 L 58 8 Q 0 32 -58 8 Z", "#e53935", st(3, "#8e0000")),
            path("M 22 4 L 44 56 L 22 62 L 8 8 Z", "#e53935", st(3, "#8e0000")),
            path("M -36 -6 L -32 16 M -10 0 L -8 22 M 14 0 L 14 22 M 38 -6 L 36 14 M 18 22 L 28 44", None,
                 st(6, WHITE)),
            path("M 22 62 L 20 70 M 30 60 L 31 68 M 38 58 L 41 66", None, st(3, "#8e0000"))]


S[P + "SnowmanScarfView"] = still(*scarf())
S["ui.nanji.SnowBallGame"] = clip(1,
    layer("ani", span(1, name="ani", symbol=P + "SnowmanAni", x=SX, y=FOOT)),
    layer("weijin", span(1, name="weijin", symbol=P + "SnowmanScarfView", x=SX, y=FOOT - 130)),
    layer("hat", span(1, name="hat", symbol=P + "SnowmanHatView")))


def stick_hand(flip):
    m = -1 if flip else 1
    d = "M %s 14 L %s -10 M %s -6 L %s -30 M %s -8 L %s 6" % (-56 * m, 52 * m, 28 * m, 40 * m, 38 * m, 62 * m)
    return still(path(d, None, st(11, "#4e342e")), path(d, None, st(6, "#8d6e63")),
                 *[ell(x * m, y, 6, 6, "#4e342e") for x, y in ((52, -10), (40, -30), (62, 6))])


S["ui.nanji.SnowmanHand1"] = stick_hand(False)
S["ui.nanji.SnowmanHand2"] = stick_hand(True)
S["ui.nanji.ShuiTongHat"] = clip(1, layer("hat", span(1, symbol="PersonArt_Hat20", y=44, scale=1.25)))

# =====================================================================
# Fishing: the hole, the rod casting and reeling, the catches
# =====================================================================
HX, HY = 20, 96
TIP = (-40, -70)


def hole():
    return [ell(HX, HY + 10, 150, 44, SHADOW),
            ell(HX, HY, 140, 46, ICE, st(5, ICE_D)),
            ell(HX, HY + 2, 104, 32, lin(0, HY - 30, 0, HY + 30, stop(0, "#0d47a1"), stop(1, "#1976d2")),
                st(4, "#0b2f6b")),
            path("M %s %s q 30 -8 60 0" % (HX - 50, HY + 4), None, st(3, "#64b5f6")),
            *[path("M %s %s l 14 -18 l 14 18 Z" % (x, HY - 40), ICE, st(3, ICE_D)) for x in (-120, 100, 130)]]


def rod(angle, line_to=None):
    # the rod on its stand at (-180, 130), turned by angle (degrees, 0 = resting at the tip over the hole)
    bx, by = -180, 128
    a = math.radians(angle)
    tx = bx + (TIP[0] - bx) * math.cos(a) - (TIP[1] - by) * math.sin(a)
    ty = by + (TIP[0] - bx) * math.sin(a) + (TIP[1] - by) * math.cos(a)
    out = [rect(bx - 30, by - 6, 60, 22, WOOD, st(3, WOOD_D)),
           path("M %s %s L %s %s" % (bx, by, r(tx), r(ty)), None, st(9, "#5d4037")),
           path("M %s %s L %s %s" % (bx, by, r(tx), r(ty)), None, st(4, "#ffb74d")),
           ell(bx + 18, by - 12, 13, 13, "#ffca28", st(3, "#8d6e63"))]
    if line_to:
        out.append(path("M %s %s L %s %s" % (r(tx), r(ty), r(line_to[0]), r(line_to[1])), None, st(2, "#37474f")))
    return out


S[P + "FishIdle"] = still(*(hole() + rod(0, (HX, HY))))
cast = []
for f in range(12):
    ang = [-10, -25, -40, -50, -40, -20, 0, 8, 4, 0, 0, 0][f]
    cast.append(hole() + rod(ang, (HX, HY) if f >= 7 else None) +
                ([ell(HX, HY, 30 + f * 4, 10 + f, None, st(3, WHITE, 0.7))] if f >= 7 else []))
S[P + "FishCast"] = frames_clip(cast)
CATCH = {1: "ui.nanji.Candy", 2: "ui.nanji.Boot", 4: "ui.nanji.Boot"}
items = clip(10, layer("catch", *[span(n, symbol=CATCH.get(n, "ui.nanji.Fish")) for n in range(1, 10)]))
items["stopped"] = True
S[P + "FishItems"] = items
REEL = 12
reel = {"frames": REEL, "stopped": True, "layers": [
    layer("hole", *[span(f + 1, shapes=hole() + rod(-6 * min(f, 6) + 3 * max(0, f - 6))) for f in range(REEL)]),
    layer("line", *[span(f + 1, shapes=[path("M %s %s L %s %s" % (TIP[0] + 6 * min(f, 4), TIP[1] - 10 * min(f, 6),
                                                                  HX, r(HY - 8 * f)), None, st(2, "#37474f"))])
                    for f in range(REEL)]),
    layer("items", span(1, REEL, name="items", symbol=P + "FishItems", x=HX, y=HY + 10, tween=True,
                        keys=[key(REEL, y=HY - 60)]))]}
S[P + "FishReel"] = reel
fg = clip(3, layer("clip", span(1, symbol=P + "FishIdle"), span(2, symbol=P + "FishCast"),
                   span(3, symbol=P + "FishReel")))
fg["stopped"] = True
S["ui.nanji.FishGame"] = fg

S["ui.nanji.Candy"] = still(
    poly([(-46, -22), (-26, -34), (-26, -10)], "#ff80ab", st(3, "#c2185b")),
    poly([(46, -22), (26, -34), (26, -10)], "#ff80ab", st(3, "#c2185b")),
    ell(0, -22, 28, 20, "#ff4081", st(3, "#c2185b")),
    path("M -14 -36 Q 0 -22 -6 -6 M 8 -40 Q 18 -24 10 -6", None, st(4, WHITE)))
S["ui.nanji.Boot"] = still(
    ell(0, -2, 50, 7, SHADOW),
    path("M -34 -92 L 6 -92 L 8 -34 Q 46 -34 50 -10 L 50 0 L -36 0 Z", "#6d8a3a", st(4, "#33461a")),
    rect(-38, -100, 48, 14, "#55702a", st(3, "#33461a")),
    path("M -36 -8 L 50 -8", None, st(4, "#33461a")),
    ell(20, -60, 8, 5, col("#4fc3f7", 0.8)), ell(-10, -50, 5, 4, col("#4fc3f7", 0.8)),
    path("M 36 -40 q 6 -10 12 0", None, st(3, "#29b6f6")))


def fish_shapes():
    return [path("M -58 -30 Q -20 -64 28 -34 L 58 -56 L 54 -30 L 58 -4 L 28 -26 Q -20 4 -58 -30 Z",
                 lin(-58, -50, 58, -10, stop(0, "#ffb74d"), stop(1, "#ff7043")), st(4, "#bf360c")),
            ell(-34, -36, 6, 6, WHITE, st(2, "#3e2723")), ell(-34, -36, 2.5, 2.5, "#3e2723"),
            path("M -10 -46 Q -2 -30 -10 -16 M 6 -44 Q 14 -30 6 -18", None, st(3, "#e65100"))]


S["ui.nanji.Fish"] = still(*fish_shapes())

# =====================================================================
# The ice sculptures
# =====================================================================
BASE_Y = -51


def pedestal():
    return [ell(0, BASE_Y + 8, 96, 14, SHADOW),
            rrect(-80, BASE_Y - 40, 160, 44, 8, lin(0, BASE_Y - 40, 0, BASE_Y, stop(0, "#cfd8dc"), stop(1, "#90a4ae")),
                  st(4, "#546e7a"))]


ICE_FILL = lin(-60, -340, 60, -90, stop(0, "#ffffff", 0.95), stop(1, "#9fd8ff", 0.9))


def statue(kind, broken):
    top = BASE_Y - 40
    if broken:
        return [poly([(-70, top), (-40, top - 40), (-20, top)], ICE_FILL, st(4, ICE_D)),
                poly([(-10, top), (10, top - 60), (40, top - 20), (30, top)], ICE_FILL, st(4, ICE_D)),
                poly([(40, top), (66, top - 30), (76, top)], ICE_FILL, st(4, ICE_D)),
                path("M -30 %s l -10 -16 M 20 %s l 8 -18 M 56 %s l 12 -10" % (top - 50, top - 70, top - 40), None,
                     st(3, ICE_D))]
    if kind == 2:  # a penguin
        return [ell(0, top - 110, 62, 104, ICE_FILL, st(5, ICE_D)), ell(0, top - 90, 38, 70, col(WHITE, 0.6)),
                ell(-18, top - 180, 8, 8, "#5fa8d8"), ell(18, top - 180, 8, 8, "#5fa8d8"),
                poly([(-10, top - 162), (10, top - 162), (0, top - 146)], "#9fd8ff", st(3, ICE_D)),
                path("M -60 %s q -30 40 -8 70 M 60 %s q 30 40 8 70" % (top - 140, top - 140), None, st(8, ICE_D))]
    if kind == 3:  # a star on a pillar
        pts = [(x, y + top - 180) for x, y in star_pts(5, 86, 38)]
        return [rect(-16, top - 110, 32, 110, ICE_FILL, st(4, ICE_D)), poly(pts, ICE_FILL, st(5, ICE_D)),
                path("M -20 %s l 16 -10" % (top - 200), None, st(5, WHITE))]
    return [path("M 0 %s Q -80 %s -70 %s Q -60 %s 0 %s Q 60 %s 70 %s Q 80 %s 0 %s Z" % (
        top, top - 120, top - 200, top - 250, top - 200, top - 250, top - 200, top - 120, top), ICE_FILL, st(5, ICE_D)),
            path("M -40 %s q 10 -20 30 -16" % (top - 190), None, st(6, WHITE))]  # a heart


for k in (2, 3, 4):
    S[P + "Sculpture%d" % k] = frames_clip([statue(k, False), statue(k, True)])
bd = clip(4, layer("pedestal", span(1, 4, shapes=pedestal())),
          layer("sculpture", *[span(k, symbol=P + "Sculpture%d" % k) for k in (2, 3, 4)]))
bd["stopped"] = True
S["ui.nanji.BingDiao"] = bd

# =====================================================================
# Gift boxes: wrapped on frame 1, the lid flies off and the sides fall open on frames 2 to 10
# =====================================================================


def gift_frames(body, ribbon, w=120, h=96):
    out = []
    for f in range(10):
        t = f / 9.0
        lid_y = -h - 10 - (t ** 0.7) * 90
        rot = 0 if f == 0 else (18 * math.sin(f * 1.3))
        open_ = max(0.0, (t - 0.5) * 2)
        fr = [ell(0, 4, w * 0.62, 12, SHADOW)]
        sx = w / 2 * (1 + 0.5 * open_)
        fr += [path("M %s 0 L %s %s L %s %s L %s 0 Z" % (r(-sx), r(-w / 2), -h, r(w / 2), -h, r(sx)), body,
                    st(4, INK)),
               rect(-9, -h, 18, h, ribbon)]
        if f > 0:
            fr.append(ell(0, -h, w * 0.42, 12, "#3e2723"))
            fr += [poly([(x, -h - 10 - 30 * t), (x - 8, -h - 30 - 60 * t), (x + 8, -h - 30 - 60 * t)],
                        "#ffeb3b", st(2, "#f9a825")) for x in (-30, 0, 30)]
        lid = [(-w / 2 - 8, 0), (w / 2 + 8, 0), (w / 2 + 8, 26), (-w / 2 - 8, 26)]
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        lid = [(x * c - (y - 13) * s, lid_y + x * s + (y - 13) * c) for x, y in lid]
        if f < 9:
            fr += [poly(lid, body, st(4, INK)),
                   poly([(lid[0][0] * 0 + -9 * c, lid_y - 13 - 9 * s), (9 * c, lid_y - 13 + 9 * s),
                         (9 * c - 26 * s * 0, lid_y + 13 + 9 * s), (-9 * c, lid_y + 13 - 9 * s)], ribbon),
                   path("M 0 %s q -34 -34 -40 -4 q 10 12 40 4 q 34 -34 40 -4 q -10 12 -40 4" % r(lid_y - 13), ribbon,
                        st(3, INK))]
        out.append(fr)
    return out


BOXES = {1: ("#ab47bc", "#ffeb3b", 220, 110), 2: ("#ef5350", "#fff176", 120, 96), 3: ("#42a5f5", "#ffca28", 120, 96),
         4: ("#66bb6a", "#ff7043", 120, 96), 5: ("#ffa726", "#7e57c2", 110, 90), 6: ("#ec407a", "#4dd0e1", 120, 96),
         7: ("#26a69a", "#ffee58", 110, 90)}
for n, (body, rib, w, h) in BOXES.items():
    g = frames_clip(gift_frames(body, rib, w, h))
    S["ui.nanji.GBox%d" % n] = g

# ---------- surprises ----------


def balloon(c, c_d, rx, ry, cy, string_to):
    return clip(1, layer("balloon", span(1, shapes=[
        path("M 0 %s Q 14 %s -6 %s Q -16 %s 0 %s" % (cy + ry, (cy + ry + string_to) / 2 - 20,
                                                     (cy + ry + string_to) / 2 + 10, string_to - 20, string_to), None,
             st(2.5, "#607d8b")),
        ell(0, cy, rx, ry, lin(-rx, cy - ry, rx, cy + ry, stop(0, c), stop(1, c_d)), st(4, INK)),
        poly([(-8, cy + ry + 12), (8, cy + ry + 12), (0, cy + ry - 2)], c_d, st(2, INK)),
        ell(-rx * 0.35, cy - ry * 0.4, rx * 0.2, ry * 0.28, col(WHITE, 0.6))])),
        marker("holder", 0, string_to))


S["ui.nanji.Bubble1"] = balloon("#ff6e6e", "#d32f2f", 62, 66, -36, 100)
S["ui.nanji.Bubble2"] = balloon("#64b5f6", "#1565c0", 54, 62, -42, 100)
S["ui.nanji.Bubble3"] = balloon("#ffd54f", "#f9a825", 58, 60, -38, 96)
S["ui.nanji.Duck"] = still(
    ell(0, 56, 48, 6, SHADOW),
    path("M -48 10 Q -50 56 0 58 Q 50 58 50 16 Q 30 28 10 20 Z", "#ffd600", st(4, "#f57f17")),
    ell(14, -16, 32, 32, "#ffd600", st(4, "#f57f17")),
    poly([(40, -18), (56, -8), (40, -2)], "#ff6d00", st(3, "#bf360c")),
    ell(22, -24, 5, 6, "#263238"), path("M -30 22 Q -10 40 14 26", None, st(4, "#f57f17")))
S["ui.nanji.Robot"] = still(
    ell(0, 0, 60, 8, SHADOW),
    rrect(-40, -70, 80, 70, 10, "#b0bec5", st(4, "#37474f")),
    rrect(-32, -130, 64, 52, 12, "#cfd8dc", st(4, "#37474f")),
    ell(-13, -106, 9, 9, "#4fc3f7", st(3, "#01579b")), ell(13, -106, 9, 9, "#4fc3f7", st(3, "#01579b")),
    path("M 0 -130 V -150", None, st(4, "#37474f")), ell(0, -154, 7, 7, "#ef5350", st(2, "#37474f")),
    rect(-14, -50, 28, 20, "#ffca28", st(2, "#37474f")),
    path("M -40 -58 L -60 -24 M 40 -58 L 60 -24", None, st(9, "#78909c")))
S["ui.nanji.FengJingQiu"] = still(
    ell(0, 0, 56, 8, SHADOW),
    path("M -50 0 L -40 -26 L 40 -26 L 50 0 Z", "#8d6e63", st(4, "#4e342e")),
    ell(0, -80, 56, 56, col("#b3e5fc", 0.7), st(4, "#4fc3f7")),
    poly([(-24, -48), (0, -100), (24, -48)], "#2e7d5b", st(3, "#1b4d38")),
    path(" ".join("M %s %s a 3 3 0 1 0 6 0 a 3 3 0 1 0 -6 0" % (x, y) for x, y in
                  ((-30, -100), (20, -116), (30, -70), (-10, -124), (-36, -66))), WHITE),
    ell(-20, -104, 12, 16, col(WHITE, 0.5)))
S["ui.nanji.RedFlag"] = still(
    ell(0, 0, 30, 6, SHADOW), rect(-4, -150, 8, 150, "#8d6e63", st(2, "#4e342e")),
    path("M 4 -146 Q 40 -160 74 -140 Q 60 -120 76 -100 Q 40 -112 4 -100 Z", "#e53935", st(3, "#8e0000")),
    ell(0, -152, 8, 8, "#ffca28", st(2, "#8d6e63")))
S["ui.nanji.XiaoQiChe"] = still(
    ell(0, 0, 66, 7, SHADOW),
    path("M -60 -20 L -56 -44 L -30 -46 L -16 -70 L 30 -70 L 44 -46 L 62 -42 L 62 -20 Z", "#29b6f6", st(4, INK)),
    path("M -10 -64 L 26 -64 L 36 -46 L -20 -46 Z", "#e1f5fe", st(3, INK)),
    ell(-34, -16, 15, 15, "#37474f", st(3, INK)), ell(36, -16, 15, 15, "#37474f", st(3, INK)),
    ell(-34, -16, 6, 6, "#b0bec5"), ell(36, -16, 6, 6, "#b0bec5"), ell(58, -34, 5, 5, "#fff176"))
S["ui.nanji.PingPang"] = still(
    ell(0, 0, 40, 6, SHADOW), rrect(-7, -46, 14, 46, 5, "#8d6e63", st(3, "#4e342e")),
    ell(0, -82, 40, 42, "#e53935", st(4, "#7f0000")), ell(-12, -94, 10, 8, col(WHITE, 0.4)))
S["ui.nanji.PingPang2"] = still(ell(0, 0, 20, 4, SHADOW), ell(0, -20, 18, 18, "#fff3e0", st(3, "#ff9800")))

# =====================================================================
# The cabin: walls, window, hat stands and the furniture inside
# =====================================================================
S["ui.nanji.DropSnow"] = {"frames": 12, "layers": [layer("flakes", *[span(f + 1, shapes=[
    ell(x + 6 * math.sin(f + i), y + f * 16, 7 - f * 0.4, 7 - f * 0.4, col(WHITE, 1 - f / 13.0), st(2, ICE_D, 0.6))
    for i, (x, y) in enumerate(((-30, -20), (0, -40), (26, -14), (-12, 6), (18, 20)))]) for f in range(12)])]}

S["ui.nanji.BaoZhen1"] = still(rrect(-48, -78, 96, 78, 24, "#ffb74d", st(4, "#e65100")),
                               path("M -30 -40 h 60 M 0 -70 v 60", None, st(3, "#fff3e0")))
S["ui.nanji.BaoZhen2"] = still(rrect(-46, -74, 92, 74, 26, "#81c784", st(4, "#2e7d32")),
                               *[ell(x, y, 6, 6, "#fff9c4") for x, y in ((-20, -50), (18, -30), (-8, -20), (22, -58))])
S["ui.nanji.BlackCat"] = still(
    ell(0, 0, 50, 7, SHADOW),
    path("M -44 0 Q -50 -50 -10 -56 Q 30 -60 40 -20 Q 44 0 30 0 Z", "#263238", st(3, "#000000")),
    path("M 36 -14 Q 70 -20 62 -60", None, st(9, "#263238")),
    ell(-22, -76, 28, 24, "#263238", st(3, "#000000")),
    poly([(-46, -88), (-40, -116), (-26, -96)], "#263238"), poly([(-2, -88), (-6, -116), (-20, -96)], "#263238"),
    ell(-32, -80, 6, 7, "#c6ff00"), ell(-12, -80, 6, 7, "#c6ff00"), ell(-32, -80, 2, 5, "#000000"),
    ell(-12, -80, 2, 5, "#000000"), poly([(-26, -70), (-18, -70), (-22, -66)], "#f48fb1"))
S["ui.nanji.CanKaoPhoto"] = still(
    rect(-48, -60, 96, 120, WHITE, st(3, "#90a4ae")), rect(-40, -52, 80, 80, "#81d4fa"),
    path("M -40 28 L -10 -10 L 10 12 L 24 -2 L 40 28 Z", "#e3f2fd", st(2, "#64b5f6")),
    ell(22, -34, 9, 9, "#fff176"))
S["ui.nanji.JuanChi"] = still(
    ell(0, -40, 34, 34, "#ffca28", st(4, "#f57f17")), ell(0, -40, 12, 12, "#fff8e1", st(3, "#f57f17")),
    rect(24, -16, 44, 14, "#fff59d", st(2, "#f57f17")),
    path(" ".join("M %s -16 v 6" % x for x in range(30, 68, 8)), None, st(2, "#5d4037")))
S["ui.nanji.Umbrella"] = still(
    path("M 0 0 V -130 M 0 0 q 0 14 12 10", None, st(6, "#5d4037")),
    path("M -56 -110 Q 0 -190 56 -110 Q 40 -124 28 -110 Q 14 -124 0 -110 Q -14 -124 -28 -110 Q -40 -124 -56 -110 Z",
         "#7e57c2", st(4, "#311b92")))
S["ui.nanji.MaoXianQiu"] = still(ell(0, -30, 30, 30, "#ff7043", st(4, "#bf360c")),
                                 path("M -30 -30 Q 0 -10 30 -30 M 0 -60 Q -16 -30 0 0", None, st(3, WHITE)))
S["ui.nanji.PanZi"] = still(ell(0, 0, 72, 16, "#eceff1", st(4, "#78909c")), ell(0, -2, 50, 9, "#ffffff",
                                                                                     st(2, "#b0bec5")))
S[P + "Cake"] = None  # filled below: the cabin's cake is the hall's third cake
S["ui.nanji.ChaHu"] = {"frames": 14, "stopped": True, "layers": [layer("pot", span(1, 14, shapes=[
    ell(0, -20, 52, 46, "#e57373", st(4, "#8e0000")),
    path("M 44 -36 Q 80 -50 84 -76 L 92 -72 Q 86 -36 50 -10 Z", "#e57373", st(4, "#8e0000")),
    path("M -48 -40 Q -84 -30 -54 6", None, st(8, "#8e0000")),
    ell(0, -64, 26, 8, "#ef9a9a", st(3, "#8e0000")), ell(0, -74, 8, 7, "#ffcdd2", st(3, "#8e0000")),
    path("M -30 -20 q 10 -14 20 0 q 10 14 20 0", None, st(3, WHITE))], tween=True,
    keys=[key(2, tween=True, rotation=0), key(5, tween=True, rotation=-38), key(11, tween=True, rotation=-38),
          key(14, rotation=0)])),
    layer("water", span(5, 11, shapes=[path("M 70 -60 Q 80 0 76 70", None, st(7, "#4fc3f7", 0.8))]))]}

BILU_FIRE = [path("M -40 60 Q -56 10 -20 -20 Q -14 10 0 -40 Q 14 0 24 -20 Q 56 14 40 60 Z", "#ff9800",
                  st(3, "#e65100")),
             path("M -20 60 Q -26 30 -6 10 Q 0 30 10 6 Q 26 34 20 60 Z", "#ffeb3b")]


def bilu(lit):
    return ([rect(-140, -230, 280, 40, "#8d6e63", st(4, "#4e342e")),
             path("M -120 -190 L 120 -190 L 120 100 L -120 100 Z", "#bcaaa4", st(4, "#4e342e")),
             path(" ".join("M %s %s h 60" % (x, y) for y in range(-170, 100, 40) for x in range(-110, 100, 80)), None,
                  st(3, "#8d6e63")),
             path("M -76 100 L -76 -40 Q 0 -110 76 -40 L 76 100 Z", "#3e2723", st(4, "#1b0f0b")),
             rect(-56, 70, 112, 16, "#5d4037", st(3, "#1b0f0b"))] +
            (BILU_FIRE + [ell(0, 40, 70, 40, col("#ffcc80", 0.25))] if lit else
             [path("M -30 66 q 10 -20 30 -6 q 20 -16 30 6", None, st(5, "#616161")),
              path("M -10 40 q -10 -20 6 -40 M 14 30 q 12 -20 0 -44", None, st(4, "#9e9e9e", 0.6))]))


S["ui.nanji.BiLu"] = frames_clip([bilu(True), bilu(False)])

S["ui.nanji.MuWuPhotoFrames"] = clip(1,
    layer("board", span(1, shapes=[rrect(-190, -140, 380, 280, 10, "#a1887f", st(6, "#4e342e")),
                                   rrect(-176, -126, 352, 252, 6, "#d7ccc8", st(3, "#8d6e63"))])),
    layer("photo1", span(1, name="photo1", symbol="ui.f1.Photo", x=-80, y=-10, rotation=-6)),
    layer("photo2", span(1, name="photo2", symbol="ui.nanji.CanKaoPhoto", x=80, y=0, rotation=5)))
S["ui.nanji.MuWuSofa"] = clip(1,
    layer("sofa", span(1, shapes=[
        ell(0, 96, 170, 14, SHADOW),
        rrect(-150, -80, 300, 110, 40, "#5c6bc0", st(5, "#1a237e")),
        rrect(-170, 0, 60, 96, 24, "#3f51b5", st(5, "#1a237e")), rrect(110, 0, 60, 96, 24, "#3f51b5",
                                                                       st(5, "#1a237e")),
        rrect(-118, 20, 236, 72, 20, "#7986cb", st(5, "#1a237e")),
        path("M -40 30 v 50 M 40 30 v 50", None, st(3, "#3949ab"))])),
    layer("baozhen1", span(1, name="baozhen1", symbol="ui.nanji.BaoZhen1", x=-5, y=-33)))
S["ui.nanji.MuWuTable"] = clip(1,
    layer("table", span(1, shapes=[
        ell(0, 64, 190, 12, SHADOW),
        rect(-170, -10, 16, 74, WOOD_D), rect(154, -10, 16, 74, WOOD_D), rect(-120, -10, 12, 54, WOOD_D),
        rect(108, -10, 12, 54, WOOD_D),
        path("M -200 -70 L 190 -70 L 206 -8 L -216 -8 Z", WOOD_L, st(5, WOOD_D)),
        rect(-216, -8, 422, 16, WOOD, st(4, WOOD_D))])),
    layer("cup1", span(1, name="cup1", symbol="ui.shiwai.TeaCup", x=-110, y=-30)),
    layer("cup2", span(1, name="cup2", symbol="ui.shiwai.TeaCup", x=110, y=-26)),
    layer("cake1", span(1, name="cake1", symbol="ui.bf1.Cake3", x=10, y=-40)))
S["ui.nanji.Box"] = clip(1,
    layer("back", span(1, shapes=[path("M -110 -4 L -96 -30 L 96 -30 L 110 -4 Z", "#8d6e63", st(4, "#3e2723"))])),
    layer("jianDao", span(1, name="jianDao", symbol="ui.shiwai.JianDao2", x=-50, y=0, rotation=-30)),
    layer("maoXianQiu", span(1, name="maoXianQiu", symbol="ui.nanji.MaoXianQiu", x=10, y=6)),
    layer("juanChi", span(1, name="juanChi", symbol="ui.nanji.JuanChi", x=60, y=26)),
    layer("front", span(1, shapes=[rect(-112, -4, 224, 84, "#c62828", st(5, "#5d0000")),
                                   rrect(-36, 14, 72, 18, 6, "#ffca28", st(3, "#5d0000")),
                                   path("M -112 50 H 112", None, st(3, "#8e0000"))])))
S["ui.nanji.UmbrellaContainer"] = still(
    ell(0, 4, 70, 10, SHADOW),
    path("M -70 -71 L 80 -71 L 64 0 L -56 0 Z", "#90a4ae", st(5, "#37474f")),
    ell(5, -71, 75, 12, "#607d8b", st(4, "#37474f")),
    path("M -60 -40 H 70 M -58 -20 H 68", None, st(3, "#546e7a")))

CW_L, CW_R, WALL_TOP, BACK_Y, FRONT_Y = -800, 960, -330, 262, 560


def cabin_walls():
    planks = " ".join("M %s %s V %s" % (x, WALL_TOP + 20, BACK_Y) for x in range(CW_L + 60, CW_R, 70))
    boards = " ".join("M %s %s L %s %s" % (x, BACK_Y, x + (x - 80) * 0.25, FRONT_Y) for x in range(CW_L, CW_R + 1, 110))
    return [
        # roof and back wall
        path("M %s %s L 80 %s L %s %s Z" % (CW_L - 60, WALL_TOP + 30, WALL_TOP - 250, CW_R + 60, WALL_TOP + 30),
             "#8d3b2a", st(6, "#4a1a10")),
        path("M %s %s L 80 %s L %s %s" % (CW_L - 60, WALL_TOP + 20, WALL_TOP - 262, CW_R + 60, WALL_TOP + 20), None,
             st(18, WHITE)),
        rect(CW_L, WALL_TOP, CW_R - CW_L, BACK_Y - WALL_TOP, lin(0, WALL_TOP, 0, BACK_Y, stop(0, "#c98a52"),
                                                                stop(1, "#a86b35")), st(6, WOOD_D)),
        path(planks, None, st(3, "#8a5427")),
        # the window with falling snow (clickView lies over it)
        rrect(40, -250, 220, 170, 10, "#bfe6ff", st(8, WOOD_D)),
        path("M 150 -250 V -80 M 40 -165 H 260", None, st(6, WOOD_D)),
        *[ell(60 + 40 * i, -230 + 37 * (i % 4), 6, 6, WHITE) for i in range(5)],
        path("M 34 -84 H 266", None, st(12, WHITE)),
        # the floor
        path("M %s %s L %s %s L %s %s L %s %s Z" % (CW_L, BACK_Y, CW_R, BACK_Y, CW_R + 20, FRONT_Y, CW_L - 20, FRONT_Y),
             lin(0, BACK_Y, 0, FRONT_Y, stop(0, "#b07a48"), stop(1, "#d6a270")), st(5, WOOD_D)),
        path(boards, None, st(3, "#9a6436")),
        rrect(-280, 330, 420, 130, 60, col("#c62828", 0.7), st(4, "#7f0000")),  # a rug
        path("M -250 395 H 110", None, st(4, "#ffca28", 0.7)),
        # the side posts
        rect(CW_L - 30, WALL_TOP - 10, 36, FRONT_Y - WALL_TOP + 10, WOOD, st(4, WOOD_D)),
        rect(CW_R - 6, WALL_TOP - 10, 36, FRONT_Y - WALL_TOP + 10, WOOD, st(4, WOOD_D)),
        # the two hat stands (their tops at y 0, their feet on 447)
        *[s for x in (780, -777) for s in (
            rect(x - 6, 0, 12, 447, "#6d4c41", st(3, "#3e2723")), ell(x, 447, 50, 10, "#5d4037", st(3, "#3e2723")),
            path("M %s 10 l -40 -6 M %s 10 l 40 -6" % (x, x), None, st(6, "#6d4c41")),
            ell(x, 0, 10, 10, "#8d6e63", st(3, "#3e2723")))]]


inside = [
    ("photos", "ui.nanji.MuWuPhotoFrames", 500, -40, None),
    ("fireplace", "ui.nanji.BiLu", -240, 170, None),
    ("sofa", "ui.nanji.MuWuSofa", -490, 312, None),
    ("table", "ui.nanji.MuWuTable", 20, 296, None),
    ("teapot", "ui.nanji.ChaHu", -330, 446, None),
    ("toolbox", "ui.nanji.Box", 400, 296, None),
    ("umbrellas", "ui.nanji.UmbrellaContainer", 620, 326, None),
    ("umbrella", "ui.nanji.Umbrella", 700, 332, None),
    ("plate", "ui.nanji.PanZi", -120, 470, "plante"),
    ("cake", "ui.bf1.Cake3", -120, 466, "cake"),
    ("gift", "ui.nanji.GBox7", 480, 470, "gb7"),
    ("cat", "ui.nanji.BlackCat", -680, 452, None),
    ("cushion", "ui.nanji.BaoZhen2", 160, 480, None),
]
S[P + "CabinInside"] = clip(1, *[layer(n, span(1, name=nm, symbol=sym, x=x, y=y)) for n, sym, x, y, nm in
                                 sorted(inside, key=lambda e: e[3])])
del S[P + "Cake"]
S[P + "WindowSpot"] = still(rect(40, -250, 220, 170, "#ffffff"))  # the snow spot: presses on the window
S["ui.nanji.WoodHouse"] = clip(1,
    layer("walls", span(1, shapes=cabin_walls())),
    layer("clickView", span(1, name="clickView", symbol=P + "WindowSpot", alpha=0)),
    layer("container", span(1, name="container", symbol=P + "CabinInside")))

# =====================================================================
# Outdoors
# =====================================================================
S["ui.nanji.IceHouse"] = clip(1,
    layer("igloo", span(1, shapes=[
        ell(10, 190, 240, 26, SHADOW),
        path("M -240 190 Q -250 -200 10 -215 Q 270 -200 260 190 Z", lin(0, -130, 0, 190, stop(0, WHITE),
                                                                       stop(1, "#d4ebfb")), st(6, ICE_D)),
        path("M -230 60 Q 10 30 250 60 M -210 -60 Q 10 -90 230 -60 M -150 -150 Q 10 -170 170 -150", None,
             st(4, SNOW_SH)),
        path(" ".join("M %s %s v 40" % (x, y) for y, xs in ((60, range(-220, 250, 70)), (-60, range(-190, 230, 70)), (-150, range(-110, 160, 70)))
                      for x in xs), None, st(4, SNOW_SH)),
        # the open front: the inside shows
        path("M -140 190 L -140 30 Q 10 -190 165 30 L 165 190 Z", "#1f4f78", st(5, ICE_D)),
        path("M -122 190 L -122 40 Q 10 -160 147 40 L 147 190 Z", lin(0, 20, 0, 190, stop(0, "#3d7ab0"),
                                                                   stop(1, "#7fb6e0"))),
        ell(10, 160, 120, 24, col("#bfe0f5", 0.6))])),
    layer("container", span(1, name="container", symbol=P + "Empty")))
S[P + "Empty"] = {"frames": 1, "layers": []}
S["ui.nanji.NanJiIceBlock"] = clip(1, layer("ice", span(1, name="ice", shapes=[
    ell(30, 500, 360, 30, SHADOW),
    path("M -300 500 L -310 170 L -260 120 L 340 110 L 370 160 L 360 500 Z",
         lin(0, 110, 0, 500, stop(0, "#f4fbff"), stop(1, "#a9d9f5")), st(6, ICE_D)),
    path("M -300 170 Q 30 200 362 160 L 360 190 Q 30 230 -302 196 Z", "#d6efff", st(4, ICE_D)),
    path("M -200 260 L -170 420 M 100 240 L 130 380 M 260 230 L 240 330", None, st(5, "#9fd0ee")),
    path("M -260 120 Q 30 90 340 110 L 320 140 Q 30 130 -240 150 Z", WHITE, st(3, SNOW_SH))])))
ROPES = ((-333, -7), (-96, -259), (-90, 14), (-7, -122), (27, 131), (-69, 281), (288, -31))


def hill():
    out = [ell(30, 326, 560, 26, SHADOW),
           path("M -520 326 Q -420 40 -200 -200 Q -60 -360 60 -340 Q 220 -300 360 -60 Q 500 160 580 326 Z",
                lin(0, -340, 0, 326, stop(0, WHITE), stop(1, "#cfe8fa")), st(6, ICE_D)),
           path("M -420 200 Q -300 150 -200 200 M 200 120 Q 320 80 420 160 M -140 -120 Q -60 -170 20 -140", None,
                st(5, SNOW_SH)),
           path("M 144 -300 V 300", None, st(10, "#8d6e63")), path("M 144 -300 V 300", None, st(5, "#d7a86e")),
           ell(144, -300, 12, 12, "#6d4c41", st(3, "#3e2723"))]
    for px, py in ROPES:
        out += [path("M %s %s q -8 40 0 90 M %s %s q 8 40 0 90" % (px - 4, py, px + 4, py), None, st(6, "#a1887f")),
                ell(px, py, 12, 12, "#ffca28", st(4, "#8d6e63"))]
    return out


S["ui.nanji.SnowMountain"] = still(*hill())


def rack(w):
    return [path("M %s 60 L %s -60 M %s 60 L %s -60 M %s -56 H %s" % (-w, -w + 20, w, w - 20, -w + 10, w - 10), None,
                 st(8, "#5d4037")),
            ell(-w + 20, -60, 7, 7, "#3e2723"), ell(w - 20, -60, 7, 7, "#3e2723")]


for n, cx in ((1, 20), (2, -30)):
    S["ui.nanji.KaoYu%d" % n] = clip(1,
        layer("rack", span(1, shapes=[ell(cx, 64, 60, 8, SHADOW)] + [dict(s) for s in rack(56)])),
        layer("container", span(1, name="container", symbol=P + "RackHold%d" % n, x=cx)))
    S[P + "RackHold%d" % n] = clip(1, layer("fish", span(1, symbol="ui.nanji.Fish", y=-4)))
S["ui.nanji.KaoMianHuaTang"] = still(
    *[ell(x, y, rr, rr, c, st(3, "#8d6e63")) for x, y, rr, c in ((-10, -16, 16, "#fff3e0"), (10, -18, 16, "#ffe0b2"),
                                                                  (0, -34, 15, "#ffcc80"))],
    path("M -14 -30 q 8 -6 14 0", None, st(3, "#a1887f")))
S[P + "StickTip"] = clip(1, layer("sweet", span(1, symbol="ui.nanji.KaoMianHuaTang", x=5, y=-13.75)))
for n in (1, 2):
    S["ui.nanji.MianHuaShuZhi%d" % n] = clip(1,
        layer("stick", span(1, shapes=[path("M 0 -20 L %s 150" % (60 if n == 1 else -60), None, st(8, "#795548")),
                                        path("M 0 -20 L %s 150" % (60 if n == 1 else -60), None, st(3, "#a1887f"))])),
        layer("container", span(1, name="container", symbol=P + "StickTip")))
S[P + "Flames"] = {"frames": 6, "layers": [layer("flames", *[span(f + 1, shapes=[
    path("M -70 90 Q -90 20 -40 -20 Q -30 %s 0 %s Q 30 %s 40 -20 Q 90 20 70 90 Z" % (20 - 6 * (f % 3), -80 - 14 * (f % 2),
                                                                                     10 + 6 * (f % 3)),
         lin(0, -80, 0, 90, stop(0, "#ffeb3b"), stop(1, "#ff6d00")), st(4, "#e65100")),
    path("M -30 90 Q -40 50 -10 %s Q 0 50 10 %s Q 40 50 30 90 Z" % (10 + 4 * (f % 2), 4 - 6 * (f % 3)), "#fff59d"),
    ell(40 * math.sin(f), -110 - 10 * f, 5, 5, col("#ffab40", 0.7))]) for f in range(6)])]}
S["ui.nanji.Fires"] = clip(1,
    layer("logs", span(1, shapes=[ell(0, 130, 130, 22, SHADOW),
                                  path("M -100 130 L 90 90 M -90 90 L 100 130", None, st(24, "#5d4037")),
                                  path("M -100 130 L 90 90 M -90 90 L 100 130", None, st(14, "#8d6e63")),
                                  *[ell(x, 126, 16, 8, "#9e9e9e", st(3, "#616161")) for x in (-120, -70, 70, 120)]])),
    layer("fire", span(1, name="fire", symbol=P + "Flames", y=20)))
# the penguin: its beak at (-2, -24)
QIE = [ell(0, 4, 46, 8, SHADOW),
       ell(-18, 0, 18, 7, "#ff9f1c", st(3, "#e07b00")), ell(18, 0, 18, 7, "#ff9f1c", st(3, "#e07b00")),
       path("M -38 -80 Q -70 -50 -52 -18 Q -42 -44 -34 -62 Z", "#263238"),
       path("M 38 -80 Q 70 -50 52 -18 Q 42 -44 34 -62 Z", "#263238"),
       ell(0, -40, 42, 46, "#263238", st(4, "#11181c")), ell(0, -30, 30, 34, WHITE),
       ell(-13, -52, 8, 9, WHITE), ell(13, -52, 8, 9, WHITE), ell(-11, -51, 4, 5, "#11181c"),
       ell(11, -51, 4, 5, "#11181c"), ell(-24, -36, 7, 4, col("#ff8a80", 0.7)), ell(24, -36, 7, 4, col("#ff8a80", 0.7))]
BEAK = [poly([(-12, -32), (8, -32), (-2, -18)], "#ff9f1c", st(2, "#e07b00"))]
S[P + "QiEEat"] = {"frames": 6, "layers": [layer("beak", *[span(f + 1, shapes=[
    poly([(-12, -34 - 3 * (f % 2)), (8, -34 - 3 * (f % 2)), (-2, -28)], "#ff9f1c", st(2, "#e07b00")),
    poly([(-10, -26), (6, -26), (-2, -16 + 4 * (f % 2))], "#ffb74d", st(2, "#e07b00")),
    ell(22, -70 - 4 * f, 4, 4, col("#ff8a80", 1 - f / 6.0))]) for f in range(6)])]}
S["ui.nanji.QiE"] = clip(1, layer("body", span(1, shapes=QIE)), layer("beak", span(1, shapes=BEAK)),
                         layer("eatAni", span(1, name="eatAni", symbol=P + "QiEEat")))


def santa(f):
    wave = [0, -20, -40, -20, 0, -30, -50, -30, 0, -10, 0, 0][f]
    return [ell(-200, 28, 250, 16, SHADOW),
            # the sleigh
            path("M -440 10 Q -460 -20 -430 -24 L -260 -24 Q -250 -90 -200 -100 L -170 -100 L -170 10 Z", "#c62828",
                 st(5, "#5d0000")),
            path("M -450 26 H -150 Q -120 26 -130 6", None, st(7, "#ffca28")),
            # Santa
            ell(-230, -100, 46, 50, "#e53935", st(4, "#7f0000")), ell(-230, -150, 28, 26, "#ffe0b2", st(3, "#8d6e63")),
            path("M -258 -146 Q -230 -100 -202 -146 Q -230 -120 -258 -146 Z", WHITE, st(2, "#cfd8dc")),
            path("M -262 -160 Q -240 -200 -200 -170 L -190 -140 Z", "#e53935", st(3, "#7f0000")),
            ell(-188, -140, 8, 8, WHITE), ell(-238, -158, 3, 3, "#3e2723"), ell(-222, -158, 3, 3, "#3e2723"),
            path("M -196 -110 L %s %s" % (-160, -150 + wave), None, st(12, "#e53935")),
            ell(-158, -152 + wave, 9, 9, WHITE),
            # the reindeer
            ell(-40, -40, 70, 34, "#a1887f", st(4, "#4e342e")),
            path("M -90 -20 V 20 M -60 -16 V 20 M -10 -16 V 20 M 20 -20 V 20", None, st(8, "#6d4c41")),
            ell(20, -90, 24, 22, "#a1887f", st(4, "#4e342e")), ell(34, -86, 7, 7, "#e53935"),
            path("M 10 -110 l -10 -30 l -10 6 M 10 -110 l 0 -34 M 28 -108 l 10 -30 l 10 6", None, st(4, "#6d4c41")),
            path("M -170 -60 Q -100 -70 -30 -50", None, st(3, "#5d4037"))]


S["ui.nanji.SantaAni"] = frames_clip([santa(f) for f in range(12)], stopped=False)


def squirrel(f):
    hop = [0, -10, -18, -10, 0, -6, 0, 0][f]
    return [ell(0, 24, 20, 4, SHADOW),
            path("M 10 %s Q 34 %s 20 %s Q 12 %s 8 %s" % (20 + hop, -10 + hop, -30 + hop, -20 + hop, 0 + hop),
                 "#d84315", st(2, "#6d2a0e")),
            ell(-4, 10 + hop, 12, 14, "#e65100", st(2, "#6d2a0e")), ell(-8, -8 + hop, 9, 9, "#e65100",
                                                                       st(2, "#6d2a0e")),
            ell(-11, -10 + hop, 2, 2, "#000000"),
            ell(-14, 10 + hop - (6 if f in (2, 3) else 0), 7, 8, "#8d6e63", st(2, "#4e342e"))]


S["ui.nanji.SongGuoAni"] = frames_clip([squirrel(f) for f in range(8)], stopped=False)
S["ui.nanji.MonsterC"] = still(
    ell(0, 0, 90, 12, SHADOW),
    path("M -80 0 Q -90 -160 0 -190 Q 90 -160 80 0 Z", WHITE, st(5, ICE_D)),
    ell(-28, -130, 16, 20, WHITE, st(3, "#263238")), ell(28, -130, 16, 20, WHITE, st(3, "#263238")),
    ell(-26, -126, 7, 9, "#263238"), ell(30, -126, 7, 9, "#263238"),
    path("M -30 -80 Q 0 -60 30 -80 L 20 -70 L 10 -78 L 0 -68 L -10 -78 L -20 -70 Z", "#ef9a9a", st(3, "#263238")),
    path("M -80 -60 Q -120 -90 -110 -120 M 80 -60 Q 120 -90 110 -120", None, st(10, WHITE)),
    path("M -80 -60 Q -120 -90 -110 -120 M 80 -60 Q 120 -90 110 -120", None, st(3, ICE_D)))


def post_lamp(h):
    return still(ell(0, 6, 36, 6, SHADOW), rect(-8, -h, 16, h, "#455a64", st(3, "#263238")),
                 path("M -26 %s L 26 %s L 18 %s L -18 %s Z" % (-h, -h, -h - 40, -h - 40), "#fff59d", st(4, "#263238")),
                 rect(-30, -h - 50, 60, 12, "#37474f"), path("M -16 %s h 32" % (-h - 56), None, st(8, WHITE)))


S["ui.nanji.Lamp1"] = post_lamp(250)
S["ui.nanji.Lamp5"] = post_lamp(250)
S["ui.nanji.Lamp4"] = still(
    path("M -50 -50 Q 0 -80 50 -50", None, st(4, "#455a64")),
    *[s for x in (-40, 0, 40) for s in (path("M %s -60 V -20" % x, None, st(2, "#455a64")),
                                        ell(x, -6, 14, 18, ["#ff8a80", "#fff59d", "#80deea"][(x + 40) // 40],
                                            st(3, "#455a64")))])

write("world-nanji-items.json", S)
