"""The bag window, its four pages and the list of gains."""

from baker.layout import *

# The window reaches up behind its tabs, so that nothing of the city shows between them.
FRAME = Box(30, 10, 740, 452)
TABS_Y = 434
GRID = Box(71, 120, 358, 292)  # four by three cells of 72 x 84, 14 and 10 apart
CELL = (72, 84)
ICON = (28, 28)  # the middle of a cell's picture, in the cell


def window():
    ui = Layout("BagLayer")
    frame = ui.dialog("scale9SpriteBg", FRAME)
    ui.inner("scale9SpriteLeft", Box(42, 24, 418, 386))
    ui.inner("scale9SpriteRight", Box(468, 24, 290, 386))
    ui.nine_slice("scale9SpriteRightInside", "cell", Box(480, 124, 266, 236))
    ui.nine_slice("pageIndexBgSprite", "value_plate", Box(334, 42, 80, 26))
    ui.menu("menu")
    # The tabs carry their words.
    for index, (name, picture) in enumerate(
        (
            ("misAllProAndEquAndTreLayerMenuItem", "bag_tab_all"),
            ("misPropsMenuItem", "bag_tab_props"),
            ("misEquipmentMenuItem", "bag_tab_equipment"),
            ("misTreasureMenuItem", "bag_tab_treasure"),
        )
    ):
        ui.item(name, picture, (110 + 118 * index, TABS_Y))
    ui.close("miscloseMenuItem", frame)


def cell_parts(ui, stems, empty):
    """A cell's pictures, in the coordinates of its picture, which the page places; `empty` for a page that also shows
    empty and locked cells."""
    for stem in stems:
        ui.sprite(f"{stem}Bg", "slot")
        ui.sprite(stem, None, ICON)
        ui.sprite(f"{stem}Cover", "quality_1", ICON)
    if empty:
        ui.sprite("sprBg", "slot")
        ui.sprite("sprSpace", "bag_space", ICON)
        ui.sprite("sprLock", "icon_lock", ICON, size=24, opacity=220)
    ui.sprite("nameBackground", "short_name_plate", (28, -12), size=(68, 20), color=ITEM_PLATE)
    ui.text("labelName", (28, -12), 12, bold=True)
    ui.bitmap("labelNum", (53, 9), 17, WHITE_FONT, align="right", z=2)


def page(screen, stems, buttons, counts):
    ui = Layout(screen)
    ui.sprite("sprLeft", "arrow_left", (56, 266), size=26)
    ui.sprite("sprRight", "arrow_right", (444, 266), size=26)
    ui.constants(
        show_range_x=GRID.left,
        show_range_y=GRID.top,
        show_range_width=GRID.width,
        show_range_height=GRID.height,
        container_width=CELL[0],
        container_height=CELL[1],
    )
    cell_parts(ui, stems, counts)
    ui.border("soldierSelected", Box.around((0, 0), 64, 64))
    if counts:
        ui.text("CurrentCapacityLabel", (64, 55), 16, MUTED, align="left")
        ui.text("alreadyUseLabel", (236, 55), 17, VALUE, align="right")
        ui.text("slashLabel", (244, 55), 17, VALUE, label="/")
        ui.text("couldUseLabel", (252, 55), 17, VALUE, align="left")
    ui.bitmap("pageIndexLabel", (372, 55), 18, WHITE_FONT, align="right")
    ui.bitmap("pageIndexRightLabel", (374, 55), 18, WHITE_FONT, align="left", label="/10" if counts else "/1")

    # The detail of the chosen cell; a rich description stands on (502, 301).
    ui.sprite("picBgSprite", "slot", (520, 382))
    ui.sprite("picSprite", None, (520, 382))
    ui.nine_slice("nameBackgroundSprite", "name_plate", Box(556, 368, 190, 28), color=ITEM_PLATE)
    ui.text("nameLabel", (651, 382), 16, bold=True)
    ui.text("introduceLabel", Box(494, 134, 246, 218), 14, align="left", valign="top")
    ui.menu("menu")
    for index, (name, caption) in enumerate(buttons):
        ui.button(
            name,
            ((548, 78), (682, 78))[index % 2],
            caption,
            "jade" if caption != "discardLabel" else "red",
            "small",
            visible=False,
        )
    return ui


def gains():
    ui = Layout("GetRewardsLayer")
    # Its window stands over others, so its title sits on a ribbon of its own frame.
    box = Box(170, 104, 460, 276)
    ui.titled_dialog("scale9SpriteBg", box)
    ui.inner("scale9SpriteInside", Box(196, 176, 408, 134))
    for number in (1, 2):
        ui.title(f"bigTitleBMF_{number}", box)
        ui.text(f"littleTitleLabel_{number}", (400, 330), 17, width=380)
    ui.sprite("sprLeft", "arrow_left", (210, 244), size=24)
    ui.sprite("sprRight", "arrow_right", (590, 244), size=24)
    row = Box(221, 176, 358, 120)
    ui.constants(
        show_range_x=row.left,
        show_range_y=row.top,
        show_range_width=row.width,
        show_range_height=row.height,
        pic_width=CELL[0],
        pic_height=CELL[1],
    )
    ui.sprite("sprItemPicture", None, anchor=(0, 0))
    ui.sprite("sprItemFrame", "quality_1", anchor=(0, 0))
    ui.sprite("sprItemBg", "glow", ICON, size=64, opacity=70, z=-1)
    ui.sprite("nameBackground", "short_name_plate", (28, -12), size=(68, 20), color=ITEM_PLATE)
    ui.text("labelName", (28, -12), 12, bold=True)
    ui.bitmap("labelNum", (28, 9), 15, WHITE_FONT, z=2)
    ui.menu("menu")
    ui.button("misOkMenuItem", (400, 140), "OKLabel")


window()
page(
    "AllProAndEquAndTreLayer",
    ("sprItem", "sprEquipment", "sprTreasure"),
    (
        ("misuseMenuItem", "useLabel"),
        ("misdiscardMenuItem", "discardLabel"),
        ("misSellMenuItem", "sellLabel"),
        ("misTakeApartMenuItem", "takeApartLabel"),
    ),
    True,
)
page("PropsLayer", ("sprItem",), (("misuseMenuItem", "useLabel"), ("misdiscardMenuItem", "discardLabel")), False)
page("TreasureLayer", ("sprTreasure",), (("misdiscardMenuItem", "discardLabel"),), False)
page(
    "EquipmentLayer",
    ("sprEquipment",),
    (("misdiscardMenuItem", "discardLabel"), ("misTakeApartMenuItem", "takeApartLabel")),
    False,
)
gains()
