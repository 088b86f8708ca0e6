#!/usr/bin/env bash
# Makes the README's screenshot: starts the built game under Xvfb in a folder of its own,
# plays the first moves with the mouse through xdotool, and saves the window as docs/capture.png.
# Needs: xvfb xdotool imagemagick (Debian packages).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-release}"
dossier="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dossier"' EXIT
cp "$construction/kel_tarvolen" "$dossier/"
ln -s "$construction/res" "$dossier/res"
ln -s "$construction/hlp" "$dossier/hlp"
printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n[Jeu]\r\nReplayStyle=0\r\n' > "$dossier/kel_tarvolen.ini"

export DISPLAY=:77
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
sleep 1
"$dossier/kel_tarvolen" >/dev/null 2>&1 &
sleep 1.5
fenetre=$(xdotool search --name '^Kel Tarvolen$' | head -1)
position() { eval "$(xdotool getwindowgeometry --shell "$fenetre")"; menu=$((HEIGHT - client)); }
clic() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; sleep 0.4; }
glisse() { # from the centre of cell ($1,$2) to the centre of cell ($3,$4), board columns
  local x1=$((X + $1 * 43 + 29)) y1=$((Y + menu + $2 * 43 + 60))
  local x2=$((X + $3 * 43 + 29)) y2=$((Y + menu + $4 * 43 + 60))
  xdotool mousemove $x1 $y1 mousedown 1 mousemove $((x1 + 6)) $((y1 + 6)) sleep 0.2 \
    mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.2 mousemove $x2 $y2 sleep 0.3 mouseup 1
  sleep 0.6
}
client=457; position
clic 13 5                      # Nouveau jeu local
client=521; position
for joueur in rouge bleu; do
  clic 78 487; clic 234 487; clic 390 487   # lift the screen, place at random, confirm
done
clic 546 487                   # Commencer la partie
client=496; position
for colonne in 0 1 4 5 8 9; do # red steps forward with the first piece that can
  glisse $colonne 6 $colonne 5
  if xdotool search --name '^Message$' >/dev/null 2>&1; then xdotool key Return; sleep 0.3; continue; fi
  break
done
clic 200 200                   # blue lifts its screen
import -window root "$dossier/ecran.png"
mkdir -p "$racine/docs"
convert "$dossier/ecran.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -colors 256 "$racine/docs/capture.png"
echo "$racine/docs/capture.png"
