#pragma once

#include "life/hints/TextBox.h"

// The popup that tells what a banquet guest has granted, or of a new banquet level.
class BanquetAwardHint : public TextBox {
public:
    using TextBox::TextBox;
};
