#!/bin/sh
# Compares the library's exported functions with the areas' export lists:
# nothing missing, nothing extra.
set -eu
lib=$1; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat "$@" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort > "$tmp/expected"
dups=$(uniq -d "$tmp/expected")
if [ -n "$dups" ]; then echo "listed twice:"; echo "$dups"; exit 1; fi
nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWwiDdBb]$/ {print $3}' \
  | grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' | sort -u > "$tmp/actual"
missing=$(comm -23 "$tmp/expected" "$tmp/actual")
extra=$(comm -13 "$tmp/expected" "$tmp/actual")
status=0
if [ -n "$missing" ]; then echo "missing exports:"; echo "$missing"; status=1; fi
if [ -n "$extra" ]; then echo "unexpected exports:"; echo "$extra"; status=1; fi
[ $status -eq 0 ] && echo "exports: $(wc -l < "$tmp/expected") names, all present, none extra"
exit $status
