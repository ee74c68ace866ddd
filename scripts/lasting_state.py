"""Finds the state of C++ sources that outlives a call: variables at namespace scope (named or anonymous), static
data members, and static or thread_local variables of functions, leaving out what is const or constexpr. It reads
tokens, not a syntax tree, which is enough for the way this project writes its declarations."""
import re

TOKEN = re.compile(r"""
    (?P<skip>//[^\n]*|/\*.*?\*/|^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<literal>R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'
                |\.?\d(?:[eEpP][+-]|[\w.'])*)
  | (?P<word>[A-Za-z_]\w*)
  | (?P<mark>::|->|[^\s\w])
""", re.S | re.M | re.X)
LITERAL = "<literal>"
CLOSING = {"(": ")", "[": "]", "{": "}"}
TYPES = {"class", "struct", "union", "enum"}
KEYWORDS = TYPES | {"const", "final", "alignas"}
# The words that may stand before a variable's type; the first two make it outlive the call in a function.
LASTING = {"static", "thread_local"}
SPECIFIERS = LASTING | {"const", "constexpr", "constinit", "inline", "volatile"}
NOT_VARIABLES = TYPES | {"using", "typedef", "friend", "static_assert", "namespace", "template", "concept", "return"}


class Token(str):
    line = 0


def tokens(text):
    """The words, literals and marks of a C++ text, without its comments and preprocessor lines; each knows its
    line."""
    found = []
    for match in TOKEN.finditer(text):
        if match.lastgroup == "skip":
            continue
        token = Token(LITERAL if match.lastgroup == "literal" else match.group(0))
        token.line = text.count("\n", 0, match.start()) + 1
        found.append(token)
    return found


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


def function_name(head):
    """The name that a function's head declares, or None when head declares no function."""
    outer = top_level(head)
    for at, (place, token) in enumerate(outer):
        if token == "=":
            return None
        if token == "(" and at > 0:
            before = outer[at - 1][1]
            inside = head[place + 1:place + 2]
            if inside and inside[0] in ("*", "&", "^"):
                return None # a pointer to a function
            if "operator" in [token for _, token in outer[:at]]:
                return "operator"
            if re.fullmatch(r"\w+", before):
                return before
    return None


def opens_initializer(head):
    """Whether a brace after head starts a variable's initializer rather than a body."""
    if function_name(head) is None:
        return any(token == "=" for _, token in top_level(head)) or bool(head) and (
            re.fullmatch(r"\w+", head[-1]) or head[-1] == ">") and not (TYPES | {"namespace"}) & set(head)
    # A member initializer of a constructor: Scene() : name{}, ...
    outer = [token for _, token in top_level(head)]
    return ":" in outer[outer.index("("):] and (re.fullmatch(r"\w+", head[-1]) or head[-1] == ">")


def constant(declarator):
    """Whether the declarator, up to its name, makes its variable a constant."""
    outer = [token for _, token in top_level(declarator)]
    if "constexpr" in outer:
        return True
    pointer = max((place for place, token in enumerate(outer) if token in ("*", "&")), default=-1)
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
        words = [place for place, token in part[:stop] if re.fullmatch(r"\w+", token)]
        if not words:
            continue
        declarator = shared + head[part[0][0]:words[-1]]
        shared = shared or [token for token in declarator if token not in ("*", "&", "&&")]
        found.append((head[words[-1]], declarator))
    return found


class Scanner:
    def __init__(self, text):
        self.tokens = tokens(text)
        self.state = []     # (line, name, where it lives: "function", "class" or "namespace", and the function's name)
        self.functions = {} # the words of each function's body, by its name

    def run(self):
        self.scope(0, "namespace", None)
        return self

    def body(self, start, holder):
        """Reads a body to its closing brace, noting its static and thread_local variables and, under holder, its
        words; gives the place after the brace."""
        place, depth, words, starts = start, 0, set(), True
        while place < len(self.tokens):
            token = self.tokens[place]
            if token == "{":
                depth += 1
            elif token == "}":
                if depth == 0:
                    break
                depth -= 1
            elif starts and token in SPECIFIERS:
                end = next(at for at in range(place, len(self.tokens) + 1)
                           if at == len(self.tokens) or self.tokens[at] not in SPECIFIERS)
                if LASTING & set(self.tokens[place:end]):
                    self.variables(self.tokens[place:self.statement_end(place)], holder, "function")
            starts = token in (";", "{", "}", ":")
            words.add(token)
            place += 1
        if holder:
            self.functions.setdefault(holder, set()).update(words)
        return place + 1

    def statement_end(self, place):
        """The place of the semicolon that ends the statement at place."""
        depth = 0
        while place < len(self.tokens):
            token = self.tokens[place]
            if token in CLOSING:
                depth += 1
            elif token in CLOSING.values():
                depth -= 1
            elif token == ";" and depth == 0:
                break
            place += 1
        return place

    def variables(self, head, holder, kind):
        """Notes the variables that a statement of a namespace, class or function declares; of a class and a
        function only the static ones, which the caller gives."""
        head = without_prefix(list(head))
        if not head or head[0] in NOT_VARIABLES or head[0] == "extern" and head[1:2] == [LITERAL]:
            return
        if kind == "class" and not LASTING & {token for _, token in top_level(head)}:
            return
        # In a function, static Name(...) can only be a variable.
        if kind != "function" and function_name(head):
            return
        for name, declarator in declared_names(head):
            if not constant(declarator):
                self.state.append((name.line, str(name), kind, holder if kind == "function" else None))

    def scope(self, place, kind, holder):
        """Reads a namespace's or class's declarations to its closing brace; gives the place after it."""
        head = []
        while place < len(self.tokens):
            token = self.tokens[place]
            if token == "}":
                return place + 1
            if token == ";":
                if head:
                    self.variables(head, holder, kind)
                head = []
                place += 1
            elif token in ("(", "["):
                end, depth = place, 0
                while end < len(self.tokens):
                    depth += {"(": 1, "[": 1, ")": -1, "]": -1}.get(self.tokens[end], 0)
                    end += 1
                    if depth == 0:
                        break
                head += self.tokens[place:end]
                place = end
            elif token == "{":
                plain = without_prefix(head)
                if "namespace" in plain or plain[:1] == ["extern"] and plain[1:2] == [LITERAL]:
                    place = self.scope(place + 1, "namespace", holder)
                    head = []
                elif TYPES & set(plain) and function_name(plain) is None and "=" not in plain:
                    named = [word for word in plain if re.fullmatch(r"\w+", word) and word not in KEYWORDS]
                    name = named[0] if named else holder
                    if "enum" in plain:
                        place = self.body(place + 1, None)
                    else:
                        place = self.scope(place + 1, "class", name)
                    # What follows the braces, up to the semicolon, declares variables of the type.
                    head = [word for word in plain if word in ("const", "constexpr")] + ["<type>"]
                elif opens_initializer(plain):
                    end = self.body(place + 1, holder)
                    head += self.tokens[place:end]
                    place = end
                else:
                    place = self.body(place + 1, function_name(plain) or holder)
                    head = []
            else:
                head.append(token)
                place += 1
        return place


def lasting_state(text):
    """The state that text keeps from call to call, and the words of each function that it defines."""
    scanner = Scanner(text).run()
    return scanner.state, scanner.functions
