// The staff guide in a window of the program's own: F1 on a form opens the page of that form. The pages are
// HTML beside the executable (guide/), and guide/contents.txt lists them in book order, each with the forms
// whose F1 opens it: "kapuk-szemelyi-bejarat.html TForm25 TForm32".
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The guide's folder beside the executable, ending in "/".
    static QString guideDir();
    // The page file of a form class ("TForm25" → "kapuk-szemelyi-bejarat.html"); the start page for a form the
    // guide does not list, empty when the guide is missing.
    static QString pageFor(const QString &formClass);

    // The guide window of this form, on the form's page: made on the first F1, brought forward after that. A
    // window of its own, child of the form so a modal form does not block it; it closes with the form.
    static HelpWindow *openFor(QWidget *form);

    QTextBrowser *browser() const { return m_browser; }
    QUrl page() const;

private:
    explicit HelpWindow(QWidget *form);
    void showPage(const QString &page);

    QTextBrowser *m_browser;
};
