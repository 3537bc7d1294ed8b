#!/usr/bin/env python3
"""Finishes the built page in its folder: the app icons drawn from the
program's logo, the service worker that keeps every file of the page for
offline use, and voltarix.html, the whole page in one file."""
import argparse
import base64
import hashlib
import pathlib
import re
import struct
import zlib

ICON_SIZES = (192, 512)
ICON_BACKGROUND = (0x00, 0x00, 0xAA)
ICON_INK = (0xFF, 0xFF, 0x55)


def logo_letters(source):
    """The logo's letters, each five rows of five cells ('#' lit), as the
    title screen draws them."""
    text = pathlib.Path(source).read_text(encoding="utf-8")
    block = re.search(r"kLogoLetters = \{\{(.*?)\}\};", text, re.S)
    letters = re.findall(r"\{((?:\"[# ]{5}\",\s*){4}\"[# ]{5}\")\}", block.group(1) if block else "")
    if len(letters) != 8:
        raise SystemExit(f"{source}: expected the logo's 8 letters, found {len(letters)}")
    return [re.findall(r"\"([# ]{5})\"", letter) for letter in letters]


def logo_grid(letters):
    """The letters in two lines of four, a blank cell between letters and lines."""
    lines = [letters[:4], letters[4:]]
    grid = []
    for index, line in enumerate(lines):
        if index:
            grid.append(" " * 23)
        for row in range(5):
            grid.append(" ".join(letter[row] for letter in line))
    return grid


def png(width, height, pixel):
    """A two-colour PNG; pixel(x, y) says whether (x, y) is ink."""
    rows = b"".join(b"\0" + bytes(1 if pixel(x, y) else 0 for x in range(width))
                    for y in range(height))
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", bytes(ICON_BACKGROUND + ICON_INK)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_icons(site, grid):
    for size in ICON_SIZES:
        columns, rows = len(grid[0]), len(grid)
        cell = (size * 8 // 10) // columns  # the logo across four fifths of the icon
        left = (size - cell * columns) // 2
        top = (size - cell * rows) // 2
        def lit(x, y):
            column, row = (x - left) // cell, (y - top) // cell
            return 0 <= column < columns and 0 <= row < rows and grid[row][column] == "#"
        (site / f"icon-{size}.png").write_bytes(png(size, size, lit))


def page_files(site):
    """Every file the served page uses, as addresses relative to it."""
    names = ["./", "index.html", "manifest.webmanifest", "page.js", "voltarix.js", "voltarix.wasm"]
    return names + [f"icon-{size}.png" for size in ICON_SIZES]


SERVICE_WORKER = """// Made by web/tools/finish_page.py. Keeps every file of the page, so
// that it opens without a network; this build's files replace an older
// build's, and while online each load asks the server first.
const CACHE = 'voltarix-%(version)s';
const FILES = %(files)s;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }, () => caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept ?? Response.error())));
});
"""


def write_service_worker(site):
    files = page_files(site)
    digest = hashlib.sha256()
    for name in files[1:]:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    text = SERVICE_WORKER % {"version": digest.hexdigest()[:16],
                             "files": "[" + ", ".join(f"'{name}'" for name in files) + "]"}
    (site / "sw.js").write_text(text, encoding="utf-8")


IMPORT = re.compile(r"^import\s+(?:\{([^}]*)\}|(\w+))\s+from\s+'\./([\w-]+)\.js';\s*$", re.M)
EXPORT = re.compile(r"^export\s+(?:async\s+)?(?:function\*?|const|let|class)\s+(\w+)", re.M)


def module_name(stem):
    return "module_" + stem.replace("-", "_")


def bundle(folder, entry):
    """The page's modules as one script: each module's body in a function
    of its own, its imports taken from the modules before it."""
    done, order = set(), []
    def visit(stem, path=()):
        if stem in done:
            return
        if stem in path:
            raise SystemExit(f"modules import each other in a circle: {path + (stem,)}")
        source = (folder / f"{stem}.js").read_text(encoding="utf-8")
        for match in IMPORT.finditer(source):
            visit(match.group(3), path + (stem,))
        done.add(stem)
        order.append((stem, source))
    visit(entry)
    parts = []
    for stem, source in order:
        exported = EXPORT.findall(source)
        def imported(match):
            names, default, origin = match.groups()
            if default:
                return f"const {default} = {module_name(origin)}.default;"
            pairs = [name.strip().replace(" as ", ": ") for name in names.split(",") if name.strip()]
            return f"const {{ {', '.join(pairs)} }} = {module_name(origin)};"
        body = IMPORT.sub(imported, source)
        body = EXPORT.sub(lambda m: m.group(0)[len("export "):], body)
        if "export default " in body:
            body = body.replace("export default ", "const default_export = ", 1)
            exported.append("default: default_export")
        if re.search(r"^export\b", body, re.M):
            raise SystemExit(f"{stem}.js: an export the bundler does not know")
        parts.append(f"const {module_name(stem)} = (() => {{\n{body}\nreturn {{ {', '.join(exported)} }};\n}})();")
    return "\n".join(parts)


def inline_script(text):
    if re.search(r"</script", text, re.I):
        raise SystemExit("a script holds </script and cannot be put inside the page")
    return text


def write_page_script(site):
    """page.js: the page's modules as one script."""
    (site / "page.js").write_text(bundle(site / "modules", "shell"), encoding="utf-8")


def write_served_page(site, template):
    (site / "index.html").write_text(pathlib.Path(template).read_text(encoding="utf-8"),
                                     encoding="utf-8")


def write_single_file(site, template):
    page = pathlib.Path(template).read_text(encoding="utf-8")
    program = inline_script((site / "voltarix.js").read_text(encoding="utf-8"))
    modules = inline_script((site / "page.js").read_text(encoding="utf-8"))
    wasm = base64.b64encode((site / "voltarix.wasm").read_bytes()).decode()
    replacements = [
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<link rel="icon" href="icon-192.png" type="image/png">',
         '<link rel="icon" href="data:image/png;base64,' +
         base64.b64encode((site / "icon-192.png").read_bytes()).decode() + '" type="image/png">'),
        ("<body>\n", '<body>\n<script type="application/octet-stream" id="voltarix-wasm">' +
         wasm + "</script>\n"),
        ('<script src="voltarix.js"></script>', lambda: f"<script>\n{program}\n</script>"),
        ('<script type="module" src="page.js"></script>',
         lambda: f'<script type="module">\n{modules}\n</script>'),
    ]
    for old, new in replacements:
        if page.count(old) != 1:
            raise SystemExit(f"index.html: expected one {old.strip()!r}")
        page = page.replace(old, new() if callable(new) else new)
    (site / "voltarix.html").write_text(page, encoding="utf-8")


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("--site", required=True, type=pathlib.Path)
    arguments.add_argument("--logo", required=True)
    arguments.add_argument("--template", required=True, help="the page's index.html")
    options = arguments.parse_args()
    write_icons(options.site, logo_grid(logo_letters(options.logo)))
    write_page_script(options.site)
    write_served_page(options.site, options.template)
    write_service_worker(options.site)
    write_single_file(options.site, options.template)


if __name__ == "__main__":
    main()
