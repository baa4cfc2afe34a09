#pragma once
#include <QString>

class TProfileFile;

// The user's settings kept in QX.INI. Every key, its section and its default are listed once,
// in the table behind Load and Save.
struct TPreferences
{
    // Fine-tuning of the printed position, in 1/32 inch.
    qint32 TopMarginNudge = 0;
    qint32 LeftMarginNudge = 0;
    qint32 VerticalSpacing = 0;
    qint32 HorizontalSpacing = 0;
    bool UseMM = false;
    // The font given to new objects.
    QString FontName = QStringLiteral("Arial");
    qint32 FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool ShowHints = true;
    // The printer chosen last and the PDF file printed to last; written only once there is one.
    QString PrinterName;
    QString PdfFile;

    // Missing or unreadable keys keep the defaults above.
    void Load(const TProfileFile &ini);
    // Writes every key in table order; throws TProfileWriteError when the file cannot be written.
    void Save(TProfileFile &ini) const;
};

// Moves an old "qx2.ini" in the folder to QX.INI, unless a QX.INI is already there.
void MigrateOldPreferences(const QString &folder);
