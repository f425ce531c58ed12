/*
 * Has a child Python process read a dBase file and turns the JSON object it prints into a TDbfLu.
 * The script puts the field descriptions under "champs" and the row values under
 * "enregistrements", and LireAvecDbfread copies both in the order printed. A failed start or run
 * gives the empty result.
 */
#include "exchange/testing/DbfLuEssai.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace orv::test {

namespace {

// Dates are turned into ISO text because json.dumps cannot write them. An exception in the script
// ends it with a non-zero exit code, which the caller takes as a refusal of the file.
const char* const KScriptDbfread = R"PY(
import datetime, json, sys
import dbfread
t = dbfread.DBF(sys.argv[1], encoding="cp850", char_decode_errors="strict",
                recfactory=lambda items: [v for _, v in items], ignore_missing_memofile=True)
def valeur(v):
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.isoformat()
    return v
r = {"champs": [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
     "enregistrements": [[valeur(v) for v in e] for e in t]}
print(json.dumps(r))
)PY";

QString Interpreteur()
{
    const QString nomme = qEnvironmentVariable("ORV_PYTHON3_DEBIAN");
    if (!nomme.isEmpty())
        return nomme;
    return QStringLiteral("/usr/bin/python3");
}

} // namespace

TDbfLu LireAvecDbfread(const QString& AChemin, QString* AErreur)
{
    TDbfLu lu;
    QProcess p;
    p.start(Interpreteur(), {QStringLiteral("-c"), QString::fromUtf8(KScriptDbfread), AChemin});
    if (!p.waitForStarted(10000)) {
        if (AErreur)
            *AErreur = QStringLiteral("python3 (Debian) ne démarre pas : ") + p.errorString();
        return lu;
    }
    // On a timeout the return destroys p, which kills the child.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (AErreur)
            *AErreur = QStringLiteral("dbfread (python3-dbfread, que scripts/setup installe) refuse le fichier : ") +
                       QString::fromUtf8(p.readAllStandardError());
        return lu;
    }
    const QJsonObject r = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // One array of four per field, such as ["NOM", "C", 20, 0].
    for (const QJsonValue& c : r.value(QStringLiteral("champs")).toArray()) {
        const QJsonArray a = c.toArray();
        lu.Champs.push_back({a.at(0).toString(), a.at(1).toString(), a.at(2).toInt(), a.at(3).toInt()});
    }
    for (const QJsonValue& e : r.value(QStringLiteral("enregistrements")).toArray())
        lu.Enregistrements.push_back(e.toArray());
    return lu;
}

} // namespace orv::test
