#pragma once
// The skinned tab strip without pages: the program's tab look in the skin's colours (SXMode),
// the skin's "tab" record giving its font and text colours.

#include "controls/boutons/ControleSkinPack.h"
#include "controls/mobilier/BarreOngletsSkin.h"

namespace orv {

class TSXbsSkinTabControl : public TControleSkinPack<TBarreOngletsSkin>
{
public:
    explicit TSXbsSkinTabControl(QWidget* AParent = nullptr);

    int32_t CouleurFond() const { return Couleurs().AvecSkin ? Couleurs().Fond : CouleurVersFaceBouton(); }

protected:
    void ChangeSkinData() override;

private:
    static int32_t CouleurVersFaceBouton();
    void InitialiserSkin(TSXbsSkinData* ASkinData);
};

} // namespace orv
