#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test; then
# repeats the run under the address and undefined-behaviour sanitizers, builds the game
# as a Debian package would and checks what it installs and how GCC summed up its
# functions, and gives each fuzz target a short fixed run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/bootstrap
jobs=$(nproc)

echo "== build (warnings are errors)"
# The Release flags a player gets (-U drops any older override from the cache).
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -UCMAKE_CXX_FLAGS_RELEASE -DPT_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build (address + undefined)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DPT_WERROR=ON -DPT_SANITIZE=ON -DPT_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
echo "== tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== packager build (Debian flags, no tests or benchmarks) and its install"
# GoogleTest and Google Benchmark hidden from CMake: a packager's build needs neither.
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DPT_WERROR=ON -DPT_TESTS=OFF -DPT_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -fdump-ipa-modref" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb -j"$jobs"
scripts/check-install build-deb
# The package's -O2 batches are where GCC 12 once summed up a function wrongly and
# dropped its callers' stores; the check lists any function it does that to again, from
# the mod/ref dumps the build above wrote (the dumps change no code).
scripts/check-modref build-deb

echo "== fuzz targets (libFuzzer, short fixed runs)"
scripts/fuzz 20000
echo "== all green"
