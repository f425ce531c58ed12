/*
 * Turns courses and their requested weeks into the detail table's rows, one for each lesson and
 * week kept. Construire first has Developper replace parent courses by their children, then
 * crosses the requested weeks with each course's own, dates the lesson and calls Initialiser,
 * which fills the row's texts and adds it. The sort index created by the constructor then serves
 * the rows by rank through GetIndexTri. The course base and the optional hooks come from the
 * context, whose Base must be set because it is dereferenced without a test.
 */
#include "screens/cours/detail/AffichageDetailPlaceCours.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/cours/detail/ContexteDetailPlaceCours.h"
#include "screens/cours/lignes/TextesPlaceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

// Needs only operator< and returns -1, 0 or 1. Subtracting unsigned numbers instead would wrap: 2
// against 5 gives -1 here, not a huge value.
template <class T>
int32_t Comparer(const T& A, const T& B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// Week w stands at bit w of the set.
bool Contient(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    // The range is tested before the shift, so week 0 and weeks past the year's last are simply
    // absent. Week 3 reads bit 3, not bit 2.
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

// A placed course counts on the weeks it really occupies, any other on the weeks it could take.
TypeDomaine SemainesDuCours(const TypeCours& ACours)
{
    return EstPlace(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel;
}

} // namespace

TAffichageDetailPlaceCours::TAffichageDetailPlaceCours(const TContexteDetailPlaceCours& AContexte)
    : FContexte(AContexte)
{
    // Week first, then date, then place: week 12 at place 40 comes before week 13 at place 5.
    IndexTri = CreerIndex(false, [](const TypeAffichageDetailPlaceCours& A, const TypeAffichageDetailPlaceCours& B) {
        if (const int32_t r = Comparer(A.NumeroSemaine, B.NumeroSemaine))
            return r;
        if (const int32_t r = Comparer(A.Date.Valeur(), B.Date.Valeur()))
            return r;
        return Comparer(A.PlaceCours, B.PlaceCours);
    });
}

void TAffichageDetailPlaceCours::Initialiser(uint32_t ANoCours, uint32_t ANoSemaine, TDateTime ADate)
{
    TBaseXiOV& base = *FContexte.Base;
    TypeCours c;
    // A zero or unknown course adds no row and raises no error.
    if (ANoCours == 0 || !base.XiCours()->TryGet(ANoCours, c))
        return;
    const TTextesPlaceCours textes(base, *FContexte.Parametres);
    TypeAffichageDetailPlaceCours r;
    r.NumeroCours = ANoCours;
    r.Date = ADate;
    r.NumeroSemaine = ANoSemaine;
    r.Jour = textes.TexteJourCours(ANoCours);
    r.Heure = textes.TexteHeureCours(ANoCours);
    r.Duree = textes.TexteDureeCours(ANoCours, ANoSemaine, r.DureeArrondie);
    r.EtatCours = c.Etat;
    r.PlaceCours = c.Place;
    r.Matiere = textes.TexteMatiereCours(ANoCours);
    r.Professeurs = textes.TexteProfesseursCours(ANoCours, ANoSemaine);
    TypeTypologieCours typologie;
    if (c.NumeroTypologie != 0 && base.XiTypologieCours()->TryGet(c.NumeroTypologie, typologie))
        r.Typologie = typologie.Nom;
    r.Classes = textes.TexteClassesCours(ANoCours, ANoSemaine);
    r.Salles = textes.TexteSallesCours(ANoCours, ANoSemaine);
    r.Memo = textes.TexteMemoCours(ANoCours, true);
    r.MemoSur2Lignes = textes.TexteMemoCours(ANoCours, false);
    // The hook is optional: without it the row shows no attached document, and likewise the
    // content below keeps its default.
    r.AvecDocumentJoint = FContexte.AvecDocumentJoint && FContexte.AvecDocumentJoint(ANoCours, ANoSemaine);
    if (FContexte.TexteContenu)
        r.Contenu = FContexte.TexteContenu(ANoCours, ANoSemaine);
    CreerArticle(r);
}

TypeAffichageDetailPlaceCours TAffichageDetailPlaceCours::GetIndexTri(uint32_t ANumeroLigne)
{
    // A rank without an article yields a default-built row, so callers need not check the rank
    // first.
    if (const TArticle<TypeAffichageDetailPlaceCours>* a = IndexTri->ArticleDuRang(ANumeroLigne))
        return a->Contenu;
    return {};
}

// Returns false at the first zero or unknown course, with the output lists holding what was
// expanded so far. The two lists are paired by index, and surplus entries of the longer one are
// ignored.
bool TConstructionDetailPlaceCours::Developper(const TBaseXiOV& ABase, const std::vector<uint32_t>& ACours,
                                               const std::vector<TypeDomaine>& ADomaines,
                                               std::vector<uint32_t>& ACoursDeveloppes,
                                               std::vector<TypeDomaine>& ADomainesDeveloppes)
{
    ACoursDeveloppes.clear();
    ADomainesDeveloppes.clear();
    for (size_t i = 0; i < ACours.size() && i < ADomaines.size(); ++i) {
        TypeCours c;
        if (ACours[i] == 0 || !ABase.XiCours()->TryGet(ACours[i], c))
            return false;
        // For a parent, this tests the parent's own weeks: if they miss the request, its children
        // are not looked at.
        if ((SemainesDuCours(c) & ADomaines[i]).EstVide())
            continue;
        if (c.ParenteCours == TypeParenteCours::CoursPere) {
            for (uint32_t fils : ABase.RequetesCours()->ListeFils(ACours[i])) {
                ACoursDeveloppes.push_back(fils);
                // Each child takes the whole request of its parent; Construire narrows it later to
                // the child's own weeks. A parent requested on weeks 1 to 4 whose child is placed
                // on 3 and 4 gives that child two rows.
                ADomainesDeveloppes.push_back(ADomaines[i]);
            }
        } else {
            ACoursDeveloppes.push_back(ACours[i]);
            ADomainesDeveloppes.push_back(ADomaines[i]);
        }
    }
    return true;
}

bool TConstructionDetailPlaceCours::Construire(TAffichageDetailPlaceCours& ATable, const TContexteDetailPlaceCours& AContexte,
                                               const std::vector<uint32_t>& ACours,
                                               const std::vector<TypeDomaine>& ADomaines, bool AAvecCoursSurFerie,
                                               bool AAvecCoursNonPlaces)
{
    TBaseXiOV& base = *AContexte.Base;
    std::vector<uint32_t> cours;
    std::vector<TypeDomaine> domaines;
    if (!Developper(base, ACours, ADomaines, cours, domaines))
        return false;
    // Cleared only once the expansion has succeeded, so an unknown course in the request leaves
    // the previous rows in place. A failed read in the loop below, however, returns false with the
    // table partly filled.
    ATable.Clear();
    const TParametresTemps& temps = *base.ParametresTemps();
    for (size_t i = 0; i < cours.size(); ++i) {
        TypeCours c;
        if (!base.XiCours()->TryGet(cours[i], c))
            return false;
        const bool place = EstPlace(c);
        if (!place && !AAvecCoursNonPlaces)
            continue;
        const TypeDomaine semaines = SemainesDuCours(c);
        for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee; ++w) {
            if (!Contient(domaines[i], w) || !Contient(semaines, w))
                continue;
            TDateTime date;
            if (place) {
                const TypeJourOV jour = base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place);
                date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(w), temps.PremiereDate());
                // Holidays are dropped only when the caller excludes them and the hook exists;
                // unplaced courses never reach this test.
                if (!AAvecCoursSurFerie && AContexte.EstJourFerie && AContexte.EstJourFerie(date))
                    continue;
                if (AContexte.PlaceDisponibleOccupation && c.Duree > 0) {
                    bool toutDisponible = true;
                    // Covers the places from c.Place to c.Place + c.Duree - 1, so 10 to 12 for
                    // place 10 and duration 3, and stops at the first one not available. That
                    // single place is enough to keep the row.
                    for (uint32_t p = c.Place; p < c.Place + c.Duree && toutDisponible; ++p)
                        toutDisponible = AContexte.PlaceDisponibleOccupation(p);
                    if (toutDisponible)
                        continue;
                }
            } else {
                // With no place to give a day, the lesson is dated on the week's last working day,
                // which the sort then uses.
                date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLeDernierJourOuvre(),
                                                                 int32_t(w), temps.PremiereDate());
            }
            ATable.Initialiser(cours[i], w, date);
        }
    }
    return true;
}

} // namespace orv
