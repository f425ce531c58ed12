#pragma once
// The rows of the group list. Rows are made from resource relations whose first resource is a
// group: the group's relation with itself gives the group row, a relation to a class, TD part
// or option part a member row (a class in two groups has two rows, one under each). Groups are
// sorted by the sort column, each followed by its members sorted by the same column; folding a
// group hides its members' rows without destroying them. The input line of the screen edits
// FRegroupementSaisi, the resource of the one selected row.
//
//   TAffichageListeRegroupement liste(contexte, TypeColonneGroupe::ColGroupeNom, visibles);
//   liste.Initialiser(false);
//   liste.PloyerOuDeployerArticleNumero(groupe);
//   int32_t marge = 0; bool toujours = false;
//   QString bulle = liste.GetHint(QStringLiteral("ColGroupeNom"), rang, marge, toujours);
//
// Ranks count the rows shown, from 1. A row's business number (Numero) is its relation.
// While a cell is edited (SetModeEdition), ranks are those of the rows shown when the mode
// began: rows made meanwhile wait for its end, a destroyed row drops out.
//
// Threads: the user-interface thread only.
//
// The parents and group lists' rows:
// `TAffichageListeParents` and `TAffichageListeRegroupement` are the row tables of the parents list
// (and its printout) and of the group list, both `TAffichageLignes` of `data/lignes`. They are
// handed their world as one record, `TContexteListesPersonnes` (the open base, the user's settings
// through `IParametresUtilisateurClient`, the students' visibility `TVisibiliteElements`,
// optionally the resources' `TVisibilites` and the occupancy display choice); nothing is read from
// a global but what the business rules they call read themselves (occupation updates, the
// head-count cache, the number of parts). Their column enumerations are the ones the settings and
// the column catalogue already hold (`TypeColonneParents` of `presentation/colonnes`,
// `TypeColonneGroupe` of `users/parametres`). Decisions:
//
// - **Who is listed.** `NumerosParentsSelonExtraction` gives the parents of the user's extracted set
//   (or the others) that pass `ParentVisibleSelonFiltrage`: with the data filter on, a parent passes
//   when one of his students is visible, so a parent without students never does. A parent without a
//   name gets no row and is counted out of `NombreExtraitEtNonExtrait`.
//
// - **New parents get their row on update.** `MettreAJourLignes` makes the row of a parent that has
//   none when he exists, passes the filter and is extracted (a parent created from another screen
//   used to stay invisible until the list was rebuilt); a parent that has a row never gets a second.
//
// - **Sort keys stay put until the sort changes.** Each row keeps the collation keys of its sort
//   values, computed when it is made and when a sort column is written (which also marks it
//   incomplete); drawing a row fills its display texts (the address joined by " - ", the calling
//   code with its "+", a translatable text) but never moves it. A hint reads the row as stored,
//   without completing it. A parent whose name is emptied loses his row at the next update, as he
//   would at a rebuild.
//
// - **The group order is a key of each row.** A member row carries a copy of its group row's keys;
//   the order compares (group keys, group, group row first, own keys), a pure function of the two
//   rows, so the index never depends on another row's content. When a group row changes (made again,
//   folded, a new sort column) its members are brought in step one by one. A member whose group has
//   no row stands among the groups by its own values. Folding writes the members' visible flag;
//   their rows and their selection stay.
//
// - **Build cost**: the headers include `AffichageLignes.h`, the parents' or the resources' record
//   and the column enumeration; the queries, rules and translation stay in the sources.

#include "data/lignes/AffichageLignes.h"
#include "domain/ressources/Ressource.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

inline constexpr int32_t NombreColonnesListeGroupes = int32_t(TColonnesListe<TypeColonneGroupe>::Nombre);

// What the display order compares: the sort column's value (a collation key for a text, a
// number otherwise), then the name and the code.
struct TypeClesTriGroupe
{
    QByteArray Texte;
    int64_t Valeur = 0;
    QByteArray Nom;
    QByteArray Code;
};

struct TypeAffichageListeRegroupement : TypeLigneAffichage
{
    // The relation's first resource.
    uint32_t FNumeroGroupe = 0;
    // On a member row: the article of its group's row, 0 when the group has none.
    uint32_t FArticleGroupe = 0;
    // On a group row: its members are shown.
    bool FGroupeDeploye = false;
    // The relation's second resource and a copy of its record.
    uint32_t NumeroRessource = 0;
    TypeRessource Ressource;
    QString Nom;
    QString EffectifSaisi;
    QString EffectifCalcule;
    int32_t ValEffectifCalcule = 0;
    QString EffectifAPrendreEnCompte;
    QString OccAnnuelle;
    QString OccupationPeriode;
    int32_t ValeurOccPeriode = 0;
    QString ProfilUtilisateur;
    QString NomProprietaire;
    bool Visible = false;
    // A TD or option part: the colour of its partition.
    uint32_t CouleurPartie = 0;
    // A group row: the number of its parts.
    uint32_t NombreParties = 0;
    // The row's own keys, and those its place among the groups follows (its group row's).
    TypeClesTriGroupe FCles;
    TypeClesTriGroupe FClesGroupe;

    bool EstLigneGroupe() const { return NumeroRessource != 0 && FNumeroGroupe == NumeroRessource; }
};

class TAffichageListeRegroupement : public TAffichageLignes<TypeAffichageListeRegroupement, TypeColonneGroupe>
{
public:
    using T = TypeAffichageListeRegroupement;

    TAffichageListeRegroupement(const TContexteListesPersonnes& AContexte, TypeColonneGroupe AColTri,
                                const TEnsembleColonnesLignes& AColGroupesVisibles);

    // Rows for exactly these relations, in that order (the count is their number less the
    // rows refused).
    void Initialiser(const std::vector<uint32_t>& ANumerosRelationRessources);
    using TAffichageLignes::Initialiser;

    TypeColonneGroupe ColTri() const { return ColTri1(); }
    // Every row gets the new column's value and is completed again when next drawn.
    void SetColTri(TypeColonneGroupe AColonne);

    uint32_t NombreArticlesAffiches() { return NombreArticlesVisibles(); }
    // The row at that rank, completed first when asked; false, ALigne left as it was, when
    // there is none.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne);
    // The resource of the row at that rank; 0 when none.
    uint32_t NumeroDuRang(uint32_t ARang);

    // Folds or unfolds the group of that resource number (nothing when it has no row).
    void PloyerOuDeployerArticleNumero(uint32_t ANumeroGroupe);
    // Every group unfolded (or folded) for a printout.
    void PloyerOuDeployerToutPourImpression(bool ADeployer);

    // The text of a cell's hint; AMarge the left margin of the text (a member's name is
    // indented), AToujoursAfficher when it is shown even if the cell is wide enough.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge, bool& AToujoursAfficher);
    // Type-ahead on the sort column, among the groups or, when a member is selected, among the
    // members of its group; -1 for a column that cannot be searched, 0 when no row of that
    // level is shown.
    int32_t GetRangPourParseur(const QString& AChaine);

    void SetSelection(const std::vector<uint32_t>& ALignesSelectionnees);
    void SetSelectionSelonRelationsRessources(const std::vector<uint32_t>& ARelationRessources);
    std::vector<uint32_t> GetRelationsRessourcesSelectionnees() const { return GetNumerosSelectionnes(); }
    uint32_t NombreRessourcesSelectionnees() const { return NombreSelectionnes(); }
    uint32_t NumeroPremiereRelationRessourceSelectionnee()
    {
        const std::vector<uint32_t> rangs = GetSelection();
        return rangs.empty() ? 0 : TAffichageLignes::NumeroDuRang(rangs.front());
    }

    // The resource the input line works on: the one selected row's (read again from the base
    // when it still exists), a blank class otherwise.
    TypeRessource FRegroupementSaisi;

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneGroupe AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneGroupe AColonne) override;
    int32_t CompareIndexTri(const T& A, const T& B) const override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneGroupe AColonne) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneGroupe& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneGroupe AColonne) const override;
    void RemplirLignes() override;
    void MettreAJourLignesNumero(uint32_t ANumero) override;

private:
    // The display order outside the edit mode: the group's keys, the group, the group row
    // before its members, the row's own keys.
    static int32_t ComparerOrdre(const T& A, const T& B);
    // A new row of the relation; none when refused.
    TArticle<T>* CreerLigne(uint32_t ARelation);
    // The relation's row made again, keeping its fold state.
    void RefaireLigne(TArticle<T>* AArticle, bool AGroupeDeploye);
    // Links the row to its group row (article, shown or not, keys).
    void LierAuGroupe(T& ALigne);
    // The members of the group follow its row again (after it changed, appeared or went).
    void SynchroniserMembres(uint32_t ANumeroGroupe);
    TArticle<T>* ArticleGroupe(uint32_t ANumeroGroupe);
    std::vector<TArticle<T>*> ArticlesMembres(uint32_t ANumeroGroupe);
    void CompleterLigne(TArticle<T>* AArticle);
    // The relations of the groups with that extracted flag, the groups' own first.
    std::vector<uint32_t> ListeRelationsVisualisablesDeGroupes(bool AEstExtrait) const;
    void DefinirRegroupementSaisi();

    const TContexteListesPersonnes& FContexte;
    TIndexTable<T>* IndexParNumGroupeEtNumRessource = nullptr;
    bool FAvecListeDonnee = false;
    std::vector<uint32_t> FRelationsDonnees;
};

} // namespace orv
