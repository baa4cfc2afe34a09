#pragma once
#include <QComboBox>

// A colour drop-down: the named colours, each with its swatch, and "Custom…", which opens the
// colour dialog. A colour without a name is added as "Custom" when it is chosen.
class TColorCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TColorCombo(QWidget *parent = nullptr);

    qint32 Color() const;
    void SetColor(qint32 color);

signals:
    void ColorChanged(qint32 color);

private:
    int chosenIndex_ = 0; // the colour shown last, to go back to when the dialog is cancelled
};
