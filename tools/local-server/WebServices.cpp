#include "WebServices.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;
using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponse::StatusCode;

constexpr auto kByteOrderMark = "\xEF\xBB\xBF";
constexpr qsizetype kMaxRecordBytes = 4 << 20;

// The game shows these as they are, so they are in Traditional Chinese.
const json kNotice = {
    {"title", "開張大吉"},
    {"content",
     "各位掌櫃：\n\n《春秋賬》今日開張。十五歲離鄉起家，低買高賣、置業成家，一生盈虧，都記在這本賬上。\n\n"
     "一世終了，天賦與傳家寶會留給下一世。\n\n願諸位生意興隆，家宅安寧。"},
    {"titleUpdate", "新版已到"},
    {"updateContent", "各位掌櫃：\n\n《春秋賬》出了新版，請移步更新。\n\n原有的賬冊照舊可用，不必掛心。"},
    {"date", "春秋賬房 謹啟"},
};

QHttpServerResponse Text(const std::string& text) {
    return {"text/plain; charset=utf-8", QByteArray::fromStdString(text)};
}

QHttpServerResponse Json(const std::string& text) {
    return {"application/json", QByteArray::fromStdString(text)};
}

json BodyOf(const QHttpServerRequest& request) {
    return json::parse(request.body().toStdString());
}

// No request may end the server.
template <typename Page>
QHttpServerResponse Guarded(Page page) try {
    return page();
} catch (const json::exception&) {
    return {Status::BadRequest};
} catch (const std::exception& error) {
    qWarning("%s", error.what());
    return {Status::InternalServerError};
}

}  // namespace

WebServices::WebServices(Database& database, const Settings& settings) : accounts_(database) {
    AddPublicPages(settings);
    AddAccountPages();
}

void WebServices::AddPublicPages(const Settings& settings) {
    http_.route("/cgi-bin/gts/time5a.pr",
                [now = settings.unixMilliseconds] { return Text("t=" + std::to_string(now())); });
    http_.route("/version", [version = settings.latestVersion] { return Json(json{{"version", version}}.dump()); });
    http_.route("/notices", [] {
        return Json(kByteOrderMark + json{{"notice", json::array({kNotice})}, {"activity", json::array()}}.dump());
    });
    http_.route("/store", [] { return Text("Ledger of Years: pull the newest sources and run ./play again.\n"); });
    http_.route("/ip", [] { return Text("127.0.0.1\n"); });
    http_.route("/location/ip", [] {
        return Json(R"({"status":0,"content":{"address_detail":{"province":"浙江省","city":"杭州市"}}})");
    });
}

void WebServices::AddAccountPages() {
    using Request = const QHttpServerRequest&;
    http_.route("/social/login", Method::Post,
                [this](Request request) { return Guarded([&] { return LogIn(request); }); });
    http_.route("/social/logout", Method::Post,
                [this](Request request) { return Guarded([&] { return LogOut(request); }); });
    http_.route("/account", Method::Get,
                [this](Request request) { return Guarded([&] { return Describe(request); }); });
    http_.route("/users/<arg>", Method::Get | Method::Put,
                [this](const QString& id, Request request) { return Guarded([&] { return Record(id, request); }); });
}

QHttpServerResponse WebServices::LogIn(const QHttpServerRequest& request) {
    const json body = BodyOf(request);
    const auto token = accounts_.LogIn(body.at("name"), body.at("password"));
    return token ? Text(*token) : QHttpServerResponse(Status::Forbidden);
}

QHttpServerResponse WebServices::LogOut(const QHttpServerRequest& request) {
    accounts_.LogOut(BodyOf(request).at("token"));
    return {Status::Ok};
}

QHttpServerResponse WebServices::Describe(const QHttpServerRequest& request) {
    const auto account = Caller(request);
    if (!account) return {Status::Forbidden};
    return Json(json{{"id", account->id}, {"name", account->name}}.dump());
}

QHttpServerResponse WebServices::Record(const QString& id, const QHttpServerRequest& request) {
    const auto account = Caller(request);
    if (!account || account->id != id.toStdString()) return {Status::Forbidden};
    if (request.method() == Method::Get) return Json(accounts_.Record(*account).value_or("null"));

    if (request.body().size() > kMaxRecordBytes) return {Status::PayloadTooLarge};
    if (!BodyOf(request).is_object()) return {Status::BadRequest};
    accounts_.SetRecord(*account, request.body().toStdString());
    return {Status::Ok};
}

std::optional<Account> WebServices::Caller(const QHttpServerRequest& request) {
    const QByteArray scheme = "Bearer ";
    const QByteArray header = request.value("Authorization");
    if (!header.startsWith(scheme)) return std::nullopt;
    return accounts_.Holder(header.mid(scheme.size()).toStdString());
}

}  // namespace server
