#pragma once
#include <string>

#include "game/app/Singleton.h"

namespace vn {

enum class DataType {
    日別ログインカウント = 0,
    ステージ別クリアカウント = 1,
    ステージ別プレイカウント = 2,
    武器所持ユーザーカウント = 3,
};

// Sends one event counter (daily login, stage clear, stage play, item purchase) to the counter script
// as a GET. URL is a scene setting; left empty it is the maker's "count.php".
class AppliDataTransmission : public Singleton<AppliDataTransmission> {
  public:
    enum class TransmissionType { する = 0, しない = 1 };

    static constexpr double kTimeoutSeconds = 10;

    std::string header1;
    std::string URL;
    std::string data_url;

    static inline DataType データの種類 = DataType::日別ログインカウント;
    static inline TransmissionType データ送信 = TransmissionType::する;

    static void DataTransmission(DataType type, bool transmission);

    void Awake() override;

  private:
    Task Transmission();
    std::string Query() const;
};

}  // namespace vn
