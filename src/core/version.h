// The program's version, shown in the status bar and compared by the update check.
#pragma once

namespace Version {
inline constexpr char number[] = "10.5";
inline constexpr char build[] = "build 20250106";
} // namespace Version
