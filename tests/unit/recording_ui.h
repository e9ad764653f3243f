#pragma once
// A front end for tests: records every message, answers questions as told, and records
// the fixed waits instead of sleeping through them.

#include <string>
#include <vector>

#include "core/ui/user_interface.h"

namespace orteva {

class RecordingUi : public UserInterface {
  public:
    struct Message {
        std::string caption;
        std::string text;
    };

    void ShowMessage(const std::string& caption, const std::string& text, MessageIcon) override {
        messages.push_back({caption, text});
    }
    bool AskOkCancel(const std::string& caption, const std::string& text, MessageIcon) override {
        questions.push_back({caption, text});
        return answerOk;
    }
    void Sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    void SetDisconnectVisible(bool visible) override { disconnectVisible = visible; }

    std::string Captions() const {
        std::string all;
        for (const auto& m : messages) all += m.caption + "|";
        return all;
    }

    std::vector<Message> messages;
    std::vector<Message> questions;
    std::vector<int> sleeps;
    bool answerOk = true;
    bool disconnectVisible = false;
};

}  // namespace orteva
