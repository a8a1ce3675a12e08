// A ribbon: tabs of captioned panes, each pane holding large buttons with an icon above the caption.
#pragma once

#include <QIcon>
#include <QMap>
#include <QWidget>

class QTabWidget;
class QToolButton;
class QFrame;
class QHBoxLayout;

class Ribbon : public QWidget
{
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);

    void addTab(const QString &name, const QString &caption);
    // A pane on the tab added last.
    void addPane(const QString &name, const QString &caption);
    // A large button on the pane added last.
    QToolButton *addButton(const QString &name, const QString &caption, const QIcon &icon);

    // Tabs and panes by object name (SpkTab7, SpkPane27).
    void setTabVisible(const QString &name, bool visible);
    bool isTabVisible(const QString &name) const;
    void setPaneVisible(const QString &name, bool visible);
    bool isPaneVisible(const QString &name) const; // its own state, not its tab's
    void selectTab(const QString &name);
    QString selectedTab() const;
    QStringList tabNames() const; // in ribbon order
    QStringList visibleTabCaptions() const;
    QString tabCaption(const QString &name) const;
    QStringList paneNames(const QString &tab) const;
    QString paneCaption(const QString &name) const;
    QToolButton *button(const QString &name) const;

signals:
    void buttonClicked(const QString &name);

private:
    int tabIndex(const QString &name) const;

    QTabWidget *m_tabs;
    QHBoxLayout *m_currentRow = nullptr;
    QMap<QString, QFrame *> m_panes;
    QMap<QString, QToolButton *> m_buttons;
    QMap<QString, QStringList> m_panesOfTab;
    QString m_currentTab;
};
