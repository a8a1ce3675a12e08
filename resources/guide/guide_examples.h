// The examples the staff guide's pages describe, filled into their forms for the pictures (guide_pictures).
#pragma once

#include <QString>

class QWidget;

namespace GuideExamples {

// The demo user the pictures are made as (level 0, who sees every tab).
inline const QString kUser = QStringLiteral("Kovács Éva");

void fillLogin(QWidget *loginForm);
// Fills the page's example into the opened form; a form without an example stays as it opened.
void fill(const QString &formClass, QWidget *form);

} // namespace GuideExamples
