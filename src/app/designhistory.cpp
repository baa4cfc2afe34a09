/*
 * Keeps the undo/redo history of a design as a list of whole captured states. Edits are reported
 * through NoteChange; a zero-delay timer then takes one step once no mouse button is down, no user
 * action is open and no modal dialog is active, so a drag or a dialog becomes a single step. Each
 * step shares unchanged byte pieces with the previous state, gets a name from StepName, drops any
 * redo states, merges unbroken runs of nudge moves, and trims the oldest states past the step or
 * byte limits. Undo and Redo first settle any pending step, then restore a state through restore_
 * with the changed objects selected.
 */
#include "app/designhistory.h"

#include "format/streamdump.h"
#include "objects/common/objectkinds.h"
#include "platform/useraction.h"

#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <array>

namespace {

// A step that moved or resized objects names itself so; one that changed anything else in them
// names the object's kind.
QJsonObject PropertiesApartFromBounds(const QByteArray &bytes)
{
    // Dumps the object's stream as JSON and takes the properties of the first array entry. Left,
    // Top, Width and Height are then removed, so two forms compare equal when only their bounds
    // differ.
    TStreamReader reader(bytes);
    QJsonObject properties = QJsonDocument::fromJson(DumpObjectList(reader).toUtf8())
                                 .array()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("properties"))
                                 .toObject();
    for (const char *bound : {"Left", "Top", "Width", "Height"}) properties.remove(QLatin1String(bound));
    return properties;
}

// A table of 256 fixed random numbers for the rolling hash that chooses where pieces end.
const std::array<quint64, 256> &Gear()
{
    // Built once, on the first call, by an xorshift generator from a fixed seed, so the table, and
    // with it every cut point, is the same in every run.
    static const std::array<quint64, 256> gear = [] {
        std::array<quint64, 256> table{};
        quint64 x = 0x9E3779B97F4A7C15ull;
        for (quint64 &entry : table) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            entry = x;
        }
        return table;
    }();
    return gear;
}

// A single object is named by its kind, as in "Add " plus the kind name; several are counted, so
// "Delete" with three objects gives "Delete 3 Objects".
QString Counted(const QString &verb, const QList<const TObjectForm *> &objects)
{
    if (objects.size() == 1) return verb + u' ' + ObjectKindName(objects.first()->className);
    return QStringLiteral("%1 %2 Objects").arg(verb).arg(objects.size());
}

} // namespace

// Cuts bytes at content-chosen points so that unchanged stretches of two similar streams yield
// equal pieces. Since the hash shifts left once per byte and carries only move upward, its low 14
// bits depend only on the last 14 bytes. A cut therefore depends on nearby content, and an
// insertion shifts only the pieces around it.
QList<QByteArray> CutIntoPieces(const QByteArray &bytes)
{
    constexpr qsizetype kLeast = 4096, kMost = 262144;
    constexpr quint64 kCutMask = 0x3FFF; // a cut every 16 KB or so
    // Input of up to 262144 bytes, including empty input, comes back as one piece.
    if (bytes.size() <= kMost) return {bytes};
    const std::array<quint64, 256> &gear = Gear();
    QList<QByteArray> pieces;
    qsizetype start = 0;
    quint64 hash = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        hash = (hash << 1) + gear[uchar(bytes[i])];
        const qsizetype length = i + 1 - start;
        // A cut falls where the masked hash is zero, about once in 16384 bytes, but only after at
        // least 4096 bytes; at 262144 bytes a cut is forced.
        if ((length >= kLeast && (hash & kCutMask) == 0) || length >= kMost) {
            pieces.append(bytes.mid(start, length));
            start = i + 1;
            hash = 0;
        }
    }
    // The tail after the last cut becomes the final piece and may be shorter than 4096 bytes.
    if (start < bytes.size()) pieces.append(bytes.mid(start));
    return pieces;
}

TDesignHistory::TDesignHistory(std::function<TDesignState()> capture, std::function<void(const TDesignState &)> restore,
                               QObject *parent)
    : QObject(parent), capture_(std::move(capture)), restore_(std::move(restore))
{
}

void TDesignHistory::Reset(bool saved)
{
    // Afterwards the history holds only the current design. saved_ is 0 when that state counts as
    // saved, or -1 when no state matches the saved file.
    pending_ = false;
    nudging_ = false;
    states_ = {capture_()};
    names_.clear();
    nudgeSteps_.clear();
    current_ = 0;
    saved_ = saved ? 0 : -1;
    emit Changed();
}

void TDesignHistory::MarkSaved()
{
    // Settling first turns a pending edit into its own step, so the saved mark lands on the state
    // that includes it.
    Settle();
    saved_ = current_;
    emit Changed();
}

void TDesignHistory::NoteChange()
{
    // Ignored during a restore, whose own changes must not become steps; ignored while a step is
    // already pending, so one action gives one step; and ignored before Reset has supplied a first
    // state.
    if (restoring_ || pending_ || states_.isEmpty()) return;
    pending_ = true;
    QTimer::singleShot(0, this, &TDesignHistory::TakeStepWhenActionEnds);
}

void TDesignHistory::EndNudges()
{
    nudging_ = false;
    // Marking the last nudge step as ended makes the next nudge move start a new step instead of
    // merging.
    if (!nudgeSteps_.isEmpty()) nudgeSteps_.last() = false; // the run is over
}

void TDesignHistory::TakeStepWhenActionEnds()
{
    if (!pending_) return;
    // A drag goes on while a button is held, a dialog or a tool's work while it lasts: one step
    // for all of it.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || TUserAction::Open() || QApplication::activeModalWidget()) {
        // Polls every 50 ms until the drag, action or dialog ends.
        QTimer::singleShot(50, this, &TDesignHistory::TakeStepWhenActionEnds);
        return;
    }
    TakeStep();
}

void TDesignHistory::Settle()
{
    if (pending_) TakeStep();
}

void TDesignHistory::TakeStep()
{
    pending_ = false;
    TDesignState after = capture_();
    TDesignState &before = states_[current_];
    if (after.SameDesign(before)) {
        // The selection is copied into the current state, but no step is taken and Changed is not
        // emitted.
        before.selected = after.selected; // a change undone by hand, or none: no step
        return;
    }
    // What did not change keeps the bytes the state before holds.
    QHash<QByteArray, QByteArray> kept;
    for (const TObjectForm &object : before.objects)
        for (const QByteArray &piece : object.pieces) kept.insert(piece, piece);
    for (TObjectForm &object : after.objects)
        for (QByteArray &piece : object.pieces) piece = kept.value(piece, piece);

    const QString name = StepName(before, after);
    const bool nudge = nudging_ && name == QStringLiteral("Move");
    // names_ and nudgeSteps_ hold one entry per step between states, one fewer than states_.
    states_.resize(current_ + 1); // what could be redone is gone
    names_.resize(current_);
    nudgeSteps_.resize(current_);
    // When the saved state was among the dropped redo states, no state matches the file any more.
    if (saved_ > current_) saved_ = -1;
    // A nudge move continues the last step, replacing the current state instead of appending, when
    // that step was also a nudge in an unfinished run on the same selection. This makes a run of
    // arrow presses undo as one Move.
    if (nudge && !nudgeSteps_.isEmpty() && nudgeSteps_.last() && states_[current_ - 1].selected == after.selected) {
        if (saved_ == current_) saved_ = -1; // the state the run passed through is replaced
        states_[current_] = std::move(after);
    } else {
        states_.append(std::move(after));
        names_.append(name);
        nudgeSteps_.append(nudge);
        ++current_;
    }
    Trim();
    emit Changed();
}

void TDesignHistory::Trim()
{
    // Drops the oldest states while either limit is exceeded, but never the current state, even if
    // it alone exceeds kMostBytes.
    while (current_ > 0 && (Steps() > kMostSteps || StoredBytes() > kMostBytes)) {
        states_.removeFirst();
        names_.removeFirst();
        nudgeSteps_.removeFirst();
        --current_;
        if (saved_ >= 0) --saved_; // -1 once the saved state itself went
    }
}

qsizetype TDesignHistory::StoredBytes() const
{
    // Counts each distinct buffer once by its data pointer, so pieces that TakeStep made shared
    // add their size only once.
    QSet<const char *> counted;
    qsizetype total = 0;
    for (const TDesignState &state : states_)
        for (const TObjectForm &object : state.objects)
            for (const QByteArray &piece : object.pieces)
                if (!counted.contains(piece.constData())) {
                    counted.insert(piece.constData());
                    total += piece.size();
                }
    return total;
}

QString TDesignHistory::UndoName() const
{
    // names_[i] names the step from state i to state i + 1, so undo shows the name of the step
    // that led to the current state.
    return CanUndo() ? names_[current_ - 1] : QString();
}

QString TDesignHistory::RedoName() const
{
    return CanRedo() ? names_[current_] : QString();
}

void TDesignHistory::Undo()
{
    // Settling first makes a change not yet taken as a step its own step, so Undo reverts that
    // change rather than the one before it.
    Settle();
    if (CanUndo()) GoTo(current_ - 1);
}

void TDesignHistory::Redo()
{
    Settle();
    if (CanRedo()) GoTo(current_ + 1);
}

void TDesignHistory::GoTo(int index)
{
    // The objects the step changed come back selected, so the user sees what was undone.
    TDesignState target = states_[index];
    QHash<QString, QList<QByteArray>> now;
    for (const TObjectForm &object : states_[current_].objects) now.insert(object.name, object.pieces);
    target.selected.clear();
    for (int i = 0; i < target.objects.size(); ++i) {
        const auto found = now.constFind(target.objects[i].name);
        // An object is selected when its name is missing from the current state or its pieces
        // differ. Undoing a Move thus selects the moved objects, and undoing a Delete selects the
        // restored ones.
        if (found == now.cend() || *found != target.objects[i].pieces) target.selected << i;
    }
    // While restoring_ is set, the NoteChange calls that restore_ causes are ignored; pending_ is
    // cleared afterwards for the same reason.
    restoring_ = true;
    restore_(target);
    restoring_ = false;
    pending_ = false;
    current_ = index;
    // Ending the nudge run keeps a later nudge from merging into a step across an undo or redo.
    EndNudges();
    emit Changed();
}

QString TDesignHistory::StepName(const TDesignState &before, const TDesignState &after)
{
    // Layout and data source are checked first, so a step that changes either takes that name even
    // if objects changed too.
    if (!(before.layout == after.layout)) return QStringLiteral("Change Layout");
    if (!(before.source == after.source)) return QStringLiteral("Change Data Source");
    QHash<QString, const TObjectForm *> was;
    for (const TObjectForm &object : before.objects) was.insert(object.name, &object);
    QSet<QString> stays;
    QList<const TObjectForm *> added, changed, removed;
    QList<const TObjectForm *> changedBefore;
    for (const TObjectForm &object : after.objects) {
        const TObjectForm *old = was.value(object.name);
        // An object whose name survives but whose class changed counts as added. Its old form is
        // then also counted as removed, so the step is named "Change".
        if (!old || old->className != object.className) {
            added << &object;
            continue;
        }
        stays.insert(object.name);
        if (old->pieces != object.pieces) {
            changed << &object;
            changedBefore << old;
        }
    }
    for (const TObjectForm &object : before.objects)
        if (!stays.contains(object.name)) removed << &object;
    if (!added.isEmpty() && removed.isEmpty() && changed.isEmpty()) return Counted(QStringLiteral("Add"), added);
    if (!removed.isEmpty() && added.isEmpty() && changed.isEmpty()) return Counted(QStringLiteral("Delete"), removed);
    if (!added.isEmpty() || !removed.isEmpty()) return QStringLiteral("Change");
    // Nothing was added, removed or changed, yet the design differs, so the step is named as a
    // change of order.
    if (changed.isEmpty()) return QStringLiteral("Change Order");
    bool boundsOnly = true, sizeKept = true;
    // changed and changedBefore are parallel lists. The loop stops at the first object whose
    // properties other than its bounds differ, and once that happens sizeKept no longer matters.
    for (qsizetype i = 0; i < changed.size() && boundsOnly; ++i) {
        boundsOnly = PropertiesApartFromBounds(changed[i]->Bytes()) == PropertiesApartFromBounds(changedBefore[i]->Bytes());
        sizeKept = sizeKept && changed[i]->bounds.size() == changedBefore[i]->bounds.size();
    }
    // For example, dragging two objects gives "Move", while resizing one gives "Resize".
    if (boundsOnly) return sizeKept ? QStringLiteral("Move") : QStringLiteral("Resize");
    if (changed.size() == 1) return ObjectKindName(changed.first()->className) + QStringLiteral(" Properties");
    return QStringLiteral("Change %1 Objects").arg(changed.size());
}
