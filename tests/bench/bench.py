"""Measures the release build against its budgets. Run it as ./check bench, on a machine that is otherwise idle."""
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scenarios"))
from game import BUILD, ENVIRONMENT, REPO, Game, edit_save

FRAME = 1 / 60
BUSY_FRAMES = 360
RING_FISH = 24
VETERAN = dict(level=40, coin=50_000_000, nMapMax=3, nEnterUiNum=5, bFirstSkill=0, help=0, bisFirstGoldEgg=1,
               FirstDoubleGun=1, playtime=20260310, daily=1)


def reference_ms():
    return float(subprocess.run([BUILD / "bench_reference"], env=ENVIRONMENT, capture_output=True, check=True).stdout)


def assets_without_splash(directory):
    baked = REPO / "build/assets"
    for name in ("teResEn", "fonts"):
        (directory / name).symlink_to(baked / name)
    scrambled = (baked / "billingInfo.krel").read_bytes()
    key = scrambled[4] ^ ord("<")
    flip = bytes(byte ^ key for byte in range(256))
    text = scrambled[4:].translate(flip).replace(b'<showLogo bool="true"', b'<showLogo bool="false"')
    (directory / "billingInfo.krel").write_bytes(scrambled[:4] + text.translate(flip))
    return directory


def launch_seconds():
    """As a player waits: every frame is drawn, and none takes less than a sixtieth of a second."""
    with tempfile.TemporaryDirectory() as home:
        assets = assets_without_splash(Path(home))
        start = time.perf_counter()
        game = Game(home, "--assets", assets)
        game("step 0")
        seconds = time.perf_counter() - start
        while not game.shows("btn_start.png"):
            seconds += max(FRAME, game("draw 1")["frame_ms"] / 1000)
        game.quit()
    return seconds


def fish_count(game):
    return sum(node.get("image", "").startswith("Fish_") for node in game.nodes())


def side_seats_are_taken(game):
    places = [node["box"][0] for node in game.nodes() if node.get("image", "").startswith("Fort_")]
    return any(-60 < x < 100 for x in places) and any(760 < x < 900 for x in places)


def busy_room(command, seed):
    """Runs the command in the last room during a ring burst; adds the memory in use, and whether all seats fired."""
    with tempfile.TemporaryDirectory() as home:
        Game(home).quit()
        edit_save(home, **VETERAN)
        game = Game(home, seed=seed)
        game.walk_to_room()
        game.seconds(180)
        game("down 0 480 400")
        before = fish_count(game)
        for _ in range(600):
            game.seconds(0.25)
            if (now := fish_count(game)) >= before + RING_FISH - 4:
                break
            before = now
        else:
            sys.exit("bench: no ring burst came")
        game.seconds(2)
        game("shot " + str(BUILD / "bench.png"))
        full_at_start = side_seats_are_taken(game)
        figures = {**game(f"{command} {BUSY_FRAMES}"), "fish": fish_count(game), "rss_mb": game("state")["rss_mb"],
                   "full": full_at_start and side_seats_are_taken(game)}
        game.quit()
    return figures


def main():
    seed = next(seed for seed in range(1, 20) if busy_room("step", seed)["full"])
    # The same seed gives the same frames every time; the machine's speed drifts, so the two take turns.
    rounds = [(reference_ms(), busy_room("draw", seed)) for _ in range(3)]
    reference = statistics.median(ms for ms, _ in rounds)
    drawn = {key: statistics.median(figures[key] for _, figures in rounds) for key in rounds[0][1]}
    logic = busy_room("step", seed)
    print(f"busy room: {drawn['fish']} fish, {drawn['frame_ms']:.2f} ms a frame; reference: {reference:.2f} ms\n")
    for name, value, budget in [
        ("drawn frame, against the reference", drawn["frame_ms"] / reference, 1.25),
        ("drawn frame, 99th percentile (ms)", drawn["frame_p99_ms"], 16.6),
        ("logic, mean (ms)", logic["logic_ms"], 0.25),
        ("logic, 99th percentile (ms)", logic["logic_p99_ms"], 1),
        ("draw calls", drawn["draw_calls"], 60),
        ("launch to title, without the splash (s)", launch_seconds(), 3),
        ("resident memory, JVM included (MB)", drawn["rss_mb"], 400),
    ]:
        print(f"{name:42}{value:8.3g}   at most {budget:<6}{'' if value <= budget else 'MISSED'}")


main()
