#!/usr/bin/env bash
# Unpacks Debian's arm64 builds of the libraries that the window-less game needs into build/arm-libraries.
# It keeps package lists of its own, so the machine's architectures and packages stay as they are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)/build/arm-libraries"
[ ! -d "$root" ] || exit 0

packages=(
    libc6 libc6-dev linux-libc-dev libgcc-s1 libgcc-12-dev libstdc++6 libstdc++-12-dev
    libasio-dev libfmt9 libfmt-dev libgmock-dev libgtest-dev libspdlog1.10 libspdlog-dev
    libicu72 libicu-dev libsqlite3-0 libsqlite3-dev nlohmann-json3-dev zlib1g zlib1g-dev
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p lists/partial
apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
    -o Dir::State::Lists="$work/lists" -o Dir::State::Status=/dev/null -o Dir::Cache="$work")
"${apt[@]}" update
"${apt[@]}" download "${packages[@]}"
for package in *.deb; do dpkg-deb --extract "$package" unpacked; done

# Links to absolute paths would lead out to this machine's own libraries.
find unpacked -type l -lname '/*' | while read -r link; do ln -sfnr "unpacked$(readlink "$link")" "$link"; done
mkdir -p "$(dirname "$root")"
mv unpacked "$root"
