#pragma once
#include <QObject>
#include <QStringList>

class QByteArray;
class TAssistantWispForm;
class QWidget;

// The quick tips: a small window beside the main window that answers common questions, five to
// a page. The topics are kept in their stored form among the program's resources.
class TAssistantWisp : public QObject
{
    Q_OBJECT
public:
    explicit TAssistantWisp(QWidget *owner);
    ~TAssistantWisp() override;

    QString Caption = QStringLiteral("Quick Tips");
    QStringList Titles;
    QStringList Texts;

    // Reads topics in their stored form: a list of the number of topics less one, the titles and
    // the texts. False, with no topics, when the bytes are not that.
    bool ReadTopics(const QByteArray &stored);

    // Shows the window straddling the owner's right edge, on its first page of topics.
    void Show();
    TAssistantWispForm *Form() const { return form_; }

private:
    QWidget *owner_;
    TAssistantWispForm *form_ = nullptr;
};
