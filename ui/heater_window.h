#pragma once

#include "toolkit/form.h"

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/heating_blocks.h"
#endif

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace termiva {
struct Design;
struct Navrh;
struct Schedule;
}

namespace termiva::ui {

class HeatingBlocksWindow;
class Label;
class ScrollBar;
class Shell;

// Form2, "Zadávání ": the heater parameters. Shows the schedule's total
// volume and lets the user set the losses, the cold and outlet temperatures
// and the heating window with scroll bars; "Výpočet" checks them and hands
// over to the result window. The labels are the values: every calculation
// reads their texts, never the bars behind them. The heating may instead run
// in tariff blocks ("Bloky ohřevu…"): the two heating bars then give way to
// the blocks in force and "Jedno okno", which brings the bars back as they
// were.
class HeaterWindow : public Form {
    Q_OBJECT
public:
    explicit HeaterWindow(Shell& shell);

    // The schedule's total volume in litres, shown in Label2 as plain
    // integer litres; the heat takes it when it next reads the total.
    void setTotalVolume(std::int32_t litres);

    // The parameters as the labels show them, what "Výpočet" reads: the
    // losses, the temperatures and the heating times of the design, with
    // the blocks in force (none for the one window of the bars).
    void readParameters(Design& design) const;
    // The total volume as Label2 shows it, "9500".
    std::string totalVolumeText() const;

    // An opened design's parameters: the labels show the design's own
    // values, then the bars move to them; its blocks, if any, are in force.
    void showParameters(const Design& design);

    // Moves the heating bars to a window, in half hours within the period,
    // and runs "Výpočet" on it. An end before the start is a block across
    // midnight, which is then the heating in force.
    void calculateHeatingWindow(int startPosition, int endPosition);

    // The blocks window, made on the first "Bloky ohřevu…".
    HeatingBlocksWindow& heatingBlocksWindow();

protected:
    void onLoad() override;

private:
    void createControls();
    void createMenu();
    void connectEvents();
    void connectTypedEntries();

    void onLossesChanged();
    void onColdChanged();
    void onOutletChanged();
    void onHeatingTimeChanged(ScrollBar* bar, Label* time);
    void onRightButton();
    void onCalculate();
    void onHeatingBlocks();
    void onBlocksAccepted();
    // The blocks in force, or the bars of the one window when there are none.
    void setHeatingBlocks(std::vector<HeatingBlock> blocks);
    // The schedule's period, the texts the blocks are checked over.
    Schedule period() const;

    // Every bar where its label's value stands, so that a click moves one
    // step from what the window shows.
    void placeBarsAtLabels();
    void parameterChanged();
    void computeHeat();
    void readTotalVolume();
    Navrh& navrh() const;

    Shell& m_shell;
    // The total Label2 shows, none before the schedule first gives one.
    std::optional<std::int32_t> m_shownTotalVolume;
    // The total as last read from what Label2 shows; 0 until the first right
    // click or calculation reads it.
    std::int32_t m_totalVolume = 0;

    Label* m_totalVolumeText = nullptr;  // Label2
    Label* m_losses = nullptr;           // Label4
    Label* m_cold = nullptr;             // Label5
    Label* m_outlet = nullptr;           // Label6
    Label* m_heatStart = nullptr;        // zac
    Label* m_heatEnd = nullptr;          // kon
    ScrollBar* m_lossesBar = nullptr;     // ztrátyVS
    ScrollBar* m_coldBar = nullptr;       // teplotaVS
    ScrollBar* m_outletBar = nullptr;     // teplotavýstVS
    ScrollBar* m_heatStartBar = nullptr;  // VSzac
    ScrollBar* m_heatEndBar = nullptr;    // VSkon
    QPushButton* m_calculate = nullptr;   // Command1
    QPushButton* m_variants = nullptr;    // every heating window at once
    QPushButton* m_blocksButton = nullptr;  // blokyOhrevu
    Label* m_blocksText = nullptr;          // ohrevVBlocich
    QPushButton* m_oneWindow = nullptr;     // jednoOkno
    std::vector<QWidget*> m_windowControls;  // the heating bars with their labels
    std::vector<HeatingBlock> m_blocks;      // in force; empty for the one window
    HeatingBlocksWindow* m_blocksWindow = nullptr;
    bool m_applyingWindow = false;  // a variant's bars moving: one step at the end
};

}  // namespace termiva::ui
