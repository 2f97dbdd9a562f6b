/*
 * Exercises the window toolkit on small windows built inside the tests, without the program's
 * shell. Two helper forms carry the controls and record what their handlers see, one in counters
 * and the other in a list of steps. Tests send mouse, key and wheel events or call the controls
 * directly, then compare that record, because the order of effects matters as much as the final
 * value: focus before an arrow's move, a typed value before the action that follows it. Where a
 * message box may open, a MessageRecorder is created first and answers in the user's place.
 */
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/form_slot.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/printing.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/twips.h"
#include "toolkit/typed_entry.h"
#include "ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {
namespace {

// A window with two bars and a box, counting what its handlers see.
class ProbeForm : public Form {
public:
    // Sizes are in twips. The static_casts are unchecked, so the class named in a cast has to
    // match the Kind in its layout entry.
    ProbeForm() : Form(u"probe"_s, 3000, 2000)
    {
        first = static_cast<ScrollBar*>(createControl(*this, {ControlLayout::Kind::ScrollBar, u"bar(1)"_s, 100, 100, 255, 375}));
        second = static_cast<ScrollBar*>(createControl(*this, {ControlLayout::Kind::ScrollBar, u"bar(2)"_s, 600, 100, 255, 375}));
        box = static_cast<QCheckBox*>(createControl(*this, {ControlLayout::Kind::CheckBox, u"box"_s, 1200, 100, 1000, 375, u"box"_s}));
        connect(first, &ScrollBar::gotFocus, this, [this] { ++firstFocus; });
        connect(second, &ScrollBar::gotFocus, this, [this] { ++secondFocus; });
    }
    // Counts onLoad() calls, which lets the slot test tell a form that was kept from one loaded
    // again.
    int loads = 0;
    int firstFocus = 0;
    int secondFocus = 0;
    ScrollBar* first = nullptr;
    ScrollBar* second = nullptr;
    QCheckBox* box = nullptr;

protected:
    void onLoad() override { ++loads; }
};

// A window with a value typed over its label, and controls beside it that
// note in `steps` what they do, after the value applied.
class TypingForm : public Form {
public:
    // The edit over the label comes from TypedEntry::attach(), which is given a function that
    // reads the typed text and another that applies the value. Controls are laid out in a row so
    // that each can be clicked without touching its neighbour.
    TypingForm() : Form(u"typing"_s, 5000, 2000)
    {
        auto make = [this](const ControlLayout& entry) { return createControl(*this, entry); };
        bar = static_cast<ScrollBar*>(make({ControlLayout::Kind::ScrollBar, u"bar"_s, 100, 100, 255, 375}));
        label = static_cast<Label*>(make({ControlLayout::Kind::Label, u"value"_s, 480, 100, 600, 255, u"0"_s}));
        other = static_cast<ScrollBar*>(make({ControlLayout::Kind::ScrollBar, u"other"_s, 1300, 100, 255, 375}));
        button = static_cast<QPushButton*>(make({ControlLayout::Kind::Button, u"button"_s, 1800, 100, 1200, 420, u"Výpočet"_s}));
        box = static_cast<QCheckBox*>(make({ControlLayout::Kind::CheckBox, u"box"_s, 3200, 100, 1500, 375, u"Konec"_s}));
        bar->setLimits(0, 100);
        TypedEntry::attach(
            bar, label,
            [](const QString& typed) -> std::variant<int, QString> {
                // toInt() returns 0 for text it cannot read, so the flag is what tells "0" from
                // "7x". An int in the variant accepts the entry; a QString refuses it and is the
                // message to show.
                bool number = false;
                const int value = typed.toInt(&number);
                return number ? std::variant<int, QString>(value) : u"„%1“ není číslo."_s.arg(typed);
            },
            [this](int value) {
                // The label and the step are written before the optional message, so a test with a
                // message still finds "applied 7" recorded.
                label->setText(QString::number(value));
                steps << u"applied %1"_s.arg(value);
                if (messageOnApply)
                    showMessage(this, u"Je zde časová prodleva a nebude požadavek na vodu?"_s);
            });
        connect(button, &QPushButton::clicked, this, [this] { steps << u"button"_s; });
        connect(box, &QCheckBox::clicked, this, [this] { steps << u"box"_s; });
        connect(other, &ScrollBar::gotFocus, this, [this] { steps << u"other bar"_s; });
        // A shortcut works in a window once its action has been added to it, hence addAction()
        // below.
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        addAction(shortcut);
        connect(shortcut, &QAction::triggered, this, [this] { steps << u"shortcut"_s; });
    }

    // Searched for on each call, so it gives null while no edit exists. editOpen() also asks for
    // visibility, so an edit that remains but is hidden counts as closed.
    QLineEdit* edit() const { return findChild<QLineEdit*>(u"typedValue"_s); }
    bool editOpen() const { return edit() && edit()->isVisible(); }
    // A double click on the value, then the text typed over it, no Enter.
    void typeOver(const QString& text)
    {
        // The double click has to come first: it opens the edit that the next line looks up and
        // types into.
        QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
        QTest::keyClicks(edit(), text);
    }
    // A click as the window system hands it to the window: before any
    // control sees it.
    void clickOn(QWidget* control)
    {
        // windowHandle() is null until the window has been created, so a form must be shown before
        // this is used. The control's centre is mapped to window coordinates because the event
        // goes to the window.
        QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, control->mapTo(this, control->rect().center()));
    }

    ScrollBar* bar = nullptr;
    Label* label = nullptr;
    ScrollBar* other = nullptr;
    QPushButton* button = nullptr;
    QCheckBox* box = nullptr;
    QStringList steps;
    // Makes applying a value open a message, for the test of a click interrupted by a box.
    bool messageOnApply = false;
};

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void twipsAreFifteenToAPixel()
    {
        // 1440 / 15 = 96. Results go to the nearest pixel: 2000 / 15 = 133,3 gives the height 133
        // below, and 100 / 15 = 6,7 gives the bars' offset 7.
        QCOMPARE(twips(1440), 96);
        QCOMPARE(twipsRect(120, 240, 2535, 255), QRect(8, 16, 169, 17));
        ProbeForm form;
        QCOMPARE(form.size(), QSize(200, 133));
        QCOMPARE(form.first->geometry(), QRect(7, 7, 17, 25));
    }

    void changeFiresWhenALimitMovesTheValue()
    {
        ScrollBar bar;
        bar.setLimits(0, 48);
        // Set before the handler is connected, so `seen` starts empty and holds just the moves
        // caused by limits.
        bar.setValue(10);
        QList<int> seen;
        connect(&bar, &ScrollBar::changed, this, [&] { seen << bar.value(); });
        bar.setMin(20);  // the value is raised, and the change is seen at once
        QCOMPARE(seen, QList<int>{20});
        bar.setMax(40);  // nothing moves: no change
        QCOMPARE(seen, QList<int>{20});
        // With min 20 and max 15 the range is 15 to 20, so the value 20 already fits and no change
        // is reported.
        bar.setMax(15);  // min above max: the value lies between them
        QCOMPARE(bar.value(), 20);
        // Both limits move in one call and the value goes from 20 to 30 with a single change.
        bar.setLimits(30, 35);
        QCOMPARE(seen, (QList<int>{20, 30}));
    }

    void changeHandlersReenter()
    {
        // A handler that moves its own bar's limit runs again inside itself.
        ScrollBar bar;
        bar.setLimits(0, 100);
        QList<int> depthAtValue;
        int depth = 0;
        connect(&bar, &ScrollBar::changed, this, [&] {
            ++depth;
            // Depth and value are packed into one number and noted on the way in. 5 gives 1005;
            // raising min to 15 moves the value and calls the handler again inside itself, giving
            // 2015, and so on until 55 at depth 6, where the condition fails and the calls unwind.
            depthAtValue << depth * 1000 + bar.value();
            if (bar.value() < 50)
                bar.setMin(bar.value() + 10);
            --depth;
        });
        bar.setValue(5);
        QCOMPARE(depthAtValue, (QList<int>{1005, 2015, 3025, 4035, 5045, 6055}));
    }

    void reversedLimitsRunTheOtherWay()
    {
        ProbeForm form;
        // Min 10 and max 0: the lower arrow still heads for max, which here means 5 down to 4.
        form.first->setLimits(10, 0);
        form.first->setValue(5);
        clickArrow(form.first, true);  // the lower arrow moves toward max
        QCOMPARE(form.first->value(), 4);
    }

    void gotFocusExactlyOnceFromProgramClickAndTab()
    {
        ProbeForm form;
        form.show();  // offscreen: shown, never activated
        form.moveFocus(form.first);
        // Repeated on purpose: moving the focus to where it already is must not count as getting
        // it.
        form.moveFocus(form.first);
        QCOMPARE(form.firstFocus, 1);
        QTest::mousePress(form.first, Qt::LeftButton);
        QCOMPARE(form.firstFocus, 1);  // it has the focus already
        QTest::mousePress(form.second, Qt::LeftButton);
        QCOMPARE(form.secondFocus, 1);
        // The box takes the focus away, so the next press on the second bar is a real arrival and
        // counts.
        QTest::mousePress(form.box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(form.second, Qt::LeftButton);
        QCOMPARE(form.secondFocus, 2);  // focus came back from the box
        form.moveFocus(form.first);
        // Tab goes from the first bar to the second, the third arrival there. The first bar had
        // two, both from moveFocus().
        QTest::keyClick(form.first, Qt::Key_Tab);
        QCOMPARE(form.focusedControl(), form.second);
        QCOMPARE(form.secondFocus, 3);
        QCOMPARE(form.firstFocus, 2);
    }

    void gotFocusRunsBeforeTheArrowMoves()
    {
        ProbeForm form;
        form.show();
        QList<QString> events;
        // Each entry notes the bar's value at that moment, so "focus@0" shows that the focus
        // handler ran while the arrow had not yet moved the bar.
        connect(form.second, &ScrollBar::gotFocus, this, [&] { events << u"focus@"_s + QString::number(form.second->value()); });
        connect(form.second, &ScrollBar::changed, this, [&] { events << u"change@"_s + QString::number(form.second->value()); });
        // Three pixels above the bottom edge, in the middle of the width, lies on the lower arrow.
        QTest::mouseClick(form.second, Qt::LeftButton, {}, QPoint(form.second->width() / 2, form.second->height() - 3));
        QCOMPARE(events, (QList<QString>{u"focus@0"_s, u"change@1"_s}));
    }

    void keysAndWheelFollowTheArrows_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("key");  // 0: the wheel, turned by wheelSteps
        QTest::addColumn<int>("wheelSteps");
        QTest::addColumn<int>("expected");
        // From 5 in 0..10 (reversed: min 10, max 0): toward the lower arrow
        // is toward max.
        QTest::newRow("Down") << false << int(Qt::Key_Down) << 0 << 6;
        QTest::newRow("Up") << false << int(Qt::Key_Up) << 0 << 4;
        // The page keys move by one, just as the arrows do: 5 to 4, not a larger jump.
        QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << 0 << 6;
        QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << 0 << 4;
        // 120 is one notch of an ordinary wheel in Qt's units; a negative angle is a turn toward
        // the user.
        QTest::newRow("wheel toward the user") << false << 0 << -120 << 6;
        QTest::newRow("wheel away") << false << 0 << 120 << 4;
        QTest::newRow("reversed Down") << true << int(Qt::Key_Down) << 0 << 4;
        QTest::newRow("reversed Up") << true << int(Qt::Key_Up) << 0 << 6;
        QTest::newRow("reversed wheel toward the user") << true << 0 << -120 << 4;
    }

    void keysAndWheelFollowTheArrows()
    {
        QFETCH(bool, reversed);
        QFETCH(int, key);
        QFETCH(int, wheelSteps);
        QFETCH(int, expected);
        ProbeForm form;
        form.show();
        // Limits are set before the value so that 5 is placed within the range under test.
        form.first->setLimits(reversed ? 10 : 0, reversed ? 0 : 10);
        form.first->setValue(5);
        form.moveFocus(form.first);
        if (key) {
            QTest::keyClick(form.first, Qt::Key(key));
        } else {
            const QPointF inside(5, 5);
            // Built by hand with the pixel delta left empty, so the bar has the angle alone to go
            // by. sendEvent() delivers it before returning, and the value can be read at once.
            QWheelEvent wheel(inside, form.first->mapToGlobal(inside), {}, QPoint(0, wheelSteps), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(form.first, &wheel);
        }
        QCOMPARE(form.first->value(), expected);
    }

    void aBoxOpenedInsideAnArrowClickLetsTheBarGo()
    {
        // The release goes to the box, not the bar: without letting the bar go
        // its auto-repeat would step on behind the box.
        ProbeForm form;
        form.show();
        MessageRecorder recorder;
        connect(form.first, &ScrollBar::changed, this, [&] { showMessage(&form, u"Pozor"_s); });
        // Pressed and not released, as when a finger is still on the button; an auto-repeat left
        // running would have the whole wait below to show itself.
        QTest::mousePress(form.first, Qt::LeftButton, {}, QPoint(form.first->width() / 2, form.first->height() - 3));
        QTest::qWait(800);  // past the first repeat
        QCOMPARE(form.first->value(), 1);
        QCOMPARE(recorder.shown().size(), 1);
    }

    void aFocusMovedInsideAnArrowClickLetsTheBarGo()
    {
        ProbeForm form;
        form.show();
        // The handler gives the focus to the other bar while the first one's arrow is still held
        // down. One step, not several, shows that the hold ended there.
        connect(form.first, &ScrollBar::changed, this, [&] { form.moveFocus(form.second); });
        QTest::mousePress(form.first, Qt::LeftButton, {}, QPoint(form.first->width() / 2, form.first->height() - 3));
        QTest::qWait(800);
        QCOMPARE(form.first->value(), 1);
        QCOMPARE(form.focusedControl(), form.second);
    }

    void rightButtonOnABarDoesNothing()
    {
        ProbeForm form;
        form.show();
        int rightPresses = 0;
        connect(&form, &Form::rightButtonPressed, this, [&] { ++rightPresses; });
        // The focus is parked on the box so that a bar taking it on a right click would raise
        // firstFocus.
        form.moveFocus(form.box);
        QTest::mouseClick(form.first, Qt::RightButton, {}, QPoint(form.first->width() / 2, form.first->height() - 3));
        QCOMPARE(form.first->value(), 0);
        QCOMPARE(form.firstFocus, 0);
        QCOMPARE(rightPresses, 0);
        // With this policy no context menu opens on the bar, and the request is not handed on to
        // its parent either.
        QCOMPARE(form.first->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void aControlBeyondTheEdgeNeverTakesTheFocus()
    {
        ProbeForm form;  // 3000 × 2000 twips
        // The form is 133 pixels high. A top of 2100 twips is pixel 140, wholly below the edge;
        // 1900 is pixel 127, so the second bar still shows its upper few pixels.
        auto* beyond = createControl(form, {ControlLayout::Kind::ScrollBar, u"beyond"_s, 100, 2100, 255, 375});
        auto* edge = createControl(form, {ControlLayout::Kind::ScrollBar, u"edge"_s, 1000, 1900, 255, 375});
        QCOMPARE(beyond->focusPolicy(), Qt::NoFocus);
        QCOMPARE(edge->focusPolicy(), Qt::TabFocus);  // partly seen, partly reachable
    }

    void aFocusedBarIsMarked()
    {
        ProbeForm form;
        form.show();
        // The box takes the focus first, so the first picture shows the bar unmarked.
        form.moveFocus(form.box);
        const QImage plain = form.first->grab().toImage();
        form.moveFocus(form.first);
        const QImage marked = form.first->grab().toImage();
        QCOMPARE(marked.size(), plain.size());
        auto highlighted = [&](const QImage& image) {
            // Counts the pixels of exactly the palette's highlight colour: none without the focus,
            // more than 20 with it. The lower bound leaves the shape of the mark open.
            const QRgb mark = form.first->palette().color(QPalette::Highlight).rgb();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == mark;
            return count;
        };
        QCOMPARE(highlighted(plain), 0);
        QVERIFY(highlighted(marked) > 20);
        // The mark is drawn within the bar; getting the focus must not move or resize it.
        QCOMPARE(form.first->geometry(), QRect(7, 7, 17, 25));
    }

    void aLongCheckBoxCaptionWrapsBeforeItShrinks()
    {
        ProbeForm form;
        // 975 twips are 65 pixels, too narrow for the caption in one line.
        auto* box = static_cast<CheckBox*>(createControl(
            form, {ControlLayout::Kind::CheckBox, u"konec"_s, 0, 0, 975, 375, u"Konec intervalů"_s}));
        QVERIFY(box->captionFits());
        QVERIFY(box->font().pointSizeF() >= 7.5);
        // On one line the text would overflow, so a caption that fits at 7,5 points or more can do
        // so just by wrapping.
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->text()) > box->captionRect().width());
    }

    void aBackdropKeepsATransparentLabelsTextLegible()
    {
        QWidget area;
        area.resize(200, 40);
        auto* behind = new Label(&area);
        behind->setGeometry(0, 0, 200, 40);
        behind->setText(u"WWWWWWWWWWWWWWWWWWWW"_s);
        auto* prompt = new Label(&area);
        prompt->setGeometry(0, 0, 200, 40);
        prompt->setText(u"Zadej"_s);
        prompt->setBackColor(colors::white());
        // The reference picture is taken with the label behind hidden, then that label is shown
        // again for the second picture. At this point the prompt is still opaque on white.
        const QImage alone = [&] { behind->hide(); QImage image = area.grab().toImage(); behind->show(); return image; }();
        prompt->setTransparent(true);
        prompt->setTextBackdrop(true);
        const QImage over = area.grab().toImage();
        // The flags have to be those the label lays its text out with, or the rectangle would
        // cover something other than the words compared.
        const QRect where = prompt->fontMetrics().boundingRect(prompt->contentsRect(),
                                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, u"Zadej"_s);
        QCOMPARE(over.copy(where), alone.copy(where));  // the text reads as on its own
        QVERIFY(over != alone);                         // the rest shows through
    }

    void rightButtonOnTheSurfaceOnly()
    {
        ProbeForm form;
        int rightPresses = 0;
        connect(&form, &Form::rightButtonPressed, this, [&] { ++rightPresses; });
        auto* label = static_cast<Label*>(createControl(form, {ControlLayout::Kind::Label, u"label"_s, 100, 1000, 1000, 255, u"x"_s}));
        // A point clear of the bars, the box and the label, so the press lands on the form's
        // surface itself.
        QTest::mousePress(form.client(), Qt::RightButton, {}, QPoint(150, 100));
        QCOMPARE(rightPresses, 1);
        QTest::mousePress(label, Qt::RightButton);
        QCOMPARE(rightPresses, 1);  // a control takes its own presses
        QTest::mousePress(form.client(), Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(rightPresses, 1);
        label->setTransparent(true);  // what shows through a transparent label takes the press
        QTest::mousePress(label, Qt::RightButton);
        QCOMPARE(rightPresses, 1);
    }

    void slotLoadsOnceAndUnloadsOnClose()
    {
        int unloads = 0;
        int created = 0;
        // The slot is given a function that makes the form and one to call when it unloads. The
        // two counters tell reuse from re-creation.
        FormSlot<ProbeForm> slot([&] { ++created; return new ProbeForm; }, [&] { ++unloads; });
        QVERIFY(!slot.isLoaded());
        // This reference belongs to the first form. After close() the test asks the slot again
        // instead of using it, since the slot then holds another form.
        ProbeForm& form = slot.get();  // touching a control loads, hidden
        QCOMPARE(form.loads, 1);
        QVERIFY(!form.isVisible());
        form.first->setValue(7);
        slot.show();
        // A second show() must neither create nor load again; the 7 set before the first one is
        // still there.
        slot.show();
        QCOMPARE(created, 1);
        QCOMPARE(slot.get().loads, 1);
        QCOMPARE(slot.get().first->value(), 7);
        slot.get().hide();
        QCOMPARE(slot.get().first->value(), 7);  // hidden keeps its state
        slot.get().close();
        QVERIFY(!slot.isLoaded());
        QCOMPARE(unloads, 1);
        // Asking for the form after the close creates the second one, so this line must come
        // before the count of two is checked.
        QCOMPARE(slot.get().first->value(), 0);  // loaded afresh from the layout
        QCOMPARE(created, 2);
    }

    void messagesShowTheApplicationTitleByDefault()
    {
        MessageRecorder recorder;
        // One answer is queued for two messages: the first returns Yes, and the second, which
        // offers OK alone, returns Ok without one.
        recorder.answerNext(MessageResult::Yes);
        QCOMPARE(showMessage(nullptr, u"Otázka?"_s, MessageButtons::YesNo), MessageResult::Yes);
        QCOMPARE(showMessage(nullptr, u"Pozor"_s, MessageButtons::Ok, u"info"_s), MessageResult::Ok);
        QCOMPARE(recorder.shown()[0].title, u"Termiva"_s);
        QCOMPARE(recorder.shown()[1].title, u"info"_s);
        beep();
        QCOMPARE(recorder.beeps(), 1);
    }

    void printedTextBoxShowsItsTextAlone()
    {
        QWidget area;
        area.resize(200, 40);
        auto* box = new QLineEdit(u"Graf 1"_s, &area);
        box->setGeometry(10, 10, 180, 20);
        box->setFrame(false);
        // The box must be shown, focused and have text selected, so that there is a highlight for
        // printing to leave out.
        area.show();
        box->setFocus();
        box->selectAll();
        const QColor highlight = box->palette().color(QPalette::Highlight);
        auto count = [](const QImage& image, auto match) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += match(image.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        auto isHighlight = [&](const QColor& c) { return c.rgb() == highlight.rgb(); };
        // Grey below 100 is dark enough to be text and not background.
        auto isInk = [](const QColor& c) { return qGray(c.rgb()) < 100; };
        // Checked first, because finding no highlight in print proves something just when the
        // screen does show one.
        QVERIFY(count(area.grab().toImage(), isHighlight) > 100);  // the screen shows the selection

        QImage printed(area.size(), QImage::Format_RGB32);
        printed.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&printed);
            renderScaledToFit(&area, painter);
        }
        QCOMPARE(count(printed, isHighlight), 0);
        QVERIFY(count(printed, isInk) > 20);  // the text itself
        // The box is as it was.
        QCOMPARE(box->selectedText(), u"Graf 1"_s);
        QVERIFY(!box->isReadOnly());
        // The attribute marks a widget with a palette of its own. It would stay set if colours
        // changed for printing were not fully taken back.
        QVERIFY(!box->testAttribute(Qt::WA_SetPalette));
        QCOMPARE(count(area.grab().toImage(), isHighlight) > 100, true);
    }

    // The window takes the ready pictures; each must be its SVG's drawing.
    void picturesRenderedByTheBuildAreTheirSources_data()
    {
        QTest::addColumn<QString>("pixels");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tank") << u":/pictures/tank.argb32"_s << u":/pictures/tank.svg"_s << QSize(159, 262);
        QTest::newRow("icon 16") << u":/pictures/icon-16.argb32"_s << u":/icons/termiva-16.svg"_s << QSize(16, 16);
        QTest::newRow("icon 32") << u":/pictures/icon-32.argb32"_s << u":/icons/termiva.svg"_s << QSize(32, 32);
    }
    void picturesRenderedByTheBuildAreTheirSources()
    {
        QFETCH(QString, pixels);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        // The pictures are looked up as resources, so they have to be registered before the
        // existence check.
        registerAssets();
        QVERIFY(QFile::exists(pixels));
        // Of the size and storage the window takes, or it would draw the SVG.
        const QResource ready(pixels);
        // Four bytes a pixel: the tank needs 159 × 262 × 4 = 166632 bytes.
        QCOMPARE(ready.size(), qint64(size.width()) * size.height() * 4);
        QCOMPARE(ready.compressionAlgorithm(), QResource::NoCompression);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, and the drawing leaves some pixels untouched, so it
        // is cleared before painting.
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            QSvgRenderer(source).render(&painter);
        }
        // The width tells the rows apart: 159 is the tank, the others are icons asked for at their
        // own size and a pixel ratio of 1. The comparison is exact, pixel by pixel.
        const QImage shown = size.width() == 159 ? tankPicture(1).toImage()
                                                 : applicationIcon().pixmap(size, 1.0).toImage();
        QCOMPARE(shown.convertToFormat(drawn.format()), drawn);
    }

    void tankIsDrawnAnewForASharperScreen()
    {
        // At a ratio of 2 both sides double: 2 × 159 = 318 and 2 × 262 = 524.
        QCOMPARE(tankPicture(2).size(), QSize(318, 524));
    }

    // Each row gives an action taken while "7" stands in the open edit, and the steps it must
    // leave in order. Actions that lead away apply the value first; a click into the edit and
    // Escape apply nothing.
    void typedValueGoesBeforeTheNextAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("button") << u"button"_s << QStringList{u"applied 7"_s, u"button"_s};
        QTest::newRow("check box") << u"box"_s << QStringList{u"applied 7"_s, u"box"_s};
        QTest::newRow("another bar") << u"other"_s << QStringList{u"applied 7"_s, u"other bar"_s};
        QTest::newRow("the window's surface") << u"surface"_s << QStringList{u"applied 7"_s};
        QTest::newRow("shortcut") << u"shortcut"_s << QStringList{u"applied 7"_s, u"shortcut"_s};
        QTest::newRow("tab") << u"tab"_s << QStringList{u"applied 7"_s, u"other bar"_s};
        QTest::newRow("another window") << u"window"_s << QStringList{u"applied 7"_s};
        QTest::newRow("a click into the edit") << u"edit"_s << QStringList();
        QTest::newRow("escape") << u"escape"_s << QStringList();
    }

    void typedValueGoesBeforeTheNextAction()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, steps);
        MessageRecorder messages;
        TypingForm form;
        TypingForm elsewhere;
        // Put beside the first form with a gap of 20 pixels, so a click meant for one cannot land
        // on the other.
        elsewhere.move(form.width() + 20, 0);
        elsewhere.show();
        form.show();
        form.activateWindow();
        // Keys and shortcuts need an active window; typing before that could go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.typeOver(u"7"_s);
        QVERIFY(form.editOpen());
        if (action == u"surface"_s)
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(form.width() / 2, form.height() - 5));
        else if (action == u"shortcut"_s)
            QTest::keyClick(form.edit(), Qt::Key_K, Qt::ControlModifier);
        else if (action == u"tab"_s)
            QTest::keyClick(form.edit(), Qt::Key_Tab);
        else if (action == u"window"_s)
            elsewhere.clickOn(elsewhere.label);
        else if (action == u"edit"_s)
            form.clickOn(form.edit());
        else if (action == u"escape"_s)
            QTest::keyClick(form.edit(), Qt::Key_Escape);
        else
            form.clickOn(form.findChild<QWidget*>(action));
        QCOMPARE(form.steps, steps);
        QCOMPARE(form.label->text(), steps.isEmpty() ? u"0"_s : u"7"_s);
        // Escape closes the edit and drops the text, while a click into it leaves it open with
        // nothing applied yet.
        QCOMPARE(form.editOpen(), action == u"edit"_s);
        QVERIFY(messages.shown().isEmpty());
        // The click on the other window applies the value in this form and must leave no step in
        // the form clicked.
        QVERIFY(elsewhere.steps.isEmpty());
    }

    void aRefusedValueStopsTheAction()
    {
        MessageRecorder messages;
        TypingForm form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.typeOver(u"7x"_s);
        form.clickOn(form.button);
        // The click above was refused and left the edit open, so the shortcut meets the same text
        // and is refused too: two messages and no step.
        QTest::keyClick(form.edit(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(messages.shown().size(), 2);
        QCOMPARE(messages.shown()[0].text, u"„7x“ není číslo."_s);
        QVERIFY(form.steps.isEmpty());
        // Left open with the text selected, for correcting.
        QVERIFY(form.editOpen());
        QCOMPARE(form.edit()->selectedText(), u"7x"_s);
        // Typed over the selection, so the text becomes "8" and not "7x8"; the next click then
        // goes through.
        QTest::keyClicks(form.edit(), u"8"_s);
        form.clickOn(form.button);
        QCOMPARE(form.steps, (QStringList{u"applied 8"_s, u"button"_s}));
    }

    void aMessageWhileTheValueIsTakenEndsTheClick()
    {
        // The box took the click's release: the button is not left pressed,
        // nor pressed behind the user's back.
        MessageRecorder messages;
        TypingForm form;
        form.messageOnApply = true;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.typeOver(u"7"_s);
        form.clickOn(form.button);
        QCOMPARE(form.steps, QStringList{u"applied 7"_s});
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(!form.button->isDown());
        // The value was taken by the first click and the edit is closed, so this click presses the
        // button without applying 7 again.
        form.clickOn(form.button);
        QCOMPARE(form.steps, (QStringList{u"applied 7"_s, u"button"_s}));
    }

    void printGoesToTheInstalledHandler()
    {
        QWidget area;
        QWidget* printed = nullptr;
        // The handler is shared by the whole process, so the previous one is kept and put back at
        // the end. This lambda refers to a local variable and must not stay installed after the
        // test.
        const PrintHandler before = setPrintHandler([&](QWidget* a) {
            printed = a;
            return true;
        });
        QVERIFY(printArea(&area));
        QCOMPARE(printed, &area);
        // Nothing installed: nothing can print, and the caller says so.
        setPrintHandler({});
        QVERIFY(!printArea(&area));
        setPrintHandler(before);
    }
};

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ToolkitTest)
#include "toolkit_test.moc"
