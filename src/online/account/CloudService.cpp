/*
 * Builds the requests to the cloud service and interprets its answers, while the sending is left
 * to the callers. A read's answer yields a tag that names the copy seen, and Write turns that tag
 * into a condition. The service can then refuse a write over a copy that has changed since, which
 * IsConflict recognises.
 */
#include "online/account/CloudService.h"

#include "foundation/util/BoundedJson.h"
#include "online/JsonFields.h"
#include "online/Names.h"
#include "online/OnlineConfig.h"
#include "online/services/Url.h"

namespace CloudService {
namespace {

engine::WebRequest Request(const char* method, const std::string& path, const std::string& token,
                           std::string body = {}) {
    return {.url = OnlineConfig::Instance().cloud_url + path,
            .method = method,
            .body = std::move(body),
            .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}}};
}

std::string RecordPath(const std::string& userId) {
    return "/users/" + PercentEncode(userId);
}

}  // namespace

bool IsAvailable() {
    return !OnlineConfig::Instance().cloud_url.empty();
}

bool IsHeaderValue(std::string_view value) {
    return value.size() <= kMaxHeaderValueBytes && engine::IsHeaderValue(value);
}

engine::WebRequest SignIn(const std::string& accessToken) {
    return Request("GET", "/account", accessToken);
}

// The try spans the whole function, so a malformed body or a field that throws gives no user, just
// as a refused sign-in does.
std::optional<CloudUser> SignedInUser(const engine::WebResponse& response, const std::string& accessToken) try {
    if (!response.Succeeded()) return std::nullopt;
    const auto account = BoundedJson::Parse(response.body, BoundedJson::KeepOnly({{"id"}, {"name"}}));
    CloudUser user{Field<std::string>(account, "id"), OnlineNames::Clean(Field<std::string>(account, "name")),
                   accessToken};
    // The profile keeps the id as its owner's, and later requests carry it in their addresses.
    if (user.id.empty() || !IsHeaderValue(user.id)) return std::nullopt;
    return user;
} catch (const std::exception&) {
    return std::nullopt;
}

engine::WebRequest Read(const CloudUser& user, const std::string& userId) {
    return Request("GET", RecordPath(userId), user.token);
}

bool HasRecord(const engine::WebResponse& response) {
    // Ask this of a successful answer only: the test is for the exact text null, so an error's
    // body would count as a record.
    return response.body != "null";
}

std::optional<std::string> TagOf(const engine::WebResponse& response) {
    std::string tag = response.Header("ETag");
    return IsHeaderValue(tag) ? std::optional(std::move(tag)) : std::nullopt;
}

engine::WebRequest Write(const CloudUser& user, std::string record, const std::optional<std::string>& knownTag) {
    engine::WebRequest request = Request("PUT", RecordPath(user.id), user.token, std::move(record));
    // Without a known tag the write may only create: "*" matches any existing copy, so the service
    // refuses if there is one. With a tag such as "a1", If-Match lets the write through only while
    // the stored copy still carries "a1".
    if (!knownTag) {
        request.headers.emplace_back("If-None-Match", "*");
    } else if (!knownTag->empty()) {
        request.headers.emplace_back("If-Match", *knownTag);
    }
    return request;
}

bool IsConflict(const engine::WebResponse& response) {
    constexpr int kPreconditionFailed = 412;
    // HTTP gives this status when the If-Match or If-None-Match condition fails. It is kept apart
    // from other failures because DataController answers it by asking for a new read before any
    // automatic upload.
    return response.status == kPreconditionFailed;
}

}  // namespace CloudService
