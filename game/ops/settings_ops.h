#pragma once

namespace pellmire::ops {

// The balls' trails on or off: saved, and the balls already on the field
// follow at once.
void ShowTrail(bool show);

// After a language switch: the texts the store's records keep (ball,
// power-up and prestige names and descriptions) read again.
void RefreshRecordTexts();

}  // namespace pellmire::ops
