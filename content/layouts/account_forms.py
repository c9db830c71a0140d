"""The forms for names and passwords. The code puts each input at a fixed point, and the rest is arranged around those."""

from baker.layout import *


def form(screen, bottom, top, title):
    ui = Layout(screen)
    frame = ui.dialog("scale9SpriteBg", Box(160, bottom, 480, top - bottom))
    ui.ribbon("sprTitleRibbon", frame)
    ui.title(title, frame, 24)
    ui.menu("menu")
    return ui


def row(ui, background, text_at, caption=None, note=None):
    x, y = text_at[0] - 10, text_at[1] + 12
    ui.sprite(background, "input_field", (x + 130, y))
    if caption:
        ui.bitmap(caption, (x - 12, y + (7 if note else 0)), 19, align="right", z=1)
    if note:
        ui.bitmap(note, (x - 12, y - 11), 13, WHITE_FONT, align="right", color=MUTED, z=1)


def buttons(ui, y, back, confirm, confirm_item):
    ui.button("mitBack", (310, y), back, "wood")
    ui.button(confirm_item, (490, y), confirm)


def name_and_password(ui):
    row(ui, "sprAccountInput", (330, 275), "AccoutLabel")
    row(ui, "sprPasswordInput", (330, 219), "PasswordLabel")


ui = form("LoginLayer", 24, 356, "TitleLabel")
name_and_password(ui)
link = ui.item("mitPassword", "text_link", (494, 196))
ui.text("ForgotPasswordLabel", link, 16, "#9fd0ff", parent=link)
buttons(ui, 152, "CancelLabel", "LoginLabel", "mitLogin")
strip = ui.inner("scale9SpritePlatforms", Box(188, 52, 424, 62)).box
ui.text("PlatformsLabel", Box(196, 54, 92, 58), 15, MUTED)
for index, (item, platform) in enumerate(
    [("Xinlangweibo", 1), ("Gantanhao", 4), ("Renren", 2), ("Facebook", 0), ("Gree", 3), ("Kaixinwang", 5)]
):
    ui.item(f"mit{item}", f"platform_{platform}", (316 + 52 * index, strip.centre[1]))

ui = form("OneButtonRegistrationLayer", 80, 356, "TitleLabel")
name_and_password(ui)
ui.text("HintLabel", Box(190, 158, 420, 48), 16, VALUE)
buttons(ui, 128, "CancelLabel", "LoginLabel", "mitLogin")

ui = form("RegistrationLayer", 86, 354, "TitleLabel")
row(ui, "sprUserName", (342, 273), "UserNameBMF1")
row(ui, "sprEmailBackground", (342, 228), "EmailBMF1", "EmailBMF2")
row(ui, "sprPasswordBackground", (342, 183), "PasswordBMF1", "PasswordBMF2")
buttons(ui, 136, "BackBMF", "RegisterBMF", "mitRegister")

ui = form("PasswordRecoveryLayer", 130, 376, "TitleBMF")
ui.text("HintLabel", Box(196, 278, 408, 60), 17)
row(ui, "sprEmailInput", (287, 240))
buttons(ui, 184, "CancelBMF", "SendPasswordBMF", "mitSendPassword")

ui = form("ResetPasswordLayer", 86, 386, "TitleBMF")
ui.bitmap("CurrentAccoutBMF", (320, 327), 19, align="right", z=1)
ui.text("CurrentAccoutLabel", Box(342, 313, 270, 28), 20, align="left")
row(ui, "sprOldPasswordBackground", (342, 273), "OldPasswordBMF1", "OldPasswordBMF2")
row(ui, "sprNewPasswordBackground", (342, 228), "NewPasswordBMF1")
row(ui, "sprNewPassWordConfirmBackground", (342, 183), "NewPassWordConfirmBMF")
buttons(ui, 136, "BackBMF", "RegisterBMF", "mitRegister")
