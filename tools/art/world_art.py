#!/usr/bin/env python3
# Generates the four destination worlds' floors and night layers: world-aiji.json (Egypt), world-aiqinhai.json
# (the Aegean island), world-amazon.json (the Amazon forest) and world-nanji.json (Antarctica).
# Each floor has the children the floor base reads: `areaViews` (the back edge), `bg` (the scenery, cut into
# bitmap strips, clear where the sky shows), `dayNightView` (the `dayView` and `nightView` sky strips) and the
# day/night switch. Art spans the world's width plus the 400-unit margin on either side; x is the table position.
# The night layers hold light holes named after their lamps (closed until switched) and always-open glows.
import math

from artlib import *  # noqa: F401,F403

begin()

H = 1090          # the scene's height (the strips are cut from the top 1080)
MARGIN = 400      # art reaches this far past each end
WHITE = "#ffffff"


def eo(shape):
    shape["evenOdd"] = True
    return shape


def dots_d(pts):  # many small circles as one path: (x, y, radius)
    return " ".join("M %s %s a %s %s 0 1 0 %s 0 a %s %s 0 1 0 %s 0" % (
        r(x - s), r(y), r(s), r(s), r(2 * s), r(s), r(s), r(-2 * s)) for x, y, s in pts)


def lines_d(segs):
    return " ".join("M %s %s L %s %s" % tuple(r(v) for v in s) for s in segs)


def wave_d(x0, x1, y, amp, step):  # an open wavy line
    d = "M %s %s" % (r(x0), r(y))
    x = x0
    while x < x1:
        d += " q %s %s %s 0" % (r(step / 2), r(-amp), r(step))
        x += step
    return d


def band_d(x0, x1, top, bottom, amp, step, seed=0):  # a filled band with a bumpy top edge
    d = "M %s %s" % (r(x0), r(bottom))
    d += " L %s %s" % (r(x0), r(top))
    x, i = x0, seed
    while x < x1:
        nx = min(x + step, x1)
        a = amp * (0.6 + 0.4 * math.sin(i * 1.7))
        d += " Q %s %s %s %s" % (r((x + nx) / 2), r(top - a * (1 if i % 2 == 0 else -0.4)), r(nx), r(top))
        x = nx
        i += 1
    d += " L %s %s Z" % (r(x1), r(bottom))
    return d


def rnd(i, k=1.0):  # a fixed pseudo-random number in [0, 1): the art is the same at every run
    v = math.sin(i * 12.9898 + k * 78.233) * 43758.5453
    return v - math.floor(v)


def stars(x0, x1, y0, y1, n, seed):
    pts = [(x0 + (x1 - x0) * rnd(i, seed), y0 + (y1 - y0) * rnd(i, seed + 1.3), 2 + 3 * rnd(i, seed + 2.1))
           for i in range(n)]
    twinkles = [(x0 + (x1 - x0) * rnd(i, seed + 5), y0 + (y1 - y0) * rnd(i, seed + 6)) for i in range(n // 12)]
    return [path(dots_d(pts), "#fff8d6")] + [
        poly([(x + px, y + py) for px, py in star_pts(4, 14, 3.5)], "#fffbe8") for x, y in twinkles]


def moon(x, y, rr=70):
    return [ell(x, y, rr * 2.2, rr * 2.2, rad(x, y, rr * 0.8, x, y, rr * 2.2, stop(0, "#fff6c8", 0.35),
                                                   stop(1, "#fff6c8", 0))),
            ell(x, y, rr, rr, "#fff3b8", st(4, "#e8d27a")),
            ell(x - rr * 0.3, y - rr * 0.2, rr * 0.18, rr * 0.18, "#efe0a0"),
            ell(x + rr * 0.35, y + rr * 0.3, rr * 0.24, rr * 0.24, "#efe0a0"),
            ell(x + rr * 0.2, y - rr * 0.45, rr * 0.12, rr * 0.12, "#efe0a0")]


def sun(x, y, rr=80):
    rays = " ".join("M %s %s L %s %s" % (r(x + math.cos(a) * rr * 1.3), r(y + math.sin(a) * rr * 1.3),
                                         r(x + math.cos(a) * rr * 1.75), r(y + math.sin(a) * rr * 1.75))
                    for a in (math.radians(d) for d in range(0, 360, 30)))
    return [ell(x, y, rr * 2.4, rr * 2.4, rad(x, y, rr, x, y, rr * 2.4, stop(0, "#fff3a0", 0.55),
                                                stop(1, "#fff3a0", 0))),
            path(rays, None, st(12, "#ffc93c")),
            ell(x, y, rr, rr, "#ffd23f", st(6, "#ffa000")),
            ell(x - rr * 0.35, y - rr * 0.35, rr * 0.25, rr * 0.18, col(WHITE, 0.6))]


def sky_rect(x0, x1, bottom, top_c, mid_c, low_c):
    return rect(x0, 0, x1 - x0, bottom, lin(0, 0, 0, bottom, stop(0, top_c), stop(0.65, mid_c), stop(1, low_c)))


def clouds(x0, x1, step, ys, scales, alpha=1.0, seed=0):
    lys = []
    for i, x in enumerate(range(int(x0) + 150, int(x1), step)):
        y = ys[i % len(ys)]
        s = scales[i % len(scales)]
        lys.append(layer("cloud %d" % i, span(1, symbol="ShellArt_Cloud", x=x + 80 * rnd(i, seed), y=y, scale=s,
                                              alpha=alpha)))
    return lys


def place(name, symbol, x, y, scale=1.0, flip=False, rotation=0, alpha=1.0):
    kw = {"x": x, "y": y}
    if flip:
        kw["scaleX"], kw["scaleY"] = -scale, scale
    elif scale != 1:
        kw["scale"] = scale
    if rotation:
        kw["rotation"] = rotation
    if alpha != 1:
        kw["alpha"] = alpha
    return layer(name, span(1, symbol=symbol, **kw))


# ---------- night-layer holes ----------
def glow(cx, cy, rx, ry=None, a=1.0):
    ry = rx if ry is None else ry
    return ell(cx, cy, rx, ry, rad(cx, cy, 0, cx, cy, max(rx, ry), stop(0, WHITE, a), stop(0.45, WHITE, a * 0.7),
                                   stop(1, WHITE, 0)))


def cone(top_y, bottom_y, top_hw, bottom_hw, a):
    return poly([(-top_hw, top_y), (top_hw, top_y), (bottom_hw, bottom_y), (-bottom_hw, bottom_y)],
                lin(0, top_y, 0, bottom_y, stop(0, WHITE, a), stop(1, WHITE, 0)))


def street_light(head_y, ground_y, rr=260):
    # A glow round the lamp's head and a soft cone of light down to a pool on the ground.
    return [cone(head_y, ground_y, 60, 300, 0.45), glow(0, head_y, rr), glow(0, ground_y, 330, 90, 0.6)]


def fire_light(rr=380):
    return [glow(0, 0, rr, rr * 0.85), glow(0, -40, rr * 0.5, rr * 0.5)]


def dark_symbol(holes):
    # holes: (name, x, y, shapes); the night-layer base moves every child right by the margin.
    return {"frames": 1, "layers": [layer(n, span(1, name=n, x=x, y=y, shapes=s)) for n, x, y, s in holes]}


def area_views(pts, extra=()):
    # The foot of the back scenery as back-edge segments (each a DisableLine, its marks 100 apart, turned and
    # stretched from one point to the next); the floor reads and removes them.
    lys = []
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        ln = math.hypot(x1 - x0, y1 - y0)
        lys.append(layer("back edge %d" % (i + 1), span(1, symbol="ui.disableShapes.DisableLine", x=x0, y=y0,
                                                        scaleX=ln / 100, rotation=math.degrees(math.atan2(y1 - y0,
                                                                                                        x1 - x0)))))
    return {"frames": 1, "layers": lys + list(extra)}


def floor_symbol(prefix, view_width):
    # The floor base turns these into its layers: sky strips, then the switch, then the scenery strips.
    return clip(1,
                layer("areaViews", span(1, name="areaViews", symbol=prefix + "AreaViews")),
                layer("bg", span(1, name="bg", symbol=prefix + "Bg")),
                layer("dayNightView", span(1, name="dayNightView", symbol=prefix + "DayNightView")),
                layer("dayNightSwitcher", span(1, name="dayNightSwitcher", symbol="ui.shiwai.DayNightSwitcher",
                                               x=view_width - 1400, y=150)))


def sky_symbols(parts, prefix, day_layers, night_layers):
    parts[prefix + "DayView"] = {"frames": 1, "layers": day_layers}
    parts[prefix + "NightView"] = {"frames": 1, "layers": night_layers}
    parts[prefix + "DayNightView"] = clip(1,
                                          layer("day", span(1, name="dayView", symbol=prefix + "DayView")),
                                          layer("night", span(1, name="nightView", symbol=prefix + "NightView")))


# ---------- pieces shared by several worlds (each world keeps its own copy under its own prefix) ----------
def palm_art(trunk="#b07a3a", trunk_d="#6e4a1f", leaf="#3cb44b", leaf_d="#1f7a30", h=420, lean=40):
    # A palm about h tall from its foot at (0, 0), leaning right by `lean` at the crown.
    tx, ty = lean, -h
    trunk_d_ = "M -22 0 Q %s %s %s %s L %s %s Q %s %s 22 0 Z" % (
        r(lean * 0.1 - 16), r(-h * 0.5), r(tx - 12), r(ty), r(tx + 12), r(ty), r(lean * 0.1 + 20), r(-h * 0.5))
    rings = lines_d([(lean * (k / 8) ** 1.6 - 18 + 2 * k * 0.2, -h * k / 8, lean * (k / 8) ** 1.6 + 18 - k * 0.3,
                      -h * k / 8 - 10) for k in range(1, 8)])
    fronds = []
    for i, (ang, ln) in enumerate(((-170, 230), (-135, 210), (-95, 150), (-50, 220), (-12, 240), (20, 200),
                                   (160, 200), (200, 190))):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * ln, ty + math.sin(a) * ln * 0.8 + (40 if abs(ang) > 100 or ang > 0 else 0)
        nx, ny = -math.sin(a), math.cos(a)
        mx, my = (tx + ex) / 2, (ty + ey) / 2 - 30
        d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            r(tx), r(ty), r(mx + nx * 44), r(my + ny * 44), r(ex), r(ey), r(mx - nx * 10), r(my - ny * 10), r(tx),
            r(ty))
        fronds.append(path(d, leaf if i % 2 == 0 else "#5cc94f", st(4, leaf_d)))
    return ([path(trunk_d_, lin(-22, 0, 22, 0, stop(0, trunk), stop(1, trunk_d)), st(4, trunk_d)),
             path(rings, None, st(4, trunk_d, 0.6))] + fronds +
            [ell(tx - 14, ty + 14, 15, 15, "#8d5a2b", st(3, trunk_d)), ell(tx + 12, ty + 18, 15, 15, "#7a4a22",
                                                                           st(3, trunk_d))])


def reeds(x0, x1, y, n, seed, c="#4caf50", c_d="#2e7d32", h=110):
    segs, heads = [], []
    for i in range(n):
        x = x0 + (x1 - x0) * rnd(i, seed)
        hh = h * (0.6 + 0.6 * rnd(i, seed + 1))
        lean = 30 * (rnd(i, seed + 2) - 0.5)
        segs.append("M %s %s Q %s %s %s %s" % (r(x), r(y), r(x + lean * 0.3), r(y - hh * 0.5), r(x + lean),
                                               r(y - hh)))
        heads.append((x + lean, y - hh, 9))
    return [path(" ".join(segs), None, st(6, c_d)), path(" ".join(segs), None, st(3, c)),
            path(dots_d(heads), "#8d5a2b")]


# =====================================================================
# Egypt (AiJi): 8800 wide. The Nile and the boat at the left, palms, the market street in the middle, the
# temple of columns and hieroglyph walls at the right end.
# =====================================================================
def egypt():
    P, VW = "AiJiArt_", 8800
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    SAND, SAND2, SAND_D = "#f7d27c", "#efc064", "#b9822a"
    STONE, STONE_D = "#f0cf8a", "#a8742a"
    TEAL, BLUE, RED = "#2bb3c0", "#1e63c8", "#e4572e"
    GROUND = 600   # the foot of the back scenery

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
                                     sun(2600, 170) + far_land(True)))]
    day += clouds(L, R, 1150, (120, 220, 160, 260), (0.42, 0.3, 0.36), 0.95)
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, 640, "#0b1a4a", "#23397a", "#41508f")] +
                                       stars(L, R, 20, 420, 260, 3.0) + moon(2600, 170) + far_land(False)))]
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

    syms = {"ui.aiji.AiJi": floor_symbol(P, VW), "ui.aiji.AiJiDark": dark}
    syms.update(parts)
    return syms


# =====================================================================
# The Aegean island (AiQinHai): 9000 wide. Rocks and a lighthouse at the left end, the white village with blue
# domes climbing the hill in the middle, a sandy beach and the open sea at the right end, where the boat lies.
# =====================================================================
def aegean():
    P, VW = "AiQinHaiArt_", 9000
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    BLUE, BLUE_D, WALL_D = "#1f6fd1", "#164a96", "#9fc3e6"
    GROUND, HORIZON = 590, 430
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

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#3db7f5", "#8fdcff", "#dff7ff")] + sun(6200, 160) +
                                     sea(True) + sail(1700, HORIZON + 20, 0.6, True) + sail(6600, HORIZON + 30, 0.5,
                                                                                              True)))]
    day += clouds(L, R, 1200, (110, 200, 150, 240), (0.4, 0.3, 0.34))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#0b1a4a", "#23397a", "#3a4f9a")] +
                                       stars(L, R, 20, HORIZON - 40, 260, 7.0) + moon(6200, 160) +
                                       [path("M 6170 450 h 60 M 6150 500 h 100 M 6130 560 h 140 M 6160 620 h 80",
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
    parts[P + "AreaViews"] = area_views([(L, GROUND + 5), (R, GROUND + 5)])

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


# =====================================================================
# The Amazon forest (Amazon): 5884 wide. Old stone ruins at the left, a rock cliff with the waterfall's pool
# and the river at the front, giant trees with vines and the canopy overhead.
# =====================================================================
def amazon():
    P, VW = "AmazonArt_", 5884
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    GROUND = 650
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

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, 700, "#5ec8f7", "#bff0ff", "#e9fff0")] + sun(3300, 230, 70) +
                                     far(True)))]
    day += clouds(L, R, 1300, (200, 280), (0.34, 0.28))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, 700, "#081a3a", "#143060", "#1f4a6a")] +
                                       stars(L, R, 150, 420, 160, 11.0) + moon(3300, 240, 60) + far(False)))]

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
                                       (4880, 1.0, True), (5330, 1.05, False), (5920, 0.95, True), (6180, 0.8, False))):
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

    syms = {"ui.yamaxun.Amazon": floor_symbol(P, VW), "ui.yamaxun.AmazonDark": dark}
    syms.update(parts)
    return syms


# =====================================================================
# Antarctica (NanJi): 6450 wide. Snow and ice, the wooden cabin's yard at the left, icebergs on the penguins'
# sea along the back, an ice cliff at the right end; an aurora at night.
# =====================================================================
def antarctica():
    P, VW = "NanJiArt_", 6450
    L, R = -MARGIN, VW + MARGIN
    W = R - L
    parts = {}
    GROUND, HORIZON = 560, 440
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

    day = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#5ec8f7", "#b8ecff", "#eefaff")] + sun(4700, 170) +
                                     far(True)))]
    day += clouds(L, R, 1250, (130, 220, 170), (0.38, 0.3))
    night = [layer("sky", span(1, shapes=[sky_rect(L, R, HORIZON, "#071433", "#14285e", "#2a3f80")] +
                                       stars(L, R, 20, HORIZON - 60, 240, 13.0) + aurora() + moon(4700, 170) +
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

    syms = {"ui.nanji.NanJi": floor_symbol(P, VW), "ui.nanji.NanJiDark": dark}
    syms.update(parts)
    return syms


write("world-aiji.json", egypt())
write("world-aiqinhai.json", aegean())
write("world-amazon.json", amazon())
write("world-nanji.json", antarctica())
print("ok")
