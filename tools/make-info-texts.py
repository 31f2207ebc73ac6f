#!/usr/bin/env python3
"""Writes the information window's eleven body texts into assets/info/.

Each text is a summary (one paragraph, two for Venus, Jupiter and Pluto), an
empty line, then the fact lines: the label, TABs that line the values up, and
the value.  Values in two unit systems are written from one metric figure, so
the imperial one always agrees with it.  Windows-1252, CR LF line ends.

    python3 tools/make-info-texts.py [--out DIR]

The figures and where they come from: assets/README.md.
"""

import argparse
import os

KM_PER_MILE = 1.609344
M_PER_FOOT = 0.3048
STANDARD_G = 9.80665
BAR_PER_ATM = 1.01325
DEG = "\u00b0"


def num(value, decimals):
    """A figure with thousands separators and a fixed number of decimals."""
    text = f"{abs(value):,.{decimals}f}"
    return ("-" if value < 0 and float(text.replace(",", "")) != 0 else "") + text


def pair(imperial, metric):
    return f"{imperial}     ({metric})"


def diameter(km):
    return pair(f"{num(km / KM_PER_MILE, 0)} miles", f"{num(km, 0)} km")


def gravity(ms2, ft_dec=1, ms2_dec=2, g_dec=2, earth=False):
    g = "1 G" if earth else f"{num(ms2 / STANDARD_G, g_dec)} G's"
    return pair(f"{num(ms2 / M_PER_FOOT, ft_dec)} ft/s/s", f"{num(ms2, ms2_dec)} m/s/s") + f"     ({g})"


def hours(h):
    return f"{num(h, 1)} hours"


def distance_millions(mkm):
    return pair(f"{num(mkm / KM_PER_MILE, 1)} million miles", f"{num(mkm, 1)} million km")


def distance(km):
    return pair(f"{num(km / KM_PER_MILE, 0)} miles", f"{num(km, 0)} km")


def days(d, decimals=1):
    return f"{num(d, decimals)} days"


def speed(kms):
    return pair(f"{num(kms / KM_PER_MILE, 1)} mi/s", f"{num(kms, 1)} km/s")


def degrees(d, decimals=1):
    return f"{num(d, decimals)}{DEG}"


def temperature(c, prefix=""):
    f = c * 1.8 + 32 if not prefix else c * 1.8 + 32e-6
    decimals = 1 if prefix else 0
    return pair(f"{num(f, decimals)} {prefix}{DEG}F", f"{num(c, decimals)} {prefix}{DEG}C")


def pressure(bars, atm_dec, bar_dec, bar_word="bars"):
    return pair(f"{num(bars / BAR_PER_ATM, atm_dec)} atm", f"{num(bars, bar_dec)} {bar_word}")


PLANET_LABELS = [("Diameter:", 3), ("Gravity:", 3), ("Rotation Period:", 2), ("Avg. Distance from Sun:", 1),
                 ("Revolution Period:", 2), ("Obrital Speed:", 2), ("Orbital Tilt:", 2), ("Axial Tilt:", 3),
                 ("Avg. Temperature:", 2), ("Surface Pressure:", 2), ("Number of Moons:", 2)]
MOON_LABELS = [(l, t) if l != "Avg. Distance from Sun:" else ("Avg. Dist. from Earth:", 1)
               for l, t in PLANET_LABELS[:-1]]
SUN_LABELS = [("Diameter:", 4), ("Gravity:", 4), ("Rotation Period:", 3), ("Speed Relative to Nearby Stars:", 1),
              ("Axial Tilt:", 4), ("Temperature at Center:", 2), ("Temperature in Atmosphere:", 2)]


def planet(diam, grav, rot, dist, rev, spd, incl, axial, temp, press, moons, axial_dec=1, rev_dec=1, earth=False):
    return [diameter(diam), gravity(grav, earth=earth), hours(rot), distance_millions(dist), days(rev, rev_dec),
            speed(spd), degrees(incl), degrees(axial, axial_dec), temperature(temp), press, moons]


SUMMARIES = {
    "sun": [
        "The Sun is the star at the centre of the solar system and holds more than 99.8 percent of its mass. "
        "It is a ball of hot hydrogen and helium, kept shining for about 4.6 billion years so far by the fusion "
        "of hydrogen into helium deep in its core. The visible surface, the photosphere, is mottled by rising "
        "and sinking cells of gas and marked now and then by darker sunspots, while the thin, far hotter corona "
        "reaches millions of kilometres out into space and is seen during a total eclipse. The Sun does not "
        "turn as one piece: its equator goes round in about 25 days, its polar regions in more than 30."],
    "mercury": [
        "Mercury is the smallest planet and the one closest to the Sun. It has almost no atmosphere to hold "
        "heat, so its days are hot enough to melt lead and its nights fall to about -180" + DEG + "C. Its grey "
        "surface is covered in craters, much like the Moon's, with long cliffs that formed as the planet's big "
        "iron core cooled and shrank. Mercury turns slowly: it spins three times for every two trips around the "
        "Sun, so one solar day there lasts 176 Earth days."],
    "venus": [
        "Venus is almost the Earth's twin in size and the brightest planet in our sky, but it is a very "
        "different world. A thick atmosphere of carbon dioxide, wrapped in clouds of sulphuric acid, traps the "
        "Sun's heat so well that the surface is hotter than Mercury's, hot enough to melt lead, day and night.",
        "Venus spins backwards compared with most planets, and so slowly that its day is longer than its year. "
        "Its clouds, however, race around the planet in about four days. Radar maps made from orbit show "
        "volcanoes, lava plains and folded highlands beneath them."],
    "earth": [
        "The Earth is the third planet from the Sun and the only place known to hold life. Oceans of liquid "
        "water cover about 71 percent of its surface, and an atmosphere of nitrogen and oxygen keeps it mild "
        "and shields it from harmful radiation. Its crust is broken into plates that slowly move, building "
        "mountains, opening oceans and feeding volcanoes. The tilt of its axis gives the seasons, and one large "
        "moon steadies that tilt and raises the tides."],
    "moon": [
        "The Moon is the Earth's only natural satellite and the fifth largest moon in the solar system. It "
        "always shows the same face to the Earth, because it turns once on its axis for each trip around us. "
        "The dark patches we see are the maria, wide plains of old lava, and the bright highlands around them "
        "are packed with craters. Twelve astronauts walked on its surface between 1969 and 1972, and the rocks "
        "they brought home suggest it formed from the debris of a giant collision with the young Earth."],
    "mars": [
        "Mars, the red planet, owes its colour to iron oxide dust that covers its deserts. Its thin atmosphere "
        "of carbon dioxide gives it blue sunsets and great dust storms that can hide the whole planet for "
        "weeks. Mars has the largest volcano known, Olympus Mons, and a canyon, Valles Marineris, long enough "
        "to cross a continent; white caps of water ice and frozen carbon dioxide cover its poles. Dry river "
        "beds and lake sediments show that water once flowed there, and rovers keep looking for signs of past "
        "life."],
    "jupiter": [
        "Jupiter is the largest planet, more than twice as massive as all the other planets together. It is a "
        "giant of hydrogen and helium with no solid surface; what we see are the tops of clouds drawn into "
        "light zones and dark belts by winds of hundreds of kilometres an hour. The Great Red Spot, a storm "
        "larger than the Earth, has been watched for more than 150 years.",
        "Jupiter spins faster than any other planet, once in under ten hours, which flattens it visibly at the "
        "poles. Its four large moons, Io, Europa, Ganymede and Callisto, were found by Galileo in 1610; Io has "
        "active volcanoes, and Europa hides an ocean under its ice."],
    "saturn": [
        "Saturn is the second largest planet and the most distant one easily seen with the naked eye. Its "
        "famous rings are made of countless pieces of water ice and rock, from grains of dust to blocks as big "
        "as houses, spread more than 250,000 kilometres wide but mostly less than a kilometre thick. The planet "
        "itself is so light for its size that it would float in water. Its largest moon, Titan, is bigger than "
        "Mercury and has a thick atmosphere with rivers and lakes of liquid methane."],
    "uranus": [
        "Uranus was the first planet found with a telescope, by William Herschel in 1781. It is an ice giant: "
        "beneath an atmosphere of hydrogen, helium and methane, which gives it its pale blue-green colour, lies "
        "a deep mantle of water, ammonia and methane ices. Uranus lies on its side, its axis tipped almost into "
        "the plane of its orbit, so each pole has about 42 years of daylight followed by 42 years of night. It "
        "has thin, dark rings and a family of moons named after characters of Shakespeare and Pope."],
    "neptune": [
        "Neptune is the farthest planet from the Sun and was the first to be found by mathematics: its "
        "position was predicted from the pull it had on Uranus before it was seen in 1846. Like Uranus it is "
        "an ice giant, but a deeper blue, and its weather is far wilder, with the fastest winds measured in "
        "the solar system. Voyager 2 saw a Great Dark Spot, a storm the size of the Earth, in 1989. Its largest "
        "moon, Triton, circles it backwards and has geysers of nitrogen."],
    "pluto": [
        "Pluto was found in 1930 and counted as the ninth planet until 2006, when it was classed as a dwarf "
        "planet, one of the largest bodies of the Kuiper belt beyond Neptune. Its orbit is long and tilted, "
        "and for twenty years of each trip it comes closer to the Sun than Neptune does.",
        "The New Horizons probe flew past it in 2015 and found a varied world: mountains of water ice, plains "
        "of frozen nitrogen, among them a bright heart-shaped region, and a thin blue haze. Its largest moon, "
        "Charon, is half its size, and the two always keep the same faces turned towards each other."],
}

FACTS = {
    "sun": (SUN_LABELS, [
        diameter(1_392_700), gravity(274.0, 1, 1, 1), hours(609.1), speed(19.7), degrees(7.25, 2),
        temperature(15.7, "million "), temperature(5_500)]),
    "mercury": (PLANET_LABELS, planet(4_879, 3.70, 1_407.6, 57.9, 88.0, 47.4, 7.0, 0.03, 167, "0", "0",
                                      axial_dec=2)),
    "venus": (PLANET_LABELS, planet(12_104, 8.87, -5_832.5, 108.2, 224.7, 35.0, 3.4, 177.4, 464,
                                    pressure(92, 1, 0), "0")),
    "earth": (PLANET_LABELS, planet(12_756, 9.81, 23.9, 149.6, 365.2, 29.8, 0.0, 23.4, 15,
                                    pressure(1.014, 0, 3, "bar"), "1", earth=True)),
    "moon": (MOON_LABELS, [diameter(3_475), gravity(1.62), hours(655.7), distance(384_400), days(27.3),
                           speed(1.0), degrees(5.1), degrees(6.7), temperature(-20), "0"]),
    "mars": (PLANET_LABELS, planet(6_792, 3.71, 24.6, 227.9, 687.0, 24.1, 1.8, 25.2, -65,
                                   pressure(0.006, 3, 3), "2")),
    "jupiter": (PLANET_LABELS, planet(142_984, 24.79, 9.9, 778.5, 4_331, 13.1, 1.3, 3.1, -110, "Unknown", "95+",
                                      rev_dec=0)),
    "saturn": (PLANET_LABELS, planet(120_536, 10.44, 10.7, 1_432.0, 10_747, 9.7, 2.5, 26.7, -140, "Unknown",
                                     "274+", rev_dec=0)),
    "uranus": (PLANET_LABELS, planet(51_118, 8.87, -17.2, 2_867.0, 30_589, 6.8, 0.8, 97.8, -195, "Unknown", "28+",
                                     rev_dec=0)),
    "neptune": (PLANET_LABELS, planet(49_528, 11.15, 16.1, 4_515.0, 59_800, 5.4, 1.8, 28.3, -200, "Unknown", "16",
                                      rev_dec=0)),
    "pluto": (PLANET_LABELS, planet(2_376, 0.62, -153.3, 5_906.4, 90_560, 4.7, 17.2, 122.5, -225,
                                    pressure(0.00001, 5, 5), "5", rev_dec=0)),
}


def text_of(name):
    labels, values = FACTS[name]
    assert len(labels) == len(values), name
    lines = SUMMARIES[name] + [""] + [label + "\t" * tabs + value for (label, tabs), value in zip(labels, values)]
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "assets", "info")))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in FACTS:
        path = os.path.join(args.out, name + ".txt")
        data = text_of(name)
        with open(path, "wb") as f:
            f.write(data)
        print(f"{path}: {len(data)} bytes")


if __name__ == "__main__":
    main()
