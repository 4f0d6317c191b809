"""Rich text: the classes, calls and formats that read HTML, and every text
that reaches an object of the chart kit (or of a class named in the allow-list)
unescaped.
"""
from context import RICH
from lexer import STR
from qt_html import ALL, CONSTRUCTOR, NAMED_ONLY, NAMED_ONLY_HEADERS, RICH_LABEL, TEXT_CALLS, shows_text, text_positions
from types_index import chooses_markup

# Calls that take HTML, or choose a format, whatever object they are made on.
_HTML_CALLS = frozenset(
    "setHtml setMarkdown setWhatsThis setLabelText setInformativeText setSubTitle insertHtml appendHtml fromHtml "
    "showMessage".split()
)
_FORMATS = frozenset({"RichText", "AutoText", "MarkdownText", "TextFormat"})
# Properties, set by name, that a widget shows as HTML or that choose a format.
_TEXT_PROPERTIES = frozenset(
    "text toolTip whatsThis html markdown title subTitle labelText textFormat informativeText name label labelFormat "
    "labelsFormat pointLabelsFormat format titleText categories".split()
)
_ESCAPES = frozenset({"chartText", "plainToolTip"})
_TEXT_METHODS = frozenset(name for calls in TEXT_CALLS.values() for name in calls if name != CONSTRUCTOR)
_CONSTRUCTED = frozenset(cls for cls, calls in TEXT_CALLS.items() if CONSTRUCTOR in calls)


def check(ctx):
    src = ctx.src
    for include in src.includes:
        if NAMED_ONLY_HEADERS.match(include.header):
            ctx.report_line(RICH, include.line)
    for i in ctx.ids(NAMED_ONLY):
        ctx.report(RICH, i)
    for i in ctx.calls(_HTML_CALLS) + ctx.references(_HTML_CALLS):
        ctx.report(RICH, i)
    for i in ctx.ids(_FORMATS):
        ctx.report(RICH, i)
    _check_chosen_formats(ctx)
    _check_by_name(ctx)
    _check_escapes(ctx)
    _check_text_calls(ctx)
    _check_passed_on(ctx)
    _check_constructors(ctx)
    for i in src.ids(("##",)):
        ctx.report(RICH, i)


def _check_chosen_formats(ctx):
    """A format chosen other than Qt::PlainText."""
    for i in ctx.calls({"setTextFormat"}):
        if chooses_markup(ctx.src, i):
            ctx.report(RICH, i)


def _check_by_name(ctx):
    """A property or a method reached by its name bypasses every check of a call."""
    src = ctx.src
    for i in ctx.calls({"setProperty"}):
        args = src.args(i + 1)
        if len(args) != 2:
            continue
        (name_start, name_end), (value_start, value_end) = args
        if src.is_literal_text(name_start, name_end):
            if _literal(src, name_start, name_end) in _TEXT_PROPERTIES:
                ctx.report(RICH, i)
        elif not src.is_number(value_start, value_end):
            ctx.report(RICH, i)
    for i in ctx.calls({"invokeMethod"}):
        if any(src.kind(s) == STR for s, e in src.args(i + 1)):
            ctx.report(RICH, i)
    # A property or a method taken from the meta-object writes or calls by number.
    for i in ctx.calls({"property", "userProperty", "method"}):
        if src.text(i - 1) in ("->", ".") and (
            src.texts_of(i - 4, i - 1) == ["metaObject", "(", ")"]
            or src.text(i - 2) == "staticMetaObject"
            or "QMetaObject" in ctx.receiver_types(i)
        ):
            ctx.report(RICH, i)


def _literal(src, start, end):
    """The characters of the string literals in start..end."""
    texts = [src.text(i) for i in range(start, end) if src.kind(i) == STR]
    return "".join(text[text.index('"') + 1 : text.rindex('"')] for text in texts)


def _check_escapes(ctx):
    """The escapes the checks trust are the ones the allow-list names: anything else declared with
    their name (a function, a lambda kept in a variable, a macro) is reported."""
    src = ctx.src
    for i in ctx.ids(_ESCAPES):
        if src.is_directive(i) or (src.text(i + 1) == "(" and not src.is_call(i)):
            ctx.report(RICH, i)
    for (_, name), decls in ctx.scopes.decls.items():
        if name in _ESCAPES:
            for decl in decls:
                ctx.report(RICH, decl.at)


def _check_text_calls(ctx):
    """A call that shows a text, on an object that shows it as HTML: each text passes an escape first."""
    src = ctx.src
    for i in ctx.calls(_TEXT_METHODS):
        classes = ctx.types.html_classes(ctx.receiver_types(i))
        if src.text(i - 1) in ("->", ".") and src.chain_start(i - 1) == i - 2:
            if (src.path, src.text(i - 2)) in ctx.types.rich_label_names:
                classes.add(RICH_LABEL)
        args = src.args(i + 1)
        if any(not _texts_safe(src, text_positions(cls, src.text(i), len(args)), args) for cls in classes):
            ctx.report(RICH, i)


def _check_passed_on(ctx):
    """&QChart::setTitle handed to connect, std::bind or a member pointer gives it texts unseen."""
    src = ctx.src
    for i in ctx.references(_TEXT_METHODS):
        classes = ctx.types.html_classes({src.text(i - 2)}) if src.is_id(i - 2) else set()
        if any(shows_text(cls, src.text(i)) for cls in classes):
            ctx.report(RICH, i)


def _check_constructors(ctx):
    """A chart object made with a label: new QPieSlice(label, value), QBarSet set(label) and the like."""
    src = ctx.src
    for i in src.ids(ctx.types.derived_names(_CONSTRUCTED)):
        name = src.text(i)
        if src.text(i - 1) in ("::", ".", "->") or src.text(i + 1) == "::":
            continue
        made = [cls for cls in _CONSTRUCTED if ctx.types.derives_from(name, cls)]
        open_at = i + 1
        if src.is_id(open_at) and src.text(open_at + 1) in ("(", "{"):
            open_at += 1  # QBarSet set(label)
        if src.text(open_at) not in ("(", "{") or open_at not in src.partner:
            continue
        args = src.args(open_at)
        for cls in made:
            positions = TEXT_CALLS[cls][CONSTRUCTOR] if name == cls else ALL
            if not _texts_safe(src, positions, args):
                ctx.report(RICH, i)
                break


def _texts_safe(src, positions, args):
    if positions is None:
        return True
    chosen = args if positions == ALL else [args[p] for p in positions if p < len(args)]
    return all(src.is_safe_text(s, e) for s, e in chosen)
