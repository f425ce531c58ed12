// Start-up of the head-count and course-week rules: explicit, in dependency order, once.

#include "business/effectifs/Module.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "business/relations/Module.h"

namespace orv {

namespace {

// Holds no state: the base concerned comes with each notice.
struct TSuiviOuvertureFermeture
{
    void SurBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
    {
        TCacheEffectifCalcule::SurOuvertureFermetureBase(ABase, AOperation);
    }
};

} // namespace

void InitialiserModule_business_effectifs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_relations();
    static TSuiviOuvertureFermeture suivi;
    DonnerEvenementOuvertureFermetureBase().Add(TNotifOpenCloseBaseXi::De<&TSuiviOuvertureFermeture::SurBase>(&suivi));
}

} // namespace orv
