/*
 * Edits a label's shadow, highlight and font colour on a TZPLabel sample placed in a white frame.
 * The constructor copies the label's effects into the sample and sets each combo from the label.
 * Afterwards, any combo change runs ApplyToSample, which pushes all seven values to the sample. OK
 * copies the sample's effects back with AssignEffects, so Cancel leaves the label as it was. A
 * direction combo's index is taken as the enum value, and a depth combo's index as the depth.
 */
#include "objects/text/texteffectsdialog.h"

#include "help/whatsthis.h"
#include "objects/text/textlabel.h"
#include "platform/canvasobjects.h"
#include "platform/colorcombo.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QStringList Depths()
{
    // Eleven entries, 0 to 10, so an index is its own depth.
    QStringList depths;
    for (int d = 0; d <= 10; ++d) depths << QString::number(d);
    return depths;
}
} // namespace

TZFont3DEffects::TZFont3DEffects(TZBaseLabel *label, QWidget *parent) : QDialog(parent), label_(label)
{
    setWindowTitle(QStringLiteral("Text 3D Effects"));
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *form = new QFormLayout;
    auto list = [this](const QString &name, const QStringList &items) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->addItems(items);
        return combo;
    };
    // The order must follow TShadowDirection, because ApplyToSample casts the index straight to
    // that enum.
    ShadowDirection = list(QStringLiteral("ShadowDirection"),
                           {"None", "Right", "Left", "Lower Right", "Lower Left", "Down"});
    ShadowDepth = list(QStringLiteral("ShadowDepth"), Depths());
    ShadowColorCombo = ColorCombo(QStringLiteral("ShadowColorCombo"));
    // The same index-to-enum rule holds for THighlightDirection.
    HighlightDirection = list(QStringLiteral("HighlightDirection"),
                              {"None", "Right", "Left", "Upper Right", "Upper Left", "Up"});
    HighLightDepth = list(QStringLiteral("HighLightDepth"), Depths());
    HighLightColorCombo = ColorCombo(QStringLiteral("HighLightColorCombo"));
    FontColorCombo = ColorCombo(QStringLiteral("FontColorCombo"));
    form->addRow(QStringLiteral("Shadow Direction"), ShadowDirection);
    form->addRow(QStringLiteral("Shadow Depth"), ShadowDepth);
    form->addRow(QStringLiteral("Shadow Color"), ShadowColorCombo);
    form->addRow(QStringLiteral("Highlight Direction"), HighlightDirection);
    form->addRow(QStringLiteral("Highlight Depth"), HighLightDepth);
    form->addRow(QStringLiteral("Highlight Color"), HighLightColorCombo);
    form->addRow(QStringLiteral("Font Color"), FontColorCombo);
    row->addLayout(form);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::StyledPanel);
    Panel4->setMinimumSize(220, 120);
    Panel4->setAutoFillBackground(true);
    QPalette white = Panel4->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel4->setPalette(white);
    Sample = new TZPLabel(Panel4);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->SetCaption(QStringLiteral("Text"));
    row->addWidget(Panel4, 1);
    column->addLayout(row);

    const TDialogButtons buttons = AddDialogButtons(this, column, hc3DEffects);

    AttachWhatsThis(this, QStringLiteral("TZFont3DEffects"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;

    // Start from the edited label.
    Sample->AssignEffects(*label_);
    ShadowDirection->setCurrentIndex(label_->DirectionShadow());
    // A depth outside 0 to 10 is clamped for display. A stored 15 shows as 10, and any later
    // change writes 10 back.
    ShadowDepth->setCurrentIndex(qBound(0, label_->DepthShadow(), 10));
    ShadowColorCombo->SetColor(label_->ColorShadow());
    HighlightDirection->setCurrentIndex(label_->DirectionHighlight());
    HighLightDepth->setCurrentIndex(qBound(0, label_->DepthHighlight(), 10));
    HighLightColorCombo->SetColor(label_->ColorHighlight());
    FontColorCombo->SetColor(label_->Font()->Color());

    // Connected only after the combos are filled, so their initial setCurrentIndex calls do not
    // reach ApplyToSample.
    for (QComboBox *combo : std::initializer_list<QComboBox *>{ShadowDirection, ShadowDepth, ShadowColorCombo, HighlightDirection, HighLightDepth,
                             HighLightColorCombo, FontColorCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &TZFont3DEffects::ApplyToSample);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Only OK reaches this copy.
        label_->AssignEffects(*Sample);
        accept();
    });
}

TColorCombo *TZFont3DEffects::ColorCombo(const QString &name)
{
    auto *combo = new TColorCombo(this);
    combo->setObjectName(name);
    return combo;
}

void TZFont3DEffects::ApplyToSample()
{
    Sample->SetDirectionShadow(static_cast<TZBaseLabel::TShadowDirection>(ShadowDirection->currentIndex()));
    Sample->SetDepthShadow(ShadowDepth->currentIndex());
    Sample->SetColorShadow(ShadowColorCombo->Color());
    Sample->SetDirectionHighlight(static_cast<TZBaseLabel::THighlightDirection>(HighlightDirection->currentIndex()));
    Sample->SetDepthHighlight(HighLightDepth->currentIndex());
    Sample->SetColorHighlight(HighLightColorCombo->Color());
    Sample->Font()->SetColor(FontColorCombo->Color());
}

void TZFont3DEffects::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The sample fills the frame, whose size is known only once shown.
    Sample->SetBounds(0, 0, Panel4->width(), Panel4->height());
}
