#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The kinds of barcode the program draws. Files name a symbology by our own identifier, never by
// the drawing library's number, so that a design keeps its meaning across library versions.
struct TSymbology
{
    QString id;   // stored in files and listed by tessaly-cli barcodes
    QString name; // shown to the user
    int engine;   // the drawing library's number for it
    bool common = false;     // listed first
    bool gs1 = false;        // data is GS1 application identifiers: "(01)09501101530003"
    bool composite = false;  // "linear data|2-D component data"
    int checkDigitOption = 0; // the library's option that adds a check digit; 0 when it has none
    // Error-correction levels as the library numbers and the user names them; "automatic" is
    // not among them.
    QList<QPair<int, QString>> levels;
    int sizes = 0;           // fixed sizes (versions, columns) from 1 to this; 0 when it has none
    QString sizeName;        // what a size is called: "Version", "Columns"
    // The digits the main part takes, for the symbologies of shop goods (0 for others): the
    // message names them rather than the library's wording.
    QList<int> digitCounts;
    // Said after the drawing library's reason when data is refused: how the data is written.
    QString hint;
};

// Every symbology this build of the drawing library knows: the common ones first, then the rest
// by name.
const QList<TSymbology> &Symbologies();
// The symbology with this identifier, or null when this version does not know it.
const TSymbology *FindSymbology(const QString &id);
