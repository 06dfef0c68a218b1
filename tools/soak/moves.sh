# Between lobby and stage, again and again: the objects and the heap end where they began.

readonly percent_of_growth_allowed=5

# Two moves. Each scene is drawn once, so that what the renderer keeps counts too.
there_and_back() {
    cat <<END
tap start
autoplay 60 until mission RUN
autoplay 3
draw 0.02
settle 30
tap pause
until page OPTION 3
wait 0.5
tap give_up
wait 0.5
tap ok
autoplay 60 until scene vorn_top_menu
settle 60
draw 0.02
END
}

# The renderer lets go of a mesh only when 300 frames were drawn without it.
measure() { printf '%s\n' 'draw 5.5' 'print objects memory'; }

trial_moves() {
    local moves warm_up_moves=10 move objects_before memory_before objects_after memory_after
    moves=$(by_form 10 200)
    {
        save_with 0 0 0 20
        lobby_lessons_done
        printf '%s\n' 'pref set STA text 0,vigil,False' 'bot saves' 'settle 60'
        for ((move = 2; move <= warm_up_moves + moves; move += 2)); do
            there_and_back
            if ((move == warm_up_moves || move == warm_up_moves + moves)); then measure; fi
        done
    } >moves.play
    play moves --seed "$first_seed" --size 480x240 --quality 0 || return 0

    read -r objects_before memory_before < <(head -n 1 moves.out)
    read -r objects_after memory_after < <(tail -n 1 moves.out)
    echo "moves: $moves; objects $objects_before -> $objects_after, heap $memory_before -> $memory_after KiB"
    ((objects_after == objects_before)) || fail "objects were left behind"
    ((memory_after * 100 <= memory_before * (100 + percent_of_growth_allowed))) || fail "the heap grew"
}
