#pragma once

#include <QCheckBox>

namespace termiva::ui {

// A check box whose caption wraps onto further lines within the box's
// height when one line is too narrow for it, as the layouts' two-line boxes
// expect; the whole box, caption included, takes the click.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    // Where the caption is drawn, and whether it fits there in the font.
    QRect captionRect() const;
    bool captionFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int captionFlags() const;
};

}  // namespace termiva::ui
