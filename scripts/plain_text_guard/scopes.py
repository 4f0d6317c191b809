"""What each { of a file opens (a class, a function, a lambda, a block), and
the names the file declares with their types."""
import re
from typing import NamedTuple

from source import NOT_TYPES

_MACRO = re.compile(r"^[A-Z][A-Z0-9_]*[A-Z0-9]$")
_LABELS = frozenset("public private protected signals slots Q_SIGNALS Q_SLOTS default".split())
_CONTROL = frozenset("if for while switch else do try catch".split())
_QUALIFIERS = frozenset("mutable constexpr consteval noexcept const volatile override final & &&".split())


class Scope(NamedTuple):
    kind: str  # class, function, lambda, namespace, enum, block or init
    name: str  # a class's or a function's name; a block's keywords ("if", "else if", "switch", "case")
    owner: str  # the class a function is a member of, when its definition names it
    open: int
    close: int
    parent: int  # the index of the enclosing scope, or -1
    condition: tuple  # a block's condition, a function's parameters: (start, end), or ()
    bases: tuple  # a class's base clause: the names in it
    returns: tuple = ()  # a function's return type, as written before its name: the names in it


class Decl(NamedTuple):
    path: str
    at: int  # the index of the declared name
    type_ids: tuple  # the names in the declared type; ("auto",) when deduced
    init: tuple  # for a deduced type, the (start, end) of what it is deduced from, or ()
    generic: bool  # a template parameter or an auto parameter: any type at all
    param_of: tuple  # for a parameter, (the index of its function's scope, its position); else ()


class Scopes:
    """The scopes and declarations of one Source."""

    def __init__(self, src):
        self.src = src
        self.scopes = []
        self.inner = [-1] * len(src)  # the scope around each token
        self.inner_open = [-1] * len(src)  # the innermost (, [ or { around each token
        self.template_names = set()
        self.aliases = {}  # name -> type ids, from using, typedef and #define
        self.decls = {}  # (scope index or -1, name) -> [Decl]
        self._classify_all()
        self._collect_templates()
        self._collect_aliases()
        self._collect_decls()

    # Scopes.

    def _classify_all(self):
        src = self.src
        texts, partner = src.texts, src.partner
        scopes_open = []
        brackets_open = []
        done = 0  # the tokens before this one know their scope

        def fill(end):
            count = end - done
            self.inner[done:end] = [scopes_open[-1] if scopes_open else -1] * count
            self.inner_open[done:end] = [brackets_open[-1] if brackets_open else -1] * count

        for i in sorted(partner):
            fill(i)
            if texts[i] in (")", "]", "}"):
                if brackets_open and brackets_open[-1] == partner[i]:
                    brackets_open.pop()
                self.inner_open[i] = brackets_open[-1] if brackets_open else -1
                closes_scope = texts[i] == "}" and scopes_open and self.scopes[scopes_open[-1]].close == i
                self.inner[i] = scopes_open.pop() if closes_scope else (scopes_open[-1] if scopes_open else -1)
            else:
                self.inner_open[i] = brackets_open[-1] if brackets_open else -1
                brackets_open.append(i)
                if texts[i] == "{":
                    self.scopes.append(self._classify(i, scopes_open[-1] if scopes_open else -1))
                    scopes_open.append(len(self.scopes) - 1)
                self.inner[i] = scopes_open[-1] if scopes_open else -1
            done = i + 1
        fill(len(texts))
        self.scope_opening = {scope.open: index for index, scope in enumerate(self.scopes)}
        self.scope_of_params = {
            scope.condition[0] - 1: index
            for index, scope in enumerate(self.scopes)
            if scope.kind in ("function", "lambda") and scope.condition
        }

    def _classify(self, b, parent):
        src = self.src
        close = src.partner[b]
        params = self._lambda_params(b)
        if params is not None:
            return Scope("lambda", "", "", b, close, parent, params, ())
        j = b - 1
        directive = src.is_directive(b)
        while j >= 0:
            text = src.text(j)
            if src.is_directive(j) != directive:
                break
            if text in (";", "{", "}"):
                break
            if text in (")", "]"):
                opener = src.partner.get(j)
                if opener is None:
                    break
                j = opener - 1
                continue
            if text in ("(", "["):
                break
            j -= 1
        boundary = src.text(j)
        start = self._strip_prefixes(j + 1, b)
        head = list(range(start, b))
        if not head:
            kind = "init" if boundary in ("(", "[", ",", "=") else "block"
            return Scope(kind, "", "", b, close, parent, (), ())
        first = src.text(start)
        if first in ("class", "struct", "union"):
            return self._class_scope(start, b, close, parent)
        if first == "enum":
            return Scope("enum", "", "", b, close, parent, (), ())
        if first in ("namespace", "extern") or (first == "inline" and src.text(start + 1) == "namespace"):
            return Scope("namespace", "", "", b, close, parent, (), ())
        if first in _CONTROL:
            return self._block_scope(start, b, close, parent)
        top = list(src.top_level(start, b))
        if first == "return" or any(src.text(i) == "=" and src.text(i - 1) != "operator" for i in top):
            return Scope("init", "", "", b, close, parent, (), ())
        parens = [i for i in top if src.text(i) == "("]
        if not parens:
            return Scope("init" if src.is_id(b - 1) or src.text(b - 1) == ">" else "block", "", "", b, close, parent, (), ())
        return self._function_scope(start, parens[0], b, close, parent)

    def _lambda_params(self, b):
        """When the { at b opens a lambda's body, the range of its parameters (empty when it has none);
        else None."""
        src = self.src
        k = self._skip_qualifiers(b - 1)
        # A trailing return type: walk back over it to the ->.
        m = k
        while m >= 0 and (src.is_id(m) or src.text(m) in ("::", "*", "&", "&&", ">")):
            if src.text(m) == ">":
                opener = src.angle_open(m)
                if opener is None:
                    break
                m = opener
            m -= 1
        if src.text(m) == "->":
            k = self._skip_qualifiers(m - 1)
        if src.text(k) == "]":
            return (k + 1, k + 1)
        if src.text(k) != ")" or k not in src.partner:
            return None
        opener = src.partner[k]
        before = opener - 1
        if src.text(before) == ">" and src.angle_open(before) is not None:
            before = src.angle_open(before) - 1
        return (opener + 1, k) if src.text(before) == "]" else None

    def _skip_qualifiers(self, k):
        src = self.src
        while k >= 0:
            if src.text(k) in _QUALIFIERS:
                k -= 1
            elif src.text(k) == ")" and src.text(src.partner.get(k, 0) - 1) == "noexcept":
                k = src.partner[k] - 2
            else:
                break
        return k

    def _strip_prefixes(self, start, end):
        """start moved past labels (case X:, public:), templates, attributes and macros."""
        src = self.src
        changed = True
        while changed and start < end:
            changed = False
            text = src.text(start)
            if text == "case":
                colon = next((i for i in src.top_level(start, end) if src.text(i) == ":"), None)
                if colon is not None:
                    start, changed = colon + 1, True
            elif text in _LABELS and src.text(start + 1) == ":":
                start, changed = start + 2, True
            elif text in ("public", "private", "protected") and src.text(start + 1) in ("slots", "Q_SLOTS") and src.text(start + 2) == ":":
                start, changed = start + 3, True
            elif text == "template" and src.text(start + 1) == "<" and src.angle_close(start + 1) is not None:
                start, changed = src.angle_close(start + 1) + 1, True
            elif text == "[" and src.text(start + 1) == "[" and src.partner.get(start) is not None:
                start, changed = src.partner[start] + 1, True
            elif src.is_id(start) and _MACRO.match(text) and src.text(start + 1) != "::":
                start = src.skip_group(start + 1) if src.text(start + 1) == "(" else start + 1
                changed = True
        return start

    def _class_scope(self, start, b, close, parent):
        src = self.src
        colon = next((i for i in src.top_level(start, b) if src.text(i) == ":"), b)
        names = [src.text(i) for i in range(start + 1, colon) if src.is_id(i) and src.text(i) != "final"]
        name = names[-1] if names else ""
        bases = tuple(
            src.text(i)
            for i in range(colon + 1, b)
            if src.is_id(i) and src.text(i) not in ("public", "protected", "private", "virtual")
        )
        return Scope("class", name, "", b, close, parent, (), bases)

    def _block_scope(self, start, b, close, parent):
        src = self.src
        words = []
        condition = ()
        i = start
        while i < b:
            text = src.text(i)
            if text in _CONTROL or text == "case":
                words.append(text)
                if src.text(i + 1) == "(" and src.partner.get(i + 1) is not None:
                    condition = (i + 2, src.partner[i + 1])
                    i = src.partner[i + 1] + 1
                    continue
            i += 1
        return Scope("block", " ".join(words), "", b, close, parent, condition, ())

    def _function_scope(self, start, paren, b, close, parent):
        src = self.src
        name_at = paren - 1
        name = src.text(name_at) if src.is_id(name_at) else "operator"
        owner = ""
        k = name_at - 1
        if src.text(k) == "~":
            k -= 1
        if src.text(k) == "::":
            k -= 1
            if src.text(k) == ">" and src.angle_open(k) is not None:
                k = src.angle_open(k) - 1
            owner = src.text(k) if src.is_id(k) else ""
            k -= 1
            while src.text(k) == "::" and src.is_id(k - 1):
                k -= 2
        condition = (paren + 1, src.partner[paren]) if paren in src.partner else ()
        returns = tuple(src.text(i) for i in range(start, k + 1) if src.is_id(i))
        return Scope("function", name, owner, b, close, parent, condition, (), returns)

    # Questions about a token.

    def scope_of(self, i):
        """The index of the innermost scope around token i, or -1."""
        return self.inner[i] if 0 <= i < len(self.inner) else -1

    def enclosing(self, i):
        """The scopes around token i, innermost first."""
        index = self.scope_of(i)
        while index >= 0:
            scope = self.scopes[index]
            if scope.open != i:
                yield scope
            index = scope.parent

    def class_at(self, i):
        """The class whose member token i is in, as far as the file says: '' when none."""
        for scope in self.enclosing(i):
            if scope.kind == "function" and scope.owner:
                return scope.owner
            if scope.kind == "class":
                return scope.name
        return ""

    # Names.

    def visible(self, name, i):
        """The declarations of `name` that token i sees: those of the innermost scope around i that
        declares it, and the kind of that scope (None when none does)."""
        index = self.scope_of(i)
        while True:
            decls = self.decls.get((index, name))
            if decls:
                return decls, (self.scopes[index].kind if index >= 0 else "namespace")
            if index < 0:
                return [], None
            index = self.scopes[index].parent

    def lambda_name(self, scope_index):
        """The name of the variable a lambda is kept in (auto name = [...](...) {...}), or ''."""
        src = self.src
        scope = self.scopes[scope_index]
        if scope.kind != "lambda":
            return ""
        k = scope.condition[0] - 1
        if src.text(k) == "(":
            k -= 1
        if src.text(k) != "]" or k not in src.partner:
            return ""
        start = src.partner[k]
        return src.text(start - 2) if src.text(start - 1) == "=" and src.is_id(start - 2) else ""

    def _collect_templates(self):
        src = self.src
        for i in src.ids(("template",)):
            if src.text(i + 1) == "<":
                close = src.angle_close(i + 1)
                for j in range(i + 2, close or i + 2):
                    if src.text(j) in ("class", "typename") and src.is_id(j + 1):
                        self.template_names.add(src.text(j + 1))

    def _collect_aliases(self):
        src = self.src
        for i in src.ids(("using",)):
            if src.is_id(i + 1) and src.text(i + 2) == "=":
                end = self._statement_end(i + 3)
                self.aliases[src.text(i + 1)] = self._ids(i + 3, end)
        for i in src.ids(("typedef",)):
            end = self._statement_end(i + 1)
            if src.is_id(end - 1):
                self.aliases[src.text(end - 1)] = self._ids(i + 1, end - 1)
        for i in src.ids(("define",)):
            if src.is_directive(i) and src.is_id(i + 1) and src.text(i + 2) != "(":
                line = src.line(i + 1)
                end = i + 2
                while end < len(src) and src.is_directive(end) and src.line(end) == line:
                    end += 1
                self.aliases[src.text(i + 1)] = self._ids(i + 2, end)

    def _statement_end(self, i):
        src = self.src
        while i < len(src) and src.text(i) not in (";", "{", "}"):
            i = src.skip_group(i)
        return i

    def _ids(self, start, end):
        return tuple(self.src.text(i) for i in range(start, end) if self.src.is_id(i))

    def _collect_decls(self):
        src = self.src
        texts = src.texts
        followers = src.ids((";", "=", "{", "(", ",", ")", "[", ":"))
        for i in (k - 1 for k in followers):
            name = texts[i]
            first = name[0]
            if i < 1 or not (first.isalpha() or first == "_") or name[-1] in "'\"" or name in NOT_TYPES:
                continue
            if texts[i - 1] in (".", "->", "::") or src.is_directive(i):
                continue
            type_range = self._type_before(i)
            if type_range is None:
                continue
            type_ids = self._ids(*type_range)
            if not type_ids:
                continue
            scope = self._scope_declaring(i)
            if scope is None:
                continue
            head = self._head_name(*type_range)
            generic = head in self.template_names
            init = ()
            if head == "auto":
                init = self._deduced_from(i)
                generic = not init
            param_of = ()
            if self.inner_open[i] in self.scope_of_params:
                opener = self.inner_open[i]
                position = sum(1 for k in src.top_level(opener + 1, i) if src.text(k) == ",")
                param_of = (scope, position)
            self.decls.setdefault((scope, name), []).append(Decl(src.path, i, type_ids, init, generic, param_of))

    def _scope_declaring(self, i):
        """The scope a name declared at i belongs to: a parameter to its function's body, a name
        declared in a for, if, while or switch to the scope around it. None for a parameter of a
        function declared without a body."""
        src = self.src
        opener = self.inner_open[i]
        if opener < 0:
            return -1
        if src.text(opener) == "{":
            return self.scope_opening.get(opener)
        if src.text(opener) == "(":
            if opener in self.scope_of_params:
                return self.scope_of_params[opener]
            if src.text(opener - 1) in ("for", "if", "while", "switch", "catch"):
                return self.inner[opener]
        return None
    def _head_name(self, start, end):
        """The name a type is of, before any template arguments: vector in std::vector<T>, T in const T&."""
        src = self.src
        head = ""
        for i in range(start, end):
            if src.text(i) == "<":
                break
            if src.is_id(i) and src.text(i) not in ("const", "volatile", "typename", "struct", "class"):
                head = src.text(i)
        return head

    def _type_before(self, i, first=True):
        """The range of the type declared before the name at i, or None when i declares nothing."""
        src = self.src
        j = i - 1
        while src.text(j) in ("*", "&", "&&", "const", "volatile"):
            j -= 1
        if src.text(j) == "," and first:
            return self._type_of_first_declarator(j)
        end = j + 1
        if src.text(j) == ">":
            opener = src.angle_open(j)
            if opener is None:
                return None
            j = opener - 1
        elif src.text(j) == ")" and src.text(src.partner.get(j, 0) - 1) == "decltype":
            j = src.partner[j] - 1
        if not src.is_id(j) or src.text(j) in NOT_TYPES:
            return None
        while src.text(j - 1) == "::" and src.is_id(j - 2):
            j -= 2
        while src.text(j - 1) in ("const", "volatile", "typename", "struct", "class"):
            j -= 1
        if src.text(j - 1) in (".", "->") or (src.is_id(j - 1) and src.text(j - 1) not in NOT_TYPES):
            # "a b" within an expression, or a return type before a qualified
            # name's first part: not one declared name.
            return None
        return (j, end)

    def _type_of_first_declarator(self, comma):
        """For a name declared after others in one statement (QChart *a, *b;), the type of the first."""
        src = self.src
        opener = self.inner_open[comma]
        if opener >= 0 and src.text(opener) != "{":
            return None  # parameters or arguments, each with a type of its own
        start = comma
        while start > opener + 1 and src.text(start - 1) not in (";", "{", "}"):
            start = src.partner[start - 1] if src.text(start - 1) in (")", "]") and start - 1 in src.partner else start - 1
        for k in src.top_level(start, comma):
            if src.is_id(k) and src.text(k + 1) in ("=", ",", "(", "{", "["):
                return self._type_before(k, first=False)
        return None

    def _deduced_from(self, i):
        """What the type of the name at i, declared auto, is deduced from."""
        src = self.src
        after = src.text(i + 1)
        if after == "=":
            return (i + 2, self._expression_end(i + 2))
        if after == "{" and i + 1 in src.partner:
            return (i + 1, src.partner[i + 1] + 1)
        if after == ":":
            return (i + 2, self._expression_end(i + 2))
        if after == "(" and i + 1 in src.partner:
            close = src.partner[i + 1]
            if src.text(close + 1) == "->":
                return (close + 2, self._statement_end(close + 2))
            body = close + 1
            while src.text(body) in _QUALIFIERS:
                body += 1
            if src.text(body) == "{" and body in src.partner:
                return self._first_return(body)
            return (i + 2, close)
        return ()

    def _expression_end(self, i):
        src = self.src
        while i < len(src) and src.text(i) not in (";", ",", ")", "]", "}"):
            i = src.skip_group(i)
        return i

    def _first_return(self, body):
        src = self.src
        for j in range(body + 1, src.partner[body]):
            if src.text(j) == "return":
                return (j + 1, self._expression_end(j + 1))
        return ()
