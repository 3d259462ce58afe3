/*
 * Copies the extras gathered in a builder into a request; a repeated key keeps its last value, and
 * the builder can be used again.
 */
#include "platform/AdRequest.h"

#include <utility>

namespace pt {

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
    extras_.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.extras_ = extras_;
    return request;
}

}  // namespace pt
