"""Reads C++ sources as tokens, not as a syntax tree, which is enough for the way this project writes its
declarations. It finds the state that outlives a call (variables at namespace scope, named or anonymous, static data
members, and static or thread_local variables of functions, leaving out what is constant), and the functions and
lambdas that each file defines, with the calls that they make. From these it tells which state the tests do not put
back; box_finder.py follows the same calls to the boxes."""
import collections
import re

from cpp_tokens import (CLOSING, LITERAL, LIBRARY_MACROS, TYPES, arguments, constant, declared_names, expand,
                        function_name, function_place, macros, opens_initializer, qualifiers, tokens, top_level,
                        without_prefix, word)

KEYWORDS = TYPES | {"const", "final", "alignas"}
# The words that may stand before a variable's type; the first two make it outlive the call in a function.
LASTING = {"static", "thread_local"}
SPECIFIERS = LASTING | {"const", "constexpr", "constinit", "inline", "volatile"}
NOT_VARIABLES = TYPES | {"using", "typedef", "friend", "static_assert", "namespace", "template", "concept", "return"}
# A type that names a pointer to what may change, whose const object still lets that change.
POINTER_ALIAS = re.compile(r"\busing\s+(\w+)\s*=(?:(?!\bconst\b)[^;()])*\*\s*;|\btypedef\b(?:(?!\bconst\b)[^;()])*\*\s*(\w+)\s*;")
ANONYMOUS = "(anonymous)"
# The members that give a holder a new value as a whole.
RESETTING = {"clear", "reset", "swap", "fill", "assign"}

State = collections.namedtuple("State", "line name qualified kind function internal types")
# at is the place of its opening bracket among its file's tokens, given the words of its arguments.
Call = collections.namedtuple("Call", "qualifiers name member object at given")


class Function:
    """A function that a file defines: its name, qualified by its namespaces and classes, whether only its own file
    can call it, and the words and calls of its body."""

    def __init__(self, name, qualified, internal, file, line=0):
        self.name, self.qualified, self.internal, self.file, self.line = name, qualified, internal, file, line
        self.words, self.calls = set(), []
        self.assigned = set()   # the words that its body gives a new value as a whole
        self.parameters = set() # the words of its parameters
        self.scopes = []        # the namespaces and classes that hold it
        self.owner = None       # its class, for a member
        self.given_to = None    # for a lambda, the call that it is an argument of
        self.named = None       # for a lambda, the variable that it is stored in
        self.tells_on_request = False # its last parameter is bool report = false

    def __repr__(self):
        return f"{self.file}: {self.qualified}"


def pointer_aliases(text):
    return {name for match in POINTER_ALIAS.finditer(text) for name in match.groups() if name}


class Scanner:
    def __init__(self, text, file="", defined=None, aliases=None):
        found = tokens(text)
        self.tokens = expand(found, {**macros(LIBRARY_MACROS), **macros(text), **(defined or {})})
        self.aliases = pointer_aliases(text) | (aliases or set())
        self.file = file
        self.state = []     # State
        self.constants = [] # constant state, with the words of its type: state after all when a type keeps a mutable
        self.functions = [] # Function
        self.lambdas = []   # Function, named <lambda>, whose calls are its enclosing function's too
        self.on_request = set() # the qualified names of functions declared with a last bool report = false
        self.holders = {}   # each class's name: whether it has a mutable member, and the words of its members' types
        self.bases = collections.defaultdict(set) # each class's name: the words of its bases

    def run(self):
        self.scope(0, "namespace", [], False)
        return self

    def body(self, start, function, path, internal):
        """Reads a body to its closing brace, noting its static and thread_local variables and, for a function, its
        words and calls; gives the place after the brace."""
        place, depth, starts = start, 0, True
        opened = set() # the places after a condition, where a statement starts
        while place < len(self.tokens):
            token = self.tokens[place]
            if starts and token == "[" and self.tokens[place + 1:place + 2] == ["["]:
                place = self.matching(place) # an attribute, after which the statement starts
                continue
            if token in ("if", "while", "for", "switch"):
                condition = place + 1 + (self.tokens[place + 1:place + 2] == ["constexpr"])
                if self.tokens[condition:condition + 1] == ["("]:
                    opened.add(self.matching(condition))
            if token == "{":
                depth += 1
            elif token == "}":
                if depth == 0:
                    break
                depth -= 1
            elif token == "(" and function:
                call = self.call_at(place)
                if call:
                    function.calls.append(call)
            if token == "{" and function and (braced := self.braced_thread(place)):
                function.calls.append(braced)
            elif starts and token in SPECIFIERS:
                end = next(at for at in range(place, len(self.tokens) + 1)
                           if at == len(self.tokens) or self.tokens[at] not in SPECIFIERS)
                if LASTING & set(self.tokens[place:end]):
                    self.variables(self.tokens[place:self.statement_end(place)], "function", path, internal,
                                   function)
            starts = token in (";", "{", "}", ":", "else") or place + 1 in opened
            if function:
                function.words.add(str(token))
                if word(token) and self.assigns(place):
                    function.assigned.add(str(token))
            place += 1
        return place + 1

    def assigns(self, place):
        """Whether the word at place is given a new value as a whole: assigned, or cleared, reset or swapped."""
        after = self.tokens[place + 1:place + 4]
        if self.tokens[place - 1] in (".", "->"):
            return False
        if self.tokens[place - 2:place] == ["exchange", "("]:
            return True
        return after[:1] == ["="] and after[1:2] != ["="] or len(after) == 3 and after[0] in (".", "->") and \
            after[1] in RESETTING and after[2] == "("

    def call_at(self, place):
        """The call whose opening bracket is at place, if a name stands before it."""
        at = place - 1
        if at >= 0 and self.tokens[at] == ">":
            depth = 0
            while at >= 0 and self.tokens[at] not in (";", "{", "}"):
                depth += {">": 1, "<": -1}.get(self.tokens[at], 0)
                if depth == 0:
                    break
                at -= 1
            at -= 1
        if at < 0 or not word(self.tokens[at]):
            return None
        names = qualifiers(self.tokens, at)
        start = at - 2 * len(names)
        if start >= 1 and self.tokens[start - 1] == "::":
            names.insert(0, "") # the global namespace
        member = start >= 1 and self.tokens[start - 1] in (".", "->")
        given, _ = arguments(self.tokens, place)
        return Call(names, str(self.tokens[at]), member, member and start >= 2 and str(self.tokens[start - 2]), place,
                    frozenset(str(token) for part in given or [] for token in part if word(token)))

    def braced_thread(self, place):
        """A thread made with braces at place, std::thread{work} or std::thread steps{work}, as the call that it is;
        empty braces start none."""
        before = self.tokens[max(place - 4, 0):place]
        if self.tokens[place + 1:place + 2] == ["}"] or not before:
            return None
        made = before[-3:] if before[-1] in ("thread", "jthread") else before[-4:-1] if word(before[-1]) else []
        if len(made) != 3 or made[:2] != ["std", "::"] or made[2] not in ("thread", "jthread"):
            return None
        given, _ = arguments(self.tokens, place)
        return Call(["std"], str(made[2]), False, False, place,
                    frozenset(str(token) for part in given or [] for token in part if word(token)))

    def matching(self, place):
        """The place after the bracket that closes the one at place."""
        depth = 0
        for at in range(place, len(self.tokens)):
            depth += {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}.get(self.tokens[at], 0)
            if depth == 0:
                return at + 1
        return len(self.tokens)

    def find_lambdas(self, start, end, outer):
        """Notes each lambda in the body from start to end as a function of its own, with the call that it is given
        to."""
        for place in range(start, end):
            if self.tokens[place] != "[" or self.tokens[place - 1] not in ("(", ",", "=", "{", ";", "}", "return") \
                    or self.tokens[place + 1] == "[":
                continue
            at, given = self.matching(place), []
            if self.tokens[at] == "(":
                given, at = arguments(self.tokens, at)
                given = given or []
            while at < end and self.tokens[at] not in ("{", ";", ",", ")"):
                at += 1
            if at >= end or self.tokens[at] != "{":
                continue
            close = self.matching(at)
            lam = Function("<lambda>", outer.qualified + "::<lambda>", True, self.file, self.tokens[place].line)
            lam.scopes, lam.parameters = outer.scopes, {str(token) for part in given for token in part if word(token)}
            lam.words = lam.parameters | {str(token) for token in self.tokens[at:close]}
            lam.calls = [call for call in map(self.call_at, (p for p in range(at, close) if self.tokens[p] == "("))
                         if call]
            lam.given_to = self.enclosing_call(place, start)
            if self.tokens[place - 1] == "=" and word(self.tokens[place - 2]):
                lam.named = str(self.tokens[place - 2])
            self.lambdas.append(lam)

    def enclosing_call(self, place, start):
        """The call whose brackets hold the place, if any."""
        depth = 0
        for at in range(place - 1, start - 1, -1):
            token = self.tokens[at]
            if token in CLOSING.values():
                depth += 1
            elif token in CLOSING:
                if depth == 0:
                    return self.call_at(at) if token == "(" else self.braced_thread(at) if token == "{" else None
                depth -= 1
        return None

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

    def variables(self, head, kind, path, internal, function=None):
        """Notes the variables that a statement of a namespace, class or function declares; of a class and a
        function only the static ones, which the caller gives."""
        head = without_prefix(list(head))
        if not head or head[0] in NOT_VARIABLES or head[0] == "extern" and head[1:2] == [LITERAL]:
            return
        outer = {token for _, token in top_level(head)}
        # In a function, static Name(...) can only be a variable.
        if kind != "function" and function_name(head):
            self.note_declaration(head, path)
            return
        if kind == "class" and not LASTING & outer:
            # A member of each object, which a constant object may still change.
            holder = self.holders.setdefault(path[-1] if path else "", [False, set()])
            holder[0] |= "mutable" in outer
            holder[1] |= {str(token) for token in head if word(token)}
            return
        for name, declarator, named in declared_names(head):
            if kind == "function":
                qualified, linked = f"{function.qualified}::{name}" if function else str(name), True
            else:
                qualified = "::".join([part for part in path if part != ANONYMOUS] + named + [str(name)])
                linked = internal or kind == "namespace" and "static" in outer and not named
            types = frozenset(str(token) for token in declarator if word(token))
            found = State(name.line, str(name), qualified, kind, function and function.qualified, linked, types)
            if not constant(declarator) or "constexpr" not in declarator and self.aliases & set(declarator):
                self.state.append(found)
            else:
                self.constants.append(found)

    def note_declaration(self, head, path):
        """Notes a function declared to tell only on request, as its definition may not say."""
        place = function_place(head)
        opening = next((at for at in range(place + 1, len(head)) if head[at] == "("), None)
        given = arguments(head, opening)[0] if opening is not None else None
        if given and given[-1] == ["bool", "report", "=", "false"]:
            self.on_request.add("::".join([part for part in path if part != ANONYMOUS] + qualifiers(head, place) +
                                          [str(head[place])]))

    def scope(self, place, kind, path, internal):
        """Reads a namespace's or class's declarations to its closing brace; gives the place after it."""
        head = []
        while place < len(self.tokens):
            token = self.tokens[place]
            if token == "}":
                return place + 1
            if token == ";":
                if head:
                    self.variables(head, kind, path, internal)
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
                    names = [token for token in plain[plain.index("namespace") + 1:] if word(token)] \
                        if "namespace" in plain else []
                    inner = path + (names or ([ANONYMOUS] if "namespace" in plain else []))
                    place = self.scope(place + 1, "namespace", inner, internal or "namespace" in plain and not names)
                    head = []
                elif TYPES & set(plain) and function_name(plain) is None and "=" not in plain:
                    named = [word for word in plain if re.fullmatch(r"\w+", word) and word not in KEYWORDS]
                    name = named[0] if named else (path[-1] if path else "")
                    if "enum" in plain:
                        place = self.body(place + 1, None, path, internal)
                    else:
                        self.holders.setdefault(name, [False, set()])
                        outer = [token for _, token in top_level(plain)]
                        if ":" in outer:
                            self.bases[name] |= {str(token) for token in outer[outer.index(":") + 1:] if word(token)}
                        place = self.scope(place + 1, "class", path + [name], internal)
                    # What follows the braces, up to the semicolon, declares variables of the type.
                    head = [word for word in plain if word in ("const", "constexpr", "static")] + ["<type>"]
                elif opens_initializer(plain):
                    end = self.body(place + 1, None, path, internal)
                    head += self.tokens[place:end]
                    place = end
                else:
                    function = self.function(plain, path, internal, kind)
                    start, place = place + 1, self.body(place + 1, function, path, internal)
                    if function:
                        self.find_lambdas(start, place - 1, function)
                    head = []
            else:
                head.append(token)
                place += 1
        return place

    def function(self, head, path, internal, kind):
        """The function whose head is given, noted among the file's functions."""
        place = function_place(head)
        if place is None:
            return None
        name = str(head[place])
        at = place
        if at >= 1 and head[at - 1] == "~":
            name, at = "~" + name, at - 1
        named = qualifiers(head, at)
        outer = {token for _, token in top_level(head[:place])}
        function = Function(name, "::".join([part for part in path if part != ANONYMOUS] + named + [name]),
                            internal or kind == "namespace" and "static" in outer and not named, self.file,
                            head[place].line)
        function.scopes = path + named
        opening = next((at for at in range(place + 1, len(head)) if head[at] == "("), None)
        if opening is not None:
            given, _ = arguments(head, opening)
            function.parameters = {str(token) for part in given or [] for token in part if word(token)}
            function.tells_on_request = bool(given) and given[-1] == ["bool", "report", "=", "false"]
        self.functions.append(function)
        return function


def lasting_state(text, defined=None):
    """The state that text keeps from call to call, and the functions that it defines, by name."""
    scanner = Scanner(text, defined=defined).run()
    holders = kept_mutable({scanner.file: scanner})
    state = scanner.state + [found for found in scanner.constants if found.types & holders]
    functions = collections.defaultdict(set)
    for function in scanner.functions:
        functions[function.name] |= function.words
    return state, functions


def kept_mutable(scanners):
    """The names of the classes of which a constant object can still change: those with a mutable member, or a
    member of such a class."""
    holders = collections.defaultdict(lambda: [False, set()])
    for scanner in scanners.values():
        for name, (changes, words) in scanner.holders.items():
            holders[name][0] |= changes
            holders[name][1] |= words
    found = {name for name, (changes, _) in holders.items() if changes}
    while True:
        more = {name for name, (_, words) in holders.items() if words & found} - found
        if not more:
            return found
        found |= more


class Project:
    """The sources of the programs, by path, read together: macros of one file are used in all."""

    def __init__(self, sources):
        self.sources = sources
        defined, aliases = {}, set()
        for text in sources.values():
            defined.update(macros(text))
            aliases |= pointer_aliases(text)
        self.scanners = {path: Scanner(text, path, defined, aliases).run() for path, text in sources.items()}
        holders = kept_mutable(self.scanners)
        self.state = {path: scanner.state + [found for found in scanner.constants if found.types & holders]
                      for path, scanner in self.scanners.items()}
        self.members, self.bases = collections.defaultdict(set), collections.defaultdict(set)
        for scanner in self.scanners.values():
            for name, (_, words) in scanner.holders.items():
                self.members[name] |= words
            for name, words in scanner.bases.items():
                self.bases[name] |= words
        # The types of the variables that outlive a call, by name, for the calls of their members.
        self.typed = collections.defaultdict(set)
        for scanner in self.scanners.values():
            for found in scanner.state + scanner.constants:
                if found.kind != "function":
                    self.typed[found.name] |= found.types
        self.by_name = collections.defaultdict(list)
        for scanner in self.scanners.values():
            for function in scanner.functions + scanner.lambdas:
                function.owner = next((name for name in reversed(function.scopes) if name in self.members), None)
            for function in scanner.functions:
                self.by_name[function.name].append(function)
        on_request = set().union(*(scanner.on_request for scanner in self.scanners.values()))
        for functions in self.by_name.values():
            for function in functions:
                function.tells_on_request |= function.qualified in on_request

    def lineage(self, types):
        """The types with the bases of each, and theirs."""
        found, waiting = set(), list(types)
        while waiting:
            name = waiting.pop()
            if name not in found:
                found.add(name)
                waiting += self.bases.get(name, ())
        return found

    def targets(self, call, caller):
        """The functions that a call of caller may reach: by the name as qualified, and for a call of another
        file only those that it can see."""
        found, own = [], self.lineage([caller.owner] if caller.owner else [])
        for function in self.by_name.get(call.name, []):
            if function.internal and function.file != caller.file:
                continue
            if call.qualifiers == [""]:
                if function.qualified != call.name:
                    continue
            elif call.qualifiers:
                if not ("::" + function.qualified).endswith("::" + "::".join(call.qualifiers + [call.name])):
                    continue
            elif call.member and call.object == "this":
                # The class's own member, as a template calls it.
                if function.owner not in own:
                    continue
            elif call.member:
                # A member of a type that the caller names: in its body, its class's members or the object's
                # declaration, when that outlives a call.
                if function.owner is None or function.owner not in self.lineage(
                        caller.words | self.typed.get(call.object, set()) |
                        set().union(*(self.members[name] for name in own))):
                    continue
            elif function.owner is not None and function.owner not in own:
                continue
            found.append(function)
        # Inside a class, its own members hide the namespace's functions of the same name.
        if not call.qualifiers and not call.member and any(function.owner in own for function in found if own):
            found = [function for function in found if function.owner in own]
        return found

    def unreset_state(self, resets, carried):
        """A fault for each piece of state that the reset files do not put back: named in their Keep(...) by its
        qualified name, from a file that they include; or named by a function of its own file that they call, or
        that such a function calls in turn. carried gives, by file, the qualified names of state that no test can
        take over, with the reason."""
        reset = Project(resets)
        own = {function.qualified for scanner in reset.scanners.values() for function in scanner.functions}
        calls = {"::".join(call.qualifiers + [call.name]).lstrip(":")
                 for scanner in reset.scanners.values() for function in scanner.functions for call in function.calls
                 if not call.member} - own
        kept = set()
        for text in resets.values():
            for listed in re.findall(r"\bKeep\(([^)]*)\)", text, re.S):
                kept |= {"".join(name.split()).lstrip(":") for name in listed.split(",")}
        included = self.included(resets)
        faults = []
        for path, scanner in self.scanners.items():
            reached, waiting = set(), [function for function in scanner.functions
                                       if not function.internal and function.qualified in calls]
            while waiting:
                function = waiting.pop()
                if function not in reached:
                    reached.add(function)
                    waiting += [target for call in function.calls for target in self.targets(call, function)
                                if target.file == path]
            named = set().union(*(function.words for function in reached))
            assigned = set().union(*(function.assigned for function in reached))
            reached_names = {function.qualified for function in reached}
            listed = carried.get(path, {})
            for found in self.state[path]:
                if found.qualified in listed:
                    continue
                if found.kind == "function" and found.function:
                    if found.function in reached_names or found.function.rsplit("::", 1)[-1] in named:
                        continue
                elif found.name in assigned or not found.internal and found.qualified in kept and path in included:
                    continue
                faults.append(f"{path}:{found.line} keeps {found.qualified} from call to call, which "
                              f"{' or '.join(resets)} does not put back")
            # A reason kept for state that has gone would let new state of the same name through unseen.
            faults += [f"{path}: CARRIED names {name}, which it no longer keeps"
                       for name in sorted(set(listed) - {found.qualified for found in self.state[path]})]
        return faults

    def included(self, files):
        """The files that these include, directly or not, with the source beside each header."""
        found, waiting = set(files), list(files)
        while waiting:
            path = waiting.pop()
            text = files.get(path, self.sources.get(path, ""))
            for header in re.findall(r'#include "(.+)"', text) + [re.sub(r"\.h$", ".cpp", path)]:
                if header not in found and (header in self.sources or header in files):
                    found.add(header)
                    waiting.append(header)
        return found
