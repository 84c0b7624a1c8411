#!/usr/bin/env python3
# Generates the hall's art document files: the hall floor and its night layer (hall.json), the ground-mark
# shapes (hall-shapes.json), the smoke puff (hall-effects.json), the four world doors (doors.json) and the
# flight transition (flight.json). Pieces of the shell's art (ShellArt_*) are reused by name.
from artlib import *  # noqa: F401,F403

begin()


def eo(shape):
    shape["evenOdd"] = True
    return shape


def rr_d(x, y, w, h, q):  # a rounded rectangle as path data
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s V %s "
            "A %s %s 0 0 1 %s %s Z" % tuple(r(v) for v in (
                x + q, y, x + w - q, q, q, x + w, y + q, y + h - q, q, q, x + w - q, y + h, x + q, q, q, x, y + h - q,
                y + q, q, q, x + q, y)))


def arch_d(hw, top, bottom, rise):  # a doorway: straight sides, an elliptic arch on top
    return "M %s %s V %s A %s %s 0 0 1 %s %s V %s Z" % tuple(r(v) for v in (
        -hw, bottom, top + rise, hw, rise, hw, top + rise, bottom))


def bars_d(x0, x1, step, y, w, h):  # many equal bars as one path
    d, x = [], x0
    while x <= x1:
        d.append("M %s %s h %s v %s h %s Z" % (r(x - w / 2), r(y), r(w), r(h), r(-w)))
        x += step
    return " ".join(d)


def lines_d(segs):
    return " ".join("M %s %s L %s %s" % tuple(r(v) for v in s) for s in segs)


# =====================================================================
# The hall: 11408 x 1080 of art from x 0 (reaching 400 into each margin)
# =====================================================================
L, R = -MARGIN, WIDTHS["hall"] + MARGIN  # art extent with the margins
W = R - L
TOP_GLASS, LOW_WALL, FOOT = 90, 470, 600   # glass from the fascia down to the low wall; the back wall's foot
BACK_EDGE = 605                            # where items set down against the wall stand
DOORS = {  # table x, table y of each door (the door's floor line is at door y + 450)
    "AiJi": (4688.3, 315.55), "AiQinHai": (5811.5, 322.8), "NanJi": (7336.1, 368.1), "Amazon": (8445.15, 317.2)}
DOOR_HALF = 470


def near_door(x, margin):
    return any(abs(x - dx) < DOOR_HALF + margin for dx, _ in DOORS.values())


hall = {}
parts = {}

# ---------- outside: the sky and the apron seen through the glass ----------
parts["HallArt_Tower"] = clip(1, layer("tower", span(1, shapes=[
    rect(-16, -150, 32, 150, "#fff1d6", st(3, "#e0c49a")),
    path("M -50 -150 L -40 -182 L 40 -182 L 50 -150 Z", "#7ccdf5", st(3, "#ffffff")),
    rrect(-54, -190, 108, 12, 6, "#ff8a3d"),
    rect(-55, -154, 110, 12, "#ff8a3d"),
    rect(-2, -214, 4, 26, "#5d6b80"),
    ell(0, -216, 6, 6, "#ff5a5f")])))
parts["HallArt_TowerNight"] = clip(1, layer("tower", span(1, shapes=[
    rect(-16, -150, 32, 150, "#4b5a7a", st(3, "#36425e")),
    path("M -50 -150 L -40 -182 L 40 -182 L 50 -150 Z", "#ffe27a", st(3, "#fff5c2")),
    rrect(-54, -190, 108, 12, 6, "#8a4a2a"),
    rect(-55, -154, 110, 12, "#8a4a2a"),
    rect(-2, -214, 4, 26, "#36425e"),
    ell(0, -216, 8, 8, "#ff5a5f"), ell(0, -216, 16, 16, col("#ff5a5f", 0.3))])))
parts["HallArt_Stars"] = clip(1, layer("stars", span(1, shapes=(
    [ell(x, y, s, s, "#fff8d6") for x, y, s in ((40, 130, 3), (170, 60, 4), (260, 210, 3), (380, 110, 5), (500, 250, 3),
                                               (610, 80, 4), (700, 190, 3), (820, 140, 5), (930, 70, 3), (1050, 230, 4),
                                               (1130, 120, 3))] +
    [dict(poly([(x + px, y + py) for px, py in star_pts(4, 13, 3.5)]), fill="#fffbe8")
     for x, y in ((300, 160), (760, 240), (1000, 150))]))))
parts["HallArt_RunwayLights"] = clip(1, layer("lights", span(1, shapes=(
    [ell(x, 0, 5, 4, "#ffe066") for x in range(0, 800, 80)] + [ell(x + 40, 0, 4, 3, "#8fdcff") for x in range(0, 800, 80)]))))

sky_day = [rect(L, 0, W, 640, lin(0, 0, 0, 470, stop(0, "#3db7f5"), stop(0.7, "#9fe3ff"), stop(1, "#e8fbff"))),
           hills(L, R, 400, 16, 700, 640, "#b5e39b"),
           rect(L, 414, W, 226, "#c3cdd8"), rect(L, 410, W, 10, "#8fd47a"),
           path(bars_d(L + 40, R, 180, 440, 90, 7), "#ffffff")]
sky_night = [rect(L, 0, W, 640, lin(0, 0, 0, 470, stop(0, "#0b1a4a"), stop(0.7, "#23397a"), stop(1, "#3a4f9a"))),
             hills(L, R, 400, 16, 700, 640, "#1f3a4f"),
             rect(L, 414, W, 226, "#39465c"), rect(L, 410, W, 10, "#2a4a3a")]
day_layers, night_layers = [layer("sky", span(1, shapes=sky_day))], [layer("sky", span(1, shapes=sky_night))]
for i, x in enumerate(range(L, R, 1200)):
    night_layers.append(layer("stars %d" % i, span(1, symbol="HallArt_Stars", x=x + (i % 3) * 60, y=90 + (i % 2) * 30)))
    night_layers.append(layer("lights %d" % i, span(1, symbol="HallArt_RunwayLights", x=x + 100, y=452)))
for i, x in enumerate(range(L + 150, R, 760)):
    y = (150, 250, 190, 300, 130)[i % 5]
    s = (0.42, 0.3, 0.5, 0.34, 0.38)[i % 5]
    day_layers.append(layer("cloud %d" % i, span(1, symbol="ShellArt_Cloud", x=x, y=y, scale=s)))
    night_layers.append(layer("cloud %d" % i, span(1, symbol="ShellArt_Cloud", x=x, y=y, scale=s * 0.8, alpha=0.12)))
for i, x in enumerate(range(L + 700, R, 1850)):
    day_layers.append(layer("parked %d" % i, span(1, symbol="ShellArt_Plane", x=x, y=438, scaleX=(-0.36 if i % 2 else 0.36),
                                                   scaleY=0.36)))
    night_layers.append(layer("parked %d" % i, span(1, symbol="ShellArt_Plane", x=x, y=438, alpha=0.45,
                                                     scaleX=(-0.36 if i % 2 else 0.36), scaleY=0.36)))
for i, x in enumerate((1250, 5260, 9700)):
    day_layers.append(layer("tower %d" % i, span(1, symbol="HallArt_Tower", x=x, y=416)))
    night_layers.append(layer("tower %d" % i, span(1, symbol="HallArt_TowerNight", x=x, y=416)))
for i, (x, y, rot) in enumerate(((620, 250, -12), (3050, 170, -8), (6700, 220, -14), (10300, 160, -6))):
    day_layers.append(layer("flying %d" % i, span(1, symbol="ShellArt_Plane", x=x, y=y, scale=0.3, rotation=rot)))
    night_layers.append(layer("flying %d" % i, span(1, x=x, y=y, shapes=[ell(-45, 0, 5, 5, "#ff5a5f"),
                                                                          ell(45, 0, 5, 5, "#6cff8a"),
                                                                          ell(0, -8, 4, 4, "#ffffff")])))
parts["HallArt_DayView"] = {"frames": 1, "layers": day_layers}
parts["HallArt_NightView"] = {"frames": 1, "layers": night_layers}
parts["HallArt_DayNightView"] = clip(1,
    layer("day", span(1, name="dayView", symbol="HallArt_DayView")),
    layer("night", span(1, name="nightView", symbol="HallArt_NightView")))

# ---------- the building ----------
parts["HallArt_Pillar"] = clip(1, layer("pillar", span(1, shapes=[
    rect(-30, 0, 60, 612, lin(-30, 0, 30, 0, stop(0, "#ffffff"), stop(0.6, "#eaf3fc"), stop(1, "#c6dbf0")),
         st(4, "#2f6fb3")),
    rrect(-46, 80, 92, 24, 10, "#2f6fb3"),
    rrect(-40, 300, 80, 14, 7, "#ffd23f"),
    rrect(-48, 596, 96, 34, 12, "#2f6fb3"),
    rrect(-36, 602, 40, 8, 4, col("#ffffff", 0.5))])))
parts["HallArt_Sheen"] = clip(1, layer("sheen", span(1, shapes=[
    poly([(0, 0), (70, 0), (-90, 380), (-160, 380)], col("#ffffff", 0.22)),
    poly([(110, 0), (135, 0), (-25, 380), (-50, 380)], col("#ffffff", 0.22))])))

# Sign boards on the fascia: pictures only, so they read in any language.
BOARD = [rrect(-78, -32, 156, 64, 18, "#ffffff", st(5, INK))]
parts["HallArt_SignInfo"] = clip(1, layer("sign", span(1, shapes=BOARD + [
    ell(0, 0, 24, 24, "#1e88e5"), ell(0, -11, 4.5, 4.5, "#ffffff"), rrect(-4, -3, 8, 18, 3, "#ffffff")])))
parts["HallArt_SignBags"] = clip(1, layer("sign", span(1, shapes=BOARD + [
    path("M -12 -14 V -22 H 12 V -14", None, st(5)),
    rrect(-28, -14, 56, 38, 8, "#ff8a3d", st(4)),
    rect(-12, -14, 6, 38, "#ffd23f"), rect(6, -14, 6, 38, "#ffd23f")])))
parts["HallArt_SignCafe"] = clip(1, layer("sign", span(1, shapes=BOARD + [
    path("M -24 -6 H 18 V 6 A 20 20 0 0 1 -24 6 Z", "#8d5a2b", st(4)),
    path("M 18 -2 A 9 9 0 0 1 18 14", None, st(4)),
    path("M -12 -12 Q -18 -20 -12 -28 M 0 -12 Q -6 -20 0 -28", None, st(3, "#9aa7b8")),
    rrect(-30, 20, 56, 6, 3, INK)])))
parts["HallArt_SignGates"] = clip(1,
    layer("board", span(1, shapes=BOARD)),
    layer("plane", span(1, symbol="ShellArt_Plane", scale=0.17, rotation=-20)))
parts["HallArt_SignArrow"] = clip(1, layer("sign", span(1, shapes=BOARD + [
    poly([(-30, -8), (4, -8), (4, -22), (32, 0), (4, 22), (4, 8), (-30, 8)], "#3cb44b", st(3, "#2a8a39"))])))


def building():
    sh = []
    # Fascia along the ceiling.
    sh += [rect(L, 0, W, TOP_GLASS, lin(0, 0, 0, TOP_GLASS, stop(0, "#ffa057"), stop(1, "#ff7a1a"))),
           rect(L, 66, W, 8, col("#ffffff", 0.8))]
    # Glass: a faint tint; the sky strips beneath show through it.
    sh += [rect(L, TOP_GLASS, W, LOW_WALL - TOP_GLASS, col("#e6f7ff", 0.12))]
    return sh


def frames_and_wall():
    sh = [path(bars_d(L, R, 240, TOP_GLASS, 12, LOW_WALL - TOP_GLASS), "#4a90d9"),
          rect(L, 380, W, 10, "#4a90d9"),
          rect(L, TOP_GLASS - 4, W, 12, "#2f6fb3"), rect(L, LOW_WALL - 8, W, 14, "#2f6fb3")]
    # The low wall under the glass, with soft panels, and its skirting.
    sh += [rect(L, LOW_WALL + 6, W, FOOT - LOW_WALL - 6, lin(0, LOW_WALL, 0, FOOT, stop(0, "#ffe9c4"), stop(1, "#ffd49a")))]
    sh += [path(" ".join(rr_d(x + 14, 492, 212, 78, 22) for x in range(L, R, 240)), col("#ffffff", 0.35),
                st(3, "#f0b978"))]
    sh += [rect(L, FOOT - 16, W, 16, "#e59a54")]
    # The floor: warm tiles, deeper rows towards the front.
    sh += [rect(L, FOOT, W, 1080 - FOOT, lin(0, FOOT, 0, 1080, stop(0, "#fbeed6"), stop(1, "#f1d6a8"))),
           rect(L, FOOT, W, 26, lin(0, FOOT, 0, FOOT + 26, stop(0, "#8d5a2b", 0.22), stop(1, "#8d5a2b", 0)))]
    rows = (650, 720, 810, 920, 1050)
    segs = [(L, y, R, y) for y in rows] + [(x, FOOT, x, 1080) for x in range(L, R + 1, 240)]
    sh += [path(lines_d(segs), None, st(3, "#e3c597"))]
    # A blue guide line along the floor.
    sh += [rrect(L, 686, W, 12, 6, col("#3fa9f5", 0.55))]
    return sh


bg_layers = [layer("glass", span(1, shapes=building()))]
for i, x in enumerate(range(L + 60, R, 960)):
    bg_layers.append(layer("sheen %d" % i, span(1, symbol="HallArt_Sheen", x=x, y=TOP_GLASS)))
bg_layers.append(layer("frames", span(1, shapes=frames_and_wall())))
pillars = [x for x in range(0, WIDTHS["hall"] + 1, 1200) if not near_door(x, 40)] + [3900, 9000]
for i, x in enumerate(sorted(pillars)):
    bg_layers.append(layer("pillar %d" % i, span(1, symbol="HallArt_Pillar", x=x)))
for i, (x, sym) in enumerate(((760, "HallArt_SignInfo"), (2050, "HallArt_SignBags"), (3700, "HallArt_SignArrow"),
                              (4060, "HallArt_SignGates"), (6600, "HallArt_SignGates"), (9350, "HallArt_SignCafe"),
                              (10450, "HallArt_SignInfo"))):
    bg_layers.append(layer("sign %d" % i, span(1, symbol=sym, x=x, y=40)))
parts["HallArt_Bg"] = {"frames": 1, "layers": bg_layers}

# ---------- ground marks ----------
area_layers = [layer("back edge", span(1, symbol="ui.disableShapes.DisableLine", x=L, y=BACK_EDGE, scaleX=W / 100))]
for k in ("AiJi", "AiQinHai", "NanJi", "Amazon"):
    dx, dy = DOORS[k]
    area_layers.append(layer("before door " + k, span(1, symbol="ui.disableShapes.Disable2Bottom", x=dx - DOOR_HALF,
                                                      y=BACK_EDGE, scaleX=2 * DOOR_HALF / 100,
                                                      scaleY=(dy + 450 - BACK_EDGE) / 100)))
parts["HallArt_AreaViews"] = {"frames": 1, "layers": area_layers}

# The floor turns these into its layers: sky strips, then the switch, then the building strips.
hall["ui.shiwai.YouLeChang"] = clip(1,
    layer("areaViews", span(1, name="areaViews", symbol="HallArt_AreaViews")),
    layer("bg", span(1, name="bg", symbol="HallArt_Bg")),
    layer("dayNightView", span(1, name="dayNightView", symbol="HallArt_DayNightView")),
    layer("dayNightSwitcher", span(1, name="dayNightSwitcher", symbol="ui.shiwai.DayNightSwitcher", x=9000, y=150)))

# ---------- the night layer: soft light holes where the lamps shine ----------
def cone(top_y, bottom_y, top_hw, bottom_hw, a):
    return poly([(-top_hw, top_y), (top_hw, top_y), (bottom_hw, bottom_y), (-bottom_hw, bottom_y)],
                lin(0, top_y, 0, bottom_y, stop(0, "#ffffff", a), stop(1, "#ffffff", 0)))


def glow(cx, cy, rr, a=1.0):
    return ell(cx, cy, rr, rr, rad(cx, cy, 0, cx, cy, rr, stop(0, "#ffffff", a), stop(0.45, "#ffffff", a * 0.7),
                                   stop(1, "#ffffff", 0)))


def lamp_light(cy, rr, top_hw, bottom_hw, bottom):
    return [cone(cy, bottom, top_hw * 1.35, bottom_hw * 1.25, 0.3), cone(cy, bottom, top_hw, bottom_hw, 0.35),
            cone(cy, bottom * 0.85, top_hw * 0.6, bottom_hw * 0.6, 0.35), glow(0, cy, rr)]


# Table points of the lamps; a BigLamp hangs from the ceiling with its shade's rim 176 above its point.
# lamp6 hangs inside the service counter (table row 13) at (0, -320); its shade's rim is 38 below its point.
LAMPS = {"lamp1": (1559.35, 253.15, "big"), "lamp4": (7952.85, 253.8, "big"), "lamp5": (11371.35, 223, "small"),
         "lamp6": (1113.05, 664.95 - 320, "desk")}
dark_layers = []
for n in ("lamp1", "lamp4", "lamp5", "lamp6"):
    x, y, kind = LAMPS[n]
    if kind == "big":
        shapes = lamp_light(-190, 330, 170, 520, 1080 - y)
    elif kind == "small":
        shapes = lamp_light(-120, 250, 90, 380, 1080 - y)
    else:
        shapes = [glow(0, 40, 240), cone(38, 600, 56, 330, 0.3), cone(38, 520, 40, 220, 0.3)]
    dark_layers.append(layer(n, span(1, name=n, x=x, y=y, shapes=shapes)))
hall["ui.shiwai.YouLeChangDark"] = {"frames": 1, "layers": dark_layers}

# ---------- the editor shapes of blocked areas and back edges (read by the floor, never shown) ----------
shapes_doc = {}
for cls, c in (("DisableShape", "#9e9e9e"), ("Disable2Bottom", "#ff5a5f"), ("Disable2Left", "#ff8a3d"),
               ("Disable2Right", "#ffd23f"), ("Disable2Up", "#3cb44b"), ("Disable2BottomLeft", "#9b5de5"),
               ("Disable2BottomRight", "#1e88e5")):
    shapes_doc["ui.disableShapes." + cls] = clip(1, layer("area", span(1, shapes=[rect(0, 0, 100, 100, col(c, 0.35))])))
shapes_doc["ui.disableShapes.DisableLine"] = clip(1,
    layer("line", span(1, shapes=[rect(0, -2, 100, 4, col("#e53935", 0.6))])),
    layer("p1", span(1, name="p1", shapes=[ell(0, 0, 6, 6, "#e53935")])),
    layer("p2", span(1, name="p2", x=100, shapes=[ell(0, 0, 6, 6, "#e53935")])))

# =====================================================================
# The smoke puff: a quick "poof" that grows, drifts apart and is gone by its last frame
# =====================================================================
effects = {}
parts["HallArt_SmokeBall"] = clip(1, layer("ball", span(1, shapes=[
    ell(0, 6, 60, 56, "#c9d2de"),
    ell(0, 0, 60, 56, rad(-18, -22, 4, 0, 0, 64, stop(0, "#ffffff"), stop(1, "#e3e8ef")), st(5, "#aab6c6")),
    ell(-20, -22, 16, 10, col("#ffffff", 0.8))])))
SN = 18
smoke = [layer("core", span(1, SN - 2, symbol="HallArt_SmokeBall", scale=0.4, tween=True, keys=[
    key(5, True, scale=1.9), key(SN - 2, scale=2.2, alpha=0)]))]
for i in range(7):
    a = math.radians(i * 360 / 7 - 90)
    dx, dy = math.cos(a), math.sin(a)
    smoke.append(layer("puff %d" % (i + 1), span(1, SN - 2, symbol="HallArt_SmokeBall", x=dx * 30, y=dy * 30, scale=0.3,
                                                 tween=True, keys=[
        key(6, True, x=dx * 130, y=dy * 110, scale=1.1),
        key(SN - 2, x=dx * 190, y=dy * 160 - 30, scale=1.3, alpha=0)])))
for i, (x, y) in enumerate(((-150, -140), (170, -90), (40, 170))):
    smoke.append(layer("glint %d" % (i + 1), span(3, 12, symbol="ShellArt_Glint", x=x, y=y, scale=0.2, tween=True,
                                                  keys=[key(7, True, scale=1, rotation=45),
                                                        key(12, scale=0.1, rotation=90, alpha=0)])))
effects["BombSmoke"] = {"frames": SN, "layers": smoke, "actions": [{"frame": SN, "do": "stop"}]}

# =====================================================================
# The flight between the hall and a world: a big sky with clouds streaming by and the jet
# =====================================================================
flight = {}
FX0, FX1, FY0, FY1 = -1700, 3700, -500, 1600   # far beyond a 21:9 screen on every side


def stream(name, n, period, clouds, frames):
    # Clouds repeat every `period` units and move left by one period per loop, so the loop has no seam.
    lys = []
    reps = int((FX1 - FX0 + period) / period) + 1
    k = 0
    for rep in range(reps):
        for (cx, cy, s, a) in clouds:
            x0 = FX0 + rep * period + cx
            lys.append(layer("%s %d" % (name, k), span(1, frames, symbol="ShellArt_Cloud", x=x0, y=cy, scale=s,
                                                        alpha=a, tween=True,
                                                        keys=[key(frames, x=x0 - period * (frames - 1) / frames)])))
            k += 1
    return {"frames": frames, "layers": lys}


parts["FlightArt_FarClouds"] = stream("far", 0, 1100, ((100, 160, 0.45, 0.9), (520, 520, 0.35, 0.8),
                                                        (850, 880, 0.5, 0.85)), 72)
parts["FlightArt_NearClouds"] = stream("near", 0, 1900, ((200, 1080, 1.3, 1), (1100, -60, 1.0, 0.95)), 36)
# Puffs left behind by the tail while the jet flies (the jet itself is moved by code).
LOOP, LIFE = 24, 17


def puff_at(t):  # a trail puff t frames after it left the tail
    u = t / LIFE
    return dict(x=-200 - 420 * u, y=-4 - 10 * u, scale=0.6 + u, alpha=0.9 * (1 - u))


trail = []
for i in range(4):
    f = 1 + i * 6
    spans = []
    over = f + LIFE - LOOP  # frames of its life that wrap round to the loop's start
    if over > 0:
        spans.append(span(1, over, symbol="ShellArt_Puff", tween=True, keys=[key(over, **puff_at(LIFE))],
                          **puff_at(LIFE - over)))
    e = min(f + LIFE, LOOP)
    spans.append(span(f, e, symbol="ShellArt_Puff", tween=True, keys=[key(e, **puff_at(e - f))], **puff_at(0)))
    trail.append(layer("puff %d" % (i + 1), *spans))
trail.append(layer("jet", span(1, LOOP, symbol="ShellArt_PlaneFlying")))
parts["FlightArt_Jet"] = {"frames": 24, "layers": trail}
flight["FlightArt_Plane"] = clip(1, layer("jet", span(1, symbol="FlightArt_Jet", scale=1.8, rotation=-4)))
flight["ZhuanChang"] = {"frames": 2, "stopped": True, "layers": [
    layer("sky", span(1, shapes=[
        rect(FX0, FY0, FX1 - FX0, FY1 - FY0, lin(0, -200, 0, 1300, stop(0, "#2aa6f0"), stop(0.6, "#8fdcff"),
                                                  stop(1, "#e8fbff")))])),
    layer("sun", span(1, symbol="ShellArt_SunSpin", x=1650, y=190, scale=0.9)),
    layer("far clouds", span(1, symbol="FlightArt_FarClouds")),
    # The jet lives on both frames so that code finds it at once; it waits off screen on the resting frame.
    layer("plane", span(1, 2, name="plane", symbol="FlightArt_Plane", x=-1458, y=1054)),
    layer("near clouds", span(1, symbol="FlightArt_NearClouds"))]}

# =====================================================================
# The four world doors. Door coordinates: the doorway is x -225 to 225, y -200 to the floor line at 450.
# `door` holds the leaves `left` and `right` (each 236 wide, registered at its centre) over a clear hit area
# that spans the whole doorway; `ani` plays in the doorway while the door stands open.
# =====================================================================
doors = {}
HW, DTOP, DFLOOR = 225, -200, 450
DSTEP = DFLOOR + 180  # the foot of the step in front of the doorway


def cycle(name, symbol, f0, loop, a, b, **extra):
    # An element that goes from `a` to `b` over a whole loop, starting at frame f0: no seam at the loop's end.
    def at(t):
        u = t / loop
        return {k: a[k] + (b[k] - a[k]) * u for k in a}

    spans = []
    if f0 > 1:
        spans.append(span(1, f0 - 1, symbol=symbol, tween=True, keys=[key(f0 - 1, **at(loop - 1))],
                          **at(loop - f0 + 1), **extra))
    spans.append(span(f0, loop, symbol=symbol, tween=True, keys=[key(loop, **at(loop - f0))], **at(0), **extra))
    return layer(name, *spans)


def leaf_art(fill, trim, emblem):
    return [rrect(-118, DTOP, 236, DFLOOR - DTOP, 12, fill, st(6, trim)),
            rrect(-96, DTOP + 24, 192, DFLOOR - DTOP - 48, 10, None, st(4, trim, 0.5))] + emblem + [
        rrect(84, 110, 16, 70, 8, "#ffffff", st(4, trim))]


def door_mechanism(k, close, leaf):
    l, rr_ = close
    return clip(1,
        # The clear hit area reaches down over the step, where the door-open indicator points.
        layer("hit", span(1, shapes=[rect(-HW, DTOP, 2 * HW, DSTEP - DTOP, col("#ffffff", 0))])),
        layer("left", span(1, name="left", symbol=leaf, x=l)),
        layer("right", span(1, name="right", symbol=leaf, x=rr_, scaleX=-1)))


def door_symbol(k, view, ani, frame_layers, back=()):
    return {"frames": 1, "stopped": True, "layers": list(back) + [
        layer("view", span(1, shapes=view)),
        layer("ani", span(1, name="ani", symbol="DoorsArt_%sAni" % k)),
        layer("door", span(1, name="door", symbol="DoorsArt_%sDoor" % k))] + list(frame_layers)}


def side_segments(xo, ys):  # stone or ice courses from the outer edge to the doorway, both sides
    segs = []
    for y in ys:
        x = xo(y)
        segs += [(-x, y, -HW, y), (HW, y, x, y)]
    return segs


VIEW_BOX = (-240, DTOP - 15, 480, DFLOOR - DTOP + 30)

# ---------- Egypt: sand, a stone gateway, pyramids ----------
SAND, SAND_D, STONE = "#f7d27c", "#b9822a", "#e9b44c"
parts["DoorsArt_Pyramid"] = clip(1, layer("pyramid", span(1, shapes=[
    poly([(-100, 0), (0, -110), (100, 0)], "#f4c25a", st(4, SAND_D)),
    poly([(0, -110), (100, 0), (30, 0)], "#d99a35"),
    path("M -70 -33 H 70 M -40 -66 H 40", None, st(3, SAND_D, 0.6))])))
parts["DoorsArt_Sun"] = clip(1, layer("sun", span(1, shapes=[
    ell(0, 0, 62, 62, col("#fff3a0", 0.5)), ell(0, 0, 44, 44, "#ffd23f", st(4, "#ffa000"))])))
parts["DoorsArt_Bird"] = clip(1, layer("bird", span(1, shapes=[
    path("M -22 0 Q -11 -12 0 0 Q 11 -12 22 0", None, st(5, "#5d4037"))])))
parts["DoorsArt_AiJiLeaf"] = clip(1, layer("leaf", span(1, shapes=leaf_art("#ffd36b", SAND_D, [
    rect(-96, -150, 192, 16, "#2bb3c0"), rect(-96, 330, 192, 16, "#2bb3c0"),
    poly([(-72, 110), (0, -30), (72, 110)], "#f4c25a", st(5, SAND_D)),
    poly([(0, -30), (72, 110), (20, 110)], "#d99a35"),
    rect(-44, 60, 88, 12, "#2bb3c0")]))))
parts["DoorsArt_AiJiDoor"] = door_mechanism("AiJi", (-121, 104), "DoorsArt_AiJiLeaf")
parts["DoorsArt_AiJiAni"] = clip(48,
    layer("sun", span(1, 48, symbol="DoorsArt_Sun", x=120, y=-90, scale=1, tween=True,
                      keys=[key(24, True, scale=1.15), key(48, scale=1.01)])),
    cycle("bird 1", "DoorsArt_Bird", 1, 48, {"x": -260, "y": -60}, {"x": 260, "y": -120}),
    cycle("bird 2", "DoorsArt_Bird", 25, 48, {"x": -260, "y": -10}, {"x": 260, "y": -40}, scale=0.7))


def pylon_x(y):
    return 385 + 65 * (y + 255) / 735


aiji_view = [rect(*VIEW_BOX, lin(0, DTOP, 0, 250, stop(0, "#6fcaf5"), stop(1, "#ffe9b0"))),
             hills(-240, 240, 300, 30, 240, 470, "#f7d98c"),
             poly([(-200, 300), (-90, 120), (20, 300)], "#f4c25a", st(4, SAND_D)),
             poly([(-90, 120), (20, 300), (-50, 300)], "#d99a35"),
             poly([(0, 300), (120, 150), (240, 300)], "#f4c25a", st(4, SAND_D)),
             poly([(120, 150), (240, 300), (160, 300)], "#d99a35"),
             hills(-240, 240, 380, 25, 160, 470, "#f0c66c", 1)]
aiji_frame = [
    layer("frame", span(1, shapes=[
        eo(path("M -450 480 L -385 -255 L 385 -255 L 450 480 Z M -225 -200 H 225 V 450 H -225 Z",
                lin(0, -255, 0, 480, stop(0, SAND), stop(1, STONE)), st(6, SAND_D))),
        path(lines_d(side_segments(pylon_x, (-120, 0, 120, 240, 360))), None, st(4, SAND_D, 0.45)),
        rect(-385, -247, 770, 14, "#2bb3c0"), rect(-385, -228, 770, 10, "#1e63c8"),
        rrect(-430, -305, 860, 60, 12, lin(0, -305, 0, -245, stop(0, "#ffe08a"), stop(1, SAND)), st(6, SAND_D)),
        # winged sun on the cornice
        poly([(-34, -280), (-170, -292), (-150, -268), (-34, -262)], "#2bb3c0", st(3, SAND_D)),
        poly([(34, -280), (170, -292), (150, -268), (34, -262)], "#2bb3c0", st(3, SAND_D)),
        ell(0, -275, 24, 24, "#ff7a1a", st(4, SAND_D)),
        # glyphs on the posts: an eye, a bird, water
        *[s for x in (-318, 318) for s in (
            ell(x, -120, 34, 16, "#ffffff", st(4, SAND_D)), ell(x, -120, 9, 9, "#1e63c8"),
            ell(x, 40, 24, 18, "#2bb3c0", st(3, SAND_D)), poly([(x + 20, 34), (x + 40, 40), (x + 20, 46)], SAND_D),
            path("M %s 200 q 15 -14 30 0 t 30 0 t 30 0" % (x - 45), None, st(5, "#1e63c8")))]])),
    layer("steps", span(1, shapes=[rrect(-470, 450, 940, 34, 14, "#f0c66c", st(5, SAND_D))]))]
aiji_back = [layer("dunes", span(1, shapes=[path("M -560 484 Q -300 400 0 470 Q 300 400 560 484 Z", "#f7d98c")])),
             layer("pyramid l", span(1, symbol="DoorsArt_Pyramid", x=-430, y=470, scale=1.3)),
             layer("pyramid r", span(1, symbol="DoorsArt_Pyramid", x=440, y=470, scale=1.25))]
doors["ui.shiwai.DoorAiJi"] = door_symbol("AiJi", aiji_view, None, aiji_frame, aiji_back)

# ---------- Antarctica: an igloo of ice blocks, snow and penguins ----------
ICE, ICE_D = "#f3fbff", "#8fc9ea"
parts["DoorsArt_Penguin"] = clip(1, layer("penguin", span(1, shapes=[
    ell(-22, -4, 24, 10, "#ff9f1c", st(3, "#e07b00")), ell(22, -4, 24, 10, "#ff9f1c", st(3, "#e07b00")),
    path("M -50 -118 Q -92 -80 -74 -34 Q -58 -66 -46 -92 Z", "#263238"),
    path("M 50 -118 Q 92 -80 74 -34 Q 58 -66 46 -92 Z", "#263238"),
    ell(0, -82, 60, 80, "#263238", st(4, "#11181c")),
    ell(0, -68, 42, 62, "#ffffff"),
    ell(-17, -128, 11, 12, "#ffffff"), ell(17, -128, 11, 12, "#ffffff"),
    ell(-15, -127, 5, 6, "#11181c"), ell(15, -127, 5, 6, "#11181c"),
    poly([(-12, -112), (12, -112), (0, -96)], "#ff9f1c", st(2, "#e07b00")),
    ell(-30, -104, 9, 6, col("#ff8a80", 0.7)), ell(30, -104, 9, 6, col("#ff8a80", 0.7))])))
parts["DoorsArt_Flake"] = clip(1, layer("flake", span(1, shapes=[
    path("M -14 0 L 14 0 M -7 -12 L 7 12 M -7 12 L 7 -12", None, st(9, "#9fd6f2")),
    path("M -14 0 L 14 0 M -7 -12 L 7 12 M -7 12 L 7 -12", None, st(5, "#ffffff"))])))
parts["DoorsArt_NanJiLeaf"] = clip(1, layer("leaf", span(1, shapes=leaf_art("#c9ecff", "#5fb3e3", [
    path("M -60 40 L 60 40 M -30 -12 L 30 92 M -30 92 L 30 -12 M -60 40 L -78 28 M -60 40 L -78 52 "
         "M 60 40 L 78 28 M 60 40 L 78 52", None, st(16, "#5fb3e3")),
    path("M -60 40 L 60 40 M -30 -12 L 30 92 M -30 92 L 30 -12", None, st(9, "#ffffff")),
    rect(-96, -150, 192, 12, "#ffffff"), rect(-96, 330, 192, 12, "#ffffff")]))))
parts["DoorsArt_NanJiDoor"] = door_mechanism("NanJi", (-116, 116), "DoorsArt_NanJiLeaf")
parts["DoorsArt_NanJiAni"] = clip(48,
    layer("penguin", span(1, 48, symbol="DoorsArt_Penguin", x=120, y=330, scale=0.6, tween=True, keys=[
        key(12, True, rotation=-8), key(24, True, rotation=0), key(36, True, rotation=8), key(48, rotation=0)])),
    *[cycle("flake %d" % i, "DoorsArt_Flake", f0, 48, {"x": x, "y": -240}, {"x": x + 40, "y": 480}, scale=s)
      for i, (x, f0, s) in enumerate(((-170, 1, 1), (-60, 17, 0.7), (60, 33, 1.1), (170, 9, 0.8), (0, 41, 0.6)))])


def dome_x(y):
    return 520 * math.sqrt(max(0.0, 1 - ((y - 480) / 780) ** 2))


nanji_view = [rect(*VIEW_BOX, lin(0, DTOP, 0, 260, stop(0, "#9fdcff"), stop(1, "#eefaff"))),
              rect(-240, 250, 480, 220, "#2f7fc4"),
              poly([(-230, 252), (-170, 150), (-120, 175), (-80, 252)], "#ffffff", st(4, ICE_D)),
              poly([(60, 252), (110, 190), (170, 120), (230, 252)], "#ffffff", st(4, ICE_D)),
              path("M -240 300 q 30 -12 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0 t 60 0", None,
                   st(4, "#8fd0ff")),
              rect(-240, 360, 480, 110, "#eaf8ff")]
arch_y = lambda x: DTOP + 110 - 110 * math.sqrt(max(0.0, 1 - (x / HW) ** 2))
icicles = [poly([(x - 14, arch_y(x) - 4), (x + 14, arch_y(x) - 4), (x, arch_y(x) + 34)], "#dff4ff", st(3, ICE_D))
           for x in (-180, -110, -40, 40, 110, 180)]
nanji_frame = [
    layer("igloo", span(1, shapes=[
        eo(path("M -520 480 A 520 780 0 0 1 520 480 Z " + arch_d(HW, DTOP, 450, 110),
                lin(0, -300, 0, 480, stop(0, "#ffffff"), stop(1, "#dcf2ff")), st(6, ICE_D))),
        path(lines_d(side_segments(dome_x, (-110, 30, 170, 310)) +
                     [(-dome_x(y), y, dome_x(y), y) for y in (-250, -190) if dome_x(y) > 0]), None, st(4, "#b9e2f5")),
        path(lines_d([(x, y - 140, x, y) for y, xs in ((30, (-390, -300, 300, 390)), (170, (-440, -340, 340, 440)),
                                                        (310, (-400, -300, 300, 400)), (450, (-470, -350, 350, 470)),
                                                        (-110, (-330, 330)))
                      for x in xs]), None, st(4, "#b9e2f5")),
        path("M -190 -262 Q -120 -330 0 -305 Q 120 -330 190 -262 Q 100 -240 60 -252 Q 30 -226 0 -248 "
             "Q -40 -226 -70 -250 Q -120 -236 -190 -262 Z", "#ffffff", st(4, ICE_D)),
        *icicles])),
    layer("snow", span(1, shapes=[path("M -600 484 Q -560 440 -480 452 Q -300 430 0 446 Q 300 430 480 452 "
                                       "Q 560 440 600 484 Z", "#ffffff", st(5, ICE_D))])),
    layer("penguin l", span(1, symbol="DoorsArt_Penguin", x=-575, y=470)),
    layer("penguin r", span(1, symbol="DoorsArt_Penguin", x=410, y=486, scaleX=-0.8, scaleY=0.8))]
doors["ui.shiwai.DoorNanJi"] = door_symbol("NanJi", nanji_view, None, nanji_frame)

# ---------- Aegean island: white walls, a blue dome, the sea ----------
BLUE, BLUE_D = "#1f6fd1", "#164a96"
parts["DoorsArt_Boat"] = clip(1, layer("boat", span(1, shapes=[
    path("M -60 0 L 60 0 L 44 24 L -44 24 Z", "#ff7a1a", st(4, "#8a3f12")),
    rect(-3, -90, 6, 92, "#8d5a2b"),
    poly([(6, -86), (6, -8), (58, -8)], "#ffffff", st(3, "#9fc3e6")),
    poly([(-6, -70), (-6, -8), (-44, -8)], "#ffffff", st(3, "#9fc3e6"))])))
parts["DoorsArt_Waves"] = clip(1, layer("waves", span(1, shapes=[
    path("M -320 0 q 40 -22 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0 V 40 H -320 Z", "#3fa9f5"),
    path("M -320 0 q 40 -22 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0 t 80 0", None, st(5, "#ffffff"))])))
parts["DoorsArt_AiQinHaiLeaf"] = clip(1, layer("leaf", span(1, shapes=leaf_art(BLUE, BLUE_D, [
    rrect(-80, -160, 160, 190, 14, None, st(6, "#ffffff")),
    rrect(-80, 70, 160, 240, 14, None, st(6, "#ffffff")),
    ell(0, -65, 40, 40, "#8fdcff", st(6, "#ffffff"))]))))
parts["DoorsArt_AiQinHaiDoor"] = door_mechanism("AiQinHai", (-112, 112), "DoorsArt_AiQinHaiLeaf")
parts["DoorsArt_AiQinHaiAni"] = clip(48,
    layer("waves back", span(1, 48, symbol="DoorsArt_Waves", x=-40, y=300, tween=True,
                             keys=[key(24, True, x=40), key(48, x=-38)])),
    layer("boat", span(1, 48, symbol="DoorsArt_Boat", x=40, y=300, tween=True, keys=[
        key(12, True, rotation=6, y=292), key(24, True, rotation=0, y=300), key(36, True, rotation=-6, y=292),
        key(48, rotation=0, y=300)])),
    layer("waves front", span(1, 48, symbol="DoorsArt_Waves", x=40, y=350, tween=True,
                              keys=[key(24, True, x=-40), key(48, x=38)])),
    cycle("gull", "DoorsArt_Bird", 1, 48, {"x": 260, "y": -80}, {"x": -260, "y": -140}, scale=0.8))
aqh_view = [rect(*VIEW_BOX, lin(0, DTOP, 0, 240, stop(0, "#6fcaf5"), stop(1, "#dff7ff"))),
            ell(-120, -70, 44, 44, "#ffd23f", st(4, "#ffa000")),
            path("M -240 200 Q -200 120 -140 150 L -140 260 L -240 260 Z", "#f3e3c7"),
            rect(-230, 150, 50, 44, "#ffffff", st(3, "#9fc3e6")), rect(-190, 120, 46, 40, "#ffffff", st(3, "#9fc3e6")),
            path("M -188 120 A 21 18 0 0 1 -146 120 Z", BLUE),
            rect(-240, 250, 480, 220, lin(0, 250, 0, 470, stop(0, "#1e88e5"), stop(1, "#0d5bb5")))]
aqh_frame = [
    layer("chapel", span(1, shapes=[
        path("M -250 -222 A 250 92 0 0 1 250 -222 Z", lin(0, -314, 0, -222, stop(0, "#3f8ff0"), stop(1, BLUE)),
             st(6, BLUE_D)),
        path("M -170 -262 A 150 50 0 0 1 -40 -296", None, st(10, "#ffffff", 0.45)),
        eo(path("M -430 480 V -222 H 430 V 480 Z " + arch_d(HW, DTOP, 450, 120), "#ffffff", st(6, "#9fc3e6"))),
        rect(-440, -232, 880, 18, "#2d7fd3"),
        path("M -225 450 V -80 A 225 120 0 0 1 225 -80 V 450", None, st(16, "#2d7fd3")),
        *[s for x in (-335, 335) for s in (
            path("M %s 40 V -40 A 42 42 0 0 1 %s -40 V 40 Z" % (x - 42, x + 42), "#8fdcff", st(8, BLUE)),
            rect(x - 3, -80, 6, 120, BLUE), rect(x - 42, -20, 84, 6, BLUE))],
        *[s for x in (-335, 335) for s in (
            path("M %s 400 L %s 400 L %s 450 L %s 450 Z" % (x - 40, x + 40, x + 30, x - 30), "#e76f2a",
                 st(4, "#a8491a")),
            ell(x - 22, 388, 18, 16, "#ff5fa2"), ell(x + 20, 384, 18, 16, "#ff5fa2"), ell(x, 370, 18, 16, "#ff8fd8"),
            ell(x - 36, 404, 14, 8, "#3cb44b"), ell(x + 36, 404, 14, 8, "#3cb44b"))]])),
    layer("sea", span(1, symbol="DoorsArt_Waves", x=0, y=462, scaleX=1.6)),
    layer("sea 2", span(1, symbol="DoorsArt_Waves", x=-40, y=474, scaleX=1.6, alpha=0.8))]
doors["ui.shiwai.DoorAiQinHai"] = door_symbol("AiQinHai", aqh_view, None, aqh_frame)

# ---------- Amazon: jungle wood, big leaves, a parrot ----------
WOOD, WOOD_D = "#8d5a2b", "#5d3a1a"
parts["DoorsArt_JungleLeaf"] = clip(1, layer("leaf", span(1, shapes=[
    path("M 0 0 Q 50 -58 160 0 Q 50 58 0 0 Z", "#3cb44b", st(4, "#1f7a30")),
    path("M 4 0 Q 80 -4 150 0", None, st(3, "#1f7a30"))])))
parts["DoorsArt_JungleLeaf2"] = clip(1, layer("leaf", span(1, shapes=[
    path("M 0 0 Q 50 -58 160 0 Q 50 58 0 0 Z", "#7bd44a", st(4, "#3d8a22")),
    path("M 4 0 Q 80 -4 150 0", None, st(3, "#3d8a22"))])))
parts["DoorsArt_Flower"] = clip(1, layer("flower", span(1, shapes=[
    *[ell(22 * math.cos(math.radians(a)), 22 * math.sin(math.radians(a)), 17, 17, "#ff5a5f", st(3, "#c9302c"))
      for a in range(-90, 270, 72)],
    ell(0, 0, 11, 11, "#ffd23f")])))
parts["DoorsArt_Parrot"] = clip(1, layer("parrot", span(1, shapes=[
    poly([(-8, -30), (8, -30), (-10, 60), (-30, 56)], "#1e88e5", st(3, "#0d5bb5")),
    ell(0, -66, 32, 50, "#ff3b3b", st(4, "#b71c1c")),
    path("M -30 -80 Q -50 -40 -20 -14 Q 0 -50 -30 -80 Z", "#ffd23f", st(3, "#e0a800")),
    path("M -26 -64 Q -40 -34 -16 -16 Q -8 -44 -26 -64 Z", "#1e88e5"),
    ell(4, -124, 28, 26, "#ff3b3b", st(4, "#b71c1c")),
    ell(-2, -128, 10, 9, "#ffffff"), ell(0, -128, 5, 5, "#11181c"),
    path("M 22 -132 Q 46 -128 40 -104 Q 34 -114 22 -114 Z", "#fff3c4", st(3, "#5d4037")),
    path("M -10 0 L -10 10 M 10 0 L 10 10", None, st(5, "#5d4037"))])))
parts["DoorsArt_Butterfly"] = clip(1, layer("butterfly", span(1, shapes=[
    ell(-16, -10, 16, 14, "#ffd23f", st(3, "#ff7a1a")), ell(16, -10, 16, 14, "#ffd23f", st(3, "#ff7a1a")),
    ell(-12, 10, 11, 10, "#ff8fd8", st(3, "#ff7a1a")), ell(12, 10, 11, 10, "#ff8fd8", st(3, "#ff7a1a")),
    rrect(-3, -16, 6, 34, 3, "#5d4037")])))
parts["DoorsArt_AmazonLeaf"] = clip(1, layer("leaf", span(1, shapes=leaf_art("#c9d86b", "#6b7f1f", [
    path(bars_d(-72, 72, 36, DTOP + 26, 10, DFLOOR - DTOP - 52), "#a8bf45"),
    rect(-96, -140, 192, 14, WOOD), rect(-96, 330, 192, 14, WOOD),
    path("M -60 120 Q 0 -30 70 -20 Q 60 110 -60 120 Z", "#3cb44b", st(5, "#1f7a30")),
    path("M -56 116 Q 10 40 62 -16", None, st(4, "#1f7a30"))]))))
parts["DoorsArt_AmazonDoor"] = door_mechanism("Amazon", (-116, 116), "DoorsArt_AmazonLeaf")
bfly = {"x": [-200, -110, 0, 100, 190, 100, 0, -110, -200], "y": [60, -40, 40, -60, 20, 120, 60, 150, 60]}
parts["DoorsArt_AmazonAni"] = clip(48,
    layer("leaf sway", span(1, 48, symbol="DoorsArt_JungleLeaf2", x=240, y=-150, rotation=150, tween=True, keys=[
        key(24, True, rotation=162), key(48, rotation=151)])),
    layer("butterfly", span(1, 48, symbol="DoorsArt_Butterfly", x=-200, y=60, tween=True, keys=[
        key(1 + i * 6, True, x=bfly["x"][i], y=bfly["y"][i], scaleX=(1 if i % 2 == 0 else 0.35)) for i in range(1, 8)
    ] + [key(48, x=-200, y=60, scaleX=1)])))
amz_view = [rect(*VIEW_BOX, lin(0, DTOP, 0, 460, stop(0, "#a5e8a0"), stop(1, "#2e7d32"))),
            poly([(-120, DTOP - 15), (-60, DTOP - 15), (40, 460), (-80, 460)], col("#ffffff", 0.18)),
            hills(-240, 240, 150, 40, 160, 470, "#4caf50"),
            path("M -40 470 Q -100 380 10 330 Q 90 300 40 240 L 90 240 Q 150 310 60 350 Q -30 400 60 470 Z",
                 "#4fc3f7", st(4, "#2b8cc4")),
            hills(-240, 240, 330, 30, 120, 470, "#2e9e3f", 1)]
amz_frame = [
    layer("trunks", span(1, shapes=[
        rrect(-410, -250, 190, 735, 70, lin(-410, 0, -220, 0, stop(0, "#a86b35"), stop(1, WOOD)), st(6, WOOD_D)),
        rrect(220, -250, 190, 735, 70, lin(220, 0, 410, 0, stop(0, "#a86b35"), stop(1, WOOD)), st(6, WOOD_D)),
        path(lines_d([(-360, y, -270, y + 30) for y in (-60, 120, 300)] + [(270, y + 30, 360, y) for y in (0, 180, 360)]),
             None, st(5, WOOD_D, 0.5)),
        rrect(-450, -300, 900, 110, 55, lin(0, -300, 0, -190, stop(0, "#a86b35"), stop(1, "#7a4a22")), st(6, WOOD_D)),
        path("M -300 -200 Q -290 -60 -250 40 M 300 -200 Q 280 -80 250 60 M -160 -196 Q -150 -120 -180 -70",
             None, st(9, "#2e9e3f"))])),
    layer("ground", span(1, shapes=[path("M -600 484 Q -420 420 -200 452 Q 0 430 200 452 Q 420 420 600 484 Z",
                                         "#5cbf5a", st(5, "#2e9e3f"))])),
    *[layer("leaf %d" % i, span(1, symbol=("DoorsArt_JungleLeaf" if i % 2 else "DoorsArt_JungleLeaf2"), x=x, y=y,
                                rotation=rot, scale=s))
      for i, (x, y, rot, s) in enumerate(((-420, -230, 200, 1.1), (-380, -270, 240, 1), (-230, -280, 280, 0.9),
                                          (-60, -290, 250, 0.8), (80, -285, 300, 0.85), (240, -275, 260, 0.95),
                                          (400, -250, 330, 1.05), (420, -220, -20, 1.1), (-440, 420, 190, 1.2),
                                          (440, 430, -10, 1.2), (-420, 150, 170, 0.9), (420, 60, 20, 0.9)))],
    layer("flower 1", span(1, symbol="DoorsArt_Flower", x=-330, y=-200)),
    layer("flower 2", span(1, symbol="DoorsArt_Flower", x=360, y=-210, scale=0.8)),
    layer("flower 3", span(1, symbol="DoorsArt_Flower", x=-250, y=40, scale=0.7)),
    layer("parrot", span(1, symbol="DoorsArt_Parrot", x=-318, y=-120))]
doors["ui.shiwai.DoorAmazon"] = door_symbol("Amazon", amz_view, None, amz_frame)

# =====================================================================
# Output
# =====================================================================
def pick(d, prefix):
    return {k: v for k, v in d.items() if k.startswith(prefix)}


write("hall.json", {**hall, **pick(parts, "HallArt_")})
write("hall-shapes.json", shapes_doc)
write("hall-effects.json", effects)
write("doors.json", {**doors, **pick(parts, "DoorsArt_")})
write("flight.json", {**flight, **pick(parts, "FlightArt_")})
print("ok")
