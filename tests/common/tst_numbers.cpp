/*
 * Checks the common number, date and year helpers with Qt Test's data-driven slots: each *_data
 * slot declares columns and named rows, and the slot of the same name fetches one row at a time
 * with QFETCH and compares the helper's result with it. The rows fix the amount input grammar:
 * comma decimals, an optional sign and exponent, and blanks only at the ends. They also fix
 * rounding on the double's binary value, a fifteen-significant-digit general format, and
 * dd/MM/yyyy and four-digit year checks. The slots share no state.
 */
#include "common/Numbers.h"
#include "common/Text.h"

#include <QtTest>

using namespace common;

// Each private slot is one test function; Qt Test runs slot X_data before X and runs X once per
// row it added.
class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importo_data();
    void importo();
    void keepsAmount_data();
    void keepsAmount();
    void arrotonda_data();
    void arrotonda();
    void generale_data();
    void generale();
    void data_data();
    void data();
    void anno_data();
    void anno();
    void textRoutines();
};

// Any input NormalizzaImporto cannot read whole yields "0,00" rather than an error. That covers a
// decimal point, a thousands separator, an inner blank, a tab, a non-ASCII digit, a lone sign, an
// exponent without digits and one that overflows a double.
void TestNumbers::importo_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("blanks only") << "   "
                                 << "0,00";
    QTest::newRow("whole") << "12"
                           << "12,00";
    QTest::newRow("leading zeros") << "007"
                                   << "7,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    QTest::newRow("comma first") << ",5"
                                 << "0,50";
    QTest::newRow("comma last") << "5,"
                                << "5,00";
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    // At least two decimals are shown and up to four are kept: 12,345 stays as typed, while
    // 12,34567 rounds at the fourth place to 12,3457.
    QTest::newRow("three decimals kept") << "12,345"
                                         << "12,345";
    QTest::newRow("rounded to four") << "12,34567"
                                     << "12,3457";
    QTest::newRow("half up at four") << "0,00005"
                                     << "0,0001";
    // 0,00004 rounds to zero at four places, and zero is printed with the usual two decimals, not
    // as 0,0000.
    QTest::newRow("below half at four") << "0,00004"
                                        << "0,00";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00";
    // Sixteen integer digits switch to exponent form with ",00" still appended, so 10^15 prints as
    // 1E15,00 while the fifteen-digit 999999999999999 stays fixed.
    QTest::newRow("ten to the fifteenth") << "1000000000000000"
                                          << "1E15,00";
    QTest::newRow("fifteen digits stay fixed") << "999999999999999"
                                               << "999999999999999,00";
    QTest::newRow("blanks around") << "  12,5  "
                                   << "12,50";
    QTest::newRow("plus sign") << "+3"
                               << "3,00";
    QTest::newRow("negative") << "-5"
                              << "-5,00";
    QTest::newRow("negative fraction") << "-2,5"
                                       << "-2,50";
    QTest::newRow("exponent") << "1,5E2"
                              << "150,00";
    QTest::newRow("negative exponent") << "15e-1"
                                       << "1,50";
    QTest::newRow("sign alone") << "-"
                                << "0,00";
    QTest::newRow("exponent without digits") << "1E"
                                             << "0,00";
    QTest::newRow("decimal point") << "12.5"
                                   << "0,00";
    QTest::newRow("thousands separator") << "1.000,5"
                                         << "0,00";
    QTest::newRow("inner blank") << "1 2"
                                 << "0,00";
    QTest::newRow("letters") << "abc"
                             << "0,00";
    // Only the space counts as a surrounding blank; a leading tab makes the whole input
    // unreadable.
    QTest::newRow("tab is not a blank") << "\t12"
                                        << "0,00";
    QTest::newRow("non-ascii digit") << QString::fromUtf8("\u0661") << "0,00";
    QTest::newRow("overflow") << "1E400"
                              << "0,00";
    // -0,00001 rounds to zero at four places and loses its sign, so no "-0,00" appears.
    QTest::newRow("tiny negative is zero") << "-0,00001"
                                           << "0,00";
}

void TestNumbers::importo() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(NormalizzaImporto(in), out);
}

// Whether a shown amount is stored as the same number in a fifteen-character field.
void TestNumbers::keepsAmount_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("kept");
    QTest::newRow("fits") << "12,50" << true;
    QTest::newRow("fifteen characters") << "123456789012,34" << true;
    // A text that is no number counts as kept if it fits the width as typed: "1.500,00" is 8
    // characters.
    QTest::newRow("no number that fits, stored as typed") << "1.500,00" << true;
    QTest::newRow("blanks around not counted") << "  123456789012345  " << true;
    // Trailing zero decimals may go, since the value is unchanged: "1234567890123,50" is 16
    // characters but fits as 1234567890123,5. The next three rows lose a digit that matters, so
    // they fail.
    QTest::newRow("fifteen digits and ,00") << "123456789012345,00" << true;
    QTest::newRow("a last zero cut") << "1234567890123,50" << true;
    QTest::newRow("exponent form cut") << "1,234567890123E15" << false;
    QTest::newRow("a digit cut") << "12345678901234500" << false;
    QTest::newRow("decimals cut") << "1234567890,12345" << false;
    // Unreadable and 16 characters long, it cannot be stored as typed in 15.
    QTest::newRow("no number, too long") << "1.234.567.890,00" << false;
}

void TestNumbers::keepsAmount() {
    QFETCH(QString, shown);
    QFETCH(bool, kept);
    QCOMPARE(common::KeepsAmount(shown, 15), kept);
}

void TestNumbers::arrotonda_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("out");
    // Exact halves round away from zero, but the double's binary value decides: 2.675 and 1.005
    // are stored just below the half and so round down.
    QTest::newRow("half up") << 2.125 << 2 << 2.13;
    QTest::newRow("below half in binary") << 2.675 << 2 << 2.67;
    QTest::newRow("below half 1.005") << 1.005 << 2 << 1.00;
    QTest::newRow("tiny half") << 0.00005 << 4 << 0.0001;
    QTest::newRow("tiny below half") << 0.00004 << 4 << 0.0;
    QTest::newRow("whole") << 7.5 << 0 << 8.0;
    // A negative count of places acts like zero here: 7.5 still becomes 8.
    QTest::newRow("negative places") << 7.5 << -1 << 8.0;
    QTest::newRow("negative whole") << -5.0 << 4 << -5.0;
    // -2.5 goes to -3, away from zero, not to the even -2.
    QTest::newRow("negative half") << -2.5 << 0 << -3.0;
    QTest::newRow("negative above half") << -2.6 << 0 << -3.0;
    QTest::newRow("negative below half") << -2.4 << 0 << -2.0;
    QTest::newRow("negative at two") << -2.125 << 2 << -2.13;
}

void TestNumbers::arrotonda() {
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, out);
    // QCOMPARE compares doubles fuzzily, so the expected values need not match the result to the
    // last bit.
    QCOMPARE(Arrotonda(x, n), out);
}

// The rows fix fifteen significant digits, a comma for the point and no trailing zeros. Fixed
// notation runs from 0,00001 up to fifteen integer digits; outside that, an exponent with no plus
// sign or leading zeros is used.
void TestNumbers::generale_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("out");
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("fraction") << 12.5 << "12,5";
    QTest::newRow("below one") << 0.0001 << "0,0001";
    QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
    QTest::newRow("small exponent") << 0.0000015 << "1,5E-6";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("fifteen significant") << 1.0 / 3.0 << "0,333333333333333";
    // 999999999999999.9 rounds at fifteen digits to 10^15, which then takes the exponent form.
    QTest::newRow("rounds up to exponent") << 999999999999999.9 << "1E15";
    QTest::newRow("large") << 1e15 << "1E15";
    QTest::newRow("large mantissa") << -2.5e20 << "-2,5E20";
    // 0.1 + 0.2 is 0.30000000000000004 as a double; fifteen significant digits hide the tail.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0,3";
}

void TestNumbers::generale() {
    QFETCH(double, x);
    QFETCH(QString, out);
    QCOMPARE(FormatoGenerale(x), out);
}

// Only dd/MM/yyyy passes, with slashes, two-digit day and month, a four-digit year above 0000, a
// real calendar day (29 February only in leap years), no sign, and blanks only around the whole
// text.
void TestNumbers::data_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("valid");
    QTest::newRow("leap day") << "29/02/2024" << true;
    QTest::newRow("no leap day") << "29/02/2023" << false;
    QTest::newRow("april 31") << "31/04/2024" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("last day") << "31/12/2025" << true;
    QTest::newRow("month 13") << "01/13/2025" << false;
    QTest::newRow("day zero") << "00/01/2025" << false;
    QTest::newRow("dashes") << "01-01-2025" << false;
    QTest::newRow("two-digit year") << "01/01/25" << false;
    QTest::newRow("signed field") << "+1/01/2025" << false;
    QTest::newRow("year zero") << "01/01/0000" << false;
    QTest::newRow("blanks around") << " 01/01/2025 " << true;
}

void TestNumbers::data() {
    QFETCH(QString, in);
    QFETCH(bool, valid);
    QCOMPARE(DataValida(in), valid);
    // For valid rows LeggiData must give the same date back: formatted again as dd/MM/yyyy it
    // equals the trimmed input.
    if (valid)
        QCOMPARE(LeggiData(in).toString(QStringLiteral("dd/MM/yyyy")), Trim(in));
}

// AnnoValido wants exactly four ASCII digits: no blank, sign, other character or non-ASCII digit.
void TestNumbers::anno_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("valid");
    QTest::newRow("year") << "2025" << true;
    QTest::newRow("three digits") << "202" << false;
    QTest::newRow("five digits") << "20250" << false;
    QTest::newRow("blank") << "202 " << false;
    QTest::newRow("sign") << "-202" << false;
    QTest::newRow("path") << "../x" << false;
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0665") << false;
    QTest::newRow("empty") << "" << false;
}

void TestNumbers::anno() {
    QFETCH(QString, in);
    QFETCH(bool, valid);
    QCOMPARE(AnnoValido(in), valid);
}

void TestNumbers::textRoutines() {
    // A null string counts as numeric; only ASCII digits pass, with no sign, comma or blank.
    QVERIFY(IsNumeric(QString()));
    QVERIFY(IsNumeric("0123"));
    QVERIFY(!IsNumeric("12 3"));
    QVERIFY(!IsNumeric("1,5"));
    QVERIFY(!IsNumeric("-1"));
    QVERIFY(!IsNumeric("+1"));
    QCOMPARE(RightStr("ABCDE", 2), QString("DE"));
    // RightStr returns the whole string when asked for more than it holds, and an empty one for
    // zero.
    QCOMPARE(RightStr("A", 3), QString("A"));
    QCOMPARE(RightStr("A", 0), QString());
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which these helpers do not
// need.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
