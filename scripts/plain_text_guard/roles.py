"""A model's data(): whatever it answers, it answers for a role it named.

A view asks a model's data() for Qt::ToolTipRole when the pointer rests on a
row, and shows the answer as a tool tip, which reads HTML. A data() that
answers every role alike (or every role but a few) hands its texts to the
tool tip too. So each value a data() returns (or a function returning a
QVariant that is given the role) is returned under a test that names the role:
a case of a switch on the role, an if that holds only for named roles, or
after an early return of nothing for every other role. Tool-tip answers
themselves are the tool-tip rule's.
"""
from context import ROLES

_ROLE_TYPES = frozenset({"int", "ItemDataRole"})
_TIP_ROLES = frozenset({"ToolTipRole", "WhatsThisRole", "3", "5"})


def check(ctx):
    for index, scope in enumerate(ctx.scopes.scopes):
        if scope.kind == "function" and scope.condition and "QVariant" in scope.returns:
            role = _role_parameter(ctx.src, scope)
            if role is not False:
                _check_returns(ctx, index, scope, role)


def _role_parameter(src, scope):
    """The name of the role a function answers for; None when data() leaves it unnamed; False when
    the function answers no role."""
    params = _parameters(src, *scope.condition)
    for types, name in params:
        if name == "role" and types & _ROLE_TYPES:
            return name
    if scope.name in ("data", "headerData") and len(params) >= 2 and params[-1][0] & _ROLE_TYPES:
        return params[-1][1]
    return False


def _parameters(src, start, end):
    found = []
    param_start = start
    for k in list(src.top_level(start, end)) + [end]:
        if k == end or src.text(k) == ",":
            ids = [src.text(j) for j in range(param_start, k) if src.is_id(j)]
            default = next((j for j in range(param_start, k) if src.text(j) == "="), k)
            named = default > param_start and src.is_id(default - 1) and len(ids) >= 2
            found.append((set(ids), src.text(default - 1) if named else None))
            param_start = k + 1
    return found


def _check_returns(ctx, index, scope, role):
    src = ctx.src
    for r in src.ids(("return",)):
        if not scope.open < r < scope.close or _in_lambda(ctx.scopes, r, index):
            continue
        end = next((k for k in src.top_level(r + 1, scope.close) if src.text(k) == ";"), None)
        if end is None or _harmless(src, r + 1, end, role):
            continue
        if role is None or not _guarded(ctx, r, end, scope, role):
            ctx.report(ROLES, r)


def _in_lambda(scopes, i, function_index):
    for scope in scopes.enclosing(i):
        if scope.kind == "lambda":
            return True
        if scope.open == scopes.scopes[function_index].open:
            return False
    return False


def _harmless(src, start, end, role):
    """An answer that is nothing, a text of our own, or the role handed on to what answers for it."""
    if start == end or src.is_safe_text(start, end):
        return True
    return role is not None and any(
        src.text(k) == role and src.text(k - 1) in ("(", ",") and src.text(k + 1) in (")", ",")
        for k in range(start, end)
    )


def _guarded(ctx, r, end, function, role):
    src = ctx.src
    if _ternary_guarded(src, r + 1, end, role):
        return True
    before = r - 1
    if src.text(before) == ")" and src.text(src.partner.get(before, 0) - 1) == "if":
        if _implies(src, src.partner[before] + 1, before, role)[0]:
            return True
    for scope in ctx.scopes.enclosing(r):
        if scope.kind == "block" and scope.condition and scope.name.endswith("if"):
            if _implies(src, *scope.condition, role)[0]:
                return True
        if scope.kind == "block" and scope.name == "switch" and src.texts_of(*scope.condition) == [role]:
            if _case_of(src, scope, r) == "case":
                return True
        if _exits_early(src, scope, r, role):
            return True
        if scope.open == function.open:
            return False
    return False


def _ternary_guarded(src, start, end, role):
    top = list(src.top_level(start, end))
    question = next((k for k in top if src.text(k) == "?"), None)
    colon = next((k for k in top if src.text(k) == ":" and question is not None and k > question), None)
    if question is None or colon is None:
        return False
    holds, fails = _implies(src, start, question, role)
    return (holds and src.is_safe_text(colon + 1, end)) or (fails and src.is_safe_text(question + 1, colon))


def _case_of(src, switch, r):
    """'case' or 'default': the label of the switch's section that holds token r."""
    label = ""
    for k in src.top_level(switch.open + 1, switch.close):
        if src.skip_group(k) > r:
            break
        if src.text(k) in ("case", "default"):
            label = src.text(k)
    return label


def _exits_early(src, scope, r, role):
    """Whether an if before r in scope returns nothing for every role but those it names."""
    for k in src.top_level(scope.open + 1, scope.close):
        if src.skip_group(k) > r:
            return False
        if src.text(k) != "if" or src.text(k + 1) != "(" or k + 1 not in src.partner:
            continue
        close = src.partner[k + 1]
        body = close + 1
        braced = src.text(body) == "{"
        statement = body + 1 if braced else body
        if src.text(statement) != "return":
            continue
        semicolon = next((j for j in src.top_level(statement + 1, len(src)) if src.text(j) == ";"), None)
        if semicolon is None or not (semicolon == statement + 1 or src.is_empty_text(statement + 1, semicolon)):
            continue
        if braced and src.text(semicolon + 1) != "}":
            continue
        if _implies(src, k + 2, close, role)[1]:
            return True
    return False


def _implies(src, start, end, role):
    """(holds, fails): whether the condition start..end holding, or failing, leaves only roles it names
    (none of them the tool-tip role)."""
    parts = _split(src, start, end, "||")
    if len(parts) > 1:
        results = [_implies(src, s, e, role) for s, e in parts]
        return all(h for h, _ in results), any(f for _, f in results)
    parts = _split(src, start, end, "&&")
    if len(parts) > 1:
        results = [_implies(src, s, e, role) for s, e in parts]
        return any(h for h, _ in results), all(f for _, f in results)
    if src.text(start) == "!":
        holds, fails = _implies(src, start + 1, end, role)
        return fails, holds
    if src.text(start) == "(" and src.partner.get(start) == end - 1:
        return _implies(src, start + 1, end - 1, role)
    texts = src.texts_of(start, end)
    for operator, result in (("==", (True, False)), ("!=", (False, True))):
        if operator in texts:
            at = texts.index(operator)
            left, right = texts[:at], texts[at + 1 :]
            other = right if left == [role] else left if right == [role] else None
            if other and not _TIP_ROLES & set(other) and all(t == "::" or t.isidentifier() or t.isdigit() for t in other):
                return result
    return False, False


def _split(src, start, end, operator):
    parts = []
    part_start = start
    for k in src.top_level(start, end):
        if src.text(k) == operator:
            parts.append((part_start, k))
            part_start = k + 1
    parts.append((part_start, end))
    return parts
