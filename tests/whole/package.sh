#!/usr/bin/env bash
# Makes the .deb from a build and checks what a Debian package holds beside the program: each dependency named once,
# the copyright file, the compressed changelog of the version and the compressed README in its documentation folder,
# and the program's compressed manual page, which points to that README, as it does where `cmake --install` puts them.
# The README must serve someone who has only the package: everything it links to is in the package, it sends the
# reader to nothing of the source tree, and it lists what the program does not do as the source tree's README does.
# The program is built with Debian's hardening.
#   tests/whole/package.sh BUILD_FOLDER
set -euo pipefail
build=$1
source_tree=$(dirname "$0")/../..
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" || { cat "$scratch/cpack.log"; fail "cpack"; }
package=$(echo "$scratch"/*.deb)
[[ -f $package ]] || fail "no package was made"

depends=$(dpkg-deb -f "$package" Depends)
twice=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*//' | sort | uniq -d)
[[ -z $twice ]] || fail "named more than once in Depends: $twice"

documents=./usr/share/doc/korvex44-editor
contents=$(dpkg-deb -c "$package")
for file in copyright changelog.gz README.md.gz; do
  grep -q " $documents/$file\$" <<<"$contents" || fail "$documents/$file is missing"
done
manual=./usr/share/man/man1/korvex44-editor.1.gz
grep -q " $manual\$" <<<"$contents" || fail "$manual is missing"
dpkg-deb -x "$package" "$scratch/files"
zcat "$scratch/files/$manual" | grep -q '^\.TH KORVEX44-EDITOR 1 ' || fail "the manual page is not compressed or has no title"
readme=${documents#.}/README.md.gz
zcat "$scratch/files/$manual" | grep -qF "$readme" || fail "the manual page does not point to $readme"
zcat "$scratch/files/$documents/README.md.gz" >"$scratch/README.md" || fail "the README is not compressed"
grep -q '^# ' "$scratch/README.md" || fail "the README has no title"
while read -r target; do
  [[ $target == *://* || $target == '#'* || -e $scratch/files/$documents/${target%%#*} ]] ||
    fail "the README links to $target, which the package does not hold"
done < <(grep -oE '\]\([^)]+\)' "$scratch/README.md" | sed -E 's/^\]\(//; s/\)$//')
source_only=$(grep -noE '`[^`]*(\./[a-z]+\.sh|scripts/|build/)[^`]*`' "$scratch/README.md" || true)
[[ -z $source_only ]] || fail "the README sends the reader into the source tree: $source_only"
limits() { sed -n '/^## What it does not do/,/^## /{/^- /p}' "$1"; }
[[ -n $(limits "$scratch/README.md") && $(limits "$scratch/README.md") == $(limits "$source_tree/README.md") ]] ||
  fail "the README's list of what the program does not do is not the source tree's"
grep -q '^Copyright: ' "$scratch/files/$documents/copyright" || fail "the copyright file names no holder"
zcat "$scratch/files/$documents/changelog.gz" >"$scratch/changelog" || fail "the changelog is not compressed"
version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $version == "$(dpkg-deb -f "$package" Version)" ]] || fail "the changelog's version $version is not the package's"
# The hardening that shows in the program: symbols bound at start into read-only relocations, position independence
# and stack protection. Fortified calls show only where a call's buffer size is known when compiling, and the
# control-flow marking only where every linked object has it, so their absence proves nothing. The output is read
# whole: grep -q would stop reading early, and pipefail would take that for a failure.
program=$scratch/files/usr/bin/korvex44-editor
grep -qE 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$(readelf -d "$program")" || fail "the program does not bind its symbols at start"
grep -q GNU_RELRO <<<"$(readelf -l "$program")" || fail "the program's relocations are not made read-only"
grep -q 'DYN ' <<<"$(readelf -h "$program")" || fail "the program is not position-independent"
grep -q ' __stack_chk_fail@' <<<"$(readelf --dyn-syms -W "$program")" || fail "the program has no stack protection"

# The other route, `cmake --install` with a prefix of its own: the manual page names the README where that put it.
DESTDIR=$scratch/local cmake --install "$build" --prefix /usr/local >"$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install"; }
readme=/usr/local/share/doc/korvex44-editor/README.md.gz
[[ -f $scratch/local$readme ]] || fail "cmake --install put no README at $readme"
zcat "$scratch/local/usr/local/share/man/man1/korvex44-editor.1.gz" | grep -qF "$readme" ||
  fail "the manual page that cmake --install put in place does not point to $readme"
echo "The package names $(tr ',' '\n' <<<"$depends" | wc -l) dependencies once each and holds its documents"
