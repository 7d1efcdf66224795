# tests/tools/install_deps.sh -- the set-up script in the situations a new
# machine brings, with stand-in system commands: nothing missing; missing
# packages without root and without sudo (the apt-get line to run, failure);
# package lists that cannot be reached (said in one line); what playing,
# packaging and testing each install.
set -u
source_dir=$2
script=$source_dir/tools/install-deps.sh
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
for tool in grep cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
# stand_in NAME BODY: a command of the fake system.
stand_in() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
run() { env -i PATH="$bin" "$(command -v bash)" "$script" "$@" >"$work/out" 2>"$work/err"; }

# Everything installed: silent success.
stand_in dpkg-query 'echo "install ok installed"'
stand_in id 'echo 1000'
run || fail "with nothing missing the script failed: $(cat "$work/err")"
[ -s "$work/out" ] || [ -s "$work/err" ] && fail "with nothing missing the script spoke"

# Two packages missing, no root, no sudo: the line to run, and a failure.
stand_in dpkg-query 'case "$3" in xvfb|appstream) exit 1;; *) echo "install ok installed";; esac'
stand_in apt-get 'echo "apt-get must not run" >&2; exit 1'
if run test; then fail "without root or sudo the script succeeded"; fi
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without root or sudo it said: $(cat "$work/err")"
grep -q "apt-get install -y xvfb appstream$" "$work/err" || fail "no apt-get line: $(cat "$work/err")"
grep -q "must not run" "$work/err" && fail "apt-get ran without root"

# Root, but the package lists cannot be reached: one line says so, and the
# install is still tried from the lists at hand.
stand_in id 'echo 0'
stand_in apt-get 'case "$1" in update) exit 100;; *) echo "installed $*" >>'"$work"'/installs;; esac'
run test || fail "root with unreachable lists failed: $(cat "$work/err")"
[ "$(grep -c "package lists cannot be reached" "$work/err")" -eq 1 ] || fail "unreachable lists said: $(cat "$work/err")"
grep -q "xvfb appstream" "$work/installs" || fail "the install was not tried"
# Playing needs no test tools; testing needs what playing needs too.
stand_in dpkg-query 'case "$3" in xvfb|libgtest-dev|lintian|qt6-base-dev) exit 1;; *) echo "install ok installed";; esac'
: >"$work/installs"
run || fail "the set-up for playing failed: $(cat "$work/err")"
grep -q "installed install -y -qq qt6-base-dev$" "$work/installs" || fail "playing installed: $(cat "$work/installs")"
: >"$work/installs"
run package || fail "the set-up for packaging failed: $(cat "$work/err")"
grep -q "installed install -y -qq qt6-base-dev$" "$work/installs" || fail "packaging installed: $(cat "$work/installs")"
: >"$work/installs"
run test || fail "the set-up for testing failed: $(cat "$work/err")"
grep -q "installed install -y -qq qt6-base-dev libgtest-dev xvfb lintian$" "$work/installs" \
  || fail "testing installed: $(cat "$work/installs")"
if run everything; then fail "an unknown purpose was taken"; fi

echo "install-deps: silent when complete, the apt-get line without root, unreachable lists said"
