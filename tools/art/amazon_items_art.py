#!/usr/bin/env python3
# Generates world-amazon-items.json: the Amazon forest's placed classes (ui.yamaxun.*): the coin pillars, the statue,
# the waterfall and its cave, the swing, hammock, stones, tree houses and bench, the grill with its torch, the baskets
# and sausages, the chest, and the creatures (lucky cat and rabbit, gopher, fish, birds, fireflies, parrot, elephant
# head, butterflies) with the tree lamps and the mushrooms. Helper clips are named AmazonItemsArt_*. Every item's point
# is where its table row puts it; the one-shot clips that bring a tap toy back to frame 1 (OneShotAnim*) and the
# waterfall's opening clip (PuBuUpAnim) come from the shell's art.
import math

from worldlib import *  # noqa: F401,F403

begin()

P = "AmazonItemsArt_"
sym = {}
STONE, STONE_D, STONE_L = "#a8a290", "#5e5a4a", "#c9c4b0"
BARK, BARK_D, BARK_L = "#8d5a2b", "#5d3a1a", "#b07a3a"
LEAF, LEAF_D, LEAF_L = "#3cb44b", "#1f7a30", "#7bd44a"
GOLD, GOLD_D = "#ffd23f", "#c98a00"
FIRE, FIRE_D, FIRE_L = "#ff8a3d", "#e4572e", "#ffe08a"
INKF = "#3d2b1f"  # outline of the forest pieces


def stopped(frames, *layers, actions=None):
    s = {"frames": frames, "stopped": True, "layers": list(layers)}
    if actions:
        s["actions"] = actions
    return s


def loop(frames, *layers):
    return {"frames": frames, "layers": list(layers)}


def once(frames, *layers):  # plays by itself once and rests on its last frame
    return {"frames": frames, "layers": list(layers), "actions": [{"frame": frames, "do": "stop"}]}


def empty():
    return {"frames": 1, "layers": []}


def flame(s=1.0, c1=FIRE, c2=FIRE_L):
    return [path("M 0 %s Q %s %s %s %s Q %s %s 0 %s Q %s %s %s %s Q %s %s 0 %s Z" % (
        r(-90 * s), r(40 * s), r(-40 * s), r(30 * s), r(-5 * s), r(20 * s), r(20 * s), r(10 * s), r(-20 * s),
        r(20 * s), r(-30 * s), r(-5 * s), r(-40 * s), r(-40 * s), r(-90 * s)), c1, st(4 * s, FIRE_D)),
            path("M 0 %s Q %s %s %s %s Q 0 %s %s %s Q %s %s 0 %s Z" % (
                r(-50 * s), r(20 * s), r(-20 * s), r(14 * s), r(0), r(10 * s), r(-14 * s), r(0), r(-20 * s),
                r(-20 * s), r(-50 * s)), c2)]


# A flickering flame (loops by itself).
sym[P + "Flame"] = clip(1, layer("flame", span(1, shapes=flame())))
sym[P + "FlameLoop"] = loop(8, layer("flame", span(1, 8, symbol=P + "Flame", tween=True, keys=[
    key(3, True, scaleX=0.86, scaleY=1.12, rotation=-5), key(5, True, scaleX=1.08, scaleY=0.92, rotation=4),
    key(8, scaleX=1, scaleY=1, rotation=0)])))
sym[P + "Glow"] = clip(1, layer("glow", span(1, shapes=[
    ell(0, 0, 100, 100, rad(0, 0, 0, 0, 0, 100, stop(0, FIRE_L, 0.7), stop(1, FIRE_L, 0)))])))

# =====================================================================
# The coin, the carved pillars and the statue
# =====================================================================
sym["ui.yamaxun.CoinView"] = clip(1, layer("coin", span(1, shapes=[
    ell(0, 0, 30, 30, lin(-30, -30, 30, 30, stop(0, "#fff3a0"), stop(0.5, GOLD), stop(1, "#e0a000")), st(5, GOLD_D)),
    ell(0, 0, 20, 20, None, st(3, GOLD_D, 0.6)),
    poly([(x, y) for x, y in star_pts(5, 13, 6)], "#fff8d6", st(2, GOLD_D)),
    ell(-12, -14, 7, 4, col(WHITE, 0.7))])))

PILLAR = [
    rrect(-80, 250, 150, 47, 10, STONE_D, st(5, INKF)),                     # foot
    path("M -62 250 L -54 -40 L 44 -40 L 52 250 Z", lin(-62, 0, 52, 0, stop(0, STONE_L), stop(0.6, STONE),
                                                        stop(1, "#8e8874")), st(6, INKF)),
    rrect(-78, -64, 146, 30, 8, STONE_D, st(5, INKF)),                      # top slab
    path("M -48 80 L 40 80 M -46 150 L 44 150 M -44 210 L 46 210", None, st(4, STONE_D, 0.7)),
    path("M -40 100 Q -10 120 -40 140 M 30 100 Q 0 120 30 140 M -20 170 L 20 190 M 20 170 L -20 190", None,
         st(4, STONE_D)),
    ell(-9, 25, 40, 40, "#6e6a5a", st(5, INKF)),                            # the slot
    ell(-9, 25, 30, 30, "#4e4a3e"),
    path("M -49 25 L -64 25 M 31 25 L 46 25 M -9 -15 L -9 -30", None, st(4, INKF)),
    rrect(-34, -100, 50, 40, 8, "#6e6a5a", st(4, INKF)),                    # the brazier
]
sym[P + "PillarFill"] = once(18, layer("ring", span(1, 18, shapes=[
    ell(0, 0, 50, 50, None, st(10, "#fff3a0"))], scale=0.4, alpha=1, tween=True, keys=[
    key(18, scale=2.2, alpha=0)])), layer("rays", span(1, 18, shapes=[
        path(" ".join("M %s %s L %s %s" % (r(math.cos(a) * 40), r(math.sin(a) * 40), r(math.cos(a) * 80),
                                           r(math.sin(a) * 80)) for a in (math.radians(d) for d in range(0, 360, 45))),
             None, st(8, GOLD))], rotation=0, alpha=1, tween=True, keys=[key(18, rotation=60, alpha=0, scale=1.6)])))
sym["ui.yamaxun.DiaoShuZhuZi"] = clip(1,
    layer("pillar", span(1, shapes=PILLAR)),
    layer("fire2", span(1, name="fire2", symbol=P + "Glow", x=-9, y=-120, scale=1.3)),
    layer("fire", span(1, name="fire", symbol=P + "FlameLoop", x=-9, y=-96, scale=0.9)),
    layer("coinView", span(1, name="coinView", symbol="ui.yamaxun.CoinView", x=-9, y=25)),
    layer("ani", span(1, name="ani", symbol=P + "PillarFill", x=-9, y=25)))

# The statue: a great carved stone face between the pillars. Its unlock clip lights the eyes and lowers the chin,
# where the waterfall switch shows; its second clip blinks the eyes.
FACE = [
    path("M -420 340 L -380 -300 Q -300 -430 0 -440 Q 300 -430 380 -300 L 420 340 Z",
         lin(-420, 0, 420, 0, stop(0, STONE_L), stop(0.55, STONE), stop(1, "#8e8874")), st(8, INKF)),
    path("M -380 -300 Q -200 -360 0 -360 Q 200 -360 380 -300", None, st(6, STONE_D)),
    path("M -420 340 L -680 360 L -680 300 L -400 260 Z M 420 340 L 690 360 L 690 300 L 400 260 Z", STONE,
         st(6, INKF)),                                                      # the wings of the base
    rrect(-330, -250, 260, 60, 20, STONE_D, st(5, INKF)),                   # brows
    rrect(70, -250, 260, 60, 20, STONE_D, st(5, INKF)),
    path("M -40 -160 L -80 60 Q 0 100 80 60 L 40 -160 Z", "#9e9a86", st(6, INKF)),   # nose
    path("M -250 130 Q 0 190 250 130 L 230 230 Q 0 290 -230 230 Z", "#8e8874", st(6, INKF)),  # lips
    path("M -230 180 Q 0 230 230 180", None, st(5, INKF)),
    rect(-440, 300, 880, 60, STONE_D, st(6, INKF)),
    path(dots_d([(-360, -100, 14), (360, -60, 16), (-300, 260, 12), (330, 250, 12)]), LEAF, st(3, LEAF_D)),
    path("M -380 -300 Q -420 -160 -390 -40 M 380 -300 Q 430 -200 400 -60", None, st(12, LEAF_D)),
]
EYE_OPEN = [ell(-200, -120, 90, 60, "#4e4a3e", st(6, INKF)), ell(200, -120, 90, 60, "#4e4a3e", st(6, INKF))]
EYE_LIT = [ell(-200, -120, 80, 50, rad(-200, -120, 0, -200, -120, 80, stop(0, "#fff8d6"), stop(1, "#ffb300")),
               st(6, INKF)),
           ell(200, -120, 80, 50, rad(200, -120, 0, 200, -120, 80, stop(0, "#fff8d6"), stop(1, "#ffb300")),
               st(6, INKF))]
EYE_SHUT = [path("M -290 -120 Q -200 -80 -110 -120 M 110 -120 Q 200 -80 290 -120", None, st(10, INKF))]
sym[P + "Switch"] = clip(1, layer("switch", span(1, shapes=[
    rrect(-70, -40, 140, 80, 24, "#5d6b80", st(5, INKF)),
    ell(0, 0, 34, 34, "#ff5a5f", st(5, "#b3262b")), ell(-10, -10, 10, 8, col(WHITE, 0.7)),
    path("M -16 -2 L 0 -22 L 16 -2 M -16 14 L 0 -6 L 16 14", None, st(5, WHITE))])))
sym[P + "StatueUnlock"] = stopped(30,
    layer("eyes", span(1, 10, shapes=EYE_OPEN), span(11, 30, shapes=EYE_LIT)),
    layer("glow", span(11, 30, shapes=[ell(0, -120, 380, 140, rad(0, -120, 0, 0, -120, 380, stop(0, "#fff3a0", 0.5),
                                                                       stop(1, "#fff3a0", 0)))], alpha=0, tween=True,
                       keys=[key(20, alpha=1)])),
    layer("switcher", span(22, 30, name="switcher", symbol=P + "Switch", x=150, y=330, scale=0.2, tween=True, keys=[
        key(28, True, scale=1.15), key(30, scale=1)])))
sym[P + "StatueBlink"] = stopped(2, layer("lids", span(2, shapes=[
    path("M -290 -150 Q -200 -60 -110 -150 Z M 110 -150 Q 200 -60 290 -150 Z", STONE, st(6, INKF))])))
sym["ui.yamaxun.DiaoXiang"] = clip(1,
    layer("face", span(1, shapes=FACE)),
    layer("ani", span(1, name="ani", symbol=P + "StatueUnlock")),
    layer("ani2", span(1, name="ani2", symbol=P + "StatueBlink")))

# =====================================================================
# The waterfall and the cave behind it
# =====================================================================
FALL_W, FALL_TOP, FALL_BOTTOM = 420, -330, 370


def fall_curtain(hw, alpha=1.0):
    streaks = " ".join("M %s %s L %s %s" % (r(x), FALL_TOP + 20, r(x + 6), FALL_BOTTOM - 30)
                       for x in range(-hw + 30, hw - 10, 46))
    return [rect(-hw, FALL_TOP, 2 * hw, FALL_BOTTOM - FALL_TOP,
                 lin(0, FALL_TOP, 0, FALL_BOTTOM, stop(0, "#e3f6ff", 0.96 * alpha), stop(0.5, "#7fd3f7", 0.95 * alpha),
                     stop(1, "#4fc3f7", 0.92 * alpha))),
            path(streaks, None, st(8, WHITE, 0.55 * alpha))]


sym[P + "FallHalf"] = clip(1, layer("water", span(1, shapes=[
    rect(0, FALL_TOP, FALL_W, FALL_BOTTOM - FALL_TOP,
         lin(0, FALL_TOP, 0, FALL_BOTTOM, stop(0, "#e3f6ff", 0.96), stop(0.5, "#7fd3f7", 0.95),
             stop(1, "#4fc3f7", 0.92))),
    path(" ".join("M %s %s L %s %s" % (x, FALL_TOP + 20, x + 6, FALL_BOTTOM - 30) for x in range(30, FALL_W, 46)),
         None, st(8, WHITE, 0.55))])))
FALL_LIP = [path("M -470 %d Q -300 %d 0 %d Q 300 %d 470 %d L 470 %d L -470 %d Z" % (
    FALL_TOP + 30, FALL_TOP - 20, FALL_TOP - 10, FALL_TOP - 20, FALL_TOP + 30, FALL_TOP - 80, FALL_TOP - 80),
                 lin(0, FALL_TOP - 80, 0, FALL_TOP + 30, stop(0, "#7d746b"), stop(1, "#a89f92")), st(6, "#4e463e")),
            path("M -470 %d Q -300 %d 0 %d Q 300 %d 470 %d" % (FALL_TOP - 60, FALL_TOP - 100, FALL_TOP - 90,
                                                                   FALL_TOP - 100, FALL_TOP - 60), None,
                 st(14, LEAF_D)),
            path(dots_d([(-420, FALL_TOP - 60, 30), (-250, FALL_TOP - 90, 26), (260, FALL_TOP - 88, 28),
                         (430, FALL_TOP - 60, 30)]), LEAF, st(4, LEAF_D))]
FOAM = [path(" ".join("M %s %s a 40 22 0 1 0 80 0 a 40 22 0 1 0 -80 0" % (x, FALL_BOTTOM - 10)
                      for x in range(-460, 420, 70)), WHITE, st(3, "#9be7ff"))]
sym[P + "FallClosed"] = clip(1,
    layer("left", span(1, symbol=P + "FallHalf", x=-FALL_W, scaleX=1)),
    layer("right", span(1, symbol=P + "FallHalf", x=FALL_W, scaleX=-1)))
sym[P + "FallOpen"] = once(67,
    layer("left", span(1, 67, symbol=P + "FallHalf", x=-FALL_W, tween=True, keys=[
        key(20, True, x=-FALL_W, scaleX=1), key(60, x=-FALL_W, scaleX=0.16)])),
    layer("right", span(1, 67, symbol=P + "FallHalf", x=FALL_W, scaleX=-1, tween=True, keys=[
        key(20, True, x=FALL_W, scaleX=-1), key(60, x=FALL_W, scaleX=-0.16)])))
sym[P + "FallClose"] = once(66,
    layer("left", span(1, 66, symbol=P + "FallHalf", x=-FALL_W, scaleX=0.16, tween=True, keys=[
        key(50, x=-FALL_W, scaleX=1)])),
    layer("right", span(1, 66, symbol=P + "FallHalf", x=FALL_W, scaleX=-0.16, tween=True, keys=[
        key(50, x=FALL_W, scaleX=-1)])))
sym[P + "FallAni"] = stopped(3,
    layer("timing", span(2, symbol="PuBuUpAnim", y=FALL_BOTTOM - 20, scale=0.5, alpha=0.85),
          span(3, symbol="OneShotAnim66", alpha=0)),
    layer("fall", span(1, symbol=P + "FallClosed"), span(2, symbol=P + "FallOpen"), span(3, symbol=P + "FallClose")),
    layer("lip", span(1, 3, shapes=FALL_LIP)),
    layer("foam", span(1, 3, shapes=FOAM)))

# The cave: dark rock, a clothes rail with three cloth pegs and a hat shelf with three hat pegs, and a coin on the
# floor (its line is 360).
CLOTHS = 28  # pictures of a cloth (Cloth_Expanded); the peg's last frame is empty
HATS = 21    # hat numbers 1 to 21; the peg's last frame is empty
HAT_CLASSES = ["ui.hats.Hat%d" % n for n in range(1, 20)] + ["ui.nanji.ShuiTongHat", "ui.aiji.Crown"]
sym[P + "ClothPeg"] = stopped(CLOTHS + 1,
    layer("hook", span(1, CLOTHS + 1, shapes=[path("M 0 -40 L 0 -20 M -30 -8 Q 0 -30 30 -8", None, st(5, "#5d3a1a"))])),
    layer("cloth", span(1, CLOTHS, name="cloth", symbol="Cloth_Expanded", y=70, scale=1.6)))
sym[P + "HatPeg"] = stopped(HATS + 1,
    layer("hat", *[span(n, symbol=HAT_CLASSES[n - 1]) for n in range(1, HATS + 1)]),
    layer("stand", span(1, HATS + 1, shapes=[rrect(-6, 0, 12, 60, 4, BARK, st(3, BARK_D))])))
CAVE = [
    path("M -400 370 L -390 -120 Q -360 -330 0 -350 Q 360 -330 390 -120 L 400 370 Z",
         rad(0, 0, 40, 0, 0, 420, stop(0, "#4a3f4f"), stop(1, "#1f1a26")), st(8, "#140f1a")),
    path(dots_d([(-300, -200, 6), (-120, -290, 5), (200, -260, 7), (320, -100, 5), (-330, 40, 6), (280, 120, 6)]),
         col("#9be7ff", 0.6)),                                              # glittering drops
    rrect(-330, -300, 660, 14, 7, BARK, st(4, BARK_D)),                     # clothes rail
    rrect(-330, 150, 660, 18, 6, BARK, st(4, BARK_D)),                      # hat shelf
    path("M -400 360 L 400 360 L 400 370 L -400 370 Z", "#3a2f3f"),
    path("M -380 360 Q 0 330 380 360", None, st(6, "#5a4f5f")),
    path(dots_d([(-250, 350, 16), (-200, 356, 10), (230, 348, 18), (300, 356, 10)]), "#5a4f5f", st(3, "#140f1a")),
]
sym["ui.yamaxun.PuBuC"] = clip(1,
    layer("cave", span(1, shapes=CAVE)),
    *[layer("c%d" % (i + 1), span(1, name="c%d" % (i + 1), symbol=P + "ClothPeg", x=x, y=-260))
      for i, x in enumerate((-220, 0, 220))],
    *[layer("h%d" % (i + 1), span(1, name="h%d" % (i + 1), symbol=P + "HatPeg", x=x, y=100))
      for i, x in enumerate((-220, 0, 220))],
    layer("coinView", span(1, name="coinView", symbol="ui.yamaxun.CoinView", x=150, y=330)))
sym["ui.yamaxun.PuBu"] = clip(1,
    layer("container", span(1, name="container", symbol="ui.yamaxun.PuBuC")),
    layer("ani", span(1, name="ani", symbol=P + "FallAni")))

# =====================================================================
# Play equipment
# =====================================================================
# The swing hangs from its pivot (the branch is in the scenery); the seat board at 340.
sym["ui.yamaxun.QiuQian"] = clip(1, layer("swing", span(1, shapes=[
    path("M -56 0 L -56 340 M 68 0 L 68 340", None, st(8, "#6e4420")),
    path("M -56 0 L -56 340 M 68 0 L 68 340", None, st(4, "#c99a5b")),
    rrect(-84, 336, 180, 26, 10, lin(0, 336, 0, 362, stop(0, "#ff9f1c"), stop(1, "#e4572e")), st(5, INKF)),
    ell(-56, 4, 12, 12, "#6e4420", st(3, INKF)), ell(68, 4, 12, 12, "#6e4420", st(3, INKF))])))

# The hammock rocks under its two ropes; the dolls lie in its holder.
NET = [path("M -330 60 Q 0 260 330 60 Q 0 200 -330 60 Z", lin(0, 60, 0, 240, stop(0, "#ffb86b"), stop(1, "#e4572e")),
            st(6, INKF)),
       path(" ".join("M %s %s Q %s %s %s %s" % (x, 60 + abs(x) * 0.0, x * 0.6, 190 - abs(x) * 0.3, x * 0.5,
                                               200 - abs(x) * 0.25) for x in range(-300, 310, 60)), None,
            st(3, "#fff1d6", 0.7))]
sym[P + "HammockHolder"] = clip(1, layer("net", span(1, shapes=NET)))
sym[P + "HammockRock"] = loop(36,
    layer("ropes", span(1, 36, shapes=[path("M -330 60 L -420 -40 M 330 60 L 420 -40", None, st(7, "#6e4420"))])),
    # It sways sideways without turning, so the dolls lying in it need no fresh drawing as it rocks.
    layer("holder", span(1, 36, name="holder", symbol=P + "HammockHolder", tween=True, keys=[
        key(9, True, x=14, y=-4), key(18, True, x=0, y=0), key(27, True, x=-14, y=-4), key(36, x=0, y=0)])))
MONKEY = [ell(0, 0, 34, 30, "#8d5a2b", st(4, INKF)), ell(0, 6, 22, 18, "#f1c27d"),
          ell(-30, -10, 12, 12, "#f1c27d", st(3, INKF)), ell(30, -10, 12, 12, "#f1c27d", st(3, INKF)),
          ell(-8, -2, 4, 5, INKF), ell(8, -2, 4, 5, INKF), path("M -8 14 Q 0 20 8 14", None, st(3, INKF)),
          ell(0, 60, 26, 34, "#8d5a2b", st(4, INKF)),
          path("M -20 40 Q -46 20 -50 -10 M 20 40 Q 46 20 50 -10", None, st(10, "#8d5a2b")),
          path("M 20 84 Q 60 100 50 130", None, st(7, "#8d5a2b"))]
sym[P + "Monkey"] = clip(1, layer("monkey", span(1, shapes=MONKEY)))
sym[P + "MonkeyPlay"] = stopped(30, layer("monkey", span(1, 30, symbol=P + "Monkey", tween=True, keys=[
    key(6, True, y=-70, rotation=-20), key(12, True, y=0, rotation=0), key(18, True, y=-90, rotation=25),
    key(24, True, y=-20, rotation=360), key(30, y=0, rotation=360)])))
sym["ui.yamaxun.DiaoChuang"] = clip(1,
    layer("ani", span(1, name="ani", symbol=P + "HammockRock")),
    layer("monkey", span(1, name="monkey", symbol=P + "MonkeyPlay", x=390, y=-120)))

for n in (1, 2, 3):
    sym["ui.yamaxun.ShuZhuang%d" % n] = empty()  # the stumps are drawn in the forest's scenery

sym["ui.yamaxun.StoneC"] = clip(1, layer("stone", span(1, shapes=[
    ell(8, 10, 72, 24, "#7d746b", st(5, INKF)),
    ell(6, 2, 64, 18, lin(0, -16, 0, 20, stop(0, "#c9c4b0"), stop(1, "#9e9a86"))),
    ell(-16, -2, 18, 5, col(WHITE, 0.5)),
    path("M -70 24 Q -40 32 -10 26 M 30 30 Q 60 34 84 24", None, st(4, WHITE, 0.7))])))

# The tree house with ladder: an open-fronted hut (the dolls stand on its floor behind the railing), a ladder with
# rungs at 257, 394 and 533 down to the ground, and a coin lying on the floor in the railing's gap.
HUT = [
    path("M -320 -60 L 0 -230 L 320 -60 Z", lin(0, -230, 0, -60, stop(0, "#e4572e"), stop(1, "#b3402a")), st(7, INKF)),
    path("M -260 -90 L 0 -200 L 260 -90", None, st(5, "#ff9f6b", 0.8)),
    rect(-290, -60, 26, 200, BARK, st(5, INKF)), rect(264, -60, 26, 200, BARK, st(5, INKF)),
    rrect(-320, 140, 640, 34, 8, lin(0, 140, 0, 174, stop(0, BARK_L), stop(1, BARK)), st(6, INKF)),
    path("M -300 174 L -240 260 M 300 174 L 240 260", None, st(12, BARK_D)),
    # the railing, with a gap at 100..210 where the coin lies
    rrect(-290, 64, 390, 14, 6, BARK_L, st(4, INKF)), rrect(210, 64, 80, 14, 6, BARK_L, st(4, INKF)),
    path("M -250 78 L -250 140 M -190 78 L -190 140 M -130 78 L -130 140 M -70 78 L -70 140 M -10 78 L -10 140 "
         "M 50 78 L 50 140 M 240 78 L 240 140", None, st(8, BARK_D)),
]
LADDER = [path("M -70 150 L -80 610 M 50 150 L 60 610", None, st(14, BARK_D)),
          path("M -70 150 L -80 610 M 50 150 L 60 610", None, st(8, BARK_L))]
for y in (257, 394, 533):
    LADDER.append(rrect(-86, y, 152, 16, 6, BARK_L, st(4, INKF)))
sym["ui.yamaxun.TreeHouseWithLadder"] = clip(1,
    layer("coinView", span(1, name="coinView", symbol="ui.yamaxun.CoinView", x=155, y=112, scale=0.9)),
    layer("hut", span(1, shapes=HUT)),
    layer("ladder", span(1, shapes=LADDER)))

# The log bench; it rocks once when pressed.
LOG = [rrect(-235, -40, 470, 60, 28, lin(0, -40, 0, 20, stop(0, BARK_L), stop(1, BARK)), st(6, INKF)),
       ell(-205, -10, 26, 28, "#d9a066", st(4, INKF)), ell(-205, -10, 14, 16, None, st(3, BARK_D)),
       path("M -150 -20 L 150 -22 M -120 2 L 180 0", None, st(4, BARK_D, 0.6)),
       rect(-190, 20, 30, 26, BARK_D, st(4, INKF)), rect(160, 20, 30, 26, BARK_D, st(4, INKF)),
       path("M 60 -40 Q 80 -70 110 -60", None, st(6, LEAF_D)), ell(112, -62, 14, 9, LEAF, st(3, LEAF_D))]
sym[P + "Log"] = clip(1, layer("log", span(1, shapes=LOG)))
sym[P + "LogRock"] = stopped(14, layer("log", span(1, 14, symbol=P + "Log", tween=True, keys=[
    key(4, True, rotation=-3, y=-6), key(8, True, rotation=3, y=-3), key(11, True, rotation=-1), key(14, rotation=0,
                                                                                                 y=0)])))
sym["ui.yamaxun.TreeSeat"] = clip(1, layer("ani", span(1, name="ani", symbol=P + "LogRock")))

# =====================================================================
# The grill, its torch, the baskets and the sausages
# =====================================================================
LOGS = [path("M -70 150 L 60 110 M -60 110 L 70 150", None, st(22, BARK_D)),
        path("M -70 150 L 60 110 M -60 110 L 70 150", None, st(14, BARK_L)),
        ell(0, 150, 90, 14, col("#3d2b1f", 0.4))]
SMOKE_PUFF = [ell(0, 0, 46, 38, col("#d5d5d5", 0.9), st(4, "#a8a8a8", 0.8)), ell(-14, -10, 14, 10, col(WHITE, 0.7))]
sym[P + "SmokePuff"] = clip(1, layer("puff", span(1, shapes=SMOKE_PUFF)))


def puff_state(dx, p):  # a puff a fraction p of the way up: it rises, spreads, grows and fades
    return dict(x=dx * (1 + p), y=-20 - 260 * p, scale=0.6 + 0.9 * p, alpha=1 - p)


smoke_layers = []
for i, (dx, o) in enumerate(((-30, 0), (24, 8), (-4, 16))):
    # Three puffs a third of the 24-frame loop apart; each rises from the grate and fades.
    ph = lambda f: ((f - 1 + o) % 24) / 24.0  # noqa: E731
    if o == 0:
        keys = [key(24, **puff_state(dx, ph(24)))]
    else:
        keys = [key(24 - o, **puff_state(dx, ph(24 - o))), key(25 - o, True, **puff_state(dx, 0)),
                key(24, **puff_state(dx, ph(24)))]
    smoke_layers.append(layer("puff %d" % (i + 1), span(1, 24, symbol=P + "SmokePuff", tween=True, keys=keys,
                                                        **puff_state(dx, ph(1)))))
sym[P + "Smoke"] = loop(24, *smoke_layers)
sym["ui.yamaxun.HuoBa"] = stopped(2,
    layer("logs", span(1, 2, shapes=LOGS)),
    layer("embers", span(1, shapes=[ell(0, 128, 40, 10, "#6e4420")])),
    layer("fire", span(2, symbol=P + "FlameLoop", y=130, scale=1.0)))
GRILL = [
    path("M -150 -40 L -190 200 M 150 -40 L 190 200 M -120 -40 L -100 200 M 120 -40 L 100 200", None, st(12, "#5d6b80")),
    rrect(-170, -56, 340, 22, 8, "#8fa1b8", st(5, INKF)),
    path(" ".join("M %d -56 L %d -34" % (x, x) for x in range(-150, 160, 24)), None, st(4, "#5d6b80")),
]
sym["ui.yamaxun.ShaoKaoJia"] = clip(1,
    layer("legs", span(1, shapes=GRILL[:1])),
    layer("fire", span(1, name="fire", symbol="ui.yamaxun.HuoBa", y=-20)),
    layer("grate", span(1, shapes=GRILL[1:])),
    layer("container", span(1, name="container", symbol=P + "Grate")),
    layer("airMc", span(1, name="airMc", symbol=P + "Smoke", y=-70)))
sym[P + "Grate"] = empty()

SAUSAGE_COLORS = ("#c0392b", "#d35400", "#a04000")
for n, c in enumerate(SAUSAGE_COLORS, 1):
    sym["ui.yamaxun.KaoChang%d" % n] = clip(1, layer("sausage", span(1, shapes=[
        path("M 0 0 L 0 -130", None, st(6, "#c99a5b")),
        rrect(-16, -120, 32, 80, 16, c, st(4, INKF)),
        path("M -8 -104 Q 0 -110 8 -104 M -8 -84 Q 0 -90 8 -84 M -8 -64 Q 0 -70 8 -64", None, st(3, "#ffb38a")),
        ell(-6, -108, 4, 9, col(WHITE, 0.5))])))
BASKET_FRONT = [path("M -100 -40 L 96 -40 L 80 86 L -84 86 Z", lin(0, -40, 0, 86, stop(0, "#e0b26b"),
                                                                      stop(1, "#b07a3a")), st(6, INKF)),
                path("M -92 0 L 90 0 M -88 40 L 86 40", None, st(5, "#8d5a2b")),
                path(" ".join("M %d -40 L %d 86" % (x, x * 0.85) for x in range(-70, 90, 34)), None,
                     st(4, "#8d5a2b", 0.7)),
                rrect(-108, -50, 212, 20, 10, "#c99a5b", st(5, INKF))]
sym["ui.yamaxun.FruitBasket"] = clip(1,
    layer("back", span(1, shapes=[path("M -100 -40 Q 0 -70 96 -40", None, st(6, "#8d5a2b"))])),
    *[layer("k%d" % n, span(1, name="k%d" % n, symbol="ui.yamaxun.KaoChang%d" % n, x=x, y=-20, rotation=rot))
      for n, x, rot in ((1, -30, -12), (2, 10, 4), (3, 45, 16))],
    layer("front", span(1, shapes=BASKET_FRONT)))
sym["ui.yamaxun.FruitBasket2"] = clip(1, layer("tray", span(1, shapes=[
    path("M -96 -24 Q 0 -44 100 -24 L 86 50 Q 0 70 -82 50 Z", lin(0, -40, 0, 60, stop(0, "#9ccc65"), stop(1, "#558b2f")),
         st(6, INKF)),
    path("M -90 0 Q 0 -14 94 0 M -86 26 Q 0 14 90 26", None, st(4, "#33691e")),
    rrect(-104, -32, 212, 16, 8, "#7cb342", st(5, INKF))])))

# =====================================================================
# The chest (drawn in the world's art), the lucky cat and its rabbit
# =====================================================================
CHEST_BOX = [rrect(-110, -60, 220, 110, 14, lin(0, -60, 0, 50, stop(0, "#c0713b"), stop(1, "#8d4a1f")), st(6, INKF)),
             rect(-110, -20, 220, 14, GOLD, st(4, GOLD_D)), rect(-16, -40, 32, 46, GOLD, st(4, GOLD_D)),
             ell(0, -18, 6, 8, INKF)]
LID = [path("M -114 0 Q -110 -70 0 -76 Q 110 -70 114 0 Z", lin(0, -76, 0, 0, stop(0, "#d9844b"), stop(1, "#a0562a")),
            st(6, INKF)), path("M -60 -66 L -60 0 M 60 -66 L 60 0", None, st(10, GOLD))]
sym[P + "Lid"] = clip(1, layer("lid", span(1, shapes=LID)))
sym[P + "ChestLights"] = loop(12, layer("rays", span(1, 12, shapes=[
    path(" ".join("M %s %s L %s %s" % (r(math.cos(a) * 40), r(-60 + math.sin(a) * 40), r(math.cos(a) * 150),
                                       r(-60 + math.sin(a) * 150)) for a in (math.radians(d) for d in
                                                                             range(200, 350, 25))),
         None, st(12, "#fff3a0", 0.8))], tween=True, keys=[key(6, True, alpha=0.4), key(12, alpha=1)])))
sym[P + "Sparkles"] = loop(16, *[layer("s%d" % i, span(1, 16, shapes=[poly(star_pts(4, 16, 4), "#fffbe8")], x=x, y=y,
                                                    tween=True, keys=[key(8, True, scale=0.3, alpha=0.3),
                                                                      key(16, scale=1, alpha=1)]))
                                for i, (x, y) in enumerate(((-80, -120), (70, -150), (0, -200), (100, -90)))])
OFFER = "ui.hats.Hat7"
sym[P + "ChestItem"] = clip(1, layer("item", span(1, symbol=OFFER)))
sym[P + "ChestOpen"] = stopped(24,
    layer("lights2", span(1, 24, name="lights2", symbol=P + "Sparkles", alpha=0, tween=True, keys=[
        key(14, True, alpha=0), key(20, alpha=1)])),
    layer("item", span(1, 24, name="item", symbol=P + "ChestItem", y=-20, scale=0.3, tween=True, keys=[
        key(8, True, y=-20, scale=0.3), key(17, y=-130, scale=1)])),
    layer("box", span(1, 24, shapes=CHEST_BOX)),
    # The lid swings up and back: seen from the front it shrinks to its rim above the box.
    layer("lid", span(1, 24, symbol=P + "Lid", y=-60, tween=True, keys=[key(10, y=-96, scaleY=0.3)])),
    layer("lights", span(1, 24, name="lights", symbol=P + "ChestLights", alpha=0, tween=True, keys=[
        key(10, True, alpha=0), key(17, alpha=1)])))
sym[P + "ChestClose"] = stopped(14,
    layer("lights2", span(1, 14, name="lights2", symbol=P + "Sparkles", tween=True, keys=[key(6, alpha=0)])),
    layer("item", span(1, 14, name="item", symbol=P + "ChestItem", y=-130, tween=True, keys=[
        key(8, y=-20, scale=0.3, alpha=0)])),
    layer("box", span(1, 14, shapes=CHEST_BOX)),
    layer("lid", span(1, 14, symbol=P + "Lid", y=-96, scaleY=0.3, tween=True, keys=[key(12, y=-60, scaleY=1)])),
    layer("lights", span(1, 14, name="lights", symbol=P + "ChestLights", tween=True, keys=[key(6, alpha=0)])))
sym["ui.yamaxun.TreasureBox"] = stopped(3,
    layer("lightAni", span(1, 3, name="lightAni", symbol=P + "Sparkles", y=40)),
    layer("closed", span(1, shapes=CHEST_BOX), span(2, symbol=P + "ChestOpen"), span(3, symbol=P + "ChestClose")),
    layer("lid", span(1, symbol=P + "Lid", y=-60)))

CAT = [ell(0, -60, 62, 60, WHITE, st(5, INKF)),
       ell(0, -150, 56, 48, WHITE, st(5, INKF)),
       path("M -50 -180 L -44 -220 L -18 -192 Z M 50 -180 L 44 -220 L 18 -192 Z", WHITE, st(4, INKF)),
       path("M -42 -186 L -40 -206 L -26 -192 Z M 42 -186 L 40 -206 L 26 -192 Z", "#ff9fb0"),
       path("M -26 -152 Q -18 -160 -10 -152 M 10 -152 Q 18 -160 26 -152", None, st(4, INKF)),
       ell(0, -138, 6, 4, "#ff5a5f"), path("M -10 -130 Q 0 -122 10 -130", None, st(3, INKF)),
       path("M -30 -134 L -60 -140 M -30 -128 L -60 -126 M 30 -134 L 60 -140 M 30 -128 L 60 -126", None,
            st(2, INKF)),
       rrect(-46, -110, 92, 14, 7, "#e53935", st(3, INKF)), ell(0, -96, 12, 12, GOLD, st(3, GOLD_D)),
       ell(-40, -40, 22, 26, "#ffcc80", st(4, INKF)),
       rrect(46, -190, 28, 76, 14, WHITE, st(4, INKF)),   # the raised paw
       ell(60, -196, 16, 14, "#ff9fb0", st(3, INKF)),
       rrect(-70, -4, 140, 14, 6, "#e53935", st(4, INKF))]
sym[P + "Cat"] = clip(1, layer("cat", span(1, shapes=CAT)))
RABBIT = [ell(0, -40, 34, 30, WHITE, st(4, INKF)), ell(0, -86, 26, 24, WHITE, st(4, INKF)),
          rrect(-18, -150, 14, 52, 7, WHITE, st(3, INKF)), rrect(4, -150, 14, 52, 7, WHITE, st(3, INKF)),
          rrect(-14, -144, 6, 40, 3, "#ff9fb0"), rrect(8, -144, 6, 40, 3, "#ff9fb0"),
          ell(-8, -90, 3, 4, INKF), ell(8, -90, 3, 4, INKF), ell(0, -80, 4, 3, "#ff5a5f"),
          ell(30, -30, 10, 10, WHITE, st(3, INKF))]
sym[P + "Rabbit"] = clip(1, layer("rabbit", span(1, shapes=RABBIT)))
sym["ui.yamaxun.ClickRabbit"] = clip(24, layer("rabbit", span(1, 24, symbol=P + "Rabbit", x=0, y=0, scale=0.4,
                                                              tween=True, keys=[
    key(5, True, x=80, y=-60, scale=1), key(9, True, x=140, y=0), key(13, True, x=160, y=-70),
    key(17, True, x=110, y=0), key(21, True, x=40, y=-40, scale=0.8), key(24, x=0, y=0, scale=0.4)])))
sym["ui.yamaxun.ZhaoCaiMao"] = stopped(2,
    layer("rabbit", span(2, name="deco2", symbol="ui.yamaxun.ClickRabbit")),
    layer("cat", span(1, 2, symbol=P + "Cat")))

# =====================================================================
# Creatures and tap decorations
# =====================================================================
GOPHER = [ell(0, 10, 40, 26, "#8d5a2b", st(4, INKF)), ell(0, -30, 30, 34, "#a0703b", st(4, INKF)),
          ell(-10, -40, 5, 6, INKF), ell(10, -40, 5, 6, INKF), ell(0, -28, 8, 6, "#ff9fb0", st(2, INKF)),
          rect(-6, -22, 12, 10, WHITE, st(2, INKF)), ell(-26, -56, 8, 8, "#a0703b", st(3, INKF)),
          ell(26, -56, 8, 8, "#a0703b", st(3, INKF))]
sym[P + "Gopher"] = clip(1, layer("gopher", span(1, shapes=GOPHER)))
HOLE = [ell(0, 30, 46, 16, "#3d2b1f", st(4, INKF))]
MOUND = [path("M -48 30 Q 0 60 48 30 L 48 46 Q 0 70 -48 46 Z", "#6e4420", st(4, INKF))]
sym["ui.yamaxun.DiShu"] = stopped(20,
    layer("hole", span(1, 20, shapes=HOLE)),
    layer("gopher", span(1, 20, symbol=P + "Gopher", y=40, scaleY=0.3, tween=True, keys=[
        key(2, True, y=40, scaleY=0.3), key(7, True, y=0, scaleY=1), key(14, True, y=0, scaleY=1),
        key(20, y=40, scaleY=0.3)])),
    layer("mound", span(1, 20, shapes=MOUND)))
# The river's tap area (the item is drawn fully transparent): the river of the scenery below the fall's pool, in the
# water area's own coordinates, so presses beside the river reach what lies there.
WATER_AT = (1728.55, 903.3)
RIVER = [(560, 1090), (700, 920), (1000, 860), (1300, 800), (1440, 705), (2380, 705), (2300, 760), (2200, 820),
         (2300, 960), (2230, 1090)]
sym["ui.yamaxun.WaterArea"] = clip(1, layer("water", span(1, shapes=[
    poly([(x - WATER_AT[0], y - WATER_AT[1]) for x, y in RIVER], "#4fc3f7")])))

FISH_COLORS = (("#ff9f1c", "#e4572e"), ("#3fa9f5", "#1565c0"), ("#ff6fa5", "#c2185b"))
sym[P + "FishKinds"] = stopped(3, layer("fish", *[span(i + 1, shapes=[
    path("M -60 0 Q -20 -40 40 -10 L 70 -30 L 64 0 L 70 30 L 40 10 Q -20 40 -60 0 Z", c, st(4, INKF)),
    ell(-36, -6, 6, 6, WHITE, st(2, INKF)), ell(-37, -6, 3, 3, INKF),
    path("M -10 -20 Q 0 0 -10 20", None, st(3, d))]) for i, (c, d) in enumerate(FISH_COLORS)]))
SPLASH = [path("M -40 0 Q -30 -30 -20 0 M -10 0 Q 0 -40 10 0 M 20 0 Q 30 -30 40 0", None, st(6, WHITE)),
          ell(0, 4, 50, 10, None, st(4, WHITE, 0.8))]
sym[P + "FishJump"] = stopped(22,
    layer("fish", span(1, 22, name="fish", symbol=P + "FishKinds", x=60, y=40, rotation=-60, tween=True, keys=[
        key(8, True, x=-20, y=-120, rotation=0), key(16, x=-110, y=40, rotation=70), key(17, x=-110, y=400)])),
    layer("splash", span(1, 4, shapes=SPLASH, x=60, y=40), span(16, 21, shapes=SPLASH, x=-110, y=40)))
sym["ui.yamaxun.FishAni"] = clip(1, layer("ani", span(1, name="ani", symbol=P + "FishJump")))

BIRD = [path("M -30 0 Q 0 -30 34 -6 L 50 -10 L 40 4 Q 0 26 -30 0 Z", "#3fa9f5", st(4, INKF)),
        path("M -6 -8 Q -20 -40 -40 -30 Q -30 -6 -6 -2 Z", "#90caf9", st(3, INKF)),
        ell(22, -8, 4, 4, INKF), path("M 46 -8 L 58 -4 L 46 0 Z", "#ffb300", st(2, INKF))]
sym[P + "Bird"] = clip(1, layer("bird", span(1, shapes=BIRD)))
sym[P + "BirdFlap"] = loop(6, layer("bird", span(1, 6, symbol=P + "Bird", tween=True, keys=[
    key(3, True, scaleY=0.6), key(6, scaleY=1)])))
BRANCH = [path("M -400 40 Q 0 10 420 30", None, st(18, BARK_D)), path("M -400 40 Q 0 10 420 30", None, st(10, BARK_L)),
          path(dots_d([(-300, 30, 22), (140, 22, 26), (360, 30, 20)]), LEAF, st(3, LEAF_D))]
birds = []
for i, (x, c) in enumerate(((-200, 1), (20, 2), (220, 3))):
    birds.append(layer("bird %d" % (i + 1), span(1, symbol=P + "Bird", x=x, y=0),
                       span(2, 48, symbol=P + "BirdFlap", x=x, y=0, tween=True, keys=[
                           key(16, True, x=x - 700, y=-200 + 30 * i), key(30, True, x=x + 300, y=-150),
                           key(48, x=x, y=0)])))
sym["ui.yamaxun.BirdFly"] = stopped(48, layer("branch", span(1, 48, shapes=BRANCH, y=20)), *birds)


def fireflies(name, pts, bush_y, bush_w, pads=False, frames=36):
    glow_ = [ell(0, 0, 24, 24, rad(0, 0, 0, 0, 0, 24, stop(0, "#fffde7"), stop(0.4, "#e6ee9c", 0.9),
                                     stop(1, "#c6ff00", 0))), ell(0, 0, 5, 5, "#fffde7")]
    sym[P + "Firefly"] = clip(1, layer("fly", span(1, shapes=glow_)))
    lys = []
    for i, (x, y) in enumerate(pts):
        a = 2 * math.pi * i / len(pts)
        lys.append(layer("fly %d" % (i + 1), span(1, symbol=P + "Firefly", x=x, y=y),
                         span(2, frames, symbol=P + "Firefly", x=x, y=y, tween=True, keys=[
                             key(12, True, x=x + 120 * math.cos(a), y=y - 100 + 60 * math.sin(a), scale=1.4),
                             key(24, True, x=x - 80 * math.cos(a), y=y - 160, scale=0.8),
                             key(frames, x=x, y=y, scale=1)])))
    # The bush they dance over, where a finger finds them in every frame.
    bush = [path("M %s %s Q %s %s 0 %s Q %s %s %s %s Z" % (r(-bush_w), r(bush_y + 40), r(-bush_w), r(bush_y - 60),
                                                         r(bush_y - 50), r(bush_w), r(bush_y - 60), r(bush_w),
                                                         r(bush_y + 40)), LEAF_D, st(4, "#14521f")),
            path(dots_d([(-bush_w * 0.5, bush_y - 20, 26), (bush_w * 0.3, bush_y - 30, 30), (0, bush_y, 24)]), LEAF,
                 st(3, LEAF_D))]
    if pads:  # over the river: lily pads with a flower instead
        bush = [ell(x, bush_y + dy, 70, 22, LEAF, st(4, LEAF_D)) for x, dy in ((-bush_w * 0.6, 10), (0, -10),
                                                                                 (bush_w * 0.6, 14))]
        bush += [path("M -20 %s L -10 %s L 0 %s Z" % (r(bush_y - 10), r(bush_y + 4), r(bush_y - 10)), "#1f7a30"),
                 ell(0, bush_y - 22, 18, 12, "#ff80ab", st(3, INKF)), ell(0, bush_y - 24, 7, 5, "#ffd23f")]
    sym[name] = stopped(frames, layer("bush", span(1, frames, shapes=bush)), *lys)


fireflies("ui.yamaxun.YingHuoChongLeft", [(-60, -80), (20, -120), (90, -40), (150, -110), (40, 20), (-20, 60)], 210,
          120)
fireflies("ui.yamaxun.YingHuoChongRight", [(-220, -100), (-120, -160), (0, -60), (120, -140), (220, -40), (-60, 60),
                                           (160, 80)], 220, 220, pads=True)
sym["ui.yamaxun.YingHuoChongInTree"] = clip(1, layer("flies", span(1, shapes=[
    path(dots_d([(x, y, 6) for x, y in ((0, 0), (200, 80), (480, 20), (760, 120), (1000, 40), (1200, 200))]),
         "#e6ee9c")])))

PARROT = [ell(0, 0, 34, 56, "#e53935", st(5, INKF)), ell(0, -60, 28, 26, "#e53935", st(5, INKF)),
          path("M 20 -66 Q 50 -60 36 -36 Q 26 -46 20 -50 Z", "#ffd23f", st(4, INKF)),
          ell(6, -66, 8, 8, WHITE, st(2, INKF)), ell(8, -66, 4, 4, INKF),
          path("M -30 -10 Q -50 30 -20 60 L 10 20 Z", "#3fa9f5", st(4, INKF)),
          path("M -10 50 L -30 130 L 0 70 L 10 130 L 14 56", "#ffd23f", st(4, INKF))]
sym[P + "Parrot"] = clip(1, layer("parrot", span(1, shapes=PARROT)))
PERCH = [path("M -90 60 L 90 60", None, st(14, BARK_D)), path("M -90 60 L 90 60", None, st(7, BARK_L))]
sym["ui.yamaxun.Parrot"] = stopped(2,
    layer("perch", span(1, 2, shapes=PERCH)),
    layer("parrot", span(1, symbol=P + "Parrot"), span(2, symbol=P + "Parrot", rotation=-14, y=-10)),
    layer("squawk", span(2, symbol="OneShotAnim30", x=60, y=-80, scale=0.7)))

HEAD = [path("M -110 60 Q -130 -60 -40 -74 Q 0 -80 40 -74 Q 130 -60 110 60 Z", lin(-110, 0, 110, 0, stop(0, STONE_L),
                                                                                 stop(1, "#8e8874")), st(6, INKF)),
        path("M -110 -20 Q -150 0 -120 60 L -90 40 Z M 110 -20 Q 150 0 120 60 L 90 40 Z", STONE, st(5, INKF)),
        ell(-40, -30, 10, 10, "#4e4a3e"), ell(40, -30, 10, 10, "#4e4a3e"),
        path("M -30 60 L -40 76 M 30 60 L 40 76", None, st(8, WHITE))]
TRUNK_DOWN = [path("M -20 0 Q -24 50 -10 74 L 12 74 Q 22 50 20 0 Z", STONE, st(5, INKF))]
TRUNK_UP = [path("M -20 0 Q -30 -60 20 -100 L 34 -84 Q 6 -50 20 0 Z", STONE, st(5, INKF)),
            path(dots_d([(40, -120, 8), (60, -140, 6), (24, -150, 7), (70, -110, 5)]), "#4fc3f7")]
sym["ui.yamaxun.ShiXiangTou"] = stopped(2,
    layer("head", span(1, 2, shapes=HEAD)),
    layer("trunk", span(1, shapes=TRUNK_DOWN), span(2, shapes=TRUNK_UP)),
    layer("return", span(2, symbol="OneShotAnim30", y=-80, scale=0.6)))


def butterfly(c1, c2, name):
    wing = [path("M 0 0 Q -70 -90 -90 -20 Q -80 20 0 0 Z", c1, st(4, INKF)),
            path("M 0 0 Q -60 70 -30 70 Q 0 60 0 0 Z", c2, st(4, INKF)),
            path("M 0 0 Q 70 -90 90 -20 Q 80 20 0 0 Z", c1, st(4, INKF)),
            path("M 0 0 Q 60 70 30 70 Q 0 60 0 0 Z", c2, st(4, INKF)),
            ell(-50, -30, 10, 10, WHITE), ell(50, -30, 10, 10, WHITE),
            rrect(-6, -30, 12, 70, 6, INKF), path("M -2 -30 Q -14 -60 -24 -66 M 2 -30 Q 14 -60 24 -66", None,
                                                  st(3, INKF))]
    sym[P + name] = clip(1, layer("wings", span(1, shapes=wing)))
    stem = [path("M -30 88 Q -40 -40 -30 -100", None, st(8, LEAF_D)), ell(-30, -110, 36, 22, "#ff80ab", st(4, INKF)),
            ell(-30, -112, 12, 10, "#ffd23f")]
    return stopped(3, layer("flower", span(1, 3, shapes=stem)),
                   layer("butterfly", span(1, symbol=P + name, x=-30, y=-200, scale=0.9),
                         span(2, symbol=P + name, x=-10, y=-240, scaleX=0.35, scaleY=0.9, rotation=10),
                         span(3, symbol=P + name, x=-50, y=-250, scale=1.0, rotation=-14)))


for n, (c1, c2) in enumerate((("#ff9f1c", "#ffd23f"), ("#9b5de5", "#f15bb5"), ("#3fa9f5", "#8fdcff"),
                              ("#ff5a5f", "#ffb3b3")), 1):
    sym["ui.yamaxun.HuDie%d" % n] = butterfly(c1, c2, "Butterfly%d" % n)
sym["ui.yamaxun.HuDie"] = butterfly("#ffd23f", "#ff9f1c", "Butterfly")

# The tree lamps: a lantern hanging from a branch; lit, it glows.
LANTERN = [path("M 0 -60 L 0 -20", None, st(5, INKF)),
           rrect(-26, -20, 52, 16, 6, "#6e4420", st(4, INKF)), rrect(-26, 50, 52, 14, 6, "#6e4420", st(4, INKF))]
sym["ui.yamaxun.TreeLamp"] = stopped(2,
    layer("branch", span(1, 2, shapes=[path("M -160 -60 Q 0 -80 150 -56", None, st(16, BARK_D)),
                                       path(dots_d([(-120, -66, 20), (110, -62, 22)]), LEAF, st(3, LEAF_D))])),
    layer("glow", span(2, shapes=[ell(0, 22, 120, 120, rad(0, 22, 0, 0, 22, 120, stop(0, "#fff3a0", 0.8),
                                                              stop(1, "#fff3a0", 0)))])),
    layer("lamp", span(1, name="lamp", shapes=LANTERN + [rrect(-20, -4, 40, 54, 12, "#c9c4b0", st(4, INKF))]),
          span(2, name="lamp", shapes=LANTERN + [rrect(-20, -4, 40, 54, 12, "#ffe08a", st(4, INKF)),
                                                ell(0, 22, 10, 14, WHITE)])))

# A second tree house, without a ladder, and the small decorations.
sym["ui.yamaxun.TreeHouse"] = clip(1, layer("house", span(1, shapes=[
    path("M -300 120 L -250 280 M 300 120 L 250 280", None, st(18, BARK_D)),
    rrect(-420, 110, 840, 30, 8, lin(0, 110, 0, 140, stop(0, BARK_L), stop(1, BARK)), st(6, INKF)),
    rect(-260, -20, 520, 130, "#d9a066", st(6, INKF)),
    path(" ".join("M %d -20 L %d 110" % (x, x) for x in range(-220, 260, 50)), None, st(4, "#b07a3a")),
    rrect(-60, 20, 120, 90, 10, "#5d3a1a", st(5, INKF)),
    rrect(-200, 10, 80, 60, 8, "#8fdcff", st(5, INKF)), rrect(120, 10, 80, 60, 8, "#8fdcff", st(5, INKF)),
    path("M -320 -10 L 0 -150 L 320 -10 Z", lin(0, -150, 0, -10, stop(0, "#7bd44a"), stop(1, "#3d8a22")),
         st(7, INKF)),
    path("M -280 -30 L 0 -130 L 280 -30", None, st(5, "#c5e1a5", 0.8))])))

MUSHROOMS = {1: ("#e53935", WHITE, 1.0), 2: ("#ff9f1c", "#fff1d6", 0.8), 3: ("#9b5de5", "#f3e5f5", 0.7),
             4: ("#8d5a2b", "#ffe0b2", 1.2)}
for n, (cap, dots, s) in MUSHROOMS.items():
    sym["ui.yamaxun.Mushroom%d" % n] = clip(1, layer("mushroom", span(1, scale=s, shapes=[
        path("M -16 0 Q -20 -40 -12 -60 L 12 -60 Q 20 -40 16 0 Z", "#fff8e1", st(4, INKF)),
        path("M -60 -52 Q -56 -110 0 -114 Q 56 -110 60 -52 Q 0 -40 -60 -52 Z", cap, st(5, INKF)),
        path(dots_d([(-30, -80, 9), (8, -96, 8), (34, -70, 7)]), dots),
        ell(0, 2, 30, 6, col("#1f3a1f", 0.3))])))
sym["ui.yamaxun.TengTiao"] = clip(1, layer("vine", span(1, shapes=[
    path("M 0 -340 Q 40 -200 -10 -60 Q -40 40 10 140", None, st(12, "#2e7d32")),
    path("M 0 -340 Q 40 -200 -10 -60 Q -40 40 10 140", None, st(6, "#66bb6a")),
    path(dots_d([(20, -260, 16), (-18, -120, 14), (-20, 40, 16), (14, 130, 12)]), LEAF, st(3, LEAF_D))])))
sym["ui.yamaxun.NaoZhong"] = clip(1, layer("clock", span(1, shapes=[
    path("M -30 -10 L -44 6 M 30 -10 L 44 6", None, st(6, INKF)),
    ell(0, -50, 44, 44, "#ff5a5f", st(5, INKF)), ell(0, -50, 34, 34, WHITE, st(3, INKF)),
    path("M 0 -50 L 0 -74 M 0 -50 L 18 -42", None, st(4, INKF)),
    ell(-30, -90, 14, 10, GOLD, st(4, INKF)), ell(30, -90, 14, 10, GOLD, st(4, INKF))])))
sym["ui.yamaxun.WangDou"] = clip(1, layer("pea", span(1, shapes=[
    path("M 0 0 Q -10 -80 10 -160 Q 30 -220 0 -260", None, st(8, LEAF_D)),
    path("M 0 -90 Q -60 -120 -80 -80 Q -40 -70 0 -90 Z M 6 -170 Q 70 -200 84 -150 Q 40 -146 6 -170 Z", LEAF,
         st(4, LEAF_D)),
    path("M -10 -40 Q 40 -60 60 -20 Q 30 -10 -10 -40 Z", "#9ccc65", st(4, LEAF_D)),
    path(dots_d([(14, -38, 7), (30, -32, 7), (44, -26, 6)]), "#c5e1a5", st(2, LEAF_D))])))

write("world-amazon-items.json", sym)
