/*
 * Asks whether to print a card and how many copies, lets the user pick a printer, then paints each
 * copy as a page of its own. A print job opened at kCardPrintDpi receives a bold underlined title,
 * one line per row with its label at the left and its bold value in a second column, and a footer
 * made from printedOnText. A failure to begin or end a painter throws PrintFailure, which
 * guardPrint in printCard turns into the kPrintFailed message.
 */
#include "common/CardPrint.h"

#include "common/Clock.h"
#include "common/FieldFilter.h"
#include "common/Text.h"
#include "platform/Dialogs.h"
#include "platform/PrintJob.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace common {

namespace {

constexpr int kBottomGap = 200;  // dots kept free below the text rectangles
constexpr int kValueColumn = 15; // values start at 15 units from the left

// Courier New with the TypeWriter hint, so a system without that font still falls back to a
// fixed-width one.
QFont cardFont(int points, bool bold, bool underline) {
    QFont font(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The height of text in the painter's font, in whole dots, halves to the even number.
int textHeight(const QPainter& painter, const QString& text) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    return int(std::nearbyint(metrics.size(Qt::TextSingleLine, text).height()));
}

} // namespace

// A blank or non-numeric answer, or one toInt cannot read, gives 1 copy: "3" gives 3, "" gives 1.
// Zero or a negative number passes through, and printCard then prints nothing.
int copiesFromAnswer(const QString& answer) {
    if (Trim(answer).isEmpty() || !IsNumeric(answer))
        return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    return ok ? copies : 1;
}

// Returns nullopt when the user answers no, cancels the copies box or cancels the printer choice.
// Otherwise it returns the job's count after the printer dialog, not the typed answer.
std::optional<int> askPrintCopies(QWidget* parent, const QString& question, platform::PrintJob& job) {
    if (!platform::askYesNo(parent, question))
        return std::nullopt;
    const std::optional<QString> answer =
        platform::askText(parent, {QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1"), takeOneLine});
    if (!answer)
        return std::nullopt;
    job.setCopies(copiesFromAnswer(*answer));
    if (!job.choosePrinter(parent))
        return std::nullopt;
    return job.copies();
}

void drawCard(QPainter& painter, const CardPrintContent& card, const QString& footer) {
    const int width = painter.device()->width();
    const int height = painter.device()->height();
    painter.setPen(QColor(Qt::black));

    painter.setFont(cardFont(14, true, true));
    // Both measures are taken in the 14-point title font set just above: u, the height of "X", is
    // the horizontal unit, and L, the height of "Y", is the line step. With u = 50 dots, values
    // start at x = 750 and every box ends 50 dots from the right edge.
    const int u = textHeight(painter, QStringLiteral("X"));
    const int L = textHeight(painter, QStringLiteral("Y"));
    const auto box = [&](int left, int top) {
        return QRectF(QPointF(left, top), QPointF(width - u, height - kBottomGap));
    };

    int y = L;
    painter.drawText(box(u, y), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, card.title);
    // The title takes a line and a blank line, and so does every row after it.
    y += 2 * L;

    const QFont label = cardFont(12, false, false);
    const QFont value = cardFont(12, true, false);
    for (const CardPrintRow& row : card.rows) {
        painter.setFont(label);
        painter.drawText(box(u, y), Qt::AlignLeft | Qt::AlignTop, row.label);
        painter.setFont(value);
        painter.drawText(box(kValueColumn * u, y), Qt::AlignLeft | Qt::AlignTop, row.value);
        y += 2 * L;
    }

    painter.setFont(cardFont(12, true, true));
    painter.drawText(box(u, y), Qt::AlignLeft | Qt::AlignTop, footer);
}

// Each copy opens and closes its own painter on the device, and each copy's footer is made anew
// from printedOnText.
void printCardDocuments(QPaintDevice& device, int copies, const CardPrintContent& card) {
    for (int copy = 0; copy < copies; ++copy) {
        QPainter painter;
        if (!painter.begin(&device))
            throw platform::PrintFailure(platform::kPrintFailed);
        drawCard(painter, card, printedOnText());
        if (!painter.end())
            throw platform::PrintFailure(platform::kPrintFailed);
    }
}

void printCard(QWidget* parent, const QString& question, const CardPrintContent& card) {
    platform::PrintJob job;
    const std::optional<int> copies = askPrintCopies(parent, question, job);
    // Declining, cancelling or a count below 1 ends here without opening the printer.
    if (!copies || *copies < 1)
        return;
    platform::guardPrint(parent, platform::kPrintFailed, [&] {
        printCardDocuments(job.open(job.orientation(), kCardPrintDpi), *copies, card);
    });
}

} // namespace common
