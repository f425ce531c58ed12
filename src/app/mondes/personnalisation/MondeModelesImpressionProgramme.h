#pragma once
// TMondeModelesImpressionProgramme: the templates page's world over the open base: its
// print-format table and service (through TFormatsImpression, the connected user naming his
// personal format), the access mode, the folder of the templates' files, and the program's boxes
// and in-place input.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"

#include <memory>

namespace orv {

class TBaseXiOV;

class TMondeModelesImpressionProgramme : public IMondeModelesImpression
{
public:
    // The base outlives the world.
    explicit TMondeModelesImpressionProgramme(TBaseXiOV& ABase);
    ~TMondeModelesImpressionProgramme() override;

    TXiFormatImpression& TableFormats() override;
    TFormatsImpression& Formats() override { return *FFormats; }
    bool Consultation() override;
    QString DossierModeles() override;
    bool Confirmer(const QString& AQuestion) override;
    void Alerte(const QString& AMessage) override;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override;

private:
    TBaseXiOV& FBase;
    Possede<TFormatsImpression> FFormats;
};

} // namespace orv
