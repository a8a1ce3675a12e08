/*
 * Shows a picture fetched in the background, or a gradient with the company's name until one has
 * been decoded. loadRandom starts the download, its finished signal brings the bytes to
 * showPicture, and the repaint asked for there draws them.
 */
#include "app/background_picture.h"

#include "core/settings.h"
#include "net/download.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

BackgroundPicture::BackgroundPicture(QWidget *parent) : QWidget(parent), m_download(new Http::Download(this))
{
    setObjectName(QStringLiteral("Image1"));
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_download, &Http::Download::finished, this, &BackgroundPicture::showPicture);
}

QString BackgroundPicture::loadRandom()
{
    // The upper bound is exclusive, so 10 is never drawn.
    const int n = int(QRandomGenerator::global()->bounded(1, 10));
    const QString base = Settings::dashboardUrl();
    const QString url = base + QString::number(n) + QStringLiteral(".png");
    if (base.isEmpty())
        m_download->cancel();
    else
        m_download->start(url);
    return url;
}

bool BackgroundPicture::isLoading() const { return m_download->isRunning(); }

void BackgroundPicture::showPicture(const QByteArray &data)
{
    QPixmap picture;
    // Decoding into a local pixmap keeps the present picture when the data is bad.
    if (!picture.loadFromData(data))
        return;
    m_picture = picture;
    update();
}

void BackgroundPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        // Fills the widget and crops the overflow evenly: a 1000x500 picture in an 800x600 widget
        // becomes 1200x600, drawn from x = -200.
        const QPixmap scaled = m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        return;
    }
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x24, 0x4b, 0x73));
    g.setColorAt(1, QColor(0x5f, 0x8f, 0x9f));
    p.fillRect(rect(), g);
    QFont f = font();
    f.setPixelSize(std::max(24, height() / 9));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 40));
    p.drawText(rect().adjusted(0, height() / 4, 0, 0), Qt::AlignCenter, QStringLiteral("Veltamar Kft."));
}
