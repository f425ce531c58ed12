/*
 * Builds a strip holding one check box and, on a click, passes the box's state to the selection's
 * content before asking for an update, so that the update works with the new state.
 */
#include "screens/planning/plannings/FrameDecoExtraits.h"

#include "screens/planning/plannings/ContenuSelecPlanningGeneral.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <memory>

namespace orv {

namespace {

// The strip's size and the check box's margin, in pixels.
constexpr int LargeurDeco = 200, HauteurDeco = 24, MargeDeco = 3;

} // namespace

TFrameDecoExtraits::TFrameDecoExtraits(QWidget* AParent, bool AQueLesExtraits)
    : TSXDecoSelec(AParent), FCheckBox(FairePossede<TSXSkinCheckBox>(this).release()) // owned by the frame
{
    resize(LargeurDeco, HauteurDeco);
    FCheckBox->setObjectName(QStringLiteral("CheckBoxUniquementExtraites"));
    FCheckBox->SetCaption(Txt_(u"EcrSelecUniquementExtraites"));
    // The margin is taken off both sides, which leaves a box of 194 by 18 pixels in the strip of
    // 200 by 24.
    FCheckBox->setGeometry(MargeDeco, MargeDeco, LargeurDeco - 2 * MargeDeco, HauteurDeco - 2 * MargeDeco);
    // The starting state is set before OnClick is assigned, so it cannot run the click handler
    // during construction.
    FCheckBox->InitialiserChecked(AQueLesExtraits);
    FCheckBox->OnClick = [this](TSXCustomCBRB&) { CheckBoxUniquementExtraitesClick(); };
}

TFrameDecoExtraits::~TFrameDecoExtraits() = default;

void TFrameDecoExtraits::CheckBoxUniquementExtraitesClick()
{
    // With any other kind of content, or none, the cast gives null and only the update below is
    // made.
    if (auto* contenu = dynamic_cast<TContenuSelecPlanningGeneral*>(ContenuSelec()))
        contenu->SetAvecNonExtraits(FCheckBox->Checked());
    MettreAJour(false);
}

} // namespace orv
