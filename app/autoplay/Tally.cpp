/*
 * Collects night results into counters and sample lists, then prints them as one row per night and
 * an overall row. Each result is entered twice, under its own night and under key 0, so the
 * overall figures need no summing at print time. Death times and remaining power are kept as raw
 * samples, because a median can't be updated from a running total.
 */
#include "app/autoplay/Tally.h"

#include <algorithm>
#include <cstdio>

namespace autoplay {
namespace {

template <class T>
double median(std::vector<T> v) {
    // No sample gives -1, which printRow takes as a sign to leave that column out; a real median
    // of 0 is still printed.
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    // An even count averages the middle two: 10, 20, 30, 40 has m = 2 and gives (20 + 30) / 2 =
    // 25.
    return v.size() % 2 ? static_cast<double>(v[m]) : (static_cast<double>(v[m - 1]) + static_cast<double>(v[m])) / 2.0;
}

} // namespace

void Tally::add(const NightResult& r) {
    // Key 0 is reserved for the total, so a result's own night must not be 0 or it would be
    // counted twice.
    for (Night* n : {&nights_[r.night], &nights_[0]}) {
        ++n->played;
        if (!r.ended) {
            // Unfinished nights count as played, and so lower the win percentage, but add nothing
            // to either median.
            ++n->unfinished;
        } else if (r.won) {
            ++n->won;
            n->powerAt6.push_back(r.powerAt6);
        } else {
            ++n->causes[r.cause];
            n->deathTimes.push_back(r.seconds);
        }
    }
}

int Tally::played(int night) const {
    auto it = nights_.find(night);
    return it == nights_.end() ? 0 : it->second.played;
}

int Tally::won(int night) const {
    auto it = nights_.find(night);
    return it == nights_.end() ? 0 : it->second.won;
}

void Tally::printRow(std::ostream& out, const std::string& name, const Night& n) {
    char line[256];
    std::snprintf(line, sizeof line, "%-8s played %4d  won %4d (%5.1f%%)", name.c_str(), n.played, n.won,
                  n.played ? 100.0 * n.won / n.played : 0.0);
    out << line;
    const double t = median(n.deathTimes);
    if (t >= 0) {
        std::snprintf(line, sizeof line, "  median death %5.1f s", t);
        out << line;
    }
    const double p = median(n.powerAt6);
    if (p >= 0) {
        std::snprintf(line, sizeof line, "  median power at 6: %.0f", p);
        out << line;
    }
    if (n.unfinished) out << "  unfinished " << n.unfinished;
    out << "\n";
    if (!n.causes.empty()) {
        std::vector<std::pair<int, std::string>> byCount;
        for (const auto& [cause, count] : n.causes) byCount.push_back({count, cause});
        // Sorting through reverse iterators puts the largest count first; equal counts come out in
        // reverse order of cause name.
        std::sort(byCount.rbegin(), byCount.rend());
        out << "         deaths:";
        for (const auto& [count, cause] : byCount) out << " " << cause << " " << count;
        out << "\n";
    }
}

void Tally::print(std::ostream& out) const {
    for (const auto& [night, n] : nights_)
        if (night != 0) printRow(out, "night " + std::to_string(night), n);
    if (auto it = nights_.find(0); it != nights_.end()) printRow(out, "overall", it->second);
}

} // namespace autoplay
