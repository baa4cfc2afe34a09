#pragma once
#include <QDialog>

class QComboBox;
class QFrame;
class QPushButton;
class TColorCombo;
class TZBaseLabel;
class TZPLabel;

// Edits a text label's shadow, highlight and font colour on a live sample, and copies them
// back on OK.
class TZFont3DEffects : public QDialog
{
    Q_OBJECT
public:
    explicit TZFont3DEffects(TZBaseLabel *label, QWidget *parent = nullptr);

    QComboBox *ShadowDirection;
    QComboBox *ShadowDepth;
    TColorCombo *ShadowColorCombo;
    QComboBox *HighlightDirection;
    QComboBox *HighLightDepth;
    TColorCombo *HighLightColorCombo;
    TColorCombo *FontColorCombo;
    QFrame *Panel4;
    TZPLabel *Sample;
    QPushButton *OkButton;
    QPushButton *CancelButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TColorCombo *ColorCombo(const QString &name);
    void ApplyToSample();

    TZBaseLabel *label_;
};
