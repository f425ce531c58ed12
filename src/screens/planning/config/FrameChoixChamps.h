#pragma once
// TFrameChoixChamps: what the field-choice frames share. Each frame edits how one resource
// category is named in one display form (lists, the course sheet, grids): a check box per
// field, a sort button beside each field that can be sorted on (hidden for grids, which have no
// sort), and the rules that keep a name possible: at least one of the naming fields stays
// checked, the field sorted on stays checked, exactly one sort button is pressed. Every change
// is written at once through the user's settings; a value the settings refuse brings the
// controls back to what is stored.
//
// The controls lie on PanelParent, which the host re-parents into its own panel; they carry their
// form names (objectName), which the tests use. The panel goes with the frame, wherever the host
// put it: its controls call the frame.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace orv {

class TSXCustomCBRB;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
struct IParametresAffichagePlanning;

class TFrameChoixChamps : public TSXSkinFrame
{
public:
    ~TFrameChoixChamps() override;

    TypeCategorieRessource CategorieRessource() const { return FCategorieRessource; }
    TypeGenreAffichage GenreAffichage() const { return FGenreAffichage; }
    QWidget* PanelParent() const { return FPanelParent; }

protected:
    TFrameChoixChamps(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre,
                      TypeCategorieRessource ACategorie);

    // One field box: its bit, its sort button and whether it counts for "at least one of".
    struct TypeCaseChamp
    {
        TSXSkinCheckBox* Case = nullptr;
        TypeParametreAffichage Champ{};
        TSXFlatBoutonImage* BoutonTri = nullptr;
        TypeParamChampTri ChampTri{};
        bool AuMoinsUn = false;
    };

    // The controls, in the order of the derived frame's layout.
    TSXSkinCheckBox* AjouterCase(const char* ANom, const char16_t* ACle, const QString& ADefaut,
                                 TypeParametreAffichage AChamp, bool AAuMoinsUn, int AY, int AX = 0);
    void AjouterBoutonTri(TSXSkinCheckBox* ACase, const char* ANom, TypeParamChampTri AChampTri);
    TSXSkinRadioButton* AjouterRadio(const char* ANom, const char16_t* ACle, const QString& ADefaut, int AX, int AY);
    // Once the controls are made: the grid form's layout, the values shown, the buttons' states.
    void Initialiser();

    // How far the choices that depend on a box (the first-name forms, upper case) sit to its right.
    static constexpr int KRetraitSousChoix = 10;

    // The code and name boxes at the top of the frames of categories named by code and name, each
    // with its sort button; both count for "at least one". A promotion (CR_Diplomes) has bits of
    // its own for them: the bits used are returned.
    struct TypeChampsCodeNom
    {
        TypeParametreAffichage Code{};
        TypeParametreAffichage Nom{};
    };
    TypeChampsCodeNom AjouterCasesCodeNom();
    bool ChampsDePromotion() const { return FCategorieRessource == TypeCategorieRessource::CR_Diplomes; }

    // The first-name box at AY and, under it, its two forms (the initial, the full first name):
    // the forms are enabled with the box, the one chosen is stored beside the fields.
    struct TypeChoixPrenom
    {
        TSXSkinCheckBox* Case = nullptr;
        TSXSkinRadioButton* Initiale = nullptr;
        TSXSkinRadioButton* Complet = nullptr;
    };
    TypeChoixPrenom AjouterChoixPrenom(int AY);
    static void ChargerChoixPrenom(const TypeChoixPrenom& AChoix, const TypeParametresAffichage& AChamps);
    static void ActiverChoixPrenom(const TypeChoixPrenom& AChoix);
    static void AjouterFormePrenom(const TypeChoixPrenom& AChoix, TypeParametresAffichage& AChamps);

    // The radio buttons and other controls that depend on the stored set (called by Charger).
    virtual void ChargerSpecifique(const TypeParametresAffichage& AChamps) { (void)AChamps; }
    // After the sort button was pressed from the stored sort set.
    virtual void ApresChargement() {}
    // The enabling that depends on the boxes (teachers).
    virtual void MettreAJourDependances() {}
    // The set to store: the frame's fields from the boxes, plus what its radio buttons add.
    virtual TypeParametresAffichage ConstruireChamps() const;
    virtual void AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const { (void)AChamps; }
    // Whether a checked box adds its bit (the room site box only while sites are active).
    virtual bool CaseCompte(const TypeCaseChamp& ACase) const;
    // A frame that keeps the bits of the stored set outside its own (promotions, parts) sets
    // this mask to the bits it rebuilds; an empty mask builds the set from nothing.
    std::optional<TypeParametresAffichage> FMasqueChampsConserves;
    // The same for the sort set.
    std::optional<TypeParamsChampTri> FMasqueTriConserve;
    // The sort fields in the order their buttons are tested against the stored sort set; the
    // last one's button is pressed when none of the others matches. Set by each frame before
    // Initialiser().
    std::vector<TypeParamChampTri> FOrdreTestsTri;

    // The sort button of the field sorted on AChampTri; null without one.
    TSXFlatBoutonImage* BoutonTri(TypeParamChampTri AChampTri) const;

    // Shows the stored state: boxes, radio buttons, sort buttons and their enabling.
    void Charger();
    void EcrireChamps();
    void EcrireTri();
    void MettreAJourBoutonsTri();
    bool AvecTri() const { return FGenreAffichage != TypeGenreAffichage::GA_Grille; }
    // A radio button that names the fields: the set is stored again.
    void BrancherRadio(TSXCustomCBRB* ARadio);

    IParametresAffichagePlanning& FParametres;
    const TypeGenreAffichage FGenreAffichage;
    const TypeCategorieRessource FCategorieRessource;
    // Re-parented by the host; freed with the frame wherever it lies.
    QPointer<QWidget> FPanelParent;
    std::vector<TypeCaseChamp> FCases;
    bool FEnChargement = false;

private:
    void CaseCliquee(TSXSkinCheckBox& ACase);
    void BoutonTriClique(TSXFlatBoutonImage& ABouton);
};

} // namespace orv
