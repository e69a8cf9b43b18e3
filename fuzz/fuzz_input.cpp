// The input rule of one-line fields, driven by the bytes through keys, removals, selections, pastes, drops,
// input-method compositions and commits, the context menu, undo, redo and the program's own texts, over a
// field of each kind (number, limited, plain text, list-only drop-down), a free drop-down and two fields that
// rewrite what is typed (a plain one and a limited one). After every step: the cursor and the selection lie
// within the text, no control character is in it, a number field is no wider than its width unless the text
// is the program's, a rewriting field shows its text rewritten unless it is the program's, an edit that is
// taken leaves what the rule says at the cursor that showed, a drop answered as a move was taken whole, an
// edit that is refused or changes nothing leaves the text, the cursor, the selection and the undo history as
// they were, a refused commit leaves the field drawn as before its composition, and an undo or a redo shows
// only a text shown since the program's last one. A walk through the whole history undoes back to the
// program's last text and redoes forward to the last edit again.
#include "common/FieldFilter.h"
#include "common/Text.h"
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
    Rewrite rewrite;     // of what is typed; none: taken as it comes
    QSet<QString> shown; // the texts shown since the program's last one
};

QWidget* window = nullptr;
// The five kinds, then the two fields that rewrite what is typed: a plate (a plain text field, upper case,
// blanks at the ends dropped) and a code (limited, also dropping the full stop and the accented e).
constexpr int kFieldCount = 7;
Field fields[kFieldCount];

QString rewritten(const Field& f, const QString& text) {
    return f.rewrite ? f.rewrite(text) : text;
}

// Bytes from these on choose what earlier inputs did not know (the corpus keeps its meaning): a rewriting
// field, a composition or a walk through the history, the program's text set again.
constexpr int kNewer = 0xC0;
constexpr int kSameText = 0xF8;

Field* pick(int choice) {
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

QString text(Bytes& bytes) {
    QString s;
    const int count = bytes.next() % 9;
    for (int i = 0; i < count; ++i)
        s += kPieces[bytes.next() % kPieceCount];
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
                 int(f.kind), what, qUtf8Printable(before), qUtf8Printable(after), f.line->cursorPosition(),
                 f.line->hasSelectedText() ? f.line->selectionStart() : -1);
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

// A text is brought in at the cursor (a typed key, a paste, an input method's commit): taken as the rule
// says, or refused with nothing changed.
void checkInsert(const Field& f, const State& before, const QString& in, const char* how) {
    const State after = capture(f.line);
    if (in.isEmpty()) {
        check(after == before, f, how, before.text, after.text);
        return;
    }
    bool cut = false;
    const QString tried = inserted(f, before, in, cut);
    const QString expected = rewritten(f, tried);
    if (expected == before.text) {
        // The same text again: nothing to tell apart, but where only the rewrite's trim made it so; the same
        // characters over a selection are an edit, as in a plain line edit.
        if (common::Trim(tried) != tried)
            check(after == before, f, how, before.text, after.text);
        else
            check(after.text == before.text, f, how, before.text, after.text);
        return;
    }
    if (admits(f, in, tried, cut))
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

// A paste comes in as one line; as in a plain line edit, an empty clipboard takes the selection away.
void checkPaste(const Field& f, const State& before, const QString& clip, const char* how) {
    if (clip.isEmpty() && before.start >= 0)
        checkRemoval(f, before, before.text.left(before.start) + before.text.mid(before.end), how);
    else
        checkInsert(f, before, common::OneLine(clip), how);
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
    const QString in = common::OneLine(data.text());
    const qsizetype size = before.text.size() + in.size();
    const QString expected =
        rewritten(f, before.text.left(position) + in.left(maxLength(f) - before.text.size()) +
                         before.text.mid(position));
    // A rewriting field takes nothing from a drop its rewrite leaves as the text was.
    const bool brings = !in.isEmpty() && expected != before.text;
    const bool whole =
        brings && size <= maxLength(f) && admits(f, in, QString(size, QLatin1Char('x')), false);
    const bool part = brings && !whole && (f.kind == Kind::Line || f.kind == Kind::Free) &&
                      before.text.size() < maxLength(f) && (actions & Qt::CopyAction);
    if (!taken) {
        check(!whole && !part, f, "drop: refused though it fits", before.text, after.text);
        check(after == before, f, "drop: refused yet changed", before.text, after.text);
        return;
    }
    check(whole || part, f, "drop: taken though refused", before.text, after.text);
    check(after.text == expected, f, "drop: not at the drop position", before.text, after.text);
    if (dropped.dropAction() == Qt::MoveAction)
        check(whole, f, "drop: a part answered as a move", before.text, after.text);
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
    const QRect startCursor = cursorShown(f);
    const QImage drawn = updates > 0 ? picture(f) : QImage();
    for (int i = 0; i < updates; ++i) {
        QString preedit = text(bytes);
        if (preedit.isEmpty())
            preedit = QStringLiteral("34");
        const int cursor = bytes.next() % (preedit.size() + 1);
        QInputMethodEvent composing(preedit, {{QInputMethodEvent::Cursor, cursor, 1, QVariant()}});
        QApplication::sendEvent(f.target, &composing);
    }
    // A composition that begins over a selection removes it, as an edit the rule judges.
    const State before = capture(f.line);
    if (before.text != start.text)
        check(start.start >= 0 && before.text == rewritten(f, *removed(start, 0)) &&
                  admits(f, {}, before.text, false),
              f, "composition: removed other than its selection", start.text, before.text);
    f.shown.insert(before.text);
    const QString commit = text(bytes);
    const int mode = bytes.next() % 4;
    QInputMethodEvent event;
    if (mode == 0)
        event.setCommitString(commit, -(bytes.next() % 3), bytes.next() % 3);
    else
        event.setCommitString(commit);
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
    if (mode != 0) {
        checkInsert(f, before, common::BlankControls(commit), "input method");
        return;
    }
    if (after.text != before.text)
        check(admits(f, common::BlankControls(commit), after.text, false), f,
              "input method: replacement taken against the rule", before.text, after.text);
}

// Undoes, or redoes, until there is nothing more to; each text shown is one shown before.
void walk(Field& f, bool redo) {
    for (int i = 0; i < 500 && (redo ? f.line->isRedoAvailable() : f.line->isUndoAvailable()); ++i) {
        const QString before = f.line->text();
        sendKey(f, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        check(f.shown.contains(f.line->text()), f, "walk: a text never shown", before, f.line->text());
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
    else if (f.rewrite && choice % 2)
        t = QStringLiteral("ab 1.2 e\u0301 "); // a text the field would not show while typed
    if (f.kind == Kind::Number)
        common::showWhole(f.line, t);
    else if (auto* list = qobject_cast<QComboBox*>(f.target))
        list->setEditText(t);
    else
        f.line->setText(t);
    f.programText = f.line->text();
    f.shown = {f.programText};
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

void step(Field& f, Bytes& bytes) {
    const State before = capture(f.line);
    const std::size_t from = bytes.at;
    steps.append(QStringLiteral("field %1, %2").arg(int(f.kind)).arg(told(f.line)));
    const auto tell = qScopeGuard([&] {
        QString used;
        for (std::size_t i = from; i < bytes.at; ++i)
            used += QString::number(bytes.data[i]) + QLatin1Char(' ');
        steps.last() += QStringLiteral(", bytes %1-> %2").arg(used, told(f.line));
    });
    const int choice = bytes.next();
    const int op = choice >= kNewer ? 16 + choice % 2 : choice % 16;
    steps.last() += QStringLiteral(", op %1").arg(op);
    switch (op) {
    case 0:
    case 1: {
        static const char kTyped[] = "0123456789,,,a.E -";
        const QChar c = QLatin1Char(kTyped[bytes.next() % (sizeof kTyped - 1)]);
        sendKey(f, c.unicode() >= 'a' ? Qt::Key_A + (c.unicode() - 'a') : c.unicode(), Qt::NoModifier, c);
        checkInsert(f, before, QString(c), "typed key");
        break;
    }
    case 2:
        sendKey(f, Qt::Key_Backspace, Qt::NoModifier);
        checkRemoval(f, before, removed(before, -1), "Backspace");
        break;
    case 3:
        sendKey(f, Qt::Key_Delete, Qt::NoModifier);
        checkRemoval(f, before, removed(before, 1), "Delete");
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
        break;
    }
    case 5: {
        static const int kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        const int choice = bytes.next();
        sendKey(f, kMoves[choice % 4], choice & 4 ? Qt::ShiftModifier : Qt::NoModifier);
        check(f.line->text() == before.text, f, "a move changed the text", before.text, f.line->text());
        break;
    }
    case 6: {
        const int size = int(before.text.size());
        const int from = bytes.next() % (size + 1);
        const int length = bytes.next() % (size + 1) - from;
        f.line->setSelection(from, length);
        break;
    }
    case 7: {
        const QString clip = text(bytes);
        platform::setClipboardText(clip);
        sendKey(f, Qt::Key_V, Qt::ControlModifier);
        checkPaste(f, before, clip, "Ctrl+V");
        break;
    }
    case 8: {
        const QString clip = text(bytes);
        platform::setClipboardText(clip);
        const bool ran = menuCommand(f, QStringLiteral("Paste"));
        if (ran)
            checkPaste(f, before, clip, "menu Paste");
        break;
    }
    case 9: {
        const bool cut = bytes.next() % 2 == 0;
        if (menuCommand(f, cut ? QStringLiteral("Cut") : QStringLiteral("Delete")))
            checkRemoval(f, before, removed(before, 0), cut ? "menu Cut" : "menu Delete");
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
        if (how == 0)
            sendKey(f, Qt::Key_Z, Qt::ControlModifier);
        else if (how == 1)
            sendKey(f, Qt::Key_Y, Qt::ControlModifier);
        else if (how == 2)
            sendKey(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            menuCommand(f, bytes.next() % 2 ? QStringLiteral("Undo") : QStringLiteral("Redo"));
        break;
    }
    case 14:
        setProgramText(f, bytes);
        break;
    case 15:
        f.line->selectAll();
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
    }
    const bool replayed = op == 12 || op == 13 || op == 17;
    if (replayed)
        check(f.shown.contains(f.line->text()), f, "an undo or a redo shows a text never shown", before.text,
              f.line->text());
    else
        f.shown.insert(f.line->text());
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
    const Rewrite upper = [](const QString& text) { return common::Trim(common::UpperAZ(text)); };
    auto* plate = new QLineEdit(window);
    plate->setMaxLength(kPlateLength);
    common::upperCaseTyping(plate);
    auto* code = new QLineEdit(window);
    common::limitTyping(code, kLimitedWidth);
    const Rewrite codeTyped = [](QString text) {
        return common::UpperAZ(text.remove(QLatin1Char('.')).remove(QChar(0xE9)));
    };
    const Rewrite codeRewrite = [codeTyped](const QString& text) { return common::Trim(codeTyped(text)); };
    common::rewriteTyping(code, codeTyped);
    common::takeOneLine(window);
    int y = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{number, limited, line, listOnly, free, plate, code}) {
        w->setGeometry(0, y, 300, 28);
        y += 30;
    }
    fields[0] = {Kind::Number, number, number, {}, {}, {}};
    fields[1] = {Kind::Limited, limited, limited, {}, {}, {}};
    fields[2] = {Kind::Line, line, line, {}, {}, {}};
    fields[3] = {Kind::ListOnly, listOnly->lineEdit(), listOnly, {}, {}, {}};
    fields[4] = {Kind::Free, free->lineEdit(), free, {}, {}, {}};
    fields[5] = {Kind::Line, plate, plate, {}, upper, {}};
    fields[6] = {Kind::Limited, code, code, {}, codeRewrite, {}};
    window->resize(320, 220);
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
