// The public entries of the input rule (EditRule.h) and the drop-downs' own rules.
#include "common/FieldFilter.h"

#include "common/EditRule.h"
#include "common/Text.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <utility>

namespace common {

namespace {

EditRule* ruleOf(const QLineEdit* field) {
    return EditRule::of(field);
}

// The rule of a field, made a text field's where it has none yet.
EditRule* textRule(QLineEdit* field) {
    EditRule* rule = ruleOf(field);
    // A rule already on the field is extended rather than replaced, which is why a number or
    // typing-limit rule must come first: filterField and limitTyping assert that the field has
    // none yet.
    return rule ? rule : new EditRule(field, EditRule::Kind::Line);
}

void withoutCompletion(QComboBox* list) {
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
}

} // namespace

void filterField(QLineEdit* field, CharFilter allowed) {
    Q_ASSERT(!ruleOf(field));
    // The width passed is the field's maximum length at this moment.
    new EditRule(field, EditRule::Kind::Number, std::move(allowed), field->maxLength());
}

void limitTyping(QLineEdit* field, int width) {
    Q_ASSERT(!ruleOf(field));
    // Every character is allowed; only the width limits the user's edits.
    new EditRule(
        field, EditRule::Kind::Limited, [](QChar) { return true; }, width);
}

void takeOneLine(QWidget* window) {
    // Fields with a validator, or with any rule already, are left as they are.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!field->validator() && !ruleOf(field))
            new EditRule(field, EditRule::Kind::Line);
}

void showWhole(QLineEdit* field, const QString& text) {
    // Without a rule the plain setText applies, which cuts the text to the maximum length.
    if (EditRule* rule = ruleOf(field))
        rule->showWhole(text);
    else
        field->setText(text);
}

void keepTypedText(QComboBox* list) {
    withoutCompletion(list);
}

void takeOnlyFromList(QComboBox* list) {
    withoutCompletion(list);
    QLineEdit* text = list->lineEdit();
    // The drop-down's own line edit gets the rule, and drops are turned off there as well.
    text->setAcceptDrops(false);
    new EditRule(text, EditRule::Kind::ListOnly);
}

bool isFieldFocusChange(const QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Other focus reasons, such as Tab or a click, count as a move.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool keyPasses(const QKeyEvent* event, const CharFilter& allowed) {
    // These keys pass whatever the filter says, so moving and deleting always work.
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    // The editing shortcuts: what a paste or an undo brings in is checked as the edit it makes.
    for (const auto key : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                           QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(key))
            return true;
    const QString text = event->text();
    // A typed character must be a single unit, with neither Control nor Alt held, and allowed by
    // the filter: with isDigitChar, 7 passes, while a letter or a key giving two units does not.
    return text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
           allowed(text.at(0));
}

void rewriteTyping(QLineEdit* field, std::function<QString(const QString&)> typed) {
    textRule(field)->setTyped(std::move(typed));
}

void upperCaseTyping(QLineEdit* field) {
    rewriteTyping(field, UpperAZ);
}

void takeOnlyAnsi(QLineEdit* field) {
    textRule(field)->takeOnlyAnsi();
}

void takeOnlyAnsiEverywhere(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        takeOnlyAnsi(field);
}

void rewriteTyped(QLineEdit* field) {
    if (EditRule* rule = ruleOf(field))
        rule->rewriteWhole();
}

PickKey pickListKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return PickKey::Pass;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return PickKey::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PickKey::Enter;
    default:
        // Every printable key lands here, so typing never changes the list's text.
        return PickKey::Swallow;
    }
}

void resetSelection(QComboBox* list) {
    const QString text = list->currentText();
    // The blocker holds for this scope; setCurrentIndex(-1) empties an editable list's text, so
    // the saved text is put back.
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void keepOnlyListed(QComboBox* list) {
    keepOnlyAccepted(list, [list](const QString& text) {
        // Only an exact, case-sensitive match of the trimmed text counts: x beside an entry X is
        // emptied.
        return list->findText(Trim(text), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    });
}

void keepOnlyAccepted(QComboBox* list, const std::function<bool(const QString&)>& accepted) {
    // The accepted test sees the text untrimmed.
    if (!accepted(list->currentText()))
        list->setEditText(QString());
}

bool isDigitChar(QChar c) {
    // ASCII digits only.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAmountChar(QChar c) {
    return isDigitChar(c) || c == QLatin1Char(',');
}

} // namespace common
