"""The state check and the destructor check of scripts/check_structure.py, on snippets that each must be caught or
passed."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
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
        ]
        for text in cases:
            for path in ("lanternova/saver.cpp", "convertln/saver.cpp"):
                with self.subTest(text, path=path):
                    faults = Project({**MESSAGES, path: text}).asking_destructors()
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn("Saver::~Saver asks or tells the user something", faults[0])

    def test_a_quiet_put_back_passes(self):
        cases = [
            "Saver::~Saver() { damaged = !TidiedEmail(name).isEmpty(); }",
            "namespace { void Warn() { damaged = true; } }\nSaver::~Saver() { Warn(); }",
            "Saver::~Saver() { Quiet quiet; quiet.Read(); }",
            "Saver::~Saver() { file.close(); ::close(handle); }",
            "Saver::~Saver() = default;",
        ]
        for text in cases:
            with self.subTest(text):
                self.assertEqual(Project({**MESSAGES, "lanternova/saver.cpp": text}).asking_destructors(), [])


if __name__ == "__main__":
    unittest.main()
