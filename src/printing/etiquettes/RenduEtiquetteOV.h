#pragma once
// TRenduEtiquetteOV: the label of the program's label sheets, with the name of the country the
// addresses leave out, which a mail merge empties (its letters may go abroad).
//
//   auto rendu = FairePossede<TRenduEtiquetteOV>(cible.Options().MargesNonImprimable);
//   rendu->SetNomPaysIgnoreDuPublipostage();

#include "printing/options/OptionsEtiquette.h"

#include <QString>

namespace orv {

class TRenduEtiquetteOV : public TRenduEtiquette
{
public:
    using TRenduEtiquette::TRenduEtiquette;

    const QString& NomPaysIgnore() const { return FNomPaysIgnore; }
    void SetNomPaysIgnore(const QString& ANom) { FNomPaysIgnore = ANom; }
    void SetNomPaysIgnoreDuPublipostage() { FNomPaysIgnore.clear(); }

private:
    QString FNomPaysIgnore;
};

} // namespace orv
