#!/bin/bash
# Runs the real app on KWin's Wayland session with waybar's tray standing in for the desktop's own, started as a
# session starts it, and checks what sway_tray.sh checks natively: the app chooses native Wayland by itself, its panel
# is a layer surface under the icon right below the bar, a row's bubble and a list's add form open beside it, the
# quick-add field and the "⋯" menu leave it in place, clicks elsewhere close it, and its Settings button opens the
# settings window without ending KWin.
# KWin draws into a window on a virtual X server; X input on that server reaches KWin's seat, so xdotool there is the
# pointer and keyboard, and a shot of its root window is the screen.
# Stops only the processes it started, by their ids. Exits 77 (skipped) when a tool the session needs is missing.
# Usage: kwin_tray.sh <app binary> [screenshot.png]
set -u
app_binary=$1
screenshot=${2:-}
screen_w=1280
screen_h=800
bar_h=30
bar_colour=1e2227
# KWin without a desktop shell shows black where no window is.
desktop_colour=000000
native=true
# shellcheck source=tests/app/script_support.sh
source "$(dirname "$0")/script_support.sh"

for tool in kwin_wayland Xvfb waybar xdotool import dbus-daemon gdbus /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

seed_user
write_waybar_config "$tray_modules"
# KWin locks an idle screen after a few minutes, and without a locker greeter it shows only a warning then.
mkdir -p "$work/home/.config"
printf '[Daemon]\nAutolock=false\nLockOnResume=false\nTimeout=0\n' >"$work/home/.config/kscreenlockerrc"
# The installed binary carries file capabilities, whose exec a container refuses; a copy has none.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"

# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp 3>"$work/x-display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/x-display" || fail "the X server did not start: $(cat "$work/xvfb.log")"
x_display=:$(cat "$work/x-display")
on_screen() { DISPLAY=$x_display "$@"; }

session_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$runtime"
    LANG=C.UTF-8)
start_session_bus
# Runs a command in the session. What runs in the background is started without it, so that its id is the process's
# own: a subshell's kill would leave KWin behind, spinning without its X server.
in_session() { "${session_env[@]}" "$@"; }
"${session_env[@]}" DISPLAY="$x_display" "$work/kwin_wayland" --x11-display "$x_display" --width "$screen_w" \
    --height "$screen_h" --socket wayland-kwtest >"$work/kwin.log" 2>&1 &
kwin=$!
pids+=("$kwin")
wait_for 15 test -S "$runtime/wayland-kwtest" || fail "KWin did not start: $(tail -n5 "$work/kwin.log")"
session_env+=(WAYLAND_DISPLAY=wayland-kwtest)
"${session_env[@]}" waybar >"$work/waybar.log" 2>&1 &
pids+=($!)

# As a session starts it: no platform set, and an X server beside the compositor, as XWayland is in a desktop
# session; the app must choose native Wayland, for KWin's layer shell, by itself.
"${session_env[@]}" XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$config" XDG_SESSION_TYPE=wayland DISPLAY="$x_display" \
    "$app_binary" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")

# The tray icon: with one item, waybar draws it at the bar's centre.
icon_x=$((screen_w / 2))
icon_y=$((bar_h / 2))
screen_ppm() { on_screen import -window root -depth 8 ppm:-; }
shot() { on_screen import -window root "$1"; }
pointer() {
    case $1 in
    move) on_screen xdotool mousemove "$2" "$3" ;;
    click) on_screen xdotool mousemove "$2" "$3" click 1 ;;
    type) on_screen xdotool type -- "$2" ;;
    key) on_screen xdotool key "$2" ;;
    esac
}
panel_rect() { panel_below_bar; }

wait_for_tray_icon
open_panel_at_icon
check_bubble_and_form
check_quick_add_menu_and_bar

# The Settings button closes the panel and opens the settings window, an ordinary window that KWin places: what
# changed on the screen from the desktop without the panel.
sleep 0.5
screen_ppm >"$work/desktop.ppm"
open_panel_at_icon
pointer click $((px + 60)) $((py + ph - 32))
settings_window() {
    screen_ppm >"$work/now.ppm"
    /usr/bin/python3 "$probe" changed "$work/desktop.ppm" "$work/now.ppm" "$icon_x" "$icon_y"
}
wait_for 10 has_no_panel || fail "the panel stayed open after a click on its Settings button"
wait_for 10 settings_window || fail "the Settings button opened no settings window"
sleep 1
read -r left top right bottom < <(settings_window)
echo "settings window at $left,$top..$right,$bottom"
[ $((right - left)) -ge 400 ] && [ $((bottom - top)) -ge 300 ] && [ "$top" -ge "$bar_h" ] ||
    fail "what the Settings button opened is no settings window below the bar"
kill -0 "$kwin" 2>/dev/null || fail "KWin ended as the settings window opened: $(tail -n5 "$work/kwin.log")"
kill -0 "$app" 2>/dev/null || fail "the app ended"
echo "PASS"
