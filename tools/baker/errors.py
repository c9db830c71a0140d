"""The one exception by which a bad source stops the bake."""


class BakeError(Exception):
    """A fault in the sources, worded for whoever wrote them."""
