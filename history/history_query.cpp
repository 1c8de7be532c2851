/*
 * Builds an FTS5 query in one pass, splitting the typed text at white space and joining the quoted
 * words by spaces, which FTS5 reads as AND.
 */
#include "history/history_query.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace wavelark {

QString historyMatchExpression(const QString& typed)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QStringList phrases;
    for (const QString& word : typed.split(spaces, Qt::SkipEmptyParts)) {
        if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        QString quoted = word;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // Typing caf "x gives "caf"* """x"*.
        phrases << QLatin1Char('"') + quoted + QStringLiteral("\"*");
    }
    return phrases.join(QLatin1Char(' '));
}

} // namespace wavelark
