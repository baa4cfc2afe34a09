#!/usr/bin/env bash
# Makes the Debian package from build/, checks what it holds and what it depends on, and has
# lintian check it: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/../build"
rm -f tessaly_*.deb
cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls tessaly_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tessaly ./usr/bin/tessaly-cli ./usr/share/tessaly/QXTPL.dat ./usr/share/tessaly/bmbrush/marble.bmp \
            ./usr/share/tessaly/Textures/bricks.bmp ./usr/share/tessaly/stockart/ ./usr/share/applications/tessaly.desktop \
            ./usr/share/mime/packages/tessaly.xml ./usr/share/icons/hicolor/scalable/apps/tessaly.svg \
            ./usr/share/man/man1/tessaly.1.gz ./usr/share/man/man1/tessaly-cli.1.gz \
            ./usr/share/doc/tessaly/copyright ./usr/share/doc/tessaly/changelog.gz; do
  grep -q " $path" <<<"$contents" || { echo "package lacks $path" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6svg6 libzint qt6-qpa-plugins fonts-liberation; do
  grep -q "$package" <<<"$depends" || { echo "package does not depend on $package: $depends" >&2; exit 1; }
done
# The package, its changelog and the program name one version.
version=$(dpkg-deb -f "$deb" Version)
program=$(bin/tessaly --version | sed -n 's/^Tessaly //p')
logged=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tessaly/changelog.gz | gunzip | sed -n '1s/^tessaly (\([^)]*\)).*/\1/p')
[ "$version" = "$program" ] && [ "$version" = "$logged" ] ||
  { echo "package version $version, program $program, changelog $logged" >&2; exit 1; }
# lintian only notes that running as root (as CI does) is not recommended, since it unpacks what
# it checks; this package is our own, so that note is left out.
lintian --fail-on error,warning "$deb" 2> >(grep -v '^running with root privileges is not recommended!$' >&2) ||
  { echo "lintian finds fault with $deb" >&2; exit 1; }
echo "$deb: $(wc -l <<<"$contents") entries; depends on $depends; lintian has no errors or warnings"
