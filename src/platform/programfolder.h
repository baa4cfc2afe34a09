#pragma once
#include <QString>

// The folder of the executable, always ending in a separator. Read-only data lives here.
QString ProgramFolder();

// Where the read-only data lies (the template catalogue, stock art, textures): the program
// folder when it holds the catalogue (a build, or a copied program folder), else the installed
// data folder beside the installed program (<prefix>/share/tessaly/ for <prefix>/bin/).
QString DataFolder();

// Where the program writes its files (preferences, temporary and clipboard files, new labels):
// a program folder of its own when it can be written, else (read-only, or an installed program's
// shared bin/) the per-user data folder.
QString WritableFolder();

// Where label files are saved and opened first: a program folder of its own when it can be
// written, else the user's documents folder "Tessaly" (made when first asked for).
QString LabelFilesFolder();

// The preferences file, QX.INI in the writable folder.
QString PreferencesPath();
// The same file for a reader alone: its folder is not made when missing.
QString PreferencesPathToRead();

// Tests point both folders at a scratch folder of their own; an empty path undoes it.
void OverrideProgramFolder(const QString &folder);
