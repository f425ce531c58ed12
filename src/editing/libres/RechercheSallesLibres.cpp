/*
 * Searches the weekly grid for places where rooms are free for the sheet's course or for a
 * booking, and keeps the answer in one table of rooms plus one table per place. A search first
 * works out which places are eligible (for a course, by evaluating it inside a simulation that is
 * rolled back), then scans the candidate rooms and records each free place. Place rows name their
 * room by rank, first in the resource index and, once the scan is over, in the room table.
 * Initialiser sizes the tables and the search calls it when they are absent or the grid has
 * changed size. The current articles of the open base's tables serve as shared cursors, so the
 * scans put them back afterwards. The remaining methods read the finished tables, and gather the
 * weeks of the rooms picked at PlaceChoisie.
 */
#include "editing/libres/RechercheSallesLibres.h"

#include "business/feries/JoursFeries.h"
#include "business/occupation/OccupationRessource.h"
#include "business/rubriques/Rubrique.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/libres/MondeSallesLibres.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

namespace {

using D = TypeDiagnostic;

// One character per week: week w is at index w - 1, so week 1 is at 0 and week 52 at 51.
constexpr int32_t KLongueurTexteSemaines = 52;
// Either bit makes a place unusable, even when its occupation number is 0.
constexpr uint32_t KBitsIndisponible = BitIndispo | BitIndispoToutesSemaines;

// What the search tolerates at a place: the rest blocks it.
const TypeDiagnostics& DiagnosticsToleres()
{
    static const TypeDiagnostics toleres{D::DIndispoCours,           D::DMatieresIncompatibles, D::DMaxHeureJourMatiere,
                                         D::DMaxHeureHebdoMatiere,   D::DMaxHeureJourRessource, D::DMaxHeureHebdoRessource,
                                         D::DMaxJoursAnnuelsRessource, D::DMaxJoursTravailles,  D::DMaxDemiJoursTravailles,
                                         D::DPauses};
    return toleres;
}

// True when nothing is left once the tolerated bits are masked out. DPauses alone gives true;
// DPauses together with a diagnostic outside the list gives false.
bool SansBlocage(const TypeDiagnostics& A)
{
    return TypeDiagnostics(A.FBits & ~DiagnosticsToleres().FBits).EstVide();
}

// Weeks of A that are not in B: {3,4,5} less {4} gives {3,5}.
TypeDomaine SemainesMoins(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// Weeks in A or in B, each kept once: {3,4} with {4,5} gives {3,4,5}.
TypeDomaine SemainesPlus(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// A simulation of the open base rolled back when it goes out of scope, whatever happened.
class TSimulationSallesLibres
{
public:
    explicit TSimulationSallesLibres(TBaseXiOV& ABase) : FTransaction(ABase.CreerTransaction(true)) {}
    ~TSimulationSallesLibres()
    {
        // The destructor may run while another exception is unwinding; letting a second one out
        // would end the program.
        try {
            FTransaction->Rollback();
        } catch (...) {
            // Nothing better to do here: the search is over either way.
        }
    }
    // A copy would roll the same transaction back a second time.
    TSimulationSallesLibres(const TSimulationSallesLibres&) = delete;
    TSimulationSallesLibres& operator=(const TSimulationSallesLibres&) = delete;

private:
    IPtr<ITransactionBase> FTransaction;
};

// Shows the search's waiting box for its scope, hidden on every path out.
class TPatienceRechercheSalles
{
public:
    explicit TPatienceRechercheSalles(IMondeSallesLibres& AEnvironnement) : FEnvironnement(AEnvironnement)
    {
        FEnvironnement.MontrerPatience(Txt_(u"SupConstRecherche_en_cours_...7"));
    }
    ~TPatienceRechercheSalles() { FEnvironnement.MasquerPatience(); }
    TPatienceRechercheSalles(const TPatienceRechercheSalles&) = delete;
    TPatienceRechercheSalles& operator=(const TPatienceRechercheSalles&) = delete;

private:
    IMondeSallesLibres& FEnvironnement;
};

// Puts the current article of a table back where it was.
template <class TTable>
class TCurseurSallesLibres
{
public:
    // Remembers the current article by its number, not by its rank, so it is found again even if
    // rows moved meanwhile. The table must have outlived the guard when it is destroyed.
    explicit TCurseurSallesLibres(TTable* ATable) : FTable(ATable), FNumero(ATable->_Courant()->Numero()) {}
    ~TCurseurSallesLibres()
    {
        // Number 0 means there was no current article on entry; the table is then left where the
        // scan ended.
        if (FNumero != 0)
            (void)FTable->_Courant()->Acceder(FNumero);
    }
    TCurseurSallesLibres(const TCurseurSallesLibres&) = delete;
    TCurseurSallesLibres& operator=(const TCurseurSallesLibres&) = delete;

private:
    TTable* FTable;
    uint32_t FNumero;
};

} // namespace

// What one search keeps between its steps.
struct TRechercheSallesLibres::TEtatRecherche
{
    // Holds references only: the base and the sheet must outlive the search, during which this
    // object lives on the stack.
    TEtatRecherche(TBaseXiOV& ABase, TypeFicheCours& AFiche) : Base(ABase), Fiche(AFiche) {}

    TBaseXiOV& Base;
    TypeFicheCours& Fiche;
    TypeRechercheSalle Mode = TypeRechercheSalle::tr_RechercheSallePourCours;
    std::vector<uint32_t> Rubriques;
    uint32_t Effectif = 0;
    bool ToutesRubriques = false;
    bool SemaineParSemaine = false;
    uint32_t Site = 0;
    bool UnCours = false;
    uint32_t PlacesParJour = 0, JoursOuvres = 0, PlacesParSemaine = 0, NonPlace = 0, Duree = 1;
    // When true, places are recorded with priority 0 instead of a computed score.
    bool ScoreNul = false;
    // The sheet's weeks, or its potential weeks when it has none; holidays and diagnostics are
    // judged on them.
    TypeDomaine SemainesDiagnostic; // W
    Possede<TValPlaces> ValPlaces;
    Possede<TDiagnostics> Diagnostics;
    // Places where a room may be tried, computed once.
    std::vector<bool> PlaceEligible;
    // Work arrays, refilled for each room and set of weeks so that their memory is reused.
    // OccupationGroupe means something only when the room being scanned has a group.
    TypeTableauParPlace Occupation, OccupationGroupe;
    // Row ranks met in this call, by room rank: each room is looked up once per call.
    std::map<uint32_t, bool> SallesVues;
};

TRechercheSallesLibres::TRechercheSallesLibres(TContexteOperationsCours& AOperations,
                                               IMondeSallesLibres& AEnvironnement,
                                               const TReglagesRechercheSallesLibres& AReglages)
    : PlaceChoisie(AReglages.PlaceNonChoisie), FOperations(AOperations), FEnvironnement(AEnvironnement),
      FReglages(AReglages)
{
}

TRechercheSallesLibres::~TRechercheSallesLibres() = default;

// Keeps an existing room table, with its rows, but drops the place tables. Without a sheet or time
// parameters the grid has 0 places, and TablePlace then answers null for any place.
void TRechercheSallesLibres::Initialiser()
{
    if (!FSallesLibres)
        FSallesLibres = FairePossede<TXiSalleLibre>();
    LibererTablesPlacesLibres();
    uint32_t places = 0;
    if (FOperations.Fiche)
        if (const TParametresTemps* temps = FOperations.Fiche->Base().ParametresTemps())
            places = std::min(temps->PlacesParSemaine(), FReglages.NombrePlacesMax);
    FPlacesLibres.resize(places);
}

// Room rows hold bare pointers to the editors owned by FEditeurs, so both are released together. A
// later search finds no room table and calls Initialiser again.
void TRechercheSallesLibres::Liberer()
{
    FDiagnostics.reset();
    FEditeurs.clear();
    FSallesLibres.reset();
    FPlacesLibres.clear();
}

// Tables are made on demand, so a place without a free room costs no table. A place outside the
// grid is ignored, and an existing table is kept with its rows.
void TRechercheSallesLibres::CreerTablePlaceLibre(uint32_t APlace)
{
    if (APlace < FPlacesLibres.size() && !FPlacesLibres[APlace])
        FPlacesLibres[APlace] = FairePossede<TXiPlaceLibre>();
}

// Empties the slots without shrinking the vector, so place numbers remain valid indexes.
void TRechercheSallesLibres::LibererTablesPlacesLibres()
{
    for (auto& t : FPlacesLibres)
        t.reset();
}

// Null means either a place outside the grid or a place where no free room was recorded; callers
// treat both alike.
TXiPlaceLibre* TRechercheSallesLibres::TablePlace(uint32_t APlace) const
{
    return APlace < FPlacesLibres.size() ? FPlacesLibres[APlace].get() : nullptr;
}

uint32_t TRechercheSallesLibres::NombreSallesLibres(uint32_t APlace) const
{
    const TXiPlaceLibre* t = TablePlace(APlace);
    return t ? t->NombreArticles() : 0;
}

// Counts the place's rows and tells whether together they cover the sheet's treated weeks. With
// weeks {3,4,5}, rows free in {3,4} and {5} give 2 and covered; rows free in {3} and {4} give 2
// and not covered, as week 5 remains. Without a table the result is 0 and ACouvert keeps the
// caller's value.
uint32_t TRechercheSallesLibres::NombreSallesLibresCouvrant(uint32_t APlace, bool ASemaineParSemaine,
                                                             bool& ACouvert) const
{
    TXiPlaceLibre* t = TablePlace(APlace);
    if (!t)
        return 0;
    // In a search over the whole period a room is recorded only if it is free in all the weeks, so
    // any row covers them.
    if (!ASemaineParSemaine) {
        ACouvert = true;
        return t->NombreArticles();
    }
    TypeDomaine reste = FOperations.Fiche ? FOperations.Fiche->DomaineDeTraitement : DomaineVide;
    uint32_t n = 0;
    TypePlaceLibre p;
    for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
        t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(rang, p);
        reste = SemainesMoins(reste, p.DomaineLibre);
        ++n;
    }
    ACouvert = reste.EstVide();
    return n;
}

// A row stores the room's rank in the genre, name and code index, not its number. The rank holds
// only while that index keeps its order, so the number is looked up at each use; 0 means no room.
uint32_t TRechercheSallesLibres::SalleDeLaLigne(const TypeSalleLibre& ALigne) const
{
    if (!FOperations.Fiche || ALigne.RangDeLaSalle == 0)
        return 0;
    TXiRessource* ressources = FOperations.Fiche->Base().XiRessource();
    if (ALigne.RangDeLaSalle > ressources->NombreArticles())
        return 0;
    return ressources->FIndexParGenreNomEtCode->NumeroDuRang(ALigne.RangDeLaSalle);
}

// Goes from the rank in the chosen place's table to the room row, then to the room itself. On
// success the room is left as the current article of the resource table, on purpose, for the
// caller to read. The output rows are written only on success, and either may be null.
bool TRechercheSallesLibres::AccederSalleLibreDeRang(uint32_t ARang, TypePlaceLibre* APlace, TypeSalleLibre* ASalle)
{
    TXiPlaceLibre* t = TablePlace(PlaceChoisie);
    if (!t || !FSallesLibres || ARang == 0 || ARang > t->NombreArticles())
        return false;
    TypePlaceLibre p;
    t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(ARang, p);
    if (p.RangSalleLibre == 0 || p.RangSalleLibre > FSallesLibres->NombreArticles())
        return false;
    TypeSalleLibre s;
    // RangSalleLibre is a rank in the room table here, because RenumeroterLignesPlaces has
    // replaced the room rank used during the scan.
    FSallesLibres->FIndexParRangDeLaSalle->ArticleDuRang(p.RangSalleLibre, s);
    const uint32_t salle = SalleDeLaLigne(s);
    if (salle == 0 || !FOperations.Fiche->Base().XiRessource()->_Courant()->Acceder(salle))
        return false;
    if (APlace)
        *APlace = p;
    if (ASalle)
        *ASalle = s;
    return true;
}

// Adds one to the character of each given week. A space marks a week outside the period, '0' a
// week of the period not counted yet, then '1' to '9', and '+' for ten or more. With period {2,3},
// counting {3} twice gives a space, '0', '2', then spaces.
void TRechercheSallesLibres::CompterSemainesDansTexte(const TypeDomaine& ASemaines, QString& ATexte,
                                                      const TypeDomaine& APeriode)
{
    // Any other length means the count has not started, so clearing the text is enough to begin
    // again.
    if (ATexte.size() != KLongueurTexteSemaines) {
        ATexte.fill(QLatin1Char(' '), KLongueurTexteSemaines);
        // Bit w of the mask stands for week w and bit 0 is not a week, hence the shift by i + 1.
        for (int32_t i = 0; i < KLongueurTexteSemaines; ++i)
            if ((APeriode.Masquee() >> uint32_t(i + 1)) & 1u)
                ATexte[i] = QLatin1Char('0');
    }
    for (uint32_t w : ASemaines.EnTableau()) {
        if (w < 1 || w > uint32_t(KLongueurTexteSemaines))
            continue;
        QChar& c = ATexte[int32_t(w - 1)];
        // A week counted outside the period starts at '1'; adding one to the space itself would
        // give '!'.
        if (c == QLatin1Char(' '))
            c = QLatin1Char('1');
        else if (c == QLatin1Char('9'))
            c = QLatin1Char('+');
        else if (c != QLatin1Char('+'))
            c = QChar(c.unicode() + 1);
    }
}

// Builds the starting count from the rooms the course already has, for a sheet of exactly one
// course. A booking, or a sheet with several courses, starts with no weeks and an empty text.
void TRechercheSallesLibres::InitialiserCumulSallesDuCours(bool AReservation)
{
    DomaineSallesDuCours = DomaineVide;
    TexteSemainesDuCours.clear();
    TypeFicheCours* fiche = FOperations.Fiche;
    if (!AReservation && fiche && fiche->Cours.size() == 1)
        for (TRubrique* r : fiche->RubriquesDuGenre(TypeGenreRubrique::RubSalle))
            if (r->NumeroRessource() != 0) {
                const TypeDomaine w = r->DomaineRubrique() & fiche->DomainePotentielFiche;
                DomaineSallesDuCours = SemainesPlus(DomaineSallesDuCours, w);
                CompterSemainesDansTexte(w, TexteSemainesDuCours, PeriodeRecherche);
            }
    // CumulerSemainesSallesChoisies starts again from this base each time, so it must be ready
    // before rooms are picked.
    TexteSemainesCumul = TexteSemainesDuCours;
}

// Recomputes the whole total instead of adjusting it, so it can be called after each change of
// selection without counting a room twice. The text includes the course's own rooms, while
// DomaineCumulSallesChoisies holds only the weeks of the picked ones.
void TRechercheSallesLibres::CumulerSemainesSallesChoisies()
{
    DomaineCumulSallesChoisies = DomaineVide;
    TexteSemainesCumul = TexteSemainesDuCours;
    TXiPlaceLibre* t = TablePlace(PlaceChoisie);
    if (!t || !FSallesLibres)
        return;
    TypePlaceLibre p;
    TypeSalleLibre s;
    for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
        t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(rang, p);
        if (p.RangSalleLibre == 0 || p.RangSalleLibre > FSallesLibres->NombreArticles())
            continue;
        FSallesLibres->FIndexParRangDeLaSalle->ArticleDuRang(p.RangSalleLibre, s);
        if (!s.Selectionnee || !s.EditeurDomaine)
            continue;
        // The weeks counted are those entered in the room's editor, not the weeks found free at
        // the place.
        const TypeDomaine w = s.EditeurDomaine->DomaineSaisi();
        CompterSemainesDansTexte(w, TexteSemainesCumul, PeriodeRecherche);
        DomaineCumulSallesChoisies = SemainesPlus(DomaineCumulSallesChoisies, w);
    }
}

// Sets the search weeks on the sheet, then, for a course, rebuilds the weeks of each resource from
// the stored relations. Without a sheet nothing changes.
void TRechercheSallesLibres::AppliquerPeriodeRecherche(bool AReservation, const TypeDomaine& ASemaines)
{
    TypeFicheCours* fiche = FOperations.Fiche;
    if (!fiche)
        return;
    TBaseXiOV& base = fiche->Base();
    const TParametresTemps* temps = base.ParametresTemps();
    PeriodeRecherche = ASemaines;
    // Locked weeks are removed from the treated weeks only; the sheet's own weeks and its
    // potential weeks keep them.
    fiche->DomaineDeTraitement = temps ? SemainesMoins(ASemaines, temps->DomaineVerrouillage()) : ASemaines;
    fiche->DomaineFiche = ASemaines;
    fiche->DomainePotentielFiche = ASemaines;
    if (AReservation)
        return;
    DomaineSallesDuCours = DomaineVide;
    // Only the first course of the sheet is read. Without one, or if it cannot be read, each
    // resource gets all the search weeks.
    const uint32_t premier = fiche->Cours.empty() ? 0 : *fiche->Cours.begin();
    TypeCours cours;
    const bool avecCours = premier != 0 && base.XiCours()->TryGet(premier, cours);
    for (TRubrique* r : fiche->Rubriques()) {
        if (r->NumeroRessource() == 0 || r->GenreRubrique() == TypeGenreRubrique::RubMatiere)
            continue;
        TypeDomaine relation;
        if (avecCours)
            for (uint32_t n : base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(premier, r->NumeroRessource()))
                relation = SemainesPlus(relation, base.XiRelationCours()->Get(n).DomaineRelation);
        // Weeks the course does not have yet are given to each resource; in the weeks it has, the
        // resource keeps only those of its relations. With search weeks {9,10,11,12}, potential
        // weeks 1 to 10 and a relation on 1 to 9, the result is {11,12} plus {9}.
        const TypeDomaine hors = avecCours ? SemainesMoins(ASemaines, cours.DomainePotentiel) : ASemaines;
        r->SetDomaineRubrique(SemainesPlus(hors, fiche->DomainePotentielFiche & relation));
        if (r->GenreRubrique() == TypeGenreRubrique::RubSalle)
            DomaineSallesDuCours = SemainesPlus(DomaineSallesDuCours, r->DomaineRubrique());
    }
}

// Silent during random tests, where nobody would close the box; callers signal the refusal through
// their own return value.
void TRechercheSallesLibres::Informer(const QString& ATitre, const QString& ATexte)
{
    if (!FEnvironnement.TestsAleatoiresEnCours())
        FOperations.Dialogues.Information(ATexte, ATitre);
}

// Fills ValPlaces and Diagnostics for the sheet's course, evaluated as if it already had the
// sheet's weeks. The results live in AEtat, so they survive the rollback. The sheet must hold at
// least one course, since the first is read unchecked.
bool TRechercheSallesLibres::EvaluerCoursDeLaFiche(TEtatRecherche& AEtat)
{
    TBaseXiOV& base = AEtat.Base;
    TypeFicheCours& fiche = AEtat.Fiche;
    const uint32_t numero = *fiche.Cours.begin();
    // Declared before the simulation, so it is destroyed after it: the current article is put back
    // once the rollback is done.
    TCurseurSallesLibres<TXiCours> curseur(base.XiCours());
    AEtat.ValPlaces = FairePossede<TValPlaces>(AEtat.PlacesParSemaine);
    AEtat.Diagnostics = FairePossede<TDiagnostics>(AEtat.Base, AEtat.PlacesParSemaine);
    try {
        TSimulationSallesLibres simulation(base);
        TypeCours cours;
        if (!base.XiCours()->TryGet(numero, cours))
            return false;
        // The sheet's weeks are tried on the course: its relations take the weeks it gains.
        const TypeDomaine gagnees = SemainesMoins(fiche.DomaineFiche, cours.DomainePotentiel);
        for (uint32_t n : base.XiRelationCours()->NumerosArticlesDeCoursNumero(numero)) {
            TypeRelationCours r = base.XiRelationCours()->Get(n);
            r.DomaineRelation = SemainesPlus(r.DomaineRelation, gagnees);
            base.XiRelationCours()->ModifierCS(n, r);
        }
        cours.DomaineCours = fiche.DomaineFiche;
        cours.DomainePotentiel = SemainesPlus(fiche.DomaineFiche, cours.DomainePotentiel);
        // An empty set of weeks leaves the course's own week count as it was.
        if (!fiche.DomaineFiche.EstVide())
            cours.NombreSemaines = fiche.DomaineFiche.NombreSemaines();
        base.XiCours()->ModifierCS(numero, cours);
        (void)base.XiCours()->_Courant()->Acceder(numero);
        TypeEvaluationCours resultat;
        EvaluerPlacesCours(base, numero, AEtat.SemainesDiagnostic, AEtat.ValPlaces.get(), AEtat.Diagnostics.get(),
                           false, false, FOperations.Parametres.PlacementSurJourFerie(), 0,
                           FEnvironnement.Ponderations(), resultat);
        return true;
    } catch (const std::exception&) {
        // The simulation is rolled back; an evaluation that failed finds no place.
        return false;
    }
}

// Runs in order: refusals, eligible places, scan of the rooms, renumbering. Returns true when at
// least one room was recorded at some place; each refusal after the first check also tells the
// planner why.
bool TRechercheSallesLibres::RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ARubriques,
                                                    uint32_t AEffectif, bool AToutesRubriques, bool ASemaineParSemaine,
                                                    uint32_t ASite)
{
    const QString fin = QStringLiteral("Fin de la recherche");
    TypeFicheCours* fiche = FOperations.Fiche;
    if (!fiche || !fiche->Base().ParametresTemps())
        return false;
    TBaseXiOV& base = fiche->Base();
    const TParametresTemps& temps = *base.ParametresTemps();
    if (temps.PlacesParSemaine() > FReglages.NombrePlacesMax) {
        Informer(fin, QStringLiteral("La grille horaire compte trop de places pour la recherche de salles libres."));
        return false;
    }
    // The place vector is indexed by place number, so it must match the grid before any row is
    // recorded.
    if (!FSallesLibres || FPlacesLibres.size() != temps.PlacesParSemaine())
        Initialiser();

    // Diagnostics of the previous search must not answer for this one. They stay null after a
    // refusal and in booking mode, where DiagnosticIncompatible then answers false.
    FDiagnostics.reset();
    TEtatRecherche e(base, *fiche);
    e.Mode = AMode;
    e.Rubriques = ARubriques;
    e.Effectif = AEffectif;
    e.ToutesRubriques = AToutesRubriques;
    e.SemaineParSemaine = ASemaineParSemaine;
    e.Site = ASite;
    e.UnCours = fiche->Cours.size() == 1;
    e.PlacesParJour = temps.PlacesParJour();
    e.JoursOuvres = uint32_t(std::max(temps.JoursOuvres().Count(), 0));
    e.PlacesParSemaine = temps.PlacesParSemaine();
    e.NonPlace = temps.NONPLACE();
    // A duration of 0 or less counts as one place, so the scan always tests at least the start
    // place.
    e.Duree = uint32_t(std::max(fiche->DureeDesCours, 1));
    e.ScoreNul = fiche->ModeUtilisation != TypeModeUtilisationFicheCours::Aucun;
    e.SemainesDiagnostic = fiche->DomaineFiche.EstVide() ? fiche->DomainePotentielFiche : fiche->DomaineFiche;
    const bool course = AMode == TypeRechercheSalle::tr_RechercheSallePourCours;
    const bool ferie = FOperations.Parametres.PlacementSurJourFerie();

    if (course) {
        // The search for a course evaluates the sheet's one course; any other sheet is refused.
        if (!e.UnCours) {
            Informer(fin, QStringLiteral("La recherche de places pour un cours demande une fiche d'un seul cours."));
            return false;
        }
        // One place with nothing but tolerated diagnostics is enough to go on, and the loop stops
        // there. If there is none, or if the evaluation failed, scanning the rooms is pointless.
        bool sansBlocage = false;
        if (EvaluerCoursDeLaFiche(e))
            for (uint32_t p = 0; p < e.PlacesParSemaine && !sansBlocage; ++p)
                sansBlocage = SansBlocage(e.Diagnostics->DiagnosticsCumulSurDomainePlaceParDomaine(p, e.SemainesDiagnostic));
        if (!sansBlocage) {
            Informer(fin, QStringLiteral("Aucune place n'a été trouvé."));
            return false;
        }
    } else if (!ferie) {
        // One holiday week among the potential weeks refuses the whole booking search. A course
        // search has no such refusal; its holidays are handled day by day below.
        for (uint32_t w : fiche->DomainePotentielFiche.EnTableau())
            if (SemaineFeriee(base, w)) {
                Informer(fin, QStringLiteral("La période de recherche contient au moins une semaine fériée."));
                return false;
            }
    }

    // Which places may take a room: the solver's answer and the public holidays, once per search.
    e.PlaceEligible.assign(e.PlacesParSemaine, false);
    for (uint32_t d = 0; d < e.JoursOuvres; ++d) {
        const bool jourFerie = !ferie && JourFerieDansDomaine(base, int32_t(d), e.SemainesDiagnostic);
        for (uint32_t s = 0; s < e.PlacesParJour; ++s) {
            // Places are numbered day after day: with 10 places a day, day 2 and slot 3 give place
            // 23.
            const uint32_t p = d * e.PlacesParJour + s;
            if (p >= e.PlacesParSemaine || jourFerie)
                continue;
            // For a booking, each place left by the holiday test is eligible. For a course, the
            // solver must find it possible, or the resources' diagnostics must all be tolerated
            // ones.
            e.PlaceEligible[p] = !course || e.ValPlaces->PlacePossible(p) ||
                                 SansBlocage(e.Diagnostics->DiagnosticsCumulRessourcesParDomaine(p, e.SemainesDiagnostic));
        }
    }

    PlaceTrouvee = false;
    // Dropping the place tables before each scan matters: their rows were renumbered by the last
    // search and would be mistaken for room ranks. The room table is kept.
    LibererTablesPlacesLibres();
    {
        // The block ends the waiting box before any message is shown below.
        TPatienceRechercheSalles patience(FEnvironnement);
        ParcourirSallesCandidates(e);
        RenumeroterLignesPlaces();
    }
    FDiagnostics = std::move(e.Diagnostics);
    if (!PlaceTrouvee)
        Informer(fin, Txt_(u"SupLibreAucunePlaceTrouvee"));
    return PlaceTrouvee;
}

// Flags an offered place whose weeks still raise one of these two subject diagnostics. Both are
// tolerated by the search, so such a place can be offered and has to be told apart afterwards.
bool TRechercheSallesLibres::DiagnosticIncompatible(uint32_t APlace, const TypeDomaine& ASemaines) const
{
    if (!FDiagnostics)
        return false;
    const TypeDiagnostics d = FDiagnostics->DiagnosticsCumulRessourcesParDomaine(APlace, ASemaines);
    return d.Contient(TypeDiagnostic::DMatieresIncompatibles) || d.Contient(TypeDiagnostic::DMaxHeureJourMatiere);
}

// With no family asked for, or the filter off, any room passes. Otherwise the room needs all the
// families asked for, or just one of them, depending on ToutesRubriques. Asking for {A,B}, a room
// holding only A passes in the second case alone.
bool TRechercheSallesLibres::SalleSatisfaitFamilles(const TEtatRecherche& AEtat, uint32_t ASalle) const
{
    if (AEtat.Rubriques.empty() || !FEnvironnement.FiltreFamillesActif())
        return true;
    const std::vector<uint32_t> siennes = FEnvironnement.RubriquesDeSalle(ASalle);
    const auto tient = [&](uint32_t r) { return std::find(siennes.begin(), siennes.end(), r) != siennes.end(); };
    if (AEtat.ToutesRubriques)
        return std::all_of(AEtat.Rubriques.begin(), AEtat.Rubriques.end(), tient);
    return std::any_of(AEtat.Rubriques.begin(), AEtat.Rubriques.end(), tient);
}

// Tests that depend on the room itself, not on its occupation. An article standing for several
// rooms is refused: it enters the scan only as the group of a single room.
bool TRechercheSallesLibres::SalleCandidate(TEtatRecherche& AEtat, uint32_t ASalle)
{
    TypeRessource salle;
    if (!AEtat.Base.XiRessource()->TryGet(ASalle, salle) || salle.Genre != TypeGenreRessource::Salle ||
        salle.NombreSalles > 1)
        return false;
    // The course's own rooms are not offered for it.
    if (AEtat.Mode == TypeRechercheSalle::tr_RechercheSallePourCours && AEtat.UnCours &&
        AEtat.Fiche.ChercherTRubrique(ASalle, TypeGenreRubrique::RubSalle) != nullptr)
        return false;
    // A 0 on either side means no figure was given and does not exclude the room: for 30 students,
    // a capacity of 24 is refused, 0 and 30 are accepted.
    if (AEtat.Effectif != 0 && salle.EffectifSaisi != 0 && salle.EffectifSaisi < AEtat.Effectif)
        return false;
    if (AEtat.Site != 0 && FEnvironnement.SiteDeSalle(ASalle) != AEtat.Site)
        return false;
    return true;
}

// Takes the rooms from the list's selection (mode 0) or from the resource index: in mode 1 only
// extracted rooms, in other modes all visible ones. Both cursors are guarded because the scan
// moves the current articles.
void TRechercheSallesLibres::ParcourirSallesCandidates(TEtatRecherche& AEtat)
{
    TBaseXiOV& base = AEtat.Base;
    TCurseurSallesLibres<TXiRessource> curseurRessource(base.XiRessource());
    TCurseurSallesLibres<TXiRelationRessources> curseurRelation(base.XiRelationRessources());
    const TypeDomaine w = AEtat.Fiche.DomaineDeTraitement;

    const auto chercher = [&](uint32_t ASalle) {
        if (!AEtat.SemaineParSemaine) {
            RechercherPlacesLibresDeSalle(AEtat, ASalle, w);
            return;
        }
        // Each week is searched alone, so a room free in week 3 but taken in week 4 is still
        // offered for week 3. Searched over {3,4} at once, it would not be.
        for (uint32_t semaine : w.EnTableau()) {
            TypeDomaine une;
            une.Ajouter(semaine);
            RechercherPlacesLibresDeSalle(AEtat, ASalle, une);
        }
    };

    if (ModeSallesRecherche == 0) {
        for (uint32_t n : FEnvironnement.SelectionListeSalles()) {
            TypeRelationRessources relation;
            if (!base.XiRelationRessources()->TryGet(n, relation))
                continue;
            const uint32_t salle = relation.NumeroRessource2;
            if (SalleCandidate(AEtat, salle) && SalleSatisfaitFamilles(AEtat, salle))
                chercher(salle);
        }
        return;
    }
    TXiRessource* ressources = base.XiRessource();
    // Only the genre is filled in, to find where the rooms begin in the index. They follow one
    // another there, so the walk stops at the first article of another genre.
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Salle;
    bool trouve = false;
    uint32_t rang = ressources->FIndexParGenreNomEtCode->ChercherRang(&masque, 1, trouve);
    if (!trouve)
        return;
    for (; rang <= ressources->NombreArticles(); ++rang) {
        TypeRessource r;
        const uint32_t salle = ressources->FIndexParGenreNomEtCode->ArticleDuRang(rang, r);
        if (r.Genre != TypeGenreRessource::Salle)
            break;
        if (!SalleSatisfaitFamilles(AEtat, salle) || !FEnvironnement.SalleVisible(salle))
            continue;
        if (ModeSallesRecherche == 1) {
            TypeRelationRessources propre;
            propre.NumeroRessource1 = salle;
            bool extraite = false;
            // The extraction state of a room is carried by its relation with itself. A room
            // without such a relation counts as not extracted.
            for (uint32_t n : base.XiRelationRessources()->FIndexParRessource1->TrouverNumeros(propre)) {
                const TypeRelationRessources l = base.XiRelationRessources()->Get(n);
                if (l.NumeroRessource2 == salle) {
                    extraite = l.EstExtrait && l.EstVisualisable;
                    break;
                }
            }
            if (!extraite)
                continue;
        }
        if (SalleCandidate(AEtat, salle))
            chercher(salle);
    }
}

// Tries each eligible start place for one room over the given weeks and records those where the
// room, and its group if it has one, stay free for the whole duration.
void TRechercheSallesLibres::RechercherPlacesLibresDeSalle(TEtatRecherche& AEtat, uint32_t ASalle,
                                                          const TypeDomaine& ASemaines)
{
    TBaseXiOV& base = AEtat.Base;
    TXiRessource* ressources = base.XiRessource();
    TCurseurSallesLibres<TXiRessource> curseur(ressources);
    const uint32_t rangSalle = ressources->FIndexParGenreNomEtCode->RangDuNumero(ASalle);
    // The occupation is computed for the current article of the resource table, so the room must
    // be made current first, and the group before its own computation.
    if (!ressources->_Courant()->Acceder(ASalle))
        return;
    AEtat.Occupation.assign(AEtat.PlacesParSemaine, 0);
    CalculerRubriqueSurDomaine(base, ASemaines, AEtat.Occupation, true);
    const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
    uint32_t nombreGroupe = 0;
    if (groupe != 0 && ressources->_Courant()->Acceder(groupe)) {
        AEtat.OccupationGroupe.assign(AEtat.PlacesParSemaine, 0);
        CalculerRubriqueSurDomaine(base, ASemaines, AEtat.OccupationGroupe, true);
        nombreGroupe = ressources->Get(groupe).NombreSalles;
        (void)ressources->_Courant()->Acceder(ASalle);
    }
    // A group that declares no rooms sets no limit; the room is then judged on its own occupation.
    const bool avecGroupe = groupe != 0 && nombreGroupe > 0;
    const TypeTableauParPlace& occ = AEtat.Occupation;
    const TypeTableauParPlace& occG = AEtat.OccupationGroupe;
    const uint32_t duree = AEtat.Duree;
    if (duree > AEtat.PlacesParJour)
        return; // no start place: a course never spans two days

    for (uint32_t d = 0; d < AEtat.JoursOuvres; ++d) {
        const uint32_t debutJour = d * AEtat.PlacesParJour;
        if (debutJour + AEtat.PlacesParJour > AEtat.PlacesParSemaine)
            break;
        // Whether the room is already used that day, at any place, which raises the priority of
        // the day's free places.
        bool jourUtilise = false;
        for (uint32_t s = 0; s < AEtat.PlacesParJour && !jourUtilise; ++s)
            jourUtilise = NumeroOccupation(occ[debutJour + s]) != 0;
        // The whole duration must fit in the day: with 10 places a day and a duration of 2, starts
        // run from 0 to 8.
        for (uint32_t s = 0; s + duree <= AEtat.PlacesParJour; ++s) {
            const uint32_t p = debutJour + s;
            if (!AEtat.PlaceEligible[p])
                continue;
            bool libre = true;
            // The number of rooms still free is the lowest met over the duration. In a group of 5
            // with 2 taken at the first place and 4 at the second, min(5, 3, 1) leaves 1. A room
            // outside any group counts as 1.
            uint32_t maxLibres = avecGroupe ? nombreGroupe : 1;
            for (uint32_t q = p; q < p + duree && libre; ++q) {
                libre = (occ[q] & KBitsIndisponible) == 0 && NumeroOccupation(occ[q]) == 0;
                if (libre && avecGroupe) {
                    // Capped at the group's size, because the unsigned subtraction below would
                    // wrap round to a huge number if more were taken than the group holds.
                    const uint32_t pris = std::min(NumeroOccupation(occG[q]), nombreGroupe);
                    libre = (occG[q] & KBitsIndisponible) == 0;
                    maxLibres = std::min(maxLibres, nombreGroupe - pris);
                }
            }
            if (!libre || maxLibres == 0)
                continue;
            uint32_t priorite = 0;
            // Favours places that fill the room's day without gaps. With a start at slot 3 and a
            // duration of 2, use at slots 2 and 5 gives the base, the used-day bonus and twice the
            // adjacency bonus. The tests on s keep the neighbours within the same day.
            if (!AEtat.ScoreNul && p != AEtat.NonPlace) {
                priorite = FReglages.PrioriteBase;
                if (jourUtilise)
                    priorite += FReglages.PrioriteJourUtilise;
                if (s > 0 && NumeroOccupation(occ[p - 1]) != 0)
                    priorite += FReglages.PrioriteContigue;
                if (s + duree < AEtat.PlacesParJour && NumeroOccupation(occ[p + duree]) != 0)
                    priorite += FReglages.PrioriteContigue;
            }
            EnregistrerSalleLibre(AEtat, ASalle, rangSalle, p, maxLibres, priorite, ASemaines);
        }
    }
}

// Adds a free place to the tables: the room gets one row in the room table, and one row in the
// table of each place where it is free.
void TRechercheSallesLibres::EnregistrerSalleLibre(TEtatRecherche& AEtat, uint32_t ASalle, uint32_t ARangSalle,
                                                   uint32_t APlace, uint32_t AMaxSallesLibres, uint32_t APriorite,
                                                   const TypeDomaine& ASemaines)
{
    PlaceTrouvee = true;
    CreerTablePlaceLibre(APlace);
    TXiPlaceLibre* t = TablePlace(APlace);
    if (!t)
        return;
    if (!AEtat.SallesVues.count(ARangSalle)) {
        AEtat.SallesVues[ARangSalle] = true;
        TypeSalleLibre masque;
        masque.RangDeLaSalle = ARangSalle;
        // The room table outlives a search, so a room found earlier keeps its row, and with it its
        // selection and its editor.
        if (FSallesLibres->FIndexParRangDeLaSalle->TrouverNumero(masque) == 0) {
            TypeSalleLibre ligne;
            ligne.RangDeLaSalle = ARangSalle;
            ligne.Permutable = !FEnvironnement.RessourceProtegee(ASalle);
            Possede<IEditeurSemainesSalle> editeur = FEnvironnement.CreerEditeur();
            ligne.EditeurDomaine = editeur.get();
            // FEditeurs owns the editor and the row only points to it, so replacing or erasing
            // this entry would leave the row pointing at a destroyed editor.
            FEditeurs[ARangSalle] = std::move(editeur);
            (void)FSallesLibres->CreerArticle(ligne);
        }
    }
    // While the search runs a place row names its room by the room's rank: row ranks move as
    // rows are added, so they are written once the search is over (RenumeroterLignesPlaces).
    TypePlaceLibre masque;
    masque.RangSalleLibre = ARangSalle;
    TypePlaceLibre ligne = masque;
    // The same room comes back for the same place when weeks are searched one by one. The weeks
    // are joined and the priorities added: weeks 3 and 4 at 10 each give {3,4} and 20, so a room
    // free in more weeks scores higher.
    if (const uint32_t n = t->FIndexParValeurTri_RangSalleLibre->TrouverArticle(ligne); n != 0) {
        ligne.Priorite += APriorite;
        ligne.DomaineLibre = SemainesPlus(ligne.DomaineLibre, ASemaines);
        ligne.MaxSallesLibres = AMaxSallesLibres;
        (void)t->ModifierArticle(n, ligne);
        return;
    }
    TypePlaceLibre nouvelle;
    nouvelle.RangSalleLibre = ARangSalle;
    nouvelle.MaxSallesLibres = AMaxSallesLibres;
    nouvelle.Priorite = APriorite;
    nouvelle.DomaineLibre = ASemaines;
    (void)t->CreerArticle(nouvelle);
}

// Replaces room ranks by row ranks in the place tables: rooms of rank 12, 15 and 40 become rows 1,
// 2 and 3. It must run exactly once per scan, since a second pass would read row ranks as room
// ranks.
void TRechercheSallesLibres::RenumeroterLignesPlaces()
{
    // Room rank → rank of its row in the room table (both ascending, so the order holds).
    std::map<uint32_t, uint32_t> rangs;
    TypeSalleLibre s;
    for (uint32_t rang = 1; rang <= FSallesLibres->NombreArticles(); ++rang) {
        FSallesLibres->FIndexParRangDeLaSalle->ArticleDuRang(rang, s);
        rangs[s.RangDeLaSalle] = rang;
    }
    for (auto& t : FPlacesLibres) {
        if (!t)
            continue;
        // The row numbers are gathered first because each change alters a field of the very index
        // being walked, which could move rows and make the walk skip or repeat some.
        std::vector<uint32_t> numeros;
        TypePlaceLibre p;
        for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang)
            numeros.push_back(t->FIndexParValeurTri_RangSalleLibre->NumeroDuRang(rang));
        for (uint32_t n : numeros) {
            p = t->Get(n);
            if (const auto it = rangs.find(p.RangSalleLibre); it != rangs.end() && it->second != p.RangSalleLibre) {
                p.RangSalleLibre = it->second;
                (void)t->ModifierArticle(n, p);
            }
        }
    }
}

} // namespace orv
