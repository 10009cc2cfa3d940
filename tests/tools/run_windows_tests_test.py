#!/usr/bin/env python3
"""tools/run-windows-tests.sh in a copy of the tools folder, with a recording ctest on the PATH and a Wine session
that starts nothing: what each of its two ctest runs is given, and the status it ends with."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "tools/run-windows-tests.sh")

SESSION = """#!/usr/bin/env bash
case "$1" in start) echo "export VB_FAKE_SESSION=1" ;; stop) echo stopped >>"$VB_CTEST_LOG" ;; esac
"""

# Records its arguments (after the build folder) one run a line; fails with the status named for that folder.
CTEST = """#!/usr/bin/env bash
dir=$(basename "$2")
shift 2
echo "$dir $VB_FAKE_SESSION $*" >>"$VB_CTEST_LOG"
var="VB_FAIL_$dir"
exit "${!var:-0}"
"""


class RunWindowsTestsTest(unittest.TestCase):
    def run_script(self, arguments, with_linux_build=True, **failures):
        """The log of ctest runs and session stops, and the script's exit status."""
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            tools = root / "tools"
            tools.mkdir()
            shutil.copy(SCRIPT, tools / "run-windows-tests.sh")
            stubs = {tools / "wine-session.sh": SESSION, root / "bin" / "ctest": CTEST}
            for path, text in stubs.items():
                path.parent.mkdir(exist_ok=True)
                path.write_text(text)
                path.chmod(0o755)
            if with_linux_build:
                (root / "build" / "default").mkdir(parents=True)
                (root / "build" / "default" / "CTestTestfile.cmake").write_text("")
            log = root / "log"
            log.write_text("")
            env = dict(os.environ, PATH=f"{root / 'bin'}:{os.environ['PATH']}", VB_CTEST_LOG=str(log))
            env.update({f"VB_FAIL_{name}": str(status) for name, status in failures.items()})
            done = subprocess.run([str(tools / "run-windows-tests.sh"), *arguments], env=env, check=False)
            return log.read_text().splitlines(), done.returncode

    def test_both_runs_get_the_arguments_inside_the_session(self):
        log, status = self.run_script(["-j4", "-R", "same_sound"])
        self.assertEqual(status, 0)
        self.assertEqual(
            log,
            [
                "win64 1 --output-on-failure -j4 -R same_sound",
                "default 1 --output-on-failure -j4 -R same_sound --label-regex ^windows$",
                "stopped",
            ],
        )

    def test_without_a_linux_build_only_the_windows_suites_run(self):
        log, status = self.run_script(["-j4"], with_linux_build=False)
        self.assertEqual(status, 0)
        self.assertEqual(log, ["win64 1 --output-on-failure -j4", "stopped"])

    def test_a_failing_run_fails_the_script_and_the_other_still_runs(self):
        for failing in ("win64", "default"):
            with self.subTest(failing=failing):
                log, status = self.run_script(["-j4"], **{failing: 8})
                self.assertEqual(status, 8)
                self.assertEqual([line.split()[0] for line in log], ["win64", "default", "stopped"])


if __name__ == "__main__":
    unittest.main()
