#!/bin/bash
# Installs whatever is missing to build the game on Debian 12; with --tests, also what the tests need.
# Run it as root or as a user with sudo. When nothing is missing it asks for nothing and takes a moment.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfluidsynth-dev
  timgm6mb-soundfont fonts-noto-cjk
  libsqlite3-dev libsodium-dev libpq-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [[ ${1:-} == --tests ]]; then
  packages+=(xvfb xauth xdotool postgresql clang-format clang-tidy-19)
fi
# Node.js often comes from elsewhere, and Debian's would then conflict with it.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm ca-certificates)

if ! command -v apt-get >/dev/null; then
  echo "This is not Debian: install the counterparts of ${packages[*]} yourself." >&2
else
  missing=()
  for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
  done
  if ((${#missing[@]} > 0)); then
    echo "Installing ${missing[*]}" >&2
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One unreachable source should not stop us: the install says so if it matters.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
  fi
fi

installed_lock=node_modules/.installed-lock.json
if ! cmp --silent package-lock.json "$installed_lock"; then
  npm ci --ignore-scripts --no-audit --no-fund >&2
  cp package-lock.json "$installed_lock"
fi
