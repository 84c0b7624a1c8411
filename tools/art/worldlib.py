# Shared pieces of the four world generators (aiji_art.py, aiqinhai_art.py, amazon_art.py, nanji_art.py): the
# sky, sun, moon and night-layer helpers and the floor symbol every world has.
# Each floor has the children the floor base reads: `areaViews` (the back edge), `bg` (the scenery, cut into
# bitmap strips, clear where the sky shows), `dayNightView` (the `dayView` and `nightView` sky strips) and the
# day/night switch. Art spans the world's width plus the 400-unit margin on either side; x is the table position.
# The night layers hold light holes named after their lamps (closed until switched) and always-open glows.
import math

from artlib import *  # noqa: F401,F403

H = 1090          # the scene's height (the strips are cut from the top 1080)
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


# The day/night switch (its badge 74 round, hanging on y 195) drifts through the sky as the world scrolls: at the
# left end it stands a screen's width less about 220 from the world's left edge (1215 on the narrowest screen, 4:3,
# 1669 at 16:9) and it moves right from there. A painted sun or moon at the switch's height stays left of
# SKY_BODY_MAX_X, well clear of it (and right of 180, clear of the back button at the left end).
SWITCH_LEFTMOST = 1215
SKY_BODY_MAX_X = SWITCH_LEFTMOST - 74 - 300 - 1.75 * 80  # the badge, a clear gap and a sun's rays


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
