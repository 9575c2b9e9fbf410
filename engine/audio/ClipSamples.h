#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace eng {

// A clip's mono samples, kept as 16-bit integers (half the memory of floats, and all a
// sound card plays) and read back as floats in [-1, 1].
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
    ClipSamples& operator=(const std::vector<float>& v) {
        pcm_.resize(v.size());
        std::transform(v.begin(), v.end(), pcm_.begin(), encode);
        return *this;
    }
    // The floats again, for code that reshapes a clip into a new one.
    operator std::vector<float>() const { return {begin(), end()}; }  // NOLINT

    void assign(std::size_t n, float v) { pcm_.assign(n, encode(v)); }
    void push_back(float v) { pcm_.push_back(encode(v)); }
    void clear() { pcm_.clear(); }

    std::size_t size() const { return pcm_.size(); }
    bool empty() const { return pcm_.empty(); }
    float operator[](std::size_t i) const { return decode(pcm_[i]); }
    float front() const { return decode(pcm_.front()); }
    float back() const { return decode(pcm_.back()); }
    const_iterator begin() const { return const_iterator(pcm_.data()); }
    const_iterator end() const { return const_iterator(pcm_.data() + pcm_.size()); }
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    std::size_t bytes() const { return pcm_.capacity() * sizeof(std::int16_t); }

    friend bool operator==(const ClipSamples&, const ClipSamples&) = default;

private:
    std::vector<std::int16_t> pcm_;
};

} // namespace eng
