#include "app/fichiers/ComparateurBaseOV.h"

namespace orv {

std::unique_ptr<TComparateurBases> TInstanciateurComparateurBasesOV::Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2)
{
    auto comparateur = std::make_unique<TComparateurBasesOV>(ABaseXi1, ABaseXi2);
    comparateur->Initialiser();
    return comparateur;
}

} // namespace orv
