/*
 * Declares the label print dialog under one catalogue path and registers its maker under the same
 * class name. The world is looked up at each opening, so nothing here holds on to the world of a
 * closed base.
 */
#include "app/mondes/impression/ImpressionsEtiquettes.h"

#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/etiquettes/FicheImpressionEtiquette.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

namespace orv {

void DeclarerImpressionsEtiquettes(IDefinitionImpressionOV& ACatalogue)
{
    ACatalogue.AjouterImpression(QString::fromLatin1(NomClasseFicheImpressionEtiquette),
                                 {QStringLiteral("SPECIAL"), QStringLiteral("ETIQUETTE")}, QStringLiteral("EtiquettesPublipostage"));
}

void EnregistrerFicheEtiquettes(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionEtiquette*()> AMonde)
{
    // The maker copies AMonde, whose captures must therefore remain valid until
    // RetirerFicheEtiquettes is called.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionEtiquette),
                          [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              IMondeImpressionEtiquette* monde = AMonde ? AMonde() : nullptr;
                              // Answers null rather than building a dialog, because the
                              // constructor takes the world by reference.
                              if (!monde)
                                  return nullptr;
                              // After release() the raw pointer is the only handle this code
                              // returns, and nothing here deletes the dialog.
                              return FairePossede<TFicheImpressionEtiquette>(*monde, AProprietaire).release();
                          });
}

void RetirerFicheEtiquettes(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionEtiquette));
}

} // namespace orv
