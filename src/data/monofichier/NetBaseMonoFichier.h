#pragma once
// TNetBaseMonoFichier: the transactional base kept in one file. Everything goes to its parameters
// file: the parameter blocks' data item, every stored table, and the committed commands, appended
// behind them.
//
//   class TNetBaseLycee : public TNetBaseMonoFichier
//   {
//       void CreerNetDonnees() override
//       {
//           TNetBaseMonoFichier::CreerNetDonnees();
//           AjouterNetXiMF(&FabriqueNetXi<TNetSalle>, MetaClasseDe<TXiSalle>(), 0, 0, 0, 8, "SALLE");
//       }
//   };

#include "data/base/NetBaseTrans.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TNetDonneeParametresBase;

class TNetBaseMonoFichier : public TNetBaseTrans
{
public:
    TNetBaseMonoFichier(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                        TypeClasseFormatterFichier AFormatterClass,
                        const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                        TMulticastEventsManager* AGestionnaireEvenementsExterne,
                        TFabriqueNetFichierParametres ANetFichierParametresClass = nullptr,
                        TFabriqueSessionDeTravail ASessionDeTravailClass = nullptr);

    // The suffix of the base's file.
    QString GetSuffixe() const;
    // The parameter blocks' data item, in the base's file.
    TNetDonneeParametresBase* DeclarerNetDonneeParametresBase(Possede<TNetDonneeParametresBase> ANetDonnee);
    // A stored table in the base's file (see TNetBase::AjouterNetXi).
    TNetXi* AjouterNetXiMF(TFabriqueNetXi AClasseNetXi, TClasse AClasseTableXi, uint32_t ANoSousRelease,
                           uint32_t ANoRelease, uint32_t ANoSousVersion, uint32_t ANoVersion, const QString& ANomNetXi);
    // Also takes the other base's suffix for its file.
    void ReprendreInfosNetBase(TNetBase* ANetBase) override;
};

// The maker of a stored table of class T (constructor of TNetXi's arguments), for AjouterNetXiMF.
template <class T>
Possede<TNetXi> FabriqueNetXi(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease,
                              uint32_t ANoSousVersion, uint32_t ANoVersion, const QString& ANom,
                              TXiClientServeur_* AXi, TBaseXi* ABaseXi)
{
    return Possede<TNetXi>(
        Creer<T>(ANetBase, ANoSousRelease, ANoRelease, ANoSousVersion, ANoVersion, ANom, AXi, ABaseXi));
}

} // namespace orv
