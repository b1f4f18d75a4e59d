"""The bitmap fonts."""
import string
from typing import NamedTuple

from art.ui import icons
from art.ui.pen import AQUA, GOLD, GREEN, LEMON, ORANGE, WHITE, Pen, Tone, advance, outline_width
from baker.art import Glyph

NUMBERS = string.digits + " +-x:/%.,X"
EVERYTHING = NUMBERS + string.ascii_letters + "!?()'$"
PRICES = {"Y": "$"}


class Font(NamedTuple):
    size: int  # of the digits, in pixels
    line_height: int
    drop: int  # how far the digits hang below the middle of the line; the screens' positions allow for it
    tone: Tone
    characters: str = NUMBERS
    stand_ins: dict = {}  # characters that show another text, or an icon


PADDING = {"*": "", "\n": ""}  # fills out a payout of two amounts, which is shown on one line

FONTS = {
    "addmoney_font": Font(14, 22, 0, LEMON),
    "buleTimeNum": Font(16, 24, 0, AQUA._replace(line="#06224f")),
    "bulletPower": Font(20, 28, 6, GREEN._replace(light="#f4ffd0", mid="#b4f54a", dark="#6fd42c")),
    "diamondFontNum": Font(22, 30, 10, WHITE, NUMBERS, PRICES),
    "double_number": Font(30, 7, 0, ORANGE._replace(light="#fff0a0"), NUMBERS, PADDING),
    "f001": Font(32, 44, 10, LEMON),
    "font_grade": Font(23, 32, 11, WHITE),
    "fortscore_font": Font(13, 20, 0, WHITE),
    "goldfontNum": Font(24, 32, 0, LEMON),
    "login_number": Font(22, 32, 0, WHITE, "", {str(day): f"Day {day}" for day in range(10)}),
    "money_number": Font(34, 48, 14, GOLD),
    "money_number_vip": Font(42, 56, 6, GOLD, NUMBERS, PADDING),
    "score_font": Font(23, 32, 9, LEMON, NUMBERS, {"D": icons.diamond, "R": "$", **PRICES}),
    "sf001": Font(22, 30, 12, WHITE),
    "sf003": Font(18, 24, 18, AQUA),
    "shop_number": Font(19, 20, 10, WHITE, NUMBERS, {"R": "", **PRICES}),
    "time_font": Font(36, 48, 0, WHITE),
    "whiteNumber": Font(22, 30, 10, WHITE),
    "yellowNumber": Font(25, 36, 0, LEMON, EVERYTHING),
    "zengGoldNum": Font(16, 24, 0, WHITE, EVERYTHING),
}


def glyph(font, shown):
    size = font.size
    if callable(shown):
        width = size * 1.35
    elif shown.isdigit():  # Digits share a width, so that a running count stands still.
        width = advance("0", size) + outline_width(size) * 0.45
    else:
        width = advance(shown, size) + outline_width(size) * 0.45 if shown else 0
    margin = size // 2
    canvas = (round(width) + 2 * margin, 2 * size + 8)

    def draw(c):
        p = Pen(c, *canvas)
        if callable(shown):
            p.put(shown, p.cx, p.cy, size * 1.3)
        elif shown.strip():
            p.text(shown, p.cx, p.cy, 9999, size, font.tone)

    return Glyph(canvas, round(width), draw, offset=(-margin, (font.line_height - canvas[1]) / 2 + font.drop))


def bake(art):
    for name, font in FONTS.items():
        shown = {**{character: character for character in font.characters}, **font.stand_ins}
        art.font(f"image/{name}.fnt", font.line_height, {key: glyph(font, value) for key, value in shown.items()})
