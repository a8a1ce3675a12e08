#include "export/spreadsheet_save.h"

#include "export/export_rows.h"
#include "forms/message_box.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProgressDialog>

namespace SpreadsheetExport {

namespace {

constexpr int kShowProgressAfterMs = 500;
constexpr int kRepaintEveryMs = 50;

// The progress window of one export: appears once the export has run for half a second, shows the rows
// written (or a busy bar when the count is not known ahead), and lets the user stop it.
class ProgressWindow
{
public:
    ProgressWindow(QWidget *form, qint64 rowCount) : m_dialog(form), m_rowCount(rowCount)
    {
        m_dialog.setWindowTitle(MessageBox::title());
        m_dialog.setLabelText(QStringLiteral("A táblázat mentése folyamatban..."));
        m_dialog.setCancelButtonText(QStringLiteral("Mégse"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumDuration(0);
        m_dialog.setRange(0, rowCount > 0 && rowCount < INT_MAX ? int(rowCount) : 0);
        m_dialog.hide(); // shown by update() when the export turns out to be long
        m_running.start();
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }

    ~ProgressWindow() { QApplication::restoreOverrideCursor(); }

    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // The export's progress callback: false once the user pressed "Mégse".
    bool update(qint64 rowsWritten)
    {
        if (m_running.elapsed() < kShowProgressAfterMs)
            return true;
        if (m_repainted.isValid() && m_repainted.elapsed() < kRepaintEveryMs)
            return !m_dialog.wasCanceled();
        if (!m_dialog.isVisible())
            m_dialog.show();
        if (m_dialog.maximum() > 0)
            m_dialog.setValue(int(std::min(rowsWritten, m_rowCount)));
        QApplication::processEvents();
        m_repainted.start();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    qint64 m_rowCount;
    QElapsedTimer m_running;
    QElapsedTimer m_repainted;
};

QString nameFilter(Format format)
{
    return format == Format::Xlsx ? QStringLiteral("Excel-munkafüzet (*.xlsx)")
                                  : QStringLiteral("Excel 97-2003 munkafüzet (*.xls)");
}

QString run(QWidget *form, QFileDialog *dialog, ExportRows &rows, const SaveSite &site)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    QString file = dialog->selectedFiles().constFirst();
    if (site.appendXls)
        file += QStringLiteral(".xls");

    std::optional<Summary> summary;
    {
        ProgressWindow progress(form, rows.rowCount());
        summary = write(rows, file, site.format, [&](qint64 written) { return progress.update(written); });
    }
    if (!summary)
        return QString();
    MessageBox::show(form, site.messageWithFileName
                               ? QStringLiteral("XLS mentése sikerült! \r") + QDir::toNativeSeparators(file)
                               : QStringLiteral("XLS mentése sikerült!"));
    if (summary->cutTexts > 0)
        MessageBox::show(form, QStringLiteral("%1 cella szövege hosszabb volt, mint amennyit egy cella tárolni "
                                              "tud (%2 karakter). Ezek a szövegek levágva kerültek a fájlba, "
                                              "a végükön ezzel a jelöléssel: \"%3\".")
                                   .arg(summary->cutTexts)
                                   .arg(kMaxCellText)
                                   .arg(kCutMark.trimmed()));
    return file;
}

} // namespace

QFileDialog *newSaveDialog(QWidget *form, Format format, const QString &defaultSuffix)
{
    auto *dialog = new QFileDialog(form);
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(defaultSuffix);
    dialog->setNameFilters({nameFilter(format), QStringLiteral("Minden fájl (*)")});
    return dialog;
}

QString saveAs(QWidget *form, QFileDialog *dialog, const TextTableModel &rows, const SaveSite &site)
{
    ModelRows modelRows(rows);
    return run(form, dialog, modelRows, site);
}

QString saveAs(QWidget *form, QFileDialog *dialog, Sql &rows, const SaveSite &site)
{
    QueryRows queryRows(rows);
    return run(form, dialog, queryRows, site);
}

} // namespace SpreadsheetExport
