#pragma once
// TMondeImpressionCalendrierProgramme: what the calendar print dialog asks, answered over the
// open base and the timetable print dialog's world (printers, file dialogs, common options,
// rights, the report's identity and the print format context): the year of the base's time grid
// with its working days and holidays, the user's displayed weeks and week numbering, and the
// base's calendars with their periods.
//
//   TMondeImpressionCalendrierProgramme monde(base, mondeEmploi);
//   TFicheImpCalendrier fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "screens/impression/calendriers/MondeImpressionCalendrier.h"

namespace orv {

class IMondeImpressionEmploi;
class TBaseXiOV;

// The year of ABase's time grid as the prints draw it: its first date, its working days as the grid
// holds them when the year is drawn and its holidays, numbered in calendar weeks when
// ASemainesCalendaires; only the numbering without a time grid.
TAnneeCalendrier AnneeCalendrierDeLaBase(TBaseXiOV& ABase, bool ASemainesCalendaires);

class TMondeImpressionCalendrierProgramme final : public IMondeImpressionCalendrier
{
public:
    // The base and the timetable print world outlive this object.
    TMondeImpressionCalendrierProgramme(TBaseXiOV& ABase, IMondeImpressionEmploi& AImpression);

    TAnneeCalendrier Annee() override;
    TypeDomaine DomaineAffichage() const override;
    std::vector<uint32_t> NumerosCalendriers() override;
    std::vector<TCalendrierAImprimer> Calendriers(const std::vector<uint32_t>& ANumeros) override;
    TypeDroitsFonctionnels Droits() const override;
    IImprimanteCourante& Imprimante() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;

private:
    TBaseXiOV& FBase;
    IMondeImpressionEmploi& FImpression;
};

} // namespace orv
