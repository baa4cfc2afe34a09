#pragma once
#include <QString>

inline const QString kProgramTitle = QStringLiteral("Tessaly");
inline const QString kProgramVersion = QStringLiteral("3.2e");
