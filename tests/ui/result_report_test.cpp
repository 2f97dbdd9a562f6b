// The calculation report from the result window's menu: the caption asked
// for or taken from the printout's caption box, Qt's file dialog, the PDF
// file read back with poppler's tools, and the report on a printer.

#include "pipeline_driver.h"
#include "result_window.h"
#include "shell.h"
#include "toolkit/printing.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ResultReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void savedThroughTheDialogs();
    void cancelledCaptionWritesNothing();
    void unwritablePlaceIsSaid();
    void printedWithTheWindowsCaption();
    void failedPrintIsSaid();

private:
    ResultWindow& window() { return m_shell->resultWindow(); }
    void choose(const QString& entry) { window().findChild<QAction*>(entry)->trigger(); }

    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Types over whatever the dialog's line edit holds and presses Enter.
void typeAndEnter(QWidget* dialog, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->selectAll();
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// In Qt's file dialog: goes to the folder, types the file's name and
// presses the Save button.
void saveAs(QWidget* dialog, const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    QVERIFY(files);
    if (files->directory() != QDir(QFileInfo(path).path()))
        files->setDirectory(QFileInfo(path).path());
    auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    QVERIFY(edit);
    edit->selectAll();
    typeText(edit, QFileInfo(path).fileName());
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    QTest::mouseClick(save, Qt::LeftButton);
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void ResultReportTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
    m_dir = std::make_unique<QTemporaryDir>();
    // A home of its own: the file dialog opens in it, empty, and nothing
    // of the machine's is listed.
    qputenv("HOME", QFile::encodeName(m_dir->path()));
    acceptNotice(*m_shell);
    loadPreset(*m_shell, u"1"_s);
    pressCalculate(*m_shell);
    QVERIFY(window().isVisible());
}

void ResultReportTest::cleanup()
{
    forgetDialogAnswers();
    m_shell.reset();
    m_messages.reset();
    m_dir.reset();
}

void ResultReportTest::savedThroughTheDialogs()
{
    const QString path = m_dir->filePath(u"protokol Černá"_s);  // the dialog adds .pdf
    QString prefilled;
    onNextDialog([&](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), u"popisekProtokolu"_s);
        prefilled = qobject_cast<QInputDialog*>(dialog)->textValue();
        onNextDialog([&](QWidget* files) { saveAs(files, path); });
        typeAndEnter(dialog, u"Rodinný dům Černá, Plzeň"_s);
    });
    choose(u"ulozitProtokol"_s);

    QCOMPARE(prefilled, u"Graf 1"_s);  // the printout's caption, offered
    QVERIFY(m_messages->shown().isEmpty());
    const QString file = path + u".pdf"_s;
    QVERIFY2(QFile::exists(file), qPrintable(file));
    const QString text = pdfText(file);
    for (const QString& expected : {u"Rodinný dům Černá, Plzeň"_s, u"předvolba 1"_s, u"E = 356,5 kWh"_s,
                                    u"6812,5 l"_s, u"31,1 kW"_s, u"Teplota výstupní vody"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u"\n"_s + text));
}

void ResultReportTest::cancelledCaptionWritesNothing()
{
    bool fileDialog = false;
    onNextDialog([&](QWidget* dialog) {
        onNextDialog([&](QWidget* other) {
            fileDialog = true;
            qobject_cast<QDialog*>(other)->reject();
        });
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    choose(u"ulozitProtokol"_s);
    QTest::qWait(50);
    QVERIFY(!fileDialog);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_messages->shown().isEmpty());
}

void ResultReportTest::unwritablePlaceIsSaid()
{
    // Not even root may create a file in /proc.
    onNextDialog([&](QWidget* dialog) {
        onNextDialog([&](QWidget* files) { saveAs(files, u"/proc/protokol.pdf"_s); });
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    choose(u"ulozitProtokol"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text, u"Protokol se nepodařilo uložit: soubor „/proc/protokol.pdf“ nelze vytvořit: v této složce nelze vytvářet soubory."_s);
    QVERIFY(!QFile::exists(u"/proc/protokol.pdf"_s));
}

void ResultReportTest::printedWithTheWindowsCaption()
{
    // The printout's caption taken and typed: the report asks for nothing.
    m_messages->answerNext(MessageResult::Yes);
    choose(u"kone"_s);
    auto* caption = find<QLineEdit>(&window(), u"Textpopis"_s);
    typeText(caption, u"Kotelna, Žďár"_s);

    QString title;
    QByteArray pdf;
    const auto previous = setDocumentPrintHandler([&](const QString& docName, const PagePainter& paint) {
        title = docName;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        return paint(writer);
    });
    bool asked = false;
    onNextDialog([&](QWidget* dialog) {
        asked = true;
        qobject_cast<QDialog*>(dialog)->reject();
    });
    choose(u"tiskProtokolu"_s);
    setDocumentPrintHandler(previous);
    QTest::qWait(30);

    QVERIFY(!asked);
    QCOMPARE(title, u"Protokol výpočtu zásobníku TUV – Kotelna, Žďár"_s);
    QFile file(m_dir->filePath(u"tisk.pdf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QVERIFY(pdfText(file.fileName()).contains(u"Kotelna, Žďár"_s));
    QVERIFY(m_messages->shown().size() == 1);  // the printout's own question only
}

void ResultReportTest::failedPrintIsSaid()
{
    const auto previous = setDocumentPrintHandler([](const QString&, const PagePainter&) { return false; });
    onNextDialog([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    choose(u"tiskProtokolu"_s);
    setDocumentPrintHandler(previous);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text,
             u"Protokol nelze vytisknout: není nastavena výchozí tiskárna, nebo tiskárna tisk odmítla."_s);
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ResultReportTest)
#include "result_report_test.moc"
