#!/usr/bin/env python3
"""Writes the terrain profiles of the Oslofjord example network (profiles/*.txt).

The profiles are synthetic but shaped like the terrain they cross: ground rising from the end
sites' altitudes over hills, forest and farmland, a fjord crossing. Distances are the great-circle
distances of the sites (spherical law of cosines, 111.12 km per degree), so the profiles end
where the paths do. Run it again after changing a site or a hop; the output is deterministic.
"""
import math
import os
import random

SITES = {
    "Oslo": (59.9847, 10.6692, 529.0),
    "Drammen": (59.7275, 10.1419, 390.0),
    "Kongsberg": (59.6686, 9.6502, 250.0),
    "Jonsknuten": (59.6490, 9.5830, 904.0),
    "Notodden": (59.5594, 9.2585, 30.0),
    "Skoger": (59.7275, 10.1750, 180.0),
    "Holmestrand": (59.4894, 10.3126, 120.0),
    "Horten": (59.4125, 10.4853, 60.0),
    "Moss": (59.4340, 10.6600, 40.0),
}

FOREST, MEADOW, WATER, BUILT, OTHER = 2, 5, 0, 8, 9

# The antenna heights above ground (m) and the band (GHz) of each hop, as the example's builder
# sets them: the terrain is kept below the beam so that every hop has line of sight.
RADIO = {
    "oslo-drammen": (62.0, 40.0, 8.0),
    "drammen-kongsberg": (35.0, 30.0, 13.0),
    "kongsberg-jonsknuten": (40.0, 15.0, 8.0),
    "jonsknuten-notodden": (15.0, 30.0, 8.0),
    "drammen-skoger": (30.0, 20.0, 13.0),
    "skoger-holmestrand": (20.0, 25.0, 13.0),
    "holmestrand-horten": (30.0, 25.0, 22.4),
    "horten-moss": (25.0, 20.0, 18.7),
}

K_DESIGN = 0.6  # effective earth radius factor of the clearance rule
CLEARANCE = 0.6  # share of the first Fresnel zone kept clear at K_DESIGN, plus 5 m

# name: (site A, site B, hills as (position 0..1, height m, width 0..1), terrain stretches as
# (position 0..1, class), obstacles as (position 0..1, width km, height m, "single"/"area", class))
HOPS = {
    "oslo-drammen": ("Oslo", "Drammen",
                     [(0.3, 180, 0.08), (0.55, 260, 0.1), (0.8, 150, 0.06)],
                     [(0.0, FOREST), (0.45, MEADOW), (0.6, FOREST)],
                     [(0.52, 0.6, 18, "area", FOREST), (0.71, 0.02, 24, "single", BUILT)]),
    "drammen-kongsberg": ("Drammen", "Kongsberg",
                          [(0.25, 120, 0.1), (0.6, 240, 0.08)],
                          [(0.0, FOREST), (0.35, MEADOW), (0.5, FOREST)],
                          [(0.6, 0.8, 20, "area", FOREST)]),
    "kongsberg-jonsknuten": ("Kongsberg", "Jonsknuten",
                             [(0.5, 60, 0.2)],
                             [(0.0, FOREST)],
                             []),
    "jonsknuten-notodden": ("Jonsknuten", "Notodden",
                            [(0.3, 200, 0.12), (0.65, 120, 0.1)],
                            [(0.0, FOREST), (0.7, MEADOW), (0.9, BUILT)],
                            [(0.93, 0.5, 15, "area", BUILT)]),
    "drammen-skoger": ("Drammen", "Skoger",
                       [(0.5, 30, 0.2)],
                       [(0.0, FOREST)],
                       []),
    "skoger-holmestrand": ("Skoger", "Holmestrand",
                           [(0.35, 160, 0.1), (0.7, 90, 0.08)],
                           [(0.0, FOREST), (0.5, MEADOW), (0.75, FOREST)],
                           [(0.4, 1.0, 18, "area", FOREST)]),
    "holmestrand-horten": ("Holmestrand", "Horten",
                           [(0.5, 70, 0.15)],
                           [(0.0, MEADOW), (0.4, FOREST), (0.85, BUILT)],
                           [(0.9, 0.4, 12, "area", BUILT)]),
    "horten-moss": ("Horten", "Moss",
                    [],
                    [(0.0, BUILT), (0.06, WATER), (0.94, BUILT)],
                    []),
}

STEP = 0.25  # km


def distance(a, b):
    la, lo = math.radians(a[0]), math.radians(a[1])
    lb, lob = math.radians(b[0]), math.radians(b[1])
    c = math.sin(lb) * math.sin(la) + math.cos(lb) * math.cos(la) * math.cos(lob - lo)
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 111.12


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "profiles")
    os.makedirs(out_dir, exist_ok=True)
    for name, (a, b, hills, stretches, obstacles) in HOPS.items():
        rnd = random.Random(name)
        length = distance(SITES[a], SITES[b])
        ha, hb = SITES[a][2], SITES[b][2]
        n = max(2, int(math.ceil(length / STEP)))
        water = all(t == WATER for _, t in stretches[1:-1]) and len(stretches) > 2
        antenna_a, antenna_b, frequency = RADIO[name]
        top_a, top_b = ha + antenna_a, hb + antenna_b

        def ceiling(d):
            """Highest ground at d that leaves the design clearance below the beam."""
            d2 = length - d
            beam = top_a + (top_b - top_a) * d / length
            bulge = d * d2 / (12.74 * K_DESIGN)
            fresnel = 17.32 * math.sqrt(d * d2 / (frequency * length))
            # an obstacle stands on ground interpolated between the samples around it
            cover = sum(hh for p, w, hh, _, _ in obstacles if p * length - STEP <= d <= p * length + w + STEP)
            return beam - bulge - CLEARANCE * fresnel - 5.0 - cover

        lines = [f"# {a} - {b}: {length:.3f} km, generated by make_profiles.py",
                 "# distance/km height/m terrain"]
        for i in range(n + 1):
            d = min(length, i * STEP)
            x = d / length
            cls = [t for p, t in stretches if p <= x][-1]
            if i in (0, n):
                h = ha if i == 0 else hb
            elif cls == WATER and water:
                h = 0.0
            else:
                base = ha + (hb - ha) * x
                bump = sum(hh * math.exp(-((x - p) / w) ** 2) for p, hh, w in hills)
                # ground falls towards the valleys between the ends
                sag = -0.35 * min(ha, hb) * math.sin(math.pi * x) if not hills else 0.0
                h = max(0.0, min(ceiling(d), base + bump + sag + rnd.uniform(-8, 8)))
            lines.append(f"{d:.3f} {h:.1f} {cls}")
        for p, w, hh, kind, cls in obstacles:
            lines.append(f"obstacle {p * length:.3f} {w:.3f} {hh:.0f} {kind} {cls}")
        with open(os.path.join(out_dir, name + ".txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{name}: {length:.3f} km, {n + 1} samples")


if __name__ == "__main__":
    main()
