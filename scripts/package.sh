#!/usr/bin/env bash
# Makes the Debian package from build/ and checks what it holds and what it depends on.
set -euo pipefail
cd "$(dirname "$0")/../build"
rm -f tessaly_*.deb
cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls tessaly_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tessaly ./usr/bin/tessaly-cli ./usr/share/tessaly/QXTPL.dat ./usr/share/tessaly/bmbrush/marble.bmp \
            ./usr/share/tessaly/Textures/bricks.bmp ./usr/share/tessaly/stockart/ ./usr/share/applications/tessaly.desktop \
            ./usr/share/mime/packages/tessaly.xml ./usr/share/icons/hicolor/scalable/apps/tessaly.svg \
            ./usr/share/man/man1/tessaly-cli.1; do
  grep -q " $path" <<<"$contents" || { echo "package lacks $path" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$package" <<<"$depends" || { echo "package does not depend on $package: $depends" >&2; exit 1; }
done
echo "$deb: $(wc -l <<<"$contents") entries; depends on $depends"
