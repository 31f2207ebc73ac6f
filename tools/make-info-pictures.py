#!/usr/bin/env python3
"""Draws the information window's eleven body pictures into assets/info/.

Large renderings of the Sun, the planets, Pluto and the Moon on black, one
JPEG each (JFIF, baseline) of the size the window's design data has.  They
share the noise and shading of tools/make-assets.py (the small pictures of
the main window) and add the detail a picture 4200 twips wide and larger
needs.  Everything is procedural with fixed seeds.

Pixels are shaded once at their centres; the limb of a sphere and the edges
of Saturn's rings get their coverage from the exact distance to the edge, so
no supersampling (and its memory) is needed at these sizes.  ImageMagick's
`convert` writes the JPEG files.

    /usr/bin/python3 tools/make-info-pictures.py [--out DIR] [--only NAME ...]
"""

import argparse
import importlib.util
import math
import os
import subprocess
import tempfile

import numpy as np

_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_assets", os.path.join(_here, "make-assets.py"))
ma = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ma)

fbm, value_noise, smoothstep, lerp, rgb, unit = ma.fbm, ma.value_noise, ma.smoothstep, ma.lerp, ma.rgb, ma.unit
sph, rot_x, rot_y, rot_z, lat_lon, banded = ma.sph, ma.rot_x, ma.rot_y, ma.rot_z, ma.lat_lon, ma.banded
LIGHT = ma.LIGHT

JPEG_QUALITY = 86


# ---------------------------------------------------------------- frame

class Frame:
    """A picture of w x h pixels in units where the shorter half side is 1:
    x to the right, y up, the origin at the centre."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        half = min(w, h) / 2.0
        self.px = 1.0 / half                       # one pixel in units
        xs = (np.arange(w) + 0.5 - w / 2.0) / half
        ys = -(np.arange(h) + 0.5 - h / 2.0) / half
        self.x, self.y = np.meshgrid(xs, ys)
        self.img = np.zeros((h, w, 3))

    def sphere(self, radius, cx=0.0, cy=0.0):
        return Sphere(self, radius, cx, cy)

    def over(self, colour, cover):
        """Paints a colour (h, w, 3) over the picture with coverage (h, w)."""
        self.img = self.img * (1.0 - cover[..., None]) + colour * cover[..., None]

    def add(self, light):
        self.img = self.img + light

    def bytes(self):
        return np.clip(np.rint(self.img * 255.0), 0, 255).astype(np.uint8)


class Sphere:
    """The pixels a sphere covers, their coverage and view-space normals."""

    def __init__(self, frame, radius, cx, cy):
        self.frame, self.radius = frame, radius
        dx, dy = frame.x - cx, frame.y - cy
        r = np.sqrt(dx * dx + dy * dy)
        self.cover = np.clip((radius - r) / frame.px + 0.5, 0.0, 1.0)
        self.mask = self.cover > 0.0
        # Edge pixels whose centre lies outside are shaded as the limb.
        scale = np.minimum(1.0, (radius * 0.9995) / np.maximum(r, 1e-9))
        x = (dx * scale / radius)[self.mask]
        y = (dy * scale / radius)[self.mask]
        z = np.sqrt(np.clip(1.0 - x * x - y * y, 0.0, None))
        self.N = np.stack([x, y, z], axis=1)

    def grid(self, values):
        g = np.zeros(self.mask.shape)
        g[self.mask] = values
        return g

    def bumped(self, height, strength):
        """Normals tilted by the screen slope of a height field given in radii."""
        H = self.grid(height)
        gy, gx = np.gradient(H)
        step = self.frame.px / self.radius
        dhdx = (gx / step)[self.mask]
        dhdy = (-gy / step)[self.mask]
        N = self.N - strength * np.stack([dhdx, dhdy, np.zeros_like(dhdx)], axis=1)
        return N / np.linalg.norm(N, axis=1)[:, None]

    def paint(self, colour):
        full = np.zeros(self.mask.shape + (3,))
        full[self.mask] = np.clip(colour, 0.0, 1.0)
        self.frame.over(full, self.cover)


def body_points(s, tilt=0.0, spin=0.0, nod=0.0):
    """Body-fixed points: spun about the pole, the pole nodded towards us,
    rolled by tilt degrees in the picture."""
    return s.N @ (rot_z(tilt) @ rot_x(nod) @ rot_y(spin))


def diffuse(N, light=LIGHT, ambient=0.03, wrap=0.0):
    return ma.diffuse(N, light, ambient, wrap)


def limb(s, k):
    return np.clip(s.N[:, 2], 0.0, 1.0) ** k


def angular(P, lon, lat):
    """Angle in degrees between points P and a place on the body."""
    return np.degrees(np.arccos(np.clip(P @ sph(lon, lat), -1.0, 1.0)))


def blobs(P, table, warp_seed=None, warp=0.0):
    """Sum of soft round patches (lon, lat, radius in degrees[, weight])."""
    Q = P
    if warp_seed is not None:
        Q = P + warp * np.stack([fbm(P * 3.0, warp_seed + k, 3) for k in range(3)], axis=1)
        Q /= np.linalg.norm(Q, axis=1)[:, None]
    field = np.zeros(len(P))
    for b in table:
        lon, lat, r = b[:3]
        w = b[3] if len(b) > 3 else 1.0
        field += w * np.exp(-(angular(Q, lon, lat) / r) ** 2)
    return field


def craters(P, count, seed, rmin, rmax, depth=0.3):
    return ma.craters(P, count, seed, rmin, rmax, depth)


def atmosphere_glow(f, s, colour, width, strength, light=LIGHT):
    """A thin lit rim just outside a sphere's limb."""
    r = np.sqrt(f.x ** 2 + f.y ** 2)
    outside = np.clip(r - s.radius, 0.0, None)
    day = np.clip((f.x * light[0] + f.y * light[1]) / np.maximum(r, 1e-6) + 0.45, 0.0, 1.0)
    glow = np.exp(-outside / width) * strength * day * (1.0 - s.cover)
    f.add(rgb(*colour)[None, None, :] * glow[..., None])


# ---------------------------------------------------------------- the Sun

def draw_sun(w, h):
    f = Frame(w, h)
    R = 0.60
    r = np.sqrt(f.x ** 2 + f.y ** 2)
    ang = np.arctan2(f.y, f.x)
    out = np.clip(r - R, 0.0, None)
    # Corona: a soft glow with radial streamers, brightest towards the equator.
    ring = np.stack([np.cos(ang) * 3.0, np.sin(ang) * 3.0, np.zeros_like(ang)], axis=-1).reshape(-1, 3)
    stream = (0.5 + 0.5 * fbm(ring * 2.2, 201, 5)).reshape(r.shape)
    fine = (0.5 + 0.5 * fbm(ring * 9.0 + np.log1p(out).reshape(-1, 1) * np.array([0.0, 0.0, 1.5]), 202, 3)).reshape(r.shape)
    equator = 0.55 + 0.45 * np.abs(np.cos(ang))
    corona = (np.exp(-out / 0.035) * 0.9 + np.exp(-out / 0.16) * 0.55 * (0.35 + stream * fine * 1.3) * equator
              + np.exp(-out / 0.45) * 0.12 * stream)
    corona *= smoothstep(1.45, 0.9, r)
    f.add(rgb(255, 190, 110)[None, None, :] * corona[..., None] * 0.85
          + rgb(255, 240, 210)[None, None, :] * (np.exp(-out / 0.012) * 0.5)[..., None])
    # Prominences: a few reddish loops standing on the limb.
    prom = np.zeros_like(r)
    for a0, height, width in ((2.35, 0.05, 0.07), (-0.55, 0.035, 0.05), (3.7, 0.06, 0.045), (0.95, 0.03, 0.08)):
        da = np.angle(np.exp(1j * (ang - a0))) * R
        loop = np.sqrt((da / width) ** 2 + (out / height) ** 2)
        wisp = 0.6 + 0.4 * fbm(np.stack([da * 40.0, out * 40.0, np.full(da.shape, a0)], axis=-1).reshape(-1, 3),
                               207, 3).reshape(r.shape)
        prom += np.exp(-((loop - 1.0) / 0.18) ** 2) * wisp * (out > 0.0)
    f.add(rgb(255, 90, 60)[None, None, :] * np.clip(prom * 0.8, 0.0, 1.0)[..., None])

    s = f.sphere(R)
    P = s.N
    mu = np.clip(P[:, 2], 0.0, 1.0)
    # Limb darkening of the photosphere, redder towards the edge.
    heat = 1.0 - 0.62 * (1.0 - mu ** 0.8)
    col = lerp(rgb(210, 78, 6), rgb(255, 228, 140), np.clip(heat, 0.0, 1.0) ** 1.3)
    # Granulation: bright cells parted by dark lanes.
    cells = np.abs(fbm(P * 95.0, 203, 3))
    lanes = smoothstep(0.0, 0.22, cells)
    col = col * (0.86 + 0.14 * lanes + 0.05 * fbm(P * 18.0, 204, 3))[:, None]
    # Sunspots: dark umbrae in grey penumbrae, in the two belts of activity.
    lat, lon = lat_lon(P)
    spots = np.zeros(len(P))
    umbra = np.zeros(len(P))
    for slon, slat, size in ((-25, 16, 3.2), (-20, 13, 1.6), (12, -18, 4.0), (18, -15, 2.0), (40, 21, 2.4),
                             (-48, -12, 1.8)):
        d = angular(P, slon, slat) / size
        d *= 1.0 + 0.25 * fbm(P * 40.0, 205 + int(slon), 2)
        spots = np.maximum(spots, smoothstep(1.0, 0.7, d))
        umbra = np.maximum(umbra, smoothstep(0.5, 0.3, d))
    col = col * (1.0 - 0.45 * spots - 0.45 * umbra)[:, None]
    # Faculae: bright veins near the limb.
    fac = smoothstep(0.25, 0.55, fbm(P * 22.0, 206, 4)) * (1.0 - mu) ** 1.5
    col = col + rgb(255, 230, 170) * (0.35 * fac)[:, None]
    s.paint(col)
    return f


# ---------------------------------------------------------------- Mercury

def draw_mercury(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, 0.0, 30.0, nod=8.0)
    big, fresh_big = craters(P, 90, 301, 0.06, 0.30, depth=0.15)
    mid, fresh_mid = craters(P, 420, 302, 0.018, 0.07, depth=0.22)
    small, fresh_small = craters(P, 900, 303, 0.006, 0.02, depth=0.3)
    h_ = big + mid + small + 0.006 * fbm(P * 30.0, 304, 4)
    # A large old basin with a smooth floor, on the right.
    basin = angular(P, 48, 28)
    smooth = smoothstep(24.0, 16.0, basin)
    h_ = h_ * (1.0 - 0.8 * smooth) + 0.02 * np.exp(-((basin - 25.0) / 2.5) ** 2)
    fresh = np.maximum(np.maximum(fresh_big, fresh_mid), fresh_small)
    tone = 0.55 + 0.16 * fbm(P * 2.5, 305, 5) + 0.07 * fbm(P * 14.0, 306, 3) + 0.30 * fresh - 0.05 * smooth
    # Bright rays from two young craters.
    for rlon, rlat, seed in ((-20, -30, 307), (25, 45, 308)):
        c = sph(rlon, rlat)
        d = np.arccos(np.clip(P @ c, -1.0, 1.0))
        side = P - np.outer(P @ c, c)
        a = np.arctan2(side @ np.cross(c, (0.0, 1.0, 0.0)), side @ (0.0, 1.0, 0.0))
        rays = np.clip(0.5 + 0.5 * fbm(np.stack([np.cos(a) * 6, np.sin(a) * 6, d * 0.5], axis=1), seed, 3), 0, 1) ** 5
        tone += 0.35 * rays * np.exp(-d / 0.35) + 0.4 * np.exp(-(d / 0.025) ** 2)
    col = lerp(rgb(92, 86, 80), rgb(212, 204, 194), np.clip(tone, 0.0, 1.2))
    light = diffuse(s.bumped(h_, 0.8), ambient=0.02)
    s.paint(col * light[:, None])
    return f


# ---------------------------------------------------------------- Venus

def draw_venus(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, -6.0, 0.0, nod=-10.0)
    lat, lon = lat_lon(P)
    # Clouds sheared by the fast winds: longitude twisted with latitude, and
    # swirls around both poles.
    twist = np.radians(lon + 45.0 * np.sin(np.radians(lat)) ** 2 * np.sign(lat) + 70.0 * (np.abs(lat) / 90.0) ** 3)
    la = np.radians(lat)
    Q = np.stack([np.cos(la) * np.sin(twist), np.sin(la), np.cos(la) * np.cos(twist)], axis=1)
    warp = Q + 0.35 * np.stack([fbm(Q * 2.5, 401 + k, 4) for k in range(3)], axis=1)
    streaks = fbm(warp * np.array([1.6, 6.0, 1.6]), 404, 6)
    chevron = np.sin(la * 6.0 + 2.5 * np.abs(np.sin(la)) * 4.0 - np.radians(lon) * 0.8 + 3.0 * streaks)
    tone = 0.5 + 0.30 * streaks + 0.18 * chevron
    polar = smoothstep(55.0, 80.0, np.abs(lat))
    tone = lerp(tone, 0.75 + 0.2 * fbm(P * 9.0, 405, 3), polar * 0.6)
    col = lerp(rgb(196, 160, 96), rgb(252, 240, 205), np.clip(tone, 0.0, 1.0))
    col = col * (1.0 + 0.04 * fbm(P * 25.0, 406, 3))[:, None]
    light = diffuse(s.N, ambient=0.03, wrap=0.2) * (0.8 + 0.2 * limb(s, 0.45))
    s.paint(col * light[:, None])
    atmosphere_glow(f, s, (255, 235, 190), 0.012, 0.55)
    return f


# ---------------------------------------------------------------- the Earth

# Rough coastlines, (longitude, latitude) in degrees, drawn for this picture.
LANDS = [
    # Africa
    [(-17, 21), (-16, 28), (-10, 30), (-6, 35.8), (10, 37), (11, 33), (20, 31), (25, 31.5), (32, 31), (34, 28),
     (38, 18), (43, 12), (51, 12), (50, 8), (42, -1), (40, -10), (40, -16), (35, -24), (32, -29), (27, -34),
     (20, -35), (18, -32), (15, -27), (12, -18), (13, -12), (9, -1), (9, 4), (5, 6), (-2, 5), (-8, 4.5),
     (-13, 8), (-17, 14)],
    # Madagascar
    [(44, -25), (47, -25), (50, -15), (49, -12), (44, -16)],
    # Europe and Asia
    [(-9.5, 37), (-6, 37), (-2, 37), (3, 43), (7, 44), (12, 44), (16, 41), (18, 40), (13, 45.5), (19, 42),
     (23, 40), (23, 37), (26, 40), (29, 41), (36, 37), (35, 33), (34, 31.5), (34, 28), (35, 28), (39, 22),
     (43, 13), (45, 13), (52, 16), (59, 22), (56, 26), (52, 25), (50, 30), (48, 30), (57, 26), (62, 25),
     (67, 24), (72, 21), (73, 17), (77, 8), (80, 10), (80, 15), (87, 21), (92, 22), (94, 16), (98, 16),
     (100, 13), (103, 10), (105, 9), (109, 12), (108, 21), (115, 22), (120, 25), (122, 30), (121, 37),
     (126, 38), (129, 35), (130, 42), (140, 48), (142, 54), (137, 55), (140, 60), (155, 59), (160, 62),
     (180, 66), (180, 72), (140, 73), (110, 77), (100, 78), (80, 73), (70, 73), (68, 68), (60, 69), (45, 68),
     (40, 66), (33, 70), (25, 71), (15, 69), (5, 62), (5, 58), (8, 58), (10, 55), (8, 54), (4, 52), (0, 50),
     (-5, 48), (-2, 47), (-2, 43.5), (-9, 43)],
    # Great Britain, Ireland, Iceland
    [(-5, 50), (1.5, 51), (0, 53), (-2, 56), (-3, 58.6), (-6, 58), (-5, 55), (-3, 54), (-4.5, 52)],
    [(-10, 51.5), (-6, 52), (-6, 55), (-8, 55.3), (-10, 54)],
    [(-24, 64), (-22, 66), (-15, 66.5), (-13, 65), (-18, 63.5)],
    # South America
    [(-80, 9), (-77, 8), (-72, 12), (-62, 11), (-52, 5), (-50, 0), (-44, -2), (-35, -5), (-35, -9), (-39, -15),
     (-41, -22), (-48, -26), (-53, -34), (-58, -38), (-65, -41), (-65, -47), (-68, -52), (-72, -54),
     (-75, -50), (-73, -40), (-71, -30), (-70, -18), (-76, -14), (-81, -6), (-80, -1), (-78, 2), (-77, 7)],
    # North America
    [(-168, 66), (-162, 70), (-140, 70), (-125, 70), (-95, 72), (-80, 73), (-65, 60), (-60, 55), (-55, 52),
     (-60, 47), (-66, 44), (-70, 41), (-76, 35), (-81, 31), (-80, 25), (-82, 27), (-84, 30), (-90, 30),
     (-97, 27), (-97, 22), (-92, 18), (-87, 21), (-88, 16), (-84, 11), (-80, 9), (-78, 8), (-83, 8), (-86, 12),
     (-92, 14), (-105, 20), (-110, 24), (-112, 31), (-117, 32), (-124, 40), (-124, 48), (-135, 58),
     (-150, 60), (-165, 60)],
    # Greenland
    [(-55, 60), (-43, 60), (-20, 70), (-18, 77), (-30, 83), (-60, 82), (-70, 78), (-58, 75), (-52, 68)],
    # Australia
    [(114, -22), (114, -34), (118, -35), (124, -33), (131, -31), (138, -35), (141, -38), (147, -39), (150, -37),
     (153, -28), (153, -25), (146, -19), (145, -15), (142, -11), (141, -17), (136, -12), (131, -11), (127, -14),
     (122, -18)],
]
LAKES = [
    [(27.5, 41.5), (41, 41.5), (41.5, 45), (35, 46.5), (30, 46)],           # Black Sea
    [(47, 45), (53, 46.5), (54, 40), (53, 37), (49.5, 37.5), (50, 41)],     # Caspian Sea
]


def inside(lon, lat, polygon):
    """Even-odd test of points against a polygon in longitude and latitude."""
    poly = np.array(polygon, dtype=np.float64)
    x0, y0 = poly[:, 0], poly[:, 1]
    x1, y1 = np.roll(x0, -1), np.roll(y0, -1)
    result = np.zeros(len(lon), dtype=bool)
    for a, b, c, d in zip(x0, y0, x1, y1):
        if b == d:
            continue
        crosses = (lat >= min(b, d)) & (lat < max(b, d))
        x_at = a + (lat - b) * (c - a) / (d - b)
        result ^= crosses & (lon < x_at)
    return result


def draw_earth(w, h):
    f = Frame(w, h)
    R = 0.93
    s = f.sphere(R)
    P = body_points(s, 0.0, -12.0, nod=20.0)
    lat, lon = lat_lon(P)
    # Coastlines wobbled by noise so they do not read as polygons.
    jl = lon + 2.2 * fbm(P * 7.0, 501, 4) + 0.8 * fbm(P * 25.0, 502, 3)
    jt = lat + 2.2 * fbm(P * 7.0, 503, 4) + 0.8 * fbm(P * 25.0, 504, 3)
    land = np.zeros(len(P), dtype=bool)
    for poly in LANDS:
        land |= inside(jl, jt, poly)
    for poly in LAKES:
        land &= ~inside(jl, jt, poly)
    land |= jt < -70.0 + 3.0 * fbm(P * 4.0, 505, 3)     # Antarctica
    landf = s.grid(land.astype(np.float64))
    # A pixel of softness along the shores.
    soft = (landf + np.roll(landf, 1, 0) + np.roll(landf, -1, 0) + np.roll(landf, 1, 1) + np.roll(landf, -1, 1)) / 5
    landv = soft[s.mask]
    alat = np.abs(lat)
    ocean = lerp(rgb(6, 26, 88), rgb(18, 62, 140), smoothstep(0.0, 0.9, 0.5 + 0.5 * fbm(P * 3.0, 506, 4)))
    shelf = smoothstep(0.3, 0.0, np.abs(soft[s.mask] - 0.5)) * (1.0 - landv)
    ocean = lerp(ocean, rgb(30, 105, 150), shelf * 0.5)
    # Deserts in the dry belts, forests in the wet tropics and the north.
    belt = np.exp(-((alat - 24.0) / 9.0) ** 2)
    sahara = np.exp(-(((lon - 12.0) / 30.0) ** 2 + ((lat - 22.0) / 10.0) ** 2)) * 1.2
    arabia = np.exp(-(((lon - 47.0) / 12.0) ** 2 + ((lat - 24.0) / 8.0) ** 2))
    dry = np.clip(belt * 0.7 + sahara + arabia + 0.35 * fbm(P * 5.0, 507, 4), 0.0, 1.0)
    lush = lerp(rgb(34, 82, 30), rgb(70, 100, 44), smoothstep(0.0, 1.0, 0.5 + 0.5 * fbm(P * 9.0, 508, 4)))
    steppe = rgb(118, 112, 64)
    sand = lerp(rgb(196, 160, 104), rgb(220, 190, 140), 0.5 + 0.5 * fbm(P * 11.0, 509, 3))
    dry = np.clip(dry + 0.25 * fbm(P * 14.0, 519, 3), 0.0, 1.0)
    ground = lerp(lerp(lush, steppe, smoothstep(0.15, 0.55, dry)), sand, smoothstep(0.45, 0.95, dry))
    # Dark rocky uplands and reddish ergs inside the deserts.
    rock = smoothstep(0.25, 0.6, fbm(P * 7.0, 520, 4)) * smoothstep(0.6, 0.9, dry)
    ground = lerp(ground, rgb(120, 92, 64), rock * 0.55)
    ground = lerp(ground, rgb(210, 150, 96), smoothstep(0.3, 0.7, fbm(P * 5.0, 521, 3)) * smoothstep(0.7, 1.0, dry) * 0.5)
    tundra = smoothstep(55.0, 68.0, alat)
    ground = lerp(ground, rgb(110, 100, 80), tundra * 0.6)
    ground = ground * (1.0 + 0.12 * fbm(P * 30.0, 510, 3))[:, None]
    ice = np.clip(smoothstep(62.0, 70.0, jt) * (inside(jl, jt, LANDS[8]) | (jt > 78)) + (jt < -66.0), 0.0, 1.0)
    ice = np.maximum(ice, smoothstep(76.0, 80.0, jt))
    surf = lerp(ocean, ground, landv)
    surf = lerp(surf, rgb(236, 242, 248), ice)
    # Clouds: the band near the equator, storms in the middle latitudes, clear
    # skies over the deserts.
    swirl = P + 0.45 * np.stack([fbm(P * 2.5, 511 + k, 4) for k in range(3)], axis=1)
    swirl = swirl + 0.12 * np.stack([fbm(swirl * 9.0, 515 + k, 3) for k in range(3)], axis=1)
    cl = 0.65 * fbm(swirl * np.array([4.0, 7.0, 4.0]), 514, 7) + 0.35 * fbm(swirl * 16.0, 518, 4)
    itcz = np.exp(-((lat - 6.0) / 6.0) ** 2) * 0.22
    storms = smoothstep(35.0, 50.0, alat) * smoothstep(75.0, 60.0, alat) * 0.18
    amount = cl + itcz + storms - 0.22 * belt - 0.3 * sahara - 0.25 * arabia
    cloud = smoothstep(0.0, 0.4, amount) ** 1.3 * 0.95
    N = s.N
    lit = diffuse(N, ambient=0.015)
    half = unit(LIGHT + np.array([0.0, 0.0, 1.0]))
    glint = np.clip(N @ half, 0.0, 1.0) ** 80 * 0.45 * (1.0 - landv) * (1.0 - cloud)
    # Clouds cast a little shade on what lies below them.
    col = lerp(surf * (1.0 - 0.35 * cloud)[:, None], rgb(246, 248, 252), cloud) * lit[:, None] + glint[:, None]
    haze = (1.0 - np.clip(N[:, 2], 0.0, 1.0)) ** 2.2 * np.clip(N @ LIGHT + 0.3, 0.0, 1.0)
    col = lerp(col, rgb(110, 160, 255), np.clip(haze * 0.85, 0.0, 0.85))
    s.paint(col)
    atmosphere_glow(f, s, (90, 140, 255), 0.012, 0.6)
    return f


# ---------------------------------------------------------------- the Moon

def draw_moon(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = s.N
    # The maria: the near side's lava plains, their shores broken up by noise.
    field = blobs(P, [m[:3] for m in ma.MARIA], 601, 0.10) + 0.35 * fbm(P * 5.0, 602, 5) + 0.2 * fbm(P * 14.0, 603, 4)
    mare = smoothstep(0.32, 0.85, field)
    high = 0.80 + 0.07 * fbm(P * 3.0, 604, 5) + 0.06 * fbm(P * 18.0, 605, 3)
    low = 0.52 - 0.08 * smoothstep(0.8, 1.5, field) + 0.08 * fbm(P * 4.0, 606, 5) + 0.04 * fbm(P * 24.0, 607, 3)
    alb = lerp(high, low, mare)
    big, fresh_big = craters(P, 120, 608, 0.02, 0.10, depth=0.16)
    small, fresh = craters(P, 700, 609, 0.005, 0.025, depth=0.25)
    h_ = (big + small) * (1.0 - 0.7 * mare) + 0.004 * fbm(P * 40.0, 610, 3)
    alb = alb + 0.12 * np.maximum(fresh, fresh_big)
    # Tycho and its rays.
    tycho = sph(-11, -43)
    d = np.arccos(np.clip(P @ tycho, -1.0, 1.0))
    side = P - np.outer(P @ tycho, tycho)
    a = np.arctan2(side @ np.cross(tycho, (0.0, 1.0, 0.0)), side @ (0.0, 1.0, 0.0))
    rays = np.clip(0.5 + 0.6 * fbm(np.stack([np.cos(a) * 8, np.sin(a) * 8, d * 0.3], axis=1), 611, 3), 0, 1) ** 4
    alb = alb + 0.25 * np.exp(-(d / 0.035) ** 2) + 0.12 * rays * np.exp(-d / 0.6) * (d > 0.035)
    sun = unit((-0.45, 0.12, 0.88))
    b = ma.moon_brightness(P, s.bumped(h_, 0.8), sun)
    grey = np.clip(alb * b * 0.92, 0.0, 1.0)
    s.paint(grey[:, None] * rgb(255, 252, 246)[None, :])
    return f


# ---------------------------------------------------------------- Mars

# Dark regions: (longitude, latitude, radius, weight); longitude east.
MARS_DARK = [
    (-30, 45, 14, 1.0), (-15, 50, 10, 0.8),                        # Acidalia
    (-40, -22, 12, 1.0), (-20, -25, 12, 0.9), (-55, -28, 10, 0.8),  # Erythraeum
    (-5, -5, 9, 1.0), (10, -8, 8, 0.9), (25, -6, 9, 0.9),          # Meridiani, Sabaeus
    (-65, -12, 7, 0.7), (-50, -15, 7, 0.7),                        # Aurorae
    (70, 8, 12, 1.1), (60, 0, 9, 0.9),                             # Syrtis Major
    (-90, -30, 9, 0.5), (-110, -25, 10, 0.4),
]


def draw_mars(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, -6.0, 65.0, nod=20.0)
    lat, lon = lat_lon(P)
    dark = blobs(P, MARS_DARK, 701, 0.10) + 0.45 * fbm(P * 2.2, 704, 5) + 0.2 * fbm(P * 9.0, 711, 4)
    darkness = smoothstep(0.15, 0.85, dark)
    col = lerp(rgb(204, 106, 58), rgb(105, 52, 34), darkness * 0.85)
    col = col * (1.0 + 0.10 * fbm(P * 9.0, 705, 4) + 0.05 * fbm(P * 30.0, 706, 3))[:, None]
    big, _ = craters(P, 80, 707, 0.02, 0.10, depth=0.2)
    small, _ = craters(P, 300, 708, 0.006, 0.02, depth=0.25)
    h_ = big + small
    # Valles Marineris: parallel chasms along 8 degrees south, widest in the middle.
    along = smoothstep(-100.0, -88.0, lon) * smoothstep(-35.0, -48.0, lon)
    path = lat + 8.0 + 0.6 * np.sin(np.radians(lon) * 4.0) + 0.6 * fbm(P * 14.0, 709, 3)
    wide = 0.8 + 1.2 * np.exp(-((lon + 70.0) / 12.0) ** 2)
    broken = smoothstep(-0.3, 0.2, fbm(P * 10.0, 713, 3))
    canyon = (np.exp(-(path / wide) ** 2) + 0.5 * np.exp(-((path + 2.4) / (0.5 * wide)) ** 2) * broken) * along
    h_ -= 0.008 * canyon
    col = lerp(col, rgb(135, 70, 46), np.clip(canyon, 0.0, 1.0) * 0.5)
    # The Tharsis volcanoes and Olympus Mons, with their calderas.
    for vlon, vlat, r in ((-133, 18, 9.0), (-113, 12, 4.0), (-104, 1, 4.0), (-101, -9, 4.0)):
        d = angular(P, vlon, vlat) / r
        h_ += 0.04 * np.exp(-d * d * 1.5) - 0.012 * np.exp(-(d / 0.15) ** 2)
        col = lerp(col, rgb(214, 130, 80), np.exp(-d * d) * 0.35)
    # Hellas, a bright basin in the south.
    col = lerp(col, rgb(225, 160, 110), smoothstep(15.0, 8.0, angular(P, 70, -42)) * 0.6)
    cap = smoothstep(72.0, 77.0, lat + 3.0 * fbm(P * 6.0, 710, 3))
    # The cap's dark troughs wind out from the pole.
    spiral = smoothstep(0.55, 0.9, np.sin(np.radians(lon) * 2.0 + np.radians(90.0 - lat) * 22.0 + 2.0 * fbm(P * 8.0, 712, 3)))
    cap *= 1.0 - 0.18 * spiral * smoothstep(76.0, 80.0, lat)
    scap = smoothstep(80.0, 84.0, -lat)
    col = lerp(col, rgb(246, 242, 238), np.maximum(cap, scap))
    light = diffuse(s.bumped(h_, 0.7), ambient=0.025)
    col = col * light[:, None]
    haze = (1.0 - np.clip(s.N[:, 2], 0.0, 1.0)) ** 3 * np.clip(s.N @ LIGHT + 0.2, 0.0, 1.0)
    col = lerp(col, rgb(230, 170, 130), haze * 0.35)
    s.paint(col)
    atmosphere_glow(f, s, (230, 160, 120), 0.008, 0.35)
    return f


# ---------------------------------------------------------------- Jupiter

def draw_jupiter(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, -3.0, 0.0, nod=-3.0)
    lat, lon = lat_lon(P)
    stretch = P * np.array([2.0, 11.0, 2.0])
    turb = fbm(stretch + 0.4 * fbm(P * np.array([3.0, 6.0, 3.0]), 801, 4)[:, None], 802, 7)
    wl = lat + 3.0 * turb
    cream, tan, brown, ochre, pale = (236, 226, 205), (214, 184, 148), (150, 100, 72), (196, 150, 105), (246, 240, 226)
    col = banded(wl, [
        (-90, (140, 130, 122)), (-60, (168, 150, 130)), (-47, tan), (-40, cream),
        (-32, ochre), (-25, pale), (-18, brown), (-12, tan), (-6, cream),
        (3, pale), (7, (196, 140, 98)), (11, brown), (16, (170, 112, 80)), (21, cream),
        (27, tan), (32, pale), (38, ochre), (46, cream), (58, (172, 152, 132)), (90, (140, 132, 124))])
    col = col * (1.0 + 0.06 * fbm(P * 16.0, 803, 4) + 0.06 * turb)[:, None]
    # Festoons: dark blue-grey plumes on the edge of the equatorial zone.
    fest = smoothstep(0.25, 0.6, fbm(P * np.array([9.0, 14.0, 9.0]), 804, 4)) * np.exp(-((lat - 7.0) / 2.0) ** 2)
    col = lerp(col, rgb(105, 100, 110), fest * 0.7)
    # White ovals in the south.
    for olon, olat, a, b in ((-35, -33, 4.0, 2.2), (-12, -34, 3.0, 1.8), (55, -40, 3.5, 2.0)):
        e = np.sqrt(((lon - olon) / a) ** 2 + ((lat - olat) / b) ** 2)
        col = lerp(col, rgb(248, 244, 236), smoothstep(1.0, 0.6, e))
    # The Great Red Spot with its pale collar and the wake behind it.
    sx = (lon - 20.0) / 12.0
    sy = (lat + 22.0) / 5.5
    e = np.sqrt(sx * sx + sy * sy) * (1.0 + 0.05 * turb)
    swirl = np.sin(np.arctan2(sy, sx) * 2.0 + e * 7.0) * 0.5 + 0.5
    col = lerp(col, rgb(240, 228, 210), smoothstep(1.5, 1.08, e) * 0.85)
    col = lerp(col, rgb(200, 96, 62), smoothstep(1.02, 0.72, e))
    col = lerp(col, rgb(176, 76, 50), smoothstep(0.65, 0.2, e) * (0.5 + 0.3 * swirl))
    light = diffuse(s.N, ambient=0.025, wrap=0.1) * (0.72 + 0.28 * limb(s, 0.6))
    s.paint(col * light[:, None])
    return f


# ---------------------------------------------------------------- Saturn

RING_BANDS = ((1.24, 1.53, 0.20), (1.53, 1.95, 0.95), (1.95, 2.03, 0.06), (2.03, 2.20, 0.75),
              (2.20, 2.215, 0.12), (2.215, 2.27, 0.70))


def ring_density(rr, px):
    """Opacity of the rings at a radius (in planet radii), the band edges
    softened over one pixel."""
    dens = np.zeros_like(rr)
    for lo, hi, a in RING_BANDS:
        dens += a * np.clip((rr - lo) / px + 0.5, 0.0, 1.0) * np.clip((hi - rr) / px + 0.5, 0.0, 1.0)
    return dens


def draw_saturn(w, h):
    f = Frame(w, h)
    R = 0.40
    # The pole, and so the ring plane, tipped 24 degrees towards us and rolled a little.
    pole = rot_z(-12.0) @ (rot_x(-24.0) @ np.array([0.0, 1.0, 0.0]))
    x, y = f.x, f.y
    rz = -(pole[0] * x + pole[1] * y) / pole[2]
    rp = np.stack([x, y, rz], axis=-1)
    rr = np.sqrt(x * x + y * y + rz * rz) / R
    # One pixel measured in ring radii, across the squeezed direction too.
    px = f.px / R / abs(pole[2])
    ringlets = value_noise(np.stack([rr.ravel() * 60.0, np.zeros(rr.size), np.zeros(rr.size)], axis=1), 901).reshape(rr.shape)
    ringlets2 = value_noise(np.stack([rr.ravel() * 220.0, np.zeros(rr.size), np.zeros(rr.size)], axis=1), 902).reshape(rr.shape)
    dens = np.clip(ring_density(rr, px) * (0.78 + 0.25 * ringlets + 0.12 * ringlets2), 0.0, 1.0)
    tcol = np.clip((rr - 1.3) / 0.6, 0.0, 1.0)[..., None]
    ring_col = rgb(140, 118, 90) + (rgb(236, 220, 184) - rgb(140, 118, 90)) * tcol
    ring_col = ring_col * (0.88 + 0.2 * ringlets)[..., None]
    # The planet's shadow across the rings, behind it, away from the Sun.
    flat = rp.reshape(-1, 3)
    along = flat @ LIGHT
    perp = np.linalg.norm(flat - np.outer(along, LIGHT), axis=1)
    shade = np.clip((perp / R - 1.0) / (px * 1.5) + 0.5, 0.0, 1.0)
    shade = np.where(along < 0.0, shade, 1.0).reshape(rr.shape)
    ring_rgb = ring_col * (0.06 + 0.9 * shade)[..., None]

    s = f.sphere(R)
    N = s.N
    east = unit(np.cross(pole, (0.0, 0.0, 1.0)))
    P = N @ np.column_stack([east, pole, np.cross(east, pole)])
    lat = np.degrees(np.arcsin(np.clip(N @ pole, -1.0, 1.0)))
    turb = fbm(P * np.array([2.0, 10.0, 2.0]), 903, 6)
    wl = lat + 1.6 * turb
    col = banded(wl, [
        (-90, (150, 150, 140)), (-65, (185, 170, 135)), (-45, (215, 195, 150)), (-30, (230, 212, 165)),
        (-18, (220, 195, 145)), (-8, (240, 225, 185)), (0, (244, 230, 190)), (8, (235, 218, 170)),
        (14, (200, 170, 120)), (20, (228, 208, 160)), (30, (212, 186, 138)), (45, (225, 205, 158)),
        (62, (188, 175, 140)), (72, (150, 160, 160)), (90, (140, 150, 150))])
    # The hexagon around the north pole.
    hexa = np.cos(np.arctan2(P[:, 2], P[:, 0]) * 6.0) * 1.2
    col = lerp(col, rgb(120, 130, 130), smoothstep(1.6, 0.4, np.abs(lat - 76.0 - hexa)) * 0.5 * (lat > 60))
    col = col * (1.0 + 0.03 * fbm(P * 20.0, 904, 3))[:, None]
    light = diffuse(N, ambient=0.025, wrap=0.1) * (0.76 + 0.24 * limb(s, 0.6))
    # The rings' shadow on the globe.
    surf = N * R
    t = -(surf @ pole) / (LIGHT @ pole)
    hit = surf + t[:, None] * LIGHT[None, :]
    hr = np.linalg.norm(hit, axis=1) / R
    sh = ring_density(hr, px) * (t > 0.0)
    light = light * (1.0 - 0.75 * np.clip(sh, 0.0, 1.0))
    planet = col * light[:, None]

    # Rings behind, the globe, then the rings in front of it.
    img = ring_rgb * dens[..., None]
    globe = np.zeros_like(img)
    globe[s.mask] = planet
    globe_z = np.full(rr.shape, -np.inf)
    globe_z[s.mask] = N[:, 2] * R
    out = img * (1.0 - s.cover[..., None]) + globe * s.cover[..., None]
    front = (rz > globe_z) & s.mask
    out[front] = out[front] * (1.0 - dens[front][:, None]) + img[front]
    f.img = np.clip(out, 0.0, 1.0)
    return f


# ---------------------------------------------------------------- Uranus and Neptune

def draw_uranus(w, h):
    f = Frame(w, h)
    s = f.sphere(0.92)
    P = body_points(s, -75.0, 0.0, nod=20.0)      # lying on its side, a pole half towards us
    lat, _ = lat_lon(P)
    col = banded(lat + 1.5 * fbm(P * np.array([2.0, 8.0, 2.0]), 1001, 4), [
        (-90, (196, 238, 240)), (-60, (186, 233, 237)), (-30, (174, 226, 232)), (0, (166, 220, 229)),
        (30, (160, 214, 226)), (90, (150, 206, 222))])
    col = lerp(col, rgb(215, 245, 246), smoothstep(-55.0, -80.0, lat) * 0.6)
    col = col * (1.0 + 0.015 * fbm(P * 12.0, 1002, 3))[:, None]
    light = diffuse(s.N, ambient=0.04, wrap=0.1) * (0.66 + 0.34 * limb(s, 0.5))
    s.paint(col * light[:, None])
    return f


def draw_neptune(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, -12.0, 0.0, nod=-8.0)
    lat, lon = lat_lon(P)
    turb = fbm(P * np.array([2.0, 9.0, 2.0]), 1101, 6)
    col = banded(lat + 4.0 * turb, [
        (-90, (36, 62, 160)), (-60, (44, 80, 192)), (-45, (30, 62, 172)), (-25, (52, 96, 212)),
        (0, (60, 108, 224)), (25, (50, 94, 210)), (50, (40, 76, 188)), (90, (34, 64, 164))])
    # The Great Dark Spot, the bright clouds at its edge and the small dark spot further south.
    e = np.sqrt(((lon + 8.0) / 15.0) ** 2 + ((lat + 22.0) / 7.5) ** 2) * (1.0 + 0.08 * turb)
    col = lerp(col, rgb(18, 34, 110), smoothstep(1.0, 0.65, e))
    comp = np.sqrt(((lon + 2.0) / 10.0) ** 2 + ((lat + 30.5) / 1.8) ** 2)
    col = lerp(col, rgb(232, 240, 252), smoothstep(1.0, 0.3, comp) * 0.95)
    e2 = np.sqrt(((lon - 30.0) / 5.0) ** 2 + ((lat + 55.0) / 3.0) ** 2)
    col = lerp(col, rgb(24, 44, 130), smoothstep(1.0, 0.5, e2))
    col = lerp(col, rgb(225, 235, 250), smoothstep(0.45, 0.0, e2) * 0.8)
    streak = smoothstep(0.3, 0.6, fbm(P * np.array([1.5, 16.0, 1.5]), 1102, 5))
    streak *= smoothstep(12.0, 22.0, np.abs(lat)) * smoothstep(58.0, 42.0, np.abs(lat))
    col = lerp(col, rgb(225, 235, 252), streak * 0.85)
    light = diffuse(s.N, ambient=0.025, wrap=0.1) * (0.66 + 0.34 * limb(s, 0.5))
    s.paint(col * light[:, None])
    atmosphere_glow(f, s, (80, 120, 230), 0.008, 0.35)
    return f


# ---------------------------------------------------------------- Pluto

def draw_pluto(w, h):
    f = Frame(w, h)
    s = f.sphere(0.94)
    P = body_points(s, 0.0, -10.0, nod=10.0)
    lat, lon = lat_lon(P)
    base = lerp(rgb(168, 140, 112), rgb(212, 196, 172), 0.5 + 0.5 * fbm(P * 3.0, 1201, 6))
    # The dark reddish belt along the equator, broken up.
    belt = smoothstep(30.0, 8.0, np.abs(lat + 8.0 + 9.0 * fbm(P * 3.0, 1202, 4)))
    belt *= smoothstep(-0.2, 0.25, fbm(P * 2.0, 1203, 5))
    col = lerp(base, rgb(96, 54, 38), belt * 0.9)
    # The pale north cap.
    col = lerp(col, rgb(220, 205, 185), smoothstep(45.0, 70.0, lat) * 0.6)
    # The bright heart-shaped plain, its western lobe smooth and brightest.
    hx = (lon - 16.0) / 24.0
    hy = (lat - 14.0) / 24.0 + 0.1
    wob = 0.03 * fbm(P * 9.0, 1204, 4)
    heart = (hx * hx + hy * hy - 1.0) ** 3 - hx * hx * hy ** 3 + wob
    inner = smoothstep(0.01, -0.03, heart)
    # The western lobe is the smoothest and brightest; the eastern one is patchy.
    east = smoothstep(-0.1, 0.4, hx) * (0.5 + 0.5 * fbm(P * 12.0, 1208, 3))
    col = lerp(col, lerp(rgb(248, 240, 228), rgb(222, 205, 185), east), inner)
    # Cells on the smooth plain.
    cells = np.abs(fbm(P * 40.0, 1205, 3))
    col = col * (1.0 - 0.05 * inner * smoothstep(0.12, 0.0, cells))[:, None]
    h_, _ = craters(P, 120, 1206, 0.01, 0.08, depth=0.2)
    h_ = h_ * (1.0 - inner) + 0.008 * fbm(P * 25.0, 1207, 4) * (1.0 - inner)
    light = diffuse(s.bumped(h_, 0.6), ambient=0.02)
    s.paint(col * light[:, None])
    atmosphere_glow(f, s, (120, 170, 255), 0.006, 0.25)
    return f


# Name, drawing, width, height.
PICTURES = [
    ("sun", draw_sun, 1024, 1024), ("mercury", draw_mercury, 1300, 1300), ("venus", draw_venus, 643, 643),
    ("earth", draw_earth, 874, 875), ("moon", draw_moon, 1023, 1023), ("mars", draw_mars, 775, 775),
    ("jupiter", draw_jupiter, 605, 605), ("saturn", draw_saturn, 1080, 1080), ("uranus", draw_uranus, 1720, 1720),
    ("neptune", draw_neptune, 650, 650), ("pluto", draw_pluto, 949, 949),
]


def write_jpeg(path, pixels):
    h, w, _ = pixels.shape
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "picture.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (w, h))
            f.write(pixels.tobytes())
        subprocess.run(["convert", ppm, "-strip", "-interlace", "none", "-sampling-factor", "2x2,1x1,1x1",
                        "-quality", str(JPEG_QUALITY), "jpeg:" + path], check=True)
    print(f"{path}: {w} x {h}, {os.path.getsize(path)} bytes")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.normpath(os.path.join(_here, "..", "assets", "info")))
    ap.add_argument("--only", nargs="*", help="draw only these pictures")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, draw, w, h in PICTURES:
        if args.only and name not in args.only:
            continue
        write_jpeg(os.path.join(args.out, name + ".jpg"), draw(w, h).bytes())


if __name__ == "__main__":
    main()
