#!/usr/bin/env bash
# Draws the stock-art pictures in resources/stockart/ (ImageMagick). Each is made for a
# 96-pixel-per-inch display at the size of the label stock it stands for. Run again to remake them.
set -euo pipefail
out=$(dirname "$0")/../resources/stockart
mkdir -p "$out"

# name width height motif
art=(
  "AV5766 330 64 folder"   "AV8166 330 64 folder"   "AV5386 480 288 card"    "AV5895 324 224 badge"
  "AV5196 264 264 disk"    "AV5896 264 264 disk"    "AV5824 444 444 cd"      "AV12295 288 192 frame"
  "AV12297 288 192 frame"  "AV2180 330 64 folder"   "AV4160 254 96 frame"    "AV4161 254 96 frame"
  "AV4168 206 207 card"    "AV4169 366 192 card"    "AV4266 254 96 frame"    "AV5097 264 264 disk"
  "AV5198 158 96 frame"    "AV5305 324 224 badge"   "AV5385 206 207 card"    "AV5391 324 224 badge"
  "AV5776 330 64 folder"   "AVWSD5 444 444 cd"      "AVWSD8 444 444 cd"      "AVWSI13 254 96 frame"
  "AVWSI15 254 96 frame"
)

for entry in "${art[@]}"; do
  read -r name w h motif <<<"$entry"
  case $motif in
    folder) draw="rectangle 0,0 $((w-1)),$((h/3)) rectangle 6,$((h/2)) $((w/2)),$((h/2+4))" ;;
    card)   draw="rectangle 0,0 $((w-1)),$((h/5)) line 8,$((h*2/5)) $((w-9)),$((h*2/5)) line 8,$((h*3/5)) $((w-9)),$((h*3/5)) line 8,$((h*4/5)) $((w-9)),$((h*4/5))" ;;
    badge)  draw="rectangle 0,0 $((w-1)),$((h/3)) rectangle 0,$((h-h/8)) $((w-1)),$((h-1))" ;;
    disk)   draw="rectangle $((w/4)),0 $((w*3/4)),$((h/6)) rectangle 0,$((h-12)) $((w-1)),$((h-1))" ;;
    cd)     draw="circle $((w/2)),$((h/2)) $((w/2)),$((h/2-h/6)) circle $((w/2)),$((h/2)) $((w/2)),$((h/2-h/12))" ;;
    frame)  draw="rectangle 0,0 $((w-1)),7 rectangle 0,$((h-8)) $((w-1)),$((h-1))" ;;
  esac
  fill=$([ "$motif" = cd ] && echo none || echo black)
  convert -size "${w}x${h}" xc:white -fill "$fill" -stroke black -strokewidth 3 -draw "$draw" \
    "PNG8:$out/$name.png"
done
