"""The armies of the test fight (./play --test-fight). Cells run row by row from the top, the rear cell first."""

from baker.api import emit
from baker.ini import encode


def army(hero, skills, types, count, **attributes):
    return {
        "id": hero,
        "lv": 30,
        **attributes,
        "hp": 0,
        "atkd": 0,
        "is_ranged": 0,
        "hero_skill": skills,
        "soldier_type": types,
        "soldier_rank": [2 if kind else 0 for kind in types],
        "soldier_count": [count if kind else 0 for kind in types],
    }


emit(
    "temp/fight_config.ini",
    encode(
        {
            "Left": army(
                315001,
                [512111, 511207, 511401, 511802],
                [2, 3, 1, 2, 0, 1, 2, 3, 1],
                100,
                str=260,
                int=220,
                vit=240,
                lead=240,
                sp=200,
            ),
            "Right": army(
                315003, [511101, 511301], [2, 1, 3, 2, 0, 1, 2, 1, 3], 100, str=240, int=180, vit=240, lead=240, sp=160
            ),
        }
    ),
)
