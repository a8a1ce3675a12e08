// The control panel's background: a random picture from the dashboard server, or a quiet one of our own.
#pragma once

#include <QPixmap>
#include <QWidget>

class BackgroundPicture : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget *parent = nullptr);

    // Draws N from 1 to 9 and loads dashboard URL + N + ".png". A picture that cannot be fetched or
    // decoded leaves the quiet background in place; nothing is reported. Returns the address asked.
    QString loadRandom();
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
