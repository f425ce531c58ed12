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
