"""The state check and the four box checks of scripts/check_structure.py (destructors, the code that only reports,
Webden steps, work on another thread), on snippets that each must be caught or passed."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import box_finder # noqa: E402
from lasting_state import Project, lasting_state # noqa: E402


def found(text):
    return sorted({state.qualified for state in lasting_state(text)[0]})


class LastingState(unittest.TestCase):
    def test_state_is_found_however_it_is_made(self):
        cases = [
            ("Q_GLOBAL_STATIC(QString, cache)", ["cache"]),
            ("Q_GLOBAL_STATIC_WITH_ARGS(QStringList, names, ({\"a\", \"b\"}))", ["names"]),
            ("namespace { Q_GLOBAL_STATIC(Settings, settings); }", ["settings"]),
            ("#define COUNTER(name) int name = 0\nCOUNTER(calls);", ["calls"]),
            ("#define PAIR(a, b) QString a, b\nstatic PAIR(first, second);", ["first", "second"]),
            ("struct Cache { mutable QString last; };\nconst Cache cache;", ["cache"]),
            ("struct Inner { mutable int n = 0; };\nstruct Outer { Inner inner; };\nconst Outer outer{};", ["outer"]),
            ("struct Cache { mutable int n; };\nint Count() { static const Cache counted; return counted.n++; }",
             ["Count::counted"]),
            ("static QWidget* const window = new QWidget;", ["window"]),
            ("const std::unique_ptr<QFile> log;", ["log"]),
            ("void Load() { static const std::shared_ptr<Settings> settings = Read(); }", ["Load::settings"]),
            ("const std::vector<std::unique_ptr<Page>> pages;", ["pages"]),
            ("namespace Letters { inline QString Header; }", ["Letters::Header"]),
            ("class Clock {\n    static int ticks;\n};\nint Clock::ticks = 0;", ["Clock::ticks"]),
            ("int Next() { static int last = 0; return ++last; }", ["Next::last"]),
            ("int Next() { [[maybe_unused]] static int last = 0; return ++last; }", ["Next::last"]),
            ("void Count(bool b) { if (b) static int counted = Tally(); }", ["Count::counted"]),
            ("void Count(bool b) { if (b) ++n; else static int counted = Tally(); }", ["Count::counted"]),
            ("using Table = Row*;\nconst Table table = new Row[3];", ["table"]),
            ("typedef Settings* Handle;\nvoid Load() { static const Handle handle = Read(); }", ["Load::handle"]),
        ]
        for text, names in cases:
            with self.subTest(text):
                self.assertEqual(found(text), names)

    def test_constants_and_members_are_no_state(self):
        cases = [
            "const std::unique_ptr<const Table> table = MakeTable();",
            "const char* const Names[] = {\"a\", \"b\"};",
            "constexpr int Most = 3;",
            "constexpr QWidget* none = nullptr;",
            "const QString Title = \"Pack\";",
            "void Words() { static const QStringList words{\"a\"}; }",
            "struct Plain { int n; };\nconst Plain plain{};",
            "using Text = const char*;\nconst Text title = \"Pack\";",
            "void Read() { if (int n = Count()) Use(n); }",
            "struct Cache { mutable int n; static int Count(); };",
            "class Dialog {\n    Q_DISABLE_COPY_MOVE(Dialog)\n    int shown = 0;\n};",
            "#define LATE(member, symbol) decltype(&::symbol) member = Find(#symbol)\n"
            "struct Lib { LATE(open, dlopen); };",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(found(text), [])

    def test_the_reset_puts_back_only_what_it_names(self):
        resets = {"tests/support/reset.cpp": """
            #include "kvl/reports/engine.h"
            #include "kvl/text/clock.h"
            #include "convertln/edition.h"
            namespace { void Clear() {} }
            std::function<void()> KeepGlobals()
            {
                Clear();
                ForgetCalls();
                Edition::Current() = {};
                return Keep(Header, Clock::ticks);
            }"""}
        base = {
            "kvl/reports/engine.h": "inline QString Header;",
            "kvl/text/clock.h": "class Clock {\n    static int ticks;\n};",
            "kvl/text/clock.cpp": "int Clock::ticks = 0;",
            "convertln/edition.h": "namespace Edition { Converted& Current(); }",
            "convertln/edition.cpp": "namespace Edition {\nConverted& Current()\n{\n    static Converted converted;\n"
                                     "    return converted;\n}\n}",
            "kvl/calls.cpp": "namespace { int calls = 0; }\nvoid Count() { ++calls; }\n"
                             "void ForgetCalls() { calls = 0; }",
        }
        cases = [
            ({}, []),
            ({"kvl/letters.cpp": "static QString Header;"}, ["Header"]),
            ({"kvl/letters.h": "namespace Letters { inline QString Header; }"}, ["Letters::Header"]),
            ({"kvl/clear.cpp": "namespace { QString Header; void Clear() { Header = {}; } }"}, ["Header"]),
            ({"kvl/other_calls.cpp": "namespace { int calls = 0; }\n"
                                     "namespace Other { void ForgetCalls() { calls = 0; } }"}, ["calls"]),
            ({"convertln/later.cpp": "namespace Later {\nConverted& Current()\n{\n    static Converted converted;\n"
                                     "    return converted;\n}\n}"}, ["Later::Current::converted"]),
            ({"kvl/ticks.cpp": "namespace { int ticks = 0; }"}, ["ticks"]),
            # Named by a reached function, but only read there.
            ({"kvl/read_calls.cpp": "namespace { int read = 0; }\nvoid ForgetCalls() { Log(read); }"}, ["read"]),
            ({"kvl/kept_calls.cpp": "namespace { QStringList seen; }\nvoid ForgetCalls() { if (seen.isEmpty()) Log(); }"},
             ["seen"]),
            ({"kvl/cleared.cpp": "namespace { QStringList seen; std::set<int> forced; QString last; }\n"
                                 "void ForgetCalls() { seen.clear(); std::exchange(forced, {}); last = {}; }"}, []),
        ]
        for added, names in cases:
            with self.subTest(added):
                faults = Project({**base, **added}).unreset_state(resets, {})
                self.assertEqual(sorted(fault.split(" keeps ")[1].split(" from ")[0] for fault in faults), names,
                                 faults)

    def test_a_reason_carried_names_state_of_its_file(self):
        sources = {"kvl/cache.cpp": "namespace { QString made; }\nvoid Make() { static int tries = 0; }"}
        carried = {"kvl/cache.cpp": {"made": "a cache", "Make::tries": "a count", "gone": "a reason left behind"}}
        self.assertEqual(Project(sources).unreset_state({"tests/reset.cpp": ""}, carried),
                         ["kvl/cache.cpp: CARRIED names gone, which it no longer keeps"])


MESSAGES = {
    "kvl/foundation/widgets/windows.cpp": "int RunModal(QDialog& dialog) { return dialog.exec(); }",
    "kvl/foundation/dialogs/messages.cpp": """
        namespace {
        int ShowBox(const QString& text)
        {
            QMessageBox box;
            box.setText(text);
            return RunModal(box);
        }
        } // namespace
        void Message(const QString& text) { ShowBox(text); }
        void Error(const QString& text) { ShowBox(text); }
        bool YesNo(const QString& text) { return ShowBox(text) == 1; }
        void BadDate() { Message("Invalid date"); }
        QString TidiedEmail(QString text) { return text.trimmed(); }""",
    "lanternova/data/records.cpp": """
        struct Records { bool Read(); };
        bool Records::Read() { Error("Unable to Read File"); return false; }
        inline Records Stored;
        struct Quiet { bool Read(); };
        bool Quiet::Read() { return false; }""",
    # The record templates call their own members as this->, as a template must.
    "lanternova/data/records/record.h": """
        template <class Record>
        struct StoredRecord {
        protected:
            bool WriteAt(int number) const { Error("Unable to Write File"); return false; }
        };
        template <class Record>
        struct SingleRecord : StoredRecord<Record> {
            bool Write() const { return this->WriteAt(0); }
        };
        struct UNIT_INFO : SingleRecord<UNIT_INFO> {};
        inline UNIT_INFO UnitInfo;""",
    "kvl/other.cpp": "namespace { void Warn() { Error(\"Disk Full\"); } }",
}


class QuietDestructors(unittest.TestCase):
    def test_a_destructor_that_reaches_a_box_by_any_way_is_caught(self):
        cases = [
            "Saver::~Saver() { Error(\"Unable to Write File\"); }",
            "class Saver {\npublic:\n    ~Saver() { Message(\"Bye\"); }\n};",
            "Saver::~Saver() { QMessageBox::warning(nullptr, \"Error\", \"Unable\"); }",
            "Saver::~Saver() { BadDate(); }",
            "namespace { void Warn() { YesNo(\"Would you like to exit the program at this time?\"); } }\n"
            "Saver::~Saver() { Warn(); }",
            "namespace { void Flush() { if (!Write()) Error(\"x\"); } void FlushAll() { Flush(); } }\n"
            "Saver::~Saver() { FlushAll(); }",
            "Saver::~Saver() { Stored.Read(); }",
            "Saver::~Saver() { Records records; records.Read(); }",
            "struct Saver { ~Saver(); void Finish(); };\nvoid Saver::Finish() { Message(\"Done\"); }\n"
            "Saver::~Saver() { Finish(); }",
            "struct Saver { ~Saver(); void Finish(); };\nvoid Saver::Finish() { Message(\"Done\"); }\n"
            "Saver::~Saver() { this->Finish(); }",
            "Saver::~Saver() { UnitInfo.Write(); }",
        ]
        for text in cases:
            for path in ("lanternova/saver.cpp", "convertln/saver.cpp"):
                with self.subTest(text, path=path):
                    faults = box_finder.asking_destructors(Project({**MESSAGES, path: text}))
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn("Saver::~Saver asks or tells the user something", faults[0])

    def test_a_quiet_put_back_passes(self):
        cases = [
            "Saver::~Saver() { damaged = !TidiedEmail(name).isEmpty(); }",
            "namespace { void Warn() { damaged = true; } }\nSaver::~Saver() { Warn(); }",
            "Saver::~Saver() { Quiet quiet; quiet.Read(); }",
            "Saver::~Saver() { file.close(); ::close(handle); }",
            "Saver::~Saver() = default;",
            # Another class's member of the same name is not the own one.
            "struct Saver { ~Saver(); bool Read(); };\nbool Saver::Read() { return true; }\nSaver::~Saver() { this->Read(); }",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(box_finder.asking_destructors(Project({**MESSAGES, "lanternova/saver.cpp": text})), [])


# What shows a box by a way of its own: a file tool that tells, one that tells when asked, a check of a form.
TOOLS = {
    **MESSAGES,
    "kvl/foundation/files/file_tools.h": "bool FileExists(const QString& path, bool report = false);",
    "kvl/foundation/files/file_tools.cpp": """
        bool FileExists(const QString& path, bool report) { if (report) Error(path); return Exists(path); }
        bool FilterCopy(const QString& from, const QString& to)
        {
            if (!Copy(from, to)) Message("Unable to copy");
            return true;
        }""",
    "lanternova/common/missing_data.cpp": "void MissingField(const QString& name) { Message(name); }",
}
ARCHIVE = "kvl/foundation/archive/archive_reader.cpp"


class ReportingCode(unittest.TestCase):
    def faults(self, text):
        return box_finder.telling_reporters(Project({**TOOLS, ARCHIVE: text}), {ARCHIVE})

    def test_archive_code_that_reaches_a_box_by_any_call_is_caught(self):
        cases = [
            "bool Unpack(const QString& from) { return FilterCopy(from, \"work\"); }",
            "bool Unpack(const QString& from) { return FileExists(from, true); }",
            "namespace { bool Sure() { return YesNo(\"Replace?\"); } }\nbool Unpack() { return Sure(); }",
            "struct Reader { bool Open(); };\nbool Reader::Open() { return Stored.Read(); }",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(len(self.faults(text)), 1 + ("Sure" in text), self.faults(text))

    def test_archive_code_that_only_reports_passes(self):
        cases = [
            "bool Unpack(const QString& from) { return FileExists(from) && FileExists(from, false); }",
            "QString Unpack(const QString& name) { return TidiedEmail(name); }",
            "bool Unpack() { Quiet quiet; return quiet.Read(); }",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(self.faults(text), [])


SITE = {
    "lanternova/comms/webden/webden_site.h": """
        class WebdenSite {
        public:
            bool Download(const QString& name);
            bool Ask(const QString& question);
            void Tell(const QString& text = {});
            template <class Question>
            auto Ask(const Question& question)
            {
                Tell();
                return question();
            }
        };
        template <class Step>
        bool WithWebdenSite(QWidget* parent, const Step& step)
        {
            WebdenSite site;
            return step(site);
        }""",
    "lanternova/comms/webden/webden_site.cpp": """
        bool WebdenSite::Ask(const QString& question) { Tell(); return YesNo(question); }
        void WebdenSite::Tell(const QString& text) { Message(text); }
        bool WebdenSite::Download(const QString& name) { return Fetch(name) || Ask("Try again?"); }""",
    "lanternova/data/store/restore_sets.cpp": "bool Restore() { return YesNo(\"Replace the pack?\"); }",
}
STEPS = "lanternova/comms/webden/webden_steps.cpp"


class WebdenSteps(unittest.TestCase):
    def faults(self, text, site_code=""):
        sources = {**TOOLS, **SITE, STEPS: text}
        sources["lanternova/comms/webden/webden_site.cpp"] += site_code
        return box_finder.asking_steps(Project(sources), "WebdenSite", {"WithWebdenSite"}, {"Ask", "Tell"},
                                       {"Restore"})

    def test_a_step_that_reaches_a_box_without_the_site_is_caught(self):
        cases = [
            ("bool Fetch(WebdenSite& site) { if (!site.Download(\"a\")) MissingField(\"Site\"); return true; }", ""),
            ("namespace { bool Sure() { return YesNo(\"Sure?\"); } }\n"
             "bool Fetch(WebdenSite& site) { return Sure() && site.Download(\"a\"); }", ""),
            ("bool Run() { return WithWebdenSite(nullptr, [](auto& site) { Message(\"Done\"); return true; }); }", ""),
            ("bool Run() { return WithWebdenSite(nullptr, [](auto& site) { return FilterCopy(\"a\", \"b\"); }); }", ""),
            ("bool Fetch(WebdenSite& site) { return Download(site) && FileExists(\"a\", true); }", ""),
            ("", "\nbool WebdenSite::Upload() { return GetText(\"Name\") && Fetch(); }\n"
                 "QString GetText(const QString& caption) { QInputDialog dialog; return dialog.exec(); }"),
        ]
        for text, site_code in cases:
            with self.subTest(text or site_code):
                self.assertEqual(len(self.faults(text, site_code)), 1, self.faults(text, site_code))

    def test_a_step_that_asks_through_the_site_passes(self):
        cases = [
            "bool Fetch(WebdenSite& site) { return site.Ask(\"Download?\") && site.Download(\"a\"); }",
            "bool Sure(WebdenSite& site) { return site.Ask(\"Sure?\"); }\n"
            "bool Fetch(WebdenSite& site) { site.Tell(\"Done\"); return Sure(site) && FileExists(\"a\"); }",
            "bool Run() { return WithWebdenSite(nullptr, [](WebdenSite& site) { return site.Ask(\"Go?\"); }); }",
            "bool Fetch(WebdenSite& site) { return site.Ask([] { return Chooser().exec(); }); }",
            "bool Fetch(WebdenSite& site) { return site.Download(\"a\") && Restore(); }",
            "bool Later() { Message(\"Done\"); return WithWebdenSite(nullptr, [](WebdenSite& site) { return true; }); }",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(self.faults(text), [])

    def test_a_way_let_through_at_one_call_is_let_through_there_alone(self):
        passed_at = {"Keep": {"Stored.Read": {"Records::Read"}}}
        cases = [
            ("void Keep(WebdenSite& site) { Stored.Read(); }", []),
            ("void Keep(WebdenSite& site) { Stored.Read(); }\nvoid Other(WebdenSite& site) { Stored.Read(); }",
             ["Other asks or tells inside a step"]),
            ("void Keep(WebdenSite& site) { Stored.Read(); Records records; records.Read(); }",
             ["Keep asks or tells inside a step"]),
            # Let through where no step makes the call any more: the allowance is stale.
            ("void Keep(WebdenSite& site) { site.Download(\"a\"); }",
             ["Records::Read is let through at Keep > Stored.Read, which no step makes any more"]),
        ]
        for text, says in cases:
            with self.subTest(text):
                faults = box_finder.asking_steps(Project({**TOOLS, **SITE, STEPS: text}), "WebdenSite",
                                                 {"WithWebdenSite"}, {"Ask", "Tell"}, {"Restore"}, passed_at)
                self.assertEqual(len(faults), len(says), faults)
                for fault, said in zip(faults, says):
                    self.assertIn(said, fault)


# Work for another thread beside a record file, whose failure tells the leader wherever it is called.
THREADED = {
    **TOOLS,
    "kvl/foundation/files/data_file.cpp": """
        bool DataFile(Record& record) { if (!Write(record)) Error("Unable to Write File"); return true; }""",
}
WORK = "lanternova/comms/webden/webden_lock.cpp"
HELPERS = """
    namespace { bool Save(Record& record) { return DataFile(record); } int Count() { return 3; } }
    struct Lock { void Take(); void Finish(); int Run(); };
    void Lock::Finish() { Message("Done"); }
    int Lock::Run() { return Count(); }
    """


class ThreadedWork(unittest.TestCase):
    def faults(self, text):
        return box_finder.asking_threads(Project({**THREADED, WORK: HELPERS + text}))

    def test_work_on_another_thread_that_reaches_a_box_by_any_way_is_caught(self):
        cases = [
            "void Lock::Take() { auto done = StartWork([] { Message(\"Done\"); }); }",
            "void Lock::Take() { taking = StartWork(Save, std::ref(record)); }",
            "void Lock::Take() { StartWork(&Lock::Finish, this).Detach(); }",
            "void Lock::Take() { auto done = std::async(std::launch::async, [] { Message(\"Done\"); }); }",
            "void Lock::Take() { std::thread([] { Error(\"Unable\"); }).detach(); }",
            "void Lock::Take() { std::thread steps([&] { BadDate(); }); steps.join(); }",
            "void Lock::Take() { look = std::jthread([] { YesNo(\"Sure?\"); }); }",
            "void Lock::Take() { QtConcurrent::run([] { QMessageBox::warning(nullptr, \"Lock\", \"Held\"); }); }",
            # Through a helper, a record file's failure included.
            "void Lock::Take() { taking = std::async(std::launch::async, [&] { return Save(record); }); }",
            "void Lock::Take() { std::thread([this] { Finish(); }).detach(); }",
            "void Lock::Take() { QtConcurrent::run([this] { return FilterCopy(from, to); }); }",
            "void Lock::Take() { std::thread([this] { this->Finish(); }).detach(); }",
            "void Lock::Take() { std::thread([] { UNIT_INFO info; info.Write(); }).detach(); }",
            # Given by name.
            "void Lock::Take() { taking = std::async(std::launch::async, Save, std::ref(record)); }",
            "void Lock::Take() { std::thread(&Lock::Finish, this).detach(); }",
            "void Lock::Take()\n{\n    const auto save = [&] { Save(record); };\n"
            "    std::thread steps(save);\n    steps.join();\n}",
            # Started in the ways that the check above refuses, which this one follows all the same.
            "void Lock::Take() { QThread::create([] { Message(\"Done\"); })->start(); }",
            "void Lock::Take() { QThreadPool::globalInstance()->start([&] { Save(record); }); }",
            "void Lock::Take() { QtConcurrent::mapped(names, [](const QString& name) { Message(name); }); }",
            "void Lock::Take() { pthread_t steps; pthread_create(&steps, nullptr, Save, &record); }",
            "void Lock::Take() { std::thread{[] { BadDate(); }}.detach(); }",
            "void Lock::Take() { std::thread steps{&Lock::Finish, this}; steps.join(); }",
        ]
        for text in cases:
            with self.subTest(text):
                faults = self.faults(text)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn("runs on another thread and asks or tells the user something", faults[0])

    def test_work_that_only_computes_passes(self):
        cases = [
            # What the work found is told on the window thread.
            "void Lock::Take() { auto count = std::async(std::launch::async, [] { return Count(); });\n"
            "    Message(count.get()); }",
            "void Lock::Take() { taking = std::async(std::launch::async, &Lock::Run, this); Finish(); }",
            "void Lock::Take() { counting = StartWork([] { return Count(); }); Message(counting.Get()); }",
            "void Lock::Take() { std::thread([] { return FileExists(\"a\") && TidiedEmail(\"b\").isEmpty(); }).join(); }",
            # Not another thread.
            "void Lock::Take() { std::ranges::for_each(names, [](const QString& name) { Message(name); }); }",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(self.faults(text), [])


    def test_a_thread_started_other_than_by_the_helper_is_caught(self):
        helper = "kvl/platform/worker.h"
        cases = [
            ("void Lock::Take() { auto count = std::async(std::launch::async, [] { return Count(); }); }", 1),
            ("void Lock::Take() { std::thread(&Lock::Run, this).detach(); }", 1),
            ("void Lock::Take() { std::thread steps([] { Count(); }); steps.join(); }", 1),
            ("void Lock::Take() { look = std::jthread([] { Count(); }); }", 1),
            ("void Lock::Take() { QtConcurrent::run([] { Count(); }); }", 1),
            # Qt's other ways, the system's, and a std::thread made with braces.
            ("void Lock::Take() { QThread::create([] { Count(); })->start(); }", 1),
            ("void Lock::Take() { QThread* steps = QThread::create(&Lock::Run, this); steps->start(); }", 1),
            ("void Lock::Take() { QThreadPool::globalInstance()->start([] { Count(); }); }", 1),
            ("void Lock::Take() { QThreadPool::globalInstance()->tryStart(task); }", 1),
            ("void Lock::Take() { QThreadPool pool; pool.start([] { Count(); }); }", 1),
            ("struct Pool { QThreadPool* pool; void Take(); };\nvoid Pool::Take() { pool->start(task); }", 1),
            ("void Lock::Take() { QtConcurrent::mapped(names, [](const QString& name) { return name.size(); }); }", 1),
            ("void Lock::Take() { QtConcurrent::task([] { Count(); }).spawn(); }", 1),
            ("void Lock::Take() { pthread_t steps; pthread_create(&steps, nullptr, &Work, nullptr); }", 1),
            ("void Lock::Take() { pthread_t steps; ::pthread_create(&steps, nullptr, Work, this); }", 1),
            ("void Lock::Take() { std::thread{[] { Count(); }}.detach(); }", 1),
            ("void Lock::Take() { std::thread steps{[] { Count(); }}; steps.join(); }", 1),
            ("void Lock::Take() { look = std::jthread{&Lock::Run, this}; }", 1),
            ("void Lock::Take() { counting = StartWork([] { return Count(); }); }", 0),
            ("int Lock::Run() { return std::thread::hardware_concurrency(); }", 0),
            # No thread is started by these.
            ("void Lock::Take() { QThreadPool::globalInstance()->setMaxThreadCount(1); }", 0),
            ("void Lock::Take() { QTimer timer; timer.start(20); process.start(\"openssl\", {}); }", 0),
            ("void Lock::Take() { std::thread none{}; std::vector<std::thread> steps{}; }", 0),
            ("void Lock::Take() { if (QThread::currentThread() != thread) Count(); }", 0),
        ]
        for text, count in cases:
            with self.subTest(text):
                faults = box_finder.other_thread_starts(Project({WORK: text}), helper)
                self.assertEqual(len(faults), count, faults)
        started = "auto StartWork(Work work) { Worker<void> started; started.thread = std::thread(work); return started; }"
        self.assertEqual(box_finder.other_thread_starts(Project({helper: started}), helper), [])


if __name__ == "__main__":
    unittest.main()
