#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TColorCombo;

// The controls the special-effect dialogs are built from, named so that tests find them.
QSpinBox *Spinner(QWidget *parent, const QString &name, int lowest, int highest, int step = 1);
QComboBox *ChoiceList(QWidget *parent, const QString &name, const QStringList &items);
TColorCombo *ColorChoice(QWidget *parent, const QString &name);
// A panel of options shown under the choice it belongs to; rows go into its form.
QWidget *OptionPanel(QWidget *parent, const QString &name, QFormLayout **form);
// The "Sample" group: a white area named `name` that holds a live sample object at (x, y),
// scrolling when the sample is larger. The area is returned through `area`.
QWidget *SampleGroup(QWidget *parent, const QString &name, QWidget *sample, QPoint at, QSize minimum, QWidget **area);

// The outline and shadow rows the special-effect dialogs share, added to a form. Colour
// controls are named with the suffix ("OutlineColorCombo", "ShadowColorButton" ...).
struct TOutlineAndShadow
{
    TColorCombo *outlineColor;
    QComboBox *outlineStyle;
    QSpinBox *outlineWidth;
    TColorCombo *shadowColor;
    QComboBox *shadowOrientation;
    QSpinBox *shadowDepth;
};
TOutlineAndShadow OutlineAndShadowRows(QWidget *parent, QFormLayout *form, const QString &colorSuffix,
                                       const QStringList &orientations);

// A pair of arrows that step the font size in fives: down while above 10 points, up while below
// 150.
class TFontSizeSpinButton : public QWidget
{
    Q_OBJECT
public:
    explicit TFontSizeSpinButton(QWidget *parent = nullptr);
    QToolButton *UpButton;
    QToolButton *DownButton;
    static int SteppedSize(int points, bool up);

signals:
    void Stepped(bool up);
};

// OK of the text dialogs: an empty text asks for some and keeps the dialog open.
void AcceptUnlessEmpty(QWidget *dialog, QLineEdit *text);
