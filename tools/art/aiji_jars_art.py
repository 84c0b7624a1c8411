#!/usr/bin/env python3
# Generates world-aiji-jars.json: Egypt's clay jars (ui.aiji.GuanZi and its members), what they hide (the crown
# ui.aiji.Crown, the key ui.aiji.KeyView, the gems ui.aiji.Diamond1..6) and the treasure chest ui.aiji.TreasureBox
# (helper clips AiJiJarsArt_*).
# A jar's marker "surprise" is where its surprise shows when it breaks: the middle of its belly. Frame 1 is the
# whole jar, frame 2 the broken one, its top knocked off and shards at its foot. Surprises stand on their origin
# (the middle of their foot). The chest's origin is the middle of its front; frame 2's bottom child is the opening
# animation (stopped by code on frame 21) with the rays "lights" and the treasure "items"; the hint bubble
# "bubble" rests on its last frame and shows a key over the chest through frames 1 to 16.
import math

from artlib import *  # noqa: F401,F403

begin()

S = {}
P = "AiJiJarsArt_"
CLAY, CLAY_D, CLAY_L = "#d9793a", "#8d4a1f", "#f2a66a"
INSIDE = "#5a2a10"
SHADOW = col("#8d5a2b", 0.25)

# The jars: number -> (surprise point, belly half-width, belly half-height, band colours). The surprise points
# are the belly's middle; a jar's foot is below it.
JARS = {
    0: ((0, 0), 62, 70, ("#2bb3c0", "#1e63c8")),
    1: ((-21, 7.8), 70, 78, ("#2bb3c0", "#ffd23f")),
    2: ((5.4, 97), 78, 88, ("#1e63c8", "#ffd23f")),
    3: ((0, 40), 58, 66, ("#e4572e", "#2bb3c0")),
    5: ((13.6, 183.35), 74, 84, ("#2bb3c0", "#e4572e")),
    11: ((-5.9, 7.8), 60, 66, ("#ffd23f", "#1e63c8")),
    12: ((-9.75, 15.6), 64, 72, ("#e4572e", "#ffd23f")),
    13: ((-21.45, 26.85), 70, 76, ("#1e63c8", "#2bb3c0")),
    61: ((-25.4, 54.65), 66, 74, ("#2bb3c0", "#ffd23f")),
    62: ((-5.85, 78), 72, 80, ("#ffd23f", "#e4572e")),
}


def jar_body(cx, cy, w, h, bands):
    top = cy - h
    neck = [rrect(cx - w * 0.42, top - 46, w * 0.84, 22, 10, CLAY_L, st(5)),
            path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
                r(cx - w * 0.36), r(top - 26), r(cx - w * 0.3), r(top + 6), r(cx - w * 0.5), r(top + 20),
                r(cx + w * 0.5), r(top + 20), r(cx + w * 0.3), r(top + 6), r(cx + w * 0.36), r(top - 26)),
                 CLAY, st(5))]
    belly = [ell(cx, cy, w, h, rad(cx - w * 0.3, cy - h * 0.3, 4, cx, cy, w * 1.1, stop(0, CLAY_L), stop(0.6, CLAY),
                                     stop(1, CLAY_D)), st(6)),
             path("M %s %s Q %s %s %s %s" % (r(cx - w * 0.93), r(cy - h * 0.25), r(cx), r(cy - h * 0.12),
                                             r(cx + w * 0.93), r(cy - h * 0.25)), None, st(12, bands[0])),
             path("M %s %s Q %s %s %s %s" % (r(cx - w * 0.96), r(cy + h * 0.12), r(cx), r(cy + h * 0.26),
                                             r(cx + w * 0.96), r(cy + h * 0.12)), None, st(9, bands[1])),
             ell(cx - w * 0.45, cy - h * 0.45, w * 0.16, h * 0.12, col("#ffffff", 0.4))]
    foot = [rrect(cx - w * 0.4, cy + h - 12, w * 0.8, 26, 8, CLAY_D, st(5))]
    return [ell(cx, cy + h + 14, w * 1.05, 12, SHADOW)] + foot + belly + neck


def broken_jar(cx, cy, w, h, bands):
    # The lower part stands, its jagged rim a little above the belly's middle; the inside shows dark behind the
    # surprise.
    rim_y = cy - h * 0.15
    half = w * math.sqrt(1 - ((rim_y - cy) / h) ** 2)
    n = 9
    jag = []
    for i in range(n + 1):
        x = cx - half + 2 * half * i / n
        jag.append((x, rim_y + (0 if i in (0, n) else (16 if i % 2 else -14))))
    inside = [path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        r(cx - half), r(rim_y), r(cx), r(rim_y - 40), r(cx + half), r(rim_y), r(cx), r(rim_y + 36),
        r(cx - half), r(rim_y)), INSIDE, st(4))]
    lower = "M %s %s " % (r(jag[0][0]), r(jag[0][1])) + " ".join("L %s %s" % (r(x), r(y)) for x, y in jag[1:])
    lower += " A %s %s 0 0 1 %s %s Z" % (r(w), r(h), r(cx - half), r(rim_y))
    body = [path(lower, rad(cx - w * 0.3, cy, 4, cx, cy + h * 0.2, w * 1.1, stop(0, CLAY_L), stop(0.6, CLAY),
                             stop(1, CLAY_D)), st(6)),
            path("M %s %s Q %s %s %s %s" % (r(cx - w * 0.96), r(cy + h * 0.12), r(cx), r(cy + h * 0.26),
                                            r(cx + w * 0.96), r(cy + h * 0.12)), None, st(9, bands[1]))]
    shards = []
    for i, (dx, dy, rot) in enumerate(((-1.25, 0.95, 20), (1.2, 0.9, -30), (-0.7, 1.15, 60), (0.85, 1.2, 10))):
        sx, sy = cx + w * dx, cy + h * dy
        pts = [(-26, -10), (12, -18), (28, 4), (-6, 16)]
        a = math.radians(rot)
        shards.append(poly([(sx + x * math.cos(a) - y * math.sin(a), sy + x * math.sin(a) + y * math.cos(a))
                            for x, y in pts], CLAY if i % 2 else CLAY_L, st(4)))
    foot = [rrect(cx - w * 0.4, cy + h - 12, w * 0.8, 26, 8, CLAY_D, st(5))]
    return [ell(cx, cy + h + 14, w * 1.05, 12, SHADOW)] + foot + inside + body + shards


def jar(n):
    (cx, cy), w, h, bands = JARS[n]
    w, h = w * 0.92, h * 0.82
    return {"frames": 2, "stopped": True, "layers": [
        layer("jar", span(1, shapes=jar_body(cx, cy, w, h, bands)), span(2, shapes=broken_jar(cx, cy, w, h, bands))),
        # The marker spans both frames, so the jar's timeline never makes it again once the code has taken it.
        layer("surprise", span(1, 2, name="surprise", shapes=[rect(-4, -4, 8, 8, col("#ffffff", 0))], x=cx, y=cy))]}


S["ui.aiji.GuanZi"] = jar(0)
for n in (1, 2, 3, 5, 11, 12, 13, 61, 62):
    S["ui.aiji.GuanZi%d" % n] = jar(n)

# ---------- the surprises ----------
GEMS = {1: ("#e53935", "#ff8a80"), 2: ("#1e88e5", "#90caf9"), 3: ("#43a047", "#b9f6ca"), 4: ("#8e24aa", "#e1bee7"),
        5: ("#00acc1", "#b2ebf2"), 6: ("#ffb300", "#fff59d")}


def gem(c, c_l, kind):
    if kind % 2:  # a cut diamond
        outline = [(-34, -44), (34, -44), (46, -28), (0, 0), (-46, -28)]
        facets = path("M -46 -28 L 46 -28 M -34 -44 L -14 -28 L 0 0 M 34 -44 L 14 -28 L 0 0 M -14 -28 L 0 -44 L 14 -28",
                      None, st(3, "#ffffff", 0.7))
    else:  # a round cabochon
        return [ell(0, -30, 34, 30, rad(-10, -40, 3, 0, -30, 36, stop(0, c_l), stop(1, c)), st(5)),
                ell(-12, -42, 10, 7, col("#ffffff", 0.8)),
                poly([(x, y - 30) for x, y in star_pts(4, 16, 4)], col("#ffffff", 0.5))]
    return [poly(outline, lin(0, -44, 0, 0, stop(0, c_l), stop(1, c)), st(5)), facets,
            poly([(30 + x, -52 + y) for x, y in star_pts(4, 14, 3)], "#ffffff")]


for n, (c, c_l) in GEMS.items():
    S[P + "Gem%d" % n] = clip(1, layer("gem", span(1, shapes=gem(c, c_l, n))))
    S["ui.aiji.Diamond%d" % n] = clip(1, layer("gem", span(1, symbol=P + "Gem%d" % n, scale=1.4)))

S["ui.aiji.Crown"] = clip(1, layer("crown", span(1, symbol="PersonArt_Hat21", scale=1.15)))

GOLD, GOLD_D = "#ffd23f", "#b8860b"
S[P + "Key"] = clip(1, layer("key", span(1, shapes=[
    path("M -58 -40 a 24 24 0 1 0 0.1 0 Z M -58 -28 a 12 12 0 1 1 -0.1 0 Z", GOLD, st(5)),
    rrect(-36, -46, 96, 14, 6, GOLD, st(5)),
    rect(30, -34, 12, 22, GOLD, st(4)), rect(48, -34, 12, 16, GOLD, st(4)),
    ell(-66, -48, 6, 5, col("#ffffff", 0.7)), ell(10, -42, 18, 3, col("#ffffff", 0.6))])))
S[P + "Key"]["layers"][0]["spans"][0]["shapes"][0]["evenOdd"] = True
S["ui.aiji.KeyView"] = clip(1, layer("key", span(1, symbol=P + "Key", scale=1.5)))

# ---------- the treasure chest ----------
WOOD, WOOD_D, WOOD_L = "#a86b35", "#5d3a1a", "#d08a4a"
CW = 150  # half its width
body_back = [rrect(-CW + 8, -70, 2 * CW - 16, 60, 14, "#3a1f0c", st(5))]
front = [rrect(-CW, -14, 2 * CW, 118, 14, lin(0, -14, 0, 104, stop(0, WOOD_L), stop(1, WOOD)), st(6)),
         rect(-CW, 30, 2 * CW, 14, GOLD), rect(-CW + 40, -14, 18, 118, GOLD), rect(CW - 58, -14, 18, 118, GOLD),
         rrect(-42, 2, 58, 50, 10, GOLD, st(4)), ell(-13, 22, 8, 8, WOOD_D), rect(-16, 22, 6, 16, WOOD_D),
         ell(0, 110, CW + 10, 10, SHADOW)]
lid_shut = [path("M %d -14 L %d -60 Q 0 -120 %d -60 L %d -14 Z" % (-CW, -CW, CW, CW),
                 lin(0, -110, 0, -14, stop(0, WOOD_L), stop(1, WOOD)), st(6)),
            rect(-CW + 40, -100, 18, 86, GOLD), rect(CW - 58, -100, 18, 86, GOLD),
            path("M %d -14 L %d -14" % (-CW, CW), None, st(6, WOOD_D))]
lid_open = [path("M %d -64 L %d -150 Q 0 -200 %d -150 L %d -64 Z" % (-CW + 6, -CW + 16, CW - 16, CW - 6),
                 lin(0, -190, 0, -64, stop(0, "#6e3f1c"), stop(1, "#3a1f0c")), st(6)),
            rect(-CW + 44, -176, 16, 112, GOLD), rect(CW - 60, -176, 16, 112, GOLD)]
rays = [poly([(0, -20), (math.cos(math.radians(a - 7)) * 360, -20 + math.sin(math.radians(a - 7)) * 360),
              (math.cos(math.radians(a + 7)) * 360, -20 + math.sin(math.radians(a + 7)) * 360)],
             rad(0, -20, 10, 0, -20, 360, stop(0, "#fff6b0", 0.9), stop(1, "#fff6b0", 0)))
        for a in range(-160, -10, 25)]
rays.append(ell(0, -30, 170, 80, rad(0, -30, 10, 0, -30, 170, stop(0, "#fffbe0", 0.9), stop(1, "#fffbe0", 0))))
S[P + "Lights"] = clip(1, layer("rays", span(1, shapes=rays)))
coins = [ell(x, y, 16, 8, GOLD, st(3, GOLD_D)) for x, y in ((-100, 20), (-80, 10), (90, 18), (110, 26), (70, 6))]
S[P + "Coins"] = clip(1, layer("coins", span(1, shapes=coins)))
S[P + "Cup"] = clip(1, layer("cup", span(1, shapes=[
    path("M 86 2 L 122 2 Q 120 36 104 40 L 104 54 L 116 60 L 92 60 L 104 54 L 104 40 Q 88 36 86 2 Z",
         GOLD, st(4, GOLD_D))])))
S[P + "Items"] = clip(1,
                      layer("coins", span(1, symbol=P + "Coins")),
                      layer("cup", span(1, symbol=P + "Cup")))
OPEN_FRAMES = 24
S[P + "Opening"] = {"frames": OPEN_FRAMES, "layers": [
    layer("back", span(1, OPEN_FRAMES, shapes=body_back)),
    layer("lid", span(1, OPEN_FRAMES, symbol=P + "Lid", y=-14, scaleY=0.3, tween=True,
                      keys=[key(8, scaleY=1)])),
    layer("lights", span(1, OPEN_FRAMES, name="lights", symbol=P + "Lights", alpha=0, scale=0.4, tween=True,
                         keys=[key(12, alpha=1, scale=1.05, tween=True), key(21, alpha=0.85, scale=1)])),
    layer("items", span(1, OPEN_FRAMES, name="items", symbol=P + "Items", y=-40))]}
S[P + "Lid"] = clip(1, layer("lid", span(1, shapes=[dict(s, **{}) for s in lid_open])))
# The open lid's art hangs from the chest's back edge: shift it so its foot is the clip's origin.
for s in S[P + "Lid"]["layers"][0]["spans"][0]["shapes"]:
    if s["type"] == "rect":
        s["y"] = r(s["y"] + 64)
    else:
        s["d"] = s["d"].replace("-64", "0").replace("-150", "-86").replace("-200", "-136")
S[P + "Lid"]["layers"][0]["spans"][0]["y"] = -64 + 14

# The hint: a speech bubble with the key, popping up over the chest and away again.
BUBBLE_FRAMES = 24
bubble_art = [path("M -80 -250 Q -80 -300 -30 -300 L 50 -300 Q 100 -300 100 -250 L 100 -200 Q 100 -160 50 -160 "
                   "L 20 -160 L 0 -120 L -4 -160 L -30 -160 Q -80 -160 -80 -200 Z", "#ffffff", st(5)),
              {"type": "path", "d": "M -28 -240 a 18 18 0 1 0 0.1 0 Z M -28 -230 a 8 8 0 1 1 -0.1 0 Z", "fill": GOLD,
               "stroke": st(4), "evenOdd": True},
              rrect(-12, -244, 78, 12, 5, GOLD, st(4)), rect(44, -234, 10, 18, GOLD, st(3)),
              rect(60, -234, 10, 14, GOLD, st(3))]
S[P + "BubbleArt"] = clip(1, layer("bubble", span(1, shapes=bubble_art)))
S[P + "Bubble"] = {"frames": BUBBLE_FRAMES, "layers": [layer("bubble", span(
    1, BUBBLE_FRAMES - 1, symbol=P + "BubbleArt", y=-110, scale=0.2, alpha=0, tween=True,
    keys=[key(5, y=0, scale=1.1, alpha=1, tween=True), key(8, scale=1), key(16, scale=1, tween=True),
          key(BUBBLE_FRAMES - 1, y=-60, scale=0.3, alpha=0)]))]}

S["ui.aiji.TreasureBox"] = {"frames": 2, "stopped": True, "layers": [
    layer("opening", span(2, symbol=P + "Opening")),
    layer("closed", span(1, shapes=body_back + front + lid_shut)),
    layer("front", span(2, shapes=front)),
    layer("bubble", span(1, 2, name="bubble", symbol=P + "Bubble"))]}

write("world-aiji-jars.json", S)
