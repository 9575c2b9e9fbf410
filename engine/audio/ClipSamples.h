#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

// A clip's mono samples, kept as 16-bit integers (half the memory of floats, and all a
// sound card plays) and read back as floats in [-1, 1]. They may be made later, by the first
// read of anything about them: a sound nobody plays, or a run nobody hears, costs nothing.
class ClipSamples {
public:
    static constexpr float kScale = 32767.0f;

    static std::int16_t encode(float v) {
        // NaN would be undefined in the cast: it is silence.
        if (!(v == v)) return 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kScale));
    }
    static float decode(std::int16_t s) { return static_cast<float>(s) / kScale; }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = float;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = float;
        const_iterator() = default;
        explicit const_iterator(const std::int16_t* p) : p_(p) {}
        float operator*() const { return decode(*p_); }
        float operator[](difference_type n) const { return decode(p_[n]); }
        const_iterator& operator++() { ++p_; return *this; }
        const_iterator operator++(int) { const_iterator t = *this; ++p_; return t; }
        const_iterator& operator--() { --p_; return *this; }
        const_iterator operator--(int) { const_iterator t = *this; --p_; return t; }
        const_iterator& operator+=(difference_type n) { p_ += n; return *this; }
        const_iterator& operator-=(difference_type n) { p_ -= n; return *this; }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.p_ - b.p_; }
        friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

    private:
        const std::int16_t* p_ = nullptr;
    };

    ClipSamples() = default;
    ClipSamples(const std::vector<float>& v) { *this = v; }  // NOLINT: a clip is made from floats
    ClipSamples(const ClipSamples& o) : pcm_(o.pcm()) {}
    ClipSamples(ClipSamples&&) noexcept = default;
    ClipSamples& operator=(const ClipSamples& o) {
        if (this != &o) {
            std::vector<std::int16_t> copy = o.pcm();
            later_.reset();
            pcm_ = std::move(copy);
        }
        return *this;
    }
    ClipSamples& operator=(ClipSamples&&) noexcept = default;
    ClipSamples& operator=(const std::vector<float>& v) {
        later_.reset();
        pcm_.resize(v.size());
        std::transform(v.begin(), v.end(), pcm_.begin(), encode);
        return *this;
    }
    // Samples that `make` gives the first time they are read, once, whichever thread reads.
    // With the count they will have, asking only how many there are makes nothing.
    static ClipSamples later(std::function<std::vector<float>()> make, std::optional<std::size_t> count = {}) {
        ClipSamples s;
        s.later_ = std::make_unique<Later>();
        s.later_->make = std::move(make);
        s.later_->count = count;
        return s;
    }
    // The floats again, for code that reshapes a clip into a new one.
    operator std::vector<float>() const { return {begin(), end()}; }  // NOLINT

    void assign(std::size_t n, float v) {
        later_.reset();
        pcm_.assign(n, encode(v));
    }
    void push_back(float v) {
        made();
        later_.reset();
        pcm_.push_back(encode(v));
    }
    void clear() {
        later_.reset();
        pcm_.clear();
    }

    std::size_t size() const { return !ready() && later_->count ? *later_->count : pcm().size(); }
    bool empty() const { return size() == 0; }
    float operator[](std::size_t i) const { return decode(pcm()[i]); }
    float front() const { return decode(pcm().front()); }
    float back() const { return decode(pcm().back()); }
    const_iterator begin() const { return const_iterator(pcm().data()); }
    const_iterator end() const { return const_iterator(pcm().data() + pcm().size()); }
    const std::vector<std::int16_t>& pcm() const {
        made();
        return pcm_;
    }
    std::size_t bytes() const { return pcm().capacity() * sizeof(std::int16_t); }
    // Whether the samples exist yet (made, or never deferred).
    bool ready() const { return !later_ || later_->done.load(std::memory_order_acquire); }

    friend bool operator==(const ClipSamples& a, const ClipSamples& b) { return a.pcm() == b.pcm(); }

private:
    struct Later {
        std::once_flag once;
        std::atomic<bool> done{false};
        std::function<std::vector<float>()> make;
        std::optional<std::size_t> count;
    };
    void made() const {
        if (!later_) return;
        std::call_once(later_->once, [this] {
            const std::vector<float> v = later_->make();
            pcm_.resize(v.size());
            std::transform(v.begin(), v.end(), pcm_.begin(), encode);
            later_->done.store(true, std::memory_order_release);
        });
    }

    mutable std::vector<std::int16_t> pcm_;
    std::unique_ptr<Later> later_;
};

} // namespace eng
