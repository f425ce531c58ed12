#pragma once
// The list print panel bound to its report: the data choice (selected, extracted or all rows,
// each with its count), the target (printer, e-mail or PDF) switched in the report, the buttons
// raising the dialog's events with a guard against a second click while the first is handled,
// and the refresh of every control from the report's and targets' options. Each choice is
// written at once into the report or the current target's options; the panel saves nothing.
//
//   panneau.ViderCibles();
//   panneau.AjouterCible(std::move(imprimante), TypeCibleRapport::impCibleImprimante, true);
//   panneau.SetRapport(&rapport);
//   panneau.AffecterCibleImpression(cibleLue);
//   panneau.SetChoixDonnees(choixLu);
//   panneau.Actualiser();
//   panneau.SetNombreMaxSelection(12, true);
//
// With no target at all (a user who may neither print, make a PDF nor send an e-mail), Aperçu
// and the print button are disabled and the output box says why. Threads: the user-interface
// thread only.

#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinImprimanteListeDesign.h"

#include <QString>

#include <cstdint>

namespace orv {

class IImprimantes;
class TCibleRapport;
class TMarges;
class TOptionsCibleImage;
class TOptionsImprimable;
class TOptionsImprimableListe;
class TSXCustomCBRB;
enum class TypeAxeImp : uint8_t;
class TCibleRapportImprimante;
class TCibleRapportMailImprimante;
class TCibleRapportPDF;
class TListeCibleRapport;
class TRapport;
enum class TypeCibleRapport : uint8_t;
enum class TypeChoixDonneesImp : uint8_t;

class TSXSkinImprimanteListe : public TSXSkinImprimanteListeDesign
{
public:
    explicit TSXSkinImprimanteListe(QWidget* AParent = nullptr);
    ~TSXSkinImprimanteListe() override;

    // The report and the targets (the panel owns its targets).
    void SetRapport(TRapport* ARapport);
    TRapport* Rapport() const { return FRapport; }
    TListeCibleRapport& ListeCibles() const { return *FCibles; }
    // The e-mail target shares the printer target's options: the printer goes first.
    void AjouterCible(Possede<TCibleRapport> ACible, TypeCibleRapport ATypeCible, bool ACibleVisible);
    void ViderCibles();
    TCibleRapportImprimante* GetCibleImprimante() const;
    TCibleRapportMailImprimante* GetCibleMail() const;
    TCibleRapportPDF* GetCiblePDF() const;
    // The kind of the current target: the field alone, as the saved settings give it.
    TypeCibleRapport CibleImpression() const { return FCibleImpression; }
    void AffecterCibleImpression(TypeCibleRapport ACible) { FCibleImpression = ACible; }
    // Switches the report to that target (the printer when the panel holds none of that kind).
    void SetCibleImpression(TypeCibleRapport ACible);
    // Every control from the report's and the targets' options.
    void Actualiser();
    // False when the panel holds no target at all: nothing may be printed.
    bool ImpressionPossible() const;
    // Whether the machine has a printer (the printers handed in; without them, the current
    // printer's name).
    bool ImprimanteInstallee() const;

    // The data choice.
    TypeChoixDonneesImp ChoixDonnees() const { return FChoixDonnees; }
    void SetChoixDonnees(TypeChoixDonneesImp AValeur);
    bool RessourceSelection() const;
    bool RessourceExtraction() const;
    bool RessourceTout() const;
    void SetNombreMaxSelection(uint32_t AMaximum, bool AActualiserTitre);
    void SetNombreMaxExtraction(uint32_t AMaximum, bool AActualiserTitre);
    void SetNombreMaxTout(uint32_t AMaximum, bool AActualiserTitre);
    void SetSelectionCaption(const QString& ACaption);
    void SetExtractionCaption(const QString& ACaption);
    void SetToutCaption(const QString& ACaption);
    bool ToutEnabled() const;
    // Whenever Tout is the current choice, the choice moves to Extraction (or Sélection).
    void SetToutEnabled(bool AValeur);
    void SetDetailsParChoixDonnees(const QString& APourSelection, const QString& APourExtraction, const QString& APourTout,
                                   int ATaillePolice);
    const QString& Str_DetailSelection() const { return FStrDetailSelection; }
    const QString& Str_DetailExtraction() const { return FStrDetailExtraction; }
    const QString& Str_DetailTout() const { return FStrDetailTout; }

    // Buttons and tabs.
    void SetAccesFormatImpression(bool AAvecFormatImpression);
    bool AvecTabParametresEmail() const { return FContenuParametresEMail; }
    void SetAvecTabParametresEmail(bool AValeur);
    int HauteurGroupBoxTransfert() const;
    void SetHauteurGroupBoxTransfert(int AValeur);
    void SetTitreGroupBoxContenuTransfert(const QString& ATitre);

    // Orientation: the report's, the radios and pictures following; the page width follows.
    bool SelectionPortrait() const;
    void SetSelectionPortrait(bool AValeur);
    // The printable width handed to the columns panel: paper width less the side margins.
    void ActualiserLargeurPage();

    // Margins in centimetres: two opposite margins add up to at most two thirds of the paper's
    // smaller side, and none goes below the current target's non-printable margin. Slots 0 left,
    // 1 top, 2 right, 3 bottom.
    long double LimiteMarges() const;
    long double RegleMarge(int ASlot, long double AValeur) const;
    void AppliquerMarge(int ASlot, long double AValeur);
    // The in-place editor over a margin's edit, as a click on it opens it.
    void SaisirMarge(int ASlot);
    // The in-place editor over the current target's custom width or height.
    void SaisirTaille(TypeAxeImp AAxe);

    // The page-setup and target-option settings the dialogs set.
    bool MargesEnabled() const;
    void SetMargesEnabled(bool AValeur);
    void SetPaysageEnabled(bool AValeur);
    void SetEFontEnabled(bool AValeur);
    void SetNoirEtBlancVisible(bool AValeur);
    void SetNoirEtBlancChecked(bool AValeur);
    void SetImprimerNoirEtBlanc(bool AValeur);
    void SetNombreCopie(int32_t AValeur);
    void SetUnDocParRessource(bool AValeur);
    void SetUnPDFParRessource(bool AValeur);
    void SetA_TitrePage(const QString& ATitre);
    void SetA_PiedPage(const QString& APied);
    void SetDateAffichage(bool AValeur);
    void SetNumeroPageAffichage(bool AValeur);
    void SetEtablissementAffichage(bool AValeur);
    void SetAvecNomBase(bool AValeur);
    void SetEnteteAffichage(bool AValeur);
    void SetPiedAffichage(bool AValeur);
    void SetTitrePageGBoxVisible(bool AValeur);
    void SetChkTitrePageEnabled(bool AValeur);
    void SetChkTitrePageChecked(bool AValeur);

    // The platform's printer services: the current printer's name, the print dialog (true when
    // confirmed, with the collation chosen; the system's print dialog when none is handed in),
    // the printers measuring the margins.
    std::function<QString()> NomImprimanteCourante;
    // Makes the printer the user chose in the system print dialog the current printer.
    std::function<void(const QString& ANom)> ChoisirImprimanteCourante;
    std::function<bool(bool& ACopiesTriees)> DialogueImpression;
    const IImprimantes* Imprimantes = nullptr;

protected:
    void Loaded() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void RelierHandlers();
    void PlacerRadiosCibles();
    void AfficherCible(TypeCibleRapport ACible);
    void CaptionBoutonImprimer();
    void ChoixDonneesClic(TSXCustomCBRB& ARadio);
    void AfficherDetail();
    void ChoisirDisponible(TSXSkinRadioButton* APremier, TSXSkinRadioButton* ASecond);
    void CliquerBouton(uint32_t ANumero);
    bool Garde(const std::function<void()>& AHandler);
    void RelierRadiosCibles(bool AAvecHandlers);
    void RelierOptions();
    TOptionsImprimable* OptionsImprimable() const;
    TOptionsImprimableListe* OptionsListe() const;
    TOptionsCibleImage* RenduCourant() const;
    void RemplirFormatsPapier();
    void ActualiserImprimante();
    void ConfigurerImprimante();
    bool DialogueImpressionSysteme(bool& ACopiesTriees);
    void ActiverImprimableEmail();
    void AfficherTailles(TTailleFormat& ATaille, const TOptionsCibleImage& AOptions);
    void AfficherOptionsCible(TypeCibleRapport ACible);
    void EtapeTailleDocument(TypeCibleRapport ACible);
    TSXbsSkinMaskEdit* EditMarge(int ASlot) const;
    void ActualiserMiseEnPageOptions();

    TRapport* FRapport = nullptr;
    Possede<TListeCibleRapport> FCibles;
    bool FContenuParametresEMail = false;
    bool FClickOk = false;
    QString FStrDetailSelection, FStrDetailExtraction, FStrDetailTout;
    TypeChoixDonneesImp FChoixDonnees;
    uint32_t FNombreMaxSelection = 0;
    uint32_t FNombreMaxExtraction = 0;
    uint32_t FNombreMaxTout = 0;
    TypeCibleRapport FCibleImpression;
    QLabel* FLabelAucuneSortie = nullptr;
    // The current target's non-printable margins (its options'), none before a target is shown.
    const TMarges* FMargesNonImprimable = nullptr;
    // While a target's options are shown in the controls, their handlers write nothing back.
    bool FAffichageCible = false;
};

} // namespace orv
