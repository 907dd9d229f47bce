#!/usr/bin/env bash
# Builds the Debian packages from a release build tree and checks them as a user's machine
# would meet them: the files each carries, lintian (errors fail, warnings are listed),
# the AppStream description, dependencies that are all Debian packages, and the program
# itself, unpacked and started under a private X server on a sample document. The main
# window's picture is left in the build tree (package/main-window.png) for the AppStream
# screenshot.
#   check-package.sh BUILD_DIR VERSION LIBDIR [DESIGNER_PLUGIN_PATH]
set -euo pipefail
build_dir=$(realpath "$1")
version=$2
libdir=$3
plugin=${4:-}

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (run scripts/setup)"; exit 1; }
done

# A private X server and scratch folders; the program's state stays in them.
source "$(dirname "$0")/../e2e/session.sh"

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; exit 1; }
app_deb="$work/out/tarnwick_${version}_amd64.deb"
dev_deb="$work/out/libtarnwick-dev_${version}_amd64.deb"
for deb in "$app_deb" "$dev_deb"; do
  [ -f "$deb" ] || { echo "not built: $(basename "$deb")"; ls "$work/out"; exit 1; }
done

# Each package carries what it promises.
status=0
expect_files() {
  local deb=$1; shift
  dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
  for f in "$@"; do
    grep -qxF "$f" "$work/contents" || { echo "$(basename "$deb") lacks $f"; status=1; }
  done
}
icons=()
for size in 16 22 24 32 48 64 128 256; do
  icons+=("/usr/share/icons/hicolor/${size}x${size}/apps/tarnwick.png")
done
expect_files "$app_deb" /usr/bin/tarnwick /usr/bin/tarnwick-cli \
  /usr/share/applications/tarnwick.desktop /usr/share/mime/packages/tarnwick.xml \
  /usr/share/icons/hicolor/scalable/apps/tarnwick.svg "${icons[@]}" \
  /usr/share/metainfo/org.tarnwick.tarnwick.metainfo.xml \
  /usr/share/man/man1/tarnwick.1.gz /usr/share/man/man1/tarnwick-cli.1.gz \
  /usr/share/tarnwick/samples/flowchart.dgr /usr/share/tarnwick/samples/welcome.dgr \
  /usr/share/doc/tarnwick/copyright /usr/share/doc/tarnwick/changelog.gz /usr/share/doc/tarnwick/README.md \
  /usr/share/tarnwick/translations/tarnwick_de.qm
expect_files "$dev_deb" /usr/include/tarnwick/tarnwick.h /usr/include/tarnwick/version.h \
  "$libdir/cmake/Tarnwick/TarnwickConfig.cmake" "$libdir/cmake/Tarnwick/TarnwickTargets.cmake" \
  "$libdir/libtarnwick_diagram.a" \
  /usr/share/doc/libtarnwick-dev/copyright /usr/share/doc/libtarnwick-dev/changelog.gz $plugin
# Nothing meant for developers goes to users, and the other way round.
if dpkg-deb --contents "$app_deb" | grep -qE '/usr/include/|\.a$'; then
  echo "the program's package carries development files"; status=1
fi
[ $status -eq 0 ] || exit $status

# Every dependency is a package of the distribution: each one is installed here, where
# scripts/setup installs only Debian's packages, and none is one of ours.
for deb in "$app_deb" "$dev_deb"; do
  deps=$(dpkg-deb --field "$deb" Depends)
  [ -n "$deps" ] || { echo "$(basename "$deb") has no dependencies"; exit 1; }
  for dep in $(tr ',|' '\n\n' <<<"$deps" | sed 's/(.*)//; s/:any//' | tr -d ' ' | sort -u); do
    dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q 'install ok installed' || {
      echo "$(basename "$deb") depends on $dep, which is not a Debian package installed here"; exit 1; }
  done
done
grep -qE '(^|, )libqt6widgets6' <<<"$(dpkg-deb --field "$app_deb" Depends)" || {
  echo "the program's dependencies were not worked out: $(dpkg-deb --field "$app_deb" Depends)"; exit 1; }

# lintian: errors fail the test, warnings are shown.
lintian --tag-display-limit 0 "$app_deb" "$dev_deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian reports errors"
  exit 1
fi

root="$work/root"
dpkg-deb -x "$app_deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tarnwick.tarnwick.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/tarnwick.desktop"
# The manual pages are the programs' own words.
zcat "$root/usr/share/man/man1/tarnwick-cli.1.gz" | grep -q 'convert' || {
  echo "the manual page of tarnwick-cli lists no commands"; exit 1; }
zcat "$root/usr/share/man/man1/tarnwick.1.gz" | grep -q 'draw.io' || {
  echo "the manual page of tarnwick names no imported format"; exit 1; }

# Both programs say the package's version.
[ "$("$root/usr/bin/tarnwick" --version)" = "tarnwick $version" ] || {
  echo "tarnwick --version: $("$root/usr/bin/tarnwick" --version)"; exit 1; }
[ "$("$root/usr/bin/tarnwick-cli" --version)" = "tarnwick-cli $version" ] || {
  echo "tarnwick-cli --version: $("$root/usr/bin/tarnwick-cli" --version)"; exit 1; }
"$root/usr/bin/tarnwick-cli" info "$root/usr/share/tarnwick/samples/flowchart.dgr" >/dev/null

# The unpacked program opens a shipped sample in its window.
app="$root/usr/bin/tarnwick"
start_app "$root/usr/share/tarnwick/samples/flowchart.dgr"
title=$(xdotool getwindowname "$win")
[[ "$title" == *flowchart.dgr* ]] || { echo "the window shows '$title', not the sample"; cat "$work/app.log"; exit 1; }
sleep 1
mkdir -p "$build_dir/package"
import -window "$win" "$build_dir/package/main-window.png"
colours=$(convert "$build_dir/package/main-window.png" -format '%k' info:)
[ "$colours" -gt 16 ] || { echo "the window's picture is nearly blank ($colours colours)"; exit 1; }
echo "packages built and checked: $(basename "$app_deb"), $(basename "$dev_deb")"
