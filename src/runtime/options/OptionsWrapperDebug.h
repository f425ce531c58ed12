#pragma once
// The program's own debug switches, one process-wide record, and the wrapper that binds them
// to the option file "Options OV Debug.xml".
//
//   if (OptionsDebug().NumeroCoursDansColonne) ...

#include "runtime/options/OptionsWrapper.h"

#include <cstdint>

namespace orv {

struct TypeOptionsDebug
{
    bool NumeroCoursDansColonne = false;
    bool NumeroCoursDansBloc = false;
    bool NumeroCoursDansFicheCours = false;
    bool SauvegardeEnMinutes = false;
    int32_t LimiteNbMessagesNouveauCalculateur = 0;
    bool NumeroMemoCours = false;
    bool AvecDemandeReservation = false;
    bool AncienneGrilleVisible = false;
    bool PageDebogageServiceWeb = false;
    bool GrillesHebdoSelectionnentGabaritsCustom = false;

    // The values a developer build starts with.
    static TypeOptionsDebug Developpeur();
    bool operator==(const TypeOptionsDebug&) const = default;
};

// The process-wide switches.
TypeOptionsDebug& OptionsDebug();

class TOptionsWrapperDebug : public TOptionsWrapper
{
public:
    TOptionsWrapperDebug();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperDebug"); }

protected:
    void BindOptions(TypeModeLiaison AMode) override;
};

// Start-up: the switches take their developer values when the libraries' debug switch is on,
// their defaults otherwise; then the option file, when there is one, changes those it names.
void InitialiserOptionsDebug(bool ADebugLibrairies);

} // namespace orv
