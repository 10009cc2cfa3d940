#!/usr/bin/env python3
"""Fails when a source folder includes a folder its layer may not use, or when files of different class
families include each other in a circle (the rules in shared/ARCHITECTURE.md).

usage: tools/check-layers.py [ROOT]

Every #include "a/b/File.h" of a source below dsp/, platform/, framework/, plugin/ or tools/ names the folder
a/b. Each folder belongs to the layer whose name is its longest matching prefix (a layer marked exact takes its
own folder only), and each layer lists the layers it may include. Includes without a folder (the file's own
folder or a format's include folder) are left alone.

A file belongs to the class family of the longest header name in its folder that begins its own name
(IPlugBaseTraffic.cpp and IPlugBase.h: IPlugBase), or to a family of several classes named in FAMILIES. Where
two objects of different families must call each other, one holds a small interface that the other
implements, so their includes run one way; a circle of includes between families is reported.
Exits 1 and lists every offending line and circle, or 0.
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
# Several classes that are one family: folder: the classes, each named by its header.
FAMILIES = {
    # The editor owns, paints and dispatches to its controls and makes its background controls; a control
    # draws through its editor, asks it for value prompts and writes into its text labels.
    "framework/graphics": ["IGraphics", "IControl", "IBitmapControl", "IPanelControl", "ITextControl"],
    # The macOS back end: the editor object, its Cocoa view and the view's menu.
    "framework/mac": ["IGraphicsMac", "IGraphicsCocoa", "CocoaMenu"],
    # The plug-in class and its editor layout, the constructor's editor step.
    "plugin": ["VorlixBrindlemoss", "EditorLayout"],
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


def family_of(relative, headers):
    """The class family of a file (a path relative to the root), as folder/name."""
    folder = relative.parent.as_posix()
    stem = relative.stem
    names = [header.stem for header in headers if header.parent.as_posix() == folder and stem.startswith(header.stem)]
    name = max(names, key=len, default=stem)
    if name in FAMILIES.get(folder, []):
        name = FAMILIES[folder][0]
    return f"{folder}/{name}"


def circles(includes):
    """Every set of two or more families that include each other in a loop (strongly connected components of
    the include graph {family: {included family: first include line}}), each in sorted order."""
    index, lowest, stack, found = {}, {}, [], []

    def visit(family):
        index[family] = lowest[family] = len(index)
        stack.append(family)
        for included in includes.get(family, {}):
            if included not in index:
                visit(included)
                lowest[family] = min(lowest[family], lowest[included])
            elif included in stack:
                lowest[family] = min(lowest[family], index[included])
        if lowest[family] == index[family]:
            members = stack[stack.index(family):]
            del stack[stack.index(family):]
            if len(members) > 1:
                found.append(sorted(members))

    for family in sorted(includes):
        if family not in index:
            visit(family)
    return sorted(found)


def check(root):
    problems = []
    paths = sorted(path for top in CHECKED_TOPS for path in root.joinpath(top).rglob("*"))
    sources = [path.relative_to(root) for path in paths if path.suffix in SOURCE_SUFFIXES and path.is_file()]
    headers = {relative for relative in sources if relative.suffix in {".h", ".hpp"}}
    includes = {}
    for relative in sources:
        path = root / relative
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
            header = pathlib.PurePosixPath(match.group(1))
            if header in headers:
                source_family, header_family = family_of(relative, headers), family_of(header, headers)
                if source_family != header_family:
                    includes.setdefault(source_family, {}).setdefault(header_family, f"{relative}:{number}")
    for members in circles(includes):
        ties = [f"{includes[a][b]} includes {b}" for a in members for b in members if b in includes.get(a, {})]
        problems.append(f"circle between class families {', '.join(members)}: {'; '.join(ties)}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = check(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
