#!/usr/bin/env python3
"""Packs the web build into one self-contained page, paintduel.html.

The page holds, each as a gzip stream in base64 inside a
<script type="application/octet-stream"> element (web/shell/loader.js
unpacks them):
  wasm       the compiled game
  font       the game's font, subset to the glyphs the content can show
  paintings  the painting files the browser's painter does not reproduce
  content    everything else of content/
and, as plain script, the loader and Emscripten's JavaScript.

Content: the whole content/ tree the game reads, less the opponent
paintings that paintduel-contentgen --painted (the generator built for the
web, run under node) reports it paints exactly as stored. The font is the
first file of content/text/Fonts.json that exists on this machine, placed
at the same path in the page's file system, so the game finds it as it does
on the desktop. Its glyphs: Latin, Greek and Cyrillic basics, general
punctuation, and every character of every string in the content's JSON
files and of its text files (content/translations.csv among them), so a new
translation brings its letters along.

Size gate: the page may be at most --limit bytes (2 MiB); the breakdown is
printed either way, and a larger page fails the build (exit 1), leaving the
file written for a look.
"""

import argparse
import base64
import gzip
import json
import os
import struct
import subprocess
import sys
import tempfile

# Basic Latin, Latin-1, Latin Extended-A, Greek and Coptic, Cyrillic, general
# punctuation, the euro sign and a few marks UI text uses.
BASE_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x370, 0x3FF), (0x400, 0x4FF), (0x2010, 0x2027), (0x2030, 0x203A),
               (0x20AC, 0x20AC), (0x2122, 0x2122), (0x2190, 0x2193), (0x2713, 0x2716)]
TEXT_EXTENSIONS = {".csv", ".txt", ".json"}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def content_files(content_dir):
    """Every regular file under content_dir, as paths relative to it, sorted."""
    files = []
    for folder, dirs, names in os.walk(content_dir):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            if os.path.isfile(full) and not name.startswith("."):
                files.append(os.path.relpath(full, content_dir).replace(os.sep, "/"))
    return files


def strings_of(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, list):
        for v in value:
            strings_of(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.append(k)
            strings_of(v, out)


def content_characters(content_dir, files):
    """Every character the content's text files can put on screen."""
    chars = set()
    for rel in files:
        if os.path.splitext(rel)[1] not in TEXT_EXTENSIONS:
            continue
        text = read(os.path.join(content_dir, rel)).decode("utf-8", errors="replace")
        if rel.endswith(".json"):
            try:
                found = []
                strings_of(json.loads(text), found)
                text = "".join(found)
            except ValueError:
                pass  # the game reports a broken file itself; take its raw text
        chars.update(ord(c) for c in text if ord(c) >= 0x20)
    return chars


def game_font(content_dir):
    """The first font of content/text/Fonts.json that exists: (its path, where the game looks)."""
    table = os.path.join(content_dir, "text", "Fonts.json")
    fonts = json.loads(read(table).decode("utf-8")).get("fonts", [])
    for listed in fonts:
        if not isinstance(listed, str):
            continue
        path = listed if os.path.isabs(listed) else os.path.join(content_dir, listed)
        if os.path.isfile(path):
            virtual = listed if os.path.isabs(listed) else "/content/" + listed
            return path, virtual
    sys.exit("pack-page: none of the fonts in %s is installed (tools/setup.sh installs fonts-comfortaa)" % table)


def subset_font(font, chars, workdir):
    codes = set(chars)
    for lo, hi in BASE_RANGES:
        codes.update(range(lo, hi + 1))
    unicodes = ",".join("U+%04X" % c for c in sorted(codes))
    out = os.path.join(workdir, "font.ttf")
    # stb_truetype reads glyph outlines and metrics only: no layout tables,
    # hinting or names beyond the required ones.
    subprocess.run(["pyftsubset", font, "--unicodes=" + unicodes, "--output-file=" + out, "--layout-features=",
                    "--no-hinting", "--desubroutinize", "--name-IDs=1,2", "--drop-tables+=GSUB,GPOS,GDEF,kern"],
                   check=True)
    return read(out)


def painted_files(node, contentgen_js, paintings_dir):
    if not os.path.isdir(paintings_dir):
        return set()
    result = subprocess.run([node, contentgen_js, "--painted", paintings_dir], check=True, capture_output=True,
                            text=True)
    return set(line.strip() for line in result.stdout.splitlines() if line.strip())


def archive(entries):
    """[path, size] index (JSON, after its 4-byte length) followed by the bytes."""
    index = json.dumps([[path, len(data)] for path, data in entries], separators=(",", ":")).encode("utf-8")
    return struct.pack("<I", len(index)) + index + b"".join(data for _, data in entries)


def packed(data):
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--js", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--contentgen", required=True, help="paintduel-contentgen built for node (.js)")
    parser.add_argument("--node", default="node")
    parser.add_argument("--shell", required=True, help="the page template (web/shell/page.html)")
    parser.add_argument("--loader", required=True, help="web/shell/loader.js")
    parser.add_argument("--out", required=True)
    parser.add_argument("--limit", type=int, default=2 * 1024 * 1024)
    args = parser.parse_args()

    content = os.path.abspath(args.content)
    files = content_files(content)
    painted = painted_files(args.node, args.contentgen, os.path.join(content, "paintings"))
    font_path, font_virtual = game_font(content)
    with tempfile.TemporaryDirectory() as workdir:
        font = subset_font(font_path, content_characters(content, files), workdir)

    paintings, others = [], []
    for rel in files:
        folder, name = os.path.split(rel)
        if folder == "paintings" and name in painted:
            continue
        (paintings if folder == "paintings" else others).append(("/content/" + rel, read(os.path.join(content, rel))))
    parts = [
        ("wasm", read(args.wasm)),
        ("font", archive([(font_virtual, font)])),
        ("paintings", archive(paintings)),
        ("content", archive(others)),
    ]

    data_html = []
    sizes = {}
    for name, data in parts:
        text = packed(data)
        sizes[name] = (len(data), len(text))
        data_html.append('<script id="pd-%s" data-part="%s" type="application/octet-stream">%s</script>' %
                         (name, name, text))
    script = read(args.js).decode("utf-8")
    loader = read(args.loader).decode("utf-8")
    page = read(args.shell).decode("utf-8")
    # A script's text may not hold "</script"; in JavaScript "<\/" reads as "</".
    fills = (("@DATA@", "\n".join(data_html)), ("@LOADER@", loader.strip().replace("</script", "<\\/script")),
             ("@SCRIPT@", script.strip().replace("</script", "<\\/script")))
    for key, value in fills:
        if key not in page:
            sys.exit("pack-page: %s has no %s" % (args.shell, key))
        page = page.replace(key, value)
    out = page.encode("utf-8")
    with open(args.out, "wb") as f:
        f.write(out)

    total = len(out)
    rows = [
        ("wasm", "%d bytes, gzip + base64" % sizes["wasm"][0], sizes["wasm"][1]),
        ("script", "Emscripten's JavaScript + the loader", len(script.encode("utf-8")) + len(loader.encode("utf-8"))),
        ("font", "%s subset to %d bytes" % (os.path.basename(font_path), len(font)), sizes["font"][1]),
        ("paintings", "%d shipped, %d painted in the browser" % (len(paintings), len(painted)), sizes["paintings"][1]),
        ("content", "%d other files, %d bytes" % (len(others), sum(len(d) for _, d in others)), sizes["content"][1]),
    ]
    rows.append(("page", "markup and styles", total - sum(r[2] for r in rows)))
    print("paintduel.html: %d bytes (limit %d, %.1f%% used)" % (total, args.limit, 100.0 * total / args.limit))
    for name, what, size in rows:
        print("  %-10s %9d bytes  %5.1f%%  %s" % (name, size, 100.0 * size / total, what))
    if total > args.limit:
        print("pack-page: paintduel.html is %d bytes over the limit of %d bytes" % (total - args.limit, args.limit),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
