# Starting saves, as lines of a play script.

readonly sector_count=5 stages_in_a_sector=5

# save_with COINS GEMS EXPERIENCE SKILL_LEVEL
save_with() {
    printf 'pref set %s int %s\n' ITM-500 1 COI "$1" ZAM "$2" EXP "$3"
    printf "pref set SKI-%s int $4\n" 0 1 2 3 4
}

lobby_lessons_done() { printf 'pref set lesson_%s int 1\n' lobby skills weapons; }

# One of: a new player, one too weak for the place, one with more than can be spent, and one in the second pass.
random_save() {
    local sector=$((RANDOM % sector_count)) stage=$((RANDOM % stages_in_a_sector))
    local level=$(((sector * stages_in_a_sector + stage) * 3 / 2))
    case $((RANDOM % 8)) in
        0) return ;;
        1) save_with 0 0 0 0 ;;
        2) save_with 2147483000 2147483640 2147483000 "$level" ;;
        3)
            save_with 50000 50 20000 60
            echo "pref set STA text $sector,first,True"
            return
            ;;
        *) save_with 20000 20 3000 "$level" ;;
    esac
    echo "pref set STA text $sector$stage"
}
