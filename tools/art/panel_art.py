#!/usr/bin/env python3
# Generates the person panel's art (panel.json): the tray along the bottom of the screen, the empty row container
# and the two-frame person button (frame 1 closed, frame 2 open).
#
# Panel coordinates: the panel stands at y 1200 (closed) or 1087 (open) in the game's 1080-high scene, so all of
# its art lies above y 0. The row container sits at y -380: row persons stand at row y 352 (feet 28 above the
# panel's origin) when open and sink by their height when closed. The code moves the row to the screen's left edge.
from artlib import *  # noqa: F401,F403

begin()

ROW_Y = -380             # the row container
TRAY_TOP = -150          # 30 units of the tray show at the screen's foot when closed
TRAY_L, TRAY_R = -3200, 3200   # wide enough for any screen: the panel stands 1175 right of the screen's left edge
BTN_Y = -215             # the button's centre: whole above the screen's foot when closed


def tray():
    h = 500
    shapes = [
        # the tray body, a soft blue band with a rounded top
        rrect(TRAY_L, TRAY_TOP, TRAY_R - TRAY_L, h, 40,
              lin(0, TRAY_TOP, 0, TRAY_TOP + 160, stop(0, "#7fd3ff"), stop(1, "#3a9be0")), st(6)),
        # a sunny rim along the top edge
        rrect(TRAY_L + 10, TRAY_TOP + 8, TRAY_R - TRAY_L - 20, 26, 13, "#ffd84a", st(3, "#e0a100")),
    ]
    # polka dots along the band
    x, i = TRAY_L + 60, 0
    colours = ["#ffffff", "#ff8fb1", "#b4f07a"]
    while x < TRAY_R - 40:
        shapes.append(ell(x, TRAY_TOP + 78 + (i % 2) * 36, 14, 14, col(colours[i % 3], 0.85)))
        x += 90
        i += 1
    return shapes


def face(cx, cy):  # a small doll face for the button
    return [
        ell(cx, cy + 4, 34, 32, "#ffd9b8", st(4)),                                            # face
        path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(r(v) for v in (
            cx - 36, cy, cx, cy - 52, cx + 36, cy, cx + 8, cy - 18, cx - 36, cy)), "#8a4b22", st(3)),  # hair
        ell(cx - 12, cy + 4, 4.5, 6, INK), ell(cx + 12, cy + 4, 4.5, 6, INK),                # eyes
        ell(cx - 20, cy + 16, 6, 4, col("#ff7a9c", 0.7)), ell(cx + 20, cy + 16, 6, 4, col("#ff7a9c", 0.7)),
        path("M %s %s Q %s %s %s %s" % tuple(r(v) for v in (cx - 11, cy + 18, cx, cy + 28, cx + 11, cy + 18)),
             None, st(3.5)),                                                                     # smile
    ]


def arrow(cx, cy, up):  # a fat arrow: up opens the panel, down closes it
    d = -1 if up else 1
    pts = [(cx, cy + 17 * d), (cx - 17, cy), (cx - 7, cy), (cx - 7, cy - 14 * d), (cx + 7, cy - 14 * d),
           (cx + 7, cy), (cx + 17, cy)]
    return [poly(pts, "#ffffff", st(3))]


def button(frame):
    up = frame == 1
    ring = "#ffcc33" if up else "#ff9f43"
    badge = "#4cd964" if up else "#ff5e7a"
    shapes = [
        ell(0, 8, 78, 74, col(INK, 0.25)),                      # soft shadow
        ell(0, 0, 76, 72, ring, st(7)),                         # the round button
        ell(0, 0, 60, 56, "#fff6d8", st(3, "#e0a100")),
    ]
    shapes += face(0, 6)
    shapes += [ell(0, -72, 30, 26, badge, st(5))] + arrow(0, -72, up)
    return shapes


symbols = {
    "ui.base.PersonPanel": clip(1,
        layer("tray", span(1, shapes=tray())),
        layer("personList", span(1, name="personList", symbol="PanelArt_List", y=ROW_Y)),
        layer("btn", span(1, name="btn", symbol="ui.base.PersonButton", y=BTN_Y))),
    "ui.base.PersonButton": {"frames": 2, "stopped": True, "layers": [
        layer("face", span(1, shapes=button(1)), span(2, shapes=button(2)))]},
    "PanelArt_List": {"frames": 1, "layers": []},
}

write("panel.json", symbols)
