#!/usr/bin/env bash
# Runs one Windows program under Wine in the session that scripts/with-wine.sh set up.
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "wine-exec: no Wine session; run the tests through scripts/with-wine.sh" >&2
  exit 1
fi
exec /usr/lib/wine/wine64 "$@"
