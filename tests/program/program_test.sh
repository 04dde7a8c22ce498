#!/usr/bin/env bash
# The real program under Xvfb, played with real mouse events. Every step waits for something that
# the program writes or keeps, so a slow machine only takes longer. A length of time is waited only
# where nothing is to happen in it, or where a slow machine can make a check weaker but never fail.
#
# usage: program_test.sh BUILD_FOLDER CASE
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

export XDG_DATA_HOME=$scratch/data
documents=$XDG_DATA_HOME/three-anchors
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$scratch"
touch out err

fail() {
  echo "FAILED: $*"
  tail -n 60 out err
  exit 1
}

expect() { # what, actual, expected
  [[ $2 == "$3" ]] || fail "$1 is '$2', not '$3'"
}

await() { # condition, and what to do meanwhile
  local deadline=$((SECONDS + 240))
  until eval "$1"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $1"
    eval "${2:-}"
    sleep 0.2
  done
}

said() { grep -q -- "$1" out; }
count() { grep -c -- "$1" out || true; }
kept() { cat "$documents/$1" 2>/dev/null || true; }

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>display 2>/dev/null &
  await '[[ -s display ]]'
  DISPLAY=:$(<display)
  export DISPLAY
}

start_game() {
  start_display
  "$1" >out 2>err &
  game=$!
  await 'said "ScreenH: 320"'
  window=$(xdotool search --onlyvisible --name '^Three Anchors$')
}

expect_clean_end() {
  local status=0
  wait "$game" || status=$?
  expect "the exit status" "$status" 0
}

# In content coordinates; the window shows them at twice their size.
drag() {
  xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) mousedown 1 \
    mousemove --window "$window" $(($3 * 2)) $(($4 * 2)) mouseup 1
}
tap() { drag "$1" "$2" "$1" "$2"; }

# The points that the console lines account for. Only the armoured enemy announces no score.
points_scored() {
  awk '/^Score: /                     { points += $2; announced++ }
       /^Monster destroyed! Force: /  { enemies++ }
       /^Material destroyed! Force: / { points += 100 }
       /^Material destroyed! Force2: /{ points += 50 }
       END { print points + 20000 * (enemies - announced) }' out
}

PlaysAStageWithTheMouse() {
  start_game "$build/three-anchors"
  expect "the window" "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*')" 960x640

  # Each place holds nothing in the scene that follows, so a tap too many does no harm.
  await 'said clearFlg3:0' 'tap 378 280'
  await 'said clean_go' 'tap 90 110'
  await '[[ $(kept stage_no.data) == 101 ]]' 'tap 50 60'

  # The same drag fires a ball that waits and answers "TAP TO CONTINUE". It always hits the ship.
  await '[[ $(kept stage101.data) =~ ^[1-9] ]]' 'drag 151 205 63 229'
  "$build/close-window" "$window"
  expect_clean_end

  local shots enemies rating=0 bonus=0
  shots=$(count '^=============ghostObject Hit Event=============$')
  enemies=$(count '^Monster destroyed! Force: [0-9.]*$')
  if ((enemies == 3)); then
    rating=$((6 - shots))
    bonus=$((20000 * (5 - shots)))
    said '^resultdataFilename:result101.data$' || fail "the rating was not announced"
  else
    expect "the number of shots in a lost round" "$shots" 5
  fi
  expect "the rating" "$(kept result101.data)" "$rating"
  expect "the best score" "$(kept stage101.data)" $(($(points_scored) + bonus))
  expect "the first lines" "$(head -n 7 out | xargs)" \
    "ScreenW: 480 ScreenH: 320 clearFlg2:0 clearFlg3:0 clean_mae clean_go cannonball_2:0"
  expect "the documents directory" "$(LC_ALL=C ls -A "$documents" | xargs)" \
    "$(echo result{101..110}.data result{2,3}10.data stage101.data stage_no.data)"
  expect "standard error" "$(<err)" ""
}

EndsOnSigtermOrAHangUp() {
  local signal
  for signal in TERM HUP; do
    start_game "$build/three-anchors"
    kill -"$signal" "$game"
    expect_clean_end
    expect "standard error" "$(<err)" ""
  done
}

# Another program keeps the save folder locked through the round's end, which saves nothing and
# says where and why. Once it has let go, a hang-up of the game's terminal saves the round.
SavesARoundThatWasHeldUpWhenItIsHungUp() {
  start_game "$build/three-anchors"
  await 'said clearFlg3:0' 'tap 378 280'
  await 'said clean_go' 'tap 90 110'
  await '[[ -e $documents/stage101.data ]]' 'tap 50 60'

  exec 7<"$documents"
  flock 7
  local reason="another program keeps the save folder locked"
  await 'grep -qF "cannot save $documents/stage101.data: $reason" err' 'drag 151 205 63 229'
  [[ $(kept stage101.data) == 0 ]] || fail "a round was saved without the lock"
  exec 7<&-
  kill -HUP "$game"
  expect_clean_end
  [[ $(kept stage101.data) =~ ^[1-9] ]] || fail "the round was not saved on the hang-up"
  expect "standard error" "$(grep -cvF "data: $reason" err)" 0
}

expect_refusal() { # program, word in its one line
  local status=0
  timeout 60 "$1" >out 2>err || status=$?
  expect "the exit status" "$status" 1
  expect "the number of error lines" "$(wc -l <err)" 1
  grep -q "$2" err || fail "the error line does not mention '$2'"
}

ReportsWhatItLacks() {
  expect_refusal "$build/three-anchors" window
  start_display
  cp "$build/three-anchors" .
  expect_refusal ./three-anchors resources
}

PlaysOnWithDamagedFiles() {
  cp -r "$build/three-anchors" "$build/resources" .
  rm resources/btn_close@2x.png
  truncate --size 20000 resources/bg_title@2x.jpg
  truncate --size 100 resources/btn_play@2x.png
  echo noise >resources/tapsound.mp3
  # What is not a file at all is as damaged as the rest. A pipe would keep its reader waiting.
  for file in pic_cannonball@2x.png LiberationSans-Bold.ttf; do
    rm "resources/$file" && mkdir "resources/$file"
  done
  rm resources/blastoff.mp3 && mkfifo resources/blastoff.mp3
  SDL_AUDIODRIVER=dummy start_game ./three-anchors
  reported() { grep -qF "/$1" err; }

  # The button that draws nothing is still there, and a second visit reports nothing again.
  await 'said clearFlg3:0' 'tap 378 280'
  await '(($(count ScreenW) == 2))' 'tap 14 290'
  await '(($(count clearFlg3:0) == 2))' 'tap 378 280'
  await 'said clean_go' 'tap 90 110'
  await '[[ $(kept stage_no.data) == 101 ]]' 'tap 50 60'
  await 'reported pic_cannonball@2x.png'
  kill -TERM "$game"
  expect_clean_end
  expect "standard error" "$(sed 's|.*/||' err | LC_ALL=C sort | xargs)" \
    "LiberationSans-Bold.ttf bg_title@2x.jpg blastoff.mp3 btn_close@2x.png btn_play@2x.png \
pic_cannonball@2x.png tapsound.mp3"
}

HoldsADragUntilItsReleaseOrALossOfFocus() {
  start_game "$build/three-anchors"
  await 'said clearFlg3:0' 'tap 378 280'
  xdotool windowmove --sync "$window" 300 100
  # In the units of the window, which shows the area menu at twice its size.
  press() {
    xdotool mousemove --window "$window" "$1" 320 mousedown 1 mousemove --window "$window" "$2" 320
  }
  swipe_off_the_left_edge() { press 800 400 && xdotool mousemove 5 300 mouseup 1; }
  nudge_right() { press 400 500 && xdotool mouseup 1; }

  await 'said "Swiped left!"' swipe_off_the_left_edge
  await 'said "Swiped right!"' nudge_right # only once the page has come to rest
  sleep 1                                  # and is back from the nudge

  # A touch that loses the focus is cancelled, so its release turns no page.
  press 200 600
  xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '')"
  xdotool mousemove --window "$window" 900 320 mouseup 1
  "$build/close-window" "$window"
  expect_clean_end
  expect "the pages turned" "$(count 'Swiped left!') $(count 'Swiped right!')" "1 1"
}

ChoosesPicturesForTheWindowSize() {
  cp -r "$build/three-anchors" "$build/resources" .
  rm resources/bg_title.jpg resources/btn_play@2x.png resources/lbl_levelselection@2x.png
  start_game ./three-anchors
  reported() { grep -qF "/$1" err; }

  await 'reported btn_play@2x.png'
  xdotool windowsize "$window" 480 320
  await 'reported bg_title.jpg'
  # Back at twice the size, the missing twin of the Play button is not reported again.
  xdotool windowsize "$window" 960 640
  await 'said clearFlg3:0' 'tap 378 280'
  await 'reported lbl_levelselection@2x.png'
  kill -TERM "$game"
  expect_clean_end
  expect "standard error" "$(sed 's|.*/||' err | xargs)" \
    "btn_play@2x.png bg_title.jpg lbl_levelselection@2x.png"
}

StandsStillWhileMinimised() {
  start_display
  "$build/three-anchors" >out 2>err &
  game=$!
  await 'window=$(xdotool search --onlyvisible --name "^Three Anchors$")'
  xdotool windowunmap "$window" # what a window manager does to a minimised window

  # The logo would have led to the title menu after three seconds.
  local ticks before
  ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
  before=$(ticks)
  sleep 5
  said ScreenW && fail "the logo's time ran on while the window was minimised"
  (($(ticks) - before < 25)) || fail "the program was busy while it was minimised"

  xdotool windowmap "$window"
  await 'said "ScreenH: 320"'
  "$build/close-window" "$window"
  expect_clean_end
  expect "standard error" "$(<err)" ""
}

RunsWhereverItIsInstalled() {
  cmake --install "$build" --prefix "$scratch/first" >/dev/null
  mv first moved
  [[ -s moved/share/applications/three-anchors.desktop ]] || fail "no launcher entry"
  [[ -s moved/share/icons/hicolor/256x256/apps/three-anchors.png ]] || fail "no icon"
  [[ -s moved/share/three-anchors/LiberationSans-LICENSE ]] || fail "the fonts lack their licence"
  start_game moved/bin/three-anchors
  "$build/close-window" "$window"
  expect_clean_end
  expect "standard error" "$(<err)" ""
}

"$2"
