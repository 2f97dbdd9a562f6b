# The Debian packages each command needs; sourced by tools/run and tools/test.
# shellcheck shell=bash
build_packages=(
  g++ cmake make pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libfontconfig-dev libcups2-dev
  fonts-liberation2 qt6-translations-l10n ccache
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  desktop-file-utils appstream shared-mime-info libxml2-utils python3-jsonschema
  librsvg2-bin librsvg2-common libgdk-pixbuf2.0-bin
  clang libclang-rt-14-dev
  cups printer-driver-cups-pdf poppler-utils
  python3 xvfb xdotool x11-utils imagemagick
  emscripten chromium nodejs
)
# npm comes with a Node.js from NodeSource; Debian's own Node.js has it in a
# package of its own, which conflicts with NodeSource's.
command -v npm >/dev/null 2>&1 || test_packages+=(npm)
# The browser edition: the core compiled to WebAssembly, served by Python.
web_packages=(
  emscripten cmake make nodejs python3
)

# Every build goes through ccache, one cache for every clone on the machine:
# the paths below the clone are hashed relative to it, so a fresh clone (as
# CI's) reuses what an earlier build of the same sources compiled.
use_compiler_cache() {
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/termiva-ccache}"
  export CCACHE_NOHASHDIR=1
}
