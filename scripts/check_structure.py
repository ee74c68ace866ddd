#!/usr/bin/env python3
"""Checks what the compiler cannot: includes run only downward and never in a circle from one folder to another,
every folder stands on a floor that docs/architecture.md shows in the same order, no two global types share a
name, the tests put back every piece of state that the programs keep from call to call, and no destructor, nor work
on another thread, asks or tells the user anything."""
import collections
import pathlib
import re
import sys

import box_finder
from lasting_state import Project

# From the top floor down: a file includes only its own floor and those after it.
FLOORS = [
    ["lanternova/shell"],
    ["lanternova/advancement", "lanternova/advancement/activities", "lanternova/advancement/fundraisers",
     "lanternova/advancement/group_credit", "lanternova/advancement/ranks"],
    ["lanternova/members"],
    ["lanternova/reports", "lanternova/reports/activities", "lanternova/reports/adults",
     "lanternova/reports/advancement", "lanternova/reports/awards", "lanternova/reports/custom",
     "lanternova/reports/forms", "lanternova/reports/fundraisers", "lanternova/reports/general",
     "lanternova/reports/labels", "lanternova/reports/members"],
    ["lanternova/exchange", "lanternova/exchange/recharter", "lanternova/exchange/other_programs",
     "lanternova/exchange/delimited"],
    ["lanternova/comms", "lanternova/comms/mail", "lanternova/comms/webden", "lanternova/comms/handheld"],
    ["lanternova/unit"],
    ["lanternova/common"],
    ["lanternova/data", "lanternova/data/records", "lanternova/data/store", "lanternova/data/rules",
     "lanternova/data/dialogs"],
    ["kvl/services"],
    ["kvl/reports"],
    ["kvl/foundation", "kvl/foundation/dialogs", "kvl/foundation/widgets", "kvl/foundation/archive",
     "kvl/foundation/files", "kvl/foundation/text"],
    ["kvl/platform"],
]
FLOOR_OF = {folder: number for number, folders in enumerate(FLOORS) for folder in folders}
MAP = "docs/architecture.md"

# The converter is a program of its own: it stands on the library and the program's records, and nothing includes it.
CONVERTER = "convertln"
CONVERTER_FLOOR = FLOOR_OF["lanternova/data"]


def floor(path):
    if path.startswith(CONVERTER + "/"):
        return CONVERTER_FLOOR
    return FLOOR_OF.get(str(pathlib.PurePath(path).parent), -1) # tests and benchmarks stand above everything


def includes_upward(header, file):
    if header.startswith(CONVERTER + "/"):
        return not (file.startswith(CONVERTER + "/") or file.startswith("tests/"))
    return floor(header) < floor(file)


def circles(graph):
    """The sets of files that include each other in a circle (strongly connected components)."""
    order, low, stack, found = {}, {}, [], []

    def visit(file):
        order[file] = low[file] = len(order)
        stack.append(file)
        for header in graph[file]:
            if header not in order:
                visit(header)
                low[file] = min(low[file], low[header])
            elif header in stack:
                low[file] = min(low[file], order[header])
        if low[file] == order[file]:
            at = stack.index(file)
            found.append(stack[at:])
            del stack[at:]

    for file in list(graph):
        if file not in order:
            visit(file)
    return [circle for circle in found if len(circle) > 1]


sys.setrecursionlimit(10000)
faults = []
definitions = collections.defaultdict(list)
graph = collections.defaultdict(set) # a header and its source are one node
for folder in ("kvl", "lanternova", CONVERTER, "tests", "bench"):
    for file in sorted(pathlib.Path(folder).rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        text = file.read_text()
        headers = re.findall(r'#include "(.+)"', text)
        faults += [f"{file} includes {header} of a higher floor" for header in headers
                   if includes_upward(header, str(file))]
        if folder in ("kvl", "lanternova", CONVERTER):
            if folder != CONVERTER and str(file.parent) not in FLOOR_OF:
                faults.append(f"{file.parent} is on no floor")
            graph[str(file.with_suffix(""))] |= {header.rsplit(".", 1)[0] for header in headers} - {
                str(file.with_suffix(""))}
        # Two such types link without a word, and then share each other's inline functions.
        outside_namespaces = re.sub(r"^namespace.*?^} // namespace", "", text, flags=re.S | re.M)
        for name in re.findall(r"^(?:class|struct|enum class) (\w+)(?: final)? [:{]", outside_namespaces, re.M):
            definitions[name].append(str(file))
faults += [f"{name} is defined in {' and '.join(files)}" for name, files in definitions.items() if len(files) > 1]
faults += [f"these include each other across folders: {', '.join(sorted(circle))}" for circle in circles(graph)
           if len({pathlib.PurePath(file).parent for file in circle}) > 1]

shown = re.findall(r"^    ((?:kvl|lanternova)/\S+)/ ", pathlib.Path(MAP).read_text(), re.M)
if shown != [folder for folders in FLOORS for folder in folders]:
    faults.append(f"the floors in {MAP} are not those of FLOORS, in the same order")

# The tests run one after another in one process only while each starts with the program's state as the program
# starts. State that outlives a call is put back by the reset list: named in its Keep(...) by its qualified name, from
# a header that the list includes; or named by a function of its own file that the list calls by its qualified name
# (or that such a function calls in turn).
RESETS = ["tests/support/fresh_process.cpp", "tests/support/converter_globals.cpp"]
# The state that no test can take over from the one before, by file and qualified name (a function's static after the
# function's), and why. Keep it short: anything else is put back.
GUARDED = "set by scope guards, which put it back as they end"
CARRIED = {
    "kvl/foundation/files/scramble.cpp": {
        "StepsFor::made": "tables made from EncodeString, made again when it changes"},
    "kvl/foundation/files/data_file.cpp": {
        "buffer": "memory for the reads, filled by each before it is used",
        **dict.fromkeys(["fullDiskNotes", "heldFileReaders", "heldFileWriters", "heldFiles", "heldOrder",
                         "unflushedOrder", "heldPaths"], GUARDED)},
    "lanternova/data/store/index_rebuild.cpp": dict.fromkeys(["heldListings", "listings"], GUARDED),
    "kvl/platform/safe_file.cpp": {**dict.fromkeys(["FlushedTogether", "Unflushed"], GUARDED),
                                   "marks": "the lock over those two, which holds nothing between calls"},
    "kvl/platform/process_heap.cpp": {
        "ProgramThreshold": "the heap's threshold that main() sets for the run; a test sets it only in a process of its own",
        "Decodings": GUARDED, "HeapSettings": "the lock over those two, which holds nothing between calls"},
    "kvl/platform/crypto.cpp": {"readyLock": "the lock over the keys readied, which holds nothing between calls",
                                "readyKeys": GUARDED},
    "lanternova/comms/handheld/handheld_database.cpp": {
        "HandheldDatabase::HandheldDatabase::serial": "connection names, which need only differ"},
    "kvl/platform/code_page.cpp": {"replacedTexts": "a count that each watch reads from where it stood at its start"},
    "lanternova/exchange/delimited/field_catalogue.cpp": {
        "built": "a count that each test reads from where it stood at its start"},
    "kvl/reports/engine.cpp": {"startingPage": GUARDED},
    "kvl/foundation/dialogs/messages.cpp": {"heldAbort": GUARDED},
    "kvl/foundation/widgets/list_box.cpp": {
        "CListBox::MeasureHeadings::sizes": "the sizes of headings' texts in a font and style, which depend on nothing else"},
    "kvl/foundation/widgets/kept_pictures.cpp": {
        "Kept::kept": "pictures of parts of windows, each kept under all that its pixels follow from",
        **dict.fromkeys(["PaintedLook::AddColours::lastKey", "PaintedLook::AddColours::colours"],
                        "the colours of the palette last read, under the key that names them"),
        "keeping": "set only while a paint that is to be kept runs, which holds nothing between calls"},
    "kvl/foundation/widgets/controls.cpp": {
        "FittedComboBox::TextWidth::widths": "the widths of texts in a font, which depend on nothing else",
        "Combo::Shared::lists": "lists of fixed entries, each made by the one function that names it"},
    "kvl/foundation/widgets/help_window.cpp": {
        "helpWindow": "a guarded pointer, which empties itself as the reset deletes the window it points to"},
    "kvl/foundation/widgets/display.cpp": dict.fromkeys(["Program", "UsualHandler", "Held"],
                                                        "used only while the one application of a process is made"),
    "kvl/foundation/files/program_info.cpp": {
        "GetRandomNumber::generator": "a random source, which a caller seeds when it must"},
    "kvl/services/server_certificate.cpp": {"catching": GUARDED},
    "kvl/services/disc_image.cpp": dict.fromkeys(["Never", "Sorry", "Nothing"],
                                                 "constant texts that the disc libraries take as char*"),
    "lanternova/common/report_start.cpp": {
        "SetPageRecipients::lastId": "ids for the pages of members but scouts, which need only differ"},
    "lanternova/comms/handheld/handheld_fields.cpp": {
        "ValueOf::next": "where a search starts; any start finds the field"},
    "kvl/reports/fonts.cpp": {
        "current": "the report's fonts with what they measured, made anew when the report's fonts or colour change"},
    "kvl/reports/page_picture.cpp": {
        "painters": "threads that paint pages ahead, which keep nothing of a picture once it is painted"},
    "kvl/reports/page_view.cpp": {
        **dict.fromkeys(["Shades::blended", "Shades::shades"], "the shades of the last background, made again for another"),
        "paintedAhead": "pictures of the report being built, let go of as each report begins"},
    "lanternova/reports/activities/activity_walk.cpp": {
        "MarkerText::marks": "the texts of marks, which depend on nothing else"},
    "lanternova/comms/handheld/roamer_transfer.cpp": {
        "ConduitCalls::Add::calls": "tools still running, which end with the process"},
}
sources = {file.as_posix(): file.read_text() for folder in ("kvl", "lanternova", CONVERTER)
           for file in sorted(pathlib.Path(folder).rglob("*")) if file.suffix in (".h", ".cpp")}
project = Project(sources)
faults += project.unreset_state({file: pathlib.Path(file).read_text() for file in RESETS}, CARRIED)
faults += [f"CARRIED names {file}, which does not exist" for file in CARRIED if not pathlib.Path(file).is_file()]

# A box shown while an object goes would come at a moment that nobody chose, an exception's unwinding included; the
# check follows each call of a destructor, through the message helpers and every other function, to the boxes.
faults += box_finder.asking_destructors(project)

# The library reports and the program tells: the archive and mail code gives back what went wrong, with the leader's
# words, and its callers on the program's floors show them and ask the questions.
REPORTS_ONLY = sorted(pathlib.Path("kvl/foundation/archive").glob("*.[ch]*")) + [
    pathlib.Path("kvl/services") / name for name in ("mail_client.h", "mail_client.cpp", "smtp_mail.h", "smtp_mail.cpp")]
MESSAGE_HEADERS = re.compile(r'#include "kvl/foundation/dialogs/(?:messages|prompts|prompt_dialog)\.h"|#include <QMessageBox>')
faults += [f"{file} includes what shows boxes, which its callers on the program's floors do" for file in REPORTS_ONLY
           if MESSAGE_HEADERS.search(re.sub(r"//[^\n]*", "", file.read_text()))]
faults += box_finder.telling_reporters(project, {file.as_posix() for file in REPORTS_ONLY})

# Inside a Webden step every question and message goes through the site, which first tells in one box what the step
# has to say. A step is a member of WebdenSite, a function or lambda given the site, or a lambda that WithWebdenSite
# runs. A few calls show boxes of their own wherever they are made, a step included: the restore's questions, the
# backup's "Damaged Photos", a record file's failure (which offers to end the program), and the troubleshooting page
# that the leader asked to open. A damaged record, which offers the same, is met by one call alone: the opening's read
# of the access record of the pack that it has just restored.
faults += box_finder.asking_steps(project, "WebdenSite", {"WithWebdenSite"}, {"Ask", "Tell"},
                                  {"RestoreBackupSets", "WriteBackupSets", "DataFile", "OpenWebsite"},
                                  {"KeepDownloadedLock": {"DBAccess.Read": {"ReportDamage"}}})

# A box belongs to the window thread: what is handed to another thread (StartWork, or what the check below refuses)
# computes or reports, and whatever it calls shows no box by any way, a record file's failure included.
faults += box_finder.asking_threads(project)
# Every thread is started by one helper of our own, which the thread sanitizer watches and the check above follows.
faults += box_finder.other_thread_starts(project, "kvl/platform/worker.h")

sys.exit("\n".join(faults) or None)
