#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine: missing packages, locales.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# A package marked "# no-recommends" comes without the packages it recommends (for CUPS: the
# system services a test machine does not want).
missing=()
bare=()
while read -r pkg note; do
  [ -z "$pkg" ] || [[ "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" && continue
  if [[ "$note" == *no-recommends* ]]; then bare+=("$pkg"); else missing+=("$pkg"); fi
done < "$here/packages.txt"
if [ $((${#missing[@]} + ${#bare[@]})) -gt 0 ]; then
  echo "installing: ${missing[*]} ${bare[*]}"
  $sudo apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  [ ${#bare[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${bare[@]}"
fi

# Locales the national-settings tests read.
need_gen=0
for loc in en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc%.UTF-8}.utf8$"; then
    $sudo sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    need_gen=1
  fi
done
[ $need_gen -eq 0 ] || $sudo locale-gen >/dev/null
