# bench/start_picture.py -- how long the game takes from its start to its
# first picture (anything not black) and to its first full picture (most of
# the game picture drawn: the opening movie's first frame), looking at the
# X server's screen every few milliseconds. Run on a display of its own
# with nothing else on it, from bench/start_time.sh.
# Usage: start_picture.py TIMEOUT COMMAND...    prints "first S full S"
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import busy_display as xl  # noqa: E402

FULL = 0.6  # the share of the picture's samples that are not black


def lit_share(display, root):
    look = xl.sample(display, root)
    if not look:
        return 0.0
    # The game's window lies at the screen's top left, 1024 by 768 and a
    # menu bar; the screen beyond it stays black.
    return sum(1 for g in look if g > 8) / float(len(look))


def main(argv):
    timeout = float(argv[1])
    display = xl.open_display()
    root = xl.x.XDefaultRootWindow(display)
    attributes = xl.WindowAttributes()
    xl.x.XGetWindowAttributes(display, root, xl.ctypes.byref(attributes))
    # The share of the screen the game's picture covers.
    picture = 1024.0 * 768.0 / (attributes.width * attributes.height)
    start = time.monotonic()
    game = subprocess.Popen(argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    first = full = None
    while time.monotonic() - start < timeout and full is None:
        share = lit_share(display, root) / picture
        now = time.monotonic() - start
        if first is None and share > 0.002:
            first = now
        if share > FULL:
            full = now
        time.sleep(0.002)
    game.terminate()
    game.wait()
    if first is None or full is None:
        print("no full picture within %s s" % timeout, file=sys.stderr)
        return 1
    print("first %.3f full %.3f" % (first, full))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
