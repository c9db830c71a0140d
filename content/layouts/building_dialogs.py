"""The tavern, academy, barracks, training ground, garrison and hospital, and the list of cards."""

from baker import registry
from baker.draw import group
from baker.layout import *
from content.art.shared.faces import Face, well_face
from content.art.tables.portraits import SOLDIER_SIZE

# The modules of the frames that ornaments copy.
import content.art.city.dialogs  # noqa: F401, E402  isort:skip
import content.art.shared.icons  # noqa: F401, E402  isort:skip
import content.art.shared.panels  # noqa: F401, E402  isort:skip

LARGE, SMALL = 90, 76  # the sides of a list's cards
BANNER_WIDTH = 360


def frame_picture(name):
    return registry.frames[registry.frame_name(name)].value.picture


class BuildingLayout(Layout):
    """A panel under a building's banner. Its ornaments, the pictures and words that the dialog does not know, are
    painted into the panel and its wells, which finish() declares."""

    made = []
    # Captions that are font labels among the bitmap-font ones.
    FONT_CAPTIONS = {"pBMFontAtkAndDefCount"}

    def __init__(self, screen, box, banner, *wells, painted_banner=False, bitmap_captions=False):
        """A dialog that has no banner of its own gets its banner painted on its panel, where the sprite would stand.
        With `bitmap_captions` the captions of its figures are bitmap-font labels."""
        super().__init__(screen)
        self._screen = screen
        self._bitmap_captions = bitmap_captions
        panel = Face(box, ribbon_width=BANNER_WIDTH) if painted_banner else Face(box)
        if painted_banner:
            panel.shapes[-1] = group(frame_picture(f"banner_{banner}"), at=((box.width - BANNER_WIDTH) / 2, 0))
        self._faces = [("pBG", panel)] + [(f"pBG{n}", well_face(well)) for n, well in enumerate(wells, 2)]
        frame = self.nine_slice("pBG", self._path("pBG"), panel.box)
        for name, face in self._faces[1:]:
            self.nine_slice(name, self._path(name), face.box, parent=frame)
        if not painted_banner:
            self.sprite("sprBGHead", f"banner_{banner}", box.at(0.5, 1, dy=-4), z=2)
        self.menu("pMenu")
        self.close("pCancelMenuItem", box)
        BuildingLayout.made.append(self)

    def _path(self, name):
        return f"png/{self._screen}_{name}.png"

    def _face(self, at):
        """The picture that shows at a point: a well's, over the panel's."""
        return next(face for _, face in reversed(self._faces) if face.holds(at))

    def adorn(self, picture, at, size=None):
        """A frame drawn as a sprite of that size would show it."""
        drawn = frame_picture(picture)
        if isinstance(size, tuple):
            width, height = size
        else:
            width = size or drawn.width
            height = drawn.height * width / drawn.width
        self._face(at).add(at, drawn.resized(width, height), (width, height))

    def remark(self, lines, at, size=16, color=MUTED, align="centre"):
        """Plain words: centred line by line in a Box, or beginning at a point."""
        if isinstance(at, Box):
            for index, line in enumerate(lines):
                point = at.at(0.5, 0.5, dy=(len(lines) - 1 - 2 * index) * size * 0.65)
                self._face(point).words(point, line, size, color, None)
        else:
            self._face(at).words(at, lines[0], size, color, None, "start" if align == "left" else "middle")

    def heading(self, name, well, words=None):
        """On a band along the top of a well: a label, or words painted there."""
        at = well.at(0.5, 1, dy=-16)
        self.adorn("header", at, (min(well.width - 12, 420), 26))
        if name:
            self.bitmap(name, at, 18)
        else:
            self._face(at).words(at, words, 18)

    def finish(self):
        for name, face in self._faces:
            face.declare(self._path(name))

    def pair(self, caption, value, box, size=18, **common):
        if not self._bitmap_captions or caption in self.FONT_CAPTIONS:
            return super().pair(caption, value, box, size, **common)
        self.bitmap(caption, box.at(0, 0.5), size, WHITE_FONT, "left", **common)
        return self.text(value, box.at(1, 0.5), size, VALUE, align="right", **common)

    def figure(self, icon, caption, value, row, size=18):
        """An icon and a caption at the left of the row, and the value at its right."""
        self.adorn(icon, row.at(0, 0.5, dx=12), 24)
        self.pair(caption, value, Box(row.left + 32, row.bottom, row.width - 32, row.height), size)


def card(ui, side, icon, shade, plate, name, picture, plate_width=94, name_size=16, shade_at=None, shade_side=None):
    """The parts of a card, in its own coordinates; the grade's frame may lie elsewhere, on the card's holder."""
    middle = (side / 2, side / 2)
    ui.sprite(icon, picture, middle, side)
    ui.sprite(shade, "quality_1", shade_at or middle, shade_side or side + 1)
    ui.sprite(plate, "hero_name_plate", (side / 2, -15), (plate_width, 24))
    if name not in ui.entries:
        ui.text(name, (side / 2, -15), name_size, bold=True)


def card_border(ui, side, z=10):
    ui.border("pBorder", Box(0, 0, side + 2, side + 2), z=z)


def row_arrows(ui, well, y, left="sprArrowLeft", right="sprArrowRight", left_shown=True):
    """A row opens at its start: where the row leaves its left arrow to the layout, the layout hides it."""
    ui.sprite(left, "arrow_left", (well.left + 6, y), visible=left_shown)
    ui.sprite(right, "arrow_right", (well.right - 6, y))


def offer_controls(ui, strip, time_caption, time, detail, buy, buy_caption):
    """The strip that renews the offers, and the price and the button under the detail side."""
    y = strip.centre[1]
    ui.adorn("icon_time", (strip.left + 26, y))
    ui.text(time_caption, (strip.left + 48, y), align="left")
    ui.text(time, (strip.left + 176, y), 20, VALUE, align="left", bold=True)
    ui.sprite("sprMoneyIcon", "icon_cash", (strip.right - 326, y))
    ui.text("pTtfRefreshPrice", (strip.right - 308, y), 20, VALUE, align="left", bold=True)
    ui.caption("pBMFontRefreshButton", ui.button("pRefreshMenuItem", (strip.right - 210, y), tone="wood"), 18)
    ui.caption("pBMFontTreasureButton", ui.button("pTreasureMenuItem", (strip.right - 74, y), tone="blue"), 18)

    y = detail.bottom - 29
    ui.text("pBMFontRecruitPrice", (detail.left + 10, y), align="left")
    ui.sprite("sprPriceIcon", "icon_coin", (detail.left + 72, y))
    ui.text("pTtfPrice", (detail.left + 90, y), 20, VALUE, align="left", bold=True)
    ui.button(buy, (detail.right - 74, y), buy_caption)


def amount_controls(ui, well, count, price, button, button_caption):
    """The number, the slider and the price in a well, and the button under it."""
    top, middle, bottom = well.inset(14, 6).rows(3)
    ui.figure("icon_soldiers", *count, top)
    ui.slider("pSlider", middle, track="slider_bar")
    for name, picture in (("sprSlider1", "slider_bar"), ("sprSlider2", "slider_bar"), ("sprButton1", "slider_thumb")):
        ui.sprite(name, picture)
    for side, picture, across in (("Left", "minus", 0), ("Right", "plus", 1)):
        at = middle.at(across, 0.5, dx=14 - 28 * across)
        ui.sprite(f"spr{side}BG", "glow", at, 44, opacity=70)
        ui.item(f"p{side}MenuItem", picture, at)
    ui.sprite("sprCoinIcon", "icon_coin", bottom.at(0, 0.5, dx=12), 24)
    ui.pair(*price, Box(bottom.left + 32, bottom.bottom, bottom.width - 32, bottom.height))
    ui.button(button, well.at(0.5, 0, dy=-29), button_caption)


def soldier_figures(ui, well, owned):
    figures = [
        ("health", "pBMFontHp", "pTtfHp"),
        ("attack", "pBMFontAtk", "pTtfAtk"),
        ("defence", "pBMFontDef", "pTtfDef"),
        ("prestige", *owned),
    ]
    for row, (icon, caption, value) in zip(well.inset(14, 6).rows(4), figures):
        ui.figure(f"icon_{icon}", caption, value, row)


def tavern():
    grid, detail, strip = Box(58, 64, 328, 268), Box(396, 94, 346, 238), Box(58, 340, 684, 56)
    ui = BuildingLayout("TavernDialog", Box(34, 12, 732, 422), "tavern", grid, detail, strip)
    offer_controls(
        ui, strip, "pBMFontRefreshTimeTip", "pBMFontRefreshTime", detail, "pRecruitMenuItem", "pBMFontRecruitButton"
    )
    ui.figure("icon_crown", "pBMFontHeroCountTip", "pBMFontHeroCount", Box(130, 34, 184, 26))

    ui.menu("pHeroMenu")
    ui.item("pMenuItem", "card_frame")
    ui.sprite("sprHeroBG", "card_well", (45, 45))
    card(ui, LARGE, "sprHeroIcon", "sprShade", "sprNameBG", "pTtfHeroName", "no_hero")
    ui.sprite("sprLock", "icon_lock", (45, 56), 34)
    ui.bitmap("pBMFontLimitLv", (45, 22), 16)
    card_border(ui, LARGE)

    ui.adorn("quality_1", (440, 293), 66)
    ui.sprite("sprIcon", "no_hero", (440, 293))
    ui.sprite("sprHeroNameBG", "header", (606, 308), (252, 30))
    ui.text("pTtfName", (606, 308), 22, bold=True)
    ui.figure("icon_book", "pTtfSkill", "pTtfSkillDescription", Box(484, 262, 244, 28))
    figures = [
        ("icon_health", "Hp"),
        ("recruit_strength", "Str"),
        ("recruit_intelligence", "Int"),
        ("recruit_vitality", "Vit"),
        ("icon_soldiers", "Lead"),
    ]
    for row, (icon, name) in zip(Box(410, 100, 318, 154).rows(5), figures):
        ui.figure(icon, f"pTtf{name}Mark", f"pTtf{name}", row)


def academy():
    grid, detail, strip = Box(86, 96, 306, 236), Box(402, 96, 312, 236), Box(86, 340, 628, 56)
    ui = BuildingLayout("AcademyDialog", Box(62, 18, 676, 416), "academy", grid, detail, strip)
    offer_controls(ui, strip, "pBMFontRefreshTime", "pTtfTime", detail, "pBuyMenuItem", "pBMFontBuyButton")
    ui.figure("icon_gift", "pBMFontBagCountTip", "pBMFontBagCount", Box(150, 54, 178, 26))

    ui.menu("pSkillBookMenu")
    ui.item("pMenuItem", "card_frame_small")
    ui.sprite("sprSkillBookBG", "card_well_small", (38, 38))
    card(ui, SMALL, "sprIcon", "sprShade", "sprSkillBookNameBG", "pTtfName", "no_skill", 90, 14)
    ui.sprite("sprLock", "icon_lock", (38, 48), 30)
    ui.text("pTtfLimitLv", (38, 18), 15, VALUE, bold=True)
    card_border(ui, SMALL)

    ui.sprite("sprNameBG", "header", (558, 316), (300, 26))
    ui.text("pTtfSelectBookName", (558, 316), 20, bold=True)
    ui.adorn("glow", (452, 254), 104)
    ui.sprite("sprSelectSkillBook", "no_skill", (452, 254), SMALL)
    ui.adorn("divider", (558, 172), 280)
    ui.remark(["A book goes into your bag. Teach it", "to a hero from that hero’s page."], Box(416, 104, 284, 58))


def barracks():
    ranks, figures, amount = Box(78, 50, 290, 314), Box(378, 226, 344, 138), Box(378, 102, 344, 116)
    ui = BuildingLayout(
        "SoldierDialog", Box(54, 26, 692, 378), "barracks", ranks, figures, amount, bitmap_captions=True
    )
    ui.heading(None, ranks, "Choose a rank")
    # A rank's card is its soldier's picture, shown at a card's side; what lies on it is placed in the picture's own
    # points, which the card's scale enlarges.
    ui.item("pSolderMenuItem", "soldier_11", size=SMALL)
    side, to_points = SOLDIER_SIZE, SOLDIER_SIZE / SMALL
    middle = (side / 2, side / 2)
    ui.sprite("sprShade", "quality_1", middle, side + 1)
    ui.sprite("sprFrame", "card_frame_small", middle, side)
    ui.sprite("pTtfNameBG", "hero_name_plate", (side / 2, -17), (110 * to_points, 24 * to_points))
    ui.text("pTtfName", (side / 2, -15), 16 * to_points, bold=True)
    ui.sprite("sprLock", "icon_lock", (side / 2, side / 2 + 12), 24 * to_points)
    # The level's two lines rise from their place, between the lock and the card's lower edge.
    ui.bitmap("pBMFontLv", (side / 2, side / 2 - 22), 12 * to_points, width=72 * to_points, anchor=(0.5, 0))
    card_border(ui, side, z=10000)
    soldier_figures(ui, figures, ("pBMFontCount", "pTtfCount"))
    amount_controls(
        ui,
        amount,
        ("pBMFontAddSoldierCount", "pTtfAddSoldierCount"),
        ("pBMFontTotalPrice", "pTtfTotalPrice"),
        "pAddSoldierMenuItem",
        "pBMFontAddSoldier",
    )


def training_ground():
    kinds, figures, amount = Box(58, 50, 338, 336), Box(406, 234, 336, 152), Box(406, 102, 336, 124)
    ui = BuildingLayout(
        "TrainningGroundDialog", Box(34, 26, 732, 400), "training", kinds, figures, amount, bitmap_captions=True
    )
    ui.scroll_menu("pSoldierMenu", kinds.inset(4, 6), rows=3)
    ui.sprite("sprArrowUp", "arrow_up", kinds.at(0.5, 1))
    ui.sprite("sprArrowDown", "arrow_down", kinds.at(0.5, 0))
    ui.text("pTtfTip", kinds.inset(30), color=MUTED)

    row = Box(0, 0, 322, 104)
    ui.item("pMenuItemSprite")
    ui.sprite("sprBG", "drill_row")
    ui.nine_slice("pMenuItemBG", "cell", row, z=-3)
    for prefix, shade, x in (("Soldier", "sprShade", 66), ("UpgradeSoldier", "sprUpgradeSoldierShade", 256)):
        ui.sprite(f"spr{prefix}Frame", "item_frame", (x, 66))
        # The grade's frame lies on the row, under the card, so it stands out around the picture.
        card(
            ui,
            60,
            f"spr{prefix}Icon",
            shade,
            f"spr{prefix}NameBG",
            f"pTtf{prefix}Name",
            "soldier_11",
            106,
            shade_at=(x, 66),
            shade_side=68,
        )
    ui.sprite("sprArrow", "arrow_right", (161, 68))
    ui.sprite("sprMenuItemCoinIcon", "icon_coin", (147, 34), 22)
    ui.text("pTtfUpgradePrice", (162, 34), color=VALUE, align="left", bold=True)
    ui.border("pBorder", row, z=10)

    soldier_figures(ui, figures, ("pBMFontSoldierCount", "pTtfSoldierCount"))
    amount_controls(
        ui,
        amount,
        ("pBMFontTrainningCount", "pTtfTrainningCount"),
        ("pBMFontPrice", "pTtfPrice"),
        "pTrainningMenuItem",
        "pBMFontTrainning",
    )


def garrison():
    wall, change, heroes = Box(40, 176, 388, 228), Box(436, 176, 324, 228), Box(40, 24, 720, 144)
    ui = BuildingLayout("GarrisonDialog", Box(16, 2, 768, 438), "wall", wall, change, heroes, bitmap_captions=True)
    for name, well in (
        ("pBMFontGarrisonHero", wall),
        ("pBMFontChangeDefine", change),
        ("pBMFontSelectGarrisonHero", heroes),
    ):
        ui.heading(name, well)

    ui.item("pDefendHeroMenuItem", "card_frame", (102, 316))
    # Its name's entry is the one that the idle heroes' cards share.
    card(ui, LARGE, "sprDefendHeroIcon", "sprDefendHeroShade", "sprDefendHeroNameBG", "pTtfHeroName", "no_hero")
    ui.bitmap("pDefendHeroFontLv", (2, LARGE), 16, WHITE_FONT, "left", anchor=(0, 1))
    soldiers, strength, bar, bonus = Box(162, 244, 252, 124).rows(4)
    ui.figure("icon_soldiers", "pBMFontSoldierCount", "pTtfSoldierCount", soldiers)
    ui.figure("icon_defence", "pBMFontCityDef", "pTtfCityDef", strength)
    ui.sprite("pCityDefBarBG", "bar_back_240", bar)
    ui.bar("pCityDefBar", bar, 240, "blue", back=None)
    ui.figure("icon_attack", "pBMFontAtkAndDefCount", "pTtfAtkAndDefCount", bonus)
    ui.sprite("sprCoinIcon", "icon_coin", (174, 208))
    ui.text("pTtfCoin", (194, 208), 20, VALUE, align="left", bold=True)
    ui.button("pFirmMenuItem", (352, 208), "pBMFontFirm", "blue")

    changes = [
        ("icon_crown", "pBMFontDefineHeroName", "pTtfDefineHeroName"),
        ("icon_defence", "pBMFontDefineLimit", "pTtfDefineLimit"),
        ("icon_soldiers", "pBMFontDeFineSoldierCount", "pTtfDefineSoldierCount"),
    ]
    for row, entries in zip(Box(448, 244, 300, 124).rows(3), changes):
        ui.figure(*entries, row, 17)
    ui.button("pChangeDefendMenuItem", (598, 208), "pBMFontChangeDef")

    ui.scroll_menu("pHeroMenu", Box(55.5, 26, 690, 112), columns=6, vertical=False, first=(113, 93))
    row_arrows(ui, heroes, 93, left_shown=False)
    ui.item("pHeroMenuItem", "card_frame_small")
    card(ui, SMALL, "sprHeroIcon", "sprShade", "sprHeroNameBG", "pTtfHeroName", "no_hero")
    ui.bitmap("pFontHeroLv", (2, SMALL), 15, WHITE_FONT, "left", anchor=(0, 1))
    card_border(ui, SMALL)


def hospital():
    patients, details, prices = Box(78, 196, 644, 140), Box(78, 60, 300, 128), Box(386, 60, 336, 128)
    ui = BuildingLayout(
        "HospitalDialog", Box(54, 36, 692, 378), "hospital", patients, details, prices, painted_banner=True
    )
    ui.item("pSoldierHospitalMenuItem", "hospital_tab_soldiers", (144, 354))
    ui.item("pHeroHospitalMenuItem", "hospital_tab_heroes", (260, 354))
    row = patients.inset(22, 4)
    ui.scroll_menu("pSoldierMenu", row, columns=5, vertical=False, first=(row.left + 60, 280))
    card_border(ui, SMALL, z=100)

    first, second, _, _ = details.inset(14, 6).rows(4)
    terms = Box(details.left + 14, details.bottom + 6, details.width - 28, 58)
    for caption, value, line in (
        ("pBMFontInjureSoldierCount", "pInjuredSoldierCount", first),
        ("pBMFontCureTime", "pCureTime", second),
        ("pBMFontInjureHero", "pInjuredHeroCount", first),
    ):
        ui.pair(caption, value, Box(line.left + 6, line.bottom, line.width - 6, line.height))
    ui.text("pTtfTip2", terms, 15, MUTED, align="left")

    ui.remark(["Everyone"], (prices.left + 14, 96), 18, PLAIN, align="left")
    wards = [
        ("pSMenu", "", "Soldier", "pBMFontSoldierCureTip", ("pSoldierCureCoin", "pSoldierAllCureCoin"), 1, "pTtfTip"),
        ("pHMenu", "Hero", "Hero", "pBMFontCureTip", ("pCureCoin", "pAllCureCoin"), 3, "pTtfTip3"),
    ]
    for menu, ward, patient, caption, sums, first_icon, hint in wards:
        ui.menu(menu)
        row_arrows(ui, patients, 280, f"spr{ward}ArrowLeft", f"spr{ward}ArrowRight")
        ui.text(hint, patients.inset(20), 20, MUTED)
        ui.item(f"p{patient}MenuItem", "card_frame_small")
        ui.text(caption, (prices.left + 14, 152), align="left")
        for number, (scope, y, tone) in enumerate((("", 152, "blue"), ("All", 96, "jade"))):
            ui.sprite(f"sprCoinIcon{first_icon + number}", "icon_coin", (prices.left + 106, y), 24)
            ui.text(sums[number], (prices.left + 122, y), color=VALUE, align="left", bold=True)
            ui.button(f"p{ward}{scope}CureMenuItem", (prices.right - 74, y), f"pBMFont{ward}{scope}Cure", tone)
    card(ui, SMALL, "sprSoldierIcon", "sprSoldierShade", "sprNameBG", "pTtfSoldierName", "soldier_11", 106)
    card(ui, SMALL, "sprHeroIcon", "sprHeroShade", "sprHeroNameBG", "pHeroName", "no_hero")


def card_list():
    ui = Layout("UsingTreasureDialog")
    panel = Box(184, 112, 432, 256)
    # The panel carries the title's ribbon.
    face = Face(panel, ribbon_width=320)
    ui.nine_slice("pBG", face.declare("png/card_list_panel.png"), face.box)
    well = ui.inner("pBG2", Box(208, 190, 384, 138)).box
    ui.title("pBMFontTitle", panel, 24)
    ui.menu("pMenu")
    ui.button("pCancelMenuItem", (310, 158), "pBMFontCancel", "wood")
    ui.button("pConfirmMenuItem", (490, 158), "pBMFontConfirm")
    row = well.inset(18, 4)
    ui.scroll_menu("pTreasureMenu", row, columns=3, vertical=False, first=(row.left + 58, 273))
    row_arrows(ui, well, 273, left_shown=False)
    # A card is the item frame, with the treasure's icon and grade behind it.
    ui.item("pMenuItem")
    side = frame_picture("item_frame").width
    card(ui, side, "sprIcon", "sprShade", "sprNameBG", "pTtfName", "no_skill", 108)
    ui.bitmap("pBMFontCount", (side - 9, 13), 18, WHITE_FONT, "right")
    card_border(ui, side)


for dialog in (tavern, academy, barracks, training_ground, garrison, hospital, card_list):
    dialog()
for painted in BuildingLayout.made:
    painted.finish()
