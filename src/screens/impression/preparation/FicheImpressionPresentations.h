#pragma once
// TFicheImpressionPresentations: a prepared print dialog on the list panel that offers several
// presentations. The panel fills the client zone and its data-choice strip holds the group where
// the presentation is chosen; the settings keep the chosen presentation under a key of their own
// and each presentation's options in a sub-tree of its own, so that a switch keeps both.
//
//   PoserPanneau(LargeurFiche - 20, HauteurChoixImpression);      // QRVCLImprimante1, GBChoixImpression
//   const int32_t lu = PresentationReglee(CleChoix, 0, {CleA, CleB});
//   TProprietes* arbre = SousArbreReglages(lu == 0 ? CleA : CleB);
//
// Threads: the user-interface thread only.

#include "screens/impression/preparation/FicheImpressionPreparee.h"

#include <cstdint>
#include <initializer_list>

class QString;

namespace orv {

class TProprietes;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;

class TFicheImpressionPresentations : public TFicheImpressionPreparee
{
public:
    using TFicheImpressionPreparee::TFicheImpressionPreparee;

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    // The choice of the presentation, ALargeur x AHauteur as PoserPanneau made it.
    TSXSkinGroupBox* GBChoixImpression = nullptr;

protected:
    // The panel laid over the client zone, and the choice group, not yet placed on the panel.
    void PoserPanneau(int ALargeurChoix, int AHauteurChoix);
    // The settings' sub-tree ACle, made empty when missing; null without settings.
    TProprietes* SousArbreReglages(const QString& ACle) const;
    // The presentation the settings name under ACle, AType written there first when absent, and
    // the sub-trees ASousArbres made when missing; AType without settings.
    int32_t PresentationReglee(const QString& ACle, int32_t AType, std::initializer_list<QString> ASousArbres);
};

} // namespace orv
