#!/usr/bin/env python3
"""Fails when a source folder includes a folder its layer may not use (the picture in shared/ARCHITECTURE.md).

usage: tools/check-layers.py [ROOT]

Every #include "a/b/File.h" of a source below dsp/, platform/, framework/, plugin/ or tools/ names the folder
a/b. Each folder belongs to the layer whose name is its longest matching prefix (a layer marked exact takes its
own folder only), and each layer lists the layers it may include. Includes without a folder (the file's own
folder or a format's include folder) are left alone. Exits 1 and lists every offending line, or 0.
"""
import pathlib
import re
import sys

# layer: (exact folder only, layers it may include besides itself)
RULES = {
    "dsp/filters": (False, []),
    "dsp": (False, ["dsp/filters"]),
    "platform/cpu": (False, []),
    "platform/raster": (False, []),
    "platform/vst3": (False, []),
    "platform/aax": (False, []),
    "platform/cocoa": (False, ["platform/raster"]),
    "framework": (True, []),
    "framework/graphics": (False, ["framework", "platform/raster"]),
    "framework/headless": (False, ["framework", "framework/graphics", "platform/raster"]),
    "framework/linux": (False, ["framework", "framework/graphics", "framework/headless", "platform/raster"]),
    "framework/win": (False, ["framework", "framework/graphics", "platform/raster", "dsp/filters", "platform/cpu"]),
    "framework/mac": (False, ["framework", "framework/graphics", "platform/raster", "platform/cocoa"]),
    "framework/vst3": (False, ["framework", "framework/graphics", "platform/vst3"]),
    "framework/aax": (False, ["framework", "framework/graphics", "platform/aax"]),
    "plugin": (False, ["dsp", "dsp/filters", "framework", "framework/graphics", "framework/vst3", "framework/aax"]),
    "tools": (False, ["dsp", "dsp/filters", "platform/cpu", "platform/raster", "platform/vst3", "platform/aax",
                      "framework", "framework/graphics", "framework/headless", "framework/linux", "framework/win",
                      "framework/mac", "framework/vst3", "framework/aax", "plugin"]),
}
CHECKED_TOPS = ("dsp", "platform", "framework", "plugin", "tools")
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cpp", ".mm", ".m"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(folder):
    """The layer a folder belongs to, or None when no rule covers it."""
    best = None
    for layer, (exact, _) in RULES.items():
        covers = folder == layer if exact else folder == layer or folder.startswith(layer + "/")
        if covers and (best is None or len(layer) > len(best)):
            best = layer
    return best


def check(root):
    problems = []
    paths = sorted(path for top in CHECKED_TOPS for path in root.joinpath(top).rglob("*"))
    for path in paths:
        relative = path.relative_to(root)
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        folder = relative.parent.as_posix()
        layer = layer_of(folder)
        if layer is None:
            problems.append(f"{relative}: folder {folder} has no layer rule in tools/check-layers.py")
            continue
        allowed = {layer, *RULES[layer][1]}
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            included = pathlib.PurePosixPath(match.group(1)).parent.as_posix()
            included_layer = layer_of(included)
            if included_layer not in allowed:
                problems.append(f"{relative}:{number}: {layer} may not include {match.group(1)}"
                                f" (layer {included_layer or 'unknown'})")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = check(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
