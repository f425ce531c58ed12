/*
 * Reads and writes the stored courses, in the current layout and three older ones, and moves their
 * places when the base changes its time grid. Each reader fills a TypeCours by turning stored
 * idents, or positions in the oldest layout, into table numbers; it gathers problems in one
 * IErreur and still fills the course. The grid translation comes last because it needs the
 * finished fields, and it leaves the new place in a map shared by the whole process, not in the
 * course. Writing is done in the current layout, which also describes the courses as a relational
 * table with foreign keys.
 */
#include "storage/cours/NetCours.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "data/basexi/BaseXi.h"
#include "data/utilisateurs/OperationUtilisateur.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/Messages.h"
#include "storage/utilisateurs/Messages.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/types/DescripteurType.h"

#include <QHash>

namespace orv {

// ---------------------------------------------------------------------------------------------
// Layouts

const TTypeInfo* TypeNetCours::TypeInfo()
{
    using T = TypeNetCours;
    // The fields stand in stored order and 104 is their packed total. A field added, removed or
    // resized therefore changes the struct, this list, the total here and the size given in
    // EnregistrerDispositionsCours together.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetCours, 104, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, ParenteCours, TypeInfoParenteCours()),
        ORV_CHAMP(T, Etat, TypeInfoEtatCours()), ORV_CHAMP(T, DomaineCours, TypeInfoInt64()),
        ORV_CHAMP(T, DomainePotentiel, TypeInfoInt64()), ORV_CHAMP(T, CoursMobile, TypeInfoBoolean()),
        ORV_CHAMP(T, Compactabilite, TypeInfoEnsembleCompactabilite()),
        ORV_CHAMP(T, Fractionnement, TypeInfoGenreFractionnement()), ORV_CHAMP(T, Place, TypeInfoCardinal()),
        ORV_CHAMP(T, Duree, TypeInfoCardinal()), ORV_CHAMP(T, NombreSemaines, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(T, IdentPonderation, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentPonderationT2, TypeInfoCardinal()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRegroupement, TypeInfoCardinal()), ORV_CHAMP(T, RaisonEchec, TypeInfoRaisonEchec()),
        ORV_CHAMP(T, Couleur, TypeInfoInteger()), ORV_CHAMP(T, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(T, IdentProprietaire, TypeInfoCardinal()), ORV_CHAMP(T, IdentMemo, TypeInfoCardinal()),
        ORV_CHAMP(T, EffectifCours, TypeInfoCardinal()), ORV_CHAMP(T, GenreCreateur, TypeInfoGenreModifiant()),
        ORV_CHAMP(T, IdentCreateur, TypeInfoCardinal()), ORV_CHAMP(T, GenreDernierModifiant, TypeInfoGenreModifiant()),
        ORV_CHAMP(T, IdentDernierModifiant, TypeInfoCardinal()), ORV_CHAMP(T, DateModif, TypeInfoTDateTime()),
        ORV_CHAMP(T, DerniereModif, TypeInfoCardinal()), ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, StatusExportationLumerel, TypeInfoStatusExportationLumerel()),
        ORV_CHAMP(T, RespecterPauses, TypeInfoBoolean()), ORV_CHAMP(T, AppelOblig, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetCoursAvant9_0_0::TypeInfo()
{
    using T = TypeNetCoursAvant9_0_0;
    // Six bytes shorter than the current layout: it lacks the creator's genre (1) and ident (4)
    // and the last modifier's genre (1), hence 104 - 6 = 98. Its reader supplies those three
    // values itself.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetCoursAvant9_0_0, 98, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, ParenteCours, TypeInfoParenteCours()), ORV_CHAMP(T, Etat, TypeInfoEtatCours()),
        ORV_CHAMP(T, DomaineCours, TypeInfoInt64()), ORV_CHAMP(T, DomainePotentiel, TypeInfoInt64()),
        ORV_CHAMP(T, CoursMobile, TypeInfoBoolean()), ORV_CHAMP(T, Compactabilite, TypeInfoEnsembleCompactabilite()),
        ORV_CHAMP(T, Fractionnement, TypeInfoGenreFractionnement()), ORV_CHAMP(T, Place, TypeInfoCardinal()),
        ORV_CHAMP(T, Duree, TypeInfoCardinal()), ORV_CHAMP(T, NombreSemaines, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(T, IdentPonderation, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentPonderationT2, TypeInfoCardinal()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRegroupement, TypeInfoCardinal()), ORV_CHAMP(T, RaisonEchec, TypeInfoRaisonEchec()),
        ORV_CHAMP(T, Couleur, TypeInfoInteger()), ORV_CHAMP(T, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(T, IdentProprietaire, TypeInfoCardinal()), ORV_CHAMP(T, IdentMemo, TypeInfoCardinal()),
        ORV_CHAMP(T, EffectifCours, TypeInfoCardinal()), ORV_CHAMP(T, IdentDernierModifiant, TypeInfoCardinal()),
        ORV_CHAMP(T, DateModif, TypeInfoTDateTime()), ORV_CHAMP(T, DerniereModif, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, StatusExportationLumerel, TypeInfoStatusExportationLumerel()),
        ORV_CHAMP(T, RespecterPauses, TypeInfoBoolean()), ORV_CHAMP(T, AppelOblig, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetCoursAvant8_0_0::TypeInfo()
{
    using T = TypeNetCoursAvant8_0_0;
    // Owner and last modifier are login bytes here, listed without a type description (nullptr),
    // and there is no AppelOblig. IdentFamille and Familles are listed because they take up room
    // in the record, though the reader carries neither into the course.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetCoursAvant8_0_0, 166, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, ParenteCours, TypeInfoParenteCours()), ORV_CHAMP(T, Etat, TypeInfoEtatCours()),
        ORV_CHAMP(T, DomaineCours, TypeInfoInt64()), ORV_CHAMP(T, DomainePotentiel, TypeInfoInt64()),
        ORV_CHAMP(T, CoursMobile, TypeInfoBoolean()), ORV_CHAMP(T, Compactabilite, TypeInfoEnsembleCompactabilite()),
        ORV_CHAMP(T, Fractionnement, TypeInfoGenreFractionnement()), ORV_CHAMP(T, Place, TypeInfoCardinal()),
        ORV_CHAMP(T, Duree, TypeInfoCardinal()), ORV_CHAMP(T, NombreSemaines, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(T, IdentPonderation, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentPonderationT2, TypeInfoCardinal()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentFamille, TypeInfoCardinal()), ORV_CHAMP(T, IdentRegroupement, TypeInfoCardinal()),
        ORV_CHAMP(T, RaisonEchec, TypeInfoRaisonEchec()), ORV_CHAMP(T, Couleur, TypeInfoInteger()),
        ORV_CHAMP(T, Familles, TypeInfoByte()), ORV_CHAMP(T, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(T, LoginProprietaire, nullptr), ORV_CHAMP(T, IdentMemo, TypeInfoCardinal()),
        ORV_CHAMP(T, EffectifCours, TypeInfoCardinal()), ORV_CHAMP(T, LoginDernierModifiant, nullptr),
        ORV_CHAMP(T, DateModif, TypeInfoTDateTime()), ORV_CHAMP(T, DerniereModif, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, StatusExportationLumerel, TypeInfoStatusExportationLumerel()),
        ORV_CHAMP(T, RespecterPauses, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetCoursAvant7_0_0;
    // No ident is stored for the course itself, and most references are positions in their tables
    // instead of idents; memo and site alone are idents. Place, duration and number of weeks are
    // 16-bit words. Fields the reader ignores, such as MeilleurePlace or ValeurTri, must stay
    // listed so that the record keeps its 102 bytes.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetCoursAvant7_0_0, 102, ORV_CHAMP(T, ParenteCours, TypeInfoParenteCours()),
        ORV_CHAMP(T, Etat, TypeInfoByte()), ORV_CHAMP(T, DomaineCours, nullptr), ORV_CHAMP(T, DomainePotentiel, nullptr),
        ORV_CHAMP(T, CoursMobile, TypeInfoBoolean()), ORV_CHAMP(T, Compactabilite, TypeInfoEnsembleCompactabilite()),
        ORV_CHAMP(T, Fractionnement, TypeInfoGenreFractionnement()), ORV_CHAMP(T, Place, TypeInfoWord()),
        ORV_CHAMP(T, Duree, TypeInfoWord()), ORV_CHAMP(T, NombreSemaines, TypeInfoWord()),
        ORV_CHAMP(T, MeilleurePlace, TypeInfoWord()), ORV_CHAMP(T, PositionMatiere, TypeInfoInteger()),
        ORV_CHAMP(T, PositionPonderation, TypeInfoInteger()), ORV_CHAMP(T, PositionPonderationT2, TypeInfoInteger()),
        ORV_CHAMP(T, PositionTypologie, TypeInfoInteger()), ORV_CHAMP(T, PositionFamille, TypeInfoInteger()),
        ORV_CHAMP(T, PositionRegroupement, TypeInfoInteger()), ORV_CHAMP(T, NonUrgence_Unused, TypeInfoInteger()),
        ORV_CHAMP(T, ValeurMeilleurePlace, TypeInfoInteger()), ORV_CHAMP(T, ValeurTri, TypeInfoInteger()),
        ORV_CHAMP(T, RaisonEchec, TypeInfoRaisonEchec()), ORV_CHAMP(T, Couleur, TypeInfoInteger()),
        ORV_CHAMP(T, Familles, TypeInfoByte()), ORV_CHAMP(T, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(T, CodeProprietaire, TypeInfoChaineCourteAnsi<3>()), ORV_CHAMP(T, IdentMemo, TypeInfoCardinal()),
        ORV_CHAMP(T, EffectifCours, TypeInfoCardinal()), ORV_CHAMP(T, CodeDernierModifiant, TypeInfoChaineCourteAnsi<3>()),
        ORV_CHAMP(T, DateModif, TypeInfoTDateTime()), ORV_CHAMP(T, DerniereModif, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSite, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsCours()
{
    // The sizes repeat those of the ORV_RECORD descriptions above and have to follow them. The two
    // layouts used before 8.0.0 are registered as edBrute, the two later ones as edLesDeux.
    EnregistrerDispositionNet<TypeNetCours>(TypeEreDisposition::edLesDeux, 104);
    EnregistrerDispositionNet<TypeNetCoursAvant9_0_0>(TypeEreDisposition::edLesDeux, 98);
    EnregistrerDispositionNet<TypeNetCoursAvant8_0_0>(TypeEreDisposition::edBrute, 166);
    EnregistrerDispositionNet<TypeNetCoursAvant7_0_0>(TypeEreDisposition::edBrute, 102);
}

// ---------------------------------------------------------------------------------------------
// The mapping of a change of the time grid

namespace {

// The result of the grid translation, keyed by course ident and filled by TraduireCours. It is one
// map for the whole process, not one per base, and being a local static it is built at the first
// call, whatever the order in which global objects are initialised.
QHash<uint32_t, TypeInfosPositionCours>& InfosDeReplacement()
{
    static QHash<uint32_t, TypeInfosPositionCours> infos;
    return infos;
}

// In these two states the place is a real position in the grid and has to be converted. In the
// other states TraduireCours replaces nothing but the former "not placed" marker.
bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

// Searches the parameter sets of the base by their dynamic type and returns the first match, which
// the base still owns. A null base, or one without time parameters, gives null, and
// TraduireSiConversion then leaves the course untouched.
const TParametresTemps* ParametresTempsDeBase(TBaseXi* ABaseXi)
{
    if (ABaseXi)
        for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i)
            if (const auto* t = dynamic_cast<const TParametresTemps*>(ABaseXi->ParametresBase(i)))
                return t;
    return nullptr;
}

// Copies the entry out, so the caller's value survives a later insertion or
// ViderInfosDeReplacement. When the ident was never translated it returns false and AInfos keeps
// what it held.
bool GetInfosDeReplacement(uint32_t AIdentCours, TypeInfosPositionCours& AInfos)
{
    const auto& infos = InfosDeReplacement();
    const auto it = infos.constFind(AIdentCours);
    if (it == infos.constEnd())
        return false;
    AInfos = *it;
    return true;
}

// Entries pile up from one conversion to the next until this is called. Emptying the map before
// its entries have been used loses the new places, since the courses themselves hold just the
// marker.
void ViderInfosDeReplacement()
{
    InfosDeReplacement().clear();
}

// Converts the duration first, then the place, since the test that a course fits in its day uses
// the new duration. Example: from 10 places a day at 1 per hour to 20 a day at 2 per hour, a
// course at place 23 lasting 2 gets duration 4; its day is 23 / 10 = 2 and its offset 3 becomes 6.
// If that day also has index 2 in the new grid, the new place is 6 + 2 * 20 = 46.
void TraduireCours(TypeCours& ACours, const TParametresTemps& ATemps)
{
    const TConversionGrilleHoraire& g = ConversionGrilleHoraire();
    const uint32_t n = g.AnciennesPlacesParJour;
    const uint32_t h = g.AnciennesPlacesParHeure;
    // Held at 0 or more before the cast, because a negative count would become a huge unsigned
    // number and make almost any place look valid.
    const uint32_t joursAnciens = uint32_t(std::max(0, g.AnciensJoursOuvres.Count()));
    const uint32_t placesParJour = ATemps.PlacesParJour();
    const uint32_t placesParHeure = ATemps.PlacesParHeure();
    const uint32_t nouveauMarqueur = ATemps.NONPLACE();
    // The former grid must be recorded and both grids must be non-empty before anything is divided
    // or scaled. Otherwise the duration stays as read and a placed course ends in failure.
    const bool grilleConnue = n > 0 && h > 0 && placesParJour > 0 && joursAnciens > 0;

    // Kept from before any change: echec overwrites ACours.Etat, while the map has to remember the
    // state the course was stored with.
    const TypeEtatCours etat = ACours.Etat;
    if (grilleConnue) {
        // The product is made in 64 bits so that it cannot overflow before the division, which
        // rounds down. Going from 2 places per hour to 1, a duration of 1 gives 0 and is raised to
        // 1. The upper bound is one day, and it is at least 1 here because grilleConnue requires
        // placesParJour > 0, as std::clamp needs.
        uint32_t duree = uint32_t((uint64_t(placesParHeure) * ACours.Duree) / h);
        ACours.Duree = std::clamp(duree, 1u, placesParJour);
    }
    // "Not placed" is written as the number of places in the grid, one past the last valid one.
    // With 10 places a day over 5 days the places run from 0 to 49 and the marker is 50.
    const uint32_t ancienMarqueur = n * joursAnciens;
    uint32_t place = ACours.Place;
    // Failure touches two things: the local place, which goes into the map, and the state of the
    // course. The map therefore shows the new marker next to the former state.
    const auto echec = [&]() {
        place = nouveauMarqueur;
        ACours.Etat = TypeEtatCours::EnEchec;
    };
    if (EstPlace(etat)) {
        if (grilleConnue && place == ancienMarqueur) {
            // A parent's place means nothing; another course on the former marker is not placed
            // anywhere in the new grid either.
            if (ACours.ParenteCours == TypeParenteCours::CoursPere)
                place = nouveauMarqueur;
            else
                echec();
        } else if (!grilleConnue || place / n >= joursAnciens) {
            // Reached when the former grid is unknown or the place lies beyond its last day: with
            // 10 places a day and 5 days, place 57 gives day 5, which does not exist. The test of
            // grilleConnue has to come first, as it also protects the division by n.
            echec();
        } else {
            // The day travels by identity, not by index. Its rank in the former grid is turned
            // into a day of the week and then into a rank in the new grid, so a course keeps its
            // day even when the set of working days changes.
            const TypeJourOV jour = g.AnciensJoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(place / n));
            const TJoursOuvres& nouveaux = ATemps.JoursOuvres();
            // The offset within the day, scaled like the duration and rounded down: at 2 places
            // per hour, offset 3 becomes 1 in a grid of 1 place per hour.
            const uint32_t f = uint32_t((uint64_t(placesParHeure) * (place % n)) / h);
            // The last place occupied must still be in the same day. With 20 places a day, offset
            // 16 and duration 4 end at 19 and fit, while offset 18 would end at 21 and fails. A
            // day that is no longer worked fails as well.
            if (nouveaux.EstUnJourOuvre(jour) && f + ACours.Duree - 1 < placesParJour)
                place = f + uint32_t(nouveaux.IJourOVEnIJourDansLaGrille(jour, JourLundi)) * placesParJour;
            else
                echec();
        }
    } else if (place == ancienMarqueur) {
        // A course that was not placed gets the marker of the new grid; any other value is
        // recorded as read. Its state does not change.
        place = nouveauMarqueur;
    }
    // The entry keeps the new place, the former state and the domain for a later replacement. An
    // entry already there for the same ident is overwritten.
    InfosDeReplacement().insert(ACours.Ident, TypeInfosPositionCours{place, etat, ACours.DomaineCours});
    // The course itself leaves here unplaced even when the conversion succeeded, and its state may
    // still be Impose or Pose. The position it should return to is found through
    // GetInfosDeReplacement.
    ACours.Place = nouveauMarqueur;
}

// ---------------------------------------------------------------------------------------------
// The part shared by the layouts

template <class TBase>
void TNetCours_Base<TBase>::TraduireSiConversion(TypeCours& ACours) const
{
    // Does nothing outside a grid conversion, so readers can call it for every course. Calling it
    // twice on one course would scale the duration twice and replace the map entry with the
    // marker, so each reader calls it once, as its last step.
    TNetBase* netBase = this->NetBaseXi();
    if (!netBase || !netBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        return;
    if (const TParametresTemps* temps = ParametresTempsDeBase(this->BaseXi()))
        TraduireCours(ACours, *temps);
}

// Fills what the three layouts with idents have in common; TypeNet only has to offer the same
// field names. Owner, creator, last modifier and AppelOblig are left to the caller because the
// layouts store them differently or not at all. The oldest layout cannot use it, having positions
// and byte arrays where idents and 64-bit domains are expected here.
template <class TBase>
template <class TypeNet>
IPtr<IErreur> TNetCours_Base<TBase>::DeserialiserCommun(const TypeNet& N, TypeCours& X,
                                                         TypeNetCommande ACommande)
{
    // One error object is handed to all the lookups and then returned, so the caller can go on
    // adding to it. Null means that nothing was reported.
    IPtr<IErreur> erreur;
    auto* matieres = Table<TXiMatiere>();
    auto* ponderations = Table<TXiPonderation>();
    auto* typologies = Table<TXiTypologieCours>();
    X.Ident = N.Ident;
    X.ParenteCours = N.ParenteCours;
    X.Etat = N.Etat;
    X.DomaineCours = TypeDomaine(N.DomaineCours);
    X.DomainePotentiel = TypeDomaine(N.DomainePotentiel);
    X.CoursMobile = N.CoursMobile != 0;
    X.Compactabilite = N.Compactabilite;
    X.Fractionnement = N.Fractionnement;
    X.Place = N.Place;
    X.Duree = N.Duree;
    X.NombreSemaines = N.NombreSemaines;
    // The last argument is the number to fall back on. A subject falls back on the table's empty
    // article and a weighting on its default article, so the course still points at an existing
    // entry; 0 is used when the table itself is absent.
    X.NumeroMatiere = this->IdentEnNumero(matieres, N.IdentMatiere, true, erreur, true,
                                          matieres ? matieres->FNumeroArticleVide : 0);
    const uint32_t ponderationDefaut = ponderations ? ponderations->FNumeroArticleDefaut : 0;
    X.NumeroPonderation = this->IdentEnNumero(ponderations, N.IdentPonderation, true, erreur, true, ponderationDefaut);
    X.NumeroPonderationT2 =
        this->IdentEnNumero(ponderations, N.IdentPonderationT2, true, erreur, true, ponderationDefaut);
    X.NumeroTypologie = this->IdentEnNumero(typologies, N.IdentTypologie, false, erreur, true,
                                            typologies ? typologies->FNumeroTypologieAucun : 0);
    X.NumeroRegroupement = this->IdentEnNumero(Table<TXiRegroupementCours>(), N.IdentRegroupement, false, erreur, true, 0);
    // The stored reason is deliberately not taken over, and SerialiserArticle writes Indetermine
    // too, so a failure reason does not outlive the session.
    X.RaisonEchec = TypeRaisonEchec::Indetermine;
    X.Couleur = N.Couleur;
    X.Protection = N.Protection;
    // Most courses can lack a memo: ident 0 means none and skips the lookup, so nothing is
    // reported for it.
    X.NumeroMemo = N.IdentMemo != 0 ? this->IdentEnNumero(Table<TXiMemoCours>(), N.IdentMemo, false, erreur) : 0;
    X.EffectifCours = N.EffectifCours;
    X.DateModif = TDateTime(N.DateModif);
    X.DerniereModif = N.DerniereModif;
    X.NumeroSite = this->IdentEnNumero(Table<TXiSite>(), N.IdentSite, false, erreur);
    X.StatusExportationLumerel = N.StatusExportationLumerel;
    X.RespecterPauses = N.RespecterPauses != 0;
    // Only the command C resets the extraction flag. For other commands the value already in X is
    // kept, so X must hold a valid one before the call.
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = false;
    // What comes from the base is by definition persistent there, and is not a copy of another
    // course. Both fields are absent from the stored record and have to be set here.
    X.Persistance = TypePersistance::epBase;
    X.NumeroCoursCopie = 0;
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Current layout

IPtr<IErreur> TNetCours::DeserialiserArticle(const TypeNetCours& N, TypeCours& X,
                                             TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur = DeserialiserCommun(N, X, ACommande);
    auto* copies = Table<TXiCopieUtilisateur>();
    auto* ressources = Table<TXiRessource>();
    // The genre decides which table an ident belongs to: ident 12 names a resource under
    // dmRessource and a user copy under any other genre. Looking in the wrong table could find an
    // unrelated article. The casts give both branches the common base type that the conditional
    // operator needs.
    const auto modifiant = [&](TypeGenreModifiant AGenre, uint32_t AIdent) -> uint32_t {
        const TXiClientServeur_* table = AGenre == TypeGenreModifiant::dmRessource
                                             ? static_cast<const TXiClientServeur_*>(ressources)
                                             : static_cast<const TXiClientServeur_*>(copies);
        return IdentEnNumero(table, AIdent, true, erreur, true, 0);
    };
    X.Proprietaire = IdentEnNumero(copies, N.IdentProprietaire, true, erreur, true, 0);
    X.GenreCreateur = N.GenreCreateur;
    X.Createur = modifiant(N.GenreCreateur, N.IdentCreateur);
    X.GenreDernierModifiant = N.GenreDernierModifiant;
    X.DernierModifiant = modifiant(N.GenreDernierModifiant, N.IdentDernierModifiant);
    X.AppelOblig = N.AppelOblig != 0;
    // Placed after all the fields are set: it uses the ident as the key of the map and reads
    // state, kind, place, duration and domain.
    TraduireSiConversion(X);
    return erreur;
}

IPtr<IErreur> TNetCours::SerialiserArticle(const TypeCours& X, TypeNetCours& N, uint32_t,
                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // A local course must not reach the storage. The exception is raised before N is touched;
    // EstArticleStocke tests the same condition and lets callers leave such courses out
    // beforehand.
    if (X.Persistance == TypePersistance::epLocale)
        throw EExceptionSerialisationArticle(stockagecours::MsgCoursLocal);
    auto* copies = Table<TXiCopieUtilisateur>();
    auto* ressources = Table<TXiRessource>();
    // A reference that may be 0 is written as 0 without a word; only a number that names no
    // article is reported (and the course is written all the same).
    const auto ident = [&](const TXiClientServeur_* ATable, uint32_t ANumero) {
        return NumeroEnIdent(ATable, ANumero, false, erreur);
    };
    // Mirror of the lambda used for reading: genre and number have to be written from the same
    // pair, or the ident would later be looked up in the other table.
    const auto modifiant = [&](TypeGenreModifiant AGenre, uint32_t ANumero) {
        return ident(AGenre == TypeGenreModifiant::dmRessource ? static_cast<const TXiClientServeur_*>(ressources)
                                                               : static_cast<const TXiClientServeur_*>(copies),
                     ANumero);
    };
    N.Ident = X.Ident;
    N.ParenteCours = X.ParenteCours;
    N.Etat = X.Etat;
    N.DomaineCours = X.DomaineCours.FValeur;
    N.DomainePotentiel = X.DomainePotentiel.FValeur;
    N.CoursMobile = X.CoursMobile;
    N.Compactabilite = X.Compactabilite;
    N.Fractionnement = X.Fractionnement;
    N.Place = X.Place;
    N.Duree = X.Duree;
    N.NombreSemaines = X.NombreSemaines;
    // Subject and weightings are required and pass true where the optional references pass false.
    // GetInfosStructure declares the same three columns as not null.
    N.IdentMatiere = NumeroEnIdent(Table<TXiMatiere>(), X.NumeroMatiere, true, erreur);
    N.IdentPonderation = NumeroEnIdent(Table<TXiPonderation>(), X.NumeroPonderation, true, erreur);
    N.IdentPonderationT2 = NumeroEnIdent(Table<TXiPonderation>(), X.NumeroPonderationT2, true, erreur);
    N.IdentTypologie = ident(Table<TXiTypologieCours>(), X.NumeroTypologie);
    N.IdentRegroupement = ident(Table<TXiRegroupementCours>(), X.NumeroRegroupement);
    N.RaisonEchec = TypeRaisonEchec::Indetermine;
    N.Couleur = X.Couleur;
    N.Protection = X.Protection;
    N.IdentProprietaire = ident(copies, X.Proprietaire);
    N.IdentMemo = ident(Table<TXiMemoCours>(), X.NumeroMemo);
    N.EffectifCours = X.EffectifCours;
    N.GenreCreateur = X.GenreCreateur;
    N.IdentCreateur = modifiant(X.GenreCreateur, X.Createur);
    N.GenreDernierModifiant = X.GenreDernierModifiant;
    N.IdentDernierModifiant = modifiant(X.GenreDernierModifiant, X.DernierModifiant);
    N.DateModif = X.DateModif.Valeur();
    N.DerniereModif = X.DerniereModif;
    N.IdentSite = ident(Table<TXiSite>(), X.NumeroSite);
    N.StatusExportationLumerel = X.StatusExportationLumerel;
    N.RespecterPauses = X.RespecterPauses;
    N.AppelOblig = X.AppelOblig;
    return erreur;
}

// AContenu must point to a TypeCours, as the cast is not checked.
bool TNetCours::EstArticleStocke(const void* AContenu) const
{
    return static_cast<const TypeCours*>(AContenu)->Persistance != TypePersistance::epLocale;
}

// Stamps date, author and operation into the course itself before the change goes on to the base
// class, so memory and storage receive the same values. Nothing is stamped for the command S,
// without content, while marking is switched off or during a simulation; a missing base counts as
// no simulation. The base class is called in every case.
void TNetCours::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu)
{
    if (ACommande != TypeNetCommande::S && AContenu && MarquageModificationsAutorise()
        && !(BaseXi() && BaseXi()->EnSimulation())) {
        auto& c = *static_cast<TypeCours*>(AContenu);
        c.DateModif = Now();
        // When the table is not a TXiCours the date is still renewed, but the modifier and the
        // operation stay as they were.
        if (const auto* cours = dynamic_cast<const TXiCours*>(TableXi())) {
            c.GenreDernierModifiant = cours->GenreModifiant();
            c.DernierModifiant = cours->NumeroModifiant();
            c.DerniereModif = uint32_t(cours->OperationUtilisateur());
        }
    }
    TNetCours_Base::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

namespace {

// The value names of the export status of the stored courses.
QString NomStatusExportationLumerel(TypeStatusExportationLumerel AValeur)
{
    switch (AValeur) {
    case TypeStatusExportationLumerel::SLM_ExporterNotation:
        return QStringLiteral("SPN_ExporterNotation");
    case TypeStatusExportationLumerel::SLM_ExporterOZM:
        return QStringLiteral("SPN_ExporterOZM");
    case TypeStatusExportationLumerel::SLM_NonExporte:
        return QStringLiteral("SPN_NonExporte");
    case TypeStatusExportationLumerel::SLM_ExporterSeulementNotation:
        return QStringLiteral("SPN_ExporterSeulementNotation");
    }
    // Reached for a stored byte outside the four values. There is no default case, so compilers
    // that check enumerations can point out a new value left unnamed.
    return QString();
}

// Turns the output-parameter form of EnTexte into a returned value, so it can be used directly as
// an argument.
template <class E>
QString NomValeur(E AValeur)
{
    QString t;
    EnTexte(AValeur, t);
    return t;
}

} // namespace

// Describes the table in three steps: name and ident, then the columns, then the foreign keys,
// which need the column pointers returned in the second step. The column names must match those in
// GetValeursStructureNet letter for letter.
bool TNetCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    const QString nom = QStringLiteral("ORV_COURS");
    AInfos->SetNomTable(nom);
    AjouterChampIdent(AInfos, nom);
    const auto champ = [&](Possede<TStructureChamp> AChamp, bool ANonNul = false) {
        // Ownership passes to AInfos with the move; the returned pointer is only borrowed, to set
        // options and to declare the keys further down.
        TStructureChamp* c = AInfos->AjouterChamp(std::move(AChamp));
        c->SetNullInterdit(ANonNul);
        return c;
    };
    const auto chaine = [&](const char* ANom, int32_t ALongueur) {
        return champ(FairePossede<TStructureChampChaine>(QString::fromLatin1(ANom), ALongueur));
    };
    const auto cardinal = [&](const char* ANom) {
        return champ(FairePossede<TStructureChampCardinal>(QString::fromLatin1(ANom)));
    };
    const auto reference = [&](const char* ANom, bool ANonNul) {
        return champ(FairePossede<TStructureChampReference>(QString::fromLatin1(ANom)), ANonNul);
    };
    chaine("PARENTECOURS", 50);
    chaine("ETAT", 50);
    champ(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINECOURS")));
    champ(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEPOTENTIEL")));
    champ(FairePossede<TStructureChampBoolean>(QStringLiteral("COURSMOBILE")));
    chaine("COMPACTABILITE", 255);
    chaine("FRACTIONNEMENT", 50);
    cardinal("PLACE");
    cardinal("DUREE");
    cardinal("NOMBRESEMAINES");
    // The pointer is kept because the foreign keys below refer to it. True forbids null, which
    // suits a reference that every course must have.
    TStructureChamp* matiere = reference("IDENTMATIERE", true);
    TStructureChamp* ponderation = reference("IDENTPONDERATION", true);
    TStructureChamp* ponderationT2 = reference("IDENTPONDERATIONT2", true);
    // A course may have no typology.
    TStructureChamp* typologie = reference("IDENTTYPOLOGIE", false);
    TStructureChamp* regroupement = reference("IDENTREGROUPEMENT", false);
    chaine("RAISONECHEC", 50);
    champ(FairePossede<TStructureChampCouleur>(QStringLiteral("COULEUR")));
    chaine("PROTECTION", 50);
    TStructureChamp* proprietaire = reference("IDENTPROPRIETAIRE", false);
    TStructureChamp* memo = reference("IDENTMEMO", false);
    cardinal("EFFECTIFCOURS");
    // A user copy or a resource, by the modifier's kind: no foreign key.
    reference("IDENTDERNIERMODIFIANT", false);
    champ(FairePossede<TStructureChampDate>(QStringLiteral("DATEMODIF")));
    cardinal("DERNIEREMODIF");
    TStructureChamp* site = reference("IDENTSITE", false);
    chaine("STATUSEXPORTATIONLUMEREL", 50);
    champ(FairePossede<TStructureChampBoolean>(QStringLiteral("RESPECTERPAUSES")));
    champ(FairePossede<TStructureChampBoolean>(QStringLiteral("APPELOBLIG")));

    const auto cle = [&](const char* ANom, TStructureChamp* AChamp, const char* AClasse) {
        AjouterCleEtrangere(AStructures, AInfos, QString::fromLatin1(ANom), AChamp, QString::fromLatin1(AClasse));
    };
    // Each key ties a column to the class whose table it points into. Both weighting columns point
    // to the same class and therefore need two distinct key names.
    cle("FK_COURSMATIERE", matiere, "TXiMatiere");
    cle("FK_COURSPONDERATION", ponderation, "TXiPonderation");
    cle("FK_COURSPONDERATIONT2", ponderationT2, "TXiPonderation");
    cle("FK_COURSTYPOLOGIE", typologie, "TXiTypologieCours");
    cle("FK_COURSREGROUPEMENT", regroupement, "TXiRegroupementCours");
    cle("FK_COURSMEMO", memo, "TXiMemoCours");
    cle("FK_COURSSITE", site, "TXiSite");
    cle("FK_COURSPROPRIETAIRE", proprietaire, "TXiCopieUtilisateur");
    return true;
}

void TNetCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCours& N)
{
    // A column missing from the dictionary is skipped silently, so a misspelt name shows up as an
    // empty column and not as an error. The conversions in the calls below choose the type that
    // SetValeur receives.
    const auto valeur = [&](const char* ANom, auto AValeur) {
        if (TStructureChamp* c = AChamps.GetChamp(QString::fromLatin1(ANom)))
            c->SetValeur(AValeur);
    };
    valeur("IDENT", N.Ident);
    valeur("PARENTECOURS", NomValeur(N.ParenteCours));
    valeur("ETAT", NomValeur(N.Etat));
    valeur("DOMAINECOURS", TypeDomaine(N.DomaineCours));
    valeur("DOMAINEPOTENTIEL", TypeDomaine(N.DomainePotentiel));
    valeur("COURSMOBILE", N.CoursMobile != 0);
    valeur("COMPACTABILITE", EnTexte(N.Compactabilite));
    valeur("FRACTIONNEMENT", NomValeur(N.Fractionnement));
    valeur("PLACE", uint32_t(N.Place));
    valeur("DUREE", uint32_t(N.Duree));
    valeur("NOMBRESEMAINES", uint32_t(N.NombreSemaines));
    valeur("IDENTMATIERE", uint32_t(N.IdentMatiere));
    valeur("IDENTPONDERATION", uint32_t(N.IdentPonderation));
    valeur("IDENTPONDERATIONT2", uint32_t(N.IdentPonderationT2));
    valeur("IDENTTYPOLOGIE", uint32_t(N.IdentTypologie));
    valeur("IDENTREGROUPEMENT", uint32_t(N.IdentRegroupement));
    valeur("RAISONECHEC", NomValeur(N.RaisonEchec));
    valeur("COULEUR", int32_t(N.Couleur));
    valeur("PROTECTION", NomValeur(N.Protection));
    valeur("IDENTPROPRIETAIRE", uint32_t(N.IdentProprietaire));
    valeur("IDENTMEMO", uint32_t(N.IdentMemo));
    valeur("EFFECTIFCOURS", uint32_t(N.EffectifCours));
    valeur("IDENTDERNIERMODIFIANT", uint32_t(N.IdentDernierModifiant));
    valeur("DATEMODIF", double(N.DateModif));
    valeur("DERNIEREMODIF", uint32_t(N.DerniereModif));
    valeur("IDENTSITE", uint32_t(N.IdentSite));
    valeur("STATUSEXPORTATIONLUMEREL", NomStatusExportationLumerel(N.StatusExportationLumerel));
    valeur("RESPECTERPAUSES", N.RespecterPauses != 0);
    valeur("APPELOBLIG", N.AppelOblig != 0);
}

// ---------------------------------------------------------------------------------------------
// Older layouts

IPtr<IErreur> TNetCoursAvant9_0_0::DeserialiserArticle(const TypeNetCoursAvant9_0_0& N, TypeCours& X,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur = DeserialiserCommun(N, X, ACommande);
    auto* copies = Table<TXiCopieUtilisateur>();
    X.Proprietaire = IdentEnNumero(copies, N.IdentProprietaire, true, erreur, true, 0);
    X.DernierModifiant = IdentEnNumero(copies, N.IdentDernierModifiant, true, erreur, true, 0);
    // The layout knows neither the creator nor the kind of modifier. Both are taken to be users,
    // and the owner stands in as creator, which is why Createur is set after Proprietaire.
    X.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    X.Createur = X.Proprietaire;
    X.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    X.AppelOblig = N.AppelOblig != 0;
    TraduireSiConversion(X);
    return erreur;
}

IPtr<IErreur> TNetCoursAvant8_0_0::DeserialiserArticle(const TypeNetCoursAvant8_0_0& N, TypeCours& X,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur = DeserialiserCommun(N, X, ACommande);
    // Finds the user copy for a stored login. A login that cannot be read adds an error, but the
    // number returned is still used and the course is kept.
    const auto copie = [&](const uint8_t* ALogin) {
        bool illisible = false;
        const uint32_t n = CopieUtilisateurDeLoginAncien(BaseXi(), ALogin, &illisible);
        if (illisible)
            AjouterErreurDeserialisation(erreur, stockageutilisateurs::MsgLoginAncienIllisible);
        return n;
    };
    X.Proprietaire = copie(N.LoginProprietaire);
    X.DernierModifiant = copie(N.LoginDernierModifiant);
    X.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    X.Createur = X.Proprietaire;
    X.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    // Not stored in this layout, so it has to be set explicitly; X could otherwise keep an earlier
    // value.
    X.AppelOblig = false;
    TraduireSiConversion(X);
    return erreur;
}

IPtr<IErreur> TNetCoursAvant7_0_0::DeserialiserArticle(const TypeNetCoursAvant7_0_0& N, TypeCours& X,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    auto* matieres = Table<TXiMatiere>();
    auto* ponderations = Table<TXiPonderation>();
    auto* typologies = Table<TXiTypologieCours>();
    // The record carries no ident, so a new one is drawn at each reading. It must exist before
    // TraduireSiConversion, which files the new place under it.
    X.Ident = NouvelIdent();
    X.ParenteCours = N.ParenteCours;
    // The former state Old_TjsPose has no counterpart and becomes Pose. Other values are cast
    // unchanged, which relies on both enumerations numbering them alike.
    X.Etat = N.Etat == Old_TypeEtatCours::Old_TjsPose ? TypeEtatCours::Pose : TypeEtatCours(uint8_t(N.Etat));
    TypeDomaineHebdomadaire semaines;
    // Seven bytes are copied into the weekly domain and then converted. The same buffer serves
    // again for the potential domain, whose seven bytes replace those of the first.
    std::copy_n(N.DomaineCours, 7, semaines.Octets.begin());
    X.DomaineCours = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    std::copy_n(N.DomainePotentiel, 7, semaines.Octets.begin());
    X.DomainePotentiel = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    X.CoursMobile = N.CoursMobile != 0;
    X.Compactabilite = N.Compactabilite;
    X.Fractionnement = N.Fractionnement;
    X.Place = N.Place;
    X.Duree = N.Duree;
    X.NombreSemaines = N.NombreSemaines;
    // A position depends on the order of the articles in the target table, so that table must
    // already be loaded in its stored order. ADefaut plays the same part as the fallback number in
    // DeserialiserCommun.
    const auto position = [&](const TXiClientServeur_* ATable, int32_t APosition, uint32_t ADefaut) {
        return DeserialiserPosition(ATable, uint32_t(APosition), ADefaut, true, erreur, true);
    };
    const uint32_t ponderationDefaut = ponderations ? ponderations->FNumeroArticleDefaut : 0;
    X.NumeroMatiere = position(matieres, N.PositionMatiere, matieres ? matieres->FNumeroArticleVide : 0);
    X.NumeroPonderation = position(ponderations, N.PositionPonderation, ponderationDefaut);
    X.NumeroPonderationT2 = position(ponderations, N.PositionPonderationT2, ponderationDefaut);
    X.NumeroTypologie = position(typologies, N.PositionTypologie, typologies ? typologies->FNumeroTypologieAucun : 0);
    // Position 0 means no grouping here and is not looked up.
    X.NumeroRegroupement = N.PositionRegroupement != 0
                               ? DeserialiserPosition(Table<TXiRegroupementCours>(), uint32_t(N.PositionRegroupement),
                                                      0, true, erreur, false)
                               : 0;
    X.RaisonEchec = TypeRaisonEchec::Indetermine;
    X.Couleur = N.Couleur;
    X.Protection = N.Protection;
    // Owner and modifier are stored as short codes padded to a fixed length; the spaces are
    // trimmed before the search by name.
    X.Proprietaire = CopieUtilisateurDeNom(BaseXi(), N.CodeProprietaire.EnChaine().trimmed());
    X.DernierModifiant = CopieUtilisateurDeNom(BaseXi(), N.CodeDernierModifiant.EnChaine().trimmed());
    X.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    X.Createur = X.Proprietaire;
    X.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    X.NumeroMemo = N.IdentMemo != 0 ? IdentEnNumero(Table<TXiMemoCours>(), N.IdentMemo, false, erreur, true, 0) : 0;
    X.EffectifCours = N.EffectifCours;
    X.DateModif = TDateTime(N.DateModif);
    bool connue = false;
    X.DerniereModif = TOperationUtilisateur::Convertir(N.DerniereModif, &connue);
    // An operation code that cannot be converted is reported once per reader object, not once per
    // course, so a base full of them gives a single message. The converted value is used in either
    // case.
    if (!connue && !FOperationInconnueSignalee) {
        FOperationInconnueSignalee = true;
        AjouterErreurDeserialisation(erreur, Format(stockagecours::MsgOperationAncienneInconnue,
                                                     {int32_t(uint32_t(N.DerniereModif))}));
    }
    X.NumeroSite = IdentEnNumero(Table<TXiSite>(), N.IdentSite, false, erreur);
    // This and the next two fields do not exist in the layout and receive fixed values.
    X.StatusExportationLumerel = TypeStatusExportationLumerel::SLM_ExporterNotation;
    X.RespecterPauses = false;
    X.AppelOblig = false;
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = false;
    X.Persistance = TypePersistance::epBase;
    X.NumeroCoursCopie = 0;
    TraduireSiConversion(X);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registration

TypeEnregistrementNetXi EnregistrementCours()
{
    // Each older reader is listed with the last version it serves, in ascending order: a base in
    // 7.0.3 is read by TNetCoursAvant8_0_0, and one later than 8.0.99 by TNetCours. A new layout
    // needs its own entry here, a registered size and a type description.
    return {QStringLiteral("COURS"),
            QStringLiteral(".CRS"),
            false,
            MetaClasseDe<TXiCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetCoursAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetCoursAvant8_0_0>},
             {8, 0, 99, &FabriqueNetXi<TNetCoursAvant9_0_0>}},
            &FabriqueNetXi<TNetCours>,
            nullptr};
}

// The meta-classes of the classes of NetCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetCoursAvant9_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCoursAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
