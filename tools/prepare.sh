# Shared by the commands at the top of the repository: install what is missing, then build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: those of the list, and any further ones.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(printf '%s\n' "$@" | sed '/^#/d; /^$/d' - "$root/tools/packages.txt" | sort)
    if ! command -v apt-get >/dev/null; then
        [[ -d $root/build ]] || echo "Without apt, please install the equivalents of:" $wanted >&2
        return
    fi
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    missing=$(comm -23 <(echo "$wanted") <(sed -n 's/^installed //p' <<<"$installed" | sort))
    [[ -n $missing ]] || return 0

    echo "Installing:" $missing >&2
    [[ $EUID == 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq </dev/null >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing </dev/null >&2
}

# build PRESET [TARGET]. Progress goes to standard error, and only when there is work to do.
build() {
    local folder=$root/build/$1 target=${2:-all}
    install_packages
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING </dev/null >&2
    cmake --build "$folder" --target "$target" </dev/null |
        sed -u '/Re-checking globbed directories/d; /^ninja: no work to do/d' >&2
}
