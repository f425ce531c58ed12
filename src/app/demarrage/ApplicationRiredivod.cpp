#include "app/demarrage/ApplicationRiredivod.h"

#include "app/base/ActionsClientsVisibilite.h"
#include "app/demarrage/fenetre/CalendriersFenetrePrincipale.h"
#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/demarrage/EnvironnementBaseDemarrage.h"
#include "app/demarrage/EnvironnementSolveurApplication.h"
#include "app/commandesmenus/ProgrammeCommandesMenus.h"
#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/demarrage/fenetre/CommandesMenusDemarrage.h"
#include "app/demarrage/fenetre/EtatMenusDemarrage.h"
#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "app/gestionmenus/GestionMenusProgramme.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/GestionMenus.h"
#include "app/demarrage/FichesCoursDemarrage.h"
#include "app/demarrage/GlobalesGraphiquesDemarrage.h"
#include "app/demarrage/ImportsUtilisateursDemarrage.h"
#include "app/demarrage/OperationsCoursDemarrage.h"
#include "app/demarrage/ChoixRubriquesDemarrage.h"
#include "app/demarrage/ContexteFicheDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/extraction/CommandesExtractionCours.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/demarrage/OptionsDeveloppeurDemarrage.h"
#include "app/demarrage/fenetre/ChangementDeLangueDemarrage.h"
#include "app/demarrage/LangueDemarrage.h"
#include "app/demarrage/Messages.h"
#include "app/demarrage/RenvoiAvertissementsJournal.h"
#include "app/fichiers/DialoguesFichiers.h"
#include "app/demarrage/exports/ExportsAutomatiquesProgramme.h"
#include "app/fichiers/ExportsAutomatiques.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/FicheParametresAutorisations.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichierRiredivod.h"
#include "app/infosdyn/InstallationInfosDynamiques.h"
#include "app/information/ApplicationDejaLancee.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "app/miseajour/MajAutomatique.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/skin/GestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/FicheAffichageNulle.h"
#include "display/composition/CompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/FabriqueMoteursAffichage.h"
#include "display/parcours/ContexteTestsAffichage.h"
#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/GroupesPreference.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/principal/EnvironnementEcranPrincipal.h"
#include "display/principal/FicheGlobales.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/BaseOuverte.h"
#include "display/menus/etat/ObjetDomaineMenus.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "editing/commandes/EditionRubriqueFiche.h"
#include "editing/commandes/RetraitRessourcesFiche.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/visibilite/VisualisationCours.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/GestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Exception.h"
#include "presentation/confirmations/EcrConfi.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "runtime/application/ChangementApplication.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/controles/ControlesProduit.h"
#include "runtime/patience/MenuMemo.h"
#include "runtime/patience/RoutinesPatience.h"
#include "solver/cours/EvaluationPlacesCours.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitModificationCours.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/ecrans/CrochetsConnexionModeAcces.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ChoixLangue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace orv {

namespace {

const QString KTestsAutomatiques = QStringLiteral("TestsAutomatiques");

// The base named on the command line: the first parameter when it is not a switch.
QString BaseDeLaLigneDeCommande()
{
    const QString premier = TCmdLine::ParamStr(1);
    return premier.startsWith(QLatin1Char('-')) ? QString() : premier;
}

QSize TailleEcranPrincipal()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size() : QSize();
}

bool MiseAJourParLEditeur()
{
    TContexteMaj contexte;
    contexte.DossierProgramme = QCoreApplication::applicationDirPath();
    return TMajLogicielSW::MAJAuto(contexte, true, true, QStringLiteral("ovm"), 0, 9, 0, 2, 8, MajOR_VersionSuperieure);
}

// The named families of the program's screens; none while they are not made.
const TFamillesProgramme::TNommees& NommeesDe(const Possede<TFamillesProgramme>& AFamilles)
{
    static const TFamillesProgramme::TNommees aucune;
    return AFamilles ? AFamilles->Nommees : aucune;
}

} // namespace

TApplicationRiredivod::TApplicationRiredivod(TEnvironnementDemarrage AEnvironnement)
    : FEnvironnement(std::move(AEnvironnement))
{
    CompleterEnvironnement();
}

TApplicationRiredivod::~TApplicationRiredivod() = default;

void TApplicationRiredivod::CompleterEnvironnement()
{
    if (!FEnvironnement.TailleEcran)
        FEnvironnement.TailleEcran = &TailleEcranPrincipal;
    if (!FEnvironnement.MiseAJourEnCours)
        FEnvironnement.MiseAJourEnCours = &MiseAJourParLEditeur;
    if (!FEnvironnement.ChargerLangue)
        FEnvironnement.ChargerLangue = [] { (void)ChargerLangueDemarrage(QLocale::system(), &AttenteTransfertParDialogue); };
    TEnvironnementFichiers& fichiers = FEnvironnement.Fichiers;
    if (!fichiers.ChoisirFichierPourSauvegarde)
        fichiers.ChoisirFichierPourSauvegarde = &ChoisirFichierPourSauvegardeQt;
    if (!fichiers.ChoisirFichier)
        fichiers.ChoisirFichier = &ChoisirFichierQt;
    if (!fichiers.ParametrerCreation)
        fichiers.ParametrerCreation = &ParametrerCreationParDialogue;
    if (!fichiers.Exports) {
        // The iCalendar export reads its settings in the catalogue Initialize makes later.
        FExportsAutomatiques = CreerExportsAutomatiquesProgramme([this] { return IPtr<IDefinitionImpression>(FCatalogue); });
        fichiers.Exports = FExportsAutomatiques.get();
    }
    if (!fichiers.SauvegardeSansQuestion)
        fichiers.SauvegardeSansQuestion = [] { return TCmdLine::Present(QStringLiteral("autosavebase")); };
    // The letter the user is writing in the letter-template display reaches its file before the
    // base is written (a refused store is told by the display, the base saved all the same).
    const auto avant = fichiers.AvantSauvegarde;
    fichiers.AvantSauvegarde = [this, avant] {
        if (avant)
            avant();
        if (FFamilles)
            FFamilles->EnregistrerCourrierModifie();
    };
    const auto apres = fichiers.ApresChargement;
    fichiers.ApresChargement = [this, apres] {
        if (apres)
            apres();
        SurBaseChargee();
    };
    CompleterEnvironnementBase(FEnvironnement.Base);
    // An article created during the session gets its visibility record, as those read did.
    if (FEnvironnement.Base.ActionsClients == nullptr) {
        FActionsClients = FairePossede<TActionsClientsVisibilite>([] {
            return dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        });
        FEnvironnement.Base.ActionsClients = FActionsClients.get();
    }
    // The base object's save-as asks its name through the same dialog as the manager.
    if (!FEnvironnement.Base.ChoisirFichier) {
        const auto choisir = fichiers.ChoisirFichierPourSauvegarde;
        FEnvironnement.Base.ChoisirFichier = [choisir](const QString& ADossier, const QString& ANom, QString& AChoisi) {
            return choisir(QString(), FiltreBasesDialogue(), ADossier, ANom, AChoisi);
        };
    }
}

TContexteOperationsCoursProgramme* TApplicationRiredivod::OperationsCours() const
{
    return FOperationsCours ? &FOperationsCours->Contexte() : nullptr;
}

IMondeListesEtudiants* TApplicationRiredivod::MondeListesEtudiants() const
{
    return FFamilles ? FFamilles->LignesEtudiants() : nullptr;
}

TContexteFicheProgramme* TApplicationRiredivod::ContexteFiche() const
{
    return FContexteFiche ? FContexteFiche->Contexte() : nullptr;
}

IPtr<IDefinitionImpressionOV> TApplicationRiredivod::Catalogue() const
{
    return FCatalogue;
}

TBaseXiOV* TApplicationRiredivod::BaseOuverte() const
{
    return FFamilles ? FFamilles->Base() : nullptr;
}

TObjetDomainePrincipal* TApplicationRiredivod::ObjetDomainePrincipal() const
{
    return FEcranPrincipal ? &FEcranPrincipal->ObjetDomainePrincipal() : nullptr;
}

TEtatAppels* TApplicationRiredivod::EtatAppels() const
{
    return NommeesDe(FFamilles).EtatAppels;
}

TMondeDeBase<TMondeCoursManquesDeBase>* TApplicationRiredivod::EcransCoursManques() const
{
    return NommeesDe(FFamilles).CoursManques;
}

TEcransMessagerie* TApplicationRiredivod::EcransMessagerie() const
{
    return NommeesDe(FFamilles).Messagerie;
}

TModeleOccupation* TApplicationRiredivod::ModeleOccupation() const
{
    return FFamilles ? FFamilles->ModeleOccupation() : nullptr;
}

QString TApplicationRiredivod::GetNomCommercial()
{
    return demarrage::NomCommercial();
}

IPtr<IInformationApplicationOV> TApplicationRiredivod::CreerInformationApplicationOV()
{
    TSourcesTitre sources;
    sources.Utilisateur = [](QString& ANom, bool& AEnModification) {
        IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
        if (!connecte || !EstConnecte())
            return false;
        ANom = connecte->GetLogin().EnChaine();
        AEnModification = ModeAcces() != ModeAccesConsultation;
        return true;
    };
    sources.Base = [](QString& ANomFichier, bool& AModifiee) {
        if (!EstNetBaseChargee(0))
            return false;
        ANomFichier = DonnerListeNetBases().GetNetBase(0)->NomFichier();
        AModifiee = DonnerListeNetBases().NetBaseModifiee(0);
        return !ANomFichier.isEmpty();
    };
    return IPtr<IInformationApplicationOV>(TInformationApplicationOV::CreerStandard(std::move(sources)));
}

bool TApplicationRiredivod::ChangeModeExclusif(bool AOn, TypeActionExclusive, bool, const QString&, bool)
{
    FModeExclusif = AOn;
    return true;
}

bool TApplicationRiredivod::IsModeExclusifInfo(TypeInfoModeExclusif AInfo)
{
    switch (AInfo) {
    // One user works alone on the base: nothing waits for the others to leave it, and the tests
    // that run in exclusive mode elsewhere run here with the others.
    case TypeInfoModeExclusif::IME_PassageModeExclusifSupporte:
        return false;
    case TypeInfoModeExclusif::IME_ExclusifOn:
        return FModeExclusif;
    // A single workstation accepts every change of mode (ChangeModeExclusif above).
    case TypeInfoModeExclusif::IME_ChangementAutorise:
        return true;
    default:
        return false;
    }
}

IPtr<IGestionnaireFichier> TApplicationRiredivod::CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase)
{
    return InstancierGestionnaireFichier(ANomFichier, ANetBase);
}

IPtr<IGestionnaireFichier> TApplicationRiredivod::InstancierGestionnaireFichier(const QString& ANomFichier,
                                                                             TNetBase* ANetBase)
{
    return IPtr<IGestionnaireFichier>(
        CreerPartage<TGestionnaireFichierRiredivod>(ANomFichier, ANetBase, FEnvironnement.Fichiers));
}

// ---------------------------------------------------------------------------------------------
// Initialisation

void TApplicationRiredivod::Initialize()
{
    // The skinned controls are there before the inherited steps make the hints, the journals and
    // the picture cache with them.
    if (!FControles) {
        // The developer options are in force before anything reads them.
        ChargerOptionsDeveloppeur();
        FControles = FairePossede<TControlesProduit>();
        DefinirControlesProduit(FControles.get());
        InstallerProceduresAttenteSkinnees(*FControles);
        // The news manager the inherited steps register keeps its cache in the user's folder.
        InstallerInfosDynamiques([] { return DonnerApplicationSarvex()->RepertoireUserApplicationData(); });
        FEtatSelection = FairePossede<TEtatSelection>();
        FFichesCours = FairePossede<TFichesCoursDemarrage>(FEnvironnement.Base, *FEtatSelection);
        FGlobalesGraphiques = FairePossede<TGlobalesGraphiquesDemarrage>(FEnvironnement.Base);
        FOperationsCours = FairePossede<TOperationsCoursDemarrage>(
            *FFichesCours, [this] { return GestionObjetGraphiqueBaseCharge(); }, SourceBaseOuverte(),
            SourceObjetDomainePrincipal(), [this] { return FCatalogue; });
        FChoixRubriques = FairePossede<TChoixRubriquesDemarrage>([this] { return GestionObjetGraphiqueBaseCharge(); },
                                                                 SourceBaseOuverte(), *FEtatSelection);
        FContexteFiche = FairePossede<TContexteFicheDemarrage>(FOperationsCours->Contexte(),
                                                               [this] { return GestionObjetGraphiqueBaseCharge(); });
        // The worlds of the screens follow the opening and closing of bases from here on.
        DonnerEvenementOuvertureFermetureBase().Add(
            TNotifOpenCloseBaseXi::De<&TApplicationRiredivod::SurOuvertureFermetureBase>(this));
    }
    TApplicationClientGraphique::Initialize();
    if (FCompteurInitialisations != 1)
        return;
    if (FEnvironnement.ChargerLangue)
        FEnvironnement.ChargerLangue();
    FRenvoiAvertissements = FairePossede<TRenvoiAvertissementsJournal>();
    FMenuContextuel = FairePossede<TSingletonMenuContextuelOV>();
    DefinirMenuContextuelGeneral(FMenuContextuel.get());
    FEnvironnementSolveur = FairePossede<TEnvironnementSolveurApplication>(*this);
    DefinirEnvironnementSolveur(FEnvironnementSolveur.get());
    EnregistrerEvaluationPlacesCours();

    // The print catalogue before the base instantiator, which gives each base's settings file the
    // catalogue's common options, and before the families, whose worlds are handed it. It is not
    // registered process-wide: every world that prints is handed it.
    if (FEnvironnement.CreerCatalogue)
        FCatalogue = FEnvironnement.CreerCatalogue();
    // The display tests opened from the settings window print through it too.
    InstallerAccesTestsAffichage(FCatalogue);
    DonnerListeNetBases().DefinirInstanciateurBase(IPtr<IInstanciateurBase>(
        CreerPartage<TInstanciateurBaseRiredivod>(FEnvironnement.Base, &MulticastEventsManager(), FCatalogue)));
    for (const TExtensionDemarrage& extension : FEnvironnement.Extensions)
        if (IPtr<IInterface> objet = extension.Creer ? extension.Creer() : IPtr<IInterface>(); objet && !extension.Interfaces.isEmpty())
            TSingletonDictionnaireExtensions::AjouterExtension(extension.Interfaces, objet);
    // The boxes that offer course templates show those the connected user sees in the base they
    // show (a base the program does not hold has no visibilities: every template).
    DefinirFiltreModelesCours([](const TBaseXiOV& ABaseModele, uint32_t AModele) {
        const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ABaseModele);
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        return !visibilites || visibilites->EstVisibleSelonFiltrage(TypeArticleVisible::ModeleCours, AModele);
    });

    IPtr<TGestionSkinClientGraphique> skin =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), &MulticastEventsManager());
    const std::pair<int32_t, const char*> jeux[] = {{0, "Azur"}, {1, "Souris"}, {3, "Souris"}, {2, "Souris"}};
    for (const auto& [numero, nom] : jeux) {
        TJeuxCouleurs jeu;
        if (skin->ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu))
            skin->SetJeuxCouleursParDefaut(numero, jeu);
    }
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(skin.get()));

    // The display engines the launch makes, and the frame of the list-only displays.
    TCreationMoteursAffichage moteurs;
    moteurs.GestionnaireEvenements = [this] { return &MulticastEventsManager(); };
    // The settings trees read the base the program has open through a world they share.
    const std::shared_ptr<const IMondeArbresParametres> mondeArbres = MondeArbresParametresProgramme(SourceBaseOuverte());
    moteurs.GroupesParametres = [mondeArbres] { return FairePossede<TGroupesParametres>(mondeArbres); };
    moteurs.GroupesPreference = [mondeArbres] { return FairePossede<TGroupesPreference>(mondeArbres); };
    EnregistrerFabriqueMoteursAffichage(std::move(moteurs));
    TFicheAffichageNulle::Enregistrer(TRegistreClassesCadres::Programme());
    // The program's selection dialog, its texts in the language just loaded, before the families
    // whose worlds open it; the course sheets' resource choice opens it too.
    FFicheSelection = FairePossede<TFicheSelection>(*FEtatSelection, SourceBaseOuverte());
    if (FChoixRubriques)
        FChoixRubriques->InstallerReglages(*FFicheSelection);
    if (FOperationsCours)
        FOperationsCours->Contexte().DefinirDialogueSelection(FFicheSelection.get());
    // The screen families, each row of their table in order, with the worlds they are handed:
    // their texts in the language just loaded, over the selection dialog.
    FFamilles = FairePossede<TFamillesProgramme>(ContexteFamilles(), TRegistreClassesCadres::Programme(),
                                             TRegistreFichesImpression::Programme());
    InstallerFabriquePublipostage(true);
}

// ---------------------------------------------------------------------------------------------
// Launch

void TApplicationRiredivod::LancerApplication()
{
    TApplicationClientGraphique::LancerApplication();
    if (IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>())
        QCoreApplication::setApplicationName(info->StrVersionOV(0, true, TypeApplicationReseau::AR_Defaut, true));

    if (ApplicationDejaLancee(demarrage::NomInstance(), QString()))
        throw Exception(demarrage::MsgDejaLancee());
    VerifierEcran();
    if (!TCmdLine::Present(KTestsAutomatiques) && FEnvironnement.MiseAJourEnCours()) {
        // The installer replaces the program: it ends at once, without users file nor login,
        // and tells whoever started it that it did not run.
        SetCodeSortie(1);
        Terminer();
        return;
    }
    if (IPtr<IGestionInfosDynamiques> infos = DonnerExtension<IGestionInfosDynamiques>()) {
        TypeDemandeInfosDynamiques demande;
        InitDemandeInfosDynamiques(demande);
        infos->InitialiserDemande(demande);
    }
    OuvrirFichierUtilisateurs();
    CreerFichesPrincipales();
    InstallerCrochetsConnexion();
    if (TXiProfilServeur* profils = DonnerTableProfilsServeur())
        DefinirNumeroProfilServeurCourant(profils->NumeroMonoProfil());
    Connecter();

    FEcranPrincipal->show();
    TypeEtatFenetre etat;
    const QRect g = FEcranPrincipal->geometry();
    etat.Left = g.left();
    etat.Top = g.top();
    etat.Width = g.width();
    etat.Height = g.height();
    RestaurerFenetrePrincipale(etat);
    FEcranPrincipal->setGeometry(etat.Left, etat.Top, etat.Width, etat.Height);
    if (etat.Maximisee)
        FEcranPrincipal->showMaximized();
    const QString base = BaseDeLaLigneDeCommande();
    if (!base.isEmpty() && !TCmdLine::Present(KTestsAutomatiques))
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(base);
    FEcranPrincipal->MAJTitre();
}

void TApplicationRiredivod::VerifierEcran()
{
    const QSize taille = FEnvironnement.TailleEcran();
    if (taille.width() >= 1024 && taille.height() >= 768)
        return;
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgMauvaiseResolutionDetail(), demarrage::TitreErreurEcran(),
                                                  TOzMMsgDlgType::MDTAlerte, MDBOK);
    throw Exception(demarrage::MsgMauvaiseResolution());
}

void TApplicationRiredivod::OuvrirFichierUtilisateurs()
{
    IPtr<TGestionBaseUtilisateurs> gestion = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>(TParametresArticlesInitiauxUTI::DepuisReglages())),
        utilisateurs::NomFichierUtilisateurs, FEnvironnement.DossierFichierUtilisateurs);
    FGestionBaseUtilisateurs = gestion;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(gestion.get()));
    gestion->CreerObjets();
    // Told once, by the start-up's failure, with the reason.
    if (const TStatut s = gestion->OuvrirOuCreerFichier(true); !s)
        throw Exception(demarrage::MsgProblemeFichierProfils() + QLatin1Char('\n') + s.Message());
    // The session's connected user, who logs into this users base.
    const IPtr<IGestionUtilisateurConnecte> connecte(CreerPartage<TGestionUtilisateurConnecte>(FGestionBaseUtilisateurs).get());
    FEnregistrementsUtilisateurs = FairePossede<TEnregistrementsBaseUtilisateurs>(FGestionBaseUtilisateurs, connecte);
    EnregistrerDroitModificationCours();
    EnregistrerImportsUtilisateurs(SourceBaseOuverte());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(connecte.get()));
}

void TApplicationRiredivod::CreerFichesPrincipales()
{
    TContexteMenusDemarrage menus;
    menus.Quitter = [this] {
        if (FEcranPrincipal)
            FEcranPrincipal->close();
    };
    menus.MettreAJourFicheCreation = [this] {
        if (TContexteFicheProgramme* fiche = ContexteFiche())
            MettreAJourFicheCreationSelonLeContexte(fiche->EtatCreation());
    };
    // The menu form first: the window takes its two menus from it.
    TContexteFicheMenus contexteMenus;
    contexteMenus.FermerFenetrePrincipale = menus.Quitter;
    // "UnitTests" on the command line: the run configured once by the self-test floor.
    contexteMenus.InitialiserTestsServices = [] {
        if (const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>())
            outils->InitialiserTestsLigneDeCommande();
    };
    FFicheMenus = FairePossede<TFicheMenus>(std::move(contexteMenus));
    TContexteProgrammeCommandesMenus commandes;
    commandes.Base = SourceBaseOuverte();
    commandes.Selection = FFicheSelection.get();
    commandes.Catalogue = FCatalogue;
    commandes.ModeleOccupation = [this] { return ModeleOccupation(); };
    commandes.Quitter = menus.Quitter;
    commandes.ActiverFenetre = [this](bool AActif) {
        if (FEcranPrincipal)
            FEcranPrincipal->setEnabled(AActif);
    };
    commandes.OuvrirExtractionCours = [this] {
        if (FCommandesExtraction)
            FCommandesExtraction->Ouvrir();
    };
    const auto operations = [this]() -> TContexteOperationsCoursProgramme* {
        return FOperationsCours ? &FOperationsCours->Contexte() : nullptr;
    };
    commandes.OperationsCours = operations;
    commandes.ContexteFiche = [this] { return FContexteFiche ? FContexteFiche->Contexte() : nullptr; };
    // The request list's operations, the room groups' extraction, the components' removal.
    FFamilles->RelierCommandes(commandes);
    const auto restaurerExtractionGeneration = commandes.RestaurerExtractionGeneration;
    // The support mail goes through the program's mail sending.
    menus.Messagerie = [this]() -> IMessagerieAssistance* { return FFamilles ? FFamilles->MessagerieAssistance() : nullptr; };
    // Open, save, archive, quit and the definition of an extraction are the menu commands'.
    menus.LaisserFichiersAuxMenus = true;
    FCommandesMenus = FairePossede<TCommandesMenusDemarrage>(*FFicheMenus, std::move(menus));
    FCommandesMenusProgramme = FairePossede<TProgrammeCommandesMenus>(*FFicheMenus, std::move(commandes));
    FEtatMenus = FairePossede<TEtatMenusDemarrage>(
        *FFicheMenus, [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; },
        [this] { return FFamilles && FFamilles->AffichageCoursRessourceActif(); });
    // The week panel and the sheet told by the grids reach the menu-state pass and the
    // main window's calendars.
    TContexteObjetDomaineOV& panneau = FOperationsCours->ObjetDomaine().Contexte();
    panneau.ModeCFA = [this] { return FEtatMenus && FEtatMenus->ObjetDomaine().ModeT1Enseignant(); };
    panneau.DemanderRafraichissement = [this] {
        if (FEtatMenus)
            FEtatMenus->ObjetDomaine().DomaineAChanger = true;
    };
    FOperationsCours->FenetreFicheCours().AbonneGrilles().Contexte().SynchroniserCalendrier =
        [this](TypeFicheCours& AFiche) {
            if (FCalendriers)
                FCalendriers->SuivreFicheCours(AFiche);
        };
    // Resources removed from the sheet's lines go through the open base's sheet commands.
    FOperationsCours->FenetreFicheCours().ContexteCommandes().RetirerRessources =
        [this](TypeGenreRubrique, const std::vector<uint32_t>& ARubriques) {
            TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr;
            TypeFicheCours* modele = FOperationsCours->FicheCours();
            if (!fiche || !modele)
                return;
            std::vector<uint32_t> ressources;
            for (uint32_t n : ARubriques)
                if (const TRubrique* r = modele->TRubriqueNumero(n))
                    ressources.push_back(r->NumeroRessource());
            if (Possede<TCommandesFicheProgramme> edition = fiche->Commandes())
                RetirerRessourcesDesCoursFiche(edition->Contexte, ressources);
        };
    // The sheet's requested rooms, e-mail and SMS go to the families.
    FFamilles->RelierFicheCours(FOperationsCours->FenetreFicheCours().ContexteCommandes());
    // A line opened for editing goes through the open base's sheet commands.
    FOperationsCours->FenetreFicheCours().ContexteCommandes().EditerRubrique = [this](int32_t AListe, int32_t ALigne) {
        TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr;
        if (!fiche || AListe < 1 || ALigne < 1)
            return;
        if (Possede<TCommandesFicheProgramme> edition = fiche->Commandes())
            EditerRubriqueFicheCours(edition->Contexte, uint32_t(AListe), uint32_t(ALigne));
    };
    FGestionMenus = FairePossede<TGestionMenusProgramme>(
        *FFicheMenus,
        TSessionMenusProgramme{SourceBaseOuverte(), [] { return DonnerGestionUtilisateurConnecte(); },
                               [] { return EstNetBaseAssignee(0) ? DonnerListeNetBases().GetNetBase(0) : nullptr; },
                               FCatalogue},
        [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; },
        [this](const std::function<void(const TContexteExtraction&)>& ATravail) {
            if (FCommandesMenusProgramme)
                FCommandesMenusProgramme->SurExtraction(ATravail);
        },
        operations);
    // The requests' mailing, the lists' e-mail and the letter templates' commands go to the families.
    TPublipostageMenus& publipostage = FGestionMenus->Gestion().Contexte().Publipostage;
    FFamilles->RelierPublipostage(publipostage);
    // The letter, label and SMS mail merges: the current display's actions on the composition.
    publipostage.PublipostageDisponible = [](TypePublipostage AGenre) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
        if (!composition)
            return false;
        switch (AGenre) {
        case TypePublipostage::Courrier: return composition->PublipostageCourrier();
        case TypePublipostage::Etiquette: return composition->PublipostageEtiquette();
        case TypePublipostage::SMS: return composition->PublipostageSMS();
        }
        return false;
    };
    publipostage.LancerPublipostage = [](TypePublipostage AGenre) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
        if (!composition)
            return;
        switch (AGenre) {
        case TypePublipostage::Courrier: (void)composition->TraitementPublipostageCourrier(); break;
        case TypePublipostage::Etiquette: (void)composition->TraitementPublipostageEtiquette(); break;
        case TypePublipostage::SMS: (void)composition->TraitementPublipostageSMS(); break;
        }
    };
    FCommandesExtraction = FairePossede<TCommandesExtractionCours>(
        *FFicheMenus,
        TContexteExtractionDemarrage{[this]() -> QWidget* { return FEcranPrincipal.get(); }, {}, false, operations,
                                     [this]() -> TypeFicheCours* {
                                         auto* gestion = dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(
                                             GestionObjetGraphiqueBaseCharge());
                                         return gestion ? gestion->Fiche(TypeFicheBaseChargee::Extraction) : nullptr;
                                     },
                                     restaurerExtractionGeneration, SourceBaseOuverte()});
    // The global module is made first so that the window is handed it; it shows nothing.
    TContexteFicheGlobales contexteGlobales;
    contexteGlobales.Base = SourceBaseOuverte();
    FFicheGlobales = FairePossede<TFicheGlobales>(std::move(contexteGlobales));
    DefinirFicheGlobales(FFicheGlobales.get());
    TEnvironnementEcranPrincipal environnement;
    environnement.Menus = FFicheMenus.get();
    environnement.Globales = FFicheGlobales.get();
    environnement.Base = SourceBaseOuverte();
    // The quit question answers Yes by itself when the user turned the confirmations off.
    environnement.ConfirmerQuitter = [this] {
        return OzmMessage(ConfirmerMessages(BaseOuverte()), Txt_(u"SupConstVoulez-vous_vraiment_quitter_?6"), QString(),
                          TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
               == mrYes;
    };
    environnement.QuitterBaseCourante = [] { return FermerBaseAvecConfirmation(true); };
    // The base file's state as the list of open bases knows it: a base may be registered while
    // it is still being read.
    environnement.BaseEnregistree = [] { return EstNetBaseAssignee(0); };
    environnement.BaseChargee = [] { return EstNetBaseChargee(0); };
    environnement.BaseModifiee = [] { return EstNetBaseChargee(0) && DonnerListeNetBases().NetBaseModifiee(0); };
    environnement.NomFichierBase = [] {
        const INetBase* base = EstNetBaseChargee(0) ? DonnerListeNetBases().GetNetBase(0, nullptr) : nullptr;
        return base ? base->NomFichier() : QString();
    };
    // The print button follows the print catalogue's answer for the current display, the e-mail
    // button the lists' e-mail command, the SMS button the SMS command's availability, the
    // letters button the current display's letter action.
    environnement.Disponible = [this](TypeDisponibiliteAffichage ADisponibilite) {
        if (ADisponibilite == TypeDisponibiliteAffichage::EnvoiEmail)
            return FGestionMenus && FGestionMenus->Gestion().Publipostage().EnvoyerEmailListeCourante(true, false);
        if (ADisponibilite == TypeDisponibiliteAffichage::SMS) {
            return FFamilles && FFamilles->EnvoiSMSDisponible();
        }
        if (ADisponibilite == TypeDisponibiliteAffichage::Courrier) {
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
            return composition && composition->PublipostageCourrier();
        }
        if (!FCatalogue)
            return false;
        switch (ADisponibilite) {
        case TypeDisponibiliteAffichage::Impression: return FCatalogue->ImpressionDisponible();
        case TypeDisponibiliteAffichage::ImpressionParMail: return FCatalogue->ImpressionMailDisponible();
        default: return false;
        }
    };
    FEcranPrincipal = FairePossede<TEcranPrincipalRiredivod>(std::move(environnement));
    FEcranPrincipal->SurFermetureAcceptee = [this] { Terminer(); };
    InstallerFabriquePublipostage(true);
    SetFichePrincipale(FEcranPrincipal.get(), false);
}

void TApplicationRiredivod::SurBaseChargee()
{
    if (!FFicheGlobales || !FEcranPrincipal)
        return;
    // Saved under another name, the base stays on screen: only the titles change.
    if (FBaseAffichee) {
        FFicheGlobales->FichierOzMNomFichier();
        return;
    }
    FBaseAffichee = true;
    // The courses' visualisable flag follows the user's visibility settings, which may have
    // changed since the base was saved (another user, data filtering switched): recomputed once
    // before anything shows the courses.
    const TContexteVisibilite visibilite = ContexteVisibiliteProgramme(DonnerBaseXiOVCourante());
    if (visibilite.Base)
        RecalculerVisibilites(visibilite);
    // The base just opened heads the recent bases.
    if (FFicheMenus)
        FFicheMenus->RafraichirMenusReouvrir();
    FFicheGlobales->FichierOzMCharge(true);
    // The week panel's calendars once the window shows the base.
    if (!FCalendriers)
        FCalendriers = FairePossede<TCalendriersFenetrePrincipale>();
    FCalendriers->Ouvrir(FEcranPrincipal->ObjetDomaine());
    FFicheGlobales->ProgrammerSauvegardeAutomatique();
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (base && base->ParametresTemps() && base->ParametresTemps()->ClotureAutomatique())
        FFicheGlobales->ProgrammerClotureAutomatique();
    // The user's settings are loaded: the interface takes the user's language, or, when it is
    // already in it, the base's own words go into the texts.
    if (NommeesDe(FFamilles).Libelles) {
        const TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (parametres && parametres->ChoixLangue() != TChoixLangue::TypeChoixLangueEnCours())
            (void)TChangementDeLangueOV::AppliquerLaLangue(
                parametres->ChoixLangue(), ContexteChangementDeLangueProgramme(*NommeesDe(FFamilles).Libelles, SourceObjetDomainePrincipal()));
        else
            (void)FFamilles->AppliquerLibelles();
    }
}

void TApplicationRiredivod::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    if (AOperation == TypeOperationOuverture::cNotifApresOuverture && !FBaseMondes) {
        FBaseMondes = ABase;
        if (FContexteFiche)
            FContexteFiche->Ouvrir();
        if (TBaseXiOV* base = dynamic_cast<TBaseXiOV*>(ABase); base && FFamilles)
            FFamilles->Familles().Ouvrir(*base, [base] { return ParametresUtilisateurDeLaBase(base); });
        return;
    }
    if (AOperation == TypeOperationOuverture::cNotifAvantFermeture && ABase == FBaseMondes) {
        // The screens go before the worlds they were handed, the worlds before their base; the
        // course sheet shows nothing of a closed base.
        if (FOperationsCours)
            FOperationsCours->FenetreFicheCours().MasquerFicheCours();
        if (FCalendriers)
            FCalendriers->Fermer();
        if (FEcranPrincipal)
            FEcranPrincipal->LibererAffichage();
        if (FFamilles)
            FFamilles->Familles().Fermer();
        if (FContexteFiche)
            FContexteFiche->Fermer();
        FBaseMondes = nullptr;
        return;
    }
    if (AOperation != TypeOperationOuverture::cNotifApresFermeture || !FBaseAffichee || !FFicheGlobales)
        return;
    FBaseAffichee = false;
    FFicheGlobales->FichierOzMCharge(false);
}

void TApplicationRiredivod::SignalerFamille(const QString& AFamille, const QString& ARaison)
{
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgFamilleEcransNonPreparee().arg(AFamille, ARaison),
                                                  QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// What the screen families read of start-up: the objects made before them, and sources of those
// made after them (the menus, the main window, the course sheet's window) or with each base.
TContexteFamillesProgramme TApplicationRiredivod::ContexteFamilles()
{
    TContexteFamillesProgramme c;
    c.Selection = FFicheSelection.get();
    c.Catalogue = FCatalogue;
    c.Operations = &FOperationsCours->Contexte();
    c.FicheCours = [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; };
    c.FenetreFicheCours = [this] { return FOperationsCours ? &FOperationsCours->FenetreFicheCours() : nullptr; };
    c.AbonnesGrilles = [this] { return FOperationsCours ? FOperationsCours->AbonnesGrilles() : std::vector<IPtr<IInterface>>{}; };
    c.ContexteFiche = [this] { return ContexteFiche(); };
    c.GestionMenus = [this] { return FGestionMenus ? &FGestionMenus->Gestion() : nullptr; };
    c.FenetrePrincipale = [this]() -> QWidget* { return FEcranPrincipal.get(); };
    c.ObjetDomainePrincipal = SourceObjetDomainePrincipal();
    // The users' addresses are in the users base the program opened.
    c.UtilisateurConnecte = [this]() -> const TXiUtilisateur* {
        auto* base = FGestionBaseUtilisateurs ? dynamic_cast<TBaseXiUtilisateursOV*>(FGestionBaseUtilisateurs->GetBaseXiUTI())
                                              : nullptr;
        return base ? base->FXiUtilisateur : nullptr;
    };
    c.ParametresUtilisateur = [] { return DonnerParametresUtilisateur(); };
    c.SemainesTraitement = [this] { return FFichesCours ? FFichesCours->DomaineTraitement() : DomainePlein; };
    c.ParametresTraitement = [this] { return FFichesCours ? FFichesCours->ParametresTraitement() : nullptr; };
    c.SuivreFicheCours = [this](const TypeFicheCours& AFiche) {
        if (FCalendriers)
            FCalendriers->SuivreFicheCours(AFiche);
    };
    c.DemanderRafraichissementDomaine = [this] {
        if (FEtatMenus)
            FEtatMenus->ObjetDomaine().DomaineAChanger = true;
    };
    c.AffecterEffectifRessources = [this](const std::vector<uint32_t>& ARessources) {
        if (FCommandesMenusProgramme)
            FCommandesMenusProgramme->AffecterEffectifRessources(ARessources);
    };
    c.SurExtraction = [this](const std::function<void(const TContexteExtraction&)>& ATravail) {
        if (FCommandesMenusProgramme)
            FCommandesMenusProgramme->SurExtraction(ATravail);
    };
    // The preferences' language page switches the interface through the label step.
    c.Langue = [this] {
        TEtapeLibelles* libelles = NommeesDe(FFamilles).Libelles;
        return libelles ? ContexteChangementDeLangueProgramme(*libelles, SourceObjetDomainePrincipal())
                        : TContexteChangementDeLangue();
    };
    c.RafraichirInterface = [this] {
        if (FFicheMenus)
            FFicheMenus->ViderMenuAfficher();
        // The column titles first: the display rebuilt below takes its lists' titles from them.
        if (auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr)))
            if (TCatalogueColonnes* catalogue = CatalogueColonnes(*net))
                catalogue->InitialiserTitresColonnes();
        if (FEcranPrincipal)
            (void)FEcranPrincipal->Moteur().MettreAJour(true, true);
        if (FFicheMenus)
            FFicheMenus->MettreAJourCaptionsMenus();
        if (FEcranPrincipal)
            FEcranPrincipal->MettreAJourHintBoutonRapides();
    };
    if (FActionsClients)
        c.DefinirAppliquerTraduction = [this](std::function<void()> AAppliquer) {
            if (FActionsClients)
                FActionsClients->DefinirAppliquerTraduction(std::move(AAppliquer));
        };
    c.Signaler = [this](const QString& AFamille, const QString& ARaison) { SignalerFamille(AFamille, ARaison); };
    return c;
}

void TApplicationRiredivod::InstallerCrochetsConnexion()
{
    DefinirCrochetsConnexion(CrochetsConnexionModeAcces([] { DonnerEvenementChangementApplication().Invoquer(); }));
}

void TApplicationRiredivod::Connecter()
{
    QString titre = demarrage::TitreConnexion();
    if (IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>())
        titre = titre.replace(QStringLiteral("%s"), QStringLiteral("%1"))
                    .arg(info->StrVersionOV(1, false, TypeApplicationReseau::AR_Defaut, true));
    if (SaisirLeLogin(titre, false) && EstConnecte())
        return;
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgPasConnexion(), QString(), TOzMMsgDlgType::MDTInformation,
                                                  MDBOK);
    throw Exception(demarrage::MsgPasConnexion());
}

// ---------------------------------------------------------------------------------------------
// Shut-down

// The main window's composition makes the displays' mailing actions through the mail merges'
// factory while both exist.
void TApplicationRiredivod::InstallerFabriquePublipostage(bool AInstaller)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr)
        composition->SetFabriquePublipostage(AInstaller && FFamilles ? FFamilles->FabriquePublipostage() : nullptr);
}

void TApplicationRiredivod::LibererFichesPrincipales()
{
    InstallerFabriquePublipostage(false);
    if (FEcranPrincipal) {
        if (FEcranPrincipal->isVisible()) {
            TypeEtatFenetre etat;
            etat.Maximisee = FEcranPrincipal->isMaximized();
            const QRect g = FEcranPrincipal->normalGeometry();
            etat.Left = g.left();
            etat.Top = g.top();
            etat.Width = g.width();
            etat.Height = g.height();
            SauverFenetrePrincipale(etat);
        }
        SetFichePrincipale(nullptr, false);
        FEcranPrincipal.reset();
    }
    FBaseAffichee = false;
    DefinirFicheGlobales(nullptr);
    FFicheGlobales.reset();
    FGestionMenus.reset();
    if (FOperationsCours && FFamilles)
        FFamilles->DelierFicheCours(FOperationsCours->FenetreFicheCours().ContexteCommandes());
    FCommandesExtraction.reset();
    FEtatMenus.reset();
    FCommandesMenusProgramme.reset();
    FCommandesMenus.reset();
    FFicheMenus.reset();
}

void TApplicationRiredivod::Finalize()
{
    if (FCompteurInitialisations == 1) {
        LibererFichesPrincipales();
        // The open bases go before the users base whose connected user they were read for. Each
        // loaded one is closed first, so that whoever follows the opening and closing of bases
        // lets it go before it is freed.
        TListeNetBases& bases = DonnerListeNetBases();
        for (uint32_t rang = 0; rang < bases.Longueur(); ++rang)
            if (bases.NetBaseChargee(rang))
                if (auto* net = dynamic_cast<TNetBase*>(bases.GetNetBase(rang, nullptr)))
                    net->FermerBase();
        // Freed rank by rank, so that the program's table variables forget them too: a global
        // left on a freed base would be read by the next start in the same process.
        for (uint32_t rang = bases.Longueur(); rang-- > 0;)
            bases.FreeNetBase(rang);
        bases.Vider();
        DonnerListeNetBases().DefinirInstanciateurBase({});
        DefinirCrochetsConnexion({});
        ReinitialiserEtatLogin();
        FEnregistrementsUtilisateurs.reset();
        RetirerDroitModificationCours();
        RetirerImportsUtilisateurs();
        if (FGestionBaseUtilisateurs)
            FGestionBaseUtilisateurs->LibererObjets();
        FGestionBaseUtilisateurs = nullptr;
        for (const TExtensionDemarrage& extension : FEnvironnement.Extensions)
            for (const TGUID& iid : extension.Interfaces)
                TSingletonDictionnaireExtensions::SupprimerExtension(iid);
        for (const TGUID& iid : {IGestionSkin::IID, IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateurs::IID})
            TSingletonDictionnaireExtensions::SupprimerExtension(iid);
        RetirerEvaluationPlacesCours();
        DefinirFiltreModelesCours({});
        TRegistreClassesCadres::Programme().Retirer(QString::fromLatin1(TFicheAffichageNulle::NomClasse));
        // Each family withdraws its screens' classes, then its worlds go; what the rows kept
        // (the print dialogs, the label step, the mail sending) goes with them.
        FFamilles.reset();
        // After the families, whose worlds open it.
        if (FChoixRubriques)
            FChoixRubriques->RetirerReglages();
        if (FOperationsCours)
            FOperationsCours->Contexte().DefinirDialogueSelection(nullptr);
        FFicheSelection.reset();
        // After the families and the bases, which were handed it.
        InstallerAccesTestsAffichage(nullptr);
        FCatalogue = nullptr;
        RetirerFabriqueMoteursAffichage();
        DefinirEnvironnementSolveur(nullptr);
        FEnvironnementSolveur.reset();
        DefinirMenuContextuelGeneral(nullptr);
        FMenuContextuel.reset();
        FRenvoiAvertissements.reset();
        CrochetsPatience() = CrochetsPatienceParDefaut();
        RetirerMenuMemo();
        ReinitialiserProceduresAttente();
        FModeExclusif = false;
    }
    TApplicationClientGraphique::Finalize();
    if (FCompteurInitialisations <= 1 && FControles) {
        DonnerEvenementOuvertureFermetureBase().Remove(
            TNotifOpenCloseBaseXi::De<&TApplicationRiredivod::SurOuvertureFermetureBase>(this));
        FBaseMondes = nullptr;
        FContexteFiche.reset();
        FChoixRubriques.reset();
        FOperationsCours.reset();
        FGlobalesGraphiques.reset();
        FFichesCours.reset();
        FEtatSelection.reset();
        DefinirControlesProduit(nullptr);
        FControles.reset();
        InstallerInfosDynamiques({});
    }
}

} // namespace orv
