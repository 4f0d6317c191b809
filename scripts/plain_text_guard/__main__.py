"""plain_text_guard ROOT ALLOW_LIST [--whole-tree]

Reports every place under ROOT/src where a text may be shown as HTML and
ALLOW_LIST does not say why it may: each report a title, then one
"path:line:content" a line, then a blank line. Exits 1 when it reported
anything. With --whole-tree, ROOT is the whole application, and an exemption
that names no reported line is reported too.
"""
import sys
from pathlib import Path

import allow_list
import labels
import rich
import roles
import tips
from context import TITLES, FileContext
from scopes import Scopes
from source import Source
from types_index import TypeIndex


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] != "--whole-tree"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[0])
    whole_tree = len(argv) == 3
    files = []
    for path in sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp") and p.is_file()):
        src = Source(path.relative_to(root).as_posix(), path.read_text(encoding="utf-8", errors="replace"))
        files.append((src, Scopes(src)))
    types = TypeIndex(files)
    findings = set()
    for src, scopes in files:
        ctx = FileContext(src, scopes, types)
        for rule in (labels, tips, roles, rich):
            rule.check(ctx)
        findings.update(ctx.findings)
    exemptions, broken = allow_list.read(argv[1])
    sources = {src.path: src for src, _ in files}
    kept, idle = allow_list.apply(exemptions, sources, sorted(findings), whole_tree)
    blocks = []
    for title in TITLES:
        lines = [f"{f.path}:{f.line}:{sources[f.path].line_text(f.line)}" for f in kept if f.title == title]
        if lines:
            blocks.append([title] + lines)
    listing = Path(argv[1]).resolve()
    if listing.is_relative_to(root.resolve()):
        listing = listing.relative_to(root.resolve())
    problems = [f"{listing}:{n}:{text}" for n, text in sorted(broken + idle)]
    if problems:
        blocks.append([allow_list.STALE] + problems)
    for block in blocks:
        print("\n".join(block) + "\n")
    return 1 if blocks else 0


sys.exit(main(sys.argv[1:]))
