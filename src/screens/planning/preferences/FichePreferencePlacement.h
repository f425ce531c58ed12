#pragma once
// TFichePreferencePlacement: the preferences page "Placement des cours". The manual group sets
// the state of courses placed by hand (locked where they are or not) and whether locked courses
// may still be changed, for one selected course only or always; the automatic group the
// calculation's switches (stop at the first failure, fixed courses only on the working weeks,
// resolver in two passes); the criteria group placement on public holidays and the eight
// weightings of the solver, typed in place in a list and put back by "Valeurs par Défaut".
// Every change is written at once to the user's settings; a refused write shows the stored
// value again.
//
// TFichePreferencePlacementAuto is the same page without the manual group, for the calculation
// window's tab; the window hands in what to do when the fixed-courses switch changes, so that
// its counters follow:
//
//   TContextePreferencePlacement c;
//   c.Parametres = parametres;                          // shared, lives as long as the page
//   c.SurFractionnerCoursFixes = [this] { AfficherEtatCalcul(); };
//   auto* page = TImplFrameAffichage::Construire<TFichePreferencePlacementAuto>(onglet, c);
//
// Threads: the user-interface thread only.
//
// `screens/planning/preferences` holds the placement preferences (`TFichePreferencePlacement`, and
// `TFichePreferencePlacementAuto` without the manual group for the calculation window's tab), the
// page of the gaps between courses (`TFicheParametresListeIntercours`) and the preferences window
// (`TFichePreference`). The pages are made from a parent and one context record, so that another
// window can host them: the placement page reads and writes the user's settings through
// `IParametresPlacement` (`TParametresPlacementUtilisateur` over `TParametresUtilisateur`, whose
// setters publish; each writer says whether the value was taken, and a refused one shows the stored
// value again) and tells the calculation window through `SurFractionnerCoursFixes`; the gaps page
// reads the lunch-break block and writes through `IMondeParametresEtablissement`'s service, one
// call a change, a refusal putting the page back on the base's values with the reason, and a
// collision never written for a user who may not change the breaks. The preferences window derives
// from the settings form, which asks `FermetureAutorisee` before its close button hides it; the
// display floor cannot name it, so `FenetrePreferencesProgramme()` (`display/parametres`) holds the
// form and the opener that `app/mondes/preferences` (the preferences family
// `CreerEcransPreferences`, one of the application's families, handed the course sheet's window)
// registers while its world lives, and the preferences menu and `OuvrirFenetrePreferences` use
// them, falling back on the generic form. A failure while the window opens is journalled and told
// once.

#include "screens/planning/preferences/ImplFrameAffichagePreference.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRect;

namespace orv {

struct IParametresPlacement;
class TSXSkinListe;
class TOzMStringList;
enum class TypeGenrePonderationCalculateur : uint8_t;

struct TContextePreferencePlacement
{
    // The user's settings the page reads and writes (required).
    std::shared_ptr<IParametresPlacement> Parametres;
    // Called after the fixed-courses switch changed (the calculation window's counters).
    std::function<void()> SurFractionnerCoursFixes;
};

// The positions of the page's groups, in pixels.
struct TDimensionsPreferencePlacement
{
    int Marge = 8;
    int HauteurTitre = 24;
    int Largeur = 600;
    int HauteurManuel = 120;
    int HauteurAuto = 100;
    int HauteurCritere = 290;
    // Between the automatic group and the criteria group when the manual group is hidden.
    int EcartSansManuel = 10;
    int LargeurColonneCritere = 305;
    int LargeurColonneValeur = 60;
};

// One row of the criteria list.
struct TCriterePlacement
{
    TypeGenrePonderationCalculateur Genre;
    const char16_t* Cle;
    const char* Libelle;
    const char* Plage;
    // Shown as the opposite of the stored weighting (the gaps are penalised).
    bool Oppose;
};
// The eight rows, in order (the aesthetic weighting is not shown).
const TCriterePlacement* CriteresPlacement();
inline constexpr int NombreCriteresPlacement = 8;
// What a typed value may be, whatever the range shown.
inline constexpr int32_t PonderationMin = -9999;
inline constexpr int32_t PonderationMax = 9999;

class TFichePreferencePlacement : public TImplFrameAffichagePreference
{
public:
    static constexpr const char* NomClasse = "TFichePreferencePlacement";

    TFichePreferencePlacement(QWidget* AProprietaire, const TContextePreferencePlacement& AContexte,
                              const TDimensionsPreferencePlacement& ADimensions = {});
    ~TFichePreferencePlacement() override;

    // With the manual group (false in the calculation window's variant).
    virtual bool AvecPlacementManuel() const { return true; }

    // The range label of each row of the criteria list.
    const QStringList& TitrePlageColonneCritere() const { return FTitrePlageColonneCritere; }
    // The value row ARow shows (the stored weighting, or its opposite for the gaps).
    int32_t ValeurAffichee(int32_t ARow) const;
    // Stores the value typed on row ARow (its opposite for the gaps); false when refused.
    bool EcrireValeurSaisie(int32_t ARow, int32_t AValeur);
    // Reads the settings again and shows them.
    void ChargerEtat();

    // The controls, for the tests and the built-in tests.
    QGroupBox* GroupBoxPlacementManuel() const { return FGroupBoxPlacementManuel; }
    QGroupBox* GroupBoxPlacementAuto() const { return FGroupBoxPlacementAuto; }
    QGroupBox* GroupBoxCritere() const { return FGroupBoxCritere; }
    QCheckBox* CheckEtatPosition() const { return FCheckEtatPosition; }
    QCheckBox* CheckVerrouillageSouple() const { return FCheckVerrouillageSouple; }
    QCheckBox* CheckVerrouillageSoupleMono() const { return FCheckVerrouillageSoupleMono; }
    QCheckBox* CBArretSur1Echec() const { return FCBArretSur1Echec; }
    QCheckBox* CBFractionnerFixes() const { return FCBFractionnerFixes; }
    QCheckBox* CBPlacementAutoAvecResoluteur() const { return FCBPlacementAutoAvecResoluteur; }
    QCheckBox* CheckBoxAutoriserCalculateur() const { return FCheckBoxAutoriserCalculateur; }
    TSXSkinListe* GrilleCriteres() const { return FGrilleCriteres; }
    QPushButton* ButtonDefaut() const { return FButtonDefaut; }

protected:
    // For a derived page: nothing is built until it runs FormCreate, so that AvecPlacementManuel
    // answers for the derived class.
    struct TSansCreation
    {
    };
    TFichePreferencePlacement(QWidget* AProprietaire, const TContextePreferencePlacement& AContexte,
                              const TDimensionsPreferencePlacement& ADimensions, TSansCreation);
    void FormCreate();

private:
    // A check box of a group: where it goes, its name, its text (the key's, or its UTF-8 default)
    // and its left edge.
    struct TypeCaseGroupe
    {
        QCheckBox** Case;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        int Gauche;
    };
    // The boxes of a group one row under the other from AHaut, each as wide as the group leaves it
    // past its left edge.
    void PlacerCases(QGroupBox* AGroupe, int ALargeurGroupe, int AHaut, std::initializer_list<TypeCaseGroupe> ACases);
    void CheckEtatPositionClick();
    void CheckVerrouillageSoupleClick();
    void CheckVerrouillageSoupleMonoClick();
    void CBFractionnerFixesClick();
    // A box's state into the setting that differs; the boxes read again when it is refused.
    void EcrireCase(const QCheckBox& ACase, bool (IParametresPlacement::*ALire)() const,
                    bool (IParametresPlacement::*AEcrire)(bool));
    void ButtonDefautClick();
    void DessinerLibelle(TOzMStringList* AListe, int32_t ARow, QRect& ARect);
    void DessinerValeur(TOzMStringList* AListe, int32_t ARow, QRect& ARect);
    void EditerValeur(TOzMStringList* AListe, int32_t ACol, int32_t ARow, bool& AContinuer);

    TContextePreferencePlacement FContexte;
    TDimensionsPreferencePlacement FDimensions;
    QStringList FTitrePlageColonneCritere;
    QWidget* FPanelPrefPlacement = nullptr;
    QLabel* FPanelTitre = nullptr;
    QGroupBox* FGroupBoxPlacementManuel = nullptr;
    QLabel* FImageEtatPosition = nullptr;
    QLabel* FLabelPoseVerrouillage = nullptr;
    QCheckBox* FCheckEtatPosition = nullptr;
    QCheckBox* FCheckVerrouillageSouple = nullptr;
    QCheckBox* FCheckVerrouillageSoupleMono = nullptr;
    QGroupBox* FGroupBoxPlacementAuto = nullptr;
    QCheckBox* FCBArretSur1Echec = nullptr;
    QCheckBox* FCBFractionnerFixes = nullptr;
    QCheckBox* FCBPlacementAutoAvecResoluteur = nullptr;
    QGroupBox* FGroupBoxCritere = nullptr;
    QCheckBox* FCheckBoxAutoriserCalculateur = nullptr;
    TSXSkinListe* FGrilleCriteres = nullptr;
    QPushButton* FButtonDefaut = nullptr;
};

class TFichePreferencePlacementAuto : public TFichePreferencePlacement
{
public:
    static constexpr const char* NomClasseAuto = "TFichePreferencePlacementAuto";

    TFichePreferencePlacementAuto(QWidget* AProprietaire, const TContextePreferencePlacement& AContexte,
                                  const TDimensionsPreferencePlacement& ADimensions = {});

    bool AvecPlacementManuel() const override { return false; }
};

} // namespace orv
