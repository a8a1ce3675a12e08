"""The soak run: a database of its own, N simulated workstations for a set time, faults on a schedule, then the
invariants against the database and the journals (check.py). Started by scripts/soak; see docs/reliability.md.
"""
import argparse
import datetime as dt
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time

import check
import servers

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The statements a cut falls on before they reach the server: inside the handover, the gut issue and closing, the
# import, the fault's completion and log, at their commits, and the changes sent alone.
CUT_AT = ["INSERT INTO vagas", "UPDATE beszallitasok SET levagott", "COMMIT", "INSERT INTO belsorsz",
          "UPDATE belsor SET", "INSERT INTO sajatvagas", "INSERT INTO bervagas", "INSERT INTO temp_kiir",
          "UPDATE beszallitasok SET kg", "INSERT INTO beszallitasok", "FOR UPDATE", "INSERT INTO beltetel",
          "UPDATE belsorsz SET lezarva", "INSERT INTO karbantartas", "UPDATE karbantartas SET", "INSERT INTO chatdb"]
# The statements a cut lets run and then loses the answer of, so the change is made and the program is never told:
# a transaction's COMMIT (half the time), or a change sent alone.
ANSWER_LOST_AT = ["INSERT INTO beszallitasok", "UPDATE beszallitasok SET kg", "INSERT INTO beltetel",
                  "INSERT INTO karbantartas", "INSERT INTO chatdb"]


def say(text):
    print("[%6.1f s] %s" % (time.monotonic() - START, text), flush=True)


START = time.monotonic()


class Proxy:
    """tests/support/cutting_proxy.py in front of one server: cuts a connection at a chosen statement, before it
    reaches the server or after it ran."""

    def __init__(self, target_port):
        self.process = subprocess.Popen([sys.executable, os.path.join(TOP, "tests/support/cutting_proxy.py"),
                                         str(target_port)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline())
        self.cuts = {"cut": 0, "cut answer": 0}
        threading.Thread(target=self._count, daemon=True).start()

    def _count(self):
        for line in self.process.stdout:
            if line.strip() in self.cuts:
                self.cuts[line.strip()] += 1

    def cut(self, text, answer):
        self.process.stdin.write("%s %s\n" % ("cut-answer" if answer else "cut", text))
        self.process.stdin.flush()

    def close(self):
        self.process.kill()
        self.process.wait()


class Stations:
    """The simulated workstations, each a process of its own with its journal."""

    def __init__(self, binary, folder, env_for, until):
        self.binary, self.folder, self.env_for, self.until = binary, folder, env_for, until
        self.running = {}
        self.count = 0

    def start(self, name):
        self.count += 1
        seconds = max(1.0, self.until - time.monotonic())
        self.running[name] = subprocess.Popen(
            [self.binary, name, os.path.join(self.folder, name + ".log"), "%.1f" % seconds,
             str(random.randrange(1, 2 ** 31))], env=self.env_for(self.count))

    def kill_one_mid_action(self):
        """SIGKILL a workstation whose journal shows a step begun and not ended; it is started again as a new
        workstation (a form opened afresh), with a journal of its own."""
        name = random.choice(sorted(self.running))
        journal = os.path.join(self.folder, name + ".log")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with open(journal, "rb") as f:
                lines = f.read().splitlines()
            if lines and lines[-1].startswith(b"B\t"):
                self.running[name].send_signal(signal.SIGKILL)
                break
            time.sleep(0.001)
        else:
            self.running[name].send_signal(signal.SIGKILL)
        self.running.pop(name).wait()
        self.start(name + "k")
        return name, lines[-1].decode("utf-8", "replace").split("\t")[2] if lines else "?"

    def wait(self, grace):
        stuck = 0
        for name, process in self.running.items():
            try:
                process.wait(timeout=max(1.0, self.until + grace - time.monotonic()))
            except subprocess.TimeoutExpired:
                stuck += 1
                process.kill()
                process.wait()
        return stuck


def schedule(seconds, restarts, kills, cuts):
    """(time, fault) pairs spread over the run, leaving its last fifth quiet for the workstations to catch up."""
    events = [(seconds * (i + 1) / (restarts + 1) * 0.8, "restart") for i in range(restarts)]
    events += [(seconds * (i + 0.5) / max(kills, 1) * 0.8, "kill-sessions") for i in range(kills)]
    # Every other cut lets its statement run and loses the answer.
    events += [(seconds * (i + 0.3) / max(cuts, 1) * 0.8, "cut-answer" if i % 2 else "cut") for i in range(cuts)]
    events.append((seconds * 0.55, "sigkill"))
    return sorted(events)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--workstations", type=int, default=8)
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--years", type=int, default=1, help="years of demo data loaded first (0: none)")
    parser.add_argument("--restarts", type=int, default=2, help="server restarts (on a cluster: a node stopped "
                                                                "and started)")
    parser.add_argument("--kills", type=int, default=3, help="rounds of sessions killed from the server")
    parser.add_argument("--cuts", type=int, default=12, help="connections cut by the proxy at a statement (every "
                                                            "other one after the statement ran)")
    parser.add_argument("--cluster", action="store_true", help="a three-node Galera cluster instead of one server")
    parser.add_argument("--dir", help="keep the server and the journals here (default: a temporary folder, "
                                      "removed after a run that holds)")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    random.seed(args.seed)
    seconds = args.minutes * 60
    binary = os.path.join(os.environ.get("VP_BUILD_DIR", os.path.join(TOP, "build")), "soak", "soak_workstation")
    if not os.access(binary, os.X_OK):
        sys.exit("%s is missing: build first (scripts/build)" % binary)
    folder = args.dir or tempfile.mkdtemp(prefix="vp-soak.")
    journals = os.path.join(folder, "journals")
    os.makedirs(journals, exist_ok=True)

    server = servers.Cluster(folder) if args.cluster else servers.Single(folder)
    verdict = check.Verdict()
    proxies = []
    try:
        say("starting %s in %s" % (server.describe(), folder))
        server.start()
        server.load(args.years, (dt.date.today() - dt.timedelta(days=1)).isoformat())
        proxies = [Proxy(port) for port in server.ports()]
        account = server.workstation_account()

        def env_for(n):
            env = dict(os.environ)
            # Workstations take the nodes (proxies) in turn.
            env.update({"VP_SOAK_DB_HOST": "127.0.0.1", "VP_SOAK_DB_PORT": str(proxies[n % len(proxies)].port),
                        "VP_SOAK_DB_USER": account[0], "VP_SOAK_DB_PASSWORD": account[1],
                        "VP_SOAK_DB_NAME": "vezerlopult"})
            return env

        began = time.monotonic()
        stations = Stations(binary, journals, env_for, began + seconds)
        for i in range(args.workstations):
            stations.start("w%d" % (i + 1))
        say("%d workstations for %.0f s" % (args.workstations, seconds))
        for at, fault in schedule(seconds, args.restarts, args.kills, args.cuts):
            time.sleep(max(0.0, began + at - time.monotonic()))
            if fault == "restart":
                say("%s: %.1f s" % server.restart_one())
            elif fault == "kill-sessions":
                say("sessions killed on the server: %d" % server.kill_sessions(2))
            elif fault == "cut":
                text = random.choice(CUT_AT)
                random.choice(proxies).cut(text, answer=False)
                say("proxy armed to cut before %r" % text)
            elif fault == "cut-answer":
                text = random.choice(["COMMIT", random.choice(ANSWER_LOST_AT)])
                random.choice(proxies).cut(text, answer=True)
                say("proxy armed to lose the answer to %r" % text)
            elif fault == "sigkill":
                say("workstation %s killed with SIGKILL in a step of %s" % stations.kill_one_mid_action())
        stuck = stations.wait(grace=60)
        elapsed = time.monotonic() - began
        say("workstations done; checking")
        server.settle()
        steps = check.read_journals(journals)
        check.check(steps, server.rows, verdict)
        verdict.figure("connections cut: before the statement / its answer lost",
                       "%d / %d" % (sum(p.cuts["cut"] for p in proxies), sum(p.cuts["cut answer"] for p in proxies)))
        verdict.invariant("workstations that did not stop in time", stuck, stuck == 0)
        check.figures(steps, elapsed, verdict)
    finally:
        for p in proxies:
            p.close()
        server.stop()
    print()
    print("\n".join(verdict.lines))
    print()
    if verdict.failed:
        print("INVARIANT BROKEN; server and journals kept in %s" % folder)
        return 1
    if not args.dir:
        subprocess.run(["rm", "-rf", folder])
    return 0


if __name__ == "__main__":
    sys.exit(main())
