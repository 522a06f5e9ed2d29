/*
 * Writes evenly spaced values to a text, one a frame, and ends on the target itself.
 */
#include "foundation/widgets/SetNumDynamically.h"

#include "engine/Format.h"
#include "engine/Numbers.h"
#include "engine/Time.h"

Routine SetNumDynamically::SetNumByAdding(int targetNum, float timeNum, Handle<ui::Text> targetText, std::string preStr,
                                          float baseNum) {
    const double steps = timeNum / Time::kFixedDeltaTime;
    const double distance = targetNum - static_cast<double>(baseNum);
    // With 5 steps from 0 to 10 this shows 2, 4, 6 and 8; the line after the loop shows 10.
    for (int step = 1; distance != 0 && step < steps; ++step) {
        targetText->SetText(preStr + ToText(RoundToInt(baseNum + distance * step / steps)));
        co_await NextFrame();
    }
    targetText->SetText(preStr + ToText(targetNum));
}
