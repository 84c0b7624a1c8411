# Shared helpers of the art generators: the command line, shape and span builders and the JSON writer.
# A generator starts with `begin()` and writes its files with `write(name, symbols)`.
import argparse, json, math, os

OUT = None
# Each scene's width (its scroll width without the margins), and the margin its art reaches past either end.
WIDTHS = {"hall": 11408, "aiji": 8800, "aiqinhai": 9000, "amazon": 5884, "nanji": 6450}
MARGIN = 400
DOCUMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "document")
INK = "#2b4c7e"  # outline colour shared by the cartoon pieces


def r(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


# ---------- shapes ----------
def fillstroke(d, fill, stroke):
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = stroke
    return d


def rect(x, y, w, h, fill=None, stroke=None):
    return fillstroke({"type": "rect", "x": r(x), "y": r(y), "w": r(w), "h": r(h)}, fill, stroke)


def rrect(x, y, w, h, rad, fill=None, stroke=None):
    return fillstroke({"type": "roundRect", "x": r(x), "y": r(y), "w": r(w), "h": r(h), "r": r(rad)}, fill, stroke)


def ell(cx, cy, rx, ry=None, fill=None, stroke=None):
    return fillstroke({"type": "ellipse", "cx": r(cx), "cy": r(cy), "rx": r(rx), "ry": r(ry if ry is not None else rx)},
                      fill, stroke)


def poly(pts, fill=None, stroke=None):
    return fillstroke({"type": "polygon", "points": [[r(x), r(y)] for x, y in pts]}, fill, stroke)


def path(d, fill=None, stroke=None):
    return fillstroke({"type": "path", "d": d}, fill, stroke)


def st(width, color=INK, alpha=None):
    s = {"width": width, "color": color}
    if alpha is not None:
        s["alpha"] = alpha
    return s


def col(c, a):
    return {"color": c, "alpha": a}


def lin(x0, y0, x1, y1, *stops):
    return {"gradient": "linear", "from": [r(x0), r(y0)], "to": [r(x1), r(y1)], "stops": list(stops)}


def rad(x0, y0, r0, x1, y1, r1, *stops):
    return {"gradient": "radial", "from": [r(x0), r(y0), r(r0)], "to": [r(x1), r(y1), r(r1)], "stops": list(stops)}


def stop(at, c, a=None):
    s = {"at": at, "color": c}
    if a is not None:
        s["alpha"] = a
    return s


def star_pts(n, ro, ri, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return pts


# ---------- spans, layers, clips ----------
def span(frm, to=None, name=None, symbol=None, shapes=None, text=None, keys=None, tween=None, **tr):
    s = {"from": frm}
    if to is not None and to != frm:
        s["to"] = to
    if name:
        s["name"] = name
    if symbol:
        s["symbol"] = symbol
    if shapes:
        s["shapes"] = shapes
    if text:
        s["text"] = text
    for k in ("x", "y", "scaleX", "scaleY", "rotation", "alpha"):
        if k in tr:
            s[k] = r(tr[k])
    if "scale" in tr:
        s["scaleX"] = s["scaleY"] = r(tr["scale"])
    if tween:
        s["tween"] = True
    if keys:
        s["keys"] = keys
    return s


def key(frame, tween=False, **tr):
    k = {"frame": frame}
    for kk in ("x", "y", "scaleX", "scaleY", "rotation", "alpha"):
        if kk in tr:
            k[kk] = r(tr[kk])
    if "scale" in tr:
        k["scaleX"] = k["scaleY"] = r(tr["scale"])
    if tween:
        k["tween"] = True
    return k


def layer(name, *spans):
    return {"name": name, "spans": list(spans)}


def clip(frames, *layers):
    return {"frames": frames, "layers": list(layers)}


def marker(name, x, y):
    """A layer with the invisible marker child `name` at (x, y): a position the code needs as well, which it reads
    from the art (ui::base::takeMarker) instead of writing the number a second time."""
    return layer(name, span(1, name=name, shapes=[rect(-4, -4, 8, 8, col("#ffffff", 0))], x=x, y=y))


def txt(text, size, color, box, bold=True, align="center"):
    return {"text": text, "font": "sans-serif", "size": size, "color": color, "bold": bold, "align": align,
            "box": [r(b) for b in box], "wrap": False}


# ---------- command line and output ----------
def begin(*folders):
    """Reads the command line every generator takes, `[output folder]` (default assets/document), plus an
    option `--NAME DIR` for each name in `folders`; sets OUT and returns the parsed arguments."""
    global OUT
    p = argparse.ArgumentParser()
    p.add_argument("out", nargs="?", default=DOCUMENT, help="output folder (default assets/document)")
    for name in folders:
        p.add_argument("--" + name, metavar="DIR")
    args = p.parse_args()
    OUT = args.out
    return args


def fmt(v, ind=0, width=118):
    one = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(one) + ind <= width or not isinstance(v, (dict, list)):
        return one
    pad = " " * (ind + 2)
    if isinstance(v, dict):
        parts = [json.dumps(k, ensure_ascii=False) + ": " + fmt(x, ind + 2, width).lstrip() for k, x in v.items()]
    else:
        parts = [fmt(x, ind + 2, width) for x in v]
    # Short items share a line; long ones stand alone.
    lines, cur = [], ""
    for p in parts:
        if "\n" in p or len(pad) + len(p) > width:
            if cur:
                lines.append(cur)
                cur = ""
            lines.append(pad + p)
        elif cur and len(cur) + 2 + len(p) <= width and not isinstance(v, list):
            cur += ", " + p
        else:
            if cur:
                lines.append(cur)
            cur = pad + p
    if cur:
        lines.append(cur)
    o, c = ("{", "}") if isinstance(v, dict) else ("[", "]")
    return o + "\n" + ",\n".join(lines) + "\n" + " " * ind + c


def write(name, symbols, folder=None):  # into OUT unless another folder is given
    with open(os.path.join(folder or OUT, name), "w", encoding="utf-8") as f:
        f.write(fmt({"symbols": symbols}) + "\n")


# Rolling hills across [x0, x1]; waves of `step` units.
def hills(x0, x1, y, amp, step, bottom, fill, phase=0):
    def h(i):
        return y - amp if (i + phase) % 2 == 0 else y + amp * 0.3

    d = "M %s %s" % (r(x0), r(h(0)))
    x, i = x0, 0
    while x < x1:
        nx = min(x + step, x1)
        d += " C %s %s %s %s %s %s" % (r(x + step / 2), r(h(i)), r(nx - step / 2), r(h(i + 1)), r(nx), r(h(i + 1)))
        x = nx
        i += 1
    d += " L %s %s L %s %s Z" % (r(x1), r(bottom), r(x0), r(bottom))
    return path(d, fill)
