/*
 * Copies the year's dates, today and the user's settings from the world into a local dialog, and
 * writes back only once that dialog was accepted.
 */
#include "screens/demandes/extraction/ExtraireDemandesReservation.h"

#include "screens/demandes/extraction/FicheExtractionDemandeReservation.h"

namespace orv {

bool ExtraireDemandesReservation(IMondeExtractionDemandes& AMonde)
{
    TBornesExtractionDemandes bornes;
    bornes.PremiereDate = AMonde.PremiereDateAnnee();
    bornes.DerniereDate = AMonde.DerniereDateAnnee();
    bornes.Aujourdhui = AMonde.Aujourdhui();
    bornes.Alerte = [&AMonde](const QString& AMessage) { AMonde.Alerte(AMessage); };
    TFicheExtractionDemandeReservation fiche(bornes, AMonde.EtatsAffiches(), AMonde.AffichageDestinataire());
    // The dialog starts on the year's first date, so today is put in here; a today outside its
    // range falls back to that first date.
    fiche.SetDateSaisie(bornes.Aujourdhui);
    if (!AMonde.MontrerExtraction(fiche))
        return false;
    AMonde.DefinirAffichageDestinataire(fiche.AffichageDestinataire());
    AMonde.DefinirEtatsAffiches(fiche.Etats());
    AMonde.Extraire(fiche.DateSaisie(), fiche.AffichageDestinataire(), fiche.Etats());
    AMonde.RafraichirAffichageCourant(true);
    return true;
}

} // namespace orv
