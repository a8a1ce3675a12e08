// The named controls the slaughter forms are built from: labelled edits, caption labels, edits, buttons.
#pragma once

#include "app/labeled_edit.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// A push button named as the form names it (BitBtn1).
QPushButton *namedButton(const QString &objectName, const QString &caption, QWidget *parent);

// An edit named as the form names it (Edit1), optionally read-only.
QLineEdit *plainEdit(const QString &objectName, QWidget *parent, bool readOnly = false);

// A date picker with a calendar, showing the day in the workstation's short date format.
QDateEdit *datePicker(const QString &objectName, QWidget *parent);

// A label in a large bold font that shows a count (a total beside its caption), plain text.
QLabel *valueLabel(const QString &objectName, const QString &text, QWidget *parent);

// The caption label of a control the form lays out on its own (Label2 for Edit1): it becomes the
// control's buddy and accessible name.
QLabel *captionLabel(const QString &objectName, const QString &caption, QWidget *buddy, QWidget *parent);
