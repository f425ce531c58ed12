#pragma once
// The edit form of a person's postal address: up to ten lines, the postcode, and the town,
// province, département and country each chosen in a drop-down list with a "..." button that
// asks the host to edit that list. The panel holds no link to the base: the host gives the
// choices and the values, reads them back and is told of every change.
//
// A line or the postcode is edited in place by a click; Enter or Tab validates and moves on
// (line to line, the last line to the postcode, the postcode to the town list). A line always
// tells its change, the postcode only when it differs. Texts are trimmed of the characters
// below 33.

#include "screens/personnes/panneaux/ChoixAdresse.h"

#include "controls/mobilier/SXSkinPanel.h"

#include <QImage>
#include <QStringList>

#include <array>

namespace orv {

class TChampTexteAdresse;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXLabel;
class TSXSkinPanel;

class TSXSkinPanelAdresseEdition : public TSXCustomSkinPanel
{
public:
    static constexpr int NbLignesMax = 10;

    explicit TSXSkinPanelAdresseEdition(QWidget* AParent = nullptr);
    ~TSXSkinPanelAdresseEdition() override;

    int NbLignesAdresse() const { return FNbLignesAdresses; }
    // Capped at 10; the address becomes that many empty lines.
    void SetNbLignesAdresse(int AValeur);
    bool AvecVille() const { return FAvecVille; }
    void SetAvecVille(bool AValeur);
    bool AvecDepartement() const { return FAvecDepartement; }
    void SetAvecDepartement(bool AValeur);
    bool AvecPays() const { return FAvecPays; }
    void SetAvecPays(bool AValeur);
    bool AvecProvince() const { return FAvecProvince; }
    void SetAvecProvince(bool AValeur);
    // Widths in characters.
    int NbCaracteresAdresse() const { return FNbCaracteresMaxAdresse; }
    void SetNbCaracteresAdresse(int AValeur) { ChangerLargeur(FNbCaracteresMaxAdresse, AValeur); }
    int NbCaracteresCodePostal() const { return FNbCaracteresMaxCode; }
    void SetNbCaracteresCodePostal(int AValeur) { ChangerLargeur(FNbCaracteresMaxCode, AValeur); }
    int NbCaracteresVille() const { return FNbCaracteresMaxVille; }
    void SetNbCaracteresVille(int AValeur) { ChangerLargeur(FNbCaracteresMaxVille, AValeur); }
    int NbCaracteresDepartement() const { return FNbCaracteresMaxDepartement; }
    void SetNbCaracteresDepartement(int AValeur) { ChangerLargeur(FNbCaracteresMaxDepartement, AValeur); }
    int NbCaracteresPays() const { return FNbCaracteresMaxPays; }
    void SetNbCaracteresPays(int AValeur) { ChangerLargeur(FNbCaracteresMaxPays, AValeur); }
    int NbCaracteresProvince() const { return FNbCaracteresMaxProvince; }
    void SetNbCaracteresProvince(int AValeur) { ChangerLargeur(FNbCaracteresMaxProvince, AValeur); }
    // The picture of the four "..." buttons; a null picture shows the caption "...".
    void SetGraphiqueBtnEdition(const QImage& AImage);

    // The choices of each list, copied; the list is refilled and the value chosen again.
    const TListeChoixAdresse& ListeVilles() const { return FStringsVille; }
    void SetListeVilles(const TListeChoixAdresse& AListe);
    const TListeChoixAdresse& ListeDepartements() const { return FStringsDepartement; }
    void SetListeDepartements(const TListeChoixAdresse& AListe);
    const TListeChoixAdresse& ListePays() const { return FStringsPays; }
    void SetListePays(const TListeChoixAdresse& AListe);
    const TListeChoixAdresse& ListeProvince() const { return FStringsProvince; }
    void SetListeProvince(const TListeChoixAdresse& AListe);

    const QStringList& Adresse() const { return FStringsAdresse; }
    void SetAdresse(const QStringList& AAdresse);
    // 1-based; empty past the end.
    QString GetLigneAdresse(int ALigne) const;
    void SetLigneAdresse(int ALigne, const QString& ATexte);
    const QString& CodePostal() const { return FCodePostal; }
    void SetCodePostal(const QString& AValeur);
    const QString& Ville() const { return FVille; }
    void SetVille(const QString& AValeur);
    const QString& Departement() const { return FDepartement; }
    void SetDepartement(const QString& AValeur);
    const QString& Pays() const { return FPays; }
    void SetPays(const QString& AValeur);
    const QString& Province() const { return FProvince; }
    void SetProvince(const QString& AValeur);
    uint32_t NumeroVille() const;
    void SetNumeroVille(uint32_t ANumero);
    uint32_t NumeroDepartement() const;
    void SetNumeroDepartement(uint32_t ANumero);
    // Only through the converters.
    uint32_t NumeroPays() const;
    void SetNumeroPays(uint32_t ANumero);
    uint32_t NumeroProvince() const;
    void SetNumeroProvince(uint32_t ANumero);

    // Every value empty (the number of lines kept), without any change event.
    void Clear();
    // Focuses the panel and opens the editor on the first line.
    void SetFocus();

    TFunctionNumeroArticleEnString NumeroVilleEnVille;
    TFunctionStringEnNumeroArticle VilleEnNumeroVille;
    TFunctionNumeroArticleEnString NumeroDepartementEnDepartement;
    TFunctionStringEnNumeroArticle DepartementEnNumeroDepartement;
    TFunctionNumeroArticleEnString NumeroPaysEnPays;
    TFunctionStringEnNumeroArticle PaysEnNumeroPays;
    TFunctionNumeroArticleEnString NumeroProvinceEnProvince;
    TFunctionStringEnNumeroArticle ProvinceEnNumeroProvince;

    TFunctionEditionEtSelection SurEditionVille;
    TFunctionEditionEtSelection SurEditionDepartement;
    TFunctionEditionEtSelection SurEditionPays;
    TFunctionEditionEtSelection SurEditionProvince;

    TProcedureAdresseIChanged SurIemeAdresseChanged;
    TProcedureStringChanged SurCodePostalChanged;
    TProcedureNumeroChanged SurNumeroVilleChanged;
    TProcedureStringChanged SurVilleChanged;
    TProcedureNumeroChanged SurNumeroDepartementChanged;
    TProcedureStringChanged SurDepartementChanged;
    TProcedureNumeroChanged SurNumeroPaysChanged;
    TProcedureStringChanged SurPaysChanged;
    TProcedureNumeroChanged SurNumeroProvinceChanged;
    TProcedureStringChanged SurProvinceChanged;

    // The controls, for the hosts' layout and the tests.
    TChampTexteAdresse* LigneAdresse(int AIndex) const { return FLignesAdresses[size_t(AIndex)]; }
    TChampTexteAdresse* EditCodePostal() const { return FEditCodePostal; }
    TSXbsSkinComboBox* ComboVille() const { return FComboVille; }
    TSXbsSkinComboBox* ComboDepartement() const { return FComboDepartement; }
    TSXbsSkinComboBox* ComboPays() const { return FComboPays; }
    TSXbsSkinComboBox* ComboProvince() const { return FComboProvince; }
    TSXFlatBoutonImage* BtnVille() const { return FBtnVille; }
    TSXFlatBoutonImage* BtnDepartement() const { return FBtnDepartement; }
    TSXFlatBoutonImage* BtnPays() const { return FBtnPays; }
    TSXFlatBoutonImage* BtnProvince() const { return FBtnProvince; }
    TSXSkinPanel* PanelAdresse() const { return FPanelAdresse; }
    TSXSkinPanel* PanelCodeVille() const { return FPanelCodeVille; }
    TSXSkinPanel* PanelDepartement() const { return FPanelDepartement; }
    TSXSkinPanel* PanelPays() const { return FPanelPays; }
    TSXSkinPanel* PanelProvince() const { return FPanelProvince; }

protected:
    void changeEvent(QEvent* AEvenement) override;

private:

    void CreerControles();
    void Disposer();
    void ActualiserVisibilite();
    void ChangerLargeur(int& AChamp, int AValeur);
    void EditerChamp(TChampTexteAdresse& AChamp);
    void RemplirCombo(TSXbsSkinComboBox& ACombo, const TListeChoixAdresse& AListe, const QString& AValeur);
    void ChangementCombo(TSXbsSkinComboBox& ACombo);
    void ClicBoutonEdition(TSXbsSkinComboBox& ACombo);
    void CopierLignes();
    TListeChoixAdresse& Choix(const TSXbsSkinComboBox& ACombo);
    QString& Valeur(const TSXbsSkinComboBox& ACombo);

    int FNbCaracteresMaxAdresse = 32;
    int FNbCaracteresMaxCode = 8;
    int FNbCaracteresMaxVille = 17;
    int FNbCaracteresMaxDepartement = 28;
    int FNbCaracteresMaxPays = 17;
    int FNbCaracteresMaxProvince = 2;
    int FNbLignesAdresses = 4;
    bool FAvecProvince = false;
    bool FAvecPays = true;
    bool FAvecVille = true;
    bool FAvecDepartement = false;

    TSXSkinPanel* FPanelAdresse = nullptr;
    TSXLabel* FLabelAdresse = nullptr;
    std::array<TChampTexteAdresse*, NbLignesMax> FLignesAdresses{};
    TSXSkinPanel* FPanelCodeVille = nullptr;
    TSXSkinPanel* FPanelCode = nullptr;
    TSXSkinPanel* FPanelVille = nullptr;
    TSXLabel* FLabelCodePostal = nullptr;
    TChampTexteAdresse* FEditCodePostal = nullptr;
    TSXLabel* FLabelVille = nullptr;
    TSXbsSkinComboBox* FComboVille = nullptr;
    TSXFlatBoutonImage* FBtnVille = nullptr;
    TSXSkinPanel* FPanelDepartement = nullptr;
    TSXLabel* FLabelDepartement = nullptr;
    TSXbsSkinComboBox* FComboDepartement = nullptr;
    TSXFlatBoutonImage* FBtnDepartement = nullptr;
    TSXSkinPanel* FPanelPays = nullptr;
    TSXLabel* FLabelPays = nullptr;
    TSXbsSkinComboBox* FComboPays = nullptr;
    TSXFlatBoutonImage* FBtnPays = nullptr;
    TSXSkinPanel* FPanelProvince = nullptr;
    TSXLabel* FLabelProvince = nullptr;
    TSXbsSkinComboBox* FComboProvince = nullptr;
    TSXFlatBoutonImage* FBtnProvince = nullptr;
    QImage FGraphicBtnEdition;

    QStringList FStringsAdresse;
    TListeChoixAdresse FStringsVille;
    TListeChoixAdresse FStringsDepartement;
    TListeChoixAdresse FStringsPays;
    TListeChoixAdresse FStringsProvince;
    QString FCodePostal;
    QString FVille;
    QString FPays;
    QString FDepartement;
    QString FProvince;
    // Set while the panel changes its own lists, and while it is destroyed.
    int FModifInterne = 0;
};

} // namespace orv
