// The output library on its own, without a window: the one file writer and
// the PNG writer.

#include "output/file_save.h"
#include "output/picture_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace termiva::output::testing {
namespace {

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for its namesake. The tests share no members: each works on its own buffers or temporary folder,
// so they can run in any order.
class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void pngKeepsEveryPixelAndTheTitle()
    {
        // Each colour channel distinct, so swapped channels would show.
        QImage image(7, 5, QImage::Format_RGB32);
        // The factors keep every channel within 0 to 255: x up to 6 gives red 240 and blue 75, y
        // up to 4 gives green 200.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(40 * x, 50 * y, 255 - 30 * x));
        // PNG stores the resolution as whole pixels per metre, so this value comes back exactly.
        image.setDotsPerMeterX(5000);
        image.setDotsPerMeterY(5000);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // The dash and the ř lie outside Latin-1, so the title survives only if it is written as
        // Unicode text.
        QVERIFY(writePng(image, u"Graf TUV – řádek"_s, file));

        file.close();
        file.open(QIODevice::ReadOnly);
        QImageReader reader(&file, "png");
        QCOMPARE(reader.text(u"Title"_s), u"Graf TUV – řádek"_s);
        const QImage read = reader.read();
        // QImage equality also compares the pixel format, and the reader may choose another one
        // than RGB32.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
        QCOMPARE(read.dotsPerMeterX(), 5000);
        QCOMPARE(read.dotsPerMeterY(), 5000);
    }

    void pngFailsOnARefusingDeviceOrAnEmptyImage()
    {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!writePng(image, u"Graf"_s, readOnly));
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // A null image is refused before the first byte goes out, hence the size of 0 below.
        QVERIFY(!writePng(QImage(), u"Graf"_s, file));
        QCOMPARE(file.size(), 0);
    }

    // A save's temporary file that a killed save left behind goes at the
    // next save into the folder; one that a running save holds stays, and so
    // does a user's file that only looks alike.
    void leftoversOfKilledSavesAreRemoved()
    {
        QTemporaryDir dir;
        // A QVERIFY that fails in here leaves only the lambda, not the test.
        const auto make = [&](const QString& name) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("complete");
        };
        // The first two names fit the pattern of a save's temporary file, six characters between
        // prefix and ending. The third has only four there, and the last lacks the prefix.
        make(u".termiva-Ab12Cd.tmp"_s);
        make(u".termiva-Held00.tmp"_s);
        make(u".termiva-mine.tmp"_s);
        make(u"a.txt.Ab12Cd"_s);
        // Plays the running save. A flock belongs to the open file description, so this lock also
        // holds against another open of the same file within this process.
        const int held = ::open(QFile::encodeName(dir.filePath(u".termiva-Held00.tmp"_s)).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const auto result = saveFileWhole(dir.filePath(u"a.txt"_s), [](QIODevice& out) { return out.write("new") == 3; });
        ::close(held);
        // An empty result means success; otherwise it holds the problem's text.
        QVERIFY(!result);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u".termiva-Held00.tmp"_s, u".termiva-mine.tmp"_s, u"a.txt"_s, u"a.txt.Ab12Cd"_s}));
    }

    // A save that stops before the end, whether the content or the step
    // before the rename refuses, leaves the folder as it was: the old file,
    // or none, and nothing beside it.
    void savedFileWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<bool>("contentMade");
        QTest::addColumn<bool>("replaceAllowed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("new") << false << true << true << QString();
        QTest::newRow("replaced") << true << true << true << QString();
        QTest::newRow("no content, no file") << false << false << true
                                            << u"obsah souboru „a.txt“ se nepodařilo vytvořit"_s;
        QTest::newRow("no content, old kept") << true << false << true
                                              << u"obsah souboru „a.txt“ se nepodařilo vytvořit"_s;
        QTest::newRow("stopped before the rename") << true << true << false << u"zastaveno"_s;
    }
    void savedFileWholeOrNotAtAll()
    {
        QFETCH(bool, oldFile);
        QFETCH(bool, contentMade);
        QFETCH(bool, replaceAllowed);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.txt"_s);
        if (oldFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The bytes are written even when the content is to fail, so the refusal comes with a
        // partly filled file that has to go.
        const auto write = [&](QIODevice& out) { return out.write("new") == 3 && contentMade; };
        bool asked = false;
        bool targetAsItWas = false;
        // Looks at the target at the last moment before the rename. A returned text stops the save
        // and becomes its result.
        const auto beforeReplace = [&]() -> std::optional<QString> {
            asked = true;
            QFile target(path);
            targetAsItWas = oldFile ? target.open(QIODevice::ReadOnly) && target.readAll() == "old" : !target.exists();
            return replaceAllowed ? std::nullopt : std::optional(u"zastaveno"_s);
        };
        // The save gets a bare file name, so it has to work in the current folder. That folder
        // belongs to the whole process and is set back before the first check that could leave the
        // test.
        const QString workDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const auto result = saveFileWhole(u"a.txt"_s, write, beforeReplace);
        QDir::setCurrent(workDir);
        // Stays false when the callback was never called, which is right for content that failed:
        // nothing is asked then.
        QCOMPARE(targetAsItWas, contentMade);
        QCOMPARE(result.value_or(QString()), problem);
        QCOMPARE(asked, contentMade);
        // The file is there after a success or if it was there before; only a failed save without
        // an old file leaves the folder empty.
        const QStringList expected = oldFile || problem.isEmpty() ? QStringList{u"a.txt"_s} : QStringList{};
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), expected);
        if (!expected.isEmpty()) {
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), problem.isEmpty() ? "new" : "old");
        }
    }
};

}  // namespace
}  // namespace termiva::output::testing

QTEST_MAIN(termiva::output::testing::OutputTest)
#include "output_test.moc"
