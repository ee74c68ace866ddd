# Shared by run.sh and test.sh; source it from the repository root.

# group_packages GROUP...: the packages of the named groups of packages.txt.
group_packages() {
    awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                          wanted && /^[a-z]/' packages.txt
}

# dpkg_busy: whether an install or removal holds the package manager's lock now. Its lock files are root's alone,
# so the kernel's list of held locks is read instead, which any user may read.
dpkg_busy() {
    local admin=${DPKG_ADMINDIR:-/var/lib/dpkg} file key major minor inode
    for file in "$admin/lock-frontend" "$admin/lock"; do
        key=$(stat -c '%Hd %Ld %i' "$file" 2>/dev/null) || continue
        read -r major minor inode <<<"$key"
        key=$(printf '%02x:%02x:%d' "$major" "$minor" "$inode")
        awk -v key="$key" '$6 == key || $7 == key { found = 1 } END { exit !found }' /proc/locks && return 0
    done
    return 1
}

# install_packages GROUP...: installs what is missing of the named groups of packages.txt.
install_packages() {
    local package status missing=() between=() as_root=()
    for package in $(group_packages "$@"); do
        status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) || status=not-installed
        case $status in
        # Configured; the triggers that another package runs for it do not keep it from use.
        installed | triggers-pending | triggers-awaited) ;;
        half-installed | unpacked | half-configured) between+=("$package") ;;
        *) missing+=("$package") ;;
        esac
    done
    ((${#missing[@]} + ${#between[@]})) || return 0
    if dpkg_busy; then
        echo -n "The package manager is busy: another installation or update is running" >&2
        echo "${between[*]:+, setting up ${between[*]}}." >&2
        echo "Run this command again when it is done." >&2
        return 1
    fi
    if ((${#between[@]})); then
        echo "An installation was stopped before it had finished setting up: ${between[*]}" >&2
        echo "Run \"dpkg --configure -a\" as root (su -) to finish it, then this command again." >&2
        return 1
    fi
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
# One that cannot be had is named, with apt-get's reason, and the others are unpacked all the same.
extract_packages() {
    local package folder version output
    folder=$(peers_folder)
    for package in $(group_packages "$@"); do
        [[ -e $folder/$package.unpacked ]] && continue
        mkdir -p "$folder"
        # The version named, so that a pin that keeps the package from being installed does not keep it from here.
        version=$(apt-cache madison "$package" | awk 'NR == 1 { print $3 }')
        output=$(cd "$folder" && rm -f "${package}"_*.deb && apt-get download -qq "$package=$version" 2>&1 &&
            dpkg-deb -x "${package}"_*.deb . 2>&1 && rm "${package}"_*.deb && touch "$package.unpacked") || {
            echo "The Debian package $package could not be unpacked into $folder," >&2
            echo "and the tests that need it will fail: $output" >&2
        }
    done
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DLANTERNOVA_WERROR="${LANTERNOVA_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$folder" --target "$target"
}
