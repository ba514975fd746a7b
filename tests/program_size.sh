#!/usr/bin/env bash
# The program keeps no large image of its statics: the bill book and a chart's figures start as
# zero bytes, so they take zero-filled memory (.bss) rather than megabytes of the program file.
# Its initialised data (the tariff tables and the like) stays under 256 KB.
# Usage: program_size.sh PROGRAM
set -u
data=$(size -A -d "$1" | awk '$1 == ".data" { print $2 }')
if [ -z "$data" ] || [ "$data" -ge 262144 ]; then
  echo "the program's initialised data is ${data:-?} bytes (at most 262144 expected)"
  exit 1
fi
