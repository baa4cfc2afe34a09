/*
 * Reads the quick-tip topics from a stored resource at construction and shows them in a
 * TAssistantWispForm. The form is made on the first Show and placed beside the owner window on
 * each Show.
 */
#include "help/quicktips.h"

#include "format/streamvalues.h"
#include "help/quicktipswindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TAssistantWisp::TAssistantWisp(QWidget *owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("AssistantWisp1"));
    QFile stored(QStringLiteral(":/help/quicktips.dat"));
    // A missing resource leaves no topics; the window still opens, empty.
    if (stored.open(QIODevice::ReadOnly)) ReadTopics(stored.readAll());
}

TAssistantWisp::~TAssistantWisp()
{
    // The form's parent is the owner widget, not this object, so it is deleted here.
    delete form_;
}

bool TAssistantWisp::ReadTopics(const QByteArray &stored)
{
    Titles.clear();
    Texts.clear();
    try {
        TStreamReader reader(stored);
        reader.ReadListBegin();
        // The stored number is one less than the count: 9 means 10 titles and 10 texts.
        const int count = reader.ReadInteger() + 1;
        QStringList titles, texts;
        // Each loop also stops at a list end, so a short list fails the size check instead of
        // throwing.
        for (int i = 0; i < count && !reader.EndOfList(); ++i) titles << reader.ReadString();
        for (int i = 0; i < count && !reader.EndOfList(); ++i) texts << reader.ReadString();
        // The closing null must follow the texts; any mismatch leaves Titles and Texts empty, as
        // cleared above.
        if (titles.size() != count || texts.size() != count || !reader.EndOfList()) return false;
        Titles = titles;
        Texts = texts;
        return true;
    } catch (const TStreamError &) {
        return false;
    }
}

void TAssistantWisp::Show()
{
    if (!form_) form_ = new TAssistantWispForm(owner_);
    form_->SetCaption(Caption);
    form_->SetTopics(Titles, Texts);
    form_->ShowTopicPage(1);
    // Beside the main window, straddling its right edge, from the top of its client area.
    const QRect screen = owner_->screen() ? owner_->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect frame = owner_->frameGeometry();
    // Half the form overlaps the owner's right edge: a frame at left 100 and width 800 with a
    // 228-wide form gives 786, moved left if the form would pass the screen's right.
    int left = frame.left() + frame.width() - form_->width() / 2;
    if (left + form_->width() > screen.right()) left = screen.right() + 1 - form_->width();
    // The top of the owner's client area, below its frame's title bar.
    int top = owner_->mapToGlobal(QPoint(0, 0)).y();
    if (top + form_->height() > screen.bottom()) top = screen.bottom() + 1 - form_->height();
    form_->move(left, top);
    form_->show();
    form_->raise();
}
