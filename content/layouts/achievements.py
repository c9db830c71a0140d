"""The achievement screen and its two lists."""

from baker.layout import *

ROW = (304, 60)
# The code indents the rows by 14.
LIST = Box(82, 50, ROW[0] + 2 * 14, 342)
DETAILS = Box(422, 34, 296, 374)
DEED = Box(430, 240, 280, 160)
REWARD = Box(430, 42, 280, 190)
FIRST_ROW = Box(LIST.left + 14, LIST.top - 67, *ROW)

# The window reaches up behind its tabs, which carry their words, and their counts at their right ends.
ui = Layout("AchievementLayer")
frame = ui.dialog("scale9SpriteBg", Box(58, 10, 684, 462))
TABS_Y = 446
ui.inner("scale9SpriteLeft", LIST.inset(0, -16))
ui.inner("scale9SpriteRight", DETAILS)
for name, title, box in (("Top", "Description", DEED), ("Bottom", "Reward", REWARD)):
    ui.nine_slice(f"scale9SpriteRight{name}", "cell_headed", box)
    ui.bitmap(f"AchieveMent{title}Label", box.at(0.5, 1, dy=-21), 20)
for x, name in ((162, "Road"), (314, "Fight")):
    ui.item(f"misAchievement{name}MenuItem", f"deed_tab_{name.lower()}", (x, TABS_Y))
    ui.bitmap(f"{name.lower()}RewardNum", (x + 58, TABS_Y + 1), 18, z=1)
ui.close("misCloseMenuItem", frame)

for name in ("Road", "Fight"):
    ui = Layout(f"Achievement{name}Layer")
    ui.sprite("sprLeft", "arrow_up", LIST.at(0.5, 1, dy=5), size=24)
    ui.sprite("sprRight", "arrow_down", LIST.at(0.5, 0, dy=-5), size=24)
    ui.text("DescriptionLabel", DEED.inset(16, 40, 42), 19)
    ui.pair("TotalProgressTextLabel", "AlredyProgressLabel", Box(DEED.left + 18, DEED.bottom + 10, DEED.width - 36, 28))
    ui.text("AchievementDescriptionLabel", Box(REWARD.left + 18, REWARD.bottom + 66, 160, 78), 18, VALUE, "left", "top")
    claim = ui.button("misGetRewardMenuItem", REWARD.at(0.5, 0, dy=34), visible=False)
    ui.caption("GetRewardLabel", claim, child=False, visible=False)
    # The reminder's title, at the top of the message dialog's well, over the message.
    ui.bitmap("useLabel", (400, 332), 20)

    ui = Layout(f"Achievement{name}Layer", 1)
    ui.slide_list(LIST, ROW)
    ui.sprite("LeftBGSprite", "deed_row", anchor=(0, 0))
    ui.sprite("GoldFrameSprite", f"deed_medal_{name.lower()}", (34, 30))
    ui.text("AchievementLabel", (68, 40), 19, align="left", bold=True)
    ui.text("LevelLabel", (68, 18), 15, MUTED, "left")
    ui.sprite("CompleteSprite", "deed_complete", (270, 30))
    ui.sprite("AlreadyGetRewardSprite", "deed_claimed", (270, 30))

    ui = Layout(f"Achievement{name}Layer", 2)
    ui.border("dynRectBorderTest", Box(0, 0, *ROW), z=1)
