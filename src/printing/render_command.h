// vezerlopult --render: a template filled from CSV files written to a PDF, for template authors and tests.
#pragma once

#include <QStringList>

namespace RenderCommand {

// args: --render TEMPLATE --rows FILE.csv [--rows2 FILE.csv] [--var name=value ...] --pdf OUT.pdf
// Returns the exit code: 0 done, 1 the template, a CSV or the PDF failed, 2 wrong arguments.
int run(const QStringList &args);

} // namespace RenderCommand
