/*
 * Each function wraps one service call in a lambda and gives it to Appeler, which runs it at once
 * and turns the outcome into a bool. The changes themselves are made by the service; nothing is
 * kept here between calls.
 */
#include "grid/cours/ServiceLibelleHeure.h"

#include <exception>

namespace orv {

namespace {
// The service's refusal is an answer, not a failure of the grid: it is turned into false.
template <class F>
bool Appeler(IServiceLibelleHeure* AService, F AAppel)
{
    // Tested before the call because the lambda receives a reference, which must not be made from
    // a null pointer.
    if (AService == nullptr)
        return false;
    try {
        AAppel(*AService);
        // True means only that the call returned without raising.
        return true;
    } catch (const std::exception&) {
        // Only exceptions derived from std::exception become false; another thrown type goes on to
        // the caller.
        return false;
    }
}
} // namespace

bool ModifierHoraire(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, const QString& ATexte)
{
    // Capturing by reference is enough, since Appeler runs the lambda before this function
    // returns.
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierHoraire(APosition, APlace, ATexte); });
}

bool ModifierVisibleEcran(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, bool AVisible)
{
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierVisibleEcran(APosition, APlace, AVisible); });
}

bool ModifierVisibleImpression(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, bool AVisible)
{
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierVisibleImpression(APosition, APlace, AVisible); });
}

bool ModifierTableauHoraire(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces, const QStringList& ADebuts,
                            const QStringList& AFins)
{
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierTableauHoraire(APlaces, ADebuts, AFins); });
}

bool ModifierTableauVisibleEcran(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces,
                                 const std::vector<bool>& AVisibles)
{
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierTableauVisibleEcran(APlaces, AVisibles); });
}

bool ModifierTableauVisibleImpression(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces,
                                      const std::vector<bool>& AVisibles)
{
    return Appeler(AService, [&](IServiceLibelleHeure& s) { s.ModifierTableauVisibleImpression(APlaces, AVisibles); });
}

} // namespace orv
