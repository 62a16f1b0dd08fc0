#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// Where texts would be translated. The game has one language, so every key is its own text.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// Nothing chooses one, so it is empty.
    std::string language;

    std::string getLocalizedString(const std::string& key) const { return key; }
    std::string getLocalizedStringForNumber(const std::string& key) const { return key; }
    void CallAfterLoad() {}
};

inline std::string localized(const std::string& key) {
    return LocalizationManager::sharedManager()->getLocalizedString(key);
}

}  // namespace game
