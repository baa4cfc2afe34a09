#!/usr/bin/env bash
# Starts the print spooler with a cups-pdf queue "TessalyPDF" as the default printer, so that
# printing is tested through a real spooler. Needs root; cups-pdf writes root's jobs to ~/PDF.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "start-cups: not root, no spooler" >&2; exit 1; }
running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  /usr/sbin/cupsd >/dev/null 2>&1 || true
  for _ in $(seq 1 50); do running && break; sleep 0.2; done
fi
running || { echo "start-cups: cupsd did not start" >&2; exit 1; }
if ! lpstat -p TessalyPDF >/dev/null 2>&1; then
  lpadmin -p TessalyPDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
fi
lpadmin -d TessalyPDF

