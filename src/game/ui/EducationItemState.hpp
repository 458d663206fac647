#pragma once

namespace Quelt {

// How a row of the education list shows its education.
enum class EducationItemState { Started = 0, Unapplied = 1, Completed = 2, Locked = 3 };

} // namespace Quelt
