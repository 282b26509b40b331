"""gui_acceptance.py -- the SDK's GUI example host as a person uses it, for sdk_test.py's gui
step: built from the unpacked archive with the SDK's toolchain file, started under Wine on the
test display, driven with xdotool (keys and the mouse), read with gui_probe.exe from another
process and captured with xwd into PNG snapshots.

What it goes through: design windows from the keyboard (Ctrl+N); the settings dialog opened by
mnemonics, Tab moving the focus and the default button, Escape cancelling and Enter in the
thread box confirming; the Colour drop-down opened with the mouse and a thread chosen; the
toolbar dragged off the frame to float and docked at the left and back at the top; the design
view's context menu in the XP look; the switch to French, the menu bar and prompts re-read;
Alt+F4; a restart that finds the toolbar and the language where they were left."""
import json
import os
import re
import shutil
import struct
import subprocess
import time
import zlib

from checks import check

AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT = 0xE81B, 0xE81C
ID_FORMAT_COLOUR, IDC_SETTINGS_THREAD, IDOK, IDCANCEL = 32777, 1001, 1, 2
NAVY = (0, 0, 128)  # the scissors' blue in the sample glyphs, on the Cut item's image
MENU_BAR_HEIGHT = 18  # the rows Wine gives the menu bar's items, right above the client area


class Host:
    """The running example host and the means to look at it."""

    def __init__(self, wine, probe, exe, snapshots):
        self.wine, self.probe_exe, self.exe, self.snapshots = wine, probe, exe, snapshots
        self.process = None

    def start(self):
        self.process = subprocess.Popen([self.wine, self.exe], cwd=os.path.dirname(self.exe),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.wait_for(lambda s: s.get("toolbar"), "the main frame with its toolbar")

    def probe(self):
        ran = subprocess.run([self.wine, self.probe_exe], capture_output=True, text=True, timeout=60)
        try:
            return json.loads(ran.stdout.strip().splitlines()[-1]) if ran.stdout.strip() else {}
        except (json.JSONDecodeError, IndexError):
            return {}

    def wait_for(self, wanted, what, timeout=15):
        deadline = time.time() + timeout
        state = {}
        while time.time() < deadline:
            state = self.probe()
            if state and wanted(state):
                return state
            time.sleep(0.2)
        print(f"  (waited for {what}; last seen: {json.dumps(state)[:600]})")
        return None

    def ended(self, timeout=15):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None

    def snapshot(self, name, rect):
        """Captures the X window at the screen rectangle into NAME.png; answers its pixels."""
        window = x_window_at(rect)
        if not window:
            return None
        dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True).stdout
        image = xwd_pixels(dump)
        if image:
            write_png(os.path.join(self.snapshots, name + ".png"), *image)
        return image


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, timeout=30)
    time.sleep(0.3)


def keys(*names):
    for name in names:
        xdo("key", name)


def click(x, y, button=1):
    xdo("mousemove", x, y, "click", button)


def drag(start, end, steps=12):
    """Presses at start, moves in steps to end and releases, as a hand does."""
    xdo("mousemove", *start, "mousedown", 1)
    for i in range(1, steps + 1):
        xdo("mousemove", start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
    xdo("mouseup", 1)


def x_window_at(rect):
    """The X window (top-level, mapped) whose place and size are the rectangle's."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    left, top, right, bottom = rect
    for line in tree.splitlines():
        found = re.match(r"\s*(0x[0-9a-f]+) .*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s", line)
        if found and tuple(map(int, found.groups()[1:])) == (right - left, bottom - top, left, top):
            return found.group(1)
    return None


def xwd_pixels(dump):
    """(width, height, rows of (r, g, b)) from an xwd dump of a 24-bit TrueColor window."""
    if len(dump) < 100:
        return None
    fields = struct.unpack(">25I", dump[:100])
    header, width, height, bits_per_pixel, line_bytes, colours = fields[0], fields[4], fields[5], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        return None
    start = header + colours * 12
    rows = []
    for y in range(height):
        line = dump[start + y * line_bytes: start + y * line_bytes + width * 4]
        rows.append([(line[x * 4 + 2], line[x * 4 + 1], line[x * 4]) for x in range(width)])
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def middle(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def button(state, command):
    return next((b for b in state["toolbar"]["buttons"] if b["id"] == command), None)


def menu_bar_of(image, state):
    """The rows of the menu bar in a snapshot of the frame: the band right above its client area."""
    if not image or not state:
        return None
    top = state["client"][1] - state["rect"][1]
    return image[2][top - MENU_BAR_HEIGHT:top]


def read_ini(path):
    return open(path, encoding="latin-1").read() if os.path.isfile(path) else ""


def run(host, folder):
    """The whole walk; prints one line per check."""
    state = host.start()
    if not check(state is not None, "the GUI host starts: its frame, toolbar and status bar"):
        return
    check(state["title"] == "loomkit GUI host" and state.get("status") == "Ready"
          and state["toolbar"]["dock"] == AFX_IDW_DOCKBAR_TOP, "in English, the toolbar docked at the top, Ready")
    frame = state["rect"]
    click(frame[0] + 300, frame[1] + 300)  # the frame's client: the keyboard is the host's now
    host.snapshot("start", frame)

    # Keyboard: two design windows; the settings dialog by mnemonics.
    keys("ctrl+n", "ctrl+n")
    state = host.wait_for(lambda s: len(s["designs"]) == 2, "two design windows")
    check(state is not None and [d["title"] for d in state["designs"]] == ["Design 2", "Design 1"],
          "Ctrl+N twice opens Design 1 and Design 2")
    keys("alt+f", "t")
    state = host.wait_for(lambda s: s.get("dialog"), "the settings dialog")
    check(state is not None and state["dialog"]["title"] == "Settings" and state["dialog"]["focus"] == IDC_SETTINGS_THREAD,
          "Alt+F, T opens Settings with the focus in the thread box")
    if state:
        host.snapshot("settings", state["dialog"]["rect"])
    settings = os.path.join(folder, "gui_host.ini")
    for button_id, name in ((IDOK, "OK"), (IDCANCEL, "Cancel")):
        keys("Tab")
        dialog = host.probe().get("dialog", {})
        check(dialog.get("focus") == button_id and dialog.get("focus_is_default") is True,
              f"Tab: {name} has the focus and the default look ({dialog})")
    keys("Return")
    state = host.wait_for(lambda s: not s.get("dialog"), "the dialog closed by Enter on Cancel")
    check(state is not None and "Thread" not in read_ini(settings), "Enter on the focused Cancel cancels: nothing saved")
    keys("alt+f", "t")
    host.wait_for(lambda s: s.get("dialog"), "the settings dialog again")
    keys("Escape")
    state = host.wait_for(lambda s: not s.get("dialog"), "the dialog closed")
    check(state is not None and "Thread" not in read_ini(settings), "Escape closes the dialog and saves nothing")
    keys("alt+f", "t")
    host.wait_for(lambda s: s.get("dialog"), "the settings dialog again")
    keys("Down", "Return")
    state = host.wait_for(lambda s: not s.get("dialog"), "the dialog closed by Enter")
    check(state is not None and re.search(r"Thread = 1\b", read_ini(settings)) is not None
          and state.get("status") == "The settings are saved",
          "Down and Enter in the thread box: the dialog's OK keeps Rayon 40 in gui_host.ini")

    # Mouse: the Colour drop-down.
    colour = button(host.probe(), ID_FORMAT_COLOUR)
    check(colour is not None, "the toolbar has the Colour button")
    if colour:
        click(colour["rect"][2] - 5, middle(colour["rect"])[1])
        state = host.wait_for(lambda s: s.get("popup"), "the Colour menu")
        check(state is not None and abs(state["popup"]["rect"][1] - colour["rect"][3]) <= 2,
              "a click on the Colour arrow opens its menu under the button")
        if state:
            host.snapshot("colour-dropdown", state["popup"]["rect"])
            popup = state["popup"]["rect"]
            click(popup[0] + 30, popup[1] + 12)
            state = host.wait_for(lambda s: not s.get("popup"), "the Colour menu closed")
            check(state is not None and state.get("status") == "Thread colour: Red", "its first item chooses red thread")

    # Mouse: the toolbar dragged off to float, docked at the left, and back at the top.
    bar = host.probe()["toolbar"]["rect"]
    grip = (bar[0] + 3, middle(bar)[1])
    drag(grip, (frame[0] + 420, frame[1] + 260))
    state = host.wait_for(lambda s: s.get("floating"), "the toolbar floating")
    check(state is not None and state["floating"]["title"] == "Standard", "dragged by its gripper, the toolbar floats")
    if state:
        host.snapshot("toolbar-floating", state["floating"]["rect"])
        caption = (state["floating"]["rect"][0] + 20, state["floating"]["rect"][1] + 8)
        client = state["client"]
        drag(caption, (client[0] + 4, client[1] + 200))
        state = host.wait_for(lambda s: s["toolbar"]["dock"] == AFX_IDW_DOCKBAR_LEFT and not s.get("floating"),
                              "the toolbar docked at the left")
        check(state is not None, "its caption dragged to the frame's left edge docks it there")
        host.snapshot("toolbar-left", frame)
        if state:
            bar, client = state["toolbar"]["rect"], state["client"]
            drag((middle(bar)[0], bar[1] + 3), (client[0] + 200, client[1] + 2))
            state = host.wait_for(lambda s: s["toolbar"]["dock"] == AFX_IDW_DOCKBAR_TOP, "the toolbar at the top")
            check(state is not None, "its gripper dragged to the top docks it at the top again")
            host.snapshot("toolbar-top-again", frame)

    # The context menu of a design view, in the XP look: its Cut item shows the toolbar's scissors.
    design = host.probe()["designs"][0]["rect"]
    click(design[0] + 120, design[1] + 120, button=3)
    state = host.wait_for(lambda s: s.get("popup"), "the context menu")
    check(state is not None, "a right click in a design view opens its context menu")
    if state:
        image = host.snapshot("context-menu", state["popup"]["rect"])
        check(image is not None and any(NAVY in row for row in image[2]),
              "the context menu is drawn in the XP look, with the toolbar's image beside Cut")
        keys("Escape")
        host.wait_for(lambda s: not s.get("popup"), "the context menu closed")

    # The switch to French: title, menu bar, status bar and prompts from the French tables.
    keys("alt+v", "f")
    state = host.wait_for(lambda s: s["title"] != "loomkit GUI host", "the French title")
    check(state is not None and state["title"] == "H\u00f4te graphique loomkit" and state.get("status") == "Pr\u00eat",
          "View > Fran\u00e7ais: the title and the idle prompt in French")
    french_bar = menu_bar_of(host.snapshot("french", frame), state)
    keys("alt+a")  # Affichage: a mnemonic of the French menu bar only
    state = host.wait_for(lambda s: s.get("popup"), "the French View menu")
    check(state is not None and state.get("status") == "Affiche ou masque la barre d'outils",
          "Alt+A opens the re-read bar's Affichage menu, whose first item prompts in French")
    if state:
        host.snapshot("french-view-menu", state["popup"]["rect"])
    keys("Escape", "Escape")

    # The toolbar to the left once more, then Alt+F4: the bars' places go to gui_host.ini.
    state = host.wait_for(lambda s: "toolbar" in s and not s.get("popup"), "the French menu closed")
    bar, client = state["toolbar"]["rect"], state["client"]
    drag((bar[0] + 3, middle(bar)[1]), (client[0] + 4, client[1] + 200))
    host.wait_for(lambda s: s["toolbar"]["dock"] == AFX_IDW_DOCKBAR_LEFT, "the toolbar at the left")
    keys("alt+F4")
    code = host.ended()
    check(code == 0 and re.search(r"DockBarID = %d\b" % AFX_IDW_DOCKBAR_LEFT, read_ini(settings)) is not None,
          "Alt+F4 ends the host (status 0), the toolbar's place at the left in gui_host.ini")

    # The restart: the toolbar at the left, in French, as left.
    state = host.start()
    check(state is not None and state["toolbar"]["dock"] == AFX_IDW_DOCKBAR_LEFT
          and state["title"] == "H\u00f4te graphique loomkit", "restarted, the toolbar is at the left and the host French")
    if state:
        restarted_bar = menu_bar_of(host.snapshot("restarted", state["rect"]), state)
        check(restarted_bar is not None and restarted_bar == french_bar,
              "the French menu bar the switch prepared is laid out as the one prepared at the start")
    keys("alt+a", "e")  # Affichage > English
    state = host.wait_for(lambda s: s["title"] == "loomkit GUI host", "English again")
    check(state is not None and state.get("status") == "Ready", "Affichage > English switches back")
    keys("alt+F4")
    check(host.ended() == 0, "Alt+F4 ends it again")


def step_gui(sdk, build_against_unpacked):
    work = os.path.join(sdk.args.work, "gui")
    snapshots = sdk.args.snapshots or os.path.join(work, "snapshots")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(snapshots, exist_ok=True)
    source = os.path.join(sdk.unpacked, "share", "doc", "loomkit", "examples", "gui_host")
    toolchain = os.path.join(sdk.unpacked, "lib", "cmake", "loomkit", "mingw-w64-x86_64.cmake")
    binary = os.path.join(work, "build")
    if not build_against_unpacked(source, binary, toolchain):
        return
    exe = os.path.join(binary, "loomkit_gui_host.exe")
    host = Host(sdk.args.wine, sdk.args.probe, exe, snapshots)
    try:
        run(host, binary)
    finally:
        if host.process and host.process.poll() is None:
            host.process.kill()
    print(f"snapshots in {snapshots}")
