# Shared by ./play and ./check, which run it from the repository's root.

# install_packages play|check: installs those of tools/packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
        return
    fi
    local filter='/^\[check\]/,$d' installed package missing=() sudo=()
    [ "$1" = check ] && filter='/^\[check\]/d'
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(sed -e '/^#/d' -e "$filter" tools/packages.txt); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
    ninja -C "$2" "${@:3}" >&2
}
