"""Parts, bones and poses, and the skeleton file that they make. As in any drawing, y grows downward here."""

from collections import namedtuple

from baker.api import Sheet, emit
from baker.draw import Picture, group

FREQUENCY = 24
# Fighters are seen at half size, so their outlines are bold.
BOLD = 2.2

# `box` is (left, top, right, bottom) around the pivot. Whatever else is put into the slot must have the same box.
Part = namedtuple("Part", "slot image box")
# `at` is measured from the parent's pivot. `looks` maps names to parts; a bone shows "plain" unless its pose names another.
Bone = namedtuple("Bone", "name looks at z children turn scale")
# A change to a bone's place at rest.
Pose = namedtuple("Pose", "turn dx dy scale look", defaults=(0, 0, 0, 1, "plain"))


def part(sheet, name, box, *shapes, slot=None):
    """Draws a frame whose pivot is the shapes' (0, 0)."""
    left, top, right, bottom = box
    Sheet(sheet)[name] = Picture(right - left, bottom - top, group(shapes, at=(-left, -top)))
    return Part(slot or name, f"{name}.png", box)


def bone(name, looks, at=(0, 0), z=0, *children, turn=0, scale=1):
    looks = looks if isinstance(looks, dict) else {"plain": looks}
    return Bone(name, looks, at, z, [child for child in children if child], turn, scale)


def _box(bone):
    return next(iter(bone.looks.values())).box


def _walk(bone, parent_box=(0, 0, 0, 0)):
    yield bone, parent_box
    for child in bone.children:
        yield from _walk(child, _box(bone))


def _tree(bone, prefix):
    return f'<bone name="{prefix}{bone.name}">{"".join(_tree(child, prefix) for child in bone.children)}</bone>'


def _frame(number, bone, parent_box, pose):
    left, top, right, bottom = _box(bone)
    shown = bone.looks.get(pose.look, bone.looks.get("plain"))
    values = {
        "no": number,
        "pos_x": bone.at[0] + pose.dx - parent_box[0],
        "pos_y": parent_box[3] - bone.at[1] - pose.dy,
        "anchor_x": -left / (right - left),
        "anchor_y": bottom / (bottom - top),
        "scale_x": bone.scale * pose.scale,
        "scale_y": bone.scale * pose.scale,
        "rotation": bone.turn + pose.turn,
        "zorder": bone.z,
    }
    numbers = "".join(f"<{key}>{round(value, 3) + 0:g}</{key}>" for key, value in values.items())
    return f"<frame>{numbers}<image_id>{shown.slot if shown else ''}</image_id></frame>\n"


def _keys(bone, motion):
    """The bone's poses, less those that repeat both their neighbours."""
    keys = [(number, poses.get(bone.name, Pose())) for number, poses in motion]
    return [
        key for i, key in enumerate(keys) if i in (0, len(keys) - 1) or not keys[i - 1][1] == key[1] == keys[i + 1][1]
    ]


def skeleton(name, figures):
    """Emits a skeleton of figures, each a root bone and its {animation: [(frame number, {bone name: Pose})]}."""
    prefixes = [f"{index}_" if len(figures) > 1 else "" for index in range(len(figures))]
    parts = {look.slot: look.image for root, _ in figures for each, _ in _walk(root) for look in each.looks.values()}
    text = '<?xml version="1.0" encoding="UTF-8"?>\n<skeleton>\n<bone_tree>\n'
    text += "\n".join(_tree(root, prefix) for prefix, (root, _) in zip(prefixes, figures))
    text += "\n</bone_tree>\n<skin>\n"
    text += "".join(f'<skin_item id="{slot}" image="{image}"/>\n' for slot, image in parts.items())
    text += "</skin>\n<animation_list>\n"
    for animation in figures[0][1]:
        text += f'<animation name="{animation}"><frequency>{FREQUENCY}</frequency><bone_list>\n'
        for prefix, (root, motions) in zip(prefixes, figures):
            for each, parent_box in _walk(root):
                frames = "".join(
                    _frame(number, each, parent_box, pose) for number, pose in _keys(each, motions[animation])
                )
                text += f'<bone name="{prefix}{each.name}">\n{frames}</bone>\n'
        text += "</bone_list></animation>\n"
    emit(f"xml/skeleton/{name}.xml", text + "</animation_list>\n</skeleton>\n")
