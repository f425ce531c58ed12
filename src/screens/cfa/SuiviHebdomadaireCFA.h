#pragma once
// TSuiviHebdomadaireCFA: what the weekly apprenticeship follow-up shows, apart from its widgets:
// the display record of the selected teachers (the title and the contribution of each week,
// −1 where the teachers differ), the columns the user's settings show and their widths, the
// weeks of the rows, the week sets of the totals rows (realised to date, selected weeks, whole
// year), the texts and red marks of every cell from the first teacher's figures computed as a
// value, and the contribution changes through the teacher service. The screen
// (TFicheSuiviHebdomadaireCFA), the printed follow-up and the menu command work through it.
//
//   TSuiviHebdomadaireCFA suivi(monde);
//   suivi.InitialiserListes();
//   suivi.PreparerAffichageSuivi(false);
//   suivi.InitialiserLignesTotauxSuivi({});
//   suivi.CalculerTotauxPremierEnseignant();
//   QString t1 = suivi.CelluleSemaine(TypeColonneSuiviCFA::T1, 5).Texte;
//
// Threads: the user-interface thread only.

#include "domain/ressources/ValeurHebdomadaire.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/MondeSuiviHebdomadaireCFA.h"

#include <QString>

#include <array>
#include <memory>
#include <cstdint>
#include <vector>

namespace orv {

// The columns, in display order.
enum class TypeColonneSuiviCFA : uint8_t {
    Semaine, Quotite, T1, T2Theorique, T2, T2Realise, EcartT2, T3, A1, Total1, HSS, A2, Total2, HCM
};
inline constexpr size_t NombreColonnesSuiviCFA = 14;

// A column's name (its key, which also sizes it), its title's key and the course sub-family a
// click on its cells opens (none: nullptr).
struct TDefinitionColonneSuiviCFA
{
    TypeColonneSuiviCFA Genre;
    const char16_t* Nom;
    const char16_t* CleTitre;
    const char16_t* SousFamille;
};
const TDefinitionColonneSuiviCFA& DefinitionColonneSuiviCFA(TypeColonneSuiviCFA AGenre);

// The kinds of totals rows, in the order of the settings' elements 1..3.
enum class TypeCumulSuiviCFA : uint8_t { Realise = 1, Selection = 2, Annee = 3 };

// The sizes of the display by the engine's width level 1..7.
struct TDimensionsSuiviCFA
{
    std::array<int32_t, 7> LargeurNecessaire{400, 540, 700, 850, 950, 950, 950};
    std::array<int32_t, 7> LargeurColonne{45, 45, 45, 55, 55, 55, 55};
    std::array<int32_t, 7> LargeurSemaine{50, 55, 60, 70, 70, 70, 70};
    int32_t HauteurLigne = 19;
    int32_t TaillePolice = 9;
    int32_t TaillePoliceTitreCumul = 8;
    // What the HCM column gains per width level.
    int32_t SupplementHCMParNiveau = 10;
};

// The elements of the user's SuiviHebdomadaireCFA.
namespace options_suivi_cfa {
inline constexpr uint32_t LigneRealise = 1;
inline constexpr uint32_t LigneSelection = 2;
inline constexpr uint32_t LigneAnnee = 3;
inline constexpr uint32_t T2Theorique = 4;
inline constexpr uint32_t T2Realise = 5;
inline constexpr uint32_t EcartT2 = 6;
inline constexpr uint32_t T2Programme = 7;
inline constexpr uint32_t PeriodeSeule = 8;
} // namespace options_suivi_cfa

struct TypeAffichageSuiviHebdomadaireProfesseur
{
    // The teacher's name, or the count of selected teachers and "enseignants".
    QString NomRessource;
    // Centi-hours; −1 where the selected teachers differ.
    TypeFixedArrayOfValeurHebdomadaire Quotites;
};

// What a cell shows: its text, in red or not.
struct TCelluleSuiviCFA
{
    QString Texte;
    bool Rouge = false;
};

class TSuiviHebdomadaireCFA
{
public:
    explicit TSuiviHebdomadaireCFA(IMondeSuiviHebdomadaireCFA& AMonde);

    IMondeSuiviHebdomadaireCFA& Monde() const { return FMonde; }

    // ---- columns
    // The settings read again: the totals rows and the shown columns (HCM only for one teacher
    // with a monthly quota).
    void InitialiserListes();
    const std::vector<TypeColonneSuiviCFA>& Colonnes() const { return FColonnes; }
    bool AvecHCM() const { return FAvecHCM; }
    bool AvecOption(uint32_t AElement) const;
    // The width of each shown column at that width level: the room of the hidden columns is
    // spread over the shown ones, so that the whole keeps the width of the full set.
    std::vector<int32_t> Largeurs(int32_t ANiveauLargeur, const TDimensionsSuiviCFA& ADimensions) const;

    // ---- the display record
    // Rebuilt from the base: with ACourantSeul the teacher AProfesseur alone, otherwise every
    // selected teacher.
    void PreparerAffichageSuivi(bool ACourantSeul, uint32_t AProfesseur = 0);
    const TypeAffichageSuiviHebdomadaireProfesseur& Affichage() const { return FAffichage; }
    const std::vector<uint32_t>& Professeurs() const { return FProfesseurs; }
    bool UnSeulProfesseur() const { return FProfesseurs.size() == 1; }
    // The title panel's text.
    QString Titre() const;

    // ---- rows: row r (from 1) shows week r, or the r-th week of the display period with
    // element 8
    uint32_t NombreLignes() const;
    uint32_t SemaineDeLigne(uint32_t ARang) const;
    // The weeks of those rows, within weeks 1..52.
    TypeDomaine SemainesDesLignes(const std::vector<uint32_t>& ARangs) const;

    // ---- totals rows
    // The three week sets again (the selected rows' for kind 2).
    void InitialiserLignesTotauxSuivi(const std::vector<uint32_t>& ARangsSelectionnes);
    int32_t NbInfosCumul() const { return int32_t(FInfosCumul.size()); }
    TypeCumulSuiviCFA InfoCumul(int32_t ARang) const;
    // The week set of totals row ARang (from 1); empty outside the rows.
    TypeDomaine DomaineLigneCumul(int32_t ARang) const;
    TypeDomaine DomaineCumul(TypeCumulSuiviCFA AGenre) const { return FDomaineCumul[size_t(AGenre) - 1]; }
    bool Realisee(uint32_t ASemaine) const;

    // ---- figures and texts
    // The first selected teacher's figures computed afresh.
    void CalculerTotauxPremierEnseignant();
    const TFiguresControleCFA& Figures() const { return FFigures; }
    // "xx" where the teachers differ, empty for 0, else the contribution.
    QString TexteApportSemaine(uint32_t ASemaine) const;
    // The week's figure of a figure column; empty when 0 or less.
    QString TexteSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const;
    QString TexteHCMMois(uint32_t AMois) const;
    QString TexteApportDomaine(const TypeDomaine& ADomaine) const;
    // The complementary hours of the months whose weeks all belong to the set.
    QString TexteHCMDomaine(const TypeDomaine& ADomaine) const;
    // A week cell of the list (the figures only for one teacher) and a cell of totals row ARang.
    TCelluleSuiviCFA CelluleSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const;
    TCelluleSuiviCFA CelluleTotal(TypeColonneSuiviCFA AColonne, int32_t ARang) const;
    // The hint of a column's title (empty: none).
    QString HintTitre(TypeColonneSuiviCFA AColonne) const;

    // ---- contributions
    // The first selected teacher's status default (0 without a teacher).
    int32_t ApportParDefaut() const;
    // The value an edit of that week starts from.
    int32_t ApportInitialSemaine(uint32_t ASemaine) const;
    // The teacher service's change: success when taken, else its refusal text.
    TStatut ModifierApportHebdomadaireProfesseur(uint32_t AProfesseur, int32_t AValeur, const TypeDomaine& ADomaine);
    // The dialogs below are modal: the display may go while one is shown (a display change
    // waiting in the event loop). Each answers false when this model went meanwhile, and then
    // nothing of it may be used any more.
    //
    // Every selected teacher's contribution of those weeks; the refused ones are named in one
    // message with the service's reasons, after the record is rebuilt from the base.
    [[nodiscard]] bool AffecterApport(int32_t AValeur, const TypeDomaine& ADomaine);
    // The in-place edit of one week's contribution, validated.
    [[nodiscard]] bool ModifierApportSemaine(uint32_t ASemaine, int32_t AValeur);
    // The menu command: the contribution dialog, then the selected rows' weeks of every
    // selected teacher. The record is rebuilt whether the dialog was validated or not; a value
    // validated after the display went still reaches the base.
    [[nodiscard]] bool AffecterApportSemainesSelectionnees(const std::vector<uint32_t>& ARangs);

private:
    int32_t ValeurSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const;
    bool RougeTotal(TypeColonneSuiviCFA AColonne, const TypeDomaine& ADomaine, int32_t ASomme) const;

    IMondeSuiviHebdomadaireCFA& FMonde;
    TypeAffichageSuiviHebdomadaireProfesseur FAffichage;
    std::vector<uint32_t> FProfesseurs;
    // The first teacher's limits and figures.
    TProfesseurSuiviCFA FPremier;
    TFiguresControleCFA FFigures;
    BitSet FOptions;
    TypeDomaine FDomaineAffichage;
    std::array<TypeDomaine, 3> FDomaineCumul{};
    std::vector<TypeCumulSuiviCFA> FInfosCumul;
    std::vector<TypeColonneSuiviCFA> FColonnes;
    bool FAvecHCM = false;
    // Expires with the model: what a modal dialog's caller checks before going on.
    std::shared_ptr<int> FVivant = std::make_shared<int>(0);
};

} // namespace orv
