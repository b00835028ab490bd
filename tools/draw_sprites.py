#!/usr/bin/env python3
"""Draws the game's sprite set into assets/sprites/<name>.svg, in the project's flat style.

Panels, boxes and backgrounds are drawn white and gray (the image's colour tints them, so the
screens keep their colours) with rounded corners, a shade at the bottom and a light top edge;
they carry data-border, the nine-slice border the window keeps unstretched. Icons (coin, heart,
gear, cart, plus, close, lock, ad mark, hand, the boosters, the special vehicles' badges, ...) are
drawn in their own colours for an untinted (white) image. Every name of catalogue.txt gets a
picture; a name this script does not know fails it. Run tools/sprite_catalogue.py first.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "sprites"

INK = "#2b3350"
GOLD, GOLD_DARK = "#ffc83d", "#e09a12"
RED, GREEN, BLUE = "#ef4f5f", "#4cc36b", "#4f8ff0"


def svg(w, h, body, border=None):
    extra = f' data-border="{border}"' if border else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{extra}>\n'
            f"{body}\n</svg>\n")


def panel(w=96, h=96, r=24, shade="#c9ccd6", border=32, face="#ffffff"):
    return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{shade}"/>\n'
                     f'<rect x="0" y="0" width="{w}" height="{h - 8}" rx="{r}" fill="{face}"/>\n'
                     f'<rect x="{r}" y="4" width="{w - 2 * r}" height="3" rx="1.5" fill="#ffffff" opacity="0.8"/>',
               border)


def pill(w=192, h=96):
    r = h // 2
    return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="#b9bdcb"/>\n'
                     f'<rect x="6" y="6" width="{w - 12}" height="{h - 14}" rx="{r - 6}" fill="#ffffff"/>', r - 4)


def background():
    return svg(108, 234, '<rect width="108" height="234" fill="#ffffff"/>\n'
                         '<circle cx="20" cy="40" r="26" fill="#f1f3f8"/><circle cx="92" cy="90" r="34" fill="#f1f3f8"/>\n'
                         '<rect y="170" width="108" height="64" fill="#e4e7ef"/>\n'
                         '<rect x="10" y="150" width="22" height="20" rx="4" fill="#eceef4"/>'
                         '<rect x="70" y="140" width="28" height="30" rx="4" fill="#eceef4"/>')


def icon(body, size=128):
    return svg(size, size, body)


def coin():
    return icon(f'<circle cx="64" cy="68" r="52" fill="{GOLD_DARK}"/><circle cx="64" cy="62" r="52" fill="{GOLD}"/>'
                f'<circle cx="64" cy="62" r="36" fill="none" stroke="{GOLD_DARK}" stroke-width="8"/>'
                f'<rect x="56" y="40" width="16" height="44" rx="8" fill="{GOLD_DARK}"/>')


def heart(fill=RED):
    return icon(f'<path d="M64 112 C20 80 8 58 8 40 C8 20 24 8 40 8 C52 8 60 16 64 26 C68 16 76 8 88 8 '
                f'C104 8 120 20 120 40 C120 58 108 80 64 112 Z" fill="{fill}"/>'
                '<ellipse cx="36" cy="36" rx="12" ry="8" fill="#ffffff" opacity="0.5"/>')


def gear():
    # Tinted by its button's colour: a white gear with a shaded hub.
    teeth = "".join(f'<rect x="52" y="4" width="24" height="28" rx="5" fill="#ffffff" transform="rotate({a} 64 64)"/>'
                    for a in range(0, 360, 45))
    return icon(teeth + '<circle cx="64" cy="64" r="42" fill="#ffffff"/><circle cx="64" cy="64" r="18" '
                'fill="#3a3f52"/><circle cx="64" cy="64" r="42" fill="none" stroke="#c9ccd6" stroke-width="4"/>')


def cart():
    # Tinted by its button's colour: a round white face with a dark cart.
    return icon('<circle cx="64" cy="66" r="60" fill="#c9ccd6"/><circle cx="64" cy="62" r="60" fill="#ffffff"/>'
                f'<path d="M22 36 H36 L46 82 H96 L106 48 H40" fill="none" stroke="{INK}" stroke-width="9" '
                f'stroke-linejoin="round" stroke-linecap="round"/><circle cx="52" cy="98" r="8" fill="{INK}"/>'
                f'<circle cx="90" cy="98" r="8" fill="{INK}"/>')


def plus():
    # Tinted by its button's colour: a round white face with a dark plus.
    return icon('<circle cx="64" cy="68" r="58" fill="#c9ccd6"/><circle cx="64" cy="62" r="58" fill="#ffffff"/>'
                f'<rect x="54" y="28" width="20" height="68" rx="8" fill="{INK}"/>'
                f'<rect x="30" y="52" width="68" height="20" rx="8" fill="{INK}"/>')


def close():
    # Tinted by its button's colour (red): a round face with a shade and a dark cross.
    return icon('<circle cx="64" cy="68" r="58" fill="#b0b4c2"/><circle cx="64" cy="62" r="58" fill="#ffffff"/>'
                '<g transform="rotate(45 64 62)"><rect x="55" y="28" width="18" height="68" rx="7" fill="#4a2a2e"/>'
                '<rect x="30" y="53" width="68" height="18" rx="7" fill="#4a2a2e"/></g>')


def lock():
    return icon(f'<path d="M38 58 V40 A26 26 0 0 1 90 40 V58" fill="none" stroke="#8a93ad" stroke-width="14"/>'
                f'<rect x="22" y="54" width="84" height="64" rx="14" fill="{GOLD}"/>'
                f'<circle cx="64" cy="80" r="10" fill="{GOLD_DARK}"/><rect x="59" y="84" width="10" height="20" rx="4" '
                f'fill="{GOLD_DARK}"/>')


def ad_mark():
    # Letters as paths: the window's SVG loader draws no text elements.
    return icon('<rect x="6" y="22" width="116" height="84" rx="20" fill="#7b5cf0"/>'
                '<path fill="#ffffff" fill-rule="evenodd" d="M18 92 L38 36 H52 L72 92 H58 L54 80 H36 L32 92 Z '
                'M40 68 H50 L45 52 Z"/><path fill="#ffffff" fill-rule="evenodd" d="M78 36 H92 C110 36 116 50 116 64 '
                'C116 78 110 92 92 92 H78 Z M90 48 V80 C100 80 104 74 104 64 C104 54 100 48 90 48 Z"/>')


def hand():
    return icon('<path d="M50 14 C58 14 62 20 62 28 V60 L96 66 C108 68 114 76 112 88 L106 112 C104 120 98 124 90 124 '
                'H60 C52 124 46 120 42 114 L18 80 C14 74 16 66 22 64 C28 62 34 64 38 70 V28 C38 20 42 14 50 14 Z" '
                f'fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M62 60 V78 M78 63 V80 M94 66 V82" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


def booster_refresh():
    return icon(f'<circle cx="64" cy="64" r="58" fill="{BLUE}"/>'
                '<path d="M94 56 A32 32 0 1 0 90 84" fill="none" stroke="#ffffff" stroke-width="12" '
                'stroke-linecap="round"/><path d="M100 30 L100 62 L70 58 Z" fill="#ffffff"/>')


def booster_clear():
    return icon(f'<circle cx="64" cy="64" r="58" fill="#f08a3c"/>'
                '<path d="M40 96 L84 30" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>'
                '<path d="M28 86 L58 106 L44 116 L18 98 Z" fill="#ffffff"/>'
                '<path d="M88 64 l6 12 l12 6 l-12 6 l-6 12 l-6 -12 l-12 -6 l12 -6 Z" fill="#ffe58a"/>')


def booster_sort():
    return icon(f'<circle cx="64" cy="64" r="58" fill="#a35cf0"/>'
                '<rect x="30" y="34" width="68" height="14" rx="7" fill="#ffffff"/>'
                '<rect x="30" y="58" width="50" height="14" rx="7" fill="#ffffff"/>'
                '<rect x="30" y="82" width="32" height="14" rx="7" fill="#ffffff"/>'
                '<path d="M92 66 V100 M82 90 L92 102 L102 90" stroke="#ffffff" stroke-width="8" fill="none" '
                'stroke-linecap="round" stroke-linejoin="round"/>')


def dot(fill):
    return icon(f'<circle cx="64" cy="64" r="56" fill="{fill}"/><circle cx="48" cy="46" r="14" fill="#ffffff" '
                'opacity="0.45"/>')


def eye():
    return icon(f'<path d="M8 64 C30 28 98 28 120 64 C98 100 30 100 8 64 Z" fill="#ffffff" stroke="{INK}" '
                f'stroke-width="6"/><circle cx="64" cy="64" r="22" fill="{BLUE}"/><circle cx="64" cy="64" r="10" '
                f'fill="{INK}"/>')


def timer():
    return icon(f'<rect x="52" y="4" width="24" height="14" rx="4" fill="{INK}"/>'
                f'<circle cx="64" cy="72" r="50" fill="#ffffff" stroke="{RED}" stroke-width="10"/>'
                f'<path d="M64 72 V40 M64 72 L86 86" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>')


def infinity():
    return icon('<path d="M64 64 C48 40 14 40 14 64 C14 88 48 88 64 64 C80 40 114 40 114 64 C114 88 80 88 64 64 Z" '
                f'fill="none" stroke="{RED}" stroke-width="14"/>')


def star(fill, edge):
    return icon(f'<path d="M64 8 L80 44 L120 48 L90 74 L98 114 L64 94 L30 114 L38 74 L8 48 L48 44 Z" fill="{fill}" '
                f'stroke="{edge}" stroke-width="6" stroke-linejoin="round"/>')


def well_done():
    # Three stars of a won level, the middle one raised and larger, on a ribbon.
    path = "M64 8 L80 44 L120 48 L90 74 L98 114 L64 94 L30 114 L38 74 L8 48 L48 44 Z"
    stars = "".join(f'<g transform="translate({x} {y}) scale({k})"><path d="{path}" fill="#ffc83d" stroke="#c98a12" '
                    f'stroke-width="6" stroke-linejoin="round"/></g>'
                    for x, y, k in ((20, 52, 0.8), (116, 10, 1.05), (232, 52, 0.8)))
    return svg(360, 180, '<path d="M10 132 H350 L330 156 L350 178 H10 L30 156 Z" fill="#e0524f"/>' + stars)


def toggle(on):
    track, knob = (GREEN, 120) if on else ("#9aa1b5", 56)
    return svg(176, 96, f'<rect x="4" y="8" width="168" height="80" rx="40" fill="{track}"/>'
                        f'<circle cx="{knob}" cy="48" r="32" fill="#ffffff"/>')


def bus_icon():
    return icon(f'<rect x="14" y="22" width="100" height="80" rx="16" fill="#ffffff" stroke="{INK}" stroke-width="6"/>'
                f'<rect x="26" y="34" width="34" height="28" rx="6" fill="{BLUE}"/><rect x="68" y="34" width="34" '
                f'height="28" rx="6" fill="{BLUE}"/><circle cx="38" cy="104" r="12" fill="{INK}"/>'
                f'<circle cx="90" cy="104" r="12" fill="{INK}"/>')


def avatar(i):
    hues = ["#f6a6b2", "#9fd3f5", "#b8e6a0", "#ffd98a", "#c9b3f5", "#f5b98a", "#8ee0d0", "#f59fd8", "#a7b8f5",
            "#e0e58a", "#f5a38a", "#9ae6b4"]
    bg = hues[i % len(hues)]
    return icon(f'<circle cx="64" cy="64" r="62" fill="{bg}"/><circle cx="64" cy="52" r="24" fill="#ffffff"/>'
                '<path d="M22 112 C30 84 98 84 106 112 Z" fill="#ffffff"/>'
                f'<circle cx="56" cy="50" r="4" fill="{INK}"/><circle cx="72" cy="50" r="4" fill="{INK}"/>')


def frame(i):
    rims = ["#c9ccd6", GOLD, "#4f8ff0", "#ef4f5f", "#a35cf0", GREEN]
    rim = rims[i % len(rims)]
    return icon(f'<circle cx="64" cy="64" r="58" fill="none" stroke="{rim}" stroke-width="10"/>'
                f'<circle cx="64" cy="64" r="50" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>')


BADGES = {  # the special vehicles' badges: colour and a mark
    "ambulance": ("#ffffff", RED, "cross"), "police": ("#2f5fd0", "#ffffff", "star"),
    "fire_truck": (RED, GOLD, "drop"), "vip": ("#2b2b2b", GOLD, "crown"), "key": (GOLD, INK, "key"),
    "rope": ("#b07a48", "#ffffff", "rope"), "military": ("#6b7d3f", "#ffffff", "star"),
    "school": (GOLD, INK, "book"), "leader": ("#a35cf0", GOLD, "crown"), "auto_bus": (BLUE, "#ffffff", "arrow"),
    "color_link": (GREEN, "#ffffff", "link"), "multi_direction": ("#f08a3c", "#ffffff", "arrow"),
    "double_decker": (BLUE, "#ffffff", "stack"), "item_mold": ("#8a93ad", "#ffffff", "stack"),
    "multi_line": ("#4cc3b5", "#ffffff", "stack"),
}
MARKS = {
    "cross": '<rect x="174" y="130" width="28" height="76" rx="6" fill="{m}"/><rect x="150" y="154" width="76" '
             'height="28" rx="6" fill="{m}"/>',
    "star": '<path d="M188 120 L200 152 L234 154 L208 176 L216 208 L188 190 L160 208 L168 176 L142 154 L176 152 Z" '
            'fill="{m}"/>',
    "drop": '<path d="M188 118 C206 146 218 164 218 180 A30 30 0 0 1 158 180 C158 164 170 146 188 118 Z" fill="{m}"/>',
    "crown": '<path d="M146 200 L152 136 L172 164 L188 130 L204 164 L224 136 L230 200 Z" fill="{m}"/>',
    "key": '<circle cx="166" cy="168" r="22" fill="none" stroke="{m}" stroke-width="10"/><path d="M188 168 H232 '
           'M214 168 V186 M226 168 V182" stroke="{m}" stroke-width="10"/>',
    "rope": '<path d="M140 150 C160 130 180 190 200 170 C220 150 230 180 236 176" fill="none" stroke="{m}" '
            'stroke-width="10" stroke-linecap="round"/>',
    "book": '<path d="M148 140 H184 V206 H148 Z M192 140 H228 V206 H192 Z" fill="{m}"/>',
    "arrow": '<path d="M148 168 H210 M196 146 L224 168 L196 190" stroke="{m}" stroke-width="14" fill="none" '
             'stroke-linecap="round" stroke-linejoin="round"/>',
    "link": '<rect x="140" y="154" width="52" height="28" rx="14" fill="none" stroke="{m}" stroke-width="9"/>'
            '<rect x="184" y="154" width="52" height="28" rx="14" fill="none" stroke="{m}" stroke-width="9"/>',
    "stack": '<rect x="148" y="132" width="80" height="24" rx="6" fill="{m}"/><rect x="148" y="164" width="80" '
             'height="24" rx="6" fill="{m}"/><rect x="148" y="196" width="80" height="12" rx="6" fill="{m}"/>',
}


def tutorial_panel(kind):
    body, mark, shape = BADGES[kind]
    # The panel of a special vehicle's introduction (860 x 400 on screen): the vehicle seen from
    # above on the left, an arrow, its badge on the right. The badge marks are drawn round
    # (188, 168): they are moved to the badge's centre.
    badge = MARKS[shape].replace("{m}", mark)
    return svg(450, 210, '<rect width="450" height="210" rx="32" fill="#c9ccd6"/>'
                         '<rect width="450" height="202" rx="32" fill="#ffffff"/>'
                         f'<rect x="40" y="40" width="150" height="120" rx="22" fill="{body}" stroke="{INK}" '
                         f'stroke-width="6"/><rect x="58" y="56" width="52" height="88" rx="10" fill="#cfe3ff"/>'
                         f'<rect x="124" y="56" width="50" height="88" rx="10" fill="#ffffff" opacity="0.35"/>'
                         f'<path d="M206 100 H250 M236 84 L254 100 L236 116" stroke="{INK}" stroke-width="10" '
                         'fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                         f'<circle cx="336" cy="100" r="70" fill="{body}" stroke="{INK}" stroke-width="6"/>'
                         f'<g transform="translate(148 -68)">{badge}</g>', 48)

def gift(days):
    return svg(300, 300, '<rect width="300" height="300" rx="36" fill="#c9ccd6"/>'
                         '<rect width="300" height="290" rx="36" fill="#ffffff"/>'
                         f'<rect x="80" y="110" width="140" height="110" rx="10" fill="{RED}"/>'
                         f'<rect x="70" y="88" width="160" height="34" rx="8" fill="#f0737f"/>'
                         f'<rect x="140" y="88" width="20" height="132" fill="{GOLD}"/>'
                         + "".join(f'<circle cx="{110 + 40 * i}" cy="250" r="9" fill="{GOLD}"/>'
                                   for i in range(min(3, days // 5 + 1))), 60)


def no_ads():
    return svg(300, 200, '<rect width="300" height="200" rx="30" fill="#c9ccd6"/>'
                         '<rect width="300" height="192" rx="30" fill="#ffffff"/>'
                         '<rect x="100" y="50" width="100" height="72" rx="16" fill="#7b5cf0"/>'
                         '<path d="M90 140 L210 36" stroke="#ef4f5f" stroke-width="14" stroke-linecap="round"/>', 50)


def chest(lid, body, size=128):
    # A chest seen from the front: a darker lid, the body, a gold band and lock.
    return icon(f'<rect x="14" y="58" width="100" height="56" rx="10" fill="{body}" stroke="{INK}" stroke-width="5"/>'
                f'<path d="M14 62 Q14 22 64 22 Q114 22 114 62 Z" fill="{lid}" stroke="{INK}" stroke-width="5"/>'
                f'<rect x="56" y="22" width="16" height="92" fill="{GOLD}"/>'
                f'<rect x="52" y="52" width="24" height="26" rx="5" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="4"/>',
                size)


def present(ribbon, box):
    return icon(f'<rect x="20" y="50" width="88" height="66" rx="8" fill="{box}" stroke="{INK}" stroke-width="5"/>'
                f'<rect x="14" y="36" width="100" height="22" rx="6" fill="{box}" stroke="{INK}" stroke-width="5"/>'
                f'<rect x="56" y="36" width="16" height="80" fill="{ribbon}"/>'
                f'<path d="M64 36 C40 6 24 30 64 36 C104 30 88 6 64 36" fill="none" stroke="{ribbon}" stroke-width="8"/>')


def tick():
    return icon(f'<circle cx="64" cy="64" r="50" fill="{GREEN}" stroke="{INK}" stroke-width="5"/>'
                '<path d="M40 66 L58 84 L90 46" stroke="#ffffff" stroke-width="12" fill="none" '
                'stroke-linecap="round" stroke-linejoin="round"/>')


def number_badge(fill):
    return svg(96, 96, f'<circle cx="48" cy="48" r="44" fill="{fill}"/>'
                       '<circle cx="48" cy="44" r="38" fill="#ffffff" opacity="0.18"/>')


TREASURE_CHESTS = {"1": ("#b8793a", "#d9a05b"), "2": ("#5f7fd9", "#86a2ef"), "3": ("#b0489c", "#d06fbd")}


def treasure(name):
    rest = name[len("treasure_"):]
    simple = {
        "bar": pill, "ladder_bar": lambda: pill(w=192, h=48), "row_prize": lambda: panel(border=30),
        "gold": coin, "icon_gold": coin, "live": heart, "icon_live": heart, "refresh": booster_refresh,
        "icon_refresh": booster_refresh, "clear": booster_clear, "icon_clear": booster_clear, "sort": booster_sort,
        "icon_sort": booster_sort, "tick": tick, "panel_red": lambda: panel(shade="#a8322f", border=40, face="#e0524f"),
        "panel_blue": lambda: panel(shade="#2a5aa8", border=40, face="#3f7fe0"), "objective_minion": lambda: avatar(1), "objective_bus": bus_icon, "numb_gray": lambda: number_badge("#9aa1b5"),
        "numb_gray_blue": lambda: number_badge("#6f86b8"), "numb_green": lambda: number_badge(GREEN),
    }
    if rest in simple:
        return simple[rest]()
    for prefix, vip in (("chest_", False), ("vip_chest_", True)):
        if rest.startswith(prefix) and rest[len(prefix):] in TREASURE_CHESTS:
            lid, body = TREASURE_CHESTS[rest[len(prefix):]]
            return chest("#7b5cf0", "#9d85f5") if vip else chest(lid, body)
    for prefix, box in (("gift_", RED), ("vip_gift_", "#7b5cf0")):
        if rest.startswith(prefix) and rest[len(prefix):] in TREASURE_CHESTS:
            return present(GOLD, box)
    return None


def wheel():
    colours = [RED, GOLD, GREEN, BLUE, "#b0489c", "#ff8a3d"]
    body = ""
    import math
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 90), math.radians((i + 1) * 60 - 90)
        x0, y0 = 64 + 60 * math.cos(a0), 64 + 60 * math.sin(a0)
        x1, y1 = 64 + 60 * math.cos(a1), 64 + 60 * math.sin(a1)
        body += f'<path d="M64 64 L{x0:.1f} {y0:.1f} A60 60 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{c}"/>'
    return icon(body + f'<circle cx="64" cy="64" r="12" fill="#ffffff" stroke="{INK}" stroke-width="4"/>')


def pointer():
    return icon(f'<path d="M40 8 L88 8 L64 72 Z" fill="{RED}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def event_sprite(name):
    """The win streak's, the jigsaw event's, the one-day streak table's and the mini-game's pictures."""
    simple = {
        "ocean_reward_gold": coin, "ocean_reward_refresh": booster_refresh, "ocean_reward_clear": booster_clear,
        "ocean_reward_sort": booster_sort, "ocean_reward_live": heart,
        "ocean_prize_1": lambda: chest(GOLD_DARK, GOLD),
        "ocean_prize_2": lambda: chest("#8e96a8", "#c9ccd6"), "ocean_prize_3": lambda: chest("#8a5a2b", "#c98a4b"),
        "noff_badge": lambda: dot(RED), "tut_hand": hand,
        "minigame_gift_closed": lambda: present(GOLD, BLUE), "minigame_gift_claimed": tick,
        "pb_board_frame": lambda: panel(border=40), "pb_chest_tag": pill, "pb_chest_tag_current": pill,
        "pb_chest_tick": tick, "pb_item_clear": booster_clear, "pb_item_gold": coin,
        "pb_item_refresh": booster_refresh, "pb_item_sort": booster_sort, "pb_piece_count": lambda: number_badge(BLUE),
        "winstreak_bg": lambda: panel(r=30, border=40), "winstreak_bg_sub": lambda: panel(border=30),
        "winstreak_block": lambda: panel(border=30), "winstreak_block_done": lambda: panel(shade="#9fdcaf", border=30),
        "winstreak_claim_chest": lambda: chest("#b8793a", "#d9a05b"), "winstreak_elevator": lambda: pill(w=96, h=48),
        "winstreak_gifts": lambda: present(GOLD, RED), "winstreak_grand_chest": lambda: chest("#7b5cf0", "#9d85f5"),
        "winstreak_ladder_bar": lambda: pill(w=48, h=192), "winstreak_segment_bar": lambda: pill(w=192, h=48),
        "winstreak_streak_panel": lambda: panel(border=30), "winstreak_tick": tick,
        "tick": tick, "lock": lock, "dot_base": lambda: dot("#9aa1b5"), "dot_on": lambda: dot(GREEN),
        "daily_line": lambda: pill(w=192, h=24), "daily_prize": lambda: present(GOLD, GREEN),
        "daily_progress": lambda: pill(w=192, h=48), "login_gift": lambda: present(GOLD, RED),
        "login_tile_neutral": lambda: panel(border=30), "login_tile_current": lambda: panel(shade=GOLD_DARK, border=30),
        "login_tile_claimed": lambda: panel(shade="#9fdcaf", border=30),
        "login_tile_wide_neutral": lambda: panel(w=192, border=30),
        "login_tile_wide_current": lambda: panel(w=192, shade=GOLD_DARK, border=30),
        "login_tile_wide_claimed": lambda: panel(w=192, shade="#9fdcaf", border=30),
        "race_car_player": bus_icon, "space_leader": lambda: star(GOLD, GOLD_DARK), "space_theme_0": background,
        "spin_light_off": lambda: dot("#9aa1b5"), "spin_light_on": lambda: dot(GOLD), "spin_meter": pill,
        "spin_noff_ads": ad_mark, "spin_noff_free": lambda: star(GOLD, GOLD_DARK), "spin_pointer": pointer,
        "spin_wheel": wheel,
    }
    return simple[name]() if name in simple else None


def known(name):
    simple = {
        "home_background": background, "ui_gold_box": pill, "ui_lives_box": pill, "ui_hand": hand,
        "ui_booster_refresh": booster_refresh, "ui_booster_clear": booster_clear, "ui_booster_sort": booster_sort,
        "ui_dot_gray": lambda: dot("#9aa1b5"), "ui_dot_green": lambda: dot(GREEN), "ui_eye": eye,
        "ui_fire_truck_timer": timer, "ui_infinity": infinity, "ui_star_on": lambda: star(GOLD, GOLD_DARK),
        "ui_star_off": lambda: star("#d9dce5", "#9aa1b5"), "ui_toggle_on": lambda: toggle(True), "victory_well_done": well_done,
        "ui_toggle_off": lambda: toggle(False), "mold_bus_icon": bus_icon, "ui_coin": coin, "ui_heart": heart,
        "ui_gear": gear, "ui_cart": cart, "ui_plus": plus, "ui_close": close, "ui_lock": lock, "ui_ad": ad_mark,
        "ui_avatar_selecting": lambda: frame(5), "Noff_NoAdsAvailable": no_ads,
        "travel_row_normal": lambda: panel(border=30), "travel_row_claim": lambda: panel(shade="#9fdcaf", border=30),
        "ui_panel": panel, "ui_button": lambda: panel(w=96, h=96, r=30, shade="#9aa1b5", border=36),
    }
    if name in simple:
        return simple[name]()
    if name.startswith("avatar_"):
        return avatar(int(name.split("_")[1]))
    if name.startswith("frame_"):
        return frame(int(name.split("_")[1]))
    if name.startswith("tut_") and name[4:] in BADGES:
        return tutorial_panel(name[4:])
    if name.startswith("VipGift"):
        return gift(int(name[len("VipGift"):]))
    if name.startswith("offer_"):
        return panel(r=30, border=40)
    if name.startswith("treasure_"):
        return treasure(name)
    return event_sprite(name)


# Icons the screens put on their buttons, besides the names the catalogue lists.
EXTRA = ["ui_coin", "ui_heart", "ui_gear", "ui_cart", "ui_plus", "ui_close", "ui_lock", "ui_ad", "ui_panel",
         "ui_button", "treasure_panel_red", "treasure_panel_blue", "treasure_objective_minion",
         "treasure_objective_bus"]


# Pictures drawn by hand in assets/sprites/ (the leaderboard's), which this script keeps as they are.
HAND_DRAWN_PREFIXES = ("leaderboard_",)


def main():
    names = (OUT / "catalogue.txt").read_text().split()
    unknown = []
    for name in sorted(set(names + EXTRA)):
        picture = known(name)
        if picture is None and name.startswith(HAND_DRAWN_PREFIXES) and (OUT / f"{name}.svg").exists():
            continue
        if picture is None:
            unknown.append(name)
            continue
        (OUT / f"{name}.svg").write_text(picture)
    if unknown:
        print("no drawing for: " + ", ".join(unknown), file=sys.stderr)
        return 1
    print(f"{len(set(names + EXTRA))} pictures in {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
