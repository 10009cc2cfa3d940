#!/usr/bin/env bash
# Checks a Windows plug-in module with objdump: it exports exactly the entry points its format asks for
# (undecorated, also on x86), and it imports only DLLs that every Windows installation has.
#   tools/check-windows-module.sh MODULE [EXPORT...]
# The exports default to a VST 3 module's: GetPluginFactory, InitDll and ExitDll.
set -euo pipefail
module=${1:?usage: $0 MODULE [EXPORT...]}
shift
expected=("$@")
[ ${#expected[@]} -gt 0 ] || expected=(ExitDll GetPluginFactory InitDll)
expected_list="$(printf '%s\n' "${expected[@]}" | sort | tr '\n' ' ')"
case "$(od -An -tx1 -j"$(( $(od -An -tu4 -j60 -N4 "$module") + 4 ))" -N2 "$module" | tr -d ' ')" in
  6486) objdump=x86_64-w64-mingw32-objdump ;;
  4c01) objdump=i686-w64-mingw32-objdump ;;
  *) echo "$module: not an x86 or x86-64 Windows module" >&2; exit 1 ;;
esac
headers=$("$objdump" -p "$module")

exports=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {t=1; next} t && /^[ \t]*\[ *[0-9]+\]/ {print $NF; next} t {t=0}' \
  <<<"$headers" | sort | tr '\n' ' ')
if [ "$exports" != "$expected_list" ]; then
  echo "$module: exports are '$exports', expected exactly $expected_list" >&2
  exit 1
fi

# The system's own libraries; the C and C++ runtimes are linked statically, so nothing else may appear.
system_dlls=" kernel32.dll user32.dll gdi32.dll msvcrt.dll ole32.dll oleaut32.dll windowscodecs.dll
  advapi32.dll shell32.dll comctl32.dll comdlg32.dll wininet.dll "
status=0
while read -r dll; do
  lower=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
  if [[ "$system_dlls" != *" $lower"[[:space:]]* ]]; then
    echo "$module: imports $dll, which is not a system DLL" >&2
    status=1
  fi
done < <(awk '/DLL Name:/ {print $3}' <<<"$headers")
[ "$status" -eq 0 ] && echo "$module: exports and imports as expected"
exit "$status"
