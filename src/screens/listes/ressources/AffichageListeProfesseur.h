#pragma once
// The row table behind the teacher list: one row per listed teacher, or teacher rows grouped
// under rubric rows (one per sub-family of a chosen teacher family, the rubric of teachers in
// no sub-family last), sorted on one column then on name and first name, rubric rows first in
// their rubric; folding a rubric hides its rows without moving the others. The screen, the
// column texts and the printing of teacher lists ask it for rows by rank.
//
//   TContexteListesRessources c;  CompleterContexteListesRessources(c);
//   TAffichageListeProfesseur liste(TypeColonneProf::ColProfNom, {TypeColonneProf::ColProfNom}, c);
//   liste.Initialiser(identFamille, 1, true, false, 0);
//   TypeAffichageListeProfesseur ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the teacher (0 on a rubric row), FRubriqueDeployee tells whether the
// rubric is unfolded (on a teacher row: whether it was when the row was made).
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/visu/NomEtCouleur.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct ISelectionFamille;

struct TypeAffichageListeProfesseur : TypeLigneAffichage
{
    // Rubric row: its teacher rows.
    int32_t FNombreFils = 0;
    // Teacher row under a rubric: the article of its rubric row.
    uint32_t FArticleCumulRub = 0;
    uint32_t NumeroRelationRessources = 0;
    TypeRessource Professeur;
    QString Civilite, MotDePasse, NomComplet, Rubriques, MaxHeuresJour, MaxHeuresHebdo, ApportAnnuel, OccAnnuelle,
        Ponderation;
    int32_t ValeurPond = 0;
    QString TotalOccupation, OccupationPeriodique;
    int32_t ValeurOccPeriode = 0;
    QString StrNbJoursPresence;
    int32_t NbJoursPresence = 0;
    QString EcartAnnuel;
    // In centihours.
    double ValeurEcartAnnuel = 0;
    QString NomProprietaire, ProfilUtilisateur, Matieres, Promotions;
    // The teacher's subjects as the subject column draws them.
    TListeNomEtCouleur NomsEtCouleursMatieres;
    bool Visible = false;
    QString JoursParAnMaximum, JoursParSemaineMaximum, DemiJoursParSemaineMaximum;
    bool EstExtrait = false;

    // Sort values of the sort column (a text's collation key, or a number), with the name and
    // first name that break ties and the rubric title that orders the rubrics.
    QByteArray CleTri;
    double ValeurTri = 0;
    // The key is empty and sorts after every other (the rubric column).
    bool CleTriVide = false;
    QByteArray CleNom, ClePrenom, CleRubrique;
};

class TAffichageListeProfesseur : public TAffichageLignes<TypeAffichageListeProfesseur, TypeColonneProf>
{
    using T = TypeAffichageListeProfesseur;
    using TMere = TAffichageLignes<TypeAffichageListeProfesseur, TypeColonneProf>;

public:
    TAffichageListeProfesseur(TypeColonneProf AColTri, const TEnsembleColonnesLignes& AColProfsVisibles,
                              const TContexteListesRessources& AContexte);

    // All rows again: the extracted teachers, and the others with AAvecNonExtrait; with a date
    // (not 0) only those with a lesson that day; grouped under the sub-families of the family
    // of that ident with AAfficherParCumul.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait, double ADateSeance);
    // The teachers of these relation rows changed; the selection survives.
    void MettreAJourLignes(const std::vector<uint32_t>& ARelations);

    TypeColonneProf ColTri() const { return ColTri1(); }
    // Every row gets its sort value for the new column, then the order follows.
    void SetColTri(TypeColonneProf AColonne);
    void SetColProfsVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }

    // The teacher's row of smallest rank (shown rows only, or all rows); none when it has none.
    TArticle<T>* GetPremierArticleDeProf(uint32_t ANumeroProfesseur, bool AVisibleSeulement);

    // The text the row shows for the column of that name; ATjsAfficher asks the list to show
    // it even when the cell is wide enough (an owner that left the users table).
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher);
    // Type-ahead on the sort column: the rank of the first candidate not below the typed text,
    // the number of shown rows when all are below, -1 without candidate or probe.
    int32_t GetRangPourParseur(const QString& AChaine);

    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil);
    // The rubric row goes, and its number leaves the user's unfolded rubrics.
    void SupprimerRubrique(TArticle<T>* ARubrique);

    void SetSelection(const std::vector<uint32_t>& ALignesSelectionnees);
    void SetSelectionSelonProfesseurs(const std::vector<uint32_t>& AProfesseurs);
    // Ascending, once; a selected rubric row gives 0.
    std::vector<uint32_t> GetRelationRessourcesSelectionnees() const;
    uint32_t NombreProfesseursSelectionnes() const { return NombreSelectionnes(); }
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles, const std::vector<uint32_t>& AProfsSelectionnes,
                                          bool ADeployerSiBesoin);
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const;
    uint32_t NumeroPremiereRelationRessourceSelectionnee();

    const TypeRessource& ProfSaisi() const { return FProfSaisi; }
    // The values typed on the creation row, written by its inputs.
    TypeRessource& ProfSaisi() { return FProfSaisi; }
    const TContexteListesRessources& Contexte() const { return FContexte; }
    bool AffichageParCumul() const { return FAffichageParCumul; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }
    double DateSeance() const { return FDateSeance; }
    uint32_t NombreExtrait() const { return FNombreExtrait; }

    TIndexTable<T>* IndexTriSansDeploiement = nullptr;
    TIndexTable<T>* IndexNiveauRubriqueEtProf = nullptr;
    TIndexTable<T>* IndexNumeroRelationRessources = nullptr;

    int32_t CompareIndexTri(const T& A, const T& B) const override;

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneProf AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneProf AColonne) override;
    // The teacher's pending figures brought up to date and his record read again.
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneProf AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneProf& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneProf AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneProf AColonne, T& AMasque) const override;
    void RemplirLignes() override;
    void MettreAJourLignesNumero(uint32_t ANumeroRelation) override;

private:
    bool PreparerLigneProfesseur(uint32_t ANumeroProfesseur, T& ALigne);
    void AppliquerCumul(const std::vector<uint32_t>& AProfesseurs, bool ARafraichir);
    TArticle<T>* TrouverLigne(uint8_t ANiveau, uint32_t ARubrique, uint32_t AProfesseur);
    TArticle<T>* TrouverOuCreerRubrique(uint32_t ARubrique, bool ARafraichir);
    std::vector<uint32_t> RubriquesDeProfesseur(uint32_t AProfesseur);
    std::vector<TArticle<T>*> LignesDeRelation(uint32_t ANumeroRelation);
    void SupprimerLigneProfesseur(TArticle<T>* ALigne);
    void RecalculerVisibilite();
    void CalculerCompteurs();
    void DefinirProfSaisi();
    QString TitreRubrique(uint32_t ARubrique) const;

    // The base the table shows, handed in by its context.
    TBaseXiOV& BaseListe() const { return *FContexte.Base; }
    TContexteListesRessources FContexte;
    double FDateSeance = 0;
    bool FAffichageParCumul = false;
    uint32_t FNumeroFamillePourCumul = 0;
    uint32_t FRangFamilleCourante = 0;
    uint32_t FNombreExtrait = 0;
    TypeRessource FProfSaisi;
    // Teachers met by an update that have no row yet.
    std::vector<uint32_t> FProfsAAjouter;
};

} // namespace orv
