#!/usr/bin/env bash
# Builds the Debian package the way a packager does, from a clean copy of the tracked sources:
# the upstream tarball, then dpkg-buildpackage (source and binary packages) into OUT_DIR, where
# the package tests that follow find them.
#   debian_package.sh SOURCE_DIR OUT_DIR PROJECT_VERSION
set -euo pipefail
source=$(realpath "$1")
out=$2
project_version=$3

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
copy=$out/tadhkir-$project_version
mkdir "$copy"
# Only what the repository tracks, as it stands in the working tree: no build folder comes along.
# Without git (or outside a clone): everything but the build folders and git's own.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z |
        tar -C "$source" --null --files-from=- --ignore-failed-read -cf - | tar -C "$copy" -xf -
else
    tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -
fi

package_version=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)
upstream_version=${package_version%-*}
[[ "$upstream_version" == "$project_version" ]] ||
    { echo "FAIL: debian/changelog is at $package_version, the project at $project_version" >&2; exit 1; }

tar -C "$out" --exclude="tadhkir-$project_version/debian" -cJf \
    "$out/tadhkir_$upstream_version.orig.tar.xz" "tadhkir-$project_version"
cd "$copy"
DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc >"$out/build.log" 2>&1 ||
    { tail -n 60 "$out/build.log" >&2; echo "FAIL: dpkg-buildpackage (all of it in $out/build.log)" >&2; exit 1; }
ls "$out"/*.changes "$out"/*.deb
