"""Reads C++ sources as tokens, with their macros expanded, and the heads of declarations as this project writes
them: the words at a head's own level, its name and qualifiers, the variables it declares and whether they are
constant. lasting_state.py builds on it."""
import collections
import re

TOKEN = re.compile(r"""
    (?P<skip>//[^\n]*|/\*.*?\*/|^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<literal>R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'
                |\.?\d(?:[eEpP][+-]|[\w.'])*)
  | (?P<word>[A-Za-z_]\w*)
  | (?P<mark>::|->|\#\#|[^\s\w])
""", re.S | re.M | re.X)
LITERAL = "<literal>"
CLOSING = {"(": ")", "[": "]", "{": "}"}
TYPES = {"class", "struct", "union", "enum"}
# Holders whose own constness leaves what they point to free to change, unless their first argument is const.
POINTING = {"unique_ptr", "shared_ptr", "weak_ptr", "reference_wrapper", "span", "QScopedPointer", "QSharedPointer",
            "QWeakPointer", "QPointer"}
# The macros of the libraries that make a variable; the programs' own macros are read from their sources.
LIBRARY_MACROS = """
#define Q_GLOBAL_STATIC(TYPE, NAME, ...) static TYPE NAME;
#define Q_GLOBAL_STATIC_WITH_ARGS(TYPE, NAME, ARGS) static TYPE NAME;
#define Q_APPLICATION_STATIC(TYPE, NAME, ...) static TYPE NAME;
"""
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)(\([^)]*\))?[ \t]*((?:\\\n|[^\n])*)", re.M)
Macro = collections.namedtuple("Macro", "parameters body")


class Token(str):
    line = 0


def word(token):
    return bool(re.fullmatch(r"[A-Za-z_]\w*", token))


def tokens(text, line=None):
    """The words, literals and marks of a C++ text, without its comments and preprocessor lines; each knows its
    line."""
    found = []
    for match in TOKEN.finditer(text):
        if match.lastgroup == "skip":
            continue
        token = Token(LITERAL if match.lastgroup == "literal" else match.group(0))
        token.line = line or text.count("\n", 0, match.start()) + 1
        found.append(token)
    return found


def macros(text):
    """The macros that text defines, by name."""
    found = {}
    for name, parameters, body in DEFINE.findall(text):
        names = [part.strip() for part in parameters[1:-1].split(",")] if parameters else None
        found[name] = Macro(names and [part for part in names if part], body.replace("\\\n", " "))
    return found


def arguments(found, place):
    """The arguments of the call whose opening bracket is at place, and the place after its closing bracket; None
    when the bracket is not closed."""
    parts, depth = [[]], 0
    for at in range(place + 1, len(found)):
        token = found[at]
        if token in CLOSING:
            depth += 1
        elif token in CLOSING.values():
            if depth == 0:
                return (parts if parts != [[]] else []), at + 1
            depth -= 1
        elif token == "," and depth == 0:
            parts.append([])
            continue
        parts[-1].append(token)
    return None, len(found)


def expand(found, defined, depth=0):
    """The tokens with each use of a macro replaced by what it stands for."""
    if not defined or depth > 8:
        return found
    result, place = [], 0
    while place < len(found):
        token = found[place]
        macro = defined.get(token)
        if macro is None or macro.parameters is not None and found[place + 1:place + 2] != ["("]:
            result.append(token)
            place += 1
            continue
        given, after = ([], place + 1) if macro.parameters is None else arguments(found, place + 1)
        if given is None:
            result.append(token)
            place += 1
            continue
        values = dict(zip(macro.parameters or [], given))
        if macro.parameters and macro.parameters[-1] == "...":
            values["__VA_ARGS__"] = [piece for part in given[len(macro.parameters) - 1:] for piece in part + [","]][:-1]
        body = tokens(macro.body, token.line)
        made, at = [], 0
        while at < len(body):
            if body[at] == "#" and at + 1 < len(body) and body[at + 1] in values:
                made.append(Token(LITERAL))
                at += 2
                continue
            if body[at] == "##" and made and at + 1 < len(body):
                pasted = "".join(values.get(body[at + 1], [body[at + 1]]))
                made[-1] = Token(made[-1] + pasted)
                at += 2
                continue
            made += values.get(body[at], [body[at]])
            at += 1
        for at, piece in enumerate(made):
            made[at] = Token(piece)
            made[at].line = token.line
        result += expand(made, {name: value for name, value in defined.items() if name != token}, depth + 1)
        place = after
    return result


def top_level(head):
    """The tokens of head with what brackets and template arguments hold taken out, each with its place in head."""
    depth, angle, kept = 0, 0, []
    for place, token in enumerate(head):
        if token in ("(", "[", "{"):
            if depth == 0 and angle == 0:
                kept.append((place, token))
            depth += 1
        elif token in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and token == "<" and place > 0 and head[place - 1] not in ("operator", "<"):
            angle += 1
        elif depth == 0 and token == ">" and angle > 0:
            angle -= 1
        elif depth == 0 and angle == 0:
            kept.append((place, token))
    return kept


def without_prefix(head):
    """head without its access specifier, template heads and attributes."""
    while True:
        if head[:1] in (["public"], ["protected"], ["private"]) and head[1:2] == [":"]:
            head = head[2:]
        elif head[:1] == ["template"] and head[1:2] == ["<"]:
            depth, place = 0, 1
            for place in range(1, len(head)):
                depth += {"<": 1, ">": -1}.get(head[place], 0)
                if depth == 0:
                    break
            head = head[place + 1:]
        elif head[:2] == ["[", "["]:
            place = next((place for place in range(len(head) - 1) if head[place:place + 2] == ["]", "]"]), len(head))
            head = head[place + 2:]
        else:
            return head


def function_place(head):
    """The place in head of the name that a function's head declares, or None when head declares no function."""
    outer = top_level(head)
    for at, (place, token) in enumerate(outer):
        if token == "=":
            return None
        if token == "(" and at > 0:
            inside = head[place + 1:place + 2]
            if inside and inside[0] in ("*", "&", "^"):
                return None # a pointer to a function
            operator = next((where for where, token in outer[:at] if token == "operator"), None)
            if operator is not None:
                return operator
            if word(outer[at - 1][1]):
                return outer[at - 1][0]
    return None


def function_name(head):
    """The name that a function's head declares, or None when head declares no function."""
    place = function_place(head)
    return None if place is None else str(head[place])


def qualifiers(head, place):
    """The names that qualify the name at place, as in Outer::Inner::name, outermost first."""
    found = []
    while place >= 2 and head[place - 1] == "::" and word(head[place - 2]):
        found.insert(0, str(head[place - 2]))
        place -= 2
    return found


def opens_initializer(head):
    """Whether a brace after head starts a variable's initializer rather than a body."""
    if function_name(head) is None:
        return any(token == "=" for _, token in top_level(head)) or bool(head) and (
            word(head[-1]) or head[-1] == ">") and not (TYPES | {"namespace"}) & set(head)
    # A member initializer of a constructor: Scene() : name{}, ...
    outer = [token for _, token in top_level(head)]
    return ":" in outer[outer.index("("):] and (word(head[-1]) or head[-1] == ">")


def pointing_holder(declarator):
    """Whether the declarator's type is a holder of POINTING whose first argument is not const."""
    for place, token in enumerate(declarator[:-1]):
        if token in POINTING and declarator[place + 1] == "<":
            first, depth = [], 0
            for inner in declarator[place + 2:]:
                depth += {"<": 1, "(": 1, ">": -1, ")": -1}.get(inner, 0)
                if depth < 0 or depth == 0 and inner == ",":
                    break
                first.append(inner)
            return "const" not in first
    return False


def constant(declarator):
    """Whether the declarator, up to its name, makes its variable a constant, as far as its words tell: neither it
    nor what it points to can change. (A constant of a type with a mutable member is found later.)"""
    outer = [token for _, token in top_level(declarator)]
    pointer = max((place for place, token in enumerate(outer) if token in ("*", "&")), default=-1)
    if pointer >= 0 and outer[pointer] == "*":
        # In T* const the pointer stays, and what it points to is free to change; a constexpr one points to nothing
        # or to a variable that is checked on its own.
        return "constexpr" in outer or "const" in outer[pointer + 1:] and "const" in outer[:pointer]
    if pointing_holder(declarator):
        return False
    if "constexpr" in outer:
        return True
    return "const" in outer[pointer + 1:] or pointer >= 0 and outer[pointer] == "&" and "const" in outer


def declared_names(head):
    """The variables that a declaration statement declares: each one's name token and the tokens before it. A second
    declarator shares the specifiers of the first."""
    parts = [[]]
    for place, token in top_level(head):
        if token == ",":
            parts.append([])
        else:
            parts[-1].append((place, token))
    found, shared = [], []
    for part in parts:
        stop = next((at for at, (_, token) in enumerate(part) if token in ("=", "{", "(", "[")), len(part))
        words = [place for place, token in part[:stop] if word(token)]
        if not words:
            continue
        declarator = shared + head[part[0][0]:words[-1]]
        shared = shared or [token for token in declarator if token not in ("*", "&", "&&")]
        found.append((head[words[-1]], declarator, qualifiers(head, words[-1])))
    return found
