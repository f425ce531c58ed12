/*
 * Changes a control while its handler is held by a local THandlerDetache, whose destructor puts
 * the handler back when the function ends.
 */
#include "controls/saisie/SansEvenement.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"

#include <utility>

namespace orv {

namespace {

// Keeps a handler aside while it lives and puts it back when it goes, also on an exception.
template <class F>
class THandlerDetache
{
public:
    // Leaves an empty handler in the control. FHandler refers to the control's own member, so the
    // control must outlive this object.
    explicit THandlerDetache(F& AHandler) : FHandler(AHandler), FGarde(std::exchange(AHandler, F())) {}
    // Overwrites whatever was assigned to the handler in the meantime.
    ~THandlerDetache() { FHandler = std::move(FGarde); }
    // A copy would put the handler back a second time, at the end of its own life.
    THandlerDetache(const THandlerDetache&) = delete;
    THandlerDetache& operator=(const THandlerDetache&) = delete;

private:
    F& FHandler;
    F FGarde;
};

} // namespace

void CocherRadioSansClic(TSXSkinRadioButton& ABouton, bool ACoche)
{
    THandlerDetache detache(ABouton.OnClick);
    ABouton.SetChecked(ACoche);
}

void CocherCaseSansClic(TSXSkinCheckBox& ACase, bool ACoche)
{
    THandlerDetache detache(ACase.OnClick);
    ACase.SetState(ACoche ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

bool EstCaseCochee(const TSXSkinCheckBox& ACase)
{
    return ACase.State() == TCheckBoxState::cbChecked;
}

void RemplirMemoSansEvenement(TSXSkinMemoScrollBars& AMemo, const QStringList& ALignes)
{
    // One guard covers the clearing and all the added lines; an empty list just leaves the memo
    // cleared.
    THandlerDetache detache(AMemo.OnChange);
    AMemo.Clear();
    for (const QString& ligne : ALignes)
        AMemo.AjouterLigne(ligne);
}

void AffecterTexteMemoSansEvenement(TSXSkinMemoScrollBars& AMemo, const QString& ATexte)
{
    THandlerDetache detache(AMemo.OnChange);
    AMemo.Clear();
    // The text is passed on in one call, without being split at line breaks here.
    AMemo.AjouterLigne(ATexte);
}

} // namespace orv
