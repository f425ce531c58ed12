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
//
// Person panels and the platform's edit masks:
// The identity screens of students, parents and teachers embed three reusable panels, each in an
// edit and a view form: the postal address (`TSXSkinPanelAdresseEdition`,
// `TSXSkinPanelAdresseVisualisation`), the e-mail address (`TSXSkinPanelEMail`) and the telephones
// (`TSXSkinPanelTelephonesEdition`, `TSXSkinPanelTelephonesVisualisation`, over the rows
// `TSXSkinPanelTelephoneEdition` and `TSXSkinPanelTelephoneVisualisation` and the value object
// `TTelephones`). They hold no link to the base: the host writes texts and lists, reads them back
// and reacts to their events (plain `std::function` members named as the events), so the library
// links only the controls floor. Texts typed or given are trimmed of the characters below 33
// (`RognerTexte`).
//
// - **In-place editing of the address.** A line or the postcode is edited with the program's
//   one-line in-place editor (`SaisirTexte`, `controls/editioncellule`). Enter or Tab moves on to
//   the next field, whose editor opens from the same loop in `EditerChamp` rather than from inside
//   the editor that just ended, so a long chain of fields never nests event loops.
//
// - **Drop-down lists** are filled with the combo box's event-free setters; a user's choice (or a
//   "..." handler's refill, told on purpose) runs the one change routine that sets "Aucune" /
//   "Aucun" and fires the number event or the text event.
//
// - **The e-mail request** goes to the host's `SurEnvoieEMail`, else to a replaceable opener
//   (`OuvreurLien`, `QDesktopServices::openUrl` by default) with the link `mailto:` + address +
//   `?subject= &body=`. The address is set as the link's path, so a "?" or "&" typed in it cannot
//   add fields (an attachment) to the message; when the opener refuses (no mail program), the user
//   is told instead of waiting for a window that never opens.
//
// - **The view telephone panel** gives the mobile row its prefix whenever the mobile has a number:
//   rows are built once at run time, when the panel is still empty, and a prefix decided only then
//   would never show.
//
// - **Edit masks.** The masks the panels and other screens give (`"!99 99 99 99 99 99;0;-"`,
//   `"999;0; "`...) are the platform's: "0" a required digit and "9" an optional one (the reverse of
//   Qt), "!" puts the blanks of untyped optional positions in front, the second field "0" leaves the
//   literals out of the value, the third names the blank character. `TEditMask`
//   (`controls/saisie/EditMask.h`) reads one and gives Qt's input mask for the same typing, the
//   value read from what the field shows (`Texte`), what the field shows for a value (`EditText`)
//   and `FormatMaskText`, the pure formatting the view rows use. It sits on the controls floor
//   because the masked edit itself (`TSXbsSkinMaskEdit::SetEditMask`, `Texte`, `SetTexte`) uses it:
//   every screen that gives a mask gets the platform's reading, not Qt's. Fields are split at the
//   unescaped ";" separators, so the prefix mask `"!\+999;0;-;"` stores the digits alone, as
//   `"999;0; "` does.
//
// - **Tests** drive the real widgets offscreen: keys typed into masked fields (a table of keystrokes
//   and stored values), focus moves that leave a field, in-place editors answered by timers as they
//   open one after the other, and the three view panels compared with reference pictures
//   (`references/`). Recording containers live in the fixtures, declared before the window: a field
//   that loses the focus as its window goes still reports.
//
// - **Build cost.** Headers forward-declare every control; only `SXSkinPanel.h` (the panel base) and
//   `EditMask.h` (a `QString` and a vector) are included from headers. The bench
//   `bench/PanneauxPersonnes_bench.cpp` makes, fills and lays out the three view panels 1,000 times
//   and times `FormatMaskText` over texts of 10 to 1,000 characters.

#include "screens/personnes/panneaux/ChoixAdresse.h"

#include "controls/mobilier/SXSkinPanel.h"
#include "screens/personnes/panneaux/LargeursAdresse.h"

#include <QImage>
#include <QStringList>

#include <array>

namespace orv {

class TChampTexteAdresse;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXLabel;
class TSXSkinPanel;

class TSXSkinPanelAdresseEdition : public TSXCustomSkinPanel, public TLargeursChampsAdresse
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
    void LargeursChangees() override { Disposer(); }
    void EditerChamp(TChampTexteAdresse& AChamp);
    void RemplirCombo(TSXbsSkinComboBox& ACombo, const TListeChoixAdresse& AListe, const QString& AValeur);
    void ChangementCombo(TSXbsSkinComboBox& ACombo);
    void ClicBoutonEdition(TSXbsSkinComboBox& ACombo);
    void CopierLignes();
    TListeChoixAdresse& Choix(const TSXbsSkinComboBox& ACombo);
    QString& Valeur(const TSXbsSkinComboBox& ACombo);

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
