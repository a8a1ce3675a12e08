// What a form's "XLS mentés" button does: the save dialog, the export with its progress window, and the
// message that confirms it.
#pragma once

#include "export/spreadsheet_export.h"

class QFileDialog;
class QWidget;
class Sql;
class TextTableModel;

namespace SpreadsheetExport {

// How one form names its file and confirms the export.
struct SaveSite
{
    Format format = Format::Xls;
    // The file written is the name chosen in the dialog followed by ".xls", even when the name already
    // ends in ".xls" ("lista.xls" writes "lista.xls.xls").
    bool appendXls = false;
    // The message is "XLS mentése sikerült! \r" followed by the file name written, not
    // "XLS mentése sikerült!" alone.
    bool messageWithFileName = false;
};

// The form's save dialog (object name "SaveDialog1", a child of form, kept for the form's life so it
// remembers the folder): asks for a file to save, offers the format's files, and adds defaultSuffix
// ("xls", "xlsx", or "" for none) to a name typed without an extension.
QFileDialog *newSaveDialog(QWidget *form, Format format, const QString &defaultSuffix);

// The whole export, in order: run dialog (cancelled: nothing more happens); write every row to the
// chosen file as site says, with a progress window (and its "Mégse" button) once it takes longer than
// half a second; show the success message over form, and a second notice when texts had to be cut.
// Returns the file written, or "" when the dialog or the progress window was cancelled (nothing is
// written then). A failed export throws AppError before any message, with no file left behind: a form's
// guarded handler shows it in the standard error dialog.
QString saveAs(QWidget *form, QFileDialog *dialog, const TextTableModel &rows, const SaveSite &site);
// The same for the rows of an executed statement, read after the dialog closes.
QString saveAs(QWidget *form, QFileDialog *dialog, Sql &rows, const SaveSite &site);

} // namespace SpreadsheetExport
