#pragma once
// How groupings are named: code and name (at least one, each with its sort button), and with or
// without the chevrons around the grouping (not offered in the course sheet).
//
// Threads: the user-interface thread only.

#include "screens/planning/config/FrameChoixChamps.h"

namespace orv {

class TFrameChoixChampsAffichageGroupes : public TFrameChoixChamps
{
public:
    TFrameChoixChampsAffichageGroupes(QWidget* AOwner, IParametresAffichagePlanning& AParametres, TypeGenreAffichage AGenre);

    TSXSkinCheckBox* CaseCode() const { return FCases[0].Case; }
    TSXSkinCheckBox* CaseNom() const { return FCases[1].Case; }
    TSXSkinRadioButton* RadioSansChevrons() const { return FRbSansChevrons; }
    TSXSkinRadioButton* RadioAvecChevrons() const { return FRbAvecChevrons; }

protected:
    void ChargerSpecifique(const TypeParametresAffichage& AChamps) override;
    void AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const override;

private:
    TSXSkinRadioButton* FRbSansChevrons = nullptr;
    TSXSkinRadioButton* FRbAvecChevrons = nullptr;
};

} // namespace orv
