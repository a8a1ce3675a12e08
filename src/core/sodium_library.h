// libsodium, initialised once before its first use (password hashes, update signatures).
#pragma once

namespace SodiumLibrary {

// Initialises the library on the first call; throws AppError when it cannot start.
void ensureReady();

} // namespace SodiumLibrary
