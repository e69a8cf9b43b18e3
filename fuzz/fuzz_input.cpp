// The input rule of one-line fields, driven by the bytes through keys, removals, selections, pastes, drops,
// input-method compositions and commits, the context menu, undo, redo and the program's own texts (emptied
// fields included), over a field of each kind (number, limited, plain text, list-only drop-down), a free
// drop-down, two fields that rewrite what is typed (a plate, stored in Windows-1252, and a limited code) and
// a stored text field, with characters in and outside Windows-1252. After every step: the cursor and the
// selection lie within the text, no control character is in it, a stored field holds only what Windows-1252
// holds, a number field is no wider than its width unless the text is the program's, a rewriting field shows
// its text rewritten unless it is the program's, an edit that is taken leaves what the rule says at the
// cursor that showed, a drop answered as a move was taken whole, an edit that is refused or changes nothing
// leaves the text, the cursor, the selection and the undo history as they were, a refused commit leaves the
// field drawn as before its composition, and an undo or a redo shows only a text shown since the program's
// last one. A walk through the whole history undoes back to the program's last text and redoes forward to
// the last edit again.
//
// Each field but the list-only one has a twin: a plain line edit (or drop-down) given the same edits as the
// field takes them (what comes in as the rule makes it). Until the rule refuses an edit the twin takes, or
// trims what the twin keeps, the two agree after every step in text, cursor, selection and the undo and redo
// they offer: the rule's edits leave the undo steps a plain line edit leaves. Only where Qt's own undo stops
// on a text the field never showed, or leaves the cursor or the selection outside the text, does the twin
// do as the rule does: it goes on to a text shown and sets the cursor and the selection again.
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Text.h"
#include "platform/Ansi.h"
#include "platform/Clipboard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

enum class Kind { Number, Limited, Line, ListOnly, Free };

constexpr int kNumberWidth = 15;
constexpr int kLimitedWidth = 16;
constexpr int kLineLength = 28;
constexpr int kListLength = 10;
constexpr int kFreeLength = 12;
constexpr int kPlateLength = 12;

using Rewrite = std::function<QString(const QString&)>;

struct Field {
    Kind kind;
    QLineEdit* line;
    QWidget* target; // where keys and input methods go: the drop-down itself for a drop-down
    QString programText;
    Rewrite typed;       // what the field makes of what comes in, its text then trimmed; none: as it comes
    bool ansi = false;   // stored in Windows-1252
    QSet<QString> shown; // the texts shown since the program's last one
    QLineEdit* twin = nullptr;
    QWidget* twinTarget = nullptr;
    QSet<QString> twinShown;
    bool synced = false; // the twin has had every edit the field took, as the field took it
};

QWidget* window = nullptr;
// The five kinds, then the two fields that rewrite what is typed: a plate (a plain text field, upper case,
// blanks at the ends dropped, stored in Windows-1252) and a code (limited, also dropping the full stop and
// the accented e), then a stored text field.
constexpr int kFieldCount = 8;
Field fields[kFieldCount];

QString rewritten(const Field& f, const QString& text) {
    return f.typed ? common::Trim(f.typed(f.ansi ? platform::fitAnsi(text) : text)) : text;
}

// What an edit that brings in in brings into the field (as one line for a paste or a drop): nullopt where
// the code page leaves nothing of a text that brought something.
std::optional<QString> process(const Field& f, const QString& in, bool line = false) {
    const QString given = line ? common::OneLine(in) : in;
    QString taken = f.ansi ? platform::fitAnsi(given) : given;
    if (taken.isEmpty() && !given.isEmpty())
        return std::nullopt;
    if (f.typed)
        taken = f.typed(taken);
    return line ? common::OneLine(taken) : taken;
}

// Bytes from these on choose what earlier inputs did not know (the corpus keeps its meaning): a rewriting
// field, a composition or a walk through the history, the program's text set again; then the stored text
// field (eight field choices from kStored), characters outside the code page and the program emptying a
// field.
constexpr int kNewer = 0xC0;
constexpr int kStored = 0xE0;
constexpr int kEmptied = 0xF0;
constexpr int kSameText = 0xF8;

Field* pick(int choice) {
    if (choice >= kStored && choice < kStored + 8)
        return &fields[7];
    return choice >= kNewer ? &fields[5 + choice % 2] : &fields[choice % 5];
}

// The bytes, read one at a time; zero once they run out.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool more() const { return at < size; }
    int next() { return at < size ? data[at++] : 0; }
};

// The characters texts are made of: digits, the comma, letters, blanks, line ends, tabs, DEL, a C1 code, the
// line separator, NUL, an accented letter, a combining accent and a pair of surrogates.
const QString kPieces[] = {"0",
                           "1",
                           "5",
                           "9",
                           ",",
                           ".",
                           "a",
                           "E",
                           "Z",
                           " ",
                           "\n",
                           "\r\n",
                           "\t",
                           "\x7f",
                           "\u0085",
                           "\u2028",
                           QString(QChar(0)),
                           "\u00e9",
                           "e\u0301",
                           "\U0001F600"};
constexpr int kPieceCount = int(sizeof kPieces / sizeof kPieces[0]);
// Letters outside the code page, with and without a letter it holds to become, a lone combining mark,
// another script, a character it holds above Latin-1, and a question mark.
const QString kOutside[] = {"\u0103", "\u0218", "\u0141", "\u0151", "\u0301", "\u6771", "\u20ac", "?"};
constexpr int kOutsideCount = int(sizeof kOutside / sizeof kOutside[0]);

QString piece(int byte) {
    return byte >= kStored ? kOutside[byte % kOutsideCount] : kPieces[byte % kPieceCount];
}

QString text(Bytes& bytes) {
    QString s;
    const int count = bytes.next() % 9;
    for (int i = 0; i < count; ++i)
        s += piece(bytes.next());
    // Now and then a long run of digits, to reach the widths.
    if (count == 8)
        s = QString(bytes.next() % 20, QLatin1Char('7'));
    return s;
}

// The steps of the input so far, told when a check fails.
QStringList steps;

[[noreturn]] void fail(const Field& f, const char* what, const QString& before, const QString& after) {
    for (const QString& s : steps)
        std::fprintf(stderr, "  %s\n", qUtf8Printable(s));
    std::fprintf(stderr, "fuzz_input: field %d: %s (\"%s\" -> \"%s\", cursor %d, selection from %d)\n",
                 int(&f - fields), what, qUtf8Printable(before), qUtf8Printable(after),
                 f.line->cursorPosition(), f.line->hasSelectedText() ? f.line->selectionStart() : -1);
    std::abort();
}

void check(bool holds, const Field& f, const char* what, const QString& before, const QString& after) {
    if (!holds)
        fail(f, what, before, after);
}

struct State {
    QString text;
    int cursor;
    int start; // -1 without a selection
    int end;
    bool undo;
    bool redo;
    bool operator==(const State&) const = default;
};

State capture(const QLineEdit* line) {
    const bool selected = line->hasSelectedText();
    return {line->text(),
            line->cursorPosition(),
            selected ? line->selectionStart() : -1,
            selected ? line->selectionEnd() : -1,
            line->isUndoAvailable(),
            line->isRedoAvailable()};
}

int maxLength(const Field& f) {
    return f.line->maxLength();
}

// Whether the rule takes an edit that brings in in (empty: one that only removes) and leaves after, cut
// telling whether the maximum length cut what it brings.
bool admits(const Field& f, const QString& in, const QString& after, bool cut) {
    switch (f.kind) {
    case Kind::Line:
    case Kind::Free:
        return true;
    case Kind::Number:
        return (in.isEmpty() || !cut) && after.size() <= kNumberWidth &&
               std::all_of(in.cbegin(), in.cend(), common::isAmountChar);
    case Kind::Limited:
        return in.isEmpty() || (!cut && after.size() <= kLimitedWidth);
    case Kind::ListOnly:
        return after.isEmpty();
    }
    return false;
}

// The text in leaves when it replaces the selection, or goes in at the cursor, cut to the maximum length.
QString inserted(const Field& f, const State& s, const QString& in, bool& cut) {
    const int from = s.start >= 0 ? s.start : s.cursor;
    const int to = s.start >= 0 ? s.end : s.cursor;
    const QString rest = s.text.left(from) + s.text.mid(to);
    const int room = std::max(0, maxLength(f) - int(rest.size()));
    cut = in.size() > room;
    return rest.left(from) + in.left(room) + rest.mid(from);
}

void sendKey(const Field& f, int key, Qt::KeyboardModifiers modifiers, const QString& typed = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(f.target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(f.target, &release);
}

// Runs a command of the field's context menu, found by its text; false when the menu has none enabled.
bool menuCommand(const Field& f, const QString& start) {
    const QPoint at = f.line->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.line->mapToGlobal(at));
    QApplication::sendEvent(f.line, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    bool ran = false;
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && action->text().remove(QLatin1Char('&')).startsWith(start)) {
            action->trigger();
            ran = true;
            break;
        }
    }
    menu->close();
    return ran;
}

// The twin's side.

bool withinText(const QLineEdit* line) {
    const int size = int(line->text().size());
    const int cursor = line->cursorPosition();
    if (cursor < 0 || cursor > size)
        return false;
    return !line->hasSelectedText() || (line->selectionStart() >= 0 && line->selectionEnd() <= size &&
                                        (cursor == line->selectionStart() || cursor == line->selectionEnd()));
}

// The cursor and the selection set again from the text, as the rule does after an undo or a redo and before
// an edit where Qt left them outside the text.
void settle(QLineEdit* line) {
    const bool keep = withinText(line) && line->hasSelectedText();
    const int start = line->selectionStart();
    const int end = line->selectionEnd();
    const bool atStart = line->cursorPosition() == start;
    line->setCursorPosition(std::clamp(line->cursorPosition(), 0, int(line->text().size())));
    if (keep)
        atStart ? line->setSelection(end, start - end) : line->setSelection(start, end - start);
}

// What the rule does at every event where an edit may enter: an empty history starts its texts again, and a
// cursor or a selection outside the text is set again.
void twinEntry(Field& f) {
    if (!f.twin)
        return;
    if (!f.twin->isUndoAvailable() && !f.twin->isRedoAvailable())
        f.twinShown = {f.twin->text()};
    if (!withinText(f.twin))
        settle(f.twin);
}

void twinKey(Field& f, int key, Qt::KeyboardModifiers modifiers, const QString& typed = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(f.twinTarget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(f.twinTarget, &release);
}

// The twin's own context menu command, as Qt connects it.
void twinMenu(Field& f, const QString& start) {
    QMenu* menu = f.twin->createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (action->isEnabled() && action->text().remove(QLatin1Char('&')).startsWith(start)) {
            action->trigger();
            break;
        }
    delete menu;
}

// An undo or a redo as the rule makes it: on to a text shown since the program's last one.
void twinReplay(Field& f, bool redo) {
    if (!f.twin)
        return;
    twinEntry(f);
    do {
        redo ? f.twin->redo() : f.twin->undo();
    } while (!f.twinShown.contains(f.twin->text()) &&
             (redo ? f.twin->isRedoAvailable() : f.twin->isUndoAvailable()));
    f.twinShown.insert(f.twin->text());
    settle(f.twin);
}

void twinSetText(Field& f) {
    if (!f.twin)
        return;
    f.twin->setMaxLength(f.line->maxLength());
    if (auto* list = qobject_cast<QComboBox*>(f.twinTarget))
        list->setEditText(f.line->text());
    else
        f.twin->setText(f.line->text());
    // The same cursor, as the program left it.
    f.twin->setCursorPosition(f.line->cursorPosition());
    f.twinShown = {f.twin->text()};
    // A text of the program's that a rewriting field would not show is rewritten whole by the next edit.
    f.synced = f.twin->text() == f.line->text() && !f.line->isUndoAvailable() && !f.twin->isUndoAvailable() &&
               rewritten(f, f.line->text()) == f.line->text();
}

QString told(const QLineEdit* line);

// After a step the twin was given too: the field and its twin agree, unless the rule refused what the twin
// took (a field of a kind that refuses, or a rewriting field whose trim leaves the text as it was) or trimmed
// what the twin keeps; then they part until the program's next text.
void compare(Field& f, const State& before, const char* how) {
    if (!f.twin || !f.synced)
        return;
    const State field = capture(f.line);
    const State twin = capture(f.twin);
    if (field == twin)
        return;
    const bool refuses = f.kind != Kind::Line && f.kind != Kind::Free;
    const bool refused = field == before && twin != before && (refuses || f.typed);
    const bool trimmed =
        f.typed && common::Trim(twin.text) != twin.text && field.text == rewritten(f, twin.text);
    if (refused || trimmed) {
        f.synced = false;
        return;
    }
    steps.append(QStringLiteral("twin %1").arg(told(f.twin)));
    fail(f, how, before.text, field.text);
}

// The field's side.

// A text is brought in at the cursor (a typed key, a paste, an input method's commit), in as the field takes
// it (nullopt: nothing the code page holds): taken as the rule says, or refused with nothing changed.
void checkInsert(const Field& f, const State& before, const std::optional<QString>& in, const char* how) {
    const State after = capture(f.line);
    if (!in || in->isEmpty()) {
        // Nothing comes in: nothing changes, but for a selection an empty text replaces.
        if (!in || before.start < 0 || !f.typed)
            check(after == before, f, how, before.text, after.text);
        return;
    }
    bool cut = false;
    const QString tried = inserted(f, before, *in, cut);
    const QString expected = rewritten(f, tried);
    if (expected == before.text) {
        // The same text again: nothing to tell apart, but where only the rewrite's trim made it so; the same
        // characters over a selection are an edit, as in a plain line edit.
        if (f.typed && common::Trim(tried) != tried)
            check(after == before, f, how, before.text, after.text);
        else
            check(after.text == before.text, f, how, before.text, after.text);
        return;
    }
    if (admits(f, *in, tried, cut))
        check(after.text == expected, f, how, before.text, after.text);
    else
        check(after == before, f, how, before.text, after.text);
}

// An edit that only removes: what it leaves is taken as the rule says, or refused with nothing changed.
// expected, where known, is what it removes to. A key that removes a word may only move the cursor (Qt 6.4
// moves it to the word's start from a selection that ends there, and removes nothing).
void checkRemoval(const Field& f, const State& before, std::optional<QString> expected, const char* how,
                  bool word = false) {
    if (expected && *expected != before.text)
        expected = rewritten(f, *expected);
    const State after = capture(f.line);
    if (after.text == before.text) {
        if (word)
            check(after.undo == before.undo && after.redo == before.redo, f, how, before.text, after.text);
        else
            check(after == before, f, how, before.text, after.text);
        check(!expected || *expected == before.text || !admits(f, {}, *expected, false), f, how, before.text,
              after.text);
        return;
    }
    check(after.text.size() < before.text.size() && admits(f, {}, after.text, false), f, how, before.text,
          after.text);
    if (expected)
        check(after.text == *expected, f, how, before.text, after.text);
}

// What removing the selection leaves, or removing the plain character before or after the cursor.
std::optional<QString> removed(const State& s, int direction) {
    if (s.start >= 0)
        return s.text.left(s.start) + s.text.mid(s.end);
    const int at = direction < 0 ? s.cursor - 1 : s.cursor;
    if (direction == 0 || at < 0 || at >= s.text.size())
        return direction == 0 ? std::nullopt : std::optional<QString>(s.text);
    const auto plain = [](QChar c) { return c.unicode() < 0x300; };
    if (!plain(s.text.at(at)) || (at + 1 < s.text.size() && !plain(s.text.at(at + 1))))
        return std::nullopt;
    return s.text.left(at) + s.text.mid(at + 1);
}

// A paste comes in as one line, as the field takes it; as in a plain line edit, an empty clipboard takes the
// selection away. The twin pastes what the field took.
void paste(Field& f, const State& before, const QString& clip, bool menu) {
    const char* how = menu ? "menu Paste" : "Ctrl+V";
    platform::setClipboardText(clip);
    if (menu) {
        if (!menuCommand(f, QStringLiteral("Paste")))
            return;
    } else {
        sendKey(f, Qt::Key_V, Qt::ControlModifier);
    }
    const std::optional<QString> in = process(f, clip, true);
    if (clip.isEmpty() && before.start >= 0)
        checkRemoval(f, before, before.text.left(before.start) + before.text.mid(before.end), how);
    else if (common::OneLine(clip).isEmpty() || !in || in->isEmpty())
        check(capture(f.line) == before, f, how, before.text, f.line->text());
    else
        checkInsert(f, before, in, how);
    if (!f.twin)
        return;
    // The twin is given only a paste the rule takes: a refused one changes nothing in the field, not even
    // where the plain line edit's next undo step starts.
    bool admitted = false;
    if (in && !in->isEmpty()) {
        bool cut = false;
        const QString tried = inserted(f, before, *in, cut);
        // The same text again is Qt's edit, which the rule leaves to it.
        admitted = (tried == before.text && !cut) || admits(f, *in, tried, cut);
    }
    const bool taken = (clip.isEmpty() && before.start >= 0) || admitted;
    if (taken) {
        platform::setClipboardText(clip.isEmpty() ? clip : *in);
        if (menu)
            twinMenu(f, QStringLiteral("Paste"));
        else
            twinKey(f, Qt::Key_V, Qt::ControlModifier);
    }
    compare(f, before, how);
}

void drop(Field& f, Bytes& bytes) {
    const State before = capture(f.line);
    QMimeData data;
    data.setText(text(bytes));
    const QPoint at(bytes.next() % std::max(1, f.line->width()), f.line->height() / 2);
    const Qt::DropActions actions = bytes.next() % 3 == 0 ? Qt::MoveAction : Qt::CopyAction | Qt::MoveAction;
    // Shift proposes a move, as a drag out of another program's editor does.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f.line, &enter);
    const bool welcomed = enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction;
    const int position = f.line->cursorPositionAt(at);
    QDropEvent dropped(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f.line, &dropped);
    const bool taken = dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
    const State after = capture(f.line);
    check(welcomed == taken, f, "drop: the hover answers as the drop", before.text, after.text);
    if (welcomed)
        check(enter.dropAction() == dropped.dropAction(), f, "drop: the hover's action is the drop's",
              before.text, after.text);
    const QString in = process(f, data.text(), true).value_or(QString());
    const qsizetype size = before.text.size() + in.size();
    const QString expected =
        rewritten(f, before.text.left(position) + in.left(maxLength(f) - before.text.size()) +
                         before.text.mid(position));
    // A rewriting field takes nothing from a drop its rewrite leaves as the text was.
    const bool brings = !in.isEmpty() && expected != before.text;
    const bool fits = size <= maxLength(f) && admits(f, in, QString(size, QLatin1Char('x')), false);
    // A text fitted into the code page or with characters left out is taken only as a copy.
    const QString line = common::OneLine(data.text());
    const QString fitted = f.ansi ? platform::fitAnsi(line) : line;
    const bool altered = fitted != line || (f.typed && f.typed(fitted).size() != fitted.size());
    const bool whole = brings && fits && !altered;
    const bool part =
        brings && !whole &&
        (fits || ((f.kind == Kind::Line || f.kind == Kind::Free) && before.text.size() < maxLength(f))) &&
        (actions & Qt::CopyAction);
    if (!taken) {
        check(!whole && !part, f, "drop: refused though it fits", before.text, after.text);
        check(after == before, f, "drop: refused yet changed", before.text, after.text);
    } else {
        check(whole || part, f, "drop: taken though refused", before.text, after.text);
        check(after.text == expected, f, "drop: not at the drop position", before.text, after.text);
        if (dropped.dropAction() == Qt::MoveAction)
            check(whole, f, "drop: a part answered as a move", before.text, after.text);
    }
    // The twin is given what the field took.
    if (!f.twin)
        return;
    if (taken) {
        // As a line edit takes a drop from elsewhere: the cursor moves where it lands, the text goes in.
        f.twin->setCursorPosition(position);
        f.twin->insert(in);
    }
    compare(f, before, "drop");
}

// Where an input method is told the cursor is: a composition moves it on.
QRect cursorShown(const Field& f) {
    return f.line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// The field as drawn (its text, its selection and any composition) less the band where its cursor is, which
// the toolkit shows and hides by states of its own (the focus, a drag's hover, a selection).
QImage picture(const Field& f) {
    QImage image = f.line->grab().toImage();
    const QRect cursor = cursorShown(f);
    for (int x = std::max(0, cursor.left() - 2); x < std::min(image.width(), cursor.right() + 3); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, 0xffffffff);
    return image;
}

// An input method's commit, replacing some text around the cursor or none, after as many compositions as
// updates tells (none: a commit alone).
void inputMethod(Field& f, Bytes& bytes, int updates = 0) {
    const State start = capture(f.line);
    // Drawn first: the line edit places its text (and so its cursor) when it paints.
    const QImage drawn = updates > 0 ? picture(f) : QImage();
    const QRect startCursor = cursorShown(f);
    for (int i = 0; i < updates; ++i) {
        QString preedit = text(bytes);
        if (preedit.isEmpty())
            preedit = QStringLiteral("34");
        const int cursor = bytes.next() % (preedit.size() + 1);
        QInputMethodEvent composing(preedit, {{QInputMethodEvent::Cursor, cursor, 1, QVariant()}});
        QApplication::sendEvent(f.target, &composing);
        if (f.twin) {
            QInputMethodEvent twinComposing(preedit, {{QInputMethodEvent::Cursor, cursor, 1, QVariant()}});
            QApplication::sendEvent(f.twinTarget, &twinComposing);
        }
    }
    // A composition that begins over a selection removes it, as an edit the rule judges.
    if (updates > 0)
        compare(f, start, "composition");
    const State before = capture(f.line);
    if (before.text != start.text)
        check(start.start >= 0 && before.text == rewritten(f, *removed(start, 0)) &&
                  admits(f, {}, before.text, false),
              f, "composition: removed other than its selection", start.text, before.text);
    f.shown.insert(before.text);
    if (f.twin)
        f.twinShown.insert(f.twin->text());
    const QString commit = text(bytes);
    const int mode = bytes.next() % 4;
    int replacementStart = 0;
    int replacementLength = 0;
    if (mode == 0) {
        replacementStart = -(bytes.next() % 3);
        replacementLength = bytes.next() % 3;
    }
    QInputMethodEvent event;
    event.setCommitString(commit, replacementStart, replacementLength);
    QApplication::sendEvent(f.target, &event);
    const State after = capture(f.line);
    if (updates > 0 && after == before && before == start) {
        check(cursorShown(f) == startCursor, f, "commit: the composition still moves the cursor", before.text,
              after.text);
        const QImage now = picture(f);
        if (now != drawn) {
            // The two pictures, to look at.
            drawn.save(QStringLiteral("composition-before.png"));
            now.save(QStringLiteral("composition-after.png"));
            fail(f, "commit: the composition stays drawn", before.text, after.text);
        }
    }
    const std::optional<QString> in = process(f, common::BlankControls(commit));
    if (mode != 0)
        checkInsert(f, before, in, "input method");
    else if (after.text != before.text)
        check(in && admits(f, *in, after.text, false), f, "input method: replacement taken against the rule",
              before.text, after.text);
    if (!f.twin)
        return;
    // The twin is given the commit as the field takes it, replacing only text there is; a commit of nothing
    // the code page holds only ends the composition.
    const QLineEdit* twin = f.twin;
    const int at = twin->hasSelectedText() ? twin->selectionStart() : twin->cursorPosition();
    const int room = int(twin->text().size() - twin->selectedText().size());
    const int from = std::clamp(at + replacementStart, 0, room);
    const int to = std::clamp(at + replacementStart + replacementLength, from, room);
    QInputMethodEvent given;
    if (in)
        given.setCommitString(*in, from - at, to - from);
    QApplication::sendEvent(f.twinTarget, &given);
    compare(f, before, "input method");
}

// Undoes, or redoes, until there is nothing more to; each text shown is one shown before, and the twin
// walks alongside.
void walk(Field& f, bool redo) {
    for (int i = 0; i < 500 && (redo ? f.line->isRedoAvailable() : f.line->isUndoAvailable()); ++i) {
        const State before = capture(f.line);
        sendKey(f, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        twinReplay(f, redo);
        compare(f, before, "walk: the twin walks elsewhere");
        check(f.shown.contains(f.line->text()), f, "walk: a text never shown", before.text, f.line->text());
    }
    check(!(redo ? f.line->isRedoAvailable() : f.line->isUndoAvailable()), f, "walk: no end", {},
          f.line->text());
}

void setProgramText(Field& f, Bytes& bytes) {
    static const QString kTexts[] = {
        "",      "0,00",   "125,50", "123456789012345,00", "1234567890123E3", "RSSMRA80A01H501UXYZ",
        "Marzo", "AB123CD"};
    const int choice = bytes.next();
    QString t = kTexts[choice % (sizeof kTexts / sizeof kTexts[0])];
    if (choice >= kSameText)
        t = f.line->text(); // the program sets the text it holds again
    else if (f.typed && choice % 2)
        t = QStringLiteral("ab 1.2 e\u0301 "); // a text the field would not show while typed
    if (f.kind == Kind::Number)
        common::showWhole(f.line, t);
    else if (auto* list = qobject_cast<QComboBox*>(f.target))
        common::setFieldText(list, t);
    else
        common::setFieldText(f.line, t);
    f.programText = f.line->text();
    f.shown = {f.programText};
    twinSetText(f);
}

// The program empties the field, as a card's New does.
void emptyField(Field& f) {
    if (auto* list = qobject_cast<QComboBox*>(f.target))
        common::emptyField(list);
    else
        common::emptyField(f.line);
    f.programText.clear();
    f.shown = {QString()};
    twinSetText(f);
}

QString told(const QLineEdit* line) {
    const State s = capture(line);
    return QStringLiteral("\"%1\" cursor %2 selection %3-%4 undo %5 redo %6")
        .arg(s.text)
        .arg(s.cursor)
        .arg(s.start)
        .arg(s.end)
        .arg(s.undo)
        .arg(s.redo);
}

// Whether the keys undo or redo, and which.
std::optional<bool> replays(int key, Qt::KeyboardModifiers modifiers) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    if (event.matches(QKeySequence::Undo))
        return false;
    if (event.matches(QKeySequence::Redo))
        return true;
    return std::nullopt;
}

void step(Field& f, Bytes& bytes) {
    const State before = capture(f.line);
    const std::size_t from = bytes.at;
    steps.append(QStringLiteral("field %1, %2").arg(int(&f - fields)).arg(told(f.line)));
    const auto tell = qScopeGuard([&] {
        QString used;
        for (std::size_t i = from; i < bytes.at; ++i)
            used += QString::number(bytes.data[i]) + QLatin1Char(' ');
        steps.last() += QStringLiteral(", bytes %1-> %2").arg(used, told(f.line));
    });
    const int choice = bytes.next();
    int op = choice >= kNewer ? 16 + choice % 2 : choice % 16;
    if (choice >= kEmptied && choice < kSameText)
        op = 18;
    steps.last() += QStringLiteral(", op %1").arg(op);
    // Where an edit may enter, the rule first looks at the history and the cursor; the twin too.
    if (op != 6 && op != 14 && op != 15 && op != 18)
        twinEntry(f);
    switch (op) {
    case 0:
    case 1: {
        static const char kTyped[] = "0123456789,,,a.E -";
        // Keys whose text the code page does not hold as it is, or at all, and the question mark.
        static const QString kOutsideTyped[] = {"\u0103", "\u0141", "\u0219", "\U0001F600", "\u2028", "?"};
        const int which = bytes.next();
        QString c;
        int key = 0;
        if (which >= kStored) {
            c = kOutsideTyped[which % 6];
            key = c == QLatin1String("?") ? Qt::Key_Question : Qt::Key_unknown;
        } else {
            c = QString(QLatin1Char(kTyped[which % (sizeof kTyped - 1)]));
            key = c.front().unicode() >= 'a' ? Qt::Key_A + (c.front().unicode() - 'a') : c.front().unicode();
        }
        sendKey(f, key, Qt::NoModifier, c);
        std::optional<QString> in = process(f, c);
        // A separator typed comes in as a blank, as a pasted one.
        if (in)
            *in = common::BlankControls(*in);
        checkInsert(f, before, in, "typed key");
        if (f.twin && in) {
            if (*in == c)
                twinKey(f, key, Qt::NoModifier, c);
            else
                f.twin->insert(*in); // as Qt types a key's text
        }
        compare(f, before, "typed key");
        break;
    }
    case 2:
        sendKey(f, Qt::Key_Backspace, Qt::NoModifier);
        checkRemoval(f, before, removed(before, -1), "Backspace");
        if (f.twin)
            twinKey(f, Qt::Key_Backspace, Qt::NoModifier);
        compare(f, before, "Backspace");
        break;
    case 3:
        sendKey(f, Qt::Key_Delete, Qt::NoModifier);
        checkRemoval(f, before, removed(before, 1), "Delete");
        if (f.twin)
            twinKey(f, Qt::Key_Delete, Qt::NoModifier);
        compare(f, before, "Delete");
        break;
    case 4: {
        static const std::pair<int, Qt::KeyboardModifiers> kRemovals[] = {
            {Qt::Key_Backspace, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ShiftModifier}};
        const auto& [key, modifiers] = kRemovals[bytes.next() % 4];
        sendKey(f, key, modifiers);
        const bool cut = key == Qt::Key_X || (key == Qt::Key_Delete && modifiers == Qt::ShiftModifier);
        std::optional<QString> expected;
        if (cut)
            expected = before.start >= 0 ? removed(before, 0) : std::optional(before.text);
        checkRemoval(f, before, expected, "word or cut key", !cut);
        if (f.twin)
            twinKey(f, key, modifiers);
        compare(f, before, "word or cut key");
        break;
    }
    case 5: {
        static const int kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        const int choice = bytes.next();
        sendKey(f, kMoves[choice % 4], choice & 4 ? Qt::ShiftModifier : Qt::NoModifier);
        check(f.line->text() == before.text, f, "a move changed the text", before.text, f.line->text());
        if (f.twin)
            twinKey(f, kMoves[choice % 4], choice & 4 ? Qt::ShiftModifier : Qt::NoModifier);
        compare(f, before, "a move");
        break;
    }
    case 6: {
        const int size = int(before.text.size());
        const int from = bytes.next() % (size + 1);
        const int length = bytes.next() % (size + 1) - from;
        f.line->setSelection(from, length);
        if (f.twin)
            f.twin->setSelection(from, length);
        compare(f, before, "a selection");
        break;
    }
    case 7:
        paste(f, before, text(bytes), false);
        break;
    case 8:
        paste(f, before, text(bytes), true);
        break;
    case 9: {
        const bool cut = bytes.next() % 2 == 0;
        const QString command = cut ? QStringLiteral("Cut") : QStringLiteral("Delete");
        if (menuCommand(f, command)) {
            checkRemoval(f, before, removed(before, 0), cut ? "menu Cut" : "menu Delete");
            if (f.twin)
                twinMenu(f, command);
        }
        compare(f, before, cut ? "menu Cut" : "menu Delete");
        break;
    }
    case 10:
        drop(f, bytes);
        break;
    case 11:
        inputMethod(f, bytes);
        break;
    case 12:
    case 13: {
        const int how = bytes.next() % 4;
        std::optional<bool> redo;
        if (how < 3) {
            static const std::pair<int, Qt::KeyboardModifiers> kKeys[] = {
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Y, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
            sendKey(f, kKeys[how].first, kKeys[how].second);
            redo = replays(kKeys[how].first, kKeys[how].second);
        } else {
            const bool asked = bytes.next() % 2;
            if (menuCommand(f, asked ? QStringLiteral("Undo") : QStringLiteral("Redo")))
                redo = !asked;
        }
        if (redo)
            twinReplay(f, *redo);
        compare(f, before, "undo or redo");
        break;
    }
    case 14:
        setProgramText(f, bytes);
        break;
    case 15:
        f.line->selectAll();
        if (f.twin)
            f.twin->selectAll();
        compare(f, before, "select all");
        break;
    case 16:
        inputMethod(f, bytes, 1 + bytes.next() % 2);
        break;
    case 17: {
        // The whole history: forward to its end, back to the program's last text, forward again.
        walk(f, true);
        const QString last = f.line->text();
        walk(f, false);
        check(f.line->text() == f.programText, f, "walk: undo ends elsewhere than the program's text", last,
              f.line->text());
        walk(f, true);
        check(f.line->text() == last, f, "walk: redo ends elsewhere than the last edit", last,
              f.line->text());
        break;
    }
    case 18:
        emptyField(f);
        check(!f.line->isUndoAvailable() && !f.line->isRedoAvailable(), f,
              "emptied: an undo brings text back", before.text, f.line->text());
        break;
    }
    const bool replayed = op == 12 || op == 13 || op == 17;
    if (replayed)
        check(f.shown.contains(f.line->text()), f, "an undo or a redo shows a text never shown", before.text,
              f.line->text());
    else
        f.shown.insert(f.line->text());
    if (f.twin && !replayed)
        f.twinShown.insert(f.twin->text());
    const QString now = f.line->text();
    const int size = int(now.size());
    const int cursor = f.line->cursorPosition();
    check(cursor >= 0 && cursor <= size, f, "cursor outside the text", before.text, now);
    if (f.line->hasSelectedText())
        check(f.line->selectionStart() >= 0 && f.line->selectionEnd() <= size &&
                  (cursor == f.line->selectionStart() || cursor == f.line->selectionEnd()),
              f, "selection outside the text", before.text, now);
    check(std::none_of(now.cbegin(), now.cend(),
                       [](QChar c) {
                           return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                                  c == QChar::ParagraphSeparator;
                       }) ||
              now == f.programText,
          f, "a control character came in", before.text, now);
    if (f.ansi)
        check(platform::fitAnsi(now) == now || now == f.programText, f, "a character the file cannot hold",
              before.text, now);
    if (f.kind == Kind::Number)
        check(size <= kNumberWidth || now == f.programText, f, "a number wider than its width", before.text,
              now);
    check(now == rewritten(f, now) || now == f.programText, f, "a text shown unrewritten", before.text, now);
}

QComboBox* dropDown(const QStringList& items) {
    auto* list = new QComboBox(window);
    list->setEditable(true);
    list->addItems(items);
    list->setEditText(QString());
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_input";
    static char* argv[] = {name, nullptr};
    // Kept to the end and never destroyed: the toolkit's own clean-up at exit runs after its statics are
    // gone.
    static QApplication* application = new QApplication(argc, argv);
    // The offscreen platform's notices (no raising, no keyboard grab for menus) would fill the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A cursor that never blinks is drawn the same in every picture.
    QApplication::setCursorFlashTime(0);
    Q_UNUSED(application);
    window = new QWidget;
    auto* number = new QLineEdit(window);
    number->setMaxLength(kNumberWidth);
    common::filterField(number, common::isAmountChar);
    auto* limited = new QLineEdit(window);
    common::limitTyping(limited, kLimitedWidth);
    auto* line = new QLineEdit(window);
    line->setMaxLength(kLineLength);
    QComboBox* listOnly = dropDown({"Gennaio", "Febbraio", "Marzo"});
    listOnly->lineEdit()->setMaxLength(kListLength);
    common::takeOnlyFromList(listOnly);
    QComboBox* free = dropDown({"Bollo", "Carburante"});
    free->lineEdit()->setMaxLength(kFreeLength);
    common::keepTypedText(free);
    auto* plate = new QLineEdit(window);
    plate->setMaxLength(kPlateLength);
    common::upperCaseTyping(plate);
    common::takeOnlyAnsi(plate);
    auto* code = new QLineEdit(window);
    common::limitTyping(code, kLimitedWidth);
    const Rewrite codeTyped = [](QString text) {
        return common::UpperAZ(text.remove(QLatin1Char('.')).remove(QChar(0xE9)));
    };
    common::rewriteTyping(code, codeTyped);
    auto* stored = new QLineEdit(window);
    stored->setMaxLength(kLineLength);
    common::takeOnlyAnsi(stored);
    common::takeOneLine(window);
    // The twins: plain, beside their fields, of the same size.
    const auto twinLine = [](int length) {
        auto* twin = new QLineEdit(window);
        twin->setMaxLength(length);
        return twin;
    };
    QComboBox* freeTwin = dropDown({"Bollo", "Carburante"});
    freeTwin->lineEdit()->setMaxLength(kFreeLength);
    freeTwin->setCompleter(nullptr);
    freeTwin->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* twins[kFieldCount] = {
        twinLine(kNumberWidth), twinLine(kLimitedWidth), twinLine(kLineLength),   nullptr,
        freeTwin->lineEdit(),   twinLine(kPlateLength),  twinLine(kLimitedWidth), twinLine(kLineLength)};
    QWidget* shown[kFieldCount] = {number, limited, line, listOnly, free, plate, code, stored};
    int y = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        shown[i]->setGeometry(0, y, 300, 28);
        if (twins[i])
            (i == 4 ? static_cast<QWidget*>(freeTwin) : twins[i])->setGeometry(320, y, 300, 28);
        y += 30;
    }
    const Rewrite upper = [](const QString& text) { return common::UpperAZ(text); };
    fields[0] = {Kind::Number, number, number, {}, {}, false, {}, twins[0], twins[0], {}, false};
    fields[1] = {Kind::Limited, limited, limited, {}, {}, false, {}, twins[1], twins[1], {}, false};
    fields[2] = {Kind::Line, line, line, {}, {}, false, {}, twins[2], twins[2], {}, false};
    fields[3] = {Kind::ListOnly, listOnly->lineEdit(), listOnly, {}, {}, false, {}, nullptr, nullptr, {},
                 false};
    fields[4] = {Kind::Free, free->lineEdit(), free, {}, {}, false, {}, twins[4], freeTwin, {}, false};
    fields[5] = {Kind::Line, plate, plate, {}, upper, true, {}, twins[5], twins[5], {}, false};
    fields[6] = {Kind::Limited, code, code, {}, codeTyped, false, {}, twins[6], twins[6], {}, false};
    fields[7] = {Kind::Line, stored, stored, {}, {}, true, {}, twins[7], twins[7], {}, false};
    window->resize(640, 30 * kFieldCount + 10);
    window->show();
    // The font database loads at its first use, with what it keeps for the whole run.
    QFontMetrics(number->font()).horizontalAdvance(QStringLiteral("0,00"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes{data, size};
    steps.clear();
    for (Field& f : fields) {
        f.line->setText(QString());
        f.programText.clear();
        f.shown = {QString()};
        twinSetText(f);
    }
    Field* field = pick(bytes.next());
    while (bytes.more()) {
        if (bytes.next() % 8 == 0)
            field = pick(bytes.next());
        step(*field, bytes);
    }
    if (qEnvironmentVariableIsSet("FUZZ_INPUT_STEPS"))
        for (const QString& s : steps)
            std::fprintf(stderr, "%s\n", qUtf8Printable(s));
    // What the steps posted (repaints, menus closed) is done now, so that nothing piles up between inputs.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
