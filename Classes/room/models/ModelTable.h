// Records by their `id`, read from JSON. The tables of cannons, bullets and fish are made of these.
#pragma once

#include <map>

#include "Utils/Json.h"

template <class Model>
class ModelTable {
public:
    /// A zero record for an unknown id.
    const Model& operator[](int id) const {
        static const Model unknown{};
        const auto found = models_.find(id);
        return found == models_.end() ? unknown : found->second;
    }
    bool contains(int id) const { return models_.contains(id); }
    const std::map<int, Model>& models() const { return models_; }

    /// A row with an id that is already here changes only the fields that it names.
    const Model& merge(const Json& row) {
        Model& model = models_[row["id"].asInt()];
        model.setJsonValue(row);
        return model;
    }

private:
    std::map<int, Model> models_;
};
