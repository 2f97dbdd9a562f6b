#pragma once

#include "toolkit/form.h"

class QPushButton;

namespace termiva::ui {

class Label;

// form5, "Náplň": what the program is for and how to use it. Its load writes
// three of the texts, so they stand again after every new load; "Opusť"
// only hides it.
class HelpWindow : public Form {
    Q_OBJECT
public:
    HelpWindow();

protected:
    void onLoad() override;

private:
    Label* m_purpose = nullptr;   // Label1
    Label* m_firstWindow = nullptr;   // Label2
    Label* m_secondWindow = nullptr;  // Label3
};

}  // namespace termiva::ui
