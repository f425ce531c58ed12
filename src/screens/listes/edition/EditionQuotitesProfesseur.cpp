/*
 * Edits a teacher's quota cells in one common sequence: read the starting value, run the input,
 * send the result to the service, then decide on the final key, on going on and on sorting.
 * EditerQuotite serves the five durations, with ValeurQuotite and EnvoyerQuotite choosing the
 * field and the service call for the same kind. Storing and ending are separate decisions: a
 * refused value does not close the cell, and a click elsewhere can both store the value and close
 * it.
 */
#include "screens/listes/edition/EditionQuotitesProfesseur.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/listes/TypesListe.h"
#include "platform/rtl/RefusCumules.h"
#include "screens/listes/edition/ContexteEditionListes.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

// The teacher's record as the base holds it; an empty record when it is gone.
TypeRessource ProfesseurDeLaBase(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    TypeRessource r;
    (void)ABase.XiRessource()->TryGet(AProfesseur, r);
    return r;
}

// In centi-hours, as the record keeps them. An unknown kind falls out of the switch and gives 0,
// so its input would start at 0 minutes.
int32_t ValeurQuotite(const TypeRessource& R, TypeQuotiteProfesseur AQuotite)
{
    switch (AQuotite) {
    case TypeQuotiteProfesseur::Mensuelle:
        return R.QuotiteMensuelle;
    case TypeQuotiteProfesseur::T1:
        return R.QuotiteT1;
    case TypeQuotiteProfesseur::T1MaxHebdo:
        return R.QuotiteT1MaxHebdo;
    case TypeQuotiteProfesseur::T1MaxCycle:
        return R.QuotiteT1MaxCycle;
    case TypeQuotiteProfesseur::T3:
        return R.QuotiteT3;
    }
    return 0;
}

// Must cover the same kinds as ValeurQuotite: a kind added to only one of the two would either
// show 0 or be refused on sending.
TStatut EnvoyerQuotite(TBaseXiOV& ABase, uint32_t AProfesseur, TypeQuotiteProfesseur AQuotite, int32_t ACentiemes)
{
    switch (AQuotite) {
    case TypeQuotiteProfesseur::Mensuelle:
        return ModifierQuotiteMensuelleViaService(ABase, AProfesseur, ACentiemes);
    case TypeQuotiteProfesseur::T1:
        return ModifierQuotiteT1ViaService(ABase, AProfesseur, ACentiemes);
    case TypeQuotiteProfesseur::T1MaxHebdo:
        return ModifierQuotiteT1MaxHebdoViaService(ABase, AProfesseur, ACentiemes);
    case TypeQuotiteProfesseur::T1MaxCycle:
        return ModifierQuotiteT1MaxCycleViaService(ABase, AProfesseur, ACentiemes);
    case TypeQuotiteProfesseur::T3:
        return ModifierQuotiteT3ViaService(ABase, AProfesseur, ACentiemes);
    }
    // A kind this list does not know sends nothing: the cell must not look stored.
    return TStatut::Echec(QStringLiteral("Cette quotité ne peut pas être modifiée."));
}

// Whether the service stored the value; a refusal is told with its reason, the cell keeps the
// stored value.
bool Stockee(const TContexteEditionListes& AContexte, const TStatut& AStatut)
{
    // The callback runs only on a failure. Without an Alerte in the context the refusal is silent,
    // but the answer is still false, so callers leave the final key alone.
    return ReussiSinonDire(AStatut, [&](const QString& AMessage) {
        if (AContexte.Alerte)
            AContexte.Alerte(AMessage);
    });
}

// Has to be called after AContinuerEdition has its final value, since that value decides the sort.
// The last row sorts even while the editing goes on.
void RetrierSiFin(const TContexteEditionListes& AContexte, bool AContinuerEdition, bool ADerniereLigne)
{
    if (AContexte.Liste && (!AContinuerEdition || ADerniereLigne))
        AContexte.Liste->Retrier();
}

} // namespace

int32_t CentiemesEnMinutes(int32_t ACentiemes)
{
    return TCustomTime::CentihourToMinute(ACentiemes);
}

int32_t MinutesEnCentiemes(int32_t AMinutes)
{
    return TCustomTime::MinuteToCentihour(AMinutes);
}

void EditerQuotite(const TContexteEditionListes& AContexte, TypeQuotiteProfesseur AQuotite, uint32_t AProfesseur,
                   bool ADerniereLigne, bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale)
{
    if (!AContexte.Saisie)
        return;
    // Without a shared state there is no selected teacher to start from, so the base's record
    // serves for the four other quotas too.
    const TypeRessource depart = AQuotite == TypeQuotiteProfesseur::Mensuelle || !AContexte.Etat
                                     ? ProfesseurDeLaBase(*AContexte.Base, AProfesseur)
                                     : AContexte.Etat->ProfesseurCourantCFA;
    // The input works in place on this variable: a stored 150 is offered as 90 minutes, and a
    // typed 45 is sent as 75.
    int32_t minutes = CentiemesEnMinutes(ValeurQuotite(depart, AQuotite));
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    const TypeFinSaisie fin = AContexte.Saisie->SaisirDureeMinutes(AContexte.Limites.MinutesQuotiteMax, minutes, touche);
    // The order of the two tests matters: Stockee's argument performs the service call, so a
    // cancelled input must be ruled out first or it would be sent. When the service refuses,
    // AToucheFinale keeps the value the caller gave it.
    if (fin != TypeFinSaisie::Annulee &&
        Stockee(AContexte, EnvoyerQuotite(*AContexte.Base, AProfesseur, AQuotite, MinutesEnCentiemes(minutes))))
        AToucheFinale = TypeToucheDeValidation::tvRetour;
    // The value has already been sent at this point; the click only decides whether the editing
    // goes on. For T1 it ends, for the monthly quota it continues.
    const bool finitSurClic = AQuotite != TypeQuotiteProfesseur::Mensuelle && fin == TypeFinSaisie::ClicAilleurs;
    if (fin == TypeFinSaisie::Annulee || finitSurClic)
        AContinuerEdition = false;
    RetrierSiFin(AContexte, AContinuerEdition, ADerniereLigne);
}

void EditerQuotiteMensuelle(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool ADerniereLigne,
                            bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale)
{
    EditerQuotite(AContexte, TypeQuotiteProfesseur::Mensuelle, AProfesseur, ADerniereLigne, AContinuerEdition,
                  AToucheFinale);
}

void EditerNombreMoisDeTravail(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool ADerniereLigne,
                               bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale)
{
    if (!AContexte.Saisie)
        return;
    // Read from the base's record whatever the shared state holds, and counted in whole months, so
    // no conversion applies.
    int32_t mois = ProfesseurDeLaBase(*AContexte.Base, AProfesseur).NombreMoisDeTravail;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    const TypeFinSaisie fin = AContexte.Saisie->SaisirEntier(AContexte.Limites.MoisDeTravailMin,
                                                             AContexte.Limites.MoisDeTravailMax, mois, touche);
    if (fin != TypeFinSaisie::Annulee && Stockee(AContexte, ModifierNombreMoisDeTravailViaService(*AContexte.Base, AProfesseur, mois)))
        AToucheFinale = TypeToucheDeValidation::tvRetour;
    // Stricter than the monthly quota: a click elsewhere ends the editing here, after the value
    // has been sent.
    if (fin != TypeFinSaisie::Validee)
        AContinuerEdition = false;
    RetrierSiFin(AContexte, AContinuerEdition, ADerniereLigne);
}

void BasculerModeCalculHS(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool& AContinuerEdition,
                          TypeToucheDeValidation& AToucheFinale)
{
    // Any mode other than CalculReel switches to CalculReel, so the toggle alternates between two
    // values whatever it starts from.
    const TypeModeCalculHS autre = ProfesseurDeLaBase(*AContexte.Base, AProfesseur).ModeCalculHS == TypeModeCalculHS::CalculReel
                                       ? TypeModeCalculHS::AvecT3Min
                                       : TypeModeCalculHS::CalculReel;
    if (Stockee(AContexte, ModifierModeCalculHSViaService(*AContexte.Base, AProfesseur, autre)))
        AToucheFinale = TypeToucheDeValidation::tvRetour;
    // Set whether or not the service accepted the mode, which makes the sort below unconditional
    // once there is a list; the row's position is therefore not needed, and false is passed for
    // it.
    AContinuerEdition = false;
    RetrierSiFin(AContexte, AContinuerEdition, false);
}

} // namespace orv
