#pragma once
// The rows of the promotions of selected students at a date: every promotion (optionally only
// the extracted ones) with its TD and options, each telling whether all, some or none of the
// students belong to it then, and the changes the user marks on it: tick or untick it for the
// whole year, or mark an entry or a leaving at the date. Rows may stand under headings of the
// rubrics of a family of promotions (a resource holding several rubrics has a row under each).
// The table never changes the base: GetEtatCoches reads the marks for the student service.
//
//   TAffichageListePromosEtudiant t(source, {12, 14});
//   t.Initialiser(true, KColCocheVerte, 0, date, false);
//   t.CocherOuDecocherLaPromoNumero(promo);
//   TypeEtatCochesPromos marques = t.GetEtatCoches();
//
// A comparison reads two rows only: a TD or option row carries the sort keys of its promotion's
// row and a row under a heading the heading's title and unfolded state; they are refreshed on
// every row concerned when they change.
// Threads: the user-interface thread only.
//
// Promotions of students and the family choice:
// - `TAffichageListePromosEtudiant` (screens/listes/eleves) holds, on `Table<T>`, the promotions
//   with their TD and options for selected students at a date: the tick each row starts with (all,
//   some or none of the students, `Coche`/`Mixte`/`Decoche`), the ticks and the entries or leavings
//   the user marks, read back by `GetEtatCoches` into the four lists of the student service. A tick
//   never returns to `Mixte`; a row ticked back to its start is read into no list; a date mark goes
//   only on a row whose tick is unchanged, and a marked row keeps its tick. Under the rubrics of a
//   family a promotion stands under every rubric of its TD and options, so a TD always has its
//   promotion's row above it. Comparisons read two rows only: a part row carries its promotion's
//   sort keys and a row under a heading its heading's title and folding, refreshed when they change;
//   after such a change the two sort indexes are placed again whole, since rows changed one after
//   the other disagree for a moment. What the table asks of the base comes through
//   `ISourcePromosEtudiant`; `TSourcePromosEtudiantBase` answers over the open base from its own
//   tables (a promotion without its own relation row still stands, as not extracted; parts come
//   through their partitions), the user's choices through the lists' context.
//
// - `TFicheSelectionPromoEtudiant` (screens/listes/dialogues; it opens the change dialog of the same
//   library, which the table's library cannot reach) shows that table, opens on today kept within
//   the school year, drops the marks on a change of date and keeps them on a change of sort or of
//   the extracted-only box, edits nothing in consultation, and sends every mark in one call; a
//   failed student gives one message and the others keep their change. Its world is
//   `IMondeSelectionPromoEtudiant` (`TMondeSelectionPromoEtudiantBase` over the open base); the menu
//   command "Modifier un diplôme" opens it on the student list's selection.
//
// - `TFicheSelectionFamille` / `ChoisirRubriques` offer the base's families with their rubrics and
//   fill the chosen rubrics and the at-least-one flag whatever button closed them; the Placement
//   menu's extraction by families runs `ExtraireDonneesDeFamilles` when the user chose "Extraire".
//   `TFicheChoixChangementAffectation` asks entry on D or leaving on the day before.
//
// - `TFicheSelecEtudiant` (screens/listes/eleves) decorates the selection box to assign students to
//   chosen promotions from a date (`AffecterEtudiantsAuxPromotions`, which hands back the date
//   chosen last): the students not yet in every target at the date, by kind and resource, for a
//   single TD optionally without those of a sibling TD. Those no target can take and those the
//   student service refuses are counted in one message ("SupAffEleveAffectationImpossible"); the
//   others stay assigned and are selected in the student list. Its world is `IMondeSelecEtudiant`
//   (`TMondeSelecEtudiantBase` over the open base). The creation row of the student list of chosen
//   promotions opens it (`IMondeFicheListeEtudiants::ChoisirDateEtAffecter`).
//
// The student selection list and the students of promotions:
// Two student lists that follow the promotion or group list beside them, on the student list's
// columns, column settings and row table (`TAffichageListeEtudiant`). Decisions:
//
// - **One world for both, built on the student list's.** `IMondeElevesDePromotions` extends
//   `IMondeFicheListeEtudiants` (a virtual base, so that `TMondeElevesDePromotionsProgramme` derives
//   from the student list's program world and adds only what is new): the resources of the relations
//   the promotion and group lists publish, their names and count, the school year, the display
//   weeks, the unfolding setting, the layout and the frame refresh of the current display, the
//   primary list's rows, and the removals from promotions. Their families
//   (`CreerEcransElevesSelection`, `CreerEcransAffEleves`) register both classes, each over a world
//   of its own, so that neither hands the other's list to the in-place inputs. Tests answer it with
//   `MondeElevesDePromotionsEssai.h` (the student list's fake is a template over its interface for
//   that).
//
// - **The selection list** (`TFicheListeElevesSelection`, secondary list of "GRILLEOZMNG" of the
//   promotions and groups tabs when the base manages students) lists the students of the resources
//   selected above over the user's display weeks. Active only when unfolded in that display: it is
//   then the GL_Eleve entry's list display and answers `IFicheAffichageLstSelectionEtudiants`,
//   through which the timetable's world (`TMondeEmploiDuTempsProgramme::SelectionEtudiantsActive`)
//   shows the picked student instead of the promotion. It never sets `GenreListeCourant` and, when
//   it leaves, lets go of its own entry only. A pick refreshes the frame alone
//   (`ActualiserAffichageCourant(false, false)`); the promotion and group lists' refresh now reaches
//   the secondary list (`RafraichirAffichageCourant` asks the composition for it), which rebuilds
//   and then refreshes the frame. The list fits the rectangle the composition gives it; it does not
//   narrow it to its columns.
//
// - **The students of promotions** (`TFicheAffEleves`, frame of "LISTEELEVES") shows the year (entry
//   and exit dates beside promotions, no creation) or a date (class, TD, option, group columns);
//   several resources force the dated view. Beside groups nothing is assigned or taken out and the
//   context menu is empty. Taking students out asks leaving at a date or never having been in them,
//   runs the student service under a waiting box, tells a refusal with the service's reason and
//   rebuilds the rows in every case.
//
// - **Tests**: both screens offscreen over the fake (rows by selection beside, folding, inactivity
//   outside the timetable, headings out of the selection, counts, shared column widths, sorts during
//   column creation; column sets by view and list beside, forced dated view, removals with and
//   without a date, a partial refusal, rights), the program over the reference base switched to
//   management by students (`app/demarrage/ElevesDePromotionsBaseOuverte_test.cpp`) and the tour
//   `TourEcransEleves`.
//
// Editing the resource lists: cells, students, owners:
// - **Students.** `screens/listes/eleves` works on the open base (the rules' own way) and gets the
//   rest in `TContexteElevesListes`: the selected students, the student list's resource choice and
//   its entry (`TChoixRessourceEleves`, kept by the program), the questions with a check box and the
//   extraction of the courses and groups the students-in-common report lists. Whether a TD may be
//   joined compares placed courses with `CoursSeChevauchent` of `rules/ressources` and linked
//   groups.

#include "data/lignes/TableLignes.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class ISourcePromosEtudiant;
enum class TypeGenreRessource : uint8_t;

enum class TypeEtatCochePromoEtudiant : uint8_t { Decoche, Coche, Mixte };
enum class TypeEtatChangementAffectation : uint8_t { ECA_Aucun, ECA_Entree, ECA_Sortie };

// The sort columns' names.
inline constexpr const char16_t* KColCocheVerte = u"ColCocheVerte";
inline constexpr const char16_t* KColPromotion = u"ColPromotion";
inline constexpr const char16_t* KColNbEtudiant = u"ColNbEtudiant";

// What a row is sorted by, for itself and for the rows of its TD and options.
struct TypeClesPromoEtudiant
{
    bool Existe = false;
    uint32_t NumeroClasse = 0;
    // The promotion row shows its TD and options.
    bool Deployee = false;
    TypeEtatCochePromoEtudiant EtatCoche{};
    int32_t EffectifTri = 0;
    QString NomPromo;
    QString CodePromo;
};

struct TypeAffichageListePromosEtudiant
{
    bool EstCalcule = false;
    TypeGenreRessource GenreRessource{};
    uint32_t NumeroRessource = 0;
    uint32_t NumeroRelationRessources = 0;
    uint32_t NumeroClasse = 0;
    uint32_t NumeroPartition = 0;
    QString NomPartition;
    // 0 flat, 1 a heading, 2 a row under a heading.
    uint32_t NiveauCumul = 0;
    uint32_t NumeroRubrique = 0;
    uint32_t NumeroRelationFamille = 0;
    // Headings: their own state and title; rows under a heading: the heading's.
    bool RubriqueDeployee = true;
    QString Rubriques;
    QString NomPromo;
    QString CodePromo;
    QString StrEffectifCalcule;
    int32_t EffectifCalcule = 0;
    // The head-count the "ColNbEtudiant" sort reads: over the user's display weeks.
    int32_t EffectifTri = 0;
    QString StrDateEntree;
    QString StrDateSortie;
    TypeEtatCochePromoEtudiant EtatCoche{};
    TypeEtatCochePromoEtudiant EtatCocheDepart{};
    TypeEtatChangementAffectation EtatChangement{};
    // Promotion rows: their TD and options show; TD and option rows: their promotion's row's.
    bool PromotionEstDeployee = false;
    bool AfficherTriangleDeploiement = false;
    uint32_t CouleurPartie = 0;
    bool EstExtrait = false;
    // The keys of the row's promotion: the row's own for a promotion, its promotion row's
    // (at the same level and heading) for a TD or option; Existe false when there is none.
    TypeClesPromoEtudiant ClesPromo;
};

// The marks read for the student service, each a set of resource numbers.
struct TypeEtatCochesPromos
{
    std::set<uint32_t> PromosAAjouterSurAnnee;
    std::set<uint32_t> PromosASupprimerSurAnnee;
    std::set<uint32_t> PromosEntree;
    std::set<uint32_t> PromosSortie;
};

// The waiting box shown while many rows are sorted again.
struct TypeLimitesPromosEtudiant
{
    size_t NombrePourPatience = 1000;
};

class TAffichageListePromosEtudiant : public Table<TypeAffichageListePromosEtudiant>
{
public:
    using T = TypeAffichageListePromosEtudiant;

    TAffichageListePromosEtudiant(ISourcePromosEtudiant& ASource, std::vector<uint32_t> AEtudiantsSelectionnes,
                                  TypeLimitesPromosEtudiant ALimites = {});
    ~TAffichageListePromosEtudiant() override;

    // Rebuilds every row; with AConserverSelection the marks are read first and put back.
    void Initialiser(bool AAvecNonExtrait, const QString& AColTri, uint32_t ANoFamilleCumul, TDateTime ADateChoisie,
                     bool AConserverSelection);
    // Sorts the shown rows again (the numbers are not read; nothing for none).
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    uint32_t NombreArticlesAffiches();
    // The shown row at a rank from 1, its texts computed first when asked; false when none.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne);
    uint32_t NumeroDuRang(uint32_t ARang);
    QString GetHint(const QString& ANomColonne, const T& ALigne) const;

    void PloyerOuDeployerRessourceNumero(uint32_t ANumeroClasse, bool ADeployer);
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool ADeployer);
    void CocherOuDecocherLaPromoNumero(uint32_t ANumero);
    // AChoisirChangement asks the entry (true) or the leaving (false) for a mixed row; false
    // when the user cancelled.
    using TChoixChangement = std::function<bool(TDateTime ADate, bool& AFaireEntrer)>;
    void EditerEntreeouSortie(uint32_t ANumero, const TChoixChangement& AChoisirChangement);
    TypeEtatCochesPromos GetEtatCoches();

    // The remembered row: written by rank, read as its current rank (0 when none).
    void SetRangElementSelectionne(uint32_t ARang);
    uint32_t RangElementSelectionne();

    TDateTime DateChoisie() const { return FDateChoisie; }
    const std::vector<uint32_t>& EtudiantsSelectionnes() const { return FEtudiantsSelectionnes; }
    bool AffichageParCumulRubriques() const { return FAffichageParCumulRubriques; }
    const QString& ColTri() const { return FColTri; }

    // Called around a long re-sort (the waiting box).
    std::function<void(const std::function<void()>&)> AvecPatience;

private:
    int32_t ComparerAffichage(const T& A, const T& B) const;
    int32_t ComparerPromotionsTDOptions(const T& A, const T& B) const;
    int32_t ComparerSelonColonne(const TypeClesPromoEtudiant& A, const TypeClesPromoEtudiant& B) const;
    bool EstAffichable(const T& ALigne) const;

    void AjouterArticleRessource(uint32_t ARessource);
    bool RemplirArticleRessource(uint32_t ARessource, bool ADeploye, T& ALigne);
    void AjouterRessourcesParRubriques(const std::vector<uint32_t>& ARessources);
    TArticle<T>* DonnerArticleRubrique(uint32_t ARubrique);
    TArticle<T>* AjouterRessourceDansRubrique(uint32_t ARessource, uint32_t ARubrique, TArticle<T>* ARubriqueLigne);
    TArticle<T>* LigneDeRessourceSousRubrique(uint32_t ARessource, uint32_t ARubrique);
    TypeEtatCochePromoEtudiant EtatCocheDe(uint32_t ARessource);
    void CalculerAffichageArticle(T& ALigne);
    // The keys of a promotion's rows copied onto its TD and option rows.
    void PropagerClesPromo(uint32_t APromotion);
    void ModifierLignesDeRessource(uint32_t ARessource, const std::function<bool(T&)>& AModifier);
    void RestaurerEtatCoches(const TypeEtatCochesPromos& AEtat);
    // The sort indexes placed again whole: while the rows of one promotion change one after
    // the other, their keys disagree for a moment and a row placed then may stand wrong.
    void Retrier();

    ISourcePromosEtudiant& FSource;
    std::vector<uint32_t> FEtudiantsSelectionnes;
    TypeLimitesPromosEtudiant FLimites;
    TIndexTable<T>* FIndexTri;
    TIndexTable<T>* FIndexTriSansDeploiement;
    // By level, rubric and resource: a row of a resource under a heading.
    TIndexTable<T>* FIndexNiveauRubriqueEtPromotion;
    bool FAvecNonExtrait = false;
    bool FAffichageParCumulRubriques = false;
    uint32_t FNiveauActuel = 0;
    uint32_t FNumeroFamillePourCumul = 0;
    QString FColTri;
    TDateTime FDateChoisie;
    uint32_t FArticleSelectionne = 0;
};

} // namespace orv
