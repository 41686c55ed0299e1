#!/bin/sh
# Installs what the build and the tests need on a Debian machine, only when
# something is missing.
set -eu
packages="g++ make cmake binutils swig swig4.0-doc qtbase5-dev libgtest-dev libgmock-dev libbenchmark-dev mono-mcs mono-runtime clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends $missing
