#pragma once
#include <QString>

inline const QString kProgramTitle = QStringLiteral("Tessaly");
inline const QString kProgramVersion = QStringLiteral("3.2e");
// The program's own licence, as the about box states it.
inline const QString kProgramLicence = QStringLiteral("Copyright \u00a9 2026 the Tessaly developers. All rights reserved.");

// The program's web pages, opened from the help menu.
inline const QString kWebSiteAddress = QStringLiteral("https://tessaly.example.org/");
inline const QString kBonusArtAddress = QStringLiteral("https://tessaly.example.org/bonus-art/");
