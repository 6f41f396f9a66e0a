#include "Utils/ZpackUtil.h"

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

std::unique_ptr<ZpackUtil> instance;

bool packHas(const std::string& name) {
    auto* pack = ZpackUtil::getInstance();
    return pack && pack->hasFile(name);
}

std::optional<std::string> readFromPack(const std::string& name) {
    const auto* pack = ZpackUtil::getInstance();
    return pack ? pack->getFileDataByFileName(name) : std::nullopt;
}

}  // namespace

ZpackUtil* ZpackUtil::getInstance() {
    if (!instance) instance = std::make_unique<ZpackUtil>();
    if (!instance->isPackedLoaded() && !instance->init()) {
        std::puts("init ZpackUtil Fail!");
        closeInstance();
    }
    return instance.get();
}

void ZpackUtil::closeInstance() {
    instance.reset();
}

void ZpackUtil::setPackSwitch(bool on) {
    engine::Files::get().setPack(on ? std::optional{engine::Files::Pack{packHas, readFromPack}} : std::nullopt);
}

bool ZpackUtil::init() {
    name_ = "reefrun_pack";
    pack_ = kits::Pack::open(name_);
    if (!pack_) engine::logLine("zpack open failed");
    return isPackedLoaded();
}

bool ZpackUtil::hasFile(const std::string& name) {
    if (pack_) return pack_->has(name);
    init();
    return false;
}

std::optional<std::string> ZpackUtil::getFileDataByFileName(const std::string& name) const {
    auto bytes = pack_ ? pack_->read(name) : std::nullopt;
    if (!bytes) engine::logLine("zpack open file failed");
    return bytes;
}
