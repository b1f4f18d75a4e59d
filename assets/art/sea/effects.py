"""Lightning, halos, flashes and particle lists."""
import math

from .loot import coin, gem
from .paint import CLEAR, TAU, WHITE, Pen, animation, centred, corners, fade, lighter, oval, placed, polar, star, tube
from .shots import jagged, neon


def _lightning(pen, t, colour):
    seed = round(t * 40)
    neon(pen, jagged((0, -124), (0, 124), 9, 20, seed + 1), colour, 1.1)
    neon(pen, jagged((0, -124), (0, 124), 13, 12, seed), colour, 3.2)


def _rays(pen, count, radius, colour, width=0.5, phase=0):
    paint = pen.radial((0, 0), radius, lighter(colour, 0.8), colour, fade(colour, 0.5), fade(colour, 0))
    for i in range(count):
        pen.fill(corners([(0, 0), polar(radius, TAU * (i + phase) / count), polar(radius, TAU * (i + phase + width) / count)]), paint)


def _sunburst(pen):
    pen.glow(0, 0, 96, "#ffd83ab0")
    _rays(pen, 12, 104, "#ffe86ac0", 0.42)
    for i in range(6):
        pen.sparkle(*polar(70 + 12 * (i % 2), TAU * i / 6), 9, "#ffe86a")


def _storm_disc(pen):
    pen.dot(0, 0, 84, pen.radial((0, 0), 84, "#3a1c9cc0", "#4a2cd0a0", "#2f5cf090"))
    pen.line(star(0, 0, 74, 50, 8), "#ffffff80", 1.5, closed=True)
    neon(pen, oval(0, 0, 84), "#4ad8ff", 2.4, closed=True)
    bolt = corners([(3, -13), (-7, 2), (-1, 2), (-3, 13), (7, -3), (1, -3)])
    for i in range(8):
        pen.flat(placed(bolt, *polar(84, TAU * i / 8), 45 * i + 90), "#ffe83a", "#8a4a00", 0.8)


def _boss_ring(pen):
    pen.dot(0, 0, 214, pen.radial((0, 0), 214, *["#ff5a1400"] * 4, "#ff5a1430", "#ffb02e70", "#ff5a1400"))
    for radius, width in ((196, 2.6), (166, 1.5)):
        neon(pen, oval(0, 0, radius), "#ffa41c", width, closed=True)
    for i in range(16):
        curl = [polar(171 + 4 * k, TAU * i / 16 + 0.3 * math.sin(k * 0.42)) for k in range(6)]
        pen.fill(tube(curl, 0.5, 4, 0.5), "#ffe9a0e0")
        pen.sparkle(*polar(196, TAU * i / 16), 15 if i % 2 else 8, "#ffd83a")


def _shockwave(pen, t):
    radius = 16 + 44 * math.sqrt(t)
    pen.glow(0, 0, 54, fade("#8fe8ff", 1 - t), fade(WHITE, 1 - t))
    _rays(pen, 14, radius + 3, fade("#d8f8ff", 1 - t), 0.25, t)
    pen.dot(0, 0, radius + 4, pen.radial((0, 0), radius + 4, *["#5fd0ff00"] * 5, fade("#5fd0ff", 0.45), fade(WHITE, 1 - 0.6 * t), CLEAR))


def _glint(pen, t):
    with pen.at(degrees=90 * t):
        size = 0.55 - 0.45 * math.cos(TAU * t)
        pen.sparkle(0, 0, 46 * size, "#fff0a0")
        pen.fill(star(0, 0, 22 * size, 4 * size, 4, TAU / 8), WHITE)


def _sight(pen):
    ticks = [[polar(20, TAU * i / 4), polar(42, TAU * i / 4)] for i in range(4)]
    arcs = [[polar(33, TAU * (i + k / 8) / 4) for k in range(2, 7)] for i in range(4)]
    for paint, width in (("#4a0010c0", 8), (WHITE, 6), ("#ff2a3a", 3.6)):
        for stroke in ticks + arcs + [[(0, 0), (0, 0.5)]]:
            pen.line(stroke, paint, width)


def _vignette(c, colour):
    pen = Pen(c)
    with pen.at(120, 80, 0, 1.5, 1):
        pen.dot(0, 0, 120, pen.radial((0, 0), 112, *(fade(colour, alpha) for alpha in (0, 0, 0, 0, 0, 0.14, 0.5, 0.9))))


def _flash(pen):
    pen.glow(0, 0, 126, "#ffe9a0", WHITE)
    _rays(pen, 18, 126, "#fff6d0", 0.4)


def _bubble(pen):
    pen.dot(0, 0, 14, pen.radial((0, 0), 14, "#ffffff10", "#ffffff20", "#ffffffa0"))
    pen.dot(-5, -5, 3, WHITE)


def _particles(art):
    for name, side, draw, *args in (("Glow", 32, Pen.glow, 0, 0, 16, WHITE), ("Star", 48, Pen.sparkle, 0, 0, 23),
                                    ("Bubble", 32, _bubble), ("Coin", 48, coin, 0, 22), ("Diamond", 48, gem, 0, "#3fc8ff", 21)):
        art.image(f"image/particle{name}.png", (side, side), centred(draw), *args)
    burst = dict(additive=True, duration=0.1, emissionRate=600, angleVar=180)
    gold = dict(startColor=(1, 0.88, 0.4, 1), startColorVar=(0, 0.1, 0.25, 0), endColor=(1, 0.6, 0.1, 0), endSpinVar=180)
    # The game turns a fountain about the screen's centre to face the seat, so it springs from far below its node.
    fountain = dict(duration=2.5, maxParticles=46, life=1.5, lifeVar=0.15, originY=-330, spreadX=30, angleVar=26, speed=640,
                    speedVar=130, gravityY=-860, startSize=26, startSizeVar=6, endSize=40, endSizeVar=6, startSpinVar=180,
                    endSpinVar=540, endColor=(1, 1, 1, 1))
    for name, texture, settings in (
            ("bubbles", "Bubble", dict(maxParticles=30, life=5, originY=-330, spreadX=480, speed=110, speedVar=40,
                                       startSize=12, startSizeVar=6, endSize=24)),
            ("fireball", "Glow", dict(burst, maxParticles=24, life=0.5, lifeVar=0.15, speed=36, speedVar=20, startSize=16,
                                      endSize=26, startColor=(1, 0.62, 0.2, 0.8), endColor=(0.9, 0.2, 0.05, 0))),
            ("bonusStars", "Star", dict(gold, additive=True, duration=2.2, maxParticles=70, life=1.1, angleVar=180, speed=300,
                                        speedVar=120, spreadX=120, spreadY=30, startSize=52, startSizeVar=20, endSize=22)),
            ("coinFountain", "Coin", fountain),
            ("weaponKill", "Star", dict(burst, **gold, maxParticles=16, life=0.55, lifeVar=0.15, speed=150, speedVar=60,
                                        startSize=36, startSizeVar=10, endSize=10)),
            ("diamondFountain", "Diamond", dict(fountain, maxParticles=36)),
            ("sparks", "Star", dict(burst, **gold, maxParticles=40, life=0.8, lifeVar=0.25, speed=200, speedVar=100,
                                    radialAccel=-150, startSize=30, startSizeVar=12, endSize=8)),
            ("partStars", "Star", dict(gold, additive=True, maxParticles=24, life=0.7, lifeVar=0.2, emissionRate=60, angleVar=180,
                                       speed=90, speedVar=40, spreadX=10, spreadY=10, startSize=54, startSizeVar=16, endSize=16)),
            ("goldEggStar", "Star", dict(burst, **gold, maxParticles=50, life=1, lifeVar=0.3, speed=130, speedVar=60,
                                         gravityY=-70, startSize=26, startSizeVar=10, endSize=8))):
        art.particles(f"image/{name}.plist", f"particle{texture}.png", **settings)


def bake(art):
    sheet = art.sheet("spr/fish_net")
    for name, colour in (("yellow", "#ffd81f"), ("red", "#ff4a3a"), ("purple", "#c45cff")):
        animation(sheet, f"{name}lightning", 4, (56, 256), _lightning, colour)
    animation(sheet, "Boss_Effect", 8, (128, 128), _shockwave)
    animation(sheet, "Scene_Effect", 12, (96, 96), _glint)
    sheet.frame("ui_AimFlag.png", (96, 96), centred(_sight))
    art.sheet("spr/fishes").frame("fishEffect1.png", (210, 210), centred(_sunburst))
    art.sheet("spr/fishes_rare").frame("ui_seaMountain.png", (200, 200), centred(_storm_disc))
    art.sheet("spr/boss").frame("bossring.png", (432, 432), centred(_boss_ring))
    for name, colour in (("shake", "#ff1c1c"), ("shake01", "#ffd84a"), ("shake02", "#ff6a14")):
        art.image(f"image/{name}.png", (240, 160), _vignette, colour)
    art.image("image/boss_dead.png", (256, 256), centred(_flash))
    _particles(art)
