"""run.py BUILD_FOLDER [GROUP...]: prepares saves, runs the benchmarks on them and prints Markdown tables.

Every figure is compared with a floor from the same run, since only that comparison carries over between machines.
"""

import json
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

BUILD = Path(sys.argv[1])
REPETITIONS = 7
MEGABYTE = 1e6


def numbers(count):
    return f"(WITH RECURSIVE r(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM r LIMIT {count}) SELECT n FROM r)"


# Options for the game, and what the player owns.
BUSY_SCENES = {
    "late tycoon": (
        [],
        f"INSERT INTO my_productionunit (my_productid, level, hasmanager) SELECT 1001 + n, 1000, 1 FROM {numbers(10)}",
    ),
    "ten managed shafts": (
        ["--panel", "mine"],
        f"""INSERT INTO my_mine (mineid, minetype, level, managerid) SELECT 1, 1, 100, 1 FROM {numbers(10)};
            INSERT INTO my_elevator (elevatorid, elevatortype, level, managerid) VALUES (1, 1, 100, 1);
            INSERT INTO my_storage (storageid, storagetype, level, managerid) VALUES (1, 1, 100, 1)""",
    ),
    "thirty fish": (
        ["--panel", "aquarium"],
        f"""INSERT INTO my_plantableobject (plantableobjectid, aquarium, position, level)
            SELECT n + 1, n / 3, n % 3, 20 FROM {numbers(30)}""",
    ),
    "village": (["--panel", "village"], ""),
}
# With no business running and no video on offer, whatever changes is the doing of the pop-up under trial.
SCENES = {**BUSY_SCENES, "quiet town": (["--set", "online=false"], "")}
POP_UPS = ("manager shop", "quest list", "quit panel", "own ad and resume panel", "alert", "reward", "double coin",
           "level up", "table")


def game_options(folder, scene):
    """Makes the scene's save in `folder`, and gives the options that launch the game on it."""
    options, rows = SCENES[scene]
    shutil.copy(BUILD / "assets/Database/scores.sqlite", folder)
    settings = """CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);
                  INSERT INTO settings VALUES ('prosperontutorial', '5'), ('userDomainIdKey', '1')"""
    for file, script in (("scores.sqlite", rows), ("settings.sqlite", settings)):
        with closing(sqlite3.connect(Path(folder, file))) as database:
            database.executescript(script)
    return ["--data-dir", folder, "--seed", "1", *options]


def run(command):
    """Seconds until the program says "ready", and its peak memory in bytes."""
    start = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as process:
        lines = [(line, time.perf_counter() - start) for line in process.stdout]
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit("".join(line for line, _ in lines))
    return dict(lines)["ready\n"], usage.ru_maxrss * 1024


def benchmark(scene, pattern, repetitions=REPETITIONS):
    """The repetitions of each benchmark that matches, by name, taken in random order; and what `run` gives."""
    with tempfile.TemporaryDirectory() as folder:
        results = Path(folder, "results.json")
        chosen = {"filter": pattern, "repetitions": repetitions, "out": results, "enable_random_interleaving": "true"}
        flags = [f"--benchmark_{name}={value}" for name, value in chosen.items()]
        launch = run([BUILD / "prosperon_bench", *flags, "--script", "-", *game_options(folder, scene)])
        named = {}
        for result in json.loads(results.read_text() or "{}").get("benchmarks", []):
            if result["run_type"] == "iteration":
                named.setdefault(result["name"].partition("/iterations")[0], []).append(result)
        return named, launch


def milliseconds(results):
    return statistics.median(result["real_time"] for result in results) / 1e6


def worst(results):
    return f"worst frame {max(result['worst'] for result in results) * 1e3:.1f} ms"


def print_row(*cells):
    print("| " + " | ".join(cells) + " |", flush=True)


def print_heading(*cells):
    print()
    print_row(*cells)
    print_row(*["---"] * len(cells))


def compare(figure, measured, floor, unit, limit, note):
    verdict = "met" if measured <= limit * floor else "MISSED"
    amounts = f"{measured:.3g} {unit}", f"{floor:.3g} {unit}", f"{measured / floor:.2f}"
    print_row(figure, *amounts, f"{limit:g}, {verdict}", note)


def speed():
    print_heading("Figure", "Measured", "Floor", "Ratio", "Limit", "Note")
    late, _ = benchmark("late tycoon", "frameWithoutDrawing|bareRowUpdate")
    frames = late["frameWithoutDrawing"]
    rows, commits = (statistics.mean(result[counter] for result in frames) for counter in ("rows", "commits"))
    note = f"floor: its {rows:.2f} row updates, in {commits:.2f} commits; {worst(frames)}"
    compare("Late tycoon, not drawn", milliseconds(frames), rows * milliseconds(late["bareRowUpdate"]), "ms", 2, note)

    late, _ = benchmark("late tycoon", "upgrade|priceStepByStep")
    times = milliseconds(late["upgrade"]), milliseconds(late["priceStepByStep"])
    commits = statistics.mean(result["commits"] for result in late["upgrade"])
    note = f"floor: the price worked out step by step; {commits:.2f} commits each"
    compare("Upgrade at level 1000", *times, "ms", 0.1, note)

    peak = 0
    for scene in BUSY_SCENES:
        drawn, _ = benchmark(scene, "drawnFrame|fourBlendedQuads")
        times = milliseconds(drawn["drawnFrame"]), milliseconds(drawn["fourBlendedQuads"])
        compare(f"Drawn frame, {scene}", *times, "ms", 3, f"floor: four blended quads; {worst(drawn['drawnFrame'])}")
        peak = max(peak, benchmark(scene, "drawnFrame", 3)[1][1])

    launches = [(benchmark("late tycoon", "nothing")[1], run([BUILD / "prosperon_bare"])) for _ in range(REPETITIONS)]
    game, bare = (statistics.median(seconds for seconds, _ in side) * 1e3 for side in zip(*launches))
    compare("Launch to the first frame", game, bare, "ms", 3, "floor: a bare JVM and GL context")
    bare_peak = statistics.median(memory for _, (_, memory) in launches)
    compare("Peak memory", peak / MEGABYTE, bare_peak / MEGABYTE, "MB", 2, "the largest of the four scenes")


def print_endurance(figure, result):
    counted = "nodes", "actions", "bytes"
    before, after = ([result[f"{what} {when}"] for what in counted] for when in ("before", "after"))
    growth = after[2] / before[2] - 1
    holds = after[0] <= before[0] and after[1] <= before[1] and growth <= 0.05
    counts = (f"{before[index]:.0f} → {after[index]:.0f}" for index in (0, 1))
    memory = f"{before[2] / MEGABYTE:.0f} → {after[2] / MEGABYTE:.0f} MB ({growth:+.1%})"
    print_row(figure, *counts, memory, "met" if holds else "MISSED")


def endurance():
    print_heading("After", "Most nodes", "Most actions", "Memory", "No more, and within 5 %")
    trials = {f"An hour, {scene}": (scene, "anHour") for scene in BUSY_SCENES}
    trials |= {f"1000 openings, {name}": ("quiet town", f"aThousandOpenings/{name}/") for name in POP_UPS}
    # Nothing here is timed, so the trials may share the machine.
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for figure, (named, _) in zip(trials, pool.map(lambda trial: benchmark(*trial, 1), trials.values())):
            ((result,),) = named.values()
            print_endurance(figure, result)


def processor_share(process, seconds=4):
    def used():
        fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    time.sleep(1)
    before = used()
    time.sleep(seconds)
    return f"{(used() - before) / seconds:.1%}"


def minimised():
    """In a real window on a display of its own. Without a window manager, unmapping stands for minimising."""
    screen = ["Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24"]
    with subprocess.Popen(screen, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as display:
        variables = {**os.environ, "DISPLAY": ":" + display.stdout.readline().strip(), "SDL_AUDIODRIVER": "dummy"}
        with tempfile.TemporaryDirectory() as folder:
            command = [BUILD / "prosperon", *game_options(folder, "late tycoon")]
            with subprocess.Popen(command, env=variables, stdout=subprocess.DEVNULL) as game:
                shown = processor_share(game)
                subprocess.run(["xdotool", "search", "--class", "prosperon", "windowunmap"], env=variables, check=True)
                print_heading("Share of one core", "Shown", "Minimised")
                print_row("Late tycoon in a window", shown, processor_share(game))
                game.terminate()
        display.terminate()


KILOBYTE = 1024
DISK_BYTES = 16 * KILOBYTE * KILOBYTE
DISK_RUN_SECONDS = 600


def room(folder):
    disk = os.statvfs(folder)
    return disk.f_bavail * disk.f_frsize


def leave_room(folder, amount):
    """Fills the disk with a file of its own until about `amount` bytes are left."""
    with open(Path(folder, "filling"), "wb") as filling:
        left = max(room(folder) - amount, 0)
        while left > 0:
            try:
                left -= filling.write(bytes(min(left, 4096)))
                filling.flush()
            except OSError:
                break


def size_text(amount):
    return f"{amount / KILOBYTE:.0f} KB" if amount < KILOBYTE * KILOBYTE else f"{amount / KILOBYTE**2:.1f} MB"


def money(folder):
    with closing(sqlite3.connect(Path(folder, "scores.sqlite"))) as save:
        return int(save.execute("SELECT amount FROM resources WHERE resid = 2").fetchone()[0] or 0)


def shown_money(listing):
    """The money at the top of the tycoon screen: the highest of the amounts shown."""
    amounts = [node for node in json.loads(listing.read_text())["nodes"] if node.get("text", "").startswith("$")]
    return max(amounts, key=lambda node: node["box"][1])["text"]


def play_on_small_disk(room_at_launch, taken_after=None):
    """Plays the late tycoon for ten minutes in a script on a disk of its own, which has `room_at_launch` bytes free, or
    loses all but that much `taken_after` seconds into the run. Gives the room that was left, the money saved, the
    failures reported, the syncs of the run, and the money shown at the quit and at the next launch."""
    with tempfile.TemporaryDirectory() as outside:
        disk = Path(outside, "disk")
        disk.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK_BYTES}", "tmpfs", disk], check=True)
        try:
            data = disk / "data"
            data.mkdir()
            options = game_options(data, "late tycoon")
            # As a returning player's, with what the game writes beside the save at every launch.
            subprocess.run([BUILD / "prosperon", "--script", "-", *options], input="quit\n", text=True,
                           stdout=subprocess.DEVNULL, check=True)
            if taken_after is None:
                leave_room(disk, room_at_launch)
            syncs = Path(outside, "syncs")
            trace = ["strace", "-f", "-qq", "--seccomp-bpf", "-c", "-e", "trace=fsync,fdatasync", "-o", syncs]
            steps = [f"wait {DISK_RUN_SECONDS}", f"dump {Path(outside, 'quit.json')}", "quit"]
            if taken_after is not None:
                steps[0:1] = [f"wait {taken_after}", f"wait {DISK_RUN_SECONDS - taken_after}"]
            errors = Path(outside, "errors")
            command = [*trace, BUILD / "prosperon", "--script", "-", *options]
            room_left = room(disk)
            with errors.open("w") as error_file, subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                                   stderr=error_file, text=True) as game:
                for number, step in enumerate(steps):
                    game.stdin.write(step + "\n")
                    game.stdin.flush()
                    while (line := game.stdout.readline()) and line != "@ok\n":
                        pass
                    if number == 0 and taken_after is not None:
                        leave_room(disk, room_at_launch)
                        room_left = room(disk)
                game.stdin.close()
                game.stdout.read()
            if game.returncode != 0:
                sys.exit(errors.read_text())
            Path(disk, "filling").unlink(missing_ok=True)
            saved = money(data)
            again = Path(outside, "again.json")
            subprocess.run([BUILD / "prosperon", "--script", "-", *options], input=f"dump {again}\nquit\n", text=True,
                           stdout=subprocess.DEVNULL, check=True)
            counted = sum(int(line.split()[3]) for line in syncs.read_text().splitlines()
                          if line.split()[-1:] in (["fsync"], ["fdatasync"]))
            failures = len(errors.read_text().splitlines())
            return room_left, saved, failures, counted, shown_money(Path(outside, "quit.json")), shown_money(again)
        finally:
            subprocess.run(["umount", "--lazy", disk], check=True)


def disk():
    """The same ten minutes with ever less room on the disk, against the same with room to spare. Nothing here is
    timed, so the runs may share the machine."""
    if os.geteuid() != 0:
        print("\nThe figures of a nearly full disk need a disk of their own, which only root may mount.", file=sys.stderr)
        return
    rows = [("", 32 * KILOBYTE, None), ("", 64 * KILOBYTE, None), ("", 96 * KILOBYTE, None), ("", 400 * KILOBYTE, None),
            ("", 1400 * KILOBYTE, None), (", room to spare", DISK_BYTES, None), (", from 2 s into the run", 400 * KILOBYTE, 2)]
    with ThreadPoolExecutor(len(rows)) as pool:
        results = list(pool.map(lambda row: play_on_small_disk(*row[1:]), rows))
    spare = results[[note for note, _, _ in rows].index(", room to spare")][1]
    print_heading("Room at launch", "Saved", "Reported failures", "Syncs", "At the next launch")
    for (note, _, _), (room_left, saved, failures, syncs, at_quit, again) in zip(rows, results):
        shown = "the same amount" if at_quit == again else f"{again}, not {at_quit}"
        print_row(size_text(room_left) + note, f"{100 * saved / spare:.0f}%", str(failures or "none"), str(syncs), shown)


GROUPS = {group.__name__: group for group in (speed, endurance, minimised, disk)}
SUMMARIES = {
    speed: "frame, upgrade and launch times, and the peak memory",
    endurance: "nodes, actions and memory after an hour of play and after 1000 openings of each pop-up",
    minimised: "the share of a core that the game takes in a window, shown and minimised",
    disk: "what ten minutes of play save on a nearly full disk (as root)",
}


def print_help():
    print("usage: ./bench [GROUP...]")
    print("Measures the release build and prints each figure beside its floor: the groups named, or all of them.")
    print()
    width = max(map(len, GROUPS))
    for name, group in GROUPS.items():
        print(f"  {name:{width}}  {SUMMARIES[group]}")


if __name__ == "__main__":
    if {"--help", "-h"} & set(sys.argv[1:]):
        print_help()
        sys.exit()
    chosen = sys.argv[2:] or GROUPS
    if set(chosen) - set(GROUPS):
        sys.exit("the groups of figures are " + ", ".join(GROUPS))
    for group in chosen:
        GROUPS[group]()
