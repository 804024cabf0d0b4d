#!/usr/bin/env bash
# Writes the PNG fixtures of the texture-loader test with ImageMagick, each in a fixed
# colour type, and runs the test program on them under Wine.
# Usage: texture_loader.sh <TextureLoaderTests.exe>
set -eu
EXE=$1
TOOLS=${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}
rm -rf fixtures && mkdir fixtures && cd fixtures
# 3 x 2 pixels, R G B A each; the first is B = 0x10, G = 0x20, R = 0x30, A = 0x40.
printf '\x30\x20\x10\x40\xff\x00\x00\xff\x00\xff\x00\x80\x00\x00\xff\xff\xff\xff\xff\x00\x80\x80\x80\xff' >rgba.raw
printf '\x10\x80\xff\x00\x40\xc0' >grey.raw
png() { convert -size 3x2 -depth 8 "$@"; }
png rgba:rgba.raw -define png:color-type=6 -define png:bit-depth=8 rgba.png
png rgba:rgba.raw -alpha off -define png:color-type=2 -define png:bit-depth=8 rgb.png
# Palette with a transparency chunk: alpha only 0 or 0xff, transparent pixels white.
printf '\x30\x20\x10\xff\xff\x00\x00\xff\xff\xff\xff\x00\x00\x00\xff\xff\xff\xff\xff\x00\x80\x80\x80\xff' >palette.raw
png rgba:palette.raw PNG8:palette.png
png gray:grey.raw -define png:color-type=0 -define png:bit-depth=8 grey.png
echo "this is no PNG file" >not-a.png
exec "$TOOLS/wine-run" "$EXE"
