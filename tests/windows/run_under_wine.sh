#!/bin/bash
# The Windows build's tests under wine: each test of the cross-built test program in a process
# of its own, as ctest runs the native ones, JOBS at a time; then the window program on a
# virtual X display. Ends with "N passed, N failed" and fails when anything did.
#
# usage: tests/windows/run_under_wine.sh BUILD_DIR [JOBS]
set -eu
build=$(cd "$1" && pwd)
jobs=${2:-2}
here=$(cd "$(dirname "$0")" && pwd)

WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINE
export WINEPREFIX="$build/wine"
# Only a DLL that cannot be found is told (a program that misses one ends silently otherwise).
export WINEDEBUG=-all,err+module
# No Mono or Gecko installer: nothing here uses them, and they would be downloaded.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine writes file names in the character set of LC_CTYPE: without a UTF-8 one (a fresh system
# sets no locale) a Russian name is not written as UTF-8. The language variables stay as they are.
export LC_CTYPE=C.UTF-8
wineserver=$(dirname "$(readlink -f "$WINE")")/wineserver

# The prefix takes some 20 s to make, so it is kept in the build tree. Without a window manager
# wine takes 2 s to destroy a window it lets one manage: it draws the frames itself instead.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi
# One server for the whole run rather than one started for each test.
"$wineserver" -p >/dev/null 2>&1 </dev/null &
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT

# Tests of what Windows does not have, each named in the README's Windows section.
excluded=(
  # FIFOs: Windows has none (folders and devices are refused like them, as the others show).
  ConfigFileTest.MissingFileChangesNothing
  ErrorLogTest.UnwritableLogIsSkippedAndADeletedOneIsCreatedAgain
  PuzzleFileTest.FifosAndFoldersCannotBeOpenedLikeMissingFiles
  StoredFiles.FifosAndFoldersAreNoFilesToRead
  # A full disk made with a small tmpfs, which Windows cannot mount.
  GameFlow.AnAutosaveThatCannotBeWrittenIsToldAndAClosedWindowThenEndsWithStatusOne
  PasswordStoreTest.FullDiskNoInodesOrReadOnlyKeepTheOldStore
  # A save cut by killing a child process stopped in it: Windows has no fork.
  PasswordStoreTest.ACutAnywhereLeavesTheOldOrTheNewStoreWholeAndNoLeftovers
  # A read error made with a cookie stream, which only the GNU C library has.
  PuzzleFileTest.ReadErrorInTheCellsIsAnIoError
  # Symbolic links need a privilege on Windows; permission bits are ACLs there.
  ReplacingFileTest.TemporaryNameFitsAnyTargetAndNeverTouchesWhatStandsBeside
  ReplacingFileTest.NewFileKeepsTheOldFilesPermissions
  StarterMaps.NeverReplaceAFileOrLinkOfTheSameName
  # A file name of raw code page 866 bytes: Windows names are UTF-16.
  HostFileNameTest.OpensTheUtf8NameFirstThenTheOldCodePageName
  StoredFiles.OldCodePageNamesStillLoad
  # Programs of the build machine, not Windows programs: the picture generator, and the peer
  # puzzle generator the solver is checked against.
  BuiltinDataTest.GeneratorRejectsBrokenArt
  PatternDescriptions.GeneratedOnesHaveExactlyOneSolution
)

logs="$build/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
list=$("$WINE" "$build/cerebrix_tests.exe" --gtest_list_tests | tr -d '\r')
names=$(echo "$list" | awk '
  /^[^ ]/ { suite = $1; next }
  /^  / { sub(/^  /, ""); sub(/  #.*/, ""); print suite $0 }')
for name in "${excluded[@]}"; do
  if ! grep -qxF "$name" <<<"$names"; then
    echo "run_under_wine: the excluded test $name no longer exists" >&2
    exit 1
  fi
done
run=$(grep -vxF -f <(printf '%s\n' "${excluded[@]}") <<<"$names")

one() {
  log="$2/$(echo "$3" | tr '/' '_').log"
  timeout 600 "$WINE" "$1" --gtest_filter="$3" >"$log" 2>&1
  status=$?
  # Now and then wine starts no program at all and says nothing: that start is made again.
  if [ ! -s "$log" ]; then
    echo "(wine started nothing for $3: started again)" >&2
    timeout 600 "$WINE" "$1" --gtest_filter="$3" >"$log" 2>&1
    status=$?
  fi
  passed() { [ "$status" = 0 ] && grep -q '^\[  PASSED  \] 1 test' "$log"; }
  # Under load wine now and then fails to start a test's own child process (CreateProcessW):
  # a failed test runs once more and fails only when it fails again; the first log is kept.
  if ! passed; then
    mv "$log" "$log.first"
    echo "(failed under wine: $3 run again, first log in $log.first)" >&2
    timeout 600 "$WINE" "$1" --gtest_filter="$3" >"$log" 2>&1
    status=$?
  fi
  if passed; then
    echo "pass $3"
  else
    echo "FAIL $3"
  fi
}
export -f one
results=$(echo "$run" | xargs -d '\n' -P "$jobs" -I{} bash -c 'one "$@"' _ \
  "$build/cerebrix_tests.exe" "$logs" {})
failed=$(grep '^FAIL ' <<<"$results" || true)
passed=$(grep -c '^pass ' <<<"$results" || true)
for name in $(sed 's/^FAIL //' <<<"$failed"); do
  echo "---- $name"
  cat "$logs/$(echo "$name" | tr '/' '_').log"
done

# The window program: started, a cell marked with the pointer, closed, restored. Its wine
# session starts afresh: the one the tests ran in has its desktop on no display.
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w >/dev/null 2>&1 || true
if python3 "$here/window_smoke.py" "$build"; then
  passed=$((passed + 1))
  window=0
else
  failed="$failed
FAIL window smoke test"
  window=1
fi
nfailed=$(grep -c '^FAIL ' <<<"$failed" || true)
echo "Under wine: ${#excluded[@]} tests left out by name (see the README's Windows section)"
[ -n "$failed" ] && grep '^FAIL ' <<<"$failed"
echo "$passed passed, $nfailed failed"
[ "$nfailed" = 0 ] && [ "$window" = 0 ]
