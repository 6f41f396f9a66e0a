// The disclaimer that one store asks the gift exchange to offer. Its scene owns it.
#pragma once

#include "ui/CommonLayer.h"

class ChangeNotice : public CommonLayer {
public:
    static ChangeNotice* create() { return make<ChangeNotice>(); }
    bool init() override;
};
