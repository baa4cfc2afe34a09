#!/usr/bin/env bash
# Starts the print spooler with a cups-pdf queue "TessalyPDF" as the default printer, so that
# printing is tested through a real spooler. Needs root; cups-pdf writes root's jobs to ~/PDF.
# Each change it makes is written to STATE, from which scripts/stop-cups.sh undoes it: a spooler
# it started is stopped, the queue removed, an earlier default printer made the default again.
set -euo pipefail
state=${1:?usage: start-cups.sh STATE}
[ "$(id -u)" -eq 0 ] || { echo "start-cups: not root, no spooler" >&2; exit 1; }
export LC_ALL=C
running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  /usr/sbin/cupsd -f >/dev/null 2>&1 &
  echo "cupsd $!" >> "$state"
  for _ in $(seq 1 50); do running && break; sleep 0.2; done
fi
running || { echo "start-cups: cupsd did not start" >&2; exit 1; }
# cups-pdf makes the folder with its first job.
[ -e "$HOME/PDF" ] || echo "folder $HOME/PDF" >> "$state"
if ! lpstat -p TessalyPDF >/dev/null 2>&1; then
  previous=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
  echo "queue TessalyPDF" >> "$state"
  [ -z "$previous" ] || echo "default $previous" >> "$state"
  lpadmin -p TessalyPDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
  lpadmin -d TessalyPDF
fi
