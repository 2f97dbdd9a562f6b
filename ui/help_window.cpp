/*
 * Builds a fixed help page of labels and one button, and fills part of it in a second step. The
 * constructor places the controls and gives two of the labels their final texts; onLoad writes the
 * other three through the pointers the constructor kept. Escape and the button share one way out.
 */
#include "help_window.h"

#include "toolkit/label.h"
#include "toolkit/layout.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace termiva::ui {

HelpWindow::HelpWindow() : Form(u"form5"_s, 7485, 4695)
{
    using Kind = ControlLayout::Kind;
    setWindowTitle(u"Náplň"_s);
    setSizable();
    placeAtTwips(4140, 3075);
    // These three labels are created without text and stay empty until onLoad runs. The cast is
    // unchecked, so the kind asked for has to remain Label.
    m_purpose = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label1"_s, 240, 240, 7095, 615}));
    m_firstWindow = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label2"_s, 240, 960, 6975, 735}));
    m_secondWindow = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label3"_s, 240, 1920, 7095, 975}));
    createControl(*this, {Kind::Label, u"Label5"_s, 240, 3120, 7215, 375,
                          u"Zadávání časových intervalů můžete zpřesnit zmenšením kroku."_s + QString(13, u' ') +
                              u"O programu \\ Nastavení"_s});
    createControl(*this, {Kind::Label, u"Label4"_s, 240, 3600, 7095, 495,
                          u" Moc se omlouvám, ale začátek odběru vody je vždy v 0 hod. Je zapotřebí, pokud se začíná"_s
                          u"   s odběrem později, abyste si přepočítali zadávané časy k počátečnímu času 0."_s});
    auto* leave = static_cast<QPushButton*>(createControl(*this, {Kind::Button, u"Opusť"_s, 5160, 4200, 1215, 375, u"Opusť"_s}));
    connect(leave, &QPushButton::clicked, this, &QWidget::hide);
    // Going through click() means that whatever else is connected to the button also runs on
    // Escape.
    leaveOnEscape([leave] { leave->click(); });
    leave->setFocus();
}

void HelpWindow::onLoad()
{
    m_purpose->setText(u"Program by měl usnadnit návrh zásobníku teplé užitkové vody."_s + QString(60, u' ') +
                       u"Je v souladu s ČSN 06 0320-ohřívání užitkové vody-Navrhování a projektování."_s);
    m_firstWindow->setText(u"V prvním okně zadejte časovou periodu odběru TUV (např. doba směny 8h). Dále zadávejte "
                           u"začátek a konec jednotlivých odběrů a jejich objemy v litrech."_s);
    m_secondWindow->setText(u"Ve druhém okně změňte nevyhovující hodnoty včetně doby, po kterou bude zásobník vyhříván."_s);
}

}  // namespace termiva::ui
