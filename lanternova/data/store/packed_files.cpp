/*
 * Puts message boxes around the functions that pack, unpack, encrypt and decrypt, which hand back
 * their outcome with a message and a title. Each wrapper shows what there is to tell and reduces
 * the outcome to a plain result for its caller.
 */
#include "lanternova/data/store/packed_files.h"

#include "kvl/foundation/dialogs/messages.h"

namespace {

// No is the default answer.
class AskedInBoxes : public UnpackQuestions {
public:
    bool GoOn(const Unpacking& question) override { return YesNo(question.message, question.title, false); }
};

} // namespace

bool UncompressZIPFile(const QString& archive, const QString& folder, const QString& header, const QString& description,
                       const EntryFilter& accept, const EntryLimit& limit)
{
    AskedInBoxes questions;
    const Unpacking outcome = UnpackArchive(archive, folder, header, description, questions, accept, limit);
    // Every fault gives false; the cases differ in what the user is shown. A new fault needs a
    // case here, or it would fail without a message.
    switch (outcome.fault) {
    case UnpackFault::None:
        return true;
    case UnpackFault::ForeignHeader:
    case UnpackFault::Damaged:
        return false; // the leader said No
    case UnpackFault::CannotOpen:
    case UnpackFault::Truncated:
        Message(outcome.message, outcome.title);
        return false;
    case UnpackFault::CutEntry:
        // A cut entry gets two boxes: first the general one about the truncated archive, then the
        // one for this entry.
        Message(TruncatedArchive);
        Error(outcome.message, outcome.title);
        return false;
    case UnpackFault::BadEntry:
    case UnpackFault::DamagedData:
    case UnpackFault::NoRoom:
        Error(outcome.message, outcome.title);
        return false;
    }
    return false;
}

bool ZipFileList(const QString& header, const QString& sourceFolder, const QStringList& names,
                 const QString& targetFolder, const QString& targetName, const Progress& progress)
{
    return Tell(PackFileList(header, sourceFolder, names, targetFolder, targetName, progress));
}

bool EncryptData(const QString& path, const QString& password, bool attachPassword)
{
    return Tell(EncryptFile(path, password, attachPassword));
}

DecryptResult DecryptData(const QString& path, const QString& password, bool detachPassword)
{
    const Reported<DecryptResult> outcome = DecryptFile(path, password, detachPassword);
    // Callers never get NoRoom from here: it is shown as an error and becomes Failed. Other faults
    // are shown as a message and returned unchanged.
    if (outcome.fault == DecryptResult::NoRoom) {
        Error(outcome.message, outcome.title);
        return DecryptResult::Failed;
    }
    if (!outcome)
        Message(outcome.message, outcome.title);
    return outcome.fault;
}

bool ArchiveWriter::Told(bool done)
{
    // Only the first failure of a writer is shown. If three steps fail in a row, the user sees one
    // box, yet each call still returns false.
    if (!done && !told) {
        told = true;
        Tell(Problem());
    }
    return done;
}
