#!/usr/bin/env bash
# What the program loads to show its first window: not the print system's client (asked
# for when a print command is first used), not the zip library and the cryptography it
# brings (loaded with the first zip package), not Graphviz (loaded with the first layout
# or DOT text), not igzip (loaded with the first PNG export), not Qt's image-format plug-ins (the style pictures the window shows are
# drawn, not read from files). The dynamic loader names
# every file it loads when LD_DEBUG=files.
# Usage: startup-libraries.sh TARNWICK
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh user: no settings, no autosaved work offered back.
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
  QT_QPA_PLATFORM=offscreen TARNWICK_QUIT_AFTER_FIRST_PAINT=1 LD_DEBUG=files \
  timeout 60 "$app" >/dev/null 2>"$work/loader.log"
loaded=$(grep -oE 'file=[^ ]+' "$work/loader.log" | sort -u)
grep -q 'libQt6Widgets' <<<"$loaded" || { echo "the loader listed nothing"; exit 1; }
unwanted=$(grep -E 'printsupport/|libcups|libzip|libcrypto|libgvc|libcgraph|libisal|imageformats/' <<<"$loaded" || true)
if [ -n "$unwanted" ]; then
  echo "loaded before the first paint:"
  echo "$unwanted"
  exit 1
fi
