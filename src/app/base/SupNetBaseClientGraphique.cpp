/*
 * Extends the client's base object with what the graphical program needs: a verifier, a visibility
 * copy in its transactions, skin colours and the notifier that follows the base. The overrides
 * call the inherited step and add their own work before or after it. The hooks of Environnement()
 * are optional and are tested before use. Around a loading, the notifier's subscriptions are cut
 * beforehand and restored by one of two later steps, depending on the version read.
 */
#include "app/base/SupNetBaseClientGraphique.h"

#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/SupInfosTransactionSupplementaireClient.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/verification/VerificateurBase.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TSupNetBaseClientGraphique::TSupNetBaseClientGraphique(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                                       TypeClasseFormatterFichier AFormatterClass,
                                                       const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                                                       TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                                       TFabriqueSessionDeTravail ASessionDeTravailClass)
    : TNetBaseClientServeurOV(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                              AGestionnaireEvenementsExterne, ASessionDeTravailClass)
{
}

TSupNetBaseClientGraphique::~TSupNetBaseClientGraphique() = default;

void TSupNetBaseClientGraphique::AfterConstruction()
{
    TNetBaseClientServeurOV::AfterConstruction();
    GestionnaireEvenements()->Event<TEvenementNetBase>().Add(
        TEvenementNetBase::De<&TSupNetBaseClientGraphique::SurEvenementNetBaseClient>(this));
}

void TSupNetBaseClientGraphique::SurEvenementNetBaseClient(TNetBase*, TypeEvenementNetBase AEvenement)
{
    if (AEvenement != TypeEvenementNetBase::evt_FinLectureDonnees || !BaseXiOV())
        return;
    // The previous verifier goes first, so none from an earlier reading remains when no factory is
    // set.
    FVerificateur.reset();
    if (Environnement().CreerVerificateur)
        FVerificateur = Environnement().CreerVerificateur(*BaseXiOV());
}

IPtr<ITransactionBase> TSupNetBaseClientGraphique::CreerTransaction(bool APourSimulation)
{
    IPtr<ITransactionBase> transaction = TNetBaseClientServeurOV::CreerTransaction(APourSimulation);
    // The copy is taken as the transaction is created, which makes it the state a rollback returns
    // to. Simulations get one too; without a visibility set nothing is added.
    if (transaction && Visibilites()) {
        std::vector<Possede<TInfosTransactionSupplementaire>> infos;
        infos.push_back(FairePossede<TSupInfosTransactionSupplementaireClient>(*Visibilites()));
        transaction->AddInfos(std::move(infos));
    }
    return transaction;
}

void TSupNetBaseClientGraphique::OuvrirBase()
{
    TNetBaseClientServeurOV::OuvrirBase();
    if (Environnement().ApresOuverture)
        Environnement().ApresOuverture();
}

void TSupNetBaseClientGraphique::FermerBase()
{
    // The hook runs while the base is still open, and the verifier, made over the base's data, is
    // released before the inherited close.
    if (Environnement().AvantFermeture)
        Environnement().AvantFermeture();
    FVerificateur.reset();
    TNetBaseClientServeurOV::FermerBase();
}

void TSupNetBaseClientGraphique::AppliquerJeuCouleurs(const QString& AEntree, int32_t ASkinData)
{
    // The user's parameters are not checked here; FaireApresChargementUtilisateur does it before
    // calling. An empty name means no choice was stored, and the skin keeps its colours.
    const QString nom = ParametresUtilisateur()->ChoixCouleurSkin.Get(AEntree, QString());
    if (nom.isEmpty())
        return;
    // When set, this hook replaces the skin service entirely; its result is ignored.
    if (Environnement().AppliquerJeuCouleurs) {
        (void)Environnement().AppliquerJeuCouleurs(ASkinData, nom);
        return;
    }
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    TJeuxCouleurs jeu;
    if (!skin || !skin->ChercherJeuxCouleurs(nom, jeu))
        return;
    if (TSXbsSkinData* donnees = skin->GetSkinData(ASkinData))
        donnees->SetSkinJeuxCouleurs(jeu);
}

IPtr<IErreur> TSupNetBaseClientGraphique::FaireApresChargementUtilisateur()
{
    IPtr<IErreur> erreur = TNetBaseClientServeurOV::FaireApresChargementUtilisateur();
    // The inherited error is returned unchanged on both paths and does not prevent the colours
    // from being applied.
    if (!ParametresUtilisateur() || !EstBasePrincipale())
        return erreur;
    AppliquerJeuCouleurs(QStringLiteral("Boite"), 1);
    AppliquerJeuCouleurs(QStringLiteral("FicheCours"), 3);
    if (Environnement().ApresParametresUtilisateur)
        Environnement().ApresParametresUtilisateur(*ParametresUtilisateur());
    return erreur;
}

// Decides which step restores the subscriptions: FaireApresChargementBase when true,
// TerminerChargement when false.
bool TSupNetBaseClientGraphique::VersionDuProgramme(const TypeVersion& AVersionLue)
{
    return AVersionLue.Egale(GetVersionEcriture(), 2);
}

IPtr<IErreur> TSupNetBaseClientGraphique::FaireAvantChargementBase()
{
    // Only the base of rank 0 has a notifier. The first loading creates it, if client actions are
    // available; later loadings keep it and cut its subscriptions. Its state callback captures
    // this, so the notifier must not outlive this object.
    if (RangBase() == 0) {
        if (FNotifiable)
            FNotifiable->GererAbonnements(false);
        else if (Environnement().ActionsClients && BaseXiOV())
            FNotifiable = FairePossede<TNotifiableOV_ClientsGraphiques>(*BaseXiOV(), *Environnement().ActionsClients,
                                                                        [this] { return GetEtatsBase(); });
    }
    return TNetBaseClientServeurOV::FaireAvantChargementBase();
}

IPtr<IErreur> TSupNetBaseClientGraphique::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TNetBaseClientServeurOV::FaireApresChargementBase(AProgression);
    // Restored after the inherited processing, so that on a reload this still runs with the
    // subscriptions cut.
    if (RangBase() == 0 && FNotifiable && VersionDuProgramme(GetVersionLue()))
        FNotifiable->GererAbonnements(true);
    return erreur;
}

bool TSupNetBaseClientGraphique::TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                                                    IProgression* AProgression)
{
    // The inherited step comes first, so the test below sees the state it leaves; a base still
    // being created is not followed.
    const bool r = TNetBaseClientServeurOV::TerminerChargement(AVersionLue, AOptions, AProgression);
    // A base converted while it was read is followed from now on.
    if (FNotifiable && !EtatActif(TypeEtatBase::ebEnCreation) && !VersionDuProgramme(AVersionLue))
        FNotifiable->GererAbonnements(true);
    return r;
}

} // namespace orv
