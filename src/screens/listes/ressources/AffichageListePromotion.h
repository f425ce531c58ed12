#pragma once
// The row table behind the promotion list: a row per class followed by its parts (TD parts,
// then the options, which form the partition without a name), optionally a partition row
// between a class and the parts of each partition, optionally rubric rows above everything
// (one per sub-family of a chosen class family, the rubric of resources in no sub-family
// last). Classes, partitions and rubrics fold; the rows under a class keep their order
// whatever the sort column: the class, then each named partition with its TDs, then the
// options. The promotion list screen, its printing and the resource choice of the print
// dialogs ask it for rows by rank.
//
//   TAffichageListePromotion liste(TypeColonneClasse::ColClasseNom, {TypeColonneClasse::ColClasseNom}, c);
//   liste.Initialiser(identFamille, 1, true, false, false, 0);
//
// On the row: Numero is the class or part (0 on rubric and partition rows), FRubriqueDeployee
// tells whether the rubric is unfolded. Each row carries the sort keys of its class, so that
// the order of two rows reads those two rows only.
// Threads: the user-interface thread only.
//
// Teacher and promotion list tables:
// `TAffichageListeProfesseur` and `TAffichageListePromotion` are the row tables behind the teacher
// and promotion lists, both `TAffichageLignes` of `data/lignes` (no second row template).
// Decisions:
//
// - **Collaborators handed in.** A table takes a `TContexteListesRessources` when made: the user's
//   unfolded rubrics of the family kind (`IRubriquesDeployeesListe`, read when rubric rows are made,
//   written when they fold, unfold or go), the data filtering, whether a resource has a lesson on a
//   day, the waiting box of a long update, whether an owner is still a user, the cursus text of a
//   promotion, the displayed weeks, and the limits (`TypeLimitesListesRessources`: the waiting box
//   above 1,000 relation numbers, the 99,999-minute cap of a typed duration, the hint margins 15 and
//   35). `CompleterContexteListesRessources` fills what is left empty from the open base. Tests hand
//   in fakes (lessons, waiting box, cursus) and an in-memory rubric set.
//
// - **Order reads two rows only.** The sorted indexes compare stored contents, so a comparison may
//   not look at a third row: every row carries the sort keys of its sort column (a collation key or
//   a number), its name and first name (or name and code) keys, its rubric's title key and, on the
//   promotion list, its class's keys and its partition's name key. Rubric 0 (no sub-family) comes
//   last; two sub-families of one title, and two classes of equal keys, are kept apart by their
//   numbers, so that the rows of one never mix with the other's. Under a class the rows follow the
//   class, each named partition (by name) with its TDs, then the options partition and its options,
//   whatever the sort column. A change of sort column switches the second order index off while the
//   keys change.
//
// - **Folding reads links by index.** Visibility looks up a row's rubric, class and partition rows
//   by (level, rubric, number) indexes rather than by stored article numbers, so a part made before
//   its partition row folds with it once that row exists, and a reused article number never links a
//   row to a stranger.
//
// - **Promotion updates rebuild the touched classes.** `MettreAJourLignes` gathers the classes of
//   the relation numbers (of their rows and of the relations themselves), destroys those classes'
//   rows and makes them again from the base, keeping the frozen rank of the edit mode and the
//   unfolded state of each partition row; rubric rows left empty go (and leave the user's set). The
//   selection survives through its relation numbers and its family selection (partitions included).
//   The teacher table updates row by row as its own rules say.
//
// - **Texts on first draw.** A new or refreshed row fills only the sort value of the sort column;
//   the column texts of the shown columns are filled when the row is first drawn (`FEstCalcule`),
//   from the resource texts of `business/textes` (hour maxima, service quota, owners, profiles,
//   calendars, subjects) and from `TextesListesRessources.h`: complete names by the user's labels, a
//   teacher's diplomas, subjects with their colours, occupancy texts in the user's display kind
//   (value over available time, rate or duration alone), the visible flag. The password column is
//   always masked. A resource's pending figures are brought up to date before its row is made or
//   completed. The teacher table leaves the apprenticeship totals of the period (T1, T2, T3)
//   empty: the teacher list's columns ask them of their world (`TextesPeriodeCFA`), which
//   computes the teacher's apprenticeship figures over the display weeks.
//
// - **The user's choices** come through the context: `TRubriquesDeployeesParametres` keeps the
//   unfolded rubrics in the user's settings (marking them modified), and
//   `RenseignerContexteSelonParametres` hands in the display weeks, the occupancy kind, the labels
//   and the sort fields. The promotion counters count every resource of the three genres
//   (`ListerRessourcesDeGenre`) that passes the filters.
//
// - **Build cost**: the headers include `data/lignes/AffichageLignes.h`, the resource record and the
//   column ordinals only; the base queries stay in the sources.

#include "data/lignes/AffichageLignes.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "values/temps/Domaine.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

struct ISelectionFamille;

// The sort keys of one row for the sort column: a text's collation key or a number, empty
// texts after the others where the column asks it, then name and code.
struct TypeClesPromotion
{
    QByteArray CleTri;
    double ValeurTri = 0;
    bool CleTriVide = false;
    QByteArray CleNom, CleCode;
};

struct TypeAffichageListePromotion : TypeLigneAffichage
{
    // Article numbers of the rows this one hangs from (0: none).
    uint32_t FArticleCumulRub = 0;
    uint32_t FArticleClasse = 0;
    uint32_t FArticlePartition = 0;
    bool FEstLignePartition = false;
    TypeGenreRessource Genre = TypeGenreRessource::Classe;
    uint32_t NumeroRelationRessources = 0;
    uint32_t NumeroClasse = 0;
    uint32_t NumeroPartition = 0;
    QString NomPartition;
    bool EstPartitionOptions = false;
    // Part and partition rows: the partition has no name (the options of the class).
    bool PartitionSansNom = false;
    QString Code, Nom;
    QString NomComplet, LibelleLong, Rubriques, MaxHeuresJour, MaxHeuresHebdo;
    int32_t TauxOccupation1 = 0, TauxOccupation2 = 0;
    QString StrNbJoursPresence;
    int32_t NbJoursPresence = 0;
    QString Cursus;
    uint32_t EffectifSaisi = 0;
    QString StrEffectifSaisi, EffectifCalcule;
    int32_t ValEffectifCalcule = 0;
    QString Calendrier;
    uint32_t NumeroCalendrier = 0;
    bool HorsEnseignement = false;
    QString OccAnnuelle, OccupationPeriode;
    int32_t ValeurOccPeriode = 0;
    bool LiensSelonEleves = false;
    QString ProfilUtilisateur, NomProprietaire;
    bool Visible = false, EstPublie = false;
    QString Identifiant;
    uint32_t Proprietaire = 0;
    bool PromotionEstDeployee = false;
    bool PartitionEstDeployee = false;
    bool AfficherTriangleDeploiement = false;
    uint32_t CouleurPartie = 0;
    bool EstExtrait = false;
    QString StrNombreProfs;
    uint32_t NombreProfs = 0;

    // The row's own keys, those of its class, the partition name and the rubric title.
    TypeClesPromotion Cles;
    TypeClesPromotion ClesClasse;
    QByteArray ClePartition, CleRubrique;
};

class TAffichageListePromotion : public TAffichageLignes<TypeAffichageListePromotion, TypeColonneClasse>
{
    using T = TypeAffichageListePromotion;
    using TMere = TAffichageLignes<TypeAffichageListePromotion, TypeColonneClasse>;

public:
    TAffichageListePromotion(TypeColonneClasse AColTri, const TEnsembleColonnesLignes& AColClassesVisibles,
                             const TContexteListesRessources& AContexte);

    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAvecPartitions,
                     bool AAfficherParCumul, bool AAvecNonExtrait, double ADateSeance);
    // Nothing when both are unchanged; otherwise the table is rebuilt with them.
    void SetColClassesVisibles(const TEnsembleColonnesLignes& AColonnes, bool AAvecPartitions);
    TypeColonneClasse ColTri() const { return ColTri1(); }
    void SetColTri(TypeColonneClasse AColonne);

    uint32_t NombreArticlesAffiches() const { return NombreArticlesVisibles(); }
    // The row at that rank, its triangle, part colour and shown columns filled first when asked.
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne);
    // Among the class and part rows of the resource (partition rows: of the partition), the one
    // of smallest rank, shown rows only or all.
    TArticle<T>* GetPremierArticleDePromotion(uint32_t ANumeroRessource, bool AVisibleSeulement);
    TArticle<T>* GetPremierArticleDePartition(uint32_t ANumeroPartition, bool AVisibleSeulement);

    // ---- folding
    // The class's stored unfolded state changed (the caller changed it): its rows follow.
    void PloyerOuDeployerArticleNumero(uint32_t ANumeroClasse);
    void PloyerOuDeployerPartitionNumero(uint32_t ANumeroPartition);
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriques(bool ASauverDsParamUtil);
    // Every class folded or unfolded for a printing; the stored states are untouched.
    void PloyerOuDeployerToutPourImpression(bool ADeployer);

    // ---- hints and type-ahead
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge, bool& ATjsAfficher);
    int32_t GetRangPourParseur(const QString& AChaine);

    // ---- selection
    void SetSelection(const std::vector<uint32_t>& ALignesSelectionnees);
    void SetSelectionSelonPromotions(const std::vector<uint32_t>& APromotions);
    std::vector<uint32_t> GetRelationRessourcesSelectionnees() const;
    std::set<uint32_t> GetPartitionsSelectionnees() const;
    uint32_t NombrePromotionsSelectionnees() const { return NombreSelectionnes(); }
    uint32_t NumeroPremiereRelationRessourcesSelectionnee();
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles, const std::vector<uint32_t>& APromotions,
                                          bool ADeployerSiBesoin);
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const;

    // ---- updates
    // The classes and parts of these relation rows changed; the selection survives.
    void MettreAJourLignes(const std::vector<uint32_t>& ARelations);
    void MettreAJourLignesDePartition(uint32_t ANumeroPartition);

    const TypeRessource& PromotionSaisie() const { return FPromotionSaisie; }
    // The record typed on the creation row, which the list's inputs fill.
    TypeRessource& PromotionSaisie() { return FPromotionSaisie; }
    bool AvecPartitions() const { return FAvecPartitions; }
    const TContexteListesRessources& Contexte() const { return FContexte; }
    bool AffichageParCumulRubriques() const { return FAffichageParCumulRubriques; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }
    double DateSeance() const { return FDateSeance; }
    uint32_t NombreClassesExtraites() const { return FNombreClassesExtraites; }
    uint32_t NombreTDsExtraits() const { return FNombreTDsExtraits; }
    uint32_t NombreOptionsExtraites() const { return FNombreOptionsExtraites; }
    uint32_t NombreClassesExtraitesEtNonExtraites() const { return FNombreClassesExtraitesEtNonExtraites; }
    uint32_t NombreTDsExtraitsEtNonExtraits() const { return FNombreTDsExtraitsEtNonExtraits; }
    uint32_t NombreOptionsExtraitesEtNonExtraites() const { return FNombreOptionsExtraitesEtNonExtraites; }

    TIndexTable<T>* IndexTriSansDeploiement = nullptr;
    TIndexTable<T>* IndexNiveauRubriqueEtPromotion = nullptr;
    TIndexTable<T>* IndexNiveauRubriqueEtPartition = nullptr;
    TIndexTable<T>* IndexNumRelationRessources = nullptr;
    TIndexTable<T>* IndexNumeroPartition = nullptr;

    int32_t CompareIndexTri(const T& A, const T& B) const override;

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneClasse AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneClasse AColonne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneClasse AColonne) const override;
    // The same on the sort keys alone (the rows' own or their class's).
    static int32_t CompareClesSelonColonne(const TypeClesPromotion& A, const TypeClesPromotion& B,
                                           TypeColonneClasse AColonne);
    bool ColonneDeNom(const QString& ANom, TypeColonneClasse& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneClasse AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneClasse AColonne, T& AMasque) const override;
    void RemplirLignes() override;

private:
    struct TEtatsConserves;

    // Rows.
    bool PasseFiltres(uint32_t ARessource);
    std::vector<uint32_t> Ressources(bool AExtraits, uint32_t AClasseSeule);
    void Placer(const std::vector<uint32_t>& ARessources, const TEtatsConserves* AEtats);
    bool PreparerLigne(uint32_t ARessource, uint8_t ANiveau, uint32_t ARubrique, T& ALigne);
    TArticle<T>* AjouterLigneRessource(uint32_t ARessource, uint8_t ANiveau, uint32_t ARubrique,
                                       const TEtatsConserves* AEtats);
    TArticle<T>* AjouterLignePartition(uint32_t APartition, uint8_t ANiveau, uint32_t ARubrique,
                                       const TEtatsConserves* AEtats);
    void AjouterPartitionsDeClasse(uint32_t AClasse, uint8_t ANiveau, uint32_t ARubrique, const TEtatsConserves* AEtats);
    bool PartitionAppartientARubrique(uint32_t APartition, uint32_t ARubrique);
    bool RessourceDansRubrique(uint32_t ARessource, uint32_t ARubrique);
    std::vector<uint32_t> RubriquesDeRessource(uint32_t ARessource);
    TArticle<T>* TrouverOuCreerRubrique(uint32_t ARubrique);
    TArticle<T>* TrouverLigne(uint8_t ANiveau, uint32_t ARubrique, uint32_t ARessource);
    TArticle<T>* TrouverLignePartition(uint8_t ANiveau, uint32_t ARubrique, uint32_t APartition);
    void SupprimerRubriquesVides();
    void RecalculerVisibilite();
    void CalculerCompteurs();
    void DefinirPromotionSaisie();
    TypeClesPromotion ClesRessource(uint32_t ARessource, TypeColonneClasse AColonne);
    std::vector<TArticle<T>*> ArticlesDeRelation(uint32_t ANumeroRelation);
    // The rows that carry that part.
    std::vector<TArticle<T>*> ArticlesDePartition(uint32_t ANumeroPartition);
    void ReconstruireClasses(const std::set<uint32_t>& AClasses);
    std::vector<TArticle<T>*> CandidatsRecherche();

    // The base the table shows, handed in by its context.
    TBaseXiOV& BaseListe() const { return *FContexte.Base; }
    TContexteListesRessources FContexte;
    double FDateSeance = 0;
    bool FAvecPartitions = false;
    bool FAffichageParCumulRubriques = false;
    uint8_t FNiveauActuel = NiveauLigneSimple;
    uint32_t FNumeroFamillePourCumul = 0;
    uint32_t FRangFamilleCourante = 0;
    uint32_t FNombreClassesExtraitesEtNonExtraites = 0, FNombreTDsExtraitsEtNonExtraits = 0,
             FNombreOptionsExtraitesEtNonExtraites = 0;
    uint32_t FNombreClassesExtraites = 0, FNombreTDsExtraits = 0, FNombreOptionsExtraites = 0;
    TypeRessource FPromotionSaisie;
};

} // namespace orv
