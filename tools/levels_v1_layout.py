#!/usr/bin/env python3
"""Lays out the first hand-made single-line levels (geometry, bodies, colours, fit); the
derived fields are then written by `leveltool derive`. Deterministic: rerunning rewrites the
same files.

Stored positions are fitted by (x*s, z*s + oz) with oz chosen so that z = -12.4 stays put:
columns 0.9 apart facing the slots (+z), stacked from the lot's upper edge down, and from
level 2 on a few side-facing vehicles in a bottom row leaving through the side edges."""
import json, math, random, sys

LOT_MIN_X, LOT_MAX_X, LOT_MIN_Z, LOT_MAX_Z = -4.4, 4.4, -18.4, -6.4
LEN = {0: 1.27328, 1: 1.291679, 2: 1.78646}
WID = {0: 0.6229442, 1: 0.7409486, 2: 0.768414}
BACK = {0: 0.0, 1: 0.0, 2: 0.02022462}  # body centre behind the pivot
ROWS = {0: 4, 1: 6, 2: 10}

# (vehicles, columns, colours, fit scale, body mix (car, van, bus), side vehicles)
PLAN = [
    (8, 4, 2, 1.22, (1.0, 0.0, 0.0), 0),
    (10, 5, 3, 1.2, (0.7, 0.3, 0.0), 0),
    (12, 5, 3, 1.18, (0.7, 0.3, 0.0), 1),
    (14, 6, 3, 1.15, (0.7, 0.3, 0.0), 2),
    (16, 6, 4, 1.1, (0.6, 0.4, 0.0), 2),
    (18, 6, 4, 1.1, (0.5, 0.35, 0.15), 2),
    (20, 7, 4, 1.05, (0.5, 0.35, 0.15), 2),
    (22, 7, 5, 1.05, (0.5, 0.35, 0.15), 3),
    (24, 8, 5, 1.0, (0.5, 0.35, 0.15), 3),
    (28, 8, 5, 0.95, (0.5, 0.35, 0.15), 4),
]

# Ground the game itself takes on a level, in world coordinates (x0, x1, z0, z1), by asset index:
# the clear tutorial's car at L 9.
RESERVED = {9: [(-0.68, 1.12, -17.85, -16.81)]}

def on_reserved(index, s, oz, x, z, sideways):
    """Whether a Car at stored (x, z), facing along x when sideways, meets a reserved region."""
    hx, hz = (LEN[0], WID[0]) if sideways else (WID[0], LEN[0])
    cx, cz = x * s, z * s + oz
    return any(cx + hx * s / 2 > x0 and cx - hx * s / 2 < x1 and cz + hz * s / 2 > z0 and cz - hz * s / 2 < z1
               for x0, x1, z0, z1 in RESERVED.get(index, []))

def yaw_quat(deg):
    r = math.radians(deg) / 2
    return {"x": 0, "y": round(math.sin(r), 7), "z": 0, "w": round(math.cos(r), 7)}

def level(index, n, cols, colours, s, mix, sides):
    rnd = random.Random(1000 + index)
    oz = -12.4 * (1 - s)
    top = -12.4 + (LOT_MAX_Z - 0.45 * s - 0.05 + 12.4) / s       # stored bound of the upper edge
    bottom = -12.4 + (LOT_MIN_Z + 0.45 * s + 0.05 + 12.4) / s  # stored bound of the lower edge
    vehicles = []
    # Bottom row of side-facing Cars (alternately right and left), kept clear of the corners and
    # pushed outwards off the level's reserved regions.
    side_z = bottom + WID[0] / 2 + 0.1
    next_x = {True: 0.9, False: 0.9}
    for k in range(sides):
        right = k % 2 == 0
        x = next_x[right]
        while on_reserved(index, s, oz, x * (1 if right else -1), side_z, True):
            x = round(x + 0.05, 4)
        next_x[right] = x + 1.5
        vehicles.append({"type": 0, "x": x * (1 if right else -1), "z": side_z, "yaw": 90 if right else -90})
    column_floor = side_z + WID[0] / 2 + 0.25 if sides else bottom
    # Up-facing columns filled round-robin from the top.
    fronts = [top] * cols
    k = 0
    while len(vehicles) < n:
        c = k % cols
        k += 1
        t = rnd.choices([0, 1, 2], weights=mix)[0]
        front = fronts[c]
        pivot = front - (LEN[t] / 2 - BACK[t])
        rear = pivot - BACK[t] - LEN[t] / 2
        if rear < column_floor:
            if all(f - LEN[0] < column_floor for f in fronts):
                break
            continue
        fronts[c] = rear - 0.2
        x = (c - (cols - 1) / 2) * 0.9
        vehicles.append({"type": t, "x": x, "z": pivot, "yaw": 0})
    # Level 0 (hand tutorial): vehicles 0..3 are the free front row; list the front row first.
    if index == 0:
        vehicles.sort(key=lambda v: (v["yaw"] != 0, -v["z"], v["x"]))
    palette = list(range(colours))
    data = []
    for i, v in enumerate(vehicles):
        colour = palette[i % colours] if index else i % 2
        data.append({"color": colour, "type": v["type"],
                     "position": {"x": round(v["x"], 4), "y": 0, "z": round(v["z"], 4)},
                     "rotation": yaw_quat(v["yaw"]), "nodeIndexList": [], "backTrackList": [], "weight": 0})
    return {
        "busMapHardness": 0, "mapType": 0, "loopType": 1, "mapIndex": 1, "scaleFactor": s,
        "busPosDatas": data, "tunnelDataPacks": [], "totalMinionNum": 0, "anchorPoints": [],
        "busSlideAnchorPoints": [], "grayBusIndexes": [], "busSlideDataList": [], "keyDatas": [],
        "itemRopeDatas": [], "colorLinkDatas": [], "policeCarIndex": [], "militaryIndex": [], "schoolIndex": [],
        "leaderBusIndex": [], "leaderMinionIndex": [], "itemMoldDataList": [], "ambulanceCountDatas": [],
        "ambulanceIndex": [], "busMultiDirectionIndexList": [], "doubleDeckDataList": [],
        "busAutoMoveIndexList": [], "highWeightConfig": {"anchorPoint": 10, "minWeight": 6, "busCount": 1},
        "triggerNerfUser": False, "hardnessConfig": {"type": 0, "highWeight": {"anchorPoint": 0, "minWeight": 0,
        "busCount": 0}, "isTriggerNerfUser": False},
        "scaleSetting": {"offset": {"x": 0, "y": 0, "z": round(oz, 6)}, "scale": s},
    }

root = sys.argv[1] if len(sys.argv) > 1 else "assets"
for i, p in enumerate(PLAN):
    with open(f"{root}/levels/level_{i + 1:04d}.json", "w") as f:
        json.dump(level(i, *p), f, indent=2)
