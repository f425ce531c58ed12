/*
 * Holds the values of the time grid and derives counts and dates from them. Every setter hands its
 * value to ModifierChamp with the identifier of the field, and TraiterCommandeModification turns
 * that identifier back into a call of the same setter, so a replayed change meets the same range
 * checks as a direct one. VerifierGrille applies those checks to fields that were written without
 * a setter. Initialiser and Assign store the plain fields directly.
 */
#include "domain/temps/ParametresTemps.h"

#include "core/serialisation/Erreur.h"
#include "domain/temps/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {
// Does not return, so a check that calls it ends the setter before anything is stored.
[[noreturn]] void RefuserGrille(const QString& AMessage)
{
    IPtr<IResultat> erreur(CreerPartage<TErreur>(AMessage));
    throw EExceptionParametresTemps(erreur.get());
}
} // namespace

TParametresTemps::TParametresTemps() : FJoursOuvres(FairePossede<TJoursOuvres>()) {}

TParametresTemps::~TParametresTemps() = default;

TDateTime TParametresTemps::Maintenant() const
{
    // An empty std::function throws when called, hence the test before the call.
    return FHorloge ? FHorloge() : Now();
}

void TParametresTemps::Initialiser()
{
    // The clock is read once, so the first date and the SMS date come from the same instant even
    // around midnight.
    const TDateTime maintenant = Maintenant();
    const double aujourdhui = maintenant.PartieDate().Valeur();
    // DayOfWeek: Sunday 1 … Saturday 7.
    const int jour = DayOfWeek(maintenant);
    // Wednesday is 4, so 2 days are taken off to reach Monday. Sunday is 1 and the general formula
    // would add a day and give the next Monday, hence its own case.
    FPremiereDate = TDateTime(jour == 1 ? aujourdhui - 6 : aujourdhui - (jour - 2));
    FDomaineVerrouillage = DomaineVide;
    FClotureAutomatique = false;
    FDateMajSMS = maintenant;
    FPlacesParJour = 20;
    FHeuresParJour = 10;
}

bool TParametresTemps::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                   const TDictionnaireParametres& AParametres)
{
    const QString sansNom;
    // Only a refused grid is turned into a reading error. Other exceptions, such as the one for a
    // parameter of the wrong kind, pass through as they are.
    try {
        switch (AIdentifiantMethode) {
        case cModifPremiereDate: SetPremiereDate(AParametres.GetDateTime(sansNom)); break;
        case cModifDomaineVerrouillage: SetDomaineVerrouillage(AParametres.GetDomaine(sansNom)); break;
        case cModifClotureAutomatique: SetClotureAutomatique(AParametres.GetBoolean(sansNom)); break;
        case cModifDateMajSMS: SetDateMajSMS(AParametres.GetDateTime(sansNom)); break;
        case cModifPlacesParJour: SetPlacesParJour(AParametres.GetCardinal(sansNom)); break;
        case cModifHeuresParJour: SetHeuresParJour(AParametres.GetCardinal(sansNom)); break;
        default: return false;
        }
    } catch (EExceptionParametresTemps& e) {
        // A command that carries a refused grid is a damaged file.
        throw EExceptionLectureFichier(e.GetResultat().get());
    }
    return true;
}

void TParametresTemps::Assign(const TParametresBase& ASource)
{
    // A source of another type leaves this block unchanged, without an error.
    const auto* s = dynamic_cast<const TParametresTemps*>(&ASource);
    if (!s)
        return;
    FPremiereDate = s->FPremiereDate;
    FDomaineVerrouillage = s->FDomaineVerrouillage;
    FClotureAutomatique = s->FClotureAutomatique;
    // The days are copied into the object this block already owns, so the two blocks never share
    // one.
    FJoursOuvres->SetValeur(s->FJoursOuvres->Valeur());
    FDateMajSMS = s->FDateMajSMS;
    FPlacesParJour = s->FPlacesParJour;
    FHeuresParJour = s->FHeuresParJour;
}

bool TParametresTemps::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    // Fields are looked up again by name in GetValeursStructure, so a name changed here must
    // change there too.
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_TEMPS"));
    AInfos->AjouterChamp(FairePossede<TStructureChampDate>(QStringLiteral("PREMIEREDATE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEVERROUILLAGE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("CLOTUREAUTOMATIQUE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("JOURSOUVRES"), 84));
    AInfos->AjouterChamp(FairePossede<TStructureChampDate>(QStringLiteral("DATEMAJSMS")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("PLACESPARJOUR")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("HEURESPARJOUR")));
    return true;
}

void TParametresTemps::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    AChamps.GetChamp(QStringLiteral("PREMIEREDATE"))->SetValeur(FPremiereDate.Valeur());
    AChamps.GetChamp(QStringLiteral("DOMAINEVERROUILLAGE"))->SetValeur(FDomaineVerrouillage);
    AChamps.GetChamp(QStringLiteral("CLOTUREAUTOMATIQUE"))->SetValeur(FClotureAutomatique);
    AChamps.GetChamp(QStringLiteral("JOURSOUVRES"))->SetValeur(FJoursOuvres->EnTexte());
    AChamps.GetChamp(QStringLiteral("DATEMAJSMS"))->SetValeur(FDateMajSMS.Valeur());
    AChamps.GetChamp(QStringLiteral("PLACESPARJOUR"))->SetValeur(FPlacesParJour);
    AChamps.GetChamp(QStringLiteral("HEURESPARJOUR"))->SetValeur(FHeuresParJour);
}

namespace {
void VerifierHeuresParJour(uint32_t AValeur)
{
    // There is no upper bound: more hours than places is accepted and shows up as PlacesParHeure
    // 0.
    if (AValeur == 0)
        RefuserGrille(Format(temps::MsgHeuresParJourInvalide(), {int64_t(AValeur)}));
}
void VerifierPlacesParJour(uint32_t AValeur)
{
    if (AValeur == 0 || AValeur > TParametresTemps::PlacesParJourMax)
        RefuserGrille(Format(temps::MsgPlacesParJourInvalide(),
                             {int64_t(AValeur), int64_t(TParametresTemps::PlacesParJourMax)}));
}
} // namespace

void TParametresTemps::VerifierGrille() const
{
    // Hours come first, so a grid with both counts wrong is reported for its hours.
    VerifierHeuresParJour(FHeuresParJour);
    VerifierPlacesParJour(FPlacesParJour);
}

bool TParametresTemps::PlacesParHeureValides() const
{
    // Two counts that are valid alone can still fail here: 5 places over 10 hours give 0, and 122
    // over 2 give 61.
    const uint32_t p = PlacesParHeure();
    return p >= 1 && p <= PlacesParHeureMax;
}

uint32_t TParametresTemps::PlacesParSemaine() const
{
    // 6 days of 20 places give 120; a week without working days gives 0.
    return FJoursOuvres ? uint32_t(FJoursOuvres->Count()) * FPlacesParJour : 0;
}

TDateTime TParametresTemps::DerniereDateCorrecte() const
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(FJoursOuvres->RecupererLeDernierJourOuvre(), 52, FPremiereDate);
}

TDateTime TParametresTemps::NowEntrePremiereEtDerniereDate() const
{
    const TDateTime maintenant = Maintenant();
    // The lower bound is tested first, so the last date is worked out only for a time on or after
    // the first date.
    if (maintenant.Valeur() < FPremiereDate.Valeur())
        return FPremiereDate;
    const TDateTime derniere = DerniereDateCorrecte();
    if (maintenant.Valeur() > derniere.Valeur())
        return derniere;
    return maintenant;
}

void TParametresTemps::SetPremiereDate(TDateTime AValeur)
{
    // Published only when the value really changed, and after it is stored, so the pointer leads
    // to the new date.
    if (ModifierChamp(FPremiereDate, AValeur, cModifPremiereDate))
        PublierApresModification(ClePremiereDate(), &FPremiereDate);
}

void TParametresTemps::SetDomaineVerrouillage(const TypeDomaine& AValeur)
{
    ModifierChamp(FDomaineVerrouillage, AValeur, cModifDomaineVerrouillage);
}

void TParametresTemps::SetClotureAutomatique(bool AValeur)
{
    ModifierChamp(FClotureAutomatique, AValeur, cModifClotureAutomatique);
}

void TParametresTemps::SetDateMajSMS(TDateTime AValeur)
{
    ModifierChamp(FDateMajSMS, AValeur, cModifDateMajSMS);
}

void TParametresTemps::SetPlacesParJour(uint32_t AValeur)
{
    // The check must precede ModifierChamp: a refused value then causes no backup, no store and no
    // command.
    VerifierPlacesParJour(AValeur);
    ModifierChamp(FPlacesParJour, AValeur, cModifPlacesParJour);
}

void TParametresTemps::SetHeuresParJour(uint32_t AValeur)
{
    // Each count is checked alone, so a change of both may be made in either order.
    VerifierHeuresParJour(AValeur);
    ModifierChamp(FHeuresParJour, AValeur, cModifHeuresParJour);
}

// The meta-classes of the classes of ParametresTemps.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresTemps, TParametresBaseOV)

} // namespace orv
