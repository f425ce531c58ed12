#pragma once
// The print settings that belong to no single print dialog. The engine's version holds the
// default folders of PDF and iCalendar files and whether mail merges print labels; the
// program's version holds the e-mail settings shared by every e-mailed printout and the
// page-count alert before large printer jobs, and reads and writes only those. The user's
// settings keep the program's version under "PropsImpressionCommunes" of "PropsImpression".
//
//   TOptionsImpressionCommunOV communes;
//   LireOptionsImpressionCommunes(propsImpression, communes);

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TOptionsImpressionCommun
{
public:
    TOptionsImpressionCommun();
    virtual ~TOptionsImpressionCommun() = default;
    TOptionsImpressionCommun(const TOptionsImpressionCommun&) = delete;
    TOptionsImpressionCommun& operator=(const TOptionsImpressionCommun&) = delete;

    QString RepertoirePDF;
    bool PublipostageAvecEtiquettes = false;
    QString RepertoireICAL;

    // "RepertoirePDF", "RepertoireICAL", "PublipostageAvecEtiquettes" at the top of the tree.
    virtual void LireOptions(const TProprietes& AProps);
    virtual void EcrireOptions(TProprietes& AProps) const;
};

class TOptionsImpressionCommunOV : public TOptionsImpressionCommun
{
public:
    TOptionsImpressionCommunOV();

    // The e-mail settings as the tree under "OptionsEmail" holds them: kept and written back
    // unchanged, for the mail layer to read.
    const TProprietes& OptionsEmail() const { return *FOptionsEmail; }
    TProprietes& OptionsEmail() { return *FOptionsEmail; }
    bool DeclencherAlerteImpression = false;
    int32_t LimiteAlerteImpression = 100;

    // The sub-trees "OptionsEmail" and "AlerteImpression" ("Declencher", "Limite") only: the
    // folders and the label setting keep their defaults.
    void LireOptions(const TProprietes& AProps) override;
    void EcrireOptions(TProprietes& AProps) const override;

private:
    Possede<TProprietes> FOptionsEmail;
};

// The common options of the user's settings tree "PropsImpression": read from its sub-tree
// "PropsImpressionCommunes" when there is one, written into it (made when absent).
void LireOptionsImpressionCommunes(const TProprietes& APropsImpression, TOptionsImpressionCommun& AOptions);
void EcrireOptionsImpressionCommunes(TProprietes& APropsImpression, const TOptionsImpressionCommun& AOptions);

} // namespace orv
