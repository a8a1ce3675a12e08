// The form index of docs/architecture.md against what the program registers: every form-table row and every
// start-up form is listed with its button and caption, every listed file declares its form, and every row
// opens the form it names.
#include "app/form_table.h"
#include "app/startup.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

namespace {

struct IndexRow
{
    QString form, file, openedBy, caption;
};

// The rows of the table under "## Form index": | `TForm16` | `src/...` | `SpkLargeButton15` | "Vágás rögzítése" |
QList<IndexRow> readIndex()
{
    QFile doc(QStringLiteral(VP_SOURCE_DIR "/docs/architecture.md"));
    if (!doc.open(QIODevice::ReadOnly))
        qFatal("docs/architecture.md cannot be read");
    const QString text = QString::fromUtf8(doc.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## Form index"));
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    QList<IndexRow> rows;
    static const QRegularExpression row(QStringLiteral("^\\| `(TForm\\d+)` \\| `([^`]+)` \\| (.+) \\| (.+) \\|$"),
                                        QRegularExpression::MultilineOption);
    for (auto m = row.globalMatch(text.mid(start, end - start)); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        QString caption = r.captured(4);
        if (caption.startsWith(QLatin1Char('"')) && caption.endsWith(QLatin1Char('"')))
            caption = caption.mid(1, caption.size() - 2);
        rows << IndexRow{r.captured(1), r.captured(2), r.captured(3), caption};
    }
    return rows;
}

// The form's first row, or the row that names the button (a form the ribbon opens with different captions
// has a row per button).
const IndexRow *indexed(const QList<IndexRow> &rows, const QString &form, const QString &button = QString())
{
    for (const IndexRow &r : rows)
        if (r.form == form && (button.isEmpty() || r.openedBy.contains(QStringLiteral("`%1`").arg(button))))
            return &r;
    return nullptr;
}

QWidget *topLevelOfClass(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    return nullptr;
}

} // namespace

class TestFormIndex : public QObject
{
    Q_OBJECT

    QList<IndexRow> rows;

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("form_index"));
        rows = readIndex();
        QVERIFY(rows.size() >= 10);
        for (const StartupForm &form : Startup::startupForms())
            form.create();
    }

    void everyFormTableRowIsIndexedWithItsButtonAndCaption()
    {
        for (const FormEntry &entry : FormTable::entries()) {
            const IndexRow *row = indexed(rows, QString::fromLatin1(entry.form), QLatin1String(entry.button));
            QVERIFY2(row, entry.button);
            if (entry.caption)
                QCOMPARE(row->caption, QString::fromUtf8(entry.caption));
        }
    }

    void everyStartupFormIsIndexedWithItsCaption()
    {
        for (const StartupForm &form : Startup::startupForms()) {
            const IndexRow *row = indexed(rows, QString::fromLatin1(form.form));
            QVERIFY2(row, form.form);
            QVERIFY2(row->openedBy.startsWith(QStringLiteral("start-up")), form.form);
            if (const QWidget *window = topLevelOfClass(form.form))
                QCOMPARE(row->caption, window->windowTitle());
        }
    }

    void everyIndexedFileDeclaresItsForm()
    {
        for (const IndexRow &row : rows) {
            QFile header(QStringLiteral(VP_SOURCE_DIR "/") + row.file);
            QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(row.file));
            QVERIFY2(QString::fromUtf8(header.readAll()).contains(QStringLiteral("class %1 ").arg(row.form)),
                     qPrintable(row.form + QStringLiteral(" in ") + row.file));
        }
    }

    void everyRowOpensTheFormItNames()
    {
        MessageBoxes boxes; // forms that miss their item lists say so
        for (const FormEntry &entry : FormTable::entries()) {
            QPointer<FormBase> form = entry.open(nullptr);
            QVERIFY2(form, entry.button);
            QCOMPARE(QString::fromLatin1(form->metaObject()->className()), QString::fromLatin1(entry.form));
            if (form->testAttribute(Qt::WA_DeleteOnClose))
                delete form.data();
        }
    }
};

QTEST_MAIN(TestFormIndex)
#include "tst_form_index.moc"
