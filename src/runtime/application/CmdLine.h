#pragma once
// The program's own reading of its command line: switches written "-Nom" or "/Nom" (compared
// exactly, letter case included), each followed by its value, and a "--" separator after which
// the parameters belong to debugging tools.
//
//   prog base.orv -Identifiant X -- --gtest_filter=Y
//   TCmdLine::ParamCount()   // 3
//   TCmdLine::ValeurParam("Identifiant", v)   // true, v == "X"
//   TCmdLine::ParamsDbg()    // {"--gtest_filter=Y"}

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TCmdLine
{
public:
    TCmdLine() = delete;

    // The number of parameters before the first "--" (the executable not counted).
    static int32_t ParamCount();
    // Parameter AIndex (0 is the executable); the empty text beyond ParamCount.
    static QString ParamStr(int32_t AIndex);
    static bool IemeParametreEst(int32_t AIndex, const QString& aCommutateur);
    // Looks for the switch among parameters 0 to ParamCount; its value is the next parameter.
    static bool ValeurParam(const QString& aCommutateur, QString& aValeur);
    static bool Present(const QString& aCommutateur);
    static QStringList ParamsDbg();

    // The arguments read (the executable first): the application's by default; tests and
    // embedding programs may give their own (an empty list goes back to the application's).
    static void DefinirArguments(const QStringList& AArguments);
    static QStringList Arguments();
};

} // namespace orv
