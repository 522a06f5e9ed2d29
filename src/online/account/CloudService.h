#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Services.h"

// A signed-in cloud account.
struct CloudUser {
    std::string id;
    std::string displayName;
    std::string token;  // opens this account's record; never logged or stored
};

// Hears how a sign-in, a read or an upload ended. The message is for the log.
using CloudCallback = std::function<void(bool result, const std::string& message)>;

// The requests of the cloud sign-in and database service.
namespace CloudService {

inline constexpr float kTimeoutSeconds = 15;
// The largest cloud copy that the service keeps. A longer one does not come from it, and is refused unread.
inline constexpr std::size_t kMaxRecordBytes = 4 << 20;

bool IsAvailable();

// Whether a value from a reply, a token or a tag, may go into the head of later requests: short, and such as a
// request's head may hold (engine::IsHeaderValue). The ids that the game keeps and sends again are held to the same.
inline constexpr std::size_t kMaxHeaderValueBytes = 256;
bool IsHeaderValue(std::string_view value);

engine::WebRequest SignIn(const std::string& accessToken);
// The account in the answer to SignIn, with its name as names are shown; none when it was refused, or when its id is
// empty or could not be sent back as a token can.
std::optional<CloudUser> SignedInUser(const engine::WebResponse& response, const std::string& accessToken);

engine::WebRequest Read(const CloudUser& user, const std::string& userId);
// Whether a successful answer to Read holds a record.
bool HasRecord(const engine::WebResponse& response);
// The tag that names the record in an answer to Read or Write, empty when there is none; none when it cannot be sent
// back.
std::optional<std::string> TagOf(const engine::WebResponse& response);

// A write replaces only the copy that the device knows: the one of that tag, or with none, no copy at all.
// Otherwise the service refuses it as a conflict.
engine::WebRequest Write(const CloudUser& user, std::string record, const std::optional<std::string>& knownTag);
bool IsConflict(const engine::WebResponse& response);

}  // namespace CloudService
