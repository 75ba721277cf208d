#!/bin/sh
# Runs the panel on a fresh Debian machine: installs what is missing, builds the panel and its
# tools, registers the component into the build's own settings store, points SharedPath at the
# built language modules, and starts the panel on the bundled sample. Its arguments go to the panel:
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

# Every program finds the store by one rule: the folder ORVO_SETTINGS_ROOT names, else the store
# of its own prefix when that folder exists, else the user's own store when it exists, else the
# system's. The build is registered into the build's own store (unless ORVO_SETTINGS_ROOT names
# another), so that the build's orvo-panel and orvo-diag find it from any shell with nothing set,
# while programs installed elsewhere (a Debian package) never see this build's registration.
user_store="${XDG_DATA_HOME:-$HOME/.local/share}/orvo/settings"
case "${ORVO_SETTINGS_ROOT:-}" in
  /*) ;;
  *) ORVO_SETTINGS_ROOT="$build/var/lib/orvo/settings" ;;
esac
export ORVO_SETTINGS_ROOT
mkdir -p "$ORVO_SETTINGS_ROOT"
"$repo/packaging/register-component.sh" register --module "$bin/OrvoDiagnosticOCX.so" --shared "$build/shared" \
  --tools "$bin"

# An earlier version of this script registered the build in the user's own store, which every
# program prefers to the system's: take that registration away again, and nothing else.
if [ "$ORVO_SETTINGS_ROOT" != "$user_store" ] && [ -d "$user_store" ] &&
  [ "$(ORVO_SETTINGS_ROOT="$user_store" "$bin/orvo-settings" get 'HKLM\SOFTWARE\HARVELL\OBRIX\Global' SharedPath 2>/dev/null)" = \
    "$(cd "$build/shared" && pwd -P)" ]; then
  echo "run-panel: taking this build's earlier registration out of $user_store" >&2
  ORVO_SETTINGS_ROOT="$user_store" "$repo/packaging/register-component.sh" unregister \
    --module "$bin/OrvoDiagnosticOCX.so" --shared "$build/shared" --tools "$bin" || true
fi

exec "$bin/orvo-panel" "$@"
