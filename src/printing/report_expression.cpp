/*
 * Turns a template text into a list of parts once, then joins their values for each row and page.
 * compile() splits the text at its brackets and named() sorts each bracketed name into a kind;
 * evaluate() copies literals and asks value() for the rest. Everything that varies comes in
 * through Scope, so one compiled expression can serve all rows.
 */
#include "printing/report_expression.h"

#include "core/text_values.h"
#include "printing/report_aggregates.h"
#include "printing/report_rows.h"
#include "printing/report_variables.h"

#include <algorithm>

namespace Printing {

Expression Expression::compile(const QString &source)
{
    Expression e;
    e.m_source = source;
    QString literal;
    // Closes the literal collected so far. It has to run before a named part is appended, or the
    // text would end up after the value it precedes; empty literals are not stored.
    auto flush = [&] {
        if (!literal.isEmpty())
            e.m_parts.append({Kind::Literal, literal});
        literal.clear();
    };
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c != QLatin1Char('[')) {
            literal += c;
            ++i;
            continue;
        }
        // Of "[[" one bracket is kept and both are skipped, so "[[suly]" becomes the plain text
        // "[suly]".
        if (i + 1 < source.size() && source.at(i + 1) == QLatin1Char('[')) {
            literal += c;
            i += 2;
            continue;
        }
        const qsizetype close = source.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0) { // an unclosed bracket is just text
            literal += source.mid(i);
            break;
        }
        flush();
        e.m_parts.append(named(source.mid(i + 1, close - i - 1).trimmed()));
        // Continues after the closing bracket. A "]" met outside brackets is ordinary text.
        i = close + 1;
    }
    flush();
    return e;
}

Expression Expression::literal(const QString &text)
{
    Expression e;
    e.m_source = text;
    if (!text.isEmpty())
        e.m_parts.append({Kind::Literal, text});
    return e;
}

bool Expression::isLiteral() const
{
    // An expression without parts counts as literal too, because all_of is true for an empty list.
    return std::all_of(m_parts.begin(), m_parts.end(), [](const Part &p) { return p.kind == Kind::Literal; });
}

Expression::Part Expression::named(const QString &name)
{
    static const struct
    {
        const char *word;
        Kind kind;
    } words[] = {{"PAGE", Kind::Page}, {"PAGES", Kind::Pages}, {"DATE", Kind::Date},
                 {"TIME", Kind::Time}, {"LINE", Kind::Line},   {"COUNT", Kind::Count}};
    // A field of the same name as a builtin word wins over it (see value()).
    for (const auto &w : words)
        if (name == QLatin1String(w.word))
            return {w.kind, name};
    if (name.startsWith(QLatin1String("SUM(")) && name.endsWith(QLatin1Char(')')))
        return {Kind::Sum, name};
    if (name.startsWith(QLatin1String("VAR(")) && name.endsWith(QLatin1Char(')')))
        return {Kind::Variable, name};
    return {Kind::Name, name};
}

QString Expression::evaluate(const Scope &scope) const
{
    // Fixed text is returned as stored, without building a new string for every row.
    if (m_parts.size() == 1 && m_parts.first().kind == Kind::Literal)
        return m_parts.first().text;
    QString out;
    for (const Part &p : m_parts)
        out += p.kind == Kind::Literal ? p.text : value(p, scope);
    return out;
}

QString Expression::value(const Part &part, const Scope &scope) const
{
    // The full text of the part is tried as a column first, so a column called "DATE" hides the
    // builtin. For "VAR(suly)" that text includes the "VAR(" and ")", which is why a column suly
    // does not get in its way.
    if (scope.rows) {
        const int column = scope.rows->columnIndex(part.text);
        if (column >= 0)
            return scope.rows->value(scope.row, column);
    }
    switch (part.kind) {
    case Kind::Literal:
        return part.text;
    case Kind::Page:
        return QString::number(scope.page);
    case Kind::Pages:
        return QString::number(scope.pages);
    case Kind::Date:
        return TextValues::shortDate(scope.printed.date());
    case Kind::Time:
        return scope.printed.time().toString(QStringLiteral("HH:mm"));
    case Kind::Line:
        // Rows count from 0 and printed lines from 1; a band without a row prints nothing.
        return scope.row >= 0 ? QString::number(scope.row + 1) : QString();
    case Kind::Count:
        return scope.aggregates ? scope.aggregates->count() : QStringLiteral("0");
    case Kind::Sum:
        if (scope.aggregates)
            return scope.aggregates->sum(part.text.mid(4, part.text.size() - 5).trimmed());
        return QString();
    case Kind::Variable:
        // The form's answer even where the rows carry a field of that name.
        if (scope.variables)
            return scope.variables->value(part.text.mid(4, part.text.size() - 5).trimmed()).value_or(QString());
        return QString();
    case Kind::Name:
        break;
    }
    // Reached by plain names that are not a column; without an answer the result is empty.
    if (scope.variables)
        return scope.variables->value(part.text).value_or(QString());
    return QString();
}

} // namespace Printing
