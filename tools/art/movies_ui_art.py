#!/usr/bin/env python3
# Generates the cartoon section's interface package "moviesUI" (assets/moviesUI/moviesUI.json): the root clip MoviesUI
# (helper clips MoviesUI_*) with the list screen "movieList", the player screen "moviesView" and the new-cartoon hint
# "newMovieHint". The list's tiles are laid out per slot of a page from the number of cartoons and the page size the
# section is configured with (COUNT, LIMIT); the strip has one item per cartoon. Language frames: 1 English, 2 Chinese
# (the strip's names also 3, traditional Chinese).
import math
import os

from artlib import *  # noqa: F401,F403

begin()
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "moviesUI")
os.makedirs(FOLDER, exist_ok=True)

COUNT, LIMIT = 13, 6     # the cartoons of the configured list, and tiles per page
BUTTONS = 4              # page buttons in the art: pages beyond them are not built
P = "MoviesUI_"
S = {}
W, H = 1920, 1080
SKY0, SKY1 = "#7fd3f7", "#3b8fdc"
NAVY, PINK, GOLD, ORANGE = "#21578f", "#ed80ad", "#ffd23f", "#ff9f1a"
PICS = [("#ff7a1a", "#ffd23f"), ("#8bd346", "#3fa9f5"), ("#b07cff", "#ff5a8a"), ("#3fa9f5", "#8bd346"),
        ("#ff5a8a", "#ffd23f"), ("#2bb3c0", "#b07cff")]
EN_NAMES = ["The Big Hall", "Doll Party", "Sand and Stars", "Island Boat", "Jungle Drums", "Snow Friends",
            "Lift Ride", "Fish Jump", "Camel Walk", "Night Lamps", "Juice Time", "Ice Castle", "Gift Day"]
ZH_NAMES = ["大厅", "娃娃派对", "沙与星", "小岛船", "丛林鼓", "雪朋友", "坐电梯", "鱼儿跳", "骆驼走",
            "夜灯", "果汁时间", "冰城堡", "礼物日"]
TW_NAMES = ["大廳", "娃娃派對", "沙與星", "小島船", "叢林鼓", "雪朋友", "坐電梯", "魚兒跳", "駱駝走",
            "夜燈", "果汁時間", "冰城堡", "禮物日"]


def stopped(c):
    c["stopped"] = True
    return c


def name_of(i, lang):
    names = {1: EN_NAMES, 2: ZH_NAMES, 3: TW_NAMES}[lang]
    return names[i] if i < len(names) else ("Cartoon %d" % (i + 1) if lang == 1 else "动画片 %d" % (i + 1))


def back_button(name):
    S[name] = clip(1, layer("button", span(1, shapes=[
        ell(0, 0, 66, 66, "#ffffff", st(4, "#f0f0f0")), ell(0, 0, 56, 56, ORANGE),
        poly([(-34, 0), (0, -30), (0, -14), (30, -14), (30, 14), (0, 14), (0, 30)], "#ffffff")])))


def picture(x, y, w, h, i):
    """A little cartoon still: sky, hills, a sun and a smiling round friend."""
    a, b = PICS[i % len(PICS)]
    cx, cy = x + w * (0.35 + 0.1 * (i % 3)), y + h * 0.62
    return [rect(x, y, w, h, lin(0, y, 0, y + h, stop(0, a), stop(1, b))),
            ell(x + w * 0.8, y + h * 0.25, h * 0.13, None, col("#ffffff", 0.85)),
            hills(x, x + w, y + h * 0.8, h * 0.06, w / 4, y + h, col("#ffffff", 0.45), i),
            ell(cx, cy, h * 0.2, None, "#ffffff", st(4, NAVY)),
            ell(cx - h * 0.07, cy - h * 0.04, h * 0.025, None, NAVY), ell(cx + h * 0.07, cy - h * 0.04, h * 0.025, None, NAVY),
            path("M %s %s Q %s %s %s %s" % (r(cx - h * 0.08), r(cy + h * 0.05), r(cx), r(cy + h * 0.13),
                                            r(cx + h * 0.08), r(cy + h * 0.05)), None, st(4, NAVY)),
            play_badge(x + w / 2, y + h * 0.3, h * 0.12)]


def play_badge(cx, cy, rr):
    return dict(path("M %s %s L %s %s L %s %s Z" % (r(cx - rr * 0.4), r(cy - rr * 0.6), r(cx + rr * 0.6), r(cy),
                                                     r(cx - rr * 0.4), r(cy + rr * 0.6)), col("#ffffff", 0.9)))


def two_lang(name, en, zh, size, color, box, align="center"):
    S[name] = stopped(clip(2, layer("text", span(1, text=txt(en, size, color, box, align=align)),
                                    span(2, text=txt(zh, size, color, box, align=align)))))


# ---------- the list screen ----------
S[P + "ListBg"] = clip(1, layer("sky", span(1, shapes=[
    rect(0, 0, W, H, lin(0, 0, 0, H, stop(0, SKY0), stop(1, SKY1)))]
    + [ell(x, y, 6, 6, col("#ffffff", 0.6)) for x, y in ((160, 120), (520, 60), (900, 150), (1300, 90), (1750, 170),
                                                          (260, 700), (1600, 760), (1100, 980), (420, 1000))])))

two_lang(P + "Title", "Cartoon Time", "动画片时间", 96, "#ffffff", [-700, -62, 1400, 124])
S[P + "Cover"] = clip(1,
    layer("board", span(1, shapes=[
        rrect(-760, -150, 1520, 300, 60, lin(0, -150, 0, 150, stop(0, "#ffe27a"), stop(1, ORANGE)), st(8, "#ffffff")),
        rrect(-740, -130, 1480, 260, 48, None, st(4, "#ffffff", 0.5))]
        + [poly([(px + dx, py + dy) for dx, dy in star_pts(5, 30, 13)], GOLD, st(4, "#ffffff"))
           for px, py in ((-680, -60), (680, -60), (-620, 80), (620, 80))])),
    layer("title", span(1, name="title", symbol=P + "Title")))
two_lang(P + "Intro", "Tap a cartoon to watch it. New ones come often!", "点一下动画片就能看，新的很快就来！", 44,
         NAVY, [-800, -36, 1600, 72])

S[P + "GroupBg"] = stopped(clip(2, layer("face",
    span(1, shapes=[rrect(-110, -40, 220, 80, 40, "#ffffff", st(5, PINK))]),
    span(2, shapes=[rrect(-110, -40, 220, 80, 40, col(NAVY, 0.75), st(5, "#ffffff"))]))))
S[P + "GroupButton"] = clip(1,
    layer("bg", span(1, name="bg", symbol=P + "GroupBg")),
    layer("txt", span(1, name="txt", text=txt("1-6", 40, "#ed80ad", [-100, -28, 200, 56]))))
GROUP_PITCH = 270
S[P + "Groups"] = clip(1, *[layer("b%d" % (b + 1), span(1, name="b%d" % (b + 1), symbol=P + "GroupButton",
                                                       x=(b - (BUTTONS - 1) / 2) * GROUP_PITCH, y=0))
                            for b in range(BUTTONS)])

TILE_W, TILE_H, COLS, GAP_X, GAP_Y = 500, 360, 3, 70, 50
TILES_X0 = -(COLS * TILE_W + (COLS - 1) * GAP_X) / 2 + W / 2   # relative to the tiles' layer at x 0


def slot_pos(k):  # k: 0-based slot on a page
    return TILES_X0 + (k % COLS) * (TILE_W + GAP_X), (k // COLS) * (TILE_H + GAP_Y)


S[P + "TileBg"] = stopped(clip(2, layer("face",
    span(1, shapes=[rrect(0, 0, TILE_W, TILE_H, 34, "#ffffff", st(6, "#ffffff")),
                    rrect(10, 10, TILE_W - 20, TILE_H - 20, 26, None, st(3, SKY1, 0.4))]),
    span(2, shapes=[rrect(0, 0, TILE_W, TILE_H, 34, "#fff4c2", st(6, GOLD))]))))
for i in range(COUNT):
    S[P + "TileName%d" % (i + 1)] = stopped(clip(2, layer("text",
        span(1, text=txt(name_of(i, 1), 34, NAVY, [20, 0, TILE_W - 170, 50], align="left")),
        span(2, text=txt(name_of(i, 2), 34, NAVY, [20, 0, TILE_W - 170, 50], align="left")))))
    S[P + "Tile%d" % (i + 1)] = clip(1,
        layer("bg", span(1, name="bg", symbol=P + "TileBg")),
        layer("picture", span(1, shapes=picture(22, 22, TILE_W - 44, TILE_H - 110, i))),
        layer("nameView", span(1, name="nameView", symbol=P + "TileName%d" % (i + 1), y=TILE_H - 74)),
        layer("timeTxt", span(1, name="timeTxt", text=txt("00:00", 34, ORANGE, [TILE_W - 140, TILE_H - 74, 120, 50],
                                                               align="right"))))
two_lang(P + "MoreText", "To be continued...", "未完待续……", 46, "#ffffff", [20, TILE_H / 2 - 30, TILE_W - 40, 60])
S[P + "ToBeContinued"] = clip(1,
    layer("board", span(1, shapes=[
        rrect(0, 0, TILE_W, TILE_H, 34, lin(0, 0, 0, TILE_H, stop(0, "#b07cff"), stop(1, "#ff5a8a")), st(6, "#ffffff"))]
        + [ell(TILE_W / 2 + dx, TILE_H / 2 + 70, 12, None, "#ffffff") for dx in (-50, 0, 50)])),
    layer("txt", span(1, name="txt", symbol=P + "MoreText")))

tile_layers = []
for i in range(COUNT):
    x, y = slot_pos(i % LIMIT)
    tile_layers.append(layer("item%d" % (i + 1), span(1, name="item%d" % (i + 1), symbol=P + "Tile%d" % (i + 1),
                                                       x=x, y=y)))
mx, my = slot_pos(COUNT % LIMIT)
tile_layers.append(layer("toBeContinued", span(1, name="toBeContinued", symbol=P + "ToBeContinued", x=mx, y=my)))
S[P + "Tiles"] = clip(1, *tile_layers)
back_button(P + "Back")

rows = (LIMIT + COLS - 1) // COLS
S[P + "ListContent"] = clip(1,
    layer("cover", span(1, name="cover", symbol=P + "Cover", x=W / 2, y=230)),
    layer("intro", span(1, name="intro", symbol=P + "Intro", x=W / 2, y=440)),
    layer("groupList", span(1, name="groupList", symbol=P + "Groups", x=W / 2, y=560)),
    layer("movieList", span(1, name="movieList", symbol=P + "Tiles", x=0, y=660)),
    layer("foot", span(1, shapes=[rect(0, 660 + rows * (TILE_H + GAP_Y), W, 10, col("#ffffff", 0))])),
    layer("btnBack", span(1, name="btnBack", symbol=P + "Back", x=98, y=98)))
S[P + "ListScreen"] = clip(1,
    layer("bg", span(1, name="bg", symbol=P + "ListBg")),
    layer("content", span(1, name="content", symbol=P + "ListContent")))

# ---------- the player screen ----------
# Drawn past the design stage above and below, so a pad's taller screen shows no gap.
S[P + "PlayBg"] = clip(1, layer("room", span(1, shapes=[
    rect(0, -300, W, H + 600, lin(0, -300, 0, H + 300, stop(0, "#ffe9a8"), stop(1, "#ffc36b"))),
    rect(0, 0, W, 60, col(NAVY, 0.25)), rect(0, H - 60, W, 60, col(NAVY, 0.25))]
    + [poly([(px + dx, py + dy) for dx, dy in star_pts(5, 22, 9)], "#ffffff", None)
       for px, py in ((240, 110), (700, 80), (1150, 120), (300, 1000), (900, 1030), (1300, 990))])))

ITEM_W, ITEM_H = 407, 285
S[P + "ThumbBg"] = stopped(clip(2, layer("face",
    span(1, shapes=[rrect(0, 0, ITEM_W, ITEM_H, 28, "#ffffff", st(5, "#ffffff"))]),
    span(2, shapes=[rrect(0, 0, ITEM_W, ITEM_H, 28, "#fff4c2", st(10, PINK))]))))
items = []
for i in range(COUNT):
    S[P + "ThumbName%d" % (i + 1)] = stopped(clip(3, layer("text", *[
        span(f, text=txt(name_of(i, f), 30, NAVY, [14, 0, ITEM_W - 140, 42], align="left")) for f in (1, 2, 3)])))
    S[P + "Thumb%d" % (i + 1)] = clip(1,
        layer("bg", span(1, name="bg", symbol=P + "ThumbBg")),
        layer("picture", span(1, shapes=picture(14, 14, ITEM_W - 28, ITEM_H - 76, i))),
        layer("nameView", span(1, name="nameView", symbol=P + "ThumbName%d" % (i + 1), y=ITEM_H - 54)),
        layer("timeTxt", span(1, name="timeTxt", text=txt("00:00", 28, ORANGE, [ITEM_W - 130, ITEM_H - 54, 116, 42],
                                                               align="right"))))
    items.append(layer("item%d" % (i + 1), span(1, name="item%d" % (i + 1), symbol=P + "Thumb%d" % (i + 1),
                                                 x=26, y=27 + i * 312)))
S[P + "StripBg"] = clip(1, layer("panel", span(1, shapes=[
    rect(0, 0, 460, 1080, lin(0, 0, 460, 0, stop(0, SKY1), stop(1, "#2f78c4"))),
    rect(0, 0, 8, 1080, col("#ffffff", 0.7))])))
S[P + "Strip"] = clip(1, layer("listBg", span(1, name="listBg", symbol=P + "StripBg")), *items)
back_button(P + "PlayBack")
S[P + "PlayScreen"] = clip(1,
    layer("bg", span(1, name="bg", symbol=P + "PlayBg")),
    layer("vplayer", span(1, name="vplayer", symbol="MoviesArt_PlayerView", x=52, y=201)),
    layer("movieList", span(1, name="movieList", symbol=P + "Strip", x=W - 460)),
    layer("btnBack", span(1, name="btnBack", symbol=P + "PlayBack", x=98, y=98)))

# ---------- the new-cartoon hint (origin at its centre) ----------
two_lang(P + "HintText", "A new cartoon is here!\nCome and watch it.", "有新动画片啦！\n快来看看吧。", 60, NAVY,
         [-380, -110, 760, 200])
S[P + "HintWatch"] = clip(1, layer("button", span(1, shapes=[
    rrect(-170, -56, 340, 112, 56, lin(0, -56, 0, 56, stop(0, "#ffe27a"), stop(1, ORANGE)), st(6, "#ffffff")),
    play_badge(0, 0, 60)])))
S[P + "HintClose"] = clip(1, layer("button", span(1, shapes=[
    ell(0, 0, 44, 44, PINK, st(5, "#ffffff")),
    path("M -16 -16 L 16 16 M 16 -16 L -16 16", None, st(9, "#ffffff"))])))
S[P + "Hint"] = clip(1,
    layer("panel", span(1, shapes=[
        rrect(-460, -300, 920, 600, 60, lin(0, -300, 0, 300, stop(0, "#ffffff"), stop(1, "#d9f1ff")), st(10, SKY1)),
        rrect(-430, -270, 860, 540, 44, None, st(4, SKY0, 0.6))]
        + [poly([(px + dx, py + dy) for dx, dy in star_pts(5, 34, 14)], GOLD, st(4, ORANGE))
           for px, py in ((-380, -220), (380, -220))])),
    layer("txt", span(1, name="txt", symbol=P + "HintText", y=-80)),
    layer("btnVideo", span(1, name="btnVideo", symbol=P + "HintWatch", y=170)),
    layer("btnClose", span(1, name="btnClose", symbol=P + "HintClose", x=440, y=-280)))

S["MoviesUI"] = clip(1,
    layer("movieList", span(1, name="movieList", symbol=P + "ListScreen")),
    layer("moviesView", span(1, name="moviesView", symbol=P + "PlayScreen")),
    layer("newMovieHint", span(1, name="newMovieHint", symbol=P + "Hint", x=W / 2, y=H / 2)))

write("moviesUI.json", S, FOLDER)
