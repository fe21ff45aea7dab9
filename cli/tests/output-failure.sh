#!/bin/sh
# sendivo-calc ARGUMENTS with its standard output on a full disk, then closed: each run must exit
# non-zero and say that its output could not be written.
set -u
program=$1
shift
for target in full closed; do
  if [ "$target" = full ]; then
    message=$("$program" "$@" 2>&1 >/dev/full)
  else
    message=$("$program" "$@" 2>&1 >&-)
  fi
  code=$?
  case "$message" in
    *"the output could not be written"*) ;;
    *) echo "$target: no message about the output: $message"; exit 1 ;;
  esac
  if [ "$code" -eq 0 ]; then
    echo "$target: exit code 0"
    exit 1
  fi
done
