#!/usr/bin/env python3
# Generates hall-hats.json: the clothes packs, the souvenirs, the second scissors, the clown's balloons
# ui.shiwai.Bubble0..8 with the clown ui.shiwai.ClawnBubbles, and the stand's balloons
# ui.bingfang.BingFangBalloon1..3 with the stand ui.bingfang.BingFangBalloonC. The hat pictures ui.hats.Hat1..19
# live in person.json (the doll's hat view shows them) and ui.shiwai.Passport2 in hall-seats.json.
#
# Every balloon has the child "holder" at the end of its string (the point a hand holds); its origin is the middle of
# the balloon. A holder's slot (b0..b8, p1..p3) shows the same picture as the balloon it hands out, turned so that
# its string ends at the holder's hand.
#
import math

from artlib import *  # noqa: F401,F403

begin()

W = 3
SHADOW = col("#8d5a2b", 0.18)


def S(w=W):
    return st(w)


def shine(cx, cy, rx, ry):
    return ell(cx, cy, rx, ry, col("#ffffff", 0.55))


sym = {}

# ---------- clothes packs: a shop bag with the folded cloth peeking out ----------


def pack(body, trim, mark):
    sh = [ell(0, 0, 58, 8, SHADOW),
          path("M -30 -86 Q -30 -118 0 -118 Q 30 -118 30 -86", None, st(6, trim)),
          # the folded cloth inside
          rrect(-40, -100, 80, 26, 8, body, S(2)),
          path("M -46 -84 L 46 -84 L 54 0 L -54 0 Z", "#ffffff", S()),
          path("M -46 -84 L 46 -84 L 48 -64 L -48 -64 Z", trim, S(2))]
    return sh + mark


sym["ui.shiwai.PackageCloth1"] = clip(1, layer("pack", span(1, shapes=pack("#ff9ccf", "#ff5c8a", [
    path("M -22 -8 L -18 -52 L 18 -52 L 22 -8 Z", "#ff9ccf", S(2)),
    poly([(x, -34 + y) for x, y in star_pts(4, 9, 3)], "#ffffff")]))))
sym["ui.shiwai.PackageCloth2"] = clip(1, layer("pack", span(1, shapes=pack("#1e63d8", "#e53935", [
    rrect(-24, -54, 48, 46, 6, "#1e63d8", S(2)),
    poly([(x, -31 + y) for x, y in star_pts(5, 14, 6)], "#ffd23f", st(1.5))]))))

# ---------- souvenirs (origin at the foot centre) ----------


def booklet(cover, spine, picture):
    return [ell(0, 0, 48, 6, SHADOW),
            rrect(-40, -96, 84, 96, 8, "#fffdf5", S()),           # the pages at the side
            rrect(-44, -100, 80, 98, 8, cover, S()),
            rect(-44, -100, 14, 98, spine),
            rrect(-44, -100, 80, 98, 8, None, S())] + picture


sym["ui.shiwai.JiNianPin1"] = clip(1, layer("book", span(1, shapes=booklet("#ffb74d", "#e65100", [
    rrect(-26, -84, 56, 52, 6, "#bde6ff", S(2)),
    poly([(-24, -34), (-6, -66), (12, -34)], "#f4c542", S(2)), poly([(2, -34), (14, -54), (26, -34)], "#e0a82e", S(2)),
    ell(18, -72, 6, 6, "#ff8f00"),
    rrect(-22, -24, 48, 10, 5, "#e65100")]))))
sym["ui.shiwai.JiNianPin2"] = clip(1, layer("book", span(1, shapes=booklet("#4fc3f7", "#0277bd", [
    rrect(-26, -84, 56, 52, 6, "#e1f5fe", S(2)),
    rect(-26, -46, 56, 14, "#1e88e5"),
    rect(-20, -64, 18, 20, "#ffffff", S(1.5)), rect(2, -60, 16, 16, "#ffffff", S(1.5)),
    path("M -20 -64 Q -11 -76 -2 -64 Z", "#1e88e5", S(1.5)),
    rrect(-22, -24, 48, 10, 5, "#0277bd")]))))
# A snow globe with a penguin.
sym["ui.shiwai.JiNianPin3"] = clip(1, layer("globe", span(1, shapes=[
    ell(0, 0, 46, 6, SHADOW),
    path("M -40 0 L -32 -26 L 32 -26 L 40 0 Z", "#8d5a2b", S()), rect(-30, -18, 60, 6, "#ffd23f"),
    ell(0, -66, 42, 42, col("#b3e5fc", 0.85), S()),
    path("M -38 -50 Q 0 -40 38 -50 Q 32 -30 0 -28 Q -32 -30 -38 -50 Z", "#ffffff"),
    ell(0, -62, 13, 18, "#263238", S(2)), ell(0, -58, 8, 12, "#ffffff"),
    ell(-4, -70, 2, 2, "#ffffff"), ell(4, -70, 2, 2, "#ffffff"),
    poly([(-4, -66), (4, -66), (0, -61)], "#ff8f00"),
    ell(-20, -86, 3, 3, "#ffffff"), ell(18, -92, 2.5, 2.5, "#ffffff"), ell(24, -70, 2, 2, "#ffffff"),
    shine(-18, -88, 9, 14), ell(0, -66, 42, 42, None, S())])))

# The second scissors look like the first.
sym["ui.shiwai.JianDao2"] = clip(1, layer("scissors", span(1, symbol="ui.shiwai.JianDao")))

# ---------- balloons ----------


def knot():
    return [poly([(-5, 6), (0, -2), (5, 6)], "#616161")]


def balloon_shapes(kind, c, length):
    """A balloon with its string hanging `length` units below its middle (the origin)."""
    dark = {"#e53935": "#b71c1c", "#ffd23f": "#f9a825", "#43a047": "#2e7d32", "#1e88e5": "#1565c0",
            "#ff5c8a": "#c2185b", "#8e4fd8": "#5e35b1", "#ff8a3d": "#e65100", "#29b6f6": "#0288d1",
            "#ff7ab6": "#d81b60", "#cfd8dc": "#90a4ae"}.get(c, "#555555")
    k = 26 if kind == "star" else 50  # where the knot sits under the balloon
    sh = [path("M 0 %s Q 12 %s -4 %s Q -14 %s 0 %s" % (k, r(k + (length - k) * 0.3), r(k + (length - k) * 0.55),
                                                        r(k + (length - k) * 0.8), r(length)), None, st(2.5, "#757575"))]
    if kind == "round":
        sh += [ell(0, 0, 40, 46, c, S()), shine(-14, -18, 9, 14)]
    elif kind == "heart":
        sh += [path("M 0 44 C -60 6 -52 -44 -22 -44 C -8 -44 0 -32 0 -24 C 0 -32 8 -44 22 -44 C 52 -44 60 6 0 44 Z", c,
                    S()), shine(-22, -24, 8, 11)]
    elif kind == "star":
        sh += [poly(star_pts(5, 50, 24), c, S()), poly([(x * 0.35 - 14, y * 0.35 - 14) for x, y in star_pts(5, 50, 24)],
                                                      col("#ffffff", 0.5))]
    elif kind == "face":
        sh += [ell(0, 0, 42, 44, c, S()), ell(-14, -8, 5, 7, "#263238"), ell(14, -8, 5, 7, "#263238"),
               path("M -18 12 Q 0 28 18 12", None, st(4, "#263238")), ell(-26, 8, 7, 5, col("#ff5c8a", 0.6)),
               ell(26, 8, 7, 5, col("#ff5c8a", 0.6)), shine(-20, -24, 7, 10)]
    elif kind == "bear":
        sh += [ell(-30, -34, 14, 14, c, S()), ell(30, -34, 14, 14, c, S()), ell(0, 0, 42, 44, c, S()),
               ell(0, 12, 18, 13, "#ffffff", S(2)), ell(0, 6, 6, 4, "#263238"), ell(-14, -10, 4.5, 5.5, "#263238"),
               ell(14, -10, 4.5, 5.5, "#263238"), shine(-20, -22, 6, 9)]
    elif kind == "long":
        sh += [ell(0, -4, 28, 52, c, S()), shine(-10, -26, 6, 14)]
    sh += [poly([(-7, k + 4), (0, k - 6), (7, k + 4)], dark, S(2))]
    return sh


def balloon_symbols(prefix, art_prefix, number, kind, c, length):
    art = art_prefix + str(number)
    sym[art] = clip(1, layer("balloon", span(1, shapes=balloon_shapes(kind, c, length))))
    sym[prefix + str(number)] = clip(1, layer("balloon", span(1, symbol=art)),
                                     layer("holder", span(1, name="holder", shapes=knot(), y=length)))


# The clown's nine: an inner row of four on short strings, an outer row of five on long ones.
CLOWN_BALLOONS = [("round", "#e53935"), ("heart", "#ff5c8a"), ("round", "#ffd23f"), ("star", "#29b6f6"),
                  ("round", "#43a047"), ("face", "#ffd23f"), ("round", "#8e4fd8"), ("heart", "#e53935"),
                  ("round", "#ff8a3d")]
INNER, OUTER = 160, 250
CLOWN_ROWS = [(OUTER, -40), (INNER, -33), (OUTER, -20), (INNER, -11), (OUTER, 0), (INNER, 11), (OUTER, 20),
              (INNER, 33), (OUTER, 40)]
for i, (kind, c) in enumerate(CLOWN_BALLOONS):
    balloon_symbols("ui.shiwai.Bubble", "HatsArt_Bubble", i, kind, c, CLOWN_ROWS[i][0])

# The stand's three: a bear, a long one and a star, on long strings.
STAND_BALLOONS = [("bear", "#ff8a3d"), ("long", "#29b6f6"), ("star", "#ffd23f")]
STAND_LENGTH = 220
for i, (kind, c) in enumerate(STAND_BALLOONS):
    balloon_symbols("ui.bingfang.BingFangBalloon", "HatsArt_BingFangBalloon", i + 1, kind, c, STAND_LENGTH)


def slot_span(name, art, length, angle, hand):
    """The balloon picture turned by `angle` (degrees) so that its string ends at the hand."""
    a = math.radians(angle)
    x = hand[0] - (-math.sin(a) * length)
    y = hand[1] - (math.cos(a) * length)
    return span(1, name=name, symbol=art, x=x, y=y, rotation=angle)


# ---------- the clown (origin at the top of the hand that holds the strings; feet at y 430) ----------
HAND = (-5, 110)
clown_body = [
    ell(10, 430, 90, 12, SHADOW),
    # legs and shoes
    rect(-26, 350, 22, 60, "#1e88e5", S()), rect(18, 350, 22, 60, "#1e88e5", S()),
    path("M -64 432 Q -66 404 -30 404 L -4 404 L -4 432 Z", "#e53935", S()),
    path("M 84 432 Q 86 404 50 404 L 18 404 L 18 432 Z", "#e53935", S()),
    # the baggy suit with dots
    path("M -46 360 Q -62 300 -30 250 L 58 250 Q 86 300 70 360 Z", "#ffd23f", S()),
    ell(-18, 300, 8, 8, "#e53935"), ell(30, 286, 8, 8, "#43a047"), ell(46, 330, 8, 8, "#1e88e5"),
    ell(0, 338, 8, 8, "#8e4fd8"),
    # the ruff
    path("M -40 252 Q -30 236 -14 248 Q -2 232 12 248 Q 26 232 38 248 Q 54 234 66 252 Q 14 266 -40 252 Z",
         "#ffffff", S(2)),
    # the free arm waving
    path("M 62 262 Q 96 270 104 300", None, st(18, "#ffd23f")),
    path("M 62 262 Q 96 270 104 300", None, st(3)), ell(106, 306, 12, 12, "#ffffff", S(2)),
    # head
    ell(24, 208, 40, 40, "#ffe0c8", S()),
    ell(-16, 198, 16, 20, "#ff8a3d", S(2)), ell(64, 198, 16, 20, "#ff8a3d", S(2)),
    ell(10, 200, 5, 7, "#263238"), ell(38, 200, 5, 7, "#263238"),
    ell(24, 216, 10, 10, "#e53935", S(2)), shine(21, 213, 3, 3),
    path("M 4 228 Q 24 246 44 228", None, st(4, "#c62828")),
    # the cone hat, tipped away from the raised hand
    poly([(2, 176), (52, 120), (48, 180)], "#43a047", S()), ell(52, 118, 8, 8, "#ffd23f", S(2)),
    # the arm raised to the strings
    path("M -30 262 Q -64 190 %s %s" % (HAND[0], HAND[1] + 18), None, st(18, "#ffd23f")),
    path("M -30 262 Q -64 190 %s %s" % (HAND[0], HAND[1] + 18), None, st(3)),
]
clown_hand = [ell(HAND[0], HAND[1] + 10, 14, 14, "#ffffff", S(2))]
sym["ui.shiwai.ClawnBubbles"] = clip(1,
    layer("clown", span(1, shapes=clown_body)),
    *[layer("b%d" % i, slot_span("b%d" % i, "HatsArt_Bubble%d" % i, CLOWN_ROWS[i][0], CLOWN_ROWS[i][1], HAND))
      for i in (0, 2, 4, 6, 8, 1, 3, 5, 7)],
    layer("hand", span(1, shapes=clown_hand)))

# ---------- the balloon stand (origin at its post's top; wheels on y 330) ----------
POST = (10, 150)
stand = [
    ell(10, 332, 110, 12, SHADOW),
    rect(6, 150, 8, 110, "#8d6e63", S(2)),
    # the cart with stripes and an awning-like top
    rrect(-80, 250, 180, 64, 10, "#ffffff", S()),
    *[rect(-80 + 36 * i, 250, 18, 64, "#ff5c8a") for i in range(5)],
    rrect(-80, 250, 180, 64, 10, None, S()),
    rrect(-88, 240, 196, 16, 8, "#29b6f6", S()),
    ell(-50, 320, 16, 16, "#455a64", S()), ell(-50, 320, 6, 6, "#cfd8dc"),
    ell(70, 320, 16, 16, "#455a64", S()), ell(70, 320, 6, 6, "#cfd8dc"),
    path("M 100 270 L 130 250", None, st(6, "#8d6e63")),
]
sym["ui.bingfang.BingFangBalloonC"] = clip(1,
    layer("stand", span(1, shapes=stand)),
    *[layer("p%d" % (i + 1), slot_span("p%d" % (i + 1), "HatsArt_BingFangBalloon%d" % (i + 1), STAND_LENGTH, a, POST))
      for i, a in enumerate((-24, 0, 24))],
    layer("knot", span(1, shapes=[ell(POST[0], POST[1], 9, 9, "#ffd23f", S(2))])))

write("hall-hats.json", sym)
