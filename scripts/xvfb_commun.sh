# Shared by the screenshot script and the real-mouse test: runs the built game under Xvfb in
# a folder of its own and drives it with xdotool. Source it, then call these functions.
# Needs: xvfb xdotool imagemagick.

# lance BUILD_DIR DISPLAY: starts Xvfb and the game (no logo, no exit question, no history).
lance() {
  local construction
  construction="$(cd "$1" && pwd)"
  export DISPLAY="$2"
  dossier="$(mktemp -d)"
  cp "$construction/kel_tarvolen" "$dossier/"
  ln -s "$construction/res" "$dossier/res"
  ln -s "$construction/hlp" "$dossier/hlp"
  printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n[Jeu]\r\nReplayStyle=0\r\n' \
    > "$dossier/kel_tarvolen.ini"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
  pid_xvfb=$!
  sleep 1
  "$dossier/kel_tarvolen" >/dev/null 2>&1 &
  pid_jeu=$!
  for _ in $(seq 50); do
    fenetre=$(xdotool search --name '^Kel Tarvolen$' 2>/dev/null | head -1) && [ -n "$fenetre" ] && break
    sleep 0.2
  done
  client=457
  position
}

arrete() {
  kill "$pid_jeu" "$pid_xvfb" 2>/dev/null || true
  wait "$pid_jeu" "$pid_xvfb" 2>/dev/null || true
  rm -rf "$dossier"
}

# The window's place; `menu` is the height of the menu bar above the client area, whose
# height is `client`.
position() { eval "$(xdotool getwindowgeometry --shell "$fenetre")"; menu=$((HEIGHT - client)); }

# clic X Y: a click at a point of the client area.
clic() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; sleep 0.4; }

# glisse C1 R1 C2 R2: a real mouse drag between the centres of two board cells.
glisse() {
  local x1=$((X + $1 * 43 + 29)) y1=$((Y + menu + $2 * 43 + 60))
  local x2=$((X + $3 * 43 + 29)) y2=$((Y + menu + $4 * 43 + 60))
  xdotool mousemove $x1 $y1 mousedown 1 mousemove $((x1 + 6)) $((y1 + 6)) sleep 0.2 \
    mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.2 mousemove $x2 $y2 sleep 0.3 mouseup 1
  sleep 0.6
}

# Closes a "Message" box if one is up; true when there was one.
ferme_message() {
  xdotool search --name '^Message$' >/dev/null 2>&1 || return 1
  xdotool key Return
  sleep 0.3
}

# A new local game placed at random on both sides, then started: red to move.
partie_commencee() {
  clic 13 13
  client=521; position
  for _ in rouge bleu; do clic 78 487; clic 234 487; clic 390 487; done
  clic 546 487
  client=496; position
}

# The side to move steps forward from row 6 with the first piece that can.
premier_coup() {
  for colonne in 0 1 4 5 8 9; do
    glisse $colonne 6 $colonne 5
    ferme_message || return 0
  done
  return 1
}

# couleur X Y: "r g b" of a point of the client area on screen.
couleur() {
  import -window root -crop 1x1+$((X + $1))+$((Y + menu + $2)) txt:- | tail -1 \
    | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
