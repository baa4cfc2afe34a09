#pragma once
#include "objects/text/multilinebase.h"

class QAction;

// The multi-line text object the multi-line tool creates: the lines' editor and the word-wrap
// switch on its menu.
class TZMultiLineLabel : public TZMultiLineBaseLabel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZMultiLineLabel(QWidget *parent = nullptr);

    // The editor; OK takes its lines.
    void EditLines();
    // A new object's editor; the object then fits its lines (none, when the editor is cancelled).
    void EditAfterCreate() override;
    void PopupOpening() override;

protected:
    void BuildMenuItems(QMenu *menu) override;

private:
    QAction *WordWrapMenuItem = nullptr;
};
