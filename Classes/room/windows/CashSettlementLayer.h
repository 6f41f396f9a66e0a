// The account of a stay at a table, with a button that ends the stay. No screen opens it, and nothing fills in its
// amounts.
#pragma once

#include "ui/CommonLayer.h"

class CashSettlementLayer : public CommonLayer {
public:
    static CashSettlementLayer* create() { return make<CashSettlementLayer>(); }
    bool init() override;

private:
    void closeBtnReact() { close(); }
    void settleMentReact();
};
