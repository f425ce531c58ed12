/*
 * Runs the teaching services computation and keeps its table. CalculerServices builds a TCalcul,
 * which reads the settings once, numbers resources and subjects, replays the recorded actions to
 * make or delete course rows, then hangs those rows under mother rows by rubric and level and, for
 * teacher services, fills the totals. Rows name resources by position and subjects by rank, so
 * they can only be read with the tables PreparerPositions filled for the same run. FCalculEnCours
 * guards the table while messages are let through during a run.
 */
#include "screens/services/calcul/ModeleServices.h"

#include "business/familles/Familles.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/PrecisionsDuCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"
#include "screens/services/calcul/ColonnesRubriquesServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/calcul/SemainesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace orv {

namespace {

using C = TypeColonneCleService;
using G = TypeGenreService;
using R = TypeGenreRessource;

// Hands back a reference to the article's contents and tests nothing itself, so callers holding a
// number that may not exist ask RessourceExiste or Existe first.
template <class Table>
const auto& Lire(const Table* ATable, uint32_t ANumero)
{
    return ATable->GetArticleEx(ANumero)->Contenu;
}

// The nearest integer of A × B / C, halves away from zero.
int64_t MulDivArrondi(int64_t A, int64_t B, int64_t C)
{
    if (C == 0)
        return 0;
    // The sign is set aside so that adding half the divisor rounds both sides alike: 5 × 1 / 2
    // gives (5 + 1) / 2 = 3, and -5 × 1 / 2 gives -3.
    const int64_t produit = A * B;
    const bool negatif = (produit < 0) != (C < 0);
    const int64_t p = produit < 0 ? -produit : produit;
    const int64_t c = C < 0 ? -C : C;
    const int64_t q = (p + c / 2) / c;
    return negatif ? -q : q;
}

void InsererTrie(TNumerosServices& ATable, uint32_t ANumero)
{
    // lower_bound finds the place that keeps the table ascending, and a number already there is
    // not inserted again: 5 into {3, 7} gives {3, 5, 7}, while 7 leaves it as it was.
    const auto it = std::lower_bound(ATable.begin(), ATable.end(), ANumero);
    if (it == ATable.end() || *it != ANumero)
        ATable.insert(it, ANumero);
}

bool ContientTrie(const TNumerosServices& ATable, uint32_t ANumero)
{
    // Gives right answers only on an ascending table, which InsererTrie keeps for the lists built
    // here and TXiActionService::Creer ensures for the recorded selections.
    return std::binary_search(ATable.begin(), ATable.end(), ANumero);
}

bool EstPublic(R AGenre)
{
    return AGenre == R::Groupe || AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option;
}

} // namespace

// One run of CalculerServices: the settings and genres read once, the rows made course after
// course, then the mother rows and the totals.
class TModeleServices::TCalcul
{
public:
    TCalcul(TModeleServices& AModele, const TContexteServices& AContexte, IProgression* AProgression)
        : M(AModele), X(AContexte), B(AContexte.Base), P(AContexte.Parametres), FProgression(AProgression)
    {
        // Genre comes first: the main genre, the families, the dates and the columns below are all
        // chosen from it.
        Genre = M.GenreServiceCourant;
        const TParametresTemps& grille = *B.ParametresTemps();
        // An invalid grid leaves 0 here, which SecondesDuCours turns into durations of 0 instead
        // of dividing by it.
        PlacesParHeure = grille.PlacesParHeureValides() ? grille.PlacesParHeure() : 0;
        // At least 1, because JourDeLaPlace divides by it.
        PlacesParJour = std::max<uint32_t>(grille.PlacesParJour(), 1);
        NonPlace = grille.NONPLACE();
        PremiereDate = grille.PremiereDate();
        DomaineAffichage = P.DomaineAffichage();
        ConsulterProfs = !X.PeutConsulterProfesseurs || X.PeutConsulterProfesseurs();
        // Needs the setting and the callback together, so Visible can call X.RessourceVisible
        // without testing it again.
        Filtrage = P.FiltrageDonneesActif() && bool(X.RessourceVisible);
        CompterNonPlaces = P.ComptabiliserCoursNonPlaces();
        CompterFeries = P.ComptabiliserJoursFeries();
        AfficherMatiere = P.AfficherMatierePourServices();
        Deploiement = M.NiveauDeploiementServices[size_t(Genre)];
        // The main resource heads the row and the secondary ones sit beside it. Subject services
        // take them from the user's column order: teachers main and classes secondary when
        // Professeur is in column 3, the reverse otherwise.
        const G g = Genre;
        GenrePrincipal = g == G::ServiceMatiere ? (X.Ordre.A(g, 3) == C::Professeur ? R::Professeur : R::Classe)
                       : g == G::ServiceProf    ? R::Professeur
                       : g == G::ServiceClasse  ? R::Classe
                                                : R::Salle;
        SecondairesClasses = g == G::ServiceMatiere ? X.Ordre.A(g, 3) == C::Professeur
                           : g == G::ServiceProf    ? true
                           : g == G::ServiceClasse  ? false
                                                    : X.Ordre.A(g, 4) == C::Diplome;
        GenreFamilles = GenreFamillesDuService(g);
        // 0 when the user's family rank matches no family; SousFamillesCourantes then stays empty
        // and Rubriques answers {0} for every element.
        FamilleCourante = B.XiFamille()->NumeroFamilleDuRangDansLeGenre(P.GetRangFamilleCourante(GenreFamilles), GenreFamilles);
        if (FamilleCourante != 0)
            SousFamillesCourantes = B.XiSousFamille()->NumerosArticlesDeFamilleNumero(FamilleCourante);
        // When the genre has no sub-family at all, no row could have a rubric, so rows without one
        // are shown whatever the setting; otherwise the table would be empty.
        MontrerSansRubrique = P.AfficherServicesSansRubrique() || NombreTotalSousFamillesDeGenre(B, GenreFamilles) == 0;
        PonderationDefaut = B.XiPonderation()->NumeroArticleDePONParValeur(ValeurPonderationUnite);
        const TypeDatesPeriode& dates = P.DatesServices()[size_t(g)];
        // A date of 0 means none was chosen for this genre, and the first or last date of the year
        // stands in for it.
        DateDebut = dates.DateDebut.Valeur() == 0 ? PremiereDate : dates.DateDebut;
        DateFin = dates.DateFin.Valeur() == 0 ? grille.DerniereDate() : dates.DateFin;
        PreparerColonnesRubriques();
    }

    bool Executer()
    {
        // Must come before any row is made: rows store positions and ranks, not article numbers.
        M.PreparerPositions(B);
        TNumerosServices profs;
        // profs gathers the teachers the actions select, beside the rows themselves; only
        // ConstruireServicesMeres uses it, to give a row to teachers with a quota even when they
        // have no course.
        if (!AppliquerActions(profs))
            return false;
        if (Genre == G::ServiceMatiere)
            ConstruireServicesMeresMatiere();
        else
            ConstruireServicesMeres(profs);
        return true;
    }

private:
    // ---- table and progress

    void CreerTable()
    {
        M.FTable.reset();
        M.FTotaux = {};
        TOptionsTableServices options;
        options.AfficherMatiere = AfficherMatiere;
        options.MatiereEnTroisieme = X.Ordre.A(Genre, 3) == C::Matiere;
        M.FTable = CreerTableServices(Genre, options);
    }

    // Lets messages through and polls the waiting box; true when the computation must stop.
    bool Interrompre()
    {
        if (EtapeCalculInterrompue(X.LaisserPasserMessages, FProgression))
            FInterrompu = true;
        return FInterrompu;
    }

    // ---- resources

    const TypeRessource& Ressource(uint32_t ANumero) const { return Lire(B.XiRessource(), ANumero); }
    // Whether the resource passes the user's data filter (every resource when it is off): a
    // hidden resource gets no row of its own and is named by no row.
    bool Visible(uint32_t ANumero) const { return !Filtrage || X.RessourceVisible(ANumero); }
    bool RessourceExiste(uint32_t ANumero) const { return ANumero != 0 && B.XiRessource()->Existe(ANumero); }
    const TypeCours& Cours(uint32_t ANumero) const { return Lire(B.XiCours(), ANumero); }

    struct TRelation
    {
        uint32_t Ressource = 0;
        R Genre = R::Professeur;
        TypeDomaine Semaines;
    };
    // The resources of the course, each once with the union of its relations' weeks. A course's
    // rows ask for them several times in a row: the last course's are kept, so the relations index
    // is searched once a course (the base does not change while the computation runs).
    const std::vector<TRelation>& RelationsDuCours(uint32_t ACours) const
    {
        // Course 0 is also the initial value of FCoursDesRelations, so it is left out of the test;
        // otherwise the still empty list would pass for a result.
        if (ACours == FCoursDesRelations && ACours != 0)
            return FRelationsDuCours;
        std::vector<TRelation>& relations = FRelationsDuCours;
        relations.clear();
        FCoursDesRelations = ACours;
        for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
            const TypeRelationCours& r = Lire(B.XiRelationCours(), n);
            // A relation whose resource does not exist is skipped, which spares the later readers
            // of the list a check before they call Ressource.
            if (!RessourceExiste(r.NumeroRessource))
                continue;
            auto it = std::find_if(relations.begin(), relations.end(),
                                   [&](const TRelation& t) { return t.Ressource == r.NumeroRessource; });
            if (it == relations.end())
                relations.push_back({r.NumeroRessource, Ressource(r.NumeroRessource).Genre, r.DomaineRelation});
            else
                it->Semaines = UnionDomaines(it->Semaines, r.DomaineRelation);
        }
        return relations;
    }

    // ---- period of a course

    uint32_t SemaineDeDate(TDateTime ADate) const
    {
        // The times of day are floored away, so only whole days count. The first seven days give
        // week 1, a difference of 7 gives week 2, and -1 gives week 0, which is before the year.
        const double jours = std::floor(ADate.Valeur()) - std::floor(PremiereDate.Valeur());
        const double semaine = std::floor(jours / 7.0) + 1;
        // The clamp comes before the conversion, since a negative or huge double cannot be turned
        // into uint32_t; 0 and 53 remain as marks for before and after the year.
        return uint32_t(std::clamp(semaine, 0.0, 53.0));
    }

    TypeDomaine SemainesEntre(TDateTime ADebut, TDateTime AFin) const
    {
        TypeDomaine d;
        if (std::floor(ADebut.Valeur()) > std::floor(AFin.Valeur()))
            return d;
        // A period wholly before the year gives debut 1 and fin 0, one wholly after it 53 and 52:
        // both fail the test below and leave the set empty.
        const uint32_t debut = std::max<uint32_t>(SemaineDeDate(ADebut), 1);
        const uint32_t fin = std::min<uint32_t>(SemaineDeDate(AFin), 52);
        if (debut <= fin)
            d.AjouterIntervalle(debut, fin);
        return d;
    }

    TypeJourOV JourDeLaPlace(uint32_t APlace) const
    {
        // Places run day after day through the grid: with 20 places a day, place 45 is on grid day
        // 2, counted from 0, which JoursOuvres then converts to a TypeJourOV.
        return B.ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(APlace / PlacesParJour));
    }

    // The weeks in which the course counts for the chosen dates. Weeks are whole, but a period may
    // start or end in mid-week, so for a placed course the first and last weeks depend on its day.
    // An unplaced course has no day: it uses the plain interval, cut down to its DomainePotentiel.
    TypeDomaine DomaineDeLaPeriodeDuService(const TypeCours& ACours) const
    {
        if (ACours.Place < NonPlace) {
            const TypeJourOV jour = JourDeLaPlace(ACours.Place);
            const TJoursOuvres& ouvres = B.ParametresTemps()->JoursOuvres();
            TDateTime debut = DateDebut;
            TDateTime fin = DateFin;
            // The course's day is already past in the starting week, so counting begins at the
            // first working day of the next one: a period from a Wednesday takes a Monday course
            // from the following week on.
            if (jour < TJourOV::JourOVDuJourDeDate(debut))
                debut = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(ouvres.RecupererLePremierJourOuvre(),
                                                                    TDateTime(debut.Valeur() + 7));
            // The mirror case: a period ending on a Tuesday leaves a Thursday course its last
            // lesson in the week before.
            if (TJourOV::JourOVDuJourDeDate(fin) < jour)
                fin = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(ouvres.RecupererLeDernierJourOuvre(),
                                                                  TDateTime(fin.Valeur() - 7));
            return SemainesEntre(debut, fin) & ACours.DomaineCours;
        }
        return SemainesEntre(DateDebut, DateFin) & ACours.DomainePotentiel;
    }

    // ---- rubrics

    // The ranks (in the sub-family order of the current family) of the sub-families in which
    // the element is classified, in relation order; {0} when none.
    std::vector<uint32_t> Rubriques(uint32_t AElement) const
    {
        std::vector<uint32_t> rangs;
        if (FamilleCourante != 0 && AElement != 0) {
            for (uint32_t n : B.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(AElement, GenreFamilles)) {
                const TypeRelationFamille& r = Lire(B.XiRelationFamille(), n);
                if (r.NumeroFamille != FamilleCourante)
                    continue;
                // Ranks start at 1 because 0 stands for no rubric: the first sub-family of the
                // family gives 1. A sub-family missing from the list is ignored.
                const auto it = std::find(SousFamillesCourantes.begin(), SousFamillesCourantes.end(), r.NumeroSousFamille);
                if (it != SousFamillesCourantes.end())
                    rangs.push_back(uint32_t(it - SousFamillesCourantes.begin()) + 1);
            }
        }
        // The list is never empty: the callers loop over the ranks, and without this {0} an
        // unfiled element would make no row at all.
        if (rangs.empty())
            rangs.push_back(0);
        return rangs;
    }

    void PreparerColonnesRubriques()
    {
        TColonnesRubriquesServices colonnes = ColonnesRubriquesServices(B, P, Genre);
        Colonnes = std::move(colonnes.Colonnes);
        ElementClasse = colonnes.ElementClasse;
    }

    void CalculerResultatsRubriques(TypeService& ALigne) const
    {
        ALigne.TabResultatRubrique.assign(Colonnes.size(), {});
        if (Colonnes.empty())
            return;
        // The element whose filing is tested is a class or the row's subject. It stays 0 without a
        // secondary resource or a course, and then no column receives the row's duration.
        uint32_t element = 0;
        if (ElementClasse) {
            if (!ALigne.TableRessSecondaire.empty())
                element = TRelationRessources::NumeroClasseDeRessource(B,
                                                                       M.RessourceDePosition(ALigne.TableRessSecondaire.front()));
        } else if (ALigne.NoCours != 0) {
            element = Cours(ALigne.NoCours).NumeroMatiere;
        }
        // A row has either taught or unplaced hours, as CalculerDureesDuService fills one of the
        // two, so the larger is the one in use.
        const int64_t valeur = std::max(ALigne.DureeEnseignee.Cumuler(DomainePlein), ALigne.DureeNonPlaces.Cumuler(DomainePlein));
        for (size_t i = 0; i < Colonnes.size(); ++i)
            ALigne.TabResultatRubrique[i].NomColonne = Colonnes[i].Nom;
        for (size_t i = 0; i < Colonnes.size(); ++i) {
            // The apprenticeship centre's T2 comes from the T1 before it, not from the families.
            if (Colonnes[i].Cfa == TypeRubriqueCFA::T2)
                continue;
            if (element != 0 && B.XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
                                    element, NumeroFamilleDeSousFamille(B, Colonnes[i].SousFamille), Colonnes[i].Genre,
                                    Colonnes[i].SousFamille) != 0)
                ALigne.TabResultatRubrique[i].Resultat = int32_t(std::clamp<int64_t>(valeur, INT32_MIN, INT32_MAX));
            // Writes into the next column, so T2 has to follow T1 directly in Colonnes.
            if (Colonnes[i].Cfa == TypeRubriqueCFA::T1 && i + 1 < Colonnes.size())
                ALigne.TabResultatRubrique[i + 1].Resultat =
                    T2Theorique(ProfesseurPrincipal(ALigne), ALigne.TabResultatRubrique[i].Resultat);
        }
    }

    // The row's teacher: its main resource, else its first secondary resource that is one.
    uint32_t ProfesseurPrincipal(const TypeService& ALigne) const
    {
        auto professeur = [&](uint32_t APosition) {
            const uint32_t r = M.RessourceDePosition(APosition);
            return r != 0 && B.XiRessource()->GenreRessourceNumero(r) == R::Professeur ? r : 0u;
        };
        if (const uint32_t p = professeur(ALigne.RangRelRessPrincipal); p != 0)
            return p;
        for (uint32_t position : ALigne.TableRessSecondaire)
            if (const uint32_t p = professeur(position); p != 0)
                return p;
        return 0;
    }

    // The T2 the teacher's status gives for that T1; 0 without teacher or status.
    int32_t T2Theorique(uint32_t AProfesseur, int32_t AT1) const
    {
        TXiStatutProfesseur* statuts = B.XiStatutProfesseur();
        TypeRessource prof;
        if (AProfesseur == 0 || !statuts || !B.XiRessource()->TryGet(AProfesseur, prof) || prof.NumeroStatut == 0
            || !statuts->Existe(prof.NumeroStatut))
            return 0;
        return statuts->ValeurT2Theorique(prof.NumeroStatut, AT1);
    }

    // ---- durations

    int64_t SecondesDuCours(const TypeCours& ACours) const
    {
        // Widened to 64 bits before the product: 3 places at 2 an hour give 3 × 3600 / 2 = 5400
        // seconds. A remainder of the division is dropped.
        return PlacesParHeure == 0 ? 0 : int64_t(ACours.Duree) * 3600 / PlacesParHeure;
    }

    uint32_t ValeurPonderation(uint32_t ANumero) const
    {
        return ANumero != 0 && B.XiPonderation()->Existe(ANumero) ? Lire(B.XiPonderation(), ANumero).Valeur
                                                                   : ValeurPonderationUnite;
    }

    // Fills the four week arrays of a row for the weeks AW. A placed course gives taught or
    // holiday hours, an unplaced one only unplaced hours. Weeks outside AW stay 0, which is why
    // sums over DomainePlein and over DomaineConcerne agree.
    void CalculerDureesDuService(TypeService& ALigne, const TypeCours& ACours, uint32_t ARessource, const TypeDomaine& AW) const
    {
        const int64_t s = SecondesDuCours(ACours);
        const bool pondere = Genre == G::ServiceMatiere || Genre == G::ServiceProf;
        const int64_t valeur = ValeurPonderation(ALigne.NoPonderation);
        ALigne.DureeEnseignee = {};
        ALigne.DureeSurFerie = {};
        ALigne.DureeNonPlaces = {};
        ALigne.DureePonderee = {};
        if (ACours.Place < NonPlace) {
            // Rooms, and TD resources marked HorsEnseignement, ignore holidays: with an empty
            // holiday set all their weeks count as taught.
            bool sansFeries = Genre == G::ServiceSalle;
            if (RessourceExiste(ARessource)) {
                const TypeRessource& r = Ressource(ARessource);
                sansFeries = sansFeries || (r.Genre == R::TD && r.HorsEnseignement);
            }
            const TypeDomaine feries =
                sansFeries ? DomaineVide : DomaineFerieDuJour(B, JourDeLaPlace(ACours.Place), AW, PremiereDate);
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!SemaineDansDomaine(AW, w))
                    continue;
                // A week on a holiday goes to its own array or, when holidays are not counted, to
                // none; the row then has no hours that week.
                if (!SemaineDansDomaine(feries, w))
                    ALigne.DureeEnseignee.SetSemaine(w, s);
                else if (CompterFeries)
                    ALigne.DureeSurFerie.SetSemaine(w, s);
                if (pondere) {
                    const int64_t d = ALigne.DureeEnseignee.Semaine(w) + ALigne.DureeSurFerie.Semaine(w);
                    // Only the gap to the real duration is kept, not the weighted duration: 3600
                    // seconds weighted at one and a half units give 5400 - 3600 = 1800, and at the
                    // unit 0.
                    ALigne.DureePonderee.SetSemaine(w, MulDivArrondi(d, valeur, ValeurPonderationUnite) - d);
                }
            }
        } else {
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!SemaineDansDomaine(AW, w))
                    continue;
                const int64_t d = CompterNonPlaces ? s : 0;
                ALigne.DureeNonPlaces.SetSemaine(w, d);
                if (pondere)
                    ALigne.DureePonderee.SetSemaine(w, MulDivArrondi(d, valeur, ValeurPonderationUnite) - d);
            }
        }
        ALigne.DomaineConcerne = AW;
    }

    // ---- course rows

    uint32_t Position(uint32_t ARessource) const { return M.PositionDeRessource(ARessource); }

    TNumerosServices Positions(const std::vector<uint32_t>& ARessources) const
    {
        TNumerosServices positions;
        for (uint32_t r : ARessources)
            if (const uint32_t p = Position(r); p != 0)
                InsererTrie(positions, p);
        return positions;
    }

    // Lists the other side of the row: the class-like genres of EstPublic when SecondairesClasses,
    // otherwise the teachers, if the user may consult them. The main resource is kept out of the
    // teachers here and handed to ChercherPrecisionsDuCours for the classes. Hidden resources are
    // left out in both cases.
    std::vector<uint32_t> Secondaires(uint32_t ACours, uint32_t APrincipale, bool ASansHorsEnseignement) const
    {
        std::vector<uint32_t> liste;
        if (SecondairesClasses) {
            TPrecisionsDuCours::ChercherPrecisionsDuCours(B, TypeGenrePrecision::PrecisionClasse, ACours, liste,
                                                          DomaineAffichage, APrincipale);
            std::erase_if(liste, [&](uint32_t r) {
                return !RessourceExiste(r) || !EstPublic(Ressource(r).Genre)
                    || (ASansHorsEnseignement && Ressource(r).HorsEnseignement) || !Visible(r);
            });
        } else if (ConsulterProfs) {
            for (const TRelation& r : RelationsDuCours(ACours))
                if (r.Genre == R::Professeur && r.Ressource != APrincipale
                    && !(r.Semaines & DomaineAffichage).EstVide() && Visible(r.Ressource))
                    liste.push_back(r.Ressource);
        }
        return liste;
    }

    // Makes the rows of one course for one main resource and one rubric. Weeks with the same
    // secondary resources share a row: if class A attends weeks 1 to 4 and class B weeks 3 and 4,
    // one row has {A} for weeks 1 and 2 and another {A, B} for weeks 3 and 4. Each week of AW
    // falls in one of these rows only, so its hours are not counted twice.
    void CalculerServicesDuModele(const TypeService& AModele, const TypeCours& ACours, uint32_t APrincipale,
                                  const TypeDomaine& AW, bool ASansHorsEnseignement)
    {
        const std::vector<uint32_t> secondaires = Secondaires(AModele.NoCours, APrincipale, ASansHorsEnseignement);
        // The weeks of each distinct set of secondary resources taking part.
        std::map<TNumerosServices, TypeDomaine> periodes;
        if (secondaires.empty()) {
            periodes[{}] = AW;
        } else {
            const std::vector<TRelation>& relations = RelationsDuCours(AModele.NoCours);
            const TypeDomaine periode = DomaineDeLaPeriodeDuService(ACours) & DomaineAffichage;
            // Each secondary resource's position and weeks, found once for all the weeks.
            std::vector<std::pair<uint32_t, TypeDomaine>> parties;
            for (uint32_t r : secondaires) {
                // A secondary resource with no relation of its own on the course has no weeks to
                // test, so it is left out, as is one without a position.
                const auto it = std::find_if(relations.begin(), relations.end(),
                                             [&](const TRelation& t) { return t.Ressource == r; });
                if (it != relations.end())
                    if (const uint32_t p = Position(r); p != 0)
                        parties.emplace_back(p, it->Semaines & periode);
            }
            // One list refilled week after week: the map copies it only for a set not met yet.
            TNumerosServices ressources;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!SemaineDansDomaine(AW, w))
                    continue;
                ressources.clear();
                for (const auto& [position, semaines] : parties)
                    if (SemaineDansDomaine(semaines, w))
                        InsererTrie(ressources, position);
                periodes[ressources].Ajouter(w);
            }
        }
        for (const auto& [ressources, semaines] : periodes) {
            TypeService ligne = AModele;
            ligne.EstExtrait = Deploiement == NiveauCours;
            ligne.NiveauAffichage = NiveauCours;
            ligne.TableRessSecondaire = ressources;
            ligne.NombreRubriques = int32_t(Colonnes.size());
            CalculerDureesDuService(ligne, ACours, APrincipale, semaines);
            // Without holiday counting a row may have no hours left, for instance when all its
            // weeks fall on holidays, and it is dropped; with holiday counting it is kept even at
            // 0.
            if (!CompterFeries && ligne.DureeEnseignee.Cumuler(DomainePlein) == 0
                && ligne.DureeNonPlaces.Cumuler(DomainePlein) == 0)
                continue;
            if (ligne.RangRubrique == 0 && !MontrerSansRubrique)
                continue;
            if (Genre == G::ServiceSalle)
                ligne.TableRessTertiaire = Tertiaires(AModele.NoCours, semaines);
            CalculerResultatsRubriques(ligne);
            M.FTable->Creer(std::move(ligne));
        }
    }

    TNumerosServices Tertiaires(uint32_t ACours, const TypeDomaine& ASemaines) const
    {
        const bool classes = X.Ordre.A(Genre, 5) == C::Diplome;
        std::vector<uint32_t> ressources;
        for (const TRelation& r : RelationsDuCours(ACours)) {
            // The third set follows the weeks of the row, not of the whole course: a resource that
            // shares no week with the row is left out.
            if ((r.Semaines & ASemaines).EstVide())
                continue;
            if ((classes ? EstPublic(r.Genre) : (r.Genre == R::Professeur && ConsulterProfs)) && Visible(r.Ressource))
                ressources.push_back(r.Ressource);
        }
        if (classes) {
            // Groups stand for their members, as for the secondary resources.
            const bool avecGroupes = std::any_of(ressources.begin(), ressources.end(),
                                                 [&](uint32_t r) { return Ressource(r).Genre == R::Groupe; });
            if (avecGroupes)
                std::erase_if(ressources, [&](uint32_t r) { return Ressource(r).Genre != R::Groupe; });
        }
        return Positions(ressources);
    }

    uint32_t RangMatiereDeLaLigne(const TypeCours& ACours, uint32_t APrincipale) const
    {
        if (Genre == G::ServiceMatiere && !AfficherMatiere)
            return 0;
        uint32_t matiere = ACours.NumeroMatiere;
        // Class services rank the row by the subject TRelationRessourceMatiere gives for this
        // class, which may differ from the course's.
        if (Genre == G::ServiceClasse && APrincipale != 0)
            matiere = TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(B, APrincipale, matiere, true);
        return M.RangDeMatiere(matiere);
    }

    uint32_t PonderationDeLaLigne(const TypeCours& ACours) const
    {
        // The course's own weighting applies where the secondary resources are classes; elsewhere
        // the unit weighting is used, which makes the weighted gap 0.
        return SecondairesClasses ? ACours.NumeroPonderation : PonderationDefaut;
    }

    // One model row serves all the rubrics of the element, so a teacher filed in two rubrics gets
    // the same course rows twice, once under each. ConstruireServicesMeres takes the repeats out
    // of the totals.
    void CalculerServicesDeRessourcePrincipale(uint32_t ACours, const TypeCours& ACoursLu, uint32_t ARessource,
                                               const TypeDomaine& AW)
    {
        const TypeRessource& r = Ressource(ARessource);
        TypeService modele;
        modele.NoCours = ACours;
        modele.RangRelRessPrincipal = Position(ARessource);
        // The quota is repeated in each row of the teacher, 1000 giving 36000, so the level 1 row
        // takes it by assignment and not by addition.
        modele.ApportDuService = r.Genre == R::Professeur ? int64_t(r.QuotiteService) * 36 : 0;
        modele.RangMatiere = RangMatiereDeLaLigne(ACoursLu, ARessource);
        modele.NoPonderation = PonderationDeLaLigne(ACoursLu);
        const uint32_t element = Genre == G::ServiceMatiere ? ACoursLu.NumeroMatiere : ARessource;
        for (uint32_t rubrique : Rubriques(element)) {
            modele.RangRubrique = rubrique;
            CalculerServicesDuModele(modele, ACoursLu, ARessource, AW, false);
        }
    }

    void CalculerServicesSansRessourcePrincipale(uint32_t ACours, const TypeCours& ACoursLu, const TypeDomaine& AW)
    {
        TypeService modele;
        modele.NoCours = ACours;
        modele.RangMatiere = RangMatiereDeLaLigne(ACoursLu, 0);
        modele.NoPonderation = PonderationDeLaLigne(ACoursLu);
        // Without a main resource only the subject can be filed in a family, so the other genres
        // use the single rank 0.
        const std::vector<uint32_t> rubriques =
            Genre == G::ServiceMatiere ? Rubriques(ACoursLu.NumeroMatiere) : std::vector<uint32_t>{0};
        for (uint32_t rubrique : rubriques) {
            modele.RangRubrique = rubrique;
            CalculerServicesDuModele(modele, ACoursLu, 0, AW, SecondairesClasses);
        }
    }

    // Gives the main resources in the order they are served: the groups alone if there are any,
    // else classes, then TD, then options, each genre by position. CalculerServicesDuCours deals
    // out the weeks in this order, so changing it changes which resource a shared week goes to.
    // When teachers are main and may not be consulted, the list is empty.
    std::vector<TRelation> RessourcesPrincipales(const std::vector<TRelation>& ARelations) const
    {
        std::vector<TRelation> principales;
        auto deGenre = [&](R AGenre) {
            std::vector<TRelation> t;
            for (const TRelation& r : ARelations)
                if (r.Genre == AGenre)
                    t.push_back(r);
            std::sort(t.begin(), t.end(),
                      [&](const TRelation& a, const TRelation& b) { return Position(a.Ressource) < Position(b.Ressource); });
            principales.insert(principales.end(), t.begin(), t.end());
        };
        if (GenrePrincipal == R::Classe) {
            deGenre(R::Groupe);
            if (principales.empty()) {
                deGenre(R::Classe);
                deGenre(R::TD);
                deGenre(R::Option);
            }
        } else if (GenrePrincipal != R::Professeur || ConsulterProfs) {
            deGenre(GenrePrincipal);
        }
        return principales;
    }

    // Deals out the course's weeks between its main resources. Each takes those still left in
    // which it takes part, and what remains goes to rows without main resource: with weeks 1 to 10
    // and one teacher on weeks 1 to 6, weeks 7 to 10 get such rows.
    void CalculerServicesDuCours(uint32_t ACours)
    {
        if (!B.XiCours()->Existe(ACours))
            return;
        const TypeCours& cours = Cours(ACours);
        TypeDomaine reste = DomaineDeLaPeriodeDuService(cours) & DomaineAffichage;
        for (const TRelation& r : RessourcesPrincipales(RelationsDuCours(ACours))) {
            const TypeDomaine w = reste & r.Semaines & DomaineAffichage;
            if (w.EstVide())
                continue;
            reste = DomaineSans(reste, w);
            // A resource the data filter hides keeps its weeks, as one outside teaching does: no
            // row of its own, nor a row without resource in its place.
            if ((Ressource(r.Ressource).HorsEnseignement && Genre != G::ServiceMatiere) || !Visible(r.Ressource))
                continue;
            CalculerServicesDeRessourcePrincipale(ACours, cours, r.Ressource, w);
        }
        if (!reste.EstVide())
            CalculerServicesSansRessourcePrincipale(ACours, cours, reste);
    }

    // ---- actions

    bool EstPere(uint32_t ACours) const { return Cours(ACours).ParenteCours == TypeParenteCours::CoursPere; }

    // The starting table when no action is recorded or when the first one does not replace: the
    // displayable courses other than fathers. An interruption answers false and leaves the table
    // partly filled.
    bool CalculerTousLesCours()
    {
        CreerTable();
        for (uint32_t c : B.XiCours()->NumerosArticles()) {
            if (Interrompre())
                return false;
            const TypeCours& cours = Cours(c);
            if (cours.EstVisualisable && cours.ParenteCours != TypeParenteCours::CoursPere)
                CalculerServicesDuCours(c);
        }
        return true;
    }

    std::vector<uint32_t> CoursDeRessource(uint32_t ARessource) const
    {
        return ListerCoursDeRessourceSurDomaine(B, ARessource, false, false, false, 0, false, DomaineAffichage);
    }

    // The courses an action bears on. The selections add up: a course of a chosen teacher or of a
    // chosen class is in, and one matching both is listed twice, since no repeat is removed here.
    // Chosen resources that do not exist are passed over.
    std::vector<uint32_t> CoursDeLAction(const TypeActionService& AAction) const
    {
        std::vector<uint32_t> liste;
        const TypeSelectionExtractionService& s = AAction.TableSelection;
        // An empty selection stands for the whole base rather than for nothing: courses in the
        // domain and displayable, placed unless unplaced ones are counted, and only those marked
        // EstExtrait when the action is restricted.
        if (s.EstVide()) {
            for (uint32_t c : B.XiCours()->NumerosArticles()) {
                const TypeCours& cours = Cours(c);
                const bool place = cours.Etat == TypeEtatCours::Impose || cours.Etat == TypeEtatCours::Pose;
                if (cours.DansDomaine && cours.EstVisualisable && (!AAction.SurCoursExtraits || cours.EstExtrait)
                    && (place || CompterNonPlaces) && cours.ParenteCours != TypeParenteCours::CoursPere)
                    liste.push_back(c);
            }
            return liste;
        }
        auto ajouter = [&](const std::vector<uint32_t>& ACours) { liste.insert(liste.end(), ACours.begin(), ACours.end()); };
        for (uint32_t p : s.Tables[SelectionProfesseurs])
            if (RessourceExiste(p))
                ajouter(CoursDeRessource(p));
        for (uint32_t c : s.Tables[SelectionClasses]) {
            if (!RessourceExiste(c))
                continue;
            ajouter(CoursDeRessource(c));
            // A chosen class also brings the courses of its groups, TD and options, apart from
            // those marked HorsEnseignement.
            std::vector<uint32_t> liees = TRelationRessources::ListeGroupesDeRessource(B, R::Classe, c);
            std::vector<uint32_t> parties;
            TRelationRessources::ListeRessourcesDeGenreDeRessource(B, c, R::TD, 0, parties);
            TRelationRessources::ListeRessourcesDeGenreDeRessource(B, c, R::Option, 0, parties);
            liees.insert(liees.end(), parties.begin(), parties.end());
            for (uint32_t l : liees)
                if (l != c && RessourceExiste(l) && !Ressource(l).HorsEnseignement)
                    ajouter(CoursDeRessource(l));
        }
        for (uint32_t salle : s.Tables[SelectionSalles])
            if (RessourceExiste(salle))
                ajouter(CoursDeRessource(salle));
        if (!s.Tables[SelectionMatieres].empty())
            for (uint32_t c : B.XiCours()->NumerosArticles())
                if (ContientTrie(s.Tables[SelectionMatieres], Cours(c).NumeroMatiere))
                    liste.push_back(c);
        // CalculerServicesDuCours does not test parentage itself, so father courses are removed
        // here, as the branch for an empty selection does in its own test.
        std::erase_if(liste, [&](uint32_t c) { return !B.XiCours()->Existe(c) || EstPere(c); });
        return liste;
    }

    // Applies an action to the ascending set of teachers. An empty selection brings in every
    // teacher. Otherwise adding inserts the chosen ones, removing erases them, and extracting
    // keeps the overlap: {3, 7} with 7 and 9 chosen becomes {7}.
    void MettreAJourProfesseurs(const TypeActionService& AAction, TNumerosServices& AProfs) const
    {
        const TypeSelectionExtractionService& s = AAction.TableSelection;
        if (s.EstVide()) {
            for (uint32_t r : B.XiRessource()->NumerosArticles())
                if (Ressource(r).Genre == R::Professeur)
                    InsererTrie(AProfs, r);
            return;
        }
        TNumerosServices extraits;
        for (uint32_t p : s.Tables[SelectionProfesseurs]) {
            if (!RessourceExiste(p))
                continue;
            switch (AAction.GenreOperation) {
            case TypeGenreOperationService::GOS1_Remplacer:
            case TypeGenreOperationService::GOS3_Ajouter: InsererTrie(AProfs, p); break;
            case TypeGenreOperationService::GOS2_Extraire: InsererTrie(extraits, p); break;
            case TypeGenreOperationService::GOS4_Retirer: std::erase(AProfs, p); break;
            }
        }
        // An extraction with no teacher chosen, for instance one by subject only, leaves extraits
        // empty and so empties AProfs.
        if (AAction.GenreOperation == TypeGenreOperationService::GOS2_Extraire)
            std::erase_if(AProfs, [&](uint32_t p) { return !ContientTrie(extraits, p); });
    }

    bool CalculerListe(const std::vector<uint32_t>& ACours)
    {
        for (uint32_t c : ACours) {
            if (Interrompre())
                return false;
            CalculerServicesDuCours(c);
        }
        return true;
    }

    // A resource of the row matches the selection (for removals).
    bool RessourceCorrespond(uint32_t APosition, const TypeSelectionExtractionService& AS) const
    {
        const uint32_t r = M.RessourceDePosition(APosition);
        if (!RessourceExiste(r))
            return false;
        // Teachers, classes and rooms are looked up by their own number. TD, options and groups
        // are matched through the classes they belong to, and match at once when no class is
        // chosen; for a group, one member of a chosen class is enough.
        switch (Ressource(r).Genre) {
        case R::Professeur: return ContientTrie(AS.Tables[SelectionProfesseurs], r);
        case R::Classe: return ContientTrie(AS.Tables[SelectionClasses], r);
        case R::Salle: return ContientTrie(AS.Tables[SelectionSalles], r);
        case R::TD:
        case R::Option: return AS.Tables[SelectionClasses].empty()
                            || ContientTrie(AS.Tables[SelectionClasses],
                                            TRelationRessources::NumeroClasseDeRessource(B, r));
        case R::Groupe: {
            if (AS.Tables[SelectionClasses].empty())
                return true;
            std::vector<uint32_t> membres;
            TRelationRessources::ListeRessourcesDeGenreDeRessource(B, r, R::Classe, 0, membres);
            TRelationRessources::ListeRessourcesDeGenreDeRessource(B, r, R::TD, 0, membres);
            TRelationRessources::ListeRessourcesDeGenreDeRessource(B, r, R::Option, 0, membres);
            return std::any_of(membres.begin(), membres.end(), [&](uint32_t m) {
                return ContientTrie(AS.Tables[SelectionClasses], TRelationRessources::NumeroClasseDeRessource(B, m));
            });
        }
        }
        return false;
    }

    bool LigneCorrespond(const TypeService& ALigne, const TypeSelectionExtractionService& AS) const
    {
        if (ContientTrie(AS.Tables[SelectionMatieres], Cours(ALigne.NoCours).NumeroMatiere))
            return true;
        if (ALigne.RangRelRessPrincipal != 0 && RessourceCorrespond(ALigne.RangRelRessPrincipal, AS))
            return true;
        for (uint32_t p : ALigne.TableRessSecondaire)
            if (RessourceCorrespond(p, AS))
                return true;
        for (uint32_t p : ALigne.TableRessTertiaire)
            if (RessourceCorrespond(p, AS))
                return true;
        return false;
    }

    // Deletes the rows whose course is not in the list. A listed course without rows is not
    // computed, so this can only shrink the table.
    void GarderCours(const std::vector<uint32_t>& ACours)
    {
        const std::set<uint32_t> garder(ACours.begin(), ACours.end());
        for (uint32_t n : M.FTable->LignesParNoCoursDecroissant())
            if (!garder.contains(M.FTable->Get(n).NoCours))
                M.FTable->Detruire(n);
    }

    // Replays one action. The courses are listed and the teachers updated first, then the
    // operation works on the table: replacing starts a new one, adding goes on filling it,
    // extracting and removing only delete rows. The last three need a table to exist, which
    // AppliquerActions sees to.
    bool AppliquerAction(const TypeActionService& AAction, TNumerosServices& AProfs)
    {
        if (Interrompre())
            return false;
        const std::vector<uint32_t> cours = CoursDeLAction(AAction);
        MettreAJourProfesseurs(AAction, AProfs);
        switch (AAction.GenreOperation) {
        case TypeGenreOperationService::GOS1_Remplacer: CreerTable(); return CalculerListe(cours);
        case TypeGenreOperationService::GOS3_Ajouter: return CalculerListe(cours);
        case TypeGenreOperationService::GOS2_Extraire: GarderCours(cours); return true;
        case TypeGenreOperationService::GOS4_Retirer: {
            const std::set<uint32_t> listes(cours.begin(), cours.end());
            for (uint32_t n : M.FTable->LignesParNoCoursDecroissant()) {
                const TypeService& ligne = M.FTable->Get(n);
                // Belonging to a listed course is not enough: a course can have rows of several
                // teachers, and removing one teacher must leave the rows of the others.
                if (listes.contains(ligne.NoCours) && LigneCorrespond(ligne, AAction.TableSelection))
                    M.FTable->Detruire(n);
            }
            return true;
        }
        }
        return true;
    }

    bool AppliquerActions(TNumerosServices& AProfs)
    {
        const std::vector<uint32_t> actions = M.FActions.Numeros();
        // With nothing recorded the table holds all the courses and AProfs stays empty, so no
        // teacher without a course gets a row.
        if (actions.empty())
            return CalculerTousLesCours();
        // Extracting, adding and removing act on an existing table, so one of them in first place
        // starts from all the courses: a lone removal of a teacher then leaves the rows of the
        // others.
        if (M.FActions.Get(actions.front()).GenreOperation != TypeGenreOperationService::GOS1_Remplacer
            && !CalculerTousLesCours())
            return false;
        for (uint32_t n : actions) {
            // A copy: the messages let through may record or forget actions meanwhile.
            const TypeActionService action = M.FActions.Get(n);
            if (!AppliquerAction(action, AProfs))
                return false;
        }
        // Comes last, once the rows are known: with the data filter on, a row stays only if its
        // course belongs to at least one visible resource. A course without any resource therefore
        // goes as well.
        if (P.FiltrageDonneesActif()) {
            std::vector<uint32_t> visibles;
            for (uint32_t r : B.XiRessource()->NumerosArticles())
                if (!X.RessourceVisible || X.RessourceVisible(r)) {
                    const std::vector<uint32_t> c = CoursDeRessource(r);
                    visibles.insert(visibles.end(), c.begin(), c.end());
                }
            GarderCours(visibles);
        }
        return true;
    }

    // ---- mother rows

    // The row of that key, made (with EstExtrait as its level asks) when there is none.
    uint32_t TrouverOuCreer(const TypeService& ACle)
    {
        if (const uint32_t n = M.FTable->Trouver(ACle); n != 0)
            return n;
        TypeService ligne = ACle;
        // Rubric rows show however far the services are folded; the other levels show down to
        // Deploiement.
        ligne.EstExtrait = ACle.NiveauAffichage == NiveauRubrique || ACle.NiveauAffichage <= Deploiement;
        ligne.NombreRubriques = int32_t(Colonnes.size());
        ligne.TabResultatRubrique.assign(Colonnes.size(), {});
        for (size_t i = 0; i < Colonnes.size(); ++i)
            ligne.TabResultatRubrique[i].NomColonne = Colonnes[i].Nom;
        return M.FTable->Creer(std::move(ligne));
    }

    // A key is an ordinary row whose unset fields keep their default, so leaving a field out of it
    // makes rows that differ in that field share one mother.
    static TypeService Cle(uint32_t ARubrique, uint32_t ANiveau)
    {
        TypeService cle;
        cle.RangRubrique = ARubrique;
        cle.NiveauAffichage = ANiveau;
        return cle;
    }

    void Ajouter(uint32_t AMere, const TypeService& ALigne, const TypeDomaine& ASemaines, bool AAvecResultats)
    {
        TypeService& mere = M.FTable->Modifier(AMere);
        mere.DureeEnseignee.Additionner(ALigne.DureeEnseignee, ASemaines);
        mere.DureePonderee.Additionner(ALigne.DureePonderee, ASemaines);
        mere.DureeSurFerie.Additionner(ALigne.DureeSurFerie, ASemaines);
        mere.DureeNonPlaces.Additionner(ALigne.DureeNonPlaces, ASemaines);
        if (AAvecResultats)
            for (size_t i = 0; i < mere.TabResultatRubrique.size() && i < ALigne.TabResultatRubrique.size(); ++i)
                mere.TabResultatRubrique[i].Resultat += ALigne.TabResultatRubrique[i].Resultat;
    }

    // The rubrics of the current family of teachers in which a main resource is filed: how many,
    // and the first of them (0 for a resource filed in none, or not a teacher).
    struct TRubriquesPrincipale
    {
        uint32_t Nombre = 0;
        uint32_t Premiere = 0;
    };
    TRubriquesPrincipale RubriquesDuProf(uint32_t AProf) const
    {
        if (!RessourceExiste(AProf) || Ressource(AProf).Genre != R::Professeur)
            return {};
        const std::vector<uint32_t> r = Rubriques(AProf);
        if (r.size() == 1 && r.front() == 0)
            return {};
        return {uint32_t(r.size()), r.front()};
    }

    struct TTrace
    {
        int64_t Apport = 0;
    };

    // Gives a level 1 row to each selected teacher with a quota, so that teachers without a course
    // appear too. It runs before the course rows are linked; those then find this row by the same
    // key and add their hours to it.
    void AjouterProfesseursExtraits(const TNumerosServices& AProfs, int32_t ANombreRubriques)
    {
        for (uint32_t prof : AProfs) {
            if (!ConsulterProfs || !RessourceExiste(prof) || Ressource(prof).QuotiteService == 0 || !Visible(prof))
                continue;
            const int64_t quota = int64_t(Ressource(prof).QuotiteService) * 36;
            for (uint32_t rubrique : Rubriques(prof)) {
                if (rubrique == 0 && !MontrerSansRubrique)
                    break;
                TypeService ligne = Cle(rubrique, 1);
                ligne.RangRelRessPrincipal = Position(prof);
                ligne.EstExtrait = Deploiement >= 1;
                ligne.ApportDuService = quota;
                ligne.NombreRubriques = ANombreRubriques;
                ligne.TabResultatRubrique.assign(size_t(std::max(ANombreRubriques, 0)), {});
                const uint32_t n = M.FTable->Creer(std::move(ligne));
                if (n == 0)
                    continue;
                const uint32_t rubriqueMere = TrouverOuCreer(Cle(rubrique, NiveauRubrique));
                M.FTable->Modifier(rubriqueMere).ApportDuService += quota;
                M.FTable->Modifier(n).NoServiceMere = rubriqueMere;
            }
        }
    }

    // Builds for each course row the chain course, level 2, level 1, rubric, making a mother the
    // first time its key is met and adding the hours into each level. Then, for teacher services
    // only, sums the rubric rows into FTotaux. The corrections are collected on the way, because
    // once hours are added up in a rubric row a repeated teacher can no longer be told apart.
    void ConstruireServicesMeres(const TNumerosServices& AProfs)
    {
        // Taken before any mother row is made: the list holds the course rows to climb from, and
        // NombreRubriques is read from its first one.
        const std::vector<uint32_t> lignes = M.FTable->LignesParNoCoursDecroissant();
        if (Genre == G::ServiceProf && !P.CalculerServicesDesCoursExtraits())
            AjouterProfesseursExtraits(AProfs, lignes.empty() ? 0 : M.FTable->Get(lignes.front()).NombreRubriques);
        // Keyed by rubric and position; try_emplace keeps the first entry, so a teacher with ten
        // rows in a rubric brings his quota there once.
        std::map<std::pair<uint32_t, uint32_t>, TTrace> traces;
        // The rubrics of each main teacher met, by position; found once a teacher.
        std::map<uint32_t, TRubriquesPrincipale> rubriquesVues;
        int64_t corrEns = 0, corrNonPl = 0, corrPond = 0, corrFer = 0, corrApport = 0;
        // The same, by sub-family column.
        std::vector<int64_t> corrColonnes;
        for (uint32_t n : lignes) {
            // Rows are held by pointer: the reference survives the mother rows made below.
            const TypeService& ligne = M.FTable->Get(n);
            traces.try_emplace({ligne.RangRubrique, ligne.RangRelRessPrincipal},
                               TTrace{ligne.ApportDuService});
            const uint32_t rubrique = TrouverOuCreer(Cle(ligne.RangRubrique, NiveauRubrique));
            Ajouter(rubrique, ligne, ligne.DomaineConcerne, true);
            M.FTable->Modifier(rubrique).ApportDuService = 0;

            TypeService cle1 = Cle(ligne.RangRubrique, 1);
            cle1.RangRelRessPrincipal = ligne.RangRelRessPrincipal;
            const uint32_t niveau1 = TrouverOuCreer(cle1);
            Ajouter(niveau1, ligne, DomainePlein, true);
            M.FTable->Modifier(niveau1).ApportDuService = ligne.ApportDuService;
            M.FTable->Modifier(niveau1).NoServiceMere = rubrique;

            TypeService cle2 = Cle(ligne.RangRubrique, 2);
            cle2.RangRelRessPrincipal = ligne.RangRelRessPrincipal;
            // What separates the level 2 rows: the subject, or the secondary resources, or both
            // for room services.
            const bool parMatiere = Genre == G::ServiceSalle || X.Ordre.A(Genre, 3) == C::Matiere;
            if (parMatiere)
                cle2.RangMatiere = ligne.RangMatiere;
            if (!parMatiere || Genre == G::ServiceSalle)
                cle2.TableRessSecondaire = ligne.TableRessSecondaire;
            const uint32_t niveau2 = TrouverOuCreer(cle2);
            M.FTable->Modifier(niveau2).NoServiceMere = niveau1;
            Ajouter(niveau2, ligne, DomainePlein, true);

            // A teacher filed in k rubrics has each of his rows once under each of them, and his
            // quota traced k times: the totals count every row and the quota once, under his
            // first rubric. Each row is taken off on its own: a course's rows differ in weeks
            // (other classes from week to week, teachers there for some weeks only).
            if (Genre == G::ServiceProf && ligne.RangRelRessPrincipal != 0) {
                auto [vue, premiere] = rubriquesVues.try_emplace(ligne.RangRelRessPrincipal);
                if (premiere)
                    vue->second = RubriquesDuProf(M.RessourceDePosition(ligne.RangRelRessPrincipal));
                const TRubriquesPrincipale& k = vue->second;
                // With two rubrics and a row of 7200 seconds, the rubric rows add up to 14400; the
                // copy outside the first rubric puts 7200 in corrEns, and the total comes back to
                // 7200.
                if (k.Nombre > 1 && ligne.RangRubrique != k.Premiere) {
                    corrEns += ligne.DureeEnseignee.Cumuler(DomainePlein);
                    corrNonPl += ligne.DureeNonPlaces.Cumuler(DomainePlein);
                    corrPond += ligne.DureePonderee.Cumuler(DomainePlein);
                    corrFer += ligne.DureeSurFerie.Cumuler(DomainePlein);
                    if (corrColonnes.size() < ligne.TabResultatRubrique.size())
                        corrColonnes.resize(ligne.TabResultatRubrique.size(), 0);
                    for (size_t i = 0; i < ligne.TabResultatRubrique.size(); ++i)
                        corrColonnes[i] += ligne.TabResultatRubrique[i].Resultat;
                }
                // premiere is true only at the teacher's first row, so his quota is corrected
                // once: with three rubrics it is traced three times and taken off twice.
                if (premiere && k.Nombre > 1)
                    corrApport += int64_t(k.Nombre - 1) * ligne.ApportDuService;
            }
            M.FTable->Modifier(n).NoServiceMere = niveau2;
        }
        // The other genres get no totals: FTotaux keeps the empty values CreerTable gave it.
        if (Genre != G::ServiceProf)
            return;
        // Totals: the shown rubric rows, with the quotas of the teachers traced in each.
        TypeTotauxService& t = M.FTotaux;
        t = {};
        const std::vector<uint32_t> ordre = M.FTable->OrdreAffichage();
        if (!ordre.empty())
            t.NombreRubriquesTotaux = M.FTable->Get(ordre.front()).NombreRubriques;
        t.TabTotauxResultatRubrique.assign(size_t(std::max(t.NombreRubriquesTotaux, 0)), {});
        for (uint32_t n : ordre) {
            // Leaving the loop here counts on OrdreAffichage listing the shown rows before the
            // hidden ones.
            if (!M.FTable->Get(n).EstExtrait)
                break;
            if (M.FTable->Get(n).NiveauAffichage != NiveauRubrique || M.FTable->Get(n).RangRelRessPrincipal != 0)
                continue;
            TypeService& rubrique = M.FTable->Modifier(n);
            for (const auto& [cle, trace] : traces)
                if (cle.first == rubrique.RangRubrique)
                    rubrique.ApportDuService += trace.Apport;
            t.DureeEnsTotale += rubrique.DureeEnseignee.Cumuler(DomainePlein);
            t.DureeNonPlacesTotale += rubrique.DureeNonPlaces.Cumuler(DomainePlein);
            t.DureePondTotale += rubrique.DureePonderee.Cumuler(DomainePlein);
            t.DureeSurFerieTotale += rubrique.DureeSurFerie.Cumuler(DomainePlein);
            t.DureeQuotTotal += rubrique.ApportDuService;
            for (size_t i = 0; i < t.TabTotauxResultatRubrique.size() && i < rubrique.TabResultatRubrique.size(); ++i) {
                t.TabTotauxResultatRubrique[i].NomColonne = rubrique.TabResultatRubrique[i].NomColonne;
                t.TabTotauxResultatRubrique[i].Resultat += rubrique.TabResultatRubrique[i].Resultat;
            }
        }
        // Done after the loop, so the rubric rows keep their full hours and only the totals lose
        // the repeats.
        t.DureeEnsTotale -= corrEns;
        t.DureeNonPlacesTotale -= corrNonPl;
        t.DureePondTotale -= corrPond;
        t.DureeSurFerieTotale -= corrFer;
        t.DureeQuotTotal -= corrApport;
        for (size_t i = 0; i < t.TabTotauxResultatRubrique.size() && i < corrColonnes.size(); ++i)
            t.TabTotauxResultatRubrique[i].Resultat -= int32_t(corrColonnes[i]);
    }

    // The chain for subject services. With the subject shown it runs rubric, subject, main
    // resource within that subject, course; without it, rubric, main resource, main resource with
    // its secondary resources, course. Either way two levels lie between the rubric and the course
    // row. No column results are added and no totals are made.
    void ConstruireServicesMeresMatiere()
    {
        const bool m = AfficherMatiere;
        for (uint32_t n : M.FTable->LignesParNoCoursDecroissant()) {
            const TypeService& ligne = M.FTable->Get(n);
            const uint32_t rubrique = TrouverOuCreer(Cle(ligne.RangRubrique, NiveauRubrique));
            Ajouter(rubrique, ligne, ligne.DomaineConcerne, false);
            uint32_t mere = rubrique;
            if (m) {
                TypeService cle = Cle(ligne.RangRubrique, 1);
                cle.RangMatiere = ligne.RangMatiere;
                const uint32_t niveau1 = TrouverOuCreer(cle);
                Ajouter(niveau1, ligne, ligne.DomaineConcerne, false);
                M.FTable->Modifier(niveau1).NoServiceMere = mere;
                mere = niveau1;
            }
            TypeService cleRessource = Cle(ligne.RangRubrique, m ? 2 : 1);
            cleRessource.RangRelRessPrincipal = ligne.RangRelRessPrincipal;
            if (m)
                cleRessource.RangMatiere = ligne.RangMatiere;
            const uint32_t parRessource = TrouverOuCreer(cleRessource);
            Ajouter(parRessource, ligne, DomainePlein, false);
            M.FTable->Modifier(parRessource).NoServiceMere = mere;
            mere = parRessource;
            if (!m) {
                TypeService cle2 = Cle(ligne.RangRubrique, 2);
                cle2.RangRelRessPrincipal = ligne.RangRelRessPrincipal;
                cle2.TableRessSecondaire = ligne.TableRessSecondaire;
                const uint32_t niveau2 = TrouverOuCreer(cle2);
                Ajouter(niveau2, ligne, DomainePlein, false);
                M.FTable->Modifier(niveau2).NoServiceMere = mere;
                mere = niveau2;
            }
            M.FTable->Modifier(n).NoServiceMere = mere;
        }
    }

public:
    bool FInterrompu = false;

private:
    TModeleServices& M;
    const TContexteServices& X;
    TBaseXiOV& B;
    TParametresUtilisateur& P;
    IProgression* FProgression;
    // RelationsDuCours' last course and its resources.
    mutable uint32_t FCoursDesRelations = 0;
    mutable std::vector<TRelation> FRelationsDuCours;

    G Genre = G::ServiceProf;
    uint32_t PlacesParHeure = 0;
    uint32_t PlacesParJour = 1;
    uint32_t NonPlace = 0;
    TDateTime PremiereDate;
    TDateTime DateDebut;
    TDateTime DateFin;
    TypeDomaine DomaineAffichage;
    bool ConsulterProfs = true;
    bool Filtrage = false;
    bool CompterNonPlaces = false;
    bool CompterFeries = false;
    bool AfficherMatiere = true;
    bool MontrerSansRubrique = true;
    bool SecondairesClasses = true;
    bool ElementClasse = false;
    uint32_t Deploiement = 0;
    R GenrePrincipal = R::Professeur;
    TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Professeurs;
    uint32_t FamilleCourante = 0;
    std::vector<uint32_t> SousFamillesCourantes;
    uint32_t PonderationDefaut = 0;
    std::vector<TColonneRubriqueService> Colonnes;
};

TModeleServices::TModeleServices() = default;
TModeleServices::~TModeleServices() = default;

// Answers true only when the run finished, was not interrupted and nobody asked meanwhile for the
// table to be released; a call made during a run answers false at once.
bool TModeleServices::CalculerServices(const TContexteServices& AContexte)
{
    // The waiting box lets messages through: a refresh they carry must not start a second run
    // over the table being filled.
    if (FCalculEnCours)
        return false;
    FCalculEnCours = true;
    FInterrompu = false;
    bool reussi = false;
    const TTravailProgression travail = [&](IProgression* AProgression) {
        TCalcul calcul(*this, AContexte, AProgression);
        reussi = calcul.Executer();
        FInterrompu = calcul.FInterrompu;
    };
    ExecuterCalculAvecProgression(AContexte.Attente, travail, FCalculEnCours);
    // A release asked for during the run was only noted; it is carried out here, once the run no
    // longer uses the table, and the result is refused.
    if (FLiberationDemandee) {
        LibererTableServices();
        return false;
    }
    return reussi && !FInterrompu;
}

void TModeleServices::LibererTableServices()
{
    // During a run TCalcul still reads and writes the table, so destroying it now would pull it
    // from under the loops; the request is noted and CalculerServices deals with it at the end.
    if (FCalculEnCours) {
        FLiberationDemandee = true;
        return;
    }
    FLiberationDemandee = false;
    FTable.reset();
    FTotaux = {};
}

uint32_t TModeleServices::NombreServicesAffiches() const
{
    return FTable ? FTable->NombreExtraits() : 0;
}

// Makes each row the current one, in display order, and calls AMethode until it answers true; the
// result tells whether it did. The row that was current before is put back at the end.
bool TModeleServices::ParcourirServices(const std::function<bool()>& AMethode)
{
    if (!FTable)
        return false;
    const uint32_t sauve = FTable->NumeroCourant();
    const std::vector<uint32_t> ordre = FTable->OrdreAffichage();
    bool resultat = false;
    for (uint32_t n : ordre) {
        // AMethode may release the table or delete rows, so both are tested again before each
        // call.
        if (!FTable || !FTable->Acceder(n))
            continue;
        if (AMethode()) {
            resultat = true;
            break;
        }
    }
    if (FTable)
        FTable->Acceder(sauve);
    return resultat;
}

void TModeleServices::DeployerJusquAuNiveau(uint32_t ANiveau)
{
    // The level is kept per genre, and even without a table it is recorded for the next run, which
    // reads it as Deploiement.
    NiveauDeploiementServices[size_t(GenreServiceCourant)] = std::min<uint32_t>(ANiveau, NiveauCours);
    if (!FTable)
        return;
    for (uint32_t n : std::vector<uint32_t>(FTable->OrdreAffichage()))
        FTable->Modifier(n).EstExtrait = FTable->Get(n).NiveauAffichage <= ANiveau;
}

uint32_t TModeleServices::RessourceDePosition(uint32_t APosition) const
{
    // Position 0 holds 0 and a position past the end also reads as 0, so callers have a single
    // value to test for no resource.
    return APosition < FRessourcesParPosition.size() ? FRessourcesParPosition[APosition] : 0;
}

uint32_t TModeleServices::PositionDeRessource(uint32_t ARessource) const
{
    return ARessource < FPositionsRessources.size() ? FPositionsRessources[ARessource] : 0;
}

uint32_t TModeleServices::MatiereDeRang(uint32_t ARang) const
{
    return ARang < FMatieresParRang.size() ? FMatieresParRang[ARang] : 0;
}

uint32_t TModeleServices::RangDeMatiere(uint32_t AMatiere) const
{
    return AMatiere < FRangsMatieres.size() ? FRangsMatieres[AMatiere] : 0;
}

// Builds two tables for resources and two for subjects, each pair the inverse of the other, with
// entry 0 kept for none. Subjects 4 "Maths" and 9 "Anglais" give FMatieresParRang {0, 9, 4}, and
// FRangsMatieres has 10 entries with rank 1 at index 9 and rank 2 at index 4.
void TModeleServices::PreparerPositions(TBaseXiOV& ABase)
{
    // Resources by genre, then name; subjects by label: the order of the lists.
    std::vector<uint32_t> ressources = ABase.XiRessource()->NumerosArticles();
    std::vector<std::pair<std::pair<int, QString>, uint32_t>> cles;
    cles.reserve(ressources.size());
    for (uint32_t r : ressources) {
        const TypeRessource& res = Lire(ABase.XiRessource(), r);
        // The number closes the key, so two resources of the same genre and name keep a fixed
        // order from run to run. Case folding keeps capitals from splitting the alphabet.
        cles.push_back({{int(res.Genre), res.Nom.toCaseFolded()}, r});
    }
    std::sort(cles.begin(), cles.end());
    FRessourcesParPosition.assign(1, 0);
    // The largest element of an empty list cannot be read, hence the size of 0;
    // PositionDeRessource then answers 0 through its bound test.
    FPositionsRessources.assign(ressources.empty() ? 0 : size_t(*std::max_element(ressources.begin(), ressources.end())) + 1, 0);
    for (const auto& c : cles) {
        FPositionsRessources[c.second] = uint32_t(FRessourcesParPosition.size());
        FRessourcesParPosition.push_back(c.second);
    }
    std::vector<std::pair<QString, uint32_t>> matieres;
    uint32_t derniereMatiere = 0;
    for (uint32_t m : ABase.XiMatiere()->NumerosArticles()) {
        matieres.push_back({Lire(ABase.XiMatiere(), m).Libelle.toCaseFolded(), m});
        derniereMatiere = std::max(derniereMatiere, m);
    }
    std::sort(matieres.begin(), matieres.end());
    FMatieresParRang.assign(1, 0);
    FRangsMatieres.assign(matieres.empty() ? 0 : size_t(derniereMatiere) + 1, 0);
    for (const auto& m : matieres) {
        FRangsMatieres[m.second] = uint32_t(FMatieresParRang.size());
        FMatieresParRang.push_back(m.second);
    }
}

} // namespace orv
