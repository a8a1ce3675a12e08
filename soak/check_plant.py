"""The soak run's invariants of the plant beside the slaughter line: gut days and closing, faults, their
completion and action logs, messages."""
import collections
import re

from judging import LOST, NOT_STORED, PHANTOM, STORED, TWICE, UNSURE, Step, judge_steps, token


def check_gut(writes, db, tally, held):
    days = collections.Counter((r[0], r[1]) for r in db(
        "SELECT sorszam, tdatum FROM beltetel WHERE sorszam IN (SELECT sorszam FROM belsorsz "
        "WHERE tartalom = 'SOAK-gyomor')"))
    # A day may be recorded against a batch more than once, and a row does not say which step wrote it: the
    # stored rows of a batch and day lie between the steps told stored and those plus the unsure ones.
    told = collections.defaultdict(list)
    for s in writes:
        if s.action == "gutday":
            told[(s.key, s.value)].append(s)
    for pair, steps in told.items():
        ok = [s for s in steps if s.outcome == STORED]
        unsure = [s for s in steps if s.outcome == UNSURE]
        refused = [s for s in steps if s.outcome in NOT_STORED]
        stored = days[pair]
        kept = max(0, min(len(unsure), stored - len(ok)))
        tally["unsure stored"].extend(unsure[:kept])
        tally["unsure absent"].extend(unsure[kept:])
        if stored < len(ok):
            tally[LOST].extend(ok[:len(ok) - stored])
        elif stored > len(ok) + len(unsure):
            extra = stored - len(ok) - len(unsure)
            # More rows than steps that may have stored one: a step told not stored wrote one, or one wrote twice.
            tally[PHANTOM].extend(refused[:extra])
            tally[TWICE].extend((ok + unsure)[:extra - len(refused[:extra])])
    for pair in set(days) - set(told):
        tally[PHANTOM].append(Step("?", 0, "gutday", pair[0], pair[1], "none", 0, "", ""))

    # A closing writes its quantity, drawn for the step, on the batch it closes.
    closed = collections.Counter((r[0], r[1]) for r in db(
        "SELECT sorszam, db FROM belsorsz WHERE tartalom = 'SOAK-gyomor' AND lezarva <> ''"))
    judge_steps("gutclose", writes, closed, lambda s: (s.key, s.value), tally)
    closes = [s for s in writes if s.action == "gutclose"]
    closed_ok = collections.Counter(s.key for s in closes if s.outcome == STORED)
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
    judge_steps("fault", writes, collections.Counter(r[1].split(" ")[1] for r in faults), token, tally)
    judge_steps("completion", writes, collections.Counter((r[0], r[2]) for r in faults if r[2]),
                lambda s: (s.key, token(s)), tally)
    # Each saved log holds the line of every save before it; a line is found by its start (the client writes a
    # line break inside a value as a backslash and "n").
    lines = collections.Counter((r[0], line) for r in faults for line in re.findall(r"-> SOAK (\S+)", r[3]))
    judge_steps("actionlog", writes, lines, lambda s: (s.key, token(s)), tally)
    completed = collections.Counter(s.key for s in writes if s.action == "completion" and s.outcome == STORED)
    twice = sum(1 for n in completed.values() if n > 1)
    held.append(("faults told completed on two workstations", twice, twice == 0))


def check_messages(writes, db, tally):
    sent = collections.Counter(r[0][3:] for r in db("SELECT message FROM chatdb WHERE message LIKE '@  w%/%'"))
    judge_steps("message", writes, sent, token, tally)


def check(writes, db, tally):
    """Adds the lost, phantom and twice stored steps to the tally; returns the invariants of their own as (name,
    figure, held)."""
    held = []
    check_gut(writes, db, tally, held)
    check_faults(writes, db, tally, held)
    check_messages(writes, db, tally)
    return held
