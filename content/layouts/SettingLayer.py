from baker.layout import *

ui = Layout("SettingLayer")
frame = ui.dialog("scale9SpriteBg", Box(36, 18, 728, 426))
ui.ribbon("titleSprite", frame)
ui.title("TitleBMF", frame)
ui.close("miscloseMenuItem", frame)

general = ui.inner("scale9SpriteInside", Box(62, 172, 332, 236)).box
SETTINGS = [
    ("Music", "sound", None, None),
    ("ResetPassword", "password", "ResetPasswordBMF", "blue"),
    ("Account", "account", "AccountBMF", "blue"),
    ("CloseGame", "exit", "CloseGameBMF", "red"),
]
for (name, picture, caption, tone), row in zip(SETTINGS, general.inset(10, 6).rows(4)):
    ui.sprite(f"{name}Icon", f"setting_{picture}", row.at(0, 0.5, 24))
    ui.bitmap(f"{name}Label", row.at(0, 0.5, 58), 20, align="left")
    at = row.at(1, 0.5, -46)
    if caption:
        ui.button(f"mis{name}MenuItem", at, caption, tone, "small")
    else:
        switch = ui.item("misMusicMenuItem", "button_wood_small", at, "button_jade_small")
        ui.caption("MusicCloseBMF", switch, 16)
        ui.caption("MusicOpenBMF", switch, 16)

ui.nine_slice("scale9SpriteTip", "panel_parchment", Box(150, 46, 244, 114))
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
