#!/usr/bin/env python3
# Generates the art of the hall's cash machine and check-in kiosk with their notes and boarding passes
# (hall-machines.json) and of the hall's food, the worlds' fruit and the snowman's scarf (hall-food.json).
import math

from artlib import *  # noqa: F401,F403

begin()


def still(*shapes):
    return clip(1, layer("art", span(1, shapes=list(shapes))))


def circle_pts(cx, cy, rr, n, start=0.0):
    return [(cx + rr * math.cos(math.radians(start + i * 360 / n)), cy + rr * math.sin(math.radians(start + i * 360 / n)))
            for i in range(n)]


# =====================================================================
# The cash machine
# =====================================================================
machines = {}
NOTE_GREEN, NOTE_DARK = "#7fd36b", "#2f8a3c"

# A banknote centred on its origin, 160 x 70.
machines["HallFoodArt_Note"] = still(
    rrect(-80, -35, 160, 70, 8, lin(-80, 0, 80, 0, stop(0, "#a6e88f"), stop(1, NOTE_GREEN)), st(3, NOTE_DARK)),
    rrect(-70, -26, 140, 52, 5, None, st(2, NOTE_DARK, 0.6)),
    ell(0, 0, 22, 22, "#e9ffd9", st(2.5, NOTE_DARK)),
    path("M -9 -12 L 0 0 L 9 -12 M 0 0 V 14 M -8 3 H 8 M -8 9 H 8", None, st(3, NOTE_DARK)),
    ell(-56, 0, 7, 7, "#c5f2b0", st(2, NOTE_DARK)), ell(56, 0, 7, 7, "#c5f2b0", st(2, NOTE_DARK)))
machines["ui.shiwai.Money"] = clip(1, layer("note", span(1, symbol="HallFoodArt_Note")))

# The slot's content: the note's picture at the bottom of a 180 x 77 window.
machines["HallFoodArt_ATMSlotNote"] = clip(1, layer("note", span(1, symbol="HallFoodArt_Note", x=90, y=38)))

SCREEN = (-120, -250, 240, 170)


def atm_screen(kind, t=0):
    x, y, w, h = SCREEN
    cx, cy = x + w / 2, y + h / 2
    bg = {"rest": "#4fc3f7", "busy": "#81d4fa", "done": "#a5e887", "empty": "#ff8a80"}[kind]
    out = [rrect(x, y, w, h, 14, lin(0, y, 0, y + h, stop(0, bg), stop(1, "#ffffff")), st(4, INK))]
    if kind == "rest":
        out += [ell(cx, cy - 8, 42, 42, "#ffd54f", st(4, "#e6a100")),
                path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s" % tuple(r(v) for v in (
                    cx + 16, cy - 30, cx, cy - 40, cx - 14, cy - 28, cx - 22, cy - 12, cx, cy - 8, cx + 22, cy - 4,
                    cx + 14, cy + 12, cx, cy + 22, cx - 18, cy + 12)), None, st(7, "#b26a00")),
                path("M %s %s V %s" % (cx, cy - 48, cy + 32), None, st(6, "#b26a00")),
                rrect(cx - 70, cy + 46, 140, 16, 8, col("#ffffff", 0.8))]
    elif kind == "busy":
        n = 3
        for i in range(n):
            on = (t // 3) % n == i
            out.append(ell(cx - 44 + i * 44, cy, 14, 14, "#ffd54f" if on else "#ffffff", st(3, INK)))
        out.append(rrect(cx - 80, cy + 38, 160, 16, 8, "#ffffff", st(2, INK)))
        out.append(rrect(cx - 78, cy + 40, 156 * min(1.0, t / 21.0) + 1, 12, 6, "#4caf50"))
    elif kind == "done":
        out += [ell(cx, cy, 50, 50, "#ffffff", st(4, "#3c9a2f")),
                path("M %s %s L %s %s L %s %s" % (cx - 24, cy, cx - 6, cy + 20, cx + 28, cy - 20), None,
                     st(10, "#3c9a2f"))]
    else:  # empty: an empty open wallet and a sad face
        out += [rrect(cx - 56, cy - 34, 112, 72, 10, "#8d6e63", st(4, "#4e342e")),
                rrect(cx - 56, cy - 34, 112, 24, 10, "#a1887f", st(3, "#4e342e")),
                ell(cx - 18, cy + 8, 5, 5, "#4e342e"), ell(cx + 18, cy + 8, 5, 5, "#4e342e"),
                path("M %s %s Q %s %s %s %s" % (cx - 16, cy + 28, cx, cy + 18, cx + 16, cy + 28), None, st(4, "#4e342e")),
                path("M %s %s L %s %s M %s %s L %s %s" % (x + w - 44, y + 14, x + w - 16, y + 42, x + w - 16, y + 14,
                                                          x + w - 44, y + 42), None, st(6, "#d32f2f"))]
    return out


def slot_light(on):
    return [rrect(-100, 30, 200, 14, 7, "#33ff99" if on else "#2e7d57", st(2, INK))]


ATM_LAST = 44
ani_layers = []
screen_spans = [span(1, shapes=atm_screen("rest"))]
for f in range(2, 24):
    screen_spans.append(span(f, shapes=atm_screen("busy", f - 2)))
screen_spans.append(span(24, 35, shapes=atm_screen("done")))
screen_spans.append(span(36, ATM_LAST, shapes=atm_screen("empty")))
light_spans = [span(1, shapes=slot_light(False))]
for f in range(2, 24):
    light_spans.append(span(f, shapes=slot_light(f % 4 < 2)))
light_spans.append(span(24, ATM_LAST, shapes=slot_light(False)))
# The empty machine shakes its head a little; its warning light sits on the label band,
# left of the "ATM" letters, which it must not cover.
shake = layer("shake", span(36, ATM_LAST, shapes=[ell(-160, -290, 14, 14, "#ff5252", st(3, INK))], keys=[
    key(38, True, x=-8), key(40, True, x=8), key(42, True, x=-4), key(ATM_LAST, x=0)], tween=True))
machines["HallFoodArt_ATMAni"] = {"frames": ATM_LAST, "layers": [
    layer("screen", *screen_spans), layer("light", *light_spans), shake]}

machines["ui.shiwai.ATMMachine"] = clip(1,
    layer("body", span(1, shapes=[
        ell(0, 318, 210, 16, col("#000000", 0.12)),
        rrect(-200, -300, 400, 618, 34, lin(-200, 0, 200, 0, stop(0, "#5aa9ff"), stop(0.55, "#2f80ed"),
                                            stop(1, "#1c5fb8")), st(5, INK)),
        rrect(-212, -322, 424, 64, 24, "#ffb300", st(5, INK)),
        rrect(-140, -264, 280, 198, 22, "#1f3b63", st(4, INK)),
        rrect(-172, -44, 344, 140, 18, "#e3f0ff", st(4, INK)),
        rect(-112, 30, 224, 22, "#172a45"),
        # Keypad.
        rrect(-150, 120, 300, 150, 16, "#d6e6f8", st(4, INK))] + [
        rrect(-128 + c * 66, 136 + rw * 40, 52, 30, 8, ("#ef5350" if c == 3 and rw == 0 else
                                                        "#66bb6a" if c == 3 and rw == 2 else "#ffffff"), st(3, INK))
        for c in range(4) for rw in range(3)] + [
        rrect(-60, 286, 120, 16, 8, "#1c5fb8")])),
    layer("label", span(1, text=txt("ATM", 40, "#ffffff", [-100, -316, 200, 52]))),
    layer("ani", span(1, name="ani", symbol="HallFoodArt_ATMAni")),
    # The area a paid-in note has to touch lies below the slot, which takes the presses on the note.
    layer("hit", span(1, name="hitView", shapes=[rect(-150, -50, 300, 200, col("#ffffff", 0))])),
    layer("slot", span(1, name="moneyView", symbol="HallFoodArt_ATMSlotNote", x=-90, y=46)))

# =====================================================================
# The check-in kiosk
# =====================================================================
PASS_BLUE = "#1e88e5"
# A boarding pass centred on its origin, 130 x 64.
machines["HallFoodArt_Pass"] = still(
    rrect(-65, -32, 130, 64, 8, "#ffffff", st(3, INK)),
    path("M -65 -24 A 8 8 0 0 1 -57 -32 H 57 A 8 8 0 0 1 65 -24 V -14 H -65 Z", PASS_BLUE),
    path("M 28 -30 V 30", None, st(2, INK, 0.5)),
    path("M -46 -1 L -18 -8 L -6 -20 L -1 -19 L -8 -6 L 4 -3 L 10 -9 L 13 -8 L 10 1 L -44 6 Z", PASS_BLUE),
    rrect(-52, 12, 62, 6, 3, "#90caf9"), rrect(-52, 22, 40, 5, 2.5, "#90caf9"),
    path("M 36 -6 V 24 M 41 -6 V 24 M 44 -6 V 24 M 49 -6 V 24 M 53 -6 V 24 M 57 -6 V 24", None, st(2, INK)))
machines["ui.shiwai.DengJiPai"] = clip(1, layer("pass", span(1, symbol="HallFoodArt_Pass")))

KS = (-110, -262, 220, 150)  # the kiosk's screen


def kiosk_screen(kind, t=0):
    x, y, w, h = KS
    cx, cy = x + w / 2, y + h / 2
    bg = {"rest": "#b3e5fc", "busy": "#e1f5fe", "done": "#c8f7c5", "empty": "#ffcdd2"}[kind]
    out = [rrect(x, y, w, h, 14, lin(0, y, 0, y + h, stop(0, bg), stop(1, "#ffffff")), st(4, INK))]
    if kind == "rest":
        out += [rrect(cx - 70, cy + 44, 140, 14, 7, "#4fc3f7")]
    elif kind == "busy":
        out += [rrect(cx - 80, cy - 10, 160, 22, 11, "#ffffff", st(3, INK)),
                rrect(cx - 77, cy - 7, 154 * min(1.0, t / 6.0) + 1, 16, 8, "#42a5f5")]
    elif kind == "done":
        out += [ell(cx, cy, 44, 44, "#ffffff", st(4, "#3c9a2f")),
                path("M %s %s L %s %s L %s %s" % (cx - 20, cy, cx - 4, cy + 18, cx + 24, cy - 18), None,
                     st(9, "#3c9a2f"))]
    else:
        out += [rrect(cx - 46, cy - 26, 92, 52, 8, "#ffffff", st(3, "#c62828")),
                path("M %s %s L %s %s M %s %s L %s %s" % (cx - 22, cy - 16, cx + 22, cy + 16, cx + 22, cy - 16, cx - 22,
                                                          cy + 16), None, st(7, "#c62828"))]
    return out


K_LAST = 22
k_screen = [span(1, shapes=kiosk_screen("rest"))]
for f in range(2, 9):
    k_screen.append(span(f, shapes=kiosk_screen("busy", f - 2)))
k_screen.append(span(9, shapes=kiosk_screen("busy", 6)))
k_screen.append(span(10, 15, shapes=kiosk_screen("done")))
k_screen.append(span(16, K_LAST, shapes=kiosk_screen("empty")))
k_light = [span(1, shapes=[ell(80, 40, 9, 9, "#2e7d57", st(2, INK))])]
for f in range(2, 10):
    k_light.append(span(f, shapes=[ell(80, 40, 9, 9, "#33ff99" if f % 2 else "#2e7d57", st(2, INK))]))
k_light.append(span(10, K_LAST, shapes=[ell(80, 40, 9, 9, "#2e7d57", st(2, INK))]))
k_body = [
    ell(0, 276, 150, 12, col("#000000", 0.12)),
    rrect(-60, 90, 120, 182, 14, lin(-60, 0, 60, 0, stop(0, "#ffffff"), stop(1, "#cfd8e3")), st(4, INK)),
    rrect(-140, 258, 280, 22, 11, "#90a4ae", st(4, INK)),
    # The head: a tilted screen case and a printer shelf.
    path("M -150 -240 Q -150 -279 -112 -279 H 112 Q 150 -279 150 -240 L 140 -80 Q 138 -60 116 -60 H -116 "
         "Q -138 -60 -140 -80 Z", lin(0, -279, 0, -60, stop(0, "#ff9e40"), stop(1, "#f57c00")), st(5, INK)),
    rrect(-132, -60, 264, 150, 20, lin(0, -60, 0, 90, stop(0, "#ffffff"), stop(1, "#dfe9f3")), st(5, INK)),
    rrect(-80, -38, 160, 16, 8, "#263238"),
    rrect(-108, 58, 150, 18, 9, "#ffcc80", st(3, INK)),
]
machines["HallFoodArt_KioskSlot"] = still(rect(0, 0, 142, 72, col("#ffffff", 0)))
machines["HallFoodArt_KioskAni"] = {"frames": K_LAST, "layers": [
    layer("body", span(1, K_LAST, shapes=k_body)),
    layer("label", span(1, K_LAST, text=txt("CHECK-IN", 22, "#ffffff", [-110, -100, 220, 30]))),
    layer("screen", *k_screen),
    layer("icon", span(1, symbol="ShellArt_Plane", x=0, y=-196, scale=0.3, rotation=-10)),
    layer("light", *k_light)]}
machines["ui.shiwai.SelfZhiJiMachine"] = clip(1,
    layer("ani", span(1, name="ani", symbol="HallFoodArt_KioskAni")),
    # The slot under the printer's mouth; its drawn pass is only a placeholder the kiosk removes.
    layer("slot", span(1, name="c", symbol="HallFoodArt_KioskSlot", x=-71, y=-28)))

write("hall-machines.json", machines)

# =====================================================================
# Food
# =====================================================================
food = {}
CREAM, CREAM_INK = "#fffaf0", "#c98b5a"


def strawberry(cx, cy, s=1.0):
    return [path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(r(v) for v in (
        cx, cy + 16 * s, cx - 16 * s, cy + 4 * s, cx - 14 * s, cy - 12 * s, cx, cy - 10 * s,
        cx + 14 * s, cy - 12 * s, cx + 16 * s, cy + 4 * s, cx, cy + 16 * s)), "#f44336", st(2.5, "#b71c1c")),
            poly([(cx - 9 * s, cy - 11 * s), (cx, cy - 6 * s), (cx + 9 * s, cy - 11 * s), (cx, cy - 17 * s)], "#4caf50",
                 st(2, "#2e7d32"))] + [ell(cx + dx * s, cy + dy * s, 1.6 * s, 2.2 * s, "#ffeb3b")
                                       for dx, dy in ((-6, -2), (5, -3), (0, 4), (-4, 9), (5, 8))]


# Cake1: a strawberry shortcake slice.
food["ui.bf1.Cake1"] = still(
    ell(0, 0, 56, 8, col("#000000", 0.12)),
    poly([(-58, -8), (52, -8), (58, -30), (-52, -60)], "#fff3e0", st(3, CREAM_INK)),
    poly([(-58, -8), (52, -8), (52, -30), (-58, -30)], "#ffd59a", st(3, CREAM_INK)),
    rect(-58, -24, 110, 6, "#f48fb1"),
    path("M -58 -30 L 52 -30 L 58 -46 L -52 -76 Z", CREAM, st(3, CREAM_INK)),
    path("M -58 -30 L 52 -30 L 52 -46 L -58 -46 Z", CREAM, st(3, CREAM_INK)),
    path("M -58 -46 Q -46 -40 -34 -46 Q -22 -40 -10 -46 Q 2 -40 14 -46 Q 26 -40 38 -46 Q 46 -40 52 -46", None,
         st(3, CREAM_INK)),
    *strawberry(-6, -82, 1.4))
# Cake2: a cupcake with pink frosting and a cherry.
food["ui.bf1.Cake2"] = still(
    ell(0, 0, 44, 7, col("#000000", 0.12)),
    poly([(-38, -50), (38, -50), (28, 0), (-28, 0)], "#4fc3f7", st(3, INK)),
    path("M -24 -50 L -18 0 M -8 -50 L -6 0 M 8 -50 L 6 0 M 24 -50 L 18 0", None, st(2.5, "#0288d1")),
    path("M -46 -50 Q -52 -72 -30 -78 Q -30 -102 -4 -100 Q 8 -124 26 -104 Q 50 -100 42 -78 Q 56 -66 44 -50 Z",
         "#f8bbd0", st(3, "#d81b60")),
    path("M -30 -66 Q -10 -58 12 -70 M -14 -88 Q 4 -80 22 -90", None, st(2.5, "#ffffff")),
    ell(4, -116, 11, 11, "#e53935", st(2.5, "#8e0000")), path("M 6 -126 Q 10 -140 22 -144", None, st(3, "#5d4037")),
    *[ell(x, y, 2.5, 2.5, c) for x, y, c in ((-24, -80, "#fff176"), (18, -68, "#81d4fa"), (30, -88, "#a5d6a7"),
                                              (-6, -96, "#fff176"))])
# Cake3: a chocolate cake slice.
food["ui.bf1.Cake3"] = still(
    ell(0, 0, 56, 8, col("#000000", 0.12)),
    path("M -56 -8 L 50 -8 L 56 -28 L -50 -64 Z", "#6d4c41", st(3, "#3e2723")),
    path("M -56 -8 L 50 -8 L 50 -64 L -56 -64 Z", "#8d6e63", st(3, "#3e2723")),
    rect(-56, -30, 106, 7, "#fff3e0"), rect(-56, -48, 106, 7, "#fff3e0"),
    path("M -58 -64 L 52 -64 L 58 -76 L -50 -96 Z", "#4e342e", st(3, "#3e2723")),
    path("M -58 -64 Q -50 -52 -44 -64 Q -36 -50 -28 -64 Q -18 -54 -10 -64 Q 0 -50 10 -64 Q 20 -54 28 -64 Q 38 -50 "
         "46 -64 L 52 -64", "#4e342e", st(3, "#3e2723")),
    ell(10, -96, 12, 12, "#e53935", st(2.5, "#8e0000")), ell(6, -100, 3, 3, col("#ffffff", 0.8)))
# Cake4: a round little cake with candles of cream and berries.
food["ui.bf1.Cake4"] = still(
    ell(0, 0, 60, 9, col("#000000", 0.12)),
    ell(0, -6, 60, 12, "#e0e0e0", st(3, INK)),
    path("M -50 -60 V -12 A 50 13 0 0 0 50 -12 V -60 Z", "#fff59d", st(3, "#f9a825")),
    path("M -50 -36 A 50 13 0 0 0 50 -36", None, st(6, "#f48fb1")),
    ell(0, -60, 50, 13, "#fffde7", st(3, "#f9a825")),
    *strawberry(-22, -68, 0.9), *strawberry(20, -70, 0.9),
    ell(0, -76, 9, 9, "#7e57c2", st(2, "#4527a0")))

# The durian, centred on its origin.
spikes = []
for i in range(18):
    a = math.radians(i * 20)
    bx, by = 70 * math.cos(a), 62 * math.sin(a) + 6
    tx, ty = 84 * math.cos(a), 76 * math.sin(a) + 6
    n = (-math.sin(a) * 9, math.cos(a) * 9)
    spikes.append((bx - n[0], by - n[1], tx, ty, bx + n[0], by + n[1]))
food["ui.shiwai.LiuLian"] = still(
    *[poly([(a, b), (c, d), (e, f)], "#9ccc65", st(2.5, "#558b2f")) for a, b, c, d, e, f in spikes],
    ell(0, 6, 72, 64, rad(-20, -20, 4, 0, 6, 80, stop(0, "#dcedc8"), stop(1, "#8bc34a")), st(3.5, "#558b2f")),
    *[poly([(x - 6, y + 5), (x, y - 8), (x + 6, y + 5)], "#aed581", st(2, "#558b2f"))
      for x, y in ((-36, -20), (-6, -34), (26, -22), (-44, 14), (-14, 4), (18, 8), (44, 16), (-28, 40), (4, 36),
                   (32, 44))],
    path("M 0 -58 Q -4 -74 6 -78", None, st(6, "#6d4c41")))


def coconut_closed():
    return [ell(0, -4, 52, 8, col("#000000", 0.12)),
            ell(0, -50, 50, 46, rad(-16, -66, 4, 0, -50, 54, stop(0, "#a1887f"), stop(1, "#5d4037")), st(3.5, "#3e2723")),
            path("M -34 -72 Q -20 -80 -8 -70 M 6 -86 Q 18 -90 30 -78 M -40 -40 Q -30 -30 -18 -38 M 14 -30 Q 28 -24 "
                 "38 -36 M -6 -18 Q 4 -12 12 -20", None, st(2.5, "#3e2723", 0.6)),
            ell(-12, -72, 5, 5, "#3e2723"), ell(4, -76, 5, 5, "#3e2723"), ell(-4, -62, 5, 5, "#3e2723")]


def coconut_open():
    return [ell(0, -4, 56, 8, col("#000000", 0.12)),
            path("M -54 -46 A 54 42 0 0 0 54 -46 Z", rad(0, -30, 4, 0, -40, 56, stop(0, "#8d6e63"), stop(1, "#4e342e")),
                 st(3.5, "#3e2723")),
            ell(0, -46, 54, 14, "#fafafa", st(3.5, "#3e2723")),
            ell(0, -46, 42, 9, "#e3f2fd"),
            ell(-12, -48, 12, 3, col("#ffffff", 0.9)),
            path("M 14 -48 L 34 -118 L 52 -124", None, st(8, "#ef5350")),
            path("M 14 -48 L 34 -118 L 52 -124", None, st(3, "#ffffff")),
            path("M -30 -56 Q -40 -90 -20 -96 Q -10 -80 -30 -56 Z", "#66bb6a", st(2.5, "#2e7d32"))]


food["ui.shiwai.YeZi"] = {"frames": 2, "stopped": True, "layers": [
    layer("coconut", span(1, shapes=coconut_closed()), span(2, shapes=coconut_open()))]}

# The packing puff: a burst of stars and sparkles, gone at its last frame.
PN = 12
puff = [layer("ring", span(1, PN, shapes=[ell(0, 0, 40, 40, None, st(8, "#fff59d"))], scale=0.3, tween=True,
                           keys=[key(PN, scale=2.2, alpha=0)]))]
for i in range(6):
    a = math.radians(i * 60 - 90)
    puff.append(layer("star %d" % i, span(1, PN, shapes=[poly(star_pts(5, 16, 7), ("#ffeb3b", "#ff80ab", "#80d8ff")[i % 3],
                                                              st(2, "#ffffff"))],
                                          x=math.cos(a) * 14, y=math.sin(a) * 14 - 40, scale=0.4, tween=True,
                                          keys=[key(PN, x=math.cos(a) * 90, y=math.sin(a) * 80 - 40, scale=1.1,
                                                    rotation=120, alpha=0)])))
food["PACK_ANI"] = {"frames": PN, "layers": puff}


def round_fruit(rx, ry, c0, c1, ink, leaf=True, stalk=True):
    out = [ell(0, -2, rx * 0.9, 6, col("#000000", 0.12)),
           ell(0, -ry, rx, ry, rad(-rx * 0.35, -ry * 1.35, 2, 0, -ry, rx * 1.1, stop(0, c0), stop(1, c1)), st(3, ink)),
           ell(-rx * 0.38, -ry * 1.38, rx * 0.2, ry * 0.14, col("#ffffff", 0.7))]
    if stalk:
        out.append(path("M 0 %s Q 2 %s 6 %s" % (r(-ry * 1.9), r(-ry * 2.2), r(-ry * 2.35)), None, st(5, "#6d4c41")))
    if leaf:
        out.append(path("M 4 %s Q 26 %s 34 %s Q 18 %s 4 %s Z" % (r(-ry * 2.05), r(-ry * 2.45), r(-ry * 2.1),
                                                                 r(-ry * 1.8), r(-ry * 2.05)), "#66bb6a",
                        st(2.5, "#2e7d32")))
    return out


# The hall's fruit base shows a peach; the worlds' base a pear.
food["ui.shiwai.Fruit"] = still(*round_fruit(36, 33, "#ffe0b2", "#ff8a65", "#d84315"))
food["ui.supermarket.Fruit"] = still(
    ell(0, -2, 30, 6, col("#000000", 0.12)),
    path("M 0 -92 C -18 -92 -16 -66 -24 -54 C -40 -34 -34 0 0 0 C 34 0 40 -34 24 -54 C 16 -66 18 -92 0 -92 Z",
         rad(-10, -60, 2, 0, -40, 50, stop(0, "#f0f4c3"), stop(1, "#c0ca33")), st(3, "#827717")),
    path("M 0 -92 Q 2 -102 8 -106", None, st(5, "#6d4c41")))
food["ui.aiqinhai.Apple"] = still(
    ell(0, -2, 34, 6, col("#000000", 0.12)),
    path("M 0 -62 C -20 -78 -46 -66 -42 -36 C -40 -10 -20 2 0 -6 C 20 2 40 -10 42 -36 C 46 -66 20 -78 0 -62 Z",
         rad(-14, -52, 3, 0, -36, 50, stop(0, "#ff8a80"), stop(1, "#d50000")), st(3, "#8e0000")),
    ell(-20, -48, 7, 5, col("#ffffff", 0.7)),
    path("M 0 -62 Q 2 -76 8 -82", None, st(5, "#6d4c41")),
    path("M 6 -72 Q 26 -86 34 -72 Q 18 -64 6 -72 Z", "#66bb6a", st(2.5, "#2e7d32")))
food["ui.aiqinhai.Orange"] = still(*(round_fruit(36, 35, "#ffe082", "#fb8c00", "#e65100", stalk=False) + [
    ell(0, -70, 4, 3, "#8d6e63"), *[ell(x, y, 1.8, 1.8, col("#e65100", 0.5))
                                    for x, y in ((-14, -30), (10, -24), (18, -46), (-20, -54), (2, -40))]]))
food["ui.aiqinhai.NingMeng"] = still(
    ell(0, -2, 36, 6, col("#000000", 0.12)),
    path("M -50 -30 Q -44 -58 0 -60 Q 44 -58 50 -30 Q 44 -2 0 -2 Q -44 -2 -50 -30 Z",
         rad(-12, -44, 3, 0, -30, 52, stop(0, "#fff9c4"), stop(1, "#fdd835")), st(3, "#f57f17")),
    ell(-18, -44, 9, 5, col("#ffffff", 0.7)),
    path("M 30 -52 Q 46 -72 62 -62 Q 50 -46 30 -52 Z", "#66bb6a", st(2.5, "#2e7d32")))
food["ui.aiji.Mango"] = still(
    ell(0, -2, 38, 6, col("#000000", 0.12)),
    path("M -44 -34 C -46 -70 10 -82 38 -60 C 58 -44 46 -2 6 -2 C -26 -2 -42 -14 -44 -34 Z",
         lin(-44, -70, 44, -2, stop(0, "#ffeb3b"), stop(0.6, "#ffa726"), stop(1, "#ef5350")), st(3, "#bf360c")),
    ell(-16, -54, 10, 5, col("#ffffff", 0.6)),
    path("M 30 -66 Q 34 -78 42 -80", None, st(5, "#6d4c41")),
    path("M 36 -74 Q 54 -92 66 -78 Q 52 -66 36 -74 Z", "#66bb6a", st(2.5, "#2e7d32")))
grapes = [(0, -18), (-16, -34), (16, -34), (-28, -54), (0, -52), (28, -54), (-14, -72), (14, -72), (0, -88),
          (-26, -86), (26, -86)]
food["ui.haidaochuan.Grape"] = still(
    ell(0, -2, 28, 5, col("#000000", 0.12)),
    *[ell(x, y - 4, 15, 15, rad(x - 5, y - 9, 1, x, y - 4, 16, stop(0, "#ce93d8"), stop(1, "#7b1fa2")), st(2.5, "#4a148c"))
      for x, y in reversed(grapes)],
    path("M 0 -104 Q 2 -118 10 -124", None, st(5, "#6d4c41")),
    path("M 6 -114 Q 30 -130 40 -110 Q 20 -102 6 -114 Z", "#66bb6a", st(2.5, "#2e7d32")))
food["ui.shiwai.Strawberry"] = still(ell(0, -2, 26, 5, col("#000000", 0.12)), *strawberry(0, -38, 2.3))


# Skewers lie along x with the stick's handle to the left; the basket turns them upright.
def skewer(pieces):
    out = [ell(0, 22, 70, 6, col("#000000", 0.1)),
           rrect(-92, -4, 184, 8, 4, "#d7a86e", st(2, "#8d6e63"))]
    x = -44
    for kind in pieces:
        if kind == "meat":
            out.append(rrect(x - 15, -18, 30, 36, 9, "#a1542c", st(3, "#5d2a12")))
            out.append(path("M %s -10 L %s -2 M %s 4 L %s 12" % (x - 8, x + 8, x - 8, x + 8), None, st(3, "#5d2a12")))
        elif kind == "pepper":
            out.append(rrect(x - 13, -16, 26, 32, 6, "#66bb6a", st(3, "#2e7d32")))
        elif kind == "onion":
            out.append(ell(x, 0, 13, 17, "#f3e5f5", st(3, "#8e24aa")))
        elif kind == "sausage":
            out.append(rrect(x - 15, -13, 30, 26, 13, "#e57373", st(3, "#b71c1c")))
        elif kind == "mushroom":
            out.append(path("M %s 0 A 16 16 0 0 1 %s 0 Z" % (x - 16, x + 16), "#bcaaa4", st(3, "#5d4037")))
            out.append(rrect(x - 6, 0, 12, 14, 4, "#efebe9", st(2.5, "#5d4037")))
        elif kind == "corn":
            out.append(rrect(x - 14, -17, 28, 34, 8, "#ffd54f", st(3, "#f9a825")))
        x += 30
    return still(*out)


food["ui.shiwai.ShaoKaoFood"] = skewer(["meat", "pepper", "meat", "onion"])
food["ui.shiwai.ShaoKao1"] = skewer(["meat", "pepper", "meat", "onion"])
food["ui.shiwai.ShaoKao2"] = skewer(["sausage", "sausage", "sausage", "sausage"])
food["ui.shiwai.ShaoKao3"] = skewer(["mushroom", "corn", "mushroom", "pepper"])
food["ui.shiwai.ShaoKao4"] = skewer(["meat", "onion", "sausage", "corn"])

# The special cotton candy on its stick.
food["ui.caidan.SpecialMHT"] = still(
    rrect(-4, -70, 8, 70, 4, "#fff3e0", st(2, "#bcaaa4")),
    *[ell(x, y, rr, rr, c, st(2.5, "#ec407a")) for x, y, rr, c in (
        (-30, -100, 30, "#f8bbd0"), (28, -104, 32, "#f48fb1"), (0, -132, 36, "#fce4ec"), (-6, -90, 28, "#f48fb1"),
        (30, -140, 22, "#f8bbd0"), (-34, -138, 20, "#fce4ec"))],
    path("M -20 -124 Q -4 -140 14 -126", None, st(3, "#ffffff")))

# The snowman's scarf: a striped woolly scarf, one end hanging down.
food["ui.nanji.SnowmanWeiJin"] = still(
    ell(0, -2, 60, 6, col("#000000", 0.1)),
    path("M -62 -46 Q 0 -24 62 -46 L 58 -24 Q 0 -4 -58 -24 Z", "#e53935", st(3, "#8e0000")),
    path("M 26 -34 L 44 -4 L 24 2 L 10 -30 Z", "#e53935", st(3, "#8e0000")),
    path("M -36 -38 L -32 -16 M -12 -32 L -10 -10 M 12 -32 L 12 -10 M 36 -38 L 34 -18", None, st(6, "#ffffff")),
    path("M 22 2 L 20 10 M 30 0 L 30 8 M 38 -2 L 40 6", None, st(3, "#8e0000")),
    path("M 32 -18 L 40 -8", None, st(6, "#ffffff")))

# The breakable cup and its broken pieces.
food["ui.shangdian.Cup"] = still(
    ell(0, -4, 46, 8, "#e3f2fd", st(3, INK)),
    path("M -34 -60 L 34 -60 Q 32 -10 0 -8 Q -32 -10 -34 -60 Z", "#ffffff", st(3, INK)),
    path("M 32 -50 Q 54 -50 50 -34 Q 46 -22 28 -26", None, st(6, INK)),
    ell(0, -60, 34, 8, "#8d6e63", st(3, INK)),
    path("M -20 -40 Q 0 -32 20 -40", None, st(4, "#64b5f6")))
food["ui.shangdian.BrokenCup"] = still(
    ell(0, -2, 54, 7, col("#000000", 0.1)),
    poly([(-52, -2), (-30, -30), (-16, -4)], "#ffffff", st(3, INK)),
    poly([(-10, -2), (4, -26), (22, -18), (16, -2)], "#ffffff", st(3, INK)),
    poly([(24, -2), (40, -22), (54, -4)], "#ffffff", st(3, INK)),
    path("M -6 -16 Q 0 -12 8 -16", None, st(3, "#64b5f6")),
    ell(-40, -6, 12, 3, col("#8d6e63", 0.7)))

write("hall-food.json", food)
