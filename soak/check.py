"""The soak run's invariants, checked against the database and the workstations' journals.

A journal line is "B seq action key value" when a step begins and "E seq outcome ms kind detail" when the
program answered: ok (told stored), refused (told not stored, another workstation came first), failed
(told not stored), unsure (told it may or may not be stored). A step begun and never ended (its workstation
was killed) counts as unsure.
"""
import collections
import glob
import os

import check_plant
from judging import LOST, NOT_STORED, PARTLY, PHANTOM, STORED, TWICE, UNSURE, Step, judge_steps, token


def read_journals(folder):
    steps = []
    for path in sorted(glob.glob(os.path.join(folder, "*.log"))):
        station = os.path.basename(path)[:-4]
        begun = {}
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if parts[0] == "B" and len(parts) >= 5:
                    begun[parts[1]] = parts[2:5]
                elif parts[0] == "E" and len(parts) >= 6 and parts[1] in begun:
                    action, key, value = begun.pop(parts[1])
                    steps.append(Step(station, int(parts[1]), action, key, value, parts[2], int(parts[3]), parts[4],
                                      parts[5] if len(parts) > 5 else ""))
        for seq, (action, key, value) in begun.items():
            steps.append(Step(station, int(seq), action, key, value, UNSURE, 0, "killed-mid-action", ""))
    return steps


class Verdict:
    def __init__(self):
        self.lines = []
        self.broken = []  # the names of the invariants that did not hold

    @property
    def failed(self):
        return bool(self.broken)

    def invariant(self, name, figure, held):
        self.lines.append("%-58s %10s  %s" % (name, figure, "held" if held else "BROKEN"))
        if not held:
            self.broken.append(name)

    def figure(self, name, figure):
        self.lines.append("%-58s %10s" % (name, figure))


def serial_range(text):
    first, _, last = text.partition(" - ")
    return int(first), int(last)


def count_rows(db, statement):
    """The rows of a statement whose last column is a count, as {the other columns (one, or a tuple): count}."""
    counts = {}
    for r in db(statement):
        key = r[0] if len(r) == 2 else tuple(r[:-1])
        counts[key] = counts.get(key, 0) + int(r[-1])
    return counts


def check(steps, db, verdict):
    """db(statement) returns the rows of a statement as lists of texts."""
    tally = collections.defaultdict(list)
    writes = [s for s in steps if s.action != "read"]

    deliveries = {r[0]: r for r in db("SELECT sorsz_intra, ID, db, levagott, IFNULL(kg, '') FROM beszallitasok "
                                      "WHERE sorsz_intra LIKE 'SOAK-%'")}
    batches = db("SELECT szallas, sorsz_intra, db, sorszam, datum FROM vagas WHERE sorsz_intra LIKE 'SOAK-%'")
    # Each step's rows are found by what it wrote: its delivery's identifier, its token (the batch's pens, the
    # listing line's locality, the gut batch's maker), an import's key in the codes of its lines.
    judge_steps("delivery", writes, count_rows(db, "SELECT sorsz_intra, COUNT(*) FROM beszallitasok WHERE "
                                                   "sorsz_intra LIKE 'SOAK-%' GROUP BY sorsz_intra"),
                lambda s: s.key, tally)
    judge_steps("handover", writes, collections.Counter((r[0], r[1], r[2]) for r in batches),
                lambda s: (token(s), s.key, s.value.split()[0]), tally)
    judge_steps("listing", writes, count_rows(db, "SELECT kcim, sorsz_intra, kdb, COUNT(*) FROM temp_kiir WHERE "
                                                  "sorsz_intra LIKE 'SOAK-%' GROUP BY 1, 2, 3"),
                lambda s: (token(s), s.key, s.value), tally)
    imported = {}
    for table in ("sajatvagas", "bervagas"):
        for key, count in count_rows(db, "SELECT SUBSTRING_INDEX(kod, '.', 2), COUNT(*) FROM %s WHERE kod LIKE "
                                         "'Rw%%' GROUP BY 1" % table).items():
            imported[(table, key)] = count
    judge_steps("register", writes, imported, lambda s: (s.value.split()[0], s.key), tally,
                wrote=lambda s: int(s.value.split()[1]))
    judge_steps("gut", writes, count_rows(db, "SELECT keszito, sorszam, COUNT(*) FROM belsorsz WHERE keszito LIKE "
                                              "'w%/%' GROUP BY 1, 2"),
                lambda s: (token(s), s.key), tally)

    # Weights: each delivery's weight is set by its own workstation only, so its stored value is the last one
    # that workstation was told stored, or one it was left unsure of after that; never one it was told failed.
    ids = {r[1]: r[4] for r in deliveries.values()}
    by_id = collections.defaultdict(list)
    for s in writes:
        if s.action == "weight":
            by_id[s.key].append(s)
    for delivery_id, history in by_id.items():
        history.sort(key=lambda s: s.seq)
        stored = ids.get(delivery_id, "")
        last_ok = max((i for i, s in enumerate(history) if s.outcome == STORED), default=-1)
        allowed = {history[last_ok].value} if last_ok >= 0 else {""}
        allowed |= {s.value for s in history[last_ok + 1:] if s.outcome == UNSURE}
        if stored not in allowed:
            refused = [s for s in history if s.value == stored and s.outcome in NOT_STORED]
            tally[PHANTOM if refused else LOST].append(refused[0] if refused else history[last_ok])

    plant = check_plant.check(writes, db, tally)

    told_stored = sum(1 for s in writes if s.outcome == STORED)
    told_not = sum(1 for s in writes if s.outcome in NOT_STORED)
    verdict.figure("steps (told stored / told not stored)",
                   "%d (%d / %d)" % (len(writes), told_stored, told_not))
    verdict.invariant("lost (told stored, not in the database)", len(tally[LOST]), not tally[LOST])
    verdict.invariant("phantom (told not stored, in the database)", len(tally[PHANTOM]), not tally[PHANTOM])
    verdict.invariant("stored twice (more rows than the step wrote)", len(tally[TWICE]), not tally[TWICE])
    registers = sum(1 for s in writes if s.action == "register")
    verdict.invariant("stored in part (register imports)", "%d/%d" % (len(tally[PARTLY]), registers),
                      not tally[PARTLY])
    for kind in (LOST, PHANTOM, TWICE, PARTLY):
        for s in tally[kind][:20]:
            verdict.figure("  %s: %s %s %s %s" % (kind, s.station, s.seq, s.action, s.key), s.value)
    verdict.figure("told 'may or may not be stored': stored / absent",
                   "%d / %d" % (len(tally["unsure stored"]), len(tally["unsure absent"])))
    for found in ("stored", "absent"):
        for s in tally["unsure " + found][:20]:
            verdict.figure("  unsure, found %s: %s %s %s %s (%s)" % (found, s.station, s.seq, s.action, s.key,
                                                                     s.kind), s.value)

    # The mark: a delivery whose batches add up to its count is fully slaughtered, and only a delivery whose
    # batches once reached its count is (batches are never deleted, so the sum never goes down).
    sums = collections.Counter()
    for r in batches:
        sums[r[1]] += int(r[2])
    wrong_marks = [k for k, r in deliveries.items()
                   if (sums[k] == int(r[2]) and r[3] != "Y") or (r[3] == "Y" and sums[k] < int(r[2]))]
    verdict.invariant("fully slaughtered exactly when batches reach count",
                      "%d/%d" % (len(deliveries) - len(wrong_marks), len(deliveries)), not wrong_marks)
    # Each stored batch was decided on the sum it saw: sorted by that sum, every batch saw exactly the batches
    # before it. Two batches stored on one sum is a handover that did not wait for the other.
    seen_of = {token(s): int(s.value.split()[1]) for s in writes if s.action == "handover"}
    chains = collections.defaultdict(list)
    for r in batches:
        chains[r[1]].append((seen_of.get(r[0], -1), int(r[2])))
    unchained = 0
    for chain in chains.values():
        total = 0
        for seen, count in sorted(chain):
            unchained += seen != total
            total += count
    verdict.invariant("batches stored on a sum another batch had changed", unchained, unchained == 0)
    over = sum(1 for k, r in deliveries.items() if sums[k] > int(r[2]))
    verdict.figure("deliveries over-handed (deliberately)", over)

    # Serial ranges: no two batches of one slaughter day share a number, whichever workstation recorded them
    # and however often it started again.
    ranges = collections.defaultdict(list)
    for r in batches:
        ranges[r[4]].append(serial_range(r[3]))
    overlaps = 0
    for spans in ranges.values():
        spans.sort()
        overlaps += sum(1 for a, b in zip(spans, spans[1:]) if b[0] <= a[1])
    verdict.invariant("overlapping serial ranges (day)", overlaps, overlaps == 0)

    orphans = db("SELECT COUNT(*) FROM vagas v LEFT JOIN beszallitasok b ON b.sorsz_intra = v.sorsz_intra "
                 "WHERE v.sorsz_intra LIKE 'SOAK-%' AND b.ID IS NULL")[0][0]
    verdict.invariant("orphan batches (no delivery)", orphans, orphans == "0")

    duplicates = db("SELECT COUNT(*) FROM (SELECT sorszam FROM belsorsz GROUP BY sorszam HAVING COUNT(*) > 1) d")[0][0]
    verdict.invariant("duplicate gut batch numbers", duplicates, duplicates == "0")

    for name, figure, held in plant:
        verdict.invariant(name, figure, held)
    return tally


def figures(steps, seconds, verdict):
    writes = [s for s in steps if s.action != "read"]
    verdict.figure("throughput (steps/s)", "%.1f" % (len(writes) / seconds if seconds else 0))
    by_action = collections.Counter(s.action for s in writes)
    verdict.figure("steps by kind", ", ".join("%s %d" % kv for kv in sorted(by_action.items())))
    errors = collections.Counter(s.kind for s in steps if s.outcome in ("failed", UNSURE))
    verdict.figure("errors by kind", ", ".join("%s %d" % kv for kv in sorted(errors.items())) or "0")
    for text in sorted({s.detail for s in steps if s.kind == "other"})[:5]:
        verdict.figure("  other: " + text[:100], "")
    refusals = collections.Counter(s.detail.split()[0] for s in steps if s.outcome == "refused")
    verdict.figure("refused (another workstation came first)", ", ".join("%s %d" % kv for kv in
                                                                       sorted(refusals.items())) or "0")
    done = [s for s in writes if s.outcome == STORED]
    if done:
        slowest = max(done, key=lambda s: s.ms)
        verdict.figure("slowest stored step", "%d ms (%s %s, %s)" % (slowest.ms, slowest.action, slowest.key,
                                                                         slowest.station))
