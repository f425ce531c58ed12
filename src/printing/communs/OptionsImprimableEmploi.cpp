/*
 * Adds the timetable print's own options to those of the grid print and carries them to and from a
 * property set. LireProps and EcrireProps mirror each other: both let the base class act first,
 * then handle the same nine keys. Two small queries derive their answer from the options as they
 * stand, without changing them.
 */
#include "printing/communs/OptionsImprimableEmploi.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

TOptionsImprimableEmploi::TOptionsImprimableEmploi(const TParametresBaseGrilleImp& ABase)
    : TOptionsImprimableGrilleOV(ABase)
{
}

// Asking for the summary isn't enough: it is left out of the layout with one line per week and
// when the CFA activation is off. The stored option keeps its value, so the summary comes back
// once the other conditions hold again.
bool TOptionsImprimableEmploi::AvecRecapitulatifCCCAPourProfRequisEtValide() const
{
    return AvecRecapitulatifCCCAPourProf && GrilleAImprimer != TypeGrilleImprimer::impUneLigneParSemaine
        && ActivationCFA();
}

bool TOptionsImprimableEmploi::HorairesSurUneSemaine() const
{
    return GrilleAImprimer == TypeGrilleImprimer::impUneLigneParSemaine;
}

// An option added here needs the same key in EcrireProps, or it won't survive being saved and read
// back.
void TOptionsImprimableEmploi::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableGrilleOV::LireProps(AProps);
    // The last argument is the upper bound given for the ordinal; a layout added to the enum after
    // impUneGrilleParMois would need it raised.
    LireOrdinalImp(AProps, QStringLiteral("GrilleAImprimer"), GrilleAImprimer, TypeGrilleImprimer::impUneGrilleParMois);
    LireOptionImp(AProps, QStringLiteral("PeriodesCalendrierEnBasPage"), AvecPeriodesCalendrierEnBasPage);
    LireOptionImp(AProps, QStringLiteral("RecapitulatifCCCAPourProf"), AvecRecapitulatifCCCAPourProf);
    LireOptionImp(AProps, QStringLiteral("CumulDebutAnneePourProf"), AvecCumulDebutAnneePourProf);
    LireOptionImp(AProps, QStringLiteral("CompositionRegroupements"), AvecCompositionRegroupements);
    LireOptionImp(AProps, QStringLiteral("GenererEmploisModifies"), GenererEmploisModifies);
    LireOptionImp(AProps, QStringLiteral("OrdonnerParDomaine"), OrdonnerParDomaine);
    LireOptionImp(AProps, QStringLiteral("OrdonnerParMois"), OrdonnerParMois);
    LireOptionImp(AProps, QStringLiteral("IgnorerCalendrierVide"), IgnorerCalendrierVide);
}

// The key texts are what ties saved properties to the fields, and several differ from the field
// name, such as PeriodesCalendrierEnBasPage without its Avec. A field can be renamed freely, but
// changing a key cuts off the values already saved under it.
void TOptionsImprimableEmploi::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableGrilleOV::EcrireProps(AProps);
    EcrireOrdinalImp(AProps, QStringLiteral("GrilleAImprimer"), GrilleAImprimer);
    EcrireOptionImp(AProps, QStringLiteral("PeriodesCalendrierEnBasPage"), AvecPeriodesCalendrierEnBasPage);
    EcrireOptionImp(AProps, QStringLiteral("RecapitulatifCCCAPourProf"), AvecRecapitulatifCCCAPourProf);
    EcrireOptionImp(AProps, QStringLiteral("CumulDebutAnneePourProf"), AvecCumulDebutAnneePourProf);
    EcrireOptionImp(AProps, QStringLiteral("CompositionRegroupements"), AvecCompositionRegroupements);
    EcrireOptionImp(AProps, QStringLiteral("GenererEmploisModifies"), GenererEmploisModifies);
    EcrireOptionImp(AProps, QStringLiteral("OrdonnerParDomaine"), OrdonnerParDomaine);
    EcrireOptionImp(AProps, QStringLiteral("OrdonnerParMois"), OrdonnerParMois);
    EcrireOptionImp(AProps, QStringLiteral("IgnorerCalendrierVide"), IgnorerCalendrierVide);
}

} // namespace orv
