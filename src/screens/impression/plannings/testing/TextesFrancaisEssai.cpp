/*
 * Loads the French texts into a key-to-text table, and returns it empty if the source folder or
 * the file cannot be reached.
 */
#include "screens/impression/plannings/testing/TextesFrancaisEssai.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace orv::test {

QHash<QString, QString> TextesFrancaisEssai()
{
    QHash<QString, QString> r;
    // The test's data folder is its library's folder under src/, at whatever depth.
    const QString donnees = qEnvironmentVariable("ORV_TEST_DATA");
    // The last "/src/" counts: "/w/src/x/src/printing" gives the root "/w/src/x".
    const qsizetype src = donnees.lastIndexOf(QStringLiteral("/src/"));
    if (src < 0)
        return r;
    QFile f(donnees.left(src) + QStringLiteral("/src/runtime/traduction/francais/Chaines.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(ligne);
        const qsizetype egal = l.indexOf(QLatin1Char('='));
        // The first "=" separates key and text, so "A=b=c" gives "b=c" under "A"; lines without a
        // key are skipped.
        if (egal > 0 && !l.startsWith(QLatin1Char('#')))
            r.insert(l.left(egal), l.mid(egal + 1));
    }
    return r;
}

} // namespace orv::test
