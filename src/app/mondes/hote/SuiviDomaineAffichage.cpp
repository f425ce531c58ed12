/*
 * Keeps one subscription in step with the stored handler: setting, replacing or clearing it goes
 * through the same guarded switch.
 */
#include "app/mondes/hote/SuiviDomaineAffichage.h"

#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"


namespace orv {

TSuiviDomaineAffichage::~TSuiviDomaineAffichage()
{
    // The subscription holds this object's address, so it must end first.
    Abonner(false);
}

void TSuiviDomaineAffichage::Definir(std::function<void()> AGestionnaire)
{
    FGestionnaire = std::move(AGestionnaire);
    Abonner(bool(FGestionnaire));
}

void TSuiviDomaineAffichage::Abonner(bool AAbonner)
{
    TPublisherBaseXi* p = FBase.Publisher();
    // Replacing one handler by another keeps the existing subscription. Without a publisher
    // FAbonne is left unchanged, so a later call tries again.
    if (!p || FAbonne == AAbonner)
        return;
    p->AbonnerOuDesabonner(AAbonner,
                           TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                             QStringLiteral("DomaineAffichage")),
                           TypeCallbackNotification::De<&TSuiviDomaineAffichage::SurParametre>(this));
    FAbonne = AAbonner;
}

void TSuiviDomaineAffichage::SurParametre(TPublisher*, const QStringList&, void*)
{
    if (FGestionnaire) {
        // A copy: the handler may refill a screen that hands a new one.
        const std::function<void()> gestionnaire = FGestionnaire;
        gestionnaire();
    }
}

} // namespace orv
