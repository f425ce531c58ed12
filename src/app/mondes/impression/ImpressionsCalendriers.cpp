/*
 * Declares the calendar print dialog under one catalogue path and registers its maker under the
 * same class name. The maker asks for the world each time a dialog is wanted.
 */
#include "app/mondes/impression/ImpressionsCalendriers.h"

#include "platform/rtl/Possede.h"
#include "screens/impression/calendriers/FicheImpCalendrier.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

namespace orv {

void DeclarerImpressionsCalendriers(IDefinitionImpressionOV& ACatalogue)
{
    ACatalogue.AjouterImpression(QString::fromLatin1(NomClasseFicheImpCalendrier),
                                 {QStringLiteral("SPECIAL"), QStringLiteral("CALENDRIER")}, QStringLiteral("ImpCalendrier"));
}

void EnregistrerFicheCalendriers(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionCalendrier*()> AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpCalendrier), [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        // A missing function and a function that answers null both end in no dialog.
        IMondeImpressionCalendrier* monde = AMonde ? AMonde() : nullptr;
        if (!monde)
            return nullptr;
        // The dialog receives the world by reference, so the world must outlive it; release()
        // passes the dialog on without keeping ownership.
        return FairePossede<TFicheImpCalendrier>(*monde, AProprietaire).release();
    });
}

void RetirerFicheCalendriers(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpCalendrier));
}

} // namespace orv
