// The rule of one line edit, inside the common library: the public entries are in FieldFilter.h.
//
// A field's rule sees every edit of the user's before it reaches the line edit (a key, a paste by the keys,
// the context menu or the middle button, a drop, an input method's commit, the menu's Cut and Delete, undo
// and redo) and makes it an edit the field takes, with the undo steps a plain QLineEdit leaves for it:
//   - what an edit brings in comes as one line, without control characters, in the characters the field's
//     file holds and as the field rewrites them (EditJudgement.cpp);
//   - the edit is tried on a stand-in first and refused whole where the field would not take what it
//     leaves, so that a refused edit changes nothing, its undo history included (EditJudgement.cpp);
//   - an edit taken with other characters than the user's, or whose text a rewriting field trims, is
//     carried out by the same Qt operation with those characters, then the trimmed blanks go as the keys
//     that remove them would (EditCarry.cpp);
//   - undo and redo stop only at texts the field has shown, and leave the cursor and the selection within
//     the text (EditHistory.cpp);
//   - a drag is judged while it hovers and when it drops (EditDrag.cpp); the context menu's commands go
//     through the same rule (EditMenu.cpp).
// The rule is also the line edit's validator, the last guard for an edit no entry tells of.
#pragma once

#include "common/FieldFilter.h"

#include <QLineEdit>
#include <QSet>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QComboBox;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPoint;

namespace common {

// A selection, from its anchor to the cursor.
struct Span {
    int anchor;
    int cursor;
};
std::optional<Span> selectionOf(const QLineEdit* line);
void select(QLineEdit* line, Span span);

// How many characters two texts share at their start (head), and then at their end (tail).
struct SharedEnds {
    qsizetype head = 0;
    qsizetype tail = 0;
};
SharedEnds sharedEnds(const QString& a, const QString& b);
// What after holds that before did not, between their shared ends.
QString gained(const QString& before, const QString& after);

// A line edit that an edit is tried on before it reaches the field.
class StandIn : public QLineEdit {
public:
    using QLineEdit::inputMethodEvent;
    using QLineEdit::keyPressEvent;
};

class EditRule : public QValidator {
public:
    enum class Kind {
        Line,     // any text: only what a paste, a drop or an input method brings is made one line
        Number,   // only the characters allowed; no edit leaves more than the width, a removal neither
        Limited,  // any character; an edit that brings some in may not leave more than the width
        ListOnly, // an edit may only empty the text
    };

    EditRule(QLineEdit* field, Kind kind, CharFilter allowed = {}, int width = 0);
    static EditRule* of(const QLineEdit* field);

    // What each edit brings in goes through typed, and the text is trimmed (a rewriting field).
    void setTyped(std::function<QString(const QString&)> typed) { typed_ = std::move(typed); }
    // What each edit brings in is fitted into the code page the field's file stores.
    void takeOnlyAnsi() { ansi_ = true; }

    State validate(QString& text, int& cursor) const override;
    // The last guard of a rewriting field: a text an edit left unrewritten is rewritten.
    void rewriteWhole();
    // A text of the program's longer than the width: the maximum length gives way while it is shown.
    void showWhole(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What an edit would leave, tried on a stand-in.
    struct Outcome {
        QString text;
        int cursor = 0;
        bool cut = false;    // Qt cut what it brings in to the maximum length
        bool edited = false; // Qt counts it an edit, though it may leave the text as it was
    };
    // What the rule makes of an edit of the user's.
    struct Verdict {
        enum Is {
            Pass,    // it reaches the field as the user made it
            Refuse,  // nothing changes
            Carry,   // the rule carries it out with in, then trims head and tail blanks
            Replace, // a rewriting field whose text was not rewritten: text replaces it, cursor at cursor
        } is = Pass;
        QString in;
        int head = 0;
        int tail = 0;
        QString text;
        int cursor = 0;
        QString tried; // what the edit leaves before the rewrite (Replace)

        static Verdict refused() {
            Verdict verdict;
            verdict.is = Refuse;
            return verdict;
        }
        static Verdict carried(const QString& in, int head = 0, int tail = 0) {
            Verdict verdict;
            verdict.is = Carry;
            verdict.in = in;
            verdict.head = head;
            verdict.tail = tail;
            return verdict;
        }
    };
    // What an edit brings in, as the field takes it; nullopt where a text that brought something brings
    // nothing once fitted into the code page.
    std::optional<QString> incoming(const QString& in) const;
    // The same for a pasted or dropped text, which comes in as one line.
    std::optional<QString> incomingLine(const QString& text) const;
    // Whether a text comes in with characters left out or altered (fitted into the code page, or dropped by
    // the rewrite); upper-casing loses nothing.
    bool altersIncoming(const QString& text) const;

    // EditJudgement.cpp
    bool admits(const QString& in, qsizetype size, bool cut) const;
    bool takes(const QString& in, qsizetype size) const;
    Outcome attempt(const std::function<void(StandIn&)>& edit, bool echo = true) const;
    Verdict judge(const QString& in, bool asTyped, const std::function<void(StandIn&)>& edit,
                  bool echo = true) const;
    Verdict afterRewrite(const QString& text, int cursor, const QString& in, const Verdict& taken) const;
    Verdict rewritten(const QString& text, int cursor) const;
    QString rewrite(const QString& text) const;

    // EditRule.cpp: the entries
    bool key(QKeyEvent* key);
    bool inputMethod(QInputMethodEvent* method);
    void paste(const QString& text);
    void removeSelection(bool copy);
    void endComposition();
    void forward(QEvent* event);

    // EditCarry.cpp
    void carry(const Verdict& verdict, const std::function<void()>& edit);
    void trimEnds(int head, int tail);
    void replaceWith(const Verdict& verdict);
    void separate();
    void tellIncoming(const QString& in);

    // EditHistory.cpp
    void restartIfNoHistory();
    void changed(const QString& text);
    void rejected();
    void replay(bool redo);
    bool withinText() const;
    void settle();

    // EditDrag.cpp
    enum class Take { Nothing, Whole, Part };
    Take takesDrop(const QString& in, bool altered, const Verdict& rewrite) const;
    Verdict droppedAt(const QString& in, const QPoint& at) const;
    static bool asCopy(Take take, const QDropEvent* drop);
    bool hover(QDragMoveEvent* drag);
    bool drop(QDropEvent* drop);

    // EditMenu.cpp
    void showMenu(const QPoint& at);

    QLineEdit* field_;
    QComboBox* list_ = nullptr; // the drop-down whose text the field is
    Kind kind_;
    CharFilter allowed_;
    int width_;
    std::function<QString(const QString&)> typed_; // none: what comes in is taken as it comes
    bool ansi_ = false;
    QString shown_;
    QSet<QString> held_{shown_}; // the texts shown since the program's last one
    // What the edit under way brings in, told where it entered, until the edit is judged; unset where no
    // entry told it (an edit that removes, or one of the program's).
    mutable std::optional<QString> incoming_;
    mutable bool cut_ = false;
    mutable bool refusing_ = false;
    bool replaying_ = false;
    bool carrying_ = false;   // an edit the rule carries out, already judged
    bool forwarding_ = false; // an event of the rule's own on its way to the line edit
    bool redropping_ = false;
    bool widened_ = false; // by showWhole
};

} // namespace common
