"""Finds the functions that may show a box or wait in a dialog by following every call, as lasting_state.py reads
them, back from the calls that show one. The four checks that some code shows no box stand on it: destructors, the
code that only reports, the steps on the Webden site, and the work handed to another thread."""
from cpp_tokens import arguments, word
from lasting_state import Call, Function

# The calls that show a box or wait in a dialog of their own. exec is also a query's, which is taken for one.
BOX_CLASSES = {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog", "QFontDialog", "QErrorMessage"}
BOX_CALLS = {"exec"}
# The calls that run what they are given on another thread, by their last qualifier and name: the program's own
# helper, and those of the libraries and the system, which only the helper calls (a std::thread made with braces is
# read as such a call). Every function of QtConcurrent runs its work on Qt's pool, and so does a pool's start.
OWN_START = ("StartWork",)
THREAD_STARTS = {OWN_START, ("std", "async"), ("std", "thread"), ("std", "jthread"), ("QThread", "create"),
                 ("pthread_create",), ("", "pthread_create")}
CONCURRENT = "QtConcurrent"
POOL = "QThreadPool"
POOL_STARTS = {"start", "tryStart", "startOnReservedThread"}


def shows_box(call):
    return bool(set(call.qualifiers) & BOX_CLASSES) or call.name in BOX_CALLS


def follows(call, target):
    """Whether the call may reach what target shows: a function whose last parameter is bool report = false tells
    only when it is given true."""
    return not target.tells_on_request or "true" in call.given


def every_function(project):
    return [function for scanner in project.scanners.values() for function in scanner.functions + scanner.lambdas]


def boxes(project, quiet=()):
    """The functions that may show a box, each with the first call on the way; those whose qualified names are in
    quiet count as showing none, and so do the ways through them."""
    functions = [function for function in every_function(project) if function.qualified not in quiet]
    reaching = {}
    for function in functions:
        for call in function.calls:
            if shows_box(call):
                reaching.setdefault(function, "::".join(call.qualifiers + [call.name]))
    grown = True
    while grown:
        grown = False
        for function in functions:
            if function in reaching:
                continue
            target = next((target for call in function.calls for target in project.targets(call, function)
                           if target in reaching and follows(call, target)), None)
            if target:
                reaching[function] = target
                grown = True
    return reaching


def way(reaching, function):
    """The calls from function to the box, as names."""
    found, step = [], reaching[function]
    while isinstance(step, Function):
        found.append(step.qualified)
        step = reaching[step]
    return " > ".join(found + [step])


def asking_destructors(project):
    """A fault for each destructor that may show a box, with the way there."""
    reaching = boxes(project)
    return [f"{function.file}: the destructor {function.qualified} asks or tells the user something, through "
            f"{way(reaching, function)}" for function in every_function(project)
            if function.name.startswith("~") and function in reaching]


def telling_reporters(project, files):
    """A fault for each function of these files that may show a box."""
    reaching = boxes(project)
    return [f"{function.file}:{function.line} {function.qualified} tells or asks the user something, through "
            f"{way(reaching, function)}, which its callers on the program's floors do"
            for function in every_function(project) if function.file in files and function in reaching]


def call_name(call):
    """The call as its text names it: DBAccess.Read, Transfer::FtpCommands, Tell."""
    return f"{call.object}.{call.name}" if call.member and call.object else "::".join(call.qualifiers + [call.name])


def asking_steps(project, site, runners, spoken, passed, passed_at=None):
    """A fault for each step on the site that reaches a box other than through the site's members spoken. A step is
    a member of site, a function or lambda given the site, or a lambda handed to one of runners. Calls of the
    functions passed (qualified names), which ask in their own ways wherever they are called, are let through; those
    of passed_at only on the one call that needs them, {step: {call: functions}}, which must be there."""
    spoken = {f"{site}::{name}" for name in spoken}
    passed_at = passed_at or {}
    steps = [function for function in every_function(project) if function.qualified not in spoken and (
        function.owner == site or site in function.parameters or
        function.given_to and function.given_to.name in runners)]
    reaching, faults = boxes(project, spoken | set(passed)), []
    let_through, met = {}, set()
    # A lambda handed to the site's Ask is the question, which the site asks after its box.
    questions = {(function.file, call.at) for function in every_function(project)
                 if function.given_to and f"{site}::{function.given_to.name}" in spoken for call in function.calls}
    for step in steps:
        for call in step.calls:
            if (step.file, call.at) in questions:
                continue
            if shows_box(call):
                faults.append(f"{step.file}:{step.line} {step.qualified} calls {call.name} inside a step on the site")
                continue
            here = reaching
            if allowed := frozenset(passed_at.get(step.qualified, {}).get(call_name(call), ())):
                met.add((step.qualified, call_name(call)))
                if allowed not in let_through:
                    let_through[allowed] = boxes(project, spoken | set(passed) | allowed)
                here = let_through[allowed]
            target = next((target for target in project.targets(call, step)
                           if target in here and target not in steps and follows(call, target)), None)
            if target:
                faults.append(f"{step.file}:{step.line} {step.qualified} asks or tells inside a step without the site "
                              f"({', '.join(sorted(spoken))}), through {target.qualified} > {way(here, target)}")
    faults += [f"{', '.join(sorted(functions))} is let through at {step} > {call}, which no step makes any more"
               for step, calls in passed_at.items() for call, functions in calls.items() if (step, call) not in met]
    return faults


def starts_thread(tokens, call):
    """Whether the call hands its arguments to another thread: std::async(...), or std::thread(...) made at once or
    declared with its work, as in std::thread steps(work), QThread::create, pthread_create, any of QtConcurrent, or
    the start of a QThreadPool."""
    if (*call.qualifiers[-1:], call.name) in THREAD_STARTS or CONCURRENT in call.qualifiers:
        return True
    if call.member and call.name in POOL_STARTS and starts_on_pool(tokens, call.at - 2):
        return True
    declared = tokens[call.at - 4:call.at - 1]
    return len(declared) == 3 and declared[:2] == ["std", "::"] and declared[2] in ("thread", "jthread")


def starts_on_pool(tokens, access):
    """Whether the object before the member access at access is a QThreadPool: named in the expression, as in
    QThreadPool::globalInstance()->start, or a variable that the file declares as one, or sets from one."""
    place, depth, named = access - 1, 0, []
    while place >= 0:
        token = tokens[place]
        depth += {")": 1, "]": 1, "(": -1, "[": -1}.get(token, 0)
        if depth < 0 or depth == 0 and token in (";", "{", "}", ",", "=", "return"):
            break
        named.append(token)
        place -= 1
    if POOL in named:
        return True
    if len(named) != 1 or not word(named[0]):
        return False
    for at, token in enumerate(tokens):
        if token != named[0] or at < 1:
            continue
        before = [mark for mark in tokens[max(at - 3, 0):at] if mark not in ("*", "&", "const")]
        if before[-1:] == [POOL] or tokens[at + 1:at + 2] == ["="] and POOL in tokens[at + 2:at + 8]:
            return True
    return False


def work_given(tokens, call):
    """The arguments that may name the work: the first, after std::async's launch policy; pthread_create's third;
    any of QtConcurrent's, whose work comes after the sequence."""
    given = [part for part in arguments(tokens, call.at)[0] or [] if "launch" not in part]
    if call.name == "pthread_create":
        return given[2:3]
    return given if CONCURRENT in call.qualifiers else given[:1]


def other_thread_starts(project, helper):
    """A fault for each thread started other than through StartWork, outside the helper's own file: the thread
    sanitizer does not watch work that std::async runs, and one way to another thread is one root for the checks."""
    return [f"{path}:{scanner.tokens[call.at].line} {function.qualified} starts a thread of its own: start it by "
            f"StartWork ({helper})"
            for path, scanner in project.scanners.items() if path != helper
            for function in scanner.functions for call in function.calls
            if starts_thread(scanner.tokens, call) and (*call.qualifiers[-1:], call.name) != OWN_START]


def handed_work(project):
    """The functions and lambdas that run on another thread: each lambda written into a call that starts one, and
    what such a call is given by name, a lambda kept in a variable or a function (&Class::Member included)."""
    found = []
    for scanner in project.scanners.values():
        found += [lam for lam in scanner.lambdas if lam.given_to and starts_thread(scanner.tokens, lam.given_to)]
        for function in scanner.functions:
            for call in function.calls:
                if not starts_thread(scanner.tokens, call):
                    continue
                for part in work_given(scanner.tokens, call):
                    names = [token for token in part if token != "&"]
                    if not names or not all(word(token) for token in names[::2]) or set(names[1::2]) - {"::"}:
                        continue
                    name, named = str(names[-1]), [str(token) for token in names[:-1:2]]
                    kept = [lam for lam in scanner.lambdas
                            if lam.named == name and lam.qualified == function.qualified + "::<lambda>"]
                    found += kept or project.targets(Call(named, name, False, False, call.at, frozenset()), function)
    return list(dict.fromkeys(found))


def asking_threads(project):
    """A fault for each piece of work handed to another thread that may show a box by any way, the message helpers
    and a record file's failure included: a box belongs to the window thread, and one shown elsewhere leaves the
    leader with a window that never answers."""
    reaching = boxes(project)
    return [f"{work.file}:{work.line} {work.qualified} runs on another thread and asks or tells the user something, "
            f"through {way(reaching, work)}" for work in handed_work(project) if work in reaching]
