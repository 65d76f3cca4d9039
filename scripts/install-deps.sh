#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages the build and the tests need that are not there yet.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  clang-16 libclang-rt-16-dev llvm-16
  libgtest-dev libgmock-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev
  fonts-arphic-uming fonts-wqy-zenhei
  python3-ezdxf librecad poppler-utils
  libdxflib-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
