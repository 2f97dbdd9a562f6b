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

QWidget* createControl(Form& form, const ControlSpec& spec)
{
    QWidget* control = nullptr;
    switch (spec.kind) {
    case ControlSpec::Kind::Label:
        control = new Label(form.client());
        static_cast<Label*>(control)->setText(spec.text);
        break;
    case ControlSpec::Kind::ScrollBar:
        control = new ScrollBar(form.client());
        break;
    case ControlSpec::Kind::Button:
        control = new QPushButton(spec.text, form.client());
        break;
    case ControlSpec::Kind::CheckBox:
        control = new QCheckBox(spec.text, form.client());
        break;
    case ControlSpec::Kind::TextBox:
        control = new QLineEdit(spec.text, form.client());
        break;
    }
    control->setObjectName(spec.name);
    control->setGeometry(twipsRect(spec.left, spec.top, spec.width, spec.height));
    control->setVisible(spec.visible);
    if (spec.kind == ControlSpec::Kind::Button)
        fitCaption(control, spec.text, 8);
    else if (spec.kind == ControlSpec::Kind::CheckBox)
        fitCaption(control, spec.text, 20);
    if (control->focusPolicy() != Qt::NoFocus)
        form.watchFocusOf(control);
    return control;
}

}  // namespace termiva::ui
