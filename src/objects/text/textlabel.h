#pragma once
#include "objects/common/baselabel.h"

// The plain text label that the text tool creates.
class TZPLabel : public TZBaseLabel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZPLabel(QWidget *parent = nullptr);

    // Asks for the text; on OK the label takes it and grows to fit.
    virtual void EditText();
    void EditAfterCreate() override { EditText(); }

protected:
    void BuildMenuItems(QMenu *menu) override;
};
