"""Pictures: drawn SVG files, and those composed of them layer by layer."""

import re
import xml.etree.ElementTree as xml

import datafile

SVG = "http://www.w3.org/2000/svg"
UNDRAWABLE = {"clipPath", "mask", "filter", "style", "text", "pattern", "symbol"}
FRAME_ATTRIBUTES = {"viewBox", "width", "height", "version", "baseProfile"}
LAYER_COLUMNS = ["key", "layers", "colours", "crop"]
COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")

xml.register_namespace("", SVG)
xml.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def read(source):
    """Picture key -> SVG text."""
    pictures, roots, owners = {}, {}, {}
    for path in source.files("content/art", "*.svg"):
        place = source.place(path)
        if source.claim(owners, path.stem, place, "picture key"):
            pictures[path.stem] = path.read_text(encoding="utf-8")
            roots[path.stem] = _parse(source, place, pictures[path.stem])
    for path in source.files("content/art", "*.layers.csv"):
        for place, (key, layers, colours, crop) in source.records(path, LAYER_COLUMNS, optional=2):
            if source.claim(owners, key, place, "picture key"):
                composed = _compose(source, place, layers.split(), roots, crop)
                pictures[key] = _recolour(source, place, composed, colours.split())
    return pictures


def grid(pictures):
    records = [[key, f"Art/{key}", f"Art/{key}"] for key in pictures]
    return datafile.text_grid(["keyName", "CN_img_Path", "TW_img_Path"], records)


def _parse(source, place, text):
    try:
        root = xml.fromstring(text)
    except xml.ParseError as error:
        source.refuse(place, f"not well-formed: {error}")
        return xml.Element("svg")
    if root.tag != f"{{{SVG}}}svg" or "viewBox" not in root.attrib:
        source.refuse(place, "the root must be an <svg> with its xmlns and a viewBox")
    for tag in sorted(UNDRAWABLE & {element.tag.rpartition("}")[2] for element in root.iter()}):
        source.refuse(place, f"the game cannot draw <{tag}>")
    return root


def _compose(source, place, layers, roots, crop):
    missing = [layer for layer in layers if layer not in roots]
    if missing:
        source.refuse(place, f"no drawn picture for the layer {', '.join(missing)}")
        return ""
    boxes = {roots[layer].get("viewBox", "") for layer in layers}
    if len(boxes) != 1:
        source.refuse(place, "a composition needs layers that share one viewBox")
        return ""
    picture = xml.Element(f"{{{SVG}}}svg", viewBox=crop or boxes.pop())
    for layer in layers:
        inherited = {name: value for name, value in roots[layer].items() if name not in FRAME_ATTRIBUTES}
        xml.SubElement(picture, f"{{{SVG}}}g", inherited).extend(roots[layer])
    return xml.tostring(picture, encoding="unicode")


def _recolour(source, place, text, swaps):
    """All swaps happen at once, so one swap's result is never another's input."""
    replacements = {}
    for swap in swaps:
        old, _, new = swap.partition("=")
        if COLOUR.fullmatch(old) and COLOUR.fullmatch(new):
            replacements[old.lower()] = new
        else:
            source.refuse(place, f'"{swap}" is no #rrggbb=#rrggbb swap')
    return COLOUR.sub(lambda match: replacements.get(match[0].lower(), match[0]), text)
