#!/bin/sh
# Runs the panel on a fresh Debian machine: installs what is missing, builds the panel and its
# tools, registers the component into the user's own settings store, points SharedPath at the built
# language modules, and starts the panel on the bundled sample. Its arguments go to the panel:
#   ./scripts/run-panel.sh [FILE] [--language NAME] [--extended] [--screenshot OUT.png]
set -eu
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build/panel"
bin="$build/bin"

wants_screenshot=no
for argument in "$@"; do
  [ "$argument" = "--screenshot" ] && wants_screenshot=yes
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # Without a display the window can only be rendered: into a picture, by default orvo-panel.png.
  if [ "$wants_screenshot" = no ]; then
    echo "run-panel: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set);" >&2
    echo "run-panel: rendering the panel into orvo-panel.png instead (choose with --screenshot FILE)." >&2
    set -- "$@" --screenshot orvo-panel.png
  fi
  export QT_QPA_PLATFORM=offscreen
fi

"$repo/scripts/install-deps.sh"

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_WITH_QT=ON >/dev/null
cmake --build "$build" --target orvo-panel orvo-diag orvo-regsvr orvo-settings

# Every program finds the store by one rule: the folder ORVO_SETTINGS_ROOT names, else the user's
# own store when its folder exists, else the system's. The component is registered into the
# user's own store (unless ORVO_SETTINGS_ROOT names another), so that orvo-panel and orvo-diag
# find it afterwards from any shell, with nothing set.
ORVO_SETTINGS_ROOT="${ORVO_SETTINGS_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/orvo/settings}"
export ORVO_SETTINGS_ROOT
mkdir -p "$ORVO_SETTINGS_ROOT"
"$repo/packaging/register-component.sh" register --module "$bin/OrvoDiagnosticOCX.so" --shared "$build/shared" \
  --tools "$bin"

exec "$bin/orvo-panel" "$@"
