/*
 * Maintains a sheet: a set of courses and the list of rubrics (subjects, resources, requested
 * rooms) derived from them. Adding or subtracting a course updates counters, duration, rubrics and
 * editability. ActualiserDomaines then derives the weeks, and MAJDisponibilites, which reads those
 * weeks and so comes after it, fills the place sets. Batch methods hold both refreshes back and
 * run them at the end. Place sets are computed for a sheet of one course, or of none in creation
 * mode. Records come from FBase; rights, protection and displayed weeks come from FContexte.
 */
#include "operations/fiche/FicheCours.h"

#include "domain/cours/Cours.h"
#include "business/occupation/OccupationRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "business/relations/RelationCoursRessource.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/conteneurs/RessourceEx.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// The order matters to GetRessourcePourAfficherOZMSelonFiche, which tries the genres from left to
// right once the preferred one has failed. Subjects and requested rooms are left out because their
// rubrics carry other numbers than resource numbers.
constexpr TypeGenreRubrique GenresRessources[] = {TypeGenreRubrique::RubProfesseur, TypeGenreRubrique::RubGroupe,
                                                  TypeGenreRubrique::RubClasse, TypeGenreRubrique::RubTD,
                                                  TypeGenreRubrique::RubOption, TypeGenreRubrique::RubSalle};

// A range test: it holds as long as the resource genres stay contiguous in the enumeration, with
// RubProfesseur first and RubSalle last.
bool EstGenreRessource(TypeGenreRubrique AGenre)
{
    return AGenre >= TypeGenreRubrique::RubProfesseur && AGenre <= TypeGenreRubrique::RubSalle;
}

TypeListeGenreRessource TousLesGenres()
{
    return {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
            TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle};
}

// Stops at zero, so a subtraction that finds less than it takes cannot drive a counter negative: 1
// minus 2 gives 0.
void Decrementer(int32_t& ACompteur, int32_t AValeur = 1) { ACompteur = std::max(0, ACompteur - AValeur); }

// Weeks of A that are not in B: weeks 1 to 10 without 5 to 10 leave 1 to 4. The mask keeps the
// result within the valid week bits.
TypeDomaine Sans(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

} // namespace

// The cache receives the sheet while it is still being built, before there is a rubric list.
// Reinitialiser then gives the object its first usable state, on the displayed weeks.
TypeFicheCours::TypeFicheCours(TBaseXiOV& ABase, const IContexteFicheCours& AContexte, TDiagnostics* ADiagnostics)
    : FBase(ABase), FContexte(AContexte)
{
    FCacheEvaluation = FairePossede<TCacheEvaluation>(*this, ADiagnostics);
    Reinitialiser(FContexte.DomaineAffichage());
}

// Defined here, where CacheEvaluation.h is included, so that the owned cache is destroyed with its
// full type known.
TypeFicheCours::~TypeFicheCours() = default;

// Number of 32-place words in the set of one week. Without time parameters one word is kept, so
// the sets still hold places 0 to 31.
size_t TypeFicheCours::TailleOccupation() const
{
    const TParametresTemps* temps = FBase.ParametresTemps();
    return temps ? size_t(temps->BitsetsParSemaine()) : 1;
}

void TypeFicheCours::RemettreCompteursAZero()
{
    NbCoursProteges = NbCoursAvecRessourcesProtegees = NbCoursPeres = NbCoursFils = 0;
    NbCoursSuperposablesNonFils = NbCoursVerrouilles = NbCoursPoses = NbCoursNonPlaces = 0;
    NbCoursEnEchec = NbCoursNonPlacables = 0;
}

// Puts the sheet back to no course, with empty sets and a new rubric list. Rubric pointers
// obtained earlier die with the old list. CoursEtendu and ModeUtilisation are not touched, which
// lets the list switches read CoursEtendu after the reset.
void TypeFicheCours::Reinitialiser(const TypeDomaine& ADomaineTraitement)
{
    Cours.clear();
    const size_t taille = TailleOccupation();
    for (TypeOccupation* o : {&DisponibilitesFiche, &VoeuxFiche, &PtrUnionDisponibilites, &PtrIntersectionDisponibilites,
                              &PtrUnionVoeux, &PtrIntersectionVoeux, &RessourcesIndisponibles, &NbRessourcesOccupees})
        o->assign(taille, BitSet{});
    FListeRubriques = FairePossede<TListeRubriques>();
    // Set before the headings go in, since InsererDansLaListe compares a rubric's weeks with
    // DomaineDeTraitement.
    DomaineDeTraitement = ADomaineTraitement;
    DureeDesCours = 0;
    EffectifDesCours = 0;
    // Resource 0 marks a heading. The teacher heading is missing when the context forbids
    // consulting teachers, because InsererDansLaListe refuses that genre.
    for (int32_t g = 0; g < NombreGenresRubrique; ++g)
        InsererDansLaListe(0, 0, false, false, DomaineVide, DomaineVide, TypeGenreRubrique(g), 0);
    DifferenceDomainesCours = DifferenceDomainesPotentiels = DomaineFiche = DomainePotentielFiche = DomaineVide;
    NombreDeSessionsFiche = 0;
    RemettreCompteursAZero();
    FractionnementFiche = TypeGenreFractionnement::SansSuperposition;
    MobiliteFiche = TypeMobiliteCours::Determine;
    InitialiserEditabilite(EditabiliteFiche);
}

// The flag lives in the list object, which Reinitialiser replaces, so a reset does not carry it
// over.
void TypeFicheCours::SetModeEditionAvecDoublons() { FListeRubriques->FAvecDoublons = true; }

// Rebuilds the sheet from the base as it stands now. The numbers are copied first because
// Reinitialiser empties Cours, and courses deleted in the meantime are dropped. The treated weeks
// fall back to the displayed ones, even if the sheet had been opened on others.
void TypeFicheCours::Reactualiser()
{
    const std::set<uint32_t> anciens = Cours;
    Reinitialiser(FContexte.DomaineAffichage());
    for (uint32_t c : anciens)
        if (FBase.XiCours()->Existe(c))
            AjouterCoursDansLaFiche(c, false, false);
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// Such a parent stands in the sheet for its children, whose records give it its rubrics; a parent
// marked NonEvaluable is listed without rubrics.
bool TypeFicheCours::EstPereEvaluable(const TypeCours& ACours) const
{
    return ACours.ParenteCours == TypeParenteCours::CoursPere
           && !ACours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
}

// ASens above zero adds, any other value subtracts with the floor at zero. Failed and unplaceable
// courses count twice, in their own counter and in NbCoursNonPlaces: one EnEchec and one APoser
// course give NbCoursEnEchec 1 and NbCoursNonPlaces 2.
void TypeFicheCours::CompterEtat(TypeEtatCours AEtat, int32_t ASens)
{
    auto compter = [ASens](int32_t& ACompteur) {
        if (ASens > 0)
            ++ACompteur;
        else
            Decrementer(ACompteur);
    };
    switch (AEtat) {
    case TypeEtatCours::Impose: compter(NbCoursVerrouilles); break;
    case TypeEtatCours::Pose: compter(NbCoursPoses); break;
    case TypeEtatCours::EnEchec:
        compter(NbCoursEnEchec);
        compter(NbCoursNonPlaces);
        break;
    case TypeEtatCours::NonPlacable:
        compter(NbCoursNonPlacables);
        compter(NbCoursNonPlaces);
        break;
    case TypeEtatCours::APoser: compter(NbCoursNonPlaces); break;
    }
}

// A parent counts through the states of its children.
void TypeFicheCours::CompterCours(const TypeCours& ACours, int32_t ASens)
{
    if (ACours.ParenteCours == TypeParenteCours::CoursPere) {
        // The parent's number is not in its record: find it through one of its children or
        // through the sheet's own bookkeeping of the caller.
        return;
    }
    // State and kinship are separate counts: a placed child raises both NbCoursPoses and
    // NbCoursFils. Children counted through their parent go straight to CompterEtat, so they raise
    // the state counters but not NbCoursFils.
    CompterEtat(ACours.Etat, ASens);
    if (ACours.ParenteCours == TypeParenteCours::CoursFils) {
        if (ASens > 0)
            ++NbCoursFils;
        else
            Decrementer(NbCoursFils);
    }
}

// Adds the weeks to those already selected and drops none. Without a treatment there is no
// selection to widen.
void TypeFicheCours::ElargirSelection(const TypeDomaine& ADomaine)
{
    if (TParametresTraitement* t = FContexte.Traitement())
        t->SetSemaines(TypeDomaine((t->SemainesSelectionnees().FValeur | ADomaine.FValeur) & TypeDomaine::Masque));
}

// True at the first relation whose resource is protected and whose weeks meet the treated ones; a
// protected resource used in other weeks does not count.
bool TypeFicheCours::RessourceProtegeeDansCours(uint32_t ANumeroCours) const
{
    TXiRelationCours* relations = FBase.XiRelationCours();
    for (uint32_t r : relations->ListeRelationsDuCours(ANumeroCours, TousLesGenres(), DomainePlein)) {
        TypeRelationCours rel;
        if (relations->TryGet(r, rel) && (rel.DomaineRelation & DomaineDeTraitement).EstVide() == false
            && FContexte.RessourceProtegee(rel.NumeroRessource))
            return true;
    }
    return false;
}

// Turns the relations of one course into rubrics. AAvecRessourceProtegee is raised but never
// lowered, so the children of a parent can share one flag, and the parent counts once in
// NbCoursAvecRessourcesProtegees however many of them use a protected resource.
void TypeFicheCours::AjouterRubriquesRessources(uint32_t ANumeroCours, const TypeCours& ACours,
                                                bool& AAvecRessourceProtegee)
{
    TXiRelationCours* relations = FBase.XiRelationCours();
    // The course weeks of a rubric are those of the parent of the course walked.
    TypeDomaine domaineCoursRubrique = ACours.DomainePotentiel;
    // If the parent or its record is not found, the child's own potential weeks stay.
    if (ACours.ParenteCours == TypeParenteCours::CoursFils) {
        TypeCours pere;
        const uint32_t numeroPere = FBase.RequetesCours()->NumeroPere(ANumeroCours);
        if (numeroPere != 0 && FBase.XiCours()->TryGet(numeroPere, pere))
            domaineCoursRubrique = pere.DomainePotentiel;
    }
    for (uint32_t r : relations->ListeRelationsDuCours(ANumeroCours, TousLesGenres(), DomainePlein)) {
        TypeRelationCours rel;
        if (!relations->TryGet(r, rel))
            continue;
        const bool protegee = !(rel.DomaineRelation & DomaineDeTraitement).EstVide()
                              && FContexte.RessourceProtegee(rel.NumeroRessource);
        AAvecRessourceProtegee = AAvecRessourceProtegee || protegee;
        // The group number ties the rooms of one group together for TrouverCumulDomaine; the other
        // genres get 0.
        const uint32_t groupe = rel.Genre == TypeGenreRessource::Salle
                                    ? FBase.RequetesSalles()->NumeroGroupeDeSalles(rel.NumeroRessource)
                                    : 0;
        // A mobile course keeps the whole weeks of the relation, another one just those it has
        // itself. With a relation on weeks 1 to 10 and a course that is not mobile on weeks 20 to
        // 30 the result is empty, and InsererDansLaListe then makes no rubric.
        const TypeDomaine domaineRubrique =
            ACours.CoursMobile ? rel.DomaineRelation : (rel.DomaineRelation & ACours.DomaineCours);
        InsererDansLaListe(rel.NumeroRessource, r, true, protegee, domaineCoursRubrique, domaineRubrique,
                           GenreRessourceVersGenreRubrique(rel.Genre), groupe);
    }
    AjouterRubriquesDemandeSalle(ANumeroCours, ACours.DomainePotentiel);
}

// The rubric carries the request's number in the place of a resource number, which is why
// RubriqueAvecSets and GetRessources leave this genre out. As it is inserted without occupations,
// a request with no weeks still gets its rubric.
void TypeFicheCours::AjouterRubriquesDemandeSalle(uint32_t ANumeroCours, const TypeDomaine& ACoursPotentiel)
{
    TRequetesDemandeReservation* requetes = FBase.RequetesDemandeReservation();
    if (!requetes || !FBase.XiDemandeReservation())
        return;
    for (uint32_t d : requetes->ListeDemandeDeReservationParCours(ANumeroCours, DomainePlein, false, false)) {
        TypeDemandeReservation demande;
        if (FBase.XiDemandeReservation()->TryGet(d, demande))
            InsererDansLaListe(d, 0, false, false, ACoursPotentiel, demande.DomaineDemande,
                               TypeGenreRubrique::RubSalleDemande, 0);
    }
}

// Settles kinship first, then counters, then rubrics, and lastly the refreshes asked for. An
// evaluable parent replaces those of its children that are listed, and an evaluable child is
// ignored while its parent is listed. A number without a record changes nothing.
void TypeFicheCours::AjouterCoursDansLaFiche(uint32_t ANumeroCours, bool AActualiserDomaines,
                                             const TypeDomaine& ADomaineSelectionnee, bool AActualiserDisponibilites)
{
    // Already listed: no counter may move a second time, so just the selected weeks grow.
    if (Cours.contains(ANumeroCours)) {
        ElargirSelection(ADomaineSelectionnee);
        return;
    }
    TypeCours cours;
    if (!FBase.XiCours()->TryGet(ANumeroCours, cours))
        return;
    TRequetesCours* requetes = FBase.RequetesCours();
    const bool nonEvaluable = cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
    // A child marked NonEvaluable passes this test and is listed beside its parent.
    if (cours.ParenteCours == TypeParenteCours::CoursFils && !nonEvaluable
        && Cours.contains(requetes->NumeroPere(ANumeroCours)))
        return; // the parent already stands for it
    const bool pere = cours.ParenteCours == TypeParenteCours::CoursPere;
    std::vector<uint32_t> fils;
    if (pere)
        fils = requetes->ListeFils(ANumeroCours);
    // The children leave before the parent enters. Once the parent is in Cours, subtracting a
    // child that is not listed would reach the last branch of SoustraireCours and take the parent
    // out again.
    if (pere && !nonEvaluable)
        for (uint32_t f : fils)
            SoustraireCours(f, false, false);

    // States: a parent counts through its children.
    if (pere) {
        for (uint32_t f : fils) {
            TypeCours cf;
            if (FBase.XiCours()->TryGet(f, cf))
                CompterEtat(cf.Etat, 1);
        }
        ++NbCoursPeres;
    } else
        CompterCours(cours, 1);

    // A NonEvaluable parent is recorded with its counts and selected weeks but brings neither
    // duration nor rubrics. SoustraireCours tests the same condition before it takes these back,
    // so the two must change together.
    if (pere && nonEvaluable) {
        Cours.insert(ANumeroCours);
        ElargirSelection(ADomaineSelectionnee);
    } else {
        if (!Cours.empty()) {
            DureeDesCours += int32_t(cours.Duree);
            // Size 1 here, before the insertion, means that the second course is coming in. The
            // rubrics present go through LibererOZM and their duplicates are merged at this point;
            // InsererDansLaListe passes multiCours as true for the rubrics that follow.
            if (Cours.size() == 1) {
                for (TRubrique* r : FListeRubriques->ListeRubriques())
                    r->LibererOZM();
                FListeRubriques->SupprimerDoublons(DomainePotentielFiche);
            }
        } else {
            // The duration adds up over the courses, whereas the number of sessions stays that of
            // the course that opened the sheet: durations of 2 and 3 give 5.
            DureeDesCours = int32_t(cours.Duree);
            NombreDeSessionsFiche = int32_t(cours.NombreSemaines);
        }
        // Inserted before the rubrics, since InsererDansLaListe reads Cours.size() to choose
        // between the single and the multiple mode.
        Cours.insert(ANumeroCours);
        ElargirSelection(ADomaineSelectionnee);
        // Subjects go in without occupations, which lets them pass the empty-weeks test of
        // InsererDansLaListe. A parent brings the subjects of its children instead of its own.
        if (!pere)
            InsererDansLaListe(cours.NumeroMatiere, 0, false, false, DomaineVide, DomaineVide,
                               TypeGenreRubrique::RubMatiere, 0);
        else
            for (uint32_t f : fils) {
                TypeCours cf;
                if (FBase.XiCours()->TryGet(f, cf))
                    InsererDansLaListe(cf.NumeroMatiere, 0, false, false, DomaineVide, DomaineVide,
                                       TypeGenreRubrique::RubMatiere, 0);
            }
    }
    if (FContexte.CoursProtege(ANumeroCours))
        ++NbCoursProteges;
    if (cours.ParenteCours != TypeParenteCours::CoursFils && cours.Fractionnement == TypeGenreFractionnement::Superposable)
        ++NbCoursSuperposablesNonFils;

    // The rubrics of a parent come from the relations of its children, taken one child after the
    // other under a single protection flag.
    if (!pere || !nonEvaluable) {
        bool avecRessourceProtegee = false;
        if (!pere)
            AjouterRubriquesRessources(ANumeroCours, cours, avecRessourceProtegee);
        else
            for (uint32_t f : fils) {
                TypeCours cf;
                if (FBase.XiCours()->TryGet(f, cf))
                    AjouterRubriquesRessources(f, cf, avecRessourceProtegee);
            }
        if (avecRessourceProtegee)
            ++NbCoursAvecRessourcesProtegees;
    }

    // A NonEvaluable child is the one case that gets this far with its parent listed; it then adds
    // no editability of its own.
    const bool filsDeParentPresent =
        cours.ParenteCours == TypeParenteCours::CoursFils && Cours.contains(requetes->NumeroPere(ANumeroCours));
    if (!filsDeParentPresent)
        AjouterEditabiliteCoursNumero(FBase, EditabiliteFiche, ANumeroCours, Cours.size() == 1);
    // Weeks before places: MAJDisponibilites works on the rubric weeks that ActualiserDomaines
    // rewrites.
    if (AActualiserDomaines)
        ActualiserDomaines(true);
    if (AActualiserDisponibilites)
        MAJDisponibilites();
}

// After a reset the domains are recomputed whatever AActualiserDomaines says, because
// Reinitialiser has just emptied them. Without a reset ADomaineTraitement is not used and the
// treated weeks stay as they are.
void TypeFicheCours::AjouterCoursNumero(uint32_t ANumeroCours, bool AReInitialiserFiche,
                                        bool AActualiserDisponibilites, bool AActualiserDomaines,
                                        const TypeDomaine& ADomaineTraitement)
{
    if (AReInitialiserFiche)
        Reinitialiser(ADomaineTraitement);
    AjouterCoursDansLaFiche(ANumeroCours, AReInitialiserFiche || AActualiserDomaines, AActualiserDisponibilites);
}

// The refreshes are held back until the whole list is in, as they recompute from all the listed
// courses anyway.
void TypeFicheCours::AjouterLesCours(const std::vector<uint32_t>& ATableau)
{
    for (uint32_t c : ATableau)
        AjouterCoursDansLaFiche(c, false, false);
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// A number that is not listed can still act: for a child of a listed evaluable parent,
// SoustraireCours replaces the parent by the child's brothers.
void TypeFicheCours::SoustraireLesCours(const std::vector<uint32_t>& ATableau)
{
    for (uint32_t c : ATableau)
        SoustraireCours(c, false, false);
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// A relation takes one count off its rubric, which disappears with its last course. This mirrors
// AjouterRubriquesRessources, so a new kind of rubric added there needs its removal here.
void TypeFicheCours::SoustraireRubriques(uint32_t ANumeroCours, const TypeCours& ACours)
{
    TXiRelationCours* relations = FBase.XiRelationCours();
    for (uint32_t r : relations->ListeRelationsDuCours(ANumeroCours, TousLesGenres(), DomainePlein)) {
        TypeRelationCours rel;
        if (relations->TryGet(r, rel))
            SupprimerDeLaListe(rel.NumeroRessource, 1, GenreRessourceVersGenreRubrique(rel.Genre));
    }
    // The requested rooms go with the course that brought them, counted the same way.
    TRequetesDemandeReservation* requetes = FBase.RequetesDemandeReservation();
    if (requetes && FBase.XiDemandeReservation())
        for (uint32_t d : requetes->ListeDemandeDeReservationParCours(ANumeroCours, DomainePlein, false, false))
            if (FBase.XiDemandeReservation()->Existe(d))
                SupprimerDeLaListe(d, 1, TypeGenreRubrique::RubSalleDemande);
    (void)ACours;
}

// Two cases: a listed course leaves with its counts and rubrics, and an unlisted child of a listed
// parent makes the parent give way to the brothers. Other numbers change nothing.
void TypeFicheCours::SoustraireCours(uint32_t ANumeroCours, bool AActualiserDomaines,
                                     const TypeDomaine& ADomaineSelectionnee, bool AActualiserDisponibilites)
{
    TypeCours cours;
    const bool existe = FBase.XiCours()->TryGet(ANumeroCours, cours);
    TRequetesCours* requetes = FBase.RequetesCours();
    if (Cours.contains(ANumeroCours)) {
        if (TParametresTraitement* t = FContexte.Traitement(); t && !ADomaineSelectionnee.EstVide()) {
            // With weeks 1 to 10 selected, unselecting 5 to 10 leaves 1 to 4 and the course stays;
            // unselecting 1 to 10 leaves none and the removal goes on.
            const TypeDomaine reste = Sans(t->SemainesSelectionnees(), ADomaineSelectionnee);
            t->SetSemaines(reste);
            if (!reste.EstVide())
                return; // only part of its weeks was unselected
        }
        const bool pere = existe && cours.ParenteCours == TypeParenteCours::CoursPere;
        const bool nonEvaluable = cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
        std::vector<uint32_t> fils;
        if (pere)
            fils = requetes->ListeFils(ANumeroCours);
        if (FContexte.CoursProtege(ANumeroCours))
            --NbCoursProteges;
        // What follows needs the course's record to know which counts and rubrics to take back.
        if (existe) {
            if (pere) {
                for (uint32_t f : fils) {
                    TypeCours cf;
                    if (FBase.XiCours()->TryGet(f, cf))
                        CompterEtat(cf.Etat, -1);
                }
                Decrementer(NbCoursPeres);
            } else
                CompterCours(cours, -1);
            if (RessourceProtegeeDansCours(ANumeroCours))
                Decrementer(NbCoursAvecRessourcesProtegees);
            if (cours.ParenteCours != TypeParenteCours::CoursFils
                && cours.Fractionnement == TypeGenreFractionnement::Superposable)
                Decrementer(NbCoursSuperposablesNonFils);
            // Mirror of the adding: the own subject of a simple course or a child, the children's
            // subjects for an evaluable parent, and nothing for a NonEvaluable one, which had
            // brought none.
            if (!pere)
                SupprimerDeLaListe(cours.NumeroMatiere, 1, TypeGenreRubrique::RubMatiere);
            else if (!nonEvaluable)
                for (uint32_t f : fils) {
                    TypeCours cf;
                    if (FBase.XiCours()->TryGet(f, cf))
                        SupprimerDeLaListe(cf.NumeroMatiere, 1, TypeGenreRubrique::RubMatiere);
                }
            if (!pere)
                SoustraireRubriques(ANumeroCours, cours);
            else if (!nonEvaluable)
                for (uint32_t f : fils) {
                    TypeCours cf;
                    if (FBase.XiCours()->TryGet(f, cf))
                        SoustraireRubriques(f, cf);
                }
        }
        // Erased before the refreshes, which walk Cours and must no longer meet this course.
        Cours.erase(ANumeroCours);
        if (AActualiserDomaines)
            ActualiserDomaines(true);
        // Recomputed from the remaining courses: subtracting one course's counts could not
        // restore the week sets it narrowed.
        RecalculerEditabilite();
        // An empty sheet has nothing left to count, so the counters are set to zero outright
        // instead of relying on the subtractions.
        if (Cours.empty()) {
            DureeDesCours = 0;
            NombreDeSessionsFiche = 0;
            RemettreCompteursAZero();
        } else {
            // A NonEvaluable parent had not added its duration, so none is taken off for it.
            if (existe && (!pere || !nonEvaluable))
                DureeDesCours = std::max(0, DureeDesCours - int32_t(cours.Duree));
            if (AActualiserDisponibilites)
                MAJDisponibilites();
        }
        return;
    }
    // A child of a parent shown as a whole: the parent goes, the brothers come in.
    if (existe && cours.ParenteCours == TypeParenteCours::CoursFils) {
        // The parent has to leave first: while it is listed, AjouterCoursDansLaFiche refuses its
        // evaluable children. The nested call finds the parent in Cours and takes the first
        // branch, so the recursion goes one level deep. With parent 10 and children 11, 12 and 13,
        // subtracting 12 leaves 11 and 13.
        const uint32_t numeroPere = requetes->NumeroPere(ANumeroCours);
        if (numeroPere != 0 && Cours.contains(numeroPere)) {
            SoustraireCours(numeroPere, false, false);
            for (uint32_t frere : requetes->ListeFreres(ANumeroCours))
                if (frere != ANumeroCours)
                    AjouterCoursDansLaFiche(frere, false, false);
            // The domains are refreshed here whatever AActualiserDomaines says, because the listed
            // courses have been exchanged.
            ActualiserDomaines(true);
            RecalculerEditabilite();
            if (AActualiserDisponibilites)
                MAJDisponibilites();
        }
    }
}

// premier stays true until a call has returned true, so a course for which it returns false does
// not use up the role of first course.
void TypeFicheCours::RecalculerEditabilite()
{
    InitialiserEditabilite(EditabiliteFiche);
    bool premier = true;
    for (uint32_t c : Cours)
        if (AjouterEditabiliteCoursNumero(FBase, EditabiliteFiche, c, premier))
            premier = false;
}

// Keeps the visible courses that are extracted or, with ADuDomaine, those in the domain. The
// numbers are gathered first, since subtracting while walking Cours would invalidate the iterator.
// A course without a record stays listed.
void TypeFicheCours::SoustraireCoursNonExtraits(bool ADuDomaine)
{
    std::vector<uint32_t> aSoustraire;
    for (uint32_t c : Cours) {
        TypeCours cours;
        if (!FBase.XiCours()->TryGet(c, cours))
            continue;
        const bool garde = (ADuDomaine ? cours.DansDomaine : cours.EstExtrait) && cours.EstVisualisable;
        if (!garde)
            aSoustraire.push_back(c);
    }
    SoustraireLesCours(aSoustraire);
}

// With AEtNonExtrait, an unplaced course that is extracted and visible is spared. No refresh of
// weeks and places is run at the end; that stays with the caller.
void TypeFicheCours::SoustraireCoursNonPlaces(bool AEtNonExtrait)
{
    std::vector<uint32_t> aSoustraire;
    for (uint32_t c : Cours) {
        TypeCours cours;
        if (!FBase.XiCours()->TryGet(c, cours))
            continue;
        const bool nonPlace = cours.Etat == TypeEtatCours::EnEchec || cours.Etat == TypeEtatCours::APoser
                              || cours.Etat == TypeEtatCours::NonPlacable;
        if (nonPlace && !(AEtNonExtrait && cours.EstExtrait && cours.EstVisualisable))
            aSoustraire.push_back(c);
    }
    for (uint32_t c : aSoustraire)
        SoustraireCours(c, false, false);
}

// The set sorts the numbers and removes duplicates, and numbers without a record are dropped.
// Given 12, 11, 10, 10, where 10 is the parent of the evaluable child 11, the result is 10, 12. A
// NonEvaluable child is kept beside its parent.
std::vector<uint32_t> TypeFicheCours::ListeCoursEvaluable(const std::vector<uint32_t>& ATableau) const
{
    const std::set<uint32_t> donnes(ATableau.begin(), ATableau.end());
    std::vector<uint32_t> r;
    for (uint32_t c : donnes) {
        TypeCours cours;
        if (!FBase.XiCours()->TryGet(c, cours))
            continue;
        if (cours.ParenteCours == TypeParenteCours::CoursFils
            && !cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable)
            && donnes.contains(FBase.RequetesCours()->NumeroPere(c)))
            continue;
        r.push_back(c);
    }
    return r;
}

// Replaces the sheet's content by CoursEtendu. Filtering the list first saves adding a child that
// its parent would push out again.
void TypeFicheCours::BasculeListeCoursContenuCours()
{
    Reinitialiser(FContexte.DomaineAffichage());
    for (uint32_t c : ListeCoursEvaluable(std::vector<uint32_t>(CoursEtendu.begin(), CoursEtendu.end())))
        AjouterCoursDansLaFiche(c, false, false);
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// Prepares the rubrics of the listed courses for a grouping. Rank 1 of a genre is its heading, so
// a subject count of 3 means two subjects: rank 2 is extracted twice and the heading alone stays.
// A count of 2, one common subject, is left as it is.
void TypeFicheCours::AjouterSelectionCoursDansLaFichePourRegroupement()
{
    for (uint32_t c : std::vector<uint32_t>(Cours.begin(), Cours.end()))
        AjouterCoursDansLaFiche(c, false, false);
    // Courses of different subjects keep no subject.
    if (NombreRubriquesDuGenre(TypeGenreRubrique::RubMatiere) > 2)
        while (NombreRubriquesDuGenre(TypeGenreRubrique::RubMatiere) > 1)
            ExtraireRubrique(TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubMatiere));
    // Groups are taken out without replacement. The extracted rubric comes back with its ownership
    // and is destroyed at once, as nothing keeps it.
    while (NombreRubriquesDuGenre(TypeGenreRubrique::RubGroupe) > 1)
        ExtraireRubrique(TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubGroupe));
    // Parts are replaced by their mother resources until only the heading is left (a resource
    // without mother merges into it). A cycle in the chain of mothers would never end: a
    // resource met twice is taken as a resource without mother.
    TRequetesRessources* ressources = FBase.RequetesRessources();
    std::set<uint32_t> vues;
    while (NombreRubriquesDuGenre(TypeGenreRubrique::RubTD) > 1) {
        // Extracting lowers the count before the mother is inserted, which lets the loop progress:
        // for a part P with mother M it takes out P, then M, then inserts 0, which merges into the
        // heading and ends the loop.
        Possede<TRubrique> partie =
            ExtraireRubrique(TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubTD));
        if (!partie)
            break;
        uint32_t mere = 0;
        if (vues.insert(partie->NumeroRessource()).second)
            mere = ressources->NumeroMere(partie->NumeroRessource());
        // The mother goes in as RubTD whatever her own genre, so that a later turn meets her and
        // climbs further. She inherits the weeks of the part.
        InsererDansLaListe(mere, 0, true, false, partie->DomaineCoursRubrique(), partie->DomaineRubrique(),
                           TypeGenreRubrique::RubTD, 0);
    }
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// Rubrics enter the list here, headings included (resource 0). Null means refused: a teacher the
// context does not let the user consult, or a resource with sets but without weeks. Otherwise the
// result is the rubric that now stands in the list, possibly an older one into which the new one
// was merged.
TRubrique* TypeFicheCours::InsererDansLaListe(uint32_t ANoRessource, uint32_t ANoRelationCours, bool AAvecOccupations,
                                              bool ARubriqueProtegee, const TypeDomaine& ADomaineCours,
                                              const TypeDomaine& ADomaineRubrique, TypeGenreRubrique AGenreRubrique,
                                              uint32_t ANumeroGroupe)
{
    if (AGenreRubrique == TypeGenreRubrique::RubProfesseur && !FContexte.PeutConsulterEnseignants())
        return nullptr;
    if (ANoRessource != 0 && AAvecOccupations && ADomaineRubrique.EstVide())
        return nullptr;
    auto rubrique = FairePossede<TRubrique>(ANoRessource, AGenreRubrique);
    if (AAvecOccupations)
        rubrique->AllouerOccupations(FBase);
    rubrique->NumeroRelationCours = ANoRelationCours;
    rubrique->NombreCoursAssocies = 1;
    rubrique->SetDomaineRubrique(ADomaineRubrique);
    rubrique->SetDomaineCoursRubrique(ADomaineCours);
    rubrique->DomaineIncomplet = DomaineVide;
    rubrique->NumeroGroupe = ANumeroGroupe;
    rubrique->RubriqueProtegee = ARubriqueProtegee;
    rubrique->JoursTropDHeures = false;
    // Off display when the rubric's weeks, the course's and the treated ones have none in common.
    // Subjects are inserted with empty weeks and would fall under this test, hence the exception.
    rubrique->RubriqueHorsAffichage = AGenreRubrique != TypeGenreRubrique::RubMatiere
                                      && (ADomaineRubrique & ADomaineCours & DomaineDeTraitement).EstVide();
    if (ANoRessource != 0)
        FContexte.RenseignerLibelles(*rubrique);
    // Taken before the move, which empties the owning pointer. It is returned just in the mode
    // with duplicates; after a merge it may point to an object that is gone.
    TRubrique* inseree = rubrique.get();
    const bool multiCours = Cours.size() > 1 || NbCoursPeres > 0;
    FListeRubriques->InsererElement(std::move(rubrique), DomainePotentielFiche, multiCours);
    if (FListeRubriques->FAvecDoublons)
        return inseree;
    // Merged into an equal rubric: the new object is gone, the one kept answers.
    return FListeRubriques->ChercherRubrique(AGenreRubrique, ANoRessource);
}

// Headings (resource 0) are never removed here. Another rubric goes when its count reaches zero:
// shared by three courses, it disappears at the third subtraction.
void TypeFicheCours::SupprimerDeLaListe(uint32_t ANoRessource, int32_t ANombreRessources, TypeGenreRubrique AGenre)
{
    TRubrique* r = FListeRubriques->ChercherRubrique(AGenre, ANoRessource);
    if (!r || ANoRessource == 0)
        return;
    r->NombreCoursAssocies -= ANombreRessources;
    if (r->NombreCoursAssocies == 1 && !Cours.empty()) {
        const std::vector<uint32_t> relations =
            FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(*Cours.begin(), ANoRessource);
        if (!relations.empty())
            r->NumeroRelationCours = relations.front();
    }
    if (r->NombreCoursAssocies <= 0)
        FListeRubriques->ExtraireElement(r);
}

// Ownership passes to the caller, and a result that is dropped destroys the rubric. Null gives
// null.
Possede<TRubrique> TypeFicheCours::ExtraireRubrique(TRubrique* AElement)
{
    return AElement ? FListeRubriques->ExtraireElement(AElement) : nullptr;
}

uint32_t TypeFicheCours::NombreRubriques() const { return FListeRubriques->NombreRubriques(); }

uint32_t TypeFicheCours::NombreRubriquesDuGenre(TypeGenreRubrique AGenre) const
{
    return FListeRubriques->NombreRubriquesDuGenre(AGenre);
}

TRubriqueDynArray TypeFicheCours::Rubriques() const { return FListeRubriques->ListeRubriques(); }

TRubriqueDynArray TypeFicheCours::RubriquesDuGenre(TypeGenreRubrique AGenre) const
{
    return FListeRubriques->ListeRubriquesDuGenre(AGenre);
}

TRubrique* TypeFicheCours::TRubriqueNumero(uint32_t ANumero) const { return FListeRubriques->RubriqueNumero(ANumero); }

TRubrique* TypeFicheCours::TRubriqueNumeroDansLeGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const
{
    return FListeRubriques->RubriqueNumeroDuGenre(ANumero, AGenre);
}

// Turns a rank within a genre, counted from 1, into a number in the whole sheet: with 2 rubrics in
// the first genre and 3 in the second, rank 2 of the third is 7. It relies on the list being
// ordered by genre as the enumeration is.
uint32_t TypeFicheCours::NumeroDeRubriqueNumeroDansLeGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const
{
    uint32_t avant = 0;
    for (int32_t g = 0; g < int32_t(AGenre); ++g)
        avant += NombreRubriquesDuGenre(TypeGenreRubrique(g));
    return ANumero + avant;
}

uint32_t TypeFicheCours::NumeroDeLaRubriqueDansLeGenre(const TRubrique* ARubrique) const
{
    return ARubrique ? FListeRubriques->NumeroDeLaRubriqueDansLeGenre(ARubrique) : 0;
}

// 0 stands for not found and covers a null rubric too, so ARubrique is dereferenced after n has
// shown that there is one.
uint32_t TypeFicheCours::NumeroDeLaRubrique(const TRubrique* ARubrique) const
{
    const uint32_t n = NumeroDeLaRubriqueDansLeGenre(ARubrique);
    return n == 0 ? 0 : NumeroDeRubriqueNumeroDansLeGenre(n, ARubrique->GenreRubrique());
}

// Rank 1 of a genre is its heading. The count is checked first because, for an empty genre, the
// computed number would be that of the first rubric of a following genre.
bool TypeFicheCours::EstLeNumeroDuLabelDuGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const
{
    return NombreRubriquesDuGenre(AGenre) > 0 && ANumero == NumeroDeRubriqueNumeroDansLeGenre(1, AGenre);
}

TRubrique* TypeFicheCours::ChercherTRubrique(uint32_t ANoRessource, TypeGenreRubrique AGenre) const
{
    return FListeRubriques->ChercherRubrique(AGenre, ANoRessource);
}

// ANumero is written in both cases: 0 goes with false.
bool TypeFicheCours::ChercherNumeroRubrique(uint32_t ANoRessource, TypeGenreRubrique AGenre, uint32_t& ANumero) const
{
    ANumero = NumeroDeLaRubrique(ChercherTRubrique(ANoRessource, AGenre));
    return ANumero != 0;
}

// Numbers from 1 the rubrics that are not headings. The && advances n for those alone: in the list
// heading, A, heading, B, number 2 is B.
TRubrique* TypeFicheCours::ChercherRubriqueNumeroSansLabel(uint32_t ANumero) const
{
    if (ANumero == 0)
        return nullptr;
    uint32_t n = 0;
    for (TRubrique* r : Rubriques())
        if (r->NumeroRessource() != 0 && ++n == ANumero)
            return r;
    return nullptr;
}

// Subject rubrics hold a subject number in the same field, and an equal value there would be a
// false match.
TRubriqueDynArray TypeFicheCours::RubriquesDeLaRessourceNumero(uint32_t ANoRessource) const
{
    TRubriqueDynArray r;
    for (TRubrique* rubrique : Rubriques())
        if (rubrique->GenreRubrique() != TypeGenreRubrique::RubMatiere && rubrique->NumeroRessource() == ANoRessource)
            r.push_back(rubrique);
    return r;
}

// Passes over the heading. Null is a normal answer, for instance after courses of different
// subjects have been prepared for grouping.
TRubrique* TypeFicheCours::RubriqueMatiere() const
{
    for (TRubrique* r : RubriquesDuGenre(TypeGenreRubrique::RubMatiere))
        if (r->NumeroRessource() != 0)
            return r;
    return nullptr;
}

uint32_t TypeFicheCours::NumeroPremiereMatiere() const
{
    const TRubrique* r = RubriqueMatiere();
    return r ? r->NumeroRessource() : 0;
}

// AFaire returns true to stop the walk, and the result says the opposite: true when the walk
// reached the end, false when it was stopped. The methods that search through it therefore negate
// the result.
bool TypeFicheCours::ParcoursTRubriques(const std::function<bool(TRubrique&)>& AFaire) const
{
    for (TRubrique* r : Rubriques())
        if (AFaire(*r))
            return false;
    return true;
}

bool TypeFicheCours::ContientAuMoinsUnCoursBase() const
{
    for (uint32_t c : Cours) {
        TypeCours cours;
        if (FBase.XiCours()->TryGet(c, cours) && cours.Persistance == TypePersistance::epBase)
            return true;
    }
    return false;
}

bool TypeFicheCours::ContientAuMoinsUneRessourceValide() const
{
    return !ParcoursTRubriques([this](TRubrique& r) {
        return r.GenreRubrique() != TypeGenreRubrique::RubMatiere && r.NumeroRessource() != 0
               && FBase.XiRessource()->Existe(r.NumeroRessource());
    });
}

// The set gives a resource once even if several rubrics carry it, as can happen in the mode with
// duplicates.
std::set<uint32_t> TypeFicheCours::GetRessources() const
{
    std::set<uint32_t> r;
    for (TypeGenreRubrique g : GenresRessources)
        for (TRubrique* rubrique : RubriquesDuGenre(g))
            if (rubrique->NumeroRessource() != 0)
                r.insert(rubrique->NumeroRessource());
    return r;
}

// Serves the sheet without course, where the rubrics alone say which resources are wanted; with a
// course listed, nothing is added. Entries already in ATableau are kept and widened: two rubrics
// of one room on weeks 1 to 10 and 20 to 30 give one entry with both ranges.
void TypeFicheCours::RemplirTableauRessourcesDomaineSelonRubriques(
    std::vector<std::pair<uint32_t, TypeDomaine>>& ATableau) const
{
    if (!Cours.empty())
        return;
    for (TRubrique* r : Rubriques()) {
        if (r->NumeroRessource() == 0 || r->GenreRubrique() == TypeGenreRubrique::RubMatiere)
            continue;
        auto it = std::find_if(ATableau.begin(), ATableau.end(),
                               [r](const auto& p) { return p.first == r->NumeroRessource(); });
        if (it == ATableau.end())
            ATableau.emplace_back(r->NumeroRessource(), r->DomaineRubrique());
        else
            it->second = Union(it->second, r->DomaineRubrique());
    }
}

// Recomputes the sheet's weeks from the listed courses. A difference is a week that one course has
// and another lacks: the complements are united first, then cut down to the weeks that at least
// one course has. Courses on weeks 1 to 10 and 5 to 15 have complements that cover everything but
// 5 to 10, which leaves 1 to 4 and 11 to 15.
void TypeFicheCours::ActualiserDomaines(bool)
{
    DomaineFiche = DomainePotentielFiche = DifferenceDomainesCours = DifferenceDomainesPotentiels = DomaineVide;
    for (uint32_t c : Cours) {
        TypeCours cours;
        if (!FBase.XiCours()->TryGet(c, cours))
            continue;
        DifferenceDomainesCours = Union(DifferenceDomainesCours, Sans(DomainePlein, cours.DomaineCours));
        DifferenceDomainesPotentiels = Union(DifferenceDomainesPotentiels, Sans(DomainePlein, cours.DomainePotentiel));
        DomaineFiche = Union(DomaineFiche, cours.DomaineCours);
        DomainePotentielFiche = Union(DomainePotentielFiche, cours.DomainePotentiel);
    }
    // The potential difference has to be cut first, because the next statement uses it: a
    // potential week that the courses do not share, and that lies outside DomaineFiche, also
    // counts in DifferenceDomainesCours.
    DifferenceDomainesPotentiels = DifferenceDomainesPotentiels & DomainePotentielFiche;
    DifferenceDomainesCours =
        Union(DifferenceDomainesCours & DomaineFiche, Sans(DifferenceDomainesPotentiels, DomaineFiche));
    for (TRubrique* r : Rubriques())
        ActualiserDomaineIncompletPourRubrique(*r);
    DomaineAAfficherChange = true;
}

// Rewrites a rubric's weeks from the relations and finds DomaineIncomplet, the weeks that some
// relation covers and another does not. For relations on weeks 1 to 10 and 1 to 5, of courses that
// have all these weeks, domaine is 1 to 10 and incomplet is first everything but 1 to 5; their
// intersection is 6 to 10. Headings, subjects and requests keep the weeks they were inserted with.
void TypeFicheCours::ActualiserDomaineIncompletPourRubrique(TRubrique& R)
{
    if (!EstGenreRessource(R.GenreRubrique()) || R.NumeroRessource() == 0)
        return;
    TypeDomaine domaine, domaineCours, incomplet;
    TXiCours* xiCours = FBase.XiCours();
    TRequetesCours* requetes = FBase.RequetesCours();
    auto ajouterPour = [&](const TypeCours& K, const TypeDomaine& W) {
        domaine = Union(domaine, K.CoursMobile ? W : (W & K.DomaineCours));
        incomplet = Union(incomplet, Sans(DomainePlein, W));
    };
    // For a relation held by a parent, the weeks are crossed with the children's records, since
    // mobility and course weeks are then read from the children.
    auto ajouterRelation = [&](uint32_t AK, const TypeCours& K, const TypeDomaine& W, bool AParLesFils) {
        if (!AParLesFils) {
            ajouterPour(K, W);
            return;
        }
        for (uint32_t f : requetes->ListeFils(AK)) {
            TypeCours cf;
            if (xiCours->TryGet(f, cf))
                ajouterPour(cf, W);
        }
    };
    TypeRelationCours rel;
    // With a single associated course the stored relation is enough. Its course may be a child
    // that is not listed itself, provided that its parent is.
    if (R.NumeroRelationCours != 0 && R.NombreCoursAssocies == 1
        && FBase.XiRelationCours()->TryGet(R.NumeroRelationCours, rel)) {
        TypeCours K;
        if (xiCours->TryGet(rel.NumeroCours, K)
            && (Cours.contains(rel.NumeroCours) || Cours.contains(requetes->NumeroPere(rel.NumeroCours)))) {
            domaineCours = Union(domaineCours, K.DomainePotentiel);
            ajouterRelation(rel.NumeroCours, K, rel.DomaineRelation,
                            K.ParenteCours == TypeParenteCours::CoursPere
                                && K.Compactabilite.Contient(TypeGenreCompactabilite::NonCompactable));
        }
    } else {
        for (uint32_t r : FBase.XiRelationCours()->ListeRelationsDeRessource(R.NumeroRessource())) {
            if (!FBase.XiRelationCours()->TryGet(r, rel) || !Cours.contains(rel.NumeroCours))
                continue;
            TypeCours K;
            if (!xiCours->TryGet(rel.NumeroCours, K))
                continue;
            domaineCours = Union(domaineCours, K.DomainePotentiel);
            ajouterRelation(rel.NumeroCours, K, rel.DomaineRelation, EstPereEvaluable(K));
        }
    }
    R.SetDomaineCoursRubrique(domaineCours);
    R.SetDomaineRubrique(domaine);
    R.DomaineIncomplet = incomplet & domaine;
    // Lifts the flag but does not set it: a rubric that is incomplete in a displayed week has to
    // show, even if InsererDansLaListe had marked it off display.
    if (!(R.DomaineIncomplet & FContexte.DomaineAffichage()).EstVide())
        R.RubriqueHorsAffichage = false;
}

// One course gets the sheet's sets and those of its rubrics; no course in creation mode gets the
// rubrics' sets alone. In the other cases nothing is computed and the sets keep their present
// content, so with several courses they must not be read as up to date.
void TypeFicheCours::MAJDisponibilites()
{
    const bool creation = ModeUtilisation == TypeModeUtilisationFicheCours::CreationCours;
    if (Cours.size() == 1) {
        PlacesDisponibiliteCoursDeGenre(FBase, *Cours.begin(), DisponibilitesFiche,
                                        TypeGenreDisponibilite::GRDisponibilite);
        PlacesDisponibiliteCoursDeGenre(FBase, *Cours.begin(), VoeuxFiche, TypeGenreDisponibilite::GRVoeu);
        MAJDisponibilitesDesRubriques();
    } else if (Cours.empty() && creation)
        MAJDisponibilitesDesRubriques();
}

namespace {

bool RubriqueAvecSets(const TRubrique& R)
{
    // Requested rooms carry a request number, not a resource.
    return R.NumeroRessource() != 0 && R.GenreRubrique() != TypeGenreRubrique::RubMatiere
           && R.GenreRubrique() != TypeGenreRubrique::RubSalleDemande;
}

// AFin is included and places beyond the set are ignored. A course at 80 lasting 2 comes in as 80
// to 81; on a set of 4 words, 120 to 200 marks 120 to 127.
void MarquerPlaces(TypeOccupation& AOccupation, uint32_t ADebut, uint32_t AFin)
{
    const uint32_t nombre = uint32_t(AOccupation.size()) * 32;
    for (uint32_t p = ADebut; p <= AFin && p < nombre; ++p)
        TMethodesBitSet::IncludeBit(AOccupation, uint16_t(p));
}

} // namespace

// Computes the rubrics first, then merges their sets into the sheet's. NbRessourcesOccupees is,
// like RessourcesIndisponibles, a set of places and no count: a bit says that at least one
// resource is occupied there.
void TypeFicheCours::MAJDisponibilitesDesRubriques()
{
    for (TypeOccupation* o : {&RessourcesIndisponibles, &NbRessourcesOccupees})
        TMethodesBitSet::Clear(*o);
    // Emptied at the start, so that CalculerRubrique computes a multi-room resource again on this
    // pass.
    FTableauSalles.clear();
    for (TRubrique* r : Rubriques())
        if (RubriqueAvecSets(*r)) {
            r->AllouerOccupations(FBase);
            CalculerRubrique(*r);
        }
    // A rubric whose set has another length than the sheet's is left out of the union.
    for (TRubrique* r : Rubriques())
        if (RubriqueAvecSets(*r) && r->DisponibilitesRubrique.size() == RessourcesIndisponibles.size()) {
            TMethodesBitSet::DoUnionWith(RessourcesIndisponibles, r->DisponibilitesRubrique, RessourcesIndisponibles);
            TMethodesBitSet::DoUnionWith(NbRessourcesOccupees, r->OccupationRubrique, NbRessourcesOccupees);
        }
}

// Zero, a number without a record and a resource of another genre give false; a room resource
// counts as multiple from 2 rooms up.
bool TypeFicheCours::EstSalleMultiple(uint32_t ANumeroRessource) const
{
    TypeRessource r;
    return ANumeroRessource != 0 && FBase.XiRessource()->TryGet(ANumeroRessource, r)
           && r.Genre == TypeGenreRessource::Salle && r.NombreSalles > 1;
}

// Two room rubrics are computed together when they share a room group, or, for rooms without a
// group, when both stand for one multi-room resource.
bool TypeFicheCours::AppartiennentEnsemble(const TRubrique& A, const TRubrique& B) const
{
    // The group of A decides: as soon as A has one, having the same resource number is not enough.
    if (A.NumeroGroupe != 0)
        return A.NumeroGroupe == B.NumeroGroupe;
    return A.NumeroRessource() == B.NumeroRessource() && EstSalleMultiple(A.NumeroRessource());
}

// Rooms of one group are judged on their weeks taken together: 1 to 10 for one and 20 to 30 for
// the other give both the same 21 weeks, if all are treated. Headings and other genres keep their
// own treated weeks. The last intersection is needed because the weeks of the other rubrics are
// added uncut.
TypeDomaine TypeFicheCours::TrouverCumulDomaine(const TRubrique& AElement) const
{
    TypeDomaine d = AElement.DomaineRubrique() & DomaineDeTraitement;
    if (AElement.GenreRubrique() != TypeGenreRubrique::RubSalle || AElement.NumeroRessource() == 0)
        return d;
    for (TRubrique* r : RubriquesDuGenre(TypeGenreRubrique::RubSalle))
        if (r->NumeroRessource() != 0 && AppartiennentEnsemble(AElement, *r))
            d = Union(d, r->DomaineRubrique());
    return d & DomaineDeTraitement;
}

// Finds the rubric whose sets can be read on behalf of AElement. CalculerRubrique lowers
// EstUneInfo on the further rubrics of a multi-room resource, whose own sets it does not fill.
// Null means that no related room rubric carries sets, or that AElement was null.
TRubrique* TypeFicheCours::TrouverRubriqueDInfo(TRubrique* AElement) const
{
    if (!AElement || AElement->EstUneInfo || AElement->GenreRubrique() != TypeGenreRubrique::RubSalle
        || AElement->NumeroRessource() == 0)
        return AElement;
    for (TRubrique* r : Rubriques())
        if (r->EstUneInfo && r->GenreRubrique() == TypeGenreRubrique::RubSalle && r->NumeroRessource() != 0
            && AppartiennentEnsemble(*AElement, *r))
            return r;
    return nullptr;
}

// Reads the places from PlaceDeRecherche on, DureeDeRecherche of them: a search at 99 of length 2
// reads 99 and 100 and meets a course imposed at 100. A duration of zero finds nothing.
bool TypeFicheCours::LaRessourceAUnCoursVerrouilleOuProtege(TRubrique* ARubrique,
                                                            const TypeInfosDeRecherche& AInfosRecherche,
                                                            bool APlaceDeRecherchePossible) const
{
    if (!ARubrique || ARubrique->NumeroRessource() == 0 || ARubrique->GenreRubrique() == TypeGenreRubrique::RubMatiere)
        return false;
    const TRubrique* info = TrouverRubriqueDInfo(ARubrique);
    // Cours is ordered, so the first course is the one with the lowest number. If it is mobile and
    // a search place is possible, locked and protected courses are not reported.
    if (APlaceDeRecherchePossible && !Cours.empty()) {
        TypeCours premier;
        if (FBase.XiCours()->TryGet(*Cours.begin(), premier) && premier.CoursMobile)
            return false;
    }
    if (!info)
        return false;
    for (uint32_t p = AInfosRecherche.PlaceDeRecherche;
         p < AInfosRecherche.PlaceDeRecherche + AInfosRecherche.DureeDeRecherche; ++p) {
        // The bound is tested first: a place past the end of the set, or an empty set, reads as
        // absent.
        auto present = [p](const TypeOccupation& AOccupation) {
            return p < AOccupation.size() * 32 && TMethodesBitSet::BitIsIncluded(AOccupation, uint16_t(p));
        };
        if (present(info->OccupationProtegee) || present(info->OccupationVerrouillee))
            return true;
    }
    return false;
}

bool TypeFicheCours::PresenceCoursVerrouillesOuProteges(const TypeInfosDeRecherche& APlaceChoisie,
                                                        bool APlaceDeRecherchePossible) const
{
    return !ParcoursTRubriques([&](TRubrique& r) {
        return LaRessourceAUnCoursVerrouilleOuProtege(&r, APlaceChoisie, APlaceDeRecherchePossible);
    });
}

// Counts the room rubrics that stand for the group itself or for one of its rooms: with the group
// and one of its rooms on the sheet the result is 2. A number that is no group of rooms gives 0.
int32_t TypeFicheCours::NombreOccurencesDuGroupeDeSalleNumero(uint32_t ANumero) const
{
    TRequetesSalles* salles = FBase.RequetesSalles();
    if (!salles || !salles->EstUnGroupeDeSalles(ANumero))
        return 0;
    int32_t n = 0;
    for (TRubrique* r : RubriquesDuGenre(TypeGenreRubrique::RubSalle))
        if (r->NumeroRessource() == ANumero || salles->NumeroGroupeDeSalles(r->NumeroRessource()) == ANumero)
            ++n;
    return n;
}

// The rubric's own resource: its availability records and the other placed courses it takes
// part in, on the rubric's cumulated weeks. Groups get no set.
void TypeFicheCours::CalculerRubrique(TRubrique& R)
{
    const TypeDomaine d = TrouverCumulDomaine(R);
    // Raised before the exits below, so that a rubric left without marks, as a RubGroupe one is,
    // still answers for itself.
    R.EstUneInfo = true;
    TypeRessource salle;
    if (EstSalleMultiple(R.NumeroRessource()) && FBase.XiRessource()->TryGet(R.NumeroRessource(), salle)) {
        // One computation per multi-room resource and pass: the other rubrics read this one's.
        if (!FTableauSalles.insert(R.NumeroRessource()).second) {
            // The lowered flag makes TrouverRubriqueDInfo send readers to the rubric that was
            // computed first.
            R.EstUneInfo = false;
            return;
        }
        CalculerSalleMultiple(R, salle, d);
        return;
    }
    if (R.GenreRubrique() == TypeGenreRubrique::RubGroupe)
        return;
    TXiDisponibiliteRessource* dispos = FBase.XiDisponibiliteRessource();
    if (dispos)
        for (uint32_t n : dispos->ListeDisponibilitesDeRessource(R.NumeroRessource(), d)) {
            TypeDisponibiliteRessource dispo;
            if (!dispos->TryGet(n, dispo))
                continue;
            // Despite its name, DisponibilitesRubrique collects the places where the resource is
            // not available: it is what gets merged into RessourcesIndisponibles. Records of
            // another genre go to the wishes.
            MarquerPlaces(dispo.Genre == TypeGenreDisponibilite::GRDisponibilite ? R.DisponibilitesRubrique
                                                                                 : R.VoeuxRubrique,
                          dispo.PlaceDebut, dispo.PlaceFin);
        }
    TXiRelationCours* relations = FBase.XiRelationCours();
    for (uint32_t n : relations->ListeRelationsDeRessource(R.NumeroRessource(), d)) {
        TypeRelationCours rel;
        TypeCours k;
        if (!relations->TryGet(n, rel) || !FBase.XiCours()->TryGet(rel.NumeroCours, k))
            continue;
        const bool place = k.Etat == TypeEtatCours::Impose || k.Etat == TypeEtatCours::Pose;
        // Listed courses are passed over because a course must not block itself. The zero duration
        // matters for the next statement: at place 0 the unsigned end 0 + 0 - 1 would wrap to the
        // largest value, and MarquerPlaces would fill the whole set.
        if (k.ParenteCours == TypeParenteCours::CoursPere || !place || Cours.contains(rel.NumeroCours)
            || (rel.DomaineRelation & k.DomaineCours & d).EstVide() || k.Duree == 0)
            continue;
        const uint32_t fin = k.Place + k.Duree - 1;
        MarquerPlaces(R.OccupationRubrique, k.Place, fin);
        // Locked and protected places are subsets of the occupied ones; a course both imposed and
        // protected marks all three sets.
        if (k.Etat == TypeEtatCours::Impose)
            MarquerPlaces(R.OccupationVerrouillee, k.Place, fin);
        if (FContexte.CoursProtege(rel.NumeroCours))
            MarquerPlaces(R.OccupationProtegee, k.Place, fin);
    }
}

// A multi-room resource is occupied at a place of a week when its rooms do not suffice for the
// rooms the sheet's course needs there and those other courses already hold (through the
// resource or one of its rooms). The course's own rooms never count against it. Without a
// course only the unavailabilities and wishes are known.
void TypeFicheCours::CalculerSalleMultiple(TRubrique& R, const TypeRessource& ASalle, const TypeDomaine& ADomaine)
{
    const uint32_t numero = R.NumeroRessource();
    TypeCours cours;
    // Looking at the first course is enough, since MAJDisponibilites starts this computation with
    // one course or none.
    const bool avecCours = !Cours.empty() && FBase.XiCours()->TryGet(*Cours.begin(), cours);
    const TypeDomaine semainesDispos = avecCours ? (ADomaine & cours.DomaineCours) : ADomaine;
    if (TXiDisponibiliteRessource* dispos = FBase.XiDisponibiliteRessource())
        for (uint32_t n : dispos->ListeDisponibilitesDeRessource(numero, semainesDispos)) {
            TypeDisponibiliteRessource dispo;
            if (dispos->TryGet(n, dispo))
                MarquerPlaces(dispo.Genre == TypeGenreDisponibilite::GRDisponibilite ? R.DisponibilitesRubrique
                                                                                     : R.VoeuxRubrique,
                              dispo.PlaceDebut, dispo.PlaceFin);
        }
    if (!avecCours)
        return;
    const uint32_t courant = *Cours.begin();
    // A relation may name the resource as a whole or one of its rooms, and both use up a room, so
    // all these numbers are searched. The set keeps a number from being searched twice.
    std::set<uint32_t> salles{numero};
    if (TRequetesSalles* requetes = FBase.RequetesSalles())
        for (uint32_t s : requetes->ListeSallesDuGroupeDeSalles(numero))
            salles.insert(s);
    const TParametresTemps* temps = FBase.ParametresTemps();
    // Without time parameters the length of the set gives the number of places.
    const uint32_t places = temps ? temps->PlacesParSemaine() : uint32_t(R.OccupationRubrique.size() * 32);
    const TypeDomaine semaines = ADomaine & cours.DomaineCours;
    // Rooms in use per week and place, by the other placed courses.
    std::vector<std::vector<uint16_t>> enUsage(TypeDomaine::NombreSemainesAnnee + 1);
    // Indexed by week number up to NombreSemainesAnnee, hence the extra element. It holds the
    // number of rooms the sheet's course needs in a week.
    std::array<uint32_t, TypeDomaine::NombreSemainesAnnee + 1> besoin{};
    TXiRelationCours* relations = FBase.XiRelationCours();
    for (uint32_t s : salles)
        for (uint32_t n : relations->ListeRelationsDeRessource(s, semaines)) {
            TypeRelationCours rel;
            if (!relations->TryGet(n, rel))
                continue;
            // One relation is one room needed: with the group and one of its rooms attached in the
            // same week, besoin is 2. The course's present place is not looked at, because the
            // need is compared with the rooms left at each place of the week.
            if (rel.NumeroCours == courant) {
                for (uint32_t w : (rel.DomaineRelation & semaines).EnTableau())
                    ++besoin[w];
                continue;
            }
            TypeCours k;
            if (!FBase.XiCours()->TryGet(rel.NumeroCours, k) || k.ParenteCours == TypeParenteCours::CoursPere
                || (k.Etat != TypeEtatCours::Impose && k.Etat != TypeEtatCours::Pose) || k.Duree == 0)
                continue;
            for (uint32_t w : (rel.DomaineRelation & k.DomaineCours & semaines).EnTableau()) {
                std::vector<uint16_t>& semaine = enUsage[w];
                // The row of a week is made when the first course is met there; a row still empty
                // is read further down as no room in use.
                if (semaine.empty())
                    semaine.assign(places, 0);
                // Counters and not bits, since several relations can take rooms at the same place.
                // A course running past the end of the week is cut there.
                for (uint32_t p = k.Place; p < k.Place + k.Duree && p < places; ++p)
                    ++semaine[p];
            }
        }
    for (uint32_t w : semaines.EnTableau()) {
        const std::vector<uint16_t>& semaine = enUsage[w];
        for (uint32_t p = 0; p < places; ++p) {
            const uint32_t occupees = semaine.empty() ? 0 : semaine[p];
            // With 3 rooms, a need of 1 and 2 in use, 3 < 3 is false and the place stays free; a
            // need of 2 gives 3 < 4 and it is occupied. One week short of rooms is enough to mark
            // the place. A need of 4 would mark all places, even with nothing in use.
            if (ASalle.NombreSalles < besoin[w] + occupees)
                MarquerPlaces(R.OccupationRubrique, p, p);
        }
    }
}

// Adds the course on which the course table currently stands. Without a cursor, or with number 0,
// there is none and the sheet is left as it is, without even the reset.
void TypeFicheCours::AjouterCoursCourant(bool AReInitialiserFiche, const TypeDomaine& ADomaineTraitement,
                                         bool AActualiserDisponibilites, bool AActualiserDomaines)
{
    TXiCours* table = FBase.XiCours();
    TGestionCourant_* gestion = table->GestionCourant();
    const uint32_t courant = gestion ? gestion->Numero() : 0;
    if (courant == 0)
        return;
    AjouterCoursNumero(courant, AReInitialiserFiche, AActualiserDisponibilites, AActualiserDomaines,
                       ADomaineTraitement);
    TypeCours cours;
    if (table->TryGet(courant, cours) && cours.EstExtrait && cours.EstVisualisable)
        (void)gestion->Acceder(courant);
}

// Refills the sheet with those courses of CoursEtendu that involve one of the given resources on
// ADomaine, or that request one of them as a room. AJour below zero accepts any day.
void TypeFicheCours::BasculeListeCoursPresentDesRessourcesSurLaPeriode(int32_t AJour,
                                                                      const std::vector<TypeRessourceEx>& ARessources,
                                                                      const TypeDomaine& ADomaine)
{
    Reinitialiser(FContexte.DomaineAffichage());
    std::set<uint32_t> ressources;
    for (const TypeRessourceEx& r : ARessources) {
        if (r.Numero == 0)
            continue;
        // A student number is replaced by the numbers of the resources linked to it, which are
        // then tested like those given directly. The set removes a resource shared by several
        // students.
        if (r.Genre == TypeGenreRessourceEx::EleveEx) {
            if (TXiRelationRessourceEleve* eleves = FBase.XiRelationRessourceEleve())
                for (uint32_t n : eleves->NumerosRessourcesDEleveNumero(r.Numero))
                    if (n != 0)
                        ressources.insert(n);
        } else
            ressources.insert(r.Numero);
    }
    const std::vector<uint32_t> liste(ressources.begin(), ressources.end());
    const std::vector<uint32_t> candidats =
        ListeCoursEvaluable(std::vector<uint32_t>(CoursEtendu.begin(), CoursEtendu.end()));
    const TParametresTemps* temps = FBase.ParametresTemps();
    TRequetesDemandeReservation* demandes = FBase.RequetesDemandeReservation();
    std::vector<uint32_t> gardes;
    for (uint32_t c : candidats) {
        TypeCours cours;
        if (!FBase.XiCours()->TryGet(c, cours))
            continue;
        // A single candidate skips the state and day tests and is judged on its resources alone.
        if (candidats.size() > 1) {
            const bool place = cours.Etat != TypeEtatCours::APoser && cours.Etat != TypeEtatCours::NonPlacable
                               && cours.Etat != TypeEtatCours::EnEchec;
            if (!place)
                continue;
            // The integer division gives the day counted from 0: with 20 places a day, place 45
            // falls on day 2. The test for zero protects the division.
            if (AJour >= 0 && temps && temps->PlacesParJour() != 0
                && cours.Place / temps->PlacesParJour() != uint32_t(AJour))
                continue;
        }
        const bool concerne =
            std::any_of(liste.begin(), liste.end(),
                        [&](uint32_t r) { return RessourceParticipeAuCoursSurDomaine(FBase, r, c, ADomaine); })
            || (demandes && demandes->UneDesSalleEstDansLesDemandesDuCours(liste, c, ADomaine));
        if (concerne)
            gardes.push_back(c);
    }
    for (uint32_t c : gardes)
        AjouterCoursDansLaFiche(c, false, false);
    ActualiserDomaines(true);
    MAJDisponibilites();
}

// Tries the preferred genre, then the others in the order of GenresRessources, and returns 0 if
// none suits. Rank 2 is the first rubric after the heading, so one candidate is looked at per
// genre.
uint32_t TypeFicheCours::GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource AGenreRessourcePreferentiel) const
{
    const TypeDomaine affichage = FContexte.DomaineAffichage();
    auto convient = [&](TypeGenreRubrique AGenre) -> uint32_t {
        const TRubrique* r = TRubriqueNumeroDansLeGenre(2, AGenre);
        // Besides being visible, the resource needs a displayed week that belongs both to its
        // rubric and to the course.
        if (!r || r->NumeroRessource() == 0 || !FContexte.RessourceVisible(r->NumeroRessource())
            || (r->DomaineRubrique() & r->DomaineCoursRubrique() & affichage).EstVide())
            return 0;
        return r->NumeroRessource();
    };
    const TypeGenreRubrique prefere = GenreRessourceVersGenreRubrique(AGenreRessourcePreferentiel);
    if (const uint32_t r = convient(prefere))
        return r;
    for (TypeGenreRubrique g : GenresRessources)
        if (g != prefere)
            if (const uint32_t r = convient(g))
                return r;
    return 0;
}

} // namespace orv
