#pragma once

namespace vn {

// A misbehaviour the devserver plays for the paths under a prefix, so the game's handling of a
// bad network can be exercised for real.
struct Fault {
    enum class Kind {
        Down,       // accepted, then closed without a response (a refusal cannot depend on the path)
        Slow,       // waits `seconds`, then answers normally
        Http500,    // answers 500 Internal Server Error
        Truncated,  // announces a longer body than it sends, then closes
        Garbage,    // answers 200 with random bytes
    };
    Kind kind = Kind::Down;
    double seconds = 0;  // Slow only
};

}  // namespace vn
