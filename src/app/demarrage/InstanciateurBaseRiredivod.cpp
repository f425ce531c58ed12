#include "app/demarrage/InstanciateurBaseRiredivod.h"

#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/ProxiesServicesLocauxOV.h"
#include "app/base/SupNetBaseRiredivod.h"
#include "app/demarrage/SessionDeTravailRiredivod.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/base/ServiceOV.h"
#include "services/calendrier/ServicesCalendrierOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "services/cursus/ServicesCursusOV.h"
#include "services/liaisons/LiaisonsServices.h"
#include "services/messages/ServicesMessagesOV.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/personnes/ServicesPersonnesOV.h"
#include "services/programmes/CreationServicesProgrammes.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/reservations/ContexteDemandeReservation.h"
#include "services/reservations/ServicesReservationsOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "timetable/base/BaseXiOV.h"

#include <QSet>

namespace orv {

namespace {

// The interfaces the resource services register (CreerServicesRessources makes them together,
// the resource service first).
const QSet<QString>& InterfacesRessources()
{
    static const QSet<QString> interfaces = {
        QStringLiteral("IServiceRessource"), QStringLiteral("IServicePartition"), QStringLiteral("IServiceSalle"),
        QStringLiteral("IServiceSite"),      QStringLiteral("IServiceProfesseur"), QStringLiteral("IServiceClasse"),
        QStringLiteral("IServiceGroupe"),    QStringLiteral("IServiceTD"),         QStringLiteral("IServiceOption"),
        QStringLiteral("IServiceStatutProfesseur")};
    return interfaces;
}

} // namespace

TInstanciateurBaseRiredivod::TInstanciateurBaseRiredivod(TEnvironnementBaseClient AEnvironnement,
                                                         TMulticastEventsManager* AEvenements)
    : FEnvironnement(std::move(AEnvironnement)), FEvenements(AEvenements)
{
}

void TInstanciateurBaseRiredivod::Instancier(uint32_t ARang, std::unique_ptr<TBaseXi>& ABaseXi,
                                             std::unique_ptr<INetBase>& ANetBase)
{
    IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
    std::unique_ptr<TBaseXiOV> base = TBaseXi::CreerBase<TBaseXiOV>(ARang, connecte.get());
    std::unique_ptr<TSupNetBaseRiredivod> net = Creer<TSupNetBaseRiredivod>(
        ARang, base.get(), TypeEtatsBase(0), nullptr, IPtr<IPersonnalisationNetBase>(this), FEvenements,
        &CreerSessionDeTravailRiredivod);
    net->AffecterListeNetFormatterClass(DonnerListeNetFormatterClass());
    net->SetEnvironnement(FEnvironnement);
    ABaseXi = std::move(base);
    ANetBase = std::move(net);
}

void TInstanciateurBaseRiredivod::SurOuvertureBase(TNetBase* ANetBase)
{
    TCustomInstanciateurBase::SurOuvertureBase(ANetBase);
    CreerServicesLocaux(ANetBase);
}

IPtr<IListeNetFormatterClass> TInstanciateurBaseRiredivod::DonnerListeNetFormatterClass()
{
    return IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>());
}

void TInstanciateurBaseRiredivod::CreerServicesLocaux(TNetBase* ANetBase)
{
    TBaseXi* base = ANetBase->BaseXi();
    std::vector<TypeLigneServiceLocal> lignes;
    for (const TypeLigneServiceLocal& ligne : LignesServicesLocauxOV())
        if (!InterfacesRessources().contains(ligne.Interface))
            lignes.push_back(ligne);
    std::unique_ptr<TProxiesServicesLocauxOV> liste = TProxiesServicesLocauxOV::Creer(ANetBase, base, lignes);
    CreerServicesRessources(liste.get(), ANetBase, base);
    CreerServicesReferentiel(liste.get(), ANetBase, base);
    CreerServicesPersonnes(liste.get(), ANetBase, base);
    CreerServicesMessages(liste.get(), base);
    CreerServicesCursus(liste.get(), ANetBase, base);
    CreerServicesProgrammes(liste.get(), ANetBase, base);
    CreerServicesCalendrier(liste.get(), ANetBase, base);
    CreerServicesCopiesUtilisateurs(liste.get(), ANetBase, base);
    // The booking requests drive the course service, made with the list's rows above.
    CreerServicesReservations(liste.get(), ANetBase, base);
    // The services whose libraries give no creator of their own; each registers itself.
    (void)CreerPartage<TServiceTypologieCours>(liste.get(), ANetBase, base);
    (void)CreerPartage<TServiceAbsenceEleve>(liste.get(), ANetBase, base);
    // Once every service exists, the course-side services' proxies describe their operations
    // and bind their article numbers to this base's tables.
    if (auto* ov = dynamic_cast<TBaseXiOV*>(base))
        (void)LierServicesDonnees(*liste, *ov);
    ANetBase->SetProxiesServicesLocaux(std::move(liste));
}

} // namespace orv
