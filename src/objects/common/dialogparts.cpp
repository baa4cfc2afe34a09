/*
 * Builders for the special-effect dialogs' controls: each one creates a widget under the given
 * parent, gives it the object name that tests search for, and returns it for the caller to place.
 * OutlineAndShadowRows combines the colour, choice and spinner builders into six form rows, and
 * SampleGroup puts a live sample object in a white scrolling area. TFontSizeSpinButton only
 * reports arrow clicks through Stepped, so the new size comes from SteppedSize, and
 * AcceptUnlessEmpty closes a text dialog only when its text box holds something.
 */
#include "objects/common/dialogparts.h"

#include "platform/colorcombo.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

QSpinBox *Spinner(QWidget *parent, const QString &name, int lowest, int highest, int step)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(lowest, highest);
    spin->setSingleStep(step);
    return spin;
}

QComboBox *ChoiceList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

TColorCombo *ColorChoice(QWidget *parent, const QString &name)
{
    auto *combo = new TColorCombo(parent);
    combo->setObjectName(name);
    return combo;
}

// The form is handed back through form. Its 12-pixel left margin indents the rows under the choice
// the panel belongs to, and it has no top or bottom margin.
QWidget *OptionPanel(QWidget *parent, const QString &name, QFormLayout **form)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    *form = new QFormLayout(panel);
    (*form)->setContentsMargins(12, 0, 0, 0);
    return panel;
}

QWidget *SampleGroup(QWidget *parent, const QString &name, QWidget *sample, QPoint at, QSize minimum, QWidget **made)
{
    auto *group = new QGroupBox(QStringLiteral("Sample"), parent);
    auto *column = new QVBoxLayout(group);
    auto *area = new QScrollArea(group);
    area->setObjectName(name);
    area->setMinimumSize(minimum);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->viewport()->setPalette(white);
    area->viewport()->setAutoFillBackground(true);
    // The canvas, not the sample, becomes the scroll area's widget, so the sample can sit at an
    // offset. Both the viewport and the canvas are filled white so that no uncovered part shows
    // another colour.
    auto *canvas = new QWidget;
    canvas->setPalette(white);
    canvas->setAutoFillBackground(true);
    sample->setParent(canvas);
    sample->move(at);
    area->setWidget(canvas);
    area->setWidgetResizable(true);
    // With widgetResizable the canvas stretches to fill the area, but this minimum keeps room for
    // the sample plus its offset: a 200 by 50 sample at (10, 10) needs 210 by 60 before scroll
    // bars appear.
    canvas->setMinimumSize(sample->width() + at.x(), sample->height() + at.y());
    column->addWidget(area);
    *made = area;
    return group;
}

TOutlineAndShadow OutlineAndShadowRows(QWidget *parent, QFormLayout *form, const QString &colorSuffix,
                                       const QStringList &orientations)
{
    // Only the two colour controls take the suffix, while the style, orientation and spinner names
    // are fixed. Both spinners run from 0 to 10.
    const TOutlineAndShadow rows{
        ColorChoice(parent, QStringLiteral("OutlineColor") + colorSuffix),
        ChoiceList(parent, QStringLiteral("OutlineStyleCombo"),
                   {"Solid Line", "Dash Line", "Dotted Line", "DashDot Line", "DashDotDot Line", "Clear"}),
        Spinner(parent, QStringLiteral("OutLineWidthSpinner"), 0, 10),
        ColorChoice(parent, QStringLiteral("ShadowColor") + colorSuffix),
        ChoiceList(parent, QStringLiteral("ShadowOrientationCombo"), orientations),
        Spinner(parent, QStringLiteral("ShadowDepthSpinner"), 0, 10),
    };
    form->addRow(QStringLiteral("Outline Color"), rows.outlineColor);
    form->addRow(QStringLiteral("OutLine Style"), rows.outlineStyle);
    form->addRow(QStringLiteral("Outline Width"), rows.outlineWidth);
    form->addRow(QStringLiteral("Shadow Color"), rows.shadowColor);
    form->addRow(QStringLiteral("Shadow Orientation"), rows.shadowOrientation);
    form->addRow(QStringLiteral("Shadow Depth"), rows.shadowDepth);
    return rows;
}

TFontSizeSpinButton::TFontSizeSpinButton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RapidChangeFontSize"));
    setToolTip(QStringLiteral("Font size in steps of 5 points"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    UpButton = new QToolButton(this);
    UpButton->setArrowType(Qt::UpArrow);
    DownButton = new QToolButton(this);
    DownButton->setArrowType(Qt::DownArrow);
    column->addWidget(UpButton);
    column->addWidget(DownButton);
    connect(UpButton, &QToolButton::clicked, this, [this] { emit Stepped(true); });
    connect(DownButton, &QToolButton::clicked, this, [this] { emit Stepped(false); });
}

int TFontSizeSpinButton::SteppedSize(int points, bool up)
{
    // The size steps by 5 only while it is below 150 going up or above 10 going down. So 12
    // becomes 17 or 7, 10 stays 10 going down, and 148 goes up to 153.
    if (up) return points < 150 ? points + 5 : points;
    return points > 10 ? points - 5 : points;
}

void AcceptUnlessEmpty(QWidget *dialog, QLineEdit *text)
{
    if (text->text().isEmpty()) {
        ShowInfo(QStringLiteral("Please enter some text"));
        text->setFocus();
        return;
    }
    // The dialog must be a QDialog, because it is cast without a check. A text of only spaces is
    // not empty, so it is accepted.
    static_cast<QDialog *>(dialog)->accept();
}
