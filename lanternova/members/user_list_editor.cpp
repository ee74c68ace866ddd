/*
 * Turns Cancel into OnOK, or rereads UserList before closing as rejected.
 */
#include "lanternova/members/user_list_editor.h"

#include "lanternova/data/records/user_list.h"

void UserListEditor::OnCancel()
{
    if (Changed() && SaveChanges())
        return OnOK();
    UserList.Read();
    done(Rejected);
}
