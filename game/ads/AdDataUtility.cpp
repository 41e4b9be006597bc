/*
 * Keeps a cache of catalogue files on disk, first copied from the game's resources and then
 * replaced by newer ones from the server. IDataDeserialize runs the steps in order: find the
 * names, repair the cache, ask for the server's version, download if it is higher than the stored
 * one. The settings store holds that version and a digest per file, and the digest shows whether a
 * cached file is still the one written here. CachedJson reads the result back.
 */
#include "game/ads/AdDataUtility.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/ads/AdDebug.h"
#include "game/ads/CatalogueRequest.h"
#include "game/ads/JsonCheck.h"
#include "game/util/Constans.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SettingsStore.h"

namespace vn {
namespace {

SettingsStore& Store() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) throw std::logic_error("the catalogue needs the settings store");
    return *store;
}

// Binary mode keeps the bytes exact, which the digest depends on. An empty file gives an empty
// string; nullopt means it could not be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The cached file's fingerprint: a digest of its bytes, which tells an edit apart as a last-write
// time would, also within the same second, and reads the same in two runs of the same script.
std::optional<std::string> Fingerprint(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::optional<Md5Digest> digest = Md5({data, bytes.size()});
    if (!digest) return std::nullopt;
    return ToLowerHex(*digest);
}

}  // namespace

std::filesystem::path AdDataUtility::CACHE_DIRECTRY() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("the catalogue cache needs a running engine");
    return std::filesystem::path(engine->Options().data_dir) / "cache";
}

std::filesystem::path AdDataUtility::CachePath(const std::string& name) {
    return CACHE_DIRECTRY() / (name + ".json");
}

std::string AdDataUtility::VersionUrl() {
    return Constans::baseurl() + Constans::AppBundle + "/json/adcheck.php?version=" + Constans::バージョン +
           "&os=" + Constans::OS;
}

std::string AdDataUtility::FileUrl(const std::string& name) {
    return Constans::baseurl() + Constans::AppBundle + "/json/" + name + ".json";
}

Task AdDataUtility::IDataDeserialize(double aftertime) {
    // Reset first, so no one watching takes the end of an earlier run for this one's.
    Progress = 0;
    IsDone = false;
    // This has to finish first: GetAllFileName reads JsonCheck's error flag and name list straight
    // after it.
    co_await JsonCheck::IRequestWWW();
    const std::vector<std::string> names = GetAllFileName();
    // The cache is repaired before the versions are compared, because CreateCache sets the stored
    // version to 0. With 5 stored and 5 announced, one recopied file makes the test 0 < 5, and the
    // download runs. JsonUpdate also skips names that have no cache file yet.
    co_await ICacheJsonFile(names);
    co_await IAdCodeCheck();
    if (Store().GetInt(kVersionKey, 0) < adcode_version) {
        // The version is kept only once every file of it is here, so a failed download is retried.
        if (co_await IJsonDataDl(names)) {
            Store().SetInt(kVersionKey, adcode_version);
        } else {
            Log::Warn("AdDataUtility: catalogue version " + std::to_string(adcode_version) +
                      " not complete; it is fetched again at the next start");
        }
    }
    if (aftertime > 0) co_await WaitSeconds(aftertime);
    Progress = 1;
    // Anyone polling sees a full Progress for a frame before IsDone turns true.
    co_await NextFrame();
    IsDone = true;
}

std::vector<std::string> AdDataUtility::GetAllFileName() {
    // Without an error the names come from JsonCheck; otherwise from the list among the resources,
    // one name per line.
    if (!JsonCheck::IsError) return JsonCheck::jsonreads;
    const std::optional<std::string> text = Resources::ReadText(kListFile);
    if (!text) {
        AdDebug::LogWarning("File Empty Contents!: json_files");
        return {};
    }
    return JsonCheck::AcceptedNames(*text, '\n');
}

// One file's share of one group's share: with two groups and four files, each call adds 0.125. It
// is called only from loops over the names, so count is never 0 here.
void AdDataUtility::Advance(std::size_t count) {
    Progress += 1.0f / static_cast<float>(proces_group) / static_cast<float>(count);
}

Task AdDataUtility::ICacheJsonFile(std::vector<std::string> names) {
    for (const std::string& name : names) {
        const std::filesystem::path cache = CachePath(name);
        AdDebug::Log("Cache File Path: " + cache.string());
        std::error_code ec;
        if (!std::filesystem::exists(cache, ec)) {
            AdDebug::LogWarning(name + " None Cache");
            CreateCache(name);
        } else {
            AdDebug::Log(name + " Cache OK");
            const std::optional<std::string> text = ReadFile(cache);
            const std::optional<std::string> stamp = text ? Fingerprint(*text) : std::nullopt;
            // A missing stamp, an unreadable file and a changed byte all end in the other branch,
            // where the file is replaced by the built-in copy.
            if (stamp && Store().GetString(name + "_json") == *stamp) {
                AdDebug::Log("Json Contents: " + name + "\n" + *text);
            } else {
                Log::Info("AdDataUtility: " + cache.string() + " changed outside the game; copied again");
                std::filesystem::remove(cache, ec);
                CreateCache(name);
            }
        }
        Advance(names.size());
        co_await NextFrame();
    }
    // Sets the group's exact share, which removes rounding left by the additions and also covers
    // an empty list of names.
    Progress = 1.0f / proces_group;
}

Task AdDataUtility::IAdCodeCheck() {
    const std::string url = VersionUrl();
    const std::shared_ptr<HttpRequest> request = co_await CatalogueRequest::Get(url);
    // This and the early returns below leave adcode_version as it was, so the caller then compares
    // the value it already had.
    if (!CatalogueRequest::Answered(*request)) co_return;
    if (request->Status() != 200) {
        AdDebug::LogError(url + "----->" + std::to_string(request->Status()));
        co_return;
    }
    const std::string& text = request->Text();
    if (text.empty()) {
        AdDebug::LogError(url + ": File To Empty!!");
        co_return;
    }
    int version = 0;
    // The whole answer must be digits, with an optional minus: "12" gives 12, but "12" followed by
    // a line feed stops short of the end and counts as 0. With 0 stored, that starts no download.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    const bool whole = ec == std::errc() && end == text.data() + text.size();
    if (!whole) Log::Warn("AdDataUtility: " + url + " answered no version number; taken as 0");
    adcode_version = whole ? version : 0;
}

TaskOf<bool> AdDataUtility::IJsonDataDl(std::vector<std::string> names) {
    AdDebug::Log("Json Update Start");
    // One failure clears this flag but does not end the loop, so the remaining files are still
    // updated. The caller then leaves the version unsaved, and the next run fetches them all
    // again.
    bool complete = true;
    HttpOptions options;
    options.max_redirects = 10;
    options.headers = {{"Content-Type", "application/json"}, {"Accepted", "application/json"}};
    for (const std::string& name : names) {
        const std::string url = FileUrl(name);
        const std::shared_ptr<HttpRequest> request = co_await CatalogueRequest::Get(url, options);
        if (!CatalogueRequest::Answered(*request)) {
            complete = false;
        } else if (request->Status() != 200) {
            AdDebug::LogError(url + "----->" + std::to_string(request->Status()));
            complete = false;
        } else if (request->Text().empty()) {
            AdDebug::LogError(url + ": Json To Empty!!");
            complete = false;
        } else if (!nlohmann::json::accept(request->Text())) {
            // A garbled answer must not replace a good copy.
            Log::Warn("AdDataUtility: " + url + " answered no JSON; the cached copy is kept");
            complete = false;
        } else if (!JsonUpdate(name, request->Text())) {
            complete = false;
        }
        Advance(names.size());
    }
    co_return complete;
}

void AdDataUtility::CreateCache(const std::string& name) {
    const std::string source = JSON_DIRECTRY() + "/" + name + ".json";
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadBytes(source);
    if (!bytes) {
        AdDebug::LogWarning(name + ": File Copy Error! " + source + " cannot be read");
        return;
    }
    std::string error;
    if (!WriteFileAtomically(CachePath(name), {reinterpret_cast<const char*>(bytes->data()), bytes->size()},
                             &error)) {
        Log::Warn("AdDataUtility: " + name + " not cached: " + error);
        return;
    }
    // The copy is older than whatever the server announced: its version has to be fetched again.
    Store().SetInt(kVersionKey, 0);
    // Without a new stamp the next start would take this copy for a changed file and make it
    // again.
    LastWriteDateTime(name);
}

bool AdDataUtility::JsonUpdate(const std::string& name, const std::string& json) {
    if (name.empty()) return true;
    const std::filesystem::path cache = CachePath(name);
    std::error_code ec;
    if (!std::filesystem::exists(cache, ec)) {
        // Only catalogues the game was built with are cached.
        AdDebug::LogWarning("File Not Found!: " + name);
        // Counts as success, since a false here would keep the version from ever being stored
        // while the server lists a file the game does not cache.
        return true;
    }
    std::string error;
    // On failure the old stamp is kept along with the false result.
    if (!WriteFileAtomically(cache, json, &error)) {
        Log::Warn("AdDataUtility: " + name + " not updated: " + error);
        return false;
    }
    AdDebug::Log("Json File Update: " + name);
    // The stamp must follow the new contents, or the next ICacheJsonFile would see a mismatch and
    // put the built-in copy back over the download.
    LastWriteDateTime(name);
    return true;
}

void AdDataUtility::LastWriteDateTime(const std::string& name) {
    // The digest is taken from the file as read back from disk, the same way ICacheJsonFile will
    // check it.
    const std::optional<std::string> text = ReadFile(CachePath(name));
    const std::optional<std::string> stamp = text ? Fingerprint(*text) : std::nullopt;
    if (!stamp) {
        AdDebug::LogError(name + ": the cached file cannot be read");
        return;
    }
    Store().SetString(name + "_json", *stamp);
    AdDebug::Log("Json Contents: " + name + "\n" + *text);
}

std::optional<nlohmann::json> AdDataUtility::CachedJson(const std::string& name) {
    // The name becomes part of a file path, so it is checked before the path is built.
    if (!JsonCheck::IsCatalogueName(name)) {
        Log::Warn("AdDataUtility: \"" + name + "\" is no catalogue name");
        return std::nullopt;
    }
    const std::filesystem::path cache = CachePath(name);
    std::error_code ec;
    if (!std::filesystem::exists(cache, ec)) {
        AdDebug::LogWarning("File Not Found!: " + name);
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadFile(cache);
    if (!text) {
        AdDebug::LogWarning("File Not Contents!: " + name);
        return std::nullopt;
    }
    return ParseCatalogue(name, *text);
}

std::optional<nlohmann::json> AdDataUtility::ParseCatalogue(const std::string& name, std::string_view text) {
    if (text.empty()) {
        AdDebug::LogWarning("File Not Contents!: " + name);
        return std::nullopt;
    }
    // With exceptions turned off, bad text gives a discarded value instead of a throw. Only the
    // syntax is tested: valid JSON of the wrong shape is returned, and DecodeCatalogue throws on
    // it later if it is used there.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Warn("FromJsonOverwrite Error!! : " + name + " (not JSON); the default is used");
        return std::nullopt;
    }
    return json;
}

}  // namespace vn
