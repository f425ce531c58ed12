#pragma once
// The shape every list's display table shares: TAffichageLignes<T, C> is the Table<T> of the
// rows a list shows, sorted on two columns of the list's column enumeration C then on the
// list's own fixed chain (equal rows keep their article order), with rows completed only when
// drawn, rows found by rank and by business number, a selection that follows the rows, hints by
// column name, the type-ahead search, an edit mode that keeps lines in place, and rubric
// headings that fold their rows away.
//
// A list derives from it and answers the few questions below (which business articles exist,
// a column's sort value and display value, how one column compares, a column's name):
//
//   class TAffichageListeSalles : public TAffichageLignes<TypeLigneSalle, TypeColonneSalle> { ... };
//   TAffichageListeSalles liste(ColSalleNom, ColSalleSite, visibles);
//   liste.Initialiser(false);
//   TypeLigneSalle ligne;
//   if (liste.GetElementDeRang(1, true, ligne)) ...
//
// Rebuilds never nest: Initialiser or MettreAJourLignes asked while one runs (from an event a
// long fill processed) waits for it to end. A long fill polls Interrompre and stops early,
// keeping the rows already made.
//
// Threads: the user-interface thread only.
//
// Display row tables:
// Every list of the program (courses, teachers, students, absences, column choices, ...) keeps the
// lines it shows in a table of row records of its own, `Table<T>` (`data/lignes/TableLignes.h`), a
// private in-memory table of `data/xi`; the screen asks it for the count of visible lines, the row
// at a rank and a cell's hint, never sorting the business tables itself. Decisions:
//
// - **Floor.** The generic needs only the in-memory tables, so it sits on the data floor, where the
//   lists of every higher floor (presentation, grid, editing, screens) can reach it. The display
//   classes of the individual lists (their row record, columns, sort chain) sit with the screens or
//   printouts that use them.
//
// - **One template for every list.** The lists of the resource, cursus and module screens use the
//   same generic under the same names: `Table<T>`, `TIndexTable<T>`, `TIterateur<T>`,
//   `TListeArticles<T>` here, `TArticle<T>` (its record in `Contenu`, its number in `FNumero`) and
//   `TypeIter<T>` of `data/xi/XiType.h`; the comparison and filter types are
//   `TMethodeComparaison<T>` and `TMethodeFiltre<T>` (`MethodesLignes.h`). There is no separate
//   `IXiType<T>`: indexes and lists are made on the table itself (`TXi*`). Never write a second
//   row-table template for a list.
//
// - **Indexes** (`TIndexTable<T>`) are comparison indexes whose mode routine answers "not indexed"
//   when the index is off or its filter rejects the row; equal rows keep article-number order, in a
//   reversed index too. `Recalculer` offers every row again (after a change of sort column or of
//   what the filter answers); the index sorts at its next read.
//
// - **Selections** (`TListeArticles<T>`) are table hooks: a destroyed row leaves the list at once, a
//   transaction level keeps a copy of the entries and a rollback takes it back. Beside the ordered
//   entries the list keeps a hash of occurrence counts, so `Contient` never walks the rows. The
//   table owns a list from its creation; its owner calls `Liberer` (outside an open level).
//
// - **Rebuilds never nest** (`TReconstructionDifferee`): a fill processes pending events while it
//   walks the business table, and one of them may ask the same list to rebuild; the request waits
//   for the current rebuild to end, requests run in the order they came, and a rebuild that raises
//   drops those recorded during it.
//
// - **The display classes' shared shape** is `TAffichageLignes<T, C>` (`AffichageLignes.h`): a
//   `Table<T>` whose row record starts with `TypeLigneAffichage` (business number, completion flag,
//   rubric level, rubric, deployed and visible flags, the rank frozen by the edit mode), sorted by
//   `IndexTri` (a partial index on the visible rows) on two columns of the list's enumeration `C`
//   then the list's fixed chain, with the index by business number, `Initialiser` and
//   `MettreAJourLignes` through `TReconstructionDifferee`, rows completed on first draw, selection
//   by ranks and by business numbers, hints by column name, the type-ahead search, the edit mode and
//   rubric folding (recorded through `IRubriquesDeployees`). A list answers a few virtual questions
//   (business numbers, a column's sort and display values, a column's comparison and name, the
//   search mask); lists with their own fill or order override `RemplirLignes` and `CompareIndexTri`.
//   Text sort values are collation keys computed once per row (`CleTriTexte.h`), compared as bytes.
//   A list that keeps its sort values its own way (the course list keeps one key per column) stores
//   its columns with `DefinirColonnesTri` once its values are ready; what a row shows whatever the
//   columns is computed by `InitialiserValeursCommunesPourAffichage`, before its columns. The common
//   record's `Numero` and `EstCalcule` are the course list's `NumeroCours` and `FEstCalcule`.
//
// - **Edit mode** freezes the order by writing each line's rank into its row (`FRangFige`) and
//   comparing those first; lines made meanwhile come last; leaving it sorts again. A list may ask
//   instead (`EditerParListeFigee`, the group list) for a frozen copy of the shown rows with the
//   sort index off: ranks are then entries of that copy, rows made meanwhile wait for the end of the
//   mode, a destroyed row drops out, and `Initialiser` freezes the new rows again.
//
// - **New columns**: rows already complete get the columns newly shown; a list may ask that every
//   row gets them (`CalculerNouvellesColonnesPartout`, the parents and group lists).
//
// - **Rubric helpers** shared by the lists grouped by rubric: the order of two rubrics with rubric 0
//   last (`CompareRubriqueZeroEnDernier`, over the rows' `CleRubrique`), the selection by a family
//   selection with its fallback on business numbers (`SelectionnerSelonFamille`), the folded rubrics
//   of the selection (`RubriquesPlieesDeLaSelection`) and the family selection filled from the
//   selected rows (`RenseignerSelectionFamilleDesLignes`); the selection type is a template
//   parameter, so the data floor does not include the families' library.
//
// - **Build cost**: header-only templates; the headers include `data/xi/XiType.h`,
//   `platform/rtl/Locale.h` and the standard library only, nothing of Qt Gui or Widgets.
//
// The grouped lists:
// - **One heading shape for the grouped lists.** `TAffichageListeRubriques<T, C>`
//   (`data/lignes/AffichageListeRubriques.h`) is a `TAffichageLignes<T, C>` that files each element
//   under one heading row per sub-family it belongs to (the heading of rubric 0, "Sans rubrique",
//   last; two sub-families of one title kept apart by their numbers), keeps the headings' child
//   counts, removes a heading with its last element (and from the user's unfolded set), rewrites a
//   renamed heading (its rows computed again), unfolds a folded heading 0 when an update files an
//   element there, restores the selection under the heading each row was selected under, and keeps a
//   typed search within the heading of the selection. It adds the index over every row in display
//   order (`IndexTriSansDeploiement`) and the one by level, rubric and element
//   (`IndexNiveauRubriqueEtElement`); the rows carry their heading's title key (`CleRubrique`), so a
//   comparison never reads a third row. The module list is meant to use it too. The selection by a
//   family selection is a template on the selection's type (the data floor does not include
//   `business/familles`).

#include "data/lignes/CleTriTexte.h"
#include "data/lignes/ReconstructionDifferee.h"
#include "data/lignes/TableLignes.h"

#include <QString>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orv {

// Levels of a row in a list grouped by rubric.
inline constexpr uint8_t NiveauLigneSimple = 0;
inline constexpr uint8_t NiveauEnteteRubrique = 1;
inline constexpr uint8_t NiveauLigneDeRubrique = 2;

// What every row record of a display table starts with.
struct TypeLigneAffichage
{
    // The business article the line shows; 0 on a rubric heading.
    uint32_t Numero = 0;
    // The display values of every visible column are computed.
    bool EstCalcule = false;
    uint8_t FNiveauCumul = NiveauLigneSimple;
    uint32_t FNumeroRubrique = 0;
    // On a heading: its rows are shown.
    bool FRubriqueDeployee = true;
    // The line is in the sorted index (a folded rubric's rows are not).
    bool FVisible = true;
    // The line's rank when the edit mode began (0: none).
    uint32_t FRangFige = 0;
};

// A set of columns of a list's enumeration (at most 256 values).
class TEnsembleColonnesLignes
{
public:
    TEnsembleColonnesLignes() = default;
    template <class C>
    TEnsembleColonnesLignes(std::initializer_list<C> AColonnes)
    {
        for (C c : AColonnes)
            Inclure(c);
    }
    template <class C>
    bool Contient(C AColonne) const
    {
        return FBits.test(size_t(AColonne));
    }
    template <class C>
    void Inclure(C AColonne)
    {
        FBits.set(size_t(AColonne));
    }
    template <class C>
    void Exclure(C AColonne)
    {
        FBits.reset(size_t(AColonne));
    }
    bool operator==(const TEnsembleColonnesLignes&) const = default;

private:
    std::bitset<256> FBits;
};

// Where a list records the rubrics the user unfolded (the user's settings of the family kind).
class IRubriquesDeployees
{
public:
    IRubriquesDeployees() = default;
    virtual ~IRubriquesDeployees() = default;
    IRubriquesDeployees(const IRubriquesDeployees&) = delete;
    IRubriquesDeployees& operator=(const IRubriquesDeployees&) = delete;

    virtual void DefinirDeployee(uint32_t ANumeroRubrique, bool ADeployee) = 0;
};

template <class T, class C>
class TAffichageLignes : public Table<T>
{
public:
    // The sort index, the index by business number and the selection, with the two sort
    // columns and the visible columns (ANombreColonnes: the size of the enumeration).
    TAffichageLignes(C AColTri1, C AColTri2, const TEnsembleColonnesLignes& AColonnesVisibles, int32_t ANombreColonnes)
        : FColTri1(AColTri1), FColTri2(AColTri2), FColonnesVisibles(AColonnesVisibles), FNombreColonnes(ANombreColonnes)
    {
        IndexTri = this->CreerIndexPartiel(
            false, [this](const T& A, const T& B) { return CompareIndexTriEnEdition(A, B); },
            [](const T& A) { return A.FVisible; });
        IndexNumero = this->CreerIndexPartiel(
            false, [](const T& A, const T& B) { return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0); },
            [](const T& A) { return A.Numero != 0; });
        FSelection = TListeArticles<T>::Creer(this);
    }
    ~TAffichageLignes() override
    {
        if (FListePendantEdition)
            FListePendantEdition->Liberer();
        FSelection->Liberer();
    }
    TAffichageLignes(const TAffichageLignes&) = delete;
    TAffichageLignes& operator=(const TAffichageLignes&) = delete;

    // Polled by long loops; true stops them (the rows already processed stay).
    std::function<bool()> Interrompre;
    // Where folding and unfolding are recorded; none records nothing.
    IRubriquesDeployees* RubriquesDeployees = nullptr;

    TIndexTable<T>* IndexTri = nullptr;
    TIndexTable<T>* IndexNumero = nullptr;

    // ---- Filling ----

    // Empties the table, then one row per extracted business article and, with
    // AAvecNonExtrait, one per non-extracted one.
    void Initialiser(bool AAvecNonExtrait)
    {
        FReconstruction.Executer([this, AAvecNonExtrait] {
            // A frozen list of the edit mode is made again from the new rows.
            const bool figee = FListePendantEdition != nullptr;
            if (figee)
                SetModeEdition(false);
            this->Clear();
            FAvecNonExtrait = AAvecNonExtrait;
            RemplirLignes();
            if (figee)
                SetModeEdition(true);
        });
    }
    // The business articles of these numbers changed: their rows are made again, destroyed
    // when the article is gone, created when it now qualifies and has none.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
    {
        FReconstruction.Executer([this, ANumeros] {
            for (uint32_t n : ANumeros) {
                if (Interrompu())
                    return;
                MettreAJourLignesNumero(n);
            }
        });
    }
    bool AvecNonExtrait() const { return FAvecNonExtrait; }
    uint32_t NombreExtraitEtNonExtrait() const { return FNombreExtraitEtNonExtrait; }
    bool ReconstructionEnCours() const { return FReconstruction.EnCours(); }

    // ---- Lines ----

    // While a frozen list of the edit mode stands, ranks are its entries (rank r: entry r - 1).
    uint32_t NombreArticlesVisibles() const
    {
        if (FListePendantEdition)
            return uint32_t(FListePendantEdition->Count());
        return IndexTri->Enabled() ? IndexTri->Count() : 0;
    }
    TArticle<T>* GetArticleDeRang(uint32_t ARang)
    {
        if (FListePendantEdition)
            return ARang == 0 ? nullptr : FListePendantEdition->Get(int32_t(std::min<uint32_t>(ARang, INT32_MAX)) - 1);
        return IndexTri->Enabled() ? IndexTri->ArticleDuRang(ARang) : nullptr;
    }
    // The rank of a row; 0 for none or a row not shown.
    uint32_t RangArticle(const TArticle<T>* AArticle)
    {
        if (!AArticle)
            return 0;
        if (FListePendantEdition) {
            const std::vector<uint32_t>& numeros = FListePendantEdition->Numeros();
            const auto it = std::find(numeros.begin(), numeros.end(), AArticle->FNumero);
            return it == numeros.end() ? 0 : uint32_t(it - numeros.begin() + 1);
        }
        return IndexTri->RangArticle(AArticle);
    }
    // The line at that rank, completed first when asked; false (ALigne emptied) when none.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne)
    {
        ALigne = T();
        TArticle<T>* a = GetArticleDeRang(ARang);
        if (!a)
            return false;
        if (ACompleterAffichage)
            CalculerPourAffichageComplet(a);
        return this->TryGet(a->FNumero, ALigne);
    }
    // Computes every visible column of the row once.
    void CalculerPourAffichageComplet(TArticle<T>* AArticle)
    {
        if (!AArticle || AArticle->Contenu.EstCalcule)
            return;
        T ligne = AArticle->Contenu;
        if (ligne.FNiveauCumul != NiveauEnteteRubrique) {
            InitialiserValeursCommunesPourAffichage(ligne);
            for (int32_t c = 0; c < FNombreColonnes; ++c)
                if (FColonnesVisibles.Contient(c))
                    InitialiserValeursNecessairesPourAffichage(ligne, C(c));
        }
        ligne.EstCalcule = true;
        this->ModifierArticle(AArticle, ligne);
    }
    // The business number of the line at that rank; 0 for none or a heading.
    uint32_t NumeroDuRang(uint32_t ARang)
    {
        const TArticle<T>* a = GetArticleDeRang(ARang);
        return a ? a->Contenu.Numero : 0;
    }
    // The smallest rank of a line showing that business article; 0 when none is shown.
    uint32_t RangDuNumero(uint32_t ANumero)
    {
        uint32_t meilleur = 0;
        for (TArticle<T>* a : ArticlesDuNumero(ANumero))
            if (const uint32_t r = RangArticle(a); r != 0 && (meilleur == 0 || r < meilleur))
                meilleur = r;
        return meilleur;
    }
    // Every row of that business article, shown or folded.
    std::vector<TArticle<T>*> ArticlesDuNumero(uint32_t ANumero)
    {
        std::vector<TArticle<T>*> r;
        if (ANumero == 0)
            return r;
        T masque;
        masque.Numero = ANumero;
        uint32_t rang = IndexNumero->RangDuContenu(masque);
        while (rang > 1 && IndexNumero->ArticleDuRang(rang - 1)->Contenu.Numero == ANumero)
            --rang;
        for (; rang >= 1 && rang <= IndexNumero->Count(); ++rang) {
            TArticle<T>* a = IndexNumero->ArticleDuRang(rang);
            if (a->Contenu.Numero != ANumero)
                break;
            r.push_back(a);
        }
        return r;
    }

    // ---- Columns ----

    C ColTri1() const { return FColTri1; }
    C ColTri2() const { return FColTri2; }
    void SetColTri1(C AColonne) { ChangerColonneTri(FColTri1, AColonne); }
    void SetColTri2(C AColonne) { ChangerColonneTri(FColTri2, AColonne); }
    const TEnsembleColonnesLignes& ColonnesVisibles() const { return FColonnesVisibles; }
    // The columns newly shown get their values in the rows already complete (in every row for
    // a list that asked so); the others get every visible column when drawn.
    void SetColonnesVisibles(const TEnsembleColonnesLignes& AColonnes)
    {
        const TEnsembleColonnesLignes anciennes = FColonnesVisibles;
        FColonnesVisibles = AColonnes;
        for (uint32_t n : this->NumerosArticles()) {
            T ligne;
            if (!this->TryGet(n, ligne) || (!ligne.EstCalcule && !FNouvellesColonnesPartout)
                || ligne.FNiveauCumul == NiveauEnteteRubrique)
                continue;
            bool change = false;
            for (int32_t c = 0; c < FNombreColonnes; ++c)
                if (AColonnes.Contient(c) && !anciennes.Contient(c)) {
                    InitialiserValeursNecessairesPourAffichage(ligne, C(c));
                    change = true;
                }
            if (change)
                this->ModifierArticle(n, ligne);
        }
    }

    // ---- Sort ----

    // In edit mode, the ranks the lines had when it began (lines made meanwhile after them); 0
    // outside edit mode or when those ranks do not order the two lines. Lists with their own
    // order ask it first, as the default order does.
    int32_t CompareRangsFiges(const T& A, const T& B) const
    {
        if (!FEnEdition || (A.FRangFige == 0 && B.FRangFige == 0))
            return 0;
        if (A.FRangFige == 0 || B.FRangFige == 0)
            return A.FRangFige == 0 ? 1 : -1;
        return A.FRangFige == B.FRangFige ? 0 : (A.FRangFige < B.FRangFige ? -1 : 1);
    }

    // First sort column, second, then the list's fixed chain; in edit mode, the ranks the lines
    // had when it began come first.
    virtual int32_t CompareIndexTri(const T& A, const T& B) const
    {
        if (const int32_t c = CompareRangsFiges(A, B); c != 0)
            return c;
        if (const int32_t c = CompareIndexTriSelonColonne(A, B, FColTri1); c != 0)
            return c;
        if (const int32_t c = CompareIndexTriSelonColonne(A, B, FColTri2); c != 0)
            return c;
        return CompareChaineFixe(A, B);
    }

    // ---- Selection ----

    TListeArticles<T>& Selection() { return *FSelection; }
    const TListeArticles<T>& Selection() const { return *FSelection; }
    // The lines at these ranks (ranks without a line skipped).
    void SetSelection(const std::vector<uint32_t>& ARangs)
    {
        FSelection->Vider();
        for (uint32_t r : ARangs)
            FSelection->Ajouter(GetArticleDeRang(r));
    }
    // The ranks of the selected lines still shown, increasing. A selection of more than an eighth
    // of the lines is read in one walk over the shown lines rather than with a search each.
    std::vector<uint32_t> GetSelection()
    {
        std::vector<uint32_t> rangs;
        const std::vector<uint32_t> numeros = FSelection->Numeros();
        const uint32_t visibles = NombreArticlesVisibles();
        if (numeros.size() * 8 > visibles) {
            const std::unordered_set<uint32_t> selection(numeros.begin(), numeros.end());
            for (uint32_t r = 1; r <= visibles; ++r)
                if (const TArticle<T>* a = GetArticleDeRang(r); a && selection.count(a->FNumero) != 0)
                    rangs.push_back(r);
            return rangs;
        }
        for (uint32_t n : numeros)
            if (const uint32_t r = RangArticle(this->GetArticle(n)); r != 0)
                rangs.push_back(r);
        TrierSansDoublons(rangs);
        return rangs;
    }
    // For each business number, its line of smallest rank.
    void SetSelectionSelonNumeros(const std::vector<uint32_t>& ANumeros)
    {
        FSelection->Vider();
        for (uint32_t n : ANumeros)
            FSelection->Ajouter(GetArticleDeRang(RangDuNumero(n)));
    }
    // The business numbers of the selected lines, increasing.
    std::vector<uint32_t> GetNumerosSelectionnes() const
    {
        std::vector<uint32_t> numeros;
        for (uint32_t n : FSelection->Numeros())
            if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.Numero != 0)
                numeros.push_back(a->Contenu.Numero);
        TrierSansDoublons(numeros);
        return numeros;
    }
    uint32_t NombreSelectionnes() const
    {
        uint32_t n = 0;
        for (uint32_t numero : FSelection->Numeros())
            n += this->GetArticle(numero) != nullptr ? 1 : 0;
        return n;
    }
    // The business number of the selected line of smallest rank; 0 when none.
    uint32_t NumeroPremierSelectionne()
    {
        const std::vector<uint32_t> rangs = GetSelection();
        return rangs.empty() ? 0 : NumeroDuRang(rangs.front());
    }

    // ---- Hints and search ----

    // The display text of the named column in the line at that rank (completed first); empty
    // for another name, a heading or no line.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne)
    {
        C colonne{};
        T ligne;
        if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
            || ligne.FNiveauCumul == NiveauEnteteRubrique)
            return {};
        return TexteColonne(ligne, colonne);
    }
    // Type-ahead: the rank of the first line not below the typed text on the first sort column;
    // the last rank when every line is below it; -1 for an empty list or a column that cannot
    // be searched.
    int32_t GetRangPourParseur(const QString& AChaine)
    {
        const uint32_t nombre = NombreArticlesVisibles();
        if (nombre == 0)
            return -1;
        T masque;
        if (!MasqueRecherche(AChaine, FColTri1, masque))
            return -1;
        for (uint32_t r = 1; r <= nombre; ++r) {
            const TArticle<T>* a = GetArticleDeRang(r);
            if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique
                && CompareIndexTriSelonColonne(a->Contenu, masque, FColTri1) >= 0)
                return int32_t(r);
        }
        return int32_t(nombre);
    }

    // ---- Edit mode ----

    bool EnEdition() const { return FEnEdition; }
    // While editing, a changed line keeps its place (lines made meanwhile come last, or, for a
    // list that edits over a frozen list, are not shown until the mode ends).
    void SetModeEdition(bool AEnEdition)
    {
        if (AEnEdition == FEnEdition)
            return;
        if (FEditionParListeFigee) {
            FEnEdition = AEnEdition;
            if (AEnEdition) {
                // The shown rows in their order; the index off, so nothing moves, appears or
                // vanishes under the cell being edited but a destroyed row.
                FListePendantEdition = IndexTri->CopieListeArticles();
                IndexTri->SetEnabled(false);
            } else {
                IndexTri->SetEnabled(true);
                FListePendantEdition->Liberer();
                FListePendantEdition = nullptr;
            }
            return;
        }
        if (FEditionALaModification) {
            if (AEnEdition) {
                FEnEdition = true;
                return;
            }
            ReplacerLignesModifieesEnEdition();
            return;
        }
        if (AEnEdition) {
            const std::vector<uint32_t> ordre = IndexTri->NumerosArticles();
            for (size_t i = 0; i < ordre.size(); ++i) {
                T ligne;
                if (this->TryGet(ordre[i], ligne)) {
                    ligne.FRangFige = uint32_t(i + 1);
                    this->ModifierArticle(ordre[i], ligne);
                }
            }
            FEnEdition = true;
            return;
        }
        FEnEdition = false;
        for (uint32_t n : this->NumerosArticles()) {
            T ligne;
            if (this->TryGet(n, ligne) && ligne.FRangFige != 0) {
                ligne.FRangFige = 0;
                this->ModifierArticle(n, ligne);
            }
        }
        IndexTri->Recalculer();
    }

    // ---- Rubrics ----

    // Folds or unfolds the rubric: its heading's flag, its rows shown or hidden (hidden rows
    // leave the selection), recorded in the user's deployed rubrics.
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumeroRubrique, bool AEstDeploye)
    {
        // Each row is read in place and copied only when it changes: a copy of every row of a
        // long list, its texts shared with the table's, cost more than the fold itself.
        for (uint32_t n : this->NumerosArticles()) {
            const TArticle<T>* article = this->GetArticle(n);
            if (!article || article->Contenu.FNumeroRubrique != ANumeroRubrique
                || article->Contenu.FNiveauCumul == NiveauLigneSimple)
                continue;
            const T& actuelle = article->Contenu;
            if (actuelle.FNiveauCumul == NiveauEnteteRubrique ? actuelle.FRubriqueDeployee == AEstDeploye
                                                               : actuelle.FVisible == AEstDeploye)
                continue;
            T ligne = actuelle;
            if (ligne.FNiveauCumul == NiveauEnteteRubrique) {
                ligne.FRubriqueDeployee = AEstDeploye;
            } else {
                ligne.FVisible = AEstDeploye;
                if (!AEstDeploye)
                    FSelection->EnleverNumero(n);
            }
            this->ModifierArticle(n, ligne);
        }
        if (RubriquesDeployees)
            RubriquesDeployees->DefinirDeployee(ANumeroRubrique, AEstDeploye);
    }
    // Unfolds every folded heading, recording each when asked.
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil)
    {
        IRubriquesDeployees* memoire = RubriquesDeployees;
        if (!ASauverDsParamUtil)
            RubriquesDeployees = nullptr;
        for (uint32_t n : this->NumerosArticles()) {
            const TArticle<T>* article = this->GetArticle(n);
            if (article && article->Contenu.FNiveauCumul == NiveauEnteteRubrique && !article->Contenu.FRubriqueDeployee)
                PloyerOuDeployerLaRubriqueNumero(article->Contenu.FNumeroRubrique, true);
        }
        RubriquesDeployees = memoire;
    }

    // ---- Rubric helpers shared by the lists grouped by rubric ----

    // The order of two rows' rubrics: rubric 0 (no sub-family) last, the others by the
    // collation keys of their titles (CleRubrique of the row); 0 for one rubric or equal titles.
    static int32_t CompareRubriqueZeroEnDernier(const T& A, const T& B)
    {
        if (A.FNumeroRubrique == B.FNumeroRubrique)
            return 0;
        if (A.FNumeroRubrique == 0)
            return 1;
        if (B.FNumeroRubrique == 0)
            return -1;
        return ComparerClesTri(A.CleRubrique, B.CleRubrique);
    }

    // Selects the rows a family selection names (ATrouver(rubric, article): the row filed there,
    // or none), then, for each of ANumeros no row found so stands for (ACle(row): the number
    // the row stands for in ANumeros), its first row shown, or else its first row
    // (APremier(number, shown only)); headings never. The selection is emptied first. S is the
    // family selection's type.
    template <class S, class FTrouver, class FCle, class FPremier>
    void SelectionnerSelonFamille(S* ASelectionFamilles, const std::vector<uint32_t>& ANumeros, FTrouver ATrouver,
                                 FCle ACle, FPremier APremier)
    {
        FSelection->Vider();
        const bool familleVide = !ASelectionFamilles || ASelectionFamilles->EstVide();
        if (familleVide && ANumeros.empty())
            return;
        std::set<uint32_t> restants(ANumeros.begin(), ANumeros.end());
        if (!familleVide)
            for (uint32_t rubrique : ASelectionFamilles->GetListeRubriques())
                for (uint32_t article : ASelectionFamilles->GetArticlesSelectionnesDeRubrique(rubrique))
                    if (TArticle<T>* a = ATrouver(rubrique, article)) {
                        FSelection->Ajouter(a);
                        restants.erase(ACle(a->Contenu));
                    }
        for (uint32_t n : restants) {
            TArticle<T>* a = APremier(n, true);
            if (!a)
                a = APremier(n, false);
            if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique && !FSelection->Contient(a))
                FSelection->Ajouter(a);
        }
    }
    // Files each selected row under its rubric in the family selection (emptied first).
    template <class S>
    void RenseignerSelectionFamilleDesLignes(S& ASelectionParFamille) const
    {
        ASelectionParFamille.Vider();
        // In ascending order: each rubric's sorted set then grows at its end, where the rows'
        // order would shift the set at every insertion (the square of a large selection).
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        paires.reserve(FSelection->Numeros().size());
        for (uint32_t n : FSelection->Numeros())
            if (const TArticle<T>* a = this->GetArticle(n))
                paires.emplace_back(a->Contenu.FNumeroRubrique, a->Contenu.Numero);
        std::sort(paires.begin(), paires.end());
        for (const auto& [rubrique, numero] : paires)
            ASelectionParFamille.AjouterUnArticleALaRubrique(rubrique, numero);
    }
    // The rubrics of the selected rows filed under a heading that is folded (AEntete(rubric):
    // the heading's row, or none).
    template <class FEntete>
    std::set<uint32_t> RubriquesPlieesDeLaSelection(FEntete AEntete)
    {
        std::set<uint32_t> pliees;
        for (uint32_t n : FSelection->Numeros())
            if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.FNiveauCumul == NiveauLigneDeRubrique)
                if (const TArticle<T>* entete = AEntete(a->Contenu.FNumeroRubrique);
                    entete && !entete->Contenu.FRubriqueDeployee)
                    pliees.insert(a->Contenu.FNumeroRubrique);
        return pliees;
    }

protected:
    // Edit mode over a frozen copy of the shown rows, the sort index off (rather than frozen
    // ranks compared first): asked once, by a list's constructor.
    void EditerParListeFigee() { FEditionParListeFigee = true; }
    // Edit mode that freezes only the rows changed while it lasts (asked once, by a list's
    // constructor): a changed row compares as it was when the mode began, a row made meanwhile
    // after every other, so entering and leaving cost the changed rows, not the list. The
    // rows' order is the one ranks frozen at the start give. A list that makes a row again in
    // place of another (destroyed, then created with its rank) must not ask it: the row made
    // would count as new.
    void EditerALaModification()
    {
        FEditionALaModification = true;
        // Its comparison reads the rows as they were: an integer held beside them would not be.
        if (FCleIndexTri) {
            FCleIndexTri = false;
            IndexTri->DefinirCleEntiere(nullptr);
        }
    }
    // For a list whose CompareIndexTri compares nothing but one integer of its rows (asked by
    // its constructor): the sort index keeps that integer beside each row and sorts and searches
    // without reading two rows a comparison. Not with an edit mode by change.
    void DefinirCleIndexTri(TMethodeCleEntiere<T> ACle)
    {
        if (FEditionALaModification)
            return;
        FCleIndexTri = bool(ACle);
        IndexTri->DefinirCleEntiere(std::move(ACle));
    }

public:
    uint32_t CreerArticle_Untyped(const void* AContenu) override
    {
        if (!EditionALaModificationEnCours())
            return Table<T>::CreerArticle_Untyped(AContenu);
        T ligne = *static_cast<const T*>(AContenu);
        if (ligne.FRangFige == 0)
            ligne.FRangFige = RangLigneNouvelleEnEdition;
        const uint32_t n = Table<T>::CreerArticle_Untyped(&ligne);
        if (n != 0)
            FLignesModifieesEnEdition.push_back(n);
        return n;
    }
    bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) override
    {
        const TArticle<T>* a = EditionALaModificationEnCours() ? this->GetArticle(ANumero) : nullptr;
        if (a == nullptr)
            return Table<T>::ModifierArticle_Untyped(ANumero, AContenu);
        T ligne = *static_cast<const T*>(AContenu);
        if (a->Contenu.FRangFige == 0) {
            FContenusFigesEnEdition.push_back(a->Contenu);
            ligne.FRangFige = uint32_t(FContenusFigesEnEdition.size());
            FLignesModifieesEnEdition.push_back(ANumero);
        } else {
            ligne.FRangFige = a->Contenu.FRangFige;
        }
        return Table<T>::ModifierArticle_Untyped(ANumero, &ligne);
    }

protected:
    // Columns newly shown get their values in every row, complete or not (asked once, by a
    // list's constructor).
    void CalculerNouvellesColonnesPartout() { FNouvellesColonnesPartout = true; }

    // The numbers of the extracted business articles, or of the others.
    virtual std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) = 0;
    // Whether the business article still exists; whether it should have a row.
    virtual bool ArticleExiste(uint32_t ANumero) = 0;
    virtual bool ArticleQualifie(uint32_t ANumero) { return ArticleExiste(ANumero); }
    // The new row of a business article; false refuses it.
    virtual bool InitialiserLigne(uint32_t ANumero, T& ALigne)
    {
        ALigne.Numero = ANumero;
        return true;
    }
    virtual void InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne) = 0;
    // True when InitialiserValeurNecessairePourColTri only marks the row to be completed again
    // for that column (it keeps no value of its own): a row not completed is then left as it is.
    virtual bool SansValeurDeTriPropre(C) const { return false; }
    virtual void InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne) = 0;
    // What a row shows whatever the columns (protection, display period...), computed once
    // before its columns when it is first drawn.
    virtual void InitialiserValeursCommunesPourAffichage(T&) {}
    // One column's comparison; a column the list does not sort on compares equal.
    virtual int32_t CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const = 0;
    // The list's fixed chain after the two sort columns.
    virtual int32_t CompareChaineFixe(const T&, const T&) const { return 0; }
    virtual bool ColonneDeNom(const QString& ANom, C& AColonne) const = 0;
    virtual QString TexteColonne(const T& ALigne, C AColonne) const = 0;
    // The mask row of the type-ahead on that column; false when it cannot be searched.
    virtual bool MasqueRecherche(const QString&, C, T&) const { return false; }

    // The default fill: one row per business article, as Initialiser describes.
    virtual void RemplirLignes()
    {
        const std::vector<uint32_t> extraits = NumerosArticlesMetier(true);
        const std::vector<uint32_t> autres = NumerosArticlesMetier(false);
        FNombreExtraitEtNonExtrait = uint32_t(extraits.size() + autres.size());
        for (uint32_t n : extraits) {
            if (Interrompu())
                return;
            AjouterLigne(n);
        }
        if (FAvecNonExtrait)
            for (uint32_t n : autres) {
                if (Interrompu())
                    return;
                AjouterLigne(n);
            }
    }
    // A new row of the business article with the values the two sort columns need.
    TArticle<T>* AjouterLigne(uint32_t ANumero)
    {
        T ligne;
        if (!PreparerLigne(ANumero, ligne))
            return nullptr;
        return this->CreerArticle(ligne);
    }
    bool PreparerLigne(uint32_t ANumero, T& ALigne)
    {
        if (!InitialiserLigne(ANumero, ALigne))
            return false;
        ALigne.EstCalcule = false;
        InitialiserValeurNecessairePourColTri(ALigne, FColTri1);
        InitialiserValeurNecessairePourColTri(ALigne, FColTri2);
        return true;
    }
    // One changed business number (MettreAJourLignes).
    virtual void MettreAJourLignesNumero(uint32_t ANumero)
    {
        const std::vector<TArticle<T>*> lignes = ArticlesDuNumero(ANumero);
        if (!ArticleExiste(ANumero)) {
            for (TArticle<T>* a : lignes)
                this->DetruireArticle(a);
            return;
        }
        if (lignes.empty()) {
            if (ArticleQualifie(ANumero))
                AjouterLigne(ANumero);
            return;
        }
        for (TArticle<T>* a : lignes) {
            T ligne;
            if (!PreparerLigne(ANumero, ligne))
                continue;
            // The row keeps its place in the rubrics and in the edit mode.
            const T& ancienne = a->Contenu;
            ligne.FNiveauCumul = ancienne.FNiveauCumul;
            ligne.FNumeroRubrique = ancienne.FNumeroRubrique;
            ligne.FRubriqueDeployee = ancienne.FRubriqueDeployee;
            ligne.FVisible = ancienne.FVisible;
            ligne.FRangFige = ancienne.FRangFige;
            this->ModifierArticle(a, ligne);
        }
    }
    bool Interrompu() const { return Interrompre && Interrompre(); }
    // For lists that compute their sort values their own way: the columns stored as they are.
    void DefinirColonnesTri(C AColTri1, C AColTri2)
    {
        FColTri1 = AColTri1;
        FColTri2 = AColTri2;
    }
    // For lists that fill their own way.
    void DefinirNombreExtraitEtNonExtrait(uint32_t ANombre) { FNombreExtraitEtNonExtrait = ANombre; }

private:
    void ChangerColonneTri(C& AColTri, C AColonne)
    {
        // The index sorts once, after every row has its new value. An index keeping an integer
        // of the rows beside them (DefinirCleIndexTri) stays on: a row whose integer the new
        // column leaves as it was keeps its place at one comparison, where an index switched on
        // again would sort every row.
        const bool actif = IndexTri->Enabled() && !FCleIndexTri;
        if (actif)
            IndexTri->SetEnabled(false);
        // Outside an edit mode (where a changed row keeps its rank of its start), a row the new
        // column would not change is neither copied nor written back.
        const bool inchangesLaisses = !FEnEdition && SansValeurDeTriPropre(AColonne);
        for (uint32_t n : this->NumerosArticles()) {
            const TArticle<T>* article = this->GetArticle(n);
            if (!article || article->Contenu.FNiveauCumul == NiveauEnteteRubrique
                || (inchangesLaisses && !article->Contenu.EstCalcule))
                continue;
            T ligne = article->Contenu;
            InitialiserValeurNecessairePourColTri(ligne, AColonne);
            this->ModifierArticle(n, ligne);
        }
        AColTri = AColonne;
        if (actif)
            IndexTri->SetEnabled(true);
    }
    static constexpr uint32_t RangLigneNouvelleEnEdition = UINT32_MAX;

    bool EditionALaModificationEnCours() const { return FEditionALaModification && FEnEdition; }

    // The sort index's comparison: in an edit mode by change, a changed row as it was when the
    // mode began, a row made meanwhile after the others.
    int32_t CompareIndexTriEnEdition(const T& A, const T& B) const
    {
        if (!EditionALaModificationEnCours())
            return CompareIndexTri(A, B);
        const bool nouvelleA = A.FRangFige == RangLigneNouvelleEnEdition;
        const bool nouvelleB = B.FRangFige == RangLigneNouvelleEnEdition;
        if (nouvelleA != nouvelleB)
            return nouvelleA ? 1 : -1;
        const auto figee = [this](const T& L) -> const T& {
            return L.FRangFige != 0 && L.FRangFige <= FContenusFigesEnEdition.size() ? FContenusFigesEnEdition[L.FRangFige - 1]
                                                                                      : L;
        };
        return CompareIndexTri(figee(A), figee(B));
    }

    // Ends an edit mode by change: the changed rows leave the sort index while it still sees
    // them as they were, then come back at the place their content gives.
    void ReplacerLignesModifieesEnEdition()
    {
        std::vector<uint32_t> lignes = std::move(FLignesModifieesEnEdition);
        FLignesModifieesEnEdition.clear();
        TrierSansDoublons(lignes);
        std::vector<std::pair<uint32_t, bool>> visibles;
        for (uint32_t n : lignes) {
            const TArticle<T>* a = this->GetArticle(n);
            if (a == nullptr || a->Contenu.FRangFige == 0)
                continue;
            T ligne = a->Contenu;
            visibles.emplace_back(n, ligne.FVisible);
            if (ligne.FVisible) {
                ligne.FVisible = false;
                this->ModifierArticle(n, ligne);
            }
        }
        FEnEdition = false;
        FContenusFigesEnEdition.clear();
        for (const auto& [n, visible] : visibles) {
            T ligne = this->GetArticle(n)->Contenu;
            ligne.FRangFige = 0;
            ligne.FVisible = visible;
            this->ModifierArticle(n, ligne);
        }
    }

    static void TrierSansDoublons(std::vector<uint32_t>& AValeurs)
    {
        std::sort(AValeurs.begin(), AValeurs.end());
        AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
    }

    C FColTri1;
    C FColTri2;
    TEnsembleColonnesLignes FColonnesVisibles;
    int32_t FNombreColonnes;
    TListeArticles<T>* FSelection = nullptr;
    bool FAvecNonExtrait = false;
    uint32_t FNombreExtraitEtNonExtrait = 0;
    bool FEnEdition = false;
    bool FEditionParListeFigee = false;
    bool FEditionALaModification = false;
    bool FCleIndexTri = false;
    // In an edit mode by change: the rows changed or made since it began, and the contents the
    // changed ones had then (a changed row's FRangFige is its place here, from 1).
    std::vector<uint32_t> FLignesModifieesEnEdition;
    std::vector<T> FContenusFigesEnEdition;
    bool FNouvellesColonnesPartout = false;
    // The shown rows when a frozen edit mode began (none outside it).
    TListeArticles<T>* FListePendantEdition = nullptr;
    TReconstructionDifferee FReconstruction;
};

} // namespace orv
