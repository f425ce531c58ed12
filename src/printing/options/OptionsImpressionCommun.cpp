/*
 * Reads and writes the print settings shared between dialogs. Two free functions find or build the
 * common sub-tree in the user's print settings and call the virtual LireOptions or EcrireOptions,
 * so the object passed in decides which keys are used. The derived class does not call the base
 * versions, and therefore neither reads nor writes the folders and the label setting.
 */
#include "printing/options/OptionsImpressionCommun.h"

#include "printing/options/ProprietesOptions.h"

#include "controls/composants/DialogueFichiers.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

// Reading and writing share these keys; changing one leaves settings saved under the old name
// unread.
const QString CleOptionsEmail = QStringLiteral("OptionsEmail");
const QString CleAlerteImpression = QStringLiteral("AlerteImpression");
const QString ClePropsImpressionCommunes = QStringLiteral("PropsImpressionCommunes");

} // namespace

TOptionsImpressionCommun::TOptionsImpressionCommun()
    : RepertoirePDF(TSXDialogueFichiers::RepertoireFichierLocalParDefaut(QStringLiteral("pdf"))),
      RepertoireICAL(TSXDialogueFichiers::RepertoireFichierLocalParDefaut(QStringLiteral("ical")))
{
}

void TOptionsImpressionCommun::LireOptions(const TProprietes& AProps)
{
    LireOptionImp(AProps, QStringLiteral("RepertoirePDF"), RepertoirePDF);
    LireOptionImp(AProps, QStringLiteral("RepertoireICAL"), RepertoireICAL);
    LireOptionImp(AProps, QStringLiteral("PublipostageAvecEtiquettes"), PublipostageAvecEtiquettes);
}

void TOptionsImpressionCommun::EcrireOptions(TProprietes& AProps) const
{
    EcrireOptionImp(AProps, QStringLiteral("RepertoirePDF"), RepertoirePDF);
    EcrireOptionImp(AProps, QStringLiteral("RepertoireICAL"), RepertoireICAL);
    EcrireOptionImp(AProps, QStringLiteral("PublipostageAvecEtiquettes"), PublipostageAvecEtiquettes);
}

TOptionsImpressionCommunOV::TOptionsImpressionCommunOV() : FOptionsEmail(FairePossede<TProprietes>()) {}

void TOptionsImpressionCommunOV::LireOptions(const TProprietes& AProps)
{
    // Three cases: no key keeps the present e-mail tree, a key holding a tree replaces it with a
    // copy, and a key whose tree pointer is null replaces it with an empty one. FOptionsEmail is
    // thus never left null here, which OptionsEmail() relies on.
    if (AProps.ProprieteExiste(CleOptionsEmail)) {
        const TProprietes* email = AProps.GetAvecException(CleOptionsEmail).EnProprietes();
        FOptionsEmail = email ? email->CreerCopie() : FairePossede<TProprietes>();
    }
    LireOptionImp(AProps, CleAlerteImpression + QStringLiteral(".Declencher"), DeclencherAlerteImpression);
    LireOptionImp(AProps, CleAlerteImpression + QStringLiteral(".Limite"), LimiteAlerteImpression);
}

void TOptionsImpressionCommunOV::EcrireOptions(TProprietes& AProps) const
{
    // Stores a copy, since this object is const and keeps its own tree.
    AProps.Affecter(CleOptionsEmail, TypeValeurProp::DepuisProprietes(FOptionsEmail->CreerCopie()));
    CreerSousArbreImp(AProps, CleAlerteImpression);
    EcrireOptionImp(AProps, CleAlerteImpression + QStringLiteral(".Declencher"), DeclencherAlerteImpression);
    EcrireOptionImp(AProps, CleAlerteImpression + QStringLiteral(".Limite"), LimiteAlerteImpression);
}

void LireOptionsImpressionCommunes(const TProprietes& APropsImpression, TOptionsImpressionCommun& AOptions)
{
    // Without the sub-tree AOptions keeps its values; the test also comes before GetAvecException,
    // which expects the key to exist.
    if (!APropsImpression.ProprieteExiste(ClePropsImpressionCommunes))
        return;
    if (const TProprietes* communes = APropsImpression.GetAvecException(ClePropsImpressionCommunes).EnProprietes())
        AOptions.LireOptions(*communes);
}

void EcrireOptionsImpressionCommunes(TProprietes& APropsImpression, const TOptionsImpressionCommun& AOptions)
{
    // The sub-tree is filled on its own and attached last, so an exception while writing the
    // options leaves APropsImpression as it was.
    auto communes = FairePossede<TProprietes>();
    AOptions.EcrireOptions(*communes);
    APropsImpression.Affecter(ClePropsImpressionCommunes, TypeValeurProp::DepuisProprietes(std::move(communes)));
}

} // namespace orv
