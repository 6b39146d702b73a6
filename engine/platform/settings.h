// Settings: plain "key = value" settings of the build and the user.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// Plain "key = value" settings of the build: the file shipped with the assets, then any file the
// user names on the command line on top of it. Values are trimmed; a missing key reads as the fallback.
class Settings : public Service {
public:
    // Any: every key is taken as it is (the build's file, which says what keys there are).
    // OnlyKnown: a key not set before is still taken but warned about, as a likely typo.
    enum class Keys { Any, OnlyKnown };
    // Reads a file (a regular file of at most 1 MB, opened without waiting) and lays its entries over
    // the ones already there; false (logged) when unreadable.
    bool LoadFile(const std::string& path, Keys keys = Keys::Any);
    // The same for text in memory; `origin` names it in warnings.
    void LoadText(const std::string& text, const std::string& origin, Keys keys = Keys::Any);

    void Set(const std::string& key, const std::string& value);
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;

    const std::vector<std::string>& loadedFiles() const { return loadedFiles_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> loadedFiles_;
};

std::string TrimText(const std::string& text);

}  // namespace engine
