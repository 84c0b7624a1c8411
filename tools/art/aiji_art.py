#!/usr/bin/env python3
# Generates world-aiji.json: Egypt's floor ui.aiji.AiJi and night layer ui.aiji.AiJiDark (helper clips AiJiArt_*).
# The Nile and the boat at the left, palms, the market street in the middle, the temple of columns and hieroglyph
# walls at the right end.
from worldlib import *  # noqa: F401,F403

begin()


def egypt():
    P, VW = "AiJiArt_", WIDTHS["aiji"]
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    SAND, SAND2, SAND_D = "#f7d27c", "#efc064", "#b9822a"
    STONE, STONE_D = "#f0cf8a", "#a8742a"
    TEAL, BLUE, RED = "#2bb3c0", "#1e63c8", "#e4572e"
    GROUND = 600   # the foot of the back scenery
    SUN_X = 380    # the sun and the moon over the pyramids at the left end, away from the day/night switch
    assert SUN_X <= SKY_BODY_MAX_X

    parts[P + "Palm"] = clip(1, layer("palm", span(1, shapes=palm_art())))

    def pyramid(x, base, hw, h, face, side, line):
        return [poly([(x - hw, base), (x, base - h), (x + hw, base)], face, st(4, line)),
                poly([(x, base - h), (x + hw, base), (x + hw * 0.3, base)], side),
                path(lines_d([(x - hw * k / 4, base - h * (1 - k / 4), x + hw * k / 4, base - h * (1 - k / 4))
                              for k in (1, 2, 3)]), None, st(3, line, 0.5))]

    # ---- sky strips: sky, sun or moon, far dunes and pyramids ----
    far = [(500, 380, 300), (1050, 290, 210), (3300, 420, 340), (3850, 300, 220), (5150, 340, 260),
           (8300, 360, 280), (8800, 280, 200)]

    def far_land(day):
        sh = []
        dune1, dune2 = ("#f9dc95", "#f3c978") if day else ("#3a4a7a", "#33416c")
        face, side, line = ("#f4c25a", "#d99a35", SAND_D) if day else ("#5a6690", "#464f78", "#2a3258")
        sh.append(path(band_d(L, R, 470, 640, 30, 520, 1), dune1))
        for x, hw, h in far:
            sh += pyramid(x, 520, hw, h, face, side, line)
        SX = 1130
        # a sphinx resting by the pyramids
        body, dark_ = (("#f0cf8a", "#a8742a") if day else ("#56608a", "#2a3258"))
        stripe = "#2bb3c0" if day else "#3f5a8a"
        sh += [rrect(SX + 80, 452, 300, 60, 26, body, st(4, dark_)),
               rrect(SX + 30, 492, 110, 24, 12, body, st(4, dark_)),
               path("M %d 470 Q %d 380 %d 350 L %d 350 Q %d 380 %d 470 Z" % (SX + 100, SX + 90, SX + 130, SX + 200, SX + 240, SX + 230), stripe, st(4, dark_)),
               path(lines_d([(SX + 102, y, SX + 228, y) for y in (385, 410, 435, 458)]), None, st(6, body)),
               rrect(SX + 135, 362, 62, 84, 24, body, st(4, dark_)),
               ell(SX + 154, 392, 6, 4, dark_), ell(SX + 178, 392, 6, 4, dark_), path("M %d 418 Q %d 424 %d 418" % (SX + 156, SX + 166, SX + 176),
                                                                           None, st(3, dark_))]
        sh.append(path(band_d(L, R, 505, 640, 24, 380, 2), dune2))
        return sh

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, 640, "#3db7f5", "#9fe3ff", "#fff0c4")] +
                                     sun(SUN_X, 130, 70) + far_land(True)))]
    day += clouds(L, R, 1150, (120, 220, 160, 260), (0.42, 0.3, 0.36), 0.95)
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, 640, "#0b1a4a", "#23397a", "#41508f")] +
                                       stars(L, R, 20, 420, 260, 3.0) + moon(SUN_X, 130) + far_land(False)))]
    sky_symbols(parts, P, day, night)

    # ---- the scenery ----
    bg = []
    # Sand from the back to the front, with soft ripples.
    ground = [rect(L, GROUND - 60, W, H - GROUND + 60, lin(0, GROUND - 60, 0, H, stop(0, SAND2), stop(0.3, SAND),
                                                             stop(1, "#f3c56a"))),
              path(band_d(L, R, GROUND - 50, GROUND + 10, 18, 600, 3), "#f9dc95"),
              path(" ".join(wave_d(x, x + 420, y, 10, 140) for i, y in enumerate(range(700, 1080, 95))
                            for x in range(int(L) + (i % 3) * 200, 5800, 900)), None, st(4, "#e4ad52", 0.7))]
    bg.append(layer("ground", span(1, shapes=ground)))

    # The Nile: a river behind the shore that opens into a harbour at the left end, where the boat lies.
    WATER = lin(0, 520, 0, H, stop(0, "#49c0f0"), stop(1, "#1e88e5"))
    nile = [path("M %s 548 L 2500 548 Q 2620 560 2500 598 L 1000 606 Q 780 612 640 700 Q 520 790 470 900 "
                 "Q 440 1000 430 %s L %s %s Z" % (L, H, L, H), WATER, st(6, "#1565c0")),
            path("M 2500 598 L 1000 606 Q 780 612 640 700 Q 520 790 470 900 Q 440 1000 430 %s" % H, None,
                 st(14, "#f9dc95")),
            path(" ".join(wave_d(x, x + 240, y, 8, 80) for x, y in ((L + 60, 640), (L + 300, 760), (0, 880),
                                                                    (-260, 980), (150, 1040), (900, 575),
                                                                    (1500, 570), (2000, 580), (200, 620))),
                 None, st(5, WHITE, 0.8))]
    # A wooden jetty by the boat.
    nile += [rect(560, 660, 260, 26, "#a86b35", st(4, "#5d3a1a")),
             path(lines_d([(560 + k * 52, 660, 560 + k * 52, 686) for k in range(1, 5)]), None, st(3, "#5d3a1a")),
             rect(572, 686, 16, 60, "#7a4a22", st(3, "#5d3a1a")), rect(792, 686, 16, 50, "#7a4a22", st(3, "#5d3a1a"))]
    nile += reeds(1000, 2450, 606, 46, 1.0)
    nile += reeds(560, 900, 700, 10, 2.0)
    bg.append(layer("nile", span(1, shapes=nile)))
    # A little pool at the front where a fish jumps.
    pool = [ell(1580, 1075, 360, 80, lin(0, 1000, 0, 1090, stop(0, "#49c0f0"), stop(1, "#1e88e5")),
                st(6, "#1565c0")),
            path(wave_d(1380, 1740, 1060, 7, 60), None, st(4, WHITE, 0.8)),
            ell(1400, 1040, 40, 14, "#3cb44b", st(3, "#1f7a30")), ell(1760, 1050, 34, 12, "#3cb44b", st(3, "#1f7a30")),
            ell(1770, 1044, 12, 9, "#ff8fd8", st(2, "#c2185b"))]
    pool += reeds(1200, 1300, 1060, 6, 3.0) + reeds(1860, 1960, 1062, 6, 4.0)
    bg.append(layer("pool", span(1, shapes=pool)))

    # The market street: flat-roofed mud-brick houses with awnings.
    def house(x, w, h, wall, i):
        top = GROUND - h
        sh = [rect(x, top, w, h, wall, st(5, SAND_D)),
              rect(x - 10, top - 18, w + 20, 22, "#e9b44c", st(4, SAND_D)),
              path("M %s %s h %s v -40 a %s %s 0 0 0 -%s 0 Z" % (r(x + w / 2 - 45), GROUND, 90, 45, 45, 90),
                   "#8d5a2b", st(4, "#5d3a1a"))]
        for k in range(int(w // 120)):
            wx = x + 40 + k * 120
            if abs(wx + 30 - (x + w / 2)) > 80:
                sh.append(rrect(wx, top + 40, 60, 60, 10, "#5d3a1a", st(4, SAND_D)))
        awn = ("#ff5a5f", "#2bb3c0", "#ffd23f", "#9b5de5")[i % 4]
        sh += [path("M %s %s h %s l 30 60 h -%s Z" % (r(x + 20), r(top + 120), r(w - 40), r(w + 20)), awn,
                    st(4, SAND_D)),
               path(lines_d([(x + 20 + k * 40, top + 120, x + 5 + k * 40, top + 180)
                             for k in range(1, int((w - 40) / 40))]), None, st(10, WHITE, 0.55))]
        return sh

    street = []
    for i, (x, w, h) in enumerate(((1950, 420, 300), (2380, 360, 250), (2760, 520, 330), (3300, 380, 270),
                                   (3700, 460, 310), (4180, 400, 260), (4600, 520, 320), (5140, 380, 280))):
        street += house(x, w, h, ("#f6d79a", "#f1c987", "#f9e0ad", "#eec07a")[i % 4], i)
    bg.append(layer("street", span(1, shapes=street)))

    # An obelisk and a sphinx on the way to the temple.
    bg.append(layer("obelisk", span(1, shapes=[
        poly([(5700, GROUND), (5730, 230), (5760, 200), (5790, 230), (5820, GROUND)], STONE, st(5, STONE_D)),
        poly([(5760, 200), (5790, 230), (5820, GROUND), (5780, GROUND)], "#dcb06a"),
        path(" ".join("M 5745 %d h 30 M 5752 %d a 8 8 0 1 0 16 0 a 8 8 0 1 0 -16 0" % (y, y + 35)
                      for y in range(270, 560, 80)), None, st(4, BLUE))])))

    # The temple: a sandstone hall with a cornice, painted columns and walls of hieroglyphs.
    T0 = 5960
    temple = [rect(T0, 90, R - T0, GROUND - 90, lin(0, 90, 0, GROUND, stop(0, "#f6dc9c"), stop(1, STONE)),
                   st(6, STONE_D)),
              rect(T0 - 30, 40, R - T0 + 30, 62, lin(0, 40, 0, 102, stop(0, "#ffe08a"), stop(1, "#e9b44c")),
                   st(6, STONE_D)),
              rect(T0 - 30, 102, R - T0 + 30, 14, TEAL), rect(T0 - 30, 116, R - T0 + 30, 10, BLUE),
              path(lines_d([(x, 52, x, 92) for x in range(T0, R, 46)]), None, st(5, "#c98f35", 0.6)),
              # the doorway niche behind the statue and the waterfall
              path("M 6820 %d V 180 H 7320 V %d Z" % (GROUND, GROUND), "#c98f35", st(6, STONE_D)),
              path("M 6860 %d V 220 H 7280 V %d Z" % (GROUND, GROUND), "#a8742a"),
              # winged sun over the niche
              poly([(7040, 150), (6860, 136), (6890, 166), (7040, 168)], TEAL, st(3, STONE_D)),
              poly([(7100, 150), (7280, 136), (7250, 166), (7100, 168)], TEAL, st(3, STONE_D)),
              ell(7070, 156, 26, 22, "#ff7a1a", st(4, STONE_D)),
              # the temple floor: big slabs with a painted border
              rect(T0, GROUND, R - T0, H - GROUND, lin(0, GROUND, 0, H, stop(0, "#e9c27a"), stop(1, "#f3d597"))),
              path(lines_d([(T0, y, R, y) for y in (680, 790, 930)] +
                           [(x + (60 if k % 2 else 0), y0, x + (60 if k % 2 else 0), y1)
                            for k, (y0, y1) in enumerate(((GROUND, 680), (680, 790), (790, 930), (930, H)))
                            for x in range(T0 + 120, R, 260)]), None, st(4, "#c99a4a")),
              rect(T0, GROUND, R - T0, 14, RED), rect(T0, GROUND + 14, R - T0, 8, TEAL),
              rect(T0 - 20, GROUND - 30, 40, H - GROUND + 30, STONE, st(5, STONE_D))]
    bg.append(layer("temple", span(1, shapes=temple)))

    def glyph(kind, x, y):
        c = (BLUE, RED, "#2e7d32", "#5d3a1a")[kind % 4]
        k = kind % 8
        if k == 0:  # eye
            return [path("M %s %s q 22 -16 44 0 q -22 14 -44 0 Z" % (x - 22, y), WHITE, st(3, c)),
                    ell(x, y, 6, 6, c), path("M %s %s q 0 14 -10 18" % (x - 4, y + 8), None, st(3, c))]
        if k == 1:  # bird
            return [path("M %s %s q 10 -24 26 -14 l 10 4 l -10 2 q 4 20 -14 24 l -14 6 Z" % (x - 14, y + 10), c)]
        if k == 2:  # ankh
            return [path("M %s %s a 9 11 0 1 1 0.1 0 M %s %s v 26 M %s %s h 28" % (x, y - 4, x, y - 4, x - 14,
                                                                                    y + 4), None, st(5, c))]
        if k == 3:  # water
            return [path(wave_d(x - 22, x + 22, y, 8, 11), None, st(4, c))]
        if k == 4:  # sun
            return [ell(x, y, 14, 14, "#ff7a1a", st(3, c))]
        if k == 5:  # reed leaf
            return [path("M %s %s q 10 -20 0 -40 q -12 20 0 40 Z" % (x, y + 20), "#3cb44b", st(3, "#1f7a30"))]
        if k == 6:  # snake
            return [path("M %s %s q 8 -14 16 0 t 16 0 q 6 -10 10 -20" % (x - 20, y + 6), None, st(5, c))]
        return [rrect(x - 16, y - 10, 32, 20, 6, TEAL, st(3, c))]  # a cartouche stone

    def glyph_wall(x0, x1, y0, y1, seed):
        sh = [rect(x0, y0, x1 - x0, y1 - y0, "#f9e4b0", st(5, STONE_D))]
        sh.append(path(lines_d([(x0, y, x1, y) for y in range(int(y0) + 80, int(y1), 80)]), None,
                       st(3, "#d9a856")))
        for row, y in enumerate(range(int(y0) + 40, int(y1) - 20, 80)):
            for c, x in enumerate(range(int(x0) + 40, int(x1) - 20, 70)):
                sh += glyph(int(rnd(row * 31 + c, seed) * 8), x, y)
        return sh

    walls = []
    for i, (x0, x1) in enumerate(((6060, 6540), (6700, 6790), (7350, 7450), (7610, 8070), (8230, 8700),
                                  (8860, 9150))):
        walls += glyph_wall(x0, x1, 190, 560, i + 1)
    bg.append(layer("glyph walls", span(1, shapes=walls)))

    # Columns with papyrus capitals, painted bands.
    parts[P + "Column"] = clip(1, layer("column", span(1, shapes=[
        rect(-48, 150, 96, GROUND - 150, lin(-48, 0, 48, 0, stop(0, "#fbe6b4"), stop(0.6, STONE), stop(1, "#d9a856")),
             st(5, STONE_D)),
        path("M -90 80 Q -70 150 -48 160 H 48 Q 70 150 90 80 Z", "#3cb44b", st(5, "#1f7a30")),
        path("M -60 86 Q -40 140 -20 156 M 0 80 V 156 M 60 86 Q 40 140 20 156", None, st(4, "#1f7a30")),
        rect(-96, 60, 192, 26, "#e9b44c", st(5, STONE_D)),
        rect(-48, 200, 96, 14, RED), rect(-48, 214, 96, 10, TEAL), rect(-48, 470, 96, 14, TEAL),
        rect(-48, 484, 96, 10, RED),
        path("M -20 280 q 20 -16 40 0 q -20 14 -40 0 Z M -14 360 h 28 M 0 350 v 60", None, st(5, BLUE)),
        rect(-62, GROUND - 24, 124, 28, "#e9b44c", st(5, STONE_D))])))
    for i, x in enumerate((6000, 6620, 7520, 8150, 8780)):
        bg.append(place("column %d" % i, P + "Column", x, 0))

    # Palms along the Nile and through the town.
    for i, (x, s, flip) in enumerate(((-120, 0.7, False), (240, 0.6, True), (900, 1.0, True), (1480, 1.15, False), (1820, 0.85, True),
                                      (2620, 0.9, False), (4420, 0.95, True), (5560, 1.05, False), (5900, 0.8, True))):
        bg.append(place("palm %d" % i, P + "Palm", x, GROUND + 20 if x >= 900 else 552, s, flip))

    parts[P + "Bg"] = {"frames": 1, "layers": bg}
    parts[P + "AreaViews"] = area_views([(L, GROUND + 5), (R, GROUND + 5)])

    # The night layer: the street lamps' holes and two always-lit temple torches.
    dark = dark_symbol([
        ("lamp1", 2167.55, 354.6, street_light(20, 680 - 354.6)),
        ("lamp2", 4015.3, 408.7, street_light(20, 680 - 408.7)),
        ("torch1", 6597.35, 126.25, [glow(0, 80, 260), glow(0, 470, 300, 90, 0.5)]),
        ("torch2", 7551.05, 126.25, [glow(0, 80, 260), glow(0, 470, 300, 90, 0.5)]),
        ("niche", 7070, 300, [glow(0, 0, 300, 260, 0.5)])])

    floor = floor_symbol(P, VW)
    # Furniture drawn into the world rather than placed by its table: the treasure chest on the way to the temple.
    floor["layers"].append(layer("treasureBox", span(1, name="treasureBox", symbol="ui.aiji.TreasureBox", x=5430,
                                                     y=880)))
    # The temple puzzles' loose pieces, lying on the temple floor: the rabbit's by the left bench, the dog's at the
    # right end.
    for i, (x, y, rot) in enumerate(((5990, 860, -8), (6170, 875, 6), (6350, 855, -4)), start=1):
        floor["layers"].append(layer("rabbit piece %d" % i, span(1, name="puzzleBlock1%d" % i,
                                                                  symbol="ui.aiji.PuzzleBlock1%d" % i, x=x, y=y,
                                                                  rotation=rot)))
    for i, (x, y, rot) in enumerate(((8180, 900, 5), (8360, 920, -7), (8540, 895, 4)), start=1):
        floor["layers"].append(layer("dog piece %d" % i, span(1, name="puzzleBlock2%d" % i,
                                                               symbol="ui.aiji.PuzzleBlock2%d" % i, x=x, y=y,
                                                               rotation=rot)))
    syms = {"ui.aiji.AiJi": floor, "ui.aiji.AiJiDark": dark}
    syms.update(parts)
    return syms


write("world-aiji.json", egypt())
