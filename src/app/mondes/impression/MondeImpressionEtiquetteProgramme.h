#pragma once
// TMondeImpressionEtiquetteProgramme: what the label print dialog asks, answered over the
// timetable print dialog's world (the printer, the report's identity, the print format context),
// the open base (the labels' addresses), the system's fonts and the program's message boxes.
//
// Threads: the user-interface thread only.

#include "screens/impression/etiquettes/MondeImpressionEtiquette.h"

namespace orv {

class IMondeImpressionEmploi;

class TMondeImpressionEtiquetteProgramme final : public IMondeImpressionEtiquette
{
public:
    // The timetable print world and the base outlive this object.
    TMondeImpressionEtiquetteProgramme(IMondeImpressionEmploi& AImpression, const TBaseXiOV& ABase)
        : FImpression(AImpression), FBase(ABase)
    {
    }

    IImprimanteCourante& Imprimante() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    const TBaseXiOV* BaseEtiquettes() const override { return &FBase; }
    TContexteFicheFormatImpression ContexteFormatImpression() override;
    QStringList PolicesImprimante() override;
    void Alerte(const QString& ATitre, const QString& ATexte) override;
    bool ConfirmerPlanches(const QString& ATitre, const QString& ATexte) override;

private:
    IMondeImpressionEmploi& FImpression;
    const TBaseXiOV& FBase;
};

} // namespace orv
