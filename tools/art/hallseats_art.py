#!/usr/bin/env python3
# Generates hall-seats.json: the hall's seats, counters, bins, grill, skewer basket, plate and stairs, the
# service counter's lamp (ui.shiwai.Lamp3) and its second passport. Named children are the ones the classes find;
# items placed in the art (fruit, cake, skewers, hat, phone, passports) are instances of their own symbols.
from artlib import *  # noqa: F401,F403

begin()

S = {}
WOOD, WOOD_D, WOOD_L = "#c98a4b", "#9a5f2b", "#e8b27a"
BLUE, BLUE_D, BLUE_L = "#3fa9f5", "#2f6fb3", "#9fd8ff"
RED, RED_D = "#ff5a5f", "#c9383d"
STEEL, STEEL_D = "#cfd8e3", "#8796a8"
SHADOW = col("#8d5a2b", 0.18)


def shapes_clip(*shape_layers, frames=1):
    return {"frames": frames, "layers": [layer(n, span(1, frames, shapes=sh)) for n, sh in shape_layers]}


# ---------- fruit crate: its rim line is y -40; what it holds shows over the back, under the front ----------
S["ui.shiwai.Box"] = clip(1,
    layer("back", span(1, shapes=[
        ell(0, 92, 130, 14, SHADOW),
        poly([(-112, -40), (112, -40), (100, -58), (-100, -58)], WOOD_D, st(4))])),
    layer("orange", span(1, name="orange", symbol="ui.aiqinhai.Orange", x=-40, y=-30)),
    layer("lemon", span(1, name="lemon", symbol="ui.aiqinhai.NingMeng", x=42, y=-32)),
    layer("front", span(1, shapes=[
        rrect(-116, -42, 232, 130, 10, WOOD, st(5)),
        rect(-116, -4, 232, 10, WOOD_D), rect(-116, 40, 232, 10, WOOD_D),
        rrect(-108, -36, 20, 118, 5, WOOD_L), rrect(88, -36, 20, 118, 5, WOOD_L),
        rrect(-40, 14, 80, 26, 8, "#fff1d6", st(3)),
        ell(-14, 27, 8, 8, "#ff9f1c"), ell(12, 27, 7, 7, "#ffe14d")])))

# ---------- chair: seat at y 14, a sitting doll's origin at (-3, 58) ----------
S["ui.shiwai.Chair"] = clip(1, layer("chair", span(1, shapes=[
    ell(0, 118, 100, 10, SHADOW),
    rrect(-84, 34, 14, 88, 6, BLUE_D, st(3)), rrect(70, 34, 14, 88, 6, BLUE_D, st(3)),
    rrect(-60, 30, 10, 78, 5, BLUE_D), rrect(50, 30, 10, 78, 5, BLUE_D),
    rrect(-78, -122, 156, 120, 30, BLUE, st(5)),
    rrect(-62, -106, 124, 30, 14, col("#ffffff", 0.35)),
    rrect(-100, 0, 200, 40, 16, BLUE, st(5)),
    rrect(-88, 6, 176, 10, 5, col("#ffffff", 0.4))])))

# ---------- table: its top is y -81 ----------
S["ui.shiwai.Desk"] = clip(1,
    layer("table", span(1, shapes=[
        ell(0, 100, 136, 12, SHADOW),
        rrect(-116, -60, 18, 164, 7, WOOD_D, st(3)), rrect(98, -60, 18, 164, 7, WOOD_D, st(3)),
        rrect(-80, -60, 14, 140, 6, WOOD_D), rrect(66, -60, 14, 140, 6, WOOD_D),
        rrect(-140, -90, 280, 34, 14, WOOD, st(5)),
        rrect(-128, -86, 256, 8, 4, WOOD_L)])),
    layer("cake", span(1, name="cake4", symbol="ui.bf1.Cake2", x=20, y=-81)))

# ---------- three-seat sofa: seats at x -200, 0, 209, y 30; cushion tops on y 13 ----------
sofa = [ell(0, 124, 320, 12, SHADOW),
        rrect(-316, -125, 632, 150, 44, RED, st(5))]
for x in (-200, 0, 209):
    sofa += [rrect(x - 92, -108, 184, 112, 34, "#ff7b7f", st(3, RED_D)),
             rrect(x - 70, -96, 140, 24, 12, col("#ffffff", 0.3))]
sofa += [rrect(-331, -40, 70, 150, 30, RED, st(5)), rrect(261, -40, 70, 150, 30, RED, st(5))]
for x in (-200, 0, 209):
    sofa += [rrect(x - 98, 6, 196, 44, 18, "#ff8a8d", st(4, RED_D))]
sofa += [rrect(-300, 48, 600, 56, 20, RED_D, st(5)),
         rrect(-280, 100, 24, 26, 6, WOOD_D, st(3)), rrect(256, 100, 24, 26, 6, WOOD_D, st(3))]
S["ui.shiwai.ThreeSofas"] = clip(1,
    layer("sofa", span(1, shapes=sofa)),
    layer("hat", span(1, name="hat", symbol="ui.hats.Hat13", x=0, y=13)),
    layer("orange", span(1, name="orange", symbol="ui.aiqinhai.Orange", x=209, y=13)))

# ---------- service counter: doll 1 behind it at (33, 72), items on the counter (bottoms 41 to 76) ----------
back = [ell(25, 270, 350, 16, SHADOW),
        rrect(-300, -689, 670, 120, 34, BLUE, st(6)),
        rrect(-280, -675, 630, 26, 13, col("#ffffff", 0.35)),
        ell(35, -629, 40, 40, "#ffffff", st(5)), ell(35, -645, 8, 8, BLUE), rrect(27, -632, 16, 36, 6, BLUE),
        rect(-260, -569, 20, 600, BLUE_D), rect(310, -569, 20, 600, BLUE_D),
        rrect(-250, -560, 570, 590, 20, col("#e6f7ff", 0.7), st(4, BLUE_D))]
for i, y in enumerate((-480, -380)):
    back += [rrect(-220, y, 130, 60, 12, "#ffffff", st(3, BLUE_D)),
             rrect(-204, y + 14, 98, 10, 5, ("#ffd23f", "#8fd47a")[i]), rrect(-204, y + 34, 70, 10, 5, STEEL)]
counter = [rrect(-110, 24, 488, 64, 22, "#fff6e6", st(5)),
           rrect(-96, 30, 460, 14, 7, col("#ffffff", 0.8)),
           rrect(-96, 82, 460, 197, 18, "#ff8a3d", st(5)),
           rrect(-78, 104, 424, 34, 12, "#ffa057"),
           rrect(-78, 150, 424, 110, 18, col("#ffffff", 0.22)),
           ell(134, 202, 36, 36, "#ffffff", st(4)), ell(134, 190, 7, 7, "#ff8a3d"), rrect(128, 200, 12, 24, 5,
                                                                                       "#ff8a3d"),
           rrect(-327, 120, 190, 159, 26, "#8fd47a", st(5, "#3f8f3a")),
           ell(-290, 112, 36, 30, "#5cb85c", st(3, "#3f8f3a")), ell(-232, 100, 44, 36, "#6fcf6f", st(3, "#3f8f3a")),
           ell(-176, 114, 34, 28, "#5cb85c", st(3, "#3f8f3a"))]
S["ui.shiwai.ServiceCenter"] = clip(1,
    layer("back", span(1, shapes=back)),
    layer("lamp6", span(1, name="lamp6", symbol="ui.shiwai.Lamp3", x=0, y=-320)),
    layer("counter", span(1, shapes=counter)),
    layer("passport1", span(1, name="passport1", symbol="ui.shiwai.Passport", x=-20, y=60, scale=0.8)),
    layer("tel", span(1, name="tel", symbol="ui.shiwai.TEL", x=300, y=62, scale=0.8)),
    layer("passport2", span(1, name="passport2", symbol="ui.shiwai.Passport2", x=60, y=64)))

# The counter's hanging lamp: frame 1 off, frame 2 lit; "lamp" is the area a tap hits.
def lamp3(lit):
    glow = [ell(0, 40, 70, 70, rad(0, 40, 0, 0, 40, 70, stop(0, "#fff6b0", 0.9), stop(1, "#fff6b0", 0)))] if lit else []
    return [rect(-3, -120, 6, 90, STEEL_D)] + glow + [
        path("M -52 30 Q -48 -30 0 -34 Q 48 -30 52 30 Z", "#ffd23f" if lit else "#f0b84a", st(5)),
        rrect(-56, 24, 112, 14, 7, "#ff8a3d", st(4)),
        ell(0, 44, 18, 12, "#fffbe0" if lit else "#e3e8ef", st(3))]


S["ui.shiwai.Lamp3"] = {"frames": 2, "stopped": True, "layers": [
    layer("art", span(1, shapes=lamp3(False)), span(2, shapes=lamp3(True))),
    layer("lamp", span(1, 2, name="lamp", shapes=[rect(-60, -40, 120, 100, col("#ffffff", 0))]))]}

S["ui.shiwai.Passport2"] = clip(1, layer("passport", span(1, shapes=[
    rrect(-26, -36, 52, 36, 6, "#3cb44b", st(3)),
    ell(0, -20, 9, 9, None, st(3, "#ffe14d")),
    rrect(-14, -8, 28, 4, 2, "#ffe14d")])))

# ---------- rubbish bin: the opening is the top at y -84; items are swallowed at (-4, -85) ----------
S["ui.shiwai.LaJiTong"] = clip(1, layer("bin", span(1, shapes=[
    ell(0, 80, 84, 10, SHADOW),
    path("M -70 -80 L -58 76 Q 0 90 58 76 L 70 -80 Z", "#3cb44b", st(5)),
    path("M -40 -50 L -34 60 M 0 -50 L 0 66 M 40 -50 L 34 60", None, st(5, "#2a8a39")),
    ell(0, -82, 77, 18, "#2a8a39", st(5)),
    ell(0, -84, 60, 11, "#1b5e2a"),
    ell(0, 10, 22, 22, "#ffffff", st(3)),
    path("M -10 2 L 0 -10 L 10 2 M 0 -10 V 18", None, st(4, "#3cb44b"))])))

# ---------- skewer basket: skewers stand in it (bottoms -50 to 50) ----------
S["ui.shiwai.FoodBasket2"] = clip(1,
    layer("back", span(1, shapes=[ell(7, 130, 120, 10, SHADOW),
                                  ell(7, -40, 116, 22, WOOD_D, st(4))])),
    layer("f1", span(1, name="f1", symbol="ui.shiwai.ShaoKao1", x=-34, y=-18, rotation=85)),
    layer("f3", span(1, name="f3", symbol="ui.shiwai.ShaoKao3", x=25, y=-19, rotation=92)),
    layer("f4", span(1, name="f4", symbol="ui.shiwai.ShaoKao4", x=78, y=-16, rotation=104)),
    layer("f2", span(1, name="f2", symbol="ui.shiwai.ShaoKao2", x=-53, y=1, rotation=44)),
    layer("front", span(1, shapes=[
        path("M -113 -40 Q 7 -4 127 -40 L 104 120 Q 7 140 -90 120 Z", WOOD, st(5)),
        path("M -104 10 Q 7 40 118 10 M -98 60 Q 7 90 112 60", None, st(4, WOOD_D)),
        path("M -60 -20 L -50 128 M 7 -12 L 7 134 M 74 -20 L 64 128", None, st(3, WOOD_L))])))

# ---------- grill: skewers lie on the grate (bottoms -197 to -72); smoke rises above ----------
smoke_layers = []
for i, (x, d) in enumerate(((-80, 0), (0, 4), (80, 8))):
    smoke_layers.append(layer("puff %d" % i, span(1, 12, x=x, y=-150, alpha=0.8, tween=True, shapes=[
        ell(0, 0, 24, 20, col("#ffffff", 0.85), st(3, "#c9d2de"))], keys=[key(12, y=-260, alpha=0, scale=1.8)])))
    smoke_layers[-1]["spans"][0]["keys"][0]["frame"] = 12
S["ShaoKaoLu_Smoke"] = {"frames": 12, "layers": smoke_layers}
S["ui.shiwai.ShaoKaoLu"] = clip(1,
    layer("body", span(1, shapes=[
        ell(0, 218, 200, 14, SHADOW),
        rrect(-150, -40, 20, 262, 8, STEEL_D, st(4)), rrect(130, -40, 20, 262, 8, STEEL_D, st(4)),
        rrect(-10, -40, 20, 250, 8, STEEL_D, st(4)),
        poly([(-200, -200), (200, -200), (180, -60), (-180, -60)], "#5d6b80", st(5)),
        poly([(-176, -190), (176, -190), (160, -80), (-160, -80)], "#ff7a1a"),
        poly([(-150, -180), (150, -180), (136, -96), (-136, -96)], col("#ffd23f", 0.7))])),
    layer("grate", span(1, shapes=[
        path(" ".join("M %d -194 L %d -74" % (x, int(x * 0.92)) for x in range(-160, 161, 32)), None,
             st(4, "#2b3445"))])),
    layer("food1", span(1, name="food1", symbol="ui.shiwai.ShaoKao1", x=-90, y=-100)),
    layer("food2", span(1, name="food2", symbol="ui.shiwai.ShaoKao2", x=0, y=-110)),
    layer("food3", span(1, name="food3", symbol="ui.shiwai.ShaoKao3", x=90, y=-100)),
    layer("smoke", span(1, name="airMc", symbol="ShaoKaoLu_Smoke")),
    layer("rim", span(1, shapes=[rrect(-217, -72, 434, 30, 12, "#3f4a5c", st(5)),
                                 rrect(-200, -66, 400, 8, 4, col("#ffffff", 0.3))])))

# ---------- plate ----------
S["ui.shiwai.Plante"] = clip(1, layer("plate", span(1, shapes=[
    ell(0, 4, 62, 18, "#c6dbf0"),
    ell(0, 0, 62, 18, "#ffffff", st(4)),
    ell(0, -2, 40, 10, None, st(3, BLUE_L))])))

# ---------- stairs ----------
def stairs(steps, landing, landing_y, foot_y, mirror=False):
    """steps: (x0, x1, level) from the landing down; landing: (x0, x1)."""
    sg = -1 if mirror else 1
    sh = []
    lx0, lx1 = landing
    # The landing slab with its rail.
    sh += [rect(min(lx0, lx1), landing_y, abs(lx1 - lx0), foot_y - landing_y, "#ffe9c4", st(5)),
           rect(min(lx0, lx1), landing_y, abs(lx1 - lx0), 22, "#f1d6a8", st(4)),
           path(" ".join("M %s %s V %s" % (r(x), r(landing_y), r(landing_y - 90))
                         for x in range(int(min(lx0, lx1)) + 40, int(max(lx0, lx1)), 120)), None, st(6, BLUE_D)),
           rrect(min(lx0, lx1), landing_y - 104, abs(lx1 - lx0), 18, 9, BLUE, st(4))]
    # Each step: a tread and its riser, down to the floor.
    for x0, x1, level in steps:
        a, b = min(x0, x1), max(x0, x1)
        sh += [rect(a, level, b - a, foot_y - level, "#fbeed6", st(4)),
               rect(a, level, b - a, 16, "#e3c597", st(3))]
    # The hand rail down the flight.
    pts = [((x0 + x1) / 2, level - 90) for x0, x1, level in steps]
    sh += [path("M " + " L ".join("%s %s" % (r(x), r(y)) for x, y in pts), None, st(12, BLUE_D)),
           path(" ".join("M %s %s V %s" % (r(x), r(y), r(y + 90)) for x, y in pts), None, st(5, BLUE_D))]
    return sh


s1 = [(363, 480, -89), (480, 594, -10), (594, 720, 54), (720, 834, 131), (834, 957, 207), (957, 1082, 268),
      (1082, 1206, 337), (1206, 1336, 379)]
S["ui.shiwai.DianTi1"] = clip(1, layer("stairs", span(1, shapes=stairs(s1, (-1130, 363), -110, 426))))
s2 = [(-250, -378, -40), (-378, -500, 40), (-500, -622, 108), (-622, -745, 180), (-745, -868, 243),
      (-868, -995, 307), (-995, -1123, 375)]
S["ui.shiwai.DianTi2"] = clip(1, layer("stairs", span(1, shapes=stairs(s2, (-250, 1142), -120, 417, True))))

write("hall-seats.json", S)
