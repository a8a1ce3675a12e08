/*
 * Finds the batches already recorded for one delivery by its sorsz_intra, and returns the query
 * already run, ready for a grid.
 */
#include "production/slaughter_recording_data.h"

namespace SlaughterRecordingData {

Sql batches(const QString &sorszIntra)
{
    Sql q(QStringLiteral("Select datum,db,szallas from vagas Where sorsz_intra= :psorszi"));
    q.bind(QStringLiteral("psorszi"), sorszIntra).exec();
    return q;
}

} // namespace SlaughterRecordingData
