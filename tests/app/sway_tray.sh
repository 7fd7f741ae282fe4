#!/bin/bash
# Runs the real app on a headless sway session with waybar's tray, natively (Wayland) or through XWayland, clicks the
# tray icon with a real (virtual) pointer, and checks that the panel opens whole on screen without covering the bar,
# that a row's bubble and a list's add form open beside it, level with what they belong to, that a click on the
# panel closes the form alone, and that a click elsewhere closes the form and the panel at once. Natively the panel
# is a layer surface: it must open under the icon, right below the bar, and a click on the bar must close it. Through
# XWayland where it opens is sway's choice, since sway centres floating X11 windows.
# sway refuses to run as root, so as root every session process runs as the unprivileged user `nobody`.
# Stops only the processes it started, by their ids. Exits 77 (skipped) when a tool the session needs is missing.
# With "-window" after the platform the bar has no tray: the app opens its no-tray window, which sway tiles over the
# whole screen, and a list's add form must open beside its button inside that window, not off the screen or over
# the bar.
# Usage: sway_tray.sh <app binary> <rfb_pointer.py> <wayland|xcb|auto>[-window] [screenshot.png]
# With a screenshot name, the bubble and the form beside the panel go to the same name with "-bubble" and "-form".
# "auto" sets no platform, as a desktop session starts the app: on sway, which offers layer shell, it must then choose
# native Wayland by itself, and its panel must open under the icon.
set -u
app_binary=$1
pointer_script=$2
platform=${3%-window}
with_tray=true
[ "$3" != "$platform" ] && with_tray=false
screenshot=${4:-}
screen_w=1280
screen_h=800
bar_h=30
desktop_colour=5a6b7c
bar_colour=1e2227
# shellcheck source=tests/app/script_support.sh
source "$(dirname "$0")/script_support.sh"

for tool in sway waybar wayvnc swaymsg grim dbus-daemon setpriv /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$platform" != wayland ]; then
    command -v Xwayland >/dev/null || { echo "SKIP: Xwayland is not installed"; exit 77; }
    command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }
fi

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod 755 "$work"
    "${as_user[@]}" test -x "$app_binary" || { echo "SKIP: nobody cannot run $app_binary"; exit 77; }
fi

seed_user
# The tray alone, in the middle of a top bar: with one item, its icon sits at the bar's centre. Without it the bar
# shows a fixed label, and nothing on the bus watches for status notifier items.
if "$with_tray"; then
    write_waybar_config "$tray_modules"
else
    write_waybar_config '"modules-center": ["custom/label"], "custom/label": { "format": "bar" }'
fi
xwayland=disable
[ "$platform" != wayland ] && xwayland=enable
cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution ${screen_w}x$screen_h background #$desktop_colour solid_color
xwayland $xwayland
default_border none
seat seat0 hide_cursor 0
bar {
    swaybar_command waybar
}
exec sh -c 'echo "\$DISPLAY" > $work/x-display'
EOF
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work"

session_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$runtime"
    LANG=C.UTF-8)
start_session_bus "${as_user[@]}"

"${as_user[@]}" "${session_env[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
wayland_socket() { find "$runtime" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' | head -n1; }
has_socket() { [ -n "$(wayland_socket)" ]; }
wait_for 15 has_socket || fail "sway did not start: $(tail -n5 "$work/sway.log")"
session_env+=(WAYLAND_DISPLAY="$(basename "$(wayland_socket)")")
sway_socket() { find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n1; }
wait_for 10 test -n "$(sway_socket)" || fail "sway opened no IPC socket"
session_env+=(SWAYSOCK="$(sway_socket)")
# Runs a command in the session. What runs in the background is started without it, so that its id is the process's
# own rather than a subshell's, which a kill would leave the process behind.
in_session() { "${as_user[@]}" "${session_env[@]}" "$@"; }

# The virtual pointer: wayvnc adds one to the seat for its client, which this test drives.
vnc_port=$((5900 + RANDOM % 1000))
"${as_user[@]}" "${session_env[@]}" wayvnc 127.0.0.1 "$vnc_port" >"$work/wayvnc.log" 2>&1 &
pids+=($!)
mkfifo "$work/pointer.in"
wait_for 10 /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $vnc_port))" ||
    fail "wayvnc did not listen: $(cat "$work/wayvnc.log")"
/usr/bin/python3 "$pointer_script" 127.0.0.1 "$vnc_port" <"$work/pointer.in" >"$work/pointer.out" 2>&1 &
pids+=($!)
exec 5>"$work/pointer.in"
wait_for 10 grep -q '^connected' "$work/pointer.out" || fail "no VNC pointer: $(cat "$work/pointer.out")"
# Counted again at each poll: the answer comes after the command is sent.
answered_beyond() { [ "$(grep -c '^ok' "$work/pointer.out")" -gt "$1" ]; }
pointer() {
    local answers
    answers=$(grep -c '^ok' "$work/pointer.out")
    echo "$*" >&5
    wait_for 5 answered_beyond "$answers"
}

app_env=(XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$config" XDG_SESSION_TYPE=wayland)
[ "$platform" != auto ] && app_env+=(QT_QPA_PLATFORM="$platform")
if [ "$platform" != wayland ]; then
    wait_for 15 test -s "$work/x-display" || fail "sway started no XWayland"
    x_display=$(cat "$work/x-display")
    app_env+=(DISPLAY="$x_display")
fi
"${as_user[@]}" "${session_env[@]}" "${app_env[@]}" "$app_binary" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")

native=true
[ "$platform" = xcb ] && native=false
# The tray icon: with one item, waybar draws it at the bar's centre.
icon_x=$((screen_w / 2))
icon_y=$((bar_h / 2))

# The panel's rectangle as the compositor shows it: "x y width height", or nothing while it is not shown. Natively
# the panel is a layer surface, which sway's tree does not hold, so it is found on the screen.
panel_rect() {
    if ! "$native"; then
        local id X Y WIDTH HEIGHT
        # XWayland lets only the session's user in.
        for id in $(in_session DISPLAY="$x_display" xdotool search --onlyvisible --name '^TolvikReminder$'); do
            eval "$(in_session DISPLAY="$x_display" xdotool getwindowgeometry --shell "$id")"
            [ "$WIDTH" -ge 300 ] && echo "$X $Y $WIDTH $HEIGHT" && return 0
        done
        return 1
    fi
    if ! "$with_tray"; then
        in_session swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.tolvik.TolvikReminder" and node.get("visible"):
        r = node["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)'
        return
    fi
    panel_below_bar
}
screen_ppm() { in_session grim -t ppm -; }
shot() { in_session grim "$work/shot.png" && cp "$work/shot.png" "$1"; }

if ! "$with_tray"; then
    # After its wait for a tray the app opens its window, which sway tiles below the bar.
    wait_for 40 has_panel || fail "no window without a tray"
    sleep 1
    read -r wx wy ww wh < <(panel_rect)
    echo "$platform without a tray: window at $wx,$wy size ${ww}x$wh"
    [ "$wx" -eq 0 ] && [ "$wy" -eq "$bar_h" ] && [ "$ww" -eq "$screen_w" ] ||
        fail "the window is not tiled below the bar"
    # The first list's add button sits at the window's right edge; the form goes beside it, over the window.
    add_x=$((screen_w - 32)) add_y=$((bar_h + 129))
    pointer move "$add_x" "$add_y"
    in_session grim -t ppm "$work/before.ppm"
    pointer click "$add_x" "$add_y"
    # What the click changed on the screen, leaving out the pressed button: "left top right bottom".
    changed() {
        in_session grim -t ppm "$work/after.ppm"
        /usr/bin/python3 "$probe" changed "$work/before.ppm" "$work/after.ppm" "$add_x" "$add_y"
    }
    wait_for 10 changed || fail "the add button opened no form"
    sleep 1
    read -r left top right bottom < <(changed)
    echo "form (with its shadow) at $left,$top..$right,$bottom; button at $add_x,$add_y"
    [ -n "$screenshot" ] && shot "$screenshot"
    [ "$right" -lt "$add_x" ] && [ $((right - left)) -ge 200 ] || fail "the form is not left of its button"
    [ "$top" -ge "$bar_h" ] && [ "$top" -le "$add_y" ] && [ "$bottom" -ge "$add_y" ] ||
        fail "the form is not level with its button inside the window"
    kill -0 "$app" 2>/dev/null || fail "the app ended"
    echo "PASS"
    exit 0
fi

wait_for_tray_icon
open_panel_at_icon

if "$native"; then
    # The panel's Settings button closes the panel and opens the settings window, an ordinary one. Sway failed at
    # that change of focus when the panel's surface went before its layer role.
    pointer move $((px + 60)) $((py + ph - 32))
    pointer click $((px + 60)) $((py + ph - 32))
    settings_shown() { in_session swaymsg -t get_tree | grep -q '"app_id": "org.tolvik.TolvikReminder"'; }
    sway_state() { in_session swaymsg -t get_version >/dev/null 2>&1 && echo "sway runs" || echo "sway ended"; }
    wait_for 10 settings_shown || fail "the Settings button opened no settings window ($(sway_state))"
    wait_for 10 has_no_panel || fail "the panel stayed open over the settings window"
    sleep 1
    [ "$(sway_state)" = "sway runs" ] || fail "sway ended as the settings window opened"
    in_session swaymsg '[app_id="org.tolvik.TolvikReminder"] kill' >/dev/null
    sleep 1
    pointer move "$icon_x" "$icon_y"
    pointer click "$icon_x" "$icon_y"
    wait_for 10 has_panel || fail "no panel after the settings window"
    sleep 1
fi

check_bubble_and_form
if "$native"; then
    check_quick_add_menu_and_bar
fi

kill -0 "$app" 2>/dev/null || fail "the app ended"
echo "PASS"
