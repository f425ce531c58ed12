#pragma once
// TMondeModelesImpressionProgramme: the templates page's world over the open base: its
// print-format table and service (through TFormatsImpression, the connected user naming his
// personal format) and the folder of the templates' files; the host's part (access, boxes,
// in-place input) is THoteEcranProgramme's, made without the user's settings (the page's
// questions always asked).
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"

#include <memory>

namespace orv {

class TBaseXiOV;

class TMondeModelesImpressionProgramme : public THoteEcranProgramme<IMondeModelesImpression>
{
public:
    // The base outlives the world.
    explicit TMondeModelesImpressionProgramme(TBaseXiOV& ABase);
    ~TMondeModelesImpressionProgramme() override;

    TXiFormatImpression& TableFormats() override;
    TFormatsImpression& Formats() override { return *FFormats; }
    QString DossierModeles() override;

private:
    TBaseXiOV& FBase;
    Possede<TFormatsImpression> FFormats;
};

} // namespace orv
