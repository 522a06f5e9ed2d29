/*
 * Drives the account panel through sign-in, upload, download and logout, while the test answers
 * the requests that wait in web.pending. A sign-in takes three replies in order: the token, the
 * account and the cloud record. What that record holds decides whether uploads may follow, and
 * hints tell the player the outcome. The tests then look at the waiting requests, the stored
 * preferences and the log.
 */
#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/HintEvent.h"
#include "online/account/AccountCtrl.h"
#include "online/account/DataController.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::Not;

// The account panel and the cloud copy, with the test playing the cloud.
class Account : public GameTest {
protected:
    static constexpr auto kToken = "secret-token";

    static LocalSelfJsonData& Profile() { return PlayerPrfsTools::PlayData; }

    // Exactly one waiting request must match, so a missing or doubled request fails here. The
    // frames afterwards let the game take in the reply. A fatal assertion leaves just this helper,
    // not the test that called it.
    void Answer(const std::string& urlPart, const engine::WebResponse& response) {
        ASSERT_EQ(web.Answer(urlPart, response), 1U) << urlPart;
        Frames(3);
    }

    // The replies must come in this order, since each request is made after the answer to the one
    // before. The hints that follow are left open for the caller to check.
    void SignIn(const std::string& id, const engine::WebResponse& record) {
        MainCtrl::instance->account->SetActive(true);
        Tap("account/btnLogin");
        Type("socialLogin/nameInput", id);
        Type("socialLogin/passwordInput", "word");
        Tap("socialLogin/btnOK");
        Answer("/social/login", {200, kToken});
        Answer("/account", {200, nlohmann::json{{"id", id}, {"name", id}}.dump()});
        Answer("/users/" + id, record);
    }

    // The bodies of the uploads that are under way.
    std::vector<std::string> Uploads() {
        std::vector<std::string> bodies;
        for (const auto& waiting : web.pending) {
            if (waiting.request.method == "PUT") bodies.push_back(waiting.request.body);
        }
        return bodies;
    }

    // True if an upload is waiting after the call, even one that was begun earlier.
    bool AutoUploads() {
        DataController::AutoUploadUserData();
        return !Uploads().empty();
    }

    // The hints must come in the given order, with none left over after the last is closed.
    void ExpectHints(std::initializer_list<const char*> names) {
        for (const std::string name : names) {
            EXPECT_EQ(TextOf("objHint/txHint"), CleanHintText(Util::ToLanguageText("tx_code_account_" + name)));
            Tap("objHint/btnOK");
        }
        EXPECT_FALSE(IsVisible("objHint"));
    }

    // What another device would have uploaded.
    static UserData Elsewhere() {
        // The record is built from the global profile, so that is changed for a moment and then
        // put back. Without the last step the local profile would equal the cloud copy.
        const LocalSelfJsonData own = Profile();
        Profile().name = "远客";
        Profile().diamond = 1234;
        UserData record = UserData::FromProfile("ann", "other-guest");
        Profile() = own;
        return record;
    }

    // A successful read that found no copy, which is not the same as a failed read: after this one
    // uploads are allowed.
    const engine::WebResponse noRecord{200, "null"};
};

TEST_F(Account, TheFirstUploadNeedsNoQuestionAndLeavesNoConflict) {
    EXPECT_FALSE(AutoUploads());
    SignIn("ann", noRecord);
    ExpectHints({"syncSuccess"});
    EXPECT_FALSE(CanTap("downLoad_Btn"));

    Profile().diamond = 1500;
    Tap("upLoad_Btn");
    const std::string record = Uploads().at(0);
    Answer("/users/ann", {200});
    // The upload is followed by a fresh read, and the panel shows its figures from that reply.
    Answer("/users/ann", {200, record});
    ExpectHints({"uploadSuccess", "syncSuccess"});
    EXPECT_EQ(TextOf("dia_text"), "1,500");
    EXPECT_THAT(TextOf("time_text"), testing::StartsWith("2026/1/5 4:00:0"));
    EXPECT_LT(UserData::FromJson(record).binaryTime, 0) << "the top bit is set";
    // Read from the flushed values, so the code must have been written out and not just set.
    EXPECT_EQ(preferences.flushed["codeToken"], UserData::FromJson(record).codeToken);

    for (const auto& stored : preferences.values) EXPECT_THAT(stored.second, Not(HasSubstr(kToken)));
    EXPECT_THAT(logged, testing::Each(Not(HasSubstr(kToken))));
}

TEST_F(Account, AutomaticUploadsGoOneAtATimeAndEndOnTheNewestProfile) {
    SignIn("ann", noRecord);
    for (const double diamonds : {1, 2, 3}) {
        Profile().diamond = diamonds;
        DataController::AutoUploadUserData();
    }
    // Answer accepts a single match, which proves that the second and third calls started no
    // request of their own. Once this reply is in, one upload follows with 3 diamonds, and the
    // state with 2 is never sent.
    Answer("/users/ann", {200});
    EXPECT_EQ(UserData::FromJson(Uploads().at(0)).diamond, 3);
    Answer("/users/ann", {200});
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(Account, AConflictStopsUploadsUntilADownloadRestartsTheGame) {
    SignIn("ann", {200, Elsewhere().ToJson()});
    ExpectHints({"syncSuccess", "confilct"});
    EXPECT_FALSE(AutoUploads());

    Tap("downLoad_Btn");
    PlayerPrfsTools::SaveUserData();  // still pending when the download is stored
    Tap("m_Dealt/btnOK");
    // The download restarts the game, so the main menu has to be reached again before the profile
    // is looked at.
    Frames(5);
    Reach("main/btnStart");
    EXPECT_EQ(Profile().name, "远客");
    EXPECT_EQ(Profile().diamond, 1234);
    // The downloaded record brings its guest id along, which replaces the one stored on this
    // device.
    EXPECT_EQ(preferences.flushed["openid"], "other-guest");
    EXPECT_TRUE(AutoUploads());
}

TEST_F(Account, ADamagedCloudCopyLeavesTheLocalProfile) {
    UserData damaged = Elsewhere();
    // Keeps about half of the text, in a multiple of four: 1003 characters would become 500. The
    // record around it still parses, so sign-in succeeds and the damage shows up at the download.
    damaged.udata.resize(damaged.udata.size() / 8 * 4);
    SignIn("ann", {200, damaged.ToJson()});
    ExpectHints({"syncSuccess", "confilct"});
    const auto before = preferences.values;
    Tap("downLoad_Btn");
    Tap("m_Dealt/btnOK");
    ExpectHints({"syncFailed"});
    // Comparing the whole store shows that the failed download wrote nothing, not even a part of
    // the record.
    EXPECT_EQ(preferences.values, before);
}

// With no copy read, the player's upload goes at once, but only as a first copy: one that the panel never showed
// stands.
TEST_F(Account, AFailedReadIsNotTakenForAnEmptyCloud) {
    SignIn("ann", noRecord);
    ExpectHints({"syncSuccess"});
    // The second reply is a success with valid JSON, but a list is no record, so it counts as a
    // failed read just like the 500.
    for (const engine::WebResponse& failure : {engine::WebResponse{500}, {200, "[1]"}}) {
        Tap("btnRefresh");
        Answer("/users/ann", failure);
        ExpectHints({"syncFailed"});
        EXPECT_FALSE(AutoUploads());
        Tap("upLoad_Btn");
        EXPECT_FALSE(IsVisible("m_Dealt"));
        const auto cloud = std::ranges::find_if(web.pending, [](const auto& waiting) {
            return waiting.request.url.find("/users/ann") != std::string::npos;
        });
        ASSERT_NE(cloud, web.pending.end());
        EXPECT_EQ(cloud->request.method, "PUT") << "no read names a copy to replace";
        // In HTTP this header lets the PUT succeed only if nothing is stored at that address. A
        // copy that the failed read missed makes the server answer 412, and so it is not
        // overwritten.
        EXPECT_THAT(cloud->request.headers, testing::Contains(std::pair{"If-None-Match", "*"}));
        Answer("/users/ann", {412});
        ExpectHints({"uploadFailed"});
    }
    Tap("upLoad_Btn");
    // This upload gets no reply at all: past the time limit it must end with the same hint as a
    // refused one.
    Wait(CloudService::kTimeoutSeconds + 1);
    ExpectHints({"uploadFailed"});
}

TEST_F(Account, OneAccountsProfileStaysOutOfAnothersRecord) {
    SignIn("ann", noRecord);
    ExpectHints({"syncSuccess"});
    // The upload for ann is left unanswered on purpose, so that the logout happens while it is
    // under way.
    EXPECT_TRUE(AutoUploads());
    Tap("btnLogout");
    Frames(2);
    EXPECT_EQ(preferences.values["LoginType"], "default");

    SignIn("bob", noRecord);
    ExpectHints({"syncSuccess"});
    // This also shows that the upload begun for ann is no longer waiting, as any PUT would make
    // the result true.
    EXPECT_FALSE(AutoUploads());
    Tap("upLoad_Btn");
    ExpectHints({"notyou"});
}

// A token or a tag goes into the head of later requests: a line break in it would end the header there and could
// begin another request.
TEST_F(Account, AValueFromAReplyThatCannotGoIntoARequestsHeadIsRefusedWhereItIsRead) {
    MainCtrl::instance->account->SetActive(true);
    Tap("account/btnLogin");
    Type("socialLogin/nameInput", "ann");
    Type("socialLogin/passwordInput", "word");
    // The three tokens carry line breaks, a DEL character and a length of 7 << 20, that is
    // 7,340,032 characters. The dialog stays open after each refusal, so the typed name and
    // password serve for all three.
    for (const std::string& token : {std::string("t\r\nX-Other: 1\r\n\r\nGET /users/bob HTTP/1.1"),
                                     std::string("t\x7f"), std::string(7 << 20, 't')}) {
        Tap("socialLogin/btnOK");
        Answer("/social/login", {200, token});
        EXPECT_EQ(TextOf("socialLogin/txProblem"), Util::ToLanguageText("tx_login_noAnswer"));
        // Asked of web directly, because the helper Answer would fail when no request matches.
        EXPECT_EQ(web.Answer("/account", {401}), 0U) << "nothing is asked with it";
    }
    Tap("socialLogin/btnClose");
    ExpectHints({"loginError"});
    EXPECT_THAT(logged, testing::Contains(HasSubstr("token cannot be sent")));

    // The sign-in itself goes through here. The record's ETag holds a line break, so the read
    // counts as failed and automatic uploads stay off.
    SignIn("ann", {200, "null", {}, {{"ETag", "\"1\"\r\nX-Other: 1"}}});
    ExpectHints({"syncFailed"});
    EXPECT_FALSE(AutoUploads());
}

// The name goes as the server keeps it: one of blanks is no name, and what is drawn as nothing is left out.
TEST_F(Account, ALoginSendsItsNameAsTheServerKeepsIt) {
    const auto logins = [this] {
        std::vector<std::string> names;
        for (const auto& waiting : web.pending) {
            if (waiting.request.url.ends_with("/social/login"))
                names.push_back(nlohmann::json::parse(waiting.request.body).at("name"));
        }
        return names;
    };
    MainCtrl::instance->account->SetActive(true);
    Tap("account/btnLogin");
    Type("socialLogin/passwordInput", "word");
    // A filler letter, a blank braille cell with a lone accent, and a wide space: none leaves a
    // letter, so no login request is made.
    for (const char* blank : {"\u3164", "\u2800 \u0301", "\u3000"}) {
        Type("socialLogin/nameInput", blank);
        Tap("socialLogin/btnOK");
        EXPECT_EQ(TextOf("socialLogin/txProblem"), Util::ToLanguageText("tx_login_incomplete")) << blank;
    }
    EXPECT_THAT(logins(), testing::IsEmpty());
    Type("socialLogin/nameInput", "\u3164ann\u00A0");
    Tap("socialLogin/btnOK");
    EXPECT_THAT(logins(), testing::ElementsAre("ann"));
}

// The dialog holds as many letters of a name however it is written, so that each device sends the same name.
TEST_F(Account, ALoginNameTypedWithItsAccentsApartIsCutAtTheSameLetter) {
    MainCtrl::instance->account->SetActive(true);
    Tap("account/btnLogin");
    Type("socialLogin/passwordInput", "word");
    Type("socialLogin/nameInput", "Jose\u0301 Ferna\u0301ndez");
    // Twelve letters are kept, with the space counted and each accent taken together with its
    // letter. The field leaves the accents apart as typed, while the request below carries them
    // composed.
    EXPECT_EQ(TextOf("socialLogin/nameInput"), "Jose\u0301 Ferna\u0301nd");
    Tap("socialLogin/btnOK");
    const auto login = std::ranges::find_if(
        web.pending, [](const auto& waiting) { return waiting.request.url.ends_with("/social/login"); });
    ASSERT_NE(login, web.pending.end());
    EXPECT_EQ(nlohmann::json::parse(login->request.body).at("name"), "Jos\u00E9 Fern\u00E1nd");
}

TEST_F(Account, TheLoginDialogStopsTheGamesTimeUntilItIsGivenUp) {
    MainCtrl::instance->account->SetActive(true);
    Tap("account/btnLogin");
    Frames();
    EXPECT_EQ(Time::DeltaTime(), 0);
    Tap("socialLogin/btnClose");
    Frames();
    EXPECT_GT(Time::DeltaTime(), 0);
    ExpectHints({"loginError"});
    EXPECT_TRUE(CanTap("account/btnLogin"));
}

TEST_F(Account, AConflictMetInALifeIsToldBackInTheMenu) {
    SignIn("ann", noRecord);
    ExpectHints({"syncSuccess"});
    const auto load = [this](SceneType scene) {
        GameDataController::sceneType = SceneType::Loading;
        SceneLoadingCtrl::Instance().LoadScene(scene);
        // The scene type alone is not enough: the loading screen must also have gone before the
        // test goes on.
        WaitUntil(
            [scene] { return GameDataController::sceneType == scene && !SceneLoadingCtrl::Instance().IsActive(); });
    };
    load(SceneType::Game);
    EXPECT_TRUE(AutoUploads());
    // The 412 says that the cloud holds another copy than the one this device knows. It arrives
    // during the life, and the hint is expected after the return to the menu.
    Answer("/users/ann", {412});
    load(SceneType::Main);
    WaitUntil([this] { return IsVisible("objHint/txHint"); });
    ExpectHints({"confilct"});
    EXPECT_FALSE(AutoUploads());
}
