from baker.layout import *

# The opening moves the logo and the three buttons in from these places off the screen.
ui = Layout("TitleLayer")
ui.sprite("spBackground", "png/title.jpg", anchor=(0, 0), scale=0.5, opacity=0)
ui.sprite("sprHeadDes1", "title_birds", (620, 340), visible=False)
ui.sprite("sprHeadDes2", "title_banner", (132, 130), anchor=(0.5, 0.3), visible=False)
ui.sprite("sprStar", "title_star", (458, 370), visible=False)
ui.sprite("sprOh", "title_motto", (350, 26), visible=False)
ui.sprite("sprLumenhollow", "logo", (-360, 356), 340, anchor=(0, 0.5))
for item, picture, y in [
    ("mitLogin", "title_login", 200),
    ("mitRegister", "title_register", 110),
    ("mitOneButtonRegisterSelected", "title_quick", 25),
]:
    ui.item(item, picture, (930, y))
ui.item("mitSkip", "title_sound", (716, 450))
ui.item("mitMoreGameSelected", "title_exit", (768, 450))
ui.button("mitSkipAnimation", (640, 450), "SkipAnimationBMF", "wood", "small")
ui.item("mitSprCloseNewPlayerLayer", visible=False)
