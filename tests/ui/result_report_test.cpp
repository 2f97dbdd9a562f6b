// The calculation report from the result window's menu: the caption asked
// for or taken from the printout's caption box, Qt's file dialog, the PDF
// file read back with poppler's tools, and the report on a printer.

#include "demand_window.h"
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
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ResultReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedThroughTheDialogs();
    void cancelledCaptionWritesNothing();
    void unwritablePlaceIsSaid();
    void existingReportReplacedOnlyWhenConfirmed();
    void nameWithAnotherSuffixAsksBeforeReplacing();
    void sourceIsTheOpenedDesignWhileItsScheduleStands();
    void sourceIsTheBuildingTheRowsWereWorkedOutFrom();
    void printedWithTheWindowsCaption();
    void failedPrintIsSaid();
    void longCaptionIsBoundedAndItsNameSaves();
    void savesKeepNoMemory();

private:
    ResultWindow& window() { return m_shell->resultWindow(); }
    void choose(const QString& entry) { window().findChild<QAction*>(entry)->trigger(); }

    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MessageRecorder> m_messages;
    QTemporaryDir m_settings;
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

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void ResultReportTest::initTestCase()
{
    prepareApplication();
    // The file dialog's settings in a folder that lives as long as the test:
    // Qt keeps the first path it finds, and each case's home goes away.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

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
    // Not even root may create a file in /sys. (Not /proc: a file dialog that
    // lists it reads each file to tell its type, and /proc/kmsg never ends.)
    onNextDialog([&](QWidget* dialog) {
        onNextDialog([&](QWidget* files) { saveAs(files, u"/sys/protokol.pdf"_s); });
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    choose(u"ulozitProtokol"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text, u"Protokol se nepodařilo uložit: soubor „/sys/protokol.pdf“ nelze vytvořit: chybí oprávnění k zápisu."_s);
    QVERIFY(!QFile::exists(u"/sys/protokol.pdf"_s));
}

void ResultReportTest::existingReportReplacedOnlyWhenConfirmed()
{
    // "protokol" typed where protokol.pdf stands: the file that would be
    // replaced is the one the dialog asks about, in Czech.
    const QString file = m_dir->filePath(u"protokol.pdf"_s);
    QVERIFY(writeBytes(file, "dřívější protokol"));
    const auto saveOver = [&](QMessageBox::StandardButton answer) {
        QString question;
        onNextDialog([&](QWidget* dialog) {
            onNextDialog([&](QWidget* files) {
                onNextDialog([&](QWidget* shown) {
                    auto* box = qobject_cast<QMessageBox*>(shown);
                    QVERIFY(box && box->button(answer));
                    question = box->text();
                    QTest::mouseClick(box->button(answer), Qt::LeftButton);
                    if (answer == QMessageBox::No)  // back in the file dialog: leave it
                        onNextDialog([](QWidget* again) { qobject_cast<QDialog*>(again)->reject(); });
                });
                saveAs(files, m_dir->filePath(u"protokol"_s));
            });
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        choose(u"ulozitProtokol"_s);
        return question;
    };

    const QString question = saveOver(QMessageBox::No);
    QVERIFY2(question.contains(u"protokol.pdf"_s), qPrintable(question));
    QVERIFY2(question.contains(u"existuje"_s), qPrintable(question));  // Qt's own texts in Czech
    QCOMPARE(bytesOf(file), QByteArray("dřívější protokol"));

    saveOver(QMessageBox::Yes);
    QVERIFY2(pdfText(file).contains(u"E = 356,5 kWh"_s), qPrintable(file));
    QVERIFY(m_messages->shown().isEmpty());
}

void ResultReportTest::nameWithAnotherSuffixAsksBeforeReplacing()
{
    // "zprava.txt" is written as zprava.txt.pdf, a name the dialog never saw.
    const QString file = m_dir->filePath(u"zprava.txt.pdf"_s);
    QVERIFY(writeBytes(file, "dřívější"));
    m_messages->answerNext(MessageResult::No);
    onNextDialog([&](QWidget* dialog) {
        onNextDialog([&](QWidget* files) { saveAs(files, m_dir->filePath(u"zprava.txt"_s)); });
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    choose(u"ulozitProtokol"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().buttons, MessageButtons::YesNo);
    QVERIFY(m_messages->shown().first().text.startsWith(u"Soubor "_s + QDir::toNativeSeparators(file)));
    QCOMPARE(bytesOf(file), QByteArray("dřívější"));
    QVERIFY(!QFile::exists(m_dir->filePath(u"zprava.txt"_s)));
}

void ResultReportTest::sourceIsTheOpenedDesignWhileItsScheduleStands()
{
    // A newline in the name is shown escaped: it would split the report's line.
    const QString design = m_dir->filePath(u"kotelna\nsever.tuv"_s);
    QVERIFY(writeBytes(design, "termiva-navrh 1\n"
                               "konec periody: 24,0\n"
                               "krok: 0,500\n"
                               "studená voda: 10\n"
                               "výstupní voda: 55\n"
                               "ztráty: 50\n"
                               "začátek ohřevu: 00,00\n"
                               "konec ohřevu: 24,0\n"
                               "rozpis:\n"
                               "00,00;06,00;0\n"
                               "06,00;08,00;400\n"
                               "08,00;24,0;0\n"));
    const auto reportText = [&](const QString& name) {
        onNextDialog([&](QWidget* dialog) {
            onNextDialog([&](QWidget* files) { saveAs(files, m_dir->filePath(name)); });
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        choose(u"ulozitProtokol"_s);
        return pdfText(m_dir->filePath(name));
    };

    // As "termiva FILE" opens it.
    m_shell->openDesignAfterNotice(design);
    m_shell->noticeAccepted();
    QVERIFY(m_messages->shown().isEmpty());
    pressCalculate(*m_shell);
    const QString opened = reportText(u"z-navrhu.pdf"_s);
    QVERIFY2(opened.contains(u"návrh kotelna\\x0asever.tuv"_s), qPrintable(opened));

    // Another schedule in the windows: the file is no longer its source.
    loadPreset(*m_shell, u"1"_s);
    pressCalculate(*m_shell);
    const QString preset = reportText(u"z-predvolby.pdf"_s);
    QVERIFY2(preset.contains(u"předvolba 1"_s), qPrintable(preset));
    QVERIFY(!preset.contains(u"kotelna"_s));
    QVERIFY(m_messages->shown().isEmpty());
}

void ResultReportTest::sourceIsTheBuildingTheRowsWereWorkedOutFrom()
{
    const auto reportText = [&](const QString& name) {
        pressCalculate(*m_shell);
        onNextDialog([&](QWidget* dialog) {
            onNextDialog([&](QWidget* files) { saveAs(files, m_dir->filePath(name)); });
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        choose(u"ulozitProtokol"_s);
        return pdfText(m_dir->filePath(name)).simplified();
    };
    // Použít loads the design into windows made anew: the window is found
    // again each time it is opened.
    Form* demand = nullptr;
    const auto openDemand = [&] {
        showDemandWindow(*m_shell, &m_shell->scheduleWindow());
        demand = m_shell->scheduleWindow().findChild<Form*>(u"DemandWindow"_s);
        QVERIFY(demand);
    };
    const auto typeOver = [&](const QString& field, const QString& text) {
        auto* edit = find<QLineEdit>(demand, field);
        edit->selectAll();
        typeText(edit, text);
    };
    const auto apply = [&] { QTest::mouseClick(find<QPushButton>(demand, u"pouzit"_s), Qt::LeftButton); };

    openDemand();
    typeOver(u"osoby"_s, u"12"_s);
    typeOver(u"byty"_s, u"3"_s);
    apply();
    const QString persons = reportText(u"z-osob.pdf"_s);
    QVERIFY2(persons.contains(u"12 osob po 82 l, 3 byty"_s), qPrintable(persons));

    openDemand();
    find<QRadioButton>(demand, u"podleDavek"_s)->click();
    typeOver(u"davky(3)"_s, u"80"_s);
    // The persons' design is work not saved: asked first, not saved.
    m_messages->answerNext(MessageResult::No);
    apply();
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text, u"Uložit změny v návrhu?"_s);
    m_messages->clear();
    const QString doses = reportText(u"z-davek.pdf"_s);
    QVERIFY2(doses.contains(u"dávky: 80× sprcha"_s), qPrintable(doses));

    // Rows of a preset afterwards are the preset's.
    loadPreset(*m_shell, u"2"_s);
    const QString preset = reportText(u"z-predvolby.pdf"_s);
    QVERIFY2(preset.contains(u"předvolba 2"_s) && !preset.contains(u"sprcha"_s), qPrintable(preset));
    QVERIFY(m_messages->shown().isEmpty());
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
    const auto previous = output::setDocumentPrintHandler([&](const QString& docName, const output::PagePainter& paint) {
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
    output::setDocumentPrintHandler(previous);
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
    const auto previous = output::setDocumentPrintHandler([](const QString&, const output::PagePainter&) { return false; });
    onNextDialog([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    choose(u"tiskProtokolu"_s);
    output::setDocumentPrintHandler(previous);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text,
             u"Protokol nelze vytisknout: není nastavena výchozí tiskárna, nebo tiskárna tisk odmítla."_s);
}

// A caption is bound where it is typed, and the name it proposes stays
// within the 255 bytes a file system takes: "Uložit" is never greyed out.
void ResultReportTest::longCaptionIsBoundedAndItsNameSaves()
{
    QString typed;
    for (int i = 0; i < 240; ++i)
        typed += i % 2 == 0 ? u'ř' : u'a';
    int captionLength = 0;
    qsizetype proposedBytes = 0;
    bool saveEnabled = false;
    onNextDialog([&](QWidget* dialog) {
        onNextDialog([&](QWidget* files) {
            auto* edit = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(edit);
            proposedBytes = edit->text().toUtf8().size();
            QPushButton* save = files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
            saveEnabled = save->isEnabled();
            QTest::mouseClick(save, Qt::LeftButton);
        });
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->selectAll();
        typeText(edit, typed);
        captionLength = static_cast<int>(edit->text().size());
        QTest::keyClick(edit, Qt::Key_Return);
    });
    choose(u"ulozitProtokol"_s);
    QCOMPARE(captionLength, 200);
    QVERIFY2(proposedBytes > 0 && proposedBytes <= 255, qPrintable(QString::number(proposedBytes)));
    QVERIFY(saveEnabled);
    QVERIFY(m_messages->shown().isEmpty());
    const QStringList saved = QDir(m_dir->path()).entryList({u"protokol TUV – ř*.pdf"_s}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(m_shell->resultWindow().findChild<QLineEdit*>(u"Textpopis"_s)->maxLength(), 200);
}

// Saving the report again and again keeps next to nothing: a new file
// dialog each time drew its pictures afresh into Qt's pixmap cache.
void ResultReportTest::savesKeepNoMemory()
{
    const auto save = [&](int i) {
        onNextDialog([&, i](QWidget* dialog) {
            onNextDialog([&, i](QWidget* files) {
                QVERIFY(QTest::qWaitForWindowExposed(files));
                QTest::qWait(20);
                saveAs(files, m_dir->filePath(u"protokol %1.pdf"_s.arg(i % 3)));
            });
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        if (QFile::exists(m_dir->filePath(u"protokol %1.pdf"_s.arg(i % 3))))
            QFile::remove(m_dir->filePath(u"protokol %1.pdf"_s.arg(i % 3)));
        choose(u"ulozitProtokol"_s);
    };
    for (int i = 0; i < 5; ++i)
        save(i);
    const std::size_t before = heapBytesInUse();
    for (int i = 0; i < 30; ++i)
        save(i);
    const std::size_t after = heapBytesInUse();
    QVERIFY(m_messages->shown().isEmpty());
    const double perSave = (static_cast<double>(after) - static_cast<double>(before)) / 30;
    qInfo("%.0f bytes kept per save", perSave);
    QVERIFY2(perSave < 8192, qPrintable(u"%1 bytes kept per save"_s.arg(perSave)));
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ResultReportTest)
#include "result_report_test.moc"
