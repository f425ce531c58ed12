/*
 * Builds one row per resource holding weekly values, then answers queries on that table until it
 * is replaced or released. CalculerOccupation resets the state and hands its work to
 * ExecuterCalculAvecProgression; there TCalcul lists the resources, adds up the courses week by
 * week, has TTraiterCalculTotal finish the rows and adds the resources without a course, after
 * which the weekly totals are summed. Many of the business functions called here work on the
 * current record of the base's cursors, so a cursor must be positioned before such a call, and
 * TGardeCurseur is held around the walks that move it. Three flags govern a run: computing,
 * interrupted, and release requested meanwhile.
 */
#include "screens/occupation/calcul/ModeleOccupation.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/partitions/PartitionRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"
#include "screens/occupation/calcul/TraiterCalculTotal.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// A room record standing for several rooms: NombreSalles 3 makes a group, while 1 or 0 is handled
// as a plain room. A group's cells hold a number of rooms instead of minutes, so the two kinds
// must not be added together.
bool EstGroupeDeSalles(const TypeRessource& ARessource)
{
    return ARessource.Genre == G::Salle && ARessource.NombreSalles > 1;
}

// Lets the functions that take a domain be asked about one week at a time, so that each answer
// lands in its own weekly cell.
TypeDomaine UneSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

TReglagesOccupation ReglagesOccupationUtilisateur(const TParametresUtilisateur& AParametres)
{
    TReglagesOccupation r;
    r.Domaine = AParametres.DomaineAffichage();
    r.EnTaux = AParametres.OccupationAffichageEnTaux();
    r.DureeBrute = AParametres.OccupationDureeBrute();
    r.CompterCoursExtrait = AParametres.OccupationCompterCoursExtrait();
    return r;
}

// One computation: fills the model's new table from the open base.
class TModeleOccupation::TCalcul
{
public:
    // Keeps references to the model, the context and the base's settings, so it must not outlive
    // the call it serves; CalculerOccupation creates it as a local of its work.
    TCalcul(TModeleOccupation& AModele, const TContexteOccupation& AContexte, IProgression* AProgression)
        : M(AModele), X(AContexte), B(AModele.FBase), FProgression(AProgression), R(AContexte.Reglages),
          FParametres(ParametresOccupation(AModele.FBase))
    {
    }

    // The order of the steps matters. The list comes first because it filters the resources met in
    // the courses, and the rows without a course come after the totals so that TTraiterCalculTotal
    // does not process them.
    void Executer()
    {
        const G genre = M.GenreRessource();
        // The walks below move these four cursors; the guard covers the early returns as well as
        // the normal end.
        TGardeCurseur garde{B.XiCours()->_Courant(), B.XiRessource()->_Courant(), B.XiRelationRessources()->_Courant(),
                            B.XiRelationCours()->_Courant()};
        ListerRessources(genre);
        // 1-2: the courses, each through the resources of the list it uses.
        for (uint32_t c : B.XiCours()->NumerosArticles()) {
            // TraiterCours sets the flag, so the loop ends at the next course and the rows already
            // made stay in the table.
            if (FInterrompu)
                break;
            TraiterCours(c, genre);
        }
        // 3: rates and totals of the rows.
        TAffichageOccupation& table = *M.FAffichage;
        if (!FInterrompu && !R.Domaine.EstVide()) {
            if (Interrompre())
                return;
            // The totals step polls through the same Interrompre as the courses, so an
            // interruption there also sets FInterrompu, which is tested after the loop.
            TTraiterCalculTotal calcul(B, R.Domaine, ParametresOccupation(B).FOccupationTotale, R.EnTaux,
                                       genre == G::Salle, [this] { return Interrompre(); });
            for (TypeAffOccupation& ligne : table.Lignes())
                if (calcul.TraiterArticle(ligne))
                    break;
        }
        // An interrupted run stops before the next step, so resources without a course then have
        // no row at all.
        if (FInterrompu)
            return;
        // 4: the resources of the list without course.
        for (uint32_t r : M.FRessources) {
            if (table.GetArticleDeNumeroRessource(r))
                continue;
            TypeAffOccupation& ligne = NouvelleLigne(r);
            // -1 sets a resource without a course apart from one whose value is really 0.
            ligne.Total = -1;
            const TypeRessource& ressource = B.XiRessource()->Get(r);
            // A group can have rooms in use although no course produced its row, so its weeks are
            // still asked for. Its period value is the highest week, not a sum: weeks of 2, 5 and
            // 3 rooms give 5.
            if (EstGroupeDeSalles(ressource)) {
                int32_t plus = 0;
                PourChaqueSemaineDe(R.Domaine, [&](uint32_t s) {
                    ligne.TauxOccupation[s] = VolumeRessourceSemaine(B, FParametres, s, r);
                    plus = std::max(plus, ligne.TauxOccupation[s]);
                });
                ligne.Total = plus;
            }
        }
        // Without a week there is nothing to show, also for the resources met in a course.
        if (R.Domaine.EstVide())
            for (TypeAffOccupation& ligne : table.Lignes())
                ligne.Total = -1;
    }

    bool FInterrompu = false;

private:
    // The visible and extracted resources of the list, in list order (a class with its parts).
    void ListerRessources(G AGenre)
    {
        M.FRessources.clear();
        std::set<uint32_t> vus;
        // Several relations may lead to the same resource. The set lets just the first one
        // through, so FRessources keeps the order of the walk without duplicates; number 0 is
        // skipped, and answering false continues the walk.
        ParcourirRessourcesDeGenre(
            B, 2, AGenre,
            [&](void*) {
                const uint32_t r = B.XiRelationRessources()->_Courant()->Contenu.NumeroRessource2;
                if (r != 0 && vus.insert(r).second)
                    M.FRessources.push_back(r);
                return false;
            },
            nullptr, true);
        FListe = vus;
    }

    // Once an interruption is seen it is remembered and the progress box is not asked again, so
    // nested loops can all unwind on the same answer.
    bool Interrompre()
    {
        if (FInterrompu)
            return true;
        if (EtapeCalculInterrompue(X.LaisserPasserMessages, FProgression))
            FInterrompu = true;
        return FInterrompu;
    }

    void TraiterCours(uint32_t ACours, G AGenre)
    {
        TypeCours cours;
        if (!B.XiCours()->TryGet(ACours, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
            return;
        if (R.CompterCoursExtrait && !cours.EstExtrait)
            return;
        // The walk over the resources and the volume calculation both work on the current course,
        // so the cursor has to stand on it before they are called.
        if (!B.XiCours()->_Courant()->Acceder(ACours))
            return;
        // Messages pass once a course, not at each of its resources.
        if (Interrompre())
            return;
        // The walk takes one genre at a time, so a class list needs two more walks for its parts.
        // A course attached to a part feeds the part's own row, not that of the class.
        std::vector<G> genres{AGenre};
        if (AGenre == G::Classe)
            genres.insert(genres.end(), {G::TD, G::Option});
        for (G g : genres) {
            ParcourirRessourcesDuCoursCourantDeGenre(
                B, g, [this, &cours](void*) { return AjouterOccupationRessourceDuCours(cours); }, nullptr, R.Domaine,
                true);
            if (FInterrompu)
                return;
        }
    }

    // The current course and resource; true stops the walk.
    bool AjouterOccupationRessourceDuCours(const TypeCours& ACours)
    {
        if (FInterrompu)
            return true;
        const uint32_t r = B.XiRessource()->_Courant()->Numero();
        // A course can also use resources that are hidden or not extracted; they get no row and
        // the walk goes on.
        if (!FListe.count(r))
            return false;
        const TypeDomaine relation = B.XiRelationCours()->_Courant()->Contenu.DomaineRelation;
        const uint32_t cours = B.XiCours()->_Courant()->Numero();
        TAffichageOccupation& table = *M.FAffichage;
        TypeAffOccupation* existante = table.GetArticleDeNumeroRessource(r);
        const TypeRessource ressource = B.XiRessource()->_Courant()->Contenu;
        const bool groupe = EstGroupeDeSalles(ressource);
        if (existante && groupe) {
            // The group's rooms in use were counted with its row, over all its bookings; each
            // course booking it is still one behind its cells, which the course detail lists.
            existante->NumerosCours.insert(cours);
            return false;
        }
        TypeAffOccupation& ligne = existante ? *existante : NouvelleLigne(r);
        if (groupe) {
            // A room group counts once, over the whole period: its rooms in use at once.
            PourChaqueSemaineDe(R.Domaine,
                                [&](uint32_t s) { ligne.TauxOccupation[s] += VolumeRessourceSemaine(B, FParametres, s, r); });
        } else {
            // Only weeks common to all three domains count: with weeks 1 to 10 displayed, a
            // relation over 5 to 20 and a potential domain of 8 to 30, the course adds to weeks 8,
            // 9 and 10.
            const TypeDomaine semaines = R.Domaine & relation & ACours.DomainePotentiel;
            PourChaqueSemaineDe(semaines,
                                [&](uint32_t s) {
                                    // Added, not assigned, because several courses may fall in the
                                    // same week of the row.
                                    ligne.TauxOccupation[s] += VolumeCoursCourantSurDomaine(
                                        B, FParametres, UneSemaine(s), FParametres.FOccupationCompterCoursNonPlaces, true);
                                });
        }
        // Done even when no week was left to add: the row then exists with this course behind it,
        // and the last step of Executer does not treat the resource as one without a course.
        ligne.NumerosCours.insert(cours);
        return false;
    }

    // Links the row to its mother and sets its sort texts. For a part 30 of class 12, the Promo
    // texts come from 12 and the TD texts from 30; for class 12 itself the Promo texts are its own
    // and the TD texts stay empty. Both rows thus share the same Promo texts.
    TypeAffOccupation& NouvelleLigne(uint32_t ARessource)
    {
        TypeAffOccupation& ligne = M.FAffichage->Ajouter(ARessource);
        const uint32_t mere = B.RequetesRessources()->NumeroMere(ARessource);
        ligne.NumeroRessourceMere = mere != 0 ? mere : ARessource;
        const std::pair<QString, QString> propres = Libelles(ARessource);
        if (ligne.NumeroRessourceMere != ARessource) {
            const std::pair<QString, QString> deMere = Libelles(ligne.NumeroRessourceMere);
            ligne.ValeurTriPromo1 = deMere.first;
            ligne.ValeurTriPromo2 = deMere.second;
            ligne.ValeurTriTD1 = propres.first;
            ligne.ValeurTriTD2 = propres.second;
        } else {
            ligne.ValeurTriPromo1 = propres.first;
            ligne.ValeurTriPromo2 = propres.second;
        }
        const TypeRessource& ressource = B.XiRessource()->Get(ARessource);
        if (ressource.Genre == G::Option)
            ligne.ValeurTriPartition = TriPartitionOption;
        else if (ressource.Genre == G::TD)
            ligne.ValeurTriPartition = TPartition::NomPartitionBrut(
                B, B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource));
        return ligne;
    }

    std::pair<QString, QString> Libelles(uint32_t ARessource) const
    {
        if (X.Libelles)
            return X.Libelles(ARessource);
        const TypeRessource& r = B.XiRessource()->Get(ARessource);
        return {r.Nom, r.Code};
    }

    TModeleOccupation& M;
    const TContexteOccupation& X;
    TBaseXiOV& B;
    IProgression* FProgression;
    const TReglagesOccupation& R;
    // The base's occupancy settings, found once for the computation (a look-up in the base's
    // objects at each course, resource and week was a third of its time).
    TParametresOccupation& FParametres;
    // The same resources as the model's FRessources, kept as a set because membership is tested at
    // each resource of each course.
    std::set<uint32_t> FListe;
};

TModeleOccupation::TModeleOccupation(TBaseXiOV& ABase) : Genre(TypeGenreListe::GL_Aucune), FBase(ABase) {}
TModeleOccupation::~TModeleOccupation() = default;

TypeGenreRessource TModeleOccupation::GenreRessource() const
{
    switch (Genre) {
    case TypeGenreListe::GL_Classe:
        return G::Classe;
    case TypeGenreListe::GL_Salle:
        return G::Salle;
    // GL_Aucune also ends here, so this answer does not prove that a list is open;
    // CalculerOccupation tests Genre itself.
    default:
        return G::Professeur;
    }
}

bool TModeleOccupation::CalculerOccupation(const TContexteOccupation& AContexte)
{
    // The waiting box lets messages through: a refresh or a sort they carry must neither start
    // a second run nor free the table being filled.
    if (FCalculEnCours)
        return false;
    // Both refusals come before any state is touched, so the previous table, totals and
    // interruption flag remain as they were.
    if (Genre != TypeGenreListe::GL_Professeur && Genre != TypeGenreListe::GL_Classe && Genre != TypeGenreListe::GL_Salle)
        return false;
    FCalculEnCours = true;
    FInterrompu = false;
    FFermetureDemandee = false;
    FReglages = AContexte.Reglages;
    FAffichage = FairePossede<TAffichageOccupation>();
    FTotalHebdoDureeCours.fill(0);
    FTotalHebdoDisponibilite.fill(0);
    // The work captures by reference and sets FInterrompu, which is read for the result below, so
    // it must have finished when ExecuterCalculAvecProgression returns.
    const TTravailProgression travail = [&](IProgression* AProgression) {
        TCalcul calcul(*this, AContexte, AProgression);
        calcul.Executer();
        FInterrompu = calcul.FInterrompu;
        if (!FInterrompu) {
            PourChaqueSemaineDe(FReglages.Domaine, [&](uint32_t s) {
                // A skipped holiday week keeps the zeros filled in above, in both numerator and
                // denominator.
                if (!SemaineFerieeNonComptee(s))
                    CalculerTotalHebdomadaireDeLaSemainePourLesRessource(s, FRessources, FTotalHebdoDisponibilite[s],
                                                                         FTotalHebdoDureeCours[s]);
            });
        }
        // Runs after an interruption too, since the rows made so far remain readable.
        FAffichage->CompleterArticles();
    };
    ExecuterCalculAvecProgression(AContexte.Attente, travail, FCalculEnCours);
    // A release requested during the run is carried out here, and the answer is false even if the
    // computation was complete. FCalculEnCours must be false again by now, otherwise the call
    // would merely note the request once more.
    if (FFermetureDemandee) {
        FermerAffichageOccupation();
        return false;
    }
    return !FInterrompu;
}

void TModeleOccupation::FermerAffichageOccupation()
{
    if (FCalculEnCours) {
        // Releasing at once would destroy rows that TCalcul still holds by reference.
        FFermetureDemandee = true;
        return;
    }
    FFermetureDemandee = false;
    FAffichage.reset();
    FTotalHebdoDureeCours.fill(0);
    FTotalHebdoDisponibilite.fill(0);
    FRessources.clear();
}

bool TModeleOccupation::TrouverOccupationRessource(uint32_t ANumeroRessource, TypeAffOccupation& ALigne) const
{
    const TypeAffOccupation* l = FAffichage ? FAffichage->GetArticleDeNumeroRessource(ANumeroRessource) : nullptr;
    if (!l)
        return false;
    ALigne = *l;
    return true;
}

// No value and -1 differ: the first means no row was found, the second a row with nothing to show.
std::optional<int32_t> TModeleOccupation::TotalOccupation(uint32_t ANumeroRessource) const
{
    const TypeAffOccupation* l = FAffichage ? FAffichage->GetArticleDeNumeroRessource(ANumeroRessource) : nullptr;
    if (!l)
        return std::nullopt;
    return l->Total;
}

// The range test keeps the index inside the 53 slots; week 0 and weeks above 52 answer 0.
int64_t TModeleOccupation::TotalHebdoDureeCours(uint32_t ASemaine) const
{
    return ASemaine >= 1 && ASemaine <= 52 ? FTotalHebdoDureeCours[ASemaine] : 0;
}

int64_t TModeleOccupation::TotalHebdoDisponibilite(uint32_t ASemaine) const
{
    return ASemaine >= 1 && ASemaine <= 52 ? FTotalHebdoDisponibilite[ASemaine] : 0;
}

TModeleOccupation::TPlacesSemaine TModeleOccupation::PlacesSemaine(uint32_t ANumeroRessource, uint32_t ASemaine) const
{
    TPlacesSemaine p;
    // For a resource that cannot be reached the three counts stay 0, and Indisponible then answers
    // true because 0 + 0 >= 0. With P 50 and H 10, a U of 40 makes the week unavailable and 39
    // does not.
    if (!FBase.XiRessource()->_Courant()->Acceder(ANumeroRessource))
        return p;
    const TypeDomaine semaine = UneSemaine(ASemaine);
    p.P = PlacesDuDomaine(FBase, semaine);
    p.H = PlacesExcluesSemaine(FBase, semaine);
    p.U = PlacesIndisponibles(FBase, semaine);
    return p;
}

uint32_t TModeleOccupation::Capacite(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const
{
    TGardeCurseur garde{FBase.XiRessource()->_Courant()};
    if (!FBase.XiRessource()->_Courant()->Acceder(ANumeroRessource))
        return 0;
    return PlacesDisponiblesDuDomaine(FBase, ADomaine);
}

bool TModeleOccupation::EstGroupeDeSallesDeLaListe(uint32_t ANumeroRessource) const
{
    TypeRessource r;
    return Genre == TypeGenreListe::GL_Salle && FBase.XiRessource()->TryGet(ANumeroRessource, r)
           && EstGroupeDeSalles(r);
}

// The setting is tested first, so holidays are looked up only when they are not to be counted.
bool TModeleOccupation::SemaineFerieeNonComptee(uint32_t ASemaine) const
{
    return !ParametresOccupation(FBase).FOccupationCompterJoursFeries && SemaineFeriee(FBase, ASemaine);
}

void TModeleOccupation::CalculerTotalHebdomadaireDeLaSemainePourLesRessource(uint32_t ASemaine,
                                                                             const std::vector<uint32_t>& ARessources,
                                                                             int64_t& ADisponibilite,
                                                                             int64_t& ADureeCours) const
{
    // Cleared before the checks, so a refused call leaves 0 and 0 and not the caller's old values.
    ADisponibilite = 0;
    ADureeCours = 0;
    if (!FAffichage || ASemaine < 1 || ASemaine > 52)
        return;
    TGardeCurseur garde{FBase.XiRessource()->_Courant()};
    const bool total = ParametresOccupation(FBase).FOccupationTotale;
    for (uint32_t r : ARessources) {
        const TypeAffOccupation* l = FAffichage->GetArticleDeNumeroRessource(r);
        // Groups are left out because their number of rooms cannot be summed with minutes or
        // rates.
        if (!l || EstGroupeDeSallesDeLaListe(r))
            continue;
        // Also leaves the resource cursor on r, which PlacesDisponiblesDuDomaine relies on further
        // down.
        const TPlacesSemaine p = PlacesSemaine(r, ASemaine);
        if (!total && p.Indisponible())
            continue;
        ADureeCours += l->TauxOccupation[ASemaine];
        // Each resource weighs 1 in rate mode: rates of 40 and 60 give 100 over 2, a mean of 50.
        // With durations the denominator is the sum of the available places.
        if (FReglages.EnTaux)
            ADisponibilite += 1;
        else
            ADisponibilite += PlacesDisponiblesDuDomaine(FBase, UneSemaine(ASemaine));
    }
}

std::vector<uint32_t> TModeleOccupation::RessourcesSurOccupees() const
{
    std::vector<uint32_t> trouvees;
    if (!FAffichage)
        return trouvees;
    TGardeCurseur garde{FBase.XiRessource()->_Courant()};
    const bool total = ParametresOccupation(FBase).FOccupationTotale;
    for (uint32_t r : FRessources) {
        const TypeAffOccupation* l = FAffichage->GetArticleDeNumeroRessource(r);
        if (!l)
            continue;
        bool sur = false;
        PourChaqueSemaineDe(FReglages.Domaine, [&](uint32_t s) {
            // Leaves only this week, not the walk. The test on sur also keeps a later week within
            // capacity from overwriting a true result.
            if (sur || SemaineFerieeNonComptee(s))
                return;
            if (!total && PlacesSemaine(r, s).Indisponible())
                return;
            const int32_t v = l->TauxOccupation[s];
            // Both comparisons are strict, so a resource filled exactly to capacity is not
            // reported. Minutes are widened to 64 bits before becoming seconds: 90 minutes compare
            // as 5400.
            if (FReglages.EnTaux)
                sur = v > 100;
            else
                sur = int64_t(v) * 60 > SecondesDePlaces(Capacite(r, UneSemaine(s)));
        });
        if (sur)
            trouvees.push_back(r);
    }
    return trouvees;
}

// The conditions are tested once, when the function is made; each later call reads the table
// afresh and answers nothing if it has been released since.
std::function<std::optional<int32_t>(uint32_t)> TotalOccupationAffichee(const TModeleOccupation* AModele)
{
    if (AModele == nullptr || !AModele->Affichage() || AModele->Genre == TypeGenreListe::GL_Aucune)
        return {};
    return [AModele](uint32_t ARessource) { return AModele->TotalOccupation(ARessource); };
}

} // namespace orv
