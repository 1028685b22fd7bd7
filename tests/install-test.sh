#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the tree and validates the desktop entry and
# the AppStream metadata. Usage: install-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=org.swapdemo.swapdemo
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(16 24 32 48 64 128 256)
expected=(bin/swapdemo share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/scalable/apps/$id.svg share/doc/swapdemo/changelog.gz
          share/doc/swapdemo/copyright share/man/man1/swapdemo.1.gz)
for example in "$(dirname "$0")"/../data/lessons/*.pas; do
    expected+=("share/swapdemo/examples/$(basename "$example")")
done
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
test -x "$prefix/bin/swapdemo"
for size in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ $(file "$png") == *"PNG image data, $size x $size, 8-bit/color RGBA"* ]] || { file "$png"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q 'Name\[ru\]=' "$prefix/share/applications/$id.desktop"
grep -qx 'Exec=swapdemo %f' "$prefix/share/applications/$id.desktop"
grep -qx 'MimeType=text/x-pascal;' "$prefix/share/applications/$id.desktop"
# The installed program opens an installed example: it reads it without a refusal.
XDG_CONFIG_HOME="$prefix/config" QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/swapdemo" "$prefix/share/swapdemo/examples/digits.pas" \
    2>"$prefix/stderr" || test $? -eq 124
if grep -q 'digits.pas:' "$prefix/stderr"; then cat "$prefix/stderr"; exit 1; fi
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
echo "install tree and metadata OK"
