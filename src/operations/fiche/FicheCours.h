#pragma once
// TypeFicheCours: the course sheet, the set of courses the planner looks at or edits, shown as
// one card whose rubrics list, kind by kind, the subjects, teachers, groups, classes, parts,
// options, rooms and requested rooms of those courses. For all its courses together it keeps
// the cumulated weeks, the weeks in which they differ, per rubric the weeks in which a resource
// takes part in only some of them, and counters by course state. It never changes the base: it
// is a read model rebuilt by its operations. It reads articles by number and leaves every
// table's current article where it was.
//
// An evaluable parent (one whose compactability lacks NonEvaluable) stands for its children:
// they are never in the sheet beside it. Rubrics are numbered from 1 across the sheet in kind
// order; each kind starts with its heading (resource 0), except the teachers for a user who may
// not consult them.
//
//   TypeFicheCours fiche(base, contexte);
//   fiche.Reinitialiser(semaines);
//   fiche.AjouterLesCours({c1, c2});
//   fiche.DomaineFiche;      // the union of the courses' weeks
//
// Threads: the user-interface thread only.

#include "business/rubriques/EditabiliteCours.h"
#include "business/rubriques/Rubrique.h"
#include "business/services/MobiliteCours.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class TCacheEvaluation;
class TDiagnostics;
struct IContexteFicheCours;
struct TypeCours;
struct TypeRessource;
struct TypeRessourceEx;

// A place looked at by the free-place search: the first place of the week and the duration.
struct TypeInfosDeRecherche
{
    uint32_t PlaceDeRecherche = 0;
    uint32_t DureeDeRecherche = 0;
};

// What currently uses a course sheet.
enum class TypeModeUtilisationFicheCours : uint8_t
{
    Aucun = 0,
    CreationCours = 1, // the course creation form, from its opening to its hiding
    Extraction = 3,
};

class TypeFicheCours
{
public:
    // Empty, on the user's display weeks. The base, the context and the diagnostics (may be
    // null) outlive the sheet.
    TypeFicheCours(TBaseXiOV& ABase, const IContexteFicheCours& AContexte, TDiagnostics* ADiagnostics = nullptr);
    ~TypeFicheCours();
    TypeFicheCours(const TypeFicheCours&) = delete;
    TypeFicheCours& operator=(const TypeFicheCours&) = delete;

    // ---- construction and reset
    void Reinitialiser(const TypeDomaine& ADomaineTraitement);
    // Keeps the courses that still exist and adds them again on the display weeks.
    void Reactualiser();
    // From now on equal rubrics are kept apart; lost at the next Reinitialiser.
    void SetModeEditionAvecDoublons();

    // ---- adding and subtracting courses
    void AjouterCoursDansLaFiche(uint32_t ANumeroCours, bool AActualiserDomaines,
                                 const TypeDomaine& ADomaineSelectionnee, bool AActualiserDisponibilites);
    void AjouterCoursDansLaFiche(uint32_t ANumeroCours, bool AActualiserDomaines, bool AActualiserDisponibilites)
    {
        AjouterCoursDansLaFiche(ANumeroCours, AActualiserDomaines, DomaineVide, AActualiserDisponibilites);
    }
    void AjouterCoursNumero(uint32_t ANumeroCours, bool AReInitialiserFiche, bool AActualiserDisponibilites,
                            bool AActualiserDomaines, const TypeDomaine& ADomaineTraitement);
    void AjouterLesCours(const std::vector<uint32_t>& ATableau);
    void SoustraireCours(uint32_t ANumeroCours, bool AActualiserDomaines, const TypeDomaine& ADomaineSelectionnee,
                         bool AActualiserDisponibilites);
    void SoustraireCours(uint32_t ANumeroCours, bool AActualiserDomaines, bool AActualiserDisponibilites)
    {
        SoustraireCours(ANumeroCours, AActualiserDomaines, DomaineVide, AActualiserDisponibilites);
    }
    void SoustraireLesCours(const std::vector<uint32_t>& ATableau);
    // Without ADuDomaine: every course not both extracted and visible; with it, every course not
    // both in the current period and visible.
    void SoustraireCoursNonExtraits(bool ADuDomaine);
    // Every course not placed, except with AEtNonExtrait those extracted and visible; no refresh.
    void SoustraireCoursNonPlaces(bool AEtNonExtrait);
    // Grouping: courses of different subjects keep no subject, no group is kept, parts become
    // their mother resources.
    void AjouterSelectionCoursDansLaFichePourRegroupement();
    void BasculeListeCoursContenuCours();
    // The wider set's courses in which one of the resources (a student standing for the
    // resources he belongs to) takes part on the weeks, or asks for one of them as a room in a
    // booking request; a list of several keeps only placed courses, on that day unless AJour is
    // negative.
    void BasculeListeCoursPresentDesRessourcesSurLaPeriode(int32_t AJour, const std::vector<TypeRessourceEx>& ARessources,
                                                          const TypeDomaine& ADomaine);
    // The current course of the course table; afterwards the table is on the added course again
    // when that course is extracted and visible.
    void AjouterCoursCourant(bool AReInitialiserFiche, const TypeDomaine& ADomaineTraitement,
                             bool AActualiserDisponibilites, bool AActualiserDomaines);
    // The existing courses among those given: simple courses, parents, and children except an
    // evaluable child whose parent is given too; sorted.
    std::vector<uint32_t> ListeCoursEvaluable(const std::vector<uint32_t>& ATableau) const;

    // ---- rubrics
    // The rubric inserted, or the one it was merged into; nullptr when nothing was inserted.
    TRubrique* InsererDansLaListe(uint32_t ANoRessource, uint32_t ANoRelationCours, bool AAvecOccupations,
                                  bool ARubriqueProtegee, const TypeDomaine& ADomaineCours,
                                  const TypeDomaine& ADomaineRubrique, TypeGenreRubrique AGenreRubrique,
                                  uint32_t ANumeroGroupe);
    void SupprimerDeLaListe(uint32_t ANoRessource, int32_t ANombreRessources, TypeGenreRubrique AGenre);
    Possede<TRubrique> ExtraireRubrique(TRubrique* AElement);

    uint32_t NombreRubriques() const;
    uint32_t NombreRubriquesDuGenre(TypeGenreRubrique AGenre) const;
    TRubriqueDynArray Rubriques() const;
    TRubriqueDynArray RubriquesDuGenre(TypeGenreRubrique AGenre) const;
    // Numbers run from 1 across the sheet in kind order.
    TRubrique* TRubriqueNumero(uint32_t ANumero) const;
    TRubrique* TRubriqueNumeroDansLeGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const;
    uint32_t NumeroDeLaRubrique(const TRubrique* ARubrique) const;
    uint32_t NumeroDeLaRubriqueDansLeGenre(const TRubrique* ARubrique) const;
    uint32_t NumeroDeRubriqueNumeroDansLeGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const;
    bool EstLeNumeroDuLabelDuGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const;
    TRubrique* ChercherTRubrique(uint32_t ANoRessource, TypeGenreRubrique AGenre) const;
    bool ChercherNumeroRubrique(uint32_t ANoRessource, TypeGenreRubrique AGenre, uint32_t& ANumero) const;
    // The N-th rubric that has a resource, headings skipped; nullptr for 0 or beyond the end.
    TRubrique* ChercherRubriqueNumeroSansLabel(uint32_t ANumero) const;
    TRubriqueDynArray RubriquesDeLaRessourceNumero(uint32_t ANoRessource) const;
    TRubrique* RubriqueMatiere() const;
    uint32_t NumeroPremiereMatiere() const;
    // Calls AFaire on each rubric in order; false as soon as one call answers true.
    bool ParcoursTRubriques(const std::function<bool(TRubrique&)>& AFaire) const;
    const TListeRubriques& ListeRubriques() const { return *FListeRubriques; }
    // The rubrics as the resource choice edits them (rubrics replaced, added, removed).
    TListeRubriques& ListeRubriques() { return *FListeRubriques; }

    // ---- queries
    bool ContientAuMoinsUnCours() const { return !Cours.empty(); }
    bool ContientAuMoinsUnCoursBase() const;
    bool ContientAuMoinsUneRessourceValide() const;
    std::set<uint32_t> GetRessources() const;
    // The resource whose timetable the course screens show for the sheet: the first real rubric
    // of the preferred kind, else of each other kind in order, that is visible to the user and
    // meets the display weeks; 0 when none.
    uint32_t GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource AGenreRessourcePreferentiel) const;
    // Only while the sheet holds no course (the creation form): resource → weeks of its rubrics.
    void RemplirTableauRessourcesDomaineSelonRubriques(std::vector<std::pair<uint32_t, TypeDomaine>>& ATableau) const;

    void ActualiserDomaines(bool AAvecDisponibilites);
    // After courses were added or subtracted: with one course (or none on the creation form)
    // each rubric's unavailabilities, wishes and occupations by other courses are computed
    // again; with more the per-rubric sets keep their last values.
    void MAJDisponibilites();
    void MAJDisponibilitesDesRubriques();
    // The weeks a rubric's sets are computed on: its own within the processing weeks, with those
    // of the rooms of the same room group.
    TypeDomaine TrouverCumulDomaine(const TRubrique& AElement) const;
    // The rubric that carries the computed sets of AElement: itself, or for a room the first room
    // rubric of the same room group (or multi-room resource) that carries them; nullptr when none.
    TRubrique* TrouverRubriqueDInfo(TRubrique* AElement) const;
    // Whether a locked or protected course of the rubric's resource lies on the searched places
    // (never for a mobile first course when a search place is possible).
    bool LaRessourceAUnCoursVerrouilleOuProtege(TRubrique* ARubrique, const TypeInfosDeRecherche& AInfosRecherche,
                                                bool APlaceDeRecherchePossible) const;
    bool PresenceCoursVerrouillesOuProteges(const TypeInfosDeRecherche& APlaceChoisie,
                                            bool APlaceDeRecherchePossible) const;
    // The room rubrics of room group ANumero or of its rooms; 0 when it is not a room group.
    int32_t NombreOccurencesDuGroupeDeSalleNumero(uint32_t ANumero) const;

    // What uses this sheet; availabilities of a sheet without course are computed only for the
    // creation form.
    TypeModeUtilisationFicheCours ModeUtilisation = TypeModeUtilisationFicheCours::Aucun;

    TBaseXiOV& Base() const { return FBase; }
    const IContexteFicheCours& Contexte() const { return FContexte; }
    // The sheet's own evaluation cache.
    TCacheEvaluation& CacheEvaluation() const { return *FCacheEvaluation; }

    // ---- the sheet's state, read by the screens and operations
    std::set<uint32_t> Cours;
    std::set<uint32_t> CoursEtendu;
    std::set<uint32_t> CoursSupprimesAVerifier;
    int32_t DureeDesCours = 0;
    uint32_t EffectifDesCours = 0;
    TypeDomaine DomaineDeTraitement;
    TypeDomaine DifferenceDomainesCours, DifferenceDomainesPotentiels, DomaineFiche, DomainePotentielFiche;
    int32_t NombreDeSessionsFiche = 0;
    int32_t NbCoursProteges = 0, NbCoursAvecRessourcesProtegees = 0, NbCoursPeres = 0, NbCoursFils = 0,
            NbCoursSuperposablesNonFils = 0, NbCoursVerrouilles = 0, NbCoursPoses = 0, NbCoursNonPlaces = 0,
            NbCoursEnEchec = 0, NbCoursNonPlacables = 0;
    TypeGenreFractionnement FractionnementFiche = TypeGenreFractionnement::SansSuperposition;
    TypeMobiliteCours MobiliteFiche = TypeMobiliteCours::Determine;
    TypeEditabiliteCours EditabiliteFiche;
    // Places of the week, for the single course of the sheet or the course being created.
    TypeOccupation DisponibilitesFiche, VoeuxFiche;
    TypeOccupation PtrUnionDisponibilites, PtrIntersectionDisponibilites, PtrUnionVoeux, PtrIntersectionVoeux;
    TypeOccupation RessourcesIndisponibles, NbRessourcesOccupees;
    // Set by the main menu's week-set widget when it must be refreshed.
    bool DomaineAAfficherChange = false;

private:
    void RemettreCompteursAZero();
    void CompterEtat(TypeEtatCours AEtat, int32_t ASens);
    void CompterCours(const TypeCours& ACours, int32_t ASens);
    void ElargirSelection(const TypeDomaine& ADomaine);
    void AjouterRubriquesRessources(uint32_t ANumeroCours, const TypeCours& ACours, bool& AAvecRessourceProtegee);
    void AjouterRubriquesDemandeSalle(uint32_t ANumeroCours, const TypeDomaine& ACoursPotentiel);
    void SoustraireRubriques(uint32_t ANumeroCours, const TypeCours& ACours);
    bool RessourceProtegeeDansCours(uint32_t ANumeroCours) const;
    void ActualiserDomaineIncompletPourRubrique(TRubrique& ARubrique);
    void RecalculerEditabilite();
    bool EstPereEvaluable(const TypeCours& ACours) const;
    void CalculerRubrique(TRubrique& ARubrique);
    void CalculerSalleMultiple(TRubrique& ARubrique, const TypeRessource& ASalle, const TypeDomaine& ADomaine);
    bool AppartiennentEnsemble(const TRubrique& A, const TRubrique& B) const;
    bool EstSalleMultiple(uint32_t ANumeroRessource) const;
    size_t TailleOccupation() const;

    TBaseXiOV& FBase;
    const IContexteFicheCours& FContexte;
    Possede<TListeRubriques> FListeRubriques;
    Possede<TCacheEvaluation> FCacheEvaluation;
    // Multi-room resources already computed in the current pass over the rubrics.
    std::set<uint32_t> FTableauSalles;
};

} // namespace orv
