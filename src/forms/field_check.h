// A value a form cannot take, reported the one way every form reports it: the message, exactly as given, in a
// plain notice over the field's window; the field then has the focus, its text selected, for the user to
// correct it. Nothing is written: the handler returns when require() says false.
#pragma once

class QString;
class QWidget;

namespace FieldCheck {

// True when valid; otherwise the message is shown, the field focused, and false returned.
bool require(QWidget *field, bool valid, const QString &message);

} // namespace FieldCheck
