/*
 * Turns a read-only opening of the Webden database into one for update, by opening the database
 * again with the password prompt switched off.
 */
#include "lanternova/comms/webden/webden_reconnect.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/program_exit.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"

#include <QScopedValueRollback>

void ReconnectWebdenForUpdate()
{
    if (!ReadOnlyWebdenCopy() || !DBAccess.CanUpdate(true))
        return;
    Message("Webden is currently operating in read-only mode.\n\nIn order for you to be able to make updates to the "
            "database, Lanternova must now reconnect to your FTP site in 'update' mode.");
    // Zero only while the database is opened anew: the rollback puts the leader's own preference
    // back when the function returns.
    const QScopedValueRollback keep(Preferences.promptForPassword, 0);
    if (!OpenDatabase(true)) {
        Message("Could not complete Webden login using new password settings.");
        ExitProgram();
    }
}
