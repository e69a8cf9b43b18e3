#include "platform/Ansi.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {

namespace {

// 0x80-0x9F; 0 marks the five codes that Windows-1252 leaves undefined (read as the same C1 code).
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Every byte's character.
constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) ? kHigh[b - 0x80] : char16_t(b);
    return table;
}();

// Stroked letters, whose stroke no canonical decomposition takes off, and their plain letters.
constexpr std::pair<char16_t, char16_t> kStroked[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'}, {0x013F, 'L'}, {0x0140, 'l'},
    {0x0141, 'L'}, {0x0142, 'l'}, {0x0166, 'T'}, {0x0167, 't'}, {0x0180, 'b'}, {0x0197, 'I'}, {0x01B5, 'Z'},
    {0x01B6, 'z'}, {0x01E4, 'G'}, {0x01E5, 'g'}, {0x0237, 'j'}, {0x0243, 'B'}, {0x0268, 'i'}};

bool isLetter(char32_t ch) {
    return QChar::isLetter(ch);
}

// The letter a letter outside the code page comes in as, if any: the longest start of its canonical
// decomposition that composes into one letter the code page holds, else the plain letter of a stroked one.
std::optional<char16_t> plainLetter(char32_t ch) {
    if (!isLetter(ch))
        return std::nullopt;
    const QList<uint> parts = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D).toUcs4();
    for (qsizetype k = parts.size() - 1; k >= 1; --k) {
        const QString start = QString::fromUcs4(reinterpret_cast<const char32_t*>(parts.constData()), k)
                                  .normalized(QString::NormalizationForm_C);
        if (start.size() == 1 && isLetter(start.front().unicode()) && holdsAnsi(start.front().unicode()))
            return start.front().unicode();
    }
    const auto* stroked = std::find_if(std::begin(kStroked), std::end(kStroked),
                                       [ch](const auto& pair) { return pair.first == ch; });
    if (stroked != std::end(kStroked))
        return stroked->second;
    return std::nullopt;
}

} // namespace

bool holdsAnsi(char32_t ch) {
    if (ch > 0xFFFF || QChar::isSurrogate(ch))
        return false;
    return ch == u'?' || toAnsiChar(QChar(char16_t(ch))) != '?';
}

QString fitAnsi(QStringView text) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return holdsAnsi(c.unicode()); }))
        return text.toString();
    // Composed first, so that a letter typed as a letter and its combining marks is judged as one.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (const uint ch : composed.toUcs4()) {
        if (holdsAnsi(ch))
            out.append(QChar(char16_t(ch)));
        else if (const std::optional<char16_t> plain = plainLetter(ch))
            out.append(QChar(*plain));
    }
    return out;
}

char toAnsiChar(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    if (u >= 0x80 && u <= 0x9F) // undefined codes pass through; the rest of C1 is unmappable
        return kHigh[u - 0x80] == 0 ? char(u) : '?';
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return char(0x80 + i);
    return '?';
}

QByteArray toAnsi(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(toAnsi(text, out.data(), out.size()));
    return out;
}

qsizetype toAnsi(QStringView text, char* out, qsizetype room) {
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size() && written < room; ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < 0x80) {
            out[written++] = char(ch.unicode());
            continue;
        }
        // A surrogate pair is one character outside the code page: one '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out[written++] = toAnsiChar(ch);
    }
    return written;
}

QString fromAnsi(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    fromAnsi(data, size, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void fromAnsi(const char* data, qsizetype size, char16_t* out) {
    qsizetype i = 0;
    // Eight bytes at a time while they are ASCII, which stands for itself.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
        for (int k = 0; k < 8; ++k)
            out[i + k] = char16_t(static_cast<unsigned char>(data[i + k]));
    }
    for (; i < size; ++i)
        out[i] = kDecode[static_cast<unsigned char>(data[i])];
}

QString fromAnsi(const QByteArray& bytes) {
    return fromAnsi(bytes.constData(), bytes.size());
}

} // namespace platform
