#pragma once

class QBoxLayout;
class QDialog;
class QToolButton;

// "Insert field" for a text editor while the design has a list: a menu of the list's fields
// that writes the chosen one where the user was typing (or into the editor's first text box).
// Nothing is added without a list.
QToolButton *AddInsertField(QDialog *editor, QBoxLayout *row);
