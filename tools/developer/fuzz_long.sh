#!/bin/sh
# Runs every fuzz target for SECONDS, JOBS of them side by side, then measures the source lines
# each corpus covers.
# Usage: tools/developer/fuzz_long.sh SECONDS JOBS (from the repository; make fuzz-long builds build-fuzz first).
set -u
seconds=$1
jobs=$2
root=$(pwd)
targets="config map game password puzzle_text"
# The source of each target's reader and the functions of it that the target feeds.
source_of() {
    case $1 in
        config) echo "src/files/config_file.cpp LoadConfigFrom|ReadWord|ReadColors|SetOptions|ReadAutosaveName|IsPlainFileName|SameNameIgnoringCase|IsOwnFile|ReadDefaultSize|VersionAtLeast" ;;
        map) echo "src/puzzle/puzzle_file.cpp ReadMapFrom|4ReadEP8_IO_FILE|PuzzleReader" ;;
        game) echo "src/puzzle/puzzle_file.cpp ReadGameFrom|4ReadEP8_IO_FILE|PuzzleReader" ;;
        password) echo "src/files/password_store.cpp LoadPasswordStore|UnscrambleRecord|ReadFile|ReadFiles|ReadAfterCut|Judge|CompleteStore|GetWord|CheckSum|KeyByte" ;;
        puzzle_text) echo "src/puzzle/puzzle_text_files.cpp ReadNonText|ReadDescriptionText|Trim|WithoutByteOrderMark|Number|Clue|Split|Words|Unquoted|Malformed|Finished" ;;
    esac
}

running=0
for t in $targets; do
    # The machine may be shared: no more than JOBS targets at once.
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
    running=$((running + 1))
    d=build-fuzz/long/$t
    mkdir -p "$d/corpus" "$d/work"
    # What earlier long runs found is kept in $d/corpus and grows from run to run.
    ( cd "$d/work" && "$root/build-fuzz/fuzz_$t" -max_total_time="$seconds" -seed=1 -max_len=1024 \
        -print_final_stats=1 -artifact_prefix=../ ../corpus "$root/tests/fuzz/corpus/$t" \
        >../log.txt 2>&1; echo $? >../status ) &
done
wait

# The same targets built to record source coverage replay each corpus once.
CC=clang CXX=clang++ cmake -S . -B build-fuzz-cov -DCMAKE_BUILD_TYPE=Debug -DCEREBRIX_FUZZ=ON \
    -DCEREBRIX_WERROR=OFF -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null &&
    cmake --build build-fuzz-cov -j "$jobs" --target fuzzers >/dev/null || exit 1

failed=0
for t in $targets; do
    set -- $(source_of "$t")
    source=$1
    functions=$2
    d=build-fuzz/long/$t
    ( cd "$d/work" && LLVM_PROFILE_FILE=../coverage.profraw "$root/build-fuzz-cov/fuzz_$t" -runs=0 \
        ../corpus "$root/tests/fuzz/corpus/$t" >/dev/null 2>&1 )
    llvm-profdata merge -sparse "$d/coverage.profraw" -o "$d/coverage.profdata"
    # Lines of the reader's functions that ran at least once (a count of 0 is a line missed).
    covered=$(llvm-cov show "build-fuzz-cov/fuzz_$t" -instr-profile="$d/coverage.profdata" \
        -name-regex=".*($functions).*" "$root/$source" |
        awk -F'|' 'NF >= 3 { c = $2; gsub(/ /, "", c); if (c != "") { n++; if (c != "0") hit++ } }
                   END { printf "%d of %d lines", hit, n }')
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$d/log.txt")
    last=$(grep -E '^#[0-9]+' "$d/log.txt" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [^ ]+')
    status=$(cat "$d/status")
    echo "$t: $runs runs, $last; reader in $source covered: $covered; status $status"
    [ "$status" = 0 ] || failed=1
done
exit $failed
