#!/bin/bash
# Installs the Debian packages the build and the tests need, when any is missing.
# As root it installs them; otherwise it prints the exact command and fails.
# Every tool the scripts and the build run is named, not only what a developer's machine lacked:
# make is CMake's generator here, which Debian's cmake only recommends. clang and its runtimes
# (libFuzzer, the sanitizers) build the native fuzz targets. xdotool, xwd (x11-apps) and xwininfo
# (x11-utils) drive and capture the SDK's GUI example host in its test.
set -euo pipefail
packages=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake make googletest
  wine64 libwine fonts-wine xvfb xauth
  libxrandr2 libxi6 libxcursor1 libxrender1 libxinerama1 libxfixes3 libxcomposite1 libxxf86vm1
  zip unzip 7zip python3
  xdotool x11-apps x11-utils
  clang-14 libclang-rt-14-dev zlib1g-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && $cmd" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$cmd
