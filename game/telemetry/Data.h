#pragma once
#include <string>
#include <utility>

namespace vn {

enum class DEVICE_TYPE { ALL = 0, ANDROID = 1, IOS = 2 };
enum class LOAD_TYPE { ON = 0, OFF = 1 };
enum class DATA_TYPE { APPLI = 0, GAME = 1 };

// One named value of the application data store, kept as text. `loadtype` says whether the server's
// settings document may overwrite it, `datatype` in which section of that document it sits.
class Data {
  public:
    std::string key;
    std::string value;
    DEVICE_TYPE devicetype = DEVICE_TYPE::ALL;
    LOAD_TYPE loadtype = LOAD_TYPE::ON;
    bool isdelete = false;  // an authoring mark only
    DATA_TYPE datatype = DATA_TYPE::APPLI;

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    void SetValue(std::string newvalue) { value = std::move(newvalue); }
    DEVICE_TYPE DeviceType() const { return devicetype; }
    LOAD_TYPE LoadType() const { return loadtype; }
    DATA_TYPE DataType() const { return datatype; }
};

}  // namespace vn
