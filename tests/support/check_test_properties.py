#!/usr/bin/env python3
"""Checks the CTest registration of the build folder given: every test that runs a GoogleTest
program reports its skips as skipped (SKIP_RETURN_CODE), and every test that runs under Xvfb
asks for SDL's offscreen driver on a machine without xvfb-run (checked on a scratch configure
of the source folder that does not look for it). Exits 1 naming each test that does not."""

import json
import os
import subprocess
import sys
import tempfile

SKIPPED_EXIT_CODE = "77"  # tests/support/TestSupport.h: kSkippedExitCode


def program_of(command):
    """The test program a command runs: the last argument of xvfb-run, else the first."""
    if os.path.basename(command[0]) == "xvfb-run":
        return command[-1]
    return command[0]


def is_googletest(path, cache={}):
    if path not in cache:
        try:
            with open(path, "rb") as program:
                cache[path] = b"gtest_list_tests" in program.read()
        except OSError:
            cache[path] = False
    return cache[path]


def listing(ctest, build_dir):
    shown = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir, capture_output=True,
                           text=True, check=True)
    return json.loads(shown.stdout)["tests"]


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def skip_problems(tests):
    for test in tests:
        command = test.get("command") or []
        code = str(properties(test).get("SKIP_RETURN_CODE"))
        if command and is_googletest(program_of(command)) and code != SKIPPED_EXIT_CODE:
            yield f"{test['name']}: skips count as passed (no SKIP_RETURN_CODE {SKIPPED_EXIT_CODE})"


def window_problems(tests, cmake, source_dir):
    under_xvfb = {t["name"] for t in tests
                  if t.get("command") and os.path.basename(t["command"][0]) == "xvfb-run"}
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([cmake, "-S", source_dir, "-B", scratch, "-G", "Ninja",
                        "-DORCHARD_XVFB_RUN=OFF", "-DORCHARD_BUILD_BENCH=OFF"],
                       capture_output=True, check=True)
        for test in listing(os.path.join(os.path.dirname(cmake), "ctest"), scratch):
            environment = properties(test).get("ENVIRONMENT", [])
            if test["name"] in under_xvfb and "SDL_VIDEODRIVER=offscreen" not in environment:
                yield f"{test['name']}: without xvfb-run it has no SDL_VIDEODRIVER=offscreen"


def main():
    if len(sys.argv) != 5:
        print("usage: check_test_properties.py CTEST BUILD_DIR CMAKE SOURCE_DIR")
        return 0 if len(sys.argv) == 2 and sys.argv[1] in ("-h", "--help") else 2
    ctest, build_dir, cmake, source_dir = sys.argv[1:]
    tests = listing(ctest, build_dir)
    found = list(skip_problems(tests)) + list(window_problems(tests, cmake, source_dir))
    for line in found:
        print(line)
    print(f"{len(tests)} tests checked, {len(found)} registered wrongly")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
