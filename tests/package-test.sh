#!/usr/bin/env bash
# Builds the .deb, inspects it, checks that apt can install it, and starts the packaged program on
# the offscreen platform. Usage: package-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/swapdemo_"$version"_*.deb)

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 qt6-translations-l10n fonts-wine fonts-liberation; do
    grep -q "\b$package\b" <<<"$depends" || { echo "missing dependency $package"; exit 1; }
done
# The Qt ABI the zoom's private call was built against, exactly.
abi=$(dpkg-query --show --showformat='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
grep -qF "$abi" <<<"$depends" || { echo "missing dependency $abi"; exit 1; }
test "$(dpkg-deb --field "$deb" Version)" = "$version"
contents=$(dpkg-deb --contents "$deb")
for file in bin/swapdemo share/applications/org.swapdemo.swapdemo.desktop \
            share/man/man1/swapdemo.1.gz share/doc/swapdemo/copyright \
            share/metainfo/org.swapdemo.swapdemo.metainfo.xml \
            share/icons/hicolor/256x256/apps/org.swapdemo.swapdemo.png; do
    grep -q " \./usr/$file\$" <<<"$contents" || { echo "missing /usr/$file"; exit 1; }
done

# Debian's policy checker finds nothing to report, down to the informational tags.
lintian --info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
if grep -v 'running with root privileges' "$work/lintian"; then exit 1; fi

# apt resolves every dependency (a dry run, so the test leaves the machine as it was).
if [ "$(id -u)" -eq 0 ]; then apt-get install --simulate "$deb" >/dev/null; fi

# The packaged program starts and keeps running until it is stopped.
dpkg-deb --extract "$deb" "$work/root"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/swapdemo" 2>"$work/stderr" || status=$?
grep -v 'XDG_RUNTIME_DIR' "$work/stderr" || true
test "$status" -eq 124
echo "package OK"
