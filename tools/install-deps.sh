#!/bin/sh
# Installs every Debian package the game, its tests, its benchmarks and its fuzz targets need (clang
# with libFuzzer's runtime, and llvm-symbolizer for readable reports).
set -e
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
  libgl1-mesa-dri libgl1-mesa-dev libglfw3-dev python3-glad libstb-dev libjsoncpp-dev \
  libopenal-dev libsndfile1-dev zlib1g-dev fonts-roboto-unhinted fonts-dejavu-core libbox2d-dev \
  xvfb xauth x11-apps imagemagick xdotool sox \
  clang libclang-rt-14-dev llvm-14
