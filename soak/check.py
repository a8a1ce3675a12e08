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
from judging import NOT_STORED, STORED, Step, judge, token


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
            steps.append(Step(station, int(seq), action, key, value, "unsure", 0, "killed-mid-action", ""))
    return steps


class Verdict:
    def __init__(self):
        self.lines = []
        self.failed = False

    def invariant(self, name, figure, held):
        self.lines.append("%-58s %10s  %s" % (name, figure, "held" if held else "BROKEN"))
        self.failed |= not held

    def figure(self, name, figure):
        self.lines.append("%-58s %10s" % (name, figure))


def serial_range(text):
    first, _, last = text.partition(" - ")
    return int(first), int(last)


def check(steps, db, verdict):
    """db(statement) returns the rows of a statement as lists of texts."""
    tally = collections.defaultdict(list)
    writes = [s for s in steps if s.action != "read"]

    deliveries = {r[0]: r for r in db("SELECT sorsz_intra, ID, db, levagott, IFNULL(kg, '') FROM beszallitasok "
                                      "WHERE sorsz_intra LIKE 'SOAK-%'")}
    batches = db("SELECT szallas, sorsz_intra, db, sorszam, datum FROM vagas WHERE sorsz_intra LIKE 'SOAK-%'")
    batch_by_token = {r[0]: r for r in batches}
    listed = {r[0] for r in db("SELECT kcim FROM temp_kiir WHERE sorsz_intra LIKE 'SOAK-%'")}
    imported = {}
    for table in ("sajatvagas", "bervagas"):
        for key, count in db("SELECT SUBSTRING_INDEX(kod, '.', 2), COUNT(*) FROM %s WHERE kod LIKE 'Rw%%' "
                             "GROUP BY 1" % table):
            imported[key] = imported.get(key, 0) + int(count)
    gut = {r[0]: r[1] for r in db("SELECT keszito, sorszam FROM belsorsz WHERE keszito LIKE 'w%/%'")}

    journaled_deliveries = set()
    for s in writes:
        if s.action == "delivery":
            journaled_deliveries.add(s.key)
            judge(s.key in deliveries, s, tally)
        elif s.action == "handover":
            row = batch_by_token.get(token(s))
            judge(row is not None and row[1] == s.key and row[2] == s.value.split()[0], s, tally)
        elif s.action == "listing":
            judge(token(s) in listed, s, tally)
        elif s.action == "register":
            judge(imported.get(s.key, 0) > 0, s, tally)
        elif s.action == "gut":
            judge(gut.get(token(s)) == s.key, s, tally)
    for key in set(deliveries) - journaled_deliveries:
        tally["phantom"].append(Step("?", 0, "delivery", key, "", "none", 0, "", ""))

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
        allowed |= {s.value for s in history[last_ok + 1:] if s.outcome == "unsure"}
        if stored not in allowed:
            refused = [s for s in history if s.value == stored and s.outcome in NOT_STORED]
            tally["phantom" if refused else "lost"].append(refused[0] if refused else history[last_ok])

    plant = check_plant.check(writes, db, tally)

    told_stored = sum(1 for s in writes if s.outcome == STORED)
    told_not = sum(1 for s in writes if s.outcome in NOT_STORED)
    verdict.figure("steps (told stored / told not stored)",
                   "%d (%d / %d)" % (len(writes), told_stored, told_not))
    verdict.invariant("lost (told stored, not in the database)", len(tally["lost"]), not tally["lost"])
    verdict.invariant("phantom (told not stored, in the database)", len(tally["phantom"]), not tally["phantom"])
    for kind in ("lost", "phantom"):
        for s in tally[kind][:20]:
            verdict.figure("  %s: %s %s %s %s" % (kind, s.station, s.seq, s.action, s.key), s.value)
    verdict.figure("told 'may or may not be stored': stored / absent",
                   "%d / %d" % (len(tally["unsure stored"]), len(tally["unsure absent"])))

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

    sizes = {s.key: int(s.value.split()[1]) for s in writes if s.action == "register"}
    partial = [k for k, n in imported.items() if k in sizes and n != sizes[k]]
    partial += [k for k in imported if k not in sizes]
    verdict.invariant("register imports partly stored",
                      "%d/%d" % (len(partial), len(sizes)), not partial)
    for name, figure, held in plant:
        verdict.invariant(name, figure, held)
    return tally


def figures(steps, seconds, verdict):
    writes = [s for s in steps if s.action != "read"]
    verdict.figure("throughput (steps/s)", "%.1f" % (len(writes) / seconds if seconds else 0))
    by_action = collections.Counter(s.action for s in writes)
    verdict.figure("steps by kind", ", ".join("%s %d" % kv for kv in sorted(by_action.items())))
    errors = collections.Counter(s.kind for s in steps if s.outcome in ("failed", "unsure"))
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
