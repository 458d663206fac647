#pragma once

namespace Quelt {

// How a row of the jobs list shows its job.
enum class JobItemState { Applied = 0, Unapplied = 1, Locked = 2 };

} // namespace Quelt
