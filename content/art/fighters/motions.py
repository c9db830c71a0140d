"""How fighters move. A motion is a list of (frame number, {bone name: Pose}); a figure ignores bones that it lacks."""

import math

from .rig import Pose

# The fight lands a blow 15 frames into an attack, and gives a cast 24.
BLOW, CAST = 15, 24


def _cycle(frames, samples, phase, poses):
    """Samples a loop. `poses` gets a function giving the sine of the loop's angle, less a lag in turns."""

    def wave_at(turns):
        return lambda lag=0, speed=1: round(math.sin(2 * math.pi * (speed * turns - lag)), 3)

    return [(frames * i // samples, poses(wave_at(i / samples + phase))) for i in range(samples + 1)]


def _with(*poses):
    return {name: pose for each in poses for name, pose in each.items()}


def _held(turn, aim, reach=0):
    """The weapon arm at an angle, with whatever it holds `aim` degrees from upright. A bow stays upright."""
    return {
        "arm": Pose(turn, reach),
        "weapon": Pose(aim - turn),
        "staff": Pose(aim * 0.45 - turn),
        "bow": Pose(min(turn, 0) * 0.5 - turn, dy=-max(turn, 0) * 0.4),
    }


def _blinking(motion, phase):
    """Shuts the eyes for three frames at one of the keys."""
    index = 1 + int(phase * 7) % (len(motion) - 2)
    (number, poses), head = motion[index], motion[index][1]["head"]
    return [
        *motion[:index],
        (number, {**poses, "head": head._replace(look="blink")}),
        (number + 3, poses),
        *motion[index + 1 :],
    ]


def stand(phase=0, mounted=False):
    def poses(wave):
        breath = 1.1 * wave()
        rider = _with(
            _held(22 + 4 * wave(0.1), 14 + 2 * wave(0.25)),
            {
                "trunk": Pose(dy=breath),
                "head": Pose(2.5 * wave(0.25), dy=0.6 * wave(0.1)),
                "shield": Pose(3 * wave(0.25), dy=wave(0.1)),
            },
        )
        if not mounted:
            return _with(rider, {"leg_near": Pose(5, dy=-breath), "leg_far": Pose(-5, dy=-breath)})
        return _with(
            rider,
            {
                "neck": Pose(3 * wave(0.25)),
                "muzzle": Pose(4 * wave(0.5)),
                "tail": Pose(10 * wave()),
                "cloak": Pose(4 * wave(0.25)),
            },
        )

    return _blinking(_cycle(48, 4, phase, poses), phase)


def march(phase=0):
    def poses(wave):
        return _with(
            _held(14 - 12 * wave(), 26 - 4 * wave()),
            {
                "trunk": Pose(6, dy=-2 - 2.5 * wave(0.75, 2)),
                "head": Pose(-4 + 2 * wave()),
                "shield": Pose(6 * wave(), 3 * wave()),
                "leg_near": Pose(-6 - 36 * wave(), dy=-2.5 * max(0, wave(0.75))),
                "leg_far": Pose(-6 + 36 * wave(), dy=-2.5 * max(0, wave(0.25))),
            },
        )

    return _cycle(16, 4, phase, poses)


def gallop(phase=0, samples=6):
    def leg(name, wave, lag, swing):
        return {
            name: Pose(swing * wave(lag)),
            f"{name}_shank": Pose(30 + 34 * wave(lag - 0.25) if "fore" in name else 14 + 22 * wave(lag - 0.25)),
        }

    def poses(wave):
        return _with(
            leg("fore_near", wave, 0.5, 44),
            leg("fore_far", wave, 0.64, 44),
            leg("hind_near", wave, 0, 38),
            leg("hind_far", wave, 0.14, 38),
            _held(8 + 7 * wave(0.3), 34 + 5 * wave(0.4)),
            {
                "horse": Pose(-5 * wave(0.9), dy=-3 - 4 * wave()),
                "neck": Pose(6 + 7 * wave(0.9)),
                "muzzle": Pose(-6 - 5 * wave()),
                "tail": Pose(42 + 14 * wave(0.25)),
                "trunk": Pose(7 + 4 * wave(0.9), dy=-1.5 - 1.5 * wave(0.2)),
                "head": Pose(-6 + 2 * wave(0.3)),
                "cloak": Pose(26 + 10 * wave(0.3)),
            },
        )

    return _cycle(12, samples, phase, poses)


def _shout(turn=0):
    return {"head": Pose(turn, look="shout")}


def _stance(lean, dx, stride):
    return {"trunk": Pose(lean, dx, abs(stride) / 14), "leg_near": Pose(stride - lean), "leg_far": Pose(-stride - lean)}


def _rearing(degrees, dx=0):
    """The horse up on its hind legs, or with a negative angle, pitching forward."""
    up = max(degrees, 0)
    return {
        "horse": Pose(-degrees, dx - up * 0.2, -up * 0.42),
        "hind_near": Pose(degrees),
        "hind_far": Pose(degrees - up * 0.3),
        "fore_near": Pose(degrees - up * 3.2),
        "fore_far": Pose(degrees - up * 2.2),
        "fore_near_shank": Pose(up * 3.2),
        "fore_far_shank": Pose(up * 2.8),
        "neck": Pose(degrees * 0.2 if up else 10),
        "muzzle": Pose(up * 0.4),
        "tail": Pose(10 + up * 1.5),
        "cloak": Pose(8 + abs(degrees) * 0.6),
    }


_READY = _held(22, 14)


def thrust(lag=0):
    back = _with(_stance(-10, -6, 12), _held(50, 92, -12), {"head": Pose(6), "shield": Pose(-8, 4)})
    lunge = _with(_stance(15, 15, 32), _held(-8, 76, 6), _shout(-10), {"shield": Pose(-16, -5)})
    return [
        (0, _with(_stance(0, 0, 8), _held(26, 60))),
        (7 + lag, back),
        (10 + lag, lunge),
        (13, lunge),
        (BLOW, _with(_stance(5, 5, 14), _held(16, 68))),
    ]


def shoot(lag=0):
    def aim(lean, pull, look, **rest):
        return _with(
            _stance(lean, lean * 0.4, 16),
            {"arm": Pose(-6, 3), "bow": Pose(look=look), "shield": Pose(-8, pull, -2)},
            rest,
        )

    return [
        (0, aim(0, 14, "plain")),
        (3 + lag, aim(-3, 14, "drawn")),
        (9 + lag, aim(-11, 2, "drawn", head=Pose(4))),
        (13, aim(-12, 0, "drawn", head=Pose(4))),
        (14, aim(-4, -6, "plain", head=Pose(look="shout"))),
        (BLOW, aim(0, 4, "plain")),
    ]


def charge(lag=0):
    back = _with(_rearing(17, -5), _held(40, 96, -10), {"trunk": Pose(4)})
    lunge = _with(_rearing(-5, 16), _held(-6, 82, 7), _shout(-10), {"trunk": Pose(14)})
    return [
        (0, _held(22, 60)),
        (7 + lag, back),
        (10 + lag, lunge),
        (13, lunge),
        (BLOW, _with(_rearing(0, 5), _held(16, 70))),
    ]


def _raised(rear):
    return _with(
        _rearing(rear, -3), _held(-58, -8, 11), {"trunk": Pose(rear * 0.3 - 6), "head": Pose(3), "shield": Pose(-10, 4)}
    )


def _sweeping(rear):
    return _with(_rearing(rear, 6), _held(-42, 26, 10), _shout(), {"trunk": Pose(8), "trail": Pose(look="shown")})


def _struck(dx, trail="plain"):
    return _with(
        _rearing(-5, dx),
        _held(-26, 60, 10),
        _shout(-9),
        {"trunk": Pose(16), "trail": Pose(look=trail), "shield": Pose(10, -4)},
    )


def slash():
    return [
        (0, _READY),
        (6, _raised(10)),
        (9, _raised(13)),
        (10, _sweeping(6)),
        (12, _struck(13, "shown")),
        (14, _struck(13)),
        (BLOW, _with(_rearing(0, 6), _held(16, 60))),
    ]


def martial_art():
    return [
        (0, _READY),
        (5, _with(_raised(26), _shout())),
        (9, _with(_raised(32), _shout())),
        (11, _sweeping(12)),
        (13, _struck(22, "shown")),
        (15, _struck(24)),
        (19, _struck(20)),
        (CAST, _READY),
    ]


def charm():
    def aloft(rear, gleam, turn):
        return _with(
            _rearing(rear),
            _held(-52, 12 + rear * 0.4, 11),
            _shout(-7),
            {"trunk": Pose(rear * 0.5), "gleam": Pose(turn, scale=gleam, look="shown")},
        )

    gather = _with(
        _held(40, 30),
        {"trunk": Pose(7), "head": Pose(9, look="blink"), "neck": Pose(9), "gleam": Pose(scale=0.1, look="shown")},
    )
    return [
        (0, _READY),
        (4, gather),
        (9, aloft(17, 1.1, 40)),
        (14, aloft(21, 0.8, 80)),
        (19, aloft(16, 1.3, 120)),
        (CAST, _with(_READY, {"gleam": Pose(160, scale=0.1)})),
    ]


def dismounted(motion):
    """A rider's motion for a figure on foot, who steps as far as the horse would and leaps where it would rear."""

    def on_foot(poses):
        horse, lean = poses.get("horse", Pose()), poses.get("trunk", Pose()).turn
        stance = _stance(lean, horse.dx, 5 + abs(horse.dx) + abs(horse.turn) * 0.5)
        return _with(poses, stance, {"trunk": stance["trunk"]._replace(dy=stance["trunk"].dy + horse.dy)})

    return [(number, on_foot(poses)) for number, poses in motion]
