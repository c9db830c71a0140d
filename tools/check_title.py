#!/usr/bin/python3
"""Fails unless a screenshot shows the title: check_title.py SCREENSHOT TITLE_PICTURE."""

import statistics
import sys

from PIL import Image, ImageChops

THUMBNAIL = (80, 48)
# The logo and the buttons cover less than half of the painting, so the median leaves them out.
LARGEST_DIFFERENCE = 4

if len(sys.argv) != 3:
    sys.exit(__doc__)
screenshot, painting = (Image.open(path).convert("RGB").resize(THUMBNAIL, Image.BOX) for path in sys.argv[1:])
if statistics.median(map(max, ImageChops.difference(screenshot, painting).getdata())) > LARGEST_DIFFERENCE:
    sys.exit(f"{sys.argv[1]} does not show the title")
