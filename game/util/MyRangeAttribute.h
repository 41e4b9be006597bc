#pragma once
#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace vn {

// A range put on a property, read back through PublicMethod::GetMyRange. C++ has no attributes to
// reflect on, so a class declares its ranges once with Declare.
struct MyRangeAttribute {
    float min_f = 0, max_f = 0;
    int min_i = 0, max_i = 0;

    static MyRangeAttribute Floats(float min, float max) { return {min, max, 0, 0}; }
    static MyRangeAttribute Ints(int min, int max) { return {0, 0, min, max}; }

    static void Declare(std::type_index type, const std::string& property, MyRangeAttribute range) {
        Table()[{type, property}] = range;
    }
    static std::map<std::pair<std::type_index, std::string>, MyRangeAttribute>& Table() {
        static std::map<std::pair<std::type_index, std::string>, MyRangeAttribute> table;
        return table;
    }
};

}  // namespace vn
