#!/bin/sh
# run-fuzz.sh [build folder] [seconds per target]
# Runs every loader's fuzz target at once, each for the given time (default 25 s) and under its own X
# server, from a corpus seeded with the shipped files of its kind and its regression inputs. Fails when
# any target finds something (a crash, a sanitizer report, an uncaught exception, an input taking over
# 5 s, or more than 2 GB of memory); the input is kept in <build>/fuzz/findings/<target>/. The build
# folder is one configured with clang and -DTOVI_FUZZ=ON (see the README).
set -e
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-fuzz}")
seconds=${2:-25}
resources=$build/bin/resources
work=$build/fuzz/run
rm -rf "$work"
mkdir -p "$work"

# The shipped files each target starts from.
seeds() {
  case $1 in
    level) find "$resources" -name '*.level' ;;
    archetype) find "$resources" -name '*.arc' ;;
    registry) find "$resources" -name '*.reg' ;;
    properties) find "$resources" -name '*.property' ;;
    anim) find "$resources" -name '*.anim' ;;
    tilecollision) find "$resources" -name '*_t.txt' ;;
    save) find fuzz/seeds/save -type f ;;
    font) find "$resources" -name '*.ttf' ;;
  esac
}

targets="level archetype registry properties anim tilecollision save font"
# One object per registered component with its keys: the mutations then reach every component's reader.
mkdir -p "$build/fuzz/corpus/level"
cmake/run-xvfb.sh -s 1280x720x24 env ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/seed_level" \
  "$build/fuzz/corpus/level/every-component.level"
for target in $targets; do
  corpus=$build/fuzz/corpus/$target
  mkdir -p "$corpus" "$build/fuzz/findings/$target"
  # One name a line: a shipped file name may hold a space ("Enchanted Land.ttf").
  seeds $target | while IFS= read -r file; do cp "$file" "$corpus/"; done
  # Archetypes are objects in the level form: every root object of a shipped level seeds them too.
  if [ $target = archetype ] && command -v python3 >/dev/null; then
    find "$resources" "$build/fuzz/corpus/level/every-component.level" -name '*.level' -exec python3 -c '
import json, sys
for path in sys.argv[2:]:
    try:
        roots = json.load(open(path)).get("mActiveVec", [])
    except Exception:
        continue
    for i, root in enumerate(roots):
        name = path.replace("/", "_") + "." + str(i) + ".arc"
        json.dump(root, open(sys.argv[1] + "/" + name, "w"))
' "$corpus" {} +
  fi
  # Regression inputs kept as hexadecimal text are replayed by the test suite; the raw ones seed too.
  if [ -d "fuzz/regressions/$target" ]; then
    find "fuzz/regressions/$target" -type f ! -name '*.hex' -exec cp {} "$corpus/" \;
  fi
  (
    status=0
    dict=
    case $target in tilecollision|font) ;; *) dict=-dict=$PWD/fuzz/json.dict ;; esac
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true \
      ALSOFT_LOGLEVEL=0 cmake/run-xvfb.sh -s 1280x720x24 "$build/fuzz/fuzz_$target" $dict \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz/findings/$target/" "$corpus" >"$work/$target.log" 2>&1 || status=$?
    echo $status >"$work/$target.status"
  ) &
done
wait

failed=0
for target in $targets; do
  status=$(cat "$work/$target.status")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$' || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: ${runs:-?} inputs, no finding"
  else
    failed=1
    echo "fuzz $target: FINDING (exit status $status); input in $build/fuzz/findings/$target/"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written|deadly signal|uncaught' "$work/$target.log" | head -20
  fi
done
exit $failed
