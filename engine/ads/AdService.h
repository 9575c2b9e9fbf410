#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class AdKind { Interstitial, Rewarded };

// Video adverts. The headless service records each request and reports nothing back.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void load(AdKind kind) { requests_.push_back({"load", kind}); }
    virtual void show(AdKind kind) { requests_.push_back({"show", kind}); }
    virtual bool isReady(AdKind /*kind*/) const { return false; }

    struct Request {
        std::string what;
        AdKind kind;
    };
    const std::vector<Request>& requests() const { return requests_; }
    int count(const std::string& what, AdKind kind) const;

protected:
    std::vector<Request> requests_;
};

} // namespace eng
