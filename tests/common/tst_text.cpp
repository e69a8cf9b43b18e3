/*
 * Fixes the behaviour of the common text helpers with Qt Test data-driven slots: each *_data slot
 * builds named rows and the slot of the same name runs the helper on each row. Three cleanups are
 * told apart. Trim strips blanks and control codes at the ends only. OneLine also turns each inner
 * run of line ends and control codes into one blank. BlankControls blanks each such run but keeps
 * ordinary spaces. The rows also fix an ASCII-only case fold for UpperAZ, CompareFolded and
 * ContainsFolded, and the substring helpers at and past the string's bounds.
 */
#include "common/Text.h"

#include <QtTest>

using namespace common;

class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trim_data();
    void trim();
    void oneLine_data();
    void oneLine();
    void blankControls_data();
    void blankControls();
    void upper_data();
    void upper();
    void compare_data();
    void compare();
    void sortOrder();
    void contains_data();
    void contains();
    void parts_data();
    void parts();
};

void TestText::trim_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  abc  "
                            << "abc";
    // At the ends every code below the space goes along with blanks; the blank between x and y
    // stays.
    QTest::newRow("control codes") << QString("\t\r\n\x01x y\x1f ") << "x y";
    // U+00A0 is not treated as a blank, so it survives at both ends.
    QTest::newRow("no-break space kept")
        << QString::fromUtf8("\u00A0x\u00A0") << QString::fromUtf8("\u00A0x\u00A0");
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestText::trim() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Trim(in), out);
}

void TestText::oneLine_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("line feed inside") << "ab\n123"
                                      << "ab 123";
    QTest::newRow("CR LF inside") << "AB\r\n123"
                                  << "AB 123";
    QTest::newRow("two lines, line end after") << "riga uno\nriga due\n"
                                               << "riga uno riga due";
    QTest::newRow("tabs of a spreadsheet row") << "Fiat\tPanda\t\tAB123CD"
                                               << "Fiat Panda AB123CD";
    // A run of CR LF, CR LF and tab collapses into a single blank.
    QTest::newRow("blank lines between") << "a\r\n\r\n\tb"
                                         << "a b";
    // Only the line end becomes a blank; the spaces on either side stay, giving three blanks in a
    // row.
    QTest::newRow("blanks beside a line end kept") << "a \n b"
                                                   << "a   b";
    QTest::newRow("blanks and line ends around") << " \r\n 2026 \t\n"
                                                 << "2026";
    // U+2028, U+2029 and U+0085 count as line ends too.
    QTest::newRow("Unicode line and paragraph ends")
        << QString::fromUtf8("a\u2028b\u2029c\u0085d") << "a b c d";
    QTest::newRow("other control codes") << QString("a\x01\x1f\vb\fc") << "a b c";
    // DEL and U+0080 to U+009F count as control codes. The literal is split because a \x escape
    // runs on through hex digits, and "\x7fb" would read as a single escape.
    QTest::newRow("DEL and the C1 codes") << QString::fromUtf8("a\x7f"
                                                               "b\u0090c\u009f\u0080d")
                                          << "a b c d";
    // QLatin1String with an explicit length of 3 keeps the embedded NUL, where a plain literal
    // would end.
    QTest::newRow("a NUL") << QString(QLatin1String("a\0b", 3)) << "a b";
    // Split for the same reason: "\x7f12" would be read as one escape.
    QTest::newRow("DEL at the ends") << QString("\x7f"
                                                "12\x7f")
                                     << "12";
    QTest::newRow("blank inside kept") << "1 5000"
                                       << "1 5000";
    QTest::newRow("only line ends") << "\r\n\t"
                                    << "";
    QTest::newRow("no-break space kept")
        << QString::fromUtf8("\u00A0x\u00A0") << QString::fromUtf8("\u00A0x\u00A0");
}

void TestText::oneLine() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(OneLine(in), out);
}

// What an input method commits keeps its own blanks; only its control characters become blanks.
void TestText::blankControls_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // Unlike OneLine, a leading control character becomes a blank instead of being stripped.
    QTest::newRow("line end first") << "\nuno\tdue"
                                    << " uno due";
    QTest::newRow("a run of line ends") << "ab\r\n12"
                                        << "ab 12";
    QTest::newRow("blanks kept") << "  a  "
                                 << "  a  ";
    QTest::newRow("a blank alone") << " "
                                   << " ";
    // A trailing control character also stays as a blank: "a b ".
    QTest::newRow("DEL and C1") << QString::fromUtf8("a\x7f"
                                                     "b\u0090")
                                << "a b ";
    // U+2028 followed by U+2029 is one run, so it gives one blank.
    QTest::newRow("separators") << QString::fromUtf8("a\u2028\u2029b") << "a b";
    // U+200D is a format character, not a control, so it is kept.
    QTest::newRow("format characters kept") << QString::fromUtf8("a\u200db") << QString::fromUtf8("a\u200db");
}

void TestText::blankControls() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(BlankControls(in), out);
}

void TestText::upper_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("ascii") << "abc XyZ 09"
                           << "ABC XYZ 09";
    // UpperAZ changes only a to z; à, è and ß are left as they are.
    QTest::newRow("accents untouched") << QString::fromUtf8("città è ß") << QString::fromUtf8("CITTà è ß");
}

void TestText::upper() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(UpperAZ(in), out);
}

// The rows agree with folding ASCII letters to upper case and then comparing code units. The
// underscore comes after Z, so "_x" sorts after "Zeta" but before "a", and É sorts after all of
// ASCII.
void TestText::compare_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("equal folded") << "abc"
                                  << "ABC" << 0;
    QTest::newRow("prefix first") << "Auto"
                                  << "Autobus" << -1;
    QTest::newRow("underscore after letters") << "Zeta"
                                              << "_x" << -1;
    QTest::newRow("underscore before lower folded") << "_x"
                                                    << "a" << 1;
    QTest::newRow("accent after ascii") << "_x" << QString::fromUtf8("Éclair") << -1;
    QTest::newRow("blank before letters") << "A B"
                                          << "AB" << -1;
}

void TestText::compare() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int got = CompareFolded(a, b);
    // Only the sign is checked. Each pair is also compared the other way round, so the order must
    // be antisymmetric.
    QCOMPARE((got > 0) - (got < 0), sign);
    const int back = CompareFolded(b, a);
    QCOMPARE((back > 0) - (back < 0), -sign);
}

void TestText::sortOrder() {
    // std::sort needs a strict weak order. The expected list has prefixes first, case ignored
    // (Autobus before AUTOCARRO, since B < C), the underscore after letters and the accented word
    // last.
    QStringList lines{QString::fromUtf8("Éclair"), "Zeta", "_x", "AUTOCARRO", "Autobus", "Auto"};
    std::sort(lines.begin(), lines.end(),
              [](const QString& a, const QString& b) { return CompareFolded(a, b) < 0; });
    QCOMPARE(lines, (QStringList{"Auto", "Autobus", "AUTOCARRO", "Zeta", "_x", QString::fromUtf8("Éclair")}));
}

void TestText::contains_data() {
    QTest::addColumn<QString>("hay");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("case folded") << "Fiat Panda"
                                 << "PANDA" << true;
    // The needle's leading blank is matched as typed against the blank in the haystack.
    QTest::newRow("blank kept as typed") << "Fiat Panda"
                                         << " panda" << true;
    QTest::newRow("not found") << "Fiat"
                               << "Fiata" << false;
    // Only ASCII letters are folded, so à does not match À.
    QTest::newRow("accent not folded") << QString::fromUtf8("Città") << QString::fromUtf8("CITTÀ") << false;
    // An empty needle is found in any haystack.
    QTest::newRow("empty needle") << "x"
                                  << "" << true;
}

void TestText::contains() {
    QFETCH(QString, hay);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    QCOMPARE(ContainsFolded(hay, needle), found);
}

// The helpers run while the rows are built; the parts slot only compares two strings.
void TestText::parts_data() {
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left") << LeftStr("abcdef", 3) << "abc";
    QTest::newRow("left long") << LeftStr("ab", 5) << "ab";
    QTest::newRow("left zero") << LeftStr("ab", 0) << "";
    QTest::newRow("right") << RightStr("abcdef", 2) << "ef";
    // Mid counts from 1: position 12 of the 16-character code is H, and 4 characters give H501.
    QTest::newRow("mid") << Mid("RSSMRA80A01H501U", 12, 4) << "H501";
    // A run past the end stops at the end, and a start beyond the last character gives an empty
    // string.
    QTest::newRow("mid past end") << Mid("abc", 3, 5) << "c";
    QTest::newRow("mid beyond") << Mid("abc", 4, 1) << "";
    QTest::newRow("padcut pads") << PadCut("Auto", 8) << "Auto    ";
    QTest::newRow("padcut cuts") << PadCut("Autocarro", 4) << "Auto";
    QTest::newRow("padcut exact") << PadCut("Auto", 4) << "Auto";
    QTest::newRow("padcut empty") << PadCut("", 3) << "   ";
    QTest::newRow("padcut zero") << PadCut("Auto", 0) << "";
    // PadCut keeps leading and inner blanks and pads with spaces on the right to the exact width.
    QTest::newRow("padcut keeps inner and edge blanks") << PadCut(" a b", 6) << " a b  ";
    // The width is counted in UTF-16 code units; the à in Città is one unit, so five characters
    // fill five.
    QTest::newRow("padcut counts code units")
        << PadCut(QString::fromUtf8("Città"), 5) << QString::fromUtf8("Città");
}

void TestText::parts() {
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
