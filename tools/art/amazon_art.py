#!/usr/bin/env python3
# Generates world-amazon.json: the Amazon forest's floor ui.yamaxun.Amazon and night layer ui.yamaxun.AmazonDark
# (helper clips AmazonArt_*).
# Old stone ruins at the left, a rock cliff with the waterfall's pool and the river at the front, giant trees with
# vines and the canopy overhead.
import math

from worldlib import *  # noqa: F401,F403

begin()


def amazon():
    P, VW = "AmazonArt_", WIDTHS["amazon"]
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    GROUND = 650
    SUN_X = 420    # the sun and the moon over the ruins at the left end, away from the day/night switch
    assert SUN_X <= SKY_BODY_MAX_X
    LEAF, LEAF_D, LEAF2 = "#3cb44b", "#1f7a30", "#7bd44a"
    BARK, BARK_D = "#8d5a2b", "#5d3a1a"

    parts[P + "Leaf"] = clip(1, layer("leaf", span(1, shapes=[
        path("M 0 0 Q 60 -70 190 0 Q 60 70 0 0 Z", LEAF, st(4, LEAF_D)),
        path("M 6 0 Q 90 -4 180 0 M 60 -2 L 90 -30 M 100 -1 L 130 -26 M 60 2 L 90 30 M 100 2 L 130 26", None,
             st(3, LEAF_D))])))
    parts[P + "Leaf2"] = clip(1, layer("leaf", span(1, shapes=[
        path("M 0 0 Q 60 -70 190 0 Q 60 70 0 0 Z", LEAF2, st(4, "#3d8a22")),
        path("M 6 0 Q 90 -4 180 0", None, st(3, "#3d8a22"))])))
    parts[P + "Fern"] = clip(1, layer("fern", span(1, shapes=[
        path(" ".join("M 0 0 Q %s %s %s %s" % (r(math.cos(a) * 60), r(-90 - math.sin(a) * 20), r(math.cos(a) * 150),
                                                 r(-40 - abs(math.sin(a)) * 90))
                      for a in (math.radians(d) for d in (-170, -140, -110, -70, -40, -10))), None, st(14, LEAF_D)),
        path(" ".join("M 0 0 Q %s %s %s %s" % (r(math.cos(a) * 60), r(-90 - math.sin(a) * 20), r(math.cos(a) * 150),
                                                 r(-40 - abs(math.sin(a)) * 90))
                      for a in (math.radians(d) for d in (-170, -140, -110, -70, -40, -10))), None, st(8, LEAF2))])))
    parts[P + "Flower"] = clip(1, layer("flower", span(1, shapes=[
        *[ell(20 * math.cos(math.radians(a)), 20 * math.sin(math.radians(a)), 15, 15, "#ff5a5f", st(3, "#c9302c"))
          for a in range(-90, 270, 72)], ell(0, 0, 10, 10, "#ffd23f")])))

    # ---- sky strips: light through the canopy, far jungle hills ----
    def far(day):
        h1, h2, h3 = ("#9ed98a", "#6cc26a", "#43a047") if day else ("#1e3a4a", "#1a3340", "#152b34")
        return [path(band_d(L, R, 360, H, 60, 420, 1), h1), path(band_d(L, R, 450, H, 50, 340, 4), h2),
                path(band_d(L, R, 540, H, 40, 280, 7), h3)]

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, 700, "#5ec8f7", "#bff0ff", "#e9fff0")] + sun(SUN_X, 230, 70) +
                                     far(True)))]
    day += clouds(L, R, 1300, (200, 280), (0.34, 0.28))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, 700, "#081a3a", "#143060", "#1f4a6a")] +
                                       stars(L, R, 150, 420, 160, 11.0) + moon(SUN_X, 240, 60) + far(False)))]

    # ---- the scenery ----
    bg = []
    # The forest floor, with bushes along the back.
    bg.append(layer("ground", span(1, shapes=[
        rect(L, GROUND - 30, W, H - GROUND + 30, lin(0, GROUND, 0, H, stop(0, "#4caf50"), stop(0.4, "#6cc24a"),
                                                      stop(1, "#8bd35a"))),
        path(band_d(L, R, GROUND - 40, GROUND + 20, 40, 160, 2), "#2e9e3f", st(4, LEAF_D)),
        path(" ".join("M %s %s q 8 -22 16 0 m 10 0 q 8 -26 16 0" % (r(x), r(y))
                      for x, y in ((L + 3000 * rnd(i, 21) + 3800 * rnd(i, 22), 720 + 340 * rnd(i, 23))
                                   for i in range(60))), None, st(4, "#3d8a22")),
        path(dots_d([(L + W * rnd(i, 31), 700 + 360 * rnd(i, 32), 6) for i in range(50)]), col("#ffffff", 0.35))])))
    # Stone ruins at the left end, behind the statue and its pillars.
    ruins = [rect(-100, 360, 1500, GROUND - 360, "#9e9a86", st(5, "#5e5a4a"))]
    ruins += [path(lines_d([(-100, y, 1400, y) for y in (430, 500, 570)] +
                           [(x + (40 if k % 2 else 0), y0, x + (40 if k % 2 else 0), y0 + 70)
                            for k, y0 in enumerate((360, 430, 500, 570)) for x in range(-20, 1400, 160)]), None,
                   st(4, "#6e6a5a"))]
    ruins += [path("M -100 360 L -60 300 L 60 300 L 90 360 Z M 1180 360 L 1220 280 L 1360 280 L 1400 360 Z",
                   "#aaa690", st(5, "#5e5a4a")),
              path("M 200 360 Q 260 420 240 520 M 900 360 Q 960 440 930 560 M 600 360 Q 580 430 620 480", None,
                   st(10, LEAF_D)),
              path(dots_d([(240, 460, 14), (930, 500, 14), (610, 430, 12), (1320, 320, 16)]), LEAF)]
    bg.append(layer("ruins", span(1, shapes=ruins)))
    # The rock cliff where the waterfall comes down (low enough to stay clear of the canopy and the day/night
    # switch), its pool and the river to the front.
    bg.append(layer("cliff", span(1, shapes=[
        path("M 1480 %d Q 1460 420 1560 300 Q 1700 240 1900 250 Q 2120 240 2250 300 Q 2340 420 2320 %d Z" % (
            GROUND + 20, GROUND + 20), lin(1480, 0, 2320, 0, stop(0, "#8d8478"), stop(0.5, "#a89f92"),
                                             stop(1, "#7d746b")), st(6, "#4e463e")),
        path("M 1600 340 L 1680 390 M 2150 350 L 2220 410 M 1560 460 L 1640 500 M 2200 480 L 2260 530", None,
             st(5, "#4e463e", 0.6)),
        path("M 1560 300 Q 1700 240 1900 250 Q 2120 240 2250 300 Q 2100 280 1900 290 Q 1700 280 1560 300 Z", LEAF,
             st(4, LEAF_D)),
        path(dots_d([(1520, 360, 22), (2290, 400, 20), (1560, 540, 18), (2270, 580, 22)]), LEAF, st(3, LEAF_D))])))
    river = "M 1440 %d Q 1900 600 2380 %d Q 2300 760 2200 820 Q 2300 960 2230 %d L 560 %d Q 700 920 1000 860 " \
            "Q 1300 800 1440 %d Z" % (GROUND + 20, GROUND + 20, H, H, GROUND + 20)
    bg.append(layer("river", span(1, shapes=[
        path(river, lin(0, GROUND, 0, H, stop(0, "#4fc3f7"), stop(1, "#1e88e5")), st(8, "#2b8cc4")),
        path(" ".join(wave_d(x, x + 160, y, 7, 50) for x, y in ((1650, 700), (1900, 760), (1250, 860),
                                                               (900, 960), (1600, 930), (1900, 1040), (1200, 1050))),
             None, st(5, WHITE, 0.7)),
        ell(1900, 680, 300, 40, col(WHITE, 0.35))])))
    # Giant trees with buttress roots.
    parts[P + "Tree"] = clip(1, layer("tree", span(1, shapes=[
        path("M -110 40 Q -60 -20 -70 -200 L -60 -%d L 60 -%d L 70 -200 Q 60 -20 110 40 Z" % (GROUND + 60,
                                                                                               GROUND + 60),
             lin(-110, 0, 110, 0, stop(0, "#a86b35"), stop(0.6, BARK), stop(1, "#6e4420")), st(6, BARK_D)),
        path("M -30 -100 Q -20 -250 -34 -400 M 24 -160 Q 34 -320 20 -500 M -10 -40 L -10 -80", None,
             st(5, BARK_D, 0.5)),
        path("M -70 -300 Q -40 -280 -20 -300 Q 0 -330 -30 -340 Q -70 -340 -70 -300 Z", "#6e4420", st(4, BARK_D)),
        path("M 60 -450 Q 120 -420 160 -460", None, st(16, BARK_D)), path("M 60 -450 Q 120 -420 160 -460", None,
                                                                         st(10, BARK))])))
    # The giant trees, the vines and the canopy overhead reach across the whole top of the screen, where the
    # day/night switch drifts; they go into the sky strips, which lie under the switch, so it always shows.
    tall = []
    for i, (x, sc, flip) in enumerate(((-260, 0.9, False), (2620, 1.1, False), (3380, 1.0, True), (4250, 1.15, False),
                                       (4660, 1.0, True), (5520, 1.05, False), (5920, 0.95, True), (6180, 0.8, False))):
        tall.append(place("tree %d" % i, P + "Tree", x, GROUND + 30, sc, flip))
    # Vines hanging from the canopy.
    vines = []
    for i, x in enumerate(range(int(L) + 100, int(R), 330)):
        ln = 260 + 260 * rnd(i, 41)
        vines.append("M %s 60 Q %s %s %s %s" % (x, x + 50 * (rnd(i, 42) - 0.5) * 2, 60 + ln / 2, x + 30 * (rnd(i, 43)
                                                                                                      - 0.5), 60 + ln))
    tall.append(layer("vines", span(1, shapes=[
        path(" ".join(vines), None, st(10, "#2e7d32")), path(" ".join(vines), None, st(5, "#66bb6a")),
        path(dots_d([(int(L) + 100 + k * 330 + 30 * (rnd(k, 43) - 0.5), 320 + 260 * rnd(k, 41), 14)
                     for k in range(len(vines))]), LEAF, st(3, LEAF_D))])))
    # The canopy across the top.
    tall.append(layer("canopy", span(1, shapes=[
        path("M %s 0 L %s 0 L %s 90 " % (L, R, R) + " ".join(
            "Q %s %s %s %s" % (r(x + 90), r(200 + 60 * rnd(i, 51)), r(x), r(110 + 40 * rnd(i, 52)))
            for i, x in enumerate(range(int(R) - 180, int(L) - 180, -180))) + " L %s 0 Z" % L,
             lin(0, 0, 0, 220, stop(0, "#1f7a30"), stop(1, "#2e9e3f")), st(6, LEAF_D))])))
    for i, x in enumerate(range(int(L), int(R), 240)):
        tall.append(place("leaf %d" % i, P + ("Leaf" if i % 2 else "Leaf2"), x + 60 * rnd(i, 61),
                          120 + 80 * rnd(i, 62), 0.8 + 0.4 * rnd(i, 63), rotation=40 + 100 * rnd(i, 64)))
    # The swing's branch, reaching out from the tree at the tree house, and the three tree stumps (the stump
    # classes hold only what is put on them; their tops are their seats).
    bg.append(layer("swing branch", span(1, shapes=[
        path("M 2680 300 Q 2900 320 3140 336", None, st(34, BARK_D)),
        path("M 2680 300 Q 2900 320 3140 336", None, st(22, BARK)),
        path(dots_d([(3120, 322, 30), (3160, 350, 24), (2990, 312, 20)]), LEAF, st(4, LEAF_D))])))

    def stump(x, top, w, h):
        return [path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
            r(x - w), r(top), r(x - w - 10), r(top + h), r(x), r(top + h + 16), r(x + w + 10), r(top + h),
            r(x + w), r(top)), lin(x - w, 0, x + w, 0, stop(0, "#a86b35"), stop(1, "#6e4420")), st(6, BARK_D)),
                ell(x, top, w, w * 0.32, "#e0b26b", st(6, BARK_D)),
                ell(x, top, w * 0.6, w * 0.18, None, st(3, "#b07a3a")),
                ell(x, top, w * 0.25, w * 0.08, None, st(3, "#b07a3a"))]
    stumps = stump(3249, 663.65 + 50, 96, 70) + stump(3504.1, 433.2 + 180, 92, 90) + stump(3815, 718.9 + 8, 100, 60)
    bg.append(layer("stumps", span(1, shapes=stumps)))
    # Ferns and flowers along the back.
    for i, x in enumerate(range(int(L) + 80, int(R), 420)):
        if 1450 < x < 2400:
            continue
        bg.append(place("fern %d" % i, P + "Fern", x + 100 * rnd(i, 71), GROUND + 10, 0.9 + 0.4 * rnd(i, 72),
                        i % 2 == 0))
    for i, x in enumerate((200, 1300, 2900, 3900, 4600, 5600)):
        bg.append(place("flower %d" % i, P + "Flower", x, GROUND - 10 + 30 * rnd(i, 81), 0.9))

    parts[P + "Bg"] = {"frames": 1, "layers": bg}
    parts[P + "AreaViews"] = area_views([(L, GROUND + 5), (R, GROUND + 5)])
    sky_symbols(parts, P, day + tall, night + tall)

    def tree_lamp(y):
        return [glow(0, 20, 240), glow(0, 760 - y, 320, 90, 0.55), cone(20, 760 - y, 50, 260, 0.35)]

    dark = dark_symbol([
        ("lamp1", 2396.4, 517.7, tree_lamp(517.7)),
        ("lamp2", 4057.2, 514.5, tree_lamp(514.5)),
        ("lamp3", 5699.5, 534.25, tree_lamp(534.25)),
        ("lamp4", 3550.9, 801.7, [glow(0, -60, 340, 300), glow(0, -60, 160, 160)]),
        ("moonbeam", 3300, 150, [poly([(-60, 0), (60, 0), (260, 900), (-120, 900)],
                                      lin(0, 0, 0, 900, stop(0, WHITE, 0.5), stop(1, WHITE, 0)))])])

    # The chest, the parrot and a coin for the pillars lie in the floor's own art (under the items, moving with it).
    floor = floor_symbol(P, VW)
    floor["layers"] += [layer("treasureBox", span(1, name="treasureBox", symbol="ui.yamaxun.TreasureBox", x=5290,
                                                  y=690)),
                        layer("parrot", span(1, name="parrot", symbol="ui.yamaxun.Parrot", x=3880, y=380)),
                        layer("coinView", span(1, name="coinView", symbol="ui.yamaxun.CoinView", x=640, y=930))]
    syms = {"ui.yamaxun.Amazon": floor, "ui.yamaxun.AmazonDark": dark}
    syms.update(parts)
    return syms


write("world-amazon.json", amazon())
