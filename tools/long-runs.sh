#!/usr/bin/env bash
# The long runs of ./check --long: all of them, or those that are named. docs/testing.md says what each proves.
#   tools/long-runs.sh [kills] [random] [fuzz] [arm]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

: "${LEDGER_KILLS:=1000}" "${LEDGER_SEEDS:=100}" "${LEDGER_TAPS:=10000}" "${LEDGER_FUZZ_SECONDS:=600}"

# build PRESET [TARGET...] with a job for each core, but no more than the memory that is free now holds. The largest
# file takes the compiler some 600 MB with the sanitizers on, and a link less; JOB_MEGABYTES leaves room to spare.
JOB_MEGABYTES=1000
build_within_memory() {
    local free jobs
    free=$(awk '$1 == "MemAvailable:" { print int($2 / 1024) }' /proc/meminfo)
    jobs=$((free / JOB_MEGABYTES))
    [ "$jobs" -le "$(nproc)" ] || jobs=$(nproc)
    [ "$jobs" -ge 1 ] || jobs=1
    build "$1" -j "$jobs" "${@:2}"
}

run_kills() {
    build_within_memory check platform_tests
    LEDGER_KILLS=$LEDGER_KILLS build/check/bin/platform_tests --gtest_filter='SaveSurvival.*'
}

# One seed in three starts on a fresh profile, the others on the maxed one.
play_seed() {
    local options=(--unseen --seed "$1")
    [ $(($1 % 3)) = 0 ] || options+=(--maxed)
    build/check/bin/playtest "${options[@]}" random --taps "$2" ||
        { echo "failed: playtest ${options[*]} random --taps $2" >&2 && false; }
}

run_random() {
    build_within_memory check playtest
    export -f play_seed
    # Adds up the runs' figures. A panel is unseen if every run says so.
    seq "$LEDGER_SEEDS" | xargs -P "$(nproc)" -I{} bash -c "play_seed {} $LEDGER_TAPS" | awk '
        $1 == "unseen:" { for (i = 2; i <= NF; ++i) missed[$i]++ }
        /^taps=/ { runs++; for (i = 1; i <= NF; ++i) { split($i, figure, "="); sum[figure[1]] += figure[2] } }
        END {
            seen = panels = sum["panels"] / runs
            for (panel in missed) if (missed[panel] == runs) { print "unseen: " panel; seen-- }
            printf "taps=%d lives=%d panels_seen=%d panels=%d errors=%d\n", sum["taps"], sum["lives"], seen, panels, sum["errors"]
            exit seen < 0.95 * panels
        }'
}

run_fuzz() {
    build_within_memory fuzz fuzzers
    local name jobs=() failed=0
    for name in table storedtext profile frame reply; do
        mkdir -p "build/fuzz/corpus/$name"
        # Without the length control, the fuzzers that start the game do much damage in their few tries.
        "build/fuzz/bin/fuzz_$name" "build/fuzz/corpus/$name" -dict=tools/fuzz/json.dict -max_len=512 -len_control=0 \
            -print_funcs=0 -timeout=60 -max_total_time="$LEDGER_FUZZ_SECONDS" -artifact_prefix="build/fuzz/$name-" \
            >"build/fuzz/$name.log" 2>&1 &
        jobs+=("$! $name")
    done
    for job in "${jobs[@]}"; do
        name=${job#* }
        wait "${job% *}" || { failed=1 && tail -n 60 "build/fuzz/$name.log"; }
        echo "fuzz_$name: $(tail -n 1 "build/fuzz/$name.log")"
    done
    return $failed
}

run_arm() {
    tools/arm-libraries.sh
    build_within_memory arm
    ctest --test-dir build/arm --parallel "$(nproc)" --output-on-failure --timeout 1800
    build_within_memory check replay
    for seed in 1 2 3 4 5; do
        build/check/bin/replay $seed 3 >build/arm/life-here.txt
        qemu-aarch64 -L build/arm-libraries build/arm/bin/replay $seed 3 >build/arm/life-on-arm.txt
        cmp build/arm/life-here.txt build/arm/life-on-arm.txt
        echo "seed $seed plays the same on Arm: $(tail -n 1 build/arm/life-here.txt)"
    done
}

[ $# -gt 0 ] || set -- kills random fuzz arm
# Only what the chosen runs need: a run that needs more than packages.txt lists it in packages-RUN.txt.
lists=(tools/packages.txt)
for run in "$@"; do
    declare -F "run_$run" >/dev/null || { echo "no such run: $run; there are kills, random, fuzz and arm" >&2 && exit 2; }
    [ ! -f "tools/packages-$run.txt" ] || lists+=("tools/packages-$run.txt")
done
install_packages "${lists[@]}"
watch_sanitizers
for run in "$@"; do "run_$run"; done
