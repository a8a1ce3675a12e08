// The statements only the slaughter recording form runs.
#pragma once

#include "core/sql.h"

namespace SlaughterRecordingData {

// The delivery's earlier batches: datum, db, szallas.
Sql batches(const QString &sorszIntra);

} // namespace SlaughterRecordingData
