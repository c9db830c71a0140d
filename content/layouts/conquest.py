"""The conquest: the map of the states, the window of one state with its tabs, the purchase of soldiers, the face-off
before an attack on a state and its hero picker."""

from baker.layout import *
from content.layouts.face_off import (
    BUTTONS,
    INFO,
    NICKNAME,
    OURS,
    PORTRAIT,
    PRE_FIGHT_PICKER,
    THEIRS,
    food,
    hero_picker,
    soldiers,
    stage,
    tools,
    words,
)

# The map. Each state's overlay covers the whole map, and its icon and owner take map coordinates inside it.
ui = Layout("AskTripodMapLayer")
ui.sprite("spr_bg", "png/conquest_map.jpg", (400, 240))
ui.sprite("spr_city", "z_01_01", (0, 0), anchor=(0, 0))
ui.sprite("spr_city_icon", "u_02_303")
ui.bitmap("label_city_owner", size=17)
ui.bitmap("bmf_back", size=20, font=CAPTION_FONT)
ui.item("mis_back", "button_wood", (728, 452))

# The window of a state and its two tabs.
WINDOW = Box(16, 8, 768, 430)
ui = Layout("AskTripodContainerLayer")
frame = ui.dialog("scale9SpriteBg", WINDOW)
# The tabs carry their words.
for name, x in (("mis_asktripod_menu_item", 112), ("mis_forging_menu_item", 262)):
    ui.item(name, name.replace("mis_", "conquest_tab_").removesuffix("_menu_item"), (x, WINDOW.top + 15))
ui.close("mis_back", frame)

# The state's own tab, in six sets: hero, description, purchase, formation, hints and the attack button.
HERO = Box(34, 24, 252, 396)
UPPER = Box(300, 246, 466, 174)
FORMATION = Box(300, 24, 300, 212)
CELL = 50
COLUMNS, ROWS = (362, 450, 538), (206, 136, 66)

ui = Layout("AskTripodLayer")
ui.inner("scale9sprite_bg", HERO)
head = (HERO.centre[0], 348)
ui.sprite("sprite_hero_head_icon", "no_hero", head, 96)
ui.sprite("sprite_color_shade", "quality_1", head, 100)
ui.sprite("sprite_hero_frame", "card_frame", head, 106)
ui.sprite("sprite_hero_name_background", "hero_name_plate", (head[0], 284), (150, 26))
ui.text("label_hero_name", (head[0], 284), 18, bold=True)
rows = Box(HERO.left + 16, 126, HERO.width - 32, 140).rows(6)
for (caption, value), row in zip(
    (
        ("bmf_hero_level_name", "bmf_hero_level_number"),
        ("bmf_hero_con_name", "label_hero_con_number"),
        ("bmf_hero_int_name", "label_hero_int_number"),
        ("bmf_hero_str_name", "label_hero_str_number"),
        ("bmf_hero_sp_name", "lable_hero_sp_number"),
        ("bmf_hero_soldier_number_name", "label_hero_soldier_number_number"),
    ),
    rows,
):
    ui.bitmap(caption, row.at(0, 0.5), 17, CAPTION_FONT, align="left")
    if value.startswith("bmf"):
        ui.bitmap(value, row.at(1, 0.5), 19, align="right")
    else:
        ui.text(value, row.at(1, 0.5), 18, VALUE, align="right", bold=True)
ui.sprite("sprite_coin", "icon_coin", (HERO.left + 30, 104), 24)
ui.text("label_coin_number", (HERO.left + 48, 104), 19, VALUE, align="left", bold=True)
for (caption, value), y in (
    (("lable_soldier_atk_addition_name", "lable_soldier_atk_addition_rate"), 108),
    (("lable_soldier_surival_name", "lable_soldier_survival_rate"), 86),
):
    ui.bitmap(caption, (HERO.left + 16, y), 16, CAPTION_FONT, align="left")
    ui.text(value, (HERO.right - 16, y), 18, GOOD, align="right", bold=True)
ui.button("mis_detect", (head[0], 50), "bmf_detect")
ui.button("mis_selected_hero", (head[0], 50), "bmf_selected_hero", "blue")

ui = Layout("AskTripodLayer", 1)
ui.inner("scale9sprite_introduce_background", UPPER)
ui.bitmap("bmf_introduce_title", UPPER.at(0.5, 1, dy=-20), 22)
ui.text("lable_owner_text", (UPPER.left + 20, UPPER.top - 48), 18, align="left")
ui.text("lable_owner_name", (UPPER.left + 110, UPPER.top - 48), 18, VALUE, align="left", bold=True)
ui.text(
    "lable_city_description",
    Box(UPPER.left + 18, UPPER.bottom + 8, UPPER.width - 36, 100),
    17,
    align="left",
    valign="top",
)

ui = Layout("AskTripodLayer", 2)
ui.inner("scale9sprite_buy_soldier_background", UPPER)
for stem, plate, x in (
    ("heavyarmedinfantry", "sprite_heavyarmedinfantry_name_background", 378),
    ("marksman", "sprite_marksman_background", 533),
    ("palaceguard", "sprite_palaceguard_name_background", 688),
):
    icon = (x - 24, 362)
    ui.sprite(f"sprite_{stem}_icon", "soldier_14", icon, 64)
    ui.sprite(f"sprite_{stem}_shade", "quality_1", icon, 68)
    ui.sprite(f"sprite_{stem}_frame", "card_frame", icon, 72)
    ui.bitmap(f"bmf_{stem}_number", (x + 16, 362), 20, align="left")
    ui.sprite(plate, "hero_name_plate", (x, 304), (128, 24))
    ui.text(f"lable_{stem}_name", (x, 304), 16, bold=True)
    ui.button(f"mis_buy_{stem}", (x, 268), f"bmf_buy_{stem}", size="small")

ui = Layout("AskTripodLayer", 3)
ui.inner("scale9sprite_phalanx_background", FORMATION)
ui.strings(x=COLUMNS[0], dx=COLUMNS[1] - COLUMNS[0], y=ROWS[0], dy=ROWS[0] - ROWS[1])
ui.sprite("sprite_phalanx_hero_head_icon", "no_hero", size=CELL, anchor=(0.5 - 8 / CELL, 0.5 - 18 / CELL))
ui.sprite("sprite_phalanx_hero_color_shade", "quality_1", (70, 70), 146)
ui.sprite("sprite_phalanx_hero_frame", "card_frame", (70, 70), 150)
ui.item("mis_phalanx")
# In the cell's own coordinates.
ui.sprite("sprite_phalanx_color_shade", "quality_1", (CELL / 2, CELL / 2), CELL + 2, z=1)
ui.sprite("sprite_phalanx_frame", "card_frame", (CELL / 2, CELL / 2), CELL + 6, z=1)
ui.sprite("sprite_phalanx_name_background", "hero_name_plate", (CELL / 2, -6), (84, 16), z=2)
ui.text("label_phalanx_name", (CELL / 2, -6), 12, bold=True, z=3)

ui = Layout("AskTripodLayer", 4)
ui.text("label_phalanx_description1", Box(614, 132, 150, 96), 17, align="left", valign="top")
ui.text("label_phalanx_description2", Box(614, 30, 150, 96), 17, MUTED, align="left", valign="top")

ui = Layout("AskTripodLayer", 5)
ui.button("mis_fight_button", (684, 78), "bmf_fight_button", "red", "large")

# The purchase of soldiers. The slider's place is fixed.
ui = Layout("AskTripodBuySoldierLayer")
frame = ui.dialog("scale9sprite_buy_soldier_background", Box(130, 28, 560, 412))
well = ui.inner("scale9sprite_buy_soldier_background_inside", Box(152, 214, 516, 204)).box
picture = (262, 340)
ui.sprite("sprite_soldier_icon", "soldier_14", picture, 110)
ui.sprite("sprite_soldier_color_shade", "quality_1", picture, 116)
ui.sprite("sprite_soldier_frame", "card_frame", picture, 122)
ui.sprite("sprite_soldier_name_backgrond", "hero_name_plate", (262, 248), (170, 28))
ui.text("lable_soldier_name", (262, 248), 19, bold=True)
for (caption, value), row in zip(
    (
        ("bmf_life_name", "lable_life_number"),
        ("bmf_atk_name", "lable_atk_number"),
        ("bmf_def_name", "lable_def_number"),
        ("bmf_soldier_number_name", "lable_soldier_number_number"),
    ),
    Box(386, 236, 262, 160).rows(4),
):
    ui.bitmap(caption, row.at(0, 0.5), 18, CAPTION_FONT, align="left")
    ui.text(value, row.at(1, 0.5), 19, VALUE, align="right", bold=True)
ui.bitmap("bmf_buy_soldier_number_name", (160, 184), 18, CAPTION_FONT, align="left")
ui.text("lable_buy_soldier_number_number", (370, 184), 20, VALUE, align="right", bold=True)
ui.bitmap("bmf_cost_name", (160, 140), 18, CAPTION_FONT, align="left")
ui.sprite("sprite_cost_icon", "icon_coin", (268, 140), 24)
ui.text("lable_cost_number", (370, 140), 20, VALUE, align="right", bold=True)
for side, x in (("left", 404), ("right", 652)):
    ui.sprite(f"sprite_{side}_background", "glow", (x, 140.5), 44, opacity=70)
    ui.item(f"mis_{side}_button", "arrow_right", (x, 140.5), size=30)
    ui.sprite(f"sprite_{side}_button", "arrow_right", size=30)
    ui.sprite(f"sprite_{side}_button_selected", "arrow_right", size=30)
ui.button("mis_cancel_buy_soldier", (300, 68), "bmf_cancel_buy_soldier", "wood")
ui.button("mis_buy_soldier", (540, 68), "bmf_buy_soldier")

# The face-off before an attack on a state, in three sets: the frame and buttons, the attacker and the protector.
ui = Layout("AskTripodPreFightingLayer")
stage(ui, "scale9sprite_background", "scale9sprite_inside", "mis_close")
ui.sprite("sprite_title_icon", "duel_crest", (400, 440))
tools(ui, ("mis_recover", "bmf_recover"), ("mis_edit", "bmf_edit"), ("mis_selected_hero", "bmf_selected_hero"))
ui.button("mis_start_fighting", (660, BUTTONS), "bmf_start_fighting", "red", "large")
food(ui, "bmf_need_food", "sprite_need_food", "label_need_food_number")

for index, who, side, x in ((1, "my", "ours", OURS), (2, "protect", "enemy", THEIRS)):
    ui = Layout("AskTripodPreFightingLayer", index)
    ui.sprite(f"sprite_{who}_hero_icon", "no_hero", (x, PORTRAIT))
    ui.sprite(f"sprite_{who}_hero_frame", f"duel_frame_{side}", (x, PORTRAIT))
    ui.sprite(f"sprite_{who}_player_name_background", f"duel_name_{side}", (x, NICKNAME))
    ui.text(f"label_{who}_player_name", (x, NICKNAME + 1), bold=True)
    ui.sprite(f"sprite_{who}_hero_name_background", "duel_info", (x, INFO))
    ui.text(f"label_{who}_hero_name", (x, INFO + 1), bold=True)
    soldiers(ui, x, f"bmf_{who}_hero_soldier_number_name", f"label_{who}_hero_soldier_number")
words(ui, "sprite_protect_hero_word_background", "label_protect_hero_word")

# The hero picker: the same look as the campaign's.
hero_picker("AskTripodPreFightingSelectedHeroLayer", *PRE_FIGHT_PICKER, scale=0.643)
