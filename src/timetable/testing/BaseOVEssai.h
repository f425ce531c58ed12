#pragma once
// Test helpers of the timetable base: an instantiator that the list of open bases asks for the
// pair of a rank, making a TBaseXiOV over a connected user the test sets, beside a database
// object that only answers what the list asks.
//
//   test::TGlobalesBaseOVEssai globales;                  // GlobalesEssai.h
//   auto instanciateur = CreerPartage<test::TInstanciateurBaseOVEssai>();
//   DonnerListeNetBases().GetNetBase(0, instanciateur.get());
//   TBaseXiOV* b = instanciateur->Base(0);

#include "data/basexi/ListeNetBases.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <QHash>

namespace orv::test {

class TNetBaseOVFactice : public INetBase
{
public:
    void SetBaseXi(TBaseXi* ABaseXi) override { BaseXi = ABaseXi; }
    bool GetEstChargee() const override { return false; }
    bool GetEstModifiee() const override { return false; }
    QString NomFichier() const override { return QString(); }

    TBaseXi* BaseXi = nullptr;
};

class TInstanciateurBaseOVEssai : public TObjetInterfacable, public virtual IInstanciateurBase
{
public:
    TInstanciateurBaseOVEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurBase)

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        Possede<TBaseXiOV> base = TBaseXi::CreerBase<TBaseXiOV>(ARang, ConnectesParRang.value(ARang, Connecte).get());
        FBases.insert(ARang, base.get());
        ABaseXi = std::move(base);
        ANetBase = FairePossede<TNetBaseOVFactice>();
    }
    INetBase* GetNetBasePubliee() override { return nullptr; }
    void SetNetBasePubliee(INetBase*) override {}

    // The last base made for that rank (it may have been freed since).
    TBaseXiOV* Base(uint32_t ARang) const { return FBases.value(ARang); }

    IPtr<TUtilisateurConnecteFactice> Connecte{CreerPartage<TUtilisateurConnecteFactice>()};
    // A rank's own connected user, for the bases made after it is set; Connecte otherwise.
    QHash<uint32_t, IPtr<TUtilisateurConnecteFactice>> ConnectesParRang;

private:
    QHash<uint32_t, TBaseXiOV*> FBases;
};

} // namespace orv::test
