#!/usr/bin/env python3
"""Draws Orvantis's logo, assets/logo.png: 236 x 62 pixels.

A night-sky banner: a small Sun with an orbit and a planet on the left, a few
stars, and the name in gold capitals drawn from straight and curved strokes
(no font is involved, so the picture does not depend on what fonts a machine
has).  Fixed seed, own PNG writer: a run writes the same bytes each time.

    python3 tools/make-logo.py [--out DIR]
"""

import argparse
import math
import os
import struct
import zlib

import numpy as np

W, H = 236, 62
SS = 4  # samples per pixel along each axis


def sample_grid():
    """Centres of the sub-samples, in pixel units: arrays of shape (H*SS, W*SS)."""
    ys = (np.arange(H * SS) + 0.5) / SS
    xs = (np.arange(W * SS) + 0.5) / SS
    return np.meshgrid(xs, ys)


def down(a):
    """Mean of each pixel's sub-samples."""
    return a.reshape(H, SS, W, SS, *a.shape[2:]).mean(axis=(1, 3))


def arc(cx, cy, rx, ry, a0, a1, n=24):
    """Points of an elliptic arc, angles in degrees, y downwards."""
    t = np.radians(np.linspace(a0, a1, n))
    return list(zip(cx + rx * np.cos(t), cy + ry * np.sin(t)))


def letters(x0, top, h):
    """The name's strokes as polylines, each letter in a box h high."""
    strokes = []
    x = x0
    gap = 0.22 * h
    b = top + h  # baseline

    def add(points):
        strokes.append([(px, py) for px, py in points])

    # O
    w = 0.78 * h
    add(arc(x + w / 2, top + h / 2, w / 2, h / 2, 0, 360, 48))
    x += w + gap
    # R
    w = 0.62 * h
    add([(x, b), (x, top)] + arc(x + w * 0.48, top + h * 0.26, w * 0.52, h * 0.26, -90, 90, 16) + [(x, top + h * 0.52)])
    add([(x + w * 0.42, top + h * 0.52), (x + w, b)])
    x += w + gap
    # V
    w = 0.72 * h
    add([(x, top), (x + w / 2, b), (x + w, top)])
    x += w + gap * 0.8
    # A
    w = 0.72 * h
    add([(x, b), (x + w / 2, top), (x + w, b)])
    add([(x + w * 0.2, top + h * 0.64), (x + w * 0.8, top + h * 0.64)])
    x += w + gap
    # N
    w = 0.66 * h
    add([(x, b), (x, top), (x + w, b), (x + w, top)])
    x += w + gap
    # T
    w = 0.66 * h
    add([(x, top), (x + w, top)])
    add([(x + w / 2, top), (x + w / 2, b)])
    x += w + gap
    # I
    add([(x, top), (x, b)])
    x += gap * 1.6
    # S: two arcs meeting in the middle
    w = 0.58 * h
    r = h / 4
    add(arc(x + w / 2, top + r, w / 2, r, -20, -270, 20) + arc(x + w / 2, top + 3 * r, w / 2, r, -90, 160, 20))
    x += w
    return strokes, x


def distance_to_polylines(px, py, strokes):
    d = np.full(px.shape, np.inf)
    for pts in strokes:
        for (ax, ay), (bx, by) in zip(pts[:-1], pts[1:]):
            vx, vy = bx - ax, by - ay
            ll = vx * vx + vy * vy
            t = np.clip(((px - ax) * vx + (py - ay) * vy) / ll, 0.0, 1.0) if ll > 0 else 0.0
            dx, dy = px - (ax + t * vx), py - (ay + t * vy)
            d = np.minimum(d, np.hypot(dx, dy))
    return d


def draw():
    px, py = sample_grid()
    img = np.zeros(px.shape + (3,))

    # Sky: deep blue, lighter towards the bottom.
    t = (py / H)[..., None]
    img[:] = (1 - t) * np.array([8, 12, 40]) + t * np.array([24, 36, 92])

    # Stars, from a fixed seed.
    rng = np.random.default_rng(1996)
    for _ in range(38):
        sx, sy = rng.uniform(0, W), rng.uniform(0, H)
        bright = rng.uniform(0.35, 1.0)
        r = np.hypot(px - sx, py - sy)
        img += (np.clip(1.0 - r / 0.9, 0, 1) * bright * 230)[..., None]

    # The Sun with its glow, an orbit and a planet on it.
    sun_x, sun_y, sun_r = 27.0, 31.0, 11.0
    r = np.hypot(px - sun_x, py - sun_y)
    glow = np.clip(1.0 - (r - sun_r) / 9.0, 0, 1) ** 2 * (r > sun_r)
    img += glow[..., None] * np.array([110, 70, 0])
    disc = r <= sun_r
    shade = np.clip(1.0 - r / sun_r, 0, 1)
    img[disc] = (np.array([255, 170, 20]) + shade[..., None] * np.array([0, 80, 200]))[disc]
    orbit = np.abs(np.hypot((px - sun_x) / 22.0, (py - sun_y) / 9.0) - 1.0) * 9.0
    ring = np.clip(1.0 - orbit / 0.6, 0, 1) * ((py > sun_y) | (r > sun_r))
    img = img * (1 - 0.8 * ring[..., None]) + 0.8 * ring[..., None] * np.array([150, 170, 220])
    planet = np.hypot(px - (sun_x + 17.0), py - (sun_y + 5.8)) <= 3.2
    img[planet] = np.array([70, 140, 255])

    # The name in gold, with a darker rim so it reads on the sky.
    strokes, _ = letters(60.0, 18.0, 26.0)
    d = distance_to_polylines(px, py, strokes)
    rim = (d <= 3.1)[..., None]
    img = np.where(rim, img * 0.35, img)
    core = d <= 2.0
    gold = (1 - t) * np.array([255, 236, 150]) + t * np.array([225, 160, 30])
    img[core] = gold[core]

    return np.clip(np.rint(down(np.clip(img, 0, 255))), 0, 255).astype(np.uint8)


def png_bytes(rgb):
    h, w, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].tobytes() for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    out = ap.parse_args().out
    with open(os.path.join(out, "logo.png"), "wb") as f:
        f.write(png_bytes(draw()))


if __name__ == "__main__":
    main()
