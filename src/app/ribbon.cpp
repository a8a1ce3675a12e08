/*
 * Builds a ribbon on top of a QTabWidget and lets callers address its parts by name. Building is
 * sequential: addTab() sets the current tab and row, addPane() adds to that row, and addButton()
 * adds to the last pane of that tab, so they must be called in this order. Tabs are found through
 * the object names of their pages, panes and buttons through maps filled while building. A click
 * on any button leaves as one signal, buttonClicked(), carrying the button's name.
 */
#include "app/ribbon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The selectors ribbonPane and paneCaption match object names set in addPane(); rename them
// together or the styling is lost.
const char *kStyle = R"(
QTabWidget::pane { border: 1px solid #a9b8c9; border-top: none;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:0.6 #eef2f7, stop:1 #dde5ee); }
QTabBar::tab { padding: 5px 14px; margin-right: 1px; border: 1px solid transparent; border-bottom: none;
  border-top-left-radius: 3px; border-top-right-radius: 3px; color: #1d3557; }
QTabBar::tab:selected { background: #fdfdfe; border-color: #a9b8c9; }
QTabBar::tab:hover:!selected { background: #e4ecf6; }
QFrame#ribbonPane { border: none; border-right: 1px solid #c2cedb; }
QLabel#paneCaption { color: #4a5a6d; }
QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 4px; }
QToolButton:hover { background: #fbe9b7; border-color: #e5c365; }
QToolButton:pressed { background: #f6cf6b; }
)";
} // namespace

Ribbon::Ribbon(QWidget *parent) : QWidget(parent), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("SpkToolbar1"));
    m_tabs->setDocumentMode(false);
    m_tabs->tabBar()->setDrawBase(false);
    setStyleSheet(QString::fromLatin1(kStyle));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

void Ribbon::addTab(const QString &name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    page->setAccessibleName(caption);
    m_currentRow = new QHBoxLayout(page);
    m_currentRow->setContentsMargins(4, 4, 4, 2);
    m_currentRow->setSpacing(0);
    // This stretch stays the last item of the row and takes the spare width, so the panes sit
    // together at the left.
    m_currentRow->addStretch(1);
    m_tabs->addTab(page, caption);
    m_currentTab = name;
}

void Ribbon::addPane(const QString &name, const QString &caption)
{
    auto *pane = new QFrame;
    // All panes share this object name for the style sheet; their own name is kept in the paneName
    // property and as the key in m_panes.
    pane->setObjectName(QStringLiteral("ribbonPane"));
    pane->setProperty("paneName", name);
    pane->setAccessibleName(caption);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Must stay the first item of the pane's layout, because addButton() looks for the button row
    // at index 0.
    layout->addLayout(buttons, 1);
    auto *label = new QLabel(caption, pane);
    label->setObjectName(QStringLiteral("paneCaption"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(label);
    // Inserts before the closing stretch: with two panes the row counts 3 items, so the new pane
    // goes to index 2. Without an earlier addTab() there is no row to insert into.
    m_currentRow->insertWidget(m_currentRow->count() - 1, pane);
    m_panes.insert(name, pane);
    m_panesOfTab[m_currentTab].append(name);
}

QToolButton *Ribbon::addButton(const QString &name, const QString &caption, const QIcon &icon)
{
    // Requires a pane on the current tab: last() must not be called on an empty list.
    QFrame *pane = m_panes.value(m_panesOfTab.value(m_currentTab).last());
    auto *b = new QToolButton(pane);
    b->setObjectName(name);
    b->setText(caption);
    b->setAccessibleName(caption);
    b->setIcon(icon);
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    // Reachable with the Tab key, but a mouse click does not take the keyboard focus away from the
    // field in use.
    b->setFocusPolicy(Qt::TabFocus);
    static_cast<QBoxLayout *>(static_cast<QVBoxLayout *>(pane->layout())->itemAt(0)->layout())->addWidget(b);
    // The name is captured by value, since the caller's string may be gone when the click comes.
    connect(b, &QToolButton::clicked, this, [this, name] { emit buttonClicked(name); });
    m_buttons.insert(name, b);
    return b;
}

int Ribbon::tabIndex(const QString &name) const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->objectName() == name)
            return i;
    // QTabWidget takes -1 as no tab: an unknown name changes nothing in the setters, reads as not
    // visible and has an empty caption.
    return -1;
}

void Ribbon::setTabVisible(const QString &name, bool visible) { m_tabs->setTabVisible(tabIndex(name), visible); }

bool Ribbon::isTabVisible(const QString &name) const { return m_tabs->isTabVisible(tabIndex(name)); }

void Ribbon::setPaneVisible(const QString &name, bool visible)
{
    if (QFrame *pane = m_panes.value(name))
        pane->setVisible(visible);
}

bool Ribbon::isPaneVisible(const QString &name) const
{
    const QFrame *pane = m_panes.value(name);
    // Asks isHidden() rather than isVisible(), which would also be false for a shown pane on a tab
    // that is not selected.
    return pane && !pane->isHidden();
}

void Ribbon::selectTab(const QString &name) { m_tabs->setCurrentIndex(tabIndex(name)); }

QString Ribbon::selectedTab() const
{
    // Null while the ribbon has no tabs, which gives an empty name.
    const QWidget *w = m_tabs->currentWidget();
    return w ? w->objectName() : QString();
}

QStringList Ribbon::tabNames() const
{
    QStringList names;
    for (int i = 0; i < m_tabs->count(); ++i)
        names << m_tabs->widget(i)->objectName();
    return names;
}

QStringList Ribbon::visibleTabCaptions() const
{
    QStringList captions;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->isTabVisible(i))
            captions << m_tabs->tabText(i);
    return captions;
}

QString Ribbon::tabCaption(const QString &name) const { return m_tabs->tabText(tabIndex(name)); }

QStringList Ribbon::paneNames(const QString &tab) const { return m_panesOfTab.value(tab); }

QString Ribbon::paneCaption(const QString &name) const
{
    const QFrame *pane = m_panes.value(name);
    return pane ? pane->accessibleName() : QString();
}

QToolButton *Ribbon::button(const QString &name) const { return m_buttons.value(name); }
