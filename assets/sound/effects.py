"""Shots, nets, coins and other noises. Those heard several times a second are short, soft and low."""
from baker.studio import Sound, mix, noise, scatter, struck, swelled, tone

REEDY = (1, 0.5, 0.3, 0.15)


def thump(pitch=190, seconds=0.14):
    return struck(tone(seconds, pitch, pitch / 3))


def puff(seconds=0.1, low=500, high=2200):
    return struck(noise(seconds, low, high))


def whoosh(seconds, low=400, high=2500, top=0.4):
    return swelled(noise(seconds, low, high), top)


def bubble(variety=0.5):
    return struck(tone(0.08, 350 + 500 * variety, 900 + 900 * variety), 4)


def clink(variety=0.5):
    pitch = 2100 + 1100 * variety
    return struck(tone(0.22, pitch) + 0.5 * tone(0.22, 1.51 * pitch) + 0.2 * tone(0.22, 2.32 * pitch), 7)


def chime(pitch, seconds=0.5):
    return struck(tone(seconds, pitch, harmonics=(1, 0.15, 0.2)), 6)


def click(variety=0.5):
    return mix(struck(tone(0.035, 900 + 300 * variety), 7), 0.5 * puff(0.02, 1500, 5000))


def blast(seconds):
    return mix(thump(120, 0.6 * seconds), struck(noise(seconds, 40, 500), 5), 0.35 * puff(seconds / 3, 600, 3500))


def crackle(seconds):
    return scatter(seconds, round(70 * seconds), lambda variety: puff(0.015, 1200 + 1500 * variety, 6000))


def zap(seconds, start, end):
    return struck(tone(seconds, start, end, REEDY), 4)


SOUNDS = {
    # Shots, by bullet type and weapon.
    "shot": Sound(mix(thump(), 0.25 * puff()), 0.3),
    "shot_rocket": Sound(mix(thump(150), 0.45 * whoosh(0.2, top=0.15)), 0.3),
    "shot_ricochet": Sound(mix(thump(220), 0.4 * struck(tone(0.15, 300, 620, wobble=(30, 0.1)))), 0.28),
    "shot_laser": Sound(mix(zap(0.14, 1100, 260), 0.5 * thump()), 0.2),
    "shot_snow": Sound(mix(thump(240), 0.2 * chime(1568, 0.16), 0.15 * puff(0.14, 2500, 6000)), 0.27),
    "shot_trident": Sound(mix(whoosh(0.15, 700, 2600, 0.2), 0.8 * thump(170)), 0.28),
    "shot_lightning": Sound(mix(thump(), 0.3 * crackle(0.1), 0.25 * zap(0.12, 240, 150)), 0.27),
    "shot_black_hole": Sound(struck(tone(0.2, 210, 70, (1, 0.4), wobble=(24, 0.15)), 3), 0.3),
    "shot_splitter": Sound(mix(thump(230, 0.08), (0.05, 0.7 * thump(300, 0.1)), 0.2 * puff()), 0.28),
    "shot_homing": Sound(mix(0.5 * struck(tone(0.16, 380, 900)), thump(170)), 0.27),
    "shot_chain": Sound(mix(zap(0.4, 180, 900), 0.7 * crackle(0.35), thump(140, 0.25)), 0.45),
    "shot_big_net": Sound(mix(blast(0.6), 0.6 * whoosh(0.7)), 0.55),
    "shot_broadside": Sound(mix(thump(130, 0.18), 0.4 * puff(0.16, 200, 1400)), 0.22),
    # Whole numbers of waves in its second, so that it loops without a click.
    "beam": Sound(tone(1, 110, harmonics=REEDY, wobble=(8, 0.03)) + 0.4 * tone(1, 332, wobble=(12, 0.04))
                  + 0.25 * noise(1, 900, 2600), 0.25),
    "empty_cannon": Sound(mix(click(0), (0.06, 0.6 * thump(140, 0.07))), 0.25),
    "change_cannon": Sound(mix(click(0.2), (0.06, click(0.9)), (0.1, 0.8 * thump(260, 0.1))), 0.4),
    "weapon_charge": Sound(swelled(tone(0.9, 140, 1100, REEDY, wobble=(14, 0.04)), 0.85), 0.4),

    # Nets and catches.
    "net_ricochet": Sound(scatter(0.14, 3, bubble), 0.25),
    "net_homing": Sound(mix(struck(tone(0.25, 700, 260, wobble=(26, 0.08))), 0.3 * puff(0.2)), 0.25),
    "vortex": Sound(mix(swelled(tone(1.2, 420, 90, (1, 0.3), wobble=(7, 0.2)), 0.25), 0.6 * whoosh(1.2, 150, 900)), 0.35),
    "chain_link": Sound(mix(zap(0.16, 760, 380), 0.8 * crackle(0.12)), 0.3),
    "bomb": Sound(mix(blast(1.2), (0.2, 0.2 * scatter(0.7, 10, bubble))), 0.7),
    "gold_fish": Sound(mix(bubble(), (0.05, chime(1319)), (0.12, chime(1976))), 0.4),

    # Money.
    "coin": Sound(mix(clink(0.1), (0.07, clink(0.6))), 0.24),
    "coin_arrive": Sound(scatter(0.25, 4, clink), 0.28),
    "coin_fountain": Sound(scatter(1.8, 42, clink), 0.4),
    "diamond_fountain": Sound(scatter(1.5, 22, lambda variety: chime((1568, 1760, 2093, 2349, 2637)[int(5 * variety)])),
                              0.4),

    # The boss.
    "boss_attack": Sound(mix(swelled(tone(0.9, 105, 58, (1, 0.8, 0.7, 0.5, 0.4), wobble=(27, 0.14)), 0.2),
                             1.2 * whoosh(0.9, 150, 1100, 0.2), (0.45, 2 * blast(0.5))), 0.6),
    "boss_alarm": Sound(mix(*[(0.55 * i, swelled(tone(0.55, 330, 520, REEDY), 0.7)) for i in range(3)]), 0.38),
    "boss_death": Sound(mix(blast(1), (0.35, blast(0.9)), (0.8, 1.3 * blast(1.8)),
                            0.3 * swelled(tone(2, 180, 40, REEDY, wobble=(18, 0.1)), 0.15)), 0.72),

    # Screens.
    "enter": Sound(mix(0.5 * whoosh(0.6, 300, 1800, 0.25), scatter(0.45, 8, bubble), (0.2, 0.6 * chime(1047, 0.7))), 0.45),
    "leave_room": Sound(mix(whoosh(0.9, 200, 1500), 0.6 * scatter(0.7, 12, bubble, seed=2)), 0.45),
    "wheel_spin": Sound(mix(*[(0.045 * i + 0.0016 * i * i, click(i % 3 / 2)) for i in range(19)]), 0.35),
    "wheel_stop": Sound(mix(click(), chime(1319, 0.8), 0.6 * chime(1976, 0.8)), 0.45),
    "egg_smash": Sound(mix(thump(260, 0.2), 0.9 * crackle(0.22), (0.12, 0.4 * scatter(0.4, 7, clink))), 0.6),
    "card_fan": Sound(mix(*[(0.07 * i, puff(0.06, 1200 + 200 * i, 5000)) for i in range(6)]), 0.35),
    "tree_shake": Sound(mix(*[(0.22 * i, whoosh(0.24, 1800, 6000)) for i in range(4)], (0.3, 0.4 * scatter(0.8, 9, clink))),
                        0.4),
    "submarine_launch": Sound(mix(swelled(tone(1.4, 55, 120, REEDY, wobble=(16, 0.1)), 0.3),
                                  0.6 * scatter(1.2, 18, bubble), 0.7 * chime(1175, 1.2)), 0.5),
}
