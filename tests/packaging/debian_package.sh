#!/bin/bash
# cpack -G DEB makes a package that holds exactly what an installation below /usr holds,
# declares what the programs need (the libraries they link, found by dpkg-shlibdeps, and what
# they load by name: Qt's platform plugins and the fonts), and has maintainer scripts that
# register and unregister through the installed register-component.
set -u
cmake="$1" cpack="$2" build="$3" source="$4" with_panel="$5"
. "$source/tests/tools/cli_test_setup.sh"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAILED: cpack -G DEB"
  exit 1
fi
deb="$(ls "$work"/package/*.deb)"

DESTDIR="$work/staged" "$cmake" --install "$build" --prefix /usr > /dev/null || fail "cmake --install with DESTDIR"
(cd "$work/staged" && find . ! -type d | sort) > "$work/installed"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort > "$work/packaged"
cmp -s "$work/installed" "$work/packaged" ||
  { fail "the package holds other files than an installation"; diff "$work/installed" "$work/packaged" | head; }

depends="$(dpkg-deb -f "$deb" Depends)"
needed="libc6 libstdc++6 fonts-liberation2 fonts-dejavu-core fonts-noto-cjk"
[ "$with_panel" = 1 ] && needed="$needed libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins"
for package in $needed; do
  case ", $depends," in
    *", $package,"* | *", $package ("*) ;;
    *) fail "Depends lacks $package: $depends" ;;
  esac
done

dpkg-deb -e "$deb" "$work/control"
for script in postinst prerm postrm; do
  [ -x "$work/control/$script" ] || fail "no $script"
  sh -n "$work/control/$script" || fail "$script does not parse"
done
grep -q "^\./usr/lib/orvo/register-component$" "$work/packaged" || fail "no register-component in the package"
grep -q "ORVO_SETTINGS_ROOT=/var/lib/orvo/settings /usr/lib/orvo/register-component register --keep-previous$" \
  "$work/control/postinst" || fail "postinst does not register in the system's store"
grep -q "ORVO_SETTINGS_ROOT=/var/lib/orvo/settings /usr/lib/orvo/register-component unregister --keep-previous; then$" \
  "$work/control/prerm" || fail "prerm does not unregister from the system's store"


# The maintainer scripts as dpkg runs them, on the staged installation and a store of the test's
# own: removal succeeds over a damaged store, says what it could not undo, and rewrites nothing.
store="$work/system-settings"
for script in postinst prerm; do
  sed -e "s|/var/lib/orvo/settings|$store|g" -e "s|/usr/lib/orvo/|$work/staged/usr/lib/orvo/|g" \
    -e "s|/etc/lnav/|$work/etc/lnav/|g" -e "s|/usr/share/orvo/|$work/staged/usr/share/orvo/|g" \
    "$work/control/$script" > "$work/$script"
done
sh "$work/postinst" configure || fail "postinst configure"
lnav_link="$work/etc/lnav/formats/installed/orvo_diag_ndjson.json"
[ "$(readlink "$lnav_link")" = "$work/staged/usr/share/orvo/lnav/orvo_diag_ndjson.json" ] && [ -f "$lnav_link" ] ||
  fail "postinst does not link lnav's format"
printf 'no key here\n' >> "$store/local_machine.reg"
cp "$store/local_machine.reg" "$work/damaged-before"
sh "$work/prerm" remove 2> "$work/prerm.err" || fail "prerm fails over a damaged store: $(cat "$work/prerm.err")"
grep -q "could not be brought back as it was" "$work/prerm.err" || fail "prerm did not say so: $(cat "$work/prerm.err")"
grep -q "local_machine.reg cannot be read: line " "$work/prerm.err" || fail "prerm gave no reason: $(cat "$work/prerm.err")"
cmp -s "$store/local_machine.reg" "$work/damaged-before" || fail "prerm rewrote the damaged store"
[ ! -e "$lnav_link" ] && [ ! -L "$lnav_link" ] || fail "prerm left the link to lnav's format"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
