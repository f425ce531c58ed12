/*
 * Drives the list of families over one base at a time, with FBase recording which base is open.
 * Opening and closing are guarded family by family, so an exception becomes a report through
 * FSignaler and the loop goes on. The destructor frees through Vider.
 */
#include "app/mondes/ecrans/FamillesEcrans.h"

#include "platform/rtl/Exception.h"

#include <exception>

namespace orv {

namespace {

// The reason of the failure being handled, as its exception tells it.
QString RaisonCourante()
{
    try {
        // Rethrows the exception in flight to sort it by type: outside a catch block this would
        // end in std::terminate.
        throw;
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

} // namespace

TFamillesEcrans::TFamillesEcrans(TSignalement ASignaler) : FSignaler(std::move(ASignaler)) {}

TFamillesEcrans::~TFamillesEcrans()
{
    Vider();
}

void TFamillesEcrans::AjouterFamille(Possede<TFamilleEcrans> AFamille)
{
    if (AFamille)
        FFamilles.push_back(std::move(AFamille));
}

void TFamillesEcrans::Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres)
{
    if (FBase == &ABase)
        return;
    Fermer();
    FBase = &ABase;
    for (const Possede<TFamilleEcrans>& famille : FFamilles) {
        try {
            famille->Ouvrir(ABase, AParametres);
        } catch (...) {
            // What it made goes; its screens show the registry's placeholder for this base.
            const QString raison = RaisonCourante();
            try {
                famille->Fermer();
            } catch (...) {
            }
            Signaler(*famille, raison);
        }
    }
}

void TFamillesEcrans::Fermer()
{
    if (!FBase)
        return;
    // Cleared before the loop, so a family that calls back into Fermer finds nothing open.
    FBase = nullptr;
    for (auto it = FFamilles.rbegin(); it != FFamilles.rend(); ++it) {
        try {
            (*it)->Fermer();
        } catch (...) {
            Signaler(**it, RaisonCourante());
        }
    }
}

void TFamillesEcrans::Vider()
{
    Fermer();
    // Popped one by one because the standard leaves a vector's own destruction order open.
    while (!FFamilles.empty())
        FFamilles.pop_back();
}

void TFamillesEcrans::Signaler(const TFamilleEcrans& AFamille, const QString& ARaison) const
{
    if (FSignaler)
        FSignaler(AFamille.Nom(), ARaison);
}

} // namespace orv
