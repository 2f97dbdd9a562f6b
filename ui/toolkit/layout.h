#pragma once

#include <QString>

class QWidget;

namespace termiva::ui {

class Form;

// One control of a window's layout, as the layout tables write it: kind,
// name (with its index for an element of a control array), place and size in
// twips, initial text and visibility.
struct ControlLayout {
    enum class Kind { Label, ScrollBar, Button, CheckBox, OptionButton, TextBox };

    Kind kind;
    QString name;
    int left;
    int top;
    int width;
    int height;
    QString text = {};
    bool visible = true;
};

// Creates the control on the form. Controls that can take the focus are
// watched for got-focus.
QWidget* createControl(Form& form, const ControlLayout& entry);

}  // namespace termiva::ui
