// Shows a VIP player's daily rebate ("restitution") once after each login. One lives as long as the process.
#pragma once

class RestitutionManager {
public:
    static RestitutionManager* getInstance();

    /// On the running scene, when there is a rebate today.
    void ShowLayer();

    /// Every configuration reply clears it.
    bool shown = false;
};
