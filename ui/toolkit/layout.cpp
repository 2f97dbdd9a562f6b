#include "layout.h"

#include "form.h"
#include "label.h"
#include "scroll_bar.h"
#include "twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace termiva::ui {
namespace {

// The layouts were drawn for a narrower system face: a caption that would be
// clipped in its button or box gets a slightly smaller font instead.
void fitCaption(QWidget* control, const QString& text, int margin)
{
    QFont font = control->font();
    constexpr double smallest = 6.5;
    while (QFontMetrics(font).horizontalAdvance(text) + margin > control->width() && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != control->font())
        control->setFont(font);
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
        control = new QCheckBox(entry.text, form.client());
        break;
    case ControlLayout::Kind::TextBox:
        control = new QLineEdit(entry.text, form.client());
        break;
    }
    control->setObjectName(entry.name);
    control->setGeometry(twipsRect(entry.left, entry.top, entry.width, entry.height));
    control->setVisible(entry.visible);
    if (entry.kind == ControlLayout::Kind::Button)
        fitCaption(control, entry.text, 8);
    else if (entry.kind == ControlLayout::Kind::CheckBox)
        fitCaption(control, entry.text, 20);
    if (control->focusPolicy() != Qt::NoFocus)
        form.watchFocusOf(control);
    return control;
}

}  // namespace termiva::ui
