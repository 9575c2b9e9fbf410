#pragma once
#include <string>
#include <unordered_map>

namespace eng {

// A linked GL program and its uniform locations, looked up once.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram() = default;
    bool build(const char* vertex, const char* fragment, std::string& error);
    void use() const;
    int uniform(const char* name);
    unsigned id() const { return id_; }
    void release();          // deletes the program (a context is current)
    void forget() { id_ = 0; locations_.clear(); }

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace eng
