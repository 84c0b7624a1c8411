#!/usr/bin/env python3
# Generates hall-bits.json: the hall's clock group high on the glass, the planter of flowers at the back wall's
# foot, the passport and the donut lying on the floor. Each symbol's origin is its table point; the drawn bounds are
# its place area, so they stay tight (no wide shadows).
import math

from artlib import *  # noqa: F401,F403

begin()

S = {}
BLUE, BLUE_D = "#3fa9f5", "#2f6fb3"
GOLD, GOLD_D = "#ffd23f", "#c98a1b"


def still(*shapes):
    return clip(1, layer("art", span(1, shapes=list(shapes))))


# ---------- clocks: origin at the glass's top frame; they hang below it ----------
def hand(cx, cy, angle, length, width, colour):
    a = math.radians(angle - 90)
    return path("M %s %s L %s %s" % (r(cx), r(cy), r(cx + length * math.cos(a)), r(cy + length * math.sin(a))),
                None, st(width, colour))


# Small pictures under the clocks, one per world, so they read in any language.
def label_egypt(cx, cy):
    return [poly([(cx - 22, cy + 9), (cx, cy - 11), (cx + 22, cy + 9)], GOLD, st(2.5, GOLD_D)),
            path("M %s %s L %s %s" % (r(cx), r(cy - 11), r(cx + 6), r(cy + 9)), None, st(2, GOLD_D)),
            ell(cx + 22, cy - 8, 5, 5, "#ff8a3d")]


def label_island(cx, cy):
    return [rect(cx - 16, cy - 3, 24, 13, "#ffffff", st(2.5, BLUE_D)),
            path("M %s %s A 8 8 0 0 1 %s %s Z" % (r(cx - 12), r(cy - 3), r(cx + 4), r(cy - 3)), "#1e88e5",
                 st(2.5, BLUE_D)),
            rect(cx - 7, cy + 3, 6, 7, "#1e88e5"),
            path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (r(cx + 12), r(cy + 8), r(cx + 17), r(cy + 4), r(cx + 22),
                                                          r(cy + 8), r(cx + 27), r(cy + 12), r(cx + 30), r(cy + 8)),
                 None, st(2.5, BLUE))]


def label_snow(cx, cy):
    return [ell(cx, cy + 1, 10, 12, "#2b3445", st(2, INK)),
            ell(cx, cy + 4, 6, 8, "#ffffff"),
            ell(cx - 3, cy - 6, 1.8, 1.8, "#ffffff"), ell(cx + 3, cy - 6, 1.8, 1.8, "#ffffff"),
            poly([(cx - 3, cy - 3), (cx + 3, cy - 3), (cx, cy + 1)], "#ff9f1c"),
            ell(cx - 5, cy + 13, 4, 2, "#ff9f1c"), ell(cx + 5, cy + 13, 4, 2, "#ff9f1c")]


def label_forest(cx, cy):
    return [path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (r(cx - 2), r(cy + 12), r(cx - 24), r(cy - 2), r(cx - 8),
                                                            r(cy - 12), r(cx + 6), r(cy - 2), r(cx - 2), r(cy + 12)),
                 "#5cb85c", st(2.5, "#2e7d32")),
            path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (r(cx + 2), r(cy + 12), r(cx + 24), r(cy - 2), r(cx + 10),
                                                            r(cy - 12), r(cx - 2), r(cy - 2), r(cx + 2), r(cy + 12)),
                 "#8fd47a", st(2.5, "#2e7d32")),
            path("M %s %s V %s" % (r(cx), r(cy + 14), r(cy + 2)), None, st(2.5, "#2e7d32"))]


CLOCK_R, CLOCK_Y, LABEL_Y = 44, 78, 148
# name, hour, minute, picture: each world's local time at once.
CLOCKS = (("Egypt", 2, 0, label_egypt), ("Island", 3, 0, label_island), ("Snow", 10, 30, label_snow),
          ("Forest", 8, 0, label_forest))


def clock_unit(hour, minute, picture):
    # One clock on its rod with its picture label below; the rod's top is the origin.
    sh = [rect(-3, 0, 6, CLOCK_Y - CLOCK_R + 2, "#8796a8"),
          ell(0, CLOCK_Y, CLOCK_R, CLOCK_R, BLUE, st(4)),
          ell(0, CLOCK_Y, CLOCK_R - 8, CLOCK_R - 8, "#ffffff", st(2.5, BLUE_D))]
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (CLOCK_R - 17, CLOCK_R - 11) if i % 3 else (CLOCK_R - 20, CLOCK_R - 11)
        ticks.append("M %s %s L %s %s" % (r(r0 * math.sin(a)), r(CLOCK_Y - r0 * math.cos(a)),
                                          r(r1 * math.sin(a)), r(CLOCK_Y - r1 * math.cos(a))))
    sh += [path(" ".join(ticks), None, st(3, INK)),
           hand(0, CLOCK_Y, (hour % 12) * 30 + minute / 2, 16, 5, INK),
           hand(0, CLOCK_Y, minute * 6, 25, 3.5, INK),
           ell(0, CLOCK_Y, 4, 4, "#ff5a5f"),
           # The label hangs from the clock on two short strings.
           path("M -26 %s V %s M 26 %s V %s" % (r(CLOCK_Y + 30), r(LABEL_Y - 16), r(CLOCK_Y + 30), r(LABEL_Y - 16)),
                None, st(2.5, "#8796a8")),
           rrect(-44, LABEL_Y - 19, 88, 38, 12, "#fff6e6", st(3))]
    return sh + picture(0, LABEL_Y)


# The group hangs from the glass's top frame in the gap right of the luggage counter's high sign board, which
# would hide anything hung at the table point itself.
UNIT_X0, UNIT_STEP, UNIT_SCALE = 114, 68, 0.7
group = [layer("bar", span(1, shapes=[rrect(UNIT_X0 - 36, -4, UNIT_STEP * 3 + 72, 12, 6, BLUE_D, st(3))]))]
for i, (name, hour, minute, picture) in enumerate(CLOCKS):
    S["HallBits_Clock" + name] = still(*clock_unit(hour, minute, picture))
    group.append(layer("clock %d" % (i + 1), span(1, symbol="HallBits_Clock" + name, x=UNIT_X0 + i * UNIT_STEP, y=8,
                                                   scale=UNIT_SCALE)))
S["ui.shiwai.ClockGroup"] = clip(1, *group)


# ---------- flowers in a planter: the planter's foot is y 0 ----------
def flower(cx, cy, petal, colour, centre="#ffd23f", n=5, rr=13):
    sh = []
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        sh.append(ell(cx + rr * math.cos(a), cy + rr * math.sin(a), petal, petal, colour, st(2.5, INK)))
    return sh + [ell(cx, cy, petal * 0.75, petal * 0.75, centre, st(2.5, INK))]


def leaf(x, y, dx, dy, fill="#6fcf6f"):
    # A leaf from (x, y) to its tip at (x + dx, y + dy).
    nx, ny = -dy * 0.35, dx * 0.35
    mx, my = x + dx / 2, y + dy / 2
    return path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (r(x), r(y), r(mx + nx), r(my + ny), r(x + dx), r(y + dy),
                                                         r(mx - nx), r(my - ny), r(x), r(y)), fill, st(2.5, "#2e7d32"))


STEMS = ((-84, -170, 12), (-42, -236, -4), (0, -196, 4), (44, -250, 6), (88, -176, -8))
plant = []
for x, top, lean in STEMS:
    plant += [path("M %s -90 Q %s %s %s %s" % (x * 0.7, r(x + lean), r((top - 90) / 2), r(x), r(top)), None,
                   st(5, "#3f8f3a"))]
plant += [leaf(-40, -96, -62, -44), leaf(-8, -98, -30, -70, "#5cb85c"), leaf(12, -98, 40, -64),
          leaf(46, -96, 62, -40, "#5cb85c"), leaf(-70, -96, -46, -14, "#5cb85c"), leaf(76, -96, 44, -12)]
colours = (("#ff5a5f", "#ffd23f"), ("#ff8ac2", "#ffffff"), ("#ffd23f", "#ff8a3d"), ("#b07cff", "#ffd23f"),
           ("#ff8a3d", "#ffe9c4"))
for (x, top, _), (petals, centre) in zip(STEMS, colours):
    plant += flower(x, top, 11, petals, centre)
pot = [rrect(-128, -102, 256, 24, 10, "#e59a54", st(4)),
       rrect(-116, -80, 232, 80, 14, "#ff8a3d", st(4)),
       rrect(-104, -70, 208, 12, 6, col("#ffffff", 0.3)),
       path("M -76 -40 Q -56 -52 -36 -40 Q -16 -28 4 -40 Q 24 -52 44 -40 Q 64 -28 84 -40", None, st(4, "#ffd23f"))]
S["ui.shiwai.ShiwaiFlowers"] = clip(1, layer("plants", span(1, shapes=plant)), layer("pot", span(1, shapes=pot)))


# ---------- passport lying on the floor: a closed booklet seen from above and in front; foot at y 0 ----------
COVER, COVER_D = "#c62839", "#7f1420"
S["ui.shiwai.Passport"] = still(
    # The page edges along the front.
    path("M -44 -14 L 40 -14 Q 44 -14 44 -10 L 44 -3 Q 44 0 40 0 L -40 0 Q -44 0 -44 -4 Z", "#fff6e6",
         st(2.5, COVER_D)),
    path("M -38 -6 H 38", None, st(1.5, "#e3c597")),
    # The cover, tilted back into the floor.
    path("M -44 -12 L -35 -55 Q -34 -59 -30 -59 L 30 -59 Q 34 -59 35 -55 L 44 -12 Z", COVER, st(3, COVER_D)),
    path("M -34 -16 L -27 -52", None, st(3, "#ffffff", 0.25)),
    # A gold globe and a line of gold writing.
    ell(0, -38, 12, 10, None, st(2.5, GOLD)),
    path("M -12 -38 H 12 M 0 -48 Q -8 -38 0 -28 Q 8 -38 0 -48", None, st(2, GOLD)),
    path("M -16 -21 H 16", None, st(3, GOLD)))


# ---------- donut lying on the floor: foot at y 0 ----------
DOUGH, DOUGH_D = "#e8a860", "#a8652a"
ICING, ICING_D = "#ff8ac2", "#d9468f"
icing = ("M -40 -26 C -46 -50 46 -50 40 -26 Q 36 -18 30 -22 Q 22 -14 14 -20 Q 4 -12 -4 -18 "
         "Q -14 -12 -20 -19 Q -30 -14 -33 -22 Q -38 -18 -40 -26 Z")
sprinkles = []
for i, (x, y, a) in enumerate(((-28, -34, 30), (-16, -40, -40), (18, -41, 60), (30, -32, -20), (-8, -24, 80),
                               (10, -25, 10), (-30, -25, -60), (26, -24, 45))):
    dx, dy = 4 * math.cos(math.radians(a)), 4 * math.sin(math.radians(a))
    c = ("#ffffff", "#3fa9f5", "#ffd23f", "#5cb85c")[i % 4]
    sprinkles.append(path("M %s %s L %s %s" % (r(x - dx), r(y - dy), r(x + dx), r(y + dy)), None, st(3, c)))
S["ui.aiqinhai.Donut4"] = still(
    ell(0, -23, 44, 22, DOUGH, st(3, DOUGH_D)),
    path(icing, ICING, st(2.5, ICING_D)),
    ell(-14, -40, 10, 3, col("#ffffff", 0.5)),
    ell(0, -32, 12, 6, DOUGH_D, st(2.5, ICING_D)),
    ell(0, -30, 9, 3.5, "#7a4519"),
    *sprinkles)

write("hall-bits.json", S)
