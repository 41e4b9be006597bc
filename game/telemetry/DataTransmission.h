#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/telemetry/GetData.h"
#include "game/telemetry/PostData.h"
#include "platform/core/Component.h"
#include "platform/net/HttpFields.h"
#include "platform/net/HttpRequest.h"

namespace vn {

// Sends logs to the content server: posts or gets key-value pairs, with the app's identifier
// ("クッキー", exactly as stored), platform and application number put first. Nothing is sent
// before an identifier exists. Every request is watched for 5 s; an answer is only logged, and
// the outcome goes to SuccessAction or ErrAction.
// Placed in a scene, the component also sends the member check to `member_check_url`.
class DataTransmission : public Component {
  public:
    static constexpr double kTimeoutSeconds = 5;

    static inline std::function<void()> SuccessAction;
    static inline std::function<void()> ErrAction;
    static inline bool IsDone = false;
    static inline bool IsTimeout = false;

    bool transmission = false;  // whether the member check is really sent
    std::string member_check_url = "None";
    bool auto_start = false;  // run the member check when the component starts ("auto" in scenes)

    // The action-log script's address: the content base URL without its last path segment (the
    // app's folder), then the log script.
    static std::string LogUrl();

    static Task LogToServer(std::vector<PostData> postdata);
    static Task IPostRequest(std::string url, std::vector<PostData> postdata);
    static Task IGetRequest(std::string url, std::vector<GetData> getdata);

    void Start() override;
    // The member check: the identifier, platform and version as one text field "d", or as the two
    // fields "myHash" and "os".
    Task DataCreate();
    Task DataCreateToFrom();

    // Watches a request for `timeout` seconds: true when it finished in time; IsTimeout otherwise
    // (and the request is stopped).
    static TaskOf<bool> ResponceCheckForTimeOutWWW(std::shared_ptr<HttpRequest> request, double timeout);

  private:
    // Logs how a log request ended and calls SuccessAction or ErrAction.
    static Task Finish(std::shared_ptr<HttpRequest> request, std::string name);
    Task MemberCheck(HttpFields form);
};

}  // namespace vn
