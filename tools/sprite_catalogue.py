#!/usr/bin/env python3
"""Writes assets/sprites/catalogue.txt: every sprite name the game sets, one a line, sorted.

Names are read from the code and the assets:
  - string literals assigned to a sprite field or variable (`sprite = "x"`, `claimBgSprite = "x"`),
    named through engine::Sprite::Named("x"), or listed in an array of sprite names;
  - literal arguments of the scene helpers that take a `const char* sprite` parameter;
  - names built from a literal prefix and a loop over literals (`std::string("Vip") + name`);
  - JSON arrays under keys starting with "spr_" in assets/.
Run from anywhere; --check exits 1 when the file on disk differs from what the code says.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
NAME = re.compile(r"^[A-Za-z0-9_-]+$")


def split_args(text):
    args, depth, cur = [], 0, ""
    for ch in text:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            if depth == 0:
                break
            depth -= 1
        if ch == "," and depth == 0:
            args.append(cur.strip())
            cur = ""
        else:
            cur += ch
    args.append(cur.strip())
    return args


def from_code(names):
    sources = list((ROOT / "src").rglob("*.cpp")) + list((ROOT / "src").rglob("*.h"))
    sources = [p for p in sources if "engine" not in p.relative_to(ROOT / "src").parts[:1]
               and "window" not in p.relative_to(ROOT / "src").parts[:1]]
    texts = {p: p.read_text(encoding="utf-8") for p in sources}
    helpers = {}
    for text in texts.values():
        for m in re.finditer(r"\b(\w+)\(([^()]*?)\bconst char\* sprite\b", text):
            helpers[m.group(1)] = m.group(2).count(",")
    for text in texts.values():
        for m in re.finditer(r"[Ss]prite\w*\s*=\s*\"([^\"]+)\"", text):
            names.add(m.group(1))
        for m in re.finditer(r"Sprite::Named\(\"([^\"]+)\"\)", text):
            names.add(m.group(1))
        for m in re.finditer(r"(?:[Ss]prites|Panels)\w*\[\w*\]\s*=\s*\{([^}]*)\}", text):
            names.update(re.findall(r"\"([^\"]+)\"", m.group(1)))
        for m in re.finditer(r"for \(const char\* (\w+) : \{([^}]*)\}\)", text):
            var, values = m.group(1), re.findall(r"\"([^\"]+)\"", m.group(2))
            body = text[m.end():m.end() + 600]
            for p in re.finditer(r"sprite = std::string\(\"([^\"]+)\"\) \+ " + var + r"\b", body):
                names.update(p.group(1) + v for v in values)
        for m in re.finditer(r"\b\w*Sprite\w*\([^()]*\)\s*\{(.*?)\n\}", text, re.S):
            names.update(re.findall(r"return \"([^\"]+)\"", m.group(1)))
        for helper, index in helpers.items():
            for m in re.finditer(r"\b" + helper + r"(?:<[^<>()]*>)?\(", text):
                args = split_args(text[m.end():m.end() + 400])
                if len(args) > index and re.fullmatch(r"\"[^\"]+\"", args[index]):
                    names.add(args[index][1:-1])


def from_assets(names):
    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key.startswith("spr_") and isinstance(value, list):
                    names.update(v for v in value if isinstance(v, str))
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    for path in (ROOT / "assets").rglob("*.json"):
        if "levels" in path.parts:
            continue
        try:
            walk(json.loads(path.read_text(encoding="utf-8")))
        except ValueError:
            pass


def main():
    names = set()
    from_code(names)
    from_assets(names)
    # Scene helpers of one name take a sprite in one file and a text term in another: a name that
    # is a localisation term is a text, not a sprite.
    terms = set(json.loads((ROOT / "assets" / "i18n" / "en.json").read_text()).get("terms", {}))
    names = sorted(n for n in names if NAME.match(n) and n not in terms)
    text = "".join(n + "\n" for n in names)
    out = ROOT / "assets" / "sprites" / "catalogue.txt"
    if "--check" in sys.argv:
        return 0 if out.exists() and out.read_text() == text else 1
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text)
    print(f"{len(names)} sprite names in {out.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
