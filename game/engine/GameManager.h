#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/QueryManager.h"
#include "game/engine/GameEngine.h"
#include "platform/core/Math.h"

namespace vn {

// The base of every stage controller: turns a tap into a call of the stage's Gimmic hook, moves the
// view between the screens, starts the stage, runs the two-step clear sequence and offers the
// furniture animations several stages share. The six virtual operations are the stage's hooks.
class GameManager : public GameEngine {
  public:
    bool intro_flg = false;
    bool clear_flg = false;
    bool clear_flg_2 = false;
    std::string hint_dl;
    std::string answer_dl;
    std::string hint2_dl;
    bool talk_flg = false;
    bool gimmic_limiter = false;  // the base Gimmic ignores taps while set
    int start_location = 0;
    Ref<GameObject> fade_2;
    Ref<QueryManager> querymanager;
    int st03Move_flg = 0;

    virtual Task SceneStart();
    virtual void StageUpdate() {}
    virtual void Gimmic(GameObject* obj3d, GameObject* obj2d);
    virtual void TapBtnAction();
    virtual void BackBtnAction();
    virtual void LocationEvent(int screen_num);
    // The object names the stage's tap table answers; the content check looks each up in the scene.
    virtual std::vector<std::string> TapTableNames() const { return {}; }

    // "left", "right", "center", or a screen number.
    void LocationMove(const std::string& move);
    // The clear's first step: the clear is stored at once (no way out of the stage can lose it), and
    // from here to the clear panel only the talk's buttons and the clear panel take taps.
    void ClearSequenceStart();
    bool InClearSequence() const { return clear_sequence_; }
    Task PreStageClear();
    Task StageClear();
    Task ToolbarFade(std::string mode, float seconds);
    void CommonText(const std::string& now_up);
    void CommonGimmic() {}
    void InitStage() {}
    Task AdsInit();
    Task HintTextInit(int stage);
    Task GimmicLimiter();

    void Sc00_Star();
    Task Sc00_StarAnimation();
    Task Sc04_Flog();
    void Sc00_Open_Bag(bool open, bool sound);
    void Sc01_Open_Can(bool open, bool sound);
    void Sc01_Open_Box(bool open, bool sound);
    void Sc02_Open_Office(bool open, bool sound);
    void Sc02_Open_Box(bool open, bool sound);
    void Sc03_Vase_Move(bool open, bool sound);
    void Sc03_Open_Bag(bool open, bool sound);
    void Sc03_Open_Cushion_01(bool open, bool sound);
    void Sc03_Open_Cushion_02(bool open, bool sound);
    void Sc03_Open_Cushion_03(bool open, bool sound);
    void Sc04_Open_Locker(bool open, bool sound);
    void Sc04_Open_Bag(bool open, bool sound);
    void Sc05_Open_Switch(bool open, bool sound);
    void Sc05_Open_Drawer(bool open, bool sound);
    void Sc06_Open_Chest(bool open, bool sound);
    void Sc06_Open_Drawer_01(bool open, bool sound);
    void Sc06_Open_Drawer_02(bool open, bool sound);
    void Sc06_Open_Box(bool open, bool sound);
    void Sc08_Open_Storage(bool open, bool sound);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // How often the tap check asked the physics: once per press, never between presses.
    std::int64_t PointQueries() const { return point_queries_; }
    std::int64_t RayCasts() const { return ray_casts_; }

  private:
    void TapCheck(Vec2 pointer);
    void SaveClear();
    // Index 0 of a pair is the open view, index 1 the closed one; exactly one of them shows.
    static void Toggle(const std::vector<Ref<GameObject>>& pair, bool open);
    void OpenClose(const std::vector<Ref<GameObject>>& pair, bool open, bool sound, const char* effect);

    bool clear_sequence_ = false;
    std::int64_t point_queries_ = 0;
    std::int64_t ray_casts_ = 0;
};

}  // namespace vn
