"""The guide's notes. Most are scaled up where they are shown, hence their odd sizes."""
from art.ui import kit
from art.ui.pen import INK, SAND


def skill_hint(p):
    """The game puts the skill's icon on its top edge."""
    p.box(4, 24, p.w - 8, p.h - 30, 18).shadow().solid(SAND, 2)
    p.text("A new skill! Tap it to try it.", p.cx, 62, p.w - 30, 15, INK, line=0)


CLOSE_NOTE_LIFT = 110


def raised(p, draw, margin, *args):
    """Draws into the top of the picture and leaves `margin` pixels below clear."""
    p.h -= margin
    p.cy = p.h / 2
    draw(p, *args)


def bake(art):
    s = kit.Pictures(art, "spr/Teach")
    s.hint("barrageTeach", 300, 76, "Tap here to chat\nwith other players!")
    s.hint("FirstPowerTit", 290, 76, "Power is full!\nSpin for a weapon.")
    s.hint("bulletTeach", 320, 76, "A new bullet!\nTap to unlock it.")
    # The finger that points at the close button bobs up into where the note stands, so the note keeps to the top.
    s.add("closeBullet", 220, 68 + 2 * CLOSE_NOTE_LIFT, raised, kit.hint, CLOSE_NOTE_LIFT * 2, "Now close\nthe list.")
    s.add("SkillEduTit", 300, 96, skill_hint)
    s.hint("edu_uiTit", 400, 90, "Your submarine is ready!\nTap to take a look.")
    s.hint("edu_subopen", 300, 76, "Unlock your first\nsubmarine for free!")
    s.hint("UIRPEduTit", 340, 76, "A golden egg for you!\nTap to smash it.")

    # These are shown while no overlay has loaded its sheet.
    s = kit.Pictures(art, kit.BOARD_SHEET)
    s.hint("SkillEduAimTit", 400, 76, "Tap a fish to lock on to it!")
    s.hint("enterBarrageTeach", 200, 52, "Switch chat on")
    s.hint("OpenBarrageTeach", 200, 56, "Now close it")
    s.hint("GoldEggEduTit", 380, 76, "Your first egg is free!\nTap it to smash it.")
    s.hint("GoldEggEdu_close", 260, 72, "Tap here to\ngo back.")
