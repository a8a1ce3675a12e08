// The text of a template object: fixed text with [name] expressions, compiled once and filled per row.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

class ReportRows;
class ReportVariables;

namespace Printing {

class Aggregates;

// What an expression is evaluated against.
struct Scope
{
    const ReportRows *rows = nullptr;       // the band's data set
    int row = -1;                           // its current row; -1 for none
    const Aggregates *aggregates = nullptr; // SUM and COUNT over the band's data set
    const ReportVariables *variables = nullptr;
    int page = 0; // 1-based
    int pages = 0;
    QDateTime printed;
};

// "Nettó: [suly] kg" is the literal "Nettó: ", the value of suly and " kg". A name in brackets is, in this
// order: a field of the band's data set (case-insensitive), one of PAGE, PAGES, DATE, TIME, LINE, COUNT,
// SUM(field), or a variable the owning form answers; a name nobody answers prints empty. "[[" prints "[".
// Values are inserted as plain text and never read as expressions or markup themselves.
class Expression
{
public:
    Expression() = default;
    static Expression compile(const QString &source);
    static Expression literal(const QString &text);

    QString evaluate(const Scope &scope) const;
    bool isEmpty() const { return m_parts.isEmpty(); }
    bool isLiteral() const;
    const QString &source() const { return m_source; }

private:
    enum class Kind { Literal, Name, Page, Pages, Date, Time, Line, Count, Sum, Variable };
    struct Part
    {
        Kind kind;
        QString text; // the literal, the name, SUM(field) or VAR(name)
    };
    static Part named(const QString &name);
    QString value(const Part &part, const Scope &scope) const;

    QString m_source;
    QVector<Part> m_parts;
};

} // namespace Printing
