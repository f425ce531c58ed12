/*
 * Lays out the list panel and gives access to the settings of a dialog with several presentations.
 * PresentationReglee relies on SousArbreReglages to create the sub-trees, and both read the tree
 * that OptionsFiche returns, coping with its absence.
 */
#include "screens/impression/preparation/FicheImpressionPresentations.h"

#include "controls/mobilier/ControlesFiche.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QVBoxLayout>

namespace orv {

void TFicheImpressionPresentations::PoserPanneau(int ALargeurChoix, int AHauteurChoix)
{
    QWidget* client = Client();
    // To be called once per dialog: Qt does not install a second layout on a widget that has one.
    auto* disposition = new QVBoxLayout(client);
    disposition->setContentsMargins(0, 0, 0, 0);
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(client).release(); // owned by the form
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    disposition->addWidget(QRVCLImprimante1);
    GBChoixImpression = Groupe(client, "GBChoixImpression",
                               TxtOuDefaut(u"SupImpressionChoisissezVotreImpression", QStringLiteral("Choisissez votre impression")),
                               QRect(0, 0, ALargeurChoix, AHauteurChoix));
}

TProprietes* TFicheImpressionPresentations::SousArbreReglages(const QString& ACle) const
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages)
        return nullptr;
    if (!reglages->Get(ACle, static_cast<TProprietes*>(nullptr)))
        reglages->Affecter(ACle, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    // Read again after a creation, so the caller gets the sub-tree held by the settings.
    return reglages->Get(ACle, static_cast<TProprietes*>(nullptr));
}

int32_t TFicheImpressionPresentations::PresentationReglee(const QString& ACle, int32_t AType,
                                                          std::initializer_list<QString> ASousArbres)
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages)
        return AType;
    // Presence is tested, not the value: with AType 2, a saved 0 is kept and returned.
    if (!reglages->ProprieteExiste(ACle))
        reglages->Affecter(ACle, TypeValeurProp::DepuisInteger(AType));
    // Called only to create what is missing, so the pointers are dropped.
    for (const QString& cle : ASousArbres)
        (void)SousArbreReglages(cle);
    return reglages->Get(ACle, int32_t(0));
}

} // namespace orv
