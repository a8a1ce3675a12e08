/*
 * Takes a save from the dialog to the confirming message. Both saveAs overloads wrap their source
 * in a row adapter and pass it to run, which asks for the name, writes under a progress window and
 * reports the result. The dialog is made once by newSaveDialog and handed in by the caller on each
 * save. An empty result means the user cancelled; a failure passes through as an exception.
 */
#include "export/spreadsheet_save.h"

#include "export/export_rows.h"
#include "forms/message_box.h"
#include "forms/progress_window.h"

#include <QDir>
#include <QFileDialog>

namespace SpreadsheetExport {

namespace {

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
        // The inner block destroys the progress window before a message box opens, also when write
        // throws. The total is -1 for a statement, whose row count is unknown in advance.
        ProgressWindow progress(form, rows.rowCount(), QStringLiteral("A táblázat mentése folyamatban..."));
        summary = write(rows, file, site.format, [&](qint64 written) { return progress.update(written); });
    }
    // No summary means progress.update returned false; write has already removed its temporary
    // file by then.
    if (!summary)
        return QString();
    MessageBox::show(form, site.messageWithFileName
                               ? QStringLiteral("XLS mentése sikerült! \r") + QDir::toNativeSeparators(file)
                               : QStringLiteral("XLS mentése sikerült!"));
    // The count includes column names that were cut, once for each sheet that repeats them.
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
