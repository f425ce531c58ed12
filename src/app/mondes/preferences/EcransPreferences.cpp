/*
 * Supplies the preference pages with their contexts and registers how the preferences window is
 * opened. One world object holds the means of finding the open base, the longer-lived page worlds
 * and the last contexts built; the page groups at the end register against it. Contexts are built
 * on request from the base open at that moment, and come out null when it has no user settings.
 * Display callbacks look up the main window or display engine when they run, so they do nothing if
 * it is absent. The world must outlive the registered pages, since their callbacks refer to it.
 */
#include "app/mondes/preferences/EcransPreferences.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/parametres/MondeParametresEtablissementProgramme.h"
#include "app/mondes/preferences/MondePreferenceCouleurProgramme.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/planning/preferences/FichePreference.h"
#include "screens/planning/preferences/FichesPreferences.h"
#include "screens/planning/preferences/ParametresPlacement.h"
#include "screens/preferences/ContextePreferencesGenerales.h"
#include "screens/preferences/ContextePreferencesListes.h"
#include "screens/preferences/FichesPreferencesGenerales.h"
#include "screens/preferences/FichesPreferencesListes.h"
#include "screens/preferences/MondeReductionListe.h"
#include "screens/preferences/ParametresPreferencesGenerales.h"
#include "screens/preferences/ParametresPreferencesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// Works with a null base too: the window can be opened between bases, and its publisher is then
// null.
TContexteFichePreference ContexteFichePreferenceProgramme(const TBaseXiOV* ABase,
                                                          const std::function<QWidget*()>& AFicheCours)
{
    TContexteFichePreference c;
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    c.Publisher = parametres ? parametres->Publisher : nullptr;
    c.FicheCours = AFicheCours;
    // The main window is looked up inside the callback rather than captured, so a window created
    // or gone since the context was built is handled correctly.
    c.RafraichirCouleurs = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->RafraichirCouleurs();
    };
    c.ActualiserListeCalendriers = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->ActualiserListeCalendriers();
    };
    c.Alerter = [](const QString& AMessage) {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    return c;
}

// The primary list of the current display, or null.
IAffichageListeOV* ListePrimaireCourante()
{
    // The pointer is borrowed from the list table and gives no ownership, so callers use it at
    // once. An entry whose inner list doesn't exist yet counts as no list.
    IAffichageListeOV* liste = InfosListes()[size_t(GenreListeCourant())].FInfosListe.get();
    return liste && liste->Liste() ? liste : nullptr;
}

QString IdentifiantAffichage(int ANiveau)
{
    // The level chooses which part of the current display is identified: the list context below
    // asks for level 1 for the primary list's tab and level 2 for the display. No engine gives an
    // empty identifier.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

void RafraichirAffichageCourant()
{
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        moteur->Rafraichir();
}

// The list preference pages' context over the open base's user settings; none between bases
// (ABase null).
Possede<TContextePreferencesListes> ContextePreferencesListesProgramme(TBaseXiOV* ABase)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    TBaseXiOV* base = ABase;
    // Both are needed: the settings feed the page parameters, while the base itself is used for
    // the configuration and the occupancy calculation.
    if (!parametres || !base)
        return nullptr;
    auto c = FairePossede<TContextePreferencesListes>();
    c->Affichage = std::make_shared<TParametresAffichagePlanningUtilisateur>(*parametres, &RafraichirAffichageCourant);
    c->Parametres = std::make_shared<TParametresPreferencesListesUtilisateur>(*parametres);
    // Read once as the context is built, so a later change of the configuration shows only in a
    // context made afterwards. A base without configuration gives false.
    c->ActivationCFA = base->ParametresConfiguration() && base->ParametresConfiguration()->FActivationCFA;
    // The raw base pointer is captured, so this callback must run only while that base is still
    // open.
    c->RecalculerTauxOccupation = [base] { MettreAJourTauxOccupationRessources(*base); };
    // The tab identifier is asked for only when a primary list exists; otherwise the empty string
    // stands for no tab.
    c->OngletListePrimaire = [] { return ListePrimaireCourante() ? IdentifiantAffichage(1) : QString(); };
    c->ReinitialiserListePrimaire = [] {
        if (IAffichageListeOV* liste = ListePrimaireCourante())
            liste->InitialiserListe();
    };
    c->IdentifiantAffichage = [] { return IdentifiantAffichage(2); };
    c->RafraichirAffichageCourant = &RafraichirAffichageCourant;
    c->RecalculerExtractionCours = &RafraichirAffichageCourant;
    return c;
}

// The general display, print and planning pages' context over the open base's user settings;
// none between bases (ABase null). The print options are those of ACatalogue, which outlives the
// family (none without a catalogue).
Possede<TContextePreferencesGenerales> ContextePreferencesGeneralesProgramme(const TBaseXiOV* ABase,
                                                                              IDefinitionImpressionOV* ACatalogue)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    if (!parametres)
        return nullptr;
    auto c = FairePossede<TContextePreferencesGenerales>();
    c->Parametres = std::make_shared<TParametresPreferencesGeneralesUtilisateur>(*parametres);
    c->AppliquerSemainesCalendaires = [](bool ASemainesCalendaires) {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            if (TSXSkinObjetDomaine* domaine = ecran->ObjetDomaine())
                domaine->SetSemainesCalendaires(ASemainesCalendaires);
    };
    // The address of the catalogue's own options is stored, so edits through it reach the
    // catalogue directly, and the catalogue must live as long as the context is used.
    if (ACatalogue)
        c->OptionsImpression = &ACatalogue->OptionsImpressionCommunOV();
    c->Affichage = std::make_shared<TParametresAffichagePlanningUtilisateur>(*parametres, &RafraichirAffichageCourant);
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(*ABase);
    // The displayed-information section comes from the base's user-settings net, and stays null
    // when the base has none.
    c->InfosAffichees = net ? InfosAfficheesPlanning(*net) : nullptr;
    return c;
}

} // namespace

// Stores the visibility of the pause column first, then refreshes the screen if the list now shown
// is concerned. Without a column catalogue nothing is stored or refreshed.
void AfficherColonneRespecterPauseProgramme(const TBaseXiOV* ABase, bool AVisible)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    if (!catalogue)
        return;
    // The display and print lists of courses have separate column entries, so both are written to
    // keep the screen and the printout in step.
    for (TypeEnumereListe liste : {TypeEnumereListe::ListeAffichageCours, TypeEnumereListe::ListeImpressionCours})
        catalogue->ModifierAttributsColonne(liste, QStringLiteral("ColCoursRespecterPause"),
                                            {TypeAttributColonne::ColVisible}, AVisible);
    // For other list kinds the stored attribute is enough and no refresh is made. With a resource
    // list shown, for instance, the catalogue changes but the screen is left alone.
    const TypeGenreListe genre = GenreListeCourant();
    if (genre != TypeGenreListe::GL_Cours && genre != TypeGenreListe::GL_DemandeReservation)
        return;
    if (IAffichageListeOV* liste = InfosListes()[size_t(genre)].FInfosListe.get()) {
        // The list is initialised before its columns are updated, after the new attribute has been
        // stored in the catalogue.
        liste->InitialiserListe();
        liste->MettreAJourColonnes();
    }
    if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        if (TSXCompositionAffichage* composition = moteur->GetCompositionAffichage())
            composition->Retailler();
}

namespace {

// The family's world: the pages' worlds and contexts, and the preferences window registered as
// the form the preferences menu opens for as long as it lives.
class TMondeEcransPreferences
{
public:
    // FBase is copied from the context before the same function is moved into the establishment
    // world. This relies on FBase being declared ahead of FMonde, because members are initialised
    // in declaration order.
    explicit TMondeEcransPreferences(TContexteEcransPreferences AContexte)
        : FBase(AContexte.Base), FMonde(CreerMondeParametresEtablissementProgramme(std::move(AContexte.Base))),
          FMondeCouleur(FairePossede<TMondePreferenceCouleurProgramme>(FBase)), FLangue(std::move(AContexte.Langue)),
          FReduction(std::move(AContexte.Reduction)), FCatalogue(std::move(AContexte.Catalogue))
    {
        TFenetrePreferences& fenetre = FenetrePreferencesProgramme();
        // The callbacks hold copies of the two functions instead of this object, and call the base
        // function at each opening, so the window gets the base open at that time.
        fenetre.Classe = [ficheCours = AContexte.FicheCours, base = FBase](QWidget* AProprietaire) -> QWidget* {
            return CreerFicheModaleAffichageParametre<TFichePreference>(
                AProprietaire, ContexteFichePreferenceProgramme(base ? base() : nullptr, ficheCours));
        };
        fenetre.Ouvrir = [ficheCours = AContexte.FicheCours, base = FBase](IMoteurAffichageMenu* AMoteur,
                                                                          const QString& AGroupe, const QString& AOnglet) {
            TFichePreference::AfficherFichePreferences(
                ContexteFichePreferenceProgramme(base ? base() : nullptr, ficheCours), AMoteur, false, AGroupe, {}, AOnglet);
        };
    }
    // The window entry is shared by the whole program; clearing it drops the callbacks, so the
    // preferences menu no longer opens the form through them.
    ~TMondeEcransPreferences() { FenetrePreferencesProgramme() = {}; }
    // A copy would clear the shared window entry on its own destruction while the first object was
    // still in use.
    TMondeEcransPreferences(const TMondeEcransPreferences&) = delete;
    TMondeEcransPreferences& operator=(const TMondeEcransPreferences&) = delete;

    // The placement pages and the page of the gaps between courses.
    TContexteFichesPreferences Placement()
    {
        TContexteFichesPreferences c;
        // The settings are resolved at each call, so one registered context can serve successive
        // bases; between bases the result is null.
        c.Parametres = [base = FBase]() -> std::shared_ptr<IParametresPlacement> {
            TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base ? base() : nullptr);
            return parametres ? std::make_shared<TParametresPlacementUtilisateur>(*parametres) : nullptr;
        };
        // FMonde is lent as a raw pointer, so the placement pages must be withdrawn before this
        // world is destroyed.
        c.Intercours = {FMonde.get(), [base = FBase](bool AVisible) {
                            AfficherColonneRespecterPauseProgramme(base ? base() : nullptr, AVisible);
                        }};
        return c;
    }
    // The list pages: a context made afresh for each page, over the settings of the open base.
    TContextePreferencesListes* Listes()
    {
        // Assigning the new context frees the previous one, so a pointer from an earlier call is
        // no longer valid.
        FContexteListes = ContextePreferencesListesProgramme(BaseOuverte());
        return FContexteListes.get();
    }
    TContextePreferencesGenerales* Generales()
    {
        FContexteGeneral = ContextePreferencesGeneralesProgramme(BaseOuverte(), FCatalogue.get());
        // The language context is optional: it is asked for only if a function was supplied and a
        // general context could be built.
        if (FContexteGeneral && FLangue)
            FContexteGeneral->Langue = FLangue();
        // The reduction world is lent without ownership; the shared pointer held here keeps it
        // alive, and null means none was supplied.
        if (FContexteGeneral)
            FContexteGeneral->Reduction = FReduction.get();
        return FContexteGeneral.get();
    }
    // The colour page's world reads the program at each call, over the open base only.
    IMondePreferenceCouleur* Couleur()
    {
        // The colour world exists for the whole life of this object, but is handed out only when
        // the open base has user settings.
        return ParametresUtilisateurDeLaBase(BaseOuverte()) ? FMondeCouleur.get() : nullptr;
    }

private:
    // Gives null both when no base function was supplied and when that function reports no open
    // base.
    TBaseXiOV* BaseOuverte() const { return FBase ? FBase() : nullptr; }

    // Where the open base is read (null between bases).
    std::function<TBaseXiOV*()> FBase;
    Possede<IMondeParametresEtablissement> FMonde;
    Possede<TMondePreferenceCouleurProgramme> FMondeCouleur;
    // The list pages' last context (each page keeps a copy of it).
    Possede<TContextePreferencesListes> FContexteListes;
    // The general pages' last context (each page keeps a copy of it).
    Possede<TContextePreferencesGenerales> FContexteGeneral;
    std::function<TContexteChangementDeLangue()> FLangue;
    std::shared_ptr<IMondeReductionListe> FReduction;
    IPtr<IDefinitionImpressionOV> FCatalogue;
};

// The pages, by the groups their libraries register and withdraw together.
struct TPagesPlacement
{
    static constexpr const char* NomClasse = "TFichesPreferences";
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TMondeEcransPreferences& AMonde)
    {
        // Unlike the other groups, the placement context is built once, at registration; only the
        // functions inside it look for the open base later.
        EnregistrerFichesPreferences(ARegistre, AMonde.Placement());
    }
    static void Retirer(TRegistreClassesCadres& ARegistre) { RetirerFichesPreferences(ARegistre); }
};

struct TPagesListes
{
    static constexpr const char* NomClasse = "TFichesPreferencesListes";
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TMondeEcransPreferences& AMonde)
    {
        // The callback keeps a reference to the world and runs at each request, which gives each
        // page a fresh context.
        EnregistrerFichesPreferencesListes(ARegistre, [&AMonde] { return AMonde.Listes(); });
    }
    static void Retirer(TRegistreClassesCadres& ARegistre) { RetirerFichesPreferencesListes(ARegistre); }
};

// The general pages and the colour page, withdrawn together.
struct TPagesGenerales
{
    static constexpr const char* NomClasse = "TFichesPreferencesGenerales";
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TMondeEcransPreferences& AMonde)
    {
        EnregistrerFichesPreferencesGenerales(ARegistre, [&AMonde] { return AMonde.Generales(); });
        EnregistrerFramePreferenceCouleur(ARegistre, [&AMonde] { return AMonde.Couleur(); });
    }
    static void Retirer(TRegistreClassesCadres& ARegistre) { RetirerFichesPreferencesGenerales(ARegistre); }
};

using TEcransPreferences = TEcransPermanents<TMondeEcransPreferences, TPagesPlacement, TPagesListes, TPagesGenerales>;

} // namespace

Possede<TFamilleEcrans> CreerEcransPreferences(TRegistreClassesCadres& ARegistre, TContexteEcransPreferences AContexte)
{
    // The world is built first and its ownership passes to the family, together with the three
    // page groups that register against it.
    return FairePossede<TEcransPreferences>(ARegistre, FairePossede<TMondeEcransPreferences>(std::move(AContexte)));
}

} // namespace orv
