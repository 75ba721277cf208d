#!/bin/sh
# Registers the component in a settings store, or takes that registration away again: the
# component module's own registration (through orvo-regsvr) and SharedPath naming the folder whose
# OCX folder holds the language modules. The package's maintainer scripts, the staging-install
# test and scripts/run-panel.sh all register this way.
#
#   register-component register|unregister [--module FILE] [--shared DIR] [--tools DIR]
#
# Installed, it lies in lib/orvo beside the component module and finds everything from there:
# the module and the shared folder beside it, orvo-regsvr and orvo-settings in ../../bin. The
# options name them elsewhere (a build tree, say).
#
# The store is the one ORVO_SETTINGS_ROOT names, which must be set, so that nothing is
# registered into a store by chance. Both commands may be run again and change nothing then.
# Unregistering leaves a class registered for another module file as it is, deletes SharedPath
# only while it still names this shared folder (and the keys above it that hold nothing else),
# and removes the store's files that hold no value any more, and the store's folder once it is
# empty; every other value stays.
set -eu

usage="usage: register-component register|unregister [--module FILE] [--shared DIR] [--tools DIR]"
fail() {
  echo "register-component: $*" >&2
  exit 1
}

[ $# -ge 1 ] || fail "$usage"
command="$1"
shift
case "$command" in
  register | unregister) ;;
  *) fail "$usage" ;;
esac

here="$(cd "$(dirname "$0")" && pwd -P)"
module="$here/OrvoDiagnosticOCX.so"
shared="$here"
tools="$here/../../bin"
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || fail "$1 needs a value"
  case "$1" in
    --module) module="$2" ;;
    --shared) shared="$2" ;;
    --tools) tools="$2" ;;
    *) fail "unknown option $1; $usage" ;;
  esac
  shift 2
done

[ -n "${ORVO_SETTINGS_ROOT:-}" ] || fail "ORVO_SETTINGS_ROOT must name the settings store"
[ -f "$module" ] || fail "no component module at $module"
[ -d "$shared/OCX" ] || fail "no language modules in $shared/OCX"
[ -x "$tools/orvo-regsvr" ] && [ -x "$tools/orvo-settings" ] || fail "no orvo-regsvr and orvo-settings in $tools"
# The store records full paths without links or dots, as the module loader opens them.
module="$(cd "$(dirname "$module")" && pwd -P)/$(basename "$module")"
shared="$(cd "$shared" && pwd -P)"
tools="$(cd "$tools" && pwd -P)"

global='HKLM\SOFTWARE\HARVELL\OBRIX\Global'
progid='HKCR\OrvoDiagnosticOCX.OrvoDiagnosticControl\CLSID'
settings() { "$tools/orvo-settings" "$@" 2>/dev/null; }

if [ "$command" = register ]; then
  "$tools/orvo-regsvr" "$module" >/dev/null
  "$tools/orvo-settings" set "$global" SharedPath "$shared"
  exit 0
fi

# The module file the control's class is registered for now, if any.
clsid="$(settings get "$progid" '')" || clsid=""
server=""
[ -z "$clsid" ] || server="$(settings get "HKCR\\CLSID\\$clsid\\InprocServer32" '')" || server=""
if [ -n "$server" ] && [ "$server" != "$module" ]; then
  echo "register-component: the control is registered for $server: left as it is" >&2
else
  "$tools/orvo-regsvr" --unregister "$module" >/dev/null
fi
if [ "$(settings get "$global" SharedPath)" = "$shared" ]; then
  "$tools/orvo-settings" delete "$global" SharedPath
fi
# The keys on the way to SharedPath go too, each while it holds nothing else.
for key in "$global" 'HKLM\SOFTWARE\HARVELL\OBRIX' 'HKLM\SOFTWARE\HARVELL' 'HKLM\SOFTWARE'; do
  settings delete-key "$key" || break
done

# A root's file that holds keys only (no line with a value, "@=" or "NAME"=) has nothing left to
# keep; it goes under the writers' lock, and its lock file after it.
for file in "$ORVO_SETTINGS_ROOT"/*.reg; do
  [ -f "$file" ] || continue
  flock "$file.lock" sh -c 'grep -q "^[[:space:]]*[@\"]" "$1" || rm -f "$1"' sh "$file"
done
for lock in "$ORVO_SETTINGS_ROOT"/*.reg.lock; do
  if [ -f "$lock" ] && [ ! -e "${lock%.lock}" ]; then rm -f "$lock"; fi
done
rmdir "$ORVO_SETTINGS_ROOT" 2>/dev/null || true
