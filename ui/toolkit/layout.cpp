#include "layout.h"

#include "check_box.h"
#include "form.h"
#include "label.h"
#include "scroll_bar.h"
#include "twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace termiva::ui {
namespace {

// The layouts were drawn for a narrower system face: a caption that would be
// clipped gets a slightly smaller font instead. A check box's caption first
// wraps within the box's height; only what does not fit even so shrinks.
constexpr double smallestPointSize = 6.5;

void fitCaption(QPushButton* button, const QString& text)
{
    constexpr int margin = 8;
    QFont font = button->font();
    while (QFontMetrics(font).horizontalAdvance(text) + margin > button->width() &&
           font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != button->font())
        button->setFont(font);
}

void fitCaption(CheckBox* box)
{
    while (!box->captionFits() && box->font().pointSizeF() > smallestPointSize) {
        QFont font = box->font();
        font.setPointSizeF(font.pointSizeF() - 0.25);
        box->setFont(font);
    }
}

}  // namespace

QWidget* createControl(Form& form, const ControlLayout& entry)
{
    QWidget* control = nullptr;
    switch (entry.kind) {
    case ControlLayout::Kind::Label:
        control = new Label(form.client());
        static_cast<Label*>(control)->setText(entry.text);
        break;
    case ControlLayout::Kind::ScrollBar:
        control = new ScrollBar(form.client());
        break;
    case ControlLayout::Kind::Button:
        control = new QPushButton(entry.text, form.client());
        break;
    case ControlLayout::Kind::CheckBox:
        control = new CheckBox(entry.text, form.client());
        break;
    case ControlLayout::Kind::OptionButton:
        // One of a group: the option buttons that share the window are one choice.
        control = new QRadioButton(entry.text, form.client());
        break;
    case ControlLayout::Kind::TextBox:
        control = new QLineEdit(entry.text, form.client());
        break;
    }
    control->setObjectName(entry.name);
    control->setGeometry(twipsRect(entry.left, entry.top, entry.width, entry.height));
    control->setVisible(entry.visible);
    if (entry.kind == ControlLayout::Kind::Button)
        fitCaption(static_cast<QPushButton*>(control), entry.text);
    else if (entry.kind == ControlLayout::Kind::CheckBox)
        fitCaption(static_cast<CheckBox*>(control));
    // A control placed beyond the window's edge is never seen, so it never
    // takes the focus either: the keys would change it unseen.
    if (!form.client()->rect().intersects(control->geometry()))
        control->setFocusPolicy(Qt::NoFocus);
    if (control->focusPolicy() != Qt::NoFocus)
        form.watchFocusOf(control);
    return control;
}

}  // namespace termiva::ui
