from baker.layout import *

ROW_Y, STEP = 38, 61
SKILLS_X, COMMANDS_X = 411, 668

ui = Layout("FightMessageLayer")
ui.nine_slice("barTool", "panel_wood", Box(-12, -12, 824, 93))
ui.menu("mnuToolBar", z=3, enabled=False)

portrait = (42, ROW_Y + 2)
ui.item("itmPortrait", at=portrait, scale=0.5)
ui.sprite("sprPortraitNormal")
ui.sprite("sprPortraitSelected", color="#a6a6a6")
ui.sprite("sprPortraitBg", "card_frame", portrait, size=78)
ui.sprite("sprHeroNameBg", "hero_plate", (181, ROW_Y), z=1)
ui.text("lbHeroName", (96, 59), 16, VALUE, align="left", bold=True, z=2)
for name, y, tone in (("Hp", 37, "red"), ("Sp", 18, "blue")):
    ui.bar(f"bar{name}", (194, y), 160, tone, z=2)
    ui.bitmap(f"lb{name}", (194, y), 13, WHITE_FONT, z=3)

ui.sprite("barSkillBg", "button_tray", (SKILLS_X, ROW_Y), z=1)
ui.sprite("sprSkillBg", "slot", z=2)
ui.item("itmSkillItem")
ui.progress("ptSkill", "button_sweep", radial=True, z=4)
ui.sprite("sprSkillMask", "quality_4", z=5)
ui.bitmap("lbSpConsume", (52, 11), 16, WHITE_FONT, align="right", color="#9fd4ff")
ui.border("drbSkillSelection", Box(0, 0, 58, 58), z=6, visible=False)

ui.sprite("barCommandBg", "button_tray", (COMMANDS_X, ROW_Y), z=1)
for entry, picture in (("Backward", "backward"), ("Forward", "forward"), ("Spread", "spread"), ("StandBy", "stand_by")):
    ui.item(f"itm{entry}", f"command_{picture}")
ui.progress("ptCommand", "button_sweep", radial=True, z=4)
ui.sprite("sprTutorialCircle", "u_01_266", (COMMANDS_X - STEP / 2, ROW_Y), z=7, visible=False)

for side, picture, x in (("Offence", "offence", 295), ("Deffence", "defence", 505)):
    ui.sprite(f"bar{side}NameBg", f"army_plate_{picture}", (x, 456))
    ui.text(f"lb{side}Name", (x, 468), 16, bold=True, z=1)
    ui.bitmap(f"lb{side}SoldierCountTitle", (x - 2, 445), 14, CAPTION_FONT, align="right", z=1)
    ui.bitmap(f"lb{side}SoldierCount", (x + 6, 445), 17, align="left", z=1)
ui.sprite("sprTwoBlade", "two_blades", (400, 452), z=2)

ui.menu("mnuFightGlobalState")
ui.item("itmFightGlobalState")
ui.border("drbFightGlobalStateSelection", Box(0, 0, 34, 34), z=1, visible=False)
details = Box(6, 358, 270, 70)
ui.sprite("sprFightGlobalStateBg", "state_details", details, z=1, visible=False)
ui.text("lbFightGlobalStateName", details.at(0, 1, 12, -16), 16, VALUE, align="left", bold=True, z=2, visible=False)
ui.text("lbFightGlobalStateDescribe", details.inset(12, 27, 3), 14, align="left", valign="top", z=2, visible=False)
ui.text("lbPromptMessage", (400, 360), 20, BAD, visible=False)

ui.constants(
    skill_pos_x=SKILLS_X - 1.5 * STEP,
    skill_pos_dx=STEP,
    skill_pos_y=ROW_Y,
    cmd_pos_x=COMMANDS_X - 1.5 * STEP,
    cmd_pos_dx=STEP,
    cmd_pos_y=ROW_Y,
    fgs_pos_x=24,
    fgs_pos_dx=37,
    fgs_pos_y=456,
)
