"""A step of a workstation's journal, and whether the database agrees with what the workstation was told."""
import collections

Step = collections.namedtuple("Step", "station seq action key value outcome ms kind detail")
STORED = "ok"
NOT_STORED = ("refused", "failed")


def token(step):
    return "%s/%d" % (step.station, step.seq)


def judge(stored, step, tally):
    """stored: whether the database holds what the step wrote. Counts lost and phantom steps."""
    if step.outcome == STORED and not stored:
        tally["lost"].append(step)
    elif step.outcome in NOT_STORED and stored:
        tally["phantom"].append(step)
    elif step.outcome == "unsure":
        tally["unsure stored" if stored else "unsure absent"].append(step)
