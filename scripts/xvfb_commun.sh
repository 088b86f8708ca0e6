# Shared by the screenshot script and the real-mouse test: runs the built game under Xvfb in
# a folder of its own and drives it with xdotool. Source it, then call these functions.
# Needs: xvfb xdotool imagemagick.

# verifie_outils MESSAGE: the tools of a real-mouse test are there, or the test says so and
# is skipped (exit 77); under continuous integration, which installs them, it fails instead.
verifie_outils() {
  for outil in Xvfb xdotool import; do
    if ! command -v "$outil" > /dev/null; then
      if [ -n "${CI:-}" ]; then echo "ÉCHEC : $outil manque"; exit 1; fi
      echo "IGNORÉ : $outil manque, $1"
      exit 77
    fi
  done
}

# lance BUILD_DIR [INI_TEXT]: starts Xvfb on a free display and the game, and waits for the
# game's window. The settings file is INI_TEXT (lines separated by \n, written with the game's
# own \r\n; @DOSSIER@ stands for the game's temporary folder, `dossier`), or by default: no
# logo, no exit question, no history.
lance() {
  local construction
  construction="$(cd "$1" && pwd)"
  dossier="$(mktemp -d)"
  cp "$construction/kel_tarvolen" "$dossier/"
  ln -s "$construction/res" "$dossier/res"
  ln -s "$construction/hlp" "$dossier/hlp"
  local ini="${2:-$'[Interface]\nShowLogo=0\nConfirmExit=0\n[Jeu]\nReplayStyle=0'}"
  printf '%s\n' "${ini//@DOSSIER@/$dossier}" | sed 's/$/\r/' > "$dossier/kel_tarvolen.ini"
  # Xvfb picks a free display and writes its number once it accepts connections.
  Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24 > "$dossier/affichage" 2>/dev/null &
  pid_xvfb=$!
  for _ in $(seq 100); do [ -s "$dossier/affichage" ] && break; sleep 0.1; done
  [ -s "$dossier/affichage" ] || { echo "Xvfb ne démarre pas" >&2; return 1; }
  export DISPLAY=":$(head -1 "$dossier/affichage")"
  QT_QPA_PLATFORM=xcb "$dossier/kel_tarvolen" > "$dossier/jeu.log" 2>&1 &
  pid_jeu=$!
  fenetre=""
  for _ in $(seq 150); do
    fenetre=$(xdotool search --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
    [ -n "$fenetre" ] && break
    kill -0 "$pid_jeu" 2>/dev/null || { echo "le jeu s'est arrêté :" >&2; cat "$dossier/jeu.log" >&2; return 1; }
    sleep 0.2
  done
  [ -n "$fenetre" ] || { echo "la fenêtre du jeu n'apparaît pas" >&2; return 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  menu=$((HEIGHT - 457))
}

arrete() {
  kill ${pid_jeu:-} ${pid_xvfb:-} 2>/dev/null || true
  wait ${pid_jeu:-} ${pid_xvfb:-} 2>/dev/null || true
  [ -n "${dossier:-}" ] && rm -rf "$dossier"
  return 0
}

# The window's place (X, Y, WIDTH, HEIGHT); `menu` is the height of the menu bar above the
# client area, measured at start-up.
position() { eval "$(xdotool getwindowgeometry --shell "$fenetre")"; }

# attend_client HEIGHT: waits until the client area has that height (the layout changed).
attend_client() {
  for _ in $(seq 50); do
    position
    [ "$HEIGHT" -eq $((menu + $1)) ] && return 0
    sleep 0.2
  done
  echo "la fenêtre n'a pas pris la hauteur $1" >&2
  return 1
}

# clic X Y: a click at a point of the client area.
clic() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; sleep 0.4; }

# centre_x COLUMN: the middle of a column on screen (the reserve, columns 10 to 13, stands
# 8 pixels further right than the board's grid).
centre_x() { echo $((X + $1 * 43 + ($1 < 10 ? 29 : 37))); }

# glisse C1 R1 C2 R2: a real mouse drag between the centres of two cells (board or reserve).
glisse() {
  local x1 y1=$((Y + menu + $2 * 43 + 60)) x2 y2=$((Y + menu + $4 * 43 + 60))
  x1=$(centre_x "$1")
  x2=$(centre_x "$3")
  xdotool mousemove $x1 $y1 mousedown 1 mousemove $((x1 + 6)) $((y1 + 6)) sleep 0.2 \
    mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.2 mousemove $x2 $y2 sleep 0.3 mouseup 1
  sleep 0.6
}

# Closes a "Message" box if one is up; true when there was one.
ferme_message() {
  xdotool search --name '^Message$' >/dev/null 2>&1 || return 1
  xdotool key Return
  for _ in $(seq 25); do
    xdotool search --name '^Message$' >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echo "une boîte « Message » ne se ferme pas" >&2
  return 1
}

# True when no message box of the game is up.
aucun_message() {
  ! xdotool search --name '^(Message|Erreur|Question)$' >/dev/null 2>&1
}

# Whether a hand-over screen covers the middle of the board (no grass there).
ecran_leve() {
  local r g b
  read -r r g b <<< "$(couleur 201 275)"
  [ "$g" -le "$r" ] || [ "$g" -le "$b" ]
}

# A new local game placed at random on both sides, then started: red to move.
partie_commencee() {
  clic 13 13
  attend_client 521
  for _ in rouge bleu; do clic 78 487; clic 234 487; clic 390 487; done
  clic 546 487
  attend_client 496
}

# The side to move steps forward from row 6 with the first piece that can: a piece that
# cannot move brings up a message, a move brings up the other side's screen.
premier_coup() {
  for colonne in 0 1 4 5 8 9; do
    glisse $colonne 6 $colonne 5
    for _ in $(seq 30); do
      # A refusal's message may stand over the board: look for it first.
      ferme_message && continue 2
      ecran_leve && return 0
      sleep 0.2
    done
  done
  return 1
}

# couleur X Y: "r g b" of a point of the client area on screen.
couleur() {
  import -window root -crop 1x1+$((X + $1))+$((Y + menu + $2)) -depth 8 txt:- | tail -1 \
    | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
