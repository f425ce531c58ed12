#pragma once
// TMondeImpressionEtiquetteProgramme: what the label print dialog asks, answered over the
// timetable print dialog's world (the printer, the report's identity, the print format context),
// the system's fonts and the program's message boxes.
//
// Threads: the user-interface thread only.

#include "printing/etiquettes/fiche/MondeImpressionEtiquette.h"

namespace orv {

class IMondeImpressionEmploi;

class TMondeImpressionEtiquetteProgramme final : public IMondeImpressionEtiquette
{
public:
    // The timetable print world outlives this object.
    explicit TMondeImpressionEtiquetteProgramme(IMondeImpressionEmploi& AImpression) : FImpression(AImpression) {}

    IImprimanteCourante& Imprimante() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;
    QStringList PolicesImprimante() override;
    void Alerte(const QString& ATitre, const QString& ATexte) override;
    bool ConfirmerPlanches(const QString& ATitre, const QString& ATexte) override;

private:
    IMondeImpressionEmploi& FImpression;
};

} // namespace orv
