#!/usr/bin/python3
"""The soak run's checker on planted defects: a small journal of two workstations and the rows it wrote, checked
clean and then with one defect planted at a time, in the journal or in the database. Every defect must break
exactly the invariants it names, and the clean one none.

    check_planted.py     on the test server of ./test (VP_TEST_DB_HOST, _PORT, _USER, _PASSWORD)
"""
import os
import subprocess
import sys
import tempfile

import check

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATABASE = "vpt_soak_planted"
DAY, OTHER_DAY = "2026-01-05", "2026-01-06"

# The invariants, by the names the checker prints.
LOST = "lost (told stored, not in the database)"
PHANTOM = "phantom (told not stored, in the database)"
TWICE = "stored twice (more rows than the step wrote)"
PARTLY = "stored in part (register imports)"
MARK = "fully slaughtered exactly when batches reach count"
CHANGED_SUM = "batches stored on a sum another batch had changed"
OVERLAP = "overlapping serial ranges (day)"
ORPHAN = "orphan batches (no delivery)"
GUT_NUMBER = "duplicate gut batch numbers"
CLOSED_TWICE = "gut batches told closed on two workstations"
LABEL_DAY = "days of a closed gut batch missing from its label"
COMPLETED_TWICE = "faults told completed on two workstations"


def step(seq, action, key="", value="", outcome="ok", kind="", detail=""):
    """A step's journal lines; outcome None leaves it begun and never ended (its workstation was killed)."""
    begun = "B\t%d\t%s\t%s\t%s\n" % (seq, action, key, value)
    return begun if outcome is None else begun + "E\t%d\t%s\t0\t%s\t%s\n" % (seq, outcome, kind, detail)


def batch(token, delivery, count, serials, day=DAY):
    return ("INSERT INTO vagas (datum, sorsz_intra, db, szallas, sorszam) VALUES ('%s', '%s', %d, '%s', '%s')"
            % (day, delivery, count, token, serials))


def delivery(row_id, identifier, count, mark="N", kg="NULL"):
    return ("INSERT INTO beszallitasok (ID, datum, ora, db, sorsz_intra, levagott, kg) VALUES (%d, '%s', 7, %d, "
            "'%s', '%s', %s)" % (row_id, DAY, count, identifier, mark, kg))


def gut_batch(number, maker, closed="", quantity=""):
    return ("INSERT INTO belsorsz (sorszam, tartalom, keszito, lezarva, db) VALUES ('%s', 'SOAK-gyomor', '%s', '%s', "
            "'%s')" % (number, maker, closed, quantity))


def register_lines(table, key, numbers):
    return ["INSERT INTO %s (kod) VALUES ('%s.%d')" % (table, key, n) for n in numbers]


def fault(row_id, token, completed_by="", log=""):
    return ("INSERT INTO karbantartas (ID, hiba, ldatum, lezarva, muvelet) VALUES (%d, 'SOAK %s szivárog a szelep', "
            "'%s', '%s', '%s')" % (row_id, token, DAY if completed_by else "", completed_by, log))


def message(token):
    return "INSERT INTO chatdb (sender, receiver, message) VALUES ('w', 'w1', '@  %s')" % token


# Two workstations' day: deliveries, handovers (one of them refused, one failed), a listing line, register imports,
# a weight, a gut batch issued, a day recorded and the batch closed, a fault reported, completed and logged,
# messages; one step left unsure and stored, one unsure and absent, one killed mid-step.
CLEAN_JOURNALS = {
    "w1": [step(1, "delivery", "SOAK-w1-1", "40", detail="1"),
           step(2, "delivery", "SOAK-w1-2", "20", detail="2"),
           step(3, "handover", "SOAK-w1-1", "20 0", detail="1 - 20 "),
           step(4, "handover", "SOAK-w1-1", "20 20", detail="21 - 40 marked"),
           step(5, "handover", "SOAK-w1-2", "5 0", "failed", "lost-in-transaction"),
           step(6, "listing", "SOAK-w1-2", "5"),
           step(7, "register", "Rw1.1", "sajatvagas 3"),
           step(8, "weight", "2", "1001.00"),
           step(9, "gut", "500", detail="501"),
           step(10, "gutday", "500", DAY),
           step(11, "gutclose", "500", "123456789", detail=DAY),
           step(12, "fault"),
           step(13, "completion", "1"),
           step(14, "actionlog", "1"),
           step(15, "message"),
           step(16, "message", outcome="unsure", kind="lost-during-change"),
           step(17, "delivery", "SOAK-w1-3", "10", outcome=None)],
    "w2": [step(1, "handover", "SOAK-w1-2", "5 0", detail="41 - 45 "),
           step(2, "handover", "SOAK-w1-2", "5 0", "refused", detail="changed 5"),
           step(3, "completion", "1", outcome="refused", detail="completed"),
           step(4, "gutclose", "500", "222222222", "refused", detail="closed"),
           step(5, "register", "Rw2.1", "bervagas 2", "unsure", "lost-at-commit"),
           step(6, "listing", "SOAK-w1-2", "3", "failed", "unreachable"),
           step(7, "message", outcome="unsure", kind="lost-during-change")],
}
CLEAN_ROWS = [
    delivery(1, "SOAK-w1-1", 40, "Y"),
    delivery(2, "SOAK-w1-2", 20, kg="1001.00"),
    batch("w1/3", "SOAK-w1-1", 20, "1 - 20"),
    batch("w1/4", "SOAK-w1-1", 20, "21 - 40"),
    batch("w2/1", "SOAK-w1-2", 5, "41 - 45"),
    "INSERT INTO temp_kiir (kcim, sorsz_intra, kdb, sorszam) VALUES ('w1/6', 'SOAK-w1-2', 5, '1 - 5')",
    *register_lines("sajatvagas", "Rw1.1", (1, 2, 3)),
    *register_lines("bervagas", "Rw2.1", (1, 2)),
    gut_batch("500", "w1/9", DAY, "123456789"),
    "INSERT INTO beltetel (sorszam, tdatum) VALUES ('500', '%s')" % DAY,
    fault(1, "w1/12", "w1/13", "2026. 01. 05. -> SOAK w1/14 ()"),
    message("w1/15"),
    message("w1/16"),
]

# (the defect, steps added to a workstation's journal, statements run on the clean rows, the invariants broken)
PLANTED = [
    ("a handover told stored, no batch row", {"w1": [step(18, "handover", "SOAK-w1-2", "5 5")]}, [], {LOST}),
    ("two desks both stored 40 of 40 on sum 0",
     {"w1": [step(18, "delivery", "SOAK-w1-4", "40"), step(19, "handover", "SOAK-w1-4", "40 0")],
      "w2": [step(8, "handover", "SOAK-w1-4", "40 0")]},
     [delivery(3, "SOAK-w1-4", 40, "Y"), batch("w1/19", "SOAK-w1-4", 40, "46 - 85"),
      batch("w2/8", "SOAK-w1-4", 40, "86 - 125")], {CHANGED_SUM}),
    ("one handover step, two batch rows", {}, [batch("w1/3", "SOAK-w1-1", 20, "46 - 65")], {TWICE, CHANGED_SUM}),
    ("a handover told failed, batch stored", {"w1": [step(18, "handover", "SOAK-w1-2", "5 5", "failed", "other")]},
     [batch("w1/18", "SOAK-w1-2", 5, "46 - 50")], {PHANTOM}),
    ("a batch row no step wrote", {}, [batch("w9/1", "SOAK-w1-2", 5, "46 - 50")], {PHANTOM, CHANGED_SUM}),
    ("mark 'Y' with 5 of 20", {}, ["UPDATE beszallitasok SET levagott = 'Y' WHERE ID = 2"], {MARK}),
    ("mark 'N' with 40 of 40", {}, ["UPDATE beszallitasok SET levagott = 'N' WHERE ID = 1"], {MARK}),
    ("serial ranges of one day overlapping", {}, ["UPDATE vagas SET sorszam = '15 - 34' WHERE szallas = 'w1/4'"],
     {OVERLAP}),
    ("a batch of a delivery not stored",
     {"w1": [step(18, "delivery", "SOAK-w1-5", "10", "failed", "unreachable"),
             step(19, "handover", "SOAK-w1-5", "10 0")]},
     [batch("w1/19", "SOAK-w1-5", 10, "46 - 55")], {ORPHAN}),
    ("a delivery stored twice by one step", {}, [delivery(3, "SOAK-w1-1", 40, "Y")], {TWICE}),
    ("a delivery told failed, stored", {"w2": [step(8, "delivery", "SOAK-w2-1", "10", "failed", "other")]},
     [delivery(3, "SOAK-w2-1", 10)], {PHANTOM}),
    ("a delivery told stored, absent", {"w2": [step(8, "delivery", "SOAK-w2-1", "10")]}, [], {LOST}),
    ("a daily-listing line stored twice", {},
     ["INSERT INTO temp_kiir (kcim, sorsz_intra, kdb, sorszam) VALUES ('w1/6', 'SOAK-w1-2', 5, '6 - 10')"], {TWICE}),
    ("a daily-listing line told failed, stored", {},
     ["INSERT INTO temp_kiir (kcim, sorsz_intra, kdb, sorszam) VALUES ('w2/6', 'SOAK-w1-2', 3, '6 - 8')"], {PHANTOM}),
    ("a register import stored in part", {}, ["DELETE FROM sajatvagas WHERE kod = 'Rw1.1.2'"], {PARTLY}),
    ("a register import stored twice", {}, register_lines("sajatvagas", "Rw1.1", (1, 2, 3)), {TWICE}),
    ("a weight told stored, another one stands", {}, ["UPDATE beszallitasok SET kg = 1002.00 WHERE ID = 2"], {LOST}),
    ("a gut batch issued twice by one step", {}, [gut_batch("500", "w1/9")], {TWICE, GUT_NUMBER}),
    ("two steps issued one gut number", {"w2": [step(8, "gut", "500", detail="501")]}, [gut_batch("500", "w2/8")],
     {GUT_NUMBER}),
    ("a gut day told stored, absent", {}, ["DELETE FROM beltetel"], {LOST}),
    ("a gut day stored twice", {}, ["INSERT INTO beltetel (sorszam, tdatum) VALUES ('500', '%s')" % DAY],
     {TWICE, LABEL_DAY}),
    ("a gut batch told closed on two workstations",
     {"w2": [step(8, "gutclose", "500", "333333333", detail=DAY)]}, [], {CLOSED_TWICE, LOST}),
    ("a day of a closed batch missing from its label", {"w2": [step(8, "gutday", "500", OTHER_DAY)]},
     ["INSERT INTO beltetel (sorszam, tdatum) VALUES ('500', '%s')" % OTHER_DAY], {LABEL_DAY}),
    ("a fault report stored twice", {}, [fault(2, "w1/12")], {TWICE}),
    ("a fault completion told done on two workstations", {"w2": [step(8, "completion", "1")]}, [],
     {COMPLETED_TWICE, LOST}),
    ("an action-log line written over", {}, ["UPDATE karbantartas SET muvelet = '' WHERE ID = 1"], {LOST}),
    ("an action-log line stored twice", {},
     ["UPDATE karbantartas SET muvelet = CONCAT(muvelet, '\\r\\n', muvelet) WHERE ID = 1"], {TWICE}),
    ("a message told sent, absent", {"w1": [step(18, "message")]}, [], {LOST}),
    ("a message stored twice", {}, [message("w1/15")], {TWICE}),
    ("a message left unsure, stored twice", {}, [message("w1/16")], {TWICE}),
    ("a message told failed, stored", {"w2": [step(8, "message", outcome="failed", kind="other")]},
     [message("w2/8")], {PHANTOM}),
]
TABLES = ("beszallitasok", "vagas", "temp_kiir", "sajatvagas", "bervagas", "belsorsz", "beltetel", "karbantartas",
          "chatdb")


class TestServer:
    """The mariadb client on the test server of ./test, as the administrator; one client process answers every
    statement of the checker, so the cases take seconds."""

    END = "-- end of the answer --"

    def __init__(self, folder):
        options = os.path.join(folder, "client.cnf")
        with open(options, "w", encoding="utf-8") as f:
            f.write("[client]\nhost=%s\nport=%s\nuser=%s\npassword=%s\n" % tuple(
                os.environ[name] for name in ("VP_TEST_DB_HOST", "VP_TEST_DB_PORT", "VP_TEST_DB_USER",
                                              "VP_TEST_DB_PASSWORD")))
        self.client = ["mariadb", "--defaults-extra-file=" + options]
        self.session = None

    def run(self, args, stdin=None):
        subprocess.run(self.client + args, input=stdin, check=True, capture_output=True)

    def open(self):
        # Batch mode, flushed after every statement; a failing statement ends the client, and rows() says so.
        self.session = subprocess.Popen(self.client + ["-N", "-B", "--unbuffered", DATABASE], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def rows(self, statement):
        """The rows of statements (the last one's), as lists of texts, as servers.rows_of reads them."""
        self.session.stdin.write(("%s;\nSELECT '%s';\n" % (statement, self.END)).encode("utf-8"))
        self.session.stdin.flush()
        rows = []
        # Bytes, split at line feeds only: a carriage return inside a value comes as it is.
        for line in self.session.stdout:
            text = line.decode("utf-8").rstrip("\n")
            if text == self.END:
                return rows
            rows.append(text.split("\t"))
        raise RuntimeError("the mariadb client ended: %s" % self.session.stderr.read().decode("utf-8", "replace"))

    def close(self):
        self.session.stdin.close()
        self.session.wait()


def verdict_of(server, folder, journals, statements):
    """Writes the journals and the rows, then checks them: the invariants broken and the checker's report."""
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    for station, lines in journals.items():
        with open(os.path.join(folder, station + ".log"), "w", encoding="utf-8") as f:
            f.write("".join(lines))
    server.rows(";\n".join(["DELETE FROM %s" % table for table in TABLES] + CLEAN_ROWS + statements))
    verdict = check.Verdict()
    check.check(check.read_journals(folder), server.rows, verdict)
    return set(verdict.broken), verdict.lines


def main():
    with tempfile.TemporaryDirectory() as tmp:
        server = TestServer(tmp)
        server.run(["-e", "DROP DATABASE IF EXISTS %s; CREATE DATABASE %s CHARACTER SET utf8mb4 COLLATE "
                          "utf8mb4_hungarian_ci" % (DATABASE, DATABASE)])
        schema = subprocess.run([os.path.join(TOP, "scripts", "load-schema")], check=True, capture_output=True).stdout
        server.run([DATABASE], stdin=schema)
        server.open()
        journals = os.path.join(tmp, "journals")
        os.mkdir(journals)
        failures = 0
        for defect, added, statements, expected in [("none (clean)", {}, [], set())] + PLANTED:
            planted = {station: lines + added.get(station, []) for station, lines in CLEAN_JOURNALS.items()}
            broken, report = verdict_of(server, journals, planted, statements)
            if broken == expected:
                print("%-52s reported: %s" % (defect, ", ".join(sorted(broken)) or "nothing"))
                continue
            failures += 1
            print("%s: expected %s, the checker reported %s" % (defect, sorted(expected) or "nothing",
                                                                sorted(broken) or "nothing"))
            print("\n".join("    " + line for line in report))
        server.close()
        server.run(["-e", "DROP DATABASE %s" % DATABASE])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
