"""A step of a workstation's journal, and whether the database agrees with what the workstation was told: the rows
of each step counted both ways."""
import collections

Step = collections.namedtuple("Step", "station seq action key value outcome ms kind detail")
STORED = "ok"
NOT_STORED = ("refused", "failed")
UNSURE = "unsure"
# What the tally holds, besides the unsure steps by what was found of them.
LOST, PHANTOM, TWICE, PARTLY = "lost", "phantom", "twice", "partly"


def token(step):
    return "%s/%d" % (step.station, step.seq)


def judge(found, step, tally, wrote=1):
    """found: how many of the rows (or log lines) a step writes the database holds; wrote: how many it writes.
    A step told stored has exactly those, a step told not stored none, a step left unsure all of them or none."""
    if step.outcome in NOT_STORED:
        if found:
            tally[PHANTOM].append(step)
    elif found > wrote:
        tally[TWICE].append(step)
    elif 0 < found < wrote:
        tally[PARTLY].append(step)
    elif step.outcome == UNSURE:
        tally["unsure stored" if found else "unsure absent"].append(step)
    elif not found:
        tally[LOST].append(step)


def judge_steps(action, steps, found, key_of, tally, wrote=lambda step: 1):
    """Judges every step of one action by the rows found under its key (found: key -> rows), and counts the rows
    under a key that no step wrote as phantom."""
    keys = set()
    for s in steps:
        if s.action == action:
            keys.add(key_of(s))
            judge(found.get(key_of(s), 0), s, tally, wrote(s))
    for key in sorted(set(found) - keys, key=str):
        tally[PHANTOM].append(Step("?", 0, action, str(key), "", "none", 0, "", ""))
