# Shared by run.sh and test.sh; source it from the repository root.

# group_packages GROUP...: the packages of the named groups of packages.txt.
group_packages() {
    awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                          wanted && /^[a-z]/' packages.txt
}

# install_packages GROUP...: installs what is missing of the named groups of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(group_packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Run this command again as root (su -), or install sudo and allow your user to run apt-get." >&2
            return 1
        fi
        # sudo runs apt-get itself, so that a rule that allows apt-get alone lets it through; apt-get asks no
        # questions with --yes, and debconf asks only at a terminal, where the user can answer.
        as_root=(sudo)
    else
        local -x DEBIAN_FRONTEND=noninteractive
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The folder into which extract_packages unpacks; the test servers look for their programs there.
peers_folder() {
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/lanternova/peers"
}

# extract_packages GROUP...: unpacks the named groups' packages into the peers folder without installing them. Debian's
# FTP servers each conflict with every other, so only one is installed and the others run from there.
extract_packages() {
    local package folder version
    folder=$(peers_folder)
    for package in $(group_packages "$@"); do
        [[ -e $folder/$package.unpacked ]] && continue
        mkdir -p "$folder"
        # The version named, so that a pin that keeps the package from being installed does not keep it from here.
        version=$(apt-cache madison "$package" | awk 'NR == 1 { print $3 }')
        (cd "$folder" && rm -f "${package}"_*.deb && apt-get download -qq "$package=$version" 2>/dev/null &&
            dpkg-deb -x "${package}"_*.deb . && rm "${package}"_*.deb && touch "$package.unpacked")
    done
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DLANTERNOVA_WERROR="${LANTERNOVA_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$folder" --target "$target"
}
