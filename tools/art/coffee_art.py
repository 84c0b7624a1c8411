#!/usr/bin/env python3
# Generates the café art (hall-coffee.json): the café counter ui.shiwai.CoffeeShop with its coffee machine
# (coffeeAni: frame 1 idle, frame 2 brewing with the drip clip as its first child), the spout slot
# (cupContainer), the cup hooks (where cup1-cup3 hang), the plates and shelves and the cake spots cake1-cake7;
# the tea cup ui.shiwai.TeaCup (its `water` clip: 1 water, 2 coffee, 3 bag in a filled cup, 4 bag in an empty
# cup, 5 empty) and the tea bag ui.shiwai.TeaPack.
#
# Counter coordinates (origin at the placement point; the counter's foot is y 559):
#   persons stand behind at y 351 (x -128 .. 150); the counter top takes items at a bottom of 392;
#   plate 3 (x 18, food bottom 374) is on the counter; plates 1 and 2 (x 228 and 367, food bottom 144) are
#   cake stands on the shelf's top board (y 189); the middle board is at 328; cups left of the machine's
#   edge stand on its tray at 368, the spout slot is at (-290, 368).
from artlib import *  # noqa: F401,F403

begin()

S = {}
BROWN, BROWN_D, BROWN_L = "#8d5a3b", "#5d3a24", "#c48a5f"
CREAM, MINT, MINT_D = "#fff3dc", "#7fd8c4", "#3aa58f"
RED, RED_D = "#ff6b6b", "#c94141"
STEEL, STEEL_D, STEEL_L = "#cfd8e3", "#8796a8", "#eef3f8"
COFFEE, TEA, WATER = "#6b3b1f", "#c77b2e", "#8fd3ff"
SHADOW = col("#8d5a2b", 0.18)
CLEAR = col("#ffffff", 0)

SPOUT_X, TRAY_Y = -290, 368
NOZZLE_Y = 246
HOOKS = [(-405, 96), (-300, 96), (-195, 96)]


def spot():  # an invisible mark where code puts something
    return [rect(-4, -4, 8, 8, CLEAR)]


# ---------- the tea cup: origin at the middle of its foot ----------
RIM_Y = -60


def liquid(color, level=0):
    return [ell(0, RIM_Y + 4 + level, 29, 7, color), ell(-8, RIM_Y + 2 + level, 10, 2.5, col("#ffffff", 0.45))]


def tea_bag_in(filled):
    # the string over the rim and the label outside; in a filled cup the bag is under the tea
    shapes = []
    if not filled:
        shapes += [ell(0, RIM_Y + 4, 29, 7, "#e9dcc8")]
        shapes += [rrect(-10, RIM_Y - 2, 22, 12, 3, "#e8d3a6", st(2, BROWN))]
    else:
        shapes += liquid(TEA)
    shapes += [path("M 4 %s Q 30 %s 44 %s" % (RIM_Y + 2, RIM_Y - 20, RIM_Y + 4), None, st(2, "#7a6a5a")),
               rrect(38, RIM_Y + 2, 16, 18, 3, "#7ed957", st(2)),
               ell(46, RIM_Y + 11, 3, 3, "#ffffff")]
    return shapes


def steam(f=0):
    return [path("M -8 %s q -8 -12 0 -24 q 8 -12 0 -24" % (RIM_Y - 8), None, st(3, "#ffffff", 0.8)),
            path("M 10 %s q -8 -12 0 -24 q 8 -12 0 -24" % (RIM_Y - 14), None, st(3, "#ffffff", 0.6))]


S["TeaCupWater"] = {"frames": 5, "stopped": True, "layers": [layer("content",
    span(1, shapes=liquid(WATER)),
    span(2, shapes=liquid(COFFEE) + [ell(6, RIM_Y + 4, 12, 3, col("#d9a066", 0.8))] + steam()),
    span(3, shapes=tea_bag_in(True)),
    span(4, shapes=tea_bag_in(False)),
    span(5, shapes=[ell(0, RIM_Y + 4, 29, 7, "#e9dcc8")]))]}

cup_body = [
    ell(0, 0, 40, 7, SHADOW),
    path("M 30 -48 C 62 -52 62 -12 26 -14", None, st(12)),
    path("M 30 -48 C 56 -50 56 -16 26 -18", None, st(6, "#ffffff")),
    path("M -36 %s L 36 %s L 28 -6 Q 0 4 -28 -6 Z" % (RIM_Y, RIM_Y), "#ffffff", st(4)),
    path("M -30 -40 L 30 -40 L 29 -30 L -29 -30 Z", "#ff9fb2"),
    ell(-16, -20, 4, 4, "#ff9fb2"), ell(0, -18, 4, 4, "#ff9fb2"), ell(16, -20, 4, 4, "#ff9fb2"),
    ell(0, RIM_Y, 36, 9, "#f4ede4", st(4)),
]
S["ui.shiwai.TeaCup"] = clip(1,
    layer("cup", span(1, shapes=cup_body)),
    layer("water", span(1, name="water", symbol="TeaCupWater")))

# ---------- the tea bag: origin at its middle ----------
S["ui.shiwai.TeaPack"] = clip(1, layer("bag", span(1, shapes=[
    path("M 0 -18 Q 14 -34 22 -40", None, st(2, "#7a6a5a")),
    rrect(14, -52, 20, 22, 4, "#7ed957", st(2)), ell(24, -41, 3.5, 3.5, "#ffffff"),
    path("M -16 -18 L 16 -18 L 18 20 Q 0 26 -18 20 Z", "#e8d3a6", st(3, BROWN)),
    path("M -12 -10 L 12 -10", None, st(2, BROWN_L)),
    ell(-6, 4, 2.5, 2.5, BROWN_L), ell(5, 9, 2.5, 2.5, BROWN_L), ell(-2, 14, 2, 2, BROWN_L),
])))


# ---------- the coffee machine (in counter coordinates) ----------
BAY = (-364, 238, 148, 122)  # the opening under the spout, where the drip shows


def body_with_bay():
    x, y, w, h, q = -440, 128, 300, 244, 30
    bx, by, bw, bh = BAY
    d = ("M %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s Z "
         % (x + q, y, x + w - q, x + w, y, x + w, y + q, y + h - q, x + w, y + h, x + w - q, y + h, x + q, x, y + h,
            x, y + h - q, y + q, x, y, x + q, y))
    d += "M %s %s H %s V %s H %s Z" % (bx, by, bx + bw, by + bh, bx)
    shape = path(d, RED, st(6))
    shape["evenOdd"] = True
    return shape


def bay_back():
    bx, by, bw, bh = BAY
    return [rect(bx, by, bw, bh, "#f6e6d2"), rect(bx, by, bw, 14, col("#000000", 0.15))]


def machine(brewing):
    light = "#5ee06b" if brewing else RED
    return [
        body_with_bay(),
        rrect(-424, 142, 268, 30, 14, col("#ffffff", 0.35)),
        rrect(-420, 184, 62, 150, 16, "#ff8f8f", st(3, RED_D)),     # side panel with knobs
        ell(-389, 222, 17, 17, STEEL_L, st(4)), ell(-389, 222, 5, 5, STEEL_D),
        ell(-389, 284, 17, 17, STEEL_L, st(4)), ell(-389, 284, 5, 5, STEEL_D),
        rrect(-356, 184, 182, 54, 16, STEEL_L, st(4)),              # head with the spout
        ell(-176, 160, 11, 11, light, st(3)),
        rrect(SPOUT_X - 22, 236, 44, 14, 6, STEEL, st(4)),
        rect(SPOUT_X - 8, 248, 16, NOZZLE_Y - 244, STEEL_D),
        rrect(-362, TRAY_Y - 12, 150, 16, 6, STEEL_D, st(4)),      # drip tray
        path("M -340 %s H -234" % (TRAY_Y - 5), None, st(2, STEEL_L)),
        # beans on the top
        ell(-400, 120, 14, 10, BROWN, st(3, BROWN_D)), path("M -408 118 Q -400 124 -392 118", None, st(2, BROWN_D)),
        ell(-372, 118, 14, 10, BROWN, st(3, BROWN_D)), path("M -380 116 Q -372 122 -364 116", None, st(2, BROWN_D)),
    ]


DRIP_FRAMES = 36


def drip_frame(f):
    shapes = bay_back()
    # three drops falling from the nozzle to the cup, one after another
    for k in range(3):
        t = ((f - 1) / 12.0 + k / 3.0) % 1.0
        y = NOZZLE_Y + 8 + t * 64
        shapes.append(path("M %s %s q 6 8 0 12 q -6 -4 0 -12 Z" % (SPOUT_X, r(y)), COFFEE, st(2, BROWN_D)))
    # a puff of steam rising beside the spout
    a = 0.3 + 0.5 * ((f - 1) % 12) / 12.0
    shapes.append(ell(SPOUT_X + 34, 232 - ((f - 1) % 12) * 3, 10 + ((f - 1) % 12), 7 + ((f - 1) % 12) * 0.6,
                      col("#ffffff", r(a))))
    return shapes


S["CoffeeShopDrip"] = {"frames": DRIP_FRAMES, "layers": [
    layer("drops", *[span(f, shapes=drip_frame(f)) for f in range(1, DRIP_FRAMES + 1)])]}

S["CoffeeShopMachine"] = {"frames": 2, "stopped": True, "layers": [
    layer("drip", span(1, shapes=bay_back()), span(2, symbol="CoffeeShopDrip")),
    layer("body", span(1, shapes=machine(False)), span(2, shapes=machine(True)))]}

S["CoffeeShopSlot"] = clip(1, layer("mark", span(1, shapes=spot())))

# ---------- the counter ----------
back = [ell(90, 556, 600, 18, SHADOW)]
# the sign on two posts
back += [rect(-444, -120, 14, 250, BROWN_D), rect(620, -120, 14, 250, BROWN_D),
         rrect(-300, -196, 660, 96, 40, BROWN, st(6)),
         rrect(-284, -186, 628, 22, 11, col("#ffffff", 0.25))]
back += [path("M -236 -170 h 56 v 30 q 0 22 -28 22 q -28 0 -28 -22 Z", "#ffffff", st(4)),
         path("M -180 -162 q 22 0 18 14 q -4 12 -20 10", None, st(5)),
         path("M -222 -180 q -6 -10 0 -18 M -204 -180 q -6 -10 0 -18", None, st(3, "#ffffff"))]
back += [rrect(-130, -172, 430, 48, 24, CREAM, st(4))]
for i, c in enumerate(("#ff6b6b", "#ffb347", "#ffe14d", "#7ed957", "#5ec8f2", "#b388ff")):
    back.append(ell(-86 + i * 70, -148, 16, 16, c, st(3)))
# the awning over the shelf and the machine: stripes
for i in range(10):
    x = -460 + i * 112
    back.append(path("M %s -100 h 112 v 36 q -56 26 -112 0 Z" % x, (RED, "#ffffff")[i % 2], st(4)))
# the hook rail with its pegs over the machine
back += [rrect(-452, 10, 318, 16, 8, BROWN_L, st(4))]
for hx, hy in HOOKS:
    back += [rect(hx + 4, 24, 6, hy - 70 - 24 + 6, BROWN_D), ell(hx + 7, hy - 70, 7, 7, STEEL, st(3))]

# the shelf: a wooden cabinet with two boards; plates 1 and 2 are cake stands on the top board
shelf = [rrect(166, -40, 470, 440, 24, "#b9794e", st(6)),
         rrect(184, -24, 434, 400, 16, "#fff0dc", st(3, BROWN_D)),
         rect(184, -24, 434, 20, col(BROWN_L, 0.6)),
         rrect(176, 189, 450, 16, 6, BROWN, st(4)),
         rrect(176, 328, 450, 16, 6, BROWN, st(4))]
for cx in (228, 367):
    shelf += [path("M %s 189 L %s 189 L %s 156 L %s 156 Z" % (cx - 22, cx + 22, cx + 8, cx - 8), STEEL, st(3)),
              ell(cx, 150, 62, 9, "#ffffff", st(4)), ell(cx, 148, 50, 5, STEEL_L)]

# the counter: its top takes items at 392, the front hides the persons' legs
counter = [rrect(-482, 342, 1140, 66, 22, CREAM, st(6)),
           rrect(-468, 350, 1112, 16, 8, col("#ffffff", 0.8)),
           rrect(-470, 400, 1116, 156, 22, MINT, st(6)),
           rrect(-450, 418, 1076, 30, 14, "#a6ead9")]
for i in range(7):
    x = -440 + i * 155
    counter.append(rrect(x, 460, 128, 78, 18, col("#ffffff", 0.25), st(3, MINT_D)))
counter += [ell(88, 499, 34, 34, "#ffffff", st(4)),
            path("M 70 490 h 30 v 12 q 0 14 -15 14 q -15 0 -15 -14 Z", BROWN, st(3)),
            path("M 100 494 q 12 0 9 8 q -3 7 -11 6", None, st(3))]
# plate 3 on the counter
counter += [ell(18, 385, 66, 10, "#ffffff", st(4)), ell(18, 381, 52, 5, STEEL_L)]

CAKES = [("cake1", 228, 144), ("cake2", 367, 144), ("cake3", 510, 189), ("cake4", 250, 328),
         ("cake5", 390, 328), ("cake6", 540, 328), ("cake7", 18, 374)]

# the machine, the shelf and the cup under the spout stand on the counter's top
layers = [layer("back", span(1, shapes=back)),
          layer("counter", span(1, shapes=counter)),
          layer("shelf", span(1, shapes=shelf)),
          layer("coffeeAni", span(1, name="coffeeAni", symbol="CoffeeShopMachine")),
          layer("cupContainer", span(1, name="cupContainer", symbol="CoffeeShopSlot", x=SPOUT_X, y=TRAY_Y))]
for i, (hx, hy) in enumerate(HOOKS):
    layers.append(layer("cup%d" % (i + 1), span(1, name="cup%d" % (i + 1), symbol="ui.shiwai.TeaCup", x=hx, y=hy,
                                                 rotation=-45)))
layers.append(layer("cup4", span(1, name="cup4", symbol="ui.shiwai.TeaCup", x=118, y=403)))
for name, x, y in CAKES:
    layers.append(marker(name, x, y))
layers.append(layer("teaPack1", span(1, name="teaPack1", symbol="ui.shiwai.TeaPack", x=-112, y=370)))
layers.append(layer("teaPack2", span(1, name="teaPack2", symbol="ui.shiwai.TeaPack", x=-164, y=372, rotation=12)))
S["ui.shiwai.CoffeeShop"] = clip(1, *layers)

write("hall-coffee.json", S)
