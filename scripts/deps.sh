#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Sendivo needs; does nothing when they
# are all there.
set -euo pipefail
# fonts-liberation2: Liberation Sans takes the place of Arial, the font of the drawn pages, with
# the same character widths, so that the pages keep their columns on the screen and on paper.
packages=(build-essential cmake ninja-build g++ clang-14 libclang-rt-14-dev
          libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
          fonts-liberation2
          # locales: the tests run the reports under de_DE.UTF-8 (a decimal comma) as well
          locales
          # GDAL: elevation rasters and GIS vector formats (the gis/ library); gdal-bin for checks
          libgdal-dev gdal-bin
          # poppler-utils: the tests of printing read the text of the PDF pages (pdftotext)
          poppler-utils)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
# The German locale for the tests of the decimal point; generated once.
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -qE '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i -E 's/^# *(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  elif ! grep -qE '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi
