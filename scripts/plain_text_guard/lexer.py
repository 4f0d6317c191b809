"""A C++ file as tokens: comments gone, every token with its line.

Strings stay whole tokens, so a class named inside a style sheet or a
message is no use of that class. Include directives are kept apart from the
tokens; every other directive is tokenised like code and its tokens marked,
so that a macro body is judged as the code it stands for.
"""
import re
from typing import NamedTuple

# What spans lines, or hides what looks like code: comments, strings and
# character literals. Comments become blanks (keeping their line breaks),
# each string a placeholder that the line's tokens take back.
_HIDING = re.compile(
    r"""//(?:\\\r?\n|[^\n])*
      | /\*.*?(?:\*/|\Z)
      | (?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"
      | (?:u8|[uUL])?"(?:\\.|[^"\\\n])*"
      | (?<=[0-9A-Fa-f])'(?=[0-9A-Fa-f])
      | (?:u8|[uUL])?'(?:\\.|[^'\\\n])+'
      | \\\r?\n""",
    re.X | re.S,
)
_TOKEN = re.compile(
    r"""\x01\d+\x02
      | [A-Za-z_]\w*
      | \.?\d(?:[eEpP][+-]|[\w.'])*
      | ->\*?|::|\.\.\.|<<=?|>>=|<=>|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|\#\#
      | \S""",
    re.X,
)

ID, NUM, STR, PUNCT = "id", "num", "str", "punct"


def kind_of(text):
    """What a token is: a string (or character) literal, a name, a number or a punctuator."""
    last = text[-1]
    if last == '"' or (last == "'" and len(text) > 1):
        return STR
    first = text[0]
    if first.isalpha() or first == "_":
        return ID
    if first.isdigit() or (first == "." and len(text) > 1):
        return NUM
    return PUNCT


class Include(NamedTuple):
    line: int
    header: str  # as written between the quotes or the angle brackets


class Tokens:
    """Parallel lists: the text and the line of each token; the lines of directives other than includes."""

    def __init__(self):
        self.texts = []
        self.lines = []
        self.directive_lines = set()
        self.includes = []


def tokenize(text):
    hidden = []

    def hide(match):
        value = match.group()
        if value.startswith(("//", "/*")):
            return " " + "\n" * value.count("\n")
        if value == "'":
            return ""  # a digit separator
        if value.startswith("\\"):
            return "\x03\n"  # a line continued
        hidden.append(value)
        return "\x01%d\x02" % (len(hidden) - 1) + "\n" * value.count("\n")

    out = Tokens()
    continued = False
    for number, line in enumerate(_HIDING.sub(hide, text).split("\n"), 1):
        continues = line.endswith("\x03")
        words = _TOKEN.findall(line[:-1] if continues else line)
        directive = continued or (bool(words) and words[0] == "#")
        continued = continues and directive
        if not words:
            continue
        if "\x01" in line:
            words = [hidden[int(word[1:-1])] if word[0] == "\x01" else word for word in words]
        if directive:
            if words[0] == "#" and words[1:2] == ["include"]:
                out.includes.append(Include(number, _header(words[2:])))
                continue
            out.directive_lines.add(number)
        out.texts.extend(words)
        out.lines.extend([number] * len(words))
    return out


def _header(words):
    return "".join(words).strip("<>").strip('"')


OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {v: k for k, v in OPENERS.items()}


def brackets(texts):
    """The index of the partner of every matched (, [, { and ), ], }.

    A bracket left open or closed by the wrong partner (a macro, an #if with
    two heads) has no partner; the brackets around it still pair.
    """
    partner = {}
    stack = []
    for i in [i for i, text in enumerate(texts) if text in OPENERS or text in CLOSERS]:
        text = texts[i]
        if text in OPENERS:
            stack.append(i)
            continue
        opener = CLOSERS[text]
        # Unwind to the nearest opener of the right kind: whatever lies
        # between was left open.
        for depth in range(len(stack) - 1, -1, -1):
            if texts[stack[depth]] == opener:
                partner[stack[depth]] = i
                partner[i] = stack[depth]
                del stack[depth:]
                break
    return partner
