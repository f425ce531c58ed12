/*
 * Spreads the minutes of courses over the weeks and adds them to one row per subject, to weekly
 * totals and to a grand total. Calculer clears the previous result, finds the resources behind
 * each selected relation, passes their courses to AjouterCours and finally sets the sort keys.
 * Rows stay in creation order, because FParMatiere refers to them by index; sorting changes only
 * their keys, and ParRang returns the indices in key order.
 */
#include "screens/occupation/calcul/ModeleOccupationMatiere.h"

#include "business/feries/JoursFeries.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <numeric>

namespace orv {

namespace {

// Judges by state alone; AjouterCours separately compares Place with NONPLACE to decide how the
// minutes are spread.
bool EstNonPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}

} // namespace

// Rows and map are cleared together, since the map holds indices into the rows. The sort column is
// kept for the next computation.
void TModeleOccupationMatiere::Vider()
{
    FLignes.clear();
    FParMatiere.clear();
    FTotalHebdomadaire.fill(0);
    FTotalGeneral = 0;
}

void TModeleOccupationMatiere::Calculer(const TContexteOccupationMatiere& AContexte)
{
    Vider();
    // Kept because TrierSur may be called later without a context.
    FValeurTri = AContexte.ValeurTriMatiere;
    TBaseXiOV& b = AContexte.Base;
    for (uint32_t relation : AContexte.Selection) {
        TypeRelationRessources r;
        if (!b.XiRelationRessources()->TryGet(relation, r))
            continue;
        std::vector<uint32_t> ressources{r.NumeroRessource2};
        TypeRessource ressource;
        // Without the EstDeployee hook a class counts as folded.
        if (b.XiRessource()->TryGet(r.NumeroRessource2, ressource) && ressource.Genre == TypeGenreRessource::Classe
            && !(AContexte.EstDeployee && AContexte.EstDeployee(r.NumeroRessource2))) {
            // A class shown folded carries the courses of its parts.
            for (uint32_t partie : b.RequetesRessources()->ListePartiesDeRessourceNumero(r.NumeroRessource2, false))
                if (std::find(ressources.begin(), ressources.end(), partie) == ressources.end())
                    ressources.push_back(partie);
        }
        for (uint32_t res : ressources) {
            // A course reached through several relations of one resource counts once for it, but
            // again for another resource.
            std::set<uint32_t> cours;
            for (uint32_t n : b.XiRelationCours()->ListeRelationsDeRessource(res, AContexte.Reglages.Domaine))
                cours.insert(b.XiRelationCours()->Get(n).NumeroCours);
            for (uint32_t c : cours)
                AjouterCours(AContexte, res, c);
        }
    }
    TrierSur(FColonneTri);
}

void TModeleOccupationMatiere::AjouterCours(const TContexteOccupationMatiere& AContexte, uint32_t ARessource,
                                            uint32_t ACours)
{
    TBaseXiOV& b = AContexte.Base;
    const TReglagesOccupationMatiere& R = AContexte.Reglages;
    TypeCours cours;
    if (!b.XiCours()->TryGet(ACours, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
        return;
    if ((R.CompterCoursExtrait && !cours.EstExtrait) || (EstNonPlace(cours.Etat) && !R.CompterCoursNonPlaces))
        return;
    const TParametresTemps& temps = *b.ParametresTemps();
    // PlacesParHeure divides below.
    if (!temps.PlacesParHeureValides())
        return;
    const int64_t pph = temps.PlacesParHeure();
    TypeDomaine w = R.Domaine & cours.DomainePotentiel;
    TypeDomaine w2;
    int64_t m = 0;
    // Duree is in places: 3 places at 2 per hour give 90 minutes.
    const int64_t d = int64_t(cours.Duree) * 60 / pph;
    const bool place = cours.Place < temps.NONPLACE();
    if (place) {
        w = w & b.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, ARessource);
        m = d;
    } else if (!w.EstVide()) {
        // Cannot be 0, as w is a non-empty part of this domain. With 60 minutes, 5 weeks to hold
        // and 8 potential weeks, 300 minutes give 37 per week and a remainder of 4, so the first
        // four weeks get 38.
        const int64_t potentielles = cours.DomainePotentiel.NombreSemaines();
        const int64_t total = d * int64_t(cours.NombreSemaines);
        m = total / potentielles;
        // The remainder: one more minute on each of the first potential weeks.
        w2 = TMethodesDomaine::PremieresSemaines(cours.DomainePotentiel, uint32_t(total % potentielles)) & R.Domaine;
        // Weeks given the extra minute leave w, otherwise they would be counted twice.
        w = TypeDomaine(w.Masquee() & ~w2.Masquee());
    }
    if (w.EstVide() && w2.EstVide())
        return;
    if ((cours.Etat == TypeEtatCours::Impose || cours.Etat == TypeEtatCours::Pose) && !R.CompterJoursFeries && place) {
        // The day comes from the place: with 10 places per day, place 25 falls on day index 2. The
        // minimum of 1 prevents a division by zero.
        const uint32_t parJour = std::max<uint32_t>(temps.FPlacesParJour, 1);
        const TypeJourOV jour = temps.JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(cours.Place / parJour));
        w = TypeDomaine(w.Masquee() & ~DomaineFerieDuJour(b, jour, w, temps.PremiereDate()).Masquee());
        if (w.EstVide() && w2.EstVide())
            return;
    }
    const uint32_t matiere =
        TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(b, ARessource, cours.NumeroMatiere, true);
    // The index is taken before the row is appended, so it is the new row's own. An index stays
    // valid when the vector grows, unlike a pointer.
    auto it = FParMatiere.find(matiere);
    if (it == FParMatiere.end()) {
        it = FParMatiere.emplace(matiere, uint32_t(FLignes.size())).first;
        TypeAffichageOccupationMatiere& nouvelle = FLignes.emplace_back();
        nouvelle.NumeroMatiere = matiere;
    }
    TypeAffichageOccupationMatiere& ligne = FLignes[it->second];
    ligne.NumerosCours.insert(ACours);
    PourChaqueSemaineDe(w, [&](uint32_t s) {
        ligne.Taux[s] += int32_t(m);
        FTotalHebdomadaire[s] += int32_t(m);
    });
    PourChaqueSemaineDe(w2, [&](uint32_t s) {
        ligne.Taux[s] += int32_t(m + 1);
        FTotalHebdomadaire[s] += int32_t(m + 1);
    });
    // Matches what the weeks received: 37 x 4 + 38 x 4 = 300.
    const int32_t ajout = int32_t(m * w.NombreSemaines() + (m + 1) * w2.NombreSemaines());
    ligne.Total += ajout;
    FTotalGeneral += ajout;
}

void TModeleOccupationMatiere::TrierSur(const QString& AColonne)
{
    FColonneTri = AColonne;
    for (TypeAffichageOccupationMatiere& l : FLignes)
        l.ValeurTri = AColonne == QStringLiteral("TotalPrMat") ? l.Total
                      : FValeurTri                           ? FValeurTri(l.NumeroMatiere)
                                                             : int64_t(l.NumeroMatiere);
}

std::vector<uint32_t> TModeleOccupationMatiere::ParRang() const
{
    std::vector<uint32_t> rangs(FLignes.size());
    std::iota(rangs.begin(), rangs.end(), 0u);
    // Ascending; rows with equal keys keep their creation order.
    std::stable_sort(rangs.begin(), rangs.end(),
                     [this](uint32_t a, uint32_t b) { return FLignes[a].ValeurTri < FLignes[b].ValeurTri; });
    return rangs;
}

// The pointer aims into FLignes, so it must not be kept across another Calculer.
const TypeAffichageOccupationMatiere* TModeleOccupationMatiere::LigneDeMatiere(uint32_t AMatiere) const
{
    const auto it = FParMatiere.find(AMatiere);
    return it == FParMatiere.end() ? nullptr : &FLignes[it->second];
}

} // namespace orv
