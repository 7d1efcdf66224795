# tests/tools/translations_complete.sh -- every text of the window's menus and
# dialogs, as lupdate finds it in the sources, is translated in each of the
# game's 19 languages: no missing, empty or unfinished message, and every
# %1 of a text kept in its translation. Also that lrelease built each one.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
lupdate=$(command -v lupdate 2>/dev/null || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$source" && "$lupdate" -silent -no-obsolete shell host editor -ts "$scratch/found.ts" >/dev/null 2>&1)
python3 - "$scratch/found.ts" "$source/shell/translations" "$build/Resources/translations" <<'PY'
import os, re, sys
import xml.etree.ElementTree as ET
found, folder, built = sys.argv[1:4]
codes = "en fr de es it pt nl sv da no fi pl cs hu tr el ru zh ja".split()
def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            out[(name, m.findtext("source"))] = t
    return out
wanted = messages(found)
assert len(wanted) >= 30, f"lupdate found only {len(wanted)} texts"
faults = []
for code in codes:
    path = os.path.join(folder, f"ferrowick_{code}.ts")
    if not os.path.exists(path):
        faults.append(f"{code}: no {path}")
        continue
    have = messages(path)
    for key in wanted:
        t = have.get(key)
        if t is None:
            faults.append(f"{code}: missing {key}")
        elif not (t.text or "").strip() or t.get("type") in ("unfinished", "obsolete", "vanished"):
            faults.append(f"{code}: empty or unfinished {key}")
        else:
            for arg in re.findall(r"%\d", key[1]):
                if arg not in t.text:
                    faults.append(f"{code}: {arg} lost in {key}")
    qm = os.path.join(built, f"ferrowick_{code}.qm")
    if not os.path.exists(qm) or os.path.getsize(qm) == 0:
        faults.append(f"{code}: lrelease built no {qm}")
if faults:
    print("\n".join(faults))
    sys.exit(1)
print(f"{len(wanted)} texts translated in {len(codes)} languages")
PY
