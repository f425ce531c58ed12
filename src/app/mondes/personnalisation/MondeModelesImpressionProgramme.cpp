/*
 * Answers the print-template page from the open base: the format service is built once, with the
 * world, while the format table and the templates' folder are asked of the base at each call.
 */
#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"

#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TMondeModelesImpressionProgramme::TMondeModelesImpressionProgramme(TBaseXiOV& ABase)
    : THoteEcranProgramme(ABase), FBase(ABase)
{
    FFormats = FairePossede<TFormatsImpression>(ContexteFormatsImpressionDeBase(FBase));
}

TMondeModelesImpressionProgramme::~TMondeModelesImpressionProgramme() = default;

TXiFormatImpression& TMondeModelesImpressionProgramme::TableFormats()
{
    return *FBase.XiFormatImpression();
}

QString TMondeModelesImpressionProgramme::DossierModeles()
{
    TXiFichierExterne* fichiers = FBase.XiFichierExterne();
    // The folder is found by the external-file genre of print formats; a base that gives no
    // external-file table yields an empty string.
    return fichiers ? fichiers->GetRepertoireRacinePourGenre(TXiFormatImpression::GenreFichierExterne) : QString();
}

} // namespace orv
