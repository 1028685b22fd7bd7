#!/usr/bin/env bash
# Installs the Debian packages swapdemo needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++           # the build
    clang libclang-rt-14-dev        # libFuzzer for the fuzz test
    qt6-base-dev qt6-svg-dev        # Qt 6 Widgets and the SVG renderer for pictures and icon
    qt6-base-private-dev            # the per-screen scale factor behind the projector's zoom
    qt6-translations-l10n           # Qt's own texts (a box's context menu) in Russian
    at-spi2-core dbus               # the accessibility bus a screen reader reads the window over
    libatspi2.0-dev pkg-config      # the screen readers' client library, for the bus test
    fonts-wine fonts-liberation     # "Tahoma", and the metric twin of "Courier New"
    adwaita-qt6                     # a dark desktop theme, for the window test under one
    xvfb xauth                      # a virtual X server for the bus test and the screenshot
    openbox x11-utils xdotool       # a window manager, its properties, and keys, on that server
    orca                            # the screen reader the Orca test listens through
    dpkg-dev file                   # CPack's Debian package: dependencies read from the binary
    lintian                         # Debian's policy checker, run on the package
    desktop-file-utils appstream    # validators for the desktop entry and AppStream metadata
    valgrind                        # memcheck over a whole run of the window (scripts/valgrind.sh)
    fp-compiler                     # Free Pascal, the reference the console run is compared with
)
exec bash "$(dirname "$0")/apt-install.sh" "${packages[@]}"
