#!/usr/bin/env bash
# Usage: tools/holiday-reference.sh [VERSION]
# Writes tests/calendar/holidays_reference.txt, the independent list of Japan's national
# holidays from 1970 to 2050 that the calendar's tests compare with: the dates of the npm
# package @holiday-jp/holiday_jp (its lib/holidays.js), VERSION or the one named below,
# installed into a temporary directory with the machine's npm and read with its node.
# The tests read the file and need no network; run this again only to update it.
set -euo pipefail
cd "$(dirname "$0")/.."
version=${1:-2.5.1}
output=tests/calendar/holidays_reference.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work" --no-save --no-package-lock --ignore-scripts --no-audit --no-fund \
  "@holiday-jp/holiday_jp@$version" >/dev/null

node - "$work/node_modules/@holiday-jp/holiday_jp" >"$output.new" <<'SCRIPT'
const root = process.argv[2];
const version = require(root + "/package.json").version;
const holidays = require(root + "/lib/holidays.js");
const lines = [
  "# Japan's national holidays from 1970-01-01 to 2050-12-31, one a line: the date and its name.",
  `# Written by tools/holiday-reference.sh from the npm package @holiday-jp/holiday_jp ${version}`,
  "# (lib/holidays.js). The equinox days of years not yet announced (a year ahead) are estimates.",
];
for (const date of Object.keys(holidays).sort()) {
  if (date >= "1970-01-01" && date <= "2050-12-31") {
    lines.push(`${date} ${holidays[date].name}`);
  }
}
process.stdout.write(lines.join("\n") + "\n");
SCRIPT
mv "$output.new" "$output"
echo "wrote $output ($(grep -vc '^#' "$output") holidays)"
