#pragma once

// The frame clock. It stands still while the game is paused; the calendar is DateTime's business.
namespace Time {

// The step by which counting displays divide their duration.
inline constexpr float kFixedDeltaTime = 0.02f;

// Seconds of this frame and since the start, under the time scale.
float DeltaTime();
double Now();

// The same, whatever the time scale.
float RealDeltaTime();
double RealTime();

long FrameCount();
void SetScale(float scale);

}  // namespace Time
