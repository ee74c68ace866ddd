#pragma once

// Opens an archive, or the active set again.
void OpenArchiveFiles();
void DeleteEmptyArchives();
