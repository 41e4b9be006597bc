#pragma once
#include <mutex>
#include <string>

namespace vn {

// A simulated attribution SDK: one shared instance per API key, which reports installs and app
// starts once connected. Here a connect is recorded (and logged without the key); tests read the
// count. Safe to call from any thread.
class AttributionService {
  public:
    static AttributionService& SharedInstance(const std::string& api_key);
    void Connect();

    // Connects made in this process, over every key.
    static int Connects();
    bool Connected() const;

  private:
    explicit AttributionService(std::string api_key) : api_key_(std::move(api_key)) {}

    std::string api_key_;
    bool connected_ = false;
};

}  // namespace vn
