/*
 * Shows a small fixed table in a frame: a heading, four rows of two labels each, and two lines
 * painted on a surface as large as the frame. The constructor does all the work, with values
 * written in the code. Positions inside the frame are twips from the frame's own corner, for
 * labels and lines alike.
 */
#include "profile_window.h"

#include "toolkit/drawing_surface.h"
#include "toolkit/label.h"
#include "toolkit/twips.h"

#include <QGroupBox>

#include <array>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

struct ProfileRow {
    int top;
    QString interval;
    QString share;
};

Label* frameLabel(QWidget* frame, const QString& name, int left, int top, int width, const QString& text)
{
    auto* label = new Label(frame);
    label->setObjectName(name);
    label->setText(text);
    // Rows are 240 twips apart and labels 255 high, so neighbours overlap by 15; an opaque
    // background would cover that strip of the row above.
    label->setTransparent(true);
    label->setGeometry(twipsRect(left, top, width, 255));
    return label;
}

}  // namespace

ProfileWindow::ProfileWindow() : Form(u"Form555"_s, 3690, 2145)
{
    setWindowTitle(u"Bytové objekty"_s);
    setSizable();
    placeAtTwips(1140, 1515);
    leaveOnEscape();

    auto* frame = new QGroupBox(u"Průběh potřeby vody"_s, client());
    frame->setObjectName(u"Frame1"_s);
    frame->setGeometry(twipsRect(120, 360, 3255, 1695));
    frameLabel(frame, u"Label1"_s, 120, 240, 2895, u"Časový interval        Procentní potřeba"_s);

    const std::array<ProfileRow, 4> rows{{{600, u"0-5"_s, u"0 %"_s},
                                          {840, u"5-17"_s, u"35 %"_s},
                                          {1080, u"17-20"_s, u"50 %"_s},
                                          {1320, u"20-24"_s, u"15 %"_s}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        frameLabel(frame, u"interval(%1)"_s.arg(i), 120, rows[i].top, 1140, rows[i].interval);
        frameLabel(frame, u"podil(%1)"_s.arg(i), 1440, rows[i].top, 1560, rows[i].share);
    }

    // Static because the paint routine runs after the constructor has returned and reads the array
    // without capturing it.
    static const LineLayout lines[] = {{u"Line1"_s, 120, 480, 3120, 480}, {u"Line2"_s, 1320, 240, 1320, 1560}};
    auto* surface = new DrawingSurface(frame);
    surface->setGeometry(frame->rect());
    surface->setPaintRoutine([](QPainter& painter) { drawLines(painter, lines); });
}

}  // namespace termiva::ui
