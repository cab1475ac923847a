#!/usr/bin/env bash
# Rebuilds the generated content under content/: pictures, sound clips and the
# computed tables. Run after changing a generator; commit the results.
#   tools/content_gen/regenerate.sh            everything
#   tools/content_gen/regenerate.sh sheets     also write contact sheets to build/content_gen/sheets
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/content_gen"
content="$root/content"

"$here/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"

echo "== pictures"
"$build/art_gen" "$content"

echo "== sounds"
wav="$build/wav"
rm -rf "$wav"
"$build/sound_gen" "$wav" >/dev/null
sounds="$content/packs/common/assets/builds/common/sounds"
rm -rf "$sounds"
mkdir -p "$sounds"
# The table plays these by file name, so they must be MP3; the rest are the
# sound table's own clips, kept as Ogg Vorbis.
mp3_names=" Button PokerMove Shake Victory DealPokers Minideal Star OpenCard AddCard RewardPoker "
for f in "$wav"/*.wav; do
  name="$(basename "$f" .wav)"
  if [[ "$mp3_names" == *" $name "* ]]; then
    sox "$f" -C 96 "$sounds/$name.mp3"
  else
    sox "$f" -C 3 "$sounds/$name.ogg"
  fi
done
python3 "$here/sound_fixup.py" "$sounds"/*.ogg
"$build/check_sounds" "$sounds"/*

echo "== tables"
python3 "$here/tables/make_tables.py" "$content"

if [ "${1:-}" = "sheets" ]; then
  mkdir -p "$build/sheets"
  for id in 1 2 3; do "$build/contact_sheet" "$content" "$id" "$build/sheets/cards_$id.png"; done
  "$build/contact_sheet" "$content" ui "$build/sheets/ui.png"
  echo "contact sheets in $build/sheets"
fi
