// The control panel's background: a random picture from the dashboard server, or a quiet one of our own.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace Http {
class Download;
}

class BackgroundPicture : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget *parent = nullptr);

    // Draws N from 1 to 9 and asks for dashboard URL + N + ".png" in the background; returns the address
    // asked. What shows meanwhile stays (the quiet background at first), and so it does when the picture
    // cannot be fetched or decoded; nothing is reported. A newer call drops the request of an older one.
    QString loadRandom();
    bool hasPicture() const { return !m_picture.isNull(); }
    bool isLoading() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPicture(const QByteArray &data);

    QPixmap m_picture;
    Http::Download *m_download;
};
