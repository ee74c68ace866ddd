# Shared by run.sh and test.sh; source it from the repository root.

# install_packages GROUP...: installs what is missing of the named groups of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                                           wanted && /^[a-z]/' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DLANTERNOVA_WERROR="${LANTERNOVA_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$folder" --target "$target"
}
