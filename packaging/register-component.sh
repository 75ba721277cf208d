#!/bin/sh
# Registers the component in a settings store, or takes that registration away again: the
# component module's own registration (through orvo-regsvr) and SharedPath naming the folder whose
# OCX folder holds the language modules. The package's maintainer scripts, the staging-install
# test and scripts/run-panel.sh all register this way.
#
#   register-component register|unregister [--module FILE] [--shared DIR] [--tools DIR] [--keep-previous]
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
keep_previous=no
while [ $# -gt 0 ]; do
  if [ "$1" = --keep-previous ]; then
    keep_previous=yes
    shift
    continue
  fi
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
case "$ORVO_SETTINGS_ROOT" in
  /*) ;;
  *) fail "ORVO_SETTINGS_ROOT must name the settings store by its full path, not $ORVO_SETTINGS_ROOT" ;;
esac
[ -f "$module" ] || fail "no component module at $module"
[ -d "$shared/OCX" ] || fail "no language modules in $shared/OCX"
[ -x "$tools/orvo-regsvr" ] && [ -x "$tools/orvo-settings" ] || fail "no orvo-regsvr and orvo-settings in $tools"
# The store records full paths without links or dots, as the module loader opens them.
module="$(cd "$(dirname "$module")" && pwd -P)/$(basename "$module")"
shared="$(cd "$shared" && pwd -P)"
tools="$(cd "$tools" && pwd -P)"

global='HKLM\SOFTWARE\HARVELL\OBRIX\Global'
progid='HKCR\OrvoDiagnosticOCX.OrvoDiagnosticControl\CLSID'
# What registering with --keep-previous replaced, kept in the store itself until unregistering.
previous='HKLM\SOFTWARE\Orvo\ReplacedRegistration'
settings() { "$tools/orvo-settings" "$@" 2>/dev/null; }

# The module file the control's class is registered for now, if any.
registered_server() {
  clsid="$(settings get "$progid" '')" || clsid=""
  [ -z "$clsid" ] || settings get "HKCR\\CLSID\\$clsid\\InprocServer32" '' || true
}

if [ "$command" = register ]; then
  if [ "$keep_previous" = yes ] && ! settings get "$previous" Noted > /dev/null; then
    # Noted once, by the first registration: an upgrade registers again and must not take the
    # package's own registration for what it replaced.
    server="$(registered_server)"
    shared_before="$(settings get "$global" SharedPath)" || shared_before=""
    if [ -n "$server" ] && [ "$server" != "$module" ]; then
      "$tools/orvo-settings" set "$previous" Module "$server"
    fi
    if [ -n "$shared_before" ] && [ "$shared_before" != "$shared" ]; then
      "$tools/orvo-settings" set "$previous" SharedPath "$shared_before"
    fi
    "$tools/orvo-settings" set "$previous" Noted yes
  fi
  "$tools/orvo-regsvr" "$module" >/dev/null
  "$tools/orvo-settings" set "$global" SharedPath "$shared"
  exit 0
fi

# Unregistering goes on past a step that fails, so that as much as can be undone is undone.
undone=yes
could_not() {
  echo "register-component: could not $*" >&2
  undone=no
}
# Sets `value` to the value NAME of KEY, empty when there is none; a store that cannot be read
# is said, with the file and line to mend.
read_value() {
  if value="$("$tools/orvo-settings" get "$1" "$2" 2>&1)"; then return 0; fi
  case "$value" in
    "orvo-settings: no value"*) ;;
    *) could_not "read $2 of $1: ${value#orvo-settings: }" ;;
  esac
  value=""
}

read_value "$progid" ''
server=""
if [ -n "$value" ]; then
  read_value "HKCR\\CLSID\\$value\\InprocServer32" ''
  server="$value"
fi
if [ -n "$server" ] && [ "$server" != "$module" ]; then
  echo "register-component: the control is registered for $server: left as it is" >&2
elif ! "$tools/orvo-regsvr" --unregister "$module" >/dev/null; then
  could_not "take the registration of $module out of $ORVO_SETTINGS_ROOT"
fi
read_value "$global" SharedPath
if [ "$value" = "$shared" ]; then
  "$tools/orvo-settings" delete "$global" SharedPath || could_not "delete SharedPath in $ORVO_SETTINGS_ROOT"
fi

if [ "$keep_previous" = yes ]; then
  read_value "$previous" Module
  earlier_module="$value"
  read_value "$previous" SharedPath
  earlier_shared="$value"
  if [ -n "$earlier_module" ]; then
    if [ -n "$(registered_server)" ]; then
      echo "register-component: the control is registered anew meanwhile: $earlier_module not registered again" >&2
    elif [ ! -f "$earlier_module" ]; then
      echo "register-component: the control was registered for $earlier_module, which is gone: not registered again" >&2
    elif ! "$tools/orvo-regsvr" "$earlier_module" >/dev/null; then
      could_not "register $earlier_module again"
    fi
  fi
  if [ -n "$earlier_shared" ]; then
    if settings get "$global" SharedPath > /dev/null; then
      echo "register-component: SharedPath was set anew meanwhile: $earlier_shared not set again" >&2
    else
      "$tools/orvo-settings" set "$global" SharedPath "$earlier_shared" || could_not "set SharedPath to $earlier_shared again"
    fi
  fi
  for name in Module SharedPath Noted; do
    settings delete "$previous" "$name" || true
  done
  for key in "$previous" 'HKLM\SOFTWARE\Orvo'; do
    settings delete-key "$key" || break
  done
fi

# The keys on the way to SharedPath go too, each while it holds nothing else.
for key in "$global" 'HKLM\SOFTWARE\HARVELL\OBRIX' 'HKLM\SOFTWARE\HARVELL' 'HKLM\SOFTWARE'; do
  settings delete-key "$key" || break
done

# A root's file that holds keys only (no line with a value, "@=" or "NAME"=) has nothing left to
# keep; it goes under the writers' lock, and its lock file after it.
for file in "$ORVO_SETTINGS_ROOT"/*.reg; do
  [ -f "$file" ] || continue
  flock "$file.lock" sh -c 'grep -q "^[[:space:]]*[@\"]" "$1" || rm -f "$1"' sh "$file" || true
done
for lock in "$ORVO_SETTINGS_ROOT"/*.reg.lock; do
  if [ -f "$lock" ] && [ ! -e "${lock%.lock}" ]; then rm -f "$lock"; fi
done
rmdir "$ORVO_SETTINGS_ROOT" 2>/dev/null || true
[ "$undone" = yes ]
