/*
 * Fills and shows the box. Closing hides it before running the queue, which may show it again.
 */
#include "life/hints/TextBox.h"

#include "foundation/sound/SoundCtrl.h"
#include "life/hints/GameHintCtrl.h"

void TextBox::Show(std::string message) {
    text.SetText(std::move(message));
    SetActive(true);
}

void TextBox::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
