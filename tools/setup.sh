# The set-up that ./run and ./check share. They source it with $root set to the checkout.
# Everything goes to stderr, and nothing is said when there is nothing to do.

say() { echo "kestrel-fish: $*" >&2; }

install_packages() {
    local wanted installed missing sudo=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(sed -n 's/^installed //p' <<<"$installed"))
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { say "that takes root or sudo; install them with apt-get and try again"; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2 </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >&2 </dev/null
}

# Runs a command, and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || { echo "$output" >&2; return 1; }
}

# build PRESET TARGET
build() {
    local dir=$root/build/$1 ninja=(ninja)
    [[ -z ${KESTREL_JOBS:-} ]] || ninja+=(-j "$KESTREL_JOBS")
    if [[ ! -f $dir/build.ninja ]]; then
        say "building ($1); the first time takes a few minutes"
        quietly cmake -S "$root" --preset "$1"
        if [[ -t 2 ]]; then "${ninja[@]}" -C "$dir" "$2" >&2 </dev/null; fi
    fi
    quietly "${ninja[@]}" -C "$dir" "$2"
}

bake() { "$root/tools/bake" >&2 </dev/null; }

# Runs its arguments while no other ./run or ./check is setting this checkout up.
exclusively() {
    mkdir -p "$root/build"
    { flock 9; "$@"; } 9>"$root/build/.lock"
}
