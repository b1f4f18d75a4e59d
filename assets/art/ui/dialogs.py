"""The daily reward, the VIP page, the profile editor and the comment box."""
from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, LEMON, ORANGE, PURPLE


def day_card(p):
    kit.card(p, BLUE, 16)
    p.box(5, 4, p.w - 10, 32, 13).solid(ORANGE, 1.5).gloss(0.3)
    p.box(11, p.h - 84, p.w - 22, 72, 9).fill(("#04102e00", "#04102e90", "#04102ea0"))


def vip_page(p):
    """No groove for the bar: the editions raise the bar by different amounts."""
    kit.left_half(p, 100)


def vip_card(p):
    """Narrow enough to show whole through the page's window, which is cut short on its right."""
    p.box(34, 4, 2 * p.w, p.h - 8, 22).solid(GOLD, 2)
    p.box(38, 8, 2 * p.w, p.h - 16, 18).stroke(GOLD.line, 2).fill((PURPLE.dark, PURPLE.line))
    for share in (0.35, 0.53, 0.7):
        p.box(80, p.h * share - 21, 2 * p.w, 42).fill("#ffffff18")


def vip_title(p):
    """The ribbon fills the top; the bottom stays clear, for the editions that show it larger and lower."""
    p.c.scale(1.15, 1.15)
    kit.title(kit.Pen(p.c, p.w / 1.15, 150 / 1.15), "VIP Club", PURPLE, icons.crown)


def vip_goal(p):
    """The missing amount is printed at the left end or on the arrows, depending on the edition."""
    for x in (84, 112, 140, 168):
        p.path(f"M{x - 5} {p.cy - 8} L{x + 5} {p.cy} {x - 5} {p.cy + 8}").stroke("#7fd8ff60", 4)
    p.text("to the next VIP level", 196, p.cy, p.w - 198, 17, LEMON, align=0)


def garland(p):
    for i in range(-3, 4):
        p.put(icons.pearl, p.cx + i * 22, p.cy - abs(i) * 0.4, 22 - abs(i) * 2.5)


def chosen_portrait(p):
    p.inset(6, 18).halo(LEMON.mid, 3).tube(GOLD, 4, 1)
    p.put(icons.tick, p.w - 22, p.h - 22, 36)


def field(p):
    p.inset(1, 9).well(0.95, AQUA.mid)


def bake(art):
    s = kit.Pictures(art, kit.BOARD_SHEET)
    s.add("spr/rank.spr", 436, 560, kit.left_half, 80)
    s.title("DailyTit", 400, 88, "Daily Reward")
    s.add("DailyDialog", 160, 196, day_card)
    s.add("ui_yilingqu", 104, 40, kit.stamp, "Claimed")
    s.add("button3", 180, 72, lambda p: (kit.button(p, GREEN), p.text("Collect", p.cx, p.cy - 2, 140, 22)))

    s.add("spr/Dialong.spr", 385, 460, kit.left_half, 52, 10)
    # Short enough that the larger VIP plate of some editions, which stands to its left, keeps clear of its tail.
    s.title("PlayEditTit", 272, 92, "Profile")
    s.add("EditVIP", 120, 48, kit.plate, PURPLE, 20)
    for i, text in enumerate(("Name", "Level", "ID", "Phone")):
        s.words(f"portTit{i}", 60, 36, text, LEMON)
    s.add("EditBuleEnter", 48, 40, field, trim=False)
    s.add("portaitDialog", 104, 104, kit.plate, BLUE, 18, AQUA, 3)
    s.add("protaitDialogOK", 116, 116, chosen_portrait)
    s.button_name("OkTit", "Save")

    s.words("ui_barr_inpu", 104, 32, "Send")
    s.words("ui_barr_open", 104, 32, "Chat: on")
    s.words("ui_barr_clos", 104, 32, "Chat: off")
    s.add("ui_barr_inBg", 48, 36, field, trim=False)
    s.add("ui_barr_hint", 560, 30, lambda p: p.text("Each message costs 50 diamonds", 10, p.cy, 400, 15, AQUA, align=0))
    s.title("BarrGameTit", 240, 50, "Chat Event")

    vip = kit.Pictures(art, "spr/Dialog_UI")
    vip.add("spr/VipDialog.spr", 388, 560, vip_page)
    vip.add("spr/VipDialog_Slider.spr", 330, 270, vip_card)
    vip.add("VipComTit", 460, 236, vip_title, trim=False)
    vip.add("TopTit", 420, 44, vip_goal)
    vip.add("RadPar", 300, 19, kit.bar, ORANGE, trim=False)
    vip.add("AlieniconTop", 170, 28, garland)
    vip.icon("Alieniconbuttom", 70, 70, icons.starfish)
    vip.words("UpgradeTit", 200, 42, "Level-up bonus")
    vip.words("DailyTit1", 200, 42, "Daily coins")
    vip.words("vip_TowerTaskFree", 200, 42, "Tower tasks")
    vip.words("ui_chongzhi", 130, 38, "Top Up")
