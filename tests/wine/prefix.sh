# Sourced by run, session and prefix: the Wine prefix and the X display that belong to one state
# folder.

# Points Wine at the prefix in STATE and, if `session start STATE` opened one, at its display.
use_wine_state() {
  state=$(realpath -m "$1")
  mkdir -p "$state"
  export WINEPREFIX="$state/prefix" WINEDEBUG=-all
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
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >"$state/wineboot.log" 2>&1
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
