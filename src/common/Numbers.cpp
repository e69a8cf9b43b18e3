/*
 * Converts between doubles and decimal-comma text and reads dd/MM/yyyy dates, through
 * std::from_chars and std::to_chars so no step depends on the locale. NormalizzaImporto chains the
 * parts: LeggiNumero reads the text, Arrotonda rounds to 4 decimals with halves away from zero,
 * FormatoGenerale prints the result, and it is padded to at least two decimals. KeepsAmount
 * compares the number read from a whole text with the number read from its cut, and LeggiData
 * checks the shape of a text before QDate judges the day.
 */
#include "common/Numbers.h"

#include "common/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace common {

namespace {
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

double Arrotonda(double x, int n) {
    long double f = 1;
    for (int i = 0; i < n; ++i)
        f *= 10;
    // Rounded on the magnitude, so -2.5 gives -3 as 2.5 gives 3.
    const long double magnitude = std::fabs(static_cast<long double>(x));
    // Adding 0.5 and then truncating the magnitude rounds halves up: 1.25 with n = 1 gives 12.5 +
    // 0.5 = 13, so the result is 1.3.
    const long double r = std::trunc(magnitude * f + 0.5L) / f;
    // signbit keeps the sign of x even when r is 0, so -0.00001 with n = 4 comes back as -0.0,
    // which FormatoGenerale prints as "0".
    return static_cast<double>(std::signbit(x) ? -r : r);
}

QString FormatoGenerale(double x) {
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0)
        return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde±x, independent of the locale.
    char buf[64];
    // Precision 14 in scientific form gives one digit before the point and 14 after it, 15
    // significant digits in all, such as 1.25000000000000e+01 for 12.5.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // An exponent of 15 or more means 16 or more whole digits, so 1E15 takes the exponent form, as
    // does any value below 0.00001.
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += ',' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        // whole counts the digits before the comma: 12.5 gives 2, so digits 125 split as 12,5;
        // 1500 gives 4, so digits 15 are padded to 1500.
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + ',' + digits.substr(whole);
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

bool LeggiNumero(QStringView text, double& value) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only the code-32 blank is skipped around the number, and the comma is the only decimal mark,
    // so "1.5" fails the end check.
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    std::string c;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        c += text.at(i++) == QLatin1Char('-') ? "-" : "";
    std::string whole, fraction;
    while (i < n && isDigit(text.at(i)))
        whole += char(text.at(i++).unicode());
    bool comma = false;
    if (i < n && text.at(i) == QLatin1Char(',')) {
        comma = true;
        ++i;
        while (i < n && isDigit(text.at(i)))
            fraction += char(text.at(i++).unicode());
    }
    if (whole.empty() && !comma)
        return false;
    // Empty parts become 0, so "5," turns into 5.0 and ",5" into 0.5; a lone "," reads as 0.
    c += (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            exponent += text.at(i++) == QLatin1Char('-') ? "-" : "";
        const qsizetype start = i;
        while (i < n && isDigit(text.at(i)))
            exponent += char(text.at(i++).unicode());
        if (i == start)
            return false;
        c += exponent;
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i != n)
        return false;
    double v = 0;
    const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
    // An overflow such as 1E400 fails here, and value is written only on success.
    if (res.ec != std::errc() || res.ptr != c.data() + c.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString NormalizzaImporto(const QString& text) {
    const QString zero = QStringLiteral("0,00");
    if (Trim(text).isEmpty())
        return zero;
    double v = 0;
    if (!LeggiNumero(text, v))
        return zero;
    QString s = FormatoGenerale(Arrotonda(v, 4));
    if (s.isEmpty() || !(s.at(0) == QLatin1Char('-') || isDigit(s.at(0))))
        return zero;
    if (!s.contains(QLatin1Char(',')))
        s += QStringLiteral(",00");
    if (s.size() >= 2 && s.at(s.size() - 2) == QLatin1Char(',') && isDigit(s.back()))
        s += QLatin1Char('0');
    return s;
}

bool KeepsAmount(const QString& text, int width) {
    const QStringView shown = TrimmedView(text);
    if (shown.size() <= width)
        return true;
    double whole = 0, cut = 0;
    // With width 15, "12,50000000000000" reads 12.5 both whole and cut, so it keeps;
    // "1234567890123456" cut to 15 characters reads a tenth of that, so it does not.
    return LeggiNumero(shown, whole) && LeggiNumero(shown.first(width), cut) && whole == cut;
}

QDate LeggiData(const QString& text) {
    const QString t = Trim(text);
    if (t.size() != 10 || t.at(2) != QLatin1Char('/') || t.at(5) != QLatin1Char('/'))
        return QDate();
    const QString day = t.left(2), month = t.mid(3, 2), year = t.mid(6, 4);
    if (!IsNumeric(day) || !IsNumeric(month) || !AnnoValido(year))
        return QDate();
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

bool DataValida(const QString& text) {
    return LeggiData(text).isValid();
}

bool AnnoValido(const QString& text) {
    return text.size() == 4 && IsNumeric(text);
}

} // namespace common
