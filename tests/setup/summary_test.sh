#!/usr/bin/env bash
# The test run of `make test` ends with a short summary of every build folder's tests, and fails when any test failed,
# whichever folder it was in. A test that was skipped is counted and named, and never told as passed. Usage: summary_test.sh SOURCE_DIR
set -uo pipefail
run_tests=$(realpath "$1")/tools/scripts/run-tests
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# A build folder of CTest's own making, with a test for each word: "ok" passes, "bad" fails, "slow" runs too long, "skip"
# is skipped as a test is where the machine does not let it make a network of its own, "off" is disabled, and "ghost"
# fails after printing closing lines of the form that CTest ends with, as a test of this summary does when it fails.
folder() {
    local dir=$scratch/$1 word number=0
    shift
    mkdir -p "$dir"
    : >"$dir/CTestTestfile.cmake"
    for word; do
        ((++number))
        case $word in
        ok) echo "add_test($word$number true)" ;;
        bad) echo "add_test($word$number false)" ;;
        slow) echo "add_test($word$number sleep 5)
set_tests_properties($word$number PROPERTIES TIMEOUT 1)" ;;
        skip) echo "add_test($word$number sh -c \"echo unshare failed; exit 1\")
set_tests_properties($word$number PROPERTIES SKIP_REGULAR_EXPRESSION \"unshare failed\")" ;;
        off) echo "add_test($word$number true)
set_tests_properties($word$number PROPERTIES DISABLED TRUE)" ;;
        ghost) echo "add_test($word$number printf [[100%% tests passed, 0 tests failed out of 7\n
The following tests did not run:\n\t  6 - phantom (Skipped)\n
The following tests FAILED:\n\t  7 - spectre (Failed)\n]])
set_tests_properties($word$number PROPERTIES WILL_FAIL TRUE)" ;;
        esac >>"$dir/CTestTestfile.cmake"
    done
}
folder passing ok ok
folder failing ok bad slow
folder empty
folder skipping ok skip off ok
folder haunted ok ghost

# folders, expected status, expected last lines
cases=(
    "passing -- failing|1|==== 2 of 5 tests FAILED
====   in failing, 2 of 3: bad2 (Failed), slow3 (Timeout)"
    "failing -- passing|1|==== 2 of 5 tests FAILED
====   in failing, 2 of 3: bad2 (Failed), slow3 (Timeout)"
    "passing -- passing -R ok1|0|==== All 3 tests passed: 2 in passing, 1 in passing."
    "passing -- empty|1|==== The tests FAILED
====   in empty, CTest ran no tests; its output is above"
    "passing -- skipping|0|==== 4 passed, 2 skipped
====   in skipping, 2 passed, 2 skipped: skip2, off3 (Disabled)"
    "skipping -- failing -- skipping -R skip|1|==== 2 of 8 tests FAILED, 3 skipped
====   in skipping, 2 passed, 2 skipped: skip2, off3 (Disabled)
====   in failing, 2 of 3: bad2 (Failed), slow3 (Timeout)
====   in skipping, 0 passed, 1 skipped: skip2"
    "passing -- haunted|1|==== 1 of 4 tests FAILED
====   in haunted, 1 of 2: ghost2 (Failed)
==== The output"
)
cd "$scratch" || exit 1
for case in "${cases[@]}"; do
    IFS='|' read -r -d '' folders expected_status expected <<<"$case"
    expected=${expected%$'\n'}
    read -ra arguments <<<"$folders"
    output=$(JOBS=2 "$run_tests" "${arguments[@]}" 2>/dev/null)
    status=$?
    ((status == expected_status)) || fail "$folders: status $status"
    summary=$(sed -n '/^====/p' <<<"$output")
    [[ $summary == "$expected"* ]] || fail "$folders ended: $summary"
    [[ $(tail -1 <<<"$output") == ====* ]] || fail "$folders: the summary is not at the end: $output"
    # Every folder ran, also after one that failed.
    ran=$(grep -c '^Test project ' <<<"$output")
    ((ran == $(grep -o -- ' -- ' <<<"$folders" | wc -l) + 1)) || fail "$folders: only $ran folders ran"
done
echo "the summary told each run"
