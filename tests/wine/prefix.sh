# Sourced by run, session and prefix: the Wine prefix and the X display that belong to one state
# folder.

# Points Wine at the prefix in STATE and, if `session start STATE` opened one, at its display.
# What Wine and the programs around it keep for a user (font caches, openbox's and Wine's own
# desktop files) goes into STATE too, never into the home folder; Wine's menu builder, which would
# write launchers for the prefix's Start-menu entries into the desktop's menu, stays off.
use_wine_state() {
  state=$(realpath -m "$1")
  mkdir -p "$state"
  export WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
  export XDG_CACHE_HOME="$state/xdg/cache" XDG_CONFIG_HOME="$state/xdg/config" XDG_DATA_HOME="$state/xdg/data"
  if [ -s "$state/display" ]; then
    DISPLAY=$(cat "$state/display")
    export DISPLAY
  fi
}

# Makes the prefix once, however many programs start at the same time: the first one builds it
# under the lock, the others wait for it. A prefix that was not finished is made again.
ensure_wine_prefix() {
  exec {lock}>"$state/prefix.lock"
  flock "$lock"
  if [ ! -e "$WINEPREFIX/.complete" ]; then
    rm -rf "$WINEPREFIX"
    # No Mono or Gecko installer: offline they would only wait, and no test needs them.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" wineboot -i >"$state/wineboot.log" 2>&1
    # The menu builder off for every program of the prefix, also one started without this script.
    wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d '' /f >>"$state/wineboot.log" 2>&1
    # Wine's own fonts, or the caption buttons and the menus show garbage.
    local fonts=/usr/share/wine/fonts
    if [ ! -e "$fonts/marlett.ttf" ]; then
      echo "wine: no Wine fonts in $fonts (Debian package fonts-wine)" >&2
      exit 1
    fi
    cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.complete"
  fi
  flock -u "$lock"
  exec {lock}>&-
}

# Sets the density, in dots per inch, that the programs started from now on in this prefix get;
# Wine reads it once, when a program starts. 96 is the prefix's own.
set_wine_density() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
