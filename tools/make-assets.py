#!/usr/bin/env python3
"""Draws Orvantis's bitmaps into assets/.

  moon_phases.bmp  the 6 x 5 grid of Moon phases (8-bit, 256 greys)
  <body>.gif       one shaded sphere per body, 160 x 160, transparent around it

Everything is procedural with fixed seeds, so a run writes the same bytes
each time on a given machine.  Only numpy is needed: the BMP and GIF
writers are our own, so the file layout does not depend on an imaging
library's version.

    python3 tools/make-assets.py [--out DIR]
"""

import argparse
import math
import os
import struct

import numpy as np

SS = 4            # samples per pixel along each axis; their mean antialiases edges
BODY_SIZE = 160   # side of the body pictures
CELL = 80         # side of one Moon cell
GRID_COLS, GRID_ROWS = 6, 5
MOON_RADIUS = 35.0  # px: a 70 px disc, centred in its cell


def unit(v):
    v = np.asarray(v, dtype=np.float64)
    return v / np.linalg.norm(v)


# Sun direction for the planets: upper left and well in front, so most of the
# disc is lit and the shading still reads as a sphere.
LIGHT = unit((-0.55, 0.42, 0.72))


# ---------------------------------------------------------------- noise

def _hash(ix, iy, iz, seed):
    """Integer lattice hash to [0, 1); uint32 arithmetic wraps the same everywhere."""
    h = (ix.astype(np.uint32) * np.uint32(0x8DA6B343)) \
        ^ (iy.astype(np.uint32) * np.uint32(0xD8163841)) \
        ^ (iz.astype(np.uint32) * np.uint32(0xCB1AB31F)) \
        ^ np.uint32((seed * 0x165667B1) & 0xFFFFFFFF)
    h ^= h >> np.uint32(16)
    h *= np.uint32(0x7FEB352D)
    h ^= h >> np.uint32(15)
    h *= np.uint32(0x846CA68B)
    h ^= h >> np.uint32(16)
    return h.astype(np.float64) / 4294967296.0


def value_noise(p, seed):
    """Smooth 3-D value noise in [0, 1] at points p (M, 3)."""
    fl = np.floor(p)
    f = p - fl
    i = fl.astype(np.int64)
    w = f * f * f * (f * (f * 6.0 - 15.0) + 10.0)
    out = np.zeros(len(p))
    for dx in (0, 1):
        wx = w[:, 0] if dx else 1.0 - w[:, 0]
        for dy in (0, 1):
            wy = w[:, 1] if dy else 1.0 - w[:, 1]
            for dz in (0, 1):
                wz = w[:, 2] if dz else 1.0 - w[:, 2]
                out += _hash(i[:, 0] + dx, i[:, 1] + dy, i[:, 2] + dz, seed) * wx * wy * wz
    return out


# A fixed irrational-ish rotation between octaves hides the lattice axes.
_OCT_ROT = np.array([[0.00, 0.80, 0.60],
                     [-0.80, 0.36, -0.48],
                     [-0.60, -0.48, 0.64]])


def fbm(p, seed, octaves=5, gain=0.5):
    """Fractal noise, roughly in [-1, 1]."""
    total = np.zeros(len(p))
    amp, norm = 1.0, 0.0
    q = p
    for o in range(octaves):
        total += amp * (value_noise(q, seed + 1013 * o) * 2.0 - 1.0)
        norm += amp
        amp *= gain
        q = (q @ _OCT_ROT) * 2.03 + 17.17
    return total / norm


# ---------------------------------------------------------------- helpers

def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def lerp(a, b, t):
    a = np.asarray(a, dtype=np.float64)
    b = np.asarray(b, dtype=np.float64)
    t = np.asarray(t, dtype=np.float64)
    # A per-point weight mixing colours gets a channel axis.
    if t.ndim and (a.shape == (3,) or b.shape == (3,) or max(a.ndim, b.ndim) == t.ndim + 1):
        t = t[..., None]
    return a + (b - a) * t


def rgb(*c):
    return np.array(c, dtype=np.float64) / 255.0


def sph(lon_deg, lat_deg):
    """Unit vector for a body longitude/latitude; lon 0 faces the viewer, east is right."""
    lo, la = math.radians(lon_deg), math.radians(lat_deg)
    return np.array([math.cos(la) * math.sin(lo), math.sin(la), math.cos(la) * math.cos(lo)])


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0.0], [s, c, 0.0], [0.0, 0.0, 1.0]])


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, 0.0, s], [0.0, 1.0, 0.0], [-s, 0.0, c]])


def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[1.0, 0.0, 0.0], [0.0, c, -s], [0.0, s, c]])


def lat_lon(P):
    lat = np.degrees(np.arcsin(np.clip(P[:, 1], -1.0, 1.0)))
    lon = np.degrees(np.arctan2(P[:, 0], P[:, 2]))
    return lat, lon


class Canvas:
    """Supersampled square in picture units: x right, y up, both in [-1, 1]."""

    def __init__(self, size):
        self.size = size
        n = size * SS
        c = (np.arange(n) + 0.5) / n * 2.0 - 1.0
        self.x = np.broadcast_to(c[None, :], (n, n))
        self.y = np.broadcast_to(-c[:, None], (n, n))
        self.img = np.zeros((n, n, 3))
        self.alpha = np.zeros((n, n))   # coverage; img holds colour times coverage

    def disc(self, radius, cx=0.0, cy=0.0):
        return Disc(self, radius, cx, cy)

    def pixels(self):
        """Box-filters the samples down: colours as bytes, shape (size, size, 3),
        and which pixels are covered enough to be opaque (GIF has no partial
        transparency, so an edge pixel is either the body's colour or clear)."""
        s = self.size
        small = self.img.reshape(s, SS, s, SS, 3).mean(axis=(1, 3))
        cover = self.alpha.reshape(s, SS, s, SS).mean(axis=(1, 3))
        colour = small / np.maximum(cover, 1e-6)[..., None]
        return np.clip(np.rint(colour * 255.0), 0, 255).astype(np.uint8), cover >= 0.5


class Disc:
    """The samples of a canvas that fall on a sphere, with their view-space normals."""

    def __init__(self, canvas, radius, cx, cy):
        self.canvas = canvas
        self.radius = radius
        x = (canvas.x - cx) / radius
        y = (canvas.y - cy) / radius
        rr = x * x + y * y
        self.mask = rr < 1.0
        z = np.sqrt(np.clip(1.0 - rr, 0.0, None))
        self.N = np.stack([x[self.mask], y[self.mask], z[self.mask]], axis=1)
        self.rr = rr

    def bumped(self, height, strength):
        """Normals tilted by the screen-space slope of a height field (in radii)."""
        n = self.canvas.size * SS
        H = np.zeros((n, n))
        H[self.mask] = height
        gy, gx = np.gradient(H)
        step = 2.0 / (n * self.radius)
        dhdx = (gx / step)[self.mask]
        dhdy = (-gy / step)[self.mask]
        N = self.N - strength * np.stack([dhdx, dhdy, np.zeros_like(dhdx)], axis=1)
        return N / np.linalg.norm(N, axis=1)[:, None]

    def paint(self, colour):
        self.canvas.img[self.mask] = colour
        self.canvas.alpha[self.mask] = 1.0


def diffuse(N, light=LIGHT, ambient=0.035, wrap=0.0):
    d = N @ light
    return ambient + (1.0 - ambient) * np.clip((d + wrap) / (1.0 + wrap), 0.0, 1.0)


def craters(P, count, seed, rmin, rmax, depth=0.35):
    """Bowl-and-rim height field (in radii) plus a 'freshness' map for bright floors."""
    rs = np.random.RandomState(seed)
    h = np.zeros(len(P))
    fresh = np.zeros(len(P))
    for _ in range(count):
        c = rs.normal(size=3)
        c /= np.linalg.norm(c)
        r = rmin * (rmax / rmin) ** (rs.random_sample() ** 2.2)   # mostly small ones
        young = rs.random_sample()
        d = P @ c
        sel = d > math.cos(min(r * 2.0, math.pi))
        if not sel.any():
            continue
        t = np.arccos(np.clip(d[sel], -1.0, 1.0)) / r
        prof = np.where(t < 1.0, (t * t - 1.0) * 0.8, 0.0) + 0.30 * np.exp(-((t - 1.0) / 0.22) ** 2)
        h[sel] += prof * r * depth
        if young > 0.85:
            fresh[sel] = np.maximum(fresh[sel], np.exp(-(t / 1.6) ** 2) * (young - 0.85) / 0.15)
    return h, fresh


# ---------------------------------------------------------------- the Moon

# Rough near-side maria: (longitude, latitude, radius) in degrees.  The blobs are
# summed and thresholded with noise, so neighbours merge into connected plains
# with ragged shores instead of reading as separate spots.
MARIA = [
    (-18, 34, 14), (-32, 42, 9), (-4, 30, 7),                   # Imbrium
    (18, 27, 8.5),                                              # Serenitatis
    (30, 9, 10), (20, 4, 6), (40, 3, 6),                        # Tranquillitatis
    (59, 17, 6.5),                                              # Crisium
    (51, -6, 7), (54, -15, 5),                                  # Fecunditatis
    (34, -15, 4.5),                                             # Nectaris
    (-55, 22, 13), (-62, 5, 12), (-45, 33, 9), (-50, -8, 9),    # Procellarum
    (-38, 14, 8), (-33, 24, 8), (-70, 18, 9), (-62, -16, 7),
    (-27, 6, 6),                                                # Insularum
    (-16, -20, 8), (-9, -12, 5),                                # Nubium
    (-39, -24, 5),                                              # Humorum
    (4, 13, 4.5), (0, 3, 3.5),                                  # Vaporum, Sinus Medii
    (-40, 56, 5), (-22, 57, 5), (-5, 57, 5), (12, 57, 5), (28, 56, 4),  # Frigoris
]
TYCHO = sph(-11, -43)


def moon_surface(P):
    """Grey albedo and height at body points P of the Moon (near side faces +z)."""
    alb = 0.88 + 0.06 * fbm(P * 3.0, 11, 4) + 0.05 * fbm(P * 14.0, 12, 3)
    field = np.zeros(len(P))
    for lon, lat, r in MARIA:
        d = np.degrees(np.arccos(np.clip(P @ sph(lon, lat), -1.0, 1.0)))
        field += np.exp(-(d / r) ** 2)
    field += 0.40 * fbm(P * 4.5, 13, 5)
    mare = smoothstep(0.42, 0.75, field)
    # Darker towards the middle of the larger plains.
    mare_alb = 0.60 - 0.06 * smoothstep(0.8, 1.4, field) + 0.06 * fbm(P * 7.0, 14, 4) + 0.03 * fbm(P * 20.0, 19, 2)
    alb = lerp(alb, mare_alb, mare)
    h, fresh = craters(P, 90, 15, 0.02, 0.09, depth=0.18)
    h *= 1.0 - 0.8 * mare            # maria are the smooth lava plains
    alb += 0.12 * fresh
    # Tycho: a bright young crater with a few rays.
    dt = np.arccos(np.clip(P @ TYCHO, -1.0, 1.0))
    side = P - np.outer(P @ TYCHO, TYCHO)
    ang = np.arctan2(side @ np.cross(TYCHO, (0.0, 1.0, 0.0)), side @ (0.0, 1.0, 0.0))
    rays = np.clip(np.cos(ang * 7.0 + 0.6) * np.cos(ang * 3.0), 0.0, 1.0) ** 6
    alb += 0.30 * np.exp(-(dt / 0.04) ** 2) + 0.08 * rays * np.exp(-dt / 0.45) * (dt > 0.04)
    return np.clip(alb, 0.0, 1.1), h


def moon_brightness(N_geo, N_bump, sun):
    """Lunar reflectance: mostly Lommel-Seeliger (a flat-looking full Moon with a
    bright limb on crescents) plus some Lambert for a little roundness."""
    mu = np.clip(N_geo[:, 2], 1e-6, None)
    geo = N_geo @ sun
    mu0 = np.where(geo > 0.0, np.clip(N_bump @ sun, 0.0, None), 0.0)
    ls = 2.0 * mu0 / (mu0 + mu)
    return 0.47 * np.minimum(ls, 1.5) + 0.38 * mu0


def phase_sun(angle_deg):
    """Sun direction in view space for a phase angle (0 full, 180 new).
    Up to 180 the Moon wanes and the sunlight comes from the left."""
    a = math.radians(angle_deg)
    return np.array([-math.sin(a), 0.0, math.cos(a)])


def cell_angle(n):
    """The phase angle drawn in cell n, inside [n, n+1) * 360/29."""
    step = 360.0 / 29.0
    fixed = {0: 0.0, 7: 90.0, 14: 180.0, 21: 270.0}
    if n in fixed:
        return fixed[n]
    if 8 <= n <= 13:
        return n * step + 0.25 * step          # keep the thinnest crescents visible
    if 15 <= n <= 20:
        return (n + 1) * step - 0.25 * step
    return (n + 0.5) * step


def make_moon_grid():
    n = CELL * SS
    c = (np.arange(n) + 0.5) / SS
    x = (c[None, :] - CELL / 2) / MOON_RADIUS
    y = -(c[:, None] - CELL / 2) / MOON_RADIUS
    x, y = np.broadcast_arrays(x, y)
    rr = x * x + y * y
    mask = rr < 1.0
    N = np.stack([x[mask], y[mask], np.sqrt(1.0 - rr[mask])], axis=1)
    alb, h = moon_surface(N)
    H = np.zeros((n, n))
    H[mask] = h
    gy, gx = np.gradient(H)
    step = 1.0 / (SS * MOON_RADIUS)
    Nb = N - 0.6 * np.stack([(gx / step)[mask], (-gy / step)[mask], np.zeros(mask.sum())], axis=1)
    Nb /= np.linalg.norm(Nb, axis=1)[:, None]

    grid = np.zeros((GRID_ROWS * CELL, GRID_COLS * CELL), dtype=np.uint8)
    for cell in range(GRID_ROWS * GRID_COLS):
        if cell == 29:
            continue                           # the spare cell stays black
        sun = phase_sun(cell_angle(cell))
        img = np.zeros((n, n))
        img[mask] = alb * moon_brightness(N, Nb, sun)
        small = img.reshape(CELL, SS, CELL, SS).mean(axis=(1, 3))
        r, col = divmod(cell, GRID_COLS)
        grid[r * CELL:(r + 1) * CELL, col * CELL:(col + 1) * CELL] = \
            np.clip(np.rint(small * 252.0), 0, 255).astype(np.uint8)
    return grid


# ---------------------------------------------------------------- the bodies

def body_points(d, tilt=0.0, spin=0.0, nod=0.0):
    """Body-fixed coordinates of the disc's surface points: spin about the pole,
    the north pole nodded towards us, then rolled by tilt degrees in the picture."""
    m = rot_z(tilt) @ rot_x(nod) @ rot_y(spin)
    return d.N @ m          # row vectors: inverse rotation into the body frame


def limb(d, k):
    return np.clip(d.N[:, 2], 0.0, 1.0) ** k


def draw_sun():
    cv = Canvas(BODY_SIZE)
    R = 0.60
    r = np.sqrt(cv.x ** 2 + cv.y ** 2)
    # Glow: two soft exponentials, faded to nothing before the picture's edge.
    t = np.clip((r - R) / (1.0 - R), 0.0, 1.0)
    fade = (1.0 - t) ** 2
    g = (0.65 * np.exp(-(r - R) / 0.07) + 0.40 * np.exp(-(r - R) / 0.25)) * fade
    cv.img[:] = rgb(255, 150, 40)[None, None, :] * np.clip(g, 0.0, 1.0)[..., None]
    cv.img += (rgb(255, 220, 120) * 0.5)[None, None, :] * np.clip(np.exp(-(r - R) / 0.03) * fade, 0, 1)[..., None]
    cv.alpha[:] = np.clip(g, 0.0, 1.0)
    d = cv.disc(R)
    P = d.N
    mu = P[:, 2]
    heat = 1.0 - 0.55 * (1.0 - mu) - 0.25 * (1.0 - mu) ** 4
    col = lerp(rgb(232, 96, 12), rgb(255, 236, 150), np.clip(heat, 0.0, 1.0) ** 1.4)
    gran = 1.0 + 0.05 * fbm(P * 26.0, 21, 3) + 0.04 * fbm(P * 6.0, 22, 3)
    col = col * gran[:, None]
    d.paint(np.clip(col, 0.0, 1.0))
    return cv


def draw_mercury():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, 0.0, 20.0)
    h, fresh = craters(P, 320, 31, 0.015, 0.18, depth=0.25)
    h += 0.012 * fbm(P * 8.0, 32, 4)
    tone = 0.62 + 0.07 * fbm(P * 2.5, 33, 4) + 0.04 * fbm(P * 10.0, 34, 3) + 0.22 * fresh
    col = lerp(rgb(120, 112, 104), rgb(205, 198, 190), np.clip(tone, 0.0, 1.2))
    light = diffuse(d.bumped(h, 0.7), ambient=0.03)
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_venus():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, -8.0, 0.0)
    lat, _ = lat_lon(P)
    warp = P + 0.25 * np.stack([fbm(P * 2.0, 41, 3), fbm(P * 2.0, 42, 3), fbm(P * 2.0, 43, 3)], axis=1)
    bands = np.sin(np.radians(lat) * 5.0 + 3.0 * fbm(warp * np.array([1.0, 4.0, 1.0]), 44, 4))
    tone = 0.5 + 0.5 * bands
    col = lerp(rgb(218, 196, 140), rgb(248, 238, 200), 0.55 + 0.35 * tone * 0.6)
    light = diffuse(d.N, ambient=0.04, wrap=0.15) * (0.85 + 0.15 * limb(d, 0.5))
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_earth():
    cv = Canvas(BODY_SIZE)
    R = 0.90
    d = cv.disc(R)
    P = body_points(d, -23.0, -30.0, nod=12.0)
    lat, _ = lat_lon(P)
    alat = np.abs(lat)
    elev = fbm(P * 1.6, 51, 6) - 0.12
    land = smoothstep(0.02, 0.06, elev)
    ocean = lerp(rgb(8, 32, 105), rgb(22, 70, 160), smoothstep(-0.35, 0.05, elev))
    dry = smoothstep(0.35, 0.8, fbm(P * 2.5, 52, 4) * 0.6 + 1.0 - np.abs(alat - 24.0) / 14.0)
    green = lerp(rgb(40, 100, 40), rgb(80, 120, 50), smoothstep(0.05, 0.4, elev))
    ground = lerp(green, rgb(165, 140, 92), dry * 0.6)
    ice = smoothstep(64.0, 72.0, alat + 8.0 * fbm(P * 4.0, 53, 3))
    surf = lerp(ocean, ground, land)
    surf = lerp(surf, rgb(235, 240, 245), ice)
    cl = fbm(P * np.array([2.2, 4.5, 2.2]) + 0.8 * fbm(P * 1.5, 55, 3)[:, None], 54, 6)
    cloud = smoothstep(0.02, 0.35, cl) * 0.9
    N = d.N
    lit = diffuse(N, ambient=0.02)
    # Sun glint on the sea.
    half = unit(LIGHT + np.array([0.0, 0.0, 1.0]))
    glint = np.clip(N @ half, 0.0, 1.0) ** 60 * 0.5 * (1.0 - land) * (1.0 - cloud)
    col = lerp(surf, rgb(245, 248, 252), cloud) * lit[:, None] + glint[:, None]
    # Atmosphere: blue haze growing towards the limb on the day side.
    haze = (1.0 - np.clip(N[:, 2], 0.0, 1.0)) ** 2.5 * np.clip(N @ LIGHT + 0.3, 0.0, 1.0)
    col = lerp(col, rgb(110, 160, 255), np.clip(haze * 0.8, 0.0, 0.8))
    d.paint(np.clip(col, 0.0, 1.0))
    # A thin glow just outside the limb.
    r = np.sqrt(cv.x ** 2 + cv.y ** 2)
    out = ~d.mask
    day = np.clip((cv.x * LIGHT[0] + cv.y * LIGHT[1]) / np.maximum(r, 1e-6) + 0.4, 0.0, 1.0)
    glow = np.exp(-np.clip(r - R, 0.0, None) / 0.018) * 0.55 * day
    cv.img[out] = rgb(90, 140, 255) * glow[out][:, None]
    cv.alpha[out] = glow[out]
    return cv


def draw_mars():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, -15.0, 40.0, nod=22.0)
    lat, _ = lat_lon(P)
    h, _ = craters(P, 60, 61, 0.02, 0.12, depth=0.2)
    dark = smoothstep(0.05, 0.30, fbm(P * 1.8, 62, 5) - 0.004 * lat)
    col = lerp(rgb(200, 98, 52), rgb(120, 58, 38), dark * 0.85)
    col = col * (1.0 + 0.08 * fbm(P * 8.0, 63, 3))[:, None]
    cap = smoothstep(66.0, 71.0, lat + 5.0 * fbm(P * 5.0, 64, 3))
    scap = smoothstep(78.0, 83.0, -lat)
    col = lerp(col, rgb(245, 240, 235), np.maximum(cap, scap))
    light = diffuse(d.bumped(h, 0.6), ambient=0.03)
    col = col * light[:, None]
    haze = (1.0 - np.clip(d.N[:, 2], 0.0, 1.0)) ** 3 * np.clip(d.N @ LIGHT + 0.2, 0, 1)
    col = lerp(col, rgb(230, 160, 120), haze * 0.35)
    d.paint(np.clip(col, 0.0, 1.0))
    return cv


def banded(lat, table):
    """Colour by latitude from (latitude, colour) stops, south to north."""
    lats = np.array([t[0] for t in table], dtype=np.float64)
    cols = np.array([t[1] for t in table], dtype=np.float64) / 255.0
    out = np.empty((len(lat), 3))
    for k in range(3):
        out[:, k] = np.interp(lat, lats, cols[:, k])
    return out


def draw_jupiter():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, -3.0, 0.0)
    stretch = P * np.array([2.0, 9.0, 2.0])
    turb = fbm(stretch, 71, 5)
    lat, lon = lat_lon(P)
    wl = lat + 3.5 * turb
    cream, tan, brown, ochre, pale = (236, 226, 205), (214, 184, 148), (160, 110, 80), (196, 150, 105), (245, 238, 222)
    col = banded(wl, [
        (-90, (150, 140, 130)), (-60, (170, 150, 130)), (-45, tan), (-38, cream),
        (-30, ochre), (-24, pale), (-17, brown), (-11, tan), (-6, cream),
        (3, pale), (8, (190, 130, 90)), (13, brown), (18, (180, 120, 85)), (23, cream),
        (29, tan), (34, pale), (40, ochre), (48, cream), (60, (175, 155, 135)), (90, (150, 140, 130))])
    col = col * (1.0 + 0.05 * fbm(P * 12.0, 72, 3))[:, None]
    # The Great Red Spot, with a pale collar.
    sx = (lon - 18.0) / 13.0
    sy = (lat + 22.0) / 5.5
    e = np.sqrt(sx * sx + sy * sy) * (1.0 + 0.06 * turb)
    col = lerp(col, rgb(238, 225, 205), smoothstep(1.45, 1.05, e) * 0.8)
    col = lerp(col, rgb(196, 92, 60), smoothstep(1.0, 0.7, e))
    col = lerp(col, rgb(178, 78, 52), smoothstep(0.6, 0.2, e) * 0.6)
    light = diffuse(d.N, ambient=0.03, wrap=0.1) * (0.75 + 0.25 * limb(d, 0.6))
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_saturn():
    cv = Canvas(BODY_SIZE)
    R = 0.415
    # Ring plane normal = the planet's pole: tipped 24 deg towards us, rolled a little.
    pole = rot_z(-14.0) @ (rot_x(-24.0) @ np.array([0.0, 1.0, 0.0]))
    x, y = cv.x, cv.y
    # Ring: orthographic ray along -z meets the ring plane.
    rz = -(pole[0] * x + pole[1] * y) / pole[2]
    rp = np.stack([x, y, rz], axis=-1)
    rr = np.sqrt(x * x + y * y + rz * rz) / R
    dens = np.zeros_like(rr)
    for lo, hi, a in ((1.24, 1.53, 0.22), (1.53, 1.95, 0.95), (1.95, 2.03, 0.08),
                      (2.03, 2.20, 0.75), (2.20, 2.215, 0.15), (2.215, 2.27, 0.70)):
        dens = np.where((rr >= lo) & (rr < hi), a, dens)
    # Fine ringlets: 1-D noise across the radius.
    ring_noise = value_noise(np.stack([rr.ravel() * 40.0, np.zeros(rr.size), np.zeros(rr.size)], axis=1), 81).reshape(rr.shape)
    dens *= 0.85 + 0.3 * ring_noise
    # Soft edges so the ring antialiases like the disc does.
    dens *= smoothstep(1.22, 1.26, rr) * smoothstep(2.29, 2.25, rr)
    tcol = np.clip((rr - 1.3) / 0.6, 0.0, 1.0)[..., None]
    ring_col = rgb(150, 128, 98) + (rgb(232, 214, 176) - rgb(150, 128, 98)) * tcol
    ring_col = ring_col * (0.9 + 0.2 * ring_noise)[..., None]
    # The planet's shadow on the ring, behind it away from the sun.
    pl = rp.reshape(-1, 3) @ LIGHT
    perp = np.linalg.norm(rp.reshape(-1, 3) - np.outer(pl, LIGHT), axis=1)
    shadow = ((pl < 0.0) & (perp < R)).reshape(rr.shape)
    ring_lit = np.where(shadow, 0.08, 0.95)
    ring_rgb = ring_col * ring_lit[..., None]

    d = cv.disc(R)
    N = d.N
    # Body frame for the cloud noise: x along the ring's long axis, y the pole.
    east = unit(np.cross(pole, (0.0, 0.0, 1.0)))
    P = N @ np.column_stack([east, pole, np.cross(east, pole)])
    lat = np.degrees(np.arcsin(np.clip(N @ pole, -1.0, 1.0)))
    turb = fbm(P * np.array([2.0, 8.0, 2.0]), 82, 4)
    wl = lat + 2.0 * turb
    col = banded(wl, [
        (-90, (150, 150, 140)), (-65, (185, 170, 135)), (-45, (215, 195, 150)), (-30, (230, 212, 165)),
        (-18, (220, 195, 145)), (-8, (240, 225, 185)), (0, (244, 230, 190)), (8, (235, 218, 170)),
        (14, (205, 175, 125)), (20, (228, 208, 160)), (30, (215, 190, 140)), (45, (225, 205, 158)),
        (62, (190, 175, 140)), (75, (160, 165, 150)), (90, (150, 155, 145))])
    light = diffuse(N, ambient=0.03, wrap=0.1) * (0.78 + 0.22 * limb(d, 0.6))
    # Shadow of the ring on the globe.
    surf = N * R
    denom = LIGHT @ pole
    t = -(surf @ pole) / denom
    hit = surf + t[:, None] * LIGHT[None, :]
    hr = np.linalg.norm(hit, axis=1) / R
    sh_dens = np.zeros(len(hr))
    for lo, hi, a in ((1.24, 1.53, 0.22), (1.53, 1.95, 0.95), (1.95, 2.03, 0.08), (2.03, 2.27, 0.75)):
        sh_dens = np.where((hr >= lo) & (hr < hi) & (t > 0.0), a, sh_dens)
    light = light * (1.0 - 0.7 * sh_dens)
    planet = col * light[:, None]

    # Compose: ring behind, globe, ring in front of the globe.
    img = ring_rgb * dens[..., None]
    globe_z = np.full(rr.shape, -np.inf)
    globe_z[d.mask] = N[:, 2] * R
    gimg = np.zeros_like(img)
    gimg[d.mask] = planet
    front = rz > globe_z
    over = np.where(d.mask[..., None], gimg, img)
    in_front = d.mask & front
    over[in_front] = gimg[in_front] * (1.0 - dens[in_front][:, None]) + (ring_rgb * dens[..., None])[in_front]
    cv.img[:] = np.clip(over, 0.0, 1.0)
    cv.alpha[:] = np.where(d.mask, 1.0, np.clip(dens, 0.0, 1.0))
    return cv


def draw_uranus():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, -70.0, 0.0)     # the sideways pole
    lat, _ = lat_lon(P)
    col = banded(lat + 2.0 * fbm(P * np.array([2, 6, 2]), 91, 3), [
        (-90, (190, 235, 238)), (-40, (178, 228, 233)), (0, (168, 222, 230)), (30, (160, 216, 226)), (90, (150, 208, 222))])
    light = diffuse(d.N, ambient=0.04, wrap=0.1) * (0.72 + 0.28 * limb(d, 0.5))
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_neptune():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, -10.0, 0.0)
    lat, lon = lat_lon(P)
    turb = fbm(P * np.array([2.0, 7.0, 2.0]), 101, 4)
    col = banded(lat + 4.0 * turb, [
        (-90, (40, 70, 170)), (-60, (48, 88, 200)), (-45, (35, 70, 180)), (-25, (55, 100, 215)),
        (0, (62, 110, 225)), (25, (52, 98, 212)), (50, (42, 80, 192)), (90, (38, 70, 170))])
    # The dark spot and its bright companion clouds.
    e = np.sqrt(((lon + 10.0) / 14.0) ** 2 + ((lat + 22.0) / 7.0) ** 2)
    col = lerp(col, rgb(25, 45, 130), smoothstep(1.0, 0.6, e))
    streak = smoothstep(0.25, 0.55, fbm(P * np.array([1.5, 14.0, 1.5]), 102, 4))
    streak *= smoothstep(10.0, 20.0, np.abs(lat)) * smoothstep(55.0, 40.0, np.abs(lat))
    col = lerp(col, rgb(225, 235, 250), streak * 0.85)
    light = diffuse(d.N, ambient=0.03, wrap=0.1) * (0.7 + 0.3 * limb(d, 0.5))
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_pluto():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    P = body_points(d, 0.0, 0.0)
    lat, lon = lat_lon(P)
    base = lerp(rgb(176, 150, 122), rgb(205, 190, 168), 0.5 + 0.5 * fbm(P * 3.0, 111, 5))
    # Dark reddish belt along the equator, broken up.
    belt = smoothstep(32.0, 10.0, np.abs(lat + 5.0 + 10.0 * fbm(P * 3.0, 112, 3)))
    belt *= smoothstep(-0.15, 0.2, fbm(P * 2.0, 113, 4))
    col = lerp(base, rgb(105, 62, 45), belt * 0.85)
    # The bright heart.
    hx = (lon - 12.0) / 26.0
    hy = (lat + 2.0) / 26.0 - 0.15
    wob = 0.12 * fbm(P * 6.0, 114, 3)
    heart = (hx * hx + hy * hy - 1.0) ** 3 - hx * hx * hy ** 3 + wob
    col = lerp(col, rgb(242, 232, 218), smoothstep(0.05, -0.15, heart))
    h, _ = craters(P, 50, 115, 0.02, 0.09, depth=0.2)
    light = diffuse(d.bumped(h, 0.6), ambient=0.03)
    d.paint(np.clip(col * light[:, None], 0.0, 1.0))
    return cv


def draw_luna():
    cv = Canvas(BODY_SIZE)
    d = cv.disc(0.92)
    alb, h = moon_surface(d.N)
    sun = unit((-0.35, 0.15, 0.92))
    b = moon_brightness(d.N, d.bumped(h, 0.6), sun)
    grey = np.clip(alb * b * 0.9 + 0.02 * (d.N @ sun > 0), 0.0, 1.0)
    d.paint(grey[:, None] * rgb(255, 253, 248)[None, :])
    return cv


BODIES = [
    ("sun", draw_sun), ("mercury", draw_mercury), ("venus", draw_venus),
    ("earth", draw_earth), ("mars", draw_mars), ("jupiter", draw_jupiter),
    ("saturn", draw_saturn), ("uranus", draw_uranus), ("neptune", draw_neptune),
    ("pluto", draw_pluto), ("luna", draw_luna),
]


# ---------------------------------------------------------------- palettes

def median_cut(pixels, count):
    """Up to `count` colours for an (M, 3) uint8 array: boxes are split on their
    widest channel, widest box first, which keeps smooth gradients even."""
    cols, counts = np.unique(pixels, axis=0, return_counts=True)
    if len(cols) <= count:
        return cols.astype(np.float64)
    boxes = [np.arange(len(cols))]
    while len(boxes) < count:
        best, best_range = -1, 0
        for k, b in enumerate(boxes):
            if len(b) < 2:
                continue
            rng = int((cols[b].max(axis=0).astype(int) - cols[b].min(axis=0)).max())
            if rng > best_range:
                best, best_range = k, rng
        if best < 0:
            break
        b = boxes.pop(best)
        c = cols[b].astype(int)
        axis = int(np.argmax(c.max(axis=0) - c.min(axis=0)))
        order = b[np.argsort(c[:, axis], kind="stable")]
        cum = np.cumsum(counts[order])
        cut = int(np.searchsorted(cum, cum[-1] / 2.0))
        cut = min(max(cut, 1), len(order) - 1)
        boxes.insert(best, order[cut:])
        boxes.insert(best, order[:cut])
    return np.array([(cols[b] * counts[b][:, None]).sum(axis=0) / counts[b].sum() for b in boxes])


def palettize(rgb8, opaque):
    """Index image and 256-entry palette; entry 0 is the transparent background."""
    flat = rgb8.reshape(-1, 3)
    solid = opaque.reshape(-1)
    pal = np.rint(median_cut(flat[solid], 255)).astype(np.int64)
    pal = pal[np.lexsort((pal[:, 2], pal[:, 1], pal[:, 0], pal.sum(axis=1)))]
    f = flat.astype(np.int64)
    d = ((f[:, None, :] - pal[None, :, :]) ** 2).sum(axis=2)
    idx = np.where(solid, np.argmin(d, axis=1) + 1, 0).astype(np.uint8)
    pal = np.vstack([np.zeros((1, 3), np.int64), pal])
    full = np.zeros((256, 3), np.uint8)
    full[:len(pal)] = pal
    return idx.reshape(rgb8.shape[:2]), full


# ---------------------------------------------------------------- writers

def lzw(data, min_code=8):
    clear, eoi = 1 << min_code, (1 << min_code) + 1
    out = bytearray()
    buf = nbits = 0

    def emit(code, width):
        nonlocal buf, nbits
        buf |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(buf & 0xFF)
            buf >>= 8
            nbits -= 8

    table = {}
    nxt, width = eoi + 1, min_code + 1
    emit(clear, width)
    prefix = data[0]
    for k in data[1:]:
        key = (prefix << 8) | k
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if nxt < 4096:
            table[key] = nxt
            nxt += 1
            # A decoder adds its entries one code later, so widen one code late too.
            if nxt > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table.clear()
            nxt, width = eoi + 1, min_code + 1
        prefix = k
    emit(prefix, width)
    emit(eoi, width)
    if nbits:
        out.append(buf & 0xFF)
    return bytes(out)


def gif_bytes(idx, pal):
    h, w = idx.shape
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF7, 0, 0)   # global table of 256, bg index 0
    out += pal.astype(np.uint8).tobytes()
    out += b"\x21\xf9\x04\x01\x00\x00\x00\x00"    # index 0 is transparent
    out += b"," + struct.pack("<HHHHB", 0, 0, w, h, 0)
    out.append(8)
    data = lzw(idx.tobytes())
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b"\x00;"
    return bytes(out)


def bmp_bytes(grey):
    """8-bit BMP with a 256-grey palette, rows bottom-up."""
    h, w = grey.shape
    stride = (w + 3) & ~3
    pixels = np.zeros((h, stride), np.uint8)
    pixels[:, :w] = grey
    body = pixels[::-1].tobytes()
    palette = bytes(b for i in range(256) for b in (i, i, i, 0))
    off = 14 + 40 + len(palette)
    head = struct.pack("<2sIHHI", b"BM", off + len(body), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(body), 2835, 2835, 256, 0)
    return head + info + palette + body


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    print(f"{path}: {len(data)} bytes")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "assets")))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "moon_phases.bmp"), bmp_bytes(make_moon_grid()))
    for name, draw in BODIES:
        idx, pal = palettize(*draw().pixels())
        write(os.path.join(args.out, name + ".gif"), gif_bytes(idx, pal))


if __name__ == "__main__":
    main()
