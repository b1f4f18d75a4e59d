"""The pieces that screens are put together from, and the sheets that their pictures go into."""
import random

from art.ui import icons
from art.ui.pen import AQUA, BLUE, GOLD, INK, LEMON, NAVY, RED, SAND, TITLE_FACE, WHITE, Pen, polar

# Sheets that stay loaded. The game loads and unloads the others by name, around one screen.
HUD_SHEET, LOBBY_SHEET, BOARD_SHEET, ACTIVITY_SHEET = "spr/Hud_UI", "spr/Lobby_UI", "spr/Board_UI", "spr/Activity_UI"


def _draw(c, size, draw, args):
    draw(Pen(c, *size), *args)


class Pictures:
    """Adds pictures to a sheet, of the main folder or of another that draws some of its own. A name with an extension
    is a file of its own instead."""

    def __init__(self, art, sheet, folder=None):
        self._art, self._sheet = art, art.sheet(sheet) if folder is None else art.sheet(sheet, folder)

    def add(self, name, width, height, draw, *args, trim=True):
        size = (width, height)
        if "/" in name:
            self._art.image(name, size, _draw, size, draw, args)
        else:
            self._sheet.frame(name + ".png", size, _draw, size, draw, args, trim=trim)

    def animation(self, name, count, width, height, draw, *args):
        """Frames name_001 and on, drawn by `draw(p, t)` with t from 0 to just under 1."""
        for i in range(count):
            self.add(f"{name}_{i + 1:03d}", width, height, draw, i / count, *args)

    def icon(self, name, width, height, icon, share=0.94):
        self.add(name, width, height, Pen.centre, icon, share)

    def words(self, name, width, height, text, tone=WHITE, align=0.5):
        self.add(name, width, height, words, text, tone, align)

    def button_name(self, name, text):
        self.words(name, 144, 42, text)

    def headline(self, name, width, height, text, tone=LEMON):
        self.add(name, width, height, headline, text, tone)

    def title(self, name, width, height, text, tone=RED, crest=None):
        self.add(name, width, height, title, text, tone, crest)

    def captioned(self, name, width, height, icon, text):
        self.add(name, width, height, captioned, icon, text)

    def hint(self, name, width, height, text):
        self.add(name, width, height, hint, text)


def words(p, text, tone=WHITE, align=0.5):
    lines = text.count("\n") + 1
    p.text(text, 1 + (p.w - 2) * align, p.cy - 1, p.w - 2, (p.h - 4) / (1.45 * lines + 0.25), tone, align=align)


def headline(p, text, tone=LEMON):
    lines = text.count("\n") + 1
    p.text(text, p.cx, p.cy - 2, p.w - 8, (p.h - 6) / (1.45 * lines + 0.6), tone, TITLE_FACE, rim="#ffffff")


def captioned(p, icon, text):
    size = max(10, p.h * 0.16)
    p.put(icon, p.cx, p.h * 0.42, min(p.w, p.h * 0.8))
    p.text(text, p.cx, p.h - size - 1, p.w - 2, size)


def button(p, tone, radius=None, rim=GOLD):
    p.box(4, 3, p.w - 8, p.h - 10, radius).shadow(3, 3).solid(rim, 2)
    p.box(9, 8, p.w - 18, p.h - 20, radius and radius - 5).solid(tone, 1.2).gloss()
    with p.at(p.h * 0.36, p.h * 0.27, degrees=-28):
        p.oval(0, 0, p.h * 0.09, p.h * 0.04).fill("#ffffffd0")


def disc(p, x, y, radius, tone=BLUE, rim=GOLD):
    p.oval(x, y, radius - 2).solid(rim, 2)
    p.oval(x, y, radius * 0.8).solid(tone, 1.2).gloss(0.35)


def round_button(p, tone, icon=None, share=0.55):
    disc(p, p.cx, p.cy, min(p.cx, p.cy) - 1, tone)
    if icon:
        p.centre(icon, share)


def plate(p, tone=NAVY, radius=14, rim=GOLD, edge=5):
    """A small framed board that fills the picture."""
    p.inset(3, radius).solid(rim, 2)
    p.inset(3 + edge, radius and max(2, radius - edge)).stroke(rim.line, 2).fill(tone.shades)


def card(p, tone, radius=14, rim=GOLD):
    plate(p, tone, radius, rim, edge=4)
    with p.clipped():
        p.rays(p.cx, p.h * 0.4, p.h * 0.55, "#ffffff", 10, 0.22)
        p.glow(p.cx, p.h * 0.4, p.w * 0.5, "#ffffff", 0.45)


def well(p, radius=None, alpha=0.85):
    p.inset(1.5, radius).well(alpha)


def bar(p, tone):
    p.inset(0).fill(tone.shades).gloss(0.5)


def bubbles(p, x, y, width, height, count, alpha=0.2):
    rng = random.Random(count)
    with p.ghost(alpha):
        for _ in range(count):
            p.put(icons.bubble, x + rng.random() * width, y + rng.random() * height, rng.uniform(7, 26))


def sparkles(p, *places):
    for x, y, size in places:
        p.put(icons.sparkle, x, y, size)


def panel(p, x, y, w, h, radius=34, body=NAVY):
    """The framed sea-blue board of every dialog. Its body is dark, since the game writes on it in yellow."""
    p.box(x, y, w, h, radius).shadow(4, 6).solid(GOLD, 2.5)
    p.box(x + 6, y + 6, w - 12, h - 12, radius - 6).solid(BLUE, 1)
    p.box(x + 16, y + 16, w - 32, h - 32, radius - 15).stroke("#b8f0ff", 4).fill(body.shades)
    with p.clipped():
        p.stroke("#03103040", 12).stroke("#03103060", 5)
        p.glow(x + w / 2, y, w * 0.55, "#4fc4ff", 0.3)
        for side in (False, True):
            with p.at(x + w / 2, y + h - 16, flip=side):
                half = w / 2
                p.path(f"M0 -14 C{-half * .4} -14 {-half * .55} -44 {-half} -34 L{-half} 0 0 0 Z").fill("#2b9af022")
                with p.ghost(0.16):
                    p.put(icons.seaweed, 50 - half, -min(h * 0.14, 50), min(h * 0.34, 120))
                bubbles(p, 20 - half, 40 - h, half * 0.35, h - 70, int(h / 50), 0.16)
    for px in (x + radius * 0.5, x + w - radius * 0.5):
        for py in (y + radius * 0.5, y + h - radius * 0.5):
            p.put(icons.pearl, px, py, radius * 0.62)


def left_half(p, top=0, side=0, radius=34):
    """The left half of a panel whose mirror image completes it, `top` and `side` pixels in from the edges."""
    panel(p, side + 7, top + 5, 2 * (p.w - side - 7), p.h - top - 16, radius)


def ribbon(p, x, y, width, height, tone=RED, bend=None):
    """A banner around (x, y) whose ends hang by `bend`."""
    bend = height * 0.16 if bend is None else bend
    half, band, top, bottom = width / 2, width / 2 - height * 0.5, -height / 2, height / 2
    fold = bend + height * 0.2
    for side in (False, True):
        with p.at(x, y, flip=side):
            p.poly([(band - height * 0.3, top + fold), (half, top + fold + 2), (half - height * 0.25, fold),
                    (half, bottom + fold), (band - height * 0.3, bottom + fold - 2)])
            p.stroke(tone.line, 4).fill((tone.mid, tone.dark, tone.dark))
            p.poly([(band, bottom + bend), (band - height * 0.3, bottom + fold - 2),
                    (band - height * 0.3, bottom)]).fill(tone.line)
    with p.at(x, y):
        p.path(f"M{-band} {top + bend} Q0 {top - bend} {band} {top + bend} L{band} {bottom + bend} "
               f"Q0 {bottom - bend} {-band} {bottom + bend} Z").solid(tone, 2)
        for edge in (top + height * 0.09, bottom - height * 0.09):
            p.path(f"M{2 - band} {edge + bend} Q0 {edge - bend} {band - 2} {edge + bend}")
            p.stroke("#ffd84a", height * 0.04)


def banner(p, text, x, y, width, height, tone=RED):
    ribbon(p, x, y, width, height, tone)
    p.text(text, x, y, width - height * 1.25, height * 0.46, LEMON._replace(line=tone.line), TITLE_FACE,
           bend=height * 0.12)


def title(p, text, tone=RED, crest=None):
    """A lettered ribbon along the bottom of the picture, with an icon rising behind it."""
    height = min(62, (p.h - 6) / 1.38)
    y = p.h - height * 0.86 - 3
    if crest:
        size = min(100, (y - height / 2) / 0.8)
        p.glow(p.cx, y - height * 0.6, min(size, y - height * 0.6), "#fff2a0", 0.7)
        p.put(crest, p.cx, y - height / 2 - size * 0.3, size)
        sparkles(p, (p.cx - size * 0.75, y - height * 0.85, 22), (p.cx + size * 0.72, y - height * 0.95, 16))
    banner(p, text, p.cx, y, p.w - 8, height, tone)


def hint(p, text):
    """A note from the guide fish."""
    size = min(p.h - 4, 76)
    p.box(size * 0.5, 4, p.w - size * 0.5 - 5, p.h - 12, 18).shadow(3, 3).solid(SAND, 2.5)
    p.put(icons.mascot, size * 0.52, p.cy, size, flip=True)
    lines = text.count("\n") + 1
    p.text(text, (p.w + size) / 2 - 4, p.cy - 3, p.w - size - 22, min(20, (p.h - 20) / (1.5 * lines)), INK, line=0)


def stamp(p, text, tone=RED):
    p.inset(4, 12).fill("#fff8e0e8").stroke(tone.mid, 5)
    p.inset(10, 7).stroke(tone.mid, 1.5)
    p.text(text, p.cx, p.cy, p.w - 28, p.h * 0.36, tone._replace(light=tone.mid), line=0)


def burst(p, tone, text="", tips=12):
    radius = min(p.cx, p.cy) - 3
    p.star(p.cx, p.cy, radius, radius * 0.8, tips).solid(tone, 2)
    if text:
        with p.at(p.cx, p.cy, degrees=-12):
            p.text(text, 0, 0, radius * 1.6, radius * 0.55, WHITE._replace(line=tone.line))


def bulbs(p, x, y, radius, count, lit=0, size=5):
    for i in range(count):
        dx, dy = polar(radius, 360 * (i + 0.5) / count)
        if i % 2 == lit:
            p.glow(x + dx, y + dy, size * 2.8, "#ffffc0")
        p.oval(x + dx, y + dy, size).solid(WHITE._replace(line=GOLD.line) if i % 2 == lit else AQUA, 1)


def twinkle_ring(p, t, radius, colour, count=6):
    """One moment of sparks that circle the picture's centre."""
    p.oval(p.cx, p.cy, radius).halo(colour, radius * 0.12).stroke("#ffffffc0", radius * 0.04)
    for i in range(count):
        dx, dy = polar(radius, 360 * (i + t) / count)
        p.put(icons.sparkle, p.cx + dx, p.cy + dy, radius * 0.5)
