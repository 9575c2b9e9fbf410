#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/NightWatch.h"

namespace autoplay {

// Nights played, won, and how the others were lost: per night and overall.
class Tally {
public:
    void add(const NightResult& r);
    void print(std::ostream& out) const;
    int played(int night) const;
    int won(int night) const;

private:
    struct Night {
        int played = 0;
        int won = 0;
        int unfinished = 0;
        std::map<std::string, int> causes;
        std::vector<double> deathTimes;
        std::vector<int> powerAt6;
    };
    static void printRow(std::ostream& out, const std::string& name, const Night& n);
    std::map<int, Night> nights_;
};

} // namespace autoplay
