#include "layout.h"

#include "form.h"
#include "label.h"
#include "scroll_bar.h"
#include "twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace termiva::ui {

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
    if (control->focusPolicy() != Qt::NoFocus)
        form.watchFocusOf(control);
    return control;
}

}  // namespace termiva::ui
