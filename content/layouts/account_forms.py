"""The forms for names and passwords. The code puts each input at a fixed point, and the rest is arranged around those."""

from baker.layout import *
from content.art.shared.faces import Face


def form(screen, bottom, top, title, painted_title=None, paint=lambda face: None):
    """A form's background carries its ribbon, and the title's words where the form has no title label."""
    ui = Layout(screen)
    panel = Box(160, bottom, 480, top - bottom)
    face = Face(panel, ribbon_width=320, title=painted_title)
    paint(face)
    ui.nine_slice("scale9SpriteBg", face.declare(f"png/{screen}_panel.png"), face.box)
    if title:
        ui.title(title, panel, 24)
    ui.menu("menu")
    return ui


def lines(face, box, words, size, colour):
    """Words of plain lettering, line by line, centred in the box."""
    for index, line in enumerate(words):
        face.words(box.at(0.5, 0.5, dy=(len(words) - 1 - 2 * index) * size * 0.65), line, size, colour, None)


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


STRIP = Box(188, 52, 424, 62)


def platform_strip(face):
    face.well(STRIP)
    lines(face, Box(196, 54, 92, 58), ["Or use a linked", "service"], 15, MUTED)


ui = form("LoginLayer", 24, 356, "TitleLabel", paint=platform_strip)
name_and_password(ui)
ui.item("mitPassword", "text_link", (494, 196))
buttons(ui, 152, "CancelLabel", "LoginLabel", "mitLogin")
for index, (item, platform) in enumerate(
    [("Xinlangweibo", 1), ("Gantanhao", 4), ("Renren", 2), ("Facebook", 0), ("Gree", 3), ("Kaixinwang", 5)]
):
    ui.item(f"mit{item}", f"platform_{platform}", (316 + 52 * index, STRIP.centre[1]))

QUICK_HINT = ["Keep these or type your own. Note them down:", "you will need them on another device."]
ui = form(
    "OneButtonRegistrationLayer",
    80,
    356,
    None,
    "Quick start",
    lambda face: lines(face, Box(190, 158, 420, 48), QUICK_HINT, 16, VALUE),
)
name_and_password(ui)
buttons(ui, 128, "CancelLabel", "LoginLabel", "mitLogin")

ui = form("RegistrationLayer", 86, 354, "TitleLabel")
row(ui, "sprUserName", (342, 273), "UserNameBMF1")
row(ui, "sprEmailBackground", (342, 228), "EmailBMF1", "EmailBMF2")
row(ui, "sprPasswordBackground", (342, 183), "PasswordBMF1", "PasswordBMF2")
buttons(ui, 136, "BackBMF", "RegisterBMF", "mitRegister")

RECOVERY_HINT = ["Enter your account name, and we will write to", "the e-mail address that you registered with."]
ui = form(
    "PasswordRecoveryLayer",
    130,
    376,
    "TitleBMF",
    paint=lambda face: lines(face, Box(196, 278, 408, 60), RECOVERY_HINT, 17, PLAIN),
)
row(ui, "sprEmailInput", (287, 240))
buttons(ui, 184, "CancelBMF", "SendPasswordBMF", "mitSendPassword")

ui = form("ResetPasswordLayer", 86, 386, None, "Change password")
ui.bitmap("CurrentAccoutBMF", (320, 327), 19, align="right", z=1)
ui.text("CurrentAccoutLabel", Box(342, 313, 270, 28), 20, align="left")
row(ui, "sprOldPasswordBackground", (342, 273), "OldPasswordBMF1", "OldPasswordBMF2")
row(ui, "sprNewPasswordBackground", (342, 228), "NewPasswordBMF1")
row(ui, "sprNewPassWordConfirmBackground", (342, 183), "NewPassWordConfirmBMF")
buttons(ui, 136, "BackBMF", "RegisterBMF", "mitRegister")
