# Between lobby and stage, again and again: the objects and the heap end where they began.

readonly percent_of_growth_allowed=5 warm_up_moves=10

# Two moves; `$1` is the command that lets time pass, `wait` or `draw`.
there_and_back() {
    cat <<END
tap start
autoplay 60 until mission RUN
autoplay 3
$1 0.02
settle 30
tap pause
until page OPTION 3
wait 0.5
tap give_up
wait 0.5
tap ok
autoplay 60 until scene vorn_top_menu
settle 60
$1 0.02
END
}

# The renderer lets go of a mesh only when 300 frames were drawn without it.
measure() { printf '%s\n' "$1 5.5" 'print objects memory'; }

# run_moves NAME wait|draw MOVES
run_moves() {
    local name=$1 pass_time=$2 moves=$3 move objects_before heap_before objects_after heap_after
    {
        save_with 0 0 0 20
        lobby_lessons_done
        printf '%s\n' 'pref set STA text 0,vigil,False' 'bot saves' 'settle 60'
        for ((move = 0; move < warm_up_moves; move += 2)); do there_and_back "$pass_time"; done
        measure "$pass_time"
        for ((move = 0; move < moves; move += 2)); do there_and_back "$pass_time"; done
        measure "$pass_time"
    } >"$name.play"
    play "$name" --seed "$first_seed" --size 480x240 --quality 0 || return 0

    { read -r objects_before heap_before && read -r objects_after heap_after; } <"$name.out"
    echo "moves: $moves $name; objects $objects_before -> $objects_after, heap $heap_before -> $heap_after KiB"
    ((objects_after == objects_before)) || fail "$name: objects were left behind"
    ((heap_after * 100 <= heap_before * (100 + percent_of_growth_allowed))) || fail "$name: the heap grew"
}

# The graphics driver's own heap is several times the game's, and would hide a small leak: hence both.
trial_moves() {
    run_moves undrawn wait "$(by_form 20 200)"
    if [[ $form == long ]]; then run_moves drawn draw 200; fi
}
