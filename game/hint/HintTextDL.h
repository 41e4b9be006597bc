#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vn {

// The stage's packaged hint texts (hint/<file>.txt in the packaged data folder): pieces cut at the
// scene's separators, each "key＝value＝". Read at stage start, one file after another.
class HintTextDL : public Component {
  public:
    std::vector<std::string> splittags;  // separators between pieces
    std::map<std::string, std::string> datas;
    int stageid = 0;

    // Forgets what earlier calls read, stores the stage number and reads the named files in order.
    Task Init(int stage, std::vector<std::string> files);
    // The value under stem + "_" + the stage number in two digits ("hint_03"), or "None".
    std::string GetData(const std::string& stem) const;

    // Reads one file's text into datas.
    void Parse(const std::string& file, const std::string& text);
};

}  // namespace vn
