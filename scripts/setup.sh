#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Safe to run again.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev zlib1g-dev libssl-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core
  xvfb xdotool
  libsimdjson-dev ccache
  nodejs
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# The S3-compatible server the cloud file store's tests run on loopback, from npm, into a
# folder of the work tree that git ignores.
install_s3rver() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/.tools/s3rver"
  [ -x "$dir/node_modules/.bin/s3rver" ] && return 0
  if ! command -v npm >/dev/null 2>&1; then
    echo "setup: npm is missing; install Debian's npm package, then run this again." >&2
    return 1
  fi
  echo "setup: installing s3rver into $dir"
  mkdir -p "$dir"
  (cd "$dir" && npm install --no-audit --no-fund --silent s3rver@3.7.1)
}

if [ ${#missing[@]} -eq 0 ]; then
  install_s3rver
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
else
  echo "setup: these packages are missing and neither root nor password-less sudo is available:" >&2
  echo "  ${missing[*]}" >&2
  echo "setup: install them with your package manager, then run this again." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_s3rver
