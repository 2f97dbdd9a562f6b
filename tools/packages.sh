# The Debian packages each command needs; sourced by tools/run and tools/test.
# shellcheck shell=bash
build_packages=(
  g++ cmake make pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libpng-dev libfontconfig-dev
  fonts-liberation2
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  desktop-file-utils appstream
  clang libclang-rt-14-dev
  cups printer-driver-cups-pdf poppler-utils
  python3
)
