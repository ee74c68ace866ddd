#pragma once

// After a password that gives the right to update, a database that Webden opened read-only is opened anew for
// update. When that fails the program ends.
void ReconnectWebdenForUpdate();
