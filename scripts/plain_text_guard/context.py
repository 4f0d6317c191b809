"""What a rule sees of one file, and what it reports."""
from typing import NamedTuple

from types_index import ANY

LABELS = "labels are widgets::PlainLabel (shows text as written); these make a QLabel, or reach one Qt made:"
TIPS = "tool tips pass widgets::plainToolTip; these may take text for HTML:"
ROLES = (
    "a model's data() answers only the roles it names, for a view shows its answer to the tool-tip role as HTML; "
    "these answer roles they do not name:"
)
RICH = "rich text only where scripts/rich-text-allow-list says why; these may read HTML:"
TITLES = (LABELS, TIPS, ROLES, RICH)


class Finding(NamedTuple):
    title: str
    path: str
    line: int


class FileContext:
    def __init__(self, src, scopes, types):
        self.src = src
        self.scopes = scopes
        self.types = types
        self.findings = []

    def report(self, title, token_index):
        self.report_line(title, self.src.line(token_index))

    def report_line(self, title, line):
        self.findings.append(Finding(title, self.src.path, line))

    def calls(self, names):
        """The indexes of the calls (not declarations) of the functions in `names`, each followed by (."""
        src = self.src
        return [i for i in src.ids(names) if src.text(i + 1) == "(" and src.is_call(i)]

    def references(self, names):
        """The indexes of the member functions in `names` named (&Class::name) but not called."""
        src = self.src
        return [i for i in src.ids(names) if src.text(i - 1) == "::" and src.text(i + 1) != "("]

    def ids(self, names):
        """The indexes of the names in `names`."""
        return self.src.ids(names)

    def receiver_types(self, i):
        """The classes the object of the call at i may be: what precedes -> or ., the class named by
        X::, or the class whose member function holds an unqualified call. In a macro, anything."""
        src = self.src
        if src.is_directive(i):
            return {ANY}
        before = src.text(i - 1)
        if before in ("->", "."):
            return self.types.expr_type(self.scopes, src.chain_start(i - 1), i - 1)
        if before == "::":
            return {src.text(i - 2)} if src.is_id(i - 2) else set()
        owner = self.scopes.class_at(i)
        return {owner} if owner else set()
