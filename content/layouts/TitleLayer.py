from baker.layout import *

# The opening moves the logo and the three buttons in from these places off the screen.
ui = Layout("TitleLayer")
ui.sprite("spBackground", "png/title.jpg", anchor=(0, 0), scale=0.5, opacity=0)
ui.sprite("sprHeadDes1", "title_birds", (620, 340), visible=False)
ui.sprite("sprHeadDes2", "title_banner", (132, 130), anchor=(0.5, 0.3), visible=False)
ui.sprite("sprStar", "title_star", (458, 370), visible=False)
motto = ui.sprite("sprOh", "title_motto", (350, 26), visible=False)
ui.bitmap("MottoBMF", motto, 19, parent=motto)
ui.sprite("sprLumenhollow", "logo", (-360, 356), 340, anchor=(0, 0.5))
for item, label, picture, y, size in [
    ("mitLogin", "LoginBMF", "title_login", 200, 28),
    ("mitRegister", "RegisterBMF", "title_register", 110, 28),
    ("mitOneButtonRegisterSelected", "QuickRegisterBMF", "title_quick", 25, 22),
]:
    ui.caption(label, ui.item(item, picture, (930, y)), size)
ui.item("mitSkip", "title_sound", (716, 450))
ui.item("mitMoreGameSelected", "title_exit", (768, 450))
ui.button("mitSkipAnimation", (640, 450), "SkipAnimationBMF", "wood", "small")
ui.item("mitSprCloseNewPlayerLayer", visible=False)
