#!/usr/bin/env python3
# Generates the art of the hall's water machine and its cups, the juicer and its juice cups, and the camera with
# its printed photo (hall-water.json).
import math

from artlib import *  # noqa: F401,F403

begin()

sym = {}

GLASS = col("#e8f6ff", 0.85)
WATER, WATER_DARK = "#4fc3f7", "#0288d1"
# The juice kinds by frame: mango, melon, apple, orange, grape, strawberry.
JUICES = [("#ffc107", "#ff8f00"), ("#ff8a65", "#e64a19"), ("#c5e15a", "#7cb342"), ("#ffa726", "#ef6c00"),
          ("#ab47bc", "#6a1b9a"), ("#f06292", "#c2185b")]


def still(*shapes):
    return clip(1, layer("art", span(1, shapes=list(shapes))))


def frames_clip(frame_shapes, stopped=True):
    c = clip(len(frame_shapes), layer("art", *[span(i + 1, shapes=s) for i, s in enumerate(frame_shapes) if s]))
    if stopped:
        c["stopped"] = True
    return c


# =====================================================================
# The water cup: a clear plastic cup, origin at its foot centre, 64 wide at the rim and 80 high.
# =====================================================================
CUP_TOP, CUP_TOP_W, CUP_FOOT_W = -80, 32, 24


def cup_outline(top=CUP_TOP, tw=CUP_TOP_W, fw=CUP_FOOT_W):
    return "M %s %s L %s %s L %s %s Q 0 4 %s %s Z" % tuple(r(v) for v in (-tw, top, tw, top, fw, -2, -fw, -2))


def cup_fill(level, fill, top=CUP_TOP, tw=CUP_TOP_W, fw=CUP_FOOT_W):
    # The liquid up to `level` (0 foot, 1 rim) inside the walls.
    y = top * level
    w = fw + (tw - fw) * level - 3
    return [path("M %s %s L %s %s L %s %s Q 0 1 %s %s Z" % tuple(r(v) for v in (-w, y, w, y, fw - 3, -5, -(fw - 3), -5)),
                 fill),
            ell(0, y, w, 5, col("#ffffff", 0.45))]


sym["WaterArt_CupWater"] = frames_clip([
    cup_fill(0.72, lin(0, -60, 0, 0, stop(0, "#81d4fa"), stop(1, WATER))),
    []])
sym["ui.f1.Cup"] = clip(1,
    layer("back", span(1, shapes=[path(cup_outline(), GLASS)])),
    layer("water", span(1, name="water", symbol="WaterArt_CupWater")),
    layer("front", span(1, shapes=[
        path(cup_outline(), None, st(3, INK)),
        ell(0, CUP_TOP, CUP_TOP_W, 6, col("#ffffff", 0.5), st(3, INK)),
        path("M -20 -66 L -16 -14", None, st(5, "#ffffff", 0.8)),
        rect(-27, -58, 54, 6, col("#29b6f6", 0.7))])))

# =====================================================================
# The water machine: a cooler with a big bottle, a spout over the bay and a tube of cups on the right.
# Place area (-150, -280, 300, 559); cups settle at (-38, 172); the cup stack is (59, 63, 71, 158).
# =====================================================================
BODY = "#eef6ff"
BAY = (-108, 24, 180, 168)  # the recess the cups stand in
SPOUT_X = -38
CUP_Y, TEA_CUP_Y = 172, 201  # where a cup and a tea cup settle under the spout (marked for the code)


def cup_stack():
    out = [rrect(58, 56, 74, 172, 14, col("#e1f5fe", 0.7), st(4, INK))]
    # Nested cups, upside down, from the top of the tube down.
    for i in range(7):
        y = 70 + i * 20
        out.append(path("M %s %s L %s %s L %s %s L %s %s Z" % tuple(r(v) for v in (
            74, y, 116, y, 122, y + 26, 68, y + 26)), "#ffffff", st(2.5, INK)))
        out.append(rect(72, y + 18, 46, 5, col("#29b6f6", 0.7)))
    out.append(rrect(64, 214, 62, 12, 5, "#90a4ae", st(3, INK)))
    return out


body = [
    ell(0, 272, 156, 14, col("#000000", 0.12)),
    # The bottle on top.
    rrect(-86, -276, 172, 36, 16, col("#81d4fa", 0.75), st(4, INK)),
    path("M -96 -240 Q -104 -200 -96 -150 L 96 -150 Q 104 -200 96 -240 Z",
         lin(-100, 0, 100, 0, stop(0, "#b3e5fc"), stop(0.5, "#e1f5fe"), stop(1, "#81d4fa")), st(4, INK)),
    rect(-92, -214, 184, 10, col("#0288d1", 0.35)), rect(-94, -180, 188, 10, col("#0288d1", 0.35)),
    path("M -60 -228 Q -66 -196 -60 -160", None, st(8, "#ffffff", 0.8)),
    rrect(-40, -156, 80, 28, 8, "#b0bec5", st(4, INK)),
    # The cabinet.
    rrect(-150, -134, 300, 406, 30, lin(-150, 0, 150, 0, stop(0, "#ffffff"), stop(0.6, BODY), stop(1, "#cfe3f7")),
          st(5, INK)),
    rrect(-150, -134, 300, 56, 26, "#29b6f6", st(5, INK)),
    ell(-100, -106, 12, 12, "#ff5252", st(3, INK)), ell(-64, -106, 12, 12, WATER, st(3, INK)),
    path("M 18 -118 Q 30 -100 18 -90 Q 6 -100 18 -118 Z", "#ffffff", st(3, INK)),
    path("M 48 -118 Q 60 -100 48 -90 Q 36 -100 48 -118 Z", "#ffffff", st(3, INK)),
    path("M 78 -118 Q 90 -100 78 -90 Q 66 -100 78 -118 Z", "#ffffff", st(3, INK)),
    # The bay: a dark recess with a drip tray.
    rrect(BAY[0], BAY[1], BAY[2], BAY[3], 22, lin(0, BAY[1], 0, BAY[1] + BAY[3], stop(0, "#5c7fa8"),
                                                    stop(1, "#90b4dc")), st(4, INK)),
    rrect(-100, 172, 164, 16, 8, "#b0bec5", st(3, INK)),
    path(" ".join("M %s 176 V 184" % r(x) for x in range(-88, 60, 12)), None, st(2, "#607d8b")),
    # The panel below.
    rrect(-124, 210, 248, 46, 14, "#dbe9f7", st(3, INK)),
    path("M -100 234 H 40", None, st(4, "#9fb7cf")),
] + cup_stack()

# The spout and the front of the tube, above the cups.
front = [
    rrect(SPOUT_X - 22, 16, 44, 26, 8, "#90a4ae", st(4, INK)),
    path("M %s 40 L %s 66 L %s 66 L %s 40 Z" % (SPOUT_X - 10, SPOUT_X - 7, SPOUT_X + 7, SPOUT_X + 10), "#b0bec5",
         st(3, INK)),
    rrect(SPOUT_X + 16, 20, 18, 12, 5, "#29b6f6", st(2.5, INK)),
    path("M 68 64 Q 66 140 68 214", None, st(6, "#ffffff", 0.7)),
]

# The running water: a stream from the spout into the cup, and bubbles rising in the bottle.
RUN = 14
ani_frames = [[ell(SPOUT_X, 68, 3, 3, col(WATER, 0.0))]]
for f in range(2, RUN + 1):
    t = (f - 2) / (RUN - 2)
    bottom = 70 + min(1.0, t * 3) * 44
    fade = 1.0 if t < 0.8 else max(0.0, (1 - t) / 0.2)
    wob = 1.5 * math.sin(f * 1.7)
    shapes = [rrect(SPOUT_X - 4 + wob, 64, 8, bottom - 64, 4, col(WATER, 0.9 * fade)),
              ell(SPOUT_X + wob, bottom, 7, 3, col("#b3e5fc", 0.9 * fade))]
    for k in range(3):
        by = -160 - ((t * 200 + k * 30) % 80)
        shapes.append(ell(-30 + k * 28, by, 6 - k, 6 - k, col("#ffffff", 0.8), st(1.5, "#0288d1", 0.6)))
    ani_frames.append(shapes)
ani = frames_clip(ani_frames, stopped=False)
sym["WaterArt_WaterRun"] = ani

sym["ui.shiwai.WaterMachine"] = clip(1,
    layer("body", span(1, shapes=body)),
    layer("ani", span(1, name="ani", symbol="WaterArt_WaterRun")),
    layer("cup", span(1, name="cup", symbol="ui.f1.Cup", x=SPOUT_X, y=CUP_Y)),
    marker("cupSpot", SPOUT_X, CUP_Y),
    marker("teaCupSpot", SPOUT_X, TEA_CUP_Y),
    layer("front", span(1, shapes=front)))

# =====================================================================
# The juice cup: a tall glass with a straw, origin at its foot centre; `juice` frames 1-6 are the kinds, 7 empty.
# =====================================================================
JT, JTW, JFW = -96, 30, 24


def juice_level(fill, dark):
    w = JFW + (JTW - JFW) * 0.78 - 3
    y = JT * 0.78
    return [path("M %s %s L %s %s L %s -6 L %s -6 Z" % tuple(r(v) for v in (-w, y, w, y, JFW - 3, -(JFW - 3))),
                 lin(0, y, 0, 0, stop(0, fill), stop(1, dark))),
            ell(0, y, w, 5, col("#ffffff", 0.5))]


sym["WaterArt_JuiceLevels"] = frames_clip([juice_level(a, b) for a, b in JUICES] + [[]])
glass_d = "M %s %s L %s %s L %s -2 Q 0 4 %s -2 Z" % (-JTW, JT, JTW, JT, JFW, -JFW)
sym["ui.supermarket.Cup"] = clip(1,
    layer("back", span(1, shapes=[path(glass_d, GLASS)])),
    layer("juice", span(1, name="juice", symbol="WaterArt_JuiceLevels")),
    layer("front", span(1, shapes=[
        path("M 6 %s L 22 %s L 34 %s" % (JT + 40, JT - 10, JT - 24), None, st(9, INK)),
        path("M 6 %s L 22 %s L 34 %s" % (JT + 40, JT - 10, JT - 24), None, st(5, "#ff5252")),
        path(glass_d, None, st(3, INK)),
        ell(0, JT, JTW, 6, col("#ffffff", 0.4), st(3, INK)),
        path("M -18 -84 L -14 -14", None, st(5, "#ffffff", 0.8)),
        # A slice of orange on the rim.
        path("M -44 %s A 18 18 0 0 1 -8 %s Z" % (JT + 2, JT + 2), "#ffb74d", st(3, INK)),
        path("M -26 %s L -38 %s M -26 %s L -26 %s M -26 %s L -14 %s" % (JT + 2, JT - 8, JT + 2, JT - 13, JT + 2,
                                                                      JT - 8), None, st(2, "#e65100"))])))

# =====================================================================
# The juicer: a jar on a motor base. Bounds (-99, -112, 160, 250); the window takes fruit centred in
# -58 < x < 30, -80 < y < 50. Frame 1 idle; frame 2 working with `juice` holding the kind clip `juice`.
# =====================================================================
JCX = -19  # the juicer's middle
jar_d = "M %s -92 L %s -92 L %s 56 L %s 56 Z" % (JCX - 62, JCX + 62, JCX + 50, JCX - 50)
juicer_back = [
    ell(JCX, 134, 84, 8, col("#000000", 0.12)),
    path(jar_d, col("#f1f8ff", 0.9)),
]
juicer_front = [
    path(jar_d, None, st(4, INK)),
    path("M %s -76 L %s 40" % (JCX - 44, JCX - 36), None, st(7, "#ffffff", 0.8)),
    # Handle and lid.
    path("M %s -70 Q %s -60 %s -20 Q %s 20 %s 30" % (JCX + 60, JCX + 84, JCX + 80, JCX + 78, JCX + 52), None,
         st(9, INK)),
    path("M %s -70 Q %s -60 %s -20 Q %s 20 %s 30" % (JCX + 60, JCX + 84, JCX + 80, JCX + 78, JCX + 52), None,
         st(5, "#ff7043")),
    rrect(JCX - 70, -110, 140, 22, 10, "#ff7043", st(4, INK)),
    rrect(JCX - 14, -118, 28, 12, 5, "#ffab91", st(3, INK)),
    # The base with its buttons.
    path("M %s 56 L %s 56 L %s 136 L %s 136 Z" % (JCX - 60, JCX + 60, JCX + 76, JCX - 76),
         lin(0, 56, 0, 136, stop(0, "#ff8a65"), stop(1, "#f4511e")), st(4, INK)),
    rrect(JCX - 64, 52, 128, 14, 6, "#bf360c", st(3, INK)),
    ell(JCX - 30, 100, 12, 12, "#ffffff", st(3, INK)), ell(JCX + 4, 100, 12, 12, "#fff176", st(3, INK)),
    ell(JCX + 38, 100, 12, 12, "#a5d6a7", st(3, INK)),
]


def blades(angle):
    out = []
    for k in range(3):
        a = math.radians(angle + k * 120)
        x, y = JCX + 30 * math.cos(a), 44 + 7 * math.sin(a)
        out.append(path("M %s 44 L %s %s" % (JCX, r(x), r(y)), None, st(5, "#78909c")))
    out.append(ell(JCX, 44, 6, 4, "#546e7a"))
    return out


# The working jar: the kind's juice whirling, bubbles and the turning blades.
WORK = 8
work_layers = [layer("juice", span(1, WORK, name="juice", symbol="WaterArt_JuiceKinds"))]
sym["WaterArt_JuiceKinds"] = frames_clip([
    [path("M %s -30 Q %s -44 %s -30 Q %s -16 %s -30 L %s 52 L %s 52 Z" % (
        JCX - 54, JCX - 20, JCX + 14, JCX + 34, JCX + 54, JCX + 47, JCX - 47), lin(0, -40, 0, 52, stop(0, a),
                                                                                 stop(1, b))),
     path("M %s -10 Q %s 10 %s 30" % (JCX - 20, JCX + 10, JCX - 10), None, st(5, "#ffffff", 0.5))]
    for a, b in JUICES] + [[]])
spin = []
for f in range(1, WORK + 1):
    s = blades(f * 45)
    for k in range(3):
        y = 40 - ((f * 9 + k * 26) % 70)
        s.append(ell(JCX - 30 + k * 30, y, 5, 5, col("#ffffff", 0.7), st(1.5, INK, 0.5)))
    spin.append(span(f, shapes=s))
work_layers.append(layer("spin", *spin))
# The kind clip the code sets lives inside the working clip as `juice`.
sym["WaterArt_JuicerWork"] = {"frames": WORK, "layers": work_layers}

sym["ui.supermarket.JuiceMachine"] = {"frames": 2, "stopped": True, "layers": [
    layer("back", span(1, 2, shapes=juicer_back)),
    layer("idle", span(1, shapes=blades(20))),
    layer("work", span(2, name="juice", symbol="WaterArt_JuicerWork")),
    layer("front", span(1, 2, shapes=juicer_front))]}

# =====================================================================
# The camera: an instant camera on a tripod seen from the back. The preview shows at (-71, -87) 132 x 81;
# the photo slot opens at (95, -98), 154 x 104, on the right; `light` flashes, frame 16 is the capture.
# =====================================================================
CAM = (-118, -136, 218, 170)  # the body
PREVIEW = (-71, -87, 132, 81)  # the live picture: marked "preview" for the code, which draws it
PHOTO_SLOT = (95, -98)        # where printed photos slide out: marked "photoSlot"
camera_body = [
    ell(-8, 212, 110, 12, col("#000000", 0.12)),
    # Tripod.
    path("M -8 34 L -90 208 M -8 34 L 74 208 M -8 34 L -8 200", None, st(12, INK)),
    path("M -8 34 L -90 208 M -8 34 L 74 208 M -8 34 L -8 200", None, st(7, "#90a4ae")),
    rrect(-36, 28, 56, 20, 6, "#607d8b", st(3, INK)),
    # Body, with the print slot's lip on the right.
    rrect(CAM[0], CAM[1], CAM[2], CAM[3], 30, lin(0, CAM[1], 0, CAM[1] + CAM[3], stop(0, "#ffffff"),
                                                   stop(1, "#dfe8f2")), st(5, INK)),
    rrect(CAM[0], 6, CAM[2], 28, 14, "#ef5350", st(5, INK)),
    path(" ".join("M %s 8 V 32" % x for x in (-80, -40, 0, 40)), None, st(3, "#c62828", 0.5)),
    # The print slot on the right side.
    rrect(90, -104, 16, 112, 6, "#37474f", st(3, INK)),
    # The flash window and the shutter button on top.
    rrect(22, -160, 58, 30, 8, "#fff9c4", st(4, INK)),
    path("M 32 -150 H 70 M 32 -140 H 70", None, st(2, "#fbc02d")),
    rrect(-96, -156, 42, 24, 10, "#ffca28", st(4, INK)),
    # The screen's frame; the live picture lies inside it.
    rrect(PREVIEW[0] - 8, PREVIEW[1] - 8, PREVIEW[2] + 16, PREVIEW[3] + 16, 12, "#263238", st(4, INK)),
    # Rainbow stripe and a little lens.
    ell(84, -116, 8, 8, "#26c6da", st(3, INK)),
]

# The flash: a star bursting from the flash window and a white glow over the screen.
LIGHT = 20
light_spans = []
for f in range(1, LIGHT + 1):
    t = f / 16.0
    grow = min(1.0, t * 2.2)
    fade = 1.0 if f <= 8 else max(0.0, 1 - (f - 8) / 10.0)
    if fade <= 0:
        continue
    pts = [(51 + x, -146 + y) for x, y in star_pts(8, 40 + 70 * grow, 16 + 24 * grow)]
    light_spans.append(span(f, shapes=[
        ell(51, -146, 30 + 90 * grow, 26 + 70 * grow, col("#fffde7", 0.6 * fade)),
        poly(pts, col("#ffffff", 0.95 * fade), st(3, "#ffd54f", fade)),
        rrect(PREVIEW[0] - 4, PREVIEW[1] - 4, PREVIEW[2] + 8, PREVIEW[3] + 8, 10, col("#ffffff", 0.8 * fade))]))
sym["WaterArt_CameraFlash"] = {"frames": LIGHT, "layers": [layer("flash", *light_spans)]}

sym["ui.f1.UCamera"] = clip(1,
    layer("body", span(1, shapes=camera_body)),
    layer("light", span(1, name="light", symbol="WaterArt_CameraFlash")),
    layer("hit", span(1, name="clickArea", shapes=[rrect(CAM[0], CAM[1] - 26, CAM[2], CAM[3] + 26, 30,
                                                          col("#ffffff", 0))])),
    marker("preview", PREVIEW[0], PREVIEW[1]),
    marker("photoSlot", *PHOTO_SLOT))

# =====================================================================
# The photo: a white card 154 x 104 centred on its origin; the picture (132 x 81 at (-66, -40), marked "picture"
# for the code, which draws the camera's picture there) lies on it.
# =====================================================================
PX, PY, PW, PH = -66, -40, 132, 81
sym["ui.f1.Photo"] = clip(1, layer("art", span(1, shapes=[
    rrect(-71, -46, 154, 104, 6, col("#000000", 0.15)),
    rrect(-77, -52, 154, 104, 6, "#ffffff", st(3, INK)),
    rect(PX, PY, PW, PH, lin(0, PY, 0, PY + PH, stop(0, "#b3e5fc"), stop(1, "#e1f5fe"))),
    path("M -66 41 L -66 16 Q -30 0 0 18 Q 36 2 66 20 L 66 41 Z", "#ffffff"),
    rect(PX, PY, PW, PH, None, st(2, "#b0bec5")),
    ell(40, -20, 10, 10, "#fff176")])),
    marker("picture", PX, PY))

write("hall-water.json", sym)
