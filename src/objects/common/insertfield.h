#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QBoxLayout;
class QDialog;
class QToolButton;

// "Insert field" for a text editor while the design has a list: a menu of the list's fields
// that writes the chosen one where the user was typing (or into the editor's first text box).
// More entries (a caption and what it writes) follow the fields, with or without a list; with
// neither, nothing is added.
QToolButton *AddInsertField(QDialog *editor, QBoxLayout *row, const QList<QPair<QString, QString>> &more = {});
