#pragma once

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

#ifndef Q_MOC_RUN
#include "core/heating_variants.h"
#endif

namespace termiva::ui {

// Storage volume (l) against heating power (kW), one point per heating
// window, the front joined and labelled with its windows. The points are
// drawn once into a picture; a hover only looks up the nearest point in a
// grid of cells and draws its ring over that picture.
class VariantsChart : public QWidget {
    Q_OBJECT
public:
    explicit VariantsChart(QWidget* parent = nullptr);

    // The windows must outlive their use here.
    void setVariants(const std::vector<HeatingVariant>* variants, bool zeroTotalHeat);
    // Windows of another length stand back; empty for none.
    void setHighlightedLength(std::optional<int> halfHours, std::optional<std::size_t> best);
    void setSelected(std::optional<std::size_t> index);

    // Where a window's point is drawn, in the widget's coordinates.
    QPointF pointOf(std::size_t index) const;

    QSize sizeHint() const override { return {560, 440}; }

signals:
    void hoveredChanged(std::optional<std::size_t> index);
    void clicked(std::size_t index);
    void activated(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layOut();
    void paintPoints();
    std::optional<std::size_t> nearest(QPointF position) const;
    void setHovered(std::optional<std::size_t> index);
    QRectF plotArea() const;

    const std::vector<HeatingVariant>* m_variants = nullptr;
    bool m_zeroTotalHeat = false;
    std::optional<int> m_length;
    std::optional<std::size_t> m_best;
    std::optional<std::size_t> m_hovered;
    std::optional<std::size_t> m_selected;

    double powerX(double power, const QRectF& area) const;
    double volumeY(double volume, const QRectF& area) const;

    // Power on a logarithmic axis when every window needs some; a linear
    // one from 0 when there is no heat at all.
    VariantsScale m_scale;
    std::vector<QPointF> m_points;
    // The points of each cell of the grid, for the hover lookup.
    int m_cellColumns = 0;
    int m_cellRows = 0;
    std::vector<std::vector<std::size_t>> m_cells;
    QImage m_picture;  // axes, points, front and its labels
    bool m_pictureStale = true;
};

}  // namespace termiva::ui
