"""Labels: every QLabel is a widgets::PlainLabel.

A QLabel guesses from its text whether it is HTML. The only labels the
application holds are PlainLabels, so a pointer to a QLabel is harmless;
what is reported is every other way to come by one: making a QLabel (by its
name, an alias, a subclass, a macro), reaching one Qt made (a cast, a
findChild) and having Qt make one (a form layout's row given a text).
"""
from context import LABELS
from source import CASTS

# Templates that hold pointers to labels without making any, and smart
# pointers, which are given the class itself and still only point.
_HOLDERS = frozenset(
    "QList QVector QSet QVarLengthArray QHash QMap vector array span initializer_list set unordered_set deque map "
    "unordered_map pair function move_only_function".split()
)
_POINTERS = frozenset("QPointer QScopedPointer QSharedPointer unique_ptr shared_ptr weak_ptr".split())
# Names of text types: a form row whose label is one of these gets a QLabel made by Qt.
_TEXTS = frozenset(
    "QString QStringList QStringView QLatin1String QLatin1StringView QByteArray QChar QVariant string string_view "
    "char wchar_t char16_t auto".split()
)


def check(ctx):
    for i in ctx.ids({"QLabel"}):
        if not _only_points(ctx.src, i) or _declares_more(ctx, i):
            ctx.report(LABELS, i)
    _check_finds(ctx)
    _check_form_rows(ctx)


def _only_points(src, i):
    """Whether the QLabel named at i only declares something that points to a label."""
    if src.is_directive(i):
        return False
    before, after = src.text(i - 1), src.text(i + 1)
    if before in ("class", "struct") and after == ";":
        return True
    if after == "::":
        return src.text(i + 2) != "QLabel"
    if _in_alias(src, i):
        return False
    template = _template_around(src, i)
    points = after in ("*", "&", "&&") or (after == "const" and src.text(i + 2) in ("*", "&"))
    if template is not None:
        return template in _POINTERS or (template in _HOLDERS and points)
    if before == "(" and _casts(src, i):
        return False
    return points


def _declares_more(ctx, i):
    """Whether the statement that declares a pointer to a label at i declares a label too
    (QLabel *a, b;): every declarator after the first must point as well."""
    src = ctx.src
    opener = ctx.scopes.inner_open[i]
    if opener >= 0 and src.text(opener) != "{":
        return False  # a parameter or a template argument declares one name
    for k in src.top_level(i + 1, len(src)):
        if src.text(k) in (";", "{", "}"):
            return False
        if src.text(k) == "," and src.text(k + 1) not in ("*", "&", "&&"):
            return True
    return False


def _in_alias(src, i):
    j = i - 1
    while j >= 0 and src.text(j) not in (";", "{", "}"):
        if src.text(j) == "typedef" or (src.text(j) == "using" and src.text(j + 2) == "="):
            return True
        j -= 1
    return False


def _template_around(src, i):
    """The template whose arguments hold the token at i, or None."""
    depth = 0
    j = i - 1
    while j >= 0:
        text = src.text(j)
        if text in (";", "{", "}"):
            return None
        if text in (")", "]"):
            opener = src.partner.get(j)
            if opener is None:
                return None
            j = opener - 1
            continue
        if text in ("(", "["):
            return None
        if text == ">":
            depth += 1
        elif text == "<":
            if depth == 0:
                close = src.angle_close(j)
                return src.text(j - 1) if close is not None and close > i else None
            depth -= 1
        j -= 1
    return None


def _casts(src, i):
    """Whether (QLabel*) at i - 1 is a C-style cast of what follows it."""
    j = i + 1
    while src.text(j) in ("*", "&", "&&", "const"):
        j += 1
    if src.text(j) != ")":
        return False
    following = src.text(j + 1)
    if src.is_id(j + 1):
        return following not in ("const", "override", "final", "noexcept", "volatile")
    return following in ("(", "*", "&", "::")


def _check_finds(ctx):
    """A cast or a search whose type the guard cannot read may well be a label."""
    src = ctx.src
    for i in ctx.ids(CASTS):
        if src.text(i + 1) == "<" and src.angle_close(i + 1) is not None:
            inside = src.texts_of(i + 2, src.angle_close(i + 1))
            if "decltype" in inside or "auto" in inside or "typeof" in inside or "__typeof__" in inside:
                ctx.report(LABELS, i)


def _check_form_rows(ctx):
    """QFormLayout::addRow(QString, ...) and insertRow(int, QString, ...) make a QLabel of the text."""
    src = ctx.src
    for i in ctx.calls({"addRow", "insertRow"}):
        args = src.args(i + 1)
        label = args[0] if src.text(i) == "addRow" and len(args) >= 2 else args[1] if len(args) == 3 else None
        if label is not None and not _is_widget(ctx, *label):
            ctx.report(LABELS, i)


def _is_widget(ctx, start, end):
    if ctx.src.text(start) == "new":
        return True
    types = ctx.types.expr_type(ctx.scopes, start, end)
    return bool(types) and not types & _TEXTS
