#pragma once
// TSectionOptionsImpression: the print section of the user's settings file, the last one. It
// holds one type-length-value tree; its sub-tree "PropsImpression" holds "PropsImpressionCommunes",
// which the print options every dialog shares read and write. Whatever else the tree holds is
// kept as read and written back, so that nothing another program version wrote there is lost.
//
//   net.SectionsParametres().Enregistrer(TypeSectionExterne::ParametresImpression,
//       std::make_shared<TSectionOptionsImpression>(catalogue->OptionsImpressionCommunOV()));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "users/fichierparametres/SectionsExternesParametres.h"

#include <memory>

namespace orv {

class TOptionsImpressionCommunOV;
class TProprietes;

class TSectionOptionsImpression final : public ISectionParametresUtilisateur
{
public:
    // AOptions outlives the section.
    explicit TSectionOptionsImpression(TOptionsImpressionCommunOV& AOptions);
    ~TSectionOptionsImpression() override;

    void Reinitialiser() override;
    void Ecrire(IFormatter* AFormatter) override;
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion) override;
    // Files before 5.0.99 held four trees of settings no dialog reads any more: nothing is read.
    bool LireAncien(TStream* AStream, const TypeVersionParametres& AVersion) override;

private:
    bool LireArbre(TStream* AStream);

    TOptionsImpressionCommunOV& FOptions;
    Possede<TProprietes> FArbre;
};

} // namespace orv
