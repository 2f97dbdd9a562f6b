/*
 * Shows a notice with two buttons and a contact text whose size is not known beforehand, and
 * passes the user's answer to the shell. The constructor creates the controls first and connects
 * them second, since connectEvents uses the button pointers that createControls finds by name.
 * contactBlockPlace works from the text and the font alone, so it can be called without a window.
 */
#include "notice_window.h"

#include "shell.h"
#include "toolkit/build_settings.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

const QColor background(162, 172, 185);
const QColor darkBlue(0, 0, 192);

// In twips and repeated from the layout table in createControls, so the two change together:
// buttonsRight is 2640 + 1455 and headingBottom is 1680 + 255.
constexpr int clientWidth = 5925;
constexpr int clientHeight = 3030;
constexpr int contactLeft = 4440;
constexpr int contactTop = 2160;
constexpr int margin = 60;            // twips kept clear around the block
constexpr int buttonsTop = 2640;      // the row of Command1 and Command2
constexpr int buttonsRight = 4095;    // right edge of Command2
constexpr int headingBottom = 1935;   // Label2, "Připomínky zašlete na adresu:"
constexpr int textLeft = 480;         // Label1, the notice

}  // namespace

QRect NoticeWindow::contactBlockPlace(const QString& text, const QFontMetrics& metrics)
{
    // Each line stays whole: a telephone number or an address broken in
    // two reads wrong.
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The font is measured in pixels and the layout is in twips; the 4 and 2 spare pixels are
    // added before converting.
    const int needWidth = qRound((widest + 4) * twipsPerPixel);
    const int needHeight = qRound((static_cast<int>(lines.size()) * metrics.lineSpacing() + 2) * twipsPerPixel);

    // As laid out while the lines fit there; wider lines reach left, the
    // block standing above the buttons when it is short enough for that.
    int width = std::max(1215, needWidth);
    int height = std::max(855, needHeight);
    int top = contactTop;
    int left = std::min(contactLeft, clientWidth - margin - width);
    // The block would run into the buttons' columns. With needWidth 2000 and needHeight 500, left
    // is 5925 - 60 - 2000 = 3865, below 4155, and aboveButtons is 2640 - 60 - 500 = 2080; the
    // block then ends at 2580, just within the limit, and goes above the buttons.
    if (left < buttonsRight + margin) {
        const int aboveButtons = std::max(headingBottom + margin, std::min(contactTop, buttonsTop - margin - needHeight));
        if (aboveButtons + needHeight <= buttonsTop - margin) {
            top = aboveButtons;
            height = needHeight;
            left = std::max(left, textLeft);
        } else {
            // Too tall to stand above them, the block keeps to the right of the buttons, where
            // 5925 - 60 - 4155 leaves at most 1710 twips of width.
            left = buttonsRight + margin;
        }
    }
    // A tall block moves up to keep the bottom margin, but not over the heading: a height of 900
    // starts at 2070, one of 1000 at 1995.
    top = std::min(top, std::max(headingBottom + margin, clientHeight - margin - height));
    width = std::min(width, clientWidth - margin - left);
    return twipsRect(left, top, width, std::min(height, clientHeight - top));
}

NoticeWindow::NoticeWindow(Shell& shell) : Form(u"Form4"_s, clientWidth, clientHeight), m_shell(shell)
{
    setWindowTitle(u"Kontakt"_s);
    setSizable();
    placeAtTwips(4230, 7395);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    createControls();
    connectEvents();
}

void NoticeWindow::createControls()
{
    using Kind = ControlLayout::Kind;
    const QString thanks = u"Děkuji, že jste se rozhodli použít mého programu."_s + QString(131, u' ') +
                           u"Autor neručí za  chyby  způsobené  používáním tohoto programu."_s;
    const ControlLayout layout[] = {
        {Kind::Label, u"Label1"_s, 480, 480, 4815, 855, thanks},
        {Kind::Label, u"Label2"_s, 3240, 1680, 2535, 255, u"Připomínky zašlete na adresu:"_s},
        {Kind::Label, u"Label3"_s, 4440, 2160, 1215, 855, QString::fromUtf16(TERMIVA_CONTACT_BLOCK)},
        {Kind::Button, u"Command1"_s, 1200, 2640, 1335, 375, u"Beru na vědomí"_s},
        {Kind::Button, u"Command2"_s, 2640, 2640, 1455, 375, u"Neberu na vědomí"_s},
    };
    for (const ControlLayout& entry : layout) {
        QWidget* control = createControl(*this, entry);
        if (auto* label = qobject_cast<Label*>(control))
            label->setBackColor(background);
    }
    auto* contact = client()->findChild<Label*>(u"Label3"_s);
    // Wrapping is off so that the label breaks lines just where contactBlockPlace split them.
    contact->setWordWrap(false);
    contact->setGeometry(contactBlockPlace(contact->text(), contact->fontMetrics()));

    auto* label2 = client()->findChild<Label*>(u"Label2"_s);
    QPalette palette = label2->palette();
    palette.setColor(QPalette::WindowText, darkBlue);
    label2->setPalette(palette);

    m_accept = client()->findChild<QPushButton*>(u"Command1"_s);
    m_decline = client()->findChild<QPushButton*>(u"Command2"_s);
    setTabOrder(m_accept, m_decline);
    m_accept->setDefault(true);
    m_accept->setFocus();
}

void NoticeWindow::connectEvents()
{
    connect(m_accept, &QPushButton::clicked, this, &NoticeWindow::onAccept);
    connect(m_decline, &QPushButton::clicked, this, [this] { m_shell.endAfterAsking(this); });
}

void NoticeWindow::onAccept()
{
    m_shell.showScheduleWindow();
    hide();
    m_shell.noticeAccepted();
}

}  // namespace termiva::ui
