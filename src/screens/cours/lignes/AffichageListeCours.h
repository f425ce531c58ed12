#pragma once
// TAffichageListeCours: the display table behind every list of courses (the course list, the
// unplaced-courses screen, the printed course lists and the course export). It is the common
// display table (TAffichageLignes) over TypeAffichageListeCours rows; what is particular to
// courses lives here:
//   - which courses become rows: visualisable, in the display domain, extracted (or not, when
//     asked); a parent and its children are rows together, a child always right under its
//     parent;
//   - in rubric mode, one heading per sub-family of the chosen course family, the heading of
//     courses without rubric ("SupConstSans_rubrique2") last, a course under each of its
//     rubrics; folding is recorded in the user's set of unfolded rubrics;
//   - the order: the first sort column, the second, the state, the course number, each read
//     from the course sort keys of rules/tri (ClesTriCours) and kept per row;
//   - the display values computed when a row is first drawn, the selection by ranks, courses
//     and rubrics, the hints and the type-ahead search.
//
//   TAffichageListeCours liste(contexte, TypeColonneCours::ColCoursJourHeure, TypeColonneCours::ColCoursProf, visibles);
//   liste.Initialiser(0, 1, false, false);
//   liste.MettreAJourLignes({cours}, false, true, false);
//
// Rebuilds never nest: an Initialiser or MettreAJourLignes asked while one runs (from the
// pending events a long update processes) runs once the current one ends.
// Threads: the user-interface thread only.
//
// Course list rows:
// `TAffichageListeCours` is the display table behind every list of courses (the course list, the
// unplaced-courses screen, the printed course lists, the course export): the common shape of
// `data/lignes` (`TAffichageLignes`) over `TypeAffichageListeCours` rows, handed its world in a
// `TContexteAffichageListeCours` (the base, the user's settings as the rules read them, the user's
// set of unfolded rubrics of course families, and the screen's answers: users still in the users
// file, protection, pending events and interruption of a long update). Decisions:
//
// - **One sort chain, one set of keys.** A row keeps, per column it was asked for, the integer key
//   of the course sort of `rules/tri` (`ClesTriCours`): the two sort columns and the state are
//   computed when a row is made, a new sort column for every row when it is chosen. Comparisons read
//   two integers; there is no second copy of the keys here. A child compares through its parent's
//   row (at the same level and rubric): against another block the parent's keys stand for it, within
//   its block the parent leads; a child whose parent has no row compares equal to everything (its
//   article number places it).
//
// - **The sort index is suspended during a batch.** `MettreAJourLignes` and a change of sort column
//   take the rows out of the sort index (`IndexTri`) and let it sort once at the end: a child's
//   place depends on its parent's row, which changes in the same batch, so re-placing rows one by
//   one would search an index whose order is being broken. Parents are processed before their
//   children (the list widened to both when not complete).
//
// - **Rubrics.** A heading row per sub-family of the chosen course family, the heading of courses
//   without rubric ("SupConstSans_rubrique2") last whatever its text; headings and the rows under
//   them carry the collation key of the rubric's name; two rubrics of the same name stay apart. The
//   user's set of unfolded rubrics is read when a heading is made and written when the user folds,
//   unfolds or selects a course under a folded rubric; the heading of a rubric's last course goes
//   with it and leaves the set. The set is never pruned otherwise, so a new sub-family that reuses a
//   number inherits its folding state.
//
// - **Edit mode** is the common one (frozen ranks); rows rebuilt while it is on keep their rank.
//
// - **Rebuilds never nest**: the public `Initialiser` and `MettreAJourLignes` go through a
//   `TReconstructionDifferee`; the internal fill calls the internal update directly.
//
// - **Type-ahead** walks the candidate lines in order and compares the typed text with the value of
//   the first sort column (its display text by collation key for the text columns, a time of day
//   such as "8h30" as places for the durations, an integer for the counts); a child is read through
//   its parent's row, as it is sorted.
//
// - **Not built yet** (left for the course list screens): the site cell values
//   (`NomsEtCouleursSites`, coherence flags), the number of placeable sessions, the course colour by
//   the user's colouring choice (the subject's colour stands for it).
//
// - **Export to Lumerel** (`ExportLumerelCours.h`): the findings of a course as the set
//   `TypeInfosComplementairesLumerel` (`TICL_Exportable` set last, when none of the ten blocking or
//   partial findings is), the picture name of its status, whether it takes place between two dates
//   and the counts of the export screen (`TComptesExportLumerel`). They take the base as an
//   argument; the fixed sets of findings (blocking, partial, forbidding, not placed, to detail) are
//   constants of the header, not masks in the code. Students and teachers are counted week by week
//   over the course's weeks from one read of its relations.
//
// - **Build cost**: the header includes `data/lignes`, the course record and the sort keys' header;
//   Qt Gui and Widgets stay out. The values, the selection and the building are three sources.

#include "data/lignes/ReconstructionDifferee.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "screens/cours/lignes/TypeAffichageListeCours.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

struct ISelectionFamille;
struct TContexteAffichageListeCours;
class TContexteTriCours;

class TAffichageListeCours : public TAffichageLignes<TypeAffichageListeCours, TypeColonneCours>
{
    using TMere = TAffichageLignes<TypeAffichageListeCours, TypeColonneCours>;

public:
    using T = TypeAffichageListeCours;

    TAffichageListeCours(TContexteAffichageListeCours& AContexte, TypeColonneCours AColTri1,
                         TypeColonneCours AColTri2, const TEnsembleColonnesLignes& AColCoursVisibles);
    ~TAffichageListeCours() override;

    // ---- Building (course rows)

    // The courses of the base: the extracted ones, then the others with AAvecNonExtrait. In
    // rubric mode the rubrics are the sub-families of the course family AIdentFamillePourCumul
    // (its ident). Switching between plain and rubric mode empties the table first.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The given courses only (those that qualify).
    void Initialiser(const std::vector<uint32_t>& ANumerosCours, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul, bool AAvecNonExtrait);
    // Brings the rows of those courses up to date: made, refreshed or destroyed. Without
    // AListeComplete, parents and children are taken together. The selection is emptied, and
    // with ARestaurerSelection selected again afterwards.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement,
                           bool ARestaurerSelection, bool AListeComplete);

    // A new sort column: its key is computed for every row first; when the user interrupts
    // that, the former column stays. The lines are sorted again in both cases.
    void SetColTri1(TypeColonneCours AColonne);
    void SetColTri2(TypeColonneCours AColonne);

    bool AffichageParCumul() const { return FAffichageParCumul; }
    bool AvecNonExtrait() const { return FAvecNonExtraitCours; }
    bool EnMiseAJour() const { return FEnMiseAJour; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }

    // ---- Rubrics

    // Nothing when the rubric has no heading.
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil);
    // The article numbers of the rows under the rubric.
    std::vector<uint32_t> GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ANumeroRubrique);
    TArticle<T>* GetArticleDeNiveauNumeroRubriqueEtCours(uint8_t ANiveau, uint32_t ARubrique, uint32_t ACours);
    // Among the rows of the course, the first in the sort order (folded rows included, unless
    // AVisiblesSeulement).
    TArticle<T>* GetPremierArticleDeCours(uint32_t ACours, bool AVisiblesSeulement);
    // Every row under the rubric is computed again when next drawn.
    void MettreAJourCoursDeLaRubriquePourAffichage(uint32_t ANumeroRubrique);

    // ---- Sort

    int32_t CompareIndexTri(const T& A, const T& B) const override;

    // ---- Selection

    // The courses of the selected rows, increasing, once (a selected heading gives 0).
    std::vector<uint32_t> GetCoursSelectionnes() const;
    // The same without a child whose parent's row (same level, same rubric) is selected too.
    std::vector<uint32_t> GetCoursSelectionnesSansCoursFils() const;
    // Each course's first visible line; a course whose rows are all folded away has the first
    // of its rows unfolded (recorded in the user's settings) and selected.
    void SetSelectionSelonCours(const std::vector<uint32_t>& ACoursSelectionnes);
    void MettreAJourSelectionPourCumul(const std::vector<uint32_t>& ACours);
    void AjouterFilsALaSelectionSiBesoin(const std::vector<uint32_t>& ACoursSelectionnes);
    void EnleverCoursDeLaSelection(const std::vector<uint32_t>& ACoursADeselectionner);
    // Every course row, folded ones included; parent rows only with AAvecPeres.
    void ToutSelectionner(bool AAvecPeres);
    int32_t NombreCoursSelectionnes() const;
    int32_t NombreCoursSelectionnesSaufPeres() const;
    uint32_t NumeroPremierCoursSelectionne();
    // The rows no longer shown leave the selection.
    void MettreAJourSelection();
    // The selection as (rubric, course) pairs; empty outside rubric mode.
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const;
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionRubriques,
                                          const std::vector<uint32_t>& ACoursSelectionnes, bool ADeployerSiBesoin);

    // ---- Hints and search

    QString GetHint(const QString& ANomColonne, uint32_t ALigne);
    bool AutoriserHint(const QString& ANomColonne, uint32_t ALigne);
    // The rank to jump to when the user types AChaine on the first sort column; -1 for an
    // empty list or a column that cannot be searched.
    int32_t GetRangPourParseur(const QString& AChaine);

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneCours AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneCours AColonne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneCours AColonne) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneCours& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneCours AColonne) const override;

private:
    void InitialiserInterne(const std::vector<uint32_t>* ANumerosCours, uint32_t AIdentFamillePourCumul,
                            uint32_t ARangFamilleCourante, bool AAfficherParCumul, bool AAvecNonExtrait);
    void MettreAJourLignesInterne(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement,
                                  bool ARestaurerSelection, bool AListeComplete);
    std::vector<uint32_t> ListeElargie(const std::vector<uint32_t>& ANumerosCours);
    void ChangerColonneTri(bool APremiere, TypeColonneCours AColonne);
    bool TraiterMessagesEtInterrompu();

    // Rows of a course.
    bool PreparerLigneCours(uint32_t ACours, T& ALigne);
    std::vector<uint32_t> ArticlesDePere(uint32_t ANumeroPere);
    TContexteTriCours& ContexteTri();
    void MettreAJourLignesPlates(uint32_t ACours);
    void MettreAJourLignesRubriques(uint32_t ACours);
    std::vector<uint32_t> RubriquesDuCours(uint32_t ACours, const TypeCours& ADonnees);
    TArticle<T>* EnteteRubrique(uint32_t ARubrique);
    uint32_t PrendreOuCreerEntete(uint32_t ARubrique);
    uint32_t ArticlePere(uint32_t ANumeroPere, uint8_t ANiveau, uint32_t ARubrique);
    void DetruireLigne(uint32_t AArticle);
    void DetruireLignesDuCours(uint32_t ACours);
    void RecalculerVisibilite();
    bool PlacerLigneParLigne(const std::vector<uint32_t>& ACours);
    // The visibility of these courses' rows only: an update leaves the other rows and their
    // headings as they were, so walking the whole list would make it cost the list's size.
    void RecalculerVisibiliteDesCours(const std::vector<uint32_t>& ACours);
    void RecalculerVisibiliteLigne(uint32_t AArticle);
    void CalculerCouleursRegroupement();
    bool RubriqueEstDeployee(uint32_t ARubrique) const;
    void NoterRubriqueDeployee(uint32_t ARubrique, bool ADeployee);
    QString NomRubrique(uint32_t ARubrique) const;

    // Sort.
    const T* LignePere(const T& ALigne) const;
    int32_t CompareColonneAvecPeres(const T& A, const T& B, TypeColonneCours AColonne) const;
    int32_t CompareSelonColonnesTri(const T& A, const T& B) const;

    // Values and hints.
    bool CopieUtilisateurDisparue(uint32_t ACopie) const;
    bool CopieGroupeDisparue(uint32_t ACopie) const;
    uint32_t CopieGroupeProprietaire(const T& ALigne) const;
    QString TexteDisparu(const QString& ANom) const;
    std::vector<const TArticle<T>*> CandidatsRecherche();

    TContexteAffichageListeCours& FContexte;
    Possede<TContexteTriCours> FContexteTri;
    // The headings by rubric; the course rows by parent course.
    TIndexTable<T>* IndexEntetes = nullptr;
    TIndexTable<T>* IndexNumeroCoursPere = nullptr;
    TReconstructionDifferee FReconstructionCours;
    bool FEnMiseAJour = false;
    // The grouping colours follow the current order and folding.
    bool FCouleursRegroupementAJour = false;
    bool FAffichageParCumul = false;
    bool FAvecNonExtraitCours = false;
    uint32_t FNumeroFamillePourCumul = 0;
    uint32_t FRangFamilleCourante = 0;
};

} // namespace orv
