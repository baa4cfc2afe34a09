#pragma once
#include "layouts/labellayout.h"
#include "merge/mergesource.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>

// One object as undo brings it back: its stored form, and what names the step that changed it.
struct TObjectForm
{
    QString className;
    QString name;
    QRect bounds;     // at zoom 1
    // The object's stored form in pieces cut where its content says, so that a change in one
    // place leaves the other pieces as they were. Pieces that did not change share the bytes of
    // the state before: a large picture is held once however many steps keep it.
    QList<QByteArray> pieces;
    QByteArray Bytes() const { return pieces.size() == 1 ? pieces.first() : pieces.join(); }
    bool operator==(const TObjectForm &other) const { return name == other.name && pieces == other.pieces; }
};

// Cuts a stored form into pieces of some 16 KB at points chosen by the bytes before them, so
// that the same content is cut the same way wherever it moves to; small forms stay whole.
QList<QByteArray> CutIntoPieces(const QByteArray &bytes);

// The design at one point of its history: its objects in z-order, which of them are selected
// (when taken: the objects a step changed when put back), and the layout and list it keeps.
struct TDesignState
{
    QList<TObjectForm> objects;
    QList<int> selected;
    TLayoutFields layout;
    TMergeSource source;
    bool SameDesign(const TDesignState &other) const
    {
        return objects == other.objects && layout == other.layout && source == other.source;
    }
};

// Undo and redo for every change to a design, by one mechanism: after each user action the
// design's state is taken and compared with the one before; a difference is a step, named from
// what differs ("Move", "Delete 3 Objects", "Text Properties"). Undo and redo put a whole state
// back. The history keeps at least kLeastSteps steps and drops the oldest beyond kMostSteps or
// kMostBytes of stored forms; what did not change is shared between states.
class TDesignHistory : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMostSteps = 100;
    static constexpr qsizetype kMostBytes = 64 * 1024 * 1024;

    TDesignHistory(std::function<TDesignState()> capture, std::function<void(const TDesignState &)> restore,
                   QObject *parent = nullptr);

    // A new or opened design: no steps; `saved` tells whether this state is the one on disk.
    void Reset(bool saved = true);
    // The design was saved as it is now.
    void MarkSaved();
    // Something in the design changed: the step is taken once the user's action is over (no
    // mouse button held, no dialog open), so a drag or a dialog makes one step.
    void NoteChange();
    // The change comes from an arrow key: a run of them with nothing else between is one step.
    void NoteNudge() { nudging_ = true; }
    // Any other input ends a run of nudges.
    void EndNudges();

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    QString UndoName() const; // "Move": the step undo takes back; empty when there is none
    QString RedoName() const;
    void Undo();
    void Redo();
    // Whether the design is as it was last saved or opened.
    bool AtSaved() const { return current_ == saved_; }
    int Steps() const { return int(states_.size()) - 1; }
    qsizetype StoredBytes() const;

    // Takes a pending step now (tests, and before commands that need the history settled).
    void Settle();

signals:
    // The steps, their names or whether the design is as saved changed.
    void Changed();

private:
    void TakeStepWhenActionEnds();
    void TakeStep();
    void GoTo(int index);
    void Trim();
    // What a step from `before` to `after` did, in words for the menu.
    static QString StepName(const TDesignState &before, const TDesignState &after);

    std::function<TDesignState()> capture_;
    std::function<void(const TDesignState &)> restore_;
    QList<TDesignState> states_;  // states_[0] the oldest kept; steps lie between neighbours
    QStringList names_;           // names_[i]: the step from states_[i] to states_[i + 1]
    QList<bool> nudgeSteps_;      // whether that step is a run of nudges, still open
    int current_ = 0;
    int saved_ = 0; // -1: the saved state is no longer in the history
    bool pending_ = false;
    bool nudging_ = false;
    bool restoring_ = false;
};
