#!/usr/bin/env bash
# Makes every sound listed in content/sound/names.txt with sox: effects as short WAVs in
# content/sound/se/, music as Ogg Vorbis loops in content/sound/bgm/. All synthesised, mono 22050 Hz.
# sox -R keeps the noise the same on every run, so a rebuild gives the same files.
# Needs sox with its Vorbis format (Debian: apt-get install sox libsox-fmt-base).
# Usage: tools/sounds/make_sounds.sh [NAME ...]   (no names: all of them)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
names_file=$root/content/sound/names.txt
se_dir=$root/content/sound/se
bgm_dir=$root/content/sound/bgm
RATE=44100      # synthesis (sox plucks need 44.1 kHz or more)
OUT_RATE=22050  # what ships
EFFECT_PEAK=-12  # dBFS; the game is quiet
MUSIC_PEAK=-14

command -v sox >/dev/null || { echo "make_sounds: sox is not installed" >&2; exit 1; }
sox -h | grep -q 'vorbis' || { echo "make_sounds: this sox cannot write Ogg Vorbis" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { print $* }"; }
w() { echo "$work/$1.wav"; }

# Work files are 32-bit float so quiet layers keep their detail until the final mix.
sx() { sox -R -V1 "$@"; }
F=(-e floating-point -b 32)

# syn OUT DUR TYPE FREQ [EFFECT ...]: one synthesised voice.
syn() {
    local out=$1 dur=$2
    shift 2
    sx -r $RATE -c 1 -n "${F[@]}" "$(w "$out")" synth "$dur" "$@"
}

# voices OUT N DUR TYPE FREQ ... [EFFECT ...]: N voices (one type and frequency each) mixed to one.
voices() {
    local out=$1 n=$2 dur=$3
    shift 3
    sx -r $RATE -c "$n" -n "${F[@]}" "$(w "$out")" synth "$dur" "$@" remix -
}

rest() { sx -r $RATE -c 1 -n "${F[@]}" "$(w "$1")" trim 0 "$2"; }

# fx IN OUT EFFECT ...: processes one work file into another.
fx() {
    local in=$1 out=$2
    shift 2
    sx "$(w "$in")" "${F[@]}" "$(w "$out")" "$@"
}

# join OUT IN ...: one after the other.
join() {
    local out=$1 files=()
    shift
    for f in "$@"; do files+=("$(w "$f")"); done
    sx "${files[@]}" "${F[@]}" "$(w "$out")"
}

# mix OUT VOL IN [VOL IN ...]: layered from the same start, each at its own volume.
mix() {
    local out=$1 args=()
    shift
    while (($#)); do
        args+=(-v "$1" "$(w "$2")")
        shift 2
    done
    sx -m "${args[@]}" "${F[@]}" "$(w "$out")"
}

# at IN OUT SECONDS: the same sound, starting later.
at() { fx "$1" "$2" pad "$3"; }

# A struck tone that dies away over its whole length.
ping() {
    local out=$1 dur=$2 freq=$3 type=${4:-sine}
    syn "$out" "$dur" "$type" "$freq" fade l 0.002 "$dur" "$(calc "$dur" - 0.002)"
}

# A short click: a bright tick over a breath of noise.
click() {
    local out=$1 freq=$2 dur=${3:-0.04}
    ping "$out.t" "$dur" "$freq" triangle
    syn "$out.n" 0.015 whitenoise highpass 2500 fade l 0 0.015 0.015
    mix "$out" 0.8 "$out.t" 0.5 "$out.n"
}

# A soft low thump (something set down, a drawer reaching its stop).
thump() {
    local out=$1 dur=${2:-0.14} freq=${3:-120}
    syn "$out.s" "$dur" sine "$freq:$(calc "$freq" '*' 0.7)" fade l 0.002 "$dur" "$(calc "$dur" - 0.002)"
    syn "$out.n" 0.04 brownnoise lowpass 900 fade l 0 0.04 0.04
    mix "$out" 1 "$out.s" 0.5 "$out.n"
}

# Plucked notes one after another: arp OUT NOTE:SECONDS ...
arp() {
    local out=$1 parts=() i=0
    shift
    for entry in "$@"; do
        syn "$out.$i" "${entry#*:}" pluck "${entry%%:*}"
        parts+=("$out.$i")
        i=$((i + 1))
    done
    join "$out" "${parts[@]}"
}

# A little room around a short sound.
room() { fx "$1" "$2" pad 0 0.3 reverb 35 50 50; }

effect() {
    case "$1" in
    btn)
        ping raw 0.07 1200 ;;
    btn_tap)
        click raw 1500 0.06 ;;
    common_btn02)
        arp raw E6:0.05 A6:0.09 ;;
    ボタン)
        arp a C6:0.11
        fx a raw lowpass 3000 ;;
    btn_close)
        ping a 0.07 880
        ping b 0.12 660
        join raw a b ;;
    btn_cancel)
        ping a 0.07 523 triangle
        ping b 0.14 392 triangle
        join c a b
        fx c raw lowpass 2500 ;;
    btn_move)
        syn raw 0.34 pinknoise highpass 400 lowpass 2200 fade h 0.12 0.34 0.2 ;;
    btn_item)
        syn raw 0.09 sine 600:1100 fade h 0.005 0.09 0.06 ;;
    btn_menu)
        arp a 620:0.09
        fx a raw lowpass 2000 ;;
    btn_hint)
        arp a B6:0.08 E7:0.22
        room a raw ;;
    btn_start)
        arp a C5:0.08 E5:0.08 G5:0.08 C6:0.36
        room a raw ;;
    btn_title)
        arp a G5:0.12 D5:0.36
        room a raw ;;
    btn_clear)
        syn a 0.7 pluck C6
        syn b 0.65 pluck E6
        syn c 0.6 pluck G6
        at b b2 0.05
        at c c2 0.1
        mix d 1 a 0.9 b2 0.8 c2
        room d raw ;;
    upscreen)
        syn a 0.3 sine 350:800 fade h 0.05 0.3 0.2
        syn b 0.3 pinknoise highpass 1500 fade h 0.1 0.3 0.18
        mix raw 0.6 a 0.3 b ;;
    item_get)
        arp a G5:0.07 B5:0.07 D6:0.07 G6:0.45
        room a raw ;;
    stage_clear)
        syn a 0.85 pluck C5
        syn b 0.8 pluck E5
        syn c 0.75 pluck G5
        syn d 0.7 pluck C6
        at b b2 0.06
        at c c2 0.12
        at d d2 0.18
        mix e 1 a 0.9 b2 0.9 c2 0.8 d2
        room e raw ;;
    hako_open)
        syn a 0.32 sawtooth 180:260 tremolo 35 80 lowpass 900 fade h 0.05 0.32 0.1
        thump b 0.12 110
        join raw a b ;;
    hako_open2)
        thump a 0.09 220
        click b 1500 0.03
        mix raw 1 a 0.6 b ;;
    keyboard1)
        syn a 0.05 square 2000 lowpass 4000 fade l 0.001 0.05 0.049
        fx a raw highpass 600 ;;
    pura_btn)
        syn a 0.06 triangle 1800 fade l 0.001 0.06 0.059
        fx a raw highpass 800 ;;
    serif_tap)
        ping raw 0.04 2400 ;;
    stage10_err)
        syn a 0.12 square 140 lowpass 1200 fade q 0.005 0.12 0.03
        rest b 0.05
        join raw a b a ;;
    comm_action)
        arp a E6:0.06 G6:0.06 C7:0.32
        room a raw ;;
    comm_cloth)
        syn raw 0.45 pinknoise band 2500 1500 tremolo 18 70 fade h 0.08 0.45 0.2 ;;
    comm_drawer_01)
        syn a 0.4 brownnoise band 400 250 tremolo 12 40 fade h 0.05 0.4 0.1
        thump b 0.12 90
        join raw a b ;;
    comm_drawer_02)
        syn a 0.3 brownnoise band 550 300 tremolo 15 40 fade h 0.04 0.3 0.08
        thump b 0.1 110
        join raw a b ;;
    comm_drawer_03)
        syn a 0.5 brownnoise band 320 200 tremolo 8 50 fade h 0.06 0.5 0.12
        thump b 0.14 80
        join raw a b ;;
    comm_flog)
        syn a 0.16 sawtooth 160 tremolo 30 90 band 600 400 fade h 0.02 0.16 0.05
        rest b 0.06
        syn c 0.2 sawtooth 140 tremolo 28 90 band 550 400 fade h 0.02 0.2 0.08
        join raw a b c ;;
    comm_input_01)
        click a 1800 0.04
        ping b 0.07 300
        mix raw 0.7 a 1 b ;;
    comm_input_02)
        syn raw 0.09 sine 1320 fade q 0.004 0.09 0.04 ;;
    comm_input_03)
        syn a 0.13 square 330 lowpass 1500 fade q 0.004 0.13 0.05
        fx a raw highpass 120 ;;
    comm_input_04)
        syn raw 0.09 sine 990 fade q 0.004 0.09 0.04 ;;
    comm_input_05)
        syn raw 0.07 sine 1760 fade q 0.004 0.07 0.03 ;;
    comm_open_01)
        syn a 0.06 sine 500:250 fade l 0.001 0.06 0.059
        ping b 0.16 1200 triangle
        mix raw 1 a 0.3 b ;;
    comm_open_02)
        click a 3000 0.03
        rest b 0.05
        click c 2200 0.04
        join raw a b c ;;
    comm_open_03)
        syn raw 0.32 pinknoise band 2800 1800 tremolo 50 90 fade h 0.04 0.32 0.12 ;;
    comm_open_04)
        voices a 3 0.7 sine 420 sine 1130 sine 1790 fade l 0.002 0.7 0.69
        thump b 0.1 150
        mix c 0.6 a 1 b
        fx c raw lowpass 3500 ;;
    comm_open_05)
        syn a 0.55 sawtooth 110:170 tremolo 22 80 lowpass 700 fade h 0.08 0.55 0.15
        thump b 0.14 90
        join raw a b ;;
    comm_paper)
        syn raw 0.35 whitenoise highpass 2500 tremolo 25 80 fade h 0.05 0.35 0.15 ;;
    comm_put_01)
        thump raw 0.15 140 ;;
    comm_put_02)
        thump a 0.12 160
        ping b 0.25 1700
        mix raw 1 a 0.25 b ;;
    comm_ticket_01)
        syn a 0.45 square 70 lowpass 500 tremolo 15 50 fade h 0.05 0.45 0.1
        syn b 0.1 sine 1200 fade q 0.004 0.1 0.04
        join raw a b ;;
    comm_ticket_02)
        syn raw 0.5 pinknoise band 3000 1500 tremolo 9 90 fade h 0.04 0.5 0.1 ;;
    comm_train)
        syn a 0.9 brownnoise lowpass 300 tremolo 3 60
        voices b 2 0.6 triangle 311 triangle 370 lowpass 800 fade h 0.1 0.6 0.3
        at b b2 0.15
        mix c 1 a 0.25 b2
        fx c raw fade h 0.3 0.9 0.4 ;;
    comm_unlock_01)
        click a 2500 0.03
        rest b 0.07
        click c 1800 0.04
        ping d 0.2 2400
        join e a b c
        mix raw 1 e 0.25 d ;;
    comm_unlock_02)
        click a 2000 0.04
        voices b 2 0.3 sine 600 sine 1500 fade l 0.002 0.3 0.29
        join raw a b ;;
    comm_wipe)
        syn raw 0.6 pinknoise band 1800 1200 tremolo 4 80 fade h 0.08 0.6 0.2 ;;
    comm_zipper)
        syn raw 0.5 whitenoise band 3500 2000 tremolo 70 100 fade h 0.03 0.5 0.08 ;;
    st01_box_open)
        syn a 0.25 sawtooth 250:320 tremolo 40 80 lowpass 1000 fade h 0.04 0.25 0.08
        thump b 0.1 180
        join raw a b ;;
    st02_scissors)
        syn a 0.03 whitenoise highpass 4000 fade l 0 0.03 0.03
        ping b 0.05 3200
        mix c 0.6 a 0.8 b
        rest d 0.08
        join raw c d c ;;
    st03_water)
        syn a 0.07 sine 600:1400 fade h 0.005 0.07 0.04
        syn b 0.08 sine 500:1200 fade h 0.005 0.08 0.05
        syn c 0.07 sine 700:1600 fade h 0.005 0.07 0.04
        rest r 0.09
        join d a r b r c
        room d raw ;;
    st04_bell)
        ping a 0.9 1046
        ping b 0.6 2092
        ping c 0.45 2887
        ping d 0.25 5650
        mix raw 1 a 0.5 b 0.35 c 0.15 d ;;
    st04_nipper)
        syn a 0.02 whitenoise band 1500 800 fade l 0 0.02 0.02
        ping b 0.08 2600
        mix raw 1 a 0.6 b ;;
    st04_train)
        syn a 0.9 brownnoise lowpass 500 tremolo 6 70
        thump k 0.06 70
        at k k1 0.2
        at k k2 0.45
        at k k3 0.7
        mix b 1 a 0.6 k1 0.6 k2 0.6 k3
        fx b raw fade h 0.3 0.9 0.4 ;;
    st06_calling)
        voices a 2 0.35 sine 440 sine 480 tremolo 20 100 fade q 0.01 0.35 0.02
        rest b 0.15
        join raw a b a ;;
    st06_obento)
        syn a 0.05 sine 800:400 fade l 0.001 0.05 0.049
        syn b 0.25 whitenoise band 4000 2500 tremolo 30 100 fade h 0.02 0.25 0.15
        join raw a b ;;
    st06_open)
        syn a 0.25 sawtooth 200:280 tremolo 30 70 lowpass 900 fade h 0.04 0.25 0.08
        click b 1600 0.04
        join raw a b ;;
    st06_penchi)
        click a 2000 0.03
        ping b 0.2 3100
        join raw a b ;;
    st07_bird)
        # The pigeon: a low coo rising and falling three times.
        voices a 2 0.22 sine 320:380 triangle 160:190 tremolo 6 40 lowpass 800 fade h 0.04 0.22 0.08
        voices b 2 0.26 sine 380:300 triangle 190:150 tremolo 6 40 lowpass 800 fade h 0.04 0.26 0.1
        voices c 2 0.3 sine 340:290 triangle 170:145 tremolo 5 40 lowpass 800 fade h 0.05 0.3 0.15
        rest r 0.03
        join raw a r b r c ;;
    st07_birdfeed)
        syn raw 0.5 whitenoise highpass 3000 tremolo 40 100 fade h 0.02 0.5 0.3 ;;
    st07_drop)
        syn a 0.09 sine 1600:500 fade l 0.001 0.09 0.089
        room a raw ;;
    st08_match)
        syn a 0.12 whitenoise band 3000 2000 fade l 0.001 0.12 0.119
        syn b 0.4 pinknoise highpass 1500 fade h 0.05 0.4 0.3
        join raw a b ;;
    st08_melo)
        arp a E6:0.13 G6:0.13 A6:0.13 G6:0.13 E6:0.13 D6:0.2
        room a raw ;;
    st08_train)
        syn a 0.95 brownnoise lowpass 400 tremolo 4 60
        voices b 2 0.5 triangle 294 triangle 349 lowpass 800 fade h 0.1 0.5 0.25
        at b b2 0.3
        mix c 1 a 0.3 b2
        fx c raw fade h 0.4 0.95 0.3 ;;
    st08_train_steam)
        syn raw 0.8 whitenoise highpass 2000 lowpass 6000 fade h 0.05 0.8 0.5 ;;
    *)
        echo "make_sounds: no recipe for effect \"$1\"" >&2
        return 1 ;;
    esac
    # Under a second, no click at either end (a ringing tail cut at 0.95 s dies away over its last
    # quarter), no rumble, the same peak for every effect.
    local length release
    length=$(soxi -D "$(w raw)")
    release=$(calc "($length < 0.95 ? $length : 0.95) / 4")
    sx "$(w raw)" -b 16 -e signed-integer "$se_dir/$1.wav" \
        rate $OUT_RATE channels 1 trim 0 0.95 fade q 0.002 0 "$release" highpass 40 gain -n $EFFECT_PEAK
}

# song NAME CHORD_SECONDS "CHORD ..." "NOTE:SECONDS ..." [EXTRA_LAYER]: a loop of soft pad chords
# (notes joined by "-") under a slow plucked melody ("r" rests). What rings on past the end (the
# last chord, the reverb) is folded back over the start, so the loop joins without a seam.
song() {
    local name=$1 step=$2 chords=($3) melody=($4) extra=${5:-}
    local length i=0 start parts=() notes=()
    length=$(calc "${#chords[@]}" '*' "$step")
    for chord in "${chords[@]}"; do
        local tones=() dur
        IFS=- read -ra tones <<<"$chord"
        dur=$(calc "$step" + 2)
        local args=()
        for t in "${tones[@]}"; do args+=(triangle "$t"); done
        voices "$name.c$i" "${#tones[@]}" "$dur" "${args[@]}" lowpass 1400 tremolo 0.4 12 fade h 1 "$dur" 2
        start=$(calc "$i" '*' "$step")
        at "$name.c$i" "$name.p$i" "$start"
        parts+=(1 "$name.p$i")
        i=$((i + 1))
    done
    mix "$name.pad" "${parts[@]}"

    local total=0 j=0
    for entry in "${melody[@]}"; do
        local note=${entry%%:*} dur=${entry#*:}
        if [[ $note == r ]]; then
            rest "$name.m$j" "$dur"
        else
            sx -r $RATE -c 2 -n "${F[@]}" "$(w "$name.m$j")" synth "$dur" pluck "$note" sine "$note" \
                remix 1v0.6,2v0.25 fade q 0.02 "$dur" "$(calc "$dur" '*' 0.7)"
        fi
        notes+=("$name.m$j")
        total=$(calc "$total" + "$dur")
        j=$((j + 1))
    done
    if [[ $(calc "$total == $length") != 1 ]]; then
        echo "make_sounds: the melody of \"$name\" lasts $total s, its chords $length s" >&2
        return 1
    fi
    join "$name.mel" "${notes[@]}"

    local layers=(0.5 "$name.pad" 0.55 "$name.mel")
    if [[ -n $extra ]]; then
        "$extra" "$name.extra"
        layers+=(0.35 "$name.extra")
    fi
    mix "$name.full" "${layers[@]}"
    fx "$name.full" "$name.wet" pad 0 3 reverb 60 50 100 lowpass 4000
    fx "$name.wet" "$name.head" trim 0 "$length"
    fx "$name.wet" "$name.tail" trim "$length"
    mix "$name.loop" 1 "$name.head" 1 "$name.tail"
    sx "$(w "$name.loop")" -C 1 "$bgm_dir/$name.ogg" rate $OUT_RATE channels 1 highpass 40 gain -n $MUSIC_PEAK
}

# A train far off behind the title: a rumble swelling and fading, its horn once in the middle.
distant_train() {
    local out=$1
    syn "$out.r" 9 brownnoise lowpass 220 tremolo 2.5 50 fade h 3 9 4
    voices "$out.h" 2 2.4 triangle 220 triangle 262 lowpass 600 fade h 0.3 2.4 1.4
    at "$out.r" "$out.r2" 8
    at "$out.h" "$out.h2" 11
    mix "$out" 1 "$out.r2" 0.5 "$out.h2"
}

music() {
    case "$1" in
    bgm)
        song bgm 4 \
            "D3-F#3-A3-C#4 B2-D3-F#3-A3 G2-B2-D3-F#3 A2-D3-E3-F#3 D3-F#3-A3-C#4 B2-D3-F#3-A3 G2-B2-D3-F#3 A2-C#3-E3-G3" \
            "F#5:1 A5:1 E5:2 D5:1 F#5:1 B4:2 D5:1.5 E5:0.5 F#5:2 E5:1 A4:1 r:2
             A5:1 F#5:1 A5:1 B5:1 A5:2 F#5:2 E5:1 D5:1 B4:2 r:1 E5:1 D5:2" ;;
    title)
        song title 3.5 \
            "F3-A3-C4-E4 E3-G3-B3-D4 D3-F3-A3-C4 C3-E3-G3-B3 F3-A3-C4-E4 E3-G3-B3-D4 D3-F3-A3-C4 E3-G#3-B3-D4" \
            "A5:1.5 G5:1 E5:1 G5:1.5 E5:1 D5:1 r:1 C5:1 E5:1.5 r:1 B4:2 r:1.5
             A5:1.5 C6:1 B5:1 G5:1.5 E5:2 F5:1 E5:1 D5:1.5 B4:2.5" \
            distant_train ;;
    ed1)
        song ed1 3.5 \
            "A2-C3-E3-B3 F2-A2-C3-E3 C3-E3-G3-D4 G2-B2-D3-A3 A2-C3-E3-B3 F2-A2-C3-E3 C3-E3-G3-D4 E2-G#2-B2-D3" \
            "E5:1.5 C5:1 B4:1 A4:2 C5:1.5 E5:1 G5:1.5 D5:2 r:2.5
             E5:1.5 F5:1 E5:1 C5:2 G4:1.5 C5:1 E5:1.5 B4:2 r:2.5" ;;
    ed2)
        song ed2 3.5 \
            "E3-G#3-B3-D#4 C#3-E3-G#3-B3 A2-C#3-E3-G#3 B2-D#3-F#3-G#3 E3-G#3-B3-D#4 C#3-E3-G#3-B3 A2-C#3-E3-G#3 B2-D#3-F#3-A3" \
            "B5:1 G#5:1 E5:1.5 F#5:1 G#5:1 C#6:1.5 B5:1 E5:1 r:1.5 D#5:1 F#5:1 B5:1.5
             G#5:1 E5:1 B4:1.5 C#5:1 E5:1 G#5:1.5 A5:1.5 F#5:1 E5:1 D#5:1 F#5:1.5 r:1" ;;
    ed3)
        song ed3 4 \
            "C3-E3-G3-D4 A2-C3-E3-G3 F2-A2-C3-E3 G2-B2-D3-E3 C3-E3-G3-D4 A2-C3-E3-G3 F2-A2-C3-E3 G2-B2-D3-F3" \
            "E5:1 G5:1 D5:2 C5:1 E5:1 A4:2 F4:1 A4:1 C5:1.5 E5:0.5 D5:2 B4:1 G4:1
             E5:1 G5:1 C6:2 B5:1 A5:1 E5:2 F5:1 E5:1 C5:2 D5:1 G4:1 B4:1 C5:1" ;;
    *)
        echo "make_sounds: no recipe for music \"$1\"" >&2
        return 1 ;;
    esac
}

mkdir -p "$se_dir" "$bgm_dir"
wanted=("$@")
made=0
while read -r kind name _; do
    [[ -z $kind || $kind == \#* ]] && continue
    if ((${#wanted[@]})) && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
    case "$kind" in
    se) effect "$name" ;;
    bgm) music "$name" ;;
    *)
        echo "make_sounds: $names_file: unknown kind \"$kind\"" >&2
        exit 1 ;;
    esac
    made=$((made + 1))
done <"$names_file"
echo "make_sounds: made $made sounds"
