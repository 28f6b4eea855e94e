# SPDX-License-Identifier: MIT
# What the CI steps and checks share. Each script in .ci/steps/ and
# .ci/checks/ is a bash script that sources this file first: it stops at the
# first command that fails, naming the script's file and line, and runs from
# the repository's root; from_caller reads a path given on the command line
# from the folder the script was started in. Greps at the end of a pipe read
# all their input (no -q), so that pipefail never sees a writer cut off
# early.
set -Eeuo pipefail
caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

trap 'echo "CI: command failed at ${BASH_SOURCE[0]} line $LINENO: $BASH_COMMAND" >&2' ERR

jobs=$(nproc)
# As many build and test jobs as there are cores, for the presets too.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
# A folder of this script's own, made new for each script (a check that a
# step runs gets one of its own inside the step's), removed at its end.
scratch=$(mktemp -d "${CI_SCRATCH:-${TMPDIR:-/tmp}}/rac.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Prints the path given, a relative one taken from the folder the script was
# started in.
from_caller() {
  if [[ $1 == /* ]]; then
    echo "$1"
  else
    echo "$caller_folder/$1"
  fi
}

# Configures DIR from the source tree with -Werror and the remaining
# arguments, builds everything and runs its tests.
build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DRAC_WERROR=ON "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure
}

# Configures the library alone (the library preset: Release, -Werror, no
# tests or benchmarks) from source folder SOURCE into DIR, with the remaining
# arguments.
configure_library() {
  local source=$1 dir=$2
  shift 2
  cmake -S "$source" --preset library -B "$dir" "$@"
}

# Prints the fenced block of language lang that follows the first line of
# FILE starting with anchor.
quoted_block() {
  local file=$1 anchor=$2 lang=$3
  awk -v anchor="$anchor" -v fence="\`\`\`$lang" '
    index($0, anchor) == 1 { found = 1 }
    found && $0 == fence { quoting = 1; next }
    quoting && $0 == "```" { exit }
    quoting' "$file"
}

# Runs the command given and checks that it prints the demo's golden lines.
check_demo() {
  "$@" | cmp - tests/demo_output.txt
}

# Runs the command after DIR in the folder DIR.
in_folder() {
  local dir=$1
  shift
  (
    cd "$dir"
    "$@"
  )
}

# Copies the checkout's files (tracked, and untracked ones git does not
# ignore) into a new folder under the scratch folder and prints its path, so
# that the README's commands run there as a user runs them, without touching
# this checkout's own build folder.
checkout_copy() {
  local copy=$scratch/$1
  mkdir -p "$copy"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [[ -e $file ]]; then
        printf '%s\0' "$file"
      fi
    done | xargs -0 cp --parents -t "$copy"
  echo "$copy"
}

# Configures examples/consumer into DIR with -Werror and the remaining
# arguments, builds it and checks its output.
build_consumer() {
  local dir=$1
  shift
  cmake -S examples/consumer -B "$dir" "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror" "$@"
  cmake --build "$dir"
  check_consumer "$dir/consumer"
}

# Builds examples/consumer as C++11 into OUT without CMake, with the flags
# pkg-config gives for rac (from the PKG_CONFIG_PATH of the caller) and the
# remaining arguments.
build_pkg_config_consumer() {
  local out=$1
  shift
  local flags
  flags=$(pkg-config --cflags --libs rac)
  # shellcheck disable=SC2086 # the flags are words
  g++ -std=c++11 -Wall -Wextra -Wpedantic -Werror examples/consumer/main.cpp $flags "$@" -o "$out"
}

# Runs a built consumer and checks its output.
check_consumer() {
  "$1" | diff - examples/consumer/expected_output.txt
}

# Has the builds that follow compile through ccache, whose cache in
# build/ccache every step shares, run after run: what a build compiles as an
# earlier one did (the same source, compiler and flags, such as GoogleTest in
# the two Windows builds) is taken from it. Paths under the checkout are
# hashed relative to the build folder, so that a file that CMake generates
# in each build folder (such as GoogleTest's unity file) hashes alike in
# build folders at the same depth.
compile_through_ccache() {
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_DIR=$PWD/build/ccache CCACHE_BASEDIR=$PWD
}

# Has the Windows builds that follow copy their wine prefixes from one made
# once in build/wine-prefix, which every step shares, run after run
# (cmake/toolchains/common/wine-prefix).
copy_wine_prefix() {
  export RAC_WINE_PREFIX_TEMPLATE=$PWD/build/wine-prefix
}

# Runs the steps of workflow preset $1 with the Ninja generator, which
# compiles a target's files while the targets it links still compile (make
# waits for those): its configure preset afresh, with the remaining
# arguments, then its build and test presets. The test step keeps the
# README's Make.
ninja_workflow() {
  local preset=$1
  shift
  CMAKE_GENERATOR=Ninja cmake --preset "$preset" --fresh "$@"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
}

# Configure arguments for a Debug build whose debugging information nothing
# reads: without -g, which costs g++ a fifth of such a build's compile time;
# g++ and clang++ compile the same code with it or without it.
without_debug_info=(-DCMAKE_CXX_FLAGS_DEBUG=-O0)

# Prints a line "RELEASE COMMIT" for each release whose CHANGELOG.md entry
# names its commit ("Released as commit `ID`."), newest first.
named_release_commits() {
  awk '/^## \[/ { release = substr($2, 2, length($2) - 2) }
  /^Released as commit `[^`]*`\.$/ { id = $4; gsub(/[`.]/, "", id); print release, id }' CHANGELOG.md
}

# Prints the version of each debian/changelog entry, newest first. The
# checkout is at a release when the first is a plain version, and between
# releases when it ends in +git.
debian_versions() {
  sed -n 's/^rac (\([^)]*\)).*/\1/p' debian/changelog
}
