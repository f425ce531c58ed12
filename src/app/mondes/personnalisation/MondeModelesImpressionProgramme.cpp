#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"

namespace orv {

TMondeModelesImpressionProgramme::TMondeModelesImpressionProgramme(TBaseXiOV& ABase) : FBase(ABase)
{
    FFormats = FairePossede<TFormatsImpression>(ContexteFormatsImpressionDeBase(FBase));
}

TMondeModelesImpressionProgramme::~TMondeModelesImpressionProgramme() = default;

TXiFormatImpression& TMondeModelesImpressionProgramme::TableFormats()
{
    return *FBase.XiFormatImpression();
}

bool TMondeModelesImpressionProgramme::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

QString TMondeModelesImpressionProgramme::DossierModeles()
{
    TXiFichierExterne* fichiers = FBase.XiFichierExterne();
    return fichiers ? fichiers->GetRepertoireRacinePourGenre(TXiFormatImpression::GenreFichierExterne) : QString();
}

bool TMondeModelesImpressionProgramme::Confirmer(const QString& AQuestion)
{
    return DonnerDialoguesApplication().OzmMessage(AQuestion, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
           == mrYes;
}

void TMondeModelesImpressionProgramme::Alerte(const QString& AMessage)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool TMondeModelesImpressionProgramme::SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                   int32_t ALongueurMax, TypeToucheDeValidation& AToucheFinale,
                                                   QString& ATexte)
{
    return SaisirTexteDansCellule(AListe, ACol, ARow, ALongueurMax, true, true, nullptr, AToucheFinale, ATexte);
}

} // namespace orv
