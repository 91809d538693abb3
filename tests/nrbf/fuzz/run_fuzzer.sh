#!/usr/bin/env bash
# Builds the object-stream reader's fuzzer with clang's libFuzzer and runs it on a copy of the
# committed corpus. Usage: tests/nrbf/fuzz/run_fuzzer.sh [seconds] [extra libFuzzer flags...]
# New crashing inputs land in the work folder; add them to corpus/ once fixed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
seconds="${1:-60}"
shift || true
work="${FUZZ_WORK:-$root/build-fuzz}"
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$here"/corpus/* "$root"/tests/progress/fixtures/*.dat "$work/corpus/" 2>/dev/null || true

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" \
  "$here/fuzz_reader.cpp" "$root"/src/platform/nrbf/*.cpp \
  "$root/src/core/progress/user_data_format.cpp" -lfmt -o "$work/nrbf_fuzzer"

cd "$work"
./nrbf_fuzzer -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$work/artifacts/" "$@" corpus
