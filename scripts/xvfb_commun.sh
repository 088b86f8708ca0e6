# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the screenshot script and the real-mouse test: runs the built game under Xvfb in
# a folder of its own and drives it with xdotool. Source it, then call these functions.
# Needs: xvfb xdotool imagemagick.

# The scripts read the game's French texts (window titles, its log): it runs in French whatever
# the machine's language, unless the caller gives one in KT_LC_ALL (a screenshot in English).
export LC_ALL="${KT_LC_ALL:-C.UTF-8}"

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

# attend CONDITION [ARGS...]: runs the condition every 0.2 s until it holds; false when it has
# not held within DELAI seconds (60 by default: only a hang takes that long, however slow or
# loaded the machine).
attend() {
  local fin=$((SECONDS + ${DELAI:-60}))
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.2
  done
}

# demarre_xvfb GEOMETRY: starts Xvfb with a screen of GEOMETRY (WxHxD) on a display of its
# own and exports DISPLAY once it answers; its process is pid_xvfb. An X server resets itself
# when its last client leaves, and a client that comes during the reset is refused: a game
# that looks at the screen before it starts (a short connection, then the real one), or one
# started right after a check of the display, was refused that way on a loaded machine, and
# Qt ends a program it cannot connect. A desktop always has other clients; here -noreset
# stands for them. The display is drawn at random among thousands rather than taken as the
# lowest free one, so that tests side by side do not take turns on the same numbers; one
# taken already makes that Xvfb stop, and another is drawn.
demarre_xvfb() {
  local essai n fin
  for essai in $(seq 20); do
    n=$((1000 + RANDOM % 30000))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 "$1" > /dev/null 2>&1 &
    pid_xvfb=$!
    fin=$((SECONDS + 60))
    while kill -0 "$pid_xvfb" 2>/dev/null; do
      if DISPLAY=":$n" xdpyinfo > /dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      [ "$SECONDS" -lt "$fin" ] || break
      sleep 0.1
    done
    kill "$pid_xvfb" 2>/dev/null || true
    wait "$pid_xvfb" 2>/dev/null || true
  done
  echo "Xvfb ne démarre pas" >&2
  return 1
}

# visibles: the ids of the game's windows on screen, one a line (the main window, its dialogs,
# an open menu, the window Qt carries a drag's picture in).
visibles() {
  xdotool search --onlyvisible --classname '^kel_tarvolen$' 2>/dev/null || true
}

# fenetre_prete: the game's window stands still (the same place and size as at the last call,
# the menu bar above its client area) and is drawn: the bottom left of its client area is no
# longer the black of the empty screen behind a window not yet painted.
fenetre_prete() {
  local avant="${geometrie:-}" r g b
  position
  geometrie="$X $Y $WIDTH $HEIGHT"
  [ "$geometrie" = "$avant" ] && [ "$HEIGHT" -gt 457 ] || return 1
  read -r r g b <<< "$(import -window root -crop 1x1+$((X + 5))+$((Y + HEIGHT - 40)) -depth 8 \
    txt:- | tail -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/')"
  [ $((r + g + b)) -gt 0 ]
}

# lance BUILD_DIR [INI_TEXT]: starts Xvfb on a free display and the game, and waits (up to 60 s)
# for the game's window to stand still, drawn. The settings file is INI_TEXT (lines separated by
# \n, written with the game's own \r\n; @DOSSIER@ stands for the game's temporary folder,
# `dossier`), or by default: no logo, no exit question, no history.
lance() {
  local construction fin
  construction="$(cd "$1" && pwd)"
  dossier="$(mktemp -d)"
  cp "$construction/kel_tarvolen" "$construction/kel_tarvolen_reseau.so" "$dossier/"
  ln -s "$construction/res" "$dossier/res"
  ln -s "$construction/hlp" "$dossier/hlp"
  local ini="${2:-$'[Interface]\nShowLogo=0\nConfirmExit=0\n[Jeu]\nReplayStyle=0'}"
  printf '%s\n' "${ini//@DOSSIER@/$dossier}" | sed 's/$/\r/' > "$dossier/kel_tarvolen.ini"
  demarre_xvfb 1024x768x24 || return 1
  QT_QPA_PLATFORM=xcb "$dossier/kel_tarvolen" > "$dossier/jeu.log" 2>&1 &
  pid_jeu=$!
  fenetre=""
  fin=$((SECONDS + 60))
  until [ -n "$fenetre" ]; do
    fenetre=$(xdotool search --onlyvisible --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
    [ -n "$fenetre" ] && break
    kill -0 "$pid_jeu" 2>/dev/null || { echo "le jeu s'est arrêté :" >&2; cat "$dossier/jeu.log" >&2; return 1; }
    [ "$SECONDS" -lt "$fin" ] || { echo "la fenêtre du jeu n'apparaît pas" >&2; return 1; }
    sleep 0.2
  done
  geometrie=""
  attend fenetre_prete || { echo "la fenêtre du jeu ne se dessine pas à sa place" >&2; return 1; }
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

# attend_client HEIGHT: waits (up to 60 s) until the client area has that height (the layout
# changed).
client_de() {
  position
  [ "$HEIGHT" -eq $((menu + $1)) ]
}
attend_client() {
  attend client_de "$1" && return 0
  echo "la fenêtre n'a pas pris la hauteur $1" >&2
  return 1
}

# clic X Y: a click at a point of the client area; the caller waits for what it brings.
clic() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; }

# centre_x COLUMN: the middle of a column on screen (the reserve, columns 10 to 13, stands
# 8 pixels further right than the board's grid).
centre_x() { echo $((X + $1 * 43 + ($1 < 10 ? 29 : 37))); }

# icone_glisser: the id of the window in which Qt carries a drag's picture while a drag goes on
# (one pixel: the game's drags have an empty picture), empty when none is on screen.
icone_glisser() {
  local id
  for id in $(visibles); do
    [ "$id" != "$fenetre" ] || continue
    xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -qx 'WIDTH=1' || continue
    xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -qx 'HEIGHT=1' || continue
    echo "$id"
    return 0
  done
}
# origine ID: "x y" of a window on screen.
origine() {
  xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^[XY]=//p' | tr '\n' ' '
}
# vue_autour X Y: a digest of what the screen shows around a point.
vue_autour() { import -window root -crop 21x21+$(($1 - 10))+$(($2 - 10)) rgb:- | md5sum; }
# glissement_commence X Y BEFORE: the drag has started: its picture shows (its window id in
# `icone`), or the carried piece has left its cell around X Y (the game hides it then).
glissement_commence() {
  icone=$(icone_glisser)
  [ -n "$icone" ] || [ "$(vue_autour "$1" "$2")" != "$3" ]
}
icone_en() { [ "$(origine "$1")" = "$2 $3 " ]; }
icone_partie() { ! visibles | grep -qx "$1"; }

# glisse C1 R1 C2 R2: a real mouse drag between the centres of two cells (board or reserve).
# Each step waits (up to 60 s) for Qt to have taken the one before: the drag started (the
# piece gone from its cell, the drag's picture shown), the pointer followed over the target
# (the picture moved with it), the drop done (the picture gone). False, the button released,
# when the drag does not start.
glisse() {
  local x1 y1=$((Y + menu + $2 * 43 + 60)) x2 y2=$((Y + menu + $4 * 43 + 60)) avant dx dy
  x1=$(centre_x "$1")
  x2=$(centre_x "$3")
  avant=$(vue_autour "$x1" "$y1")
  # Past Qt's drag distance (10 pixels) with the button down, the drag starts.
  xdotool mousemove "$x1" "$y1" mousedown 1 mousemove $((x1 + 6)) $((y1 + 6))
  if ! attend glissement_commence "$x1" "$y1" "$avant"; then
    xdotool mouseup 1
    echo "le glissement de ($1, $2) ne commence pas" >&2
    return 1
  fi
  # Once the drag goes on, Qt reads the moves and the release in their order. Its picture,
  # when it shows, keeps the same offset from the pointer: it tells when the move is read.
  [ -n "$icone" ] || icone=$(icone_glisser)
  [ -z "$icone" ] || read -r dx dy <<< "$(origine "$icone")"
  xdotool mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) mousemove "$x2" "$y2"
  if [ -n "$icone" ]; then
    attend icone_en "$icone" $((x2 + dx - x1 - 6)) $((y2 + dy - y1 - 6)) \
      || echo "note : l'image du glissement ne suit pas le pointeur jusqu'en ($3, $4)" >&2
  fi
  xdotool mouseup 1
  [ -z "$icone" ] || attend icone_partie "$icone" \
    || { echo "le glissement vers ($3, $4) ne finit pas" >&2; return 1; }
}

# boite_message: the id of a "Message" box on screen, empty if none.
boite_message() {
  xdotool search --onlyvisible --name '^Message$' 2>/dev/null | head -1 || true
}
message_present() { [ -n "$(boite_message)" ]; }

# Closes a "Message" box if one is up (given the focus, then Return; waiting up to 60 s for it
# to go); true when there was one.
ferme_message() {
  local boite
  boite=$(boite_message)
  [ -n "$boite" ] || return 1
  xdotool windowfocus --sync "$boite" key Return
  attend sans_message_boite && return 0
  echo "une boîte « Message » ne se ferme pas" >&2
  return 1
}
sans_message_boite() { ! message_present; }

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
# The middle of the board shows (no hand-over screen over it).
plateau_visible() { ! ecran_leve; }

# A new local game placed at random on both sides, then started: red to move.
partie_commencee() {
  clic 13 13
  attend_client 521
  # Qt takes the clicks in order, each button's work done before the next click is read.
  for _ in rouge bleu; do clic 78 487; clic 234 487; clic 390 487; done
  clic 546 487
  attend_client 496
}

# The side to move steps forward from row 6 with the first piece that can: a piece that
# cannot move brings up a message, a move brings up the other side's screen. Each move's
# outcome is waited for up to 60 s.
issue_du_coup() { message_present || ecran_leve; }
premier_coup() {
  for colonne in 0 1 4 5 8 9; do
    glisse $colonne 6 $colonne 5 || return 1
    attend issue_du_coup || return 1
    # A refusal's message may stand over the board: look for it first.
    ferme_message && continue
    ecran_leve && return 0
  done
  return 1
}

# couleur X Y: "r g b" of a point of the client area on screen.
couleur() {
  import -window root -crop 1x1+$((X + $1))+$((Y + menu + $2)) -depth 8 txt:- | tail -1 \
    | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
