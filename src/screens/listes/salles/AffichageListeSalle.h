#pragma once
// The row table behind the room list: one row per listed room, or room rows grouped under the
// header rows of the sub-families of one room family (a room in two sub-families has a row
// under each, the header of rooms without sub-family last). A room group has its own row,
// followed by the rows of its member rooms, shown only while the group is unfolded. Rows are
// sorted on one column, then on name and code; only the sort value of that column is computed
// when a row is made, its display texts when it is first drawn.
//
//   TContexteListesRessources c;  CompleterContexteListesRessources(c);
//   TAffichageListeSalle liste(TypeColonneSalle::ColSalleNom, {TypeColonneSalle::ColSalleNom}, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   liste.MettreAJourLignes({relationModifiee});
//   TypeAffichageListeSalle ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row, Numero is the room (NumeroRessource; 0 on a header row) and
// NumeroRelationRessources the relation it is listed through: (group, room) for a room inside
// a room group, (room, room) otherwise. A line update is asked by relation numbers and touches
// only the rows of those relations, of the room groups and of the headers they involve.
//
// The order reads two rows only: a member row carries a copy of its group's sort keys, and
// every room row the title key of its header, so that no comparison looks a third row up.
// While a cell is edited (SetModeEdition) ranks are those of the rows shown when the mode
// began.
//
// Threads: the user-interface thread only.
//
// The room list's rows:
// `TAffichageListeSalle` is the row table behind the room list and its printouts, a
// `TAffichageLignes` of `data/lignes` handed the teacher lists' `TContexteListesRessources` (the
// user's unfolded room rubrics, data filtering, owners, labels, display weeks). Decisions:
//
// - **Groups order by copied keys.** A room group's row is followed by its member rooms' rows
//   (listed through the relation (group, room)), in the sort column's order among themselves,
//   whatever their own values. Each member row carries a copy of its group's sort keys, and each row
//   under a header the title key of its sub-family, so the order compares two rows and never looks a
//   third one up. Text columns sort on collation keys (`CleTriTexte`), the identifier with case
//   (`AnsiCompareStr`), the family text with empty texts last; ties go to name, then code.
//
// - **The display filter is a row flag written locally.** A row is shown when its header is unfolded
//   and, for a member, when its group's row is unfolded or missing; the flag is written when the row
//   is, and again on the rows of a header or of a group whose folding changes (an index of member
//   rows by group, level and sub-family finds them), so an update never walks the whole table.
//
// - **Line updates by relation** follow the rows of the relations given, of the groups and the
//   headers involved, through mutually recursive steps ended by the set of relations handled. A step
//   remembers the article number, room and relation of the rows it was given and checks them again
//   before touching them (a step it called may have destroyed them). A member row goes before its
//   group's row is brought up to date, so a group listed under a sub-family for that room alone
//   leaves it; a room that left its group is listed again on its own relation; a change of a room
//   brings its group's rows along, and a group without a row of its own brings its rooms' rows (they
//   sort at its place). A group keeps a row under a sub-family only for the rooms the base still
//   puts in it.
//
// - **One rule of extraction.** A room is extracted when its own relation is, in a build as in an
//   update (a member is not extracted by its group's relation), and a group's row is made for its
//   rooms only when the group itself is listed. The tests check random sequences of changes (names,
//   sub-families, extraction, new rooms, rooms into and out of a group, some headers folded) against
//   a rebuild after every step.
//
// - **Edit mode** is the frozen copy of the shown rows (`EditerParListeFigee`).
//
// - **Build cost**: the header includes the shared shape, the resource record and the column
//   enumeration; the base queries stay in the sources.
//
// - **A build sorts nothing row by row.** Rows are found by (level, sub-family, room) through a side
//   table kept as rows are made and destroyed (an entry is checked against the row it names), and
//   the display filter is written once every row is made: a lookup through an index while rows are
//   being made placed the pending rows at each read, one sorted insertion each, which made the build
//   quadratic.
//
// - A profile of the build spends most of its time in the row allocator of the in-memory tables
//   (page faults as the table grows) and in the base's lookups, as the teacher table does; no index
//   is sorted before the end of the build.

#include "data/lignes/AffichageLignes.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/visu/NomEtCouleur.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace orv {

struct ISelectionFamille;

// The name of a room column ("ColSalleNom"), and the column of a name (false when none).
QString NomColonneSalle(TypeColonneSalle AColonne);
bool ColonneSalleDeNom(const QString& ANom, TypeColonneSalle& AColonne);

// Margins at the left of the hint texts of the room list.
struct TypeMargesHintsListeSalle
{
    int32_t Nom = 15;
    int32_t NomDansGroupe = 25;
    int32_t Site = 13;
};

// What the order compares of one room: the sort column's value (a collation key, the exact
// text of a column sorted with case, or a number), then the name and the code.
struct TypeClesTriSalle
{
    QByteArray Texte;
    QString TexteExact;
    int64_t Valeur = 0;
    // An empty text, after every other (the family column).
    bool Vide = false;
    QByteArray Nom;
    QByteArray Code;
};

struct TypeAffichageListeSalle : TypeLigneAffichage
{
    // Room under a header: the article of its header row when it was made.
    uint32_t FArticleCumulRub = 0;
    // Room inside a group: the article of its group's row when it was made (0: none).
    uint32_t FArticleGroupe = 0;
    uint32_t FNumeroGroupeDeSalle = 0;
    bool FEstDansUnGroupeDeSalles = false;
    bool FEstUnGroupeDeSalles = false;
    // Group row: its member rows are shown.
    bool FGroupeDeploye = false;
    uint32_t NumeroRelationRessources = 0;
    TypeRessource Salle;
    QString NomComplet;
    QString LibelleLong;
    QString Rubriques;
    TypeNomEtCouleur NomEtCouleurSite;
    bool PeindreCouleurSite = false;
    QString Effectif;
    QString NombreSalles;
    int32_t ValeurEffectif = 0;
    QString OccAnnuelle;
    QString OccPeriode;
    int32_t ValeurOccPeriode = 0;
    QString ProfilUtilisateur;
    QString NomProprietaire;
    bool EstProtegee = false;
    bool Visible = false;
    QString StrNomDocumentJoint;

    // The row's own sort keys, its group's (a member row), and its header's title key.
    TypeClesTriSalle FCles;
    TypeClesTriSalle FClesGroupe;
    QByteArray CleRubrique;

    uint32_t NumeroRessource() const { return Numero; }
    // A room row inside a room group (the group's own row is not).
    bool EstMembreDeGroupe() const
    {
        return FEstDansUnGroupeDeSalles && FNumeroGroupeDeSalle != 0 && FNumeroGroupeDeSalle != Numero
               && Salle.NombreSalles < 2;
    }
};

class TAffichageListeSalle : public TAffichageLignes<TypeAffichageListeSalle, TypeColonneSalle>
{
    using T = TypeAffichageListeSalle;
    using TMere = TAffichageLignes<TypeAffichageListeSalle, TypeColonneSalle>;

public:
    TAffichageListeSalle(TypeColonneSalle AColTri, const TEnsembleColonnesLignes& AColSallesVisibles,
                         const TContexteListesRessources& AContexte, TypeMargesHintsListeSalle AMarges = {});

    // All rows again from the rooms the list's relations show: the extracted ones, and the
    // others with AAvecNonExtrait; under the sub-families of the family of that ident with
    // AAfficherParCumul.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // All rows again from these rooms (the by-family filter of extraction keeps the last build's).
    void Initialiser(const std::vector<uint32_t>& ANumerosSalle, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);
    // The rows of these relations, of the groups and of the headers they involve, in step with
    // the base; the selection follows its rooms.
    void MettreAJourLignes(const std::vector<uint32_t>& ARelations);

    TypeColonneSalle ColTri() const { return ColTri1(); }
    // Every row gets its sort value for the new column and its texts computed again.
    void SetColTri(TypeColonneSalle AColonne);
    const TEnsembleColonnesLignes& ColSallesVisibles() const { return ColonnesVisibles(); }
    void SetColSallesVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }
    bool AffichageParCumul() const { return FAffichageParCumulRubriques; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }
    uint8_t NiveauActuel() const { return FNiveauActuel; }

    uint32_t NombreArticlesAffiches() const { return NombreArticlesVisibles(); }
    // The row shown at that rank, completed first when asked; false, ALigne untouched, when none.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne);

    // The text a cell's hint shows, AMarge the width at the left of the text, ATjsAfficher
    // whether the list shows it even when the cell is wide enough; empty beyond the rows shown
    // or on a header row.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge, bool& ATjsAfficher);
    // Type-ahead on the sort column within the context of the first selected row: the rank of
    // the first row not below the typed text, or the last row of that context; -1 on a column
    // that cannot be searched, 0 when the context has no row.
    int32_t GetRangPourParseur(const QString& AChaine);

    // ---- Selection
    void SetSelection(const std::vector<uint32_t>& ALignesSelectionnees);
    void SetSelectionSelonSalles(const std::vector<uint32_t>& ASallesSelectionnees);
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                          const std::vector<uint32_t>& ASallesSelectionnees, bool ADeployerSiBesoin);
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const;
    // Ascending, once; hidden rows included.
    std::vector<uint32_t> GetRelationRessourcesSelectionnees() const;
    uint32_t NombreSallesSelectionnees() const { return NombreSelectionnes(); }
    // The relation of the selected row shown first; 0 when no selected row is shown.
    uint32_t NumeroPremiereRelationRessourceSelectionnee();
    // The room being created or edited: the single selected room, or an empty room record.
    const TypeRessource& FSalleSaisie() const { return FSalleSaisieCourante; }
    TypeRessource& SalleSaisie() { return FSalleSaisieCourante; }

    // ---- Folding
    // Inverts the unfolded state of every row of the room (a room group's members).
    void PloyerOuDeployerArticleNumero(uint32_t ANumero);
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil);
    // Every group row folded or unfolded (printing).
    void PloyerOuDeployerToutPourImpression(bool ADeployer);
    // The header row goes, and its sub-family leaves the user's unfolded set.
    void SupprimerRubrique(TArticle<T>* AEntete);

    // ---- Rows
    // The row of that level, sub-family and room (room 0: the header).
    TArticle<T>* TrouverArticleNiveau(uint8_t ANiveau, uint32_t ARubrique, uint32_t ASalle);
    // The room's row of smallest rank among the rows shown (or all rows); none when it has none.
    TArticle<T>* GetPremierArticleDeSalle(uint32_t ASalle, bool AAvecFiltre);
    std::vector<TArticle<T>*> ArticlesDeLaRelation(uint32_t ARelation);
    std::vector<TArticle<T>*> ArticlesDeLaSalle(uint32_t ASalle) { return ArticlesDuNumero(ASalle); }
    // Whether the row passes the display filter (its header unfolded, its group unfolded).
    bool EstAffichable(const T& ALigne);

    TIndexTable<T>* IndexTriSansDeploiement = nullptr;
    TIndexTable<T>* IndexNumeroRelationRessources = nullptr;
    TIndexTable<T>* IndexNiveauRubriqueEtSalle = nullptr;
    // Member rows by (group, level, sub-family, room).
    TIndexTable<T>* IndexMembresGroupe = nullptr;

    int32_t CompareIndexTri(const T& A, const T& B) const override;

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneSalle AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneSalle AColonne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneSalle AColonne) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneSalle& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneSalle AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneSalle AColonne, T& AMasque) const override;
    void RemplirLignes() override;
    void MettreAJourLignesNumero(uint32_t ARelation) override;

private:
    // ---- building (AffichageListeSalle.cpp)
    void AjouterSalles(const std::vector<uint32_t>& ASalles);
    bool AjouterArticleSalle(uint32_t ASalle);
    // A level-0 row of the room; false when the room does not exist (ALigne holds its number).
    bool RemplirArticleSalle(uint32_t ASalle, bool AGroupeDeploye, T& ALigne);
    void RafraichirArticleSalle(TArticle<T>* AArticle, bool AGroupeDeploye);
    void RemplirGroupe(T& ALigne, uint32_t ANiveau, uint32_t ARubrique);
    void AjouterSallesParRubriques(const std::vector<uint32_t>& ASalles, bool AMiseAJour);
    TArticle<T>* DonnerArticleRubrique(uint32_t ARubrique, bool AMiseAJour);
    TArticle<T>* AjouterSalleDansRubrique(uint32_t ASalle, TArticle<T>* AEntete, uint32_t ARubrique, int32_t AProfondeur = 0);
    std::vector<uint32_t> RubriquesDeSalle(uint32_t ASalle, bool AAvecSallesDuGroupe);
    QString TitreRubrique(uint32_t ARubrique) const;
    // Creates or rewrites a row with its display filter, then the rows whose filter it decides.
    TArticle<T>* Ecrire(TArticle<T>* AArticle, T ALigne);
    void Detruire(TArticle<T>* AArticle);
    void ActualiserVisibilite(TArticle<T>* AArticle);
    void ActualiserVisibiliteRubrique(uint32_t ARubrique);
    void ActualiserVisibiliteMembres(uint32_t AGroupe, uint8_t ANiveau, uint32_t ARubrique);
    std::vector<TArticle<T>*> ArticlesDeRubrique(uint32_t ARubrique);
    std::vector<TArticle<T>*> MembresDuGroupe(uint32_t AGroupe, uint8_t ANiveau, uint32_t ARubrique);
    void EpurerSelection();
    void DefinirSalleSaisie();

    // ---- line updates (AffichageListeSalleMiseAJour.cpp)
    void MettreAJourRelations(const std::vector<uint32_t>& ARelations);
    void MettreAJourRelation(const std::vector<TArticle<T>*>& ALignes, uint32_t ARelation);
    void MettreAJourRelationParRubriques(const std::vector<TArticle<T>*>& ALignes, uint32_t ARelation);
    void EnleverArticles(const std::vector<TArticle<T>*>& ALignes);
    // The rows of the members of a room group (none for group 0).
    std::vector<TArticle<T>*> ArticlesDuGroupe(uint32_t AGroupe);
    std::set<uint32_t> RelationsAfficheesDuGroupe(uint32_t AGroupe);
    std::set<uint32_t> SallesAfficheesDuGroupe(uint32_t AGroupe);
    uint32_t NombreArticlesDeRubrique(uint32_t ARubrique);
    uint32_t NombreSallesDuGroupeDansRubrique(uint32_t AGroupe, uint32_t ARubrique);
    void InvaliderArticlesDeRubrique(uint32_t ARubrique, const QByteArray& ACleRubrique);
    bool EstTraitee(uint32_t ARelation) const { return FRelationsTraitees.count(ARelation) != 0; }

    // ---- columns (AffichageListeSalleColonnes.cpp)
    TypeClesTriSalle ClesTri(uint32_t ASalle, const TypeRessource& ASalleLue, TypeColonneSalle AColonne) const;
    QString TexteTri(uint32_t ASalle, const TypeRessource& ASalleLue, TypeColonneSalle AColonne) const;
    int32_t DernierRangDuContexte(const T& AMasque, uint32_t ARangTrouve);
    bool DansLeContexte(const T& ALigne, const T& AMasque) const;

    // The base the table shows, handed in by its context.
    TBaseXiOV& BaseListe() const { return *FContexte.Base; }
    TContexteListesRessources FContexte;
    TypeMargesHintsListeSalle FMarges;
    bool FAffichageParCumulRubriques = false;
    uint8_t FNiveauActuel = NiveauLigneSimple;
    uint32_t FNumeroFamillePourCumul = 0;
    uint32_t FRangFamilleCourante = 0;
    TypeRessource FSalleSaisieCourante;
    // The rooms given to the second form of Initialiser while it builds.
    std::optional<std::vector<uint32_t>> FSallesDonnees;
    // The rows by (level, sub-family, room), kept as rows are made and destroyed (a stale entry
    // is checked against the row it names): a lookup while rows are being made must not sort
    // an index each time.
    std::unordered_map<uint64_t, uint32_t> FArticlesParNiveau;
    // While a build makes its rows, the display filter waits for the end of the build.
    bool FEnConstruction = false;
    // One line update: the relations already handled, the rooms to select again.
    std::set<uint32_t> FRelationsTraitees;
    std::set<uint32_t> FSallesAReselectionner;
};

} // namespace orv
