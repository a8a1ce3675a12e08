"""The soak run's invariants of the plant beside the slaughter line: gut days and closing, faults, their
completion and action logs, messages."""
import collections
import re

from judging import NOT_STORED, STORED, Step, judge, token


def check_gut(writes, db, tally, held):
    days = collections.Counter((r[0], r[1]) for r in db(
        "SELECT t.sorszam, t.tdatum FROM beltetel t JOIN belsorsz b ON b.sorszam = t.sorszam "
        "WHERE b.tartalom = 'SOAK-gyomor'"))
    # A day may be recorded against a batch more than once: the stored rows of a batch and day lie between the
    # steps told stored and those plus the unsure ones.
    told = collections.defaultdict(list)
    for s in writes:
        if s.action == "gutday":
            told[(s.key, s.value)].append(s)
    for pair, steps in told.items():
        ok = [s for s in steps if s.outcome == STORED]
        unsure = [s for s in steps if s.outcome == "unsure"]
        stored = days[pair]
        kept = max(0, min(len(unsure), stored - len(ok)))
        tally["unsure stored"].extend(unsure[:kept])
        tally["unsure absent"].extend(unsure[kept:])
        if stored < len(ok):
            tally["lost"].extend(ok[:len(ok) - stored])
        elif stored > len(ok) + len(unsure):
            refused = [s for s in steps if s.outcome in NOT_STORED]
            tally["phantom"].extend(refused[:stored - len(ok) - len(unsure)])
    for pair in set(days) - set(told):
        tally["phantom"].append(Step("?", 0, "gutday", pair[0], pair[1], "none", 0, "", ""))

    batches = {r[0]: r for r in db("SELECT sorszam, lezarva, db FROM belsorsz WHERE tartalom = 'SOAK-gyomor'")}
    closes = [s for s in writes if s.action == "gutclose"]
    closed_ok = collections.Counter(s.key for s in closes if s.outcome == STORED)
    for s in closes:
        row = batches.get(s.key)
        judge(row is not None and row[1] != "" and row[2] == s.value, s, tally)
    twice = sum(1 for n in closed_ok.values() if n > 1)
    held.append(("gut batches told closed on two workstations", twice, twice == 0))

    # The label printed at the close lists every day the batch holds: a day told stored never goes missing
    # from the label of a batch closed at the same moment.
    missing = 0
    for s in closes:
        listed = s.detail
        if s.outcome != STORED or listed == "?":
            continue
        on_label = collections.Counter(d for d in listed.split(", ") if d)
        stored_days = collections.Counter({d: n for (b, d), n in days.items() if b == s.key})
        missing += sum((stored_days - on_label).values())
    held.append(("days of a closed gut batch missing from its label", missing, missing == 0))


def check_faults(writes, db, tally, held):
    faults = db("SELECT ID, hiba, lezarva, muvelet FROM karbantartas WHERE hiba LIKE 'SOAK %'")
    reported = {r[1].split(" ")[1] for r in faults}
    by_id = {r[0]: r for r in faults}
    for s in writes:
        if s.action == "fault":
            judge(token(s) in reported, s, tally)
        elif s.action == "completion":
            judge(s.key in by_id and by_id[s.key][2] == token(s), s, tally)
        elif s.action == "actionlog":
            # The client writes a line break inside a value as a backslash and "n": lines are found by their start.
            logged = set(re.findall(r"-> SOAK (\S+)", by_id[s.key][3])) if s.key in by_id else set()
            judge(token(s) in logged, s, tally)
    completed = collections.Counter(s.key for s in writes if s.action == "completion" and s.outcome == STORED)
    twice = sum(1 for n in completed.values() if n > 1)
    held.append(("faults told completed on two workstations", twice, twice == 0))


def check_messages(writes, db, tally):
    sent = {r[0][3:] for r in db("SELECT message FROM chatdb WHERE message LIKE '@  w%/%'")}
    for s in writes:
        if s.action == "message":
            judge(token(s) in sent, s, tally)


def check(writes, db, tally):
    """Adds the lost and phantom steps to the tally; returns the invariants of their own as (name, figure,
    held)."""
    held = []
    check_gut(writes, db, tally, held)
    check_faults(writes, db, tally, held)
    check_messages(writes, db, tally)
    return held
