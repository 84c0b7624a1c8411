#!/usr/bin/env python3
# Generates the art of the hall's scenery and tap toys and of the shared tap decorations (hall-toys.json): fences,
# sign boards, security cameras, lamps, the day/night switch, the door-open indicators, telephone, loudspeaker, TVs,
# bottle, treasure map and the sibling-app signs. Helper clips are named HallToysArt_*; the one-shot clips that bring
# a toy back to frame 1 (OneShotAnim*) and ShellArt_* pieces come from the shell's art.
import math

from artlib import *  # noqa: F401,F403

begin()

sym = {}
CHROME = lin(-10, 0, 10, 0, stop(0, "#ffffff"), stop(0.5, "#cfd8e3"), stop(1, "#8fa1b8"))
METAL = "#9aa7b8"
GLOW = "#fff3a0"


def star(cx, cy, ro, ri, fill, stroke=None, n=5):
    return poly([(cx + x, cy + y) for x, y in star_pts(n, ro, ri)], fill, stroke)


def loop_clip(frames, *layers):  # an art-only clip that loops by itself
    return {"frames": frames, "layers": list(layers)}


def stopped(frames, *layers):
    return {"frames": frames, "stopped": True, "layers": list(layers)}


# =====================================================================
# Fixed decorations
# =====================================================================
# A security camera under the fascia, its point at the middle of the box it fills (-54, -61, 108, 123).
sym["ui.shiwai.CCTV"] = clip(1, layer("camera", span(1, shapes=[
    rrect(-22, -61, 44, 16, 6, "#5d6b80", st(3, INK)),
    rect(-6, -47, 12, 40, "#8fa1b8", st(3, INK)),
    path("M -50 -12 L 34 -30 L 44 6 L -40 26 Z", "#ffffff", st(4, INK)),
    path("M 34 -30 L 52 -22 L 54 4 L 44 6 Z", "#cfd8e3", st(4, INK)),
    ell(50, -9, 6, 10, "#2b4c7e"), ell(51, -11, 2.5, 4, "#8fdcff"),
    rect(-40, 14, 74, 6, col("#2b4c7e", 0.25)),
    ell(-32, 2, 6, 6, "#ff5a5f", st(2, "#b3262b")), ell(-34, 0, 2, 2, "#ffffff"),
    path("M -18 30 L -6 50 L 6 30", None, st(3, INK, 0.4))])))


def stanchion(x, y_top, foot):
    return [ell(x, foot, 30, 9, "#5d6b80", st(3, INK)),
            rrect(x - 7, y_top, 14, foot - y_top, 6, CHROME, st(3, INK)),
            ell(x, y_top, 12, 9, "#ffd23f", st(3, INK))]


def fence(half, top, foot, belt):  # posts with a retractable belt between them
    n = max(2, int(round(2 * half / 220)) + 1)
    xs = [-half + 30 + i * (2 * half - 60) / (n - 1) for i in range(n)]
    sh = []
    for a, b in zip(xs, xs[1:]):
        sh.append(path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % tuple(r(v) for v in (
            a, top + 16, (a + b) / 2, top + 30, b, top + 16, b, top + 36, (a + b) / 2, top + 50, a, top + 36)),
            belt, st(3, INK)))
        sh.append(path("M %s %s Q %s %s %s %s" % tuple(r(v) for v in (a + 10, top + 26, (a + b) / 2, top + 40, b - 10,
                                                                    top + 26)), None, st(3, "#ffffff", 0.6)))
    for x in xs:
        sh += stanchion(x, top, foot)
    return sh


sym["ui.shiwai.WeiLan1"] = clip(1, layer("fence", span(1, shapes=fence(136, -100, 90, "#ff5a5f"))))
sym["ui.shiwai.WeiLan2"] = clip(1, layer("fence", span(1, shapes=fence(136, -100, 90, "#1e88e5"))))
sym["ui.shiwai.WeiLan3"] = clip(1, layer("fence", span(1, shapes=fence(330, -85, 70, "#1e88e5"))))


def hanging_board(w, top, bottom, fill, shapes):  # a board hung from the ceiling on two rods
    hw = w / 2
    return ([rect(-hw + 60, top, 8, 160, METAL), rect(hw - 68, top, 8, 160, METAL),
             rrect(-hw, top + 140, w, bottom - top - 140, 26, fill, st(6, INK)),
             rrect(-hw + 12, top + 152, w - 24, bottom - top - 164, 18, None, st(3, "#ffffff", 0.7))] + shapes)


def plane_icon(cx, cy, s, fill):
    pts = [(0, -40), (8, -12), (40, 6), (40, 14), (8, 4), (6, 28), (16, 36), (16, 42), (0, 37), (-16, 42), (-16, 36),
           (-6, 28), (-8, 4), (-40, 14), (-40, 6), (-8, -12)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, st(3, "#ffffff"))


def arrow(cx, cy, s, fill):
    pts = [(-30, -8), (4, -8), (4, -22), (32, 0), (4, 22), (4, 8), (-30, 8)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, st(3, "#ffffff"))


# Board 1: gates this way (a plane and an arrow); board 2: bags and café. Point at the box's middle (-292, -140).
sym["ui.shiwai.ZhiShiPai1"] = clip(1, layer("board", span(1, shapes=hanging_board(560, -140, 138, "#1e5fa8", [
    ell(-160, 70, 52, 52, "#ffd23f", st(4, INK)), plane_icon(-160, 70, 1.05, "#1e5fa8"),
    arrow(30, 70, 2.2, "#3cb44b"),
    ell(200, 70, 46, 46, "#ffffff", st(4, INK)), arrow(200, 70, 1.1, "#ff8a3d")]))))
sym["ui.shiwai.ZhiShiPai2"] = clip(1, layer("board", span(1, shapes=hanging_board(560, -140, 138, "#2e9e3f", [
    path("M -182 30 V 16 H -138 V 30", None, st(6, "#ffffff")),
    rrect(-210, 30, 100, 72, 12, "#ff8a3d", st(4, "#ffffff")),
    rect(-182, 30, 10, 72, "#ffd23f"), rect(-148, 30, 10, 72, "#ffd23f"),
    arrow(0, 66, 1.6, "#ffd23f"),
    path("M 130 50 H 216 V 66 A 43 36 0 0 1 130 66 Z", "#8d5a2b", st(4, "#ffffff")),
    path("M 216 56 A 14 14 0 0 1 216 84", None, st(5, "#ffffff")),
    path("M 156 40 Q 146 26 156 14 M 184 40 Q 174 26 184 14", None, st(4, "#ffffff", 0.8))]))))

# The door-open indicator: a mat at the door's foot whose chevrons run towards the door.
KF = 24
chev = []
for i in range(3):
    y = -20 - i * 50
    on = 1 + i * 6
    keys = ([key(on, True, alpha=0.25)] if on > 1 else []) + [key(on + 4, True, alpha=1),
                                                               key(min(on + 12, KF), alpha=0.25)]
    spans = [span(1, KF, alpha=0.25, tween=(on == 1), keys=keys, shapes=[
        poly([(-70, y + 22), (0, y - 18), (70, y + 22), (70, y + 44), (0, y + 4), (-70, y + 44)], "#3cb44b",
             st(3, "#1f7a2e"))])]
    chev.append(layer("chevron %d" % (i + 1), *spans))
sym["ui.shiwai.KaiMenZhiShi"] = clip(KF,
    layer("mat", span(1, KF, shapes=[
        path("M -146 56 L -104 -170 L 104 -170 L 151 56 Z", col("#3cb44b", 0.18), st(5, "#2e9e3f")),
        path("M -120 40 L -88 -150 L 88 -150 L 124 40 Z", None, st(3, "#ffffff", 0.7))])),
    *chev,
    layer("lamp", span(1, KF, shapes=[rrect(-40, 28, 80, 24, 12, "#ffffff", st(3, INK))])),
    layer("lights", span(1, 12, shapes=[ell(-18, 40, 7, 7, "#6cff8a", st(2, "#1f7a2e")), ell(18, 40, 7, 7, "#c8d3df")]),
          span(13, KF, shapes=[ell(-18, 40, 7, 7, "#c8d3df"), ell(18, 40, 7, 7, "#6cff8a", st(2, "#1f7a2e"))])))

# =====================================================================
# The day/night switch: a round badge whose sun and moon faces cross-fade
# =====================================================================
sym["HallToysArt_SunFace"] = clip(1, layer("sun", span(1, shapes=[
    ell(0, 0, 62, 62, lin(0, -62, 0, 62, stop(0, "#3db7f5"), stop(1, "#bdeeff"))),
    star(0, 0, 44, 30, "#ffb300", None, 12),
    ell(0, 0, 28, 28, "#ffd23f", st(3, "#ff9f1c")),
    ell(-9, -5, 3.5, 4.5, INK), ell(9, -5, 3.5, 4.5, INK),
    path("M -10 8 Q 0 17 10 8", None, st(3, INK)),
    ell(-16, 6, 5, 3, col("#ff8a80", 0.7)), ell(16, 6, 5, 3, col("#ff8a80", 0.7))])))
sym["HallToysArt_MoonFace"] = clip(1, layer("moon", span(1, shapes=[
    ell(0, 0, 62, 62, lin(0, -62, 0, 62, stop(0, "#0b1a4a"), stop(1, "#3a4f9a"))),
    path("M 12 -34 A 36 36 0 1 0 26 26 A 28 28 0 1 1 12 -34 Z", "#fff3a0", st(3, "#ffd23f")),
    ell(-4, -4, 3.5, 4.5, INK), path("M -8 12 Q -2 17 4 12", None, st(3, INK)),
    star(28, -26, 9, 4, "#fffbe8"), star(36, 18, 6, 2.5, "#fffbe8"), star(-30, 34, 5, 2, "#fffbe8")])))
# The badge hangs SW_DROP below the switch's point: at the scene's right end the
# floor brings the switch to the screen's top-left corner, where the map and back
# buttons sit, and the badge's middle must stay clear of them (they end 169 down).
SW_DROP = 45
sym["ui.shiwai.DayNightSwitcher"] = clip(1,
    layer("rim", span(1, shapes=[ell(0, 6 + SW_DROP, 74, 74, col("#2b4c7e", 0.25)),
                                 ell(0, SW_DROP, 72, 72, "#ffffff", st(5, INK))])),
    layer("sun", span(1, name="sun", symbol="HallToysArt_SunFace", y=SW_DROP)),
    layer("moon", span(1, name="moon", symbol="HallToysArt_MoonFace", y=SW_DROP)),
    layer("gloss", span(1, shapes=[path("M -50 %d A 58 58 0 0 1 20 %d A 64 64 0 0 0 -42 %d Z"
                                         % (SW_DROP - 30, SW_DROP - 56, SW_DROP - 14), col("#ffffff", 0.45))])))

# =====================================================================
# Lamps: frame 1 off, frame 2 lit; "lamp" is the part a tap must hit
# =====================================================================
def big_lamp(lit):
    bulb = "#fff8c4" if lit else "#dfe6ee"
    sh = [rect(-4, -420, 8, 130, "#5d6b80"), rrect(-26, -300, 52, 18, 8, "#5d6b80", st(3, INK))]
    shade = [path("M -240 -182 Q -220 -286 0 -292 Q 220 -286 240 -182 Z", "#ff8a3d", st(6, INK)),
             path("M -200 -210 Q -150 -268 0 -272", None, st(6, "#ffd0a8")),
             rrect(-246, -192, 492, 18, 9, "#e4572e", st(4, INK))]
    bulbs = [ell(0, -168, 60, 26, bulb, st(4, INK))]
    if lit:
        bulbs = [ell(0, -168, 120, 60, rad(0, -168, 0, 0, -168, 120, stop(0, GLOW, 0.9), stop(1, GLOW, 0)))] + bulbs
    return sh, shade + bulbs


def lamp2(lit):
    body = "#fff3a0" if lit else "#e8edf3"
    sh = [rect(-3, -275, 6, 90, "#5d6b80"), ell(0, -186, 14, 8, "#5d6b80")]
    lantern = [path("M -60 -180 L 60 -180 L 80 -160 L -80 -160 Z", "#e4572e", st(4, INK)),
               rrect(-66, -160, 132, 92, 30, body, st(5, INK)),
               path("M -22 -160 V -68 M 22 -160 V -68", None, st(3, "#ff8a3d")),
               path("M -80 -68 L 80 -68 L 60 -48 L -60 -48 Z", "#e4572e", st(4, INK)),
               rect(-3, -48, 6, 40, "#e4572e"), ell(0, 6, 14, 26, "#ff5a5f", st(3, INK)),
               rect(-16, -14, 32, 8, "#ffd23f")]
    if lit:
        lantern = [ell(0, -114, 130, 110, rad(0, -114, 0, 0, -114, 130, stop(0, GLOW, 0.8), stop(1, GLOW, 0)))] + lantern
    return sh, lantern


for cls, fn in (("ui.shiwai.BigLamp", big_lamp), ("ui.shiwai.BigLamp2", lamp2)):
    off_pole, off_lamp = fn(False)
    on_pole, on_lamp = fn(True)
    sym[cls] = stopped(2,
        layer("pole", span(1, 2, shapes=off_pole)),
        layer("lamp", span(1, name="lamp", shapes=off_lamp), span(2, name="lamp", shapes=on_lamp)))

# =====================================================================
# Tap toys
# =====================================================================
# A one-shot clip on a later frame returns the toy to frame 1 at its end.
def one_shot(frames_needed):
    return "OneShotAnim%d" % frames_needed


# Telephone: its point at its foot; frame 2 rings (receiver jumps, rings fly) until its one-shot clip ends.
TEL_BODY = [rrect(-56, -50, 112, 50, 16, "#ff5a5f", st(4, INK)),
            ell(0, -26, 22, 16, "#ffffff", st(3, INK)),
            ell(0, -26, 8, 6, "#ff5a5f"),
            rect(-40, -6, 80, 8, col("#2b4c7e", 0.25))]
RECEIVER = [path("M -64 -58 Q -60 -76 -40 -74 L 40 -74 Q 60 -76 64 -58 L 50 -50 L 36 -60 L -36 -60 L -50 -50 Z",
                 "#e4572e", st(4, INK))]
sym["HallToysArt_Receiver"] = clip(1, layer("receiver", span(1, shapes=RECEIVER)))
sym["HallToysArt_TelRing"] = loop_clip(8,
    layer("receiver", span(1, 8, symbol="HallToysArt_Receiver", tween=True, keys=[
        key(3, True, y=-16, rotation=-8), key(5, True, y=-4, rotation=6), key(7, True, y=-14, rotation=-4),
        key(8, y=0, rotation=0)])),
    layer("rings", span(1, 8, shapes=[path("M 70 -70 Q 84 -56 70 -40 M 84 -80 Q 104 -56 84 -30", None, st(4, "#ffb300")),
                                      path("M -70 -70 Q -84 -56 -70 -40 M -84 -80 Q -104 -56 -84 -30", None,
                                           st(4, "#ffb300"))], alpha=1, tween=True,
                        keys=[key(4, True, alpha=0.2), key(8, alpha=1)])))
sym["ui.shiwai.TEL"] = stopped(2,
    layer("body", span(1, 2, shapes=TEL_BODY)),
    layer("receiver", span(1, symbol="HallToysArt_Receiver"), span(2, symbol="HallToysArt_TelRing")),
    layer("return", span(2, symbol=one_shot(52), y=-60, scale=0.8)))

# Loudspeaker on a pole; frame 2 sends out sound waves while an announcement plays.
HORN = [rect(-6, -20, 12, 120, CHROME, st(3, INK)), ell(0, 100, 34, 10, "#5d6b80", st(3, INK)),
        path("M -40 -80 L 10 -104 L 10 -16 L -40 -40 Z", "#ffffff", st(4, INK)),
        path("M 10 -104 L 70 -140 L 70 20 L 10 -16 Z", "#ffd23f", st(5, INK)),
        ell(70, -60, 14, 80, "#ff9f1c", st(4, INK)), rrect(-56, -76, 18, 32, 6, "#5d6b80", st(3, INK))]
WAVE = [path("M 0 -40 Q 24 0 0 40", None, st(7, "#3fa9f5"))]
sym["HallToysArt_Waves"] = loop_clip(12,
    layer("wave 1", span(1, 12, shapes=WAVE, x=90, y=-60, tween=True, keys=[key(12, x=160, alpha=0)])),
    layer("wave 2", span(1, 12, shapes=WAVE, x=125, y=-60, alpha=0.5, tween=True, keys=[
        key(6, x=160, alpha=0), key(7, True, x=90, alpha=1), key(12, x=125, alpha=0.5)])))
sym["ui.shiwai.DaLaBa"] = stopped(2,
    layer("horn", span(1, 2, shapes=HORN)),
    layer("waves", span(2, symbol="HallToysArt_Waves")))

# A drifting bottle with a message, bobbing on a little wave.
sym["HallToysArt_Bottle"] = clip(1, layer("bottle", span(1, rotation=-20, shapes=[
    rrect(-70, -34, 130, 68, 30, col("#8fdcff", 0.75), st(4, INK)),
    rect(58, -14, 34, 28, col("#8fdcff", 0.75), st(4, INK)),
    rrect(88, -17, 20, 34, 6, "#a86b35", st(3, INK)),
    rrect(-44, -16, 80, 32, 8, "#fff1d6", st(3, "#c99a5b")),
    path("M -32 -4 H 20 M -32 6 H 8", None, st(3, "#c99a5b")),
    path("M -56 -22 Q -30 -30 10 -26", None, st(5, "#ffffff", 0.8))])))
# The toy stops on its frame 1, so the bobbing is a clip of its own that loops.
sym["HallToysArt_BottleBob"] = loop_clip(24, layer("bottle", span(1, 24, symbol="HallToysArt_Bottle", tween=True, keys=[
    key(12, True, y=-10, rotation=4), key(24, y=0, rotation=0)])))
sym["ui.shiwai.PiaoLiuPing"] = clip(1,
    layer("sea", span(1, shapes=[path("M -130 30 Q -100 16 -70 30 T -10 30 T 50 30 T 110 30 T 150 30 L 150 56 "
                                          "L -130 56 Z", col("#3fa9f5", 0.8), st(3, "#1e88e5"))])),
    layer("bottle", span(1, symbol="HallToysArt_BottleBob")))

# A treasure map: a rolled parchment with a dotted trail to a red cross.
sym["ui.shiwai.CangBaoTu"] = clip(1, layer("map", span(1, shapes=[
    path("M -120 -80 Q -60 -96 0 -80 Q 60 -64 120 -80 L 120 80 Q 60 64 0 80 Q -60 96 -120 80 Z", "#f6deb0",
         st(5, "#a86b35")),
    rrect(-136, -92, 26, 186, 12, "#e8c48a", st(4, "#a86b35")), rrect(110, -92, 26, 186, 12, "#e8c48a",
                                                                      st(4, "#a86b35")),
    path("M -84 50 Q -60 -10 -10 20 Q 40 50 60 -20", None, {"width": 5, "color": "#8d5a2b", "alpha": 0.8}),
    path("M 46 -36 L 78 -4 M 78 -36 L 46 -4", None, st(8, "#e53935")),
    path("M -96 -50 Q -80 -66 -62 -50 Q -80 -30 -96 -50 Z", "#3cb44b", st(3, "#2a8a39")),
    star(-80, 54, 10, 4, "#ffd23f", st(2, "#ff9f1c"))])))

# TVs: one frame per channel.
def tv_channels(hw, top, h):  # pictures filling a screen of (-hw, top, 2hw, h)
    cx, cy, s = 0, top + h / 2, h / 220
    def S(v):
        return v * s
    return [
        [rect(-hw, top, 2 * hw, h, lin(0, top, 0, top + h, stop(0, "#3db7f5"), stop(1, "#bdeeff"))),
         ell(cx - S(70), cy - S(40), S(34), S(34), "#ffd23f", st(3, "#ff9f1c")),
         hills(-hw, hw, top + h * 0.8, S(16), S(120), top + h, "#8fd47a")],
        [rect(-hw, top, 2 * hw, h, lin(0, top, 0, top + h, stop(0, "#4fc3f7"), stop(1, "#1565c0"))),
         ell(cx, cy, S(60), S(36), "#ff8a3d", st(3, INK)), poly([(cx + S(54), cy), (cx + S(100), cy - S(34)),
                                                                (cx + S(100), cy + S(34))], "#ff8a3d", st(3, INK)),
         ell(cx - S(28), cy - S(8), S(8), S(8), "#ffffff", st(2, INK)), ell(cx - S(28), cy - S(8), S(3), S(3), INK),
         ell(cx - S(90), cy - S(60), S(10), S(10), col("#ffffff", 0.7)), ell(cx - S(110), cy - S(20), S(6), S(6),
                                                                             col("#ffffff", 0.7))],
        [rect(-hw, top, 2 * hw, h, lin(0, top, 0, top + h, stop(0, "#ff9f1c"), stop(1, "#ffe08a"))),
         plane_icon(cx, cy, S(2.2), "#ffffff"), ell(cx + S(100), cy + S(40), S(40), S(20), col("#ffffff", 0.8))],
        [rect(-hw, top, 2 * hw, h, "#ffffff")] + [
            rect(-hw + i * 2 * hw / 6, top, 2 * hw / 6 + 1, h, c)
            for i, c in enumerate(("#ff5a5f", "#ff9f1c", "#ffd23f", "#3cb44b", "#3fa9f5", "#9b5de5"))],
    ]


def tv(hw, top, h, stand):  # frames of a TV whose screen is (-hw, top, 2hw, h) inside a frame
    pad = 22
    case = [rrect(-hw - pad, top - pad, 2 * (hw + pad), h + 2 * pad, 24, "#3d4a66", st(6, INK))]
    gloss = [path("M %s %s L %s %s L %s %s Z" % tuple(r(v) for v in (-hw, top, -hw + h * 0.7, top, -hw, top + h * 0.7)),
                  col("#ffffff", 0.18)), ell(hw + pad / 2, top + h + pad / 2, 5, 5, "#6cff8a")]
    ch = tv_channels(hw, top, h)
    return stopped(len(ch),
        layer("stand", span(1, len(ch), shapes=stand)),
        layer("case", span(1, len(ch), shapes=case)),
        layer("screen", *[span(i + 1, name="screen", shapes=c) for i, c in enumerate(ch)]),
        layer("gloss", span(1, len(ch), shapes=gloss)))


# The big TV hangs from the ceiling in its box (-178, -163, 356, 326).
sym["ui.shiwai.BigTV"] = tv(140, -100, 220, [rect(-60, -163, 10, 60, METAL), rect(50, -163, 10, 60, METAL),
                                             rrect(-80, -130, 160, 14, 7, "#5d6b80")])
sym["ui.base.TV"] = tv(80, -150, 120, [path("M -50 0 L -20 -10 L 20 -10 L 50 0 Z", "#5d6b80", st(3, INK))])

# =====================================================================
# Shared tap decorations
# =====================================================================
# Click2Play: a toy box; a tap springs its lid open, and its one-shot clip closes it again.
BOX = [rrect(-60, -100, 120, 100, 12, "#ff5a5f", st(5, INK)), star(0, -50, 26, 11, "#ffd23f", st(3, INK)),
       rect(-60, -18, 120, 10, col("#2b4c7e", 0.2))]
sym["HallToysArt_Jack"] = loop_clip(10, layer("jack", span(1, 10, shapes=[
    path("M 0 -100 Q -16 -116 0 -132 Q 16 -148 0 -164", None, st(6, "#9aa7b8")),
    ell(0, -192, 32, 32, "#ffd23f", st(4, INK)), ell(-10, -196, 4, 5, INK), ell(10, -196, 4, 5, INK),
    path("M -12 -180 Q 0 -170 12 -180", None, st(3, INK)), ell(0, -186, 6, 6, "#ff5a5f"),
    poly([(-30, -210), (0, -250), (30, -210)], "#3fa9f5", st(4, INK))], tween=True,
    keys=[key(5, True, scaleY=1.08), key(10, scaleY=1)])))
sym["ui.base.Click2Play"] = stopped(2,
    layer("box", span(1, 2, shapes=BOX)),
    layer("lid", span(1, shapes=[rrect(0, -20, 136, 20, 8, "#ffd23f", st(4, INK))], x=-68, y=-92),
          span(2, shapes=[rrect(0, -20, 136, 20, 8, "#ffd23f", st(4, INK))], x=-68, y=-92, rotation=-120)),
    layer("jack", span(2, symbol="HallToysArt_Jack")),
    layer("return", span(2, symbol=one_shot(30), y=-160, scale=0.8)))

# Click2Loop: a spinning-top lamp that changes colour on each tap.
loop_colors = ("#ff5a5f", "#ffd23f", "#3cb44b", "#3fa9f5")
sym["ui.base.Click2Loop"] = stopped(len(loop_colors),
    layer("base", span(1, len(loop_colors), shapes=[rrect(-50, -24, 100, 24, 10, "#5d6b80", st(4, INK))])),
    layer("globe", *[span(i + 1, shapes=[ell(0, -80, 56, 56, c, st(5, INK)),
                                         path("M -30 -104 Q -16 -122 8 -124", None, st(6, "#ffffff", 0.7))])
                     for i, c in enumerate(loop_colors)]))

# BrokenItem: the shards of something broken.
sym["ui.base.BrokenItem"] = clip(1, layer("shards", span(1, shapes=[
    poly([(-60, 0), (-44, -34), (-14, -20), (-22, 0)], "#ffffff", st(4, INK)),
    poly([(-10, 0), (0, -44), (26, -30), (18, 0)], "#8fdcff", st(4, INK)),
    poly([(26, 0), (40, -22), (62, -4), (56, 0)], "#ffffff", st(4, INK)),
    path("M -70 4 H 72", None, st(3, INK, 0.3))])))

# BalloonBomb: a burst of bits, played once; it stops on its empty last frame.
BOMB = 12
bits = []
for i in range(8):
    a = math.radians(i * 45)
    c = ("#ff5a5f", "#ffd23f", "#3fa9f5", "#3cb44b")[i % 4]
    bits.append(layer("bit %d" % i, span(1, BOMB - 1, shapes=[star(0, 0, 16, 7, c, st(2, INK))], tween=True,
                                         keys=[key(BOMB - 1, x=math.cos(a) * 120, y=math.sin(a) * 120, alpha=0,
                                                   rotation=180)])))
sym["ui.base.BalloonBomb"] = clip(BOMB,
    layer("flash", span(1, 6, shapes=[star(0, 0, 70, 34, "#ffffff", st(4, "#ffd23f"), 10)], tween=True,
                        keys=[key(6, scale=1.6, alpha=0)])),
    *bits)

# GiftBox: a wrapped present, one frame per wrapping; its point at its foot.
WRAPS = (("#ff5a5f", "#ffd23f"), ("#3fa9f5", "#ffffff"), ("#3cb44b", "#ff8a3d"))
sym["ui.base.GiftBox"] = stopped(len(WRAPS), layer("box", *[span(i + 1, shapes=[
    rrect(-50, -84, 100, 84, 10, paper, st(5, INK)), rect(-10, -84, 20, 84, ribbon, st(3, INK)),
    rrect(-58, -100, 116, 26, 8, paper, st(5, INK)), rect(-10, -100, 20, 26, ribbon, st(3, INK)),
    path("M 0 -100 Q -34 -132 -40 -108 Q -36 -96 0 -100 Q 34 -132 40 -108 Q 36 -96 0 -100 Z", ribbon, st(4, INK))])
    for i, (paper, ribbon) in enumerate(WRAPS)]))

# =====================================================================
# Sibling-app signs
# =====================================================================
def app_poster(w, h, bg, title, animal):  # a poster of (-w/2, -h/2, w, h) with a picture and a download badge
    hw, hh = w / 2, h / 2
    return ([rrect(-hw, -hh, w, h, 30, bg, st(7, INK)),
             rrect(-hw + 16, -hh + 16, w - 32, h - 32, 20, None, st(4, "#ffffff", 0.7)),
             {"type": "rect", "x": 0, "y": 0, "w": 0, "h": 0}] + animal +
            [rrect(-hw + 40, hh - 110, w - 80, 76, 38, "#3cb44b", st(5, INK)),
             poly([(-hw + 80, hh - 96), (-hw + 80, hh - 48), (-hw + 118, hh - 72)], "#ffffff"),
             path("M %s %s V %s M %s %s L %s %s L %s %s" % tuple(r(v) for v in (
                 hw - 90, hh - 98, hh - 52, hw - 108, hh - 70, hw - 90, hh - 50, hw - 72, hh - 70)), None,
                  st(7, "#ffffff"))], txt(title, 60, "#ffffff", [-hw, -hh + 24, w, 72]))


def bear(cx, cy, s, fur, inner):
    def P(x, y):
        return cx + x * s, cy + y * s
    return [ell(*P(-62, -62), 30 * s, 30 * s, fur, st(4, INK)), ell(*P(62, -62), 30 * s, 30 * s, fur, st(4, INK)),
            ell(*P(-62, -62), 15 * s, 15 * s, inner), ell(*P(62, -62), 15 * s, 15 * s, inner),
            ell(*P(0, 0), 90 * s, 80 * s, fur, st(5, INK)),
            ell(*P(0, 26), 40 * s, 30 * s, inner, st(3, INK)),
            ell(*P(-30, -12), 9 * s, 11 * s, INK), ell(*P(30, -12), 9 * s, 11 * s, INK),
            ell(*P(-27, -16), 3 * s, 3 * s, "#ffffff"), ell(*P(33, -16), 3 * s, 3 * s, "#ffffff"),
            ell(*P(0, 14), 12 * s, 8 * s, INK), path("M %s %s Q %s %s %s %s" % tuple(r(v) for v in (
                *P(-14, 34), *P(0, 46), *P(14, 34))), None, st(4, INK)),
            ell(*P(-56, 20), 14 * s, 8 * s, col("#ff8a80", 0.7)), ell(*P(56, 20), 14 * s, 8 * s, col("#ff8a80", 0.7))]


def poster_symbol(w, h, bg, title, animal, stand, rod=200):
    shapes, title_text = app_poster(w, h, bg, title, animal)
    shapes = [s for s in shapes if s.get("w", 1) != 0]
    return clip(1, layer("stand", span(1, shapes=stand)) if stand else layer("stand", span(1, shapes=[
                    rect(-w / 2 + 60, -h / 2 - rod, 8, rod, METAL), rect(w / 2 - 68, -h / 2 - rod, 8, rod, METAL)])),
                layer("poster", span(1, shapes=shapes)),
                layer("title", span(1, text=title_text)))


# Ulvar: a roll-up banner standing on the floor, (-200, -337, 401, 675), its foot at the bottom.
sym["ui.shiwai.DownloadUlvar"] = poster_symbol(380, 600, lin(0, -300, 0, 300, stop(0, "#9b5de5"), stop(1, "#3fa9f5")),
                                               "Ulvar", bear(0, -30, 1.3, "#ffb74d", "#fff1d6"), [
    rrect(-190, 300, 380, 30, 12, "#5d6b80", st(4, INK)), rect(-6, 280, 12, 30, METAL)])
# Nerrow: a banner on the glass wall, hung from the ceiling, (-296, -239, 593, 478).
sym["ui.shiwai.DownloadNerrow"] = poster_symbol(560, 320, lin(0, -190, 0, 190, stop(0, "#ff8a3d"), stop(1, "#ffd23f")),
                                                "Nerrow", bear(-150, -2, 0.66, "#8d5a2b", "#d7a86e") +
                                                bear(150, -2, 0.66, "#ffffff", "#ffd0e0"), None, rod=79)
# Hung low enough that its title shows under the fascia at the table's height.
for lay in sym["ui.shiwai.DownloadNerrow"]["layers"]:
    lay["spans"][0]["y"] = 76
sym["ui.shiwai.CAd"] = poster_symbol(300, 400, lin(0, -200, 0, 200, stop(0, "#3cb44b"), stop(1, "#a5e8a0")),
                                     "Marvu", bear(0, -10, 0.9, "#9aa7b8", "#e8edf3"), [
    rrect(-150, 200, 300, 24, 10, "#5d6b80", st(4, INK))])
sym["ui.shiwai.DownloadApp"] = poster_symbol(300, 400, lin(0, -200, 0, 200, stop(0, "#3fa9f5"), stop(1, "#bdeeff")),
                                             "Apps", bear(0, -10, 0.9, "#ffd23f", "#fff1d6"), [
    rrect(-150, 200, 300, 24, 10, "#5d6b80", st(4, INK))])

write("hall-toys.json", sym)
print("ok")
