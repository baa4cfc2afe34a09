#!/usr/bin/env bash
# Undoes what scripts/start-cups.sh wrote to STATE, in reverse order, and carries on past a step
# that fails so that as much as possible is put back.
set -uo pipefail
state=${1:?usage: stop-cups.sh STATE}
[ -f "$state" ] || exit 0
export LC_ALL=C
tac "$state" | while read -r what value; do
  case $what in
    default) lpadmin -d "$value" ;;
    queue) lpadmin -x "$value" ;;
    folder) rm -rf "$value" ;;
    cupsd)
      kill "$value"
      for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" || break; sleep 0.2; done ;;
  esac
done
rm -f "$state"
