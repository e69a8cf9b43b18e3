// The system ANSI code page (Windows-1252), which Qt 6 lacks without ICU.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A character that Windows-1252 cannot hold becomes '?'.
QByteArray toAnsi(const QString& text);
// Writes the characters of toAnsi(text) at out, at most room of them; returns how many it wrote.
qsizetype toAnsi(QStringView text, char* out, qsizetype room);
char toAnsiChar(QChar ch);
// Whether Windows-1252 holds the character (the code point of a whole character, a pair of surrogates
// included).
bool holdsAnsi(char32_t ch);
// The text with only characters Windows-1252 holds, for a field whose file stores it there: a letter outside
// the code page becomes the same letter without its marks where its canonical decomposition gives a letter
// the code page holds (ă, ș, č, ő become a, s, c, o; ấ becomes â), a stroked letter the decomposition leaves
// whole becomes its plain letter (Ł, Đ, Ħ, ı become L, D, H, i), and any other character is left out.
QString fitAnsi(QStringView text);
QString fromAnsi(const QByteArray& bytes);
QString fromAnsi(const char* data, qsizetype size);
// Writes the size characters of fromAnsi(data, size) at out.
void fromAnsi(const char* data, qsizetype size, char16_t* out);

} // namespace platform
