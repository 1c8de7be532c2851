#!/usr/bin/env bash
# Installs what building, running and testing Wavelark needs on Debian 12.
# Usage: scripts/install-deps.sh [run|test|package]
set -euo pipefail
mode=${1:-test}
build_pkgs=(cmake g++ pkg-config qt6-base-dev qt6-base-dev-tools libqt6svg6 libqt6sql6-sqlite
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libcurl4-openssl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-pulseaudio gstreamer1.0-libav fonts-liberation2 xvfb xauth libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
test_pkgs=(libgtest-dev libgmock-dev pulseaudio pulseaudio-utils sox
  gstreamer1.0-tools imagemagick xdotool trayer dbus dbus-x11 python3 time clang-format
  desktop-file-utils appstream libglib2.0-bin playerctl openbox icewm x11-utils openssl
  pipewire pipewire-pulse wireplumber at-spi2-core python3-pyatspi)
package_pkgs=(debhelper dpkg-dev lintian appstream desktop-file-utils)
pkgs=("${build_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}")
[ "$mode" = package ] && pkgs+=("${package_pkgs[@]}")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
