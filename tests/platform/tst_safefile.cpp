/*
 * Tests the safe-write routines: whole-file writes, streaming SafeFile writes, copies that replace
 * a file, bounded whole-file reads, profile-string reads and writes, and the clean-up of stale
 * temporaries. Each test builds files in a QTemporaryDir, often under FullDiskForTests or a small
 * real disk, runs the routine, then checks the target's bytes, permissions and the folder's full
 * entry list. A failed write must therefore leave the old bytes and no leftover temporary. The
 * helpers below make and inspect files, and isTemporaryOf recognises a temporary by its name
 * alone. main also serves as a child writer, so one test can run the clean-up while another
 * process is halfway through a safe write.
 */
#include "SmallDisk.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

using namespace platform;

namespace {

// Writes bytes to path, truncating any earlier content. A failed check here returns only from this
// helper: the failure is recorded, but the calling test goes on.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// An unopenable file yields the "<missing>" marker instead of an empty array, so comparing it with
// any expected content, empty content included, fails.
QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lists every entry, hidden and system ones included, sorted by name. A leftover temporary, pipe
// or link therefore shows up in each comparison, even one whose name starts with a dot.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Deterministic content: byte i is 'a' + i % 26, so pattern(28) is the alphabet followed by "ab".
// Two calls with the same size compare equal.
QByteArray pattern(qsizetype size) {
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// What a safe write adds to its target's name for its temporary, but for the random part.
const QString kMark = QStringLiteral(".~veicolario-temp-");

// The longest name a folder entry takes, in bytes.
constexpr qsizetype kLongestName = 255;

// name repeated to fill bytes bytes of UTF-8, then end.
QString longName(const QString& piece, qsizetype bytes, const QString& end = QString()) {
    // Adds piece while name + piece + end still fits in bytes of UTF-8. For example, longName("a",
    // 255, ".pdf") stops at 251 a's plus ".pdf", exactly 255 bytes. When the sizes do not divide
    // evenly, the result falls short of bytes.
    QString name;
    while (QFile::encodeName(name + piece + end).size() <= bytes)
        name += piece;
    return name + end;
}

// Whether entry is a safe write's temporary of target: a start of target's name, the mark and the random
// part, within the longest name.
bool isTemporaryOf(const QString& entry, const QString& target) {
    // Anchored at the end: exactly twelve lowercase hex digits must follow the mark. The static
    // regex is compiled once for all calls.
    static const QRegularExpression tail("\\.~veicolario-temp-[0-9a-f]{12}$");
    const QRegularExpressionMatch found = tail.match(entry);
    // A temporary can never be longer than a folder entry's longest name, so a longer match is not
    // one.
    if (!found.hasMatch() || QFile::encodeName(entry).size() > kLongestName)
        return false;
    // The part before the mark must be a non-empty prefix of the target. A cut temporary of a
    // 255-byte name keeps only the first part of that name.
    const QString start = entry.left(found.capturedStart());
    return !start.isEmpty() && target.startsWith(start);
}

// Run as a second process by the test of a temporary in use: writes the first half of the file through a
// safe write, says "ready", and writes the rest and commits once a line comes on its input.
constexpr char kWriteInTwoHalves[] = "--write-in-two-halves";
// Large enough that each half, 150,000 bytes, is a separate write.
constexpr qsizetype kHalvesSize = 300'000;

// Exit codes: 2 if the open or the first half fails, 3 if the input closes before a line arrives,
// 1 if the second half or the commit fails, and 0 on success.
int writeInTwoHalves(const QString& path) {
    const QByteArray bytes = pattern(kHalvesSize);
    SafeFile out(path);
    if (!out.open() || !out.write(bytes.left(kHalvesSize / 2)))
        return 2;
    std::puts("ready");
    // Standard output to a pipe is fully buffered. Without the flush the parent would not see
    // "ready" until its wait timed out.
    std::fflush(stdout);
    char line[8];
    if (!std::fgets(line, sizeof line, stdin))
        return 3;
    return out.write(bytes.mid(kHalvesSize / 2)) && out.commit() ? 0 : 1;
}

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the slot of the same
// name.
class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesAndKeepsPermissions();
    void linkToFileReplacesWhatItLeadsTo();
    void fullDiskLeavesOldFile_data();
    void fullDiskLeavesOldFile();
    void streamingWriteFailsFromFirstLostByte();
    void oddTargetsRefused_data();
    void oddTargetsRefused();
    void boundedReadOfOddFiles_data();
    void boundedReadOfOddFiles();
    void copyOnFullDiskLeavesDestination();
    void iniOnFullDiskLeavesFile();
    void iniReadOfPipeFailsAtOnce();
    void realFullDiskLeavesOldFile();
    void longNamesWrittenWithinTheLimit_data();
    void longNamesWrittenWithinTheLimit();
    void staleTemporariesRemoved_data();
    void staleTemporariesRemoved();
    void oddEntriesLeftAlone_data();
    void oddEntriesLeftAlone();
    void temporaryInUseLeftAlone_data();
    void temporaryInUseLeftAlone();
};

// A replaced file keeps the permissions it had before, here owner read-write plus read for others.
// Writing empty content to a new name creates an empty file. No temporary remains afterwards.
void TestSafeFile::replacesAndKeepsPermissions() {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    put(path, "old content");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QFile::Permissions permissions = QFile::permissions(path);
    QVERIFY(writeWholeFile(path, "new"));
    QCOMPARE(get(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path), permissions);
    QVERIFY(writeWholeFile(dir.filePath("nuovo.dat"), ""));
    QCOMPARE(get(dir.filePath("nuovo.dat")), QByteArray());
    QCOMPARE(entries(dir.path()), (QStringList{"f.dat", "nuovo.dat"}));
}

// Writing through a symbolic link replaces the file the link leads to, and the link stays a link.
// The check on dati shows that no temporary is left beside the real file either.
void TestSafeFile::linkToFileReplacesWhatItLeadsTo() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("dati"));
    put(dir.filePath("dati/f.dat"), "old");
    QVERIFY(QFile::link(dir.filePath("dati/f.dat"), dir.filePath("link.dat")));
    QVERIFY(writeWholeFile(dir.filePath("link.dat"), "new"));
    QVERIFY(QFileInfo(dir.filePath("link.dat")).isSymLink());
    QCOMPARE(get(dir.filePath("dati/f.dat")), QByteArray("new"));
    QCOMPARE(entries(dir.filePath("dati")), QStringList{"f.dat"});
}

// Free space ranges from none to one byte short of the content, for a 48-byte file and a
// 300,000-byte file.
void TestSafeFile::fullDiskLeavesOldFile_data() {
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("no space, small file") << qint64(0) << qsizetype(48);
    QTest::newRow("one byte short, small file") << qint64(47) << qsizetype(48);
    QTest::newRow("no space, large file") << qint64(0) << qsizetype(300'000);
    QTest::newRow("half, large file") << qint64(150'000) << qsizetype(300'000);
    QTest::newRow("one byte short, large file") << qint64(299'999) << qsizetype(300'000);
}

// The limit lives in an inner block, so it ends before the checks read the file back. The second
// limit, equal to size, shows that exactly the content's bytes are enough.
void TestSafeFile::fullDiskLeavesOldFile() {
    QFETCH(qint64, freeBytes);
    QFETCH(qsizetype, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    put(path, "the old file");
    {
        FullDiskForTests disk(freeBytes);
        QVERIFY(!writeWholeFile(path, pattern(size)));
    }
    QCOMPARE(get(path), QByteArray("the old file"));
    QCOMPARE(entries(dir.path()), QStringList{"f.dat"});
    // With just enough room the same write succeeds.
    FullDiskForTests disk(size);
    QVERIFY(writeWholeFile(path, pattern(size)));
    QCOMPARE(get(path), pattern(size));
}

// 100 pieces of 4,000 bytes come to 400,000 bytes, four times the 100,000 free. A write must
// therefore report failure before the loop ends. Once a write fails, every later write and the
// commit must fail too, and the error must name the file.
void TestSafeFile::streamingWriteFailsFromFirstLostByte() {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    put(path, "old");
    FullDiskForTests disk(100'000);
    SafeFile out(path);
    QVERIFY(out.open());
    int accepted = 0;
    // Small pieces are gathered; the failure shows at the piece that does not fit, or at commit.
    while (accepted < 100 && out.write(pattern(4000)))
        ++accepted;
    QVERIFY(accepted < 100);
    QVERIFY(!out.write("x"));
    QVERIFY(!out.commit());
    QVERIFY(out.errorString().contains("f.dat"));
    QCOMPARE(get(path), QByteArray("old"));
    QCOMPARE(entries(dir.path()), QStringList{"f.dat"});
}

void TestSafeFile::oddTargetsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "device";
    QTest::newRow("link leading nowhere") << "dangling";
}

// Each row makes f.dat something other than a regular file or a link to one.
void TestSafeFile::oddTargetsRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("f.dat"));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else
        QVERIFY(QFile::link(dir.filePath("altrove/f.dat"), path));
    const QStringList before = entries(dir.path());
    QElapsedTimer timer;
    timer.start();
    // The timer bounds both calls to one second. Neither may block opening the pipe or keep
    // reading /dev/zero.
    QVERIFY(!writeWholeFile(path, "new"));
    // QFINDTESTDATA locates this very source file, which gives the copy a real source.
    QVERIFY(!copyFileReplacing(QFINDTESTDATA("tst_safefile.cpp"), path));
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(entries(dir.path()), before);
    // Following the dangling link must not create the folder it points into.
    QVERIFY(!QFileInfo::exists(dir.filePath("altrove")));
}

// The bound is 1,000 bytes: a file of exactly that size is read, one byte more fails, and a
// missing file is told apart from a failure.
void TestSafeFile::boundedReadOfOddFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << "missing" << int(WholeFile::Missing);
    QTest::newRow("at the bound") << "bound" << int(WholeFile::Read);
    QTest::newRow("one byte past the bound") << "past" << int(WholeFile::Failed);
    QTest::newRow("named pipe") << "pipe" << int(WholeFile::Failed);
    QTest::newRow("link to /dev/zero") << "device" << int(WholeFile::Failed);
    QTest::newRow("folder") << "folder" << int(WholeFile::Failed);
    QTest::newRow("link leading nowhere") << "dangling" << int(WholeFile::Failed);
}

void TestSafeFile::boundedReadOfOddFiles() {
    QFETCH(QString, kind);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dat");
    if (kind == "bound")
        put(path, pattern(1000));
    else if (kind == "past")
        put(path, pattern(1001));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("f.dat"));
    else if (kind == "dangling")
        QVERIFY(QFile::link(dir.filePath("altrove"), path));
    QElapsedTimer timer;
    timer.start();
    // Must return within a second even on a pipe or /dev/zero, and must yield empty bytes whenever
    // the status is not Read.
    const WholeFile file = readWholeFile(path, 1000);
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(int(file.status), status);
    QCOMPARE(file.bytes, status == WholeFile::Read ? pattern(1000) : QByteArray());
}

// A 3,000,000-byte copy with 2,000,000 bytes free fails and leaves the destination whole. Once the
// limit is lifted, the same copy succeeds.
void TestSafeFile::copyOnFullDiskLeavesDestination() {
    QTemporaryDir dir;
    put(dir.filePath("nuovo.pdf"), pattern(3'000'000));
    put(dir.filePath("vecchio.pdf"), "old document");
    {
        FullDiskForTests disk(2'000'000);
        QVERIFY(!copyFileReplacing(dir.filePath("nuovo.pdf"), dir.filePath("vecchio.pdf")));
    }
    QCOMPARE(get(dir.filePath("vecchio.pdf")), QByteArray("old document"));
    QCOMPARE(entries(dir.path()), (QStringList{"nuovo.pdf", "vecchio.pdf"}));
    QVERIFY(copyFileReplacing(dir.filePath("nuovo.pdf"), dir.filePath("vecchio.pdf")));
    QCOMPARE(get(dir.filePath("vecchio.pdf")), pattern(3'000'000));
    // A file copied onto itself stays whole.
    QVERIFY(copyFileReplacing(dir.filePath("nuovo.pdf"), dir.filePath("nuovo.pdf")));
    QCOMPARE(get(dir.filePath("nuovo.pdf")), pattern(3'000'000));
}

// With no free space, the profile write fails and the file keeps every byte, its CRLF line ends
// included.
void TestSafeFile::iniOnFullDiskLeavesFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    const QByteArray before("[Accesso]\r\nValore=5310E8AD\r\n");
    put(path, before);
    {
        FullDiskForTests disk(0);
        QVERIFY(!writeProfileString(path, "Accesso", "Valore", "NEW"));
    }
    QCOMPARE(get(path), before);
    QCOMPARE(entries(dir.path()), QStringList{"f.ini"});
}

// If either call opened the pipe and waited for a writer, this test would hang. The read reports
// failure by throwing std::runtime_error, the write by returning false.
void TestSafeFile::iniReadOfPipeFailsAtOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, readProfileString(path, "Accesso", "Valore", ""));
    QVERIFY(!writeProfileString(path, "Accesso", "Valore", "NEW"));
    QCOMPARE(entries(dir.path()), QStringList{"f.ini"});
}

// Same checks as the full-disk tests, but on a real small disk that disk.fill() fills. The folder
// then holds the filler entry beside the two files.
void TestSafeFile::realFullDiskLeavesOldFile() {
    testsupport::SmallDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString small = disk.path("piccolo.ini");
    const QString large = disk.path("grande.xls");
    put(small, "[Accesso]\r\nValore=5310E8AD\r\n");
    put(large, pattern(200'000));
    QVERIFY(disk.fill());
    QVERIFY(!writeWholeFile(small, pattern(48)));
    QVERIFY(!writeProfileString(small, "Accesso", "Valore", "NEW"));
    QVERIFY(!writeWholeFile(large, pattern(300'000)));
    QCOMPARE(get(small), QByteArray("[Accesso]\r\nValore=5310E8AD\r\n"));
    QCOMPARE(get(large), pattern(200'000));
    QCOMPARE(entries(disk.folder()), (QStringList{"grande.xls", "piccolo.ini", "riempitivo"}));
}

// The mark is 18 characters and the random part 12, so a temporary adds 30 bytes. A 225-byte name
// gives a 255-byte temporary that keeps the whole name. At 226 bytes, 256 would be too long, so
// the name must be cut.
void TestSafeFile::longNamesWrittenWithinTheLimit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::newRow("255 bytes") << longName("a", 255, ".pdf") << qsizetype(255) << true;
    QTest::newRow("240 bytes") << longName("a", 240, ".pdf") << qsizetype(240) << true;
    QTest::newRow("226 bytes") << longName("a", 226, ".pdf") << qsizetype(226) << true;
    QTest::newRow("225 bytes, the temporary at the limit")
        << longName("a", 225, ".pdf") << qsizetype(225) << false;
    // The cut falls inside a character: it must stop before it.
    QTest::newRow("two-byte letters, 255 bytes")
        << longName(QString::fromUtf8("è"), 255, "a.pdf") << qsizetype(255) << true;
    // 62 four-byte characters and "abc.pdf" make exactly 255 bytes.
    QTest::newRow("four-byte characters, 255 bytes")
        << longName(QString::fromUtf8("😀"), 255, "abc.pdf") << qsizetype(255) << true;
}

// A target whose name takes up to the longest name a folder entry takes is written and copied onto, and
// its temporary stays within that length, held as any other while it is written.
void TestSafeFile::longNamesWrittenWithinTheLimit() {
    QFETCH(QString, name);
    QFETCH(qsizetype, bytes);
    QFETCH(bool, cut);
    // Guards the row itself: longName must have reached exactly the intended length.
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString path = dir.filePath(name);
    put(path, "old");
    {
        SafeFile out(path);
        QVERIFY2(out.open(), qPrintable(out.errorString()));
        QVERIFY(out.write("new"));
        // While the write is open, the folder holds exactly the target and its temporary.
        const QStringList writing = entries(dir.path());
        QCOMPARE(writing.size(), 2);
        const QString temporary = writing.at(writing.at(0) == name ? 1 : 0);
        QVERIFY2(isTemporaryOf(temporary, name), qPrintable(temporary));
        // The full name and the mark appear together only when no cut was needed.
        QCOMPARE(temporary.startsWith(name + kMark), !cut);
        // Each target entry gives a subfolder, with an empty one for the folder itself, then name
        // patterns and a third list. A clean-up during the write must leave the open temporary in
        // place.
        removeStaleTemporaries(dir.path(), {{QString(), {name}, {}}});
        QCOMPARE(entries(dir.path()), writing);
        QVERIFY2(out.commit(), qPrintable(out.errorString()));
    }
    QCOMPARE(get(path), QByteArray("new"));
    QCOMPARE(entries(dir.path()), QStringList{name});
    QVERIFY(writeWholeFile(path, pattern(300'000)));
    QCOMPARE(get(path), pattern(300'000));
    put(elsewhere.filePath("documento.pdf"), "the copied document");
    QVERIFY(copyFileReplacing(elsewhere.filePath("documento.pdf"), path));
    QCOMPARE(get(path), QByteArray("the copied document"));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

// The first rows must be removed and the rest must stay. Matching is case sensitive throughout:
// upper-case names, marks or hex digits are kept.
void TestSafeFile::staleTemporariesRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // The safe write's temporaries of the targets, and the earlier form of the password file's.
    for (const char* name :
         {"unins000.dll.~veicolario-temp-0123456789ab", "unins000.dll.~veicolario-temp-000000000000",
          "Scheda_7.jpg.~veicolario-temp-fedcba987654", "unins000.dll.Ab3xY9", "unins000.dll.qQzZaB",
          "unins000.dll.00000a", "unins000.dll.ABC123", "unins000.dll.~Ab3xY9"})
        QTest::newRow(name) << QString(name) << true;
    // A user's file: the target itself, a name with a slip in the mark or the random part, something
    // after it, another case, no name before it, a file that is not a target, an earlier form of a file
    // that never had one, a copy named with a word or a date.
    for (const char* name : {"unins000.dll",
                             "unins000.dll.~veicolario-temp-0123456789AB",
                             "unins000.dll.~veicolario-temp-0123456789a",
                             "unins000.dll.~veicolario-temp-0123456789abc",
                             "unins000.dll.~veicolario-temp-0123456789ag",
                             "unins000.dll.~veicolario-temp-0123456789ab.pdf",
                             "unins000.dll.~veicolario-temp-0123456789ab (copia)",
                             "unins000.dll.~veicolario-tmp-0123456789ab",
                             "unins000.dll.veicolario-temp-0123456789ab",
                             "unins000.dll.~VEICOLARIO-TEMP-0123456789ab",
                             "UNINS000.DLL.~veicolario-temp-0123456789ab",
                             "Scheda_7.JPG.~veicolario-temp-0123456789ab",
                             ".~veicolario-temp-0123456789ab",
                             "altro.txt.~veicolario-temp-0123456789ab",
                             "Scheda_7.jpg.Ab3xY9",
                             "unins000.dll.Ab3xY",
                             "unins000.dll.Ab3xY9z",
                             "unins000.dll.Ab-xY9",
                             "unins000.dll.backup",
                             "unins000.dll.Backup",
                             "unins000.dll.202612",
                             "unins000.dll.~Backup",
                             "unins000.dll.~~Ab3xY9",
                             "UNINS000.DLL.Ab3xY9"})
        QTest::newRow(name) << QString(name) << false;
    // A long target's temporary bears a start of its name and is itself long; a long name that does not
    // begin a target's, or is not long enough to have been cut, is a user's.
    const QString random = kMark + "0123456789ab";
    // 225 a's plus the 30-byte mark and random part make 255 bytes, and the first seven a's become
    // "Scheda_". The start can therefore begin a name matching Scheda_*.jpg.
    QTest::newRow("long: cut temporary of a target")
        << longName("a", kLongestName, random).replace(0, 7, "Scheda_") << true;
    // A 222-byte start is still a possible cut: when the next character takes four bytes, the cut
    // must stop three bytes early.
    QTest::newRow("long: cut before a four-byte character")
        << longName("a", kLongestName - 3, random).replace(0, 7, "Scheda_") << true;
    // A 221-byte start cannot come from a cut, because even a four-byte character would have fit.
    // Since it is not a whole target's name either, the file is a user's.
    QTest::newRow("long: a byte too short for a cut")
        << longName("a", kLongestName - 4, random).replace(0, 7, "Scheda_") << false;
    QTest::newRow("long: not the start of a target")
        << longName("a", kLongestName, random).replace(0, 7, "Scheda.") << false;
    // The start runs on past the exact name unins000.dll, so it is no prefix of that target.
    QTest::newRow("long: past an exact target's name")
        << longName("a", kLongestName, random).replace(0, 12, "unins000.dll") << false;
    QTest::newRow("long: upper-case random part")
        << longName("a", kLongestName, kMark + "0123456789AB").replace(0, 7, "Scheda_") << false;
}

// Each row puts one file in the folder and runs the clean-up for unins000.dll and Scheda_*.jpg.
// The third list names unins000.dll, whose six-character forms the rows also remove.
void TestSafeFile::staleTemporariesRemoved() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    put(dir.filePath(name), "[Accesso]\r\nValore=5310E8AD\r\n");
    removeStaleTemporaries(dir.path(), {{QString(), {"unins000.dll", "Scheda_*.jpg"}, {"unins000.dll"}}});
    QCOMPARE(entries(dir.path()), removed ? QStringList() : QStringList{name});
}

void TestSafeFile::oddEntriesLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder named as a temporary") << "folder";
    QTest::newRow("named pipe named as a temporary") << "pipe";
    QTest::newRow("link named as a temporary, to a file") << "link";
    QTest::newRow("link named as a temporary, to a temporary's look-alike") << "link to temporary";
    QTest::newRow("subfolder that is a link to a folder elsewhere") << "linked folder";
    QTest::newRow("subfolder named outside the program folder") << "outside";
}

// Only the regular files in the program folder and its own subfolders are removed; nothing is reached
// through a link. The temporaries' look-alikes lie in a folder beside the program folder.
void TestSafeFile::oddEntriesLeftAlone() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QDir root(dir.path());
    // The look-alikes in altrove would be removed if the clean-up ever reached them.
    QVERIFY(root.mkdir("programma") && root.mkdir("altrove"));
    const QString program = dir.filePath("programma");
    const QString temporary = "contratto.pdf" + kMark + "0123456789ab";
    put(dir.filePath("altrove/" + temporary), "x");
    put(dir.filePath("altrove/contratto.pdf"), "x");
    QString subfolder = "Documenti_Allegati";
    if (kind == "linked folder") {
        // Documenti_Allegati is itself a link to altrove, so a clean-up that followed it would
        // delete the look-alike there.
        QVERIFY(QFile::link(dir.filePath("altrove"), program + "/Documenti_Allegati"));
    } else if (kind == "outside") {
        // A subfolder name that climbs out of the program folder, straight into altrove.
        subfolder = "../altrove";
    } else {
        QVERIFY(QDir(program).mkdir("Documenti_Allegati"));
        const QString path = program + "/Documenti_Allegati/" + temporary;
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "link")
            QVERIFY(QFile::link(dir.filePath("altrove/contratto.pdf"), path));
        else
            QVERIFY(QFile::link(dir.filePath("altrove/" + temporary), path));
    }
    // Every kind must leave both the subfolder and altrove exactly as they were.
    const QStringList before = entries(program + "/Documenti_Allegati");
    removeStaleTemporaries(program, {{subfolder, {"*"}, {}}});
    QCOMPARE(entries(program + "/Documenti_Allegati"), before);
    QCOMPARE(entries(dir.filePath("altrove")), (QStringList{"contratto.pdf", temporary}));
}

void TestSafeFile::temporaryInUseLeftAlone_data() {
    QTest::addColumn<bool>("completes");
    QTest::addColumn<QString>("target");
    // A name of 255 bytes, whose temporary bears only the start of it.
    const QString longTarget = longName("a", kLongestName, ".pdf");
    const QString longAccented = longName(QString::fromUtf8("è"), kLongestName, "a.pdf");
    QTest::newRow("the write completes") << true << "unins000.dll";
    QTest::newRow("the writer is killed") << false << "unins000.dll";
    QTest::newRow("long name, the write completes") << true << longTarget;
    QTest::newRow("long name, the writer is killed") << false << longTarget;
    QTest::newRow("long accented name, the writer is killed") << false << longAccented;
}

// A second process is in the middle of a safe write when the clean-up runs: its temporary stays and its
// write completes. Once the writer is killed, the same clean-up removes it.
void TestSafeFile::temporaryInUseLeftAlone() {
    QFETCH(bool, completes);
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString path = dir.filePath(target);
    put(path, "old");
    // The same targets serve both clean-ups, the one during the write and the one after the kill.
    const QList<SafeWriteTargets> targets{{QString(), {target}, {target}}};
    QProcess writer;
    // Runs this same executable with the child flag, so main takes the two-halves path.
    writer.start(QCoreApplication::applicationFilePath(), {kWriteInTwoHalves, path});
    QVERIFY(writer.waitForStarted());
    // Waits up to 60 seconds for "ready", or for the child to end early, in which case the next
    // comparison fails.
    QTRY_VERIFY_WITH_TIMEOUT(writer.canReadLine() || writer.state() == QProcess::NotRunning, 60000);
    QCOMPARE(writer.readLine(), QByteArray("ready\n"));
    const QStringList writing = entries(dir.path());
    QCOMPARE(writing.size(), 2);
    const QString temporary = writing.at(writing.at(0) == target ? 1 : 0);
    QVERIFY2(isTemporaryOf(temporary, target), qPrintable(temporary));

    // Runs while the child still has its temporary open, and must leave it in place.
    removeStaleTemporaries(dir.path(), targets);
    QCOMPARE(entries(dir.path()), writing);
    if (completes) {
        // The newline releases the child, which writes the second half and commits. The target
        // then holds the whole pattern.
        writer.write("\n");
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(get(path), pattern(kHalvesSize));
    } else {
        // A killed writer leaves its temporary behind. The second clean-up removes it, and the
        // target keeps "old".
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        removeStaleTemporaries(dir.path(), targets);
        QCOMPARE(get(path), QByteArray("old"));
    }
    QCOMPARE(entries(dir.path()), QStringList{target});
}

// The child path is checked before any QCoreApplication or test object exists, so the child runs
// without the test framework. QTEST_SET_MAIN_SOURCE_PATH lets QFINDTESTDATA find this source file.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kWriteInTwoHalves) == 0)
        return writeInTwoHalves(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    TestSafeFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_safefile.moc"
