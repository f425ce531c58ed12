/*
 * Picks the courses an operation or a list concerns, loads them into the course sheet, and
 * refreshes sheet and screens after a change. Courses are read by number and a failed read drops
 * the number, so selections holding deleted courses are accepted. Parent and child courses drive
 * most of the choices: a child is often covered by its parent and would otherwise appear twice.
 * Loading moves the course cursor under a guard, whereas the refresh leaves it on the sheet's
 * single course.
 */
#include "operations/cours/SelectionFicheCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

namespace {

bool LireCoursSelection(TBaseXiOV& ABase, uint32_t ACours, TypeCours& ALu)
{
    return ABase.XiCours()->TryGet(ACours, ALu);
}

// The extracted flag is compared with the one asked for, so the same test serves the list of
// extracted courses and the list of the others; the other two flags are required in both.
bool EstAfficheDansListe(const TypeCours& ACours, bool AEstExtrait)
{
    return ACours.DansDomaine && ACours.EstVisualisable && ACours.EstExtrait == AEstExtrait;
}

} // namespace

TListeCours ListerCoursExtraits(TBaseXiOV& ABase)
{
    TBaseXiOV& base = ABase;
    // The set is completed before any child is judged, as a parent may be numbered after its
    // child. It also gives the ascending order.
    std::set<uint32_t> extraits;
    for (uint32_t c : base.XiCours()->NumerosArticles()) {
        TypeCours cours;
        if (LireCoursSelection(base, c, cours) && cours.EstExtrait && cours.EstVisualisable && cours.DansDomaine)
            extraits.insert(c);
    }
    TListeCours r;
    for (uint32_t c : extraits) {
        TypeCours cours;
        (void)LireCoursSelection(base, c, cours);
        // With parent 5 and children 6 and 7 all extracted, only 5 remains; if 5 is not extracted,
        // 6 and 7 both stay.
        if (cours.ParenteCours == TypeParenteCours::CoursFils &&
            extraits.contains(base.RequetesCours()->NumeroPere(c)))
            continue;
        r.push_back(c);
    }
    return r;
}

TListeCours ListerCoursPourListeCours(TBaseXiOV& ABase, bool AEstExtrait)
{
    TBaseXiOV& base = ABase;
    struct TypeLigne
    {
        uint32_t Numero;
        TypeEtatCours Etat;
        TypeParenteCours Parente;
    };
    // Children are kept apart so that they follow all the other rows, whatever their state; each
    // group is sorted on its own.
    std::vector<TypeLigne> nonFils, fils;
    for (uint32_t c : base.XiCours()->NumerosArticles()) {
        TypeCours cours;
        if (!LireCoursSelection(base, c, cours) || !EstAfficheDansListe(cours, AEstExtrait))
            continue;
        if (cours.ParenteCours == TypeParenteCours::CoursFils) {
            TypeCours pere;
            // The parent must pass the same test as the child. A child extracted under a parent
            // that is not, or the reverse, is therefore in neither list.
            if (!LireCoursSelection(base, base.RequetesCours()->NumeroPere(c), pere) || !EstAfficheDansListe(pere, AEstExtrait))
                continue;
            fils.push_back({c, cours.Etat, cours.ParenteCours});
        } else {
            nonFils.push_back({c, cours.Etat, cours.ParenteCours});
        }
    }
    // The order of the course table's display index: state, kinship, number.
    const auto ordre = [](const TypeLigne& a, const TypeLigne& b) {
        return std::tie(a.Etat, a.Parente, a.Numero) < std::tie(b.Etat, b.Parente, b.Numero);
    };
    std::sort(nonFils.begin(), nonFils.end(), ordre);
    std::sort(fils.begin(), fils.end(), ordre);
    TListeCours r;
    r.reserve(nonFils.size() + fils.size());
    for (const TypeLigne& l : nonFils)
        r.push_back(l.Numero);
    for (const TypeLigne& l : fils)
        r.push_back(l.Numero);
    return r;
}

int32_t CompterCoursNonPeresSelectionnes(const TContexteOperationsCours& AContexte)
{
    int32_t n = 0;
    const std::set<uint32_t> selection = AContexte.Ecrans.SelectionListeCours();
    if (selection.empty())
        return 0;
    TBaseXiOV& base = AContexte.Base();
    for (uint32_t c : selection) {
        TypeCours cours;
        // Parents are left out because their children are the courses counted: a selection of one
        // parent, one of its children and a simple course gives 2.
        if (LireCoursSelection(base, c, cours) && cours.ParenteCours != TypeParenteCours::CoursPere)
            ++n;
    }
    return n;
}

bool AjouterFilsDesCoursPeres(TBaseXiOV& ABase, std::set<uint32_t>& ACours)
{
    TBaseXiOV& base = ABase;
    const size_t avant = ACours.size();
    // The result is built in a second set, since the loop is still walking the caller's.
    std::set<uint32_t> r;
    for (uint32_t c : ACours) {
        TypeCours cours;
        if (!LireCoursSelection(base, c, cours))
            continue;
        r.insert(c);
        if (cours.ParenteCours == TypeParenteCours::CoursPere)
            for (uint32_t f : base.RequetesCours()->ListeFils(c))
                r.insert(f);
    }
    ACours = std::move(r);
    // Only sizes are compared. A parent with two children, a simple course and a deleted number go
    // from 3 to 4 and answer true; one deleted number and one added child would cancel out.
    return ACours.size() != avant;
}

void SelectionnerCoursDansFicheCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool ACharger,
                                     bool ASelectionnerDansListe)
{
    // Going through a set removes duplicates and puts the courses in ascending order, so the
    // caller's order is not kept.
    SelectionnerEnsembleCoursDansFicheCours(AContexte, std::set<uint32_t>(ACours.begin(), ACours.end()), ACharger,
                                            ASelectionnerDansListe);
}

void SelectionnerEnsembleCoursDansFicheCours(TContexteOperationsCours& AContexte, const std::set<uint32_t>& ACours,
                                             bool ACharger, bool ASelectionnerDansListe)
{
    TypeFicheCours* fiche = AContexte.Fiche;
    if (!fiche)
        return;
    IEcransOperationsCours& ecrans = AContexte.Ecrans;
    if (ACharger)
        fiche->Reinitialiser(AContexte.Parametres.DomaineAffichage());
    // There is no return here: an empty load still goes on to clear the list's selection and the
    // sheet's extended courses.
    if (ACours.empty() && ACharger)
        ecrans.MasquerFicheCours();

    TBaseXiOV& base = AContexte.Base();
    // The loop below moves the course cursor with Acceder; the guard puts it back when the
    // function ends, on every way out.
    TGardeCurseur garde{base.XiCours()->_Courant()};
    std::set<uint32_t> existants;
    for (uint32_t c : ACours)
        if (base.XiCours()->Existe(c))
            existants.insert(c);

    const bool listeCours = ecrans.ListeCouranteEstListeCours();
    // Outside the grids, programmes, requests and courses-by-resource screens, only extracted and
    // visible courses go to the sheet (the teaching-services screen takes the others).
    const bool filtrer = !ecrans.EstAffichageCourantGrille() && ecrans.IdentifiantNiveau2() != QStringLiteral("PROGRAMME") &&
                         ecrans.IdentifiantNiveau1() != QStringLiteral("DEMANDE") && !ecrans.EcranCoursParRessourceOuvert();
    const bool servicesActif = ecrans.EcranServicesActif();
    std::set<uint32_t> nouvelleSelection, extension;
    for (uint32_t c : existants) {
        if (!base.XiCours()->_Courant()->Acceder(c))
            continue;
        TypeCours cours;
        if (!LireCoursSelection(base, c, cours))
            continue;
        const bool estFils = cours.ParenteCours == TypeParenteCours::CoursFils;
        // Looks for the parent among the requested courses that exist, whether or not the filter
        // lets that parent through.
        const bool pereDansS = estFils && existants.contains(base.RequetesCours()->NumeroPere(c));
        if (filtrer && !(cours.EstExtrait && cours.EstVisualisable)) {
            // On the services screen a filtered course still goes to the sheet, but it skips the
            // selection code below and so stays out of the list's selection.
            if (ACharger && servicesActif && !pereDansS)
                fiche->AjouterCoursDansLaFiche(c, false, false);
            continue;
        }
        // From the course list, an extracted parent brings its extracted children into the
        // selection. A course that is not extracted has no row to select, so it is kept aside for
        // CoursEtendu only.
        if (listeCours) {
            if (cours.EstExtrait) {
                nouvelleSelection.insert(c);
                if (cours.ParenteCours == TypeParenteCours::CoursPere)
                    for (uint32_t f : base.RequetesCours()->ListeFils(c)) {
                        TypeCours fils;
                        if (LireCoursSelection(base, f, fils) && fils.EstExtrait)
                            nouvelleSelection.insert(f);
                    }
            } else {
                extension.insert(c);
            }
        }
        if (!ACharger)
            continue;
        // A course with this flag breaks the usual rule that the parent stands for its children:
        // the parent then brings its children to the sheet, and a child is added even beside its
        // parent.
        const bool nonEvaluable = cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
        if (cours.ParenteCours == TypeParenteCours::CoursSimple) {
            fiche->AjouterCoursDansLaFiche(c, false, false);
        } else if (cours.ParenteCours == TypeParenteCours::CoursPere) {
            fiche->AjouterCoursDansLaFiche(c, false, false);
            if (nonEvaluable)
                for (uint32_t f : base.RequetesCours()->ListeFils(c))
                    fiche->AjouterCoursDansLaFiche(f, false, false);
        } else if (nonEvaluable || !pereDansS) {
            fiche->AjouterCoursDansLaFiche(c, false, false);
        }
    }

    ecrans.DefinirSelectionListeCours(nouvelleSelection);
    ecrans.ViderFiltreFamille();
    if (ecrans.IdentifiantNiveau1() == QStringLiteral("COURS") && ecrans.AvecListePrimaire() && ASelectionnerDansListe)
        ecrans.SelectionnerDansListePrimaire(nouvelleSelection);
    // Outside the course list nouvelleSelection has stayed empty, so the selection becomes all the
    // existing requested courses with the parents' children, and the empty one set above is
    // replaced.
    std::set<uint32_t> selection = nouvelleSelection;
    if (!listeCours) {
        selection = existants;
        (void)AjouterFilsDesCoursPeres(base, selection);
        ecrans.DefinirSelectionListeCours(selection);
    }
    // The sheet's extended courses are the list's selection plus those set aside as not extracted.
    // They are replaced even when ACharger is false and the sheet's own courses are untouched.
    fiche->CoursEtendu = selection;
    fiche->CoursEtendu.insert(extension.begin(), extension.end());
    // The request is tested, not what was found: if every requested course has been deleted, the
    // emptied sheet is still updated and redrawn.
    if (ACharger && !ACours.empty()) {
        fiche->ActualiserDomaines(false);
        fiche->MAJDisponibilites();
        ecrans.RedessinerFicheCours();
    }
}

void ActualiserApresOperationCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                   bool AActualiserListe)
{
    TypeFicheCours* fiche = AContexte.Fiche;
    IEcransOperationsCours& ecrans = AContexte.Ecrans;
    // Taken once, before SoustraireCoursNonPlaces can shrink the sheet, so the later tests speak
    // of the sheet as it was on entry. It is 0 without a sheet, which keeps fiche from being used
    // when null.
    const size_t nbFiche = fiche ? fiche->Cours.size() : 0;
    if (nbFiche == 1 && fiche->Base().XiCours()->_Courant()->Acceder(*fiche->Cours.begin())) {
        fiche->ActualiserDomaines(true);
        fiche->MAJDisponibilites();
        // The sheet's evaluation is made again at the next look, on the changed course.
        fiche->CacheEvaluation().InvaliderEvaluation();
        TypeCours cours;
        // The course is read again after the operation. The display is refreshed here only when
        // its state is now failed, to be placed or not placeable.
        if (ecrans.ListeCouranteEstListeCours() && LireCoursSelection(fiche->Base(), *fiche->Cours.begin(), cours) &&
            (cours.Etat == TypeEtatCours::EnEchec || cours.Etat == TypeEtatCours::APoser ||
             cours.Etat == TypeEtatCours::NonPlacable))
            ecrans.ActualiserAffichageCourant(true, false);
    }
    // The services screen is refreshed only when the first call answers false; the order of the
    // two tests matters, as that call has to be made in either case.
    if (!ecrans.ReactualiserSurTraitementCours(ACours) && ecrans.EcranServicesActif())
        ecrans.ActualiserEcranServices();
    // Only a sheet of several courses loses its unplaced ones; a single course stays on the sheet
    // even when the operation unplaced it.
    if (nbFiche > 1 && !ecrans.EcranCoursParRessourceOuvert())
        fiche->SoustraireCoursNonPlaces(ecrans.ListeCouranteEstListeCours());
    // The screen calls above may have moved the cursor, so it is set on the sheet's course again
    // before the sheet is shown.
    if (nbFiche == 1)
        (void)fiche->Base().XiCours()->_Courant()->Acceder(*fiche->Cours.begin());
    const bool grille = ecrans.EstAffichageCourantGrille();
    // The sheet is brought up when the screens ask for it or on the requests screen, and in both
    // cases not over a grid.
    if (ecrans.DemanderAffichageFicheCours()) {
        if (!grille)
            ecrans.AfficherFicheCours(true);
    } else if (ecrans.IdentifiantNiveau1() == QStringLiteral("DEMANDE") && !grille) {
        ecrans.AfficherFicheCours(true);
    }
    if (AActualiserListe && ecrans.AvecListePrimaire())
        ecrans.ActualiserAffichageCourant(true, false);
    // Done last, so that this partial redraw follows any full refresh made above.
    if (ecrans.IdentifiantNiveau2() == QStringLiteral("PLANNINGGENERALNG"))
        ecrans.RafraichirAffichageCourant(0, 0, 0, 1);
}

} // namespace orv
