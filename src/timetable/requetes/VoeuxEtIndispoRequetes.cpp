/*
 * Keeps one factory for the whole process and makes the wishes and unavailabilities through it, so
 * that this code needs no knowledge of the class behind the interface.
 */
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"

namespace orv {

namespace {

TFabriqueVoeuxEtIndispo& FabriqueVoeuxEtIndispo()
{
    // Built at the first call, so a factory can be installed even during static initialisation.
    static TFabriqueVoeuxEtIndispo fabrique;
    return fabrique;
}

} // namespace

void DefinirFabriqueVoeuxEtIndispo(TFabriqueVoeuxEtIndispo AFabrique)
{
    FabriqueVoeuxEtIndispo() = std::move(AFabrique);
}

IPtr<IVoeuxEtIndispo> CreerVoeuxEtIndispo(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                                          TRequetesRessources* ARequetesRessources,
                                          TXiDisponibiliteCours* AXiDisponibiliteCours,
                                          TXiDisponibiliteRessource* AXiDisponibiliteRessource)
{
    const TFabriqueVoeuxEtIndispo& fabrique = FabriqueVoeuxEtIndispo();
    // Calling an empty std::function would throw; callers get a null pointer to test instead.
    if (!fabrique)
        return nullptr;
    return fabrique(AParametresTemps, ARequetesCours, ARequetesRessources, AXiDisponibiliteCours,
                    AXiDisponibiliteRessource);
}

} // namespace orv
