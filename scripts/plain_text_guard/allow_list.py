"""The exemptions of scripts/rich-text-allow-list.

Each names one line of one file by what the line says, and why that line may
show rich text:

    PATH `the line as written` reason

The line is matched whole, spaces aside, so an edit elsewhere in the file
keeps the exemption and an edit of the line itself ends it. An exemption
matches exactly one line, and that line is one the guard reports.
"""
import re
from typing import NamedTuple

_ENTRY = re.compile(r"^(\S+)\s+`([^`]+)`\s+(\S.*)$")

STALE = "scripts/rich-text-allow-list names lines the guard does not report, or lines it cannot tell apart; mend or remove these:"


class Exemption(NamedTuple):
    path: str
    anchor: str
    reason: str
    entry_line: int
    entry: str


def normalised(text):
    return " ".join(text.split())


def read(path):
    """The exemptions, and the entries that say nothing the guard can use (as (line, text))."""
    exemptions, broken = [], []
    with open(path, encoding="utf-8") as listing:
        for number, text in enumerate(listing, 1):
            text = text.rstrip("\n")
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            match = _ENTRY.match(text.strip())
            if match is None:
                broken.append((number, text))
            else:
                exemptions.append(Exemption(match[1], normalised(match[2]), match[3], number, text))
    return exemptions, broken


def apply(exemptions, sources, findings, whole_tree):
    """The findings no exemption covers, and the exemptions that cover nothing (as (line, text)).

    sources: path -> Source of the files checked. Outside the whole tree (a
    fixture's), an exemption of a file not there, or of a line not there, is
    no fault."""
    exempt = set()
    idle = []
    reported = {(f.path, f.line) for f in findings}
    for exemption in exemptions:
        src = sources.get(exemption.path)
        lines = [] if src is None else [n for n, text in enumerate(src.lines, 1) if normalised(text) == exemption.anchor]
        if len(lines) == 1 and (exemption.path, lines[0]) in reported:
            exempt.add((exemption.path, lines[0]))
        elif whole_tree or len(lines) > 1:
            idle.append((exemption.entry_line, exemption.entry))
    kept = [f for f in findings if (f.path, f.line) not in exempt]
    return kept, idle
