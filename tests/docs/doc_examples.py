#!/usr/bin/env python3
"""Runs the examples of a document as a user would type them, and compares what they print.

In Markdown, a fenced block marked `console` is a session: each line that begins with "$ " is a
command, run by bash in a work folder of its own; the lines after it, up to the next command, are
what it prints (standard output and standard error together). A line "..." stands for any number
of lines, so an example may show the part of the output it is about; a last line "[N]" says the
command ends with status N, otherwise it must end with 0. A carriage return before a line end is
not compared (a document cannot show it). A fenced block of any other kind that
follows the comment `<!-- file: NAME -->` is written to NAME in the work folder, for the commands
after it. A block marked `sh` (or `bash`, `shell`) must follow `<!-- by hand: WHY -->`: an example
that needs a display, a package install or a machine of its own, checked by hand.

In a manual page, every `.nf` block of the EXAMPLES section follows either `.\\" run` (each line of
it is a command, which must end with status 0) or `.\\" by hand: WHY`.

The work folder holds the bundled samples (samples/), the sample as buffer.json, the build's
programs on PATH and as build/panel/bin, and a settings store in which the build is registered.
Usage: doc_examples.py --bin DIR --shared DIR --source DIR DOCUMENT
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile


class Example:
    def __init__(self, line, command, expected=None, status=0):
        self.line = line
        self.command = command
        self.expected = expected  # None: the output is not compared
        self.status = status


def markdown_steps(text):
    """The document's steps in order: ("file", line, name, content), ("run", Example) and
    ("unmarked", line, info) for a shell block that is neither run nor marked."""
    steps = []
    lines = text.split("\n")
    i = 0
    previous_comment = None
    while i < len(lines):
        line = lines[i]
        comment = re.match(r"^<!--\s*(file|by hand):\s*(.*?)\s*-->\s*$", line)
        if comment:
            previous_comment = (comment.group(1), comment.group(2))
            i += 1
            continue
        fence = re.match(r"^(```+)\s*(\S*)\s*$", line)
        if not fence:
            if line.strip():
                previous_comment = None
            i += 1
            continue
        marker, info = fence.group(1), fence.group(2)
        start = i + 1
        end = start
        while end < len(lines) and not lines[end].startswith(marker):
            end += 1
        body = lines[start:end]
        if info == "console":
            steps.extend(("run", example) for example in console_examples(body, start + 1))
        elif previous_comment and previous_comment[0] == "file":
            steps.append(("file", start, previous_comment[1], "\n".join(body) + "\n"))
        elif info in ("sh", "bash", "shell") and not (previous_comment and previous_comment[0] == "by hand"):
            steps.append(("unmarked", start, info))
        previous_comment = None
        i = end + 1
    return steps


def console_examples(body, first_line):
    examples = []
    for offset, line in enumerate(body):
        if line.startswith("$ "):
            examples.append(Example(first_line + offset, line[2:], []))
        elif examples:
            examples[-1].expected.append(line)
        elif line.strip():
            raise SystemExit(f"line {first_line + offset}: a console block must begin with a command")
    for example in examples:
        while example.expected and not example.expected[-1].strip():
            example.expected.pop()
        if example.expected and re.fullmatch(r"\[\d+\]", example.expected[-1]):
            example.status = int(example.expected.pop()[1:-1])
    return examples


def unescape_roff(line):
    return line.replace("\\-", "-").replace("\\e", "\\").replace("\\(aq", "'")


def manual_steps(text):
    steps = []
    lines = text.split("\n")
    in_examples = False
    previous_comment = None
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith(".SH "):
            in_examples = line.strip() == ".SH EXAMPLES"
        comment = re.match(r'^\.\\"\s*(run|by hand:.*)$', line)
        if comment:
            previous_comment = comment.group(1)
        elif in_examples and line.startswith(".nf"):
            end = i + 1
            while end < len(lines) and not lines[end].startswith(".fi"):
                end += 1
            if previous_comment == "run":
                command = ""
                for offset, body_line in enumerate(lines[i + 1:end]):
                    command += unescape_roff(body_line)
                    if command.endswith("\\"):  # a command that goes on in the next line
                        command = command[:-1]
                        continue
                    steps.append(("run", Example(i + 2 + offset, command.strip())))
                    command = ""
            elif not (previous_comment or "").startswith("by hand:"):
                steps.append(("unmarked", i + 1, ".nf"))
            previous_comment = None
            i = end
        elif line.strip() and not line.startswith(".PP"):
            previous_comment = None
        i += 1
    return steps


def matches(expected, actual):
    """Whether the actual lines are the expected ones, where "..." stands for any lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[skip:]) for skip in range(len(actual) + 1))
    return bool(actual) and expected[0] == actual[0] and matches(expected[1:], actual[1:])


def prepare(work, arguments):
    folder = os.path.join(work, "cwd")
    os.makedirs(os.path.join(folder, "build", "panel"))
    os.symlink(os.path.join(arguments.source, "samples"), os.path.join(folder, "samples"))
    os.symlink(arguments.bin, os.path.join(folder, "build", "panel", "bin"))
    os.symlink(arguments.shared, os.path.join(folder, "build", "panel", "shared"))
    shutil.copyfile(os.path.join(arguments.source, "samples", "module-data.json"), os.path.join(folder, "buffer.json"))
    environment = {
        "PATH": arguments.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.path.join(work, "home"),
        "ORVO_SETTINGS_ROOT": os.path.join(work, "settings"),
        "TZ": "UTC",
        "LC_ALL": "C.UTF-8",
        "QT_QPA_PLATFORM": "offscreen",
        "TMPDIR": work,
    }
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            environment[name] = os.environ[name]
    os.makedirs(environment["HOME"])
    registration = subprocess.run(
        [os.path.join(arguments.source, "packaging", "register-component.sh"), "register", "--module",
         os.path.join(arguments.bin, "OrvoDiagnosticOCX.so"), "--shared", arguments.shared, "--tools", arguments.bin],
        env=environment, capture_output=True, text=True)
    if registration.returncode != 0:
        raise SystemExit("registering the build failed: " + registration.stdout + registration.stderr)
    return folder, environment


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--shared", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("document")
    arguments = parser.parse_args()
    text = open(arguments.document, encoding="utf-8").read()
    steps = manual_steps(text) if re.search(r"\.\d$", arguments.document) else markdown_steps(text)
    shown = os.path.relpath(arguments.document, arguments.source)

    failures = 0
    ran = 0
    with tempfile.TemporaryDirectory(prefix="orvo-doc-examples-") as work:
        folder, environment = prepare(work, arguments)
        for step in steps:
            if step[0] == "unmarked":
                print(f"FAILED {shown}:{step[1]}: a {step[2]} block that is neither run nor marked by hand")
                failures += 1
                continue
            if step[0] == "file":
                with open(os.path.join(folder, step[2]), "w", encoding="utf-8") as written:
                    written.write(step[3])
                continue
            example = step[1]
            ran += 1
            result = subprocess.run(["bash", "-c", example.command], cwd=folder, env=environment,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            # A document cannot show a carriage return: a CRLF line end (CSV, the event log) reads
            # as a line end.
            actual = [line.removesuffix("\r") for line in result.stdout.decode("utf-8", "replace").split("\n")]
            while actual and not actual[-1].strip():
                actual.pop()
            problems = []
            if result.returncode != example.status:
                problems.append(f"ended with status {result.returncode}, the document says {example.status}")
            if example.expected is not None and not matches(example.expected, actual):
                problems.append("printed otherwise than the document shows")
            if problems:
                failures += 1
                print(f"FAILED {shown}:{example.line}: $ {example.command}: " + "; ".join(problems))
                if example.expected is not None:
                    print("  the document shows:")
                    print("\n".join("    " + line for line in example.expected))
                print("  it printed:")
                print("\n".join("    " + line for line in actual[:40]))
    if ran == 0 and failures == 0:
        print(f"FAILED {shown}: no example runs")
        return 1
    print(f"{shown}: {ran} examples ran, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
