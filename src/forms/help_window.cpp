/*
 * Shows the staff guide in a window that belongs to one form. openFor() finds or makes that
 * window, pageFor() looks up the form's class name in contents.txt, and showPage() loads the page
 * and brings the window to the front. The list is read from disk at each lookup. An empty page
 * name carries "no guide" from the lookup to the display, where a notice takes the place of the
 * page.
 */
#include "forms/help_window.h"

#include "core/app_paths.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr char kStartPage[] = "kezdolap.html";

// The lines of contents.txt: a page, then its forms; "#" starts a comment line.
QList<QStringList> contents()
{
    QList<QStringList> lines;
    QFile file(HelpWindow::guideDir() + QStringLiteral("contents.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // "a.html TForm1 TForm2" gives three words. Repeated blanks add none, and an empty line
        // gives an empty list, which the test below must rule out before first() is called.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && !words.first().startsWith(QLatin1Char('#')))
            lines << words;
    }
    return lines;
}

} // namespace

QString HelpWindow::guideDir() { return AppPaths::baseDir() + QStringLiteral("guide/"); }

QString HelpWindow::pageFor(const QString &formClass)
{
    const QList<QStringList> lines = contents();
    if (lines.isEmpty())
        return {};
    // Word 0 is the page itself and indexOf() gives -1 for no match, so only a position above 0
    // counts. If two lines list the same form, the earlier one wins.
    for (const QStringList &words : lines)
        if (words.indexOf(formClass) > 0)
            return words.first();
    return QString::fromLatin1(kStartPage);
}

HelpWindow *HelpWindow::openFor(QWidget *form)
{
    HelpWindow *window = form->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(form);
    // The class name comes from the form's own meta-object, so contents.txt must spell the class
    // exactly as the code does.
    window->showPage(pageFor(QString::fromLatin1(form->metaObject()->className())));
    return window;
}

HelpWindow::HelpWindow(QWidget *form) : QWidget(form, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing deletes the window, so a later F1 makes a new one with an empty history.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 760);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    // Lets the browser find pictures and linked pages that are given by relative names.
    m_browser->setSearchPaths({guideDir()});

    auto *back = new QPushButton(QStringLiteral("Vissza"), this);
    auto *start = new QPushButton(QStringLiteral("Tartalom"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    start->setObjectName(QStringLiteral("HelpStart"));
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(start, &QPushButton::clicked, this, [this] { showPage(QString::fromLatin1(kStartPage)); });
    // Links, "Vissza" and "Tartalom" all change the source, so this one connection keeps the title
    // right for each of them.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(QStringLiteral("Útmutató - %1").arg(m_browser->documentTitle())); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(start);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
}

void HelpWindow::showPage(const QString &page)
{
    // A page that is already open is not loaded again, which keeps the reader's scroll position.
    if (page.isEmpty())
        m_browser->setPlainText(QStringLiteral("Az útmutató nincs a program mappájában (%1).").arg(guideDir()));
    else if (page != m_browser->source().fileName())
        m_browser->setSource(QUrl::fromLocalFile(guideDir() + page));
    QWidget::show();
    raise();
    activateWindow();
}

QUrl HelpWindow::page() const { return m_browser->source(); }
