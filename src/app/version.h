#pragma once
#include <QString>

inline const QString kProgramTitle = QStringLiteral("Tessaly");
inline const QString kProgramVersion = QStringLiteral("3.2e");
// The program's copyright and licence, as the about box states them (LICENSE holds the licence's text).
inline const QString kProgramCopyright = QStringLiteral("Copyright \u00a9 2026 the Tessaly developers.");
inline const QString kProgramLicence =
    QStringLiteral("Tessaly is free software: you may share and change it under the GNU General Public License, "
                   "version 3 or (at your option) any later version. It comes with no warranty.");

// The program's web pages, opened from the help menu.
inline const QString kWebSiteAddress = QStringLiteral("https://tessaly.example.org/");
inline const QString kBonusArtAddress = QStringLiteral("https://tessaly.example.org/bonus-art/");
