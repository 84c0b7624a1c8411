#!/usr/bin/env python3
# Generates world-nanji.json: Antarctica's floor ui.nanji.NanJi and night layer ui.nanji.NanJiDark (helper clips
# NanJiArt_*).
# Snow and ice, the wooden cabin's yard at the left, icebergs on the penguins' sea along the back, an ice cliff at
# the right end; an aurora at night.
from worldlib import *  # noqa: F401,F403

begin()


def antarctica():
    P, VW = "NanJiArt_", WIDTHS["nanji"]
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    GROUND, HORIZON = 560, 440
    SUN_X = 420    # the sun and the moon over the cabin's yard at the left end, away from the day/night switch
    assert SUN_X <= SKY_BODY_MAX_X
    ICE_D, SNOW_SH = "#8fc9ea", "#dcefff"

    parts[P + "Penguin"] = clip(1, layer("penguin", span(1, shapes=[
        ell(-22, -4, 24, 10, "#ff9f1c", st(3, "#e07b00")), ell(22, -4, 24, 10, "#ff9f1c", st(3, "#e07b00")),
        path("M -50 -118 Q -92 -80 -74 -34 Q -58 -66 -46 -92 Z", "#263238"),
        path("M 50 -118 Q 92 -80 74 -34 Q 58 -66 46 -92 Z", "#263238"),
        ell(0, -82, 60, 80, "#263238", st(4, "#11181c")), ell(0, -68, 42, 62, WHITE),
        ell(-17, -128, 11, 12, WHITE), ell(17, -128, 11, 12, WHITE),
        ell(-15, -127, 5, 6, "#11181c"), ell(15, -127, 5, 6, "#11181c"),
        poly([(-12, -112), (12, -112), (0, -96)], "#ff9f1c", st(2, "#e07b00")),
        ell(-30, -104, 9, 6, col("#ff8a80", 0.7)), ell(30, -104, 9, 6, col("#ff8a80", 0.7))])))
    parts[P + "Pine"] = clip(1, layer("pine", span(1, shapes=[
        rect(-16, -60, 32, 64, "#6e4a1f", st(4, "#4a3012")),
        poly([(-130, -60), (0, -230), (130, -60)], "#2e7d5b", st(5, "#1b4d38")),
        poly([(-105, -170), (0, -330), (105, -170)], "#35906a", st(5, "#1b4d38")),
        poly([(-75, -280), (0, -420), (75, -280)], "#3da378", st(5, "#1b4d38")),
        path("M -130 -60 Q -60 -90 0 -70 Q 60 -96 130 -60 L 100 -90 Q 0 -120 -100 -90 Z", WHITE),
        path("M -105 -170 Q -40 -200 0 -186 Q 50 -206 105 -170 L 80 -200 Q 0 -226 -80 -200 Z", WHITE),
        path("M -40 -350 L 0 -420 L 40 -350 Q 0 -370 -40 -350 Z", WHITE)])))
    parts[P + "Berg"] = clip(1, layer("berg", span(1, shapes=[
        path("M -200 0 L -150 -110 L -80 -150 L -20 -260 L 60 -180 L 120 -200 L 200 0 Z",
             lin(0, -260, 0, 0, stop(0, WHITE), stop(1, "#d8f0ff")), st(5, ICE_D)),
        path("M -20 -260 L 10 -120 L 60 -180 L 120 -200 L 200 0 L 40 0 L 10 -120", col("#a8daf5", 0.7)),
        path(wave_d(-230, 230, 8, 8, 46), None, st(5, WHITE, 0.8))])))

    # ---- sky strips: sky, far ice mountains, the sea with icebergs; stars and an aurora at night ----
    def far(day):
        m1, m2, sh_ = ("#f3fbff", "#e2f3ff", "#bfe3f7") if day else ("#5a6a9a", "#4a5a88", "#3a4776")
        sea_t, sea_b = ("#2f9fe0", "#1565c0") if day else ("#16306a", "#0b1d48")
        out = []
        for k, (x, w, h) in enumerate(((200, 900, 300), (1500, 1100, 380), (2900, 900, 260), (4100, 1200, 360),
                                       (5500, 1000, 300), (6600, 900, 280))):
            out.append(path("M %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
                r(x - w / 2), HORIZON, r(x - w * 0.15), r(HORIZON - h * 0.7), r(x), r(HORIZON - h),
                r(x + w * 0.2), r(HORIZON - h * 0.75), r(x + w / 2), HORIZON), m1 if k % 2 else m2, st(4, sh_)))
            out.append(path("M %s %s L %s %s L %s %s Z" % (r(x), r(HORIZON - h), r(x + w * 0.2), r(HORIZON - h * 0.75),
                                                           r(x + w / 2), HORIZON), sh_))
        out.append(rect(L, HORIZON, W, H - HORIZON, lin(0, HORIZON, 0, GROUND + 60, stop(0, sea_t), stop(1, sea_b))))
        out.append(path(" ".join(wave_d(x, x + 160, y, 5, 40) for y in (470, 510) for x in range(int(L), int(R), 520)),
                        None, st(4, WHITE, 0.5 if day else 0.2)))
        return out

    def aurora():
        bands = []
        for k, (y, c1, c2, a) in enumerate(((120, "#39ff9a", "#39c6ff", 0.6), (230, "#7dffb0", "#3fe0c0", 0.45),
                                            (60, "#5affd0", "#ff6bd6", 0.35))):
            d = "M %s %s" % (L, y)
            x, i = L, 0
            while x < R:
                d += " q %s %s %s 0" % (r(300), r(-90 if (i + k) % 2 else 90), r(600))
                x += 600
                i += 1
            d2 = d + " L %s %s" % (r(x), r(y + 110))
            xx = x
            while xx > L:
                d2 += " q %s %s %s 0" % (r(-300), r(60 if i % 2 else -60), r(-600))
                xx -= 600
                i -= 1
            d2 += " Z"
            bands.append(path(d2, lin(0, y - 90, 0, y + 110, stop(0, c1, a), stop(0.6, c2, a * 0.5),
                                      stop(1, c2, 0))))
        return bands

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#5ec8f7", "#b8ecff", "#eefaff")] + sun(SUN_X, 130) +
                                     far(True)))]
    day += clouds(L, R, 1250, (130, 220, 170), (0.38, 0.3))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#071433", "#14285e", "#2a3f80")] +
                                       stars(L, R, 20, HORIZON - 60, 240, 13.0) + aurora() + moon(SUN_X, 130) +
                                       far(False)))]
    for i, (x, sc) in enumerate(((900, 0.5), (2400, 0.7), (3900, 0.45), (5200, 0.6), (6500, 0.5))):
        day.append(place("berg %d" % i, P + "Berg", x, 520, sc, i % 2 == 1))
        night.append(place("berg %d" % i, P + "Berg", x, 520, sc, i % 2 == 1, alpha=0.55))
    for i, (x, y) in enumerate(((1800, 530), (3200, 535), (4500, 528))):
        day.append(place("swimmer %d" % i, P + "Penguin", x, y, 0.3, i % 2 == 1))
    sky_symbols(parts, P, day, night)

    # ---- the scenery ----
    bg = []
    bg.append(layer("snow", span(1, shapes=[
        path(band_d(L, R, GROUND - 10, H, 22, 500, 5), lin(0, GROUND, 0, H, stop(0, "#f4fbff"), stop(1, "#e2f2ff")),
             st(5, ICE_D)),
        path(" ".join("M %s %s q 90 -26 180 0" % (r(L + W * rnd(i, 91)), r(680 + 380 * rnd(i, 92))) for i in range(40)),
             None, st(5, "#c6e4f7")),
        path(dots_d([(L + W * rnd(i, 93), 620 + 440 * rnd(i, 94), 5) for i in range(40)]), "#ffffff"),
        *[path("M %s %s q %s -%s %s 0 Z" % (r(x - w / 2), r(y), r(w / 2), r(w * 0.22), r(w)), "#eaf6ff",
               st(4, "#bfe0f5")) for x, y, w in ((300, 1090, 700), (2300, 1090, 900), (3700, 1090, 600),
                                                  (4900, 1090, 800), (6300, 1090, 700), (1500, 760, 300),
                                                  (3300, 700, 260), (5600, 740, 280))]])))
    # The cabin's yard: a wooden fence, snowy pines and a woodpile.
    yard = [rect(-400, 470, 2000, 14, "#a86b35", st(3, "#5d3a1a")), rect(-400, 510, 2000, 14, "#a86b35",
                                                                      st(3, "#5d3a1a"))]
    yard += [path(" ".join("M %s 560 V 450 l 16 -16 l 16 16 V 560 Z" % x for x in range(-390, 1600, 90)),
                  "#c48a4a", st(4, "#5d3a1a")),
             path(" ".join("M %s 450 l 16 -16 l 16 16 Z" % x for x in range(-390, 1600, 90)), WHITE),
             # the woodpile
             path(dots_d([(1700 + k * 46, 530 - row * 40, 22) for row in range(3) for k in range(4 - row)]),
                  "#c48a4a", st(4, "#5d3a1a")),
             path(dots_d([(1700 + k * 46, 530 - row * 40, 9) for row in range(3) for k in range(4 - row)]),
                  "#f0c98a"),
             path("M 1670 450 Q 1760 400 1850 450 Z", WHITE, st(3, ICE_D))]
    bg.append(layer("yard", span(1, shapes=yard)))
    for i, (x, sc) in enumerate(((-300, 1.0), (1600, 0.85), (1480, 0.65), (2500, 0.7), (4750, 0.8), (5150, 0.6))):
        bg.append(place("pine %d" % i, P + "Pine", x, GROUND + 20, sc))
    # Ice blocks along the back, and the ice cliff at the right end.
    bg.append(layer("ice", span(1, shapes=[
        path("M 2750 %d L 2790 470 L 2880 440 L 2960 490 L 3000 %d Z" % (GROUND, GROUND), "#eaf8ff", st(5, ICE_D)),
        path("M 3950 %d L 3990 480 L 4080 460 L 4120 %d Z" % (GROUND, GROUND), "#eaf8ff", st(5, ICE_D)),
        path("M 5850 %d L 5900 300 L 6050 240 L 6200 270 L 6420 200 L 6650 240 L %s 220 L %s %d Z" % (
            GROUND + 10, R, R, GROUND + 10), lin(0, 200, 0, GROUND, stop(0, WHITE), stop(1, "#cfeaff")),
             st(6, ICE_D)),
        path("M 5950 380 L 6100 400 M 6300 330 L 6500 350 M 6600 420 L 6800 400 M 6000 480 L 6200 500", None,
             st(5, "#a8daf5")),
        path(" ".join("M %s %s l 12 0 l -6 40 Z" % (x, y) for x, y in ((5920, 300), (6080, 246), (6240, 268),
                                                                   (6440, 206), (6680, 240))), "#dff4ff",
             st(3, ICE_D))])))
    # Penguins waving from the ice cliff's top: they are part of the far view of the penguins' sea.
    for i, (x, y, sc) in enumerate(((6130, 262, 0.45), (6520, 222, 0.4))):
        bg.append(place("penguin %d" % i, P + "Penguin", x, y, sc, i % 2 == 0))

    parts[P + "Bg"] = {"frames": 1, "layers": bg}
    parts[P + "AreaViews"] = area_views([(L, GROUND + 5), (R, GROUND + 5)])

    dark = dark_symbol([
        ("lamp1", 832.15, 459.9, [glow(0, 240, 520, 400, 0.8)]),
        ("lamp2", 5925.5, 845.85, [glow(0, -60, 360, 320), glow(0, -40, 170, 170)]),
        ("aurora", 0, 0, [rect(L, 0, W, 420, lin(0, 0, 0, 420, stop(0, WHITE, 0.7), stop(1, WHITE, 0)))])])

    world = floor_symbol(P, VW)
    # The two roasting sticks by the campfire; the world makes them scene items of its floor.
    for name, x, y in (("stick1", 5790, 880), ("stick2", 6080, 870)):
        world["layers"].append(layer(name, span(1, name=name, symbol="ui.nanji.MianHuaShuZhi" + name[-1], x=x, y=y)))
    syms = {"ui.nanji.NanJi": world, "ui.nanji.NanJiDark": dark}
    syms.update(parts)
    return syms


write("world-nanji.json", antarctica())
