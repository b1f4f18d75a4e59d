"""The four rooms: their sea floors, and their cards in the lobby."""
from . import scenery as s
from .paint import Pen, box, darker
from .seabed import HEIGHT, OVERLAP, PERIOD, Theme, back_layer, front_layer, show
from .species import portrait

PINK, ORANGE, YELLOW, VIOLET, RED = "#ff6aa8", "#ff8a3a", "#ffd04a", "#a86af5", "#ff5560"
GREEN, LIME, AQUA, WOOD, MARBLE = "#2fc070", "#8fd84a", "#3fe8e0", "#9a6238", "#b4c4e4"

THEMES = (
    Theme(11, ("#34ccf4", "#0a80d0", "#063c90"), "#44b4cc", "#4a74b0", 1,
          [(s.staghorn, (PINK, ORANGE, RED)), (s.sponges, (VIOLET, YELLOW)), (s.brain_coral, (YELLOW, PINK, LIME)),
           (s.anemone, (PINK, ORANGE)), (s.table_coral, (AQUA, PINK)), (s.staghorn, (YELLOW, PINK))],
          [(s.weed, (GREEN, LIME)), (s.sea_fan, (VIOLET, RED, PINK))],
          [(s.staghorn, PINK, 660, 384, 1.1), (s.brain_coral, YELLOW, 716, 396, 0.7), (s.clam, VIOLET, 612, 404, 0.7),
           (s.table_coral, VIOLET, 150, 400, 1.1)],
          [(s.clam, PINK, 215, 0.85), (s.clam, VIOLET, 890, 0.7)]),
    Theme(23, ("#3cdcc4", "#08849c", "#053c60"), "#349c94", "#4a7c8c", 0.85,
          [(s.sponges, (ORANGE, YELLOW)), (s.anemone, (RED, YELLOW)), (s.brain_coral, (LIME, ORANGE)), (s.weed, (LIME,)),
           (s.table_coral, (ORANGE, PINK)), (s.staghorn, (RED,))],
          [(s.kelp, (GREEN, LIME)), (s.kelp, ("#c0c83a", GREEN)), (s.weed, (GREEN,))],
          [(s.wreck, WOOD, 560, 372, 2.0), (s.rock, "#4a7c8c", 720, 392, 0.7), (s.weed, GREEN, 400, 402, 0.7),
           (s.cask, WOOD, 350, 412, 0.7), (s.anchor, "#7f8cb0", 1040, 400, 1.1)],
          [(s.anchor, "#8f9cc0", 190, 1.15), (s.cask, WOOD, 640, 1.1), (s.hoard, WOOD, 890, 0.9)]),
    Theme(37, ("#4ab8ff", "#1258c8", "#0a2478"), "#3c80cc", "#4a62b0", 0.85,
          [(s.staghorn, (PINK, AQUA)), (s.sponges, (VIOLET, ORANGE)), (s.anemone, (PINK, YELLOW)), (s.stump, (MARBLE,)),
           (s.brain_coral, (AQUA, PINK)), (s.amphora, ("#e0803c",))],
          [(s.weed, ("#2fc0a0",)), (s.column, (MARBLE,)), (s.sea_fan, (PINK, VIOLET))],
          [(s.temple, MARBLE, 500, 345, 1.65), (s.rock, "#4a62b0", 320, 366, 0.6), (s.weed, GREEN, 690, 362, 0.8),
           (s.staghorn, PINK, 372, 374, 0.55), (s.sponges, ORANGE, 655, 372, 0.5), (s.column, MARBLE, 215, 392, 1.3), (s.stump, MARBLE, 790, 400, 1.3),
           (s.column, MARBLE, 990, 380, 1.3), (s.column, MARBLE, 1090, 392, 1.4), (s.amphora, "#e0803c", 1040, 410, 0.8)],
          [(s.amphora, "#e0803c", 200, 1.2), (s.hoard, "#c03848", 890, 0.85)]),
    Theme(41, ("#7454ec", "#30229c", "#100848"), "#343890", "#463c94", 0.55,
          [(s.crystals, (AQUA, PINK, "#c88aff")), (s.anemone, (AQUA, PINK)), (s.sponges, ("#5a8cff", PINK)),
           (s.table_coral, (AQUA, VIOLET)), (s.lantern_weed, (YELLOW, AQUA))],
          [(s.lantern_weed, (AQUA, PINK, LIME)), (s.crystals, ("#5ab8ff", "#e07aff"))],
          [(s.crystals, AQUA, 640, 366, 2.1), (s.crystals, PINK, 520, 388, 1.15), (s.hoard, "#8a3a60", 740, 404, 0.8),
           (s.lantern_weed, AQUA, 120, 380, 1.3), (s.crystals, "#c88aff", 200, 392, 1.3)],
          [(s.hoard, "#a83858", 205, 1), (s.clam, AQUA, 890, 0.8)]),
)

CARD = (400, 440)
# name, cost of a shot, frame colour, and the fish on show as (kind, x, y, length, degrees)
CARDS = (
    ("Coral Bay", "100 - 500", "#ff8a1c", [(7, 232, 205, 190, 62), (2, 92, 135, 90, 75), (2, 105, 290, 80, 70), (1, 320, 305, 70, 60)]),
    ("Pirate Cove", "500 - 1000", "#22b85a", [(11, 205, 185, 280, 66), (4, 315, 248, 76, 70)]),
    ("Lost Temple", "1000 - 5000", "#8a46ec", [(12, 200, 185, 320, 70)]),
    ("Crystal Abyss", "5000 - 10000", "#e82c34", [(14, 200, 182, 205, 0)]),
)


def _lettering(pen, text, y, size, colour):
    c = pen.c
    c.select_font_face("Quicksand", 0, 1)
    c.set_font_size(size)
    for dy, paint, width in ((2.5, darker(colour, 0.85), 9), (0, darker(colour, 0.7), 8),
                             (0, pen.linear((0, y - size * 0.7), (0, y), "#ffffff", "#fff6b0", "#ffcf3a"), 1.8)):
        c.move_to(CARD[0] / 2 - c.text_extents(text).x_advance / 2, y + dy)
        c.text_path(text)
        pen.ink(paint, width)


def _card(c, room, layers):
    name, costs, colour, fishes = CARDS[room]
    pen, window = Pen(c, 1.5), box(24, 36, 376, 416, 26)
    with pen.halo("#04183ca0", 3, 0, 3):
        pen.solid(box(8, 20, 392, 430, 40), "#ffc526", gloss=0.9, depth=0.07)
    pen.line(window, darker("#ffc526", 0.7), 4, closed=True)
    with pen.inside(window):
        with pen.at(-130, 10, 0, 0.63):
            show(c, *layers)
        pen.glow(200, 185, 170, "#ffffff60")
        for kind, *place in fishes:
            with pen.halo("#04183c90", 4, 3, 7):
                portrait(c, kind, *place)
        if room > 0:  # the lobby writes on every card but the first
            pen.fill(box(24, 262, 376, 416), pen.linear((0, 262), (0, 416), "#06144000", *["#06144098"] * 4))
    pen.solid(box(44, 6, 356, 70, 26), "#ffc526", gloss=0.9, depth=0.3)
    pen.solid(box(51, 12, 349, 64, 21), colour, gloss=0.4, depth=0.6, outline=0.6)
    _lettering(pen, name, 51, 39, colour)
    pen.solid(box(56, 376, 344, 426, 24), "#ffc526", gloss=0.9, depth=0.3)
    pen.solid(box(62, 381, 338, 421, 19), colour, gloss=0.4, depth=0.6, outline=0.6)
    _lettering(pen, f"Room {room + 1}:  {costs}", 409, 23, colour)


def _bake_room(art, room):
    back, front = back_layer(THEMES[room]), front_layer(THEMES[room])
    art.image(f"bg/Background_0{room}1.png", (PERIOD + OVERLAP, HEIGHT), show, front)
    art.image(f"bg/Background_0{room}0.jpg", (PERIOD + OVERLAP, HEIGHT), show, back)
    art.image(f"bg/Background_00{room}_mini.png", CARD, _card, room, (back, front))
    if room > 0:  # the first room's still picture has the name of its back layer, which serves as both
        art.image(f"bg/Background_00{room}.jpg", (960, HEIGHT), show, back, front)


def bake(art):
    for room in range(len(THEMES)):
        _bake_room(art, room)
