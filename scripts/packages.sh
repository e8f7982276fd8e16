#!/usr/bin/env bash
# Installs the Debian packages that are missing: those for the game or, with --tests, for the tests as well.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev librecast-dev libtinygltf-dev
    libfreetype-dev libstb-dev fonts-quicksand libopenal-dev libsndfile1-dev libyaml-cpp-dev nlohmann-json3-dev
    libcurl4-openssl-dev ca-certificates libssl-dev libglm-dev libfmt-dev libcli11-dev
    librsvg2-bin libfluidsynth-dev timgm6mb-soundfont
)
if [[ ${1:-} == --tests ]]; then
    packages+=(libgtest-dev libgmock-dev libcpp-httplib-dev openssl xvfb xauth xdotool python3 python3-socketio python3-aiohttp)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Assuming that it has the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat '${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "==> Installing ${missing[*]}"
"${as_root[@]}" apt-get update -o Acquire::Retries=3 || echo "The package lists were not refreshed; trying the old ones." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends \
    -o Acquire::Retries=3 -o DPkg::Lock::Timeout=120 "${missing[@]}"
