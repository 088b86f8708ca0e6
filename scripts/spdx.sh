#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the game says its licence on its first line (after a script's #! line):
# `bash scripts/spdx.sh` writes the line where it is missing, `--verifier` only lists the files
# without it and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
verifier=false
[ "${1:-}" = --verifier ] && verifier=true
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment that carries the line, by kind of file; empty for a file that carries none.
commentaire() {
  case "$1" in
    *.cpp | *.h | *.inc | *.h.in) echo "// $licence" ;;
    *.css) echo "/* $licence */" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.py | .ci/run) echo "# $licence" ;;
    *.html) echo "<!-- $licence -->" ;;
    *) echo "" ;;
  esac
}

manquants=()
while IFS= read -r -d '' f; do
  ligne="$(commentaire "$f")"
  [ -n "$ligne" ] || continue
  head -n 3 "$f" | grep -qF "$licence" && continue
  manquants+=("$f")
  $verifier && continue
  premiere="$(head -n 1 "$f")"
  if [[ "$premiere" == '#!'* || "$premiere" == '<!DOCTYPE'* ]]; then
    { echo "$premiere"; echo "$ligne"; tail -n +2 "$f"; } > "$f.spdx"
  else
    { echo "$ligne"; cat "$f"; } > "$f.spdx"
  fi
  chmod --reference="$f" "$f.spdx"
  mv "$f.spdx" "$f"
done < <(git ls-files -z -- ':!fuzz/corpus' ':!installation/copyright')

if $verifier && [ ${#manquants[@]} -gt 0 ]; then
  echo "Sans ligne de licence (bash scripts/spdx.sh l'écrit) :" >&2
  printf '  %s\n' "${manquants[@]}" >&2
  exit 1
fi
exit 0
