#!/bin/sh
# Scans the bundle with Ardour's VST 3 scanner, as Ardour does before it lists a plug-in, and checks that the
# class shows up with its name, vendor and category. Ardour only indexes classes of the category
# "Audio Module Class" ("Found Plugin"); its cache then keeps the sub-categories as the plug-in's category.
set -eu
bundle="$1"
scanner=/usr/lib/ardour7/ardour-vst3-scanner
if [ ! -x "$scanner" ]; then
  echo "Ardour's VST 3 scanner is not installed (Debian package ardour)" >&2
  exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
output=$(HOME="$home" XDG_CACHE_HOME="$home/cache" LD_LIBRARY_PATH=/usr/lib/ardour7 "$scanner" -f -v "$bundle" 2>&1) || {
  echo "$output"
  echo "the scanner failed on $bundle" >&2
  exit 1
}
echo "$output"
if ! echo "$output" | grep -q "Found Plugin: VorlixBrindlemoss"; then
  echo "the scanner did not accept the class" >&2
  exit 1
fi
cache=$(find "$home" -name '*.v3i' | head -n 1)
if [ -z "$cache" ]; then
  echo "the scanner wrote no cache entry" >&2
  exit 1
fi
cat "$cache"
for expected in 'uid="F2AEE70D00DE4F4E56726C785672426D"' 'name="VorlixBrindlemoss"' 'vendor="Vorlix"' \
  'category="Fx"' 'version="1.1.1"' 'n_inputs="2"' 'n_outputs="2"'; do
  if ! grep -q "$expected" "$cache"; then
    echo "missing in the scan result: $expected" >&2
    exit 1
  fi
done
