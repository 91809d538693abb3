#!/usr/bin/env bash
# The Debian package as a family meets it: it holds the game, its assets and its desktop files,
# installs, starts from any folder, opens its manual page and leaves nothing but the player's own
# folder when purged.
# Usage: installed_package_test.sh PACKAGE_DIR SOURCE_DIR
#
# On CI (CI=true, as root, on a machine thrown away after the run) the package is installed for real
# with apt-get and purged again; anywhere else it goes into a throwaway root of its own through
# dpkg --root, so that nothing is installed on a developer's machine behind their back.
set -uo pipefail
package_dir=$1
source_dir=$2
arch=$(dpkg --print-architecture)
version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
deb="$package_dir/hillhop_${version}_${arch}.deb"
dbgsym="$package_dir/hillhop-dbgsym_${version}_${arch}.deb"

work=$(mktemp -d)
root="$work/root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

if [[ "${CI:-}" == true && $(id -u) -eq 0 ]]; then
  real_install=1
  root=""
else
  real_install=0
fi
cleanup() {
  if [[ $real_install -eq 1 ]] && dpkg-query -W -f='${Status}' hillhop 2>/dev/null | grep -q installed; then
    apt-get purge -y -q hillhop >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

[[ -f "$deb" ]] || { echo "FAIL: no package at $deb (the Package.Build test makes it)"; exit 1; }

# What the package holds: every path, and the files alone (dpkg-deb's listing starts each with its type).
contents="$work/contents"
dpkg-deb -c "$deb" | awk '{ sub("^\\./", "/", $6); sub("/$", "", $6); if ($6 != "") print substr($1, 1, 1), $6 }' \
  > "$work/listing"
cut -c3- "$work/listing" > "$contents"
grep -v '^d ' "$work/listing" | cut -c3- > "$work/files"
for path in /usr/games/hillhop \
            /usr/share/applications/org.hillhop.Hillhop.desktop \
            /usr/share/metainfo/org.hillhop.Hillhop.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/org.hillhop.Hillhop.svg \
            /usr/share/icons/hicolor/48x48/apps/org.hillhop.Hillhop.png \
            /usr/share/icons/hicolor/256x256/apps/org.hillhop.Hillhop.png \
            /usr/share/man/man6/hillhop.6.gz \
            /usr/share/doc/hillhop/copyright; do
  grep -qxF "$path" "$contents" || fail "the package lacks $path"
done
outside=$(grep -v -e '^/usr/games' -e '^/usr/share' -e '^/usr$' "$contents")
[[ -z "$outside" ]] || fail "the package installs outside /usr/games and /usr/share: $outside"
# Every asset of the tree, whatever a later change adds (the level makers' notes stay out).
(cd "$source_dir/assets" && find . -type f ! -name '*.md' | sed 's|^\.|/usr/share/games/hillhop/assets|' | sort) \
  > "$work/assets.tree"
grep '^/usr/share/games/hillhop/assets/' "$work/files" | sort > "$work/assets.package"
missing=$(comm -23 "$work/assets.tree" "$work/assets.package")
if [[ -z "$missing" ]]; then
  pass "the package holds the $(wc -l < "$work/assets.tree") files of assets/"
else
  fail "the package lacks these assets of the tree: $(head -20 <<< "$missing")"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-sil-andika libsdl2-2.0-0 libopenal1 libbox2d2; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# Debian's dh_strip strips the executable and keeps its symbols in the -dbgsym package; an install
# rule that stripped it first would leave that package without them.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/hillhop > "$work/hillhop"
build_id=$(readelf -n "$work/hillhop" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
symbols=$(dpkg-deb -c "$dbgsym" 2>/dev/null)
if [[ -n "$build_id" && "$symbols" == *"/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"* ]]; then
  pass "the executable's symbols are in $(basename "$dbgsym")"
else
  fail "no debugging symbols for the executable (build id '${build_id}') in $dbgsym"
fi

# Installed.
if [[ $real_install -eq 1 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: apt-get install $deb"; exit 1; }
else
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # The throwaway root has no packages of its own: the libraries come from this machine.
  dpkg --root="$root" --force-depends --force-not-root -i "$deb" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: dpkg --root $root -i $deb"; exit 1; }
fi
pass "installed ($([[ $real_install -eq 1 ]] && echo "apt-get install" || echo "dpkg --root, a throwaway root"))"
game="$root/usr/games/hillhop"

version_line=$("$game" --version)
if [[ "$version_line" == "hillhop $version"$'\n'"assets $root/usr/share/games/hillhop/assets" ]]; then
  pass "hillhop --version names $root/usr/share/games/hillhop/assets"
else
  fail "hillhop --version says: $version_line"
fi
entry_exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.hillhop.Hillhop.desktop")
[[ -x "$root$entry_exec" ]] || fail "the menu entry starts '$entry_exec', which the package does not hold"

# From a folder that has nothing to do with the game, with the player's folder where a family's is.
home="$work/home"
elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere"
(cd "$elsewhere" && env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" "$game" --headless \
   --scene KidsRoomLevel1 --autopilot --seconds 20 --screenshot "$work/level.png") > "$work/run.log" 2>&1
run_status=$?
player="$home/.local/share/hillhop"
if [[ $run_status -eq 0 && -s "$work/level.png" && -s "$player/settings.db" ]]; then
  pass "the game plays a level headless from $elsewhere"
else
  fail "the headless level run (exit $run_status):"; cat "$work/run.log"
fi
if grep -Eiq '(^|[ :])(no|cannot) ' "$player/hillhop.log"; then
  fail "the installed game missed something:"; cat "$player/hillhop.log"
fi
[[ -z "$(ls -A "$elsewhere")" ]] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"
# The translations come with it: the grown-ups' pages find their German catalog.
(cd "$elsewhere" && env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" "$game" --headless \
   --scene ParentsPage --frames 5 --language de) > "$work/language.log" 2>&1
if grep -q "the grown-ups' pages are in de" "$work/language.log"; then
  pass "the grown-ups' pages speak German from the package's catalogs"
else
  fail "no German for the grown-ups' pages:"; cat "$work/language.log"
fi

# The manual page, found by name as `man 6 hillhop` finds it, names every option of --help.
if [[ $real_install -eq 1 ]]; then man_path=(); else man_path=(-M "$root/usr/share/man"); fi
MANWIDTH=200 man -P cat "${man_path[@]}" 6 hillhop > "$work/man.txt" 2> "$work/man.err"
if grep -q 'hillhop - driving game for young children' "$work/man.txt"; then
  pass "man 6 hillhop opens"
else
  fail "man 6 hillhop: $(cat "$work/man.err")"
fi
for option in $("$game" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" "$work/man.txt" || fail "the manual page does not describe $option"
done

# Purged: nothing of the package is left, the player's own folder is.
if [[ $real_install -eq 1 ]]; then
  apt-get purge -y -q hillhop > "$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge hillhop"; }
  # Shared folders (/usr/share/man/man6 and the like) stay; the package's own files and folders go.
  left=$(while IFS= read -r path; do
           if [[ -e "$path" || -L "$path" ]]; then echo "$path"; fi
         done < <(cat "$work/files"; grep hillhop "$contents"))
else
  dpkg --root="$root" --force-not-root --purge hillhop > "$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; fail "dpkg --root $root --purge hillhop"; }
  left=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' \
           ! -path './var/lib/dpkg/*')
  left+=$(cd "$root/var/lib/dpkg/info" && ls -A | grep '^hillhop\.')
fi
if [[ -z "${left// /}" ]]; then
  pass "the purge leaves none of its files"
else
  fail "left after the purge: $left"
fi
[[ -s "$player/settings.db" ]] || fail "the purge touched the player's own folder $player"

if [[ $failures -gt 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "the package installs, plays, opens its manual page and purges cleanly"
