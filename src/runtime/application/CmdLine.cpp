/*
 * Reads switches and positional parameters from one argument list, either the override kept here
 * or Qt's application arguments. The number of parameters before "--" bounds the lookups, so
 * ParamStr, and the switch searches built on it, see nothing from the separator on, while
 * ParamsDbg returns just that tail.
 */
#include "runtime/application/CmdLine.h"

#include <QCoreApplication>

#include <optional>

namespace orv {

namespace {

std::optional<QStringList> GArguments;
int32_t GParamCount = 0;

} // namespace

QStringList TCmdLine::Arguments()
{
    if (GArguments)
        return *GArguments;
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

void TCmdLine::DefinirArguments(const QStringList& AArguments)
{
    if (AArguments.isEmpty())
        GArguments.reset();
    else
        GArguments = AArguments;
    // The cached count belongs to the previous list; if kept, it would bound lookups in the new
    // one wrongly.
    GParamCount = 0;
}

int32_t TCmdLine::ParamCount()
{
    // Computed once, again while it is zero (the arguments may not be known yet).
    if (GParamCount == 0) {
        const QStringList a = Arguments();
        int32_t n = 0;
        for (qsizetype i = 1; i < a.size() && a[i] != QLatin1String("--"); ++i)
            ++n;
        GParamCount = n;
    }
    return GParamCount;
}

QString TCmdLine::ParamStr(int32_t AIndex)
{
    if (AIndex < 0 || AIndex > ParamCount())
        return QString();
    const QStringList a = Arguments();
    return AIndex < a.size() ? a[AIndex] : QString();
}

bool TCmdLine::IemeParametreEst(int32_t AIndex, const QString& aCommutateur)
{
    const QString p = ParamStr(AIndex);
    return p == QLatin1Char('-') + aCommutateur || p == QLatin1Char('/') + aCommutateur;
}

bool TCmdLine::ValeurParam(const QString& aCommutateur, QString& aValeur)
{
    const int32_t n = ParamCount();
    for (int32_t i = 0; i <= n; ++i)
        if (IemeParametreEst(i, aCommutateur)) {
            // When the switch is parameter n, i + 1 exceeds ParamCount and the value is empty, so
            // "-X" just before "--" does not take "--" as its value.
            aValeur = ParamStr(i + 1);
            return true;
        }
    return false;
}

bool TCmdLine::Present(const QString& aCommutateur)
{
    QString v;
    return ValeurParam(aCommutateur, v);
}

QStringList TCmdLine::ParamsDbg()
{
    const QStringList a = Arguments();
    const qsizetype i = a.indexOf(QLatin1String("--"), 1);
    return i < 0 ? QStringList() : a.mid(i + 1);
}

} // namespace orv
