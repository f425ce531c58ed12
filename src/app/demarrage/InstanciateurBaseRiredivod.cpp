#include "app/demarrage/InstanciateurBaseRiredivod.h"

#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/ProxiesServicesLocauxOV.h"
#include "app/base/SupNetBaseRiredivod.h"
#include "app/demarrage/CouleursUtilisateurDemarrage.h"
#include "app/demarrage/EditionCoursDemarrage.h"
#include "app/demarrage/SessionDeTravailRiredivod.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "app/mondes/grille/SectionsParametresGrille.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/skin/IGestionSkin.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/fichierexterne/ConfigurationFichierExterne.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/listes/SectionOptionsImpression.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/suitedrapeaux/SuiteDrapeauxExtraction.h"
#include "services/liaisons/LiaisonsServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SectionsExternesParametres.h"

namespace orv {

TInstanciateurBaseRiredivod::TInstanciateurBaseRiredivod(TEnvironnementBaseClient AEnvironnement,
                                                         TMulticastEventsManager* AEvenements)
    : TInstanciateurBaseRiredivod(std::move(AEnvironnement), AEvenements, nullptr)
{
}

TInstanciateurBaseRiredivod::TInstanciateurBaseRiredivod(TEnvironnementBaseClient AEnvironnement,
                                                         TMulticastEventsManager* AEvenements,
                                                         IPtr<IDefinitionImpressionOV> ACatalogue)
    : FEnvironnement(std::move(AEnvironnement)), FEvenements(AEvenements), FCatalogue(std::move(ACatalogue))
{
    // Once a base's user settings are read, the work groups take the colour sets they name, before
    // what the program hooked there.
    FEnvironnement.ApresParametresUtilisateur = [precedent = std::move(FEnvironnement.ApresParametresUtilisateur)](
                                                    TParametresUtilisateur& AParametres) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        AppliquerCouleursGroupesDeTravail(AParametres.ChoixCouleurSkin, DonnerGestionSkin().get(),
                                          moteur ? moteur->GetGroupesDeTravail() : nullptr);
        if (precedent)
            precedent(AParametres);
    };
}

TInstanciateurBaseRiredivod::~TInstanciateurBaseRiredivod() = default;

void TInstanciateurBaseRiredivod::Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi,
                                             Possede<INetBase>& ANetBase)
{
    IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
    Possede<TBaseXiOV> base = TBaseXi::CreerBase<TBaseXiOV>(ARang, connecte.get());
    Possede<TSupNetBaseRiredivod> net = Creer<TSupNetBaseRiredivod>(
        ARang, base.get(), TypeEtatsBase(0), nullptr, IPtr<IPersonnalisationNetBase>(this), FEvenements,
        &CreerSessionDeTravailRiredivod);
    net->AffecterListeNetFormatterClass(DonnerListeNetFormatterClass());
    // The base's external files (letters, attached documents, print templates) lie in the folder
    // named like the base file, beside it; the configuration follows the base's name.
    base->XiFichierExterne()->SetInstanciateurConfiguration(
        CreerPartage<TInstanciateurConfigurationFichierExterneOV>(base.get()));
    net->SetEnvironnement(FEnvironnement);
    net->DefinirSourcesChoixCouleurSkin(&SourcesChoixCouleurSkinProgramme());
    // The planning display fields live in the user's settings file of each base; the course
    // grids' block source reads them there (InfosAfficheesPlanning).
    net->SectionsParametres().Enregistrer(TypeSectionExterne::ChoixPlanning,
                                          CreerSectionInfosAfficheesPlanning());
    // The list-column catalogue lives in the user's settings file of each base: the defaults
    // for the connection's access mode, the user's arrangement once the file is read. Family
    // columns of the service lists are stored by the family's Ident.
    TContexteCatalogueColonnes colonnes;
    colonnes.Acces = [] { return AccesUtilisateurCourant(); };
    colonnes.IdentFamille = [b = base.get()](uint32_t ANumero) -> uint32_t {
        TypeFamille famille;
        return b->XiFamille() && b->XiFamille()->TryGet(ANumero, famille) ? famille.Ident : 0;
    };
    net->SectionsParametres().Enregistrer(TypeSectionExterne::ColonnesListes,
                                          std::make_shared<TSectionColonnesListes>(std::move(colonnes)));
    // The user's visibility of students, subjects, modules and cursus lives in the same file.
    EnregistrerSectionsVisibiliteElements(*net);
    EnregistrerSectionVisibiliteModules(*net);
    // The print options every dialog shares, which the print catalogue keeps, close the file; the
    // dialogs' own settings are the user's print format of this base.
    if (FCatalogue)
        if (const IPtr<TDefinitionImpressionOV> catalogue(dynamic_cast<TDefinitionImpressionOV*>(FCatalogue.get()));
            catalogue)
            net->SectionsParametres().Enregistrer(
                TypeSectionExterne::ParametresImpression,
                std::make_shared<TSectionOptionsImpression>(catalogue, ContexteFormatsImpressionDeBase(*base)));
    // The article flags of the user's settings file go on through the extraction rules.
    net->SectionsParametres().DefinirSuiteDrapeaux(std::make_shared<TSuiteDrapeauxExtraction>());
    ABaseXi = std::move(base);
    ANetBase = std::move(net);
}

void TInstanciateurBaseRiredivod::SurOuvertureBase(TNetBase* ANetBase)
{
    TCustomInstanciateurBase::SurOuvertureBase(ANetBase);
    CreerServicesLocaux(ANetBase);
}

void TInstanciateurBaseRiredivod::SurFermetureBase(TNetBase* ANetBase)
{
    if (ANetBase)
        DefinirEditionCoursServicesLocaux(ANetBase->ProxiesServicesLocaux(), false);
    TCustomInstanciateurBase::SurFermetureBase(ANetBase);
}

IPtr<IListeNetFormatterClass> TInstanciateurBaseRiredivod::DonnerListeNetFormatterClass()
{
    return IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>());
}

void TInstanciateurBaseRiredivod::CreerServicesLocaux(TNetBase* ANetBase)
{
    TBaseXi* base = ANetBase->BaseXi();
    Possede<TProxiesServicesLocauxOV> liste = TProxiesServicesLocauxOV::Creer(ANetBase, base);
    if (auto* ov = dynamic_cast<TBaseXiOV*>(base)) {
        // The external-files service keeps the files of the base's own folder in step with their
        // rows; the letter, attached-document and print-format services write their files through
        // it. It changes nothing outside that folder, and files are staged only when the base
        // keeps its changes until saved.
        // Cannot be lost: the service registers itself with the list, which keeps it.
        if (ov->XiFichierExterne())
            (void)CreerPartage<TServiceFichierExterne>(liste.get(), base, static_cast<IControleBase*>(ANetBase),
                                                       ov->XiFichierExterne());
        // Once every service exists, the course-side services' proxies describe their operations
        // and bind their article numbers to this base's tables.
        (void)LierServicesDonnees(*liste, *ov);
    }
    DefinirEditionCoursServicesLocaux(liste.get(), true);
    ANetBase->SetProxiesServicesLocaux(std::move(liste));
}

} // namespace orv
