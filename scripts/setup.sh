#!/usr/bin/env bash
# Installs every Debian package Orteva needs to build, run and test. Run as root; safe to repeat.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  clang libclang-rt-14-dev           # libFuzzer targets
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ser2net                             # a real serial-to-TCP gateway for the end-to-end tests
  xvfb xauth                          # a real X server for the windows without a display
  locales                             # a Russian locale: decimal commas in the tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Нужны права root для установки пакетов: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Values follow the user's locale; the tests read them under Russian regional settings.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
  else
    echo "Нет локали ru_RU.UTF-8; тесты с десятичной запятой не пройдут." >&2
  fi
fi
