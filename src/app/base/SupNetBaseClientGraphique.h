#pragma once
// TSupNetBaseClientGraphique: the graphical client's layer of the base object. The base object
// of rank 0 owns the table notifications of the client (TNotifiableOV_ClientsGraphiques): made
// before the first reading, their subscriptions withdrawn before every later one, and taken
// again once a base of the program's version (version and sub-version) was read, or once a read
// base was converted (not while a base is created). Without the client's layers in the
// environment (ActionsClients), there is nothing to tell and no notifiable is made.
//
// Besides, each transaction carries the connected user's visibility records, put back as they
// were when it is rolled back (TSupInfosTransactionSupplementaireClient); once the data of a
// base is read the base gets its verifier; after the user's settings are read, the colour sets
// they name are given to the skin (skin data 1 for the boxes, 3 for the course sheet). What the
// screens do at the opening and the closing are the environment's hooks.

#include "app/base/NetBaseClientServeurOV.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TNotifiableOV_ClientsGraphiques;
class TVerificateurBase;

class TSupNetBaseClientGraphique : public TNetBaseClientServeurOV
{
public:
    // Made out of line: the members it owns are only declared here.
    TSupNetBaseClientGraphique(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                               TypeClasseFormatterFichier AFormatterClass,
                               const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                               TMulticastEventsManager* AGestionnaireEvenementsExterne,
                               TFabriqueSessionDeTravail ASessionDeTravailClass = nullptr);
    ~TSupNetBaseClientGraphique() override;
    void AfterConstruction() override;

    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override;
    void OuvrirBase() override;
    void FermerBase() override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementUtilisateur() override;

    [[nodiscard]] IPtr<IErreur> FaireAvantChargementBase() override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                            IProgression* AProgression) override;

    TNotifiableOV_ClientsGraphiques* Notifiable() const { return FNotifiable.get(); }
    // Made once the data of a base is read; none before, or without a maker in the environment.
    TVerificateurBase* Verificateur() const { return FVerificateur.get(); }

private:
    void SurEvenementNetBaseClient(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    // The colour set named by the settings' entry to that skin data, when the skin has it.
    void AppliquerJeuCouleurs(const QString& AEntree, int32_t ASkinData);

    // Same version and sub-version as the program writes.
    bool VersionDuProgramme(const TypeVersion& AVersionLue);

    Possede<TNotifiableOV_ClientsGraphiques> FNotifiable;
    Possede<TVerificateurBase> FVerificateur;
};

} // namespace orv
