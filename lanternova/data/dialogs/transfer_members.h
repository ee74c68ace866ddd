#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/members.h"
#include "lanternova/data/store/transfer_files.h"

#include <set>

// Writes a transfer file for another pack. The dialog stays open, and each further transfer adds to the file.
class CTransferMembers : public FormDialog {
public:
    // The kind only says from which menu it was opened.
    explicit CTransferMembers(MemberKind kind);

private:
    struct Side {
        MemberKind kind;
        List list;
        Label total{};
        std::set<int> copied{}; // so that a second try does not send anyone twice
    };

    void OnOK() override;
    bool Transfer();
    bool CopySelected(Side& side);
    void ShowTotal(Side& side);
    void ShowStatus(const QString& text);

    QString folder;
    bool includePhotos;
    std::array<Side, 2> sides{
        {{MemberKind::Adult, List("Select adult(s)")}, {MemberKind::Scout, List("Select scout(s)")}}};
    Label status;
    std::optional<TransferFolder> transferSet;
};
