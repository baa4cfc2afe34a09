#pragma once
#include "layouts/labellayout.h"

#include <QList>

// The template catalogue QXTPL.dat: one list of layouts, each the eighteen values one after the
// other with no marker between them.
QByteArray TemplateFileBytes(const QList<LabelLayout> &templates);

struct TTemplateFile
{
    QList<LabelLayout> templates; // those read before any damage
    QString error;                // the reader's message when the file is damaged
};
// Reads the file; a missing file gives no templates and no error.
TTemplateFile ReadTemplateFile(const QString &path);
// The same, from the file's bytes.
TTemplateFile ReadTemplateBytes(const QByteArray &bytes);

// No label stock is larger: long banners are narrow. The design panel and its pictures are made
// at the label's size, so a file's layout beyond these is refused before anything is drawn.
constexpr int kLongestLabelInches = 100;
constexpr int kLargestLabelSquareInches = 1000;

// "the label is larger than any label stock (...)".
QString LabelTooLarge();
// Why a layout's label cannot be shown at all (empty when it can).
QString LabelSizeProblem(const LabelLayout &layout);
// Why a layout cannot be used on the design panel and in printing (empty when it can).
QString LayoutProblem(const LabelLayout &layout);
