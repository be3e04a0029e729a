#!/usr/bin/env bash
# Installs the Debian packages Dormivo needs to build and run it, and with
# --test also what its tests, fuzzing and packaging need; only when one of
# them is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  # building: compiler, Qt, and the icons, manual pages and language files it makes
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  librsvg2-bin help2man
  # running: Qt's dialog translations, fonts (the Chinese pages too), time zones,
  # and a virtual display for machines without one
  qt6-translations-l10n fonts-dejavu-core fonts-wqy-microhei tzdata xvfb xauth
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    libgtest-dev googletest clang clang-format
    # the sleep-inhibitor test's private session bus; screenshots for docs/
    dbus dbus-daemon x11-apps imagemagick
    # reading the printed page's PDF
    poppler-utils
    # the simulated nights some tests read, written by scripts/month-of-nights.py
    python3
    # the desktop-file, media-type and package tests
    desktop-file-utils shared-mime-info appstream dpkg-dev file lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
