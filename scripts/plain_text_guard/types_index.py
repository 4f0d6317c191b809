"""The types of names and expressions, as far as the tree declares them.

A type is the set of the names written in it ("QList<QPieSlice*>" is
{QList, QPieSlice}): whatever holds, points to or lists an object of a class
counts as reaching that class. A name is looked up in the scopes around its
use, then among the members of the class whose code uses it (and of its
bases), then among what the headers declare outside classes; a member after
-> or . among the members of what it is called on, or of any class when that
is not known. A name declared more than once has all the types it was
declared with. Deduced types (auto) follow what they are deduced from; an
auto parameter of a lambda kept in a variable follows what it is called
with; any other template or auto parameter may be anything (ANY). What the
tree does not declare (Qt's own calls, but for the chart kit's) is not known.
"""
from qt_html import CHART_ACCESSORS, RICH_LABEL, is_html_class
from source import CASTS

ANY = "?"  # a type that may be any class at all


def chooses_markup(src, call):
    """Whether the setTextFormat called at `call` chooses anything but Qt::PlainText."""
    return src.texts_of(call + 2, src.partner.get(call + 1, call + 2)) not in (["Qt", "::", "PlainText"], ["PlainText"])

# Calls that hand out an element of what they are called on, or the thing
# itself: their result has the type of their object.
_SAME_TYPE_CALLS = frozenset(
    "at value first last front back constFirst constLast get data takeFirst takeLast takeAt operator".split()
)


class TypeIndex:
    def __init__(self, files):
        """files: (Source, Scopes) of every file of the tree."""
        self.scopes_of = {src.path: scopes for src, scopes in files}
        self.members = {}  # (class, name) -> [Decl]
        self.member_names = {}  # name -> [Decl] of a member of any class
        self.globals = {}  # name -> [Decl]: what headers declare outside classes and functions
        self.bases = {}
        self.aliases = {}
        self._derived = {}
        for src, scopes in files:
            for scope in scopes.scopes:
                if scope.kind == "class" and scope.name:
                    self.bases.setdefault(scope.name, set()).update(scope.bases)
            for name, ids in scopes.aliases.items():
                self.aliases.setdefault(name, set()).update(ids)
            for (index, name), decls in scopes.decls.items():
                scope = scopes.scopes[index] if index >= 0 else None
                if scope is not None and scope.kind == "class":
                    self.members.setdefault((scope.name, name), []).extend(decls)
                    self.member_names.setdefault(name, []).extend(decls)
                elif src.path.endswith(".h") and (scope is None or scope.kind == "namespace"):
                    self.globals.setdefault(name, []).extend(decls)
        self.rich_label_names = set()  # (path, name): labels told to read rich text by that name
        self.rich_label_classes = set()  # labels of a class of their own that tell themselves so
        for src, scopes in files:
            for i in src.ids(("setTextFormat",)):
                if src.text(i + 1) == "(" and src.is_call(i) and chooses_markup(src, i):
                    self._note_rich_label(src, scopes, i)
        self._resolving = set()
        self._memo = {}

    def _note_rich_label(self, src, scopes, i):
        before = src.text(i - 1)
        if before in ("->", ".") and src.chain_start(i - 1) == i - 2 and src.text(i - 2) != "this":
            self.rich_label_names.add((src.path, src.text(i - 2)))
        elif before not in ("->", ".", "::") or src.text(i - 2) == "this":
            owner = scopes.class_at(i)
            if owner:
                self.rich_label_classes.add(owner)

    # Names.

    def name_type(self, scopes, name, at):
        """The classes the name at token `at` of the file of `scopes` may hold."""
        decls, kind = scopes.visible(name, at)
        if kind in (None, "class", "namespace"):
            owner = scopes.class_at(at)
            decls = decls + self._members_of({owner} if owner else set(), name)
            decls = decls + [d for d in self.globals.get(name, []) if d.path != scopes.src.path]
        return self._types_of(decls)

    def member_type(self, classes, name, any_class=True):
        """The classes the member `name` of an object of `classes` may hold; of any class's member of
        that name when the object's classes are not known (and `any_class`)."""
        if classes:
            decls = self._members_of(classes, name)
        else:
            decls = self.member_names.get(name, []) if any_class else []
        return self._types_of(decls)

    def _members_of(self, classes, name):
        decls = []
        seen = set()
        todo = list(classes)
        while todo:
            cls = todo.pop()
            if cls in seen:
                continue
            seen.add(cls)
            decls.extend(self.members.get((cls, name), ()))
            todo.extend(self.bases.get(cls, ()))
            todo.extend(self.aliases.get(cls, ()))
        return decls

    def _types_of(self, decls):
        found = set()
        for decl in decls:
            found |= self._decl_type(decl)
        return found

    def _decl_type(self, decl):
        key = (decl.path, decl.at)
        if key in self._memo:
            return self._memo[key]
        if key in self._resolving:
            return set()
        self._resolving.add(key)
        if decl.generic:
            found = self._generic_type(decl)
        elif decl.init:
            found = self.expr_type(self.scopes_of[decl.path], *decl.init)
        else:
            found = set(decl.type_ids) - {"const", "auto", "std", "unsigned"}
        self._resolving.discard(key)
        self._memo[key] = found
        return found

    def _generic_type(self, decl):
        """What an auto parameter of a lambda kept in a variable is given where the variable is
        called (what is not known there is not known here either); anything at all for any other
        generic name."""
        if not decl.param_of:
            return {ANY}
        scopes = self.scopes_of[decl.path]
        src = scopes.src
        scope_index, position = decl.param_of
        name = scopes.lambda_name(scope_index)
        if not name:
            return {ANY}
        found = set()
        called = False
        for i in src.ids((name,)):
            if i > scopes.scopes[scope_index].close and src.text(i + 1) == "(":
                args = src.args(i + 1)
                if position < len(args):
                    found |= self.expr_type(scopes, *args[position])
                called = True
        return found if called else {ANY}

    def call_type(self, scopes, name, at, classes=None):
        """What a call of the function named at `at` returns (a member function of `classes` when
        given): its declared return types and, for a call of the chart kit's that hands out chart
        objects, that class."""
        found = set(self.name_type(scopes, name, at) if classes is None else self.member_type(classes, name))
        if name in CHART_ACCESSORS:
            found.add(CHART_ACCESSORS[name])
        return found

    # Expressions.

    def expr_type(self, scopes, start, end):
        """The classes the expression start..end may be, or an empty set when unknown."""
        src = scopes.src
        while start < end and src.text(start) in ("*", "&", "const", "co_await"):
            start += 1
        if start >= end:
            return set()
        top = list(src.top_level(start, end))
        questions = [i for i in top if src.text(i) == "?"]
        if questions:
            colons = [i for i in top if src.text(i) == ":" and i > questions[0]]
            if colons:
                return self.expr_type(scopes, questions[0] + 1, colons[0]) | self.expr_type(scopes, colons[0] + 1, end)
        first = src.text(start)
        if first == "{" and src.partner.get(start) == end - 1:
            found = set()
            for arg_start, arg_end in src.args(start):
                found |= self.expr_type(scopes, arg_start, arg_end)
            return found
        if first == "[":
            return self._lambda_type(scopes, start, end)
        if first == "(" and start in src.partner:
            close = src.partner[start]
            if close == end - 1:
                return self.expr_type(scopes, start + 1, close)
            if close + 1 < end and (src.is_id(close + 1) or src.text(close + 1) in ("(", "this")):
                return self._type_ids(src, start + 1, close)  # a C-style cast
        return self._chain_type(scopes, start, end)

    def _lambda_type(self, scopes, start, end):
        src = scopes.src
        body = next((i for i in range(start, end) if src.text(i) == "{" and i in src.partner), None)
        if body is None:
            return set()
        for j in range(body + 1, src.partner[body]):
            if src.text(j) == "return":
                stop = j + 1
                while stop < src.partner[body] and src.text(stop) != ";":
                    stop = src.skip_group(stop)
                return self.expr_type(scopes, j + 1, stop)
        return set()

    def _chain_type(self, scopes, start, end):
        """The type of a postfix chain: a primary (a name, this, new T, a cast, a call) and then
        ->name, .name, (arguments) and [index] in any number."""
        src = scopes.src
        i = start
        if src.text(i) == "new":
            i += 1
            type_start = i
            while src.is_id(i) or src.text(i) == "::":
                i += 1
            if src.text(i) == "<":
                i = src.skip_group(i)
            return {src.text(j) for j in range(type_start, i) if src.is_id(j)} - {"std"}
        if src.text(i) == "::":
            i += 1
        qualifier = ""
        while src.is_id(i) and src.text(i + 1) == "::":
            qualifier = src.text(i)
            i += 2
        if not src.is_id(i):
            return set()
        current = self._primary_type(scopes, i, end)
        if qualifier:
            current |= self.member_type({qualifier}, src.text(i), any_class=False)  # a static member
        i = self._after_primary(src, i, end)
        while i < end:
            text = src.text(i)
            if text in ("->", ".") and src.is_id(i + 1):
                name = src.text(i + 1)
                j = i + 2
                cast = None
                if src.text(j) == "<" and src.angle_close(j) is not None:
                    cast = (j + 1, src.angle_close(j))
                    j = src.angle_close(j) + 1
                if src.text(j) == "(" and j in src.partner:
                    if cast and name in CASTS:
                        current = self._type_ids(src, *cast)
                    elif name not in _SAME_TYPE_CALLS:
                        current = self.call_type(scopes, name, i + 1, current - {ANY})
                    i = src.partner[j] + 1
                else:
                    current = self.member_type(current - {ANY}, name)
                    i = j
            elif text in ("(", "[") and i in src.partner:
                i = src.partner[i] + 1
            else:
                return set()
        return current

    def _primary_type(self, scopes, i, end):
        src = scopes.src
        name = src.text(i)
        if name == "this":
            owner = scopes.class_at(i)
            return {owner} if owner else set()
        if src.text(i + 1) == "<" and src.angle_close(i + 1) is not None and name in CASTS:
            return self._type_ids(src, i + 2, src.angle_close(i + 1))
        if src.text(i + 1) == "(":
            if name in self.bases or name in self.aliases or name.startswith("Q"):
                declared = self.call_type(scopes, name, i)
                return declared or {name}
            return self.call_type(scopes, name, i)
        if src.text(i + 1) == "{":
            return {name}
        return self.name_type(scopes, name, i)

    def _after_primary(self, src, i, end):
        j = i + 1
        if src.text(j) == "<" and src.angle_close(j) is not None:
            j = src.angle_close(j) + 1
        if src.text(j) in ("(", "{") and j in src.partner:
            return src.partner[j] + 1
        return j

    def _type_ids(self, src, start, end):
        return {src.text(j) for j in range(start, end) if src.is_id(j)} - {"const", "std"}

    # Classes.

    def html_classes(self, types):
        """The classes of Qt among `types` (or among their bases and aliases) that show text as HTML;
        ANY when a type may be anything."""
        found = set()
        seen = set()
        todo = list(types)
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            if name == ANY:
                found.add(ANY)
            elif is_html_class(name):
                found.add(name)
            if name in self.rich_label_classes:
                found.add(RICH_LABEL)
            todo.extend(self.bases.get(name, ()))
            todo.extend(self.aliases.get(name, ()))
        return found

    def derives_from(self, name, base):
        """Whether the class `name` is `base`, or derives from it or is an alias of it, as the tree says."""
        seen = set()
        todo = [name]
        while todo:
            current = todo.pop()
            if current == base:
                return True
            if current in seen:
                continue
            seen.add(current)
            todo.extend(self.bases.get(current, ()))
            todo.extend(self.aliases.get(current, ()))
        return False

    def derived_names(self, classes):
        """`classes`, and every class and alias of the tree that derives from one of them."""
        key = frozenset(classes)
        if key not in self._derived:
            names = set(classes)
            for name in set(self.bases) | set(self.aliases):
                if any(self.derives_from(name, cls) for cls in classes):
                    names.add(name)
            self._derived[key] = names
        return self._derived[key]
