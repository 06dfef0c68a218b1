#!/bin/sh
# Every page, pop and stage view, on a tall, a square-ish, a wide and a very wide window, in both languages: no button
# is cut by the screen's edge or lies over another, and each is large enough for a thumb.
set -eu
playtest=$1

tour() {
    cat <<'SCRIPT'
pref set STA text 0,vigil,False
pref set ITM-500 int 1
pref set INV text 500,800
pref set ITM-800 int 1
pref set lesson_lobby int 1
pref set lesson_skills int 1
pref set lesson_weapons int 1
pref set ZAM int 9
pref set COI int 5000
pref set EXP int 500
until page TOP 30
settle 30
wait 1
buttons fit
tap weapons
until page WEAPON_TOP 2
wait 1
buttons fit
back
until page TOP 2
wait 0.5
tap skills
until page SKILL 2
wait 1
buttons fit
back
until page TOP 2
wait 0.5
tap buffs
until page BUFF 2
wait 1
buttons fit
back
until page TOP 2
wait 0.5
tap shop
until page SHOP 2
wait 1
buttons fit
back
until page TOP 2
wait 0.5
tap mailbox
until page MAILBOX 2
wait 1
buttons fit
back
until page TOP 2
wait 0.5
tap options
until page OPTION 2
wait 1
buttons fit
tap cloud
until page CLOUD 2
settle 10
wait 1
buttons fit
back
until page OPTION 2
wait 1
back
until page TOP 2
wait 0.5
tap start
until pop MISSION_START 30
wait 1
buttons fit
settle 30
wait 2
buttons fit
tap change_weapon
until page WEAPON_STAGE 2
wait 1
buttons fit
back
until page STAGE 2
wait 1
spawn costume_pickup_knight_chest 0 0 -2
until page COSTUME 5
wait 1
buttons fit
back
until page STAGE 3
wait 1
tap pause
until page OPTION 2
wait 1
buttons fit
SCRIPT
}

# The dialogs, a reward, the advert's placard and a stage's result.
pops() {
    cat <<'SCRIPT'
pref set STA text 0,vigil,False
pref set ITM-500 int 1
pref set INV text 500
pref set lesson_lobby int 1
pref set lesson_skills int 1
pref set lesson_weapons int 1
pref set COI int 9000
pref set ZAM int 9
pref set EXP int 2000
pref set SKI-3 int 3
pref set SKI-4 int 3
until page TOP 30
settle 30
tap skills
until page SKILL 2
wait 0.5
tap skill_AIM
wait 0.5
buttons fit
tap ok
until pop GOT 2
wait 1.5
buttons fit
settle 10
tap back
until page TOP 2
wait 0.5
tap daily_gem
wait 0.5
buttons fit
tap ok
wait 0.3
buttons fit
settle 20
wait 0.5
tap start
until pop MISSION_START 30
settle 30
autoplay 300 until pop MISSION
wait 1.5
buttons fit
SCRIPT
}

# The fallen hero's pages.
fallen() {
    cat <<'SCRIPT'
pref set ITM-500 int 1
pref set INV text 500
pref set lesson_lobby int 1
pref set lesson_skills int 1
pref set lesson_weapons int 1
pref set VornDeathW int 1
pref set ZAM int 1
pref set VornDeathT text 9000000000000
until page TOP_DUNGEON 30
settle 30
wait 0.5
buttons fit
tap revive
until page TOP_DEATH 2
wait 0.5
buttons fit
SCRIPT
}

for size in 720x1480 1024x768 1280x720 2400x1080; do
    for language in en ko; do
        echo "$size $language"
        tour | "$playtest" --size "$size" --language "$language" -
        pops | "$playtest" --size "$size" --language "$language" -
        fallen | "$playtest" --size "$size" --language "$language" -
    done
done
