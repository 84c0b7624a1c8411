#!/usr/bin/env python3
# Generates world-aiji-market.json: Egypt's market street and temple furniture that its table places: the street
# lamps ui.aiji.LuDeng (frame 1 off, 2 lit), the temple torches ui.aiji.Lamp1, the great chair ui.aiji.BigChair,
# the temple statue ui.aiji.DiaoXiangFixed, the pillar ui.aiji.ZhuZi, the benches ui.aiji.BigChair1 (holding the
# rabbit puzzle's pieces block11..13) and ui.aiji.BigChair2, the stools ui.aiji.DengZi, the statue
# ui.aiji.DiaoXiangEyes (children dayView, nightView) and the fish ui.aiji.Fish (helper clips AiJiMarketArt_*).
# Origins: a lamp's at the top of its post (its light's head), a seat's on its seat line, the fish's where it
# leaves the water.
import json
import math
import os

from artlib import *  # noqa: F401,F403

begin()

# How many hats and clothes the game has: the frames of the person's hat view (one per hat, then the empty one) and
# of the cloth, read from the person's art so that the pegs show every number it draws.
with open(os.path.join(DOCUMENT, "person.json"), encoding="utf-8") as f:
    _person = json.load(f)["symbols"]
HAT_COUNT = _person["PersonArt_HatView"]["frames"] - 1
CLOTH_COUNT = _person["ui.base.Cloth"]["frames"]

S = {}
P = "AiJiMarketArt_"
STONE, STONE_D, STONE_L = "#f0cf8a", "#a8742a", "#fbe6b4"
GOLD, GOLD_D = "#ffd23f", "#b8860b"
TEAL, BLUE, RED, GREEN = "#2bb3c0", "#1e63c8", "#e4572e", "#3cb44b"
WOOD, WOOD_D, WOOD_L = "#c07a3a", "#6e3f1c", "#e2a15c"
SHADOW = col("#8d5a2b", 0.25)


# ---------- street lamp: a post from its head (0, 20) down to the ground ----------
def lu_deng(lit, ground):
    glow = [ell(0, 20, 90, 90, rad(0, 20, 0, 0, 20, 90, stop(0, "#fff6b0", 0.95), stop(1, "#fff6b0", 0)))] if lit else []
    return [ell(0, ground, 46, 10, SHADOW),
            rect(-9, 60, 18, ground - 70, "#3a4f7a", st(4)),
            rrect(-30, ground - 30, 60, 32, 8, "#3a4f7a", st(4)),
            rrect(-22, ground - 120, 44, 18, 6, GOLD, st(4))] + glow + [
        path("M -34 56 L -26 -8 L 26 -8 L 34 56 Z", "#fff3a0" if lit else "#c9d6e8", st(5)),
        path("M -26 -8 L 0 -40 L 26 -8 Z", RED, st(5)),
        ell(0, -44, 8, 8, GOLD, st(4)),
        rect(-38, 52, 76, 12, GOLD, st(4)),
        path("M 0 -8 V 54 M -14 -4 L -18 54 M 14 -4 L 18 54", None, st(3, "#3a4f7a"))]


def lamp_clip(ground):
    return {"frames": 2, "stopped": True, "layers": [
        layer("art", span(1, shapes=lu_deng(False, ground)), span(2, shapes=lu_deng(True, ground))),
        layer("lamp", span(1, 2, name="lamp", shapes=[rect(-48, -56, 96, 130, col("#ffffff", 0))]))]}


# One post serves both rows: ground at 680 of the scene.
S["ui.aiji.LuDeng"] = lamp_clip(300)

# ---------- temple torch: a bowl of fire on a wall bracket, always burning ----------
FLAMES = 6
flame = []
for f in range(1, FLAMES + 1):
    k = math.sin(f / FLAMES * 2 * math.pi)
    flame.append(span(f, shapes=[
        ell(0, 30, 90, 90, rad(0, 30, 0, 0, 30, 90, stop(0, "#ffe27a", 0.7), stop(1, "#ffe27a", 0))),
        path("M -30 60 Q %s %s 0 %s Q %s %s 30 60 Z" % (r(-40 + 6 * k), r(10), r(-30 - 10 * k), r(40 - 6 * k), r(10)),
             "#ff8a3d", st(4, "#c0392b")),
        path("M -14 60 Q -16 36 0 %s Q 16 36 14 60 Z" % r(10 - 6 * k), "#ffd23f")]))
S["ui.aiji.Lamp1"] = {"frames": FLAMES, "layers": [
    layer("bracket", span(1, FLAMES, shapes=[rect(-8, 80, 16, 110, STONE_D, st(4)),
                                            path("M -46 60 Q 0 110 46 60 Z", GOLD, st(5)),
                                            rect(-50, 54, 100, 12, GOLD_D, st(4)),
                                            path("M -30 190 H 30 L 0 220 Z", STONE_D, st(4))])),
    layer("flame", *flame)]}

# ---------- great chair: a tall gilded throne-back against the temple wall ----------
S["ui.aiji.BigChair"] = clip(1, layer("chair", span(1, shapes=[
    ell(0, 470, 280, 18, SHADOW),
    path("M -230 440 L -230 -380 Q -230 -510 0 -510 Q 230 -510 230 -380 L 230 440 Z", lin(0, -510, 0, 440,
         stop(0, GOLD), stop(1, "#e9a93c")), st(7, GOLD_D)),
    path("M -170 420 L -170 -340 Q -170 -440 0 -440 Q 170 -440 170 -340 L 170 420 Z", BLUE, st(5, GOLD_D)),
    path("M -110 -300 Q 0 -400 110 -300 L 80 -120 Q 0 -80 -80 -120 Z", TEAL, st(5, GOLD_D)),
    ell(0, -250, 46, 46, GOLD, st(5, GOLD_D)), ell(0, -250, 20, 20, RED),
    rect(-280, 60, 560, 70, lin(0, 60, 0, 130, stop(0, STONE_L), stop(1, STONE)), st(6, STONE_D)),
    rect(-260, 130, 60, 340, GOLD, st(5, GOLD_D)), rect(200, 130, 60, 340, GOLD, st(5, GOLD_D)),
    path("M -289 60 Q -300 -40 -220 -40 L -200 60 Z M 289 60 Q 300 -40 220 -40 L 200 60 Z", RED, st(5, GOLD_D)),
    rect(-200, 200, 400, 22, RED), rect(-200, 222, 400, 14, TEAL)])))

# ---------- temple statue: a seated pharaoh in the temple's niche, its foot on a wide plinth ----------
S["ui.aiji.DiaoXiangFixed"] = clip(1, layer("statue", span(1, shapes=[
    rect(-488, 258, 976, 216, lin(0, 258, 0, 474, stop(0, STONE_L), stop(1, STONE)), st(6, STONE_D)),
    rect(-488, 300, 976, 16, TEAL), rect(-488, 420, 976, 16, RED),
    path("M -150 258 L -150 40 Q -150 -40 -80 -60 L 80 -60 Q 150 -40 150 40 L 150 258 Z", STONE, st(6, STONE_D)),
    path("M -110 -60 L -130 -200 Q 0 -260 130 -200 L 110 -60 Z", BLUE, st(6, STONE_D)),
    path("M -130 -200 L -150 -60 M 130 -200 L 150 -60", None, st(12, GOLD)),
    ell(0, -140, 70, 84, STONE_L, st(5, STONE_D)),
    ell(-26, -150, 10, 7, "#2b4c7e"), ell(26, -150, 10, 7, "#2b4c7e"),
    path("M -20 -110 Q 0 -98 20 -110", None, st(4, STONE_D)),
    rrect(-14, -66, 28, 60, 8, GOLD, st(4, GOLD_D)),
    path("M -90 60 Q 0 100 90 60 L 90 140 L -90 140 Z", GOLD, st(5, GOLD_D))])))

# ---------- pillar in front of the street ----------
S["ui.aiji.ZhuZi"] = clip(1, layer("pillar", span(1, shapes=[
    ell(0, 528, 90, 12, SHADOW),
    rect(-40, -40, 80, 540, lin(-40, 0, 40, 0, stop(0, STONE_L), stop(0.6, STONE), stop(1, "#d9a856")),
         st(6, STONE_D)),
    path("M -78 -80 Q -60 -24 -40 -16 H 40 Q 60 -24 78 -80 Z", GREEN, st(5, "#1f7a30")),
    path("M -50 -76 Q -34 -34 -18 -20 M 0 -82 V -20 M 50 -76 Q 34 -34 18 -20", None, st(4, "#1f7a30")),
    rect(-84, -100, 168, 24, "#e9b44c", st(5, STONE_D)),
    rect(-40, 30, 80, 14, RED), rect(-40, 44, 80, 10, TEAL), rect(-40, 420, 80, 14, TEAL),
    rect(-40, 434, 80, 10, RED),
    path("M -20 160 q 20 -16 40 0 q -20 14 -40 0 Z M -14 250 h 28 M 0 238 v 62", None, st(5, BLUE)),
    rect(-58, 496, 116, 30, "#e9b44c", st(5, STONE_D))])))


# ---------- benches by the temple puzzles: seat line 0, the seat's front edge at -10 ----------
def bench(cushion):
    return [ell(0, 132, 236, 12, SHADOW),
            rect(-220, 20, 44, 110, WOOD, st(5, WOOD_D)), rect(176, 20, 44, 110, WOOD, st(5, WOOD_D)),
            rect(-200, 80, 400, 16, WOOD_D),
            rrect(-233, -10, 466, 36, 10, lin(0, -10, 0, 26, stop(0, WOOD_L), stop(1, WOOD)), st(6, WOOD_D)),
            path("M -200 -4 H 200", None, st(5, cushion)),
            path("M -233 4 Q -250 -6 -240 -24 M 233 4 Q 250 -6 240 -24", None, st(6, WOOD_D))]


S["ui.aiji.BigChair1"] = clip(1, layer("bench", span(1, shapes=bench(TEAL))),
                              # The rabbit puzzle's pieces wait on the bench.
                              *[layer("block1%d" % i, span(1, name="block1%d" % i, symbol="ui.aiji.PuzzleBlock1%d" % i,
                                                           x=x, y=-70, rotation=rot))
                                for i, (x, rot) in enumerate(((-150, -4), (0, 3), (150, -2)), start=1)])
S["ui.aiji.BigChair2"] = clip(1, layer("bench", span(1, shapes=bench(RED))))

# ---------- stool: its cushion at -32, legs to 40 ----------
S["ui.aiji.DengZi"] = clip(1, layer("stool", span(1, shapes=[
    ell(0, 44, 70, 10, SHADOW),
    path("M -50 -20 L -62 40 M 50 -20 L 62 40 M -20 -20 L -24 40 M 20 -20 L 24 40", None, st(10, WOOD_D)),
    path("M -50 -20 L -62 40 M 50 -20 L 62 40 M -20 -20 L -24 40 M 20 -20 L 24 40", None, st(5, WOOD)),
    rect(-56, 14, 112, 10, WOOD_D),
    ell(0, -24, 66, 16, WOOD_L, st(5, WOOD_D)),
    ell(0, -34, 58, 14, RED, st(5, "#8e2a14")),
    path("M -40 -36 Q 0 -26 40 -36", None, st(4, GOLD))])))


# ---------- statue with eyes: a sphinx head on the street; at night its eyes glow ----------
def sphinx(night):
    skin, skin_d = ("#c9a86a", "#7a5a2a") if night else (STONE, STONE_D)
    eyes = ([ell(-40, -150, 40, 30, rad(-40, -150, 0, -40, -150, 40, stop(0, "#b9fbff", 1), stop(1, "#2bb3c0", 0))),
             ell(40, -150, 40, 30, rad(40, -150, 0, 40, -150, 40, stop(0, "#b9fbff", 1), stop(1, "#2bb3c0", 0))),
             ell(-40, -150, 14, 10, "#e8ffff"), ell(40, -150, 14, 10, "#e8ffff")]
            if night else [ell(-40, -150, 14, 10, "#2b4c7e"), ell(40, -150, 14, 10, "#2b4c7e"),
                           ell(-36, -154, 4, 4, "#ffffff"), ell(44, -154, 4, 4, "#ffffff")])
    return [ell(0, 300, 240, 20, SHADOW),
            rect(-230, 200, 460, 100, lin(0, 200, 0, 300, stop(0, STONE_L), stop(1, STONE)), st(6, STONE_D)),
            rect(-230, 230, 460, 14, TEAL), rect(-230, 256, 460, 10, RED),
            path("M -200 200 L -170 -20 L 170 -20 L 200 200 Z", skin, st(6, skin_d)),
            path("M -160 -20 L -190 -210 Q 0 -290 190 -210 L 160 -20 Z", BLUE if not night else "#24407a",
                 st(6, skin_d)),
            path("M -190 -210 L -160 -20 M -150 -230 L -125 -20 M 150 -230 L 125 -20 M 190 -210 L 160 -20", None,
                 st(10, GOLD if not night else "#a8862a")),
            ell(0, -130, 110, 120, skin, st(6, skin_d)),
            path("M -80 -196 Q 0 -246 80 -196", None, st(10, GOLD if not night else "#a8862a")),
            path("M -14 -120 L -20 -90 L 20 -90 L 14 -120", None, st(4, skin_d)),
            path("M -36 -50 Q 0 -30 36 -50", None, st(5, skin_d)),
            rrect(-18, -12, 36, 80, 10, GOLD if not night else "#a8862a", st(4, skin_d)),
            path("M -120 40 H 120 M -120 110 H 120", None, st(5, skin_d))] + eyes


S["ui.aiji.DiaoXiangEyes"] = clip(1, layer("day", span(1, name="dayView", symbol=P + "StatueDay")),
                                  layer("night", span(1, name="nightView", symbol=P + "StatueNight")))
S[P + "StatueDay"] = clip(1, layer("statue", span(1, shapes=sphinx(False))))
S[P + "StatueNight"] = clip(1, layer("statue", span(1, shapes=sphinx(True))))


# ---------- fish: three fish; the jump arcs from (-260, 120) over the water into a splash at frame 16 ----------
def fish_shape(body, fin, stripe):
    return [path("M -70 0 Q -20 -46 50 -8 L 86 -34 L 78 0 L 86 34 L 50 8 Q -20 46 -70 0 Z", body, st(5)),
            path("M -10 -30 Q 10 -52 30 -24 Z", fin, st(4)),
            path("M -20 -26 Q -8 0 -20 26", None, st(5, stripe)),
            ell(-46, -8, 8, 8, "#ffffff", st(3)), ell(-48, -8, 4, 4, "#2b4c7e")]


FISH = (("#ff8a3d", "#ffd23f", "#ffffff"), ("#2bb3c0", "#1e63c8", "#ffd23f"), ("#e05fa0", "#ffd23f", "#ffffff"))
S[P + "Fishes"] = {"frames": 3, "stopped": True, "layers": [
    layer("fish", *[span(i + 1, shapes=fish_shape(*c)) for i, c in enumerate(FISH)])]}
JUMP = 24
SPLASH = 16
arc = []
for f in range(1, SPLASH):
    t = (f - 1) / (SPLASH - 2)
    x = -260 + 760 * t
    y = 120 - 4 * 220 * t * (1 - t)
    rot = -50 + 110 * t
    arc.append((f, x, y, rot))
ripples = [ell(0, 0, 70, 16, None, st(5, "#ffffff", 0.85)), ell(0, 0, 40, 9, None, st(4, "#ffffff", 0.7))]


def splash_shapes(k):
    rr = 40 + 40 * k
    drops = [ell(math.cos(math.radians(a)) * (50 + 60 * k), -30 - 70 * k * math.sin(math.radians(a)) + 60 * k * k,
                 9, 12, "#d8f6ff", st(3, "#7ec8e3")) for a in (20, 50, 90, 130, 160)]
    return [ell(0, 0, rr * 1.6, rr * 0.4, None, st(6, "#ffffff", 1 - k * 0.8))] + drops


fish_keys = [key(f, tween=f < SPLASH - 1, x=x, y=y, rotation=rot) for f, x, y, rot in arc[1:]]
S["ui.aiji.Fish"] = {"frames": JUMP, "layers": [
    # The water spot the child taps, shown while the fish rests underwater.
    layer("rest", span(JUMP, shapes=[rect(-327, -133, 1163, 363, col("#ffffff", 0))] + [
        dict(s, cx=s["cx"] + dx, cy=s["cy"] + dy) for dx, dy in ((-260, 120), (500, 120)) for s in ripples])),
    layer("leap", span(1, shapes=[ell(-260, 120, 80, 20, None, st(6, "#ffffff", 0.9))])),
    layer("fish", span(1, SPLASH - 1, name="fish", symbol=P + "Fishes", x=arc[0][1], y=arc[0][2], rotation=arc[0][3],
                       tween=True, keys=fish_keys)),
    layer("splash", *[span(f, shapes=[dict(s, cx=s["cx"] + 500, cy=s["cy"] + 120) for s in
                                      splash_shapes((f - SPLASH) / (JUMP - SPLASH))]) for f in range(SPLASH, JUMP)])],
    "actions": [{"frame": JUMP, "do": "stop"}]}


# ---------- market: counter, fruit stall, hat stand, clothes tent, goods ----------
def awning(x0, x1, y, h, c1, c2, n):
    w = (x1 - x0) / n
    out = []
    for i in range(n):
        out.append(path("M %s %s H %s V %s Q %s %s %s %s Z" % (r(x0 + i * w), r(y), r(x0 + (i + 1) * w), r(y + h),
                                                                r(x0 + (i + 0.5) * w), r(y + h + 26), r(x0 + i * w),
                                                                r(y + h)), c1 if i % 2 else c2, st(4)))
    return out


S["ui.aiji.ShaBu"] = clip(1, layer("cloth", span(1, shapes=[
    rrect(-70, -44, 140, 44, 10, RED, st(5)), path("M -70 -30 H 70 M -70 -14 H 70", None, st(5, GOLD)),
    rrect(-52, -80, 104, 38, 10, TEAL, st(5)), path("M -52 -62 H 52", None, st(5, "#ffffff"))])))

# The counter: its top at 26 where goods stand, the front down to 144.
S["ui.aiji.FrontDesk"] = clip(1, layer("counter", span(1, shapes=[
    ell(0, 150, 390, 14, SHADOW),
    rect(-386, 26, 772, 118, lin(0, 26, 0, 144, stop(0, WOOD_L), stop(1, WOOD)), st(6, WOOD_D)),
    rect(-386, 56, 772, 16, TEAL), rect(-386, 72, 772, 10, GOLD),
    rrect(-400, -2, 800, 32, 10, WOOD_L, st(6, WOOD_D))])),
    layer("mango2", span(1, name="mango2", symbol="ui.aiji.Mango", x=-300, y=26)),
    layer("mango1", span(1, name="mango1", symbol="ui.aiji.Mango", x=-220, y=26)),
    layer("shaBu", span(1, name="shaBu", symbol="ui.aiji.ShaBu", x=40, y=26)),
    layer("liulian", span(1, name="liulian", symbol="ui.shiwai.LiuLian", x=250, y=26)))

# The fruit stall: a striped awning on poles over a table whose top is at 111 (its low end at the left, 194, where
# the juicer stands); the stall keeper stands behind at (82, 144).
S["ui.aiji.FruitShop"] = {"frames": 1, "layers": [
    layer("back", span(1, shapes=[
        rect(-370, -260, 22, 400, WOOD, st(4, WOOD_D)), rect(348, -260, 22, 400, WOOD, st(4, WOOD_D))])),
    layer("table", span(1, shapes=[
        ell(0, 340, 390, 14, SHADOW),
        rect(-150, 111, 500, 220, lin(0, 111, 0, 330, stop(0, WOOD_L), stop(1, WOOD)), st(6, WOOD_D)),
        rect(-150, 160, 500, 16, GREEN), rect(-150, 176, 500, 10, GOLD),
        rrect(-160, 96, 520, 24, 8, WOOD_L, st(5, WOOD_D)),
        rect(-383, 194, 240, 137, lin(0, 194, 0, 330, stop(0, WOOD_L), stop(1, WOOD)), st(6, WOOD_D)),
        rrect(-392, 182, 258, 20, 8, WOOD_L, st(5, WOOD_D))] + awning(-400, 400, -300, 70, "#ffffff", GREEN, 8) + [
        rrect(-120, -226, 240, 56, 14, GOLD, st(5)),
        ell(-60, -198, 20, 20, "#ff9f1c", st(4)), ell(0, -198, 20, 20, RED, st(4)), ell(60, -198, 20, 20, GOLD, st(4)),
        path("M 0 -218 q 8 -14 18 -10", None, st(4, "#1f7a30"))])),
    layer("juicer", span(1, name="juiceMachine", symbol="ui.supermarket.JuiceMachine", x=-265, y=80)),
    layer("mango1", span(1, name="mango1", symbol="ui.aiji.Mango", x=40, y=111)),
    layer("mango2", span(1, name="mango2", symbol="ui.aiji.Mango", x=110, y=111)),
    layer("mango3", span(1, name="mango3", symbol="ui.aiji.Mango", x=180, y=111)),
    layer("cup1", span(1, name="cup1", symbol="ui.supermarket.Cup", x=280, y=111))]}


# A peg of the hat stand: frame n of its `hat` clip shows hat n, its last frame none.
def hat_symbol(h):
    return "ui.hats.Hat%d" % h if h < 20 else "PersonArt_Hat%d" % h


S[P + "PegHat"] = {"frames": HAT_COUNT + 1, "stopped": True, "layers": [
    layer("hat", *[span(h, symbol=hat_symbol(h)) for h in range(1, HAT_COUNT + 1)])]}
S[P + "HatPeg"] = clip(1, layer("knob", span(1, shapes=[ell(0, -30, 12, 12, GOLD, st(4))])),
                       layer("hat", span(1, name="hat", symbol=P + "PegHat", y=-10)))
S["ui.aiji.HatSets"] = clip(1, layer("stand", span(1, shapes=[
    ell(0, 150, 230, 12, SHADOW),
    rect(-220, -90, 22, 240, WOOD, st(4, WOOD_D)), rect(198, -90, 22, 240, WOOD, st(4, WOOD_D)),
    rrect(-234, -104, 468, 26, 10, WOOD_L, st(5, WOOD_D)),
    rrect(-234, 44, 468, 36, 10, RED, st(5, "#8e2a14")),
    rrect(-234, 80, 468, 75, 10, WOOD, st(5, WOOD_D)),
    path("M -234 62 H 234", None, st(5, GOLD))])),
    *[layer("c%d" % (i + 1), span(1, name="c%d" % (i + 1), symbol=P + "HatPeg", x=x, y=-52))
      for i, x in enumerate((-142, 0, 150))])

# A peg of the clothes tent: frame n shows cloth n folded over its rail, the last frame none.
S[P + "ClothPeg"] = {"frames": CLOTH_COUNT + 1, "stopped": True, "layers": [
    layer("hook", span(1, CLOTH_COUNT + 1, shapes=[path("M 0 -30 V -10 Q 0 4 12 2", None, st(5, "#3a4f7a"))])),
    layer("cloth", span(1, CLOTH_COUNT, name="cloth", symbol="Cloth_Folded", y=60, scale=2.6))]}
S["ui.aiji.ZhangPeng"] = clip(1, layer("tent", span(1, shapes=[
    ell(0, 372, 620, 18, SHADOW),
    path("M -600 370 L -560 -200 L 0 -373 L 560 -200 L 600 370 Z", "#f7e3b5", st(7, WOOD_D)),
    path("M -560 -200 L 0 -373 L 560 -200 Q 280 -140 0 -200 Q -280 -140 -560 -200 Z", RED, st(6, "#8e2a14")),
    path("M -600 370 L -560 -200 M 600 370 L 560 -200 M 0 -373 V -200", None, st(8, WOOD_D)),
    path("M -380 370 Q -420 100 -330 -60 L 320 -60 Q 420 100 380 370 Z", "#6e3f1c", st(5, WOOD_D)),
    rect(-330, 0, 660, 16, GOLD, st(4, GOLD_D)),
    path("M -600 120 H -380 M 380 120 H 600", None, st(10, TEAL)),
    rrect(-150, -290, 300, 60, 14, GOLD, st(5)),
    ])),
    *[layer("c%d" % (i + 1), span(1, name="c%d" % (i + 1), symbol=P + "ClothPeg", x=x, y=30))
      for i, x in enumerate((-187, 0, 196))])

# ---------- camel: frame 1 standing, 2 kneeling down, 3 standing up, 4 spitting; the saddle at the rider's seat ----
# k is how far it kneels (0 standing, 1 knelt): the body drops 165, the legs fold under it.
FUR, FUR_D, FUR_L = "#d9a05b", "#8a5a2b", "#f0c488"
SADDLE_STAND = (21, -130)
DROP = 165


def camel_shapes(k, spit=0.0, sad=False):
    dy = DROP * k
    sh = [ell(0, 347, 250, 16, SHADOW)]
    # Legs: upper part from the body, the lower folding forward as it kneels.
    for lx, far in ((-190, True), (-110, False), (120, True), (190, False)):
        top = 120 + dy
        knee_y = top + (120 - 60 * k)
        knee_x = lx + 40 * k
        foot_y = 340 if k < 0.99 else 330
        foot_x = lx + (90 * k if k > 0 else 0)
        c = FUR_D if far else FUR
        sh.append(path("M %s %s L %s %s L %s %s" % (r(lx), r(top), r(knee_x), r(knee_y), r(foot_x), r(min(foot_y, knee_y + 160 - 150 * k))),
                       None, st(30, INK)))
        sh.append(path("M %s %s L %s %s L %s %s" % (r(lx), r(top), r(knee_x), r(knee_y), r(foot_x), r(min(foot_y, knee_y + 160 - 150 * k))),
                       None, st(22, c)))
    # Body with two humps, the saddle between them.
    sh += [path("M -250 %s Q -260 %s -200 %s Q -150 %s -90 %s Q -40 %s 10 %s Q 60 %s 110 %s Q 170 %s 230 %s "
                "Q 270 %s 250 %s Q 230 %s 0 %s Q -230 %s -250 %s Z" % (
                    r(60 + dy), r(-10 + dy), r(-20 + dy), r(-150 + dy), r(-60 + dy), r(-20 + dy), r(-60 + dy),
                    r(-160 + dy), r(-60 + dy), r(-20 + dy), r(-10 + dy), r(40 + dy), r(90 + dy), r(150 + dy),
                    r(150 + dy), r(150 + dy), r(60 + dy)), lin(0, -160 + dy, 0, 150 + dy, stop(0, FUR_L), stop(1, FUR)),
                st(6)),
           path("M -240 %s q -30 60 -10 110" % r(40 + dy), None, st(8, FUR_D))]
    # Neck and head at the right, lowered a little when knelt.
    hy = -30 + dy * 0.8
    sh += [path("M 200 %s Q 280 %s 270 %s L 330 %s L 320 %s Q 300 %s 250 %s Z" % (
        r(40 + dy), r(0 + dy), r(hy - 90), r(hy - 110), r(hy - 40), r(40 + dy), r(100 + dy)), FUR, st(6)),
        ell(300, hy - 120, 62, 40, FUR_L, st(6)),
        ell(350, hy - 108, 18, 14, "#c98a4a", st(4)),
        ell(270, hy - 162, 12, 20, FUR, st(5)),
        ell(300, hy - 132, 11, 12, "#ffffff", st(3)), ell(302, hy - 130, 6, 7, INK),
        path("M 286 %s q 14 -8 28 0" % r(hy - 150), None, st(4))]
    if sad:
        sh.append(path("M 332 %s q 12 -10 24 0" % r(hy - 92), None, st(4)))
    else:
        sh.append(path("M 330 %s q 12 10 24 0" % r(hy - 96), None, st(4)))
    # Blanket under the saddle.
    sh += [path("M -130 %s Q -40 %s 60 %s L 70 %s Q -40 %s -140 %s Z" % (
        r(-60 + dy), r(-40 + dy), r(-60 + dy), r(40 + dy), r(60 + dy), r(40 + dy)), RED, st(5, "#8e2a14")),
        path("M -134 %s Q -40 %s 66 %s" % (r(30 + dy), r(50 + dy), r(30 + dy)), None, st(8, GOLD))]
    if spit > 0:
        sx, sy = 360 + 260 * spit, hy - 100 - 60 * math.sin(spit * math.pi)
        sh += [ell(sx, sy, 14 + 10 * spit, 10 + 6 * spit, "#d8f6ff", st(3, "#7ec8e3")),
               ell(sx - 30, sy + 10, 8, 6, "#d8f6ff", st(2, "#7ec8e3"))]
    return sh


S["ui.aiji.LuoTuoContainer"] = clip(1, layer("saddle", span(1, shapes=[
    path("M -70 0 Q -70 -40 -40 -40 L 40 -40 Q 70 -40 70 0 Z", "#6e3f1c", st(5)),
    rrect(-80, -6, 160, 20, 8, GOLD, st(5)),
    ell(-44, -40, 10, 10, GOLD, st(4)), ell(44, -40, 10, 10, GOLD, st(4))])))

STEPS = 12


def camel_anim(ks, spits=None, sad=False):
    n = len(ks)
    return {"frames": n, "stopped": True, "layers": [
        layer("camel", *[span(i + 1, shapes=camel_shapes(ks[i], spits[i] if spits else 0, sad)) for i in range(n)]),
        layer("saddle", *[span(i + 1, name="saddle", symbol="ui.aiji.LuoTuoContainer", x=SADDLE_STAND[0],
                               y=SADDLE_STAND[1] + DROP * ks[i]) for i in range(n)])]}


down = [i / (STEPS - 1) for i in range(STEPS)]
S[P + "CamelKneel"] = camel_anim(down)
S[P + "CamelStand"] = camel_anim(down[::-1])
S[P + "CamelSpit"] = camel_anim([0] * STEPS, [i / (STEPS - 1) for i in range(STEPS)], sad=True)
S["ui.aiji.LuoTuo"] = {"frames": 4, "stopped": True, "layers": [
    layer("animation", span(2, symbol=P + "CamelKneel"), span(3, symbol=P + "CamelStand"),
          span(4, symbol=P + "CamelSpit")),
    layer("rest", span(1, shapes=camel_shapes(0))),
    layer("saddle", span(1, name="saddle", symbol="ui.aiji.LuoTuoContainer", x=SADDLE_STAND[0], y=SADDLE_STAND[1]))]}

write("world-aiji-market.json", S)
