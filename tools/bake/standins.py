"""STAND-IN figures, until figures.py exists."""

from pathlib import Path

from svg import Scope, picture_job


def jobs(_assets):
    if Path(__file__).with_name("figures.py").exists():
        return
    body = '<g fill="#F8C9A0" stroke="#3A2430" stroke-width="3"><rect x="-26" y="-5" width="52" height="95" rx="14" fill="#55A8DE"/><circle cy="-35" r="36"/><circle cx="20" cy="-38" r="3"/></g>'
    small = [f"{k}_{n}_{f}" for k in ("Wom", "Wom_win", "Wom_lose") for n in range(1, 41) for f in (1, 2)]
    small += [f"{k}_{n}_{f}" for k in ("Man", "ManMiniPhone", "IP") for n in range(1, 11) for f in (1, 2)]
    small += [f"Man_F_{n}_{r}_{f}" for n in range(1, 11) for r in range(1, 6) for f in (1, 2)] + [f"Man_S_{n}_5" for n in range(1, 11)]
    for name in small:
        yield picture_job(name, Scope([]), body, (-70, -100, 140, 200), "standins")
    for name in [f"ManWalk_{n}_{f}" for n in range(1, 11) for f in range(1, 6)]:
        yield picture_job(name, Scope([]), f'<g transform="scale(1.33)">{body}</g>', (-90, -130, 180, 260), "standins")
    poses = "stand gum talk walk tissue offer cheer shock run kneel sign".split()
    for name in [f"avatar_{p}_{f}" for p in poses for f in range(1, 6)] + [f"bossfig_{p}" for p in "stand stomp laugh point faint".split()]:
        yield picture_job(name, Scope([]), f'<g transform="translate(0 -90)">{body}</g>', (-90, -205, 180, 220), "standins")
