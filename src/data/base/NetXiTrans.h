#pragma once
// TNetXiTrans: the stored table that turns its changes into article commands and tells the
// in-memory base's publisher before and after each of them.
//
//   operation codes published: 1 before creation, 2 after, 3 before modification, 4 after,
//   5 before deletion, 6 after (on article 0); the argument of an "after" notice is a pair of
//   32-bit integers (0, article number), that of a "before" notice the article record.
//
// A change makes a command only while the base allows it (loaded, neither read nor written, not
// in simulation, the commit mode making commands) and saves its modifications; the publisher is
// told in every case (it keeps silent itself in simulation).

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/NetXi.h"

namespace orv {

class TNetXiTrans : public TNetXi
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiTrans, TNetXi)
    using TNetXi::TNetXi;

    // Applies a received article command; an exception of the run-time family becomes the
    // returned error.
    [[nodiscard]] IPtr<IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override;
    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override;
    void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;
    void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) override;
};

} // namespace orv
