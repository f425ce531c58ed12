/*
 * Publishes the new time grid in the shared conversion object for the length of one scope, and
 * marks the base as converting meanwhile.
 */
#include "app/fichiers/ContexteConversionGrille.h"

#include "app/fichiers/ParametrageCreationBase.h"
#include "data/base/NetBase.h"
#include "timetable/grille/ConversionGrille.h"

namespace orv {

TContexteConversionGrille::TContexteConversionGrille(TNetBase* ANetBase, const TSupParametrageCreationBase& AParametres)
    : FNetBase(ANetBase)
{
    TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    c.Reinitialiser();
    c.NouveauxJoursOuvres = AParametres.FJoursOuvres;
    c.NouvellesPlacesParJour = uint32_t(AParametres.PlacesParJour());
    c.NouvellesHeuresParJour = uint32_t(AParametres.FHeuresParJour);
    // Raised after the grid is set, and lowered before it is reset, so the state never covers a
    // missing grid. A null base gets the grid alone.
    if (FNetBase)
        FNetBase->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
}

TContexteConversionGrille::~TContexteConversionGrille()
{
    if (FNetBase)
        FNetBase->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    ConversionGrilleHoraire().Reinitialiser();
}

} // namespace orv
