from baker.draw import BLUE, JADE, ORANGE, RED, icon_plate
from baker.layout import *
from content.art.shared.faces import Face, well_face
from content.art.shared.panels import parchment

ui = Layout("SettingLayer")
PANEL = Box(36, 18, 728, 426)
TIP = Box(150, 46, 244, 114)
# The panel carries the parchment under the tip.
face = Face(PANEL)
face.add(TIP.centre, parchment(*TIP.size), TIP.size)
frame = ui.nine_slice("scale9SpriteBg", face.declare("png/settings_panel.png"), PANEL)
ui.sprite("titleSprite", face.declare_ribbon("png/settings_title.png", "Settings"), PANEL.at(0.5, 1, dy=-4))
ui.close("miscloseMenuItem", frame)

general = Box(62, 172, 332, 236)
# The well carries each setting's sign.
signs = well_face(general)
SETTINGS = [
    ("Music", ("musical-notes", BLUE), None, None),
    ("ResetPassword", ("key", ORANGE), "ResetPasswordBMF", "blue"),
    ("Account", ("visored-helm", JADE), "AccountBMF", "blue"),
    ("CloseGame", ("exit-door", RED), "CloseGameBMF", "red"),
]
for (name, (emblem, colour), caption, tone), row in zip(SETTINGS, general.inset(10, 6).rows(4)):
    signs.add(row.at(0, 0.5, 24), icon_plate(emblem, colour, 42), (42, 42))
    ui.bitmap(f"{name}Label", row.at(0, 0.5, 58), 20, align="left")
    at = row.at(1, 0.5, -46)
    if caption:
        ui.button(f"mis{name}MenuItem", at, caption, tone, "small")
    else:
        switch = ui.item("misMusicMenuItem", "button_wood_small", at, "button_jade_small")
        ui.caption("MusicCloseBMF", switch, 16)
        ui.caption("MusicOpenBMF", switch, 16)

ui.nine_slice("scale9SpriteInside", signs.declare("png/settings_general.png"), general)
ui.sprite("peopleSprite", "guide", (106, 44), 74, anchor=(0.5, 0))
ui.text("TipLabel", Box(166, 52, 214, 102), 16, DARK, align="left")

platforms = ui.inner("scale9SpriteCenter", Box(406, 46, 332, 362)).box
PLATFORMS = [
    ("SINA", "SINA", 1),
    ("ME2DAY", "ME2DAY", 4),
    ("RENREN", "RENREN", 2),
    ("FACEBOOK", "FACEBOOK", 0),
    ("GRAY", "GREE", 3),
    ("KAIXIN", "KAIXIN", 5),
]
for (stem, item_stem, platform), row in zip(PLATFORMS, platforms.inset(8, 6).rows(6)):
    ui.sprite(f"{stem}BgSprite", "setting_row", row)
    ui.sprite(f"{stem}Sprite", f"platform_{platform}", row.at(0, 0.5, 28), z=1)
    ui.text(f"{stem}Label", Box(row.left + 60, row.bottom + 4, 160, row.height - 8), 17, align="left", z=1)
    item = ui.item(f"mis{item_stem}MenuItem", "button_jade_small", row.at(1, 0.5, -50), "button_red_small")
    ui.caption(f"{item_stem}OpenBMF", item, 16)
    ui.caption(f"{item_stem}CloseBMF", item, 16)
