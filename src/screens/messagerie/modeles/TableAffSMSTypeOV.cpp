/*
 * Feeds the table from the template store for one product and runs the deletion of a template with
 * its dialogs. The deletion checks existence, then use by absences, then asks the user, and only
 * then calls the store.
 */
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"

#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/hote/HoteEcran.h"
#include "screens/messagerie/modeles/ModelesSMS.h"

namespace orv {

TTableAffSMSTypeOV::TTableAffSMSTypeOV(IModelesSMS& AModeles, IHoteEcran& AHote) : FModeles(AModeles), FHote(AHote) {}

void TTableAffSMSTypeOV::Construire()
{
    // Qualified because this class's own Construire hides the inherited one.
    TTableAffSMSType::Construire(FModeles.ModelesSMS(), {TypeProduitSarvex::PSX_OV});
}

QString TTableAffSMSTypeOV::TexteGenre(int32_t AGenre)
{
    using G = TypeGenreIndividuMessage;
    return AGenre >= 0 && AGenre <= int32_t(G::GIM_Parent) ? TexteAffichage(G(AGenre)) : QString();
}

bool TTableAffSMSTypeOV::SuppressionSMSTypeDeDestinataireAvecNumero(int32_t AGenreDest, uint32_t ANumero)
{
    // The table may be older than the store, so the template must be found in both.
    if (SMSTypeDeDestinataireAvecNumero(AGenreDest, ANumero) == 0 || !FModeles.SMSTypeExiste(ANumero))
        return false;
    const TypeSMSType modele = FModeles.SMSType(ANumero);
    // Tested before the confirmation, so the user is not asked about a deletion that would be
    // refused.
    if (FModeles.AbsenceRefereSMSType(ANumero)) {
        const QString nom = QStringLiteral("%1 (%2)").arg(
            modele.Libelle, TitreCumulModele(uint32_t(modele._Categorie)));
        FHote.Message(Format(Txt_(u"EcrListeSMSUtiliseAbsences"), {nom}), Txt_(u"EcrListeCourrierSuppressionImpossible"));
        return false;
    }
    if (!FHote.Confirmer(Format(Txt_(u"AffichageSMSTypeConfirmezSuppression"),
                                {modele.Libelle + QStringLiteral(" (") + TexteGenre(AGenreDest) + QStringLiteral(")")})))
        return false;
    if (const TStatut s = FModeles.SupprimerSMSType(ANumero); !s) {
        FHote.Bip();
        FHote.Message(s.Message(), QString());
        return false;
    }
    // The lines are not rebuilt here: the deleted template stays listed until Construire runs
    // again.
    return true;
}

} // namespace orv
