#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as the package does (prefix
# /usr) and checks what a desktop and a learner meet there: exactly the
# expected files, a valid desktop entry and metainfo, the command line, and
# the data file the installed program works on.
# install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
dest=$work/root
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected=(
  usr/bin/zelvano
  usr/bin/zvbank
  usr/lib/zelvano/zelvano
  usr/lib/zelvano/zv_data.mdb
  usr/lib/zelvano/libzv_speech.so
  "usr/share/applications/$id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/zelvano.1.gz
  "usr/share/metainfo/$id.metainfo.xml"
)
for side in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${side}x$side/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$dest" && find . ! -type d | sed 's|^\./||' | sort) \
  || fail "the install holds other files than expected"
[[ $(readlink "$dest/usr/bin/zelvano") == ../lib/zelvano/zelvano ]] || fail "bin/zelvano is not a link to the program"

desktop-file-validate "$dest/usr/share/applications/$id.desktop"
grep -qx "Icon=$id" "$dest/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net --explain "$dest/usr/share/metainfo/$id.metainfo.xml"
zcat "$dest/usr/share/man/man1/zelvano.1.gz" | grep -qF -- '\-\-version' || fail "the manual page lacks the options"

# Speech is a module beside the program, loaded on its first use: the program itself links neither
# espeak-ng nor Qt Multimedia, and the module finds both.
installed=$dest/usr/lib/zelvano
! ldd "$installed/zelvano" | grep -E "libespeak|Multimedia" || fail "the program links the speech libraries"
ldd "$installed/libzv_speech.so" | grep -q libespeak-ng || fail "the speech module lacks espeak-ng"
! ldd "$installed/libzv_speech.so" | grep "not found" || fail "the speech module misses a library"

program=$dest/usr/bin/zelvano
export QT_QPA_PLATFORM=offscreen
[[ $("$program" --version) == "zelvano "* ]] || fail "--version"
status=0
"$program" --no-such-option 2>"$work/refusal" >/dev/null || status=$?
[[ $status -eq 2 ]] || fail "an unknown option ends with status $status, not 2"
grep -q "Usage:" "$work/refusal" || fail "an unknown option does not print the usage"

# As the installer leaves it, writable by whoever installed it: the shipped file in place.
home=$work/home
mkdir -p "$home"
export XDG_DATA_HOME=$home/.local/share
"$program" --help | grep -qx "Data file: $dest/usr/lib/zelvano/zv_data.mdb" || fail "--help in place"

# Not writable, as under /usr for a learner: the user's own copy. Root may write
# anywhere, so root runs the program as the user nobody.
chmod -R a+rX "$dest"
as_learner=()
if [[ $(id -u) -eq 0 ]]; then
  chown -R 65534 "$home"
  as_learner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod a-w "$dest/usr/lib/zelvano"
fi
copy=$XDG_DATA_HOME/zelvano/zv_data.mdb
"${as_learner[@]}" "$program" --help | grep -qx "Data file: $copy" || fail "--help names not the user's copy"
[[ ! -e $copy ]] || fail "--help made the copy"

# Started, the program makes the copy before its first window.
"${as_learner[@]}" env HOME="$home" "$program" &
pid=$!
for _ in $(seq 100); do
  [[ -e $copy ]] && break
  sleep 0.1
done
kill "$pid"
wait "$pid" || true
cmp "$dest/usr/lib/zelvano/zv_data.mdb" "$copy" || fail "the user's copy is not the shipped file"

# A copy of an older bank, one sentence short, is brought up to the shipped bank at start,
# and the copy as it was is kept beside it.
zvbank=$dest/usr/bin/zvbank
shipped=$dest/usr/lib/zelvano/zv_data.mdb
"$zvbank" export "$shipped" "$work/shipped.tsv"
sed '3d' "$work/shipped.tsv" >"$work/older.tsv"
rm "$copy"
"$zvbank" import --bank-version 0 "$work/older.tsv" "$copy" >/dev/null
chown 65534 "$copy" 2>/dev/null || true
"${as_learner[@]}" env HOME="$home" "$program" &
pid=$!
for _ in $(seq 100); do
  "$zvbank" export "$copy" "$work/copy.tsv" 2>/dev/null && cmp -s "$work/shipped.tsv" "$work/copy.tsv" && break
  sleep 0.1
done
kill "$pid"
wait "$pid" || true
cmp "$work/shipped.tsv" "$work/copy.tsv" || fail "the copy of an older bank was not brought up to date"
[[ -e $copy.bank0.bak ]] || fail "the upgrade kept no backup of the copy"

# A copy that cannot be made is said, naming both files, before the message box.
locked=$work/locked
mkdir -m 555 "$locked"
XDG_DATA_HOME=$locked "${as_learner[@]}" env HOME="$home" "$program" 2>"$work/message" &
pid=$!
for _ in $(seq 100); do
  grep -q "Ide:" "$work/message" && break
  sleep 0.1
done
kill "$pid"
wait "$pid" || true
grep -qF "$dest/usr/lib/zelvano/zv_data.mdb" "$work/message" || fail "the message lacks the shipped file"
grep -qF "$locked/zelvano/zv_data.mdb" "$work/message" || fail "the message lacks the copy"
echo "The install holds the expected files, and the installed program finds its data file."
