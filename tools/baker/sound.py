"""Sounds and music."""


def jobs(assets):
    """One `jobs.Job` for each file, returning {f"{EDITION}/sound/NAME.ogg": bytes}."""
    return []
