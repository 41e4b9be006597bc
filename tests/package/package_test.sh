#!/bin/sh
# Builds the .deb from a build tree, checks what it holds, unpacks it into a scratch root and
# runs the installed apps from there: they must find the installed content, not the source tree's,
# and the window app must keep its data under $XDG_DATA_HOME/varnelo.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/varnelo_*_amd64.deb) || fail "no package made"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/bin/varnelo ./usr/bin/varnelo-play ./usr/lib/varnelo/varnelo-drawing.so \
         ./usr/share/applications/varnelo.desktop \
         ./usr/share/metainfo/example.varnelo.Varnelo.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/varnelo.svg \
         ./usr/share/icons/hicolor/48x48/apps/varnelo.png \
         ./usr/share/icons/hicolor/256x256/apps/varnelo.png \
         ./usr/share/varnelo/content/config/scenes.json \
         ./usr/share/varnelo/content/scenes/Boot.json; do
  grep -qx "$f" "$work/files" || fail "the package has no $f"
done
if grep -q "/walkthroughs/\|^./usr/share/varnelo/content/.*README.md$" "$work/files"; then
  fail "the package carries developer files"
fi
dpkg-deb -f "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "the package does not depend on SDL2"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/varnelo.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/example.varnelo.Varnelo.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "the metainfo does not validate"; }

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/xdg"
installed_content="$work/root/usr/share/varnelo/content"
mkdir -p "$work/shots"
"$work/root/usr/bin/varnelo-play" --data-dir "$work/played" --screenshots "$work/shots" \
  "$source/content/walkthroughs/stage01.play" >"$work/play.log" 2>&1 ||
  { cat "$work/play.log"; fail "the installed player did not pass stage 1"; }
grep -q "engine start: content $installed_content," "$work/played/logs/"*.log ||
  fail "the installed player did not use the installed content"
# Its screenshots are drawn by the installed drawing module, loaded beside it.
grep -q "drawing module $work/root/usr/lib/varnelo/varnelo-drawing.so" "$work/played/logs/"*.log ||
  fail "the installed player did not draw with the installed drawing module"
[ -s "$work/shots/title.png" ] || fail "the installed player made no screenshot"

"$work/root/usr/bin/varnelo" --quit-after 2 >"$work/window.log" 2>&1 ||
  { cat "$work/window.log"; fail "the installed game did not start"; }
grep -q "engine start: content $installed_content, data $work/xdg/varnelo" "$work/xdg/varnelo/logs/"*.log ||
  fail "the installed game does not keep its data in \$XDG_DATA_HOME/varnelo"
echo "package: $(basename "$deb") installs and plays"
