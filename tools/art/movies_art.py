#!/usr/bin/env python3
# Generates the cartoon player's art (assets/document/movies.json): the player's view with its frame, whose clear
# 1280 x 720 hole at (44, 50) shows the picture, the loading indicator and the control bar.
import math

from artlib import *  # noqa: F401,F403

begin()

S = {}
VW, VH = 1370, 820              # the player's view
HOLE = (44, 50, 1280, 720)      # the video rectangle in the view's units
BAR_H = 157                     # the control bar's height; it lies over the picture's foot
BAR_Y = HOLE[1] + HOLE[3] - BAR_H
TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 191.8, 82.6, 924, 16
THUMB = 41


def rounded(x, y, w, h, rr):
    return ("M %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s Z" %
            tuple(r(v) for v in (x + rr, y, x + w - rr, x + w, y, x + w, y + rr, y + h - rr, x + w, y + h,
                                 x + w - rr, y + h, x + rr, x, y + h, x, y + h - rr, y + rr, x, y, x + rr, y)))


# The frame around the picture: a rounded board with a clear hole. An invisible plate over the hole takes presses,
# so a press on the picture still reaches the player.
hx, hy, hw, hh = HOLE
hole = "M %s %s H %s V %s H %s Z" % (hx, hy, hx + hw, hy + hh, hx)
S["MoviesArt_PlayerBg"] = clip(1,
    layer("board", span(1, shapes=[
        dict(path(rounded(0, 0, VW, VH, 46) + " " + hole, lin(0, 0, 0, VH, stop(0, "#7fd3f7"), stop(1, "#3b8fdc"))),
             evenOdd=True),
        path(rounded(0, 0, VW, VH, 46), None, st(8, "#ffffff")),
        path(rounded(16, 16, VW - 32, VH - 32, 34), None, st(4, "#ffffff", 0.45)),
        rect(hx - 6, hy - 6, hw + 12, hh + 12, None, st(12, "#21578f")),
    ] + [ell(x, 26, 7, 7, col("#ffffff", 0.85)) for x in range(120, VW - 100, 160)]
      + [ell(x, VH - 24, 7, 7, col("#ffffff", 0.85)) for x in range(120, VW - 100, 160)]
      + [poly([(px + dx, py + dy) for dx, dy in star_pts(5, 16, 7)], "#ffd23f", st(3, "#ffb703"))
         for px, py in ((24, 30), (VW - 24, 30), (24, VH - 28), (VW - 24, VH - 28))])),
    layer("plate", span(1, shapes=[rect(hx, hy, hw, hh, col("#000000", 0))])))

# The loading indicator: eight dots chasing round, centred (loops).
DOTS = ["#ff7a1a", "#ffd23f", "#8bd346", "#3fa9f5", "#b07cff", "#ff5a8a", "#ff7a1a", "#ffd23f"]
S["MoviesArt_LoadingDots"] = clip(1, layer("dots", span(1, shapes=[
    ell(r(62 * math.cos(math.radians(i * 45))), r(62 * math.sin(math.radians(i * 45))), 9 + i * 1.6, None, c,
        st(3, "#ffffff")) for i, c in enumerate(DOTS)])))
S["MoviesArt_Loading"] = clip(24,
    layer("shade", span(1, 24, shapes=[ell(0, 0, 100, 100, col("#000000", 0.35))])),
    layer("dots", span(1, 24, symbol="MoviesArt_LoadingDots", rotation=0, tween=True, keys=[key(24, rotation=345)])))

# The play / pause button, centred: frame 1 play (while not playing), frame 2 pause.
BTN = [ell(0, 0, 44, 44, rad(-12, -14, 6, 0, 0, 46, stop(0, "#ffe27a"), stop(1, "#ff9f1a")), st(5, "#ffffff"))]
S["MoviesArt_PlayButton"] = clip(2, layer("face",
    span(1, shapes=BTN + [poly([(-12, -20), (22, 0), (-12, 20)], "#ffffff", st(4, "#ffffff"))]),
    span(2, shapes=BTN + [rrect(-17, -19, 12, 38, 4, "#ffffff"), rrect(5, -19, 12, 38, 4, "#ffffff")])))

# The full-screen toggle, centred: frame 1 widen (normal mode), frame 2 narrow (full screen).
def corners(out):
    shapes = [rrect(-34, -34, 68, 68, 16, col("#ffffff", 0.18), st(4, "#ffffff"))]
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        a, b = (22, 8) if out else (8, 22)
        shapes.append(path("M %s %s L %s %s L %s %s" % (sx * a, sy * b, sx * a, sy * a, sx * b, sy * a) if out else
                           "M %s %s L %s %s L %s %s" % (sx * 8, sy * 20, sx * 8, sy * 8, sx * 20, sy * 8),
                           None, st(6, "#ffffff")))
    return shapes


S["MoviesArt_FullScreenButton"] = clip(2, layer("face", span(1, shapes=corners(True)), span(2, shapes=corners(False))))

# The seek thumb: THUMB wide with its outline, its origin at its left edge.
S["MoviesArt_Thumb"] = clip(1, layer("knob", span(1, shapes=[
    ell(THUMB / 2, 0, THUMB / 2 - 2, None, "#ffffff", st(4, "#ff9f1a")),
    ell(THUMB / 2, 0, 8, None, "#ff9f1a")])))

track = rrect(0, -TRACK_H / 2, TRACK_W, TRACK_H, TRACK_H / 2)
S["MoviesArt_CtrlBar"] = clip(1,
    layer("ctrlBarBg", span(1, name="ctrlBarBg", shapes=[
        rect(0, 0, 1280, BAR_H, lin(0, 0, 0, BAR_H, stop(0, "#10305a", 0), stop(0.45, "#10305a", 0.55),
                                   stop(1, "#10305a", 0.85)))])),
    layer("pbarBg", span(1, name="pbarBg", x=TRACK_X, y=TRACK_Y, shapes=[
        dict(track, fill=col("#ffffff", 0.35), stroke=st(2, "#ffffff", 0.6))])),
    layer("progressBar", span(1, name="progressBar", x=TRACK_X + THUMB - TRACK_W, y=TRACK_Y, shapes=[
        dict(track, fill=lin(0, 0, TRACK_W, 0, stop(0, "#ffd23f"), stop(1, "#ff7a1a")))])),
    layer("pbarMask", span(1, name="pbarMask", x=TRACK_X, y=TRACK_Y, shapes=[dict(track, fill="#000000")])),
    layer("thumb", span(1, name="thumb", symbol="MoviesArt_Thumb", x=213, y=84)),
    layer("playMc", span(1, name="playMc", symbol="MoviesArt_PlayButton", x=110, y=78)),
    layer("btnFullScreen", span(1, name="btnFullScreen", symbol="MoviesArt_FullScreenButton", x=1210, y=82)),
    layer("timeTxt", span(1, name="timeTxt", x=194, y=103, text=txt("00:00/00:00", 26, "#ffffff", [0, 0, 300, 36],
                                                                     align="left"))))

S["MoviesArt_PlayerView"] = clip(1,
    layer("vpBg", span(1, name="vpBg", symbol="MoviesArt_PlayerBg")),
    layer("loading", span(1, name="loading", symbol="MoviesArt_Loading", x=hx + hw / 2, y=hy + hh / 2)),
    layer("ctrlBar", span(1, name="ctrlBar", symbol="MoviesArt_CtrlBar", x=hx, y=BAR_Y)))

write("movies.json", S)
