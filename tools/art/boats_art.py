#!/usr/bin/env python3
# Generates world-boats.json: the boats between Egypt and the Aegean island (ui.aiji.Boat, ui.aiqinhai.Boat) and
# their levers (ui.aiji.LaGan, ui.aiqinhai.LaGan; helper clips BoatsArt_*).
# A boat's origin is the middle of its deck: dolls stand on the seat line y 48 in front of the far gunwale, the near
# hull runs below it to y 162. The Egypt boat's bow points left (it sails off the world's left end), the Aegean
# boat's bow right. A lever's origin is its foot; frame 1 is the lever at rest, frame 2 holds only the pull clip
# (stepped by code, one frame a tick), which draws the whole lever with the handle swinging forward.
from artlib import *  # noqa: F401,F403

begin()

S = {}
SHADOW = col("#0d3b66", 0.25)


def mirror(shapes):
    """The same shapes mirrored left to right (x -> -x); only what the boats use."""
    out = []
    for s in shapes:
        s = dict(s)
        t = s["type"]
        if t == "polygon":
            s["points"] = [[-x, y] for x, y in s["points"]]
        elif t == "ellipse":
            s["cx"] = -s["cx"]
        elif t in ("rect", "roundRect"):
            s["x"] = -(s["x"] + s["w"])
        elif t == "path":
            s["d"] = mirror_d(s["d"])
        out.append(s)
    return out


def mirror_d(d):
    # Absolute commands only (M L Q C Z) with x y pairs.
    toks, out, xy = d.split(), [], 0
    for t in toks:
        if t.isalpha():
            out.append(t)
            xy = 0
            continue
        v = float(t)
        out.append(str(r(-v)) if xy % 2 == 0 else t)
        xy += 1
    return " ".join(out)


def boat_shapes(hull, hull_d, band1, band2, inside):
    # Bow to the left.
    far = [path("M -318 2 Q -280 28 -230 30 L 300 30 Q 330 26 340 8 L 340 50 L -300 50 Z", inside, st(5)),
           path("M -300 40 L 330 40", None, st(4, hull_d, 0.6))]
    near = [path("M -336 -8 Q -300 44 -240 50 L 300 50 Q 334 46 344 16 L 336 92 Q 318 160 240 164 L -140 164 "
                 "Q -270 152 -336 -8 Z", lin(0, 40, 0, 164, stop(0, hull), stop(1, hull_d)), st(6)),
            path("M -300 74 Q -250 92 -170 94 L 320 94", None, st(14, band1)),
            path("M -262 116 Q -210 128 -140 130 L 300 130", None, st(10, band2)),
            path("M -240 50 L 300 50", None, st(7, "#fff6dc", 0.8))]
    return far, near


def felucca():
    # The Egypt felucca: a tall lateen sail, painted bands, an eye on the bow.
    far, near = boat_shapes("#c98a4b", "#7a4a22", "#2bb3c0", "#e4572e", "#8d5a2b")
    rig = [rect(28, -430, 14, 470, "#8d5a2b", st(4)),
           path("M -230 10 L 170 -450", None, st(9, "#8d5a2b")),
           path("M -220 4 Q -60 -120 160 -436 Q 150 -200 60 26 Z",
                lin(-200, 0, 160, -400, stop(0, "#fffaf0"), stop(1, "#f3e2c0")), st(5)),
           path("M -120 -60 Q 20 -160 110 -330 M -40 0 Q 60 -120 120 -250", None, st(3, "#d8c59a")),
           ell(35, -436, 12, 12, "#ffd23f", st(3))]
    eye = [path("M -292 62 q 22 -18 48 0 q -24 16 -48 0 Z", "#ffffff", st(3)), ell(-268, 62, 7, 7, "#1e63c8"),
           path("M -272 72 q 0 14 -12 20", None, st(3))]
    return clip(1,
                layer("shadow", span(1, shapes=[ell(0, 166, 330, 16, SHADOW)])),
                layer("rig", span(1, shapes=rig)),
                layer("far side", span(1, shapes=far)),
                layer("hull", span(1, shapes=near + eye)))


def caique():
    # The Aegean caique: white and blue, a short mast with a small sail and a little wheelhouse at the stern.
    far, near = boat_shapes("#ffffff", "#b9cfe6", "#1e63c8", "#e4572e", "#6a8fb8")
    rig = [rect(-4, -300, 12, 340, "#8d5a2b", st(4)),
           path("M 4 -290 Q 150 -190 190 -40 L 4 -40 Z", lin(0, -290, 190, -40, stop(0, "#ffffff"),
                                                               stop(1, "#e3efff")), st(5)),
           path("M 4 -290 L -120 -40 L 4 -40 Z", "#ffd23f", st(5)),
           rrect(-300, -90, 150, 126, 16, "#ffffff", st(5)), rrect(-290, -104, 170, 22, 10, "#1e63c8", st(4)),
           rrect(-276, -64, 46, 40, 10, "#9fd8ff", st(3)), rrect(-212, -64, 46, 40, 10, "#9fd8ff", st(3))]
    deco = [ell(268, 74, 14, 14, "#ffd23f", st(3)), ell(-290, 100, 12, 12, "#ff5a5f", st(3))]
    return clip(1,
                layer("shadow", span(1, shapes=[ell(0, 166, 330, 16, SHADOW)])),
                layer("rig", span(1, shapes=mirror(rig))),
                layer("far side", span(1, shapes=mirror(far))),
                layer("hull", span(1, shapes=mirror(near) + deco)))


S["ui.aiji.Boat"] = felucca()
S["ui.aiqinhai.Boat"] = caique()


# ---------- levers ----------
PULL_FRAMES = 12
REST, PULLED = -38, 38  # the handle's turn at rest and at the end of the pull
LEVER_SCALE = 1.0


def lever(prefix, base, base_d, knob):
    stand = [ell(0, 4, 70, 12, SHADOW),
             rrect(-56, -70, 112, 74, 14, base, st(5)),
             rrect(-44, -60, 88, 16, 8, col("#ffffff", 0.35)),
             rrect(-24, -92, 48, 30, 10, base_d, st(4))]
    handle = [rrect(-9, -150, 18, 154, 9, "#cfd8e3", st(4)), ell(0, -160, 26, 26, knob, st(5)),
              ell(-8, -168, 8, 6, col("#ffffff", 0.6))]
    S[prefix + "Handle"] = clip(1, layer("handle", span(1, shapes=handle)))
    S[prefix + "Stand"] = clip(1, layer("stand", span(1, shapes=stand)))
    pull = clip(PULL_FRAMES,
                layer("stand", span(1, PULL_FRAMES, symbol=prefix + "Stand", scale=LEVER_SCALE)),
                layer("handle", span(1, PULL_FRAMES, symbol=prefix + "Handle", y=-78 * LEVER_SCALE,
                                     scale=LEVER_SCALE, rotation=REST, tween=True,
                                     keys=[key(PULL_FRAMES - 3, rotation=PULLED, tween=True),
                                           key(PULL_FRAMES, rotation=PULLED - 8)])))
    pull["stopped"] = True
    S[prefix + "Pull"] = pull
    return {"frames": 2, "stopped": True, "layers": [
        layer("rest", span(1, symbol=prefix + "Stand", scale=LEVER_SCALE)),
        layer("rest handle", span(1, symbol=prefix + "Handle", y=-78 * LEVER_SCALE, scale=LEVER_SCALE,
                                  rotation=REST)),
        layer("pull", span(2, symbol=prefix + "Pull"))]}


S["ui.aiji.LaGan"] = lever("BoatsArt_AiJiLever", "#f0cf8a", "#a8742a", "#e4572e")
S["ui.aiqinhai.LaGan"] = lever("BoatsArt_AiQinHaiLever", "#9fd8ff", "#1e63c8", "#ffd23f")

write("world-boats.json", S)
