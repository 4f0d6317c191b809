"""One source file: its tokens, their brackets and the shapes of expressions."""
from collections import defaultdict

from lexer import ID, NUM, PUNCT, STR, brackets, kind_of, tokenize

KEYWORDS = frozenset(
    """alignas alignof and asm auto bool break case catch char class co_await co_return co_yield concept const
    consteval constexpr constinit const_cast continue decltype default delete do double dynamic_cast else enum
    explicit export extern false float for friend goto if inline int long mutable namespace new noexcept not
    nullptr operator or private protected public register reinterpret_cast requires return short signed sizeof
    static static_assert static_cast struct switch template this thread_local throw true try typedef typeid
    typename union unsigned using virtual void volatile while emit signals slots Q_SIGNALS Q_SLOTS Q_EMIT""".split()
)
# Words that begin an expression or a statement: a name after one of them is
# used, not declared.
NOT_TYPES = KEYWORDS - frozenset("auto bool char double float int long short signed unsigned void const volatile".split())
CAST_KEYWORDS = frozenset("static_cast dynamic_cast reinterpret_cast const_cast".split())
# Calls whose result is of the type written in their template arguments:
# casts, and the searches of an object's children.
CASTS = CAST_KEYWORDS | frozenset(
    "qobject_cast qgraphicsitem_cast qvariant_cast findChild findChildren value bit_cast static_pointer_cast "
    "dynamic_pointer_cast const_pointer_cast qSharedPointerCast qSharedPointerDynamicCast qSharedPointerObjectCast "
    "qobject_pointer_cast".split()
)

# The tokens a type's template arguments may hold.
_TYPE_TOKENS = frozenset("* & && :: , ... const volatile unsigned signed long short".split())

# Calls that make text from a literal of our own.
LITERAL_MAKERS = frozenset("QStringLiteral QLatin1String QLatin1StringView QStringView QByteArrayLiteral QString".split())


class Source:
    def __init__(self, path, text):
        self.path = path
        self.lines = text.split("\n")
        tokens = tokenize(text)
        self.texts = tokens.texts
        self.token_lines = tokens.lines
        self.directive_lines = tokens.directive_lines
        self.includes = tokens.includes
        self.partner = brackets(self.texts)
        self.by_text = defaultdict(list)
        for i, token in enumerate(self.texts):
            self.by_text[token].append(i)
        self._angles = {}

    def __len__(self):
        return len(self.texts)

    def text(self, i):
        return self.texts[i] if 0 <= i < len(self.texts) else ""

    def kind(self, i):
        return kind_of(self.texts[i]) if 0 <= i < len(self.texts) else ""

    def is_id(self, i):
        if not 0 <= i < len(self.texts):
            return False
        text = self.texts[i]
        return (text[0].isalpha() or text[0] == "_") and text[-1] not in "'\""

    def is_directive(self, i):
        return self.token_lines[i] in self.directive_lines if self.directive_lines else False

    def line(self, i):
        return self.token_lines[i]

    def line_text(self, line):
        return self.lines[line - 1] if 0 < line <= len(self.lines) else ""

    def texts_of(self, start, end):
        return self.texts[start:end]

    def ids(self, names):
        """The indexes of the names in `names`, in order."""
        found = []
        for name in names:
            found.extend(self.by_text.get(name, ()))
        return sorted(found)

    # Brackets.

    def angle_close(self, i):
        """The > closing the template arguments opened by the < at i, or None when that < compares."""
        if i in self._angles:
            return self._angles[i]
        found = None
        if self.text(i) == "<" and self.is_id(i - 1) and self.text(i - 1) not in (NOT_TYPES - CAST_KEYWORDS - {"template"}) | {"operator"}:
            depth = 0
            j = i
            texts = self.texts
            while j < len(texts):
                text = texts[j]
                if text == "<":
                    depth += 1
                elif text == ">":
                    depth -= 1
                    if depth == 0:
                        found = j
                        break
                elif text in ("(", "["):
                    close = self.partner.get(j)
                    if close is None:
                        break
                    j = close
                elif kind_of(text) not in (ID, NUM) and text not in _TYPE_TOKENS:
                    break
                j += 1
        self._angles[i] = found
        if found is not None:
            self._angles[found] = i
        return found

    def angle_open(self, j):
        """The < opening the template arguments closed by the > at j, or None."""
        if j in self._angles:
            return self._angles[j]
        depth = 0
        i = j
        while i >= 0:
            text = self.text(i)
            if text == ">":
                depth += 1
            elif text == "<":
                depth -= 1
                if depth == 0:
                    return i if self.angle_close(i) == j else None
            elif text in (")", "]"):
                opener = self.partner.get(i)
                if opener is None:
                    return None
                i = opener
            elif kind_of(text) not in (ID, NUM) and text not in _TYPE_TOKENS:
                return None
            i -= 1
        return None

    def skip_group(self, i):
        """The index after the bracket group (or template arguments) opening at i; i + 1 for any other token."""
        close = self.partner.get(i) if self.text(i) in ("(", "[", "{") else None
        if close is None and self.text(i) == "<":
            close = self.angle_close(i)
        return (close if close is not None else i) + 1

    def args(self, open_paren):
        """The arguments of the call whose ( is at open_paren (or the items of the list whose { is
        there), as (start, end) ranges."""
        close = self.partner.get(open_paren)
        if close is None:
            return []
        found = []
        start = open_paren + 1
        i = start
        while i < close:
            if self.text(i) == ",":
                found.append((start, i))
                start = i + 1
                i += 1
            else:
                i = self.skip_group(i)
        if start < close or found:
            found.append((start, close))
        return found

    def top_level(self, start, end):
        """The indexes of the tokens of start..end outside any bracket group."""
        i = start
        while i < end:
            yield i
            i = self.skip_group(i)

    def chain_start(self, end):
        """The first token of the postfix expression (a.b->c(d)[e]) that ends just before end."""
        i = end - 1
        while i >= 0:
            text = self.text(i)
            if text in (")", "]"):
                opener = self.partner.get(i)
                if opener is None:
                    return i + 1
                i = opener - 1
                continue
            if text == ">" and self.angle_open(i) is not None:
                i = self.angle_open(i) - 1
                continue
            if self.is_id(i) and self.text(i) not in NOT_TYPES - {"this"}:
                if self.text(i - 1) in ("->", ".", "::"):
                    i -= 2
                    continue
                return i
            if text == "::":
                i -= 1
                continue
            return i + 1
        return 0

    def is_call(self, i):
        """Whether the name at i, followed by ( or <...>(, is called here rather than declared or defined."""
        j = i - 1
        while self.text(j) == "::" and (self.is_id(j - 1) or self.text(j - 1) == ">"):
            j -= 2
            if self.text(j + 1) == ">":
                opener = self.angle_open(j + 1)
                if opener is None:
                    break
                j = opener - 2
        before = self.text(j)
        if before in ("->", "."):
            return True
        if self.is_id(j):
            return before in NOT_TYPES and before not in ("using", "friend", "operator", "virtual")
        return before not in ("*", "&", "&&", ">", "~")

    # Shapes of an expression start..end.

    def is_whole_call(self, start, end, names):
        """Whether start..end is one call of a function in names, maybe qualified, and nothing more."""
        i = start
        if self.text(i) == "::":
            i += 1
        while self.is_id(i) and self.text(i + 1) == "::":
            i += 2
        if not (self.is_id(i) and self.text(i) in names and self.text(i + 1) == "("):
            return False
        return self.partner.get(i + 1) == end - 1

    def is_literal_text(self, start, end):
        """Whether start..end is a text written here: a literal, or one made from a literal."""
        if start >= end:
            return False
        texts = self.texts[start:end]
        if all(kind_of(t) == STR or t.startswith("_") for t in texts):
            return kind_of(texts[0]) == STR
        i = start
        if self.text(i) == "::":
            i += 1
        if self.text(i) in LITERAL_MAKERS and self.text(i + 1) == "(" and self.partner.get(i + 1) == end - 1:
            inner = self.args(i + 1)
            return not inner or (len(inner) == 1 and self.is_literal_text(*inner[0]))
        return False

    def is_empty_text(self, start, end):
        """Whether start..end is an empty text or value: {}, QString(), QVariant{}, ""."""
        texts = self.texts_of(start, end)
        if texts in (["{", "}"], ['""'], ["nullptr"]):
            return True
        return len(texts) == 3 and texts[0] in ("QString", "QVariant") and texts[1:] in (["(", ")"], ["{", "}"])

    def is_number(self, start, end):
        texts = self.texts_of(start, end)
        if texts and texts[0] in ("-", "+"):
            texts = texts[1:]
        return len(texts) == 1 and (texts[0] in ("true", "false", "nullptr") or texts[0][0].isdigit() or texts[0][0] == ".")

    def is_escaped(self, start, end):
        """Whether start..end is text made safe for HTML as a whole: one call of an escape of the
        application's, Qt::convertFromPlainText, or an expression ending in .toHtmlEscaped()."""
        if self.is_whole_call(start, end, ("chartText", "plainToolTip", "convertFromPlainText")):
            return True
        if end - start < 5 or self.texts_of(end - 4, end) not in (
            [".", "toHtmlEscaped", "(", ")"],
            ["->", "toHtmlEscaped", "(", ")"],
        ):
            return False
        for i in self.top_level(start, end - 4):
            if kind_of(self.texts[i]) == PUNCT and self.texts[i] not in ("::", ".", "->", "(", "[", "{"):
                return False
        return True

    def is_safe_text(self, start, end):
        """Whether start..end cannot carry markup from a record: escaped, written here, a number or empty."""
        return self.each_branch(
            start,
            end,
            lambda s, e: self.is_escaped(s, e) or self.is_literal_text(s, e) or self.is_number(s, e) or self.is_empty_text(s, e),
        )

    def each_branch(self, start, end, test):
        """Whether `test` holds for each value start..end may take: both branches of a ?:, inside
        parentheses."""
        while self.text(start) == "(" and self.partner.get(start) == end - 1:
            start, end = start + 1, end - 1
        top = list(self.top_level(start, end))
        question = next((k for k in top if self.text(k) == "?"), None)
        if question is not None:
            depth = 0
            for k in top:
                if k <= question:
                    continue
                if self.text(k) == "?":
                    depth += 1
                elif self.text(k) == ":":
                    if depth == 0:
                        return self.each_branch(question + 1, k, test) and self.each_branch(k + 1, end, test)
                    depth -= 1
            return False
        return test(start, end)
