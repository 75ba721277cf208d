#!/bin/sh
# Installs the Debian packages the build, the tests, the panel and the Debian package (cpack runs
# dpkg-shlibdeps and file) need, when any is missing; python3 works out the alarm figures a second
# way for the tests, the PostgreSQL server is the archive's for its tests' throwaway clusters, and
# lnav reads orvo-diag's output with the format the package ships.
set -eu
packages="cmake ninja-build g++ clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n nlohmann-json3-dev libsimdjson-dev libabsl-dev libicu-dev
  libpcre2-dev fonts-dejavu-core fonts-liberation2 fonts-noto-cjk xauth dpkg-dev file groff-base python3
  libsqlite3-dev sqlite3 libpq-dev postgresql libxxhash-dev lnav"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
