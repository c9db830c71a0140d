"""Screen layouts, one line for each entry. See docs/layouts.md."""

from . import registry
from .api import emit, frame_size

# SCREEN is only passed on to the layouts, through __all__.
from .box import SCREEN, Box  # noqa: F401
from .errors import BakeError
from .layout_entry import CENTRE, Entry, element, size_of
from .palette import CREAM

# Text colours.
PLAIN, VALUE, MUTED, GOOD, BAD, DARK = CREAM, "#ffe08a", "#a9b4c2", "#7fe39b", "#ff8570", "#2a1a10"
# A tint that darkens the plate under an item's name, so that the red of the rarest reads on it as well as white does.
ITEM_PLATE = "#6e6460"
# Bitmap fonts: pale gold, white for tinting, cream.
TITLE_FONT, WHITE_FONT, CAPTION_FONT = "font/NewWord1.fnt", "font/NewWord3.fnt", "font/NewButtonFont.fnt"

__all__ = [
    *("Layout", "Box", "SCREEN", "place"),
    *("PLAIN", "VALUE", "MUTED", "GOOD", "BAD", "DARK", "ITEM_PLATE", "TITLE_FONT", "WHITE_FONT", "CAPTION_FONT"),
]

_NOMINAL_FONT_SIZE = 28
_BOLD_FONT = "Caladea Bold"
_ACROSS = {"left": (1, 0), "centre": (2, 0.5), "right": (3, 1)}  # the file's code, and the anchor
_UP = {"top": (1, 1), "centre": (2, 0.5), "bottom": (3, 0)}
_CAPTION_SIZES = {"": 20, "small": 16, "large": 24, "wide": 24}
_ORIGIN = (0, 0)

_files = {}  # screen -> its sets


def place(screen, name, index=0):
    """The Box that an entry covers on the screen. For functions given to emit(), when all layouts and frames are known."""
    sets = _files.get(screen, [])
    if index >= len(sets) or name not in sets[index].entries:
        raise BakeError(f"set {index} of layout '{screen}' has no entry '{name}'")
    return sets[index].entries[name].box


def _is_file(picture):
    return "/" in picture


def _file(picture):
    return picture if _is_file(picture) else registry.frame_name(picture)


def _variant(picture, size):
    return f"{picture}_{size}" if size else picture


def _point(at):
    """A Box stands for its centre, an entry for the centre of what it covers."""
    if isinstance(at, Entry):
        return lambda: at.box.centre
    return at.centre if isinstance(at, Box) else at


def _box(of):
    return of.box if isinstance(of, Entry) else of


class _LayoutSet:
    """One method for each type of entry. Further keywords are common settings: parent, z, anchor, scale, visible..."""

    def __init__(self):
        self.entries, self._strings, self._constants = {}, {}, {}

    def _add(self, name, kind, at, extent, settings, pictures=(), **common):
        if name in self.entries:
            raise BakeError(f"entry '{name}' is already defined at {self.entries[name].origin}")
        self.entries[name] = Entry(name, kind, _point(at), extent, settings, pictures, **common)
        return self.entries[name]

    def _add_boxed(self, name, kind, box, settings, pictures=(), **common):
        at = box.at(*common.get("anchor", CENTRE))
        return self._add(name, kind, at, box.size, {"size": box.size, **settings}, pictures, **common)

    def _add_pictured(self, name, kind, picture, at, size, settings, **common):
        if size and picture:
            wanted = size if isinstance(size, tuple) else (size, None)
            common["scale"] = lambda: self._scale_to(wanted, size_of(picture))
        extent = (lambda: size_of(picture)) if picture else (0, 0)
        return self._add(name, kind, at, extent, settings, [picture], **common)

    @staticmethod
    def _scale_to(wanted, drawn):
        across = wanted[0] / drawn[0]
        return across, wanted[1] / drawn[1] if wanted[1] else across

    @staticmethod
    def _source(picture):
        if not picture:
            return {"create_type": 1}
        return {"create_type": 2 if _is_file(picture) else 3, "file": _file(picture)}

    def strings(self, **values):
        self._strings.update(values)

    def constants(self, **values):
        self._constants.update({key: round(value) for key, value in values.items()})

    def sprite(self, name, picture=None, at=_ORIGIN, size=None, **common):
        return self._add_pictured(name, "sprite", picture, at, size, self._source(picture), **common)

    def nine_slice(self, name, picture, box, **common):
        settings = {"create_type": 1 if _is_file(picture) else 2, "file": _file(picture)}
        return self._add_boxed(name, "nine_slice", box, settings, [picture], **common)

    def text(
        self,
        name,
        at=_ORIGIN,
        size=18,
        color=PLAIN,
        align="centre",
        valign="centre",
        width=0,
        bold=False,
        label="",
        **common,
    ):
        anchor = common.setdefault("anchor", (_ACROSS[align][1], _UP[valign][1]))
        extent = (width, 0)
        if isinstance(at, Box):
            at, extent = at.at(*anchor), at.size
        settings = {
            "label": label,
            "font_name": _BOLD_FONT if bold else "",
            "font_size": round(size),
            "dimension": extent if extent[0] else None,
            "h_align": _ACROSS[align][0],
            "v_align": _UP[valign][0],
        }
        return self._add(name, "font_label", at, extent, settings, color=color, **common)

    def bitmap(self, name, at=_ORIGIN, size=20, font=TITLE_FONT, align="centre", width=0, label="", **common):
        anchor = common.setdefault("anchor", (_ACROSS[align][1], 0.5))
        if isinstance(at, Box):
            at = at.at(*anchor)
        settings = {
            "label": label,
            "font_file": font,
            "size": size,
            "h_align": _ACROSS[align][0],
            "width": width * _NOMINAL_FONT_SIZE / size if width else None,
        }
        return self._add(name, "bitmap_label", at, (width, size), settings, **common)

    def item(self, name, picture="blank", at=_ORIGIN, pressed=None, size=None, **common):
        def held():
            stem = picture.removesuffix(".png")
            return pressed or next(filter(frame_size, (f"{stem}_pressed", f"{stem}_selected")), picture)

        settings = {
            "create_type": 1 if _is_file(picture) else 2,
            "file_normal": _file(picture),
            "file_select": lambda: size_of(held()) and _file(held()),
            "is_select_gray": lambda: held() == picture,
        }
        return self._add_pictured(name, "menu_item", picture, at, size, settings, **common)

    def menu(self, name, at=_ORIGIN, **common):
        return self._add(name, "menu", at, (0, 0), {}, **common)

    def node(self, name, at=_ORIGIN, **common):
        return self._add(name, "node", at, (0, 0), {}, **common)

    def layer(self, name, at=_ORIGIN, **common):
        return self._add(name, "layer", at, (0, 0), {}, **common)

    def progress(
        self,
        name,
        picture=None,
        at=_ORIGIN,
        radial=False,
        percentage=0,
        size=None,
        mid_point=(0, 0.5),
        change_rate=(1, 0),
        **common,
    ):
        shape = {"type": 1} if radial else {"type": 2, "mid_point": mid_point, "change_rate": change_rate}
        settings = {**self._source(picture), **shape, "percentage": percentage}
        return self._add_pictured(name, "progress", picture, at, size, settings, **common)

    def scroll_menu(self, name, box, columns=1, rows=1, vertical=True, paged=False, first=None, **common):
        cell = box.rows(rows)[0].columns(columns)[0]
        settings = {
            "visitRect": box,
            "menuItemPosition": first or cell.centre,
            "menuItemDistance": cell.size,
            "menuMoveDirection": vertical,
            "touchMoveDirection": vertical,
            "menuMoveType": paged,
            "itemsInOnePage": (columns, rows),
        }
        if common.get("parent"):
            raise BakeError(f"'{name}': give a scroll menu's box in its parent's space, without parent=")
        return self._add(name, "ScrollMenu", None, box, settings, **common)

    def field(
        self,
        name,
        box,
        size=18,
        color=DARK,
        align="left",
        content="",
        max_length=None,
        digits=False,
        cipher=False,
        hide_idle=False,
        **common,
    ):
        settings = {
            "width": box.width,
            "height": box.height,
            "font_name": "",
            "font_size": size,
            "h_align": _ACROSS[align][0],
            "content": content,
            "is_need_to_hide_ttf": hide_idle,
            "maxLength": max_length,
            "is_only_input_numbers": digits,
            "is_cipher_enabled": cipher,
        }
        return self._add(name, "TextFieldTTFWithCursor", box.at(0, 1), box, settings, color=color, **common)

    def bar(self, name, at, width, tone="gold", thick=False, back=True, marker=None, percentage=None, **common):
        fill, side = (f"bar_{tone}_thick", 8) if thick else (f"bar_{tone}", 6)
        if width < 2 * side + 1:
            raise BakeError(f"bar '{name}' is narrower than its caps")
        if back is True:
            back = _variant(f"bar_back_{width}", "thick" if thick else "")

        def extent():
            return width, size_of(fill)[1]

        settings = {
            "size": extent,
            "frame_bar": _file(fill),
            "side_len": side,
            "percentage": percentage,
            "frame_bar_background": _file(back) if back else None,
            "frame_current_pos": _file(marker) if marker else None,
        }
        return self._add(name, "CommonBarNode", at, extent, settings, [fill, back, marker], **common)

    def slider(self, name, at, minimum=0, maximum=100, sprites=(), track="slider_track", **common):
        for sprite, picture in zip(sprites, (track, "slider_fill", "slider_thumb")):
            self.sprite(sprite, picture)
        settings = {"mininum_value": minimum, "maxinum_value": maximum}
        return self._add(name, "CommonControlSlider", at, lambda: size_of(track), settings, **common)

    def border(self, name, box, runners=4, **common):
        if runners not in (1, 2, 4):
            raise BakeError(f"border '{name}' must have 1, 2 or 4 runners")
        settings = {"create_type": 2, "file": "plist/dynamic_rect_border.plist", "type": runners}
        return self._add_boxed(name, "DynamicRectBorder", box, settings, **common)

    def xml(self):
        lines = [entry.xml() for entry in self.entries.values()]
        for name, values in (("__string", self._strings), ("__constant", self._constants)):
            if values:
                lines.append(f'<entry name="{name}">{"".join(element(*pair) for pair in values.items())}</entry>')
        return "<config>\n" + "".join(f"  {line}\n" for line in lines) + "</config>\n"


# How far a title ribbon stands above the top edge of its window, and how far the ribbon's centre lies below that edge.
RIBBON_RISE, RIBBON_DROP = 24, 4


def titled_ribbon(width, cloth="", title=""):
    """The ribbon that a window's frame of this width draws over its top edge: a frame of the panels' sheet, or, for a
    window without a title label of its own, a picture of the ribbon with the title's words in it
    (content/art/shared/panels.py)."""
    size = "" if width >= 360 else "small"
    if title:
        return f"png/title_ribbon_{'_'.join(part for part in (cloth, size, title) if part)}.png"
    return "_".join(part for part in ("title_ribbon", cloth, size) if part)


class Layout(_LayoutSet):
    """A set of xml/ui_config/<screen>UIConfig.xml, or of <screen> itself if that ends in .xml, with the house style."""

    def __init__(self, screen, index=0):
        super().__init__()
        sets = _files.setdefault(screen.removesuffix(".xml"), [])
        if index != len(sets):
            raise BakeError(f"the next set of layout '{screen}' is number {len(sets)}, not {index}")
        if not sets:
            path = "xml/ui_config/" + (screen if screen.endswith(".xml") else f"{screen}UIConfig.xml")
            emit(path, lambda: '<?xml version="1.0" encoding="UTF-8"?>\n' + "".join(each.xml() for each in sets))
        sets.append(self)

    def dialog(self, name, box, **common):
        return self.nine_slice(name, "panel", box, **common)

    def titled_dialog(self, name, box, cloth="", title="", **common):
        """The window's frame over the box, its node drawing the title ribbon that stands above the box."""
        ribbon = titled_ribbon(box.width, cloth, title)
        settings = {
            "create_type": 2,
            "file": _file("panel"),
            "ribbon": _file(ribbon),
            "ribbon_rise": RIBBON_RISE,
            "ribbon_drop": RIBBON_DROP,
        }
        framed = Box(box.left, box.bottom, box.width, box.height + RIBBON_RISE)
        return self._add_boxed(name, "nine_slice", framed, settings, ["panel", ribbon], **common)

    def inner(self, name, box, **common):
        return self.nine_slice(name, "panel_inner", box, **common)

    def ribbon(self, name, on, size="", **common):
        return self.sprite(name, _variant("title_ribbon", size), lambda: _box(on).at(0.5, 1, dy=-4), **common)

    def title(self, name, on, size=26, **common):
        return self.bitmap(name, lambda: _box(on).at(0.5, 1), size, **{"z": 1, **common})

    def close(self, name, on, **common):
        return self.item(name, "close", lambda: _box(on).at(1, 1, -12, -12), **common)

    def caption(self, name, on, size=20, child=True, **common):
        return self.bitmap(name, on, size, CAPTION_FONT, **{"z": 1, "parent": on if child else on.parent, **common})

    def button(self, name, at, caption=None, tone="jade", size="", **common):
        return self._captioned(name, f"button_{tone}", at, caption, size, _CAPTION_SIZES[size], common)

    def tab(self, name, at, caption=None, size="", **common):
        return self._captioned(name, "tab", at, caption, size, 16 if size == "small" else 18, common)

    def _captioned(self, name, picture, at, caption, size, caption_size, common):
        item = self.item(name, _variant(picture, size), at, **common)
        if caption and caption not in self.entries:
            self.caption(caption, item, caption_size)
        return item

    def pair(self, caption, value, box, size=18, **common):
        """A caption at the left of the box and its value at the right."""
        self.text(caption, box.at(0, 0.5), size, align="left", **common)
        return self.text(value, box.at(1, 0.5), size, VALUE, align="right", **common)

    def slide_list(self, box, cell, as_constants=False):
        """The values from which a screen builds its slide list."""
        (self.constants if as_constants else self.strings)(
            show_range_x=box.left,
            show_range_y=box.top,
            show_range_width=box.width,
            show_range_height=box.height,
            pic_width=cell[0],
            pic_height=cell[1],
        )
