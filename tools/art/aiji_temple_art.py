#!/usr/bin/env python3
# Generates world-aiji-temple.json: the temple at Egypt's right end. The two picture puzzles (ui.aiji.PuzzleGame1, a
# rabbit, and ui.aiji.PuzzleGame2, a dog) with their loose pieces (ui.aiji.PuzzleBlock11..13, 21..23), the great
# sceptre (ui.aiji.QuanZhang) on the temple floor (ui.aiji.DiBan), the throne (ui.aiji.BaoZuo) with its hand sceptres
# (ui.aiji.QuanZhang1, 2) inside its reveal (ui.aiji.EggAni), the fountain (ui.aiji.PenQuan) and the waterfall
# (ui.aiji.PuBu); helper clips AiJiTempleArt_*.
# A puzzle is a 2 x 2 picture: its top-left quarter is painted in, the other three are the slots "b1" (top right),
# "b2" (bottom left) and "b3" (bottom right), each centred on the point its piece must reach. A piece is its
# quarter at 147/238 of the slot's size, its origin in its middle.
import math

from worldlib import *  # noqa: F401,F403

begin()

S = {}
P = "AiJiTempleArt_"
STONE, STONE_D, STONE_L = "#f0cf8a", "#a8742a", "#fbe6b4"
GOLD, GOLD_D = "#ffd23f", "#b8860b"
TEAL, BLUE, RED = "#2bb3c0", "#1e63c8", "#e4572e"
Q = 238            # a slot's side
PIECE = 147 / 238  # a loose piece's scale


# ---------- polygons clipped to a quarter (the pictures are cut into pieces) ----------
def ellipse_pts(cx, cy, rx, ry, n=48, a0=0, a1=360):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + (0 if a1 - a0 >= 360 else 1))]


def clip_poly(pts, x0, y0, x1, y1):
    def cut(pts, inside, cross):
        out = []
        for i in range(len(pts)):
            a, b = pts[i - 1], pts[i]
            if inside(b):
                if not inside(a):
                    out.append(cross(a, b))
                out.append(b)
            elif inside(a):
                out.append(cross(a, b))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, cross)
    return pts


def quarter(picture, qx, qy, shift=True):
    """The picture's elements (polygons with fill and stroke) inside the quarter (qx, qy in 0/1), drawn centred on
    the quarter's middle when shift."""
    x0, y0 = -Q + qx * Q, -Q + qy * Q
    cx, cy = x0 + Q / 2, y0 + Q / 2
    out = []
    for pts, fill, stroke in picture:
        c = clip_poly(pts, x0, y0, x0 + Q, y0 + Q)
        if len(c) >= 3:
            out.append(poly([(x - cx, y - cy) if shift else (x, y) for x, y in c], fill, stroke))
    frame = rect(-Q / 2, -Q / 2, Q, Q, None, st(5, STONE_D)) if shift else rect(x0, y0, Q, Q, None, st(5, STONE_D))
    return out + [frame]


def rabbit():
    # A white rabbit with long ears in a meadow, the sun behind it.
    return [([(-Q, -Q), (Q, -Q), (Q, Q), (-Q, Q)], lin(0, -Q, 0, Q, stop(0, "#9fe3ff"), stop(0.55, "#c9f1ff"),
                                                        stop(0.56, "#7ed957"), stop(1, "#3cb44b")), None),
            (ellipse_pts(150, -150, 60, 60), "#ffd23f", st(4, "#ffa000")),
            (ellipse_pts(-60, -120, 36, 110), "#ffffff", st(5)), (ellipse_pts(60, -120, 36, 110), "#ffffff", st(5)),
            (ellipse_pts(-60, -110, 16, 80), "#ffb3c7", None), (ellipse_pts(60, -110, 16, 80), "#ffb3c7", None),
            (ellipse_pts(0, 70, 130, 120), "#ffffff", st(5)),
            (ellipse_pts(-46, 40, 14, 18), "#2b4c7e", None), (ellipse_pts(46, 40, 14, 18), "#2b4c7e", None),
            (ellipse_pts(0, 84, 16, 11), "#ff7aa2", st(3)),
            (ellipse_pts(-84, 100, 22, 14), "#ffc2d4", None), (ellipse_pts(84, 100, 22, 14), "#ffc2d4", None),
            (ellipse_pts(-150, 190, 22, 22), "#ff5a5f", st(3)), (ellipse_pts(170, 200, 20, 20), "#ffd23f", st(3))]


def dog():
    # A brown puppy with floppy ears on a blue ground, a bone beside it.
    return [([(-Q, -Q), (Q, -Q), (Q, Q), (-Q, Q)], lin(0, -Q, 0, Q, stop(0, "#ffe9a8"), stop(0.6, "#ffd27a"),
                                                        stop(0.61, "#6ec6ff"), stop(1, "#1e88e5")), None),
            (ellipse_pts(0, 10, 150, 140), "#c98a4b", st(5)),
            (ellipse_pts(-150, 10, 50, 110), "#8d5a2b", st(5)), (ellipse_pts(150, 10, 50, 110), "#8d5a2b", st(5)),
            (ellipse_pts(0, 80, 80, 60), "#f2d2a9", st(4)),
            (ellipse_pts(-55, -20, 20, 24), "#ffffff", st(3)), (ellipse_pts(55, -20, 20, 24), "#ffffff", st(3)),
            (ellipse_pts(-52, -14, 10, 12), "#2b4c7e", None), (ellipse_pts(52, -14, 10, 12), "#2b4c7e", None),
            (ellipse_pts(0, 52, 26, 18), "#2b4c7e", None),
            (ellipse_pts(0, 118, 18, 22, 24, 0, 180), "#ff7aa2", st(3)),
            (ellipse_pts(-170, -170, 40, 16), "#ffffff", st(3)), (ellipse_pts(-200, -170, 14, 14), "#ffffff", st(3)),
            (ellipse_pts(-140, -170, 14, 14), "#ffffff", st(3))]


def puzzle(name, picture, pieces_prefix):
    border = [rrect(-258, -258, 516, 516, 24, lin(0, -258, 0, 258, stop(0, STONE_L), stop(1, STONE)), st(7, STONE_D)),
              rrect(-246, -246, 492, 492, 18, None, st(6, GOLD)),
              rect(-Q, -Q, 2 * Q, 2 * Q, "#7a4a22")]
    empty = []
    for qx, qy in ((1, 0), (0, 1), (1, 1)):
        x0, y0 = -Q + qx * Q, -Q + qy * Q
        empty += [rect(x0 + 6, y0 + 6, Q - 12, Q - 12, "#5d3a1a", st(4, "#3a1f0c")),
                  path("M %s %s q 20 -30 40 0 q -20 30 -40 0 Z" % (r(x0 + Q / 2 - 20), r(y0 + Q / 2)), None,
                       st(4, "#8d5a2b"))]
    layers = [layer("frame", span(1, 2, shapes=border + empty + quarter(picture, 0, 0, shift=False)))]
    for i, (qx, qy) in enumerate(((1, 0), (0, 1), (1, 1)), start=1):
        S[P + "%sQuarter%d" % (name, i)] = clip(1, layer("piece", span(1, shapes=quarter(picture, qx, qy))))
        layers.append(layer("b%d" % i, span(1, 2, name="b%d" % i, symbol=P + "%sQuarter%d" % (name, i),
                                            x=-Q + qx * Q + Q / 2, y=-Q + qy * Q + Q / 2)))
        S["ui.aiji.PuzzleBlock%s%d" % (pieces_prefix, i)] = {"frames": 1, "layers": [
            layer("back", span(1, shapes=[ell(0, Q * PIECE / 2 + 10, Q * PIECE / 2, 10, col("#8d5a2b", 0.25)),
                                          rrect(-Q * PIECE / 2 - 6, -Q * PIECE / 2 - 6, Q * PIECE + 12, Q * PIECE + 12,
                                                10, STONE_L, st(4, STONE_D))])),
            layer("picture", span(1, symbol=P + "%sQuarter%d" % (name, i), scale=PIECE))]}
    # Solved: the picture glows and sparkles, then rests on its last frame.
    glow_frames = 20
    S[P + name + "Glow"] = {"frames": glow_frames, "layers": [
        layer("glow", span(1, glow_frames, shapes=[rrect(-250, -250, 500, 500, 24, None, st(22, "#fff6b0"))],
                           alpha=0, tween=True, keys=[key(8, alpha=1, tween=True), key(glow_frames, alpha=0.35)])),
        layer("stars", *[span(1, glow_frames, shapes=[poly(star_pts(4, 30, 8), "#ffffff")], x=x, y=y, scale=0.2,
                              tween=True, keys=[key(10, scale=1.2, tween=True), key(glow_frames, scale=0.6, alpha=0.8)])
                         for x, y in ((-200, -200),)]),
        layer("stars2", span(1, glow_frames, shapes=[poly(star_pts(4, 30, 8), "#ffffff")], x=200, y=190, scale=0.2,
                             tween=True, keys=[key(12, scale=1.3, tween=True), key(glow_frames, scale=0.7)]))]}
    layers.append(layer("ani", span(2, name="ani", symbol=P + name + "Glow")))
    S["ui.aiji." + name] = {"frames": 2, "stopped": True, "layers": layers}


puzzle("PuzzleGame1", rabbit(), "1")
puzzle("PuzzleGame2", dog(), "2")

# ---------- the great sceptre: dormant, awakening, a button ----------
def sceptre_shapes(body, gem, glow):
    sh = []
    if glow:
        sh.append(ell(0, -170, 120, 150, rad(0, -170, 10, 0, -170, 150, stop(0, "#fff6b0", 0.9),
                                                stop(1, "#fff6b0", 0))))
    sh += [ell(0, 26, 70, 12, col("#8d5a2b", 0.3)),
           rrect(-56, -6, 112, 38, 12, STONE, st(5, STONE_D)),
           rrect(-16, -210, 32, 210, 10, lin(-16, 0, 16, 0, stop(0, body[0]), stop(1, body[1])), st(5)),
           rect(-16, -150, 32, 12, TEAL), rect(-16, -90, 32, 12, RED), rect(-16, -40, 32, 10, BLUE),
           path("M -70 -220 Q -70 -290 0 -292 Q 70 -290 70 -220 Q 40 -200 0 -206 Q -40 -200 -70 -220 Z",
                lin(0, -292, 0, -200, stop(0, body[0]), stop(1, body[1])), st(5)),
           ell(0, -246, 26, 26, gem, st(5)), ell(-8, -254, 8, 6, col("#ffffff", 0.7)),
           ell(-46, -226, 9, 9, "#5d3a1a" if not glow else GOLD, st(3)),
           ell(46, -226, 9, 9, "#5d3a1a" if not glow else GOLD, st(3))]
    return sh


S[P + "SceptreDormant"] = clip(1, layer("s", span(1, shapes=sceptre_shapes(("#c9b89a", "#8d7a5a"), "#7a6a50", False))))
S[P + "SceptreAwake"] = clip(1, layer("s", span(1, shapes=sceptre_shapes((GOLD, "#e0a800"), "#e53935", True))))
AWAKE = 24
S[P + "Awakening"] = {"frames": AWAKE, "layers": [
    layer("dormant", span(1, AWAKE, symbol=P + "SceptreDormant", alpha=1, tween=True, keys=[key(14, alpha=0)])),
    layer("awake", span(1, AWAKE, symbol=P + "SceptreAwake", alpha=0, scale=0.9, tween=True,
                        keys=[key(12, alpha=1, scale=1.12, tween=True), key(AWAKE, scale=1)]))]}
PRESS = 14
S[P + "Press"] = {"frames": PRESS, "stopped": True, "layers": [
    layer("awake", span(1, PRESS, symbol=P + "SceptreAwake", tween=True,
                        keys=[key(4, scaleY=0.9, tween=True), key(8, scaleY=1.06, tween=True), key(PRESS, scaleY=1)])),
    layer("ring", span(1, PRESS, shapes=[ell(0, -246, 40, 40, None, st(8, "#fff6b0"))], alpha=0, tween=True,
                       keys=[key(5, alpha=1, scale=1, tween=True), key(PRESS, alpha=0, scale=3)]))]}
STAR = 18


def star_flight(from_x, to_x):
    return {"frames": STAR, "layers": [layer("star", span(1, STAR, shapes=[poly(star_pts(5, 28, 12), GOLD, st(4))],
                                                          x=from_x, y=-520, scale=1.6, alpha=0.2, rotation=0,
                                                          tween=True, keys=[key(STAR - 4, x=to_x, y=-226, scale=0.9,
                                                                                alpha=1, rotation=288, tween=True),
                                                                            key(STAR, scale=0.7, rotation=360)]))]}


S[P + "LeftStar"] = star_flight(-420, -46)
S[P + "RightStar"] = star_flight(420, 46)
S["ui.aiji.QuanZhang"] = {"frames": 3, "stopped": True, "layers": [
    layer("sceptre", span(1, symbol=P + "SceptreDormant"), span(2, name="ani", symbol=P + "Awakening"),
          span(3, name="ani2", symbol=P + "Press")),
    layer("leftStars", span(1, 3, name="leftStars", symbol=P + "LeftStar")),
    layer("rightStars", span(1, 3, name="rightStars", symbol=P + "RightStar"))]}

# ---------- the temple floor: a wide dais of painted flags ----------
dais = [path("M -640 -150 L 950 -150 L 990 20 L -680 20 Z", lin(0, -150, 0, 20, stop(0, "#f6dc9c"), stop(1, STONE)),
             st(6, STONE_D)),
        path(" ".join("M %d -150 L %d 20" % (x, x + (x - 155) * 0.04) for x in range(-440, 950, 230)), None,
             st(4, "#c99a4a")),
        path("M -660 -65 L 970 -65", None, st(4, "#c99a4a")),
        rect(-680, 20, 1670, 24, RED, st(4, STONE_D)), rect(-680, 44, 1670, 12, TEAL)]
S["ui.aiji.DiBan"] = {"frames": 1, "layers": [layer("dais", span(1, shapes=dais)),
                                              layer("quanZhang", span(1, name="quanZhang", symbol="ui.aiji.QuanZhang",
                                                                      x=-420, y=-40))]}

# ---------- the throne and its reveal ----------
throne = [ell(0, 292, 200, 18, col("#8d5a2b", 0.3)),
          rrect(-190, 228, 380, 64, 14, STONE, st(6, STONE_D)), rect(-190, 250, 380, 12, TEAL),
          path("M -130 210 L -140 -120 Q -140 -170 -90 -176 L 90 -176 Q 140 -170 140 -120 L 130 210 Z",
               lin(0, -176, 0, 210, stop(0, "#ffe066"), stop(1, "#e0a800")), st(6)),
          path("M -96 -140 L 96 -140 L 90 150 L -90 150 Z", BLUE, st(5)),
          path(" ".join("M %d -140 L %d 150" % (x, x * 0.94) for x in (-48, 0, 48)), None, st(8, TEAL)),
          ell(0, -140, 40, 30, GOLD, st(5)), ell(0, -142, 14, 12, RED, st(3)),
          rrect(-170, 150, 340, 60, 16, "#ffd23f", st(6)), rrect(-150, 160, 300, 18, 9, col("#ffffff", 0.35)),
          rrect(-186, 60, 40, 150, 14, GOLD, st(5)), rrect(146, 60, 40, 150, 14, GOLD, st(5)),
          ell(-166, 56, 26, 22, GOLD, st(5)), ell(166, 56, 26, 22, GOLD, st(5))]
S[P + "Sparkle"] = {"frames": 16, "layers": [
    layer("s%d" % i, span(1, 16, shapes=[poly(star_pts(4, 22, 5), "#ffffff")], x=x, y=y, scale=0.2, tween=True,
                          keys=[key(4 + i * 3, scale=1, tween=True), key(16, scale=0.2)]))
    for i, (x, y) in enumerate(((-120, -160), (130, -60), (-40, 120), (90, 180)))]}


def hand_sceptre(top):
    return [rrect(-9, -170, 18, 170, 8, lin(-9, 0, 9, 0, stop(0, GOLD), stop(1, "#e0a800")), st(4)),
            rect(-9, -120, 18, 8, TEAL), rect(-9, -60, 18, 8, BLUE)] + top


S["ui.aiji.QuanZhang1"] = clip(1, layer("sceptre", span(1, shapes=hand_sceptre([
    path("M 0 -176 a 20 24 0 1 1 0.1 0 Z", None, st(10, GOLD)), rect(-30, -180, 60, 12, GOLD, st(3)),
    ell(0, -200, 8, 8, RED)]))))
S["ui.aiji.QuanZhang2"] = {"frames": 1, "layers": [layer("sceptre", span(1, shapes=hand_sceptre([
    path("M 0 -170 L 0 -196 Q 0 -236 34 -236 Q 64 -236 64 -206", None, st(12, BLUE)),
    path("M 0 -170 L 0 -196 Q 0 -236 34 -236 Q 64 -236 64 -206", None, st(5, GOLD))]) + [
    path("M -14 0 L -26 93 M 0 0 L 0 93 M 14 0 L 26 93", None, st(7, GOLD))]))]}
S["ui.aiji.BaoZuo"] = {"frames": 1, "layers": [
    layer("throne", span(1, shapes=throne)),
    layer("qz1", span(1, name="qz1", symbol="ui.aiji.QuanZhang1", x=-166, y=228)),
    layer("qz2", span(1, name="qz2", symbol="ui.aiji.QuanZhang2", x=166, y=135)),
    layer("stars", span(1, name="stars", symbol=P + "Sparkle"))]}
REVEAL = 22
S["ui.aiji.EggAni"] = {"frames": REVEAL, "stopped": True, "layers": [
    layer("light", span(2, REVEAL, shapes=[ell(0, 150, 360, 300, rad(0, 150, 20, 0, 150, 360, stop(0, "#fff6b0", 0.9),
                                                                         stop(1, "#fff6b0", 0)))],
                        x=0, y=300, scale=0.2, alpha=0, tween=True,
                        keys=[key(10, scale=1.3, alpha=1, tween=True), key(REVEAL, scale=1, alpha=0.25)])),
    layer("throne", span(1, REVEAL, name="objContainer", symbol="ui.aiji.BaoZuo", x=0, y=300, alpha=0, scaleY=0.2,
                         tween=True, keys=[key(12, alpha=1, scaleY=1.08, tween=True), key(16, scaleY=1)]))]}

# ---------- the fountain: a basin whose jets rise (on, frame 52) and sink back (off, frame 1) ----------
basin = [ell(-64, -96, 420, 22, col("#8d5a2b", 0.25)),
         path("M -470 -190 L 340 -190 L 300 -100 L -430 -100 Z", lin(0, -190, 0, -100, stop(0, STONE_L),
                                                                    stop(1, STONE)), st(6, STONE_D)),
         rect(-460, -170, 790, 12, TEAL), ell(-64, -190, 405, 20, "#5d9fd6", st(5, STONE_D))]
water_in_basin = [ell(-64, -190, 395, 16, lin(0, -206, 0, -174, stop(0, "#9fe3ff"), stop(1, "#49c0f0")))]
jets = []
for x, h in ((-340, 150), (-200, 190), (-64, 230), (72, 190), (212, 150)):
    jets += [path("M %d -190 Q %d %d %d %d Q %d %d %d -190" % (x - 14, x - 20, -190 - h * 0.7, x, -190 - h,
                                                              x + 20, -190 - h * 0.7, x + 14),
                  lin(0, -190 - h, 0, -190, stop(0, "#e6f7ff"), stop(1, "#49c0f0", 0.6)), st(3, "#2f8fd0", 0.6)),
             ell(x, -190 - h, 18, 12, "#e6f7ff")]
S[P + "Jets"] = clip(1, layer("jets", span(1, shapes=jets)))
S[P + "JetsShimmer"] = {"frames": 8, "layers": [
    layer("jets", span(1, 8, symbol=P + "Jets", tween=True, keys=[key(4, scaleY=1.04, tween=True), key(8, scaleY=1)])),
    layer("drops", span(1, 8, shapes=[ell(x, -300, 6, 8, "#e6f7ff") for x in (-300, -130, 0, 140, 250)], tween=True,
                        keys=[key(8, y=100, alpha=0)]))]}
FOUNTAIN = 60
S["ui.aiji.PenQuan"] = {"frames": FOUNTAIN, "layers": [
    layer("basin", span(1, FOUNTAIN, shapes=basin)),
    layer("water", span(2, FOUNTAIN, shapes=water_in_basin, alpha=0, tween=True,
                        keys=[key(20, alpha=1), key(53, alpha=1, tween=True), key(FOUNTAIN, alpha=0)])),
    layer("jets", span(2, 51, symbol=P + "Jets", y=-190, scaleY=0.02, tween=True, keys=[key(51, scaleY=1)]),
          span(52, symbol=P + "JetsShimmer", y=-190),
          span(53, FOUNTAIN, symbol=P + "Jets", y=-190, tween=True, keys=[key(FOUNTAIN, scaleY=0.02)]))]}
# The jets clip's origin is the basin's water line.
for s in S[P + "Jets"]["layers"][0]["spans"][0]["shapes"]:
    if s["type"] == "path":
        s["d"] = s["d"].replace(" -190", " 0")
    else:
        s["cy"] = r(s["cy"] + 190)
        s["fill"] = s["fill"]
for s in S[P + "JetsShimmer"]["layers"][1]["spans"][0]["shapes"]:
    s["cy"] = r(s["cy"] + 190)

# ---------- the waterfall: dry, opening, flowing, closing ----------
lip = [path("M -260 20 Q -200 -10 0 -6 Q 200 -10 260 20 L 240 60 L -240 60 Z", "#b9a27a", st(6, "#6e5a3a"))]
pool_dry = [ell(0, 810, 330, 50, "#c99a4a", st(6, STONE_D)), ell(0, 806, 300, 36, "#a8742a")]
pool_wet = [ell(0, 810, 330, 50, "#c99a4a", st(6, STONE_D)), ell(0, 806, 300, 36, "#49c0f0"),
            path(wave_d(-240, 240, 806, 6, 60), None, st(4, "#ffffff", 0.8))]
FALL_SX, FALL_SY = 1.8, 1.78
FLOW = 8
S[P + "Falls"] = {"frames": FLOW, "layers": [
    layer("sheet", span(1, FLOW, shapes=[path("M -200 50 L 200 50 L 220 800 L -220 800 Z",
                                              lin(0, 50, 0, 800, stop(0, "#9fe3ff", 0.85), stop(1, "#49c0f0", 0.7)))])),
    layer("streaks", span(1, FLOW, shapes=[path(" ".join("M %d 60 L %d 790" % (x, x * 1.1) for x in
                                                         range(-170, 200, 56)), None, st(8, "#ffffff", 0.6))],
                          tween=True, keys=[key(FLOW, y=56)])),
    layer("foam", span(1, FLOW, symbol="ShellArt_WaterSplash", y=790, scale=1.4, tween=True,
                       keys=[key(4, scale=1.55, tween=True), key(FLOW, scale=1.4)]))]}
S["ui.aiji.PuBu"] = {"frames": 4, "stopped": True, "layers": [
    layer("pool", span(1, shapes=pool_dry), span(2, 4, shapes=pool_wet)),
    layer("water", span(2, symbol="AJPuBuShowAnim", y=52, scaleX=FALL_SX, scaleY=FALL_SY),
          span(3, symbol=P + "Falls"),
          span(4, symbol="AJPuBuHideAnim", y=52, scaleX=FALL_SX, scaleY=FALL_SY)),
    layer("lip", span(1, 4, shapes=lip))]}

write("world-aiji-temple.json", S)
