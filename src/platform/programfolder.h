#pragma once
#include <QString>

// The folder of the executable, always ending in a separator. Read-only data lives here.
QString ProgramFolder();

// Where the program writes its files (preferences, temporary and clipboard files, new labels):
// the program folder when it can be written, else the per-user data folder.
QString WritableFolder();

// The preferences file, QX.INI in the writable folder.
QString PreferencesPath();

// Tests point both folders at a scratch folder of their own; an empty path undoes it.
void OverrideProgramFolder(const QString &folder);
