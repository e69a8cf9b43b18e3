/*
 * Text helpers that follow ASCII-only rules: case folding touches a to z only, and trimming drops
 * any code up to 32. Trim and OneLine are built on TrimmedView and BlankControls, and
 * CompareFolded and ContainsFolded share the same fold, so they agree on what counts as equal.
 */
#include "common/Text.h"

#include <algorithm>

namespace common {

namespace {
inline char16_t fold(char16_t c) {
    // Accented and other non-ASCII letters pass unchanged, so à never folds to match À.
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}
} // namespace

QString Trim(const QString& s) {
    const QStringView kept = TrimmedView(s);
    // Returns s itself when nothing was trimmed, so no new string is built.
    return kept.size() == s.size() ? s : kept.toString();
}

QStringView TrimmedView(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.sliced(b, e - b);
}

QString BlankControls(const QString& s) {
    const auto breaks = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    if (std::none_of(s.cbegin(), s.cend(), breaks))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!breaks(s.at(i))) {
            out += s.at(i);
            continue;
        }
        out += QLatin1Char(' ');
        // A run of breaks gives a single blank: "a\r\nb" becomes "a b".
        while (i + 1 < s.size() && breaks(s.at(i + 1)))
            ++i;
    }
    return out;
}

QString OneLine(const QString& s) {
    return Trim(BlankControls(s));
}

QString UpperAZ(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = QChar(fold(c.unicode()));
    return out;
}

int CompareFolded(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = fold(pa[i].unicode());
        const char16_t cb = fold(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // On a shared prefix the shorter text sorts first: "ab" against "ABC" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ContainsFolded(const QString& hay, const QString& needle) {
    if (needle.isEmpty())
        return true;
    const qsizetype n = needle.size();
    // When needle is longer than hay, last is negative and the loop never runs, giving false.
    const qsizetype last = hay.size() - n;
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        while (j < n && fold(hay.at(i + j).unicode()) == fold(needle.at(j).unicode()))
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

QString LeftStr(const QString& s, int n) {
    return n <= 0 ? QString() : s.left(n);
}

QString PadCut(const QString& s, int n) {
    if (n <= 0)
        return QString();
    if (s.size() >= n)
        return s.left(n);
    // "ab" with n = 4 gives "ab" followed by two blanks.
    return s + QString(n - s.size(), QLatin1Char(' '));
}

QString RightStr(const QString& s, int n) {
    return n <= 0 ? QString() : s.right(n);
}

QString Mid(const QString& s, int start, int n) {
    if (n <= 0 || start > s.size())
        return QString();
    if (start < 1) {
        // A start before 1 uses up part of n: Mid("abcdef", -1, 4) takes 2 from n, starts at 1 and
        // returns "ab".
        n -= 1 - start;
        start = 1;
    }
    return n <= 0 ? QString() : s.mid(start - 1, n);
}

bool IsNumeric(const QString& s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace common
