#!/bin/sh
# One bounded fuzz run: run.sh TARGET SECONDS CORPUS WORK [merge]
# New inputs go to WORK (emptied first); the committed CORPUS is only read,
# unless "merge" is given: then what the run found that adds coverage is
# merged into it. A crash leaves its input in WORK as crash-*.
set -eu
target=$1 seconds=$2 corpus=$3 work=$4 merge=${5:-}
rm -rf "$work"
mkdir -p "$work/new" "$corpus"
# Values the boundary must take are no leaks of the run: a result the
# managed side never frees is not ours; leaks are the soak's business.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
"$target" -seed=1 -max_total_time="$seconds" -max_len=70000 -rss_limit_mb=2048 -timeout=25 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/new" "$corpus" 2>"$work/log" || {
  tail -n 60 "$work/log"
  exit 1
}
grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ *DONE" "$work/log" || true
echo "corpus: $(ls "$corpus" | wc -l) committed, $(ls "$work/new" | wc -l) new this run"
if [ "$merge" = merge ]; then
  "$target" -merge=1 -max_len=70000 "$corpus" "$work/new" 2>>"$work/log"
  echo "corpus after merge: $(ls "$corpus" | wc -l)"
fi
