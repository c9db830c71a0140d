from baker.layout import *

TILE_STEP, TILE_Y = 80, 266

ui = Layout("DailyRewardLayer")
frame = Box(120, 34, 560, 410)
ui.titled_dialog("pBG", frame)
well = ui.inner("pBG2", Box(144, 122, 512, 218)).box
ui.title("pBMFontTitle", frame)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
ui.button("pReceiveMenuItem", (400, 86), "pBMFontReceive", size="large")

ui.sprite("sprIcon", "salary_seal", (182, 376), size=56)
ui.bitmap("pBMFontSalaryTip", (220, 376), 22, align="left")
ui.sprite("sprSalary", "icon_gold", (552, 376), size=36)
ui.text("pTtfSalary", (574, 376), 24, VALUE, "left", bold=True)

ui.bitmap("pBMFontDailyRewardTip", well.at(0.5, 1, dy=-19), 18, WHITE_FONT)
ui.constants(sprFramePosParamA=194 - TILE_STEP, sprFramePosParamB=TILE_STEP, sprFramePosParamC=TILE_Y)
ui.sprite("sprFrame", "salary_tile")
ui.sprite("sprVipFrame", "salary_tile", (606, TILE_Y))
# On a tile.
for name in ("sprRewardIcon", "sprVipIcon"):
    ui.sprite(name, None, (35, 35), scale=1.14, color="gray")
ui.bitmap("pBMFontTip", (0, -13), 16, WHITE_FONT)
ui.sprite("sprVipIcon2", None, (0, -13))
ui.border("pBorder", Box(0, 0, 72, 72), z=1)

# The code puts the descriptions' top-left corners at (248, 168) and (406, 168).
ui.sprite("sprRewardBG", "salary_gifts", (397, 164))
ui.text("pTtfTip1", (248, 181), 15, VALUE, "left", bold=True)
ui.text("pTtfTip2", (406, 181), 15, VALUE, "left", bold=True)
