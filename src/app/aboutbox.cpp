/*
 * Builds the About dialog: a 64-pixel icon beside a word-wrapped rich text label giving the title,
 * version, purpose, licence lines and Qt version. Below them sit OK, which accepts, and Help,
 * which ConnectHelp ties to the contents topic. The label's minimum size is fixed before the final
 * resize, so the dialog opens large enough for the whole text.
 */
#include "app/aboutbox.h"

#include "app/version.h"
#include "help/whatsthis.h"
#include "platform/helptopic.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Tessaly"));
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/art.svg")).pixmap(64, 64));
    row->addWidget(icon, 0, Qt::AlignTop);
    Text = new QLabel(this);
    Text->setObjectName(QStringLiteral("AboutText"));
    Text->setWordWrap(true);
    Text->setTextFormat(Qt::RichText);
    Text->setOpenExternalLinks(true);
    Text->setText(
        QStringLiteral("<h2>%1 %2</h2>"
                       "<p>Design labels and print them on sheets of label stock: address labels, cards, disk and "
                       "folder labels, badges. Place text, counters, symbols, shapes, pictures and special effects "
                       "on a label, and print a copy at every chosen position of every sheet.</p>"
                       "<p>%4 %5 (<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">gnu.org/licenses</a>)</p>"
                       "<p>It is built with Qt %3, used under the GNU Lesser General Public License, version 3 "
                       "(<a href=\"https://www.qt.io/licensing/\">qt.io/licensing</a>).</p>"
                       "<p>The help tells how to use it: press F1 or click Help.</p>")
            .arg(kProgramTitle, kProgramVersion, QString::fromLatin1(qVersion()), kProgramCopyright.toHtmlEscaped(),
                 kProgramLicence.toHtmlEscaped()));
    row->addWidget(Text, 1);
    column->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    QPushButton *help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Helpbutton"));
    ConnectHelp(help, this, hcContents);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(buttons, 1);
    AttachWhatsThis(this, QStringLiteral("TAboutBox"), buttonRow);
    column->addLayout(buttonRow);
    // The minimum height is computed from the 360-pixel width, so the wrapped text is never cut
    // off. resize(sizeHint()) runs after both minimums are set, so the hint accounts for them.
    Text->setMinimumWidth(360);
    Text->setMinimumHeight(Text->heightForWidth(360)); // the wrapped text whole
    resize(sizeHint());
}
