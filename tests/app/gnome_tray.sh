#!/bin/bash
# Runs the real app on a nested GNOME Shell (Wayland, on a virtual X server) whose top bar shows status notifier items
# through the AppIndicator extension. Mutter offers no layer shell, so the app must choose XWayland by itself. With a
# real (virtual) pointer it checks that the icon shows on the bar; that a double click opens the panel right under the
# bar at the icon, or against the screen's right edge where that would leave the screen; that a row's bubble and a
# list's add form open beside the panel; that a click on the panel closes the form alone; that the panel keeps its top
# edge as it grows; that the "⋯" menu leaves the panel open; that a click on the empty desktop or a second double click
# on the icon closes it; and that "Open" in the icon's menu opens it at the icon.
# Stops only the processes it started, by their ids. Exits 77 (skipped) when a tool the session needs is missing.
# Usage: gnome_tray.sh <app binary>
set -u
app_binary=$1
screen_w=1280
desktop_colour=5a6b7c
menu_colour=303030
extension=ubuntu-appindicators@ubuntu.com
# shellcheck source=tests/app/script_support.sh
source "$(dirname "$0")/script_support.sh"

for tool in gnome-shell Xvfb xdotool import dbus-daemon gsettings /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -d "/usr/share/gnome-shell/extensions/$extension" ] || { echo "SKIP: the AppIndicator extension is not installed"; exit 77; }

seed_user
# Before the buses start: dconf-service, started by the bus, writes the settings below into this HOME.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$runtime
Xvfb -displayfd 3 -screen 0 ${screen_w}x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "the X server did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# gnome-shell's login manager code needs a system bus: a second session bus stands in for it.
for bus in session system; do
    dbus-daemon --session --nofork --address="unix:path=$work/$bus-bus" --print-address=1 >"$work/$bus.address" \
        2>>"$work/dbus.log" &
    pids+=($!)
    wait_for 10 test -s "$work/$bus.address" || fail "the $bus bus did not start"
done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system-bus
gsettings set org.gnome.shell enabled-extensions "['$extension']"
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.desktop.screensaver lock-enabled false
gsettings set org.gnome.desktop.session idle-delay 0
# Banners would cover the top of the screen at times of their own.
gsettings set org.gnome.desktop.notifications show-banners false
gsettings set org.gnome.desktop.background picture-uri ''
gsettings set org.gnome.desktop.background primary-color "#$desktop_colour"
MUTTER_DEBUG_DUMMY_MODE_SPECS=${screen_w}x800 gnome-shell --nested --wayland --wayland-display wayland-test \
    >"$work/shell.log" 2>&1 &
pids+=($!)
wait_for 40 grep -q 'Using public X11 display' "$work/shell.log" || fail "gnome-shell started no XWayland: $(tail -n5 "$work/shell.log")"
x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/shell.log")
x_auth=$(find "$runtime" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)
# XWayland lets in only who holds mutter's authority.
xwayland() { DISPLAY=$x_display XAUTHORITY=$x_auth "$@"; }

screen_ppm() { import -window root -depth 8 ppm:-; }
read_screen() { screen_ppm | /usr/bin/python3 "$probe" "$@"; }
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
# The shell starts in the overview, which shows the desktop dimmed; Escape leaves it once the shell listens.
desktop_shows() { [ "$(read_screen colour 640 500)" = "$desktop_colour" ]; }
leave_overview() { xdotool key Escape; sleep 0.5; desktop_shows; }
wait_for 40 leave_overview || fail "the shell did not leave its overview"
bar_h=$(read_screen below 640 0 "$desktop_colour")

XDG_DATA_HOME=$data XDG_CONFIG_HOME=$config XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    WAYLAND_DISPLAY=wayland-test DISPLAY=$x_display XAUTHORITY=$x_auth "$app_binary" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
# Through XWayland the app's windows are X windows, which native Wayland would not have.
wait_for 20 xwayland xdotool search --name '^TolvikReminder$' || fail "the app did not choose XWayland"

# 1. The icon: the rightmost mark on the bar but the system menu's power symbol, in the bar's right quarter.
icon_y=$((bar_h / 2))
find_icon() {
    local marks
    read -r -a marks < <(read_screen marks "$icon_y")
    [ "${#marks[@]}" -ge 2 ] && [ "${marks[-2]}" -gt $((screen_w * 3 / 4)) ] && echo "${marks[-2]}"
}
wait_for 45 find_icon || fail "the app's icon does not show on the top bar"
icon_x=$(find_icon)

# The panel as XWayland holds it, "x y width height": the app's visible window wider than a form.
panel_rect() {
    local id X Y WIDTH HEIGHT
    for id in $(xwayland xdotool search --onlyvisible --pid "$app"); do
        eval "$(xwayland xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" -ge 357 ] && [ "$WIDTH" -le 363 ] && echo "$X $Y $WIDTH $HEIGHT" && return 0
    done
    return 1
}
# The extension takes two clicks within the double-click time for the item's Activate. Before it knows the item
# takes Activate, its first click opens the item's menu; Escape closes that menu before a second try.
double_click_icon() {
    xdotool mousemove "$icon_x" "$icon_y" sleep 1 click --repeat 2 --delay 80 1
}
open_panel() {
    double_click_icon
    wait_for 8 has_panel && return 0
    xdotool key Escape
    double_click_icon
    wait_for 10 has_panel
}
click() { xdotool mousemove "$1" "$2" sleep 0.3 click 1; }

# 2. Under the bar at the icon, or against the screen's right edge where a panel centred at the icon leaves the screen.
open_panel || fail "no panel after a double click on the icon"
sleep 1
read -r px py pw ph < <(panel_rect)
echo "icon at $icon_x,$icon_y under a bar $bar_h px high; panel at $px,$py size ${pw}x$ph"
check_at_icon() {
    local centre=$(($1 + pw / 2))
    if [ $((icon_x + pw / 2)) -gt "$screen_w" ]; then
        [ $(($1 + pw)) -eq "$screen_w" ] || fail "the panel ($1..$(($1 + pw))) is not against the screen's right edge"
    else
        near "$centre" "$icon_x" 6 || fail "the panel's centre ($centre) is not at the icon ($icon_x)"
    fi
    [ "$2" -ge "$bar_h" ] && [ "$2" -le $((bar_h + 6)) ] || fail "the panel (top at $2) is not right under the bar"
}
check_at_icon "$px" "$py"
# What XWayland holds is what the screen shows: the light panel at the same place.
read -r sx sy _ < <(read_screen panel $((px + pw / 2)) "$bar_h") || fail "the panel does not show on the screen"
near "$sx" "$px" 3 && near "$sy" "$py" 3 || fail "the screen shows the panel at $sx,$sy, not at $px,$py"

# 3. A resting pointer on the seeded row brings its bubble on the panel's left, level with the row.
level_beside() {
    local top bottom
    read -r top bottom < <(surface_span "$1" "$2") && near $(((top + bottom) / 2)) "$2" 30
}
row_x=$((px + 80)) row_y=$((py + 170))
xdotool mousemove "$row_x" "$row_y" sleep 0.3 mousemove $((row_x + 1)) "$row_y"
wait_for 10 level_beside $((px - 40)) "$row_y" || fail "no bubble left of the panel level with the row"
! surface_span $((px - 5)) "$row_y" >/dev/null || fail "the bubble touches or covers the panel's edge"

# 4. A list's add button opens the form beside the panel, on the side with room; a click on the panel closes it alone.
add_x=$((px + 328)) add_y=$((py + 129))
form_x=$((px + pw + 40)) form_edge=$((px + pw + 5))
[ $((px + pw + 300)) -gt "$screen_w" ] && form_x=$((px - 40)) form_edge=$((px - 5))
form_beside() {
    local top bottom
    read -r top bottom < <(surface_span "$form_x" "$add_y") || return 1
    [ "$top" -ge "$bar_h" ] && [ "$top" -le "$add_y" ] && [ "$bottom" -ge "$add_y" ]
}
form_gone() { ! surface_span "$form_x" "$add_y" >/dev/null; }
open_form() {
    click "$add_x" "$add_y"
    # A click that comes while the bubble goes may be lost on a loaded machine; a second one opens the form all the same.
    wait_for 6 form_beside || { form_gone && click "$add_x" "$add_y"; }
    wait_for 10 form_beside
}
open_form || fail "no form beside the panel level with its button"
! surface_span "$form_edge" "$add_y" >/dev/null || fail "the form touches or covers the panel's edge"
click $((px + 150)) $((py + 60))
wait_for 10 form_gone || fail "a click on the panel left its form open"
sleep 0.5
has_panel || fail "a click on the panel that closed its form closed the panel too"

# 5. Typed into quick add, a reminder makes the panel taller; it keeps its top edge.
click $((px + 150)) $((py + 89))
xdotool type --delay 40 "buy milk"
xdotool key Return
taller() { [ "$(panel_rect | cut -d' ' -f4)" -gt "$ph" ]; }
wait_for 10 taller || fail "typing a reminder into quick add did not make the panel taller"
read -r nx ny nw nh < <(panel_rect)
echo "after a reminder was added: panel at $nx,$ny size ${nw}x$nh"
near "$ny" "$py" 3 || fail "the panel's top edge moved from $py to $ny as it grew"

# 6. The "⋯" menu, one of Qt's, an X window of the app's just under its button: choosing its item or Escape closes
# the menu and leaves the panel open.
more_x=$((px + 329)) more_y=$((py + 39))
menu_rect() {
    local id X Y WIDTH HEIGHT
    for id in $(xwayland xdotool search --onlyvisible --pid "$app"); do
        eval "$(xwayland xdotool getwindowgeometry --shell "$id")"
        [ "$Y" -gt "$more_y" ] && [ "$Y" -le $((more_y + 40)) ] && [ "$WIDTH" -lt 300 ] && echo "$X $Y $WIDTH $HEIGHT" && return 0
    done
    return 1
}
menu_open() { [ -n "$(menu_rect)" ]; }
menu_gone() { ! menu_open; }
click "$more_x" "$more_y"
wait_for 10 menu_open || fail "no menu under the panel's \"⋯\" button"
read -r mx my mw _ < <(menu_rect)
click $((mx + mw / 2)) $((my + 11))
wait_for 10 menu_gone || fail "the menu stayed open after its item was chosen"
sleep 0.5
has_panel || fail "choosing an item of the panel's menu closed the panel"
click "$more_x" "$more_y"
wait_for 10 menu_open || fail "the \"⋯\" menu did not open again"
xdotool key Escape
wait_for 10 menu_gone || fail "Escape left the menu open"
sleep 0.5
has_panel || fail "Escape on the panel's menu closed the panel"

# 7. A click on the empty desktop closes the panel, also with its form open; so does a double click on the icon.
click 100 600
wait_for 10 has_no_panel || fail "the panel stayed open after a click on the empty desktop"
open_panel || fail "no panel after a double click on the icon, after a click on the desktop closed it"
open_form || fail "no form beside the panel the second time"
click 100 600
wait_for 10 has_no_panel || fail "the panel stayed open with its form after a click on the empty desktop"
sleep 0.5
open_panel || fail "no panel after the form and the panel were closed"
sleep 1
double_click_icon
wait_for 10 has_no_panel || fail "a double click on the icon left the panel open"
# Past the double-click time the extension would have shown the menu for a lone click.
icon_menu_shows() { read_screen below "$icon_x" "$bar_h" "$menu_colour" >/dev/null; }
sleep 1
! icon_menu_shows || fail "the double click that closed the panel also showed the icon's menu"

# 8. A single click on the icon shows the item's menu; its first item, "Open", opens the panel at the icon.
click "$icon_x" "$icon_y"
wait_for 10 icon_menu_shows || fail "a click on the icon showed no menu"
menu_top=$(read_screen below "$icon_x" "$bar_h" "$menu_colour")
click "$icon_x" $((menu_top + 25))
wait_for 10 has_panel || fail "\"Open\" in the icon's menu opened no panel"
sleep 1
read -r ox oy _ < <(panel_rect)
echo "opened from the icon's menu: panel at $ox,$oy"
check_at_icon "$ox" "$oy"

kill -0 "$app" 2>/dev/null || fail "the app ended"
echo "PASS"
