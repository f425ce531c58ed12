/*
 * Reads and changes the sites of an open base, the travel times between them, and the settings on
 * pauses and changes of site. Reads go to the tables or parameters of FBase, and a missing one
 * gives a neutral answer such as 0, an empty name or clBtnFace. Changes go through
 * AppelerServiceSite, which turns exceptions into a TStatut; the settings also have a direct path,
 * chosen by ADepuisService. A travel time is a single int32_t, minutes when zero or more and a
 * code for days or weeks when negative, which the text and choice methods convert.
 */
#include "business/sites/Sites.h"

#include "runtime/traduction/Dictionnaire.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/TrajetSite.h"

#include <algorithm>
#include <functional>

namespace orv {

// Asked of the base at each use and possibly null, as TableTrajetSite is: test the pointer before
// going through it.
TXiSite* TSites::TableSite() const
{
    return FBase.XiSite();
}

TXiTrajetSite* TSites::TableTrajetSite() const
{
    return FBase.XiTrajetSite();
}

// 0 is also the answer when there is no travel table, so the value alone does not tell that case
// from a travel time of zero.
int32_t TSites::GetDureeTrajet(uint32_t ANumeroTrajetSite) const
{
    const TXiTrajetSite* trajets = TableTrajetSite();
    return trajets ? trajets->DureeTrajetSite(ANumeroTrajetSite) : 0;
}

QString TSites::GetNomSiteA(uint32_t ANumeroTrajetSite) const
{
    TXiTrajetSite* trajets = TableTrajetSite();
    TXiSite* sites = TableSite();
    if (!trajets || !sites)
        return QString();
    return sites->GetNom(trajets->NumeroSiteATrajetSite(ANumeroTrajetSite));
}

QString TSites::GetNomSiteB(uint32_t ANumeroTrajetSite) const
{
    TXiTrajetSite* trajets = TableTrajetSite();
    TXiSite* sites = TableSite();
    if (!trajets || !sites)
        return QString();
    return sites->GetNom(trajets->NumeroSiteBTrajetSite(ANumeroTrajetSite));
}

TypeDureeTrajetSite TSites::GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) const
{
    TXiTrajetSite* trajets = TableTrajetSite();
    if (!trajets)
        return {};
    const TParametresTemps* temps = FBase.ParametresTemps();
    const int32_t placesParHeure = temps && temps->PlacesParHeureValides() ? int32_t(temps->PlacesParHeure()) : 0;
    return DureeTrajetEntreSites(*trajets, ASiteDepart, ASiteArrivee, placesParHeure);
}

bool TSites::BaseContientSiteLointain() const
{
    TXiTrajetSite* trajets = TableTrajetSite();
    return trajets && ContientSiteDistant(*trajets);
}

namespace {

TParametresTemps* TempsDeLaBase(TBaseXiOV& ABase)
{
    return ABase.ParametresTemps();
}

TParametresSite* ParametresSiteDeLaBase(TBaseXiOV& ABase)
{
    return ABase.ParametresSite();
}

// 0 stands for a missing or invalid setting. Multiplying by it gives 0, but DureeTrajetSurChoix
// divides by it and has to test it first.
int32_t PlacesParHeureDeLaBase(TBaseXiOV& ABase)
{
    const TParametresTemps* t = TempsDeLaBase(ABase);
    return t && t->PlacesParHeureValides() ? int32_t(t->PlacesParHeure()) : 0;
}

uint32_t PlacesParJourDeLaBase(TBaseXiOV& ABase)
{
    const TParametresTemps* t = TempsDeLaBase(ABase);
    return t ? t->PlacesParJour() : 0;
}

QString MsgServiceSitesIndisponible() { return QStringLiteral("Le service des sites n'est pas disponible."); }
QString MsgSiteIntrouvable() { return QStringLiteral("Le site est introuvable."); }
QString MsgParametresSitesIndisponibles()
{
    return QStringLiteral("Les paramètres des sites ne sont pas disponibles : aucune base n'est ouverte.");
}
QString MsgMaxChangementsSallesFixe()
{
    return QStringLiteral("Les changements de site des salles ne sont pas limités : leur maximum ne se modifie pas.");
}

// The site parameters of the base, or the failure that says there are none.
TStatut AvecParametresSite(TBaseXiOV& ABase, const std::function<void(TParametresSite&)>& AEcrire)
{
    // Success means only that the parameters exist: AEcrire returns nothing, so a writer that
    // ignores an unknown pause number still ends in Succes.
    TParametresSite* p = ParametresSiteDeLaBase(ABase);
    if (!p)
        return TStatut::Echec(MsgParametresSitesIndisponibles());
    AEcrire(*p);
    return TStatut::Succes();
}

// Calls the site service of the base; a failure when there is none, or the reason of what the
// call raised (a refusal carries the service's reason).
template <class F>
TStatut AppelerServiceSite(TBaseXiOV& ABase, F AAppel)
{
    // The lookup is inside the lambda along with the call, so an exception raised while finding
    // the service becomes a TStatut too.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IServiceSite> service = DonnerServiceSite(ABase.ListeProxies());
        if (!service)
            return TStatut::Echec(MsgServiceSitesIndisponible());
        AAppel(*service);
        return TStatut::Succes();
    });
}

// The index in this array is the row in the list of weeks. GetTypePresentationDureeTrajet goes
// from code to row and DureeTrajetEnSemaineSurChoix from row to code, so reordering it changes
// what a chosen row means.
constexpr int32_t CodesSemaines[3] = {cDureeTrajetUneSemaine, cDureeTrajetDeuxSemaines, cDureeTrajetQuatreSemaines};

// The days of a stored negative duration -N. -2147483648, which a base file may hold, has no
// positive counterpart: it reads as the longest count of days, as the travel table reads it.
int32_t JoursDeDureeNegative(int32_t ADureeTrajet)
{
    return ADureeTrajet == INT32_MIN ? INT32_MAX : -ADureeTrajet;
}

} // namespace

uint32_t TSites::GetNombreSites() const
{
    return TableSite() ? TableSite()->NombreArticles() : 0;
}

// Ranks start at 1. With 5 sites, ranks 1 to 5 are looked up, while 0 and 6 give 0.
uint32_t TSites::GetNumeroSite(uint32_t AOrdreTri) const
{
    if (!TableSite() || AOrdreTri < 1 || AOrdreTri > GetNombreSites())
        return 0;
    return TableSite()->FIndexParSITParNom->NumeroDuRang(AOrdreTri);
}

// An unknown site is placed after the last one: with 5 sites it gets rank 6, which GetNumeroSite
// answers with 0.
uint32_t TSites::GetOrdreDansTri(uint32_t ANumeroSite) const
{
    if (!TableSite() || !TableSite()->Existe(ANumeroSite))
        return GetNombreSites() + 1;
    return TableSite()->FIndexParSITParNom->RangDuNumero(ANumeroSite);
}

QString TSites::GetNomSite(uint32_t ANumeroSite) const
{
    return TableSite() && TableSite()->Existe(ANumeroSite) ? TableSite()->GetNom(ANumeroSite) : QString();
}

TColor TSites::GetCouleurSite(uint32_t ANumeroSite) const
{
    TypeSite s;
    return TableSite() && TableSite()->TryGet(ANumeroSite, s) ? s.Couleur : clBtnFace;
}

bool TSites::EstUnSiteParDefaut(uint32_t ANumeroSite) const
{
    TypeSite s;
    return TableSite() && TableSite()->TryGet(ANumeroSite, s) && s.EstParDefaut;
}

// One course or one resource naming the site is enough. A missing table counts as no use, and 0 is
// refused first because it means no site.
bool TSites::EstSiteUtilise(uint32_t ANumeroSite) const
{
    if (ANumeroSite == 0)
        return false;
    return (FBase.XiCours() && !FBase.XiCours()->NumerosArticlesDeSiteNumero(ANumeroSite).empty()) ||
           (FBase.XiRessource() && !FBase.XiRessource()->NumerosArticlesDeSiteNumero(ANumeroSite).empty());
}

// The kind of column is ignored: the activation setting alone decides, as it does for the menu.
bool TSites::GetAAfficherColonneDe(TypeGenreSiteDe) const
{
    return GetGenreActivation() != TypeGenreActivation::Aucune;
}

bool TSites::GetAAfficherMenuDe(TypeGenreSiteDe) const
{
    return GetGenreActivation() != TypeGenreActivation::Aucune;
}

// The service fills numero through the captured reference, and the site cursor is then moved to
// the new site and left there. A caller that relies on its position must save it.
// MsgSiteIntrouvable here means that the service call went through but the table did not give the
// new number.
TStatut TSites::Creer(const QString& ANom, TColor ACouleur)
{
    uint32_t numero = 0;
    if (TStatut appel = AppelerServiceSite(FBase, [&](IServiceSite& s) { s.Creer(ANom, ACouleur, false, numero); }); !appel)
        return appel;
    return TableSite() && TableSite()->_Courant()->Acceder(numero) ? TStatut::Succes() : TStatut::Echec(MsgSiteIntrouvable());
}

TStatut TSites::SetNomSite(uint32_t ANumeroSite, const QString& ANom)
{
    if (!TableSite() || !TableSite()->Existe(ANumeroSite))
        return TStatut::Echec(MsgSiteIntrouvable());
    // TSite::ChercherNom cuts the sought text with the same short string type, which lets a long
    // name be found again after it was cut here.
    TypeChaineCourte<TailleMaxNomSite> nom;
    nom.DepuisChaine(ANom);
    return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierNom(ANumeroSite, nom.EnChaine()); });
}

TStatut TSites::SetCouleurSite(uint32_t ANumeroSite, TColor ACouleur)
{
    if (!TableSite() || !TableSite()->Existe(ANumeroSite))
        return TStatut::Echec(MsgSiteIntrouvable());
    return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierCouleur(ANumeroSite, ACouleur); });
}

TStatut TSites::Supprimer(uint32_t ANumeroSite)
{
    if (!TableSite() || !TableSite()->Existe(ANumeroSite))
        return TStatut::Echec(MsgSiteIntrouvable());
    return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.Supprimer(ANumeroSite); });
}

uint32_t TSites::GetNombreTrajetsSite() const
{
    return TableTrajetSite() ? TableTrajetSite()->NombreArticles() : 0;
}

TStatut TSites::SetDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet)
{
    return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierDureeTrajet(ANumeroTrajetSite, ADureeTrajet); });
}

QString TSites::GetStrDureeTrajet(uint32_t ANumeroTrajetSite) const
{
    return StrDureeTrajet(GetDureeTrajet(ANumeroTrajetSite));
}

// Gives the dictionary key for a duration, or an empty string when the text must be computed. At 2
// places per hour, 10 minutes gives 2*10*2/60 = 0 half-places, hence the key for no delay, while
// 15 minutes gives 1 and an empty key. ANombreJours stays 0 except for the N days key, and
// StrDureeTrajet uses that to know whether to format a number.
QString TSites::CleStrDureeTrajet(int32_t ADureeTrajet, int32_t& ANombreJours) const
{
    ANombreJours = 0;
    if (ADureeTrajet >= 0) {
        // The product is made in 64 bits because twice a large int32_t duration would already
        // overflow 32 bits.
        const int64_t demiPlaces = 2 * int64_t(ADureeTrajet) * PlacesParHeureDeLaBase(FBase) / 60;
        return demiPlaces == 0 ? QStringLiteral("SupTrajetSiteDelaiAucun") : QString();
    }
    // The named codes are tested before the general count of days, so a value equal to a week code
    // reads as weeks. -5, if it is none of them, gives ANombreJours 5.
    switch (ADureeTrajet) {
    case cDureeTrajetUneSemaine: return QStringLiteral("SupTrajetSitePasAvantSemaineProchaine");
    case cDureeTrajetDeuxSemaines: return QStringLiteral("SupTrajetSitePasAvantQuinzaineProchaine");
    case cDureeTrajetQuatreSemaines: return QStringLiteral("SupTrajetSitePasAvantMoisProchain");
    case -1: return QStringLiteral("SupTrajetSitePasAvantDemain");
    case -2: return QStringLiteral("SupTrajetSitePasAvantApresDemain");
    default: break;
    }
    ANombreJours = JoursDeDureeNegative(ADureeTrajet);
    return QStringLiteral("SupTrajetSitePasAvantNJours");
}

QString TSites::StrDureeTrajet(int32_t ADureeTrajet) const
{
    int32_t jours = 0;
    const QString cle = CleStrDureeTrajet(ADureeTrajet, jours);
    if (!cle.isEmpty())
        return jours > 0 ? Format(Txt_(cle), {jours}) : Txt_(cle);
    QString texte;
    // The duration is passed in half-places: 90 minutes at 4 places per hour gives 2*90*4/60 = 12.
    // Without the request object the text stays empty.
    if (FBase.RequetesVisuParametresTemps())
        FBase.RequetesVisuParametresTemps()->DureeEnChaine(
            uint32_t(2 * int64_t(ADureeTrajet) * PlacesParHeureDeLaBase(FBase) / 60), texte, QString());
    return texte;
}

// The unit outweighs the number, so a larger unit replaces the whole value whatever the two
// durations are. This relies on the enumerators of Unite being declared from shortest to longest.
void TSites::GarderDureeTrajetLaPlusLongue(TypeDureeTrajetSite& ADuree, const TypeDureeTrajetSite& AAutreDuree)
{
    if (AAutreDuree.Unite > ADuree.Unite)
        ADuree = AAutreDuree;
    else if (AAutreDuree.Unite == ADuree.Unite)
        ADuree.Duree = std::max(ADuree.Duree, AAutreDuree.Duree);
}

// Finds which choice list a stored duration belongs to and its row there, counted from 0; ARow is
// -1 for no travel time.
TypePresentationDureeTrajet TSites::GetTypePresentationDureeTrajet(int32_t ADureeTrajet, int32_t& ARow) const
{
    if (ADureeTrajet == 0) {
        ARow = -1;
        return TypePresentationDureeTrajet::TPDTAucun;
    }
    if (ADureeTrajet > 0) {
        // Inverse of DureeTrajetSurChoix when the places per hour divide 60: at 4 places, 45
        // minutes gives 45*4/60 - 1 = row 2. The division drops any part of a place.
        ARow = int32_t(int64_t(ADureeTrajet) * PlacesParHeureDeLaBase(FBase) / 60) - 1;
        return TypePresentationDureeTrajet::TPDTHeure;
    }
    // Weeks must be tried before days, since their codes are negative too and would otherwise be
    // taken for a count of days.
    for (int32_t r = 0; r < 3; ++r)
        if (ADureeTrajet == CodesSemaines[r]) {
            ARow = r;
            return TypePresentationDureeTrajet::TPDTSemaine;
        }
    // Row r stands for r + 1 days, so -5 gives row 4. JoursDeDureeNegative avoids negating
    // INT32_MIN, which overflows.
    ARow = ADureeTrajet == -1 ? 0 : ADureeTrajet == -2 ? 1 : JoursDeDureeNegative(ADureeTrajet) - 1;
    return TypePresentationDureeTrajet::TPDTJour;
}

// One row for each place of a day, so the longest choice in places is a whole day; 0 rows without
// time parameters.
int32_t TSites::DureeTrajetNombreDeChoix() const
{
    return int32_t(PlacesParJourDeLaBase(FBase));
}

// Row 0 is one place, not zero: at 4 places per hour, rows 0, 1 and 2 give 15, 30 and 45 minutes.
int32_t TSites::DureeTrajetSurChoix(int32_t ARow) const
{
    const int32_t pph = PlacesParHeureDeLaBase(FBase);
    return pph > 0 ? (ARow * 60 + 60) / pph : 0;
}

QString TSites::DureeTrajet2ChainePourChoix(int32_t ARow) const
{
    return StrDureeTrajet(DureeTrajetSurChoix(ARow));
}

// The sign marks the value as days: row 0 gives -1, row 1 gives -2 and row 4 gives -5. A positive
// result would be read as minutes.
int32_t TSites::DureeTrajetEnJourSurChoix(int32_t ARow)
{
    return ARow == 0 ? -1 : ARow == 1 ? -2 : -(ARow + 1);
}

QString TSites::DureeTrajetEnJour2ChainePourChoix(int32_t ARow) const
{
    return StrDureeTrajet(DureeTrajetEnJourSurChoix(ARow));
}

// An out-of-range row is brought to the nearest one, so -1 reads entry 0 and 7 reads entry 2, and
// the index stays inside the array.
int32_t TSites::DureeTrajetEnSemaineSurChoix(int32_t ARow)
{
    return CodesSemaines[std::clamp(ARow, 0, 2)];
}

QString TSites::DureeTrajetEnSemaine2ChainePourChoix(int32_t ARow) const
{
    return StrDureeTrajet(DureeTrajetEnSemaineSurChoix(ARow));
}

TypeGenreActivation TSites::GetGenreActivation() const
{
    const TParametresSite* p = ParametresSiteDeLaBase(FBase);
    return p ? p->GenreActivation() : TypeGenreActivation::Aucune;
}

// With ADepuisService the value is written straight into the parameters; otherwise the service is
// asked to make the change. Service code must pass true, or its write would go back to the
// service.
TStatut TSites::SetGenreActivation(TypeGenreActivation AGenreActivation, bool ADepuisService)
{
    if (ADepuisService)
        return AvecParametresSite(FBase, [&](TParametresSite& p) { p.SetGenreActivation(AGenreActivation); });
    return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierActivation(uint8_t(AGenreActivation)); });
}

bool TSites::GetActivationPause(int32_t ANumeroPause) const
{
    const TParametresSite* p = ParametresSiteDeLaBase(FBase);
    if (!p)
        return false;
    switch (ANumeroPause) {
    case 1: return p->Pause1Activation();
    case 2: return p->Pause2Activation();
    case 3: return p->Pause3Activation();
    default: return false;
    }
}

// An unknown pause number reaches the service as it is. On the direct path it changes nothing and
// still reports success.
TStatut TSites::SetActivationPause(int32_t ANumeroPause, bool AbActivation, bool ADepuisService)
{
    if (!ADepuisService)
        return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierActivationPause(ANumeroPause, AbActivation); });
    return AvecParametresSite(FBase, [&](TParametresSite& p) {
        switch (ANumeroPause) {
        case 1: p.SetPause1Activation(AbActivation); break;
        case 2: p.SetPause2Activation(AbActivation); break;
        case 3: p.SetPause3Activation(AbActivation); break;
        default: break;
        }
    });
}

// Without parameters, or for a pause other than 1 to 3, the answer is the last place of the day,
// counted from 0: 39 for 40 places.
uint32_t TSites::GetPlacePause(int32_t ANumeroPause) const
{
    const TParametresSite* p = ParametresSiteDeLaBase(FBase);
    if (p) {
        switch (ANumeroPause) {
        case 1: return p->Pause1Position();
        case 2: return p->Pause2Position();
        case 3: return p->Pause3Position();
        default: break;
        }
    }
    const uint32_t ppj = PlacesParJourDeLaBase(FBase);
    // The test keeps the unsigned subtraction from wrapping to 4294967295 when there are no
    // places.
    return ppj > 0 ? ppj - 1 : 0;
}

TStatut TSites::SetPlacePause(int32_t ANumeroPause, uint32_t APlace, bool ADepuisService)
{
    if (!ADepuisService)
        return AppelerServiceSite(FBase, [&](IServiceSite& s) { s.ModifierPositionPause(ANumeroPause, APlace); });
    return AvecParametresSite(FBase, [&](TParametresSite& p) {
        switch (ANumeroPause) {
        case 1: p.SetPause1Position(APlace); break;
        case 2: p.SetPause2Position(APlace); break;
        case 3: p.SetPause3Position(APlace); break;
        default: break;
        }
    });
}

// Rooms have no stored limit: they get the number of places in a day. Kinds other than teacher and
// room share the students' figure.
uint32_t TSites::GetMaxChangements(TypeGenreRessource AGenreRessource) const
{
    const TParametresSite* p = ParametresSiteDeLaBase(FBase);
    switch (AGenreRessource) {
    case TypeGenreRessource::Professeur: return p ? p->MaxChangementsProf() : 0;
    case TypeGenreRessource::Salle: return PlacesParJourDeLaBase(FBase);
    default: return p ? p->MaxChangementsEleves() : 0;
    }
}

// For rooms, a direct call writes nothing and succeeds if the parameters exist, while a call meant
// for the service is refused before reaching it. Other kinds are split as in GetMaxChangements, so
// setting the limit for any kind but teacher changes the students' figure.
TStatut TSites::SetMaxChangements(TypeGenreRessource AGenreRessource, uint32_t AValeur, bool ADepuisService)
{
    if (AGenreRessource == TypeGenreRessource::Salle)
        return ADepuisService ? AvecParametresSite(FBase, [](TParametresSite&) {}) : TStatut::Echec(MsgMaxChangementsSallesFixe());
    const bool prof = AGenreRessource == TypeGenreRessource::Professeur;
    if (!ADepuisService)
        return AppelerServiceSite(FBase, [&](IServiceSite& s) {
            if (prof)
                s.ModifierMaxChangementsProf(AValeur);
            else
                s.ModifierMaxChangementsEleves(AValeur);
        });
    return AvecParametresSite(FBase, [&](TParametresSite& p) {
        if (prof)
            p.SetMaxChangementsProf(AValeur);
        else
            p.SetMaxChangementsEleves(AValeur);
    });
}

} // namespace orv
