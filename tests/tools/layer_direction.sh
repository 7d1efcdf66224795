# tests/tools/layer_direction.sh -- each folder's library sees the headers of
# the folders below it and of no other: a one-line file that includes a
# header is preprocessed with the flags a source of the folder is built
# with, and must fail exactly where the direction forbids the include.
set -eu
build=$1 source=$2
exec python3 - "$build" "$source" <<'EOF'
import json, os, shlex, subprocess, sys, tempfile

build, source = sys.argv[1], os.path.realpath(sys.argv[2])
commands = json.load(open(os.path.join(build, "compile_commands.json")))

# folder: (headers it may include, headers it may not)
cases = {
    "base": (["base/files.h", "base/screen_state.h"],
             ["host/host.h", "graphics/blit.h", "core/game_main.h", "<QWidget>"]),
    "host": (["base/frame_clock.h", "host/host.h", "<QWidget>"],
                  ["graphics/blit.h", "audio/sound_manager.h", "core/game_main.h"]),
    "audio": (["host/host.h", "base/files.h"],
              ["graphics/blit.h", "screens/screens.h", "<QWidget>"]),
    "graphics": (["host/host.h", "graphics/sprite_format.h"],
                 ["audio/sound_manager.h", "screens/screens.h", "gameplay/board.h", "<QWidget>"]),
    "screens": (["graphics/blit.h", "audio/sound_manager.h"],
                ["gameplay/play_loop.h", "editor/level_editor.h", "core/game_main.h", "<QWidget>"]),
    "gameplay": (["screens/screens.h", "gameplay/level_format.h"],
                 ["editor/level_editor.h", "core/game_main.h", "shell/ferrowick_window.h", "<QWidget>"]),
    "editor": (["gameplay/play_loop.h", "screens/screen_framework.h"],
               ["core/game_main.h", "shell/ferrowick_window.h", "<QWidget>"]),
    "core": (["editor/level_editor.h", "core/game_main.h"],
             ["shell/ferrowick_window.h", "<QWidget>"]),
    "shell": (["core/game_main.h", "host/host_window.h", "<QWidget>"], []),
}


def command_for(folder):
    """The compile command of a source of the folder's own library (the
    formats library shares two folders)."""
    library = "ferrowick_" + folder.split("/")[-1]
    for entry in commands:
        path = os.path.realpath(entry["file"])
        if (os.path.dirname(path) == os.path.join(source, folder) and "_autogen" not in path and
                "/include/%s " % library in entry["command"] + " "):
            return entry
    return None


def preprocesses(entry, header, scratch):
    words = shlex.split(entry["command"])
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-MD", "-MMD") or os.path.realpath(word) == os.path.realpath(entry["file"]):
            continue
        kept.append(word)
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w") as f:
        f.write("#include %s\n" % (header if header.startswith("<") else '"%s"' % header))
    result = subprocess.run(kept + ["-E", "-o", os.devnull, probe], cwd=entry["directory"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return result.returncode == 0


failures = 0
with tempfile.TemporaryDirectory() as scratch:
    for folder, (allowed, forbidden) in cases.items():
        entry = command_for(folder)
        if entry is None:
            print("FAIL: no compile command for a source in %s/" % folder)
            failures += 1
            continue
        for header in allowed:
            if not preprocesses(entry, header, scratch):
                print("FAIL: %s/ cannot include %s" % (folder, header))
                failures += 1
        for header in forbidden:
            if preprocesses(entry, header, scratch):
                print("FAIL: %s/ can include %s, which lies above it or beside it" % (folder, header))
                failures += 1
print("%d folders checked, %d faults" % (len(cases), failures))
sys.exit(1 if failures else 0)
EOF
