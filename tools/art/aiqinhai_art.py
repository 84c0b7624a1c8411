#!/usr/bin/env python3
# Generates world-aiqinhai.json: the Aegean island's floor ui.aiqinhai.AiQinHai and night layer
# ui.aiqinhai.AiQinHaiDark (helper clips AiQinHaiArt_*).
# Rocks and a lighthouse at the left end, the white village with blue domes climbing the hill in the middle, a sandy
# beach and the open sea at the right end, where the boat lies.
from worldlib import *  # noqa: F401,F403

begin()


def aegean():
    P, VW = "AiQinHaiArt_", WIDTHS["aiqinhai"]
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    BLUE, BLUE_D, WALL_D = "#1f6fd1", "#164a96", "#9fc3e6"
    GROUND, HORIZON = 590, 430
    SUN_X = 330    # the sun and the moon by the lighthouse at the left end, away from the day/night switch
    assert SUN_X <= SKY_BODY_MAX_X
    SHORE = [(8330, GROUND - 30), (8420, 700), (8520, 860), (8600, H)]

    parts[P + "Palm"] = clip(1, layer("palm", span(1, shapes=palm_art(h=380, lean=-30))))
    TERRACE = [rect(-150, -4, 300, 70, "#f4f8fc", st(4, WALL_D)), rect(-150, -4, 300, 8, BLUE)]
    parts[P + "House"] = clip(1, layer("house", span(1, shapes=TERRACE + [
        rect(-90, -150, 180, 150, WHITE, st(5, WALL_D)),
        rect(-100, -162, 200, 16, "#f4f8fc", st(4, WALL_D)),
        path("M -30 0 V -70 A 30 30 0 0 1 30 -70 V 0 Z", BLUE, st(4, BLUE_D)),
        rrect(-74, -122, 34, 40, 6, BLUE, st(3, BLUE_D)), rrect(40, -122, 34, 40, 6, BLUE, st(3, BLUE_D)),
        path("M -57 -122 V -82 M 57 -122 V -82", None, st(3, "#8fdcff"))])))
    parts[P + "DomeHouse"] = clip(1, layer("house", span(1, shapes=TERRACE + [
        path("M -80 -170 A 80 76 0 0 1 80 -170 Z", lin(0, -246, 0, -170, stop(0, "#3f8ff0"), stop(1, BLUE)),
             st(5, BLUE_D)),
        path("M -50 -210 A 60 40 0 0 1 -10 -236", None, st(8, WHITE, 0.5)),
        rect(-3, -280, 6, 36, BLUE_D), rect(-14, -268, 28, 6, BLUE_D),
        rect(-110, -170, 220, 170, WHITE, st(5, WALL_D)),
        rect(-118, -182, 236, 16, "#f4f8fc", st(4, WALL_D)),
        path("M -34 0 V -80 A 34 34 0 0 1 34 -80 V 0 Z", BLUE, st(4, BLUE_D)),
        path("M -86 -96 V -130 A 18 18 0 0 1 -50 -130 V -96 Z M 50 -96 V -130 A 18 18 0 0 1 86 -130 V -96 Z",
             "#8fdcff", st(4, BLUE))])))
    parts[P + "Chapel"] = clip(1, layer("chapel", span(1, shapes=[
        rect(-60, -300, 120, 110, WHITE, st(5, WALL_D)),
        path("M -60 -300 A 60 40 0 0 1 60 -300 Z", BLUE, st(5, BLUE_D)),
        path("M -30 -190 V -250 A 30 30 0 0 1 30 -250 V -190 Z", col(BLUE_D, 0.25)),
        ell(0, -238, 16, 16, "#ffd23f", st(3, "#b38600")),
        rect(-3, -370, 6, 40, BLUE_D), rect(-16, -356, 32, 6, BLUE_D),
        rect(-130, -190, 260, 190, WHITE, st(5, WALL_D)),
        path("M -40 0 V -90 A 40 40 0 0 1 40 -90 V 0 Z", BLUE, st(4, BLUE_D)),
        ell(-86, -110, 20, 20, "#8fdcff", st(4, BLUE)), ell(86, -110, 20, 20, "#8fdcff", st(4, BLUE))])))
    parts[P + "Flowers"] = clip(1, layer("flowers", span(1, shapes=[
        path("M -60 0 Q -40 -60 0 -40 Q 40 -80 70 -10 Z", "#3cb44b", st(3, "#1f7a30")),
        path(dots_d([(-40, -30, 14), (-12, -46, 16), (20, -52, 14), (44, -34, 15), (0, -20, 13), (30, -14, 12)]),
             "#ff5fa2", st(3, "#c2185b")),
        path(dots_d([(-20, -36, 5), (24, -40, 5), (40, -22, 4)]), "#ffd6ec")])))

    # ---- sky strips: sky, sun or moon, the sea down to the bottom, far islands and boats ----
    def sea(day):
        top, bot = ("#2ab0f0", "#0d5bb5") if day else ("#1b3a7a", "#0a1f4a")
        isle, isle_d = ("#c9b48a", "#8d7a55") if day else ("#2c3a66", "#1d2748")
        sh = [rect(L, HORIZON, W, H - HORIZON, lin(0, HORIZON, 0, H, stop(0, top), stop(1, bot)))]
        for x, w, h in ((300, 500, 60), (2600, 700, 90), (5200, 420, 50), (7100, 600, 80)):
            sh.append(path("M %s %s Q %s %s %s %s Z" % (x - w / 2, HORIZON + 2, x, HORIZON - h * 2, x + w / 2,
                                                        HORIZON + 2), isle, st(3, isle_d)))
        sh.append(path(" ".join(wave_d(x, x + 200, y, 6, 50) for y in range(HORIZON + 40, H, 70)
                                for x in range(int(L) + (y % 3) * 170, int(R), 700)), None,
                       st(4, WHITE, 0.55 if day else 0.2)))
        return sh

    def sail(x, y, s, day):
        c = WHITE if day else "#8a9bc8"
        return [path("M %s %s l %s 0 l %s %s l %s 0 Z" % (x - 40 * s, y, 80 * s, -12 * s, 16 * s, -56 * s),
                     "#e4572e" if day else "#4a3a5a"),
                poly([(x, y - 6 * s), (x, y - 90 * s), (x + 40 * s, y - 10 * s)], c)]

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#3db7f5", "#8fdcff", "#dff7ff")] + sun(SUN_X, 150) +
                                     sea(True) + sail(1700, HORIZON + 20, 0.6, True) + sail(6600, HORIZON + 30, 0.5,
                                                                                              True)))]
    day += clouds(L, R, 1200, (110, 200, 150, 240), (0.4, 0.3, 0.34))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#0b1a4a", "#23397a", "#3a4f9a")] +
                                       stars(L, R, 20, HORIZON - 40, 260, 7.0) + moon(SUN_X, 150) +
                                       [path("M %s 450 h 60 M %s 500 h 100 M %s 560 h 140 M %s 620 h 80" % (SUN_X - 30, SUN_X - 50, SUN_X - 70, SUN_X - 40),
                                             None, st(8, "#fff3b8", 0.5))] + sea(False) +
                                       sail(1700, HORIZON + 20, 0.6, False)))]
    sky_symbols(parts, P, day, night)

    # ---- the scenery ----
    bg = []
    # The hill behind the village.
    bg.append(layer("hill", span(1, shapes=[
        path("M 1300 %d Q 1900 420 2600 330 Q 3300 210 4200 250 Q 5200 190 5900 300 Q 6500 380 7000 %d Z" % (
            GROUND, GROUND), lin(0, 190, 0, GROUND, stop(0, "#e7cf9a"), stop(1, "#d9b97a")), st(5, "#b0905a")),
        path("M 3500 260 Q 3700 240 3900 262 M 4600 232 Q 4900 212 5200 232 M 2400 380 Q 2600 350 2800 372",
             None, st(4, "#b0905a", 0.6))])))
    for i, (x, y, sym, sc, flip) in enumerate((
            (2100, 520, "House", 0.9, False), (2350, 470, "DomeHouse", 0.8, False), (2950, 380, "House", 0.8, True),
            (3250, 330, "DomeHouse", 0.9, False), (3600, 300, "House", 0.85, False), (4000, 290, "Chapel", 0.8, False),
            (4450, 280, "House", 0.8, True), (4750, 260, "DomeHouse", 0.85, True), (5150, 270, "House", 0.85, False),
            (5450, 300, "Chapel", 0.75, True), (6050, 380, "DomeHouse", 0.8, False), (6400, 430, "House", 0.8, True),
            (2700, 540, "DomeHouse", 1.0, True), (3400, 520, "House", 1.0, False), (3950, 560, "DomeHouse", 1.05,
                                                                                       False),
            (4700, 540, "House", 1.0, True), (6150, 570, "DomeHouse", 1.0, False), (6600, 560, "House", 0.95, False),
            (1650, 585, "Chapel", 1.1, False))):
        bg.append(place("house %d" % i, P + sym, x, y, sc, flip))
    for i, (x, y) in enumerate(((2220, 522), (3140, 540), (4250, 560), (5000, 545), (6330, 572), (1780, 590))):
        bg.append(place("flowers %d" % i, P + "Flowers", x, y, 1.1))

    # Rocks and a lighthouse at the left end, with a small beach.
    bg.append(layer("rocks", span(1, shapes=[
        path("M %s %d L %s 380 Q -300 300 -180 350 Q -100 300 20 400 Q 120 380 200 %d Z" % (L, GROUND + 40, L,
                                                                                           GROUND + 10),
             lin(0, 300, 0, GROUND, stop(0, "#a39a8f"), stop(1, "#7d746b")), st(6, "#5a524a")),
        path("M -300 420 L -240 470 M -120 380 L -80 440 M 60 440 L 100 500", None, st(5, "#5a524a", 0.6)),
        # the lighthouse
        poly([(-250, 330), (-230, 130), (-170, 130), (-150, 330)], WHITE, st(5, WALL_D)),
        path("M -246 290 L -154 290 L -158 250 L -242 250 Z M -238 190 L -162 190 L -165 160 L -235 160 Z",
             "#e4572e"),
        rect(-226, 92, 52, 40, "#ffe27a", st(4, BLUE_D)),
        path("M -236 92 L -200 56 L -164 92 Z", BLUE, st(4, BLUE_D)),
        rect(-240, 128, 80, 8, BLUE_D)])))
    # The ground: a whitewashed terrace through the village, sand at both ends, the shore at the right.
    sx = " ".join("L %s %s" % p_ for p_ in SHORE)
    bg.append(layer("ground", span(1, shapes=[
        path("M %s %d L 8300 %d %s L %s %s Z" % (L, GROUND - 20, GROUND - 20, sx, L, H),
             lin(0, GROUND, 0, H, stop(0, "#f6e2b4"), stop(1, "#f0d59a"))),
        path("M 1000 %d L 6900 %d L 6960 %d Q 6700 740 6500 760 L 1300 760 Q 980 740 1000 %d Z" % (
            GROUND - 16, GROUND - 16, GROUND + 60, GROUND - 16),
             lin(0, GROUND, 0, 760, stop(0, "#fbfbf6"), stop(1, "#e6edf4")), st(5, WALL_D)),
        path(" ".join("M %s %s a 20 12 0 1 0 40 0 a 20 12 0 1 0 -40 0" % (x + (60 if k % 2 else 0), y)
                      for k, y in enumerate((620, 670, 720)) for x in range(1100, 6700, 120)), None,
             st(3, "#b9d3ee")),
        rect(1000, GROUND - 26, 5900, 14, BLUE),
        path("%s" % " ".join("M %s %s L %s %s" % (SHORE[i] + SHORE[i + 1]) for i in range(len(SHORE) - 1)), None,
             st(16, WHITE, 0.9)),
        path(dots_d([(x, y, 3) for x, y in ((7000, 800), (7200, 700), (7500, 960), (7900, 860), (8100, 700),
                                            (400, 900), (150, 760), (600, 1000), (7600, 660), (7300, 1040))]),
             "#d9b97a")])))
    # Surf along the back of the sand, starfish and pebbles on the beaches.
    bg.append(layer("beach", span(1, shapes=[
        path(wave_d(L, 8300, GROUND - 20, 8, 70), None, st(8, WHITE, 0.9)),
        *[poly([(x + px, y + py) for px, py in star_pts(5, 30 * sc, 13 * sc, -90 + 20 * k)], c, st(3, "#c2410c"))
          for k, (x, y, sc, c) in enumerate(((260, 860, 1.0, "#ff8a3d"), (620, 980, 0.8, "#ff5a5f"),
                                              (7450, 1000, 0.9, "#ff8a3d"), (8000, 760, 0.7, "#ffb13d")))],
        path("M -120 720 Q -80 680 -20 700 Q 20 690 40 730 Z M 760 690 Q 790 660 830 676 Q 860 690 850 708 Z",
             "#a39a8f", st(4, "#5a524a"))])))
    # Palms on the beach and by the houses (the tall palms of the table shake; these only sway in the wind).
    for i, (x, y, sc, flip) in enumerate(((700, GROUND, 0.9, False), (1450, GROUND, 0.8, True),
                                          (7300, GROUND, 1.0, True), (8150, GROUND, 0.85, False))):
        bg.append(place("palm %d" % i, P + "Palm", x, y, sc, flip))
    # A few sea rocks at the shore.
    bg.append(layer("sea rocks", span(1, shapes=[
        path("M 8560 640 Q 8600 560 8680 590 Q 8740 560 8780 650 Z", "#8d857c", st(5, "#5a524a")),
        path("M 9000 760 Q 9060 680 9150 720 Q 9210 700 9240 780 Z", "#8d857c", st(5, "#5a524a")),
        path(wave_d(8540, 8800, 650, 8, 60) + " " + wave_d(8980, 9260, 782, 8, 70), None, st(5, WHITE))])))

    parts[P + "Bg"] = {"frames": 1, "layers": bg}
    # The sea left of the drop limit (MAX_X 8513) below the shore's diagonal: bands that push a dropped item left
    # onto the sand.
    def shore_x(y):
        for (x0, y0), (x1, y1) in zip(SHORE, SHORE[1:]):
            if y0 <= y <= y1:
                return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
        return SHORE[-1][0]

    SEA_LIMIT = 8513
    sea = []
    for i, y in enumerate(range(GROUND - 20, 860, 40)):
        x0 = shore_x(y)
        sea.append(layer("sea %d" % i, span(1, symbol="ui.disableShapes.Disable2Left", x=x0, y=y,
                                            scaleX=(SEA_LIMIT + 200 - x0) / 100, scaleY=0.4)))
    parts[P + "AreaViews"] = area_views([(L, GROUND + 5), (R, GROUND + 5)], sea)

    def lamp(y):
        return street_light(-170, 740 - y)

    dark = dark_symbol([
        ("lamp1", 413.75, 552.15, lamp(552.15)),
        ("lamp4", 4811, 562.65, lamp(562.65)),
        ("lamp5", 6393.3, 552.15, lamp(552.15)),
        ("lighthouse", -200, 112, [glow(0, 0, 160), poly([(0, -10), (700, -120), (700, 120), (0, 10)],
                                                          lin(0, 0, 700, 0, stop(0, WHITE, 0.7),
                                                              stop(1, WHITE, 0)))]),
        ("windows", 0, 0, [glow(x, y, 90, 70, 0.6) for x, y in ((2350, 370), (3250, 220), (4750, 150),
                                                                (6050, 280), (3950, 450), (6150, 460))])])

    syms = {"ui.aiqinhai.AiQinHai": floor_symbol(P, VW), "ui.aiqinhai.AiQinHaiDark": dark}
    syms.update(parts)
    return syms


write("world-aiqinhai.json", aegean())
