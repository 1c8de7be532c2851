#!/usr/bin/env bash
# Builds the Debian package dist/wavelark_<version>_<architecture>.deb from the working tree as it
# is, with the version and release day of CMakeLists.txt, then checks it: lintian finds no error
# and no warning that debian/ does not explain, and the metainfo and the launcher entry it carries
# validate. Installs what the build needs first. With CMAKE_CXX_COMPILER_LAUNCHER=ccache in the
# environment the build goes through ccache (CMake takes the launcher from there).
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

version=$(sed -n 's/^project(Wavelark VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
day=$(sed -n 's/^set(WAVELARK_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$day" ] || { echo "no version or release day in CMakeLists.txt" >&2; exit 1; }
maintainer=$(sed -n 's/^Maintainer: //p' debian/control)

# The same folder every time, so ccache finds the objects of the last build.
work=build/package
stage=$work/wavelark-$version
rm -rf "$work"
mkdir -p "$stage"
tar --exclude=./build --exclude=./dist --exclude=./.git --exclude=./.cache -cf - . | tar -xf - -C "$stage"
# The changelog's one entry is this version, so it is made here rather than kept beside it.
cat > "$stage/debian/changelog" <<CHANGELOG
wavelark ($version) unstable; urgency=medium

  * Wavelark $version.

 -- $maintainer  $(LC_ALL=C date -u -R -d "$day")
CHANGELOG

if [ "${CMAKE_CXX_COMPILER_LAUNCHER:-}" = ccache ] && [ -z "${CCACHE_DIR:-}" ]; then
  # debhelper points HOME at a folder of the build, where ccache would start empty each time.
  export CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/ccache
fi
(cd "$stage" && DEB_BUILD_OPTIONS="nocheck noddebs parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -b -us -uc)

architecture=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=wavelark_${version}_${architecture}.deb
mkdir -p dist
cp "$work/$deb" dist/

lintian --fail-on error,warning --info "dist/$deb"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "dist/$deb" "$contents"
appstreamcli validate --no-net --strict "$contents"/usr/share/metainfo/*.metainfo.xml
report=$(desktop-file-validate "$contents"/usr/share/applications/*.desktop 2>&1) && [ -z "$report" ] ||
  { echo "launcher entry: $report" >&2; exit 1; }
echo "dist/$deb is built and checked."
