#pragma once
// TAffichageListeEtudiant: the rows behind every list of students (the student list, the
// students of the selected promotions, the student selection dialog, the printed lists).
//
// The students come from the whole base, a given set, the selected resources at a date or over
// a week set (a group stands for its components). Optionally they are grouped under the
// sub-families (rubrics) of one student family: a heading per rubric, the heading of the
// students without rubric (rubric 0) last, a student shown once under each of its rubrics.
// The display order is computed once and stored in the rows as line numbers, so that the sort
// index compares two integers; the numbering sorts the rows on byte keys of that order, one
// written per row (EcrireCleOrdreAffichage). While the list is in edit mode the numbers stay as
// they are.
// A row carries its two sort values until it is first drawn (the cells, hints and type-ahead
// are in AffichageListeEtudiantCellules.cpp).
//
//   TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom,
//                                 visibles, false);
//   liste.Initialiser(identFamille, rangFamille, true, false);
//   liste.MettreAJourLignes({eleveModifie}, false);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "data/lignes/AffichageLignes.h"
#include "data/lignes/ReconstructionDifferee.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/etudiants/ColonnesEleve.h"
#include "values/temps/Domaine.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

class IMondeListesEtudiants;
class TEcritureCleOrdre;
struct ISelectionFamille;

// What a student row shows once it is drawn: the student copy and the texts of the shown
// columns. Made when the row is first completed for drawing, so that the thousands of rows a
// list holds keep only their numbers and sort keys; the copies of a row share it, and a change
// writes a new one.
struct TypeAffichageEtudiantDessine
{
    TypeEleve Etudiant;
    // The student's name as the user's label setting formats it.
    QString NomComplet;
    QString Classes;
    QString TDs;
    QString Options;
    QString Groupes;
    QString Civilite;
    QString Majorite;
    QString DateNaissance;
    QString StrDateEntree;
    QString StrDateSortie;
    QString MotDePasse;
    QString ProfilUtilisateur;
    QString NomProprietaire;
    TypeDomaine DomainePresence;
};

// A row: Numero is the student's article number (0 on a heading); FRubriqueDeployee is, on a
// heading, whether its rubric is unfolded and, on a row under it, whether the rubric was in the
// user's unfolded set when the row was made. A row keeps the sort values of its sort columns
// (keys of texts, numbers) and, once drawn, what it shows (Affiche()).
struct TypeAffichageListeEtudiant : TypeLigneAffichage
{
    // The row's key in the display order, spaced so that a changed or new row takes a key
    // between its neighbours' without the others being numbered again; 0 until it is placed.
    int64_t FNumeroLigne = 0;
    // On a row under a heading: the heading's article.
    uint32_t FArticleCumulRub = 0;
    // On a heading: the number of rows under it.
    int32_t FNombreFils = 0;
    // The collation key of the heading's name (on the heading and on its rows).
    QByteArray CleRubrique;
    QByteArray CleNom;
    QByteArray ClePrenom;
    // On a heading: its name, in both. On a student row: Rubriques holds its sub-families in
    // the user's current family, and the student's name is Affiche().NomComplet.
    QString NomComplet;
    QString Rubriques;
    // Sort values read from the student record.
    TDateTime DateNaissanceTri;
    bool SexeTri = false;
    bool EstPublieTri = false;
    bool AvecReceptionSMSTri = false;
    // Sort and display values that are numbers.
    bool AucuneClasse = false;
    bool Visible = false;
    int32_t NbJoursPresence = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;
    // Collation keys of the text sort values computed so far, by column.
    std::vector<std::pair<TypeColonneEleve, QByteArray>> ClesTri;
    // What the row shows; none until it is first drawn.
    std::shared_ptr<const TypeAffichageEtudiantDessine> Dessin;

    // What the row shows (empty texts and student before it is drawn).
    const TypeAffichageEtudiantDessine& Affiche() const;
};

class TAffichageListeEtudiant : public TAffichageLignes<TypeAffichageListeEtudiant, TypeColonneEleve>
{
    using TMere = TAffichageLignes<TypeAffichageListeEtudiant, TypeColonneEleve>;

public:
    using T = TypeAffichageListeEtudiant;

    TAffichageListeEtudiant(IMondeListesEtudiants& AMonde, TypeColonneEleve AColTri1, TypeColonneEleve AColTri2,
                            const TEnsembleColonnesLignes& AColElevesVisibles, bool ASurAffichageEtudiantsDePromo);

    // ---- Filling (each ends with MettreAJourLignes of the chosen students)

    // The students of the base (extracted ones, and the others with AAvecNonExtrait).
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The given students.
    void Initialiser(const std::vector<uint32_t>& ANumerosEtudiant, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);
    // The students of the resources at a date (over the whole year with AAfficherSurTteLAnnee).
    void InitialiserPourEtudiantsDePromo(const std::vector<uint32_t>& ARessourcesSelectionnees,
                                         bool AAfficherSurTteLAnnee, TDateTime ADateChoisie,
                                         uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                         bool AAfficherParCumul);
    // The students of the resources over a week set.
    void InitialiserPourEtudiantsDePromoDuDomaine(const std::vector<uint32_t>& ARessourcesSelectionnees,
                                                  const TypeDomaine& ADomaineAffichage,
                                                  uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                                  bool AAfficherParCumul);
    // Brings the rows of those students up to date; the selection, the visibility and the line
    // numbers are restored even when a step fails.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AComplet);

    // ---- Folding and edit mode

    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil);
    // Destroys a heading (the user's unfolded set is left as it is).
    void SupprimerRubrique(const TArticle<T>* AEntete);
    // While true the line numbers stay as they are.
    void SetModeEdition(bool AEnEdition);
    bool EnEdition() const { return FEnEdition; }

    // ---- Counting and reading

    // The distinct students among the rows that are not headings, folded rows included.
    uint32_t NombreEtudiantsVisibles() const;
    // Every heading and row of the table, folded or not, in display order.
    TIndexTable<T>* IndexTriSansDeploiement = nullptr;
    TIndexTable<T>* IndexNiveauRubriqueEtEtudiant = nullptr;

    // ---- Selection (ranks of IndexTri)

    std::vector<uint32_t> GetEtudiantsSelectionnes() const { return GetNumerosSelectionnes(); }
    // Each student's shown row of smallest rank (a student whose rows are all folded is not
    // selected).
    void SetSelectionSelonEtudiants(const std::vector<uint32_t>& AEtudiantsSelectionnes);
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                          const std::vector<uint32_t>& AEtudiantsSelectionnes, bool ADeployerSiBesoin);
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille);
    uint32_t NombreEtudiantsSelectionnes() const { return NombreSelectionnes(); }
    uint32_t NumeroPremierEtudiantSelectionne() { return NumeroPremierSelectionne(); }

    // ---- Columns (writing a sort column recomputes and numbers the lines again)

    void SetColTri1(TypeColonneEleve AColonne);
    void SetColTri2(TypeColonneEleve AColonne);
    // Both at once, the lines numbered once after the two (a column taken from the other level
    // changes both).
    void SetColsTri(TypeColonneEleve AColonne1, TypeColonneEleve AColonne2);
    // How many times every row was numbered (tests and benches count a click's numberings).
    uint32_t NombreNumerotations() const { return FNombreNumerotations; }
    const TEnsembleColonnesLignes& ColElevesVisibles() const { return ColonnesVisibles(); }
    void SetColElevesVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }

    // ---- Cells (AffichageListeEtudiantCellules.cpp)

    // The hint of a cell: ALargeurTexte measures a text on the list's surface, ALargeurCol is
    // the column's width in pixels. Empty when the text fits its cell.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne,
                    const std::function<int32_t(const QString&)>& ALargeurTexte, int32_t ALargeurCol);
    // Type-ahead on the first sort column; in rubric mode inside the rubric of the selected
    // row; -1 when the column cannot be searched.
    int32_t GetRangPourParseur(const QString& AChaine);

    // ---- State

    bool AffichageParCumul() const { return FAffichageParCumul; }
    bool SurAffichageEtudiantsDePromo() const { return FSurAffichageEtudiantsDePromo; }
    bool SurAffichageEtuDePromoSurDomaine() const { return FAffichageEtudiantsDePromoSurDomaine; }
    bool AfficherSurTteLAnnee() const { return FAfficherSurTteLAnnee; }
    const std::vector<uint32_t>& RessourcesSelectionnees() const { return FRessourcesSelectionnees; }
    uint32_t NombreExtraitEtNonExtrait() const { return FNombreExtraitEtNonExtrait; }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }
    const TypeDomaine& DomaineChoisi() const { return FDomaineChoisi; }
    TDateTime DateChoisie() const { return FDateChoisie; }
    // Stores the date and fills the list again at it.
    void SetDateChoisie(TDateTime ADate);

    // The display order of two rows (rubric headings, then the sort columns).
    int32_t CompareOrdreAffichage(const T& A, const T& B) const;
    // The same order as bytes (data/lignes/ClesOrdreLignes.h), written from what that comparison
    // reads: two rows' keys compare as it orders the rows, and are equal exactly when it answers
    // 0. The numbering sorts and places the rows on these keys.
    void EcrireCleOrdreAffichage(const T& ALigne, TEcritureCleOrdre& ACle) const;

protected:
    // The sort index follows the stored line numbers.
    int32_t CompareIndexTri(const T& A, const T& B) const override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneEleve AColonne) const override;
    // What CompareIndexTriSelonColonne compares of that column, as key fields (nothing for a
    // column that compares nothing).
    void EcrireCleColonne(const T& ALigne, TypeColonneEleve AColonne, TEcritureCleOrdre& ACle) const;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneEleve AColonne) override;
    bool SansValeurDeTriPropre(TypeColonneEleve AColonne) const override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneEleve AColonne) override;
    bool ColonneDeNom(const QString& ANom, TypeColonneEleve& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneEleve AColonne) const override;
    // Reads the student record again into a new display block (a student gone keeps its last
    // texts, with an empty record).
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;

private:
    // The reference date of the texts that depend on one.
    TDateTime DateReference() const;
    bool EstAffichable(uint32_t AEleve, TypeEleve& AEleveLu) const;
    std::vector<uint32_t> RubriquesDEleve(uint32_t AEleve) const;
    TArticle<T>* GetArticleDeNiveauNumeroRubriqueEtEtudiant(uint8_t ANiveau, uint32_t ARubrique, uint32_t AEleve);
    std::vector<uint32_t> GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ARubrique);
    TArticle<T>* GetPremierArticleDEtudiant(uint32_t AEleve, bool AVisibles);
    // False when the student has no last name.
    bool InitialiserLigneEtudiant(uint32_t AEleve, T& ALigne);
    void AjouterLigneEtudiant(uint32_t AEleve);
    void InitialiserPourAffichageAvecCumul(const std::vector<uint32_t>& ANumeros, bool ASurModification);
    TArticle<T>* AjouterLignesCumulNiveau1(uint32_t ARubrique, bool ASurModification);
    void AjouterLignesCumulNiveau2(uint32_t AEleve, TArticle<T>* AEntete, uint32_t ARubrique);
    void MettreAJourEtudiantsDeLaRubriquePourAffichage(uint32_t ARubrique, const QByteArray& ACleRubrique);
    void SupprimerLigne(const TArticle<T>* AArticle);
    void MettreAJourLignesDEtudiant(uint32_t AEleve, const std::vector<uint32_t>& ALignes);
    void EnleverLignesInvisiblesDeLaSelection();
    void MettreAJourVisibilite();
    // The visibility of those rows only.
    void MettreAJourVisibilite(const std::vector<uint32_t>& ALignes);
    // Puts the rows changed or made since the last numbering in their places (each found by a
    // search among the others, which keep their keys), or numbers every row again after a
    // change of the whole order (sort columns, refill) or when they are many.
    void NumeroterLignes();
    void NumeroterToutesLesLignes();
    // Whether a sort column set in place of another leaves every row's place as it is.
    bool OrdreGardeParLaColonne(TypeColonneEleve AActuelle, TypeColonneEleve ANouvelle) const;
    // False when the changed rows could not be given keys between their neighbours'.
    bool PlacerLignesChangees(const std::vector<uint32_t>& ALignes);
    // A row whose place in the display order may have changed.
    void NoterLigneAPlacer(uint32_t AArticle) { FLignesAPlacer.push_back(AArticle); }
    // The changed rows that still exist, each once.
    std::vector<uint32_t> LignesAPlacer();
    // Removes the student rows whose student is not in AEleves, then brings AEleves up to date.
    void Remplir(bool AVider, const std::vector<uint32_t>& AEleves);
    std::vector<uint32_t> ElevesDesRessources(const std::vector<uint32_t>& ARessources,
                                              const std::function<std::vector<uint32_t>(uint32_t)>& AEleves) const;
    // The collation key of a text sort value kept in the row (empty when none was computed).
    static QByteArray CleTexte(const T& ALigne, TypeColonneEleve AColonne);
    static void NoterCleTexte(T& ALigne, TypeColonneEleve AColonne, const QString& ATexte);
    // The display block of the row, of its own (copied from the shared one) so that it may be
    // written.
    static TypeAffichageEtudiantDessine& DessinModifiable(T& ALigne);
    // The names' keys and the record's sort values, then the two sort columns.
    // AEleve is the student's record, none when the student is gone.
    void MajDesValeursDeTri(T& ALigne, const TypeEleve* AEleve);
    // The sort value of one column; AEleve is the student's record when the caller has read it.
    void ValeurDeTri(T& ALigne, TypeColonneEleve AColonne, const TypeEleve* AEleve);

    // While an update runs: the rows by student and the headings and rubric rows by key, so that
    // a fill does not read an index it has just written (each read would merge one new entry
    // into the sorted index, a cost that grows with the table). Only the students updated and
    // the headings are noted, read from the indexes before the first write.
    struct TRepereLignes
    {
        std::unordered_map<uint32_t, std::vector<uint32_t>> ParEleve;
        std::unordered_map<uint64_t, uint32_t> Entetes;
        std::unordered_map<uint64_t, uint32_t> LignesDeRubrique;
    };
    static uint64_t CleRepere(uint32_t ARubrique, uint32_t AEleve) { return (uint64_t(ARubrique) << 32) | AEleve; }
    void Reperer(const TArticle<T>* AArticle);
    TArticle<T>* CreerLigne(const T& ALigne);
    void DetruireLigne(const TArticle<T>* AArticle);
    std::vector<uint32_t> LignesDEtudiant(uint32_t AEleve);

    IMondeListesEtudiants& FMonde;
    Possede<TRepereLignes> FRepere;
    // The rows made or changed in their sort values since the last numbering; the headings
    // unfolded by an update (their rows' visibility to compute again).
    std::vector<uint32_t> FLignesAPlacer;
    std::vector<uint32_t> FRubriquesDeployees;
    // The whole order changed (sort columns, refill): every row is numbered again.
    bool FNumerotationComplete = true;
    uint32_t FNombreNumerotations = 0;
    // Rows made or destroyed by the update under way.
    uint32_t FLignesCreeesOuDetruites = 0;
    bool FEnEdition = false;
    bool FAffichageEtudiantsDePromoSurDomaine = false;
    bool FSurAffichageEtudiantsDePromo = false;
    bool FAfficherSurTteLAnnee = false;
    TypeDomaine FDomaineChoisi;
    TDateTime FDateChoisie;
    std::vector<uint32_t> FRessourcesSelectionnees;
    bool FAvecNonExtraitEleves = false;
    uint32_t FIdentFamillePourCumul = 0;
    uint32_t FNumeroFamillePourCumul = 0;
    bool FAffichageParCumul = false;
    uint32_t FRangFamilleCourante = 0;
    uint32_t FNombreExtraitEtNonExtrait = 0;
    TReconstructionDifferee FReconstructionEleves;
};

} // namespace orv
