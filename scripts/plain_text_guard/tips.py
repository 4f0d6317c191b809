"""Tool tips: whatever a tool tip shows has passed widgets::plainToolTip.

A tool tip guesses from its text whether it is HTML, wherever the text came
from: a widget's, an item's or a tab's tool tip, a model's data in the
tool-tip role (set on an item, or answered by data()), or the text of an
action that a tool button shows.
"""
from context import TIPS
from source import CASTS

_SETTERS = frozenset({"setToolTip", "setTabToolTip", "setItemToolTip"})
_ROLE_SETTERS = frozenset({"setData", "setItemData", "setHeaderData"})
_ROLE_NUMBERS = frozenset({"3", "5"})  # Qt::ToolTipRole and Qt::WhatsThisRole as numbers
_PLAIN = ("plainToolTip",)


def check(ctx):
    _check_setters(ctx)
    _check_roles(ctx)
    _check_numbered_roles(ctx)
    _check_actions(ctx)


def _check_setters(ctx):
    src = ctx.src
    for i in ctx.calls(_SETTERS):
        args = src.args(i + 1)
        if args and not _plain_or_empty(src, *args[-1]):
            ctx.report(TIPS, i)
    # A setter passed on (to connect, std::bind, a member pointer) is given
    # texts the guard does not see.
    for i in ctx.references(_SETTERS):
        ctx.report(TIPS, i)


def _plain_or_empty(src, start, end):
    return src.each_branch(start, end, lambda s, e: src.is_whole_call(s, e, _PLAIN) or src.is_empty_text(s, e))


def _check_roles(ctx):
    """Qt::ToolTipRole only where what it answers or sets is one plainToolTip call; Qt::WhatsThisRole nowhere."""
    for i in ctx.ids({"ToolTipRole", "WhatsThisRole"}):
        if ctx.src.text(i) == "WhatsThisRole" or not _tip_role_is_plain(ctx.src, i):
            ctx.report(TIPS, i)


def _tip_role_is_plain(src, i):
    start = i - 2 if src.text(i - 1) == "::" and src.is_id(i - 2) else i
    end = i + 1
    if src.text(start - 1) in ("(", ",") and src.text(end) in (",", ")"):
        return _set_plain(src, start, end)
    if src.text(start - 1) == "case" and src.text(end) == ":":
        return _returns_plain(src, end + 1)
    comparison = _comparison_around(src, start, end)
    if comparison is None:
        return False
    first, last = comparison
    if src.text(first - 1) == "(" and src.text(last) == ")" and src.text(first - 2) == "if":
        return _returns_plain(src, last + 1)
    if src.text(last) == "?" and src.text(first - 1) in ("(", "return", "=", ","):
        colon = next((k for k in src.top_level(last + 1, len(src)) if src.text(k) in (":", ";")), None)
        return colon is not None and src.text(colon) == ":" and _plain_or_empty(src, last + 1, colon)
    return False


def _set_plain(src, start, end):
    """Whether the role start..end is an argument of setData (or the like) whose value is one plainToolTip call."""
    opener = start - 1
    while src.text(opener) != "(":
        if src.text(opener) in ("", ";", "{") or (src.text(opener) in (")", "]", "}") and opener not in src.partner):
            return False
        opener = src.partner[opener] - 1 if src.text(opener) in (")", "]", "}") else opener - 1
    if src.text(opener - 1) not in _ROLE_SETTERS or src.partner.get(opener, -1) < end:
        return False
    others = [arg for arg in src.args(opener) if arg != (start, end)]
    return any(src.is_whole_call(s, e, _PLAIN) for s, e in others)


def _comparison_around(src, start, end):
    """(first, last) when start..end is one side of `name == role` (or `role == name`) spanning first..last."""
    if src.text(start - 1) == "==" and src.is_id(start - 2):
        return (start - 2, end)
    if src.text(end) == "==" and src.is_id(end + 1) and src.text(end + 2) != "::":
        return (start, end + 2)
    return None


def _returns_plain(src, k):
    """Whether the statement at k is `return plainToolTip(...);`, maybe in braces."""
    braced = src.text(k) == "{"
    if braced:
        k += 1
    if src.text(k) != "return":
        return False
    semicolon = next((j for j in src.top_level(k + 1, len(src)) if src.text(j) in (";", "}")), None)
    if semicolon is None or src.text(semicolon) != ";" or not _plain_or_empty(src, k + 1, semicolon):
        return False
    return not braced or src.text(semicolon + 1) == "}"


def _check_numbered_roles(ctx):
    """A role written as a number, or cast from one, hides the tool-tip role from the checks above."""
    src = ctx.src
    for i in ctx.calls(_ROLE_SETTERS):
        args = src.args(i + 1)
        named = any(src.text(k).endswith("Role") for s, e in args for k in range(s, e))
        if not named and any(e - s == 1 and src.text(s) in _ROLE_NUMBERS for s, e in args):
            ctx.report(TIPS, i)
    for i in ctx.ids({"ItemDataRole"}):
        after = src.text(i + 1)
        opener = src.angle_open(i + 1) if after == ">" else None
        if after in ("(", "{") or (opener is not None and src.text(opener - 1) in CASTS):
            ctx.report(TIPS, i)
    for scope in ctx.scopes.scopes:
        if scope.kind == "function" and scope.name in ("data", "headerData") and scope.condition:
            _check_role_numbers_in(ctx, scope)


def _check_role_numbers_in(ctx, scope):
    src = ctx.src
    params = [k for k in range(*scope.condition) if src.is_id(k) and src.text(k + 1) in (")", ",", "=")]
    role = src.text(params[-1]) if params else "role"
    for k in range(scope.open + 1, scope.close):
        if src.text(k) not in _ROLE_NUMBERS:
            continue
        before, after = src.text(k - 1), src.text(k + 1)
        compared = (before in ("==", "!=") and src.text(k - 2) == role) or (
            after in ("==", "!=") and src.text(k + 2) == role
        )
        if compared or (before == "case" and after == ":"):
            ctx.report(TIPS, k)


def _check_actions(ctx):
    """An action's text is the tool tip of the tool button that shows it, unless the action has one."""
    src = ctx.src
    for i in ctx.calls({"setDefaultAction"}):
        ctx.report(TIPS, i)
    for i in ctx.calls({"setToolTipsVisible"}):
        if src.texts_of(i + 2, src.partner.get(i + 1, i + 2)) != ["false"]:
            ctx.report(TIPS, i)
    for i in ctx.ids({"QToolBar"}):
        ctx.report(TIPS, i)
    for i in ctx.calls({"addAction"}):
        args = src.args(i + 1)
        if len(args) == 2 and any(src.text(k).endswith("Position") for k in range(*args[1])):
            if "QIcon" not in ctx.types.expr_type(ctx.scopes, *args[0]):
                ctx.report(TIPS, i)
