/*
 * Lays out the account panel and its confirmation dialog as members that bind named interface
 * nodes to handlers. UpdateUI switches between the notLogin and hasLogin branches, and within the
 * latter between the record's figures and a text that says why there are none. The handlers come
 * in pairs, one that starts a request and one that takes its result through Await.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Ui.h"
#include "online/account/CloudService.h"

// Asks before a profile is overwritten.
class AccountDealt : public ui::Dialog {
public:
    using Dialog::Dialog;
    // Replaces the text and the action of an earlier question, then shows the dialog.
    void Init(const std::string& str, std::function<void()> ok_Event);

private:
    void Click_OK();
    void Click_Cancel();

    ui::Text content{this, "content"};
    ui::Button btnOK{this, "btnOK", [this] { Click_OK(); }};
    ui::Button btnCancel{this, "btnCancel", [this] { Click_Cancel(); }};
    // Runs on OK only. Cancel leaves it stored but unused until the next Init replaces it.
    std::function<void()> ok_Action;
};

// The account panel: signing in and out, and the cloud copy of the profile with its upload and download.
class AccountCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    using ResultHandler = void (AccountCtrl::*)(bool result);

    void OnShown() override;
    void OnDestroyed() override;
    void UpdateUI();
    void SetLoading(bool loading);
    // Shows the loading state until the result comes.
    CloudCallback Await(ResultHandler handler);

    void Login();
    void OnSignedIn(bool result);
    void Logout();
    void OnClickRefesh();
    void SyncData();
    void OnRead(bool result);
    void OnClickUpLoad();
    void DoUpLoad();
    void OnUploaded(bool result);
    void DownLoad();
    void DoDownLoad();
    void Close();

    // Members are built in the order of declaration, so a parent node stands above the children
    // that take its address.
    ui::Node notLogin{this, "notLogin"};
    ui::Button btnLogin{&notLogin, "btnLogin", [this] { Login(); }};

    ui::Node hasLogin{this, "hasLogin"};
    ui::Text accountName_text{&hasLogin, "accountName_text"};
    ui::Button btnLogout{&hasLogin, "btnLogout", [this] { Logout(); }};
    ui::Button btnRefresh{&hasLogin, "btnRefresh", [this] { OnClickRefesh(); }};
    ui::Button upLoad_Btn{&hasLogin, "upLoad_Btn", [this] { OnClickUpLoad(); }};
    ui::Button downLoad_Btn{&hasLogin, "downLoad_Btn", [this] { DownLoad(); }};
    ui::Text noData_Obj{&hasLogin, "noData_Obj"};
    ui::Node hasData_Obj{&hasLogin, "hasData_Obj"};
    ui::Text nickName_text{&hasData_Obj, "nickName_text"};
    ui::Text time_text{&hasData_Obj, "time_text"};
    ui::Text dia_text{&hasData_Obj, "dia_text"};
    ui::Text point_text{&hasData_Obj, "point_text"};
    ui::Text tick_text{&hasData_Obj, "tick_text"};

    ui::Node loading_Obj{this, "loading_Obj", ui::hidden};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
    // One dialog serves both the upload and the download question.
    AccountDealt m_Dealt{this, "m_Dealt"};
};
