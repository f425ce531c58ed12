/*
 * Binds the questions and actions of the exclusive-mode tests to the running program. The lambdas
 * capture nothing and look up the application object or the current base when called, so the
 * structure may be made before either exists and follows later changes. DelaiAttenteMs keeps its
 * default.
 */
#include "selftest/charge/EnvironnementModeExclusif.h"

#include "data/basexi/ListeNetBases.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "runtime/application/ApplicationSarvex.h"

#include <QCoreApplication>

namespace orv {

namespace {
TApplicationCommuneSarvex* ApplicationCommune()
{
    // The cast gives null both when no object is registered and when it is of another class, so
    // one null test in the callers covers both.
    return dynamic_cast<TApplicationCommuneSarvex*>(ApplicationSarvexEnregistree());
}
} // namespace

TEnvironnementModeExclusif EnvironnementModeExclusifApplication()
{
    TEnvironnementModeExclusif e;
    e.Info = [](TypeInfoModeExclusif AInfo) {
        TApplicationCommuneSarvex* application = ApplicationCommune();
        return application != nullptr && application->IsModeExclusifInfo(AInfo);
    };
    e.Changer = [](bool AOn) {
        TApplicationCommuneSarvex* application = ApplicationCommune();
        return application != nullptr && application->ChangeModeExclusif(AOn, QString(), true);
    };
    e.BaseChargee = [] {
        const INetBase* net = DonnerNetBaseCourante();
        return net != nullptr && net->GetEstChargee();
    };
    e.TraiterEvenements = [] { QCoreApplication::processEvents(); };
    return e;
}

} // namespace orv
