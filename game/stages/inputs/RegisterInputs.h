#pragma once

namespace vn {

// The puzzle inputs: keypads, toggle rows, text keyboards and drag placement.
void RegisterPuzzleInputComponents();

}  // namespace vn
