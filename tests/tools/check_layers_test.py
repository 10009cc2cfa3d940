#!/usr/bin/env python3
"""The layer-rule check on small trees: which includes it lets through and which it reports."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "tools/check-layers.py")
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)


def problems_of(files):
    """The check's findings on a tree holding files (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return check_layers.check(pathlib.Path(root))


class CheckLayersTest(unittest.TestCase):
    def test_downward_and_own_folder_includes_pass(self):
        cases = [
            ("dsp/analog_eq.cpp", '#include "dsp/filters/FilterKit.h"'),
            ("framework/graphics/IControl.cpp", '#include "framework/IParam.h"'),
            ("framework/vst3/IPlugVST3.cpp", '#include "platform/vst3/IComponent.h"'),
            ("platform/raster/freetype/FreeTypeFont.cpp", '#include "platform/raster/RasterFont.h"'),
            ("platform/vst3/win/ModuleEntryWin.cpp", '#include "platform/vst3/ModuleEntry.h"'),
            ("plugin/vst3/Plug.cpp", '#include "framework/vst3/IPlugVST3.h"'),
            ("plugin/Plug.cpp", '#include "PluginFormatBase.h"'),
            ("tests/Anything.cpp", '#include "plugin/Plug.h"'),
        ]
        for name, include in cases:
            with self.subTest(name=name):
                self.assertEqual(problems_of({name: include + "\n"}), [])

    def test_upward_and_sideways_includes_are_reported_with_their_line(self):
        cases = [
            ("dsp/filters/Biquad.cpp", '#include "dsp/analog_eq.h"'),
            ("dsp/analog_eq.cpp", '#include "framework/IParam.h"'),
            ("framework/IPlugBase.cpp", '#include "framework/graphics/IGraphics.h"'),
            ("framework/IPlugBase.cpp", '#include "framework/linux/Anything.h"'),
            ("framework/graphics/IGraphics.cpp", '#include "framework/vst3/IPlugVST3.h"'),
            ("framework/vst3/IPlugVST3.cpp", '#include "framework/headless/IGraphicsHeadless.h"'),
            ("platform/raster/RasterBlit.cpp", '#include "framework/IParam.h"'),
            ("platform/vst3/Bus.cpp", '#include "platform/raster/RasterBitmap.h"'),
            ("plugin/Plug.cpp", '#include "tests/support/Fake.h"'),
            ("tools/vst3host/Host.cpp", '#include "tests/support/Fake.h"'),
        ]
        for name, include in cases:
            with self.subTest(name=name, include=include):
                problems = problems_of({name: "// text\n" + include + "\n"})
                self.assertEqual(len(problems), 1)
                self.assertTrue(problems[0].startswith(f"{name}:2: "), problems[0])

    def test_a_folder_without_a_rule_is_reported(self):
        problems = problems_of({"somewhere/else/File.cpp": "", "elsewhere/File.cpp": "", "dsp2/File.h": ""})
        self.assertEqual(problems, [])
        problems = problems_of({"platform/File.cpp": '#include "platform/vst3/Bus.h"\n'})
        self.assertEqual(len(problems), 1)
        self.assertIn("has no layer rule", problems[0])


class CircleTest(unittest.TestCase):
    # Files that only include downward, or in a circle inside one class family.
    ONE_WAY = {
        "view_with_owner_interface": {
            "framework/vst3/IPlugVST3.h": '#include "framework/vst3/IPlugVST3ViewOwner.h"\n',
            "framework/vst3/IPlugVST3.cpp": '#include "framework/vst3/IPlugVST3View.h"\n',
            "framework/vst3/IPlugVST3ViewOwner.h": "",
            "framework/vst3/IPlugVST3View.h": "",
            "framework/vst3/IPlugVST3View.cpp": '#include "framework/vst3/IPlugVST3ViewOwner.h"\n',
        },
        "chain": {
            "framework/A.h": "",
            "framework/B.h": "",
            "framework/C.h": "",
            "framework/A.cpp": '#include "framework/B.h"\n',
            "framework/B.cpp": '#include "framework/C.h"\n',
        },
        "family_of_several_classes_named_in_the_rules": {
            "framework/graphics/IGraphics.h": "",
            "framework/graphics/IControl.h": "",
            "framework/graphics/IGraphics.cpp": '#include "framework/graphics/IControl.h"\n',
            "framework/graphics/IControl.cpp": '#include "framework/graphics/IGraphics.h"\n',
        },
    }

    def test_includes_that_run_one_way_between_families_pass(self):
        for name, files in self.ONE_WAY.items():
            with self.subTest(name=name):
                self.assertEqual(problems_of(files), [])

    def test_a_circle_between_families_is_reported_once_with_an_include_that_ties_it(self):
        cases = [
            # A view and its adapter that call each other.
            ({
                "framework/vst3/IPlugVST3.h": "",
                "framework/vst3/IPlugVST3.cpp": '#include "framework/vst3/IPlugVST3View.h"\n',
                "framework/vst3/IPlugVST3View.h": "",
                "framework/vst3/IPlugVST3View.cpp": '// text\n#include "framework/vst3/IPlugVST3.h"\n',
            }, "framework/vst3/IPlugVST3, framework/vst3/IPlugVST3View", "framework/vst3/IPlugVST3View.cpp:2"),
            # The chain above, closed.
            (dict(self.ONE_WAY["chain"], **{"framework/C.cpp": '#include "framework/A.h"\n'}),
             "framework/A, framework/B, framework/C", "framework/C.cpp:1"),
            # A source split from its class counts for that class.
            ({
                "framework/IPlugBase.h": "",
                "framework/IPlugBaseTraffic.cpp": '#include "framework/IEditorLink.h"\n',
                "framework/IEditorLink.h": "",
                "framework/IEditorLink.cpp": '#include "framework/IPlugBase.h"\n',
            }, "framework/IEditorLink, framework/IPlugBase", "framework/IPlugBaseTraffic.cpp:1"),
        ]
        for files, families, tie in cases:
            with self.subTest(families=families):
                problems = problems_of(files)
                self.assertEqual(len(problems), 1)
                self.assertIn(families, problems[0])
                self.assertIn(tie, problems[0])

if __name__ == "__main__":
    unittest.main()
