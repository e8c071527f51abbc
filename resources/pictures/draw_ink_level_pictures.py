#!/usr/bin/env python3
"""Draws the ink-cartridge pictures of the before-print page and the
dashboard as SVG: one cartridge per colour and level step (c_10% to c_100%,
likewise m_, y_ and k_), kcmy_00 (a cartridge reported empty) and kcmy_zero
(no reading). Run from the checkout after changing the drawing; the SVG files
are kept in resources/images and rendered to PNG by the build.

The pages lay a colour's letter (white, y 70-90) and its percentage (white,
y 100-120) over the picture, and a warning mark (y 30-48), all centred 25 px
left of the picture's own centre; the cartridge is drawn there, dark behind
the texts, with the level as a gauge beside its right side, in the gap to the
next cartridge, so that no text ("100%" included) runs into it."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "..", "images")

WIDTH, HEIGHT = 106, 141          # centred in labels 121 or 141 wide, bottom-aligned in 141
CENTRE = WIDTH / 2 - 25           # where the pages centre the texts
BODY_W = 50
BODY_X = CENTRE - BODY_W / 2
BODY_TOP, BODY_BOTTOM = 16, 134
BAND_H = 12
TRACK_X, TRACK_W = BODY_X + BODY_W + 3, 7     # next cartridge's body starts 20 px right
TRACK_TOP, TRACK_BOTTOM = 34, 126

INKS = {
    # letter: (ink colour, gauge outline)
    "c": ("#00a0e0", "#0078a8"),
    "m": ("#e6007e", "#ad005f"),
    "y": ("#ffe600", "#bfa900"),
    "k": ("#161616", "#000000"),
}
BODY = "#4a4a4a"
BODY_NO_READING = "#8c8c8c"
TRACK = "#e2e2e2"


def cartridge(body, band, track=True, level=0.0, ink=None, outline=None):
    """One cartridge: connector, body, colour band, and the level gauge."""
    x, w = BODY_X, BODY_W
    parts = [
        # connector on top
        f'<rect x="{CENTRE - 9:g}" y="6" width="18" height="{BODY_TOP - 6 + 2}" rx="2" fill="#9a9a9a"/>',
        # body
        f'<rect x="{x:g}" y="{BODY_TOP}" width="{w}" height="{BODY_BOTTOM - BODY_TOP}" rx="6" fill="{body}"/>',
        # colour band across the top of the body, square at its lower edge
        f'<path d="M{x:g} {BODY_TOP + BAND_H} V{BODY_TOP + 6} a6 6 0 0 1 6 -6 H{x + w - 6:g} a6 6 0 0 1 6 6 '
        f'V{BODY_TOP + BAND_H} Z" fill="{band}"/>',
    ]
    if track:
        height = TRACK_BOTTOM - TRACK_TOP
        parts.append(f'<rect x="{TRACK_X:g}" y="{TRACK_TOP}" width="{TRACK_W}" height="{height}" rx="2" '
                     f'fill="{TRACK}"/>')
        filled = round(height * level, 1)
        if filled > 0:
            parts.append(f'<rect x="{TRACK_X + 0.5:g}" y="{TRACK_BOTTOM - filled + 0.5:g}" width="{TRACK_W - 1}" '
                         f'height="{filled - 1:g}" rx="1.5" fill="{ink}" stroke="{outline}" stroke-width="1"/>')
    return "\n".join(parts) + "\n"


def write(name, body):
    path = os.path.join(IMAGES, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}">\n')
        f.write(body)
        f.write("</svg>\n")


def main():
    for letter, (ink, outline) in INKS.items():
        for step in range(10, 101, 10):
            write(f"{letter}_{step}%", cartridge(BODY, ink, level=step / 100, ink=ink, outline=outline))
    # Reported empty: no colour known, the gauge empty.
    write("kcmy_00", cartridge(BODY, "#6e6e6e"))
    # No reading at all: a lighter body without a gauge.
    write("kcmy_zero", cartridge(BODY_NO_READING, "#b4b4b4", track=False))


if __name__ == "__main__":
    main()
