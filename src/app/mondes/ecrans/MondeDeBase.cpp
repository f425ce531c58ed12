/*
 * Ties one world to the open base: opening records the base and the settings source and tries the
 * factory at once, each later request tries again while the world is still null, and closing frees
 * the world before the base is forgotten.
 */
#include "app/mondes/ecrans/MondeDeBase.h"

namespace orv {

TMondeDeBaseGenerique::TMondeDeBaseGenerique(QString ANom, TFabriqueEffacee AFabrique)
    : TFamilleEcrans(std::move(ANom)), FFabrique(std::move(AFabrique))
{
}

TMondeDeBaseGenerique::~TMondeDeBaseGenerique()
{
    Fermer();
}

void TMondeDeBaseGenerique::Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres)
{
    // Reopening the same base keeps its world and the settings source given first.
    if (FBase == &ABase)
        return;
    Fermer();
    FBase = &ABase;
    FParametres = AParametres;
    (void)MondeEfface();
}

void TMondeDeBaseGenerique::Fermer()
{
    FMonde.reset();
    FParametres = nullptr;
    FBase = nullptr;
}

void* TMondeDeBaseGenerique::MondeEfface()
{
    if (!FMonde && FBase && FFabrique)
        FMonde = FFabrique(*FBase, FParametres ? FParametres() : nullptr);
    return FMonde.get();
}

} // namespace orv
