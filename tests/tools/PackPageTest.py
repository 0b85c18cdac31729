"""tools/web/pack-page.py on a small content folder: the page unpacks, the
way web/shell/loader.js does it, to exactly the content; the font keeps
the letters of every translation (Vietnamese here, which no fixed range of
the packer covers) and drops what nothing uses; a page over the limit fails
with the breakdown printed."""

import base64
import gzip
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PACK = os.path.join(ROOT, "tools", "web", "pack-page.py")
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"


def unpack(bytes_):
    """The [path, size] index after its 4-byte length, then the files' bytes (as loader.js reads it)."""
    size = struct.unpack("<I", bytes_[:4])[0]
    index = json.loads(bytes_[4:4 + size].decode("utf-8"))
    files, at = {}, 4 + size
    for path, length in index:
        files[path] = bytes_[at:at + length]
        at += length
    assert at == len(bytes_), "bytes after the last file"
    return files


class PackPageTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        d = self.tmp.name
        self.content = os.path.join(d, "content")
        self.files = {
            "config/Stage01.json": '{"type": "StageConfig", "name": "Stage01"}',
            "text/Fonts.json": json.dumps({"fonts": ["/nonexistent/font.ttf", FONT]}),
            "translations.csv": "key;en-us;vi-vn\nLANGUAGE_NAME;English;Ti\u1ebfng Vi\u1ec7t\n",
            "audio/theme.json": '{"tempo": 120}',
        }
        for rel, text in self.files.items():
            os.makedirs(os.path.dirname(os.path.join(self.content, rel)), exist_ok=True)
            with open(os.path.join(self.content, rel), "w", encoding="utf-8") as f:
                f.write(text)
        self.wasm = os.path.join(d, "game.wasm")
        with open(self.wasm, "wb") as f:
            f.write(b"\0asm" + os.urandom(3000))
        self.js = os.path.join(d, "game.js")
        with open(self.js, "w") as f:
            f.write('var Module = Module || {}; var s = "</script>";\n')
        self.out = os.path.join(d, "page.html")

    def tearDown(self):
        self.tmp.cleanup()

    def pack(self, limit):
        return subprocess.run(
            [sys.executable, PACK, "--js", self.js, "--wasm", self.wasm, "--content", self.content,
             "--contentgen", "unused.js", "--shell", os.path.join(ROOT, "web", "shell", "page.html"),
             "--loader", os.path.join(ROOT, "web", "shell", "loader.js"), "--out", self.out, "--limit", str(limit)],
            capture_output=True, text=True)

    def test_the_page_unpacks_to_the_content_and_a_font_for_its_letters(self):
        run = self.pack(2 * 1024 * 1024)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(self.out, encoding="utf-8") as f:
            page = f.read()
        parts = dict(re.findall(r'<script id="pd-[a-z]+" data-part="([a-z]+)" type="application/octet-stream">'
                                r'([A-Za-z0-9+/=]*)</script>', page))
        self.assertEqual(sorted(parts), ["content", "font", "paintings", "wasm"])
        data = {name: gzip.decompress(base64.b64decode(text)) for name, text in parts.items()}
        with open(self.wasm, "rb") as f:
            self.assertEqual(data["wasm"], f.read())
        content = unpack(data["content"])
        self.assertEqual({k: v.decode("utf-8") for k, v in content.items()},
                         {"/content/" + rel: text for rel, text in self.files.items()})
        self.assertEqual(unpack(data["paintings"]), {})
        # The script's text cannot end its own element early.
        self.assertNotIn('s = "</script>"', page)
        self.assertIn('s = "<\\/script>"', page)

        font = unpack(data["font"])
        self.assertEqual(list(font), [FONT], "the font sits where the game looks for it")
        font_path = os.path.join(self.tmp.name, "subset.ttf")
        with open(font_path, "wb") as f:
            f.write(font[FONT])
        cmap = TTFont(font_path).getBestCmap()
        for c in "Ti\u1ebfng Vi\u1ec7t" + "AZaz09\u00e9\u0416\u03a9":
            self.assertIn(ord(c), cmap, "the font lost %r" % c)
        self.assertNotIn(0x1E80, cmap, "a letter nothing uses was kept")
        self.assertLess(os.path.getsize(font_path), os.path.getsize(FONT) / 2)
        self.assertRegex(run.stdout, r"paintduel\.html: \d+ bytes \(limit 2097152")

    def test_a_page_over_the_limit_fails_with_its_breakdown(self):
        run = self.pack(1000)
        self.assertEqual(run.returncode, 1)
        self.assertIn("over the limit of 1000 bytes", run.stderr)
        for part in ("wasm", "script", "font", "paintings", "content", "page"):
            self.assertRegex(run.stdout, r"\n  %s +\d+ bytes" % part)


if __name__ == "__main__":
    unittest.main()
