from baker.layout import *
from content.art.campaign.world_map import TUTORIAL_SITE

ui = Layout("MapLayer")
ui.sprite("sprWorldMapBG", "png/realm.jpg", SCREEN)
ui.menu("pMenu")
ui.item("mitBack", "back", (46, 44))
ui.item("mitSearch", "map_explore", (714, 42))
ui.menu("pCityMenu")
ui.item("pMenuItem", "city_2", TUTORIAL_SITE)

# On a city.
NAME = (48, -8)
ui.sprite("sprBG3", "map_name_plate", NAME)
ui.sprite("sprBG4", "map_name_plate", NAME)
ui.text("pTtfName", NAME, 14, bold=True, z=1)
ui.sprite("sprBG", "map_badge_open", (-26, 79), scale=0.8, z=1)
