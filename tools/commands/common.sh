# shellcheck shell=bash
# What the commands in the repository's root share. They source it; it leaves the working directory as it is.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# packages play|test: the names in packages.txt that playing, or testing too, needs.
packages() {
    awk -v all="$([[ $1 == test ]] && echo 1)" '
        $1 == "[test]" { if (!all) exit; next }
        NF && $1 !~ /^#/ { print $1 }' "$root/packages.txt"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages play|test
install_packages() {
    local wanted missing
    mapfile -t wanted < <(packages "$1")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [[ ! -d $root/build ]]; then
            echo "This is not Debian. Building needs your system's equivalents of: ${wanted[*]}" >&2
        fi
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            awk '$1 == "installed" { print $2 }' | sort))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Please run, as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    # Asked once here, so that a sudo that cannot ask (no terminal for the password) is not taken for a failed update.
    if ((EUID != 0)) && ! sudo -v; then
        echo "Some packages are missing, and sudo was refused. Please run, as root: apt-get install ${missing[*]}" >&2
        echo "and then this command again." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update >&2 || echo "Going on with the package lists that are there." >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# One job a core, but no more than fit into the memory at about a gigabyte each.
job_count() {
    awk -v cores="$(nproc)" '$1 == "MemAvailable:" {
        fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET [TARGET...]: progress goes to standard error, so that standard output is the program's own.
build() {
    local folder=$root/build/$1
    if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
        echo "Configuring the $1 build" >&2
        cmake -S "$root" --preset "$1" --fresh --log-level=WARNING >/dev/null
    fi
    ninja -C "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" "${@:2}" >&2
}
