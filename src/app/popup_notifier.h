// A small notice that pops up at the corner of the screen (new messages); plain text only.
#pragma once

#include <QFrame>

class QLabel;

class PopupNotifier : public QFrame
{
    Q_OBJECT
public:
    explicit PopupNotifier(QWidget *parent = nullptr);

    // Title in bold and the text, both shown as plain text whatever they contain.
    void showNotice(const QString &title, const QString &text);
    QString title() const;
    QString text() const;

signals:
    void clicked();
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_text;
};
