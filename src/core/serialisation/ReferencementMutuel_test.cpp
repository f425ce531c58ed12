#include "core/serialisation/ReferencementMutuel.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

const TGUID GuidA = TGUID::Parse("{11111111-0000-0000-0000-000000000001}");
const TGUID GuidB = TGUID::Parse("{22222222-0000-0000-0000-000000000002}");

class TCote : public TObjetInterfacable
{
};

} // namespace

TEST(TReferencementMutuelDInterfaces, DeuxCotesSansCycle)
{
    Possede<TCote> a(Creer<TCote>());
    Possede<TCote> b(Creer<TCote>());
    IPtr<TReferencementMutuelDInterfaces> hub = CreerPartage<TReferencementMutuelDInterfaces>();
    TReferencementMutuelDInterfaces* vueHub = hub.get();
    IPtr<ILienInterfaces> lienA = hub->GetLien(GuidA);
    lienA->SetSource(static_cast<IInterface*>(a.get()));
    IPtr<ILienInterfaces> lienB = hub->GetLien(GuidB);
    lienB->SetSource(static_cast<IInterface*>(b.get()));
    EXPECT_EQ(a->CompteurReferences(), 0) << "sources are not counted";

    IPtr<IInterface> vu;
    lienA->GetInterfaceLiee(GuidB, vu);
    EXPECT_EQ(vu.get(), static_cast<IInterface*>(b.get()));
    vu = nullptr;
    EXPECT_EQ(hub->GetNombreLiens(), 2);

    // A GUID nobody registered: a link made for the occasion, gone with its reference.
    lienA->GetInterfaceLiee(TGUID::Parse("{33333333-0000-0000-0000-000000000003}"), vu);
    EXPECT_FALSE(vu);
    EXPECT_EQ(hub->GetNombreLiens(), 2);

    hub = nullptr; // the links hold the hub
    lienB = nullptr;
    EXPECT_EQ(vueHub->GetNombreLiens(), 1) << "releasing one of two keeps the hub";
    lienA = nullptr; // the last link frees the hub (checked by the sanitizer builds)
}
