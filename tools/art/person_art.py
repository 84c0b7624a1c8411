#!/usr/bin/env python3
# Generates the dolls' art (person.json): the doll ui.base.SmallPerson with its body parts (one frame per skin),
# clothes parts (one frame per cloth number), faces, eye clips, mouth clip, worn hats and glasses; the cloth item
# pictures (ui.base.Cloth), the open book in a hand (ui.base.BookInHand), the red-eye overlay and the hall's hat
# pictures ui.hats.Hat1..19 that the hat view shows.
#
# Usage: tools/art/person_art.py [output folder, default assets/document] [--preview DIR]
#   --preview DIR also writes DIR/person-preview.json: contact sheets of every skin, face, cloth and hat, to look at
#   with `playhall --document DIR --preview PersonPreview_Faces` (copy person.json beside it).
import math
import os

from artlib import *  # noqa: F401,F403

PREVIEW = begin("preview").preview

LINE = "#3d2b3d"  # the dolls' outline
W = 3             # outline width


def S(w=W, c=LINE):
    return st(w, c)


def shade(c, f):  # f < 1 darkens, f > 1 lightens towards white
    v = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    if f <= 1:
        v = [int(x * f) for x in v]
    else:
        v = [int(x + (255 - x) * (f - 1)) for x in v]
    return "#%02x%02x%02x" % tuple(max(0, min(255, x)) for x in v)


def f2(v):
    return "%s" % r(v)


def capsule(x0, y0, x1, y1, w):  # a rounded bar from (x0, y0) to (x1, y1) as path data
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L * w / 2, dx / L * w / 2
    h = w / 2
    return "M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 0 %s %s Z" % tuple(f2(v) for v in (
        x0 + nx, y0 + ny, x1 + nx, y1 + ny, h, h, x1 - nx, y1 - ny, x0 - nx, y0 - ny, h, h, x0 + nx, y0 + ny))


def taper(x0, y0, x1, y1, w0, w1):  # a bar that narrows from w0 to w1, rounded at the far end
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    ux, uy = -dy / L, dx / L
    a0, a1 = w0 / 2, w1 / 2
    return "M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s Z" % tuple(f2(v) for v in (
        x0 + ux * a0, y0 + uy * a0, x1 + ux * a1, y1 + uy * a1, a1, a1, x1 - ux * a1, y1 - uy * a1,
        x0 - ux * a0, y0 - uy * a0))


def arc(cx, cy, rx, ry, a0, a1, n=10):  # points along an ellipse, degrees (0 = right, 90 = down)
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def pline(pts):
    return "M " + " L ".join("%s %s" % (f2(x), f2(y)) for x, y in pts)


def stroke_path(d, w=W, c=LINE):
    return path(d, None, st(w, c))


# =====================================================================
# The skeleton every doll shares, in the doll's coordinates (origin at the feet). The clothes are the same for
# every skin, so the torso, shoulders and hips are too; the skins differ in the head, hair, skin and limbs' look.
# =====================================================================
LEFT_ARM, RIGHT_ARM = (-22, -74), (22, -74)   # shoulder pivots; the hand point is (-24, 37) / (24, 37) from them
LEFT_LEG, RIGHT_LEG = (-12, -30), (12, -30)   # hip pivots; the feet reach y 0
CLOTHES_AT = (0, -55)                         # the clothes view: the middle of the torso (dressing is tested here)
MOUTH_MARKER = (1, -231)                      # "eatAni": the food point is 133 below it, at the mouth (1, -98)
HAND = (-24, 37)
HAT_IN_VIEW = (13, -18)                       # a worn hat's brim inside the hat view
NECK_Y, HIP_Y = -84, -26

# Per skin: head top (the top container's height), eye line (the glasses view's height), mouth, skin, hair.
SKINS = {
    1: dict(T=-222, E=-152, M=-101, es=48, skin="#ffdcc4", hair="#9a4f2a", iris="#6a3d1e", style="pigtails",
            lashes=True, shoe="#ff5c8a"),
    2: dict(T=-222, E=-158, M=-101, es=48, skin="#8a5230", hair="#1f1513", iris="#2a1a10", style="curly",
            shoe="#2f7de1"),
    3: dict(T=-222, E=-160, M=-102, es=48, skin="#f3c58e", hair="#2a1f3d", iris="#2b1d12", style="long",
            lashes=True, shoe="#8e5bd8"),
    4: dict(T=-222, E=-160, M=-102, es=44, skin="#ffe3d1", hair="#e8692c", iris="#3f7a3a", style="spiky",
            freckles=True, shoe="#3cae4b"),
    5: dict(T=-210, E=-145, M=-100, es=46, skin="#b07048", hair="#2b1a12", iris="#2b1a10", style="puffs",
            lashes=True, shoe="#ffb300"),
    6: dict(T=-160, E=-133, M=-101, es=40, skin="#ffe6d8", hair="#f2c14e", iris="#3b6db3", style="baby",
            shoe="#7fd3f7", baby=True),
    7: dict(T=-220, E=-160, M=-102, es=46, skin="#e6b27a", hair="#f3cf55", iris="#4a7fb8", style="bowl",
            shoe="#e53935"),
    8: dict(T=-349, E=-300, M=-252, es=44, skin="#f6d2ae", hair="#7b4a25", iris="#4b2e16", style="giraffe",
            shoe="#7a4b26"),
    9: dict(T=-177, E=-135, M=-101, es=38, skin="#ffd6bb", hair="#d9452b", iris="#3f6d2d", style="sprout",
            shoe="#ff8a3d"),
    10: dict(T=-210, E=-150, M=-101, es=46, skin="#fcd7bb", hair="#a8461f", iris="#2f6a55", style="wavy",
             lashes=True, lips=True, shoe="#d81b60", adult=True),
    11: dict(T=-210, E=-145, M=-100, es=46, skin="#6e4028", hair="#141010", iris="#201510", style="flat",
             beard=True, shoe="#4e342e", adult=True),
    12: dict(T=-210, E=-154, M=-101, es=46, skin="#d09258", hair="#6b3fa0", iris="#2b1d12", style="bob",
             lashes=True, shoe="#26a69a"),
    13: dict(T=-226, E=-193, M=-136, es=40, skin="#eebd9a", hair="#f4f4f4", iris="#3a3a3a", style="grandpa",
             shoe="#6d4c41", adult=True, old=True),
}

# The eye clips' geometry, in the eye clip's coordinates: left centre, left rest, right centre, right rest, radius.
EYES = {
    1: ((-70, 5.6), (-54, 7), (81, 3), (57.6, 5.6), 30),
    2: ((-59, 0), (-41, 4), (59, 0), (41, 4), 25),
    3: ((-74, 1), (-56, 7), (76, 7), (59, 5.6), 25),
    4: ((-40, 0), (-34, 10.7), (43, 1.4), (36, 10), 20),
    5: ((-72, 1), (-56, 7), (80, 4), (62, 5.6), 30),
    6: ((-74, 3), (-64, 11), (75, 2.6), (55, 10), 30),
    7: ((-71, 0), (-54, 7), (77, 2), (57, 5.6), 30),
    8: ((-90, 0), (-65, 9), (76, 4), (55, 7.6), 30),
    9: ((-41, 0), (-37, 2), (42, 0), (38, 2), 15),
    10: ((-103, 0), (-87, 7), (75, 1), (59, 5.6), 25),
    11: ((-86, 2), (-72, 7), (78, 1), (62, 5.6), 25),
    12: ((-71, 2), (-56, 7), (78, 1), (57, 5.6), 25),
    13: ((-44, 4), (-33, 7), (48, 2), (35, 7), 15),
}


def eye_geo(n):
    """The eye clip's placement on the face and each eye's look in both coordinate systems."""
    p = SKINS[n]
    lc, lr, rc, rr, rad_ = EYES[n]
    s = p["es"] / (rc[0] - lc[0])
    ball = rad_ * 0.58          # eyeball radius, clip units
    white = rad_ + ball + 2     # the white: the ball stays inside it at any offset up to the radius
    ox = -s * (lc[0] + rc[0]) / 2
    oy = p["E"] - s * (lc[1] + rc[1]) / 2

    def face(pt):
        return (ox + s * pt[0], oy + s * pt[1])
    return dict(s=s, ball=ball, white=white, ox=ox, oy=oy, lc=face(lc), rc=face(rc), lr=face(lr), rr=face(rr),
                W=white * s, B=ball * s, R=rad_ * s, clip=(lc, lr, rc, rr, rad_))


# ---------- heads ----------
def head_geo(n):
    p = SKINS[n]
    if n == 8:
        return dict(cx=0, cy=-282, rx=44, ry=46)
    hair_top = {"grandpa": 0, "baby": 2, "sprout": 8}.get(p["style"], 12)
    top = p["T"] + hair_top
    bottom = -76
    ry = (bottom - top) / 2
    rx = ry * (1.08 if p.get("baby") or n == 9 else (0.96 if p.get("adult") else 1.02))
    return dict(cx=0, cy=(top + bottom) / 2, rx=rx, ry=ry)


def back_hair(cx, cy, rx, ry, pad, drop, waves=0):  # hair hanging behind the head and shoulders
    x0, x1, yb = cx - rx - pad, cx + rx + pad, cy + drop
    d = "M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s" % tuple(f2(v) for v in (
        x0 + 2, yb, x0, cy, rx + pad, ry + pad + 6, x1, cy, x1 - 2, yb))
    if waves:
        step = (x1 - x0 - 4) / waves
        for i in range(waves):
            xa = x1 - 2 - step * i
            d += " Q %s %s %s %s" % (f2(xa - step / 2), f2(yb + 12), f2(xa - step), f2(yb))
    else:
        d += " Q %s %s %s %s" % (f2(cx), f2(yb + 10), f2(x0 + 2), f2(yb))
    return d + " Z"


def hair_shapes(n):
    """(behind the head, in front of the head, the tail part) for a skin."""
    p = SKINS[n]
    g = head_geo(n)
    cx, cy, rx, ry = g["cx"], g["cy"], g["rx"], g["ry"]
    H, Hd = p["hair"], shade(p["hair"], 0.75)
    top = cy - ry
    back, front, tail = [], [], []
    style = p["style"]
    cap = "M %s %s A %s %s 0 0 1 %s %s" % tuple(f2(v) for v in (cx - rx - 4, cy, rx + 4, ry + 8, cx + rx + 4, cy))
    if style == "pigtails":
        back.append(ell(cx, cy - 6, rx + 6, ry + 6, H, S()))
        for sx in (-1, 1):
            tx, ty = cx + sx * (rx - 4), cy - 16
            tail.append(path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(f2(v) for v in (
                tx, ty - 12, tx + sx * 40, ty - 20, tx + sx * 44, ty + 30, tx + sx * 26, ty + 52,
                tx + sx * 24, ty + 30, tx + sx * 10, ty + 14, tx, ty + 12)), H, S()))
            tail.append(stroke_path("M %s %s Q %s %s %s %s" % tuple(f2(v) for v in (
                tx + sx * 16, ty + 2, tx + sx * 28, ty + 16, tx + sx * 26, ty + 36)), 2, Hd))
            tail.append(ell(cx + sx * (rx - 2), cy - 14, 10, 8, "#ff5c8a", S(2.5)))
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 3, cy + 4, cx - rx, top - 14, cx, top - 12, cx + rx, top - 14, cx + rx + 3, cy + 4,
            cx + 10, cy - ry * 0.62, cx - 8, cy - ry * 0.5)), H, S()))
    elif style == "curly":
        for i in range(9):
            a = math.radians(180 + i * 22.5)
            front.append(ell(cx + (rx - 4) * math.cos(a), cy - 8 + (ry - 2) * math.sin(a), 20, 18, H, S(2.5)))
        front.append(ell(cx, cy - ry + 14, rx - 14, 18, H))
    elif style == "long":
        back.append(path(back_hair(cx, cy, rx, ry, 10, 64), H, S()))
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s L %s %s L %s %s L %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 2, cy + 2, cx - rx, top - 12, cx, top - 12, cx + rx, top - 12, cx + rx + 2, cy + 2,
            cx + rx - 10, cy - ry * 0.45, cx + 20, cy - ry * 0.38, cx - 20, cy - ry * 0.38,
            cx - rx + 10, cy - ry * 0.45)), H, S()))
        front.append(ell(cx + rx - 16, top + 18, 9, 6, "#ffd23f", S(2)))
    elif style == "spiky":
        pts = []
        for i in range(11):
            a = math.radians(190 + i * 16)
            rr_ = (ry + 16) if i % 2 == 0 else ry + 2
            if i in (0, 10):
                rr_ = ry
            pts.append((cx + (rx + 4) * rr_ / ry * math.cos(a) * 0.98, cy - 6 + rr_ * math.sin(a)))
        pts += [(cx + rx * 0.7, cy - ry * 0.45), (cx + rx * 0.3, cy - ry * 0.62), (cx, cy - ry * 0.5),
                (cx - rx * 0.35, cy - ry * 0.64), (cx - rx * 0.75, cy - ry * 0.42)]
        front.append(poly(pts, H, S()))
    elif style == "puffs":
        for sx in (-1, 1):
            tail.append(ell(cx + sx * (rx + 4), top + 16, 30, 28, H, S()))
        front.append(path(cap + " Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx + rx * 0.5, cy - ry * 0.55, cx, cy - ry * 0.6, cx - rx * 0.5, cy - ry * 0.55, cx - rx - 4, cy)),
            H, S()))
        front.append(rrect(cx - rx * 0.8, top + 20, rx * 1.6, 9, 4.5, "#ffb300", S(2)))
    elif style == "baby":
        front.append(path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s" % tuple(f2(v) for v in (
            cx - 2, top + 8, cx - 14, top - 8, cx + 8, top - 22, cx + 14, top - 8,
            cx + 16, top - 2, cx + 8, top + 4, cx + 4, top - 2)), None, st(4, shade(H, 0.8))))
    elif style == "bowl":
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 5, cy + 6, cx - rx - 6, top - 18, cx, top - 14, cx + rx + 6, top - 18, cx + rx + 5, cy + 6,
            cx + rx - 6, cy - ry * 0.32, cx, cy - ry * 0.52, cx - rx + 6, cy - ry * 0.32)), H, S()))
        front.append(stroke_path(pline([(cx - rx * 0.5, cy - ry * 0.4), (cx - rx * 0.45, cy - ry * 0.7)]), 2, Hd))
        front.append(stroke_path(pline([(cx + rx * 0.3, cy - ry * 0.45), (cx + rx * 0.25, cy - ry * 0.75)]), 2, Hd))
    elif style == "giraffe":
        Y, Yd = "#ffc93c", "#c98a1c"
        back.append(ell(cx - 50, cy - 40, 16, 9, Y, S()))   # hood ears
        back.append(ell(cx + 50, cy - 40, 16, 9, Y, S()))
        for sx in (-1, 1):
            back.append(path(capsule(cx + sx * 14, cy - 50, cx + sx * 18, -338, 9), Y, S()))
            back.append(ell(cx + sx * 18, -340, 9, 9, "#8d5a2b", S()))
        back.append(ell(cx, cy + 2, rx + 16, ry + 14, Y, S()))
        for x, y, s_ in ((-48, -262, 7), (46, -296, 6), (-40, -318, 5), (50, -258, 6), (30, -326, 5)):
            back.append(ell(cx + x, y, s_, s_ * 0.8, Yd))
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx, cy - 6, cx - 10, top - 8, cx + rx, cy - 10, cx + 10, cy - ry * 0.6, cx - rx, cy - 6)), H, S()))
    elif style == "sprout":
        front.append(path(cap + " Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx + rx * 0.5, cy - ry * 0.5, cx, cy - ry * 0.55, cx - rx * 0.5, cy - ry * 0.5, cx - rx - 4, cy)),
            H, S()))
        front.append(ell(cx, top - 6, 12, 11, H, S()))
        for sx in (-1, 1):
            front.append(poly([(cx, top + 4), (cx + sx * 14, top - 2), (cx + sx * 14, top + 10)], "#7fd3f7", S(2)))
        front.append(ell(cx, top + 4, 4, 4, "#4fc3f7", S(2)))
    elif style == "wavy":
        back.append(path(back_hair(cx, cy, rx, ry, 14, 70, waves=5), H, S()))
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 4, cy + 10, cx - rx - 2, top - 14, cx + 6, top - 12, cx + rx + 4, top - 8, cx + rx + 4, cy + 10,
            cx + rx - 14, cy - ry * 0.5, cx + 4, cy - ry * 0.66, cx - rx * 0.4, cy - ry * 0.3, cx - rx - 4, cy + 10)),
            H, S()))
    elif style == "flat":
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 2, cy - 4, cx - rx - 4, top - 12, cx - 10, top - 12, cx + rx + 6, top - 14, cx + rx + 2, cy - 4,
            cx + rx - 8, cy - ry * 0.55, cx + 12, cy - ry * 0.66, cx - rx * 0.7, cy - ry * 0.5, cx - rx - 2, cy - 4)),
            H, S()))
        front.append(stroke_path("M %s %s Q %s %s %s %s" % tuple(f2(v) for v in (
            cx - rx * 0.35, top - 6, cx - rx * 0.2, top + 8, cx - rx * 0.05, top + 14)), 2, shade(H, 2.2)))
    elif style == "bob":
        back.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 12, cy + 36, cx - rx - 18, top - 18, cx, top - 12, cx + rx + 18, top - 18, cx + rx + 12,
            cy + 36, cx - rx - 12, cy + 36)), H, S()))
        front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx - 6, cy + 8, cx - rx - 4, top - 14, cx, top - 12, cx + rx + 4, top - 14, cx + rx + 6, cy + 8,
            cx + rx - 4, cy - ry * 0.42, cx - 8, cy - ry * 0.5, cx - rx - 6, cy + 8)), H, S()))
        front.append(ell(cx - rx + 8, top + 22, 8, 8, "#ff7ab6", S(2)))
    elif style == "grandpa":
        for sx in (-1, 1):
            front.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
                cx + sx * (rx - 14), cy - 34, cx + sx * (rx + 12), cy - 30, cx + sx * (rx + 2), cy + 2,
                cx + sx * (rx - 10), cy - 8, cx + sx * (rx - 14), cy - 34)), H, S(2.5)))
        front.append(path("M %s %s Q %s %s %s %s" % tuple(f2(v) for v in (
            cx - 20, top + 14, cx - 10, top + 6, cx + 6, top + 10)), None, st(2.5, shade(p["skin"], 0.8))))
    return back, front, tail


def beard_shapes(n):
    p = SKINS[n]
    g = head_geo(n)
    cx, cy, rx, ry = g["cx"], g["cy"], g["rx"], g["ry"]
    if n == 13:
        return [path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
            cx - rx + 6, cy - 6, cx - rx - 2, cy + ry + 2, cx - 20, cy + ry + 12, cx, cy + ry + 16,
            cx + 20, cy + ry + 12, cx + rx + 2, cy + ry + 2, cx + rx - 6, cy - 6, cx + rx * 0.4, cy + 14,
            cx - rx + 6, cy - 6)), "#f7f7f7", S()),
            ell(cx, p["M"], 12, 9, shade(p["skin"], 0.9))]
    if p.get("beard"):
        return [path("M %s %s Q %s %s %s %s Q %s %s %s %s" % tuple(f2(v) for v in (
            cx - rx + 6, cy + 10, cx, cy + ry + 12, cx + rx - 6, cy + 10, cx, cy + ry + 2, cx - rx + 6, cy + 10)),
            col(p["hair"], 0.35), None),
            path("M -8 %s Q 0 %s 8 %s Q 0 %s -8 %s Z" % tuple(f2(v) for v in (
                p["M"] + 9, p["M"] + 7, p["M"] + 9, p["M"] + 20, p["M"] + 9)), p["hair"], S(2))]
    return []


def moustache(n):  # drawn over the mouth in every face
    if n != 13:
        return []
    my = SKINS[n]["M"] - 12
    return [path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
        0, my, -14, my - 10, -30, my + 6, -14, my + 4, 0, my + 6, 14, my + 4, 30, my + 6, 14, my - 10, 0, my)),
        "#ffffff", S(2.5))]


# ---------- body parts (one frame per skin) ----------
def giraffe_spots(pts):
    return [ell(x, y, s_, s_ * 0.8, "#c98a1c") for x, y, s_ in pts]


def part_body(n):
    p = SKINS[n]
    g = head_geo(n)
    sk = p["skin"]
    back, front, _ = hair_shapes(n)
    sh = list(back)
    torso = "M -22 -84 Q -26 -84 -24 -70 L -22 -26 L 22 -26 L 24 -70 Q 26 -84 22 -84 Z"
    if n == 8:
        Y = "#ffc93c"
        sh.append(path(taper(0, -240, 0, -76, 44, 50), Y, S()))
        sh.append(path(torso, Y, S()))
        sh += giraffe_spots([(-6, -210, 6), (8, -180, 5), (-4, -150, 7), (7, -118, 5), (-9, -98, 4), (10, -66, 6)])
        for y in range(-226, -96, 16):
            sh.append(ell(-21, y, 5, 7, "#8d5a2b", S(2)))  # mane down the back of the neck
    else:
        sh.append(rect(-9, -92, 18, 14, sk, S()))
        sh.append(path(torso, sk, S()))
    # ears
    for sx in (-1, 1):
        if n != 8:
            sh.append(ell(g["cx"] + sx * g["rx"], p["E"] + 12, 9, 12, sk, S()))
            sh.append(ell(g["cx"] + sx * (g["rx"] + 1), p["E"] + 12, 4, 6, shade(sk, 0.85)))
    sh.append(ell(g["cx"], g["cy"], g["rx"], g["ry"], sk, S()))
    sh += beard_shapes(n)
    sh += front
    return sh


def part_tail(n):
    if SKINS[n]["style"] == "giraffe":
        return [path(taper(10, -36, 34, -12, 5, 4), "#ffc93c", S(2)),
                path("M 30 -16 Q 44 -8 40 4 Q 30 0 30 -16 Z", "#8d5a2b", S(2))]
    return hair_shapes(n)[2]


def part_arm(n, side):  # side -1 left, 1 right; origin at the shoulder
    p = SKINS[n]
    hx, hy = HAND[0] * -side, HAND[1]
    sleeve = "#ffc93c" if n == 8 else p["skin"]
    sh = [path(taper(0, -2, hx * 0.86, hy * 0.86, 15, 12), sleeve, S())]
    if n == 8:
        sh.append(ell(hx * 0.4, hy * 0.45, 4, 3, "#c98a1c"))
    w = 8 if p.get("baby") else 7.5
    sh.append(ell(hx, hy, w, w, p["skin"], S()))
    sh.append(ell(hx - side * 5, hy - 4, 3.5, 4.5, p["skin"], S(2)))  # thumb
    return sh


def part_leg(n, side):  # origin at the hip
    p = SKINS[n]
    legc = "#ffc93c" if n == 8 else p["skin"]
    sh = [path(capsule(0, -2, side * 1, 22, 14), legc, S())]
    if n == 8:
        sh.append(ell(side * 1, 12, 3.5, 3, "#c98a1c"))
    shoe = p["shoe"]
    sh.append(path("M %s 31 L %s 31 Q %s 31 %s 25 Q %s 17 %s 19 Q %s 20 %s 25 Z" % tuple(f2(v) for v in (
        -side * 8, side * 10, side * 16, side * 15, side * 12, side * 2, -side * 8, -side * 9)), shoe, S()))
    sh.append(ell(side * 6, 22.5, 3.5, 2, col("#ffffff", 0.6)))
    return sh


# ---------- faces (one frame per skin) ----------
def blush(n, a=0.45):
    p = SKINS[n]
    e = eye_geo(n)
    y = p["E"] + e["W"] + 8 if n != 13 else p["E"] + 18
    dx = p["es"] / 2 + e["W"] * 0.6
    return [ell(-dx, y, 9, 5, col("#ff6f91", a)), ell(dx, y, 9, 5, col("#ff6f91", a))]


def freckles(n):
    if not SKINS[n].get("freckles"):
        return []
    e = eye_geo(n)
    y = SKINS[n]["E"] + e["W"] + 8
    out = []
    for sx in (-1, 1):
        for dx, dy in ((-5, 0), (3, -3), (4, 4)):
            out.append(ell(sx * (SKINS[n]["es"] / 2 + 6) + dx, y + dy, 1.6, 1.6, "#c0653a"))
    return out


def nose(n):
    p = SKINS[n]
    y = (p["E"] + p["M"]) / 2 + 5 if n != 13 else p["E"] + 16
    return [ell(0, y, 4 if not p.get("adult") else 5, 3.2, shade(p["skin"], 0.82))]


def open_eye(cx, cy, wr, bx, by, br, iris):  # a white, an eyeball with its shine
    return [ell(cx, cy, wr, wr, "#ffffff", S(2.5)),
            ell(bx, by, br, br, iris),
            ell(bx, by, br * 0.55, br * 0.55, "#1b1020"),
            ell(bx + br * 0.35, by - br * 0.4, br * 0.32, br * 0.32, "#ffffff")]


def lashes(n, cx, cy, wr, side):
    if not SKINS[n].get("lashes"):
        return []
    d = []
    for a in (-150, -125) if side < 0 else (-30, -55):
        x0, y0 = cx + wr * math.cos(math.radians(a)), cy + wr * math.sin(math.radians(a))
        x1, y1 = cx + (wr + 6) * math.cos(math.radians(a)), cy + (wr + 6) * math.sin(math.radians(a))
        d.append("M %s %s L %s %s" % (f2(x0), f2(y0), f2(x1), f2(y1)))
    return [stroke_path(" ".join(d), 2.5)]


def brows(n, mood):
    p = SKINS[n]
    e = eye_geo(n)
    out = []
    col_ = "#ffffff" if n == 13 else shade(p["hair"], 0.8) if n != 8 else "#7b4a25"
    w = 6 if n == 13 else 3.5
    for side, c in ((-1, e["lc"]), (1, e["rc"])):
        y = c[1] - e["W"] - 7
        x = c[0]
        if mood == "sad":
            pts = [(x - side * 9, y - 4), (x + side * 7, y + 3)]
        elif mood == "talk":
            pts = [(x - 8, y - 3), (x, y - 6), (x + 8, y - 3)]
        else:
            pts = [(x - 7, y), (x, y - 3), (x + 7, y)]
        if n == 13 or p.get("adult") or mood in ("sad", "talk"):
            out.append(stroke_path(pline(pts), w, col_))
    return out


def face_open(n, look=(0, 0)):
    p = SKINS[n]
    e = eye_geo(n)
    out = []
    for side, c, rp in ((-1, e["lc"], e["lr"]), (1, e["rc"], e["rr"])):
        bx, by = rp[0] + look[0] * e["R"], rp[1] + look[1] * e["R"]
        out += open_eye(c[0], c[1], e["W"], bx, by, e["B"], p["iris"])
        out += lashes(n, c[0], c[1], e["W"], side)
    return out


def mouth_smile(n, w=11, depth=6):
    m = SKINS[n]["M"]
    return [stroke_path("M %s %s Q 0 %s %s %s" % (f2(-w), f2(m - 2), f2(m + depth + 4), f2(w), f2(m - 2)), 3.5)]


def lips(n):
    return SKINS[n].get("lips", False)


def face_normal(n):
    sh = face_open(n) + brows(n, "normal") + nose(n) + blush(n, 0.35) + freckles(n) + mouth_smile(n)
    if lips(n):
        sh[-1] = stroke_path("M -11 %s Q 0 %s 11 %s" % (f2(SKINS[n]["M"] - 2), f2(SKINS[n]["M"] + 9),
                                                       f2(SKINS[n]["M"] - 2)), 4, "#d81b60")
    return sh + moustache(n)


def face_happy(n):
    p = SKINS[n]
    e = eye_geo(n)
    sh = []
    for c in (e["lc"], e["rc"]):
        sh.append(stroke_path(pline(arc(c[0], c[1] + e["W"] * 0.35, e["W"] * 0.8, e["W"] * 0.75, 200, 340, 8)), 4))
    m = p["M"]
    k = MOUTH_SCALE.get(n, 1)
    sh.append(path("M %s %s Q 0 %s %s %s Q 0 %s %s %s Z" % tuple(f2(v) for v in (
        -17 * k, m - 6, m - 9, 17 * k, m - 6, m + 20 * k, -17 * k, m - 6)), "#a3233f", S()))
    sh.append(path("M %s %s Q 0 %s %s %s Q 0 %s %s %s Z" % tuple(f2(v) for v in (
        -9 * k, m + 7 * k, m + 1, 9 * k, m + 7 * k, m + 14 * k, -9 * k, m + 7 * k)), "#ff8fa3"))
    sh.append(path("M %s %s Q 0 %s %s %s L %s %s Q 0 %s %s %s Z" % tuple(f2(v) for v in (
        -15 * k, m - 6, m - 8, 15 * k, m - 6, 13 * k, m - 1, m - 2, -13 * k, m - 1)), "#ffffff"))
    return sh + brows(n, "happy") + nose(n) + blush(n, 0.6) + freckles(n) + moustache(n)


def face_sleep(n):
    p = SKINS[n]
    e = eye_geo(n)
    sh = []
    for side, c in ((-1, e["lc"]), (1, e["rc"])):
        sh.append(stroke_path(pline(arc(c[0], c[1] - e["W"] * 0.2, e["W"] * 0.8, e["W"] * 0.55, 20, 160, 8)), 3.5))
        for k in (0.3, 0.5, 0.7):
            a = math.radians(20 + 140 * k)
            x0 = c[0] + e["W"] * 0.8 * math.cos(a)
            y0 = c[1] - e["W"] * 0.2 + e["W"] * 0.55 * math.sin(a)
            sh.append(stroke_path("M %s %s l %s 5" % (f2(x0), f2(y0), f2((k - 0.5) * 6)), 2))
    m = p["M"]
    sh.append(ell(0, m + 1, 5, 4, "#a3233f", S(2.5)))
    z = []
    zx, zy = 40 if n != 8 else 44, p["T"] + 6
    for i, s_ in enumerate((9, 7)):
        x, y = zx + i * 16, zy - i * 16
        z.append("M %s %s h %s l %s %s h %s" % (f2(x), f2(y), f2(s_), f2(-s_), f2(s_), f2(s_)))
    sh.append(stroke_path(" ".join(z), 3.5, "#5b7bd8"))
    return sh + nose(n) + blush(n, 0.3) + freckles(n) + moustache(n)


def face_talk(n):
    return face_open(n) + brows(n, "talk") + nose(n) + blush(n, 0.4) + freckles(n)


def face_sad(n):
    p = SKINS[n]
    e = eye_geo(n)
    sh = face_open(n, (0, 0.45)) + brows(n, "sad") + nose(n) + freckles(n)
    m = p["M"]
    sh.append(stroke_path("M -10 %s Q 0 %s 10 %s" % (f2(m + 5), f2(m - 6), f2(m + 5)), 3.5))
    c = e["lc"]
    tx, ty = c[0] - e["W"] * 0.3, c[1] + e["W"] + 4
    sh.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(f2(v) for v in (
        tx, ty - 5, tx - 6, ty + 4, tx, ty + 7, tx + 6, ty + 4, tx, ty - 5)), "#8fd8ff", st(1.5, "#3a8fd0")))
    return sh + moustache(n)


def face_eat_static(n):  # the eat face around the eye clip and the mouth clip
    return brows(n, "eat") + nose(n) + blush(n, 0.55) + freckles(n)


MOUTH_SCALE = {6: 0.85, 9: 0.85, 13: 0.9}


# ---------- eye clips (the eat face) and mouth clips ----------
EYE_FRAMES = 40


def eye_clip(n):
    """Eye clip "eye<n>_1": the whites at the table's centres, the balls at rest; it blinks while it plays."""
    p = SKINS[n]
    e = eye_geo(n)
    lc, lr, rc, rr, rad_ = e["clip"]
    wh, b = e["white"], e["ball"]
    k = 1 / e["s"]  # outline widths stay the same on screen
    whites = [ell(lc[0], lc[1], wh, wh, "#ffffff", S(2.5 * k)), ell(rc[0], rc[1], wh, wh, "#ffffff", S(2.5 * k))]
    lash = []
    if p.get("lashes"):
        for c, side in ((lc, -1), (rc, 1)):
            for a in ((-150, -125) if side < 0 else (-30, -55)):
                x0, y0 = c[0] + wh * math.cos(math.radians(a)), c[1] + wh * math.sin(math.radians(a))
                x1, y1 = c[0] + (wh + 6 * k) * math.cos(math.radians(a)), c[1] + (wh + 6 * k) * math.sin(math.radians(a))
                lash.append(stroke_path("M %s %s L %s %s" % (f2(x0), f2(y0), f2(x1), f2(y1)), 2.5 * k))

    def ball():
        return [ell(0, 0, b, b, p["iris"]), ell(0, 0, b * 0.55, b * 0.55, "#1b1020"),
                ell(b * 0.35, -b * 0.4, b * 0.32, b * 0.32, "#ffffff")]
    lids = []
    for c in (lc, rc):
        lids.append(ell(c[0], c[1], wh + 1.5 * k, wh + 1.5 * k, p["skin"]))
        lids.append(stroke_path(pline(arc(c[0], c[1] - wh * 0.1, wh * 0.85, wh * 0.5, 20, 160, 8)), 3.5 * k))
    return clip(EYE_FRAMES,
                layer("whites", span(1, EYE_FRAMES, shapes=whites + lash)),
                layer("leftBall", span(1, EYE_FRAMES, name="leftBall", symbol="PersonArt_EyeBall%d" % n, x=lr[0], y=lr[1])),
                layer("rightBall", span(1, EYE_FRAMES, name="rightBall", symbol="PersonArt_EyeBall%d" % n, x=rr[0],
                                        y=rr[1])),
                layer("lids", span(EYE_FRAMES - 3, EYE_FRAMES - 1, shapes=lids))), clip(1, layer("ball", span(1, shapes=ball())))


def mouth_open(wd, h, tongue=True, teeth=True):  # an open mouth centred at (0, 0)
    sh = [ell(0, 0, wd, h, "#8e1f3a", S(3))]
    if tongue and h > 4:
        sh.append(ell(0, h * 0.45, wd * 0.55, h * 0.45, "#ff7f98"))
    if teeth and h > 6:
        sh.append(rrect(-wd * 0.5, -h + 1.5, wd, min(5, h * 0.35), 2, "#ffffff"))
    return sh


def mouth_chew(t):  # closed, munching
    return [stroke_path("M -12 0 Q -6 %s 0 0 Q 6 %s 12 0" % (f2(-4 - t), f2(4 + t)), 3.5)]


WAIT_FRAMES = 10
wait_frames = []
for f in range(WAIT_FRAMES):
    k = f / (WAIT_FRAMES - 1)
    if f == 0:
        wait_frames.append([stroke_path("M -10 -2 Q 0 6 10 -2", 3.5)])
    else:
        wait_frames.append(mouth_open(7 + 7 * k, 3 + 10 * k))
EAT_FRAMES = 16
eat_frames = []
for f in range(EAT_FRAMES):
    if f == EAT_FRAMES - 1:
        eat_frames.append([stroke_path("M -12 -3 Q 0 9 12 -3", 4)])
    elif f % 4 in (0, 1):
        eat_frames.append(mouth_open(12, 9 if f % 4 == 0 else 6, teeth=True))
    else:
        eat_frames.append(mouth_chew(f % 4 - 2) + [ell(-15 + (f % 3) * 4, 6 + f % 2 * 3, 2, 2, "#d9a05b")])
TALK_FRAMES = 8
talk_frames = [mouth_open(9, 8, teeth=False), mouth_open(9, 8, teeth=False), mouth_open(7, 4, False, False),
               mouth_open(7, 4, False, False), mouth_open(11, 10), mouth_open(11, 10),
               [stroke_path("M -9 -1 Q 0 6 9 -1", 3.5)], [stroke_path("M -9 -1 Q 0 6 9 -1", 3.5)]]


def frames_clip(frames, stopped=True):
    c = clip(len(frames), layer("art", *[span(i + 1, shapes=sh) for i, sh in enumerate(frames) if sh]))
    c["frames"] = len(frames)
    if stopped:
        c["stopped"] = True
    return c


# ---------- clothes ----------
# kind: tee, long, dress, robe, coat, tank, hoodie, suit, overalls, romper. bottom: shorts, trousers, skirt, none.
CLOTHES = {
    1: dict(kind="robe", top="#fdf6e3", bottom="none", collar="gold", belt="#2f6fd8"),
    2: dict(kind="dress", top="#2ec4b6", bottom="none", collar="gold", belt="#ffd23f", long=True),
    3: dict(kind="tee", top="#c8b07a", bottom="shorts", bcol="#8d6e3f", pockets=True),
    4: dict(kind="robe", top="#6fa8dc", bottom="none", pattern="stripes", pcol="#ffffff", sleeves="long"),
    5: dict(kind="long", top="#ff8f3d", bottom="trousers", bcol="#fdf6e3", hem="#b5442a"),
    6: dict(kind="long", top="#ffffff", bottom="trousers", bcol="#2b2b3a", pattern="stripes", pcol="#e53935",
            belt="#e53935"),
    7: dict(kind="tee", top="#ffffff", bottom="shorts", bcol="#1f3f8a", collar="sailor"),
    8: dict(kind="dress", top="#3a8fd0", bottom="none", pattern="waves", pcol="#ffffff"),
    9: dict(kind="tee", top="#6b8e23", bottom="shorts", bcol="#8d6e3f", pockets=True, belt="#5d4037"),
    10: dict(kind="tank", top="#ff7ab6", bottom="skirt", bcol="#43a047", leaves=True),
    11: dict(kind="tee", top="#ffd23f", bottom="shorts", bcol="#1e88e5", pattern="dots", pcol="#e53935"),
    12: dict(kind="coat", top="#e53935", bottom="trousers", bcol="#37474f", puffy=True),
    13: dict(kind="coat", top="#1e88e5", bottom="trousers", bcol="#263238", fur=True),
    14: dict(kind="long", top="#1e63d8", bottom="trousers", bcol="#1e63d8", emblem="star", ecol="#ffd23f",
             belt="#e53935", boots="#e53935"),
    15: dict(kind="dress", top="#ff9ccf", bottom="none", pattern="sparkle", pcol="#ffffff", long=True),
    16: dict(kind="tee", top="#ffe14d", bottom="shorts", bcol="#3f8fe8", emblem="duck", ecol="#ff9800"),
    17: dict(kind="tee", top="#43b05c", bottom="trousers", bcol="#3b5998", pattern="stripes", pcol="#c8f0c0"),
    18: dict(kind="dress", top="#9c5cd8", bottom="none", pattern="dots", pcol="#ffffff"),
    19: dict(kind="dress", top="#1fa3a3", bottom="none", belt="#ffd23f", long=True, sleeves="short"),
    20: dict(kind="hoodie", top="#e53935", bottom="trousers", bcol="#78909c"),
    21: dict(kind="coat", top="#8d6e63", bottom="trousers", bcol="#d7c4a3", buttons=True, under="#fdf6e3"),
    22: dict(kind="tee", top="#37304a", bottom="shorts", bcol="#4f7fc9", emblem="heart", ecol="#ff5c8a"),
    23: dict(kind="overalls", top="#ffffff", bottom="trousers", bcol="#3f6fbf", pattern="stripes", pcol="#ff7043"),
    24: dict(kind="dress", top="#ff6f9a", bottom="none", collar="white", emblem="heart", ecol="#ffffff"),
    25: dict(kind="suit", top="#cfe3ff", bottom="trousers", bcol="#2c3e66", tie="#e53935"),
    26: dict(kind="tee", top="#ffc400", bottom="skirt", bcol="#ff7043", emblem="sun", ecol="#ff7043"),
    27: dict(kind="tee", top="#2f7de1", bottom="shorts", bcol="#e53935", emblem="seven", ecol="#ffffff",
             pattern="band", pcol="#ffffff"),
    28: dict(kind="romper", top="#8fd3ff", bottom="shorts", bcol="#8fd3ff", emblem="star", ecol="#ffffff",
             bib=True),
}
CLOTH_COUNT = max(CLOTHES)

SHIRT = "M -11 -87 Q 0 -80 11 -87 L 26 -81 Q 30 -79 29 -70 L 28 -36 Q 0 -32 -28 -36 L -29 -70 Q -30 -79 -26 -81 Z"
TANK = "M -10 -86 Q 0 -78 10 -86 L 16 -86 L 18 -80 Q 26 -76 27 -68 L 27 -36 Q 0 -32 -27 -36 L -27 -68 Q -26 -76 " \
       "-18 -80 L -16 -86 Z"


def emblem(kind, c, x=0, y=-60):
    if kind == "star":
        return [poly([(x + px, y + py) for px, py in star_pts(5, 10, 4.5)], c, S(2))]
    if kind == "heart":
        return [path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(f2(v) for v in (
            x, y + 9, x - 14, y, x - 8, y - 11, x, y - 4, x + 8, y - 11, x + 14, y, x, y + 9)), c, S(2))]
    if kind == "duck":
        return [ell(x, y + 2, 10, 7, c, S(2)), ell(x + 6, y - 6, 5.5, 5.5, c, S(2)),
                poly([(x + 11, y - 7), (x + 16, y - 5), (x + 11, y - 4)], "#e53935"), ell(x + 7, y - 7, 1.2, 1.2, LINE)]
    if kind == "sun":
        rays = " ".join("M %s %s L %s %s" % (f2(x + 8 * math.cos(a)), f2(y + 8 * math.sin(a)),
                                              f2(x + 13 * math.cos(a)), f2(y + 13 * math.sin(a)))
                        for a in [i * math.pi / 4 for i in range(8)])
        return [stroke_path(rays, 2.5, c), ell(x, y, 6.5, 6.5, c, S(2))]
    if kind == "seven":
        return [stroke_path("M %s %s h 12 l -8 16" % (f2(x - 6), f2(y - 8)), 4, c)]
    return []


def cloth_torso(c):
    d = CLOTHES[c]
    k, top = d["kind"], d["top"]
    sh = []
    bcol = d.get("bcol", top)
    if d["bottom"] in ("shorts", "trousers"):
        sh.append(path("M -28 -44 L 28 -44 L 29 -22 Q 0 -19 -29 -22 Z", bcol, S()))
    if d["bottom"] == "skirt":
        sh.append(path("M -27 -44 L 27 -44 L 36 -16 Q 0 -10 -36 -16 Z", bcol, S()))
        if d.get("leaves"):
            for x in range(-30, 31, 10):
                sh.append(path("M %s -26 Q %s -14 %s -8 Q %s -14 %s -26 Z" % (x - 4, x - 5, x, x + 5, x + 4),
                               "#66bb6a", S(1.5)))
    body = TANK if k == "tank" else SHIRT
    if k in ("dress", "robe"):
        hem = -6 if d.get("long") or k == "robe" else -14
        body = ("M -11 -87 Q 0 -80 11 -87 L 26 -81 Q 30 -79 29 -70 L 26 -50 L %s %s Q 0 %s %s %s L -26 -50 "
                "L -29 -70 Q -30 -79 -26 -81 Z" % (38, hem, hem + 6, -38, hem))
    if k in ("coat", "hoodie", "suit") and k != "suit":
        body = SHIRT.replace("L 28 -36 Q 0 -32 -28 -36", "L 30 -26 Q 0 -22 -30 -26")
    if k == "romper":
        body = "M -11 -87 Q 0 -80 11 -87 L 26 -81 Q 30 -79 29 -70 L 30 -22 Q 0 -16 -30 -22 L -29 -70 Q -30 -79 -26 -81 Z"
    if k == "overalls":
        sh.append(path(SHIRT, top, S()))
        sh += stripes(d, -84, -58)
        sh.append(path("M -20 -62 L 20 -62 L 24 -34 L 29 -22 Q 0 -19 -29 -22 L -24 -34 Z", bcol, S()))
        sh.append(rrect(-9, -56, 18, 12, 3, shade(bcol, 0.85), S(2)))
        for sx in (-1, 1):
            sh.append(path(capsule(sx * 16, -84, sx * 16, -60, 6), bcol, S(2)))
            sh.append(ell(sx * 16, -62, 2.5, 2.5, "#ffd23f"))
        return sh
    sh.append(path(body, top, S()))
    sh += stripes(d, -84, -38 if k not in ("dress", "robe") else -10)
    if d.get("pattern") == "dots":
        for x, y in ((-16, -72), (4, -76), (16, -62), (-8, -56), (10, -46), (-20, -44), (0, -30), (22, -26),
                     (-24, -20), (-10, -14), (14, -14)):
            if y > -40 and k not in ("dress", "robe"):
                continue
            sh.append(ell(x, y, 3.2, 3.2, d["pcol"]))
    if d.get("pattern") == "sparkle":
        for x, y in ((-14, -70), (12, -62), (-20, -30), (18, -22), (0, -40), (-4, -16)):
            sh.append(poly([(x + px, y + py) for px, py in star_pts(4, 5, 1.8)], d["pcol"]))
    if d.get("pattern") == "waves":
        for y in (-30, -16):
            sh.append(stroke_path("M -30 %s q 7.5 -6 15 0 t 15 0 t 15 0 t 15 0" % y, 2.5, d["pcol"]))
    if d.get("hem"):
        sh.append(rrect(-28, -42, 56, 6, 2, d["hem"]))
    if d.get("under"):
        sh.append(path("M -10 -86 L 10 -86 L 4 -40 L -4 -40 Z", d["under"], S(2)))
    if k == "coat" and d.get("puffy"):
        for y in (-70, -56, -42):
            sh.append(stroke_path("M -28 %s Q 0 %s 28 %s" % (y, y + 4, y), 2, shade(top, 0.75)))
    if k in ("coat", "hoodie"):
        sh.append(stroke_path("M 0 -84 L 0 -26", 2.5))
    if d.get("fur"):
        sh.append(path("M -14 -90 Q 0 -78 14 -90 Q 20 -84 13 -80 Q 0 -72 -13 -80 Q -20 -84 -14 -90 Z", "#ffffff", S(2)))
        sh.append(rrect(-31, -30, 62, 7, 3.5, "#ffffff", S(2)))
    if d.get("buttons"):
        for y in (-70, -58, -46, -34):
            sh.append(ell(7, y, 2.5, 2.5, "#ffd23f", S(1.5)))
    if k == "hoodie":
        sh.append(path("M -18 -88 Q 0 -100 18 -88 Q 10 -80 0 -80 Q -10 -80 -18 -88 Z", shade(top, 0.8), S(2)))
        sh.append(path("M -16 -50 L 16 -50 L 18 -34 L -18 -34 Z", shade(top, 0.88), S(2)))
        sh.append(stroke_path("M -5 -84 l -1 12 M 5 -84 l 1 12", 2, "#ffffff"))
    if k == "suit":
        sh.append(path("M -10 -86 L 0 -74 L 10 -86", None, S(2)))
        sh.append(path("M -3 -76 L 3 -76 L 5 -50 L 0 -44 L -5 -50 Z", d["tie"], S(2)))
    if d.get("collar") == "gold":
        sh.append(path("M -20 -86 Q 0 -62 20 -86 L 14 -88 Q 0 -74 -14 -88 Z", "#ffd23f", S(2)))
        for x in (-12, -6, 0, 6, 12):
            sh.append(ell(x, -78 + abs(x) * -0.5, 2, 2, "#e53935"))
    if d.get("collar") == "sailor":
        sh.append(path("M -14 -88 L -24 -74 L -4 -68 L 0 -76 L 4 -68 L 24 -74 L 14 -88 Q 0 -78 -14 -88 Z",
                       "#1f3f8a", S(2)))
        sh.append(path("M -4 -70 L 4 -70 L 0 -60 Z", "#e53935"))
    if d.get("collar") == "white":
        sh.append(path("M -12 -88 Q -16 -76 -2 -78 L 0 -82 L 2 -78 Q 16 -76 12 -88 Q 0 -80 -12 -88 Z", "#ffffff",
                       S(2)))
    if d.get("belt"):
        y = -44 if k not in ("dress", "robe") else -50
        sh.append(rrect(-28, y, 56, 6, 2, d["belt"], S(1.5)))
    if d.get("pockets"):
        for sx in (-1, 1):
            sh.append(rrect(sx * 15 - 6, -72, 12, 10, 2, shade(top, 0.85), S(1.5)))
    if d.get("bib"):
        sh.append(path("M -13 -86 Q 0 -60 13 -86 Q 0 -80 -13 -86 Z", "#ffffff", S(2)))
    if d.get("emblem"):
        sh += emblem(d["emblem"], d["ecol"], 0, -58 if k not in ("romper",) else -52)
    return sh


def stripes(d, y0, y1):
    if d.get("pattern") == "stripes":
        return [rect(-28, y, 56, 4, d["pcol"]) for y in range(y0 + 6, y1 - 2, 10)]
    if d.get("pattern") == "band":
        return [rect(-28, -66, 56, 6, d["pcol"])]
    return []


def cloth_sleeve(c, side):
    d = CLOTHES[c]
    k = d["kind"]
    hx, hy = HAND[0] * -side, HAND[1]
    kind = d.get("sleeves") or {"long": "long", "coat": "long", "hoodie": "long", "suit": "long",
                                 "tank": "none", "overalls": "short"}.get(k, "short")
    if kind == "none":
        return []
    top = d["top"]
    if kind == "long":
        f = 0.74
        sh = [path(capsule(hx * 0.05, -1, hx * f, hy * f, 18), top, S())]
        if d.get("pattern") == "stripes":
            for t in (0.3, 0.55):
                sh.append(path(capsule(hx * t - side * -4, hy * t - 3, hx * t + side * -4 + side * 8, hy * t + 3, 3),
                               d["pcol"]))
        sh.append(path(capsule(hx * f * 0.92, hy * f * 0.92, hx * f, hy * f, 17), "#ffffff" if d.get("fur")
                       else shade(top, 0.85), S(2)))
        return sh
    f = 0.42
    sh = [path(capsule(hx * 0.05, -1, hx * f, hy * f, 20), top, S())]
    if d.get("pattern") == "stripes":
        sh.append(path(capsule(hx * 0.3 - 6 * side, hy * 0.3, hx * 0.3 + 6 * side, hy * 0.3 - 7, 3.5), d["pcol"]))
    return sh


def cloth_leg(c, side):
    d = CLOTHES[c]
    b = d["bottom"]
    bcol = d.get("bcol", d["top"])
    sh = []
    if b == "trousers":
        sh.append(path(capsule(0, -6, side * 1, 19, 18), bcol, S()))
        sh.append(stroke_path("M %s 8 l %s 4" % (f2(side * 4), f2(side * 1)), 1.5, shade(bcol, 0.75)))
    elif b == "shorts":
        sh.append(path(taper(0, -8, side * 1.5, 6, 18, 19), bcol, S()))
    if d.get("boots"):
        sh.append(path(capsule(side * 0.5, 14, side * 1, 24, 17), d["boots"], S()))
    return sh


# ---------- hats (origin at the middle of the brim) ----------
def brim(w, h, c, y=0):
    return ell(0, y, w, h, c, S())


HATS = {}
HATS[1] = [path("M -56 -4 Q -58 -62 0 -64 Q 58 -62 56 -4 Z", "#e53935", S()),
           path("M 40 -8 Q 90 -10 96 2 Q 60 8 36 4 Z", "#c62828", S()), ell(0, -62, 7, 4, "#c62828", S(2)),
           ell(-10, -32, 12, 10, "#ffffff", S(2)), poly([(-10 + x, -32 + y) for x, y in star_pts(5, 7, 3)], "#e53935")]
HATS[2] = [brim(78, 16, "#f4d27a", -4), path("M -44 -8 Q -44 -56 0 -58 Q 44 -56 44 -8 Z", "#f4d27a", S()),
           rect(-44, -22, 88, 12, "#ff6f91"), ell(38, -18, 10, 8, "#ff6f91", S(2))]
HATS[3] = [brim(76, 14, "#d9c48f", -4), path("M -52 -8 Q -50 -70 0 -72 Q 50 -70 52 -8 Z", "#e8d9a8", S()),
           rect(-52, -20, 104, 8, "#8d6e3f"), ell(0, -72, 6, 4, "#c8b07a", S(2))]
HATS[4] = [path("M -40 0 L -32 -56 Q 0 -62 32 -56 L 40 0 Q 0 6 -40 0 Z", "#c62828", S()),
           path("M 0 -58 Q 20 -54 26 -24", None, st(3, "#1b1b1b")), ell(26, -20, 5, 8, "#1b1b1b")]
HATS[5] = [path("M -60 30 L -58 -30 Q -40 -66 0 -68 Q 40 -66 58 -30 L 60 30 L 44 30 L 40 -6 L -40 -6 L -44 30 Z",
                "#2f6fd8", S())] + \
          [path("M %s %s L %s -6" % (x, -(60 - abs(x) * 0.4), r(x * 1.05)), None, st(5, "#ffd23f"))
           for x in (-40, -20, 0, 20, 40)] + \
          [poly([(-10, -66), (0, -84), (10, -66)], "#ffd23f", S(2))]
HATS[6] = [path("M -80 -10 Q -40 -40 0 -30 Q 40 -40 80 -10 Q 60 -80 0 -76 Q -60 -80 -80 -10 Z", "#263238", S()),
           ell(0, -46, 11, 10, "#ffffff", S(2)), ell(-4, -47, 2.5, 2.5, "#263238"), ell(4, -47, 2.5, 2.5, "#263238"),
           stroke_path("M -10 -32 L 10 -26 M 10 -32 L -10 -26", 3, "#ffffff"), rect(-60, -22, 120, 5, "#ffd23f")]
HATS[7] = [brim(70, 12, "#7b3fb8", -2), poly([(-40, -6), (6, -130), (40, -6)], "#8e4fd8", S())] + \
          [poly([(x + px, y + py) for px, py in star_pts(5, 8, 3.5)], "#ffd23f") for x, y in ((-10, -40), (12, -70), (2, -100))]
HATS[8] = [rrect(-38, -30, 76, 28, 6, "#ffffff", S())] + [ell(x, -58, 24, 28, "#ffffff", S()) for x in (-24, 24)] + \
          [ell(0, -70, 28, 30, "#ffffff", S()), rect(-36, -30, 72, 24, "#ffffff"), stroke_path("M -38 -10 L 38 -10", 2, "#cfd8dc")]
HATS[9] = [brim(82, 14, "#8d6e3f", -4), path("M -46 -8 Q -48 -60 -20 -62 Q 0 -54 20 -62 Q 48 -60 46 -8 Z", "#a1887f", S()),
           rect(-46, -22, 92, 10, "#4e342e"), ell(34, -26, 5, 14, "#e53935", S(2))]
HATS[10] = [path("M -58 -6 Q 0 -26 58 -6", None, st(6, "#43a047"))] + \
           [g for i, x in enumerate(range(-52, 56, 21)) for g in
            (ell(x, -12 - (1 - (x / 60) ** 2) * 12, 11, 11, ("#ff5c8a", "#ffd23f", "#8e4fd8", "#ff8a3d", "#29b6f6", "#ff5c8a")[i % 6], S(2)),
             ell(x, -12 - (1 - (x / 60) ** 2) * 12, 4, 4, "#fff59d"))]
HATS[11] = [rrect(-54, -20, 108, 16, 8, "#2e7d32", S())] + \
           [path("M %s -16 Q %s -70 %s -92 Q %s -60 %s -16 Z" % (x, x - 20 + i * 8, x + 2, x + 16, x + 8),
                 ("#e53935", "#ffd23f", "#1e88e5", "#43a047")[i], S(2)) for i, x in enumerate((-30, -12, 6, 22))]
HATS[12] = [brim(66, 10, "#212121", -4), rrect(-38, -88, 76, 86, 6, "#263238", S()), rect(-38, -30, 76, 12, "#e53935")]
HATS[13] = [poly([(-40, -4), (0, -110), (40, -4)], "#29b6f6", S())] + \
           [path("M %s %s L %s %s" % (-40 + t * 40 * 0.9, -4 - t * 106 * 0.9, 40 - t * 40 * 0.9 - 8, -4 - t * 106 * 0.9), None,
                 st(6, "#ffd23f")) for t in (0.2, 0.45, 0.7)] + [ell(0, -112, 10, 10, "#ff5c8a", S(2))]
HATS[14] = [path("M -54 -2 Q -56 -76 0 -78 Q 56 -76 54 -2 Z", "#43a047", S()),
            rrect(-56, -18, 112, 18, 7, "#2e7d32", S())] + [rect(-52, y, 104, 5, "#ffffff") for y in (-52, -38)] + \
           [ell(0, -84, 14, 14, "#ffffff", S(2))]
HATS[15] = [path("M -96 -10 Q -80 8 -50 -2 L 50 -2 Q 80 8 96 -10 Q 80 14 0 12 Q -80 14 -96 -10 Z", "#8d5a2b", S()),
            path("M -46 -4 Q -48 -66 -22 -66 Q 0 -54 22 -66 Q 48 -66 46 -4 Z", "#a0522d", S()),
            rect(-46, -20, 92, 8, "#3e2723")]
HATS[16] = [path("M -54 -2 Q -56 -64 0 -66 Q 56 -64 54 -2 Z", "#ffd23f", S()),
            path("M -54 -2 Q -50 -40 -24 -58 L -16 -2 Z", "#1e88e5"), path("M 54 -2 Q 50 -40 24 -58 L 16 -2 Z", "#43a047"),
            path("M -54 -10 Q 0 -24 54 -10 L 54 -2 Q 0 -6 -54 -2 Z", "#e53935", S(2)),
            path("M -54 -2 Q -56 -64 0 -66 Q 56 -64 54 -2 Z", None, S()),
            rect(-3, -82, 6, 18, "#616161", S(2)), ell(-16, -84, 16, 5, "#e53935", S(2)),
            ell(16, -84, 16, 5, "#1e88e5", S(2)), ell(0, -84, 4, 4, "#ffd23f", S(2))]
HATS[17] = [brim(84, 16, "#ffb3d1", -4), path("M -46 -8 Q -46 -60 0 -62 Q 46 -60 46 -8 Z", "#ffc4dc", S()),
            rect(-46, -24, 92, 12, "#ffffff")] + \
           [ell(30 + dx, -24 + dy, 8, 8, "#ff5c8a", S(2)) for dx, dy in ((0, -8), (8, 2), (-8, 2))] + [ell(30, -22, 4, 4, "#ffd23f")]
HATS[18] = [path("M -60 -8 Q -70 -56 -10 -60 Q 60 -64 64 -22 Q 60 -4 -60 -8 Z", "#e53935", S()),
            rrect(-50, -14, 100, 10, 5, "#b71c1c", S(2)), path("M 2 -60 Q 4 -72 10 -72", None, st(4, "#b71c1c"))]
HATS[19] = [path("M -50 -2 Q -52 -52 0 -54 Q 52 -52 50 -2 Z", "#ffffff", S()),
            rrect(-54, -14, 108, 14, 7, "#1e63d8", S()), rect(-50, -34, 100, 6, "#1e63d8"),
            ell(0, -54, 7, 7, "#e53935", S(2))]
HATS[20] = [path("M -50 0 L -40 -70 Q 0 -76 40 -70 L 50 0 Q 0 8 -50 0 Z", "#42a5f5", S()),
            ell(0, -71, 40, 7, "#90caf9", S()), stroke_path("M -46 -20 Q -70 -60 -40 -70", 3),
            rect(-48, -32, 96, 6, "#1e88e5")]
HATS[21] = [path("M -44 0 L -50 -56 L -26 -30 L 0 -70 L 26 -30 L 50 -56 L 44 0 Z", "#ffd23f", S()),
            rrect(-46, -14, 92, 14, 4, "#ffb300", S(2))] + \
           [ell(x, -7, 4.5, 4.5, c, S(1.5)) for x, c in ((-26, "#e53935"), (0, "#1e88e5"), (26, "#43a047"))] + \
           [ell(x, y, 5, 5, "#ffffff", S(1.5)) for x, y in ((-50, -58), (0, -72), (50, -58))]
HAT_COUNT = 21

# ---------- glasses (centred between the eyes) ----------
GLASSES = {
    1: [ell(-25, 0, 17, 17, col("#e3f2fd", 0.35), st(4, "#212121")), ell(25, 0, 17, 17, col("#e3f2fd", 0.35),
                                                                       st(4, "#212121")),
        stroke_path("M -8 -3 Q 0 -8 8 -3 M -42 -2 L -54 -6 M 42 -2 L 54 -6", 4, "#212121")],
    2: [poly([(-25 + x, y) for x, y in star_pts(5, 22, 10)], col("#ff5c8a", 0.8), st(3, "#c2185b")),
        poly([(25 + x, y) for x, y in star_pts(5, 22, 10)], col("#ff5c8a", 0.8), st(3, "#c2185b")),
        stroke_path("M -8 -2 L 8 -2", 4, "#c2185b")],
    3: [path("M %s 12 C %s 0 %s -18 %s -6 C %s -18 %s 0 %s 12 Z" % (x, x - 22, x - 10, x, x + 10, x + 22, x),
             col("#e53935", 0.75), st(3, "#b71c1c")) for x in (-25, 25)] +
       [stroke_path("M -10 -4 L 10 -4", 4, "#b71c1c")],
    4: [path("M -46 -10 L -4 -10 L -8 8 Q -24 16 -40 8 Z", "#212121", S()),
        path("M 46 -10 L 4 -10 L 8 8 Q 24 16 40 8 Z", "#212121", S()),
        stroke_path("M -4 -8 L 4 -8 M -46 -9 L -56 -12 M 46 -9 L 56 -12", 4, "#212121"),
        path("M -38 -6 L -30 -6 L -36 4 Z", col("#ffffff", 0.5))],
}
GLASS_COUNT = 4

# ---------- open book pages (BookInHand) ----------


def book_pages(pid):
    sh = [path("M 0 -22 Q -18 -28 -34 -22 L -34 22 Q -18 16 0 22 Q 18 16 34 22 L 34 -22 Q 18 -28 0 -22 Z",
               ("#e53935", "#1e88e5", "#43a047", "#ff8f00", "#8e24aa")[(pid - 1) % 5], S()),
          path("M 0 -19 Q -16 -25 -31 -19 L -31 18 Q -16 12 0 18 Z", "#fffdf5", S(2)),
          path("M 0 -19 Q 16 -25 31 -19 L 31 18 Q 16 12 0 18 Z", "#fffdf5", S(2)),
          stroke_path("M 0 -19 L 0 18", 2)]
    lines = stroke_path("M 6 6 L 26 4 M 6 11 L 22 10", 1.5, "#9e9e9e")
    if pid == 1:  # pyramids and sun
        sh += [poly([(-28, 10), (-18, -8), (-8, 10)], "#f4c542", S(1.5)), poly([(-16, 10), (-8, -2), (0, 10)], "#e0a82e", S(1.5)),
               ell(-24, -12, 4, 4, "#ff8f00"), ell(17, -6, 9, 7, "#7fd3f7", S(1.5)), lines]
    elif pid == 2:  # a plane in the sky
        sh += [rect(-29, -16, 27, 30, "#bde6ff"), poly([(-26, 2), (-6, -6), (-10, 0)], "#ffffff", S(1.5)),
               ell(17, -6, 8, 8, "#ffd23f", S(1.5)), lines]
    elif pid == 3:  # a penguin
        sh += [ell(-15, 0, 7, 10, "#263238"), ell(-15, 2, 4.5, 7, "#ffffff"), poly([(-16, -4), (-12, -3), (-16, -2)], "#ff8f00"),
               ell(17, -6, 9, 6, "#e3f2fd", S(1.5)), lines]
    elif pid == 4:  # a palm tree
        sh += [path(capsule(-15, 12, -13, -4, 3), "#8d6e3f"), ell(-19, -7, 8, 3, "#43a047"), ell(-9, -7, 8, 3, "#43a047"),
               ell(-14, -10, 3, 6, "#66bb6a"), ell(17, -6, 8, 6, "#ff7043", S(1.5)), lines]
    else:  # white houses by the sea
        sh += [rect(-29, 2, 27, 12, "#4fc3f7"), rect(-24, -8, 8, 10, "#ffffff", S(1)), rect(-14, -6, 8, 8, "#ffffff", S(1)),
               ell(-20, -9, 4, 3, "#1e88e5"), ell(17, -6, 9, 6, "#1e88e5", S(1.5)), lines]
    return sh
BOOK_PAGES = 5


# =====================================================================
# Symbols
# =====================================================================
SK = range(1, 14)
sym = {}


def per_frame(count, fn, name="art"):  # a stopped clip, frame i drawn by fn(i)
    spans = [span(i, shapes=fn(i)) for i in range(1, count + 1) if fn(i)]
    c = clip(count, layer(name, *spans))
    c["stopped"] = True
    return c


def offset_frames(count, fn, dx, dy):  # as per_frame, each frame's drawing moved by (dx, dy)
    spans = [span(i, shapes=fn(i), x=dx, y=dy) for i in range(1, count + 1) if fn(i)]
    c = clip(count, layer("art", *spans))
    c["stopped"] = True
    return c


# Body parts: one frame per skin.
sym["PersonArt_Tail"] = per_frame(13, part_tail)
sym["PersonArt_Torso"] = per_frame(13, part_body)
sym["PersonArt_LeftArm"] = per_frame(13, lambda n: part_arm(n, -1))
sym["PersonArt_RightArm"] = per_frame(13, lambda n: part_arm(n, 1))
sym["PersonArt_LeftLeg"] = per_frame(13, lambda n: part_leg(n, -1))
sym["PersonArt_RightLeg"] = per_frame(13, lambda n: part_leg(n, 1))
sym["PersonArt_BodyParts"] = clip(1,
    layer("tail", span(1, name="tail", symbol="PersonArt_Tail")),
    layer("leftLeg", span(1, name="leftLeg", symbol="PersonArt_LeftLeg", x=LEFT_LEG[0], y=LEFT_LEG[1])),
    layer("rightLeg", span(1, name="rightLeg", symbol="PersonArt_RightLeg", x=RIGHT_LEG[0], y=RIGHT_LEG[1])),
    layer("body", span(1, name="body", symbol="PersonArt_Torso")),
    layer("leftArm", span(1, name="leftArm", symbol="PersonArt_LeftArm", x=LEFT_ARM[0], y=LEFT_ARM[1])),
    layer("rightArm", span(1, name="rightArm", symbol="PersonArt_RightArm", x=RIGHT_ARM[0], y=RIGHT_ARM[1])))

# Clothes parts: one frame per cloth number, in the clothes view's coordinates (the view sits mid-torso).
CX, CY = CLOTHES_AT
sym["PersonArt_ClothTorso"] = offset_frames(CLOTH_COUNT, cloth_torso, -CX, -CY)
sym["PersonArt_ClothLeftArm"] = per_frame(CLOTH_COUNT, lambda c: cloth_sleeve(c, -1))
sym["PersonArt_ClothRightArm"] = per_frame(CLOTH_COUNT, lambda c: cloth_sleeve(c, 1))
sym["PersonArt_ClothLeftLeg"] = per_frame(CLOTH_COUNT, lambda c: cloth_leg(c, -1))
sym["PersonArt_ClothRightLeg"] = per_frame(CLOTH_COUNT, lambda c: cloth_leg(c, 1))
sym["PersonArt_ClothesParts"] = clip(1,
    layer("leftLeg", span(1, name="leftLeg", symbol="PersonArt_ClothLeftLeg", x=LEFT_LEG[0] - CX, y=LEFT_LEG[1] - CY)),
    layer("rightLeg", span(1, name="rightLeg", symbol="PersonArt_ClothRightLeg", x=RIGHT_LEG[0] - CX,
                           y=RIGHT_LEG[1] - CY)),
    layer("clothes", span(1, name="clothes", symbol="PersonArt_ClothTorso")),
    layer("leftArm", span(1, name="leftArm", symbol="PersonArt_ClothLeftArm", x=LEFT_ARM[0] - CX, y=LEFT_ARM[1] - CY)),
    layer("rightArm", span(1, name="rightArm", symbol="PersonArt_ClothRightArm", x=RIGHT_ARM[0] - CX,
                           y=RIGHT_ARM[1] - CY)))

# Faces: one frame per skin.
sym["PersonArt_FaceNormal"] = per_frame(13, face_normal)
sym["PersonArt_FaceHappy"] = per_frame(13, face_happy)
sym["PersonArt_FaceSleep"] = per_frame(13, face_sleep)
sym["PersonArt_FaceSad"] = per_frame(13, face_sad)
sym["PersonArt_TalkMouth"] = frames_clip(talk_frames, stopped=False)


def mouth_at(n):
    p = SKINS[n]
    return 0, p["M"], MOUTH_SCALE.get(n, 1)


talk = per_frame(13, face_talk)
talk["layers"].append(layer("mouth", *[span(n, symbol="PersonArt_TalkMouth", x=mouth_at(n)[0], y=mouth_at(n)[1],
                                             scale=mouth_at(n)[2]) for n in SK]))
talk["layers"].append(layer("moustache", span(13, shapes=moustache(13))))
sym["PersonArt_FaceTalk"] = talk

for n in SK:
    sym["PersonArt_Eye%d" % n], sym["PersonArt_EyeBall%d" % n] = eye_clip(n)
sym["EatMouth_Wait"] = frames_clip(wait_frames)
sym["EatMouth_Eat"] = frames_clip(eat_frames)
sym["ui.base.EatMouth"] = {"frames": 2, "stopped": True, "layers": [layer("animation",
    span(1, name="waiting", symbol="EatMouth_Wait"), span(2, name="eating", symbol="EatMouth_Eat"))]}

eat = per_frame(13, face_eat_static)
eat["layers"].append(layer("eyes", *[span(n, name="eye%d_1" % n, symbol="PersonArt_Eye%d" % n, x=eye_geo(n)["ox"],
                                          y=eye_geo(n)["oy"], scale=eye_geo(n)["s"]) for n in SK]))
mx, my, ms = mouth_at(1)
eat["layers"].append(layer("mouth", span(1, 13, name="mouth", symbol="ui.base.EatMouth", x=mx, y=my, scale=ms, keys=[
    key(n, x=mouth_at(n)[0], y=mouth_at(n)[1], scale=mouth_at(n)[2]) for n in range(2, 14)])))
eat["layers"].append(layer("moustache", span(13, shapes=moustache(13))))
sym["PersonArt_FaceEat"] = eat

# Worn hats: frame n shows hat n (the hall's hat classes for 1 to 19); the last frame shows nothing.
for h in range(1, 20):
    sym["ui.hats.Hat%d" % h] = clip(1, layer("hat", span(1, shapes=HATS[h])))
sym["PersonArt_Hat20"] = clip(1, layer("hat", span(1, shapes=HATS[20])))
sym["PersonArt_Hat21"] = clip(1, layer("hat", span(1, shapes=HATS[21])))


def hat_symbol(h):
    return "ui.hats.Hat%d" % h if h < 20 else "PersonArt_Hat%d" % h


hv = clip(HAT_COUNT + 1, layer("hat", *[span(h, name="hat", symbol=hat_symbol(h), x=HAT_IN_VIEW[0], y=HAT_IN_VIEW[1])
                                        for h in range(1, HAT_COUNT + 1)]))
hv["frames"], hv["stopped"] = HAT_COUNT + 1, True
sym["PersonArt_HatView"] = hv
gv = clip(GLASS_COUNT + 1, layer("glasses", *[span(g, shapes=GLASSES[g]) for g in range(1, GLASS_COUNT + 1)]))
gv["frames"], gv["stopped"] = GLASS_COUNT + 1, True
sym["PersonArt_GlassesView"] = gv

# The mouth marker (never shown) and the splash around the legs in a waterfall.
sym["PersonArt_MouthMarker"] = clip(1, layer("marker", span(1, shapes=[ell(0, 0, 4, 4, col("#ff00ff", 0.5))])))
WAVE = 24
sym["PersonArt_Ripple"] = clip(1, layer("ripple", span(1, shapes=[ell(0, 0, 40, 9, None, st(4, "#e3f6ff", 0.9))])))
sym["PersonArt_Drop"] = clip(1, layer("drop", span(1, shapes=[ell(0, 0, 4, 5, "#b3e5fc", st(1.5, "#4fc3f7"))])))
sym["PersonArt_Wave"] = clip(WAVE,
    layer("water", span(1, WAVE, shapes=[ell(0, -2, 52, 12, col("#4fc3f7", 0.45))])),
    layer("ripple a", span(1, WAVE, symbol="PersonArt_Ripple", y=-2, scale=0.4, alpha=1, tween=True,
                           keys=[key(WAVE, scale=1.4, alpha=0)])),
    layer("ripple b", span(1, WAVE // 2, symbol="PersonArt_Ripple", y=-2, scale=0.9, alpha=0.5, tween=True,
                           keys=[key(WAVE // 2, scale=1.4, alpha=0)]),
          span(WAVE // 2 + 1, WAVE, symbol="PersonArt_Ripple", y=-2, scale=0.4, alpha=1, tween=True,
               keys=[key(WAVE, scale=0.9, alpha=0.5)])),
    layer("drop l", span(1, WAVE, symbol="PersonArt_Drop", x=-30, y=-10, tween=True,
                         keys=[key(WAVE // 2, True, x=-42, y=-40), key(WAVE, x=-50, y=-6)])),
    layer("drop r", span(1, WAVE, symbol="PersonArt_Drop", x=30, y=-10, tween=True,
                         keys=[key(WAVE // 2, True, x=44, y=-44), key(WAVE, x=52, y=-6)])))

# The doll. Skin 1's placements; the doll's code moves the hat, glasses and top views per skin.
sym["ui.base.SmallPerson"] = clip(1,
    layer("body", span(1, name="body", symbol="PersonArt_BodyParts")),
    layer("clothes", span(1, name="clothes", symbol="PersonArt_ClothesParts", x=CX, y=CY)),
    layer("normal", span(1, name="normal", symbol="PersonArt_FaceNormal")),
    layer("happy", span(1, name="happy", symbol="PersonArt_FaceHappy")),
    layer("sleep", span(1, name="sleep", symbol="PersonArt_FaceSleep")),
    layer("talk", span(1, name="talk", symbol="PersonArt_FaceTalk")),
    layer("sad", span(1, name="sad", symbol="PersonArt_FaceSad")),
    layer("eat", span(1, name="eat", symbol="PersonArt_FaceEat")),
    layer("glasses", span(1, name="glasses", symbol="PersonArt_GlassesView", x=2, y=-152)),
    layer("hat", span(1, name="hat", symbol="PersonArt_HatView", x=-13, y=-176)),
    layer("eatAni", span(1, name="eatAni", symbol="PersonArt_MouthMarker", x=MOUTH_MARKER[0], y=MOUTH_MARKER[1])),
    layer("wave", span(1, name="wave", symbol="PersonArt_Wave")))

# Red-eye overlay: two halves over the eyes (kept hidden by the doll).
sym["ui.base.RedEye"] = clip(1,
    layer("left", span(1, name="left", shapes=[ell(0, 0, 14, 14, col("#ff1744", 0.55))], x=-24)),
    layer("right", span(1, name="right", shapes=[ell(0, 0, 14, 14, col("#ff1744", 0.55))], x=24)))


# ---------- cloth items: the unfolded and folded pictures ----------
def cloth_flat_layers(c):  # the clothes parts laid out flat, centred on (0, -14)
    dy = -14 - CY
    out = []
    for nm, fn, (px, py), rot in (("leftLeg", lambda: cloth_leg(c, -1), LEFT_LEG, 8),
                                  ("rightLeg", lambda: cloth_leg(c, 1), RIGHT_LEG, -8),
                                  ("torso", lambda: cloth_torso(c), (0, 0), 0),
                                  ("leftArm", lambda: cloth_sleeve(c, -1), LEFT_ARM, 30),
                                  ("rightArm", lambda: cloth_sleeve(c, 1), RIGHT_ARM, -30)):
        sh = fn()
        if sh:
            out.append((nm, span(c, shapes=sh, x=px, y=py + dy, rotation=rot)))
    return out


exp_layers = {}
for c in range(1, CLOTH_COUNT + 1):
    for nm, sp in cloth_flat_layers(c):
        exp_layers.setdefault(nm, []).append(sp)
order = ["leftLeg", "rightLeg", "leftArm", "rightArm", "torso"]
ce = {"frames": CLOTH_COUNT, "stopped": True, "layers": [layer(nm, *exp_layers[nm]) for nm in order if nm in exp_layers]}
sym["Cloth_Expanded"] = ce


def folded(c):
    d = CLOTHES[c]
    top, b = d["top"], d["bottom"]
    bcol = d.get("bcol", top)
    sh = []
    if b in ("shorts", "trousers", "skirt") and d["kind"] != "romper":
        sh.append(rrect(-30, -14, 60, 14, 4, bcol, S()))
        sh.append(stroke_path("M -30 -7 L 30 -7", 1.5, shade(bcol, 0.75)))
    sh.append(rrect(-32, -32, 64, 22, 5, top, S()))
    if d.get("pattern") == "stripes":
        sh += [rect(-30, y, 60, 3, d["pcol"]) for y in (-26, -18)]
    if d.get("pattern") in ("dots", "sparkle"):
        sh += [ell(x, y, 2.5, 2.5, d["pcol"]) for x, y in ((-20, -24), (-6, -17), (10, -26), (22, -17))]
    sh.append(path("M -12 -32 L 0 -22 L 12 -32", None, S(2)))
    if d.get("collar") == "gold":
        sh.append(path("M -14 -32 Q 0 -16 14 -32 Z", "#ffd23f", S(1.5)))
    if d.get("collar") == "sailor":
        sh.append(path("M -14 -32 L 0 -20 L 14 -32 Z", "#1f3f8a", S(1.5)))
    sh.append(stroke_path("M -20 -31 L -20 -12 M 20 -31 L 20 -12", 1.5, shade(top, 0.75)))
    if d.get("emblem"):
        e = emblem(d["emblem"], d["ecol"], 6, -18)
        sh += [dict(s_) for s_ in e] if d["emblem"] != "seven" else e
    if d.get("tie"):
        sh.append(path("M -2 -24 L 2 -24 L 3 -12 L -3 -12 Z", d["tie"], S(1.5)))
    return sh


sym["Cloth_Folded"] = per_frame(CLOTH_COUNT, folded)
sym["ui.base.Cloth"] = {"frames": CLOTH_COUNT, "stopped": True, "layers": [
    layer("Cloth_Expanded", span(1, CLOTH_COUNT, name="Cloth_Expanded", symbol="Cloth_Expanded", scale=1.6)),
    layer("Cloth_Folded", span(1, CLOTH_COUNT, name="Cloth_Folded", symbol="Cloth_Folded", scale=1.5))]}

# ---------- the open book in a hand: one page per book id ----------
sym["ui.base.BookInHand"] = per_frame(BOOK_PAGES, book_pages)

write("person.json", sym)
print("person.json: %d symbols" % len(sym))

# =====================================================================
# Contact sheets to look at (only with --preview; never part of the game's document)
# =====================================================================
HAT_VIEW = {1: (-13, -176, 0, 1), 2: (-13, -176, 0, 1), 3: (-13, -176, 0, 1), 4: (-13, -176, 0, 1),
            5: (-20, -158, 0, 1), 6: (-5.5, -132, 32, 0.77), 7: (-12, -176, 0, 0.87), 8: (-12, -304, 0, 0.87),
            9: (-17, -130, 0, 1), 10: (-10, -162, 0, 1), 11: (-10, -162, 0, 1), 12: (-13, -170, 0, 1),
            13: (-22, -180, 0, 1)}
GLASS_VIEW = {1: (2, -152), 2: (2, -158), 3: (2, -160), 4: (2, -160), 5: (2, -145), 6: (-7, -135), 7: (4, -160),
              8: (3, -300), 9: (0, -135), 10: (3, -150), 11: (-3, -145), 12: (0, -154), 13: (0, -193)}
DEFAULT_CLOTH = {1: 24, 2: 27, 3: 18, 4: 17, 5: 26, 6: 28, 7: 20, 8: 23, 9: 16, 10: 19, 11: 25, 12: 22, 13: 21}
DEFAULT_HAT = {1: 17, 5: 18, 6: 19, 7: 16}
FACES = {"normal": face_normal, "happy": face_happy, "sleep": face_sleep, "talk": face_talk, "sad": face_sad,
         "eat": face_eat_static}


def doll(pv, n, cloth, face="normal", hat=None, glass=None, arm=(0, 0), leg=(0, 0)):
    nm = "PV_%d_%d_%s_%s_%s_%d_%d" % (n, cloth, face, hat, glass, arm[0], leg[0])
    if nm in pv:
        return nm
    L = []

    def add(label, shapes, x=0, y=0, rot=0, **kw):
        if shapes:
            L.append(layer(label, span(1, shapes=shapes, x=x, y=y, rotation=rot, **kw)))
    add("tail", part_tail(n))
    add("ll", part_leg(n, -1), *LEFT_LEG, leg[0])
    add("rl", part_leg(n, 1), *RIGHT_LEG, leg[1])
    add("body", part_body(n))
    add("la", part_arm(n, -1), *LEFT_ARM, arm[0])
    add("ra", part_arm(n, 1), *RIGHT_ARM, arm[1])
    add("cll", cloth_leg(cloth, -1), *LEFT_LEG, leg[0])
    add("crl", cloth_leg(cloth, 1), *RIGHT_LEG, leg[1])
    add("ct", cloth_torso(cloth))
    add("cla", cloth_sleeve(cloth, -1), *LEFT_ARM, arm[0])
    add("cra", cloth_sleeve(cloth, 1), *RIGHT_ARM, arm[1])
    add("face", FACES[face](n))
    if face == "eat":
        e = eye_geo(n)
        L.append(layer("eye", span(1, symbol="PersonArt_Eye%d" % n, x=e["ox"], y=e["oy"], scale=e["s"])))
        x, y, s_ = mouth_at(n)
        add("mouth", wait_frames[-1], x, y, 0, scale=s_)
        add("mst", moustache(n))
    if face == "talk":
        x, y, s_ = mouth_at(n)
        add("mouth", talk_frames[0], x, y, 0, scale=s_)
        add("mst", moustache(n))
    if glass:
        gx, gy = GLASS_VIEW[n]
        add("glass", GLASSES[glass], gx, gy)
    if hat:
        hx, hy, hr, hs = HAT_VIEW[n]
        a = math.radians(hr)
        ix, iy = HAT_IN_VIEW[0] * hs, HAT_IN_VIEW[1] * hs
        add("hat", HATS[hat], hx + ix * math.cos(a) - iy * math.sin(a), hy + ix * math.sin(a) + iy * math.cos(a), hr,
            scale=hs)
    pv[nm] = {"frames": 1, "layers": L}
    return nm


def sheet(frames, cols=7, dx=250, dy=430):
    """frames: list of lists of (symbol, scale); each frame lays its dolls out in rows."""
    spans_by_slot = {}
    for f, items in enumerate(frames, 1):
        for i, (s_, sc) in enumerate(items):
            spans_by_slot.setdefault(i, []).append(span(f, symbol=s_, x=(i % cols) * dx, y=(i // cols) * dy, scale=sc))
    c = {"frames": len(frames), "stopped": True, "layers": [layer("slot %d" % i, *sp) for i, sp in spans_by_slot.items()]}
    c["layers"].insert(0, layer("back", span(1, len(frames), shapes=[
        rect(-dx / 2, -dy + 40, dx * cols, dy * ((max(len(x) for x in frames) - 1) // cols + 1), "#fff6e0")])))
    return c


if PREVIEW:
    pv = {}
    pv["PersonPreview_Faces"] = sheet([[(doll(pv, n, DEFAULT_CLOTH[n], f, DEFAULT_HAT.get(n)), 1) for n in SK]
                                       for f in ("normal", "happy", "eat", "sleep", "talk", "sad")])
    pv["PersonPreview_Bare"] = sheet([[(doll(pv, n, DEFAULT_CLOTH[n], "normal"), 1.6) for n in sk]
                                      for sk in ((1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12), (13, 1, 8, 6))],
                                     cols=4, dx=330, dy=600)
    pv["PersonPreview_Clothes"] = sheet([[(doll(pv, (c % 13) + 1, c, "normal"), 1) for c in range(a, min(a + 14, 29))]
                                         for a in (1, 15)])
    pv["PersonPreview_Hats"] = sheet([[(doll(pv, (h % 13) + 1, DEFAULT_CLOTH[(h % 13) + 1], "normal", h), 1)
                                       for h in range(1, 22)]], dy=400)
    pv["PersonPreview_Pose"] = sheet([[(doll(pv, n, DEFAULT_CLOTH[n], "happy", None, (g % 4) + 1 if g < 4 else None,
                                             (50, -55) if g % 2 else (25, -25), (30, -30) if g % 2 else (20, -20)), 1)
                                       for g, n in enumerate((1, 8, 6, 13, 5, 10, 2))]])
    items = {"frames": 1, "layers": []}
    for c in range(1, CLOTH_COUNT + 1):
        items["layers"].append(layer("f%d" % c, span(1, shapes=folded(c), x=((c - 1) % 7) * 140, y=((c - 1) // 7) * 70,
                                                      scale=1.5)))
    for b in range(1, BOOK_PAGES + 1):
        items["layers"].append(layer("b%d" % b, span(1, shapes=book_pages(b), x=(b - 1) * 150, y=330, scale=1.5)))
    pv["PersonPreview_Items"] = items
    # lay the flat clothes in a grid by wrapping each in its own clip
    grid = {"frames": 1, "layers": []}
    for c in range(1, CLOTH_COUNT + 1):
        one = {"frames": 1, "layers": []}
        for nm in order:
            for lnm, sp in cloth_flat_layers(c):
                if lnm == nm:
                    sp = dict(sp)
                    sp["from"] = 1
                    one["layers"].append({"name": nm, "spans": [sp]})
        pv["PV_Flat%d" % c] = one
        grid["layers"].append(layer("c%d" % c, span(1, symbol="PV_Flat%d" % c, x=((c - 1) % 7) * 200,
                                                     y=((c - 1) // 7) * 200, scale=1.6)))
    pv["PersonPreview_Expanded"] = grid
    os.makedirs(PREVIEW, exist_ok=True)
    write("person-preview.json", pv, PREVIEW)
    print("preview: %d symbols in %s" % (len(pv), PREVIEW))
