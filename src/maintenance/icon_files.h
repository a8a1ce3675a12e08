// The station icons the floor plan reads from the executable's folder ("Apply.ico", "Left.ico", ...).
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The files one refresh uses: each read once, at its first use, so a file replaced meanwhile shows at the
// next refresh.
class IconFiles
{
public:
    // Throws AppError naming the file when it is missing or is no picture.
    QPixmap get(const QString &fileName);

private:
    QHash<QString, QPixmap> m_read;
};
