// The named controls forms are built from: labelled edits, caption labels, edits, buttons, drop-downs,
// group boxes, check boxes, date pickers and list grids.
#pragma once

#include "forms/labeled_edit.h"

#include <QWidget>

class DataGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Sql;

// A push button named as the form names it (BitBtn1).
QPushButton *namedButton(const QString &objectName, const QString &caption, QWidget *parent);

// An edit named as the form names it (Edit1), optionally read-only.
QLineEdit *plainEdit(const QString &objectName, QWidget *parent, bool readOnly = false);

// A date picker with a calendar, showing the day in the given format of digits (the workstation's short date
// format when none is given). Tab leaves it for the next field.
QDateEdit *datePicker(const QString &objectName, QWidget *parent, const QString &format = QString());

// A drop-down named as the form names it, with its items (the first chosen), optionally open to typing.
QComboBox *namedComboBox(const QString &objectName, QWidget *parent, const QStringList &items = {},
                         bool editable = false);

// What a drop-down filled from a statement has chosen afterwards: nothing, its first item, or the item chosen
// before where it is still offered (else nothing).
enum class ComboChoice { Nothing, First, Kept };
// The drop-down's items replaced by the first column of the statement's rows, without signalling a change.
void fillComboBox(QComboBox *box, Sql rows, ComboChoice choice);

QGroupBox *namedGroup(const QString &objectName, const QString &title, QWidget *parent);
QCheckBox *namedCheckBox(const QString &objectName, const QString &caption, QWidget *parent);

// A list grid, named and titled for screen readers as the form names it.
DataGrid *namedGrid(const QString &objectName, const QString &accessibleName, QWidget *parent);

// A label named as the form names it, plain text.
QLabel *namedLabel(const QString &objectName, const QString &text, QWidget *parent);
// The red hint beside an input that says what to type ("* YYYY vagy YYYY-MM vagy YYYY-MM-DD").
QLabel *hintLabel(const QString &objectName, const QString &text, QWidget *parent);

// A label in a large bold font that shows a count (a total beside its caption), plain text.
QLabel *valueLabel(const QString &objectName, const QString &text, QWidget *parent);

// The caption label of a control the form lays out on its own (Label2 for Edit1): it becomes the
// control's buddy and accessible name.
QLabel *captionLabel(const QString &objectName, const QString &caption, QWidget *buddy, QWidget *parent);
