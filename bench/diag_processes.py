"""What the end-to-end benches of orvo-diag share: a process timed, and a settings store of the
run's own with the build's component registered in it, so that a run touches no other store."""
import os
import subprocess
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent


def seconds(command, env):
    """The wall time of one run of `command`, start-up included, its output thrown away."""
    start = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def registered_environment(build, folder):
    """The environment whose ORVO_SETTINGS_ROOT, below `folder`, holds `build`'s registration."""
    env = dict(os.environ, ORVO_SETTINGS_ROOT=str(Path(folder) / "settings"))
    Path(env["ORVO_SETTINGS_ROOT"]).mkdir()
    bin_dir = build.resolve() / "bin"
    subprocess.run([str(REPO / "packaging" / "register-component.sh"), "register",
                    "--module", str(bin_dir / "OrvoDiagnosticOCX.so"),
                    "--shared", str(build.resolve() / "shared"), "--tools", str(bin_dir)],
                   env=env, check=True, stdout=subprocess.DEVNULL)
    return env
