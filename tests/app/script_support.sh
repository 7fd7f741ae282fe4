# shellcheck shell=bash
# Shared by the end-to-end scripts: a temp folder, the processes started (stopped in reverse order on exit, by their
# ids only), failing with the logs that explain why, and polling. Source it; it sets `work` and `pids`.
work=$(mktemp -d)
pids=()

cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in watcher app; do
        [ -f "$work/$log.log" ] && sed "s/^/$log: /" "$work/$log.log" >&2
    done
    exit 1
}

# Polls a command until it succeeds or the seconds run out.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.1
    done
}

# A user with two lists in two accounts, both selected, and one reminder already there. Sets `data`, `config` and
# `runtime` to the folders the app is to be started with.
seed_user() {
    data=$work/data
    config=$work/config
    runtime=$work/run
    mkdir -p "$data/calendars/local/reminders" "$data/calendars/work/projects" "$config/Tolvik" "$runtime" "$work/home"
    chmod 700 "$runtime"
    printf 'Reminders' >"$data/calendars/local/reminders/displayname"
    printf 'Projects' >"$data/calendars/work/projects/displayname"
    printf '#3478F6' >"$data/calendars/work/projects/color"
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//e2e//EN\r\nBEGIN:VTODO\r\nUID:report\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Write the report\r\nEND:VTODO\r\nEND:VCALENDAR\r\n' \
        >"$data/calendars/work/projects/report.ics"
    printf '[General]\nselectedListIDs="local/reminders,work/projects"\n' >"$config/Tolvik/TolvikReminder.ini"
}

# A virtual X server on `display` with a compositor and an XEmbed tray at the top right, as a desktop with a tray.
start_tray_desktop() {
    export DISPLAY=$display
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 10 xdpyinfo || fail "the X server on $display did not start"
    xcompmgr >/dev/null 2>&1 &
    pids+=($!)
    trayer --edge top --align right --widthtype request --height 28 --SetDockType true --transparent false \
        >/dev/null 2>&1 &
    pids+=($!)
    wait_for 10 xdotool search --class trayer || fail "the tray host did not start"
}

# The panel: the visible window of the process `app` that is wider than a tray icon.
panel_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app"); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" -ge 300 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The tray on a Wayland compositor, for the scripts that run the app there under waybar's tray (sway_tray.sh,
# kwin_tray.sh). The script sets `bar_h`, `bar_colour`, `desktop_colour`, `icon_x`, `icon_y`, `screen_w`, `screen_h`,
# `native` and `screenshot`, and defines `in_session` (runs a command in the session), `screen_ppm` (prints the screen
# as binary PPM), `shot` (saves the screen as PNG), `pointer` ("move X Y", "click X Y", "type TEXT", "key NAME") and
# `panel_rect`. The checks read what no compositor tree holds (layer surfaces, pop-ups) off the screen.
probe=$(dirname "${BASH_SOURCE[0]}")/screen_probe.py
tray_modules='"modules-center": ["tray"], "tray": { "icon-size": 20 }'

# waybar's configuration in the session's home: a top bar of the bar colour with the given modules in its middle.
write_waybar_config() {
    mkdir -p "$work/home/.config/waybar"
    cat >"$work/home/.config/waybar/config" <<CONFIG
{ "layer": "top", "position": "top", "height": $bar_h, $1 }
CONFIG
    cat >"$work/home/.config/waybar/style.css" <<STYLE
* { font-family: sans-serif; font-size: 13px; }
window#waybar { background: #$bar_colour; }
STYLE
}

# A session bus of the test's own, run by the command given (a user to run it as, or nothing); appends its address to
# the array `session_env`.
start_session_bus() {
    "$@" dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=1 \
        >"$work/bus.address" 2>"$work/dbus.log" &
    pids+=($!)
    wait_for 10 test -s "$work/bus.address" || fail "the session bus did not start"
    session_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus")
}

# The panel as a layer surface: the light surface below the bar at the icon's column, measured along its top margin
# and its left margin, where no control lies, as "x y width height"; nothing while it is not shown.
panel_below_bar() { screen_ppm | /usr/bin/python3 "$probe" panel "$icon_x" "$bar_h"; }
has_panel() { [ -n "$(panel_rect)" ]; }
has_no_panel() { ! has_panel; }
# The light surface (the panel's, a form's, a bubble's) that column x crosses at height y, as "top bottom" on the
# screen, or nothing where (x, y) shows the desktop.
surface_span() { screen_ppm | /usr/bin/python3 "$probe" span "$1" "$2"; }
colour_at() { screen_ppm | /usr/bin/python3 "$probe" colour "$1" "$2"; }

# Waits for the app's item to register with waybar's watcher, and for its icon to stand out on the dark bar: waybar
# draws a symbolic icon in its own dark ink, so the app sends images.
wait_for_tray_icon() {
    item_registered() {
        in_session gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
            --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems |
            grep -q 'org.kde.StatusNotifierItem'
    }
    icon_shows() {
        [ "$(screen_ppm | /usr/bin/python3 "$probe" standout "$icon_x" "$icon_y" 10 "$bar_colour")" -ge 80 ]
    }
    wait_for 30 item_registered || fail "the app's item never registered with waybar's watcher"
    wait_for 20 icon_shows || fail "the tray icon hardly shows on the dark bar"
}

# A click on the tray icon opens the panel, 360 pixels wide, whole on the screen and off the bar. Natively the panel
# is a layer surface that the app places itself: under the icon, right below the bar. Sets px, py, pw and ph.
open_panel_at_icon() {
    pointer move "$icon_x" "$icon_y"
    pointer click "$icon_x" "$icon_y"
    wait_for 20 has_panel || fail "no panel after a click on the tray icon"
    sleep 1
    read -r px py pw ph < <(panel_rect)
    echo "icon at $icon_x,$icon_y; panel at $px,$py size ${pw}x$ph"
    [ -n "$screenshot" ] && shot "$screenshot"
    [ "$pw" -ge 357 ] && [ "$pw" -le 363 ] || fail "the panel is $pw px wide, expected 360"
    if "$native"; then
        local centre=$((px + pw / 2))
        [ $((centre - icon_x)) -le 6 ] && [ $((icon_x - centre)) -le 6 ] ||
            fail "the panel's centre ($centre) is not under the icon ($icon_x)"
        [ "$py" -le $((bar_h + 6)) ] || fail "the panel (top at $py) does not open right below the bar"
    fi
    [ "$py" -ge "$bar_h" ] && [ $((py + ph)) -le "$screen_h" ] ||
        fail "the panel ($py..$((py + ph))) covers the bar or leaves the screen"
    [ "$px" -ge 0 ] && [ $((px + pw)) -le "$screen_w" ] || fail "the panel ($px..$((px + pw))) leaves the screen"
}

# With the panel open: a row's bubble opens left of the panel and a list's add form right of it, each level with
# what it belongs to; a click on the panel, away from its controls, closes the form alone; a click on the desktop
# closes the form and the panel at once.
check_bubble_and_form() {
    # Whether a surface crosses column x level with height y: its middle within 30 pixels of y.
    level_beside() {
        local span top bottom
        span=$(surface_span "$1" "$2") || return 1
        read -r top bottom <<<"$span"
        [ $(((top + bottom) / 2 - $2)) -le 30 ] && [ $(((top + bottom) / 2 - $2)) -ge -30 ]
    }
    # The seeded panel's first row and the first list's add button, at their places in a panel of the default size.
    local row_x=$((px + 80)) row_y=$((py + 170))
    add_x=$((px + 328)) add_y=$((py + 129))
    # A resting pointer on the row brings its bubble, on the leading (left) side of the panel, level with the row.
    pointer move "$row_x" "$row_y"
    pointer move $((row_x + 1)) "$row_y"
    wait_for 10 level_beside $((px - 40)) "$row_y" || fail "no bubble left of the panel level with the row"
    ! surface_span $((px - 5)) "$row_y" >/dev/null || fail "the bubble touches or covers the panel's edge"
    [ -n "$screenshot" ] && shot "${screenshot%.png}-bubble.png"

    # The add button opens the form on the trailing (right) side, level with the button. A form taller than the room
    # above its button is held below the bar: it must reach across the button's height.
    form_beside() {
        local span top bottom
        span=$(surface_span $((px + pw + 40)) "$add_y") || return 1
        read -r top bottom <<<"$span"
        [ "$top" -ge "$bar_h" ] && [ "$top" -le "$add_y" ] && [ "$bottom" -ge "$add_y" ]
    }
    pointer move "$add_x" "$add_y"
    pointer click "$add_x" "$add_y"
    # A loaded machine may lose a click that comes while the bubble goes; a second one opens the form all the same.
    if ! wait_for 6 form_beside && ! surface_span $((px + pw + 40)) "$add_y" >/dev/null; then
        pointer click "$add_x" "$add_y"
    fi
    wait_for 10 form_beside || fail "no form right of the panel level with its button"
    ! surface_span $((px + pw + 5)) "$add_y" >/dev/null || fail "the form touches or covers the panel's edge"
    [ -n "$screenshot" ] && shot "${screenshot%.png}-form.png"

    form_gone() { ! surface_span $((px + pw + 40)) "$add_y" >/dev/null; }
    pointer move $((px + 150)) $((py + 60))
    pointer click $((px + 150)) $((py + 60))
    wait_for 10 form_gone || fail "a click on the panel left its form open"
    sleep 0.5
    has_panel || fail "a click on the panel that closed its form closed the panel too"
    pointer move "$add_x" "$add_y"
    pointer click "$add_x" "$add_y"
    wait_for 10 form_beside || fail "the form did not open again"
    pointer click 100 600
    wait_for 10 has_no_panel || fail "the panel stayed open after a click outside it and its form"
}

# The native panel, opened again: a reminder typed into its quick-add field (the panel holds the keyboard) changes
# its height while it keeps its top edge, so the field stays under the pointer; the header's "⋯" menu opens under
# its button and closes itself on a chosen item and on Escape, leaving the panel open; a click on the bar, away from
# the icon, closes the panel with its menu open.
check_quick_add_menu_and_bar() {
    sleep 1
    pointer move "$icon_x" "$icon_y"
    pointer click "$icon_x" "$icon_y"
    wait_for 10 has_panel || fail "no panel after a second click on the tray icon"
    sleep 1
    read -r px py pw ph < <(panel_rect)
    pointer click $((px + 150)) $((py + 89))
    pointer type "buy milk"
    pointer key Return
    height_changed() { [ "$(panel_rect | cut -d' ' -f4)" != "$ph" ]; }
    wait_for 10 height_changed || fail "typing a reminder into the quick-add field changed nothing"
    sleep 1
    local nx ny nw nh
    read -r nx ny nw nh < <(panel_rect)
    echo "after a reminder was added: panel at $nx,$ny size ${nw}x$nh"
    # Read off the screen, the top edge (a faint line over the bar's edge) is good to a few pixels; a panel that is
    # put back in the middle, or that keeps its bottom edge, moves by half its change in height or more.
    [ $((ny - py)) -le 3 ] && [ $((py - ny)) -le 3 ] ||
        fail "the panel's top edge moved from $py to $ny as it changed height"

    # The "⋯" menu, one of Qt's own, sits at the panel's top right; it reaches past the panel's edge over the desktop.
    local more_x=$((px + 329)) more_y=$((py + 39))
    menu_below() { [ "$(colour_at $((more_x + 60)) $((more_y + 21)))" != "$desktop_colour" ]; }
    menu_gone() { ! menu_below; }
    pointer move "$more_x" "$more_y"
    pointer click "$more_x" "$more_y"
    wait_for 10 menu_below || fail "no menu under the panel's \"⋯\" button"
    [ "$(colour_at $((more_x + 60)) "$more_y")" = "$desktop_colour" ] || fail "the menu covers its button's row"
    pointer move $((more_x + 30)) $((more_y + 21))
    pointer click $((more_x + 30)) $((more_y + 21))
    # Off the menu, so that the pointer's own image is not read as the menu.
    pointer move 100 600
    wait_for 10 menu_gone || fail "the menu stayed open after its item was chosen"
    sleep 0.5
    has_panel || fail "choosing an item of the panel's menu closed the panel"
    pointer click "$more_x" "$more_y"
    wait_for 10 menu_below || fail "the \"⋯\" menu did not open again"
    pointer key Escape
    wait_for 10 menu_gone || fail "Escape left the menu open"
    sleep 0.5
    has_panel || fail "Escape on the panel's menu closed the panel"
    pointer click "$more_x" "$more_y"
    wait_for 10 menu_below || fail "the \"⋯\" menu did not open a third time"
    pointer click 100 "$icon_y"
    wait_for 10 has_no_panel || fail "the panel stayed open after a click on the bar"
}
