#!/usr/bin/env bash
# Builds swapdemo for 64-bit Windows on Debian: a static Qt from Debian's own Qt source, built
# once into a cache folder, then swapdemo.exe and its installer in build/windows/, then a smoke
# test of both under Wine on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${SWAPDEMO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/swapdemo}
qt=$cache/qt-6.4.2-mingw-w64-static

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
packages=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev   # host tools and icon renderer
    qt6-translations-l10n                       # Qt's Russian texts, compiled in
    g++-mingw-w64-x86-64-posix mingw-w64-tools  # the cross compiler and windres
    icoutils                                    # writes the icon; reads back the resources
    dpkg-dev                                    # apt-get source unpacks with dpkg-source
    nsis                                        # the installer
    wine wine64 xvfb xauth xdotool xclip        # the smoke test
    imagemagick                                 # the smoke test's screenshot and pixels
)
bash scripts/apt-install.sh "${packages[@]}"

# Qt for Windows, built from the same 6.4.2 source as Debian's own Qt; the host tools (moc, rcc,
# uic) come from Debian's packages.
if [ ! -x "$qt/bin/qt-cmake" ]; then
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        echo "Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
            "${sudo[@]}" tee /etc/apt/sources.list.d/swapdemo-deb-src.sources >/dev/null
        "${sudo[@]}" apt-get update
    fi
    rm -rf "$cache/qtbase-source" "$cache/qtbase-build"
    mkdir -p "$cache/qtbase-source"
    (cd "$cache/qtbase-source" && apt-get source qt6-base)
    qtsource=$(find "$cache/qtbase-source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    cmake -G Ninja -S "$qtsource" -B "$cache/qtbase-build" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/windows/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DFEATURE_zstd=OFF
    cmake --build "$cache/qtbase-build"
    cmake --install "$cache/qtbase-build"
    rm -rf "$cache/qtbase-source" "$cache/qtbase-build"
fi

# The icon renderer runs on this machine, for the pictures Qt for Windows cannot draw from SVG.
cmake -G Ninja -S . -B build-windows/host -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-windows/host --target swapdemo-render-icon

"$qt/bin/qt-cmake" -G Ninja -S . -B build-windows/cross -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DSWAPDEMO_RENDER_ICON="$PWD/build-windows/host/tools/swapdemo-render-icon"
cmake --build build-windows/cross --target swapdemo

version=$(sed -n 's/^project(swapdemo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p build/windows
x86_64-w64-mingw32-strip -o build/windows/swapdemo.exe build-windows/cross/swapdemo.exe
# The example lessons beside the exe, where the file dialog starts.
rm -rf build/windows/examples
mkdir -p build/windows/examples
cp data/lessons/*.pas build/windows/examples/
makensis -V2 -DVERSION="$version" -DEXE="$PWD/build/windows/swapdemo.exe" \
    -DEXAMPLES="$PWD/build/windows/examples" \
    -DOUTFILE="$PWD/build/windows/swapdemo-$version-setup.exe" windows/installer.nsi
ls -l build/windows

bash windows/smoke-test.sh build/windows "$version" docs/screenshot-windows.png
