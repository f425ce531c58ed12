#pragma once
// The single-workstation edition's base instantiator: the list of open bases asks it for the
// two objects of a base rank (a timetable base in memory for the connected user, and the
// edition's base object over it), and every base it made calls it back when it opens, to make
// the base's local services: every data service of the edition and the external-files service,
// registered under their interfaces in the base's own list, which the client-side wrappers then
// call directly.
//
//   DonnerListeNetBases().DefinirInstanciateurBase(IPtr<IInstanciateurBase>(
//       CreerPartage<TInstanciateurBaseRiredivod>(environnement, &evenements, catalogue)));

#include "app/base/EnvironnementBaseClient.h"
#include "data/base/InstanciateurBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

struct IDefinitionImpressionOV;
class TMulticastEventsManager;

class TInstanciateurBaseRiredivod : public TCustomInstanciateurBase
{
public:
    // AEvenements: the application's events manager, the bases' external one (may be null);
    // ACatalogue: the program's print catalogue, whose common print options each base's settings
    // file keeps (null: the file keeps none).
    TInstanciateurBaseRiredivod(TEnvironnementBaseClient AEnvironnement, TMulticastEventsManager* AEvenements,
                                IPtr<IDefinitionImpressionOV> ACatalogue);
    // Without a catalogue; out of line, so a caller needs no complete catalogue type.
    TInstanciateurBaseRiredivod(TEnvironnementBaseClient AEnvironnement, TMulticastEventsManager* AEvenements);
    ~TInstanciateurBaseRiredivod() override;

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override;
    // The base's local services are made at each opening (its closing empties the list).
    void SurOuvertureBase(TNetBase* ANetBase) override;
    // The course service goes back to its own course editing before the base closes.
    void SurFermetureBase(TNetBase* ANetBase) override;
    IPtr<IListeNetFormatterClass> DonnerListeNetFormatterClass() override;

    // Every data service of the edition over the base, in its list of local services; the
    // course service answers through the program's course editing.
    static void CreerServicesLocaux(TNetBase* ANetBase);

private:
    TEnvironnementBaseClient FEnvironnement;
    TMulticastEventsManager* FEvenements;
    IPtr<IDefinitionImpressionOV> FCatalogue;
};

} // namespace orv
