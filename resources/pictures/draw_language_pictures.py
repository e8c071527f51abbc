#!/usr/bin/env python3
"""Draws the per-language pictures as SVG: the privacy policy and its contact
line, and the shortcut map. Run from the checkout after changing the texts in
language_texts.py; the SVG files are kept in the tree and rendered to PNG by
the build like every other picture."""

import os
import unicodedata
from xml.sax.saxutils import escape

from language_texts import (ACTIONS, CONTACT_TEXT, LANGS, POLICY_TEXT, POLICY_TITLE, PRIVACY_CODES, ROWS,
                            SECTIONS, SHORTCUT_TITLE)

HERE = os.path.dirname(os.path.abspath(__file__))
PREFIXED = os.path.join(HERE, "..", "images", "prefixed")
FONT = "Carlito, 'Noto Sans', 'Noto Sans Thai', 'Droid Sans Fallback', sans-serif"


def width_of(text, size):
    """Rough advance of a text: wide characters count double."""
    w = 0.0
    for ch in text:
        if unicodedata.category(ch) == "Mn":
            continue
        w += 1.0 if unicodedata.east_asian_width(ch) in ("W", "F") else 0.52
    return w * size


def wrap(text, size, limit):
    """Breaks at blanks, or anywhere in scripts written without them."""
    lines, line = [], ""
    tokens = text.split(" ") if " " in text else list(text)
    joiner = " " if " " in text else ""
    for token in tokens:
        candidate = (line + joiner + token) if line else token
        if width_of(candidate, size) > limit and line:
            lines.append(line)
            line = token
        else:
            line = candidate
    if line:
        lines.append(line)
    # Scripts without blanks that still overflow are cut by characters.
    out = []
    for l in lines:
        while width_of(l, size) > limit and len(l) > 1:
            cut = len(l)
            while cut > 1 and width_of(l[:cut], size) > limit:
                cut -= 1
            out.append(l[:cut])
            l = l[cut:]
        out.append(l)
    return out


def text(x, y, s, size, colour="#000000", weight="normal", anchor="start"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="{anchor}">{escape(s)}</text>\n')


def write(path, body, w, h, background=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if background:
            f.write(f'<rect width="{w}" height="{h}" fill="{background}"/>\n')
        f.write(body)
        f.write("</svg>\n")


def privacy(i):
    folder = os.path.join(PREFIXED, "Privacy", "Resource")
    code = PRIVACY_CODES[i]
    w, h = 1222, 282
    body = text(0, 40, POLICY_TITLE[i], 34, "#ffffff", "bold")
    y = 84
    for line in wrap(POLICY_TEXT[i], 25, w - 10)[:7]:
        body += text(0, y, line, 25, "#ffffff")
        y += 31
    write(os.path.join(folder, f"Privacy_{code}.svg"), body, w, h)
    body = f'<line x1="0" y1="8" x2="{1222}" y2="8" stroke="#5cbcca" stroke-width="2"/>\n'
    body += text(0, 62, CONTACT_TEXT[i], 28, "#5cbcca")
    body += f'<line x1="0" y1="74" x2="{min(1222, width_of(CONTACT_TEXT[i], 28))}" y2="74" stroke="#5cbcca" stroke-width="2"/>\n'
    write(os.path.join(folder, f"Privacy_{code}2.svg"), body, 1222, 102)


def keycap(x, y, label, dark):
    w = max(34, int(width_of(label, 13)) + 16)
    fill = "#7a7a7a" if dark else "#d9d9d9"
    colour = "#ffffff" if dark else "#333333"
    return (f'<rect x="{x}" y="{y}" width="{w}" height="26" rx="4" fill="{fill}" stroke="#9a9a9a"/>\n'
            + text(x + w / 2, y + 18, label, 13, colour, "bold", "middle")), w


def mouse(x, y, gesture):
    red = "#e03030"
    body = f'<rect x="{x}" y="{y - 4}" width="24" height="34" rx="11" fill="#ffffff" stroke="#555555" stroke-width="1.5"/>\n'
    body += f'<line x1="{x + 12}" y1="{y - 4}" x2="{x + 12}" y2="{y + 10}" stroke="#555555"/>\n'
    if gesture.startswith("left"):
        body += f'<path d="M{x + 1} {y + 8} Q{x + 1} {y - 3} {x + 11} {y - 3} L{x + 11} {y + 9} Z" fill="{red}"/>\n'
    elif gesture.startswith("right"):
        body += f'<path d="M{x + 23} {y + 8} Q{x + 23} {y - 3} {x + 13} {y - 3} L{x + 13} {y + 9} Z" fill="{red}"/>\n'
    else:
        body += f'<rect x="{x + 9}" y="{y}" width="6" height="9" rx="3" fill="{red}"/>\n'
    ax = x + 32
    if gesture in ("wheel-up", "wheel-down"):
        up = gesture == "wheel-up"
        body += (f'<path d="M{ax + 6} {y + 2 if up else y + 24} L{ax} {y + 12 if up else y + 14} '
                 f'L{ax + 12} {y + 12 if up else y + 14} Z" fill="{red}"/>\n')
        return body, 50
    if gesture == "left-click":
        return body, 30
    if gesture == "left-drag-v":
        body += f'<path d="M{ax + 6} {y - 4} L{ax} {y + 6} L{ax + 12} {y + 6} Z M{ax + 6} {y + 30} L{ax} {y + 20} L{ax + 12} {y + 20} Z" fill="{red}"/>\n'
        return body, 50
    body += (f'<path d="M{ax} {y + 13} L{ax + 8} {y + 6} L{ax + 8} {y + 20} Z M{ax + 26} {y + 13} L{ax + 18} {y + 6} '
             f'L{ax + 18} {y + 20} Z M{ax + 13} {y} L{ax + 6} {y + 6} L{ax + 20} {y + 6} Z '
             f'M{ax + 13} {y + 26} L{ax + 6} {y + 20} L{ax + 20} {y + 20} Z" fill="{red}"/>\n')
    return body, 62


def shortcut_map(i):
    w, h = 697, 970
    body = text(w / 2, 44, SHORTCUT_TITLE[i], 26, "#333333", "bold", "middle")
    columns = {"orientation": (14, 90), "system": (14, 0), "editing": (356, 90)}
    y_of = {}
    col_y = {14: 90, 356: 90}
    current = None
    for section, keys, action in ROWS:
        x0 = columns[section][0]
        if section != current:
            current = section
            y = col_y[x0]
            body += f'<rect x="{x0}" y="{y}" width="328" height="30" fill="#5cbcca"/>\n'
            body += text(x0 + 10, y + 21, SECTIONS[section][i], 15, "#ffffff", "bold")
            col_y[x0] = y + 42
        y = col_y[x0]
        x = x0 + 4
        for n, key in enumerate(keys):
            if n and keys[n - 1] not in ("|",) and key != "|":
                body += text(x + 5, y + 19, "+", 14, "#333333", "bold", "middle")
                x += 12
            if key == "|":
                body += text(x + 6, y + 19, "/", 14, "#333333", "bold", "middle")
                x += 14
            elif key in ("wheel-up", "wheel-down", "right-drag", "middle-drag", "left-drag", "left-click",
                         "left-drag-v"):
                part, adv = mouse(x, y, key)
                body += part
                x += adv
            else:
                part, adv = keycap(x, y, key, key in ("Ctrl", "Alt", "Shift"))
                body += part
                x += adv + 4
        lines = wrap(ACTIONS[action][i], 13, 150)
        ty = y + 18 - (len(lines) - 1) * 8
        for line in lines:
            body += text(x0 + 176, ty, line, 13, "#222222", "bold")
            ty += 16
        col_y[x0] = y + 48
        if section == "orientation":
            columns["system"] = (14, col_y[14])
    write(os.path.join(PREFIXED, "textFiles", "htmlImages", f"WIN_{LANGS[i]}.svg"), body, w, h, "#ffffff")


def main():
    for i in range(len(LANGS)):
        privacy(i)
        shortcut_map(i)
    title = '<rect width="790" height="28" fill="#646464"/>\n<rect y="26" width="790" height="2" fill="#5cbcca"/>\n'
    write(os.path.join(PREFIXED, "textFiles", "htmlImages", "key-map-title3x.svg"), title, 790, 28)


if __name__ == "__main__":
    main()
