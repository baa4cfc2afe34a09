/*
 * Keeps each window's position and size in the preferences file, in a section named by its class
 * and, above 96 pixels per inch, by the screen density. It centres dialogs over the main window
 * recorded by SetMainForm. RestorePlacement reads the stored rectangle and pulls it back onto the
 * primary screen, or centres the window when nothing usable is stored. It then writes the result
 * straight back through SavePlacement.
 */
#include "platform/placement.h"

#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<QWidget> &MainFormRef()
{
    // A QPointer turns null when the main window is destroyed, so later calls centre on the screen
    // instead.
    static QPointer<QWidget> form;
    return form;
}

QRect ScreenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // When there is no primary screen, a 1024 × 768 screen is assumed.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QString SectionOf(const QWidget *form)
{
    return PlacementSection(QString::fromLatin1(form->metaObject()->className()), ScreenPixelsPerInch());
}

// A rectangle kept from an earlier run, moved and shrunk as needed so that the whole window is
// on the screen again (the screen may have become smaller, or the file edited by hand).
QRect OnScreen(QRect r)
{
    const QRect screen = ScreenRect();
    r.setWidth(qMin(r.width(), screen.width()));
    r.setHeight(qMin(r.height(), screen.height()));
    // Right and bottom are inclusive, hence the + 1: on a 1024-wide screen, a window ending at x
    // 1100 is moved to end at 1023.
    if (r.right() + 1 > screen.width()) r.moveRight(screen.width() - 1);
    if (r.bottom() + 1 > screen.height()) r.moveBottom(screen.height() - 1);
    // These moves run after the moves right and down, so a window as large as the screen ends at
    // its left and top edges.
    if (r.left() < 0) r.moveLeft(0);
    if (r.top() < 0) r.moveTop(0);
    return r;
}

} // namespace

void SetMainForm(QWidget *form)
{
    MainFormRef() = form;
}

QWidget *MainForm()
{
    return MainFormRef();
}

void CentreDialog(QWidget *form)
{
    if (form->windowFlags() & Qt::WindowMaximizeButtonHint)
        form->setWindowFlag(Qt::WindowSystemMenuHint, true);
    const QWidget *main = MainForm();
    const QSize size = form->size();
    if (!main || main == form || main->isMaximized()) {
        const QRect screen = ScreenRect();
        form->move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
        return;
    }
    const QRect m = main->geometry();
    // Integer division truncates toward zero, so a larger form sticks out equally on both sides.
    form->move(m.left() + (m.width() - size.width()) / 2, m.top() + (m.height() - size.height()) / 2);
}

QString PlacementSection(const QString &className, int pixelsPerInch)
{
    QString section = className + QStringLiteral("_Placement");
    // At 96 pixels per inch or fewer, only the class name is used: TForm at 120 gives
    // TForm_Placement120, and at 96 it gives TForm_Placement.
    if (pixelsPerInch > 96) section += QString::number(pixelsPerInch);
    return section;
}

void RestorePlacement(QWidget *form)
{
    const TProfileFile ini(PreferencesPath());
    const QString section = SectionOf(form);
    const int left = ini.ReadInteger(section, QStringLiteral("Left"), 0);
    const int top = ini.ReadInteger(section, QStringLiteral("Top"), 0);
    const int right = ini.ReadInteger(section, QStringLiteral("Right"), 0);
    const int bottom = ini.ReadInteger(section, QStringLiteral("Bottom"), 0);
    const bool maximized = ini.ReadBool(section, QStringLiteral("Maximized"), form->isMaximized());

    // An empty or inverted rectangle cannot be a window: treat it like a first start.
    if (bottom != 0 && right > left && bottom > top) {
        // Stored Right and Bottom are exclusive, as SavePlacement writes left + width, so a stored
        // span of 100 to 500 becomes the inclusive span 100 to 499.
        const QRect r = OnScreen(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
        form->setGeometry(r);
    } else {
        CentreDialog(form);
    }
    if (maximized) form->setWindowState(form->windowState() | Qt::WindowMaximized);
    // Writing back at once stores the corrected rectangle, so an off-screen or damaged entry is
    // replaced.
    SavePlacement(form);
}

void SavePlacement(QWidget *form)
{
    TProfileFile ini(PreferencesPath());
    const QString section = SectionOf(form);
    const bool maximized = form->isMaximized();
    // A maximized window stores its normal rectangle, so after a restore, un-maximizing brings
    // back its earlier size.
    QRect r = maximized ? form->normalGeometry() : form->geometry();
    if (r.isEmpty()) r = form->geometry();
    ini.WriteInteger(section, QStringLiteral("Left"), r.left());
    ini.WriteInteger(section, QStringLiteral("Top"), r.top());
    ini.WriteInteger(section, QStringLiteral("Right"), r.left() + r.width());
    ini.WriteInteger(section, QStringLiteral("Bottom"), r.top() + r.height());
    ini.WriteBool(section, QStringLiteral("Maximized"), maximized);
}
