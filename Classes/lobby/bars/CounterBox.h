// The player's gold or tickets in a box, with their icon on its left edge. Anchored at its centre.
#pragma once

#include "ui/Ui.h"

class CounterBox : public Node {
public:
    enum class Currency { gold, tickets };
    static constexpr float narrow = 140, wide = 210;

    static CounterBox* create(Currency currency, float width) { return make<CounterBox>(currency, width); }
    CounterBox(Currency currency, float width);
    bool init() override;

    /// Makes the box a button, marked with a plus for gold and a question mark for tickets.
    void onClick(ControlHandler handler);
    /// Reads the login record again.
    void refresh();
    const std::string& text() const { return amount_->text(); }

private:
    void endAmountAt(float right);

    Currency currency_;
    Label* amount_ = nullptr;
};
