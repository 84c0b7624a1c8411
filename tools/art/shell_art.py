#!/usr/bin/env python3
# Generates the shell's art document files (assets/document/shell*.json).
from artlib import *  # noqa: F401,F403

begin()


# =====================================================================
# Shared pieces
# =====================================================================
parts = {}

# A toy jet facing right, centred on its middle.
parts["ShellArt_Plane"] = clip(1, layer("plane", span(1, shapes=[
    poly([(-10, -18), (40, -18), (5, -62), (-25, -62)], "#f2a900", st(5)),
    path("M -118 -20 L -150 -92 Q -154 -104 -140 -104 L -120 -104 Q -110 -104 -104 -96 L -58 -20 Z", "#ff5a5f",
         st(5)),
    rrect(-168, -32, 338, 68, 34, "#ffffff", st(6)),
    rect(-150, 10, 292, 10, "#3fa9f5"),
    path("M 116 -26 Q 152 -24 164 -4 L 118 -4 Z", "#8fdcff", st(3)),
    ell(-100, -6, 10, 11, "#8fdcff", st(3)),
    ell(-64, -6, 10, 11, "#8fdcff", st(3)),
    ell(-28, -6, 10, 11, "#8fdcff", st(3)),
    ell(8, -6, 10, 11, "#8fdcff", st(3)),
    ell(44, -6, 10, 11, "#8fdcff", st(3)),
    poly([(-30, 12), (48, 12), (-4, 84), (-46, 84)], "#ffc93c", st(5)),
    poly([(-162, 2), (-116, 2), (-140, 32), (-174, 32)], "#ff5a5f", st(4)),
])))

# The jet bobbing gently in the air (loops).
parts["ShellArt_PlaneFlying"] = clip(24, layer("plane", span(1, 24, symbol="ShellArt_Plane", tween=True, keys=[
    key(13, True, y=-14, rotation=-3), key(24, y=-1, rotation=-0.2)])))

# A fluffy cloud, about 400 x 200, centred.
CLOUD = [(-110, 10, 80, 65), (-10, -25, 100, 90), (100, 5, 85, 72)]
parts["ShellArt_Cloud"] = clip(1, layer("cloud", span(1, shapes=(
    [ell(cx, cy + 12, rx, ry, "#cfe7fa") for cx, cy, rx, ry in CLOUD] + [rrect(-190, 17, 380, 80, 40, "#cfe7fa")] +
    [ell(cx, cy, rx, ry, "#ffffff") for cx, cy, rx, ry in CLOUD] + [rrect(-190, 5, 380, 80, 40, "#ffffff")]))))

parts["ShellArt_CloudBob"] = clip(96, layer("cloud", span(1, 96, symbol="ShellArt_Cloud", tween=True, keys=[
    key(48, True, x=36), key(96, x=1)])))

# A smiling sun whose rays turn slowly (loops).
parts["ShellArt_SunSpin"] = clip(240,
    layer("rays", span(1, 240, rotation=0, tween=True, keys=[key(240, rotation=358.5)], shapes=[
        poly(star_pts(12, 150, 108), "#ffe066", st(10, "#ffe066"))])),
    layer("face", span(1, 240, shapes=[
        ell(0, 0, 96, 96, rad(-30, -30, 10, 0, 0, 100, stop(0, "#fff59d"), stop(1, "#ffc107")), st(6, "#ffa000")),
        ell(-34, -14, 10, 14, "#5d4037"),
        ell(34, -14, 10, 14, "#5d4037"),
        ell(-56, 22, 16, 10, col("#ff8a80", 0.7)),
        ell(56, 22, 16, 10, col("#ff8a80", 0.7)),
        path("M -32 26 Q 0 58 32 26", None, st(8, "#5d4037"))])))

# Stars and glints, reused by the title, the intro and every sparkle burst.
parts["ShellArt_SparkleStar"] = clip(1, layer("star", span(1, shapes=[
    poly(star_pts(5, 40, 18), "#ffd23f", st(7, "#ffb703")),
    ell(-6, -8, 7, 5, col("#ffffff", 0.75))])))
parts["ShellArt_Glint"] = clip(1, layer("glint", span(1, shapes=[
    poly(star_pts(4, 36, 8), "#ffffff", st(4, "#9be7ff"))])))
parts["ShellArt_Twinkle"] = clip(36, layer("star", span(1, 36, symbol="ShellArt_SparkleStar", tween=True, keys=[
    key(18, True, scale=0.65, rotation=25), key(36, scale=0.98, rotation=1)])))
parts["ShellArt_Puff"] = clip(1, layer("puff", span(1, shapes=[
    ell(0, 0, 22, 20, "#ffffff", st(5, "#8cc8ee"))])))

# The title: "Play Hall" on a cloud with the little jet; about 1050 wide, centred.
def title_word(word, x, y, rot, color):
    shadow = span(1, symbol=None, text=txt(word, 170, INK, [-260, -104, 520, 208]), x=x + 7, y=y + 9, rotation=rot)
    face = span(1, text=txt(word, 170, color, [-260, -104, 520, 208]), x=x, y=y, rotation=rot)
    return shadow, face


TY = 32  # keeps the title's box centred on its registration point
pls, plf = title_word("Play", -238, -8 + TY, -5, "#ff7a1a")
hls, hlf = title_word("Hall", 240, 16 + TY, 4, "#1e88e5")
parts["ShellArt_Title"] = clip(1,
    layer("cloud", span(1, symbol="ShellArt_Cloud", x=0, y=8 + TY, scaleX=2.76, scaleY=1.5)),
    layer("shadow Play", pls), layer("Play", plf),
    layer("shadow Hall", hls), layer("Hall", hlf),
    layer("plane", span(1, symbol="ShellArt_Plane", x=318, y=-150 + TY, scale=0.5, rotation=-10)),
    layer("star 1", span(1, symbol="ShellArt_SparkleStar", x=-470, y=-118 + TY, scale=0.55, rotation=-12)),
    layer("star 2", span(1, symbol="ShellArt_SparkleStar", x=478, y=118 + TY, scale=0.45, rotation=10)),
    layer("glint", span(1, symbol="ShellArt_Glint", x=-20, y=-150 + TY, scale=0.6)))


SKY = (stop(0, "#3db7f5"), stop(0.55, "#9fe3ff"), stop(1, "#e8fbff"))

# A wide sky with hills, for screens that are shown whole or cropped at the sides.
parts["ShellArt_SkyWide"] = clip(1, layer("sky", span(1, shapes=[
    rect(-500, -300, 2920, 1680, lin(0, -300, 0, 1380, *SKY)),
    hills(-500, 2420, 840, 70, 320, 1380, "#93d67f"),
    hills(-500, 2420, 930, 60, 400, 1380, "#5cbf5a", phase=1)])))

# =====================================================================
# Screens
# =====================================================================
shell = {}

shell["MainApplication"] = clip(2, layer("launch", span(1, name="launchScreen", symbol="LaunchScreen")))

# The launch backdrop stays exactly 1920 x 1080: the screen stretches it to the stage.
shell["ShellArt_LaunchBackdrop"] = clip(1,
    layer("sky", span(1, shapes=[
        rect(0, 0, 1920, 1080, lin(0, 0, 0, 1080, *SKY)),
        hills(0, 1920, 870, 80, 320, 1080, "#93d67f"),
        hills(0, 1920, 960, 60, 480, 1080, "#5cbf5a", phase=1)])),
    layer("sun", span(1, symbol="ShellArt_SunSpin", x=240, y=210)),
    layer("cloud 1", span(1, symbol="ShellArt_Cloud", x=760, y=150, scale=0.6)),
    layer("cloud 2", span(1, symbol="ShellArt_Cloud", x=1560, y=170, scale=0.85)),
    layer("cloud 3", span(1, symbol="ShellArt_Cloud", x=1740, y=560, scale=0.5)),
    layer("cloud 4", span(1, symbol="ShellArt_Cloud", x=230, y=620, scale=0.45)),
    layer("flowers", span(1, shapes=[ell(x, y, 14, 14, c, st(4, "#ffffff")) for x, y, c in
                                     ((160, 1010, "#ff5a5f"), (230, 1040, "#ffd23f"), (1700, 1020, "#ff8fd8"),
                                      (1790, 995, "#ffd23f"), (1000, 1040, "#ff5a5f"), (620, 1000, "#ff8fd8"),
                                      (1320, 1035, "#ffffff"))])))

shell["LaunchScreen"] = clip(1,
    layer("bg", span(1, name="bg", symbol="ShellArt_LaunchBackdrop")),
    layer("title", span(1, name="title", symbol="ShellArt_Title", x=960, y=540)))

# ---------- loading ----------
shell["Loading"] = clip(1,
    layer("sky", span(1, symbol="ShellArt_SkyWide")),
    layer("sun", span(1, symbol="ShellArt_SunSpin", x=250, y=200)),
    layer("animation", span(1, name="animation", symbol="LoadingAnimation")))

LN = 135
BAR_X, BAR_Y, BAR_W, BAR_H = 360, 850, 1200, 64
FILL_X, FILL_W = BAR_X + 8, BAR_W - 16
S0 = 0.001
CAP = (BAR_H - 16) / 2


def tip(f):  # x of the bar's filled end on frame f
    s = S0 + (1 - S0) * (f - 1) / (LN - 1)
    return FILL_X + CAP + (FILL_W - 2 * CAP) * s


PLANE_Y, PLANE_S = 752, 0.7
load_layers = []
for i, (x0, x1, y, s) in enumerate(((1560, 1180, 230, 0.8), (780, 560, 150, 0.6), (1060, 880, 420, 0.45),
                                    (1880, 1640, 560, 0.5), (-80, -180, 470, 0.55))):
    load_layers.append(layer("cloud %d" % (i + 1), span(1, LN, symbol="ShellArt_Cloud", x=x0, y=y, scale=s, tween=True,
                                                        keys=[key(LN, x=x1)])))
load_layers.append(layer("bar", span(1, LN, shapes=[
    rrect(BAR_X, BAR_Y, BAR_W, BAR_H, BAR_H / 2, col("#ffffff", 0.9), st(6))])))
CAP = (BAR_H - 16) / 2
FILL_GRAD = lin(0, 0, 0, 2 * CAP, stop(0, "#b6f07a"), stop(1, "#3cb44b"))
load_layers.append(layer("fill start", span(1, LN, x=FILL_X, y=BAR_Y + 8, shapes=[
    ell(CAP, CAP, CAP, CAP, FILL_GRAD)])))
load_layers.append(layer("fill", span(1, LN, x=FILL_X + CAP, y=BAR_Y + 8, scaleX=S0, tween=True,
                                      keys=[key(LN, scaleX=1)], shapes=[
    rect(0, 0, FILL_W - 2 * CAP, 2 * CAP, FILL_GRAD),
    rect(0, 7, FILL_W - 2 * CAP, 10, col("#ffffff", 0.45))])))
load_layers.append(layer("fill end", span(1, LN, x=tip(1), y=BAR_Y + 8, tween=True, keys=[key(LN, x=tip(LN))],
                                          shapes=[ell(0, CAP, CAP, CAP, FILL_GRAD)])))
load_layers.append(layer("goal", span(1, LN, symbol="ShellArt_Twinkle", x=BAR_X + BAR_W + 8, y=BAR_Y + BAR_H / 2,
                                      scale=1.1, keys=[key(124, True, scale=1.1), key(130, True, scale=1.7),
                                                       key(LN, scale=1.4)])))
# Puffs left behind by the jet's tail.
for n, f in enumerate(range(6, LN - 8, 9)):
    end = min(f + 20, LN)
    tx = tip(f) - 128
    load_layers.append(layer("puff %d" % (n + 1), span(f, end, symbol="ShellArt_Puff", x=tx, y=PLANE_Y - 6, scale=0.5,
                                                       tween=True, keys=[key(end, x=tx - 30, y=PLANE_Y - 12,
                                                                             scale=1.2, alpha=0)])))
load_layers.append(layer("plane", span(1, LN, symbol="ShellArt_PlaneFlying", x=tip(1), y=PLANE_Y, scale=PLANE_S,
                                       rotation=-4, tween=True, keys=[key(LN, x=tip(LN))])))
load_layers.append(layer("dots", span(1, LN, symbol="ShellArt_LoadingDots", x=960, y=985)))
shell["LoadingAnimation"] = clip(LN, *load_layers)


def dot(n, x, c):
    a = 1 + n * 4
    keys = [key(a + 6, True, y=-26), key(a + 12, y=0)]
    if a > 1:
        keys.insert(0, key(a, True, y=0))
    return layer("dot %d" % (n + 1), span(1, 24, x=x, y=0, tween=(a == 1), keys=keys,
                                          shapes=[ell(0, 0, 16, 16, c, st(4, "#ffffff"))]))


shell["ShellArt_LoadingDots"] = clip(24, dot(0, -56, "#ff7a1a"), dot(1, 0, "#ffd23f"), dot(2, 56, "#1e88e5"))

# ---------- start screen ----------
def terminal():
    sh = [
        rect(-420, 900, 2760, 180, "#8d99ae"),
        rect(-420, 892, 2760, 26, "#6ccf5f"),
    ]
    sh += [rrect(x, 1000, 110, 16, 8, "#ffffff") for x in range(-380, 2340, 220)]
    sh += [
        rect(-420, 620, 2760, 280, "#fff1d6"),
        rect(-420, 668, 2760, 200, lin(0, 668, 0, 868, stop(0, "#c9f0ff"), stop(1, "#7ccdf5"))),
    ]
    sh += [rect(x, 668, 12, 200, "#ffffff") for x in range(-400, 2340, 130)]
    sh += [rect(-420, 760, 2760, 8, col("#ffffff", 0.7))]
    sh += [path("M -420 630 Q -180 560 60 612 T 540 612 T 1020 612 T 1500 612 T 1980 612 T 2340 600 L 2340 652 "
                "L -420 652 Z", "#ff8a3d", st(6, "#e76f2a"))]
    return sh


def tower(x):
    return [
        rect(x - 36, 360, 72, 540, "#fff1d6", st(5, "#e0c49a")),
        path("M %d 360 L %d 300 L %d 300 L %d 360 Z" % (x - 100, x - 80, x + 80, x + 100), "#7ccdf5", st(6, "#ffffff")),
        rrect(x - 108, 286, 216, 22, 11, "#ff8a3d"),
        rect(x - 110, 352, 220, 24, "#ff8a3d"),
        rect(x - 3, 236, 6, 52, "#5d6b80"),
        ell(x, 232, 12, 12, "#ff5a5f"),
    ]


shell["ShellArt_StartBackdrop"] = clip(1,
    layer("sky", span(1, symbol="ShellArt_SkyWide")),
    layer("sun", span(1, symbol="ShellArt_SunSpin", x=280, y=180, scale=0.9)),
    layer("cloud 1", span(1, symbol="ShellArt_CloudBob", x=-260, y=260, scale=0.7)),
    layer("cloud 2", span(1, symbol="ShellArt_CloudBob", x=560, y=470, scale=0.45)),
    layer("cloud 3", span(1, symbol="ShellArt_CloudBob", x=1480, y=470, scale=0.5)),
    layer("cloud 4", span(1, symbol="ShellArt_CloudBob", x=1760, y=150, scale=0.7)),
    layer("cloud 5", span(1, symbol="ShellArt_CloudBob", x=2230, y=380, scale=0.6)),
    layer("tower", span(1, shapes=tower(1800))),
    layer("terminal", span(1, shapes=terminal())),
    layer("parked", span(1, symbol="ShellArt_Plane", x=230, y=955, scale=0.9)),
    layer("parked 2", span(1, symbol="ShellArt_Plane", x=1730, y=975, scaleX=-0.75, scaleY=0.75)))

# The play button: a big green disc with a white triangle, pulsing softly.
shell["ShellArt_BtnPlay"] = clip(24, layer("face", span(1, 24, tween=True, keys=[key(12, True, scale=1.06), key(24, scale=1.005)],
                                                  shapes=[
    ell(0, 16, 140, 136, col("#0b3d14", 0.22)),
    ell(0, 0, 140, 140, "#ffffff"),
    ell(0, 0, 122, 122, rad(-40, -50, 10, 0, 0, 128, stop(0, "#8ef59a"), stop(1, "#25a83a"))),
    poly([(-32, -58), (-32, 58), (68, 0)], "#ffffff", st(24, "#ffffff")),
    ell(-52, -70, 40, 18, col("#ffffff", 0.35))])))

# The cartoon button: a purple tile with a film strip.
shell["ShellArt_BtnMovie"] = clip(1, layer("face", span(1, shapes=(
    [rrect(-78, -70, 156, 156, 40, col("#2a0d4a", 0.22)),
     rrect(-78, -78, 156, 156, 40, "#9b5de5", st(8, "#ffffff")),
     rrect(-48, -36, 96, 72, 10, "#ffffff")] +
    [rect(x, -30, 10, 9, "#9b5de5") for x in (-38, -18, 2, 22)] +
    [rect(x, 21, 10, 9, "#9b5de5") for x in (-38, -18, 2, 22)] +
    [poly([(-10, -14), (-10, 14), (16, 0)], "#ff7a1a", st(6, "#ff7a1a"))]))))

IN = 60
shell["ShellArt_StartIntro"] = clip(IN,
    layer("plane", span(1, IN, symbol="ShellArt_PlaneFlying", x=-300, y=470, scale=0.45, rotation=-6, tween=True,
                        keys=[key(IN, x=2560, y=330)])),
    layer("title", span(1, IN, symbol="ShellArt_Title", x=960, y=-260, scale=0.8, tween=True, keys=[
        key(16, True, y=272), key(21, True, y=236), key(26, y=250)])),
    # The cartoon button is shown only where the cartoon section is on, which is decided on the intro's last
    # frame; it appears there so that it never flashes up only to be hidden.
    layer("btnMovie", span(1, IN, name="btnMovie", symbol="ShellArt_BtnMovie", x=1530, y=850, scale=0.01, keys=[
        key(IN, scale=1)])),
    layer("btnPlay", span(1, IN, name="btnPlay", symbol="ShellArt_BtnPlay", x=960, y=760, scale=0.01, keys=[
        key(22, True, scale=0.01), key(36, True, scale=1.2), key(42, True, scale=0.92), key(48, scale=1)])),
    *[layer("twinkle %d" % (i + 1), span(1, IN, symbol="ShellArt_Twinkle", x=x, y=y, scale=0.01, rotation=rot, keys=[
        key(f, True, scale=0.01), key(f + 6, True, scale=s * 1.3), key(f + 10, scale=s)]))
      for i, (x, y, s, rot, f) in enumerate(((760, 650, 0.7, -10, 44), (1170, 640, 0.55, 15, 47),
                                               (1150, 880, 0.45, 5, 50), (770, 890, 0.5, -20, 49)))])

shell["StartScene"] = clip(1,
    layer("bg", span(1, symbol="ShellArt_StartBackdrop")),
    layer("ani", span(1, name="ani", symbol="ShellArt_StartIntro")))

# ---------- game placeholder ----------
def hall_window(x):
    return [rrect(x, 110, 480, 430, 70, lin(0, 110, 0, 540, stop(0, "#7fd3ff"), stop(1, "#d9f6ff")), st(16, "#c98b4e")),
            rect(x + 236, 112, 8, 426, "#c98b4e"), rect(x + 2, 330, 476, 8, "#c98b4e")]


def cone(x, y):
    return [rrect(x - 60, y + 70, 120, 20, 8, "#ff8a3d"),
            path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 14, y - 60, x + 14, y - 60, x + 44, y + 72, x - 44, y + 72),
                 "#ff8a3d", st(4, "#e76f2a")),
            path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 22, y - 24, x + 22, y - 24, x + 30, y + 10, x - 30, y + 10),
                 "#ffffff")]


shell["GameApp"] = clip(1,
    layer("hall", span(1, shapes=(
        [rect(-400, 0, 2720, 760, lin(0, 0, 0, 760, stop(0, "#fff6e5"), stop(1, "#ffe0b2")))] +
        hall_window(-400) + hall_window(160) + hall_window(720) + hall_window(1280) + hall_window(1840) +
        [rect(-400, 760, 2720, 320, "#e9c49a")] +
        [rect(x, 760, 8, 320, "#dcb27f") for x in range(-320, 2320, 160)] +
        [rect(-400, 900, 2720, 6, "#dcb27f"), rect(-400, 748, 2720, 24, "#c98b4e")]))),
    layer("cloud 1", span(1, symbol="ShellArt_Cloud", x=330, y=220, scale=0.35)),
    layer("cloud 2", span(1, symbol="ShellArt_Cloud", x=1560, y=430, scale=0.3)),
    layer("plane", span(1, symbol="ShellArt_Plane", x=960, y=230, scale=0.45, rotation=-8)),
    layer("cones", span(1, shapes=cone(360, 860) + cone(1560, 860))),
    layer("plaque", span(1, shapes=[rrect(430, 470, 1060, 140, 70, col("#ffffff", 0.92), st(8, "#ff8a3d"))])),
    layer("label", span(1, name="label", text=txt("The hall is being built", 60, "#5d4037", [440, 504, 1040, 76]))))

# =====================================================================
# Effects and small generated clips
# =====================================================================
fx = {}

fx["TPL_CLICK_EFFECT"] = clip(1, layer("ring", span(1, shapes=(
    [ell(0, 0, 48, 48, col("#ffffff", 0.25), st(14, "#ffffff", 0.9)), ell(0, 0, 48, 48, None, st(6, "#ffd23f"))] +
    [ell(66 * math.cos(math.radians(a)), 66 * math.sin(math.radians(a)), 7, 7, "#ffd23f", st(3, "#ffffff"))
     for a in range(-90, 270, 60)]))))


def one_shot(n):
    waves = 1 if n <= 66 else 3
    length = n // waves
    layers = []
    for w in range(waves):
        s = 1 + w * length
        e = n if w == waves - 1 else s + length - 1
        m = max(2, (e - s) // 2)
        layers.append(layer("flash %d" % (w + 1), span(s, s + m, scale=0.2, alpha=0.9, tween=True,
                                                      keys=[key(s + m, scale=1.4, alpha=0)], shapes=[
            ell(0, 0, 70, 70, rad(0, 0, 0, 0, 0, 70, stop(0, "#ffffff"), stop(0.5, "#fff3a0", 0.9),
                                  stop(1, "#ffd23f", 0)))])))
        mid = s + max(1, round((e - s) * 0.55))
        for i in range(8):
            a = math.radians(i * 45 + w * 22.5 - 90)
            dx, dy = math.cos(a), math.sin(a)
            rr = 150 if i % 2 == 0 else 120
            keys = [key(mid, True, x=dx * rr, y=dy * rr, scale=1, rotation=90),
                    key(e, x=dx * rr * 1.25, y=dy * rr * 1.25, scale=0.4, alpha=0, rotation=160)]
            layers.append(layer("spark %d.%d" % (w + 1, i + 1), span(
                s, e, symbol="ShellArt_SparkleStar" if i % 2 == 0 else "ShellArt_Glint", scale=0.3, tween=True, keys=keys)))
    return {"frames": n, "layers": layers}


for n in (20, 23, 25, 30, 52, 66, 181):
    fx["OneShotAnim%d" % n] = one_shot(n)

# ---------- water ----------
WH = 420  # fall height
fx["ShellArt_WaterStreak"] = clip(1, layer("water", span(1, shapes=[
    path("M -30 0 L 30 0 L 30 %d A 30 30 0 0 1 -30 %d Z" % (WH - 30, WH - 30),
         lin(0, 0, 0, WH, stop(0, "#e3f6ff", 0.95), stop(1, "#4fc3f7", 0.92))),
    rrect(-12, 24, 8, WH - 60, 4, col("#ffffff", 0.6))])))
fx["ShellArt_WaterSplash"] = clip(1, layer("foam", span(1, shapes=[
    ell(-64, 4, 48, 28, "#ffffff", st(4, "#9be7ff")),
    ell(64, 4, 48, 28, "#ffffff", st(4, "#9be7ff")),
    ell(0, -8, 64, 38, "#ffffff", st(4, "#9be7ff"))])))
fx["ShellArt_WaterDrop"] = clip(1, layer("drop", span(1, shapes=[
    path("M 0 -24 Q 16 -2 13 10 A 13 13 0 0 1 -13 10 Q -16 -2 0 -24 Z", "#4fc3f7", st(3, "#ffffff"))])))

STREAKS = (-90, -30, 30, 90)


def streak_show(i, x):
    a = 1 + 2 * i
    keys = [key(a + 15, scaleY=1)]
    if a > 1:
        keys.insert(0, key(a, True, scaleY=0.02))
    return layer("streak %d" % (i + 1), span(1, 25, symbol="ShellArt_WaterStreak", x=x, scaleY=0.02, tween=(a == 1),
                                             keys=keys))


def streak_hide(i, x):
    a = 1 + 2 * i
    keys = [key(a + 15, y=WH * 0.98, scaleY=0.02, alpha=0.3)]
    if a > 1:
        keys.insert(0, key(a, True, y=0, scaleY=1))
    return layer("streak %d" % (i + 1), span(1, 25, symbol="ShellArt_WaterStreak", x=x, y=0, scaleY=1, tween=(a == 1),
                                             keys=keys))


def drops(prefix, start, end, origin, spread, fall):
    ox, oy = origin
    out = []
    for i, (dx, lift) in enumerate(((-1, 1.0), (1, 0.8), (-0.5, 1.3), (0.6, 1.1))):
        if start >= end:
            break
        mid = start + max(1, (end - start) // 2)
        out.append(layer("%s drop %d" % (prefix, i + 1), span(start, end, symbol="ShellArt_WaterDrop", x=ox, y=oy,
                                                              scale=0.6, tween=True, keys=[
            key(mid, True, x=ox + dx * spread * 0.6, y=oy - 60 * lift, scale=1),
            key(end, x=ox + dx * spread, y=oy + fall, scale=0.7, alpha=0)])))
    return out


fx["AJPuBuShowAnim"] = clip(25, *[streak_show(i, x) for i, x in enumerate(STREAKS)],
    layer("splash", span(1, 25, symbol="ShellArt_WaterSplash", y=WH, scale=0.01, alpha=0, keys=[
        key(14, True, scale=0.01, alpha=0), key(20, True, scale=1.15, alpha=1), key(25, scale=1)])),
    *drops("splash", 17, 25, (0, WH - 10), 110, 20))

fx["AJPuBuHideAnim"] = clip(25, *[streak_hide(i, x) for i, x in enumerate(STREAKS)],
    layer("splash", span(1, 25, symbol="ShellArt_WaterSplash", y=WH, scale=1, keys=[
        key(14, True, scale=1), key(25, scale=0.05, alpha=0)])),
    *drops("splash", 2, 12, (0, WH - 10), 110, 20))

UP = 67
up_layers = [layer("base", span(1, UP, symbol="ShellArt_WaterSplash", y=0, scale=0.3, alpha=0.6, tween=True, keys=[
    key(12, True, scale=1.1, alpha=1), key(UP, scale=1)]))]
for i, x in enumerate((-60, 0, 60)):
    a = 1 + 3 * i
    keys = [key(a + 28, True, scaleY=-1), key(a + 38, True, scaleY=-0.92), key(a + 48, scaleY=-1)]
    if a > 1:
        keys.insert(0, key(a, True, scaleY=-0.02))
    up_layers.append(layer("column %d" % (i + 1), span(1, UP, symbol="ShellArt_WaterStreak", x=x, scaleY=-0.02,
                                                       tween=(a == 1), keys=keys)))
up_layers.append(layer("crest", span(1, UP, symbol="ShellArt_WaterSplash", y=-WH, scale=0.01, alpha=0, keys=[
    key(30, True, scale=0.01, alpha=0), key(38, True, scale=1.2, alpha=1), key(44, True, scale=0.95),
    key(52, True, scale=1.08), key(UP, scale=1)])))
up_layers += drops("crest a", 36, 54, (0, -WH), 150, 140)
up_layers += drops("crest b", 50, UP, (0, -WH), 130, 150)
fx["PuBuUpAnim"] = clip(UP, *up_layers)

# ---------- language clips ----------
texts = {}
texts["NetworkTextClip"] = clip(3,
    layer("pill", span(1, 3, shapes=[rrect(-200, -34, 400, 68, 34, col("#263238", 0.8))])),
    layer("text", *[span(f, name="txt", text=txt(t, 32, "#ffffff", [-190, -21, 380, 42]))
                    for f, t in ((1, "No network"), (2, "没有网络"), (3, "沒有網路"))]))
texts["PrivacyButtonClip"] = clip(3,
    layer("face", span(1, 3, shapes=[rrect(-130, -36, 260, 72, 36, "#3fa9f5", st(5, "#ffffff"))])),
    layer("text", *[span(f, name="txt", text=txt(t, 28, "#ffffff", [-120, -18, 240, 36]))
                    for f, t in ((1, "Privacy"), (2, "隐私政策"), (3, "隱私權政策"))]))

write("shell-parts.json", parts)
write("shell.json", shell)
write("shell-effects.json", fx)
write("shell-texts.json", texts)
print("ok")
