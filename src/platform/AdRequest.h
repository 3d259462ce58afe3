#pragma once

#include <map>
#include <string>

namespace pt {

// What accompanies an ad request. The game only ever adds "npa" = "1" (non-personalised
// ads) when the player refused consent.
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(std::string key, std::string value);
        AdRequest Build() const;

    private:
        std::map<std::string, std::string> extras_;
    };

    const std::map<std::string, std::string>& Extras() const { return extras_; }

private:
    std::map<std::string, std::string> extras_;
};

}  // namespace pt
