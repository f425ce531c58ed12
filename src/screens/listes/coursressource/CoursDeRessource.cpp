/*
 * Fills the table of a list's course lines, week by week, for the resources or students asked for.
 * ConstruireCoursDeRessource replaces the table, fixes the period and then runs TConstruction
 * under a waiting box; the period must be set first, because the week computation reads it from
 * the shared data. For each number the construction goes from relations to courses, and
 * AjouterLignesCours turns a course into one line per retained week. TerminerCoursDeRessource
 * comes after the last number, when the week lines are complete. The run moves the base's student
 * and resource cursors and pumps messages, hence the cursor guard and the EnCours flag. The last
 * functions are small calculations on settings and durations.
 */
#include "screens/listes/coursressource/CoursDeRessource.h"

#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/PrecisionsDuCours.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MessagesEnAttente.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/HachageCle.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "screens/listes/coursressource/TotauxCoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <bit>
#include <cmath>
#include <map>
#include <unordered_map>

namespace orv {

namespace {

using R = TypeGenreRessource;
using E = TypeEtatCours;

// For another kind of list DefinirPeriodeCoursDeRessource leaves both dates at zero, and the
// construction then finds no week for any course.
bool ListeOffrantLEcran(TypeGenreListe AGenre)
{
    return AGenre == TypeGenreListe::GL_Professeur || AGenre == TypeGenreListe::GL_Classe ||
           AGenre == TypeGenreListe::GL_Eleve || AGenre == TypeGenreListe::GL_Groupe;
}

// Separates courses whose weeks are settled from those still waiting: AjouterLignesCours takes its
// week set, its number of lines and its dates from this answer.
bool EstPlaceOuImpose(E AEtat)
{
    return AEtat == E::Impose || AEtat == E::Pose;
}

// A week's occurrence of a course in the chronological presentation: the fields of the order
// that finds it (resource, level, date, place, course).
struct TCleOccurrence
{
    // RangRelRessource is deliberately absent: two listed resources under the same Mere rank must
    // produce the same key for their shared occurrence to meet on one line.
    uint32_t Mere = 0, Niveau = 0, Place = 0, Cours = 0;
    // The bits of the date's floating-point value, so that equality and hashing see exactly the
    // same thing.
    uint64_t Date = 0;
    bool operator==(const TCleOccurrence&) const = default;
    size_t Hachage() const { return HacherChamps({Mere, Niveau, Date, Place, Cours}); }
};

TCleOccurrence CleOccurrence(const TypeAffichageCoursDeRessource& A)
{
    // The order compares dates as numbers: 0 and -0 are one date.
    const double date = A.Date.Valeur() == 0 ? 0.0 : A.Date.Valeur();
    return {A.RangRelRessourceMere, A.Niveau, A.Place, A.NoCours, std::bit_cast<uint64_t>(date)};
}

// The ranks kept for a course, a resource, the course's relations meeting a week and a kind of
// precision.
struct TCleRangs
{
    // Relations comes from RelationsDeLaSemaine and stands in for the week, so that weeks served
    // by the same relations share one entry.
    uint32_t Cours = 0, Ressource = 0;
    uint64_t Relations = 0;
    uint8_t Genre = 0;
    bool operator==(const TCleRangs&) const = default;
    size_t Hachage() const { return HacherChamps({Cours, Ressource, Relations, Genre}); }
};

// One construction: the settings read once, the lines of each number's courses made in turn.
class TConstruction
{
public:
    TConstruction(const TContexteCoursDeRessource& AContexte, TXiAffichageCoursDeRessource& ATable,
                  const TDonneesCoursDeRessource& ADonnees, TypeGenreAffichageCoursDeRessource APresentation,
                  uint32_t AProfondeur, TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines)
        : X(AContexte), L(AContexte), B(AContexte.Base), P(AContexte.Parametres), T(ATable), D(ADonnees),
          Presentation(APresentation), Profondeur(AProfondeur), Deploiement(ADeploiement), W(ASemaines)
    {
        const TParametresTemps& temps = *B.ParametresTemps();
        // 0 marks an unusable setting; Secondes tests it and answers 0 instead of dividing by it.
        PlacesParHeure = temps.PlacesParHeureValides() ? temps.PlacesParHeure() : 0;
        NonPlace = temps.NONPLACE();
        PremiereDate = temps.PremiereDate();
        DerniereDate = temps.DerniereDate();
        CompterNonPlaces = P.ComptabiliserCoursNonPlaces();
        CompterFeries = P.ComptabiliserJoursFeries();
        CompterExtraitsSeulement = P.ComptabiliserCoursExtrait();
        // Stays 0 for the other kinds of unfolding, and RangDeploiement reads 0 as no family to
        // search.
        FamilleMatieres = Deploiement == TypeDeploiementCoursDeRessource::FamilleDeMatieres ? L.FamilleMatieresCourante() : 0;
    }

    // False when the waiting box was interrupted.
    bool Executer(const std::vector<uint32_t>& ANumeros, IProgression* AProgression)
    {
        // An interruption is tested before the number's work starts, so the table then holds the
        // week lines of the earlier numbers but has not gone through TerminerCoursDeRessource. An
        // empty list of numbers still reaches it and counts as success.
        for (uint32_t numero : ANumeros) {
            // Messages are handled once per number to keep the interface alive. Handlers run in
            // the middle of the construction here, which is why ConstruireCoursDeRessource refuses
            // a nested call.
            if (X.LaisserPasserMessages)
                X.LaisserPasserMessages();
            else
                TraiterMessagesEnAttente();
            if (AProgression) {
                AProgression->Progresser(1);
                if (AProgression->Interruption())
                    return false;
            }
            if (X.GenreListe == TypeGenreListe::GL_Eleve)
                AjouterCoursEleve(numero);
            else
                AjouterCoursRessource(numero);
        }
        // Must follow the loop, since it works on the lines of all the numbers together;
        // RessourcesLiees tells it that at least one folded class was met.
        TerminerCoursDeRessource(L, T, Presentation, Profondeur, ANumeros, RessourcesLiees);
        return true;
    }

private:
    // ---- resources of the list

    void AjouterCoursRessource(uint32_t ARessource)
    {
        TypeRessource r;
        if (!L.LireRessource(ARessource, r))
            return;
        // The walk of linked resources below starts from the current resource, so the cursor has
        // to stand on the class first.
        B.XiRessource()->_Courant()->Acceder(ARessource);
        ParcourirCours(ARessource);
        // A folded class also carries the courses of its linked resources; their lines are
        // attached to it through the mother rank computed in AjouterLignesCours.
        if (r.Genre == R::Classe && !L.ClasseDeployee(ARessource)) {
            RessourcesLiees = true;
            std::vector<uint32_t> liees;
            // The numbers are gathered first and their courses added afterwards, so that no line
            // is built in the middle of a walk that depends on the cursor.
            TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(B,
                false,
                [&](void*) {
                    liees.push_back(B.XiRessource()->_Courant()->Numero());
                    return false;
                },
                nullptr);
            for (uint32_t liee : liees)
                ParcourirCours(liee);
        }
    }

    // Every course of the resource with a relation in the weeks, once.
    void ParcourirCours(uint32_t ARessource)
    {
        TXiRelationCours* relations = B.XiRelationCours();
        // Remembers just the last course handled: relations giving courses 12, 12, 15 produce the
        // lines of 12 once. This counts on the relations of one course following one another in
        // the list.
        uint32_t precedent = 0;
        for (uint32_t n : relations->NumerosArticlesDeRessourceNumero(ARessource)) {
            TypeRelationCours rc;
            // A relation skipped for having no week in W does not update precedent, so a later
            // relation of the same course that does meet W is still taken.
            if (!relations->TryGet(n, rc) || (rc.DomaineRelation & W).EstVide() || rc.NumeroCours == precedent)
                continue;
            precedent = rc.NumeroCours;
            // A student number of 0 means a listed resource; the full week set then has no effect,
            // as AjouterLignesCours uses it for students alone.
            AjouterLignesCours(rc.NumeroCours, ARessource, 0, DomainePlein);
        }
    }

    // ---- one student

    void AjouterCoursEleve(uint32_t AEleve)
    {
        if (AEleve == 0 || !B.XiEleve()->Existe(AEleve))
            return;
        B.XiEleve()->_Courant()->Acceder(AEleve);
        // Weeks already turned into lines, per course. A student can reach one course through
        // several resources, and a week must be counted once.
        std::map<uint32_t, TypeDomaine> comptees;
        TXiRelationCours* relations = B.XiRelationCours();
        const std::vector<uint32_t> ressources = B.RequetesEleves()->NumerosRessourcesDEleveNumeroDansLeDomaine(AEleve, W);
        // Reset for each student, or one without a class would inherit the class of the student
        // before. The first class found is kept and later serves to rank the subjects.
        ClasseDeLEleve = 0;
        for (uint32_t r : ressources)
            if (L.GenreRessource(r) == R::Classe) {
                ClasseDeLEleve = r;
                break;
            }
        for (uint32_t r : ressources) {
            for (uint32_t n : relations->NumerosArticlesDeRessourceNumero(r)) {
                TypeRelationCours rc;
                if (!relations->TryGet(n, rc))
                    continue;
                // The weeks in which the student attends through this resource, limited to the
                // relation's own weeks and to those requested.
                const TypeDomaine w =
                    B.RequetesElevesCours()->GetDomainePresenceEtudiantDeRessourceDansCours(AEleve, r, rc.NumeroCours) &
                    rc.DomaineRelation & W;
                TypeDomaine& deja = comptees[rc.NumeroCours];
                // If the class brought weeks 3 and 4 and a group now brings 4 and 5, only week 5
                // is passed on, and the set kept becomes 3, 4 and 5.
                const TypeDomaine nouvelles(w.Masquee() & ~deja.Masquee());
                if (nouvelles.EstVide())
                    continue;
                AjouterLignesCours(rc.NumeroCours, r, AEleve, nouvelles);
                deja = TypeDomaine(deja.Masquee() | w.Masquee());
            }
        }
    }

    // ---- lines of one course for one resource

    bool CoursRetenu(const TypeCours& ACours) const
    {
        // Each test drops the course as a whole, before any week is computed.
        if (ACours.ParenteCours == TypeParenteCours::CoursPere)
            return false;
        // An unplaced mobile course is kept only if its potential weeks all lie in the requested
        // ones. With weeks 1 to 10 requested, a potential of 8 to 12 drops it, rather than
        // counting a share of it that could end up elsewhere.
        if (ACours.Place >= NonPlace && ACours.CoursMobile && (ACours.DomainePotentiel.Masquee() & ~W.Masquee()) != 0)
            return false;
        if (CompterExtraitsSeulement && !ACours.EstExtrait)
            return false;
        if (!CompterNonPlaces && (ACours.Etat == E::EnEchec || ACours.Etat == E::APoser))
            return false;
        return true;
    }

    // Weeks count from 1: days 0 to 6 after the first date give 1, day 7 gives 2. A date before
    // the first one gives 0, which SemainesEntre raises to 1 for a start.
    uint32_t SemaineDeDate(TDateTime ADate) const
    {
        const double jours = std::trunc(ADate.Valeur() - PremiereDate.Valeur());
        return uint32_t(std::max(0.0, std::floor(jours / 7.0) + 1));
    }

    TypeDomaine SemainesEntre(TDateTime ADebut, TDateTime AFin) const
    {
        TypeDomaine d;
        // Whole days are compared, so times within one day do not matter; a start after the end
        // gives no week. SemainesDeLaPeriode relies on this when its two adjustments cross.
        if (std::floor(ADebut.Valeur()) > std::floor(AFin.Valeur()))
            return d;
        d.AjouterIntervalle(std::max<uint32_t>(SemaineDeDate(ADebut), 1), std::min<uint32_t>(SemaineDeDate(AFin), 52));
        return d;
    }

    // The weeks of the period for the course: a placed course's day before the period's first
    // day moves the start to the next week, after its last day the end to the week before.
    TypeDomaine SemainesDeLaPeriode(const TypeCours& ACours, TypeJourOV AJour) const
    {
        // Two zero dates are the sign of no period, as left by DefinirPeriodeCoursDeRessource.
        if (D.DateDebut.Valeur() == 0 && D.DateFin.Valeur() == 0)
            return DomaineVide;
        TDateTime debut = D.DateDebut;
        TDateTime fin = D.DateFin;
        // An unplaced course has no day to compare and keeps the period as it is. For a period
        // from Wednesday of week 10 to Wednesday of week 12, a course placed on Monday gets weeks
        // 11 and 12, and one placed on Friday gets weeks 10 and 11.
        if (ACours.Place < NonPlace) {
            const TJoursOuvres& ouvres = B.ParametresTemps()->JoursOuvres();
            if (AJour < TJourOV::JourOVDuJourDeDate(debut))
                debut = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(ouvres.RecupererLePremierJourOuvre(),
                                                                    TDateTime(debut.Valeur() + 7));
            if (TJourOV::JourOVDuJourDeDate(fin) < AJour)
                fin = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(ouvres.RecupererLeDernierJourOuvre(),
                                                                  TDateTime(fin.Valeur() - 7));
        }
        return SemainesEntre(debut, fin);
    }

    // A resource may have several relations with the same course, each for its own weeks, so their
    // sets are united. The pair's two numbers are the search key of the index.
    TypeDomaine SemainesRelation(uint32_t ARessource, uint32_t ACours) const
    {
        TypeRelationCours masque;
        masque.NumeroRessource = ARessource;
        masque.NumeroCours = ACours;
        TXiRelationCours* relations = B.XiRelationCours();
        uint64_t semaines = 0;
        for (uint32_t n : relations->FIndexParRessourceEtCours->TrouverNumeros(masque)) {
            TypeRelationCours rc;
            if (relations->TryGet(n, rc))
                semaines |= rc.DomaineRelation.Masquee();
        }
        return TypeDomaine(semaines);
    }

    // The course's duration is a number of places: 3 places at 2 per hour give 3 * 3600 / 2 = 5400
    // seconds. The product is made in 64 bits so that it cannot overflow before the division.
    int32_t Secondes(const TypeCours& ACours) const
    {
        return PlacesParHeure == 0 ? 0 : int32_t(int64_t(ACours.Duree) * 3600 / PlacesParHeure);
    }

    // A course without a weighting, or whose weighting cannot be read, takes the unit value and
    // keeps its seconds unchanged. A value of one and a half units turns 3600 into 5400; the
    // division drops any fraction of a second.
    int32_t Ponderee(const TypeCours& ACours, int32_t ASecondes) const
    {
        TypePonderation p;
        const int64_t valeur = ACours.NumeroPonderation != 0 && B.XiPonderation()->TryGet(ACours.NumeroPonderation, p)
                                   ? int64_t(p.Valeur)
                                   : int64_t(ValeurPonderationUnite);
        return int32_t(int64_t(ASecondes) * valeur / int64_t(ValeurPonderationUnite));
    }

    // The rank comes from the course type or from the subject's first rubric in the chosen family,
    // according to the unfolding. With no family, subject or rubric it is 0, and such lines come
    // first in that field.
    uint32_t RangDeploiement(const TypeCours& ACours) const
    {
        if (Deploiement == TypeDeploiementCoursDeRessource::TypologieDeCours)
            return L.RangType(ACours.NumeroTypologie);
        if (FamilleMatieres == 0 || ACours.NumeroMatiere == 0)
            return 0;
        TNumerosSousFamilles rubriques;
        ListerSousFamillesDeRessource(B, FamilleMatieres, ACours.NumeroMatiere, TypeGenreFamilles::GF_Matieres, rubriques);
        return rubriques.empty() ? 0 : L.RangRubrique(rubriques.front());
    }

    // Which of the course's relations meet the week, bit i for its i-th relation (the week
    // itself above bit 63 for a course of more than 63 relations). The course's resources in a
    // week are those of the relations meeting it, so the weeks of one answer share their ranks.
    uint64_t RelationsDeLaSemaine(uint32_t ACours, uint32_t ASemaine)
    {
        // The week sets of a course's relations are read once and kept; the bit positions used
        // below follow their order in this list.
        auto domaines = FDomainesRelations.find(ACours);
        if (domaines == FDomainesRelations.end()) {
            std::vector<TypeDomaine> d;
            TXiRelationCours* relations = B.XiRelationCours();
            for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ACours)) {
                TypeRelationCours rc;
                if (relations->TryGet(n, rc))
                    d.push_back(rc.DomaineRelation);
            }
            domaines = FDomainesRelations.emplace(ACours, std::move(d)).first;
        }
        const std::vector<TypeDomaine>& d = domaines->second;
        // Up to 63 relations use bits 0 to 62, so bit 63 can mark the other form without a clash.
        // In that form each week has its own key: sharing between weeks is lost, but the ranks
        // stay right.
        if (d.size() > 63)
            return (uint64_t(1) << 63) | ASemaine;
        TypeDomaine semaine;
        semaine.Ajouter(ASemaine);
        // With relation 0 on weeks 1 to 10 and relation 1 on weeks 5 to 8, week 3 gives 1, week 6
        // gives 3 and week 9 gives 1 again, so weeks 3 and 9 share their ranks.
        uint64_t r = 0;
        for (size_t i = 0; i < d.size(); ++i)
            if ((d[i].Masquee() & semaine.Masquee()) != 0)
                r |= uint64_t(1) << i;
        return r;
    }

    // The ranks of the course's resources of that kind in that week, as the resource sees them.
    // Kept for the construction: the weeks of a course ask the same ones again and again, so do
    // the students of a promotion, and the base does not change while the table is built.
    void Rangs(TypeGenrePrecision AGenre, uint32_t ACours, uint32_t ASemaine, uint32_t ARessource,
               TypeTableauIndices& ARangs)
    {
        // The resource is part of the key because the precisions are asked from its point of view:
        // the same course may give other ranks to another resource.
        const TCleRangs cle{ACours, ARessource, RelationsDeLaSemaine(ACours, ASemaine), uint8_t(AGenre)};
        const auto connu = FRangsConnus.find(cle);
        if (connu != FRangsConnus.end()) {
            ARangs = connu->second;
            return;
        }
        RangsDesPrecisions(AGenre, ACours, ASemaine, ARessource, ARangs);
        FRangsConnus.emplace(cle, ARangs);
    }

    void RangsDesPrecisions(TypeGenrePrecision AGenre, uint32_t ACours, uint32_t ASemaine, uint32_t ARessource,
                            TypeTableauIndices& ARangs) const
    {
        std::vector<uint32_t> ressources;
        TypeDomaine semaine;
        semaine.Ajouter(ASemaine);
        TPrecisionsDuCours::ChercherPrecisionsDuCours(B, AGenre, ACours, ressources, semaine, ARessource);
        // The caller passes the same arrays from week to week, so the former week's ranks must be
        // cleared. A resource of rank 0 has no place in the order and is left out.
        ReinitialiserTableauIndices(ARangs);
        for (uint32_t r : ressources)
            if (const uint32_t rang = L.RangRessource(r))
                AjouterDansTableauIndices(rang, ARangs);
    }

    void AjouterLignesCours(uint32_t ACours, uint32_t ARessource, uint32_t AEleve, const TypeDomaine& ASemainesEleve)
    {
        TypeCours c;
        TypeRessource r;
        if (!B.XiCours()->TryGet(ACours, c) || !L.LireRessource(ARessource, r) || !CoursRetenu(c))
            return;

        // One line serves the whole course: what is set before the loop holds for all its weeks,
        // and the loop changes only the date and the rank arrays.
        TypeAffichageCoursDeRessource ligne;
        ligne.Niveau = NiveauCoursDeRessourceSemaine;
        ligne.Etat = c.Etat;
        uint32_t relation = 0;
        // In a class list, a part or an option is ranked through its relation as a part, and its
        // own setting decides whether it counts in the hours.
        if (X.GenreListe == TypeGenreListe::GL_Classe && (r.Genre == R::TD || r.Genre == R::Option)) {
            relation = L.RelationDePartie(ARessource);
            ligne.HorsDecompteHoraire = r.HorsEnseignement;
        } else {
            relation = L.RelationPropre(ARessource);
        }
        ligne.RangRelRessource = AEleve != 0 ? L.RangEleve(AEleve) : L.RangRelation(relation);
        // A student is their own mother line. A listed resource may hang under another one, such
        // as a folded class for its parts.
        ligne.RangRelRessourceMere = AEleve != 0 ? ligne.RangRelRessource
                                                 : L.RangRelRessourceMere(ARessource, ligne.RangRelRessource);
        // The other resources shown are the classes for a teacher in the teachers' list, and the
        // teachers in the remaining cases.
        const TypeGenrePrecision precision =
            X.GenreListe == TypeGenreListe::GL_Professeur && r.Genre == R::Professeur ? TypeGenrePrecision::PrecisionClasse
                                                                                      : TypeGenrePrecision::PrecisionProf;
        // A student has no relation rank suited to subjects, so the rank of the class found by
        // AjouterCoursEleve is used.
        const uint32_t rangRelationMatiere =
            AEleve != 0 ? L.RangRelation(L.RelationPropre(ClasseDeLEleve)) : ligne.RangRelRessource;
        ligne.RangMatiere = L.RangMatiereDeRessource(L.RangMatiere(c.NumeroMatiere), rangRelationMatiere);
        ligne.RangDeploiement2 = RangDeploiement(c);

        const bool place = c.Place < NonPlace;
        // With 10 places a day, place 23 falls on grid day 2, which is then converted to a working
        // day. The lower bound of 1 avoids a division by zero, and the 0 of an unplaced course is
        // a filler that must not be read as a day.
        const TypeJourOV jour = place ? B.ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(
                                            int32_t(c.Place / std::max<uint32_t>(B.ParametresTemps()->PlacesParJour(), 1)))
                                      : TypeJourOV(0);
        // A week must belong to the period, to the request, to the relation and to the course
        // itself, through its settled weeks if it is placed or imposed and its potential ones
        // otherwise.
        TypeDomaine semaines = SemainesDeLaPeriode(c, jour) & W & SemainesRelation(ARessource, ACours) &
                               (EstPlaceOuImpose(c.Etat) ? c.DomaineCours : c.DomainePotentiel);
        if (AEleve != 0)
            semaines = semaines & ASemainesEleve;
        // Public holidays are removed for placed courses alone, since the removal needs a real
        // day.
        if (place && !CompterFeries && !semaines.EstVide())
            semaines = TypeDomaine(semaines.Masquee() & ~DomaineFerieDuJour(B, jour, semaines, PremiereDate).Masquee());
        // This exit also protects the loop below, which would never end if lines were due and no
        // week could take them.
        if (semaines.EstVide())
            return;

        ligne.Duree = Secondes(c);
        ligne.DureePonderee = Ponderee(c, ligne.Duree);
        // A week line is within the display depth only when the depth reaches level 4.
        ligne.EstExtrait = NiveauCoursDeRessourceSemaine <= Profondeur;
        ligne.NoCours = ACours;
        ligne.Place = c.Place;
        const uint32_t nombreSemaines = semaines.NombreSemaines();
        // A settled course gets one line per week left. A superposable one gets its full number of
        // weeks even when fewer are available, and any other one is capped by the weeks available.
        const uint32_t n = EstPlaceOuImpose(c.Etat)                                 ? nombreSemaines
                           : c.Fractionnement == TypeGenreFractionnement::Superposable ? c.NombreSemaines
                                                                                      : std::min(c.NombreSemaines, nombreSemaines);
        uint32_t faites = 0;
        // Further passes serve superposable courses: 5 weeks due with only weeks 3 and 4 free give
        // 3, 4, then 3, 4, then 3.
        for (uint32_t passe = 0; faites < n; ++passe) {
            for (uint32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee && faites < n; ++semaine) {
                if (((semaines.Masquee() >> semaine) & 1u) == 0)
                    continue;
                // An unplaced mobile course gets an artificial date beyond the year's last one,
                // which sorts it after the dated lines, by week and then by pass: week 3 in pass 2
                // is the last date plus 3002 days. The pass also keeps apart two lines of the same
                // week. Any other unplaced course takes the last working day of its week.
                if (EstPlaceOuImpose(c.Etat))
                    ligne.Date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(semaine), PremiereDate);
                else if (c.CoursMobile)
                    ligne.Date = TDateTime(DerniereDate.Valeur() + double(semaine) * 1000 + passe);
                else
                    ligne.Date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(
                        B.ParametresTemps()->JoursOuvres().RecupererLeDernierJourOuvre(), int32_t(semaine), PremiereDate);
                // Asked again for each week, because teachers, classes and rooms may change from
                // one week to another.
                Rangs(precision, ACours, semaine, ARessource, ligne.TableauRessources);
                Rangs(TypeGenrePrecision::PrecisionSalle, ACours, semaine, ARessource, ligne.TableauSalles);
                ReinitialiserTableauIndices(ligne.TabRangRelRessource);
                AjouterDansTableauIndices(ligne.RangRelRessource, ligne.TabRangRelRessource);
                Enregistrer(ligne);
                ++faites;
            }
        }
    }

    // In the chronological presentation an occurrence reached through several listed resources
    // is one line: it is found among the lines made here by its key (the table is new and only
    // this construction fills it), at one lookup instead of a search in the occurrences' order,
    // which placed there the line made just before at every line.
    void Enregistrer(TypeAffichageCoursDeRessource& ALigne)
    {
        const bool chronologique = Presentation == TypeGenreAffichageCoursDeRessource::OrdreChronologique;
        if (chronologique) {
            if (const auto o = FOccurrences.find(CleOccurrence(ALigne)); o != FOccurrences.end()) {
                // The occurrence already has its line, so the rank is added to a copy, and the
                // copy is written back if the array changed. No second line is made, and the
                // duration is therefore not counted twice.
                TypeAffichageCoursDeRessource trouvee = T.Get(o->second);
                if (AjouterDansTableauIndices(ALigne.RangRelRessource, trouvee.TabRangRelRessource))
                    T.ModifierArticle(o->second, trouvee);
                return;
            }
        }
        TypeTableauIndices ensemble;
        // Must be computed before the line is created, because several of the table's orders sort
        // on this rank.
        ALigne.RangResourceSecond = L.CalculerRangRessourceSecondaire(ALigne, ensemble);
        const uint32_t n = T.CreerArticle(ALigne);
        // A creation that returns 0 is not remembered, so the map holds only numbers that can be
        // read back.
        if (chronologique && n != 0)
            FOccurrences.emplace(CleOccurrence(ALigne), n);
    }

    // The references are borrowed: the context, the table and the shared data must outlive the
    // construction, which is a local of the job that runs it.
    const TContexteCoursDeRessource& X;
    const TLecteurCoursDeRessource L;
    TBaseXiOV& B;
    const TParametresUtilisateur& P;
    TXiAffichageCoursDeRessource& T;
    const TDonneesCoursDeRessource& D;
    const TypeGenreAffichageCoursDeRessource Presentation;
    const uint32_t Profondeur;
    const TypeDeploiementCoursDeRessource Deploiement;
    const TypeDomaine W;
    uint32_t PlacesParHeure = 0;
    uint32_t NonPlace = 0;
    TDateTime PremiereDate;
    TDateTime DerniereDate;
    bool CompterNonPlaces = false;
    bool CompterFeries = false;
    bool CompterExtraitsSeulement = false;
    uint32_t FamilleMatieres = 0;
    uint32_t ClasseDeLEleve = 0;
    bool RessourcesLiees = false;
    // These maps are valid for one construction. They are never refreshed, so keeping the object
    // across a change of the base would serve outdated ranks.
    std::unordered_map<TCleRangs, TypeTableauIndices, THachageCle> FRangsConnus;
    std::unordered_map<uint32_t, std::vector<TypeDomaine>> FDomainesRelations;
    std::unordered_map<TCleOccurrence, uint32_t, THachageCle> FOccurrences;
};

} // namespace

// ---- state

TDonneesCoursDeRessource::TDonneesCoursDeRessource() = default;
TDonneesCoursDeRessource::~TDonneesCoursDeRessource() = default;

// ---- construction

void LibererCoursDeRessource(TDonneesCoursDeRessource& ADonnees)
{
    // Line pointers and indexes obtained from the table become invalid here.
    ADonnees.Table.reset();
}

void CreerCoursDeRessource(TDonneesCoursDeRessource& ADonnees)
{
    // The old table is freed before the new one is made, so the two never take up memory together.
    LibererCoursDeRessource(ADonnees);
    ADonnees.Table = FairePossede<TXiAffichageCoursDeRessource>();
}

void DefinirPeriodeCoursDeRessource(TDonneesCoursDeRessource& ADonnees, const TContexteCoursDeRessource& AContexte,
                                    const TypeDomaine& ASemaines, TDateTime ADateDebut, TDateTime ADateFin)
{
    TDonneesCoursDeRessource& d = ADonnees;
    // Zero dates are how the absence of a period reaches the construction.
    if (!ListeOffrantLEcran(AContexte.GenreListe) || ASemaines.EstVide()) {
        d.DateDebut = TDateTime();
        d.DateFin = TDateTime();
        return;
    }
    const TParametresTemps& temps = *AContexte.Base.ParametresTemps();
    const double premiere = temps.PremiereDate().Valeur();
    const auto semaine = [&](TDateTime ADate) { return int64_t(std::trunc(ADate.Valeur() - premiere)) / 7 + 1; };
    const uint32_t premiereSemaine = ASemaines.PremiereSemaine();
    const uint32_t derniereSemaine = ASemaines.DerniereSemaine();
    // A date already in the right week is kept with its day; otherwise it is replaced. A first
    // week of 3 starts at the first date plus 14 days, and a last week of 5 with 5 working days
    // ends at plus 28 + 5 - 1 = 32 days.
    if (semaine(ADateDebut) != int64_t(premiereSemaine))
        ADateDebut = TDateTime(premiere + double(premiereSemaine - 1) * 7);
    if (semaine(ADateFin) != int64_t(derniereSemaine))
        ADateFin = TDateTime(premiere + double(derniereSemaine - 1) * 7 + temps.JoursOuvres().Count() - 1);
    d.DateDebut = ADateDebut;
    d.DateFin = ADateFin;
}

bool ConstruireCoursDeRessource(TDonneesCoursDeRessource& ADonnees, const TContexteCoursDeRessource& AContexte,
                                const std::vector<uint32_t>& ANumeros,
                                TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                                TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                                TDateTime ADateDebut, TDateTime ADateFin)
{
    // The waiting box lets messages through: a refresh they carry must not rebuild the table
    // being filled.
    if (ADonnees.EnCours)
        return false;
    TDonneesCoursDeRessource& donnees = ADonnees;
    ADonnees.EnCours = true;
    // Clears the flag on every way out, exceptions included; a flag left set would block all later
    // constructions.
    struct TFinConstruction
    {
        bool& EnCours;
        ~TFinConstruction() { EnCours = false; }
    } fin{ADonnees.EnCours};

    CreerCoursDeRessource(ADonnees);
    DefinirPeriodeCoursDeRessource(ADonnees, AContexte, ASemaines, ADateDebut, ADateFin);
    TBaseXiOV& base = AContexte.Base;
    // The construction moves these two cursors with Acceder, so both are handed to the guard
    // before it starts.
    TGardeCurseur garde{base.XiEleve()->_Courant(), base.XiRessource()->_Courant()};
    // Remains false unless the job runs to its end. After an interruption the table exists but is
    // incomplete, so a caller has to look at the result before using it.
    bool reussi = false;
    // The job captures locals by reference and must therefore finish before this function returns,
    // including when the context's own Attente runs it. The progression may be null.
    const TTravailProgression travail = [&](IProgression* AProgression) {
        if (AProgression) {
            AProgression->SetOptions(SXPOAvecInterruption | SXPOInfinie);
            AProgression->SetChangeTitre(Txt_(u"SupAffCoursDeRessourceConstructionEnCours"));
        }
        TConstruction construction(AContexte, *donnees.Table, donnees, APresentation, AProfondeur, ADeploiement,
                                   ASemaines);
        reussi = construction.Executer(ANumeros, AProgression);
    };
    if (AContexte.Attente)
        AContexte.Attente(travail);
    else
        ExecuterAvecProgression(travail);
    return reussi;
}

// ---- shared routines

bool RessourcesAvantMatiereCoursDeRessource(const TParametresUtilisateur& AParametres, TypeGenreListe AGenre)
{
    // The curriculum column of a class list keeps the subject first, whatever the user's setting
    // says.
    const bool cursusDeClasse =
        AGenre == TypeGenreListe::GL_Classe
        && AParametres.ChoixColonneAffCoursDeRessource().Contient(TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus);
    return AParametres.CoursDeRessColRessSecondAvantMatiere()
           && AParametres.GenreAffichageCoursDeRessource() == TypeGenreAffichageCoursDeRessource::CumulRessource
           && AParametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours && !cursusDeClasse;
}

// Without a reference duration there is no gap to show: 7200 against 5400 gives 1800, but 7200
// against 0 gives 0, not 7200.
int32_t EcartDuree(int32_t A, int32_t C)
{
    return C != 0 ? A - C : 0;
}

// Classes, parts and options are the kinds looked up in the curriculum; another kind, number 0 or
// an unreadable resource gives 0, which EcartDuree then treats as no reference.
int32_t DureeCursusMatiereDeTypeDeRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMatiere, uint32_t AType)
{
    TypeRessource r;
    if (ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r) ||
        (r.Genre != R::Classe && r.Genre != R::TD && r.Genre != R::Option))
        return 0;
    return ABase.RequetesCursus()->DureeMatiereDeTypeDansCursusDeRessource(ARessource, AMatiere, AType);
}

// Number 0 and a resource that cannot be read both give 0, the same answer as a resource with no
// service set.
int32_t DureeServiceRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    return ARessource != 0 && ABase.XiRessource()->TryGet(ARessource, r) ? r.QuotiteService * 36 : 0;
}

} // namespace orv
