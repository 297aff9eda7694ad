#!/usr/bin/env python3
"""Writes the game's SVG sprites, assets/sprites/layout.json and
assets/sprites/people/people.json.
Usage: make_sprites.py [OUT_DIR]     generate
       make_sprites.py --check DIR   only check the SVG files under DIR

Only the SVG subset that SDL_image's rasteriser draws is produced (no text,
filters, masks, clip paths, patterns or <use>); check() enforces it."""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_art import cast, comfort, desks, documents, papers, people, places, progression, town, ui  # noqa: E402

ALLOWED = {"svg", "defs", "g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path",
           "linearGradient", "radialGradient", "stop"}
MAX_FILE = 60 * 1024
MAX_TOTAL = int(2.5 * 1024 * 1024)

KIND_NAMES = ["airport", "prefecture", "employment", "school", "townhall"]


def check(name, text):
    tags = set(re.findall(r"<([a-zA-Z]+)", text))
    bad = tags - ALLOWED
    if bad:
        raise SystemExit(f"{name}: unsupported elements {sorted(bad)}")
    if "style=" in text or "href" in text:
        raise SystemExit(f"{name}: style or href attribute")
    if len(text.encode()) > MAX_FILE:
        raise SystemExit(f"{name}: {len(text.encode())} bytes, over {MAX_FILE}")
    for ref in re.findall(r"url\(#([^)]+)\)", text):
        if f'id="{ref}"' not in text.split(f"url(#{ref})")[0]:
            raise SystemExit(f"{name}: gradient {ref} used before it is defined")


class Writer:
    def __init__(self, root):
        self.root, self.total, self.count = root, 0, 0

    def put(self, name, text):
        check(name, text)
        path = os.path.join(self.root, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.total += len(text.encode())
        self.count += 1
        return name


def size_of(text):
    m = re.search(r'viewBox="0 0 (\d+) (\d+)"', text)
    return [int(m.group(1)), int(m.group(2))]


def check_tree(root):
    total = 0
    for d, _, files in os.walk(root):
        for name in files:
            if name.endswith(".svg"):
                with open(os.path.join(d, name), encoding="utf-8") as f:
                    text = f.read()
                check(os.path.join(d, name), text)
                total += len(text.encode())
    if total > MAX_TOTAL:
        raise SystemExit(f"{root}: {total} bytes of SVG, over {MAX_TOTAL}")
    print(f"{root}: ok, {total // 1024} KB")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        return check_tree(sys.argv[2])
    usage = __doc__.split("\n\n")[0]
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(usage)
        return 0
    # An option is never an output folder: the sprites would land in ./--whatever.
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1].startswith("-")):
        print(usage, file=sys.stderr)
        return 2
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
    out = Writer(os.path.normpath(root))
    layout = {"units": "viewBox units of the sprite, origin top-left, rectangles are [x, y, width, height]",
              "backgrounds": [], "desks": []}

    for i, fn in enumerate(places.ALL):
        layout["backgrounds"].append(out.put(f"backgrounds/{KIND_NAMES[i]}", fn()))
    for i, fn in enumerate(desks.ALL):
        text, items = fn()
        sprite = out.put(f"desks/{KIND_NAMES[i]}", text)
        layout["desks"].append(sprite)
        # Under its own sprite's name: the fixed items that no document is laid over.
        layout[sprite] = {"sprite": sprite, "size": size_of(text), "items": items}

    # Documents: child order is the order in which the game fills the views.
    doc_keys = {
        "passport.closed": ("passport_closed", []),
        "passport.opened": ("passport_opened", ["photo", "signature", "number", "name", "age", "country", "residencePermitNumber", "expiryDate"]),
        "visa": ("visa", ["photo", "from", "to", "type", "days", "passportNumber", "country", "name"]),
        "residencePermit.closed": ("residence_permit_closed", ["photo"]),
        "residencePermit.opened": ("residence_permit_opened", ["country", "name", "age", "number", "expiryDate", "photo", "ghostPhoto"]),
        "entryStamp": ("entry_stamp", ["date"]),
        "folder.closed": ("folder_closed", []),
    }
    ink = {"entryStamp": "#3346a0"}
    for key, (fname, children) in doc_keys.items():
        text, fields = documents.ALL[fname]()
        fields = dict(fields)
        labels = fields.pop("labels", {})
        fields.pop("ink", None)
        entry = {"sprite": out.put(f"documents/{fname}", text), "size": size_of(text), "fields": fields}
        if labels:
            entry["labels"] = labels
        if children:
            entry["children"] = children
        entry["textColor"] = ink.get(key, "#26324a")
        layout[key] = entry
    for name, views in papers.ALL.items():
        snake = re.sub(r"(?<=[a-z])([A-Z])", r"_\1", name).lower()
        for view, fn in zip(("closed", "opened"), views):
            text, lay = fn()
            entry = {"sprite": out.put(f"documents/{snake}_{view}", text), "size": size_of(text)}
            entry.update(lay)
            entry["textColor"] = entry.pop("ink")
            layout[f"{name}.{view}"] = entry
    layout["idPhoto"] = {"size": [people.PHOTO_W, people.PHOTO_H], "fields": {"photo": [0, 0, people.PHOTO_W, people.PHOTO_H]}}

    for name, fn in ui.ALL.items():
        r = fn()
        text, fields = r if isinstance(r, tuple) else (r, None)
        sprite = out.put(f"ui/{name}", text)
        if fields:
            layout[f"ui.{name}"] = {"sprite": sprite, "size": size_of(text), "fields": fields}

    for module in (progression, town, comfort):
        for name, fn in module.ALL.items():
            out.put(name, fn())

    persons = []
    for p in cast.CAST:
        base = f"people/{p['id']}"
        sprites = {e: out.put(f"{base}/{e}", people.portrait(p, e)) for e in ("neutral", "happy", "sad")}
        sprites["photo"] = out.put(f"{base}/photo", people.id_photo(p))
        sprites["ghost"] = out.put(f"{base}/ghost", people.id_photo(p, ghost=True))
        sprites["signature"] = out.put(f"{base}/signature", people.signature(p))
        persons.append({"id": p["id"], "gender": p["gender"], "maturity": p["maturity"],
                        "firstName": p["firstName"], "lastName": p["lastName"], "country": p["country"], "age": p["age"],
                        "portraitSize": list(people.PORTRAIT_SIZES[(p["maturity"], p["gender"])]),
                        "sprites": sprites,
                        # children 0..6 of the person's image bank
                        "imageBank": [sprites["neutral"], sprites["happy"], sprites["sad"], sprites["photo"],
                                      sprites["ghost"], sprites["signature"], sprites["photo"]]})
    with open(os.path.join(out.root, "people", "people.json"), "w", encoding="utf-8") as f:
        json.dump({"people": persons}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    with open(os.path.join(out.root, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")
    if out.total > MAX_TOTAL:
        raise SystemExit(f"sprites total {out.total} bytes, over {MAX_TOTAL}")
    print(f"{out.count} sprites, {out.total // 1024} KB")


if __name__ == "__main__":
    sys.exit(main())
