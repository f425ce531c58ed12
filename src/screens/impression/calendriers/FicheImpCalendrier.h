#pragma once
// TFicheImpCalendrier: the dialog that prints the calendars of the base: each chosen calendar on
// its own page in one of four detailed layouts (by day or by week, one annual table or one table
// a month, with its periods' colours or symbols), or, by period, every calendar as a few lines of
// strips over the 52 weeks of the year. The list print panel chooses the data (the calendars
// selected on the calendars page, or all of them), the target, the page layout and holds the
// buttons; the dialog adds the choice of layout and each layout's own options. The by-period
// layout and the detailed layouts keep their settings apart, and each switch saves the one left
// before loading the one chosen. The dialog closes when an output went through.
//
//   TFicheImpCalendrier fiche(monde, proprietaire);
//   fiche.Init({"SPECIAL", "CALENDRIER"}, reglages, &selection, QStringLiteral("ImpCalendrier"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "printing/calendriers/AnneeCalendrier.h"
#include "screens/impression/preparation/FicheImpressionPresentations.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class IMondeImpressionCalendrier;
class TImprimableCalendriers;
class TProprietes;
class TRapportOldListeOV;
class TSXSkinCheckBox;
class TSXSkinCustomDomaine;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;
class TSXSkinRadioButton;
struct TypeDroitsFonctionnels;
enum class TDispositionCalendrier : uint8_t;

// The layouts as the settings number them.
enum class TypeCalendrierAImprimer : uint8_t { ParJourAnnuel = 0, ParJourMois = 1, ParPeriode = 2, ParSemaineAnnuel = 3, ParSemaineMois = 4 };

class TFicheImpCalendrier : public TFicheImpressionPresentations
{
public:
    // The world outlives the dialog.
    explicit TFicheImpCalendrier(IMondeImpressionCalendrier& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCalendrier() override;

    // The report, the settings and the controls; done once, at the first showing.
    void Preparer() override;
    // Saves the current layout's settings, switches to ALayout and loads its settings.
    void ChoisirDisposition(TypeCalendrierAImprimer ADisposition);
    // The panel's preview (AApercu) or print button: whether the output went through.
    bool ApercuOuImprimer(bool AApercu);
    // The current layout's settings into the dialog's tree.
    void EcrireReglages() override;
    // The print settings management: the settings written, then read again when it reloaded them.
    void FormatImpressionClick();

    TypeCalendrierAImprimer CalendrierAImprimer() const { return FCalendrierAImprimer; }
    TRapportOldListeOV* Rapport() const { return FRapportListe.get(); }
    TImprimableCalendriers* Imprimable() const { return FImprimable; }
    // Bit n - 1 for period n.
    uint8_t PeriodeAImprimer() const { return FPeriodeAImprimer; }
    const TypeDomaineMensuel& MoisAImprimer() const { return FMoisAImprimer; }
    const TypeDomaineHebdomadaire& SemaineAImprimer() const { return FSemaineAImprimer; }
    bool AvecUnCalendrierParPage() const { return FAvecUnCalendrierParPage; }
    bool AvecPeriodeVide() const { return FAvecPeriodeVide; }
    bool AvecNumeroSemaine() const { return FAvecNumeroSemaine; }
    bool AvecLegendePeriode() const { return FAvecLegendePeriode; }
    bool PreciserLeJour() const { return FPreciserLeJour; }
    // The calendar numbers printed as "selection" (the object handed by the calendars page).
    std::vector<uint32_t> Selection() const;

    TSXSkinRadioButton* RadioButtonParJourAnnuel = nullptr;
    TSXSkinRadioButton* RadioButtonParJourMois = nullptr;
    TSXSkinRadioButton* RadioButtonParPeriode = nullptr;
    TSXSkinRadioButton* RadioButtonParSemaineAnnuel = nullptr;
    TSXSkinRadioButton* RadioButtonParSemaineMois = nullptr;
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CheckBoxUnCalendrierParPage = nullptr;
    TSXSkinGroupBox* GroupBoxContenu = nullptr;
    TSXSkinCheckBox* CheckBoxAvecPeriodeVide = nullptr;
    TSXSkinGroupBox* GroupBoxContenuDetaille = nullptr;
    TSXSkinCheckBox* CheckBoxNumeroSemaine = nullptr;
    TSXSkinCheckBox* CheckBoxLegendePeriode = nullptr;
    TSXSkinGroupBox* GroupBoxPeriodeAImprimer = nullptr;
    std::array<TSXSkinCheckBox*, 5> CheckBoxPeriode{};
    TSXSkinGroupBox* GroupBoxMoisAImprimer = nullptr;
    TSXSkinCustomDomaine* DomaineMoisImp = nullptr;
    TSXSkinGroupBox* GroupBoxOptionPreciserLeJour = nullptr;
    TSXSkinCheckBox* CheckBoxPreciserLeJour = nullptr;

private:
    void Construire();
    void CreerRapport();
    void LireReglages();
    void ArrangerControles();
    void PreparerDomaineMois();
    void MoisModifies();
    TSXSkinRadioButton* RadioDe(TypeCalendrierAImprimer ADisposition) const;
    bool Detaille() const { return FCalendrierAImprimer != TypeCalendrierAImprimer::ParPeriode; }
    bool Annuel() const;
    // The sub-tree of the current layout (made when missing); null without settings.
    TProprietes* SousArbre() const;

    IMondeImpressionCalendrier& FMonde;
    // The year and the rights the report and its printable keep references to: before them.
    TAnneeCalendrier FAnnee;
    std::unique_ptr<TypeDroitsFonctionnels> FDroits;
    std::unique_ptr<TRapportOldListeOV> FRapportListe;
    TImprimableCalendriers* FImprimable = nullptr;
    TypeCalendrierAImprimer FCalendrierAImprimer = TypeCalendrierAImprimer::ParJourAnnuel;
    uint8_t FPeriodeAImprimer = 0x1F;
    TypeDomaineMensuel FMoisAImprimer;
    TypeDomaineHebdomadaire FSemaineAImprimer;
    bool FAvecUnCalendrierParPage = false;
    bool FAvecPeriodeVide = false;
    bool FAvecNumeroSemaine = true;
    bool FAvecLegendePeriode = true;
    bool FPreciserLeJour = false;
};

} // namespace orv
