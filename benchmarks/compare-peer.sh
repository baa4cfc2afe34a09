#!/usr/bin/env bash
# Prints the same designs on the same sheet with Tessaly's print benchmark and, when gLabels is
# installed (bash scripts/install-deps.sh --with-peer), with its batch printer, three runs each,
# and shows the median labels a second of each and how many times faster Tessaly is. Both are
# timed as whole runs of their program, start-up included. Without gLabels only Tessaly runs.
#   benchmarks/compare-peer.sh [SHEETS [DESIGN...]]   (1,000 sheets unless given; the designs are
#   mixed, text, multiline and picture, all unless named; needs a build in build/)
set -euo pipefail
sheets=${1:-1000}
designs=(mixed text multiline picture)
[ $# -gt 1 ] && designs=("${@:2}")
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$root/build/benchmarks/bench_print
[ -x "$bench" ] || { echo "build first: bash scripts/build.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
labels=$((sheets * 30))
peer=$(command -v glabels-3-batch || true)

# The benchmark's default layout, 30 labels of 2.65 x 1 inches on a US Letter sheet, and one
# design of it as a gLabels document; the objects are where the benchmark puts them (its pixels
# at 96 an inch, here in points).
peer_document() {
  cat <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Tessaly" part="benchmark" size="US-Letter" description="Address">
    <Meta category="label"/>
    <Label-rectangle id="0" width="2.65in" height="1in" round="0.0625in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.188in" y0="0.5in" dx="2.765in" dy="1.01in"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
$1
  </Objects>
</Glabels-document>
XML
}
upright='a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"'
span='font_family="Liberation Sans" font_size="10" font_weight="Normal" font_italic="False" color="0x000000ff" line_spacing="1"'
text="<Object-text x=\"6pt\" y=\"6pt\" w=\"120pt\" h=\"24.75pt\" justify=\"Left\" valign=\"Top\" auto_shrink=\"False\" $upright><Span $span>Tessaly Label</Span></Object-text>"
shapes="<Object-box x=\"135pt\" y=\"7.5pt\" w=\"45pt\" h=\"22.5pt\" line_width=\"0.72pt\" line_color=\"0x000000ff\" fill_color=\"0xffffffff\" $upright/>
<Object-ellipse x=\"135pt\" y=\"37.5pt\" w=\"45pt\" h=\"22.5pt\" line_width=\"0.72pt\" line_color=\"0x000000ff\" fill_color=\"0xffffffff\" $upright/>
<Object-line x=\"6pt\" y=\"45pt\" dx=\"120pt\" dy=\"0pt\" line_width=\"0.72pt\" line_color=\"0x000000ff\" $upright/>"
address="<Object-text x=\"6pt\" y=\"6pt\" w=\"120pt\" h=\"45pt\" justify=\"Left\" valign=\"Top\" auto_shrink=\"False\" $upright><Span $span>Mrs Henrietta Worthington-Smythe<NL/>The Old Rectory<NL/>Little Snoring NR21 0AA</Span></Object-text>"
picture="<Object-image x=\"6pt\" y=\"6pt\" w=\"60pt\" h=\"60pt\" src=\"$work/picture.png\" $upright/>"

peer_document "$text
$shapes" >"$work/mixed.glabels"
peer_document "$text" >"$work/text.glabels"
peer_document "$address" >"$work/multiline.glabels"
peer_document "$picture" >"$work/picture.glabels"

# A 300 x 300 colour picture, as the benchmark draws its own.
if [ -n "$peer" ]; then
  convert -size 300x300 gradient:red-blue -swirl 90 "$work/picture.png"
fi

# Labels a second of one whole run of a command; a run that fails stops the script.
rate() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
  end=$(date +%s%N)
  echo $((labels * 1000000000 / (end - start)))
}
median() { sort -n | sed -n 2p; }

# What each design is called in the table; the peer has documents for these alone.
describe() {
  case $1 in
    mixed) echo "plain: text, rectangle, ellipse, line" ;;
    text) echo "text label" ;;
    multiline) echo "three-line address, word wrap" ;;
    picture) echo "picture, 300 x 300 colour" ;;
    *) echo "no design $1 here: mixed, text, multiline or picture" >&2; return 2 ;;
  esac
}
for design in "${designs[@]}"; do describe "$design" >/dev/null || exit 2; done

printf '%-34s %14s %14s %8s\n' "design ($sheets sheets)" "Tessaly l/s" "gLabels l/s" "ratio"
for design in "${designs[@]}"; do
  name=$(describe "$design")
  ours=$(for run in 1 2 3; do rate "$bench" "$sheets" "$design" || exit 1; done | median)
  if [ -n "$peer" ]; then
    theirs=$(for run in 1 2 3; do rate "$peer" -s "$sheets" -o "$work/peer.pdf" "$work/$design.glabels" || exit 1; done | median)
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.1f", a / b }')
  else
    theirs="-" ratio="-"
  fi
  printf '%-34s %14s %14s %8s\n' "$name" "$ours" "$theirs" "$ratio"
done
