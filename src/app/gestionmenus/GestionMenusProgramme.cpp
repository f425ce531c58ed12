/*
 * Builds the callbacks through which the menu manager reaches the rest of the program, in five
 * groups: current display, placement, identifiers, exchanges and verification. One function fills
 * each group, ContexteGestionMenusProgramme assembles them, and the constructor at the end hands
 * the result to TGestionMenus. The callbacks keep the source of the open base rather than the base
 * itself and ask it when a command runs, so a base may be opened or closed between two commands; a
 * null answer has to be handled at each use. The menus are held by reference and must outlive the
 * callbacks.
 */
#include "app/gestionmenus/GestionMenusProgramme.h"

#include "app/archives/ModuleZip.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/gestionmenus/EnvironnementVerificationProgramme.h"
#include "app/mondes/impression/PagesWebProgramme.h"
#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "app/infosdyn/GestionInfosDynamiques.h"
#include "app/miseajour/MajAutomatique.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/echanges/ExportsAutoProgramme.h"
#include "app/mondes/echanges/MondeExportProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "business/relations/Compactage.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/Messages.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/TraceInvocationsServices.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "data/verification/Verifiable.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBase.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/gestion/CommandesEchanges.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/GestionMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/FicheParamsInfosDynamiques.h"
#include "display/parametres/MenuSarvex.h"
#include "display/parametres/OptionsWrapperCommunProduits.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/parcours/ContexteTestsAffichage.h"
#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "display/principal/EcranPrincipal.h"
#include "display/principal/FicheGlobales.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/VerificationCoherence.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "data/base/NetBase.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/dialogues/FicheSelectionFamille.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/planning/calcul/FicheCalcul.h"
#include "screens/planning/calcul/FicheSolutioneur.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"
#include "screens/planning/preferences/FichePreferencePlacement.h"
#include "screens/planning/preferences/ParametresPlacement.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "display/controles/FicheDebugAffichage.h"
#include "operations/fiche/FicheCours.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "operations/cours/EtatsCoursMenus.h"
#include "platform/rtl/DateTime.h"
#include "screens/selection/ExtractionDuJour.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionRessources.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/Dialogues.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/options/OptionsWrapperLibrairies.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/XiUtilisateur.h"
#include "users/ecrans/EcranMotDePasse.h"
#include "users/ecrans/Login.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <optional>
#include <set>
#include <utility>

namespace orv {

namespace {

// Where a command reads the open base (empty or null between bases).
using TSourceBaseMenus = std::function<TBaseXiOV*()>;

// Gives a bare pointer that the list's record keeps owning; it may be null, which is why callers
// test it. The kind serves directly as an index, so it must be one that InfosListes has an entry
// for.
IAffichageListeOV* ListeDuGenre(TypeGenreListe AGenre)
{
    return InfosListes()[size_t(AGenre)].FInfosListe.get();
}

TMondeMenus MondeProgramme(TFicheMenus& AMenus, const TSourceBaseMenus& ABase)
{
    TMondeMenus m;
    m.GenreListe = [] { return GenreListeCourante(); };
    m.Identifiant = [](int ANiveau) {
        // The display engine is fetched at each call instead of being kept, so the callback
        // follows whichever one is registered at that moment; without one the identifier is empty.
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
    };
    m.Selection = [](TypeGenreListe AGenre) {
        // Copied number by number into a plain vector: the caller gets a snapshot that stays as it
        // was if the command then changes the list's selection.
        std::vector<uint32_t> selection;
        for (const uint32_t n : InfosListes()[size_t(AGenre)].Selection)
            selection.push_back(n);
        return selection;
    };
    m.TerminerSaisie = [] { return TerminerSaisieDynamique(false); };
    // No rights between bases: every command they guard works on a base.
    m.Droits = [ABase] {
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        // Without a base the answer is a default-built set of rights.
        return base ? DonnerDroitsFonctionnelsUtilisateurConnecte(*base) : TypeDroitsFonctionnels{};
    };
    m.MettreAJourLignes = [](TypeGenreListe AGenre) {
        if (IAffichageListeOV* liste = ListeDuGenre(AGenre))
            liste->MettreAJourLignes();
    };
    // Goes through the menu's own click handler, so a refresh asked by a command takes the same
    // path as one chosen by the user. The handler gets a null sender and must not rely on it.
    m.RafraichirAffichageCourant = [&AMenus] { AMenus.CmdActualiserAffichageClick(nullptr); };
    // A copy of the function just above: here both kinds of refresh do the same thing. Changing
    // the first after this line would not change the second.
    m.RafraichirAvecListePrimaire = m.RafraichirAffichageCourant;
    m.Permuter = [](const QString& AGroupe, const QString& AOnglet, const QString& AAffichage, bool AForcer) {
        if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            (void)moteur->PermuterSur(AGroupe, AOnglet, AAffichage, AForcer);
    };
    return m;
}

// The Placement menu's special extractions over the extraction module; the days are asked in the
// date dialog.
void ExtractionSpeciale(const TContexteExtraction& C, TypeExtractionSpeciale AExtraction)
{
    // Both extractions are built over the same context because the day extraction takes the two
    // together; the other cases use the courses only.
    TExtractionCours cours(C);
    TExtractionRessources ressources(C);
    switch (AExtraction) {
    case TypeExtractionSpeciale::CoursDuJour:
    case TypeExtractionSpeciale::RessourcesDuJour:
        // The two day cases share this branch and are told apart again inside it: CoursDuJour asks
        // for TypeJourExtraction::Cours, RessourcesDuJour for TypeJourExtraction::Ressources. A
        // base without time parameters extracts nothing and the date is not asked.
        if (const TParametresTemps* temps = C.Base.ParametresTemps())
            (void)ExtraireDuJour(AExtraction == TypeExtractionSpeciale::CoursDuJour ? TypeJourExtraction::Cours
                                                                                    : TypeJourExtraction::Ressources,
                                 cours, ressources, *temps, Date());
        return;
    case TypeExtractionSpeciale::CoursSurFeries: cours.ExtraireCoursSurJoursFeries(); return;
    case TypeExtractionSpeciale::CoursAvecPbCapacite: cours.ExtraireLesCoursAyantUnProblemeDeCapacite(); return;
    case TypeExtractionSpeciale::CoursSansRessource: cours.ExtraireLesCoursSansRessource(); return;
    case TypeExtractionSpeciale::SeancesSansRessource: cours.ExtraireLesCoursAvecSeancesSansRessource(); return;
    case TypeExtractionSpeciale::CoursComplexes: cours.ExtraireLesCoursComplexes(); return;
    }
}

// The program's course sheet window as the calculation windows hide and show it.
class TFenetreFicheCoursMenus : public IFenetreFicheCours
{
public:
    // The sheet is borrowed and may be null: it then counts as hidden, and showing or hiding it
    // does nothing, so the calculation windows need no test of their own.
    explicit TFenetreFicheCoursMenus(TGestionFicheCours* AFiche) : FFiche(AFiche) {}
    bool EstVisible() const override { return FFiche && FFiche->FenetreVisible(); }
    void DefinirVisible(bool AVisible) override
    {
        if (!FFiche)
            return;
        if (AVisible)
            FFiche->AfficherFicheCours(false);
        else
            FFiche->MasquerFicheCours();
    }

private:
    TGestionFicheCours* FFiche;
};

// The working session of the file of ABase; none when ABase is no longer open.
ISessionDeTravail* SessionDeTravailDeLaBase(const TBaseXiOV& ABase)
{
    // The base is looked up among the open ones, so the result can be null even though ABase is a
    // valid reference.
    TNetBase* net = NetBaseDeLaBaseEn<TNetBase>(ABase);
    return net ? net->SessionDeTravail() : nullptr;
}

// What both calculation windows read of the program: the active period's weeks, the user's
// fixed-course splitting, the refresh of the current display.
template <class C>
void RemplirContexteCalculProgramme(TBaseXiOV& ABase, C& AContexte, TContexteOperationsCours& AOperations)
{
    // The callbacks set here keep bare pointers to the base and to what AOperations gives access
    // to. The caller must therefore keep AOperations alive as long as the window that uses
    // AContexte; both callers hold it as a local declared before the window.
    AContexte.Session = SessionDeTravailDeLaBase(ABase);
    IParametresOperationsCours* parametres = &AOperations.Parametres;
    AContexte.DomainePeriodeActive = [parametres] { return parametres->DomaineAffichage(); };
    AContexte.FractionnerCoursFixes = [base = &ABase] {
        // The user's settings are looked up at each call, so a value changed while the window is
        // open is seen at the next reading. No settings reads as no splitting.
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base);
        return p != nullptr && p->FractionnerCoursFixes();
    };
    IEcransOperationsCours* ecrans = &AOperations.Ecrans;
    AContexte.RafraichirAffichageCourant = [ecrans] { ecrans->RafraichirAffichageCourant(0, 0, 0, 0); };
}

void OuvrirFicheSolutioneur(TContexteOperationsCoursProgramme& AProgramme, TBaseXiOV& ABase)
{
    // The order of these locals matters: the operations, the sheet wrapper and the context are
    // declared before the window, so they are destroyed after it and its pointers stay valid to
    // the end.
    TContexteOperationsCours operations = AProgramme.Contexte();
    TFenetreFicheCoursMenus fiche(AProgramme.Ecrans().FicheCours());
    TContexteFicheSolutioneur c;
    c.FicheCours = &fiche;
    RemplirContexteCalculProgramme(ABase, c, operations);
    // Writes to the same user settings that the reading callback consults, so the window reads
    // back what it has just set. Without user settings the change is dropped.
    c.DefinirFractionnerCoursFixes = [base = &ABase](bool AValeur) {
        if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base))
            p->SetFractionnerCoursFixes(AValeur);
    };
    TFicheSolutioneur fenetre(ABase, c);
    // Everything the window points to lives in this function, so Afficher must not return before
    // the user has finished with the window.
    fenetre.Fenetre()->Afficher();
}

void OuvrirFicheCalcul(TBaseXiOV& ABase, TContexteOperationsCoursProgramme& AProgramme)
{
    // A pointer copied by value into the callbacks, so that none of them holds a reference to this
    // function's parameter.
    TBaseXiOV* base = &ABase;
    TContexteOperationsCours operations = AProgramme.Contexte();
    TFenetreFicheCoursMenus fiche(AProgramme.Ecrans().FicheCours());
    // The class written for the base verification serves here too: the calculation needs the same
    // two steps, listing the sheet's courses without redundant children and putting back those
    // that still exist. It asks AProgramme for the sheet at each step.
    TEnvironnementVerificationProgramme environnement(*base, [&AProgramme] { return AProgramme.FicheCours(); });
    TContexteFicheCalcul c;
    c.FicheCours = &fiche;
    RemplirContexteCalculProgramme(ABase, c, operations);
    c.PlacementAutoAvecResoluteur = [base] {
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base);
        return p != nullptr && p->PlacementAutoAvecResoluteur();
    };
    c.ArretSur1erEchec = [base] {
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base);
        return p != nullptr && p->ArretSur1erEchec();
    };
    c.CoursFiche = [&environnement] { return environnement.ListerCoursFicheSansFilsRedondants(); };
    c.ChargerFicheCours = [&environnement](const std::vector<uint32_t>& ACours) {
        environnement.SelectionnerCoursDansFicheCours(ACours);
    };
    ITriListeCours* tri = &operations.Tri;
    c.RetrierListeCours = [tri] {
        // The list is sorted again only when its first or second sort column is ColCoursBidon;
        // sorted on other columns it keeps its present order.
        if (tri->PremiereColonneTri() == TypeColonneCours::ColCoursBidon
            || tri->SecondeColonneTri() == TypeColonneCours::ColCoursBidon)
            tri->TrierLesCours(2, true);
    };
    IEcransOperationsCours* ecrans = &operations.Ecrans;
    c.Placement.ActualiserListePrimaire = [ecrans] {
        // A display without a primary list is left alone.
        if (ecrans->AvecListePrimaire())
            ecrans->ActualiserAffichageCourant(true, false);
    };
    // The settings tabs: the calculation's own placement page (its fixed-courses switch updates
    // the window's counters), and the establishment pages the program registered by class name.
    TFicheCalcul* fenetreCalcul = nullptr;
    // The pages need the window, but the window is built from this context. The callback therefore
    // captures the pointer variable by reference: it is null while the window is being built and
    // is filled just after, and a page reads its value only when its switch is used.
    c.CreerPageOnglet = [&fenetreCalcul, base](const QString& AId, QWidget* AParent) -> QWidget* {
        if (AId == QLatin1String("Preference")) {
            TParametresUtilisateur* u = ParametresUtilisateurDeLaBase(base);
            // The placement page edits the user's settings, so without them there is no page to
            // show and the answer is null.
            if (!u)
                return nullptr;
            TContextePreferencePlacement p;
            p.Parametres = std::make_shared<TParametresPlacementUtilisateur>(*u);
            p.SurFractionnerCoursFixes = [&fenetreCalcul] {
                // The test covers a switch that fires while the window is still under
                // construction: there are no counters to update yet.
                if (fenetreCalcul)
                    fenetreCalcul->AfficherEtatCalcul();
            };
            return TImplFrameAffichage::Construire<TFichePreferencePlacementAuto>(AParent, p);
        }
        // Page identifier on the left, registered class name on the right: "ParamSite" leads to
        // "TFicheParametreEtablissementSites". The class is known by its name only, so a new page
        // needs a line here and a registration under exactly the same name.
        static const std::pair<const char*, const char*> ClassesOnglets[] = {
            {"ParamPauseDej", "TFicheParametreEtablissementPauseDejeuner"},
            {"ParamSite", "TFicheParametreEtablissementSites"},
            {"ParamIntercours", "TFicheParametresListeIntercours"}};
        // Both the identifier and the registration must match. A known identifier whose class is
        // not registered matches no line and ends in the null answer below, like an unknown one.
        for (const auto& [id, classe] : ClassesOnglets)
            if (AId == QLatin1String(id) && TRegistreClassesCadres::Programme().EstEnregistree(QLatin1String(classe)))
                return TRegistreClassesCadres::Programme().Creer(QLatin1String(classe), AParent);
        return nullptr;
    };
    TFicheCalcul fenetre(*base, c);
    // From here on the pages can reach the window. This has to come before Afficher, or the
    // fixed-courses switch would not update the counters.
    fenetreCalcul = &fenetre;
    fenetre.Fenetre()->Afficher();
}

TPlacementMenus PlacementProgramme(const TSourceBaseMenus& ABase, const TSurExtractionProgramme& ASurExtraction,
                                   const TOperationsCoursProgramme& AOperations)
{
    // Commands whose source is empty are left as unset functions rather than set to do nothing:
    // without AOperations neither window can be opened, and without ASurExtraction no extraction
    // is offered. Whoever calls these members has to test them first.
    TPlacementMenus p;
    // Both windows need the open base and the course operations' context over it.
    if (AOperations) {
        p.LancerCalcul = [ABase, AOperations] {
            TBaseXiOV* base = ABase ? ABase() : nullptr;
            // Base and context are both asked at the moment of the click. Either may be missing,
            // and the command then ends without opening a window.
            if (TContexteOperationsCoursProgramme* programme = AOperations(); programme && base)
                OuvrirFicheCalcul(*base, *programme);
        };
        p.ResoudreEchecs = [ABase, AOperations] {
            TBaseXiOV* base = ABase ? ABase() : nullptr;
            if (TContexteOperationsCoursProgramme* programme = AOperations(); programme && base)
                OuvrirFicheSolutioneur(*programme, *base);
        };
    }
    if (ASurExtraction) {
        p.Extraire = [ASurExtraction](TypeExtractionSpeciale AExtraction) {
            // The extraction kind is captured by value, so this work depends on nothing that ends
            // with the call.
            ASurExtraction([AExtraction](const TContexteExtraction& C) { ExtractionSpeciale(C, AExtraction); });
        };
        p.ExtraireGroupes = [ABase, ASurExtraction](TypeGenreListe, const std::vector<uint32_t>& ARelations) {
            TBaseXiOV* base = ABase ? ABase() : nullptr;
            if (!base)
                return;
            // The list gives relation numbers while the extraction works on resources, so they are
            // converted first. The work below refers to this local vector, so ASurExtraction must
            // run it before returning.
            const std::vector<uint32_t> ressources = TRelationRessources::RelationsEnRessources(*base, ARelations);
            ASurExtraction([&ressources](const TContexteExtraction& C) {
                TExtractionRessources(C).ExtraireLesGroupesDeLaSelection(ressources);
            });
        };
        // The families dialog over the open base; the extraction by the rubrics chosen, when the
        // user asked for it (the menu refreshes the display then).
        p.ExtraireDonneesDeRubrique = [ABase, ASurExtraction, AOperations] {
            TBaseXiOV* base = ABase ? ABase() : nullptr;
            if (!base)
                return false;
            // Handed to the dialog, which decides when the course sheet has to be hidden. The
            // operations are looked up only then, and an empty source or a null context makes it
            // do nothing.
            const auto masquerFiche = [AOperations] {
                if (TContexteOperationsCoursProgramme* programme = AOperations ? AOperations() : nullptr)
                    programme->Contexte().Ecrans.MasquerFicheCours();
            };
            std::vector<uint32_t> rubriques;
            // Starts as true and is passed to the dialog with the rubrics; the value it holds
            // afterwards goes on to the extraction.
            bool auMoinsUne = true;
            // A refused dialog returns false before anything is extracted, so the current
            // extraction stays as it was and the menu has no reason to refresh.
            if (!ChoisirRubriques(QStringLiteral("Extraire les données ..."), FamillesRubriquesDeBase(*base), rubriques,
                                  auMoinsUne, masquerFiche))
                return false;
            ASurExtraction([&rubriques, auMoinsUne](const TContexteExtraction& C) {
                TExtractionRessources(C).ExtraireDonneesDeFamilles(rubriques, auMoinsUne);
            });
            return true;
        };
        // The general items of the grids: the sheet's courses extracted (1) or added (3).
        p.ExtraireCours = [ASurExtraction](int32_t AGenre) {
            // The number is passed on unchanged; its meaning belongs to ExtraireCours.
            ASurExtraction([AGenre](const TContexteExtraction& C) { TExtractionCours(C).ExtraireCours(AGenre); });
        };
        p.ExtraireCousinsCoursExtraits = [ASurExtraction] {
            ASurExtraction([](const TContexteExtraction& C) { TExtractionCours(C).ExtraireCoursLiesAuxCoursExtraits(); });
        };
    }
    // Applies a state change to the selection or to the sheet's courses as ASelection tells the
    // command. The operation is converted through its number, so TypeOperationPlacement and
    // TypeModificationEtatCours must list the same operations in the same order: a value inserted
    // in one of them alone would make the menu run another change than the one chosen.
    p.ChangerEtatCours = [AOperations](TypeOperationPlacement AOperation, bool ASelection) {
        TContexteOperationsCoursProgramme* programme = AOperations ? AOperations() : nullptr;
        if (!programme)
            return;
        TContexteOperationsCours contexte = programme->Contexte();
        (void)CommandeEtatCours(contexte, TypeModificationEtatCours(uint8_t(AOperation)), ASelection, false);
    };
    // The list shows no parents of its own: both commands select every row.
    p.ToutSelectionner = [](bool) {
        if (IAffichageListeOV* liste = ListeDuGenre(GenreListeCourante()))
            liste->ToutSelectionner();
    };
    p.OuvrirPreferences = [](const QString& AArbre, const QString& APage, bool ARafraichirCouleurs) {
        OuvrirFenetrePreferences(AArbre, APage);
        // The main window is fetched only when the colours must be redrawn; otherwise the pointer
        // is null and the step is skipped. It comes after the preferences call so that the colours
        // just chosen are the ones drawn.
        if (TEcranPrincipal* ecran = ARafraichirCouleurs ? EcranPrincipal() : nullptr)
            ecran->RafraichirCouleurs();
    };
    p.AffichageServicesCourant = [] { return AffichageServicesMontre(); };
    p.PersonnaliserListe = [ABase](int32_t AGenre, bool AListeServices) {
        // The kind is narrowed to one byte before becoming an enumeration value, so it must lie
        // between 0 and 255: 256 would arrive as 0.
        if (TBaseXiOV* base = ABase ? ABase() : nullptr)
            OuvrirPersonnalisationDesListesProgramme(*base, TypeEnumereListe(uint8_t(AGenre)), AListeServices);
    };
    p.FocusSurListeCourante = [] {
        IAffichageListeOV* liste = ListeDuGenre(GenreListeCourante());
        TSXSkinListe* controle = liste ? liste->Liste() : nullptr;
        // Focus goes only to a list that is on screen and accepts it, so a hidden list cannot take
        // the keyboard away from the control in use.
        if (controle && controle->isVisible() && controle->focusPolicy() != Qt::NoFocus)
            controle->setFocus();
    };
    p.AfficherInfoAffichage = [] { (void)AfficherFicheDebugAffichage(EcranPrincipal()); };
    // The planning configuration window on the user's settings and block lines of the open base,
    // its pages and parts as the grid's mode wants them.
    p.ConfigurerPlanning = [ABase](TypeGenreRessourceEx AGenre, TypeFonctionnementGrille,
                                   const TOngletsConfigurationPlanning& AOnglets) {
        // The base is not tested on its own: it goes to both lookups as it is, null included, and
        // the single test below on their results decides whether there is anything to configure.
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
        TXiInfoAfficheePlanning* infos = net ? InfosAfficheesPlanning(*net) : nullptr;
        if (!parametres || !infos)
            return false;
        TParametresAffichagePlanningUtilisateur affichage(*parametres);
        TypeParametrageFicheConfigurationGrille parametrage;
        parametrage.FAvecOngletGrille = AOnglets.OngletGrille;
        parametrage.FAvecOngletCours = AOnglets.OngletCours;
        // The two sides speak in opposite terms: the menu says what is hidden, the window what is
        // visible. JourMasque set to true therefore gives a visible flag of false, and the same
        // goes for the maximum number of days.
        parametrage.FAvecOngletGrilleJourVisible = !AOnglets.JourMasque;
        parametrage.FAvecOngletGrilleNombreJourMaximunVisible = !AOnglets.MaxJoursMasque;
        parametrage.FGenreOngletCours = AGenre;
        return TFicheConfigurationPlanning::Configurer(affichage, *infos, parametrage);
    };
    return p;
}

std::optional<TypeRessource> Ressource(const TSourceBaseMenus& ABase, uint32_t ANumero)
{
    // No open base, no resource table and an unknown number all give the same empty answer. The
    // record is returned as a copy, so the caller holds nothing of the table.
    TBaseXiOV* base = ABase ? ABase() : nullptr;
    TypeRessource r;
    if (!base || !base->XiRessource() || !base->XiRessource()->TryGet(ANumero, r))
        return std::nullopt;
    return r;
}

std::optional<TypeEleve> Eleve(const TSourceBaseMenus& ABase, uint32_t ANumero)
{
    // Same rule as for resources, on the student table: any missing step gives an empty answer.
    TBaseXiOV* base = ABase ? ABase() : nullptr;
    TypeEleve e;
    if (!base || !base->XiEleve() || !base->XiEleve()->TryGet(ANumero, e))
        return std::nullopt;
    return e;
}

// A student wrapper called on the session's base; without a base, the refusal a wrapper gives.
// The wrapper's answer is kept whole (a TStatutRefus keeps the kind of its refusal).
template <class F>
auto SurBaseDeSession(const TSourceBaseMenus& ABase, F&& AAppel) -> decltype(AAppel(std::declval<TBaseXiOV&>()))
{
    using TReponse = decltype(AAppel(std::declval<TBaseXiOV&>()));
    // The answer type is taken from the call itself, so one helper serves wrappers with different
    // kinds of status. That type must be constructible from a TStatut, since the refusal without a
    // base is converted to it. AAppel is not run in that case.
    TBaseXiOV* base = ABase ? ABase() : nullptr;
    return base ? AAppel(*base) : TReponse(TStatut::Echec(acces::MsgAucuneBaseOuverte()));
}

TIdentifiantsMenus IdentifiantsProgramme(const TSessionMenusProgramme& ASession)
{
    TIdentifiantsMenus i;
    // Copied out of the session so that the callbacks own their source; they stay usable after
    // ASession itself is gone.
    const TSourceBaseMenus base = ASession.Base;
    i.RessourceDeRelation = [base](uint32_t ARelation) {
        TBaseXiOV* b = base ? base() : nullptr;
        // Zero stands for no resource, both without a base and as the number a caller must not
        // look up.
        return b ? TRelationRessources::NumeroRessourceDeRelation(*b, ARelation) : 0u;
    };
    i.GenreRessource = [base](uint32_t ANumero) -> std::optional<TypeGenreRessource> {
        if (const std::optional<TypeRessource> r = Ressource(base, ANumero))
            return r->Genre;
        return std::nullopt;
    };
    i.IdentifiantConnexionRessource = [base](uint32_t ANumero) {
        const std::optional<TypeRessource> r = Ressource(base, ANumero);
        return r ? r->IdentifiantConnexion : QString();
    };
    i.SaisirTexte = [](const QString& ATitre, const QString& ALibelle, const QString& AValeur) -> std::optional<QString> {
        // A connection identifier: no length limit, shown as typed.
        QString texte = AValeur;
        // The window edits the text in place, and its answer tells validation from refusal. A
        // field emptied and validated gives an empty string, which a caller can use to clear the
        // identifier; a refusal gives no value at all.
        return SaisirTexteDansFenetre(ATitre, 0, ALibelle, false, texte) ? std::optional<QString>(texte) : std::nullopt;
    };
    i.IdentifiantConnexionEleve = [base](uint32_t ANumero) {
        const std::optional<TypeEleve> e = Eleve(base, ANumero);
        return e ? e->IdentifiantConnexion : QString();
    };
    i.ModifierIdentifiantConnexionRessource = [base](uint32_t ARessource, const QString& AIdentifiant) {
        return SurBaseDeSession(base, [&](TBaseXiOV& B) {
            return ModifierIdentifiantConnexionViaService(B, ARessource, AIdentifiant);
        });
    };
    i.ModifierIdentifiantConnexionEleve = [base](uint32_t AEleve, const QString& AIdentifiant) {
        return SurBaseDeSession(base, [&](TBaseXiOV& B) {
            return TEnveloppesEleve::ModifierIdentifiantConnexion(B, AEleve, AIdentifiant);
        });
    };
    i.EffacerIdentifiantsRessources = [base](TypeIdentifiantEfface AQuoi, const std::vector<uint32_t>& ARessources) {
        // The resource services take their own array type, hence this copy; the student wrappers
        // further down accept the vector as it is.
        const TTableauNumeros ressources(ARessources.begin(), ARessources.end());
        return SurBaseDeSession(base, [&](TBaseXiOV& B) {
            // Connexion and CAS return from the switch, while Identifiant leaves it by break and
            // reaches the last line. That final return also gives the lambda an answer on every
            // path. All the wrappers called here must return the same type, since the lambda has
            // only one.
            switch (AQuoi) {
            case TypeIdentifiantEfface::Connexion: return EffacerIdentifiantConnexionTableauViaService(B, ressources);
            case TypeIdentifiantEfface::CAS: return EffacerIdentifiantCASTableauViaService(B, ressources);
            case TypeIdentifiantEfface::Identifiant: break;
            }
            return EffacerIdentifiantTableauViaService(B, ressources);
        });
    };
    i.EffacerIdentifiantsEleves = [base](TypeIdentifiantEfface AQuoi, const std::vector<uint32_t>& AEleves) {
        return SurBaseDeSession(base, [&](TBaseXiOV& B) {
            // Same layout as for the resources, and the same consequence: a new kind of identifier
            // without its own case would clear the plain identifier.
            switch (AQuoi) {
            case TypeIdentifiantEfface::Connexion: return TEnveloppesEleve::EffacerIdentifiantConnexionTableau(B, AEleves);
            case TypeIdentifiantEfface::CAS: return TEnveloppesEleve::EffacerIdentifiantCASTableau(B, AEleves);
            case TypeIdentifiantEfface::Identifiant: break;
            }
            return TEnveloppesEleve::EffacerIdentifiantTableau(B, AEleves);
        });
    };
    i.RessourceExiste = [base](uint32_t ARessource) { return Ressource(base, ARessource).has_value(); };
    // Copies the plain identifier into the CAS one. The record is read first, through a copy, and
    // the write then goes through the service wrapper, so a refusal comes back to the caller as a
    // status.
    i.ReporterUIDVersCASRessource = [base](uint32_t ARessource) {
        if (const std::optional<TypeRessource> r = Ressource(base, ARessource))
            return SurBaseDeSession(base, [&](TBaseXiOV& B) { return ModifierIdentifiantCASViaService(B, ARessource, r->Identifiant); });
        return TStatut::Succes(); // gone since the selection: nothing to carry over
    };
    i.EleveExiste = [base](uint32_t AEleve) { return Eleve(base, AEleve).has_value(); };
    i.ReporterUIDVersCASEleve = [base](uint32_t AEleve) {
        if (const std::optional<TypeEleve> e = Eleve(base, AEleve))
            return SurBaseDeSession(base, [&](TBaseXiOV& B) { return TEnveloppesEleve::ModifierIdentifiantCAS(B, AEleve, e->Identifiant); });
        return TStatut::Succes(); // gone since the selection: nothing to carry over
    };
    const std::function<IPtr<IGestionUtilisateurConnecte>()> connecte = ASession.UtilisateurConnecte;
    i.UtilisateurConnecte = [connecte]() -> uint32_t {
        const IPtr<IGestionUtilisateurConnecte> utilisateur = connecte ? connecte() : IPtr<IGestionUtilisateurConnecte>();
        // Both tests are needed: a user object may exist while nobody is connected. Zero therefore
        // means no connected user.
        return utilisateur && EstConnecte() ? utilisateur->GetNumero() : 0;
    };
    i.BaseChargee = [base] { return base && base() != nullptr; };
    i.FichierBase = [fichier = ASession.FichierBase] {
        // The name is given without its folder, so a file "dossier/exemple.abc" reads
        // "exemple.abc". It is empty when there is no file or when the base is not loaded.
        const INetBase* net = fichier ? fichier() : nullptr;
        return net && net->GetEstChargee() ? QFileInfo(net->NomFichier()).fileName() : QString();
    };
    i.QuitterBaseCourante = [] { return FermerBaseAvecConfirmation(false); };
    i.VersionApplication = [] { return QCoreApplication::applicationVersion(); };
    i.DialogueConnexion = [](const QString& ATitre) { (void)SaisirLeLogin(ATitre, false); };
    i.ReconnecterUtilisateur = [](uint32_t AUtilisateur) {
        // The login dialog wants a name while the menu kept a number, so the user is looked up
        // again. Existe comes before Get because the number may no longer be in the table; in that
        // case no dialog is opened.
        TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
        if (utilisateurs && utilisateurs->Existe(AUtilisateur))
            (void)ReconnecterLogin(utilisateurs->Get(AUtilisateur).LoginUtilisateur, false);
    };
    i.OuvrirBase = [](const QString& AFichier) { (void)TGestionnaireFichier::OuvrirBaseDansInterface(AFichier); };
    i.ModifierMotDePasse = [connecte] {
        // The user is asked at the moment the command runs, and a null one is passed on when there
        // is no source. The dialog is a local run by exec, so it is gone when the command ends.
        TEcranMotDePasse ecran(DonnerBaseUtilisateurs(), connecte ? connecte() : IPtr<IGestionUtilisateurConnecte>(),
                               QApplication::activeWindow());
        ecran.exec();
    };
    return i;
}

// The password of the connected user given again; another user's password confirms nothing.
bool ConfirmerMotDePasseConnecte(const IPtr<IGestionUtilisateurConnecte>& connecte)
{
    // Without a connected user there is no number to compare with, so the dialog is not shown and
    // nothing is confirmed.
    if (!connecte || !EstConnecte())
        return false;
    uint32_t numero = 0;
    // The dialog accepts a login and writes the number of the user it recognised. If user 4 is
    // connected and the password of user 7 is typed, the dialog succeeds with numero at 7, and the
    // comparison still gives false.
    return LoginDialog(QStringLiteral("Confirmation du mot de passe"), QString(), true, false, true, numero, QString()) != 0 &&
           numero == connecte->GetNumero();
}

// The exchange dialogs this edition has: the text export (to a file or the clipboard), the
// comparison of two bases, from the self-test floor when the program registered it; the others
// say that they are not available here.
void OuvrirDialogueEchange(TBaseXiOV* ABase, TypeDialogueEchange ADialogue)
{
    // The order of the attempts matters. The program's own exchange dialogs come first and answer
    // true when they took the request; only what they leave goes on to the cases below.
    if (ABase && OuvrirDialogueEchangeProgramme(*ABase, ADialogue))
        return;
    if (ADialogue == TypeDialogueEchange::RepertoireDestinationWeb) {
        // Without a base this request ends silently: the early return keeps it from the message at
        // the end, which is meant for dialogs this edition does not have.
        if (ABase)
            AfficherRepertoireDestinationWebBaseOuverte(*ABase);
        return;
    }
    // When the test tools are not registered, nothing returns here and the request reaches the
    // message below.
    if (ADialogue == TypeDialogueEchange::Comparer2Bases)
        if (const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>()) {
            outils->OuvrirComparaisonBases();
            return;
        }
    SignalerCommandeIndisponible();
}

TEchangesMenus EchangesProgramme(const TSessionMenusProgramme& ASession)
{
    TEchangesMenus e;
    const TSourceBaseMenus base = ASession.Base;
    e.OuvrirDialogue = [base](TypeDialogueEchange ADialogue) { OuvrirDialogueEchange(base ? base() : nullptr, ADialogue); };
    // The iCalendar exports are dialogs of the print catalogue; one not in this version is told so.
    e.OuvrirImpression = [catalogue = ASession.Catalogue](const QString& AChemin) {
        // The catalogue both splits the path into its print key and runs it. No catalogue and a
        // print it does not handle lead to the same message.
        if (!catalogue || !catalogue->Imprimer(catalogue->DecomposerCleImpression(AChemin), nullptr))
            SignalerCommandeIndisponible();
    };
    CompleterExportsAutoProgramme(e, base);
    e.PreparerRepertoireArchive = [] {
        const QString dossier = Txt_(u"EcrAffEnvoiBaseAssitanceRepertoire");
        // An empty path is refused before mkpath is tried. In Qt mkpath also succeeds when the
        // folder already exists, so a second archive into the same folder is not an error.
        if (dossier.isEmpty() || !QDir().mkpath(dossier))
            return false;
        // Writable when a file can be made in it.
        QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral("essai_XXXXXX")));
        // Opening creates the file under a unique name made from the template, and the
        // QTemporaryFile removes it when it goes out of scope: the trial leaves nothing in the
        // folder.
        return essai.open();
    };
    e.LancerZip = [fichier = ASession.FichierBase](bool ACompression, QString& ABase) {
        // LancerZip gets a function instead of a pointer, so it can ask for the current base again
        // at any stage of its work. The cast gives null when there is no file or when it is not a
        // TNetBase.
        return TModuleZip::LancerZip(ACompression, ABase,
                                     [fichier] { return dynamic_cast<TNetBase*>(fichier ? fichier() : nullptr); });
    };
    e.OuvrirBase = [](const QString& AFichier) { (void)TGestionnaireFichier::OuvrirBaseDansInterface(AFichier); };
    e.ParametrerAssistanceTempsReel = [] {
        const IPtr<IGestionInfosDynamiques> gestion = DonnerExtension<IGestionInfosDynamiques>();
        // The running manager knows the present status; without one, the stored mode is read. The
        // dialog works on this variable, and its value is then written back.
        int statut = gestion ? gestion->GetStatut() : LireModeInfosDynamiques();
        TFicheParamsInfosDynamiques::ParametrerInfosDynamiques(
            QStringLiteral("En activant cette commande votre programme met à jour, à chaque lancement, des "
                           "informations et tutoriels relatifs à l'utilisation d'ORVANEL."),
            statut);
        if (gestion)
            gestion->SetStatut(statut);
        // Stored in both cases, so the choice is kept even when no manager is registered to
        // receive it.
        EcrireModeInfosDynamiques(statut);
    };
    e.ConfirmerMotDePasse = [connecte = ASession.UtilisateurConnecte] {
        return ConfirmerMotDePasseConnecte(connecte ? connecte() : IPtr<IGestionUtilisateurConnecte>());
    };
    e.MAJAutomatiqueActive = [] { return TMajLogicielSW::AlerteMajActive(); };
    e.DefinirMAJAutomatique = [](bool AActive) { TMajLogicielSW::SetAlerteMajActive(AActive); };
    e.SessionModifiee = [] {
        // No FicheGlobales means no working session that could have changed, so the answer is
        // false.
        const TFicheGlobales* globales = FicheGlobales();
        return globales && globales->LaSessionDeTravailEstModifiee();
    };
    // Nothing downloaded is run here: the check leads to the update's page and never answers
    // that an installation started, so the program does not quit.
    e.LancerMiseAJour = [] {
        TContexteMaj contexte;
        contexte.DossierProgramme = QCoreApplication::applicationDirPath();
        return TMajLogicielSW::MAJAuto(contexte, true, false, QStringLiteral("ovm"), 0, 9, 0, 2, 8, MajOR_VersionSuperieure);
    };
    return e;
}

// The tools the self-test floor answers, when the program registered it; those over a base ask
// the one the session has open.
void OutilTestsProgramme(const TSourceBaseMenus& ABase, TypeOutilDeveloppeur AOutil)
{
    // Each tool below returns from its own branch, and what is left at the end opens the option
    // records. A tool newly routed here without a branch would therefore open that window too.
    const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>();
    if (!outils) {
        SignalerCommandeIndisponible();
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::TestsCharge) {
        outils->OuvrirTestsCharge();
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::TestsCalcul) {
        // The tests work on an empty test base of rank 0: the user's base is offered to save and
        // closed first (cancelling stops), and the test base is closed after, as after the
        // service tests.
        if (!FermerBaseAvecConfirmation(false))
            return;
        // The run is enclosed by two closings: the user's base before it, with confirmation, and
        // the test base after it, without.
        outils->LancerTestsCalcul();
        (void)TGestionnaireFichier::FermerBaseDansInterface(false);
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::TestsParametresBase) {
        // The tests read and change the parameters of a base: they need one open.
        if (!ABase || !ABase()) {
            // Nothing is run without a base; the user is told why, instead of seeing a command
            // that does nothing.
            OzmMessage(true, QStringLiteral("Les tests des paramètres demandent une base ouverte."), QString(),
                       TOzMMsgDlgType::MDTInformation, MDBOK);
            return;
        }
        outils->LancerTestsParametres();
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::TestsServicesBaseUtilisateurs) {
        outils->LancerTestsServicesBaseUtilisateurs();
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::TestsCalculateur || AOutil == TypeOutilDeveloppeur::TestsCalculateurXML) {
        // One window serves both tools, and the flag tells them apart: true for TestsCalculateur,
        // false for TestsCalculateurXML.
        outils->OuvrirTestsCalculateur(AOutil == TypeOutilDeveloppeur::TestsCalculateur);
        return;
    }
    if (AOutil == TypeOutilDeveloppeur::IdentiteSerialiserDeserialiser) {
        // Three conditions in turn: a base from the session, its TNetBase, and that one loaded. If
        // one fails the tool ends without a message.
        if (const TBaseXiOV* base = ABase ? ABase() : nullptr)
            if (auto* net = NetBaseDeLaBaseEn<TNetBase>(*base); net && net->GetEstChargee())
                outils->VerifierIdentiteSerialiserDeserialiser(*net);
        return;
    }
    // The option records of the libraries, of the maker's programs, of the program's debug
    // switches and of the course grids' colours.
    std::vector<Possede<TOptionsWrapper>> wrappers;
    wrappers.push_back(FairePossede<TOptionsWrapperLibrairies>());
    wrappers.push_back(FairePossede<TOptionsWrapperCommunProduits>());
    wrappers.push_back(FairePossede<TOptionsWrapperDebug>());
    wrappers.push_back(FairePossede<TOptionsWrapperGrilleDebug>());
    // The wrappers are moved, so the options window becomes their owner and the vector here must
    // not be used afterwards.
    outils->OuvrirOptionsDynamiques(std::move(wrappers));
}

// The developer tools this edition has; the others say that they are not available here.
void OutilDeveloppeurProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession, TypeOutilDeveloppeur AOutil)
{
    // The verifier is another interface of the same base object, reached by a cast across types.
    // It is null without a file source, without a base or when the base does not implement it; the
    // first three tools then do nothing.
    IVerifiable* verificateur = ASession.FichierBase ? dynamic_cast<IVerifiable*>(ASession.FichierBase()) : nullptr;
    switch (AOutil) {
    case TypeOutilDeveloppeur::ActiverDesactiverVerificateur:
        // The menu item is passed along with the verifier, so it has to be found by its name
        // first; either one missing skips the command.
        if (QAction* item = AMenus.Item(u"CmdActiverDesactiverServiceVerifiable"); item && verificateur)
            TMenuSarvex::ActiverDesactiverVerificateurBase(*item, *verificateur);
        return;
    case TypeOutilDeveloppeur::VerifierBaseManuellement:
        if (verificateur)
            TMenuSarvex::VerifierBaseManuellement(*verificateur);
        return;
    case TypeOutilDeveloppeur::CorrigerBase:
        if (verificateur)
            TMenuSarvex::CorrigerBase(*verificateur);
        return;
    case TypeOutilDeveloppeur::TestsAffichageLancer: {
        // Only one such window is wanted: an existing one is shown again, with its state, instead
        // of building a second.
        if (TFicheTestsMoteurAffichage* existante = TFicheTestsMoteurAffichage::Instance()) {
            existante->show();
            return;
        }
        // The window frees itself when it is closed.
        auto fiche = FairePossede<TFicheTestsMoteurAffichage>(ContexteTestsAffichageProgramme(EcranPrincipal(), ASession.Catalogue));
        fiche->setAttribute(Qt::WA_DeleteOnClose);
        fiche->SetMoteurAFfichage(DonnerMoteurAffichage().get());
        // Ownership is given up here because the window deletes itself on closing. Keeping it in
        // the smart pointer would destroy the window as soon as this block ends.
        fiche.release()->show();
        return;
    }
    case TypeOutilDeveloppeur::TestsAffichageStopper:
        if (TFicheTestsMoteurAffichage* fiche = TFicheTestsMoteurAffichage::Instance())
            fiche->Stop();
        return;
    // These tools are all answered by the same function, which sorts them out again; a tool added
    // to it has to be listed here as well, or it falls into the default message.
    case TypeOutilDeveloppeur::OptionsDebug:
    case TypeOutilDeveloppeur::IdentiteSerialiserDeserialiser:
    case TypeOutilDeveloppeur::TestsCharge:
    case TypeOutilDeveloppeur::TestsCalculateur:
    case TypeOutilDeveloppeur::TestsCalculateurXML:
    case TypeOutilDeveloppeur::TestsCalcul:
    case TypeOutilDeveloppeur::TestsParametresBase:
    case TypeOutilDeveloppeur::TestsServicesBaseUtilisateurs:
        OutilTestsProgramme(ASession.Base, AOutil);
        return;
    default:
        SignalerCommandeIndisponible();
        return;
    }
}

TVerificationMenus VerificationProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession,
                                         std::function<TypeFicheCours*()> AFicheCours,
                                         const TSurExtractionProgramme& ASurExtraction)
{
    const TSourceBaseMenus& ABase = ASession.Base;
    TVerificationMenus v;
    // The answer has three outcomes: a refusal with its status when the check could not be
    // completed, true when it found a problem, false when it found none. Having no base also
    // counts as no problem.
    v.VerifierBase = [ABase, AFicheCours, ASurExtraction]() -> TStatutOu<bool> {
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        if (!base)
            return false;
        TEnvironnementVerificationProgramme environnement(*base, AFicheCours, ASurExtraction);
        // The null pointer stands where a repair passes its set of courses: a run that only
        // extracts has no repaired courses to collect.
        const TStatutOu<TBilanVerificationBase> bilan =
            VerifierBaseAvecPatience(*base, TypeGenreVerification::AvecExtraction,
                                     AvecPatienceDes(DonnerDialoguesApplication()), nullptr, &environnement);
        if (!bilan)
            return bilan.Statut();
        // An extraction repairs nothing: no repair can have been refused.
        return bilan.Valeur().Probleme;
    };
    v.ReparerBase = [ABase, AFicheCours, ASurExtraction] {
        TResultatReparation resultat;
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        if (!base)
            return resultat;
        // Built anew for each run, over the base open at that moment, and destroyed when the run
        // ends; no reference to a base closed later is left behind.
        TEnvironnementVerificationProgramme environnement(*base, AFicheCours, ASurExtraction);
        // A set, so a course repaired several times is reported once and the list comes out
        // ascending: 7, 3, 7 gives 3, 7.
        std::set<uint32_t> cours;
        const TStatutOu<TBilanVerificationBase> bilan =
            VerifierBaseAvecPatience(*base, TypeGenreVerification::AvecReparation,
                                     AvecPatienceDes(DonnerDialoguesApplication()), &cours, &environnement);
        if (bilan) {
            // After a completed run the problem flag is what says that something was repaired, and
            // refused repairs travel beside it. A failed run fills the status instead and leaves
            // these two at their defaults.
            resultat.Repare = bilan.Valeur().Probleme;
            resultat.Refus = bilan.Valeur().Refus;
        } else {
            resultat.Statut = bilan.Statut();
        }
        // Done outside the test on purpose of completeness: whatever the run put in the set is
        // reported, also when it ended in a failure.
        resultat.CoursRepares.assign(cours.begin(), cours.end());
        return resultat;
    };
    v.TerminerReparation = [ABase] {
        if (TBaseXiOV* base = ABase ? ABase() : nullptr)
            DemanderEcritureInfosVerifications(*base);
    };
    // The sheet's one course, or the parent of its first when it holds several.
    v.VerifierCoursFiche = [ABase, AFicheCours]() -> std::optional<bool> {
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        const TypeFicheCours* fiche = AFicheCours ? AFicheCours() : nullptr;
        // Nothing to check gives no value, which the caller can tell from false, the answer of a
        // check that was really made.
        if (!base || !fiche || fiche->Cours.empty())
            return std::nullopt;
        // The sheet's courses are an ordered set, so the first one is the smallest number. With 12
        // and 15 on the sheet and 10 as the parent of 12, course 10 is checked; if 12 has no
        // parent, the lookup gives 0 and 12 itself is checked.
        uint32_t cours = *fiche->Cours.begin();
        if (fiche->Cours.size() > 1)
            if (const uint32_t pere = base->RequetesCours()->NumeroPere(cours); pere != 0)
                cours = pere;
        return VerifierCoherenceCours(*base, cours, false);
    };
    v.VerifierCoherenceCours = [ABase](const std::vector<uint32_t>& ACours) {
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        // Without a base there is nothing incoherent, so the answer is true and no course is read.
        return !base || VerifierListeCours(*base, ACours, false);
    };
    v.ValeurParametre = [](const QString& AOption, QString& AValeur) { return TCmdLine::ValeurParam(AOption, AValeur); };
    // The invocation trace of the open base's services, in the working folder, opened by the
    // system's viewer of XML files.
    v.EcrireTraceInvocations = [ABase](const QString& AFichier) {
        const TBaseXi* base = ABase ? ABase() : nullptr;
        // The list of proxies is tested before it is dereferenced; without it nothing is written
        // and the answer is false, so the caller knows there is no file to open.
        return base != nullptr && base->ListeProxies() != nullptr
            && EcrireFichierTraceInvocationsXML(*base->ListeProxies(), AFichier);
    };
    v.RepertoireTravail = [] { return QDir::currentPath(); };
    v.OuvrirFichier = [](const QString& AFichier) { (void)QDesktopServices::openUrl(QUrl::fromLocalFile(AFichier)); };
    v.AfficherFenetrePrincipale = [](bool AVisible) {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->setVisible(AVisible);
    };
    // The session is captured as a copy and the menus by reference: the callback carries its own
    // sources but still needs the menu window to be alive.
    v.OutilDeveloppeur = [&AMenus, ASession](TypeOutilDeveloppeur AOutil) {
        OutilDeveloppeurProgramme(AMenus, ASession, AOutil);
    };
    // What an unattended test run adds to the exit code Execute answers.
    v.AjouterCodeSortie = [](int32_t AAjout) {
        // Without a registered application there is no exit code to add to, and the amount is
        // dropped.
        if (TApplicationSarvex* application = ApplicationSarvexEnregistree())
            application->AjouterCodeSortie(AAjout);
    };
    // The service tests, answered by the self-test floor. The user's base is offered to save
    // and closed first (cancelling stops the run); after the run the test base is closed too,
    // so that no base is open, as after closing one.
    v.PreparerTestsServices = [] { return FermerBaseAvecConfirmation(false); };
    v.InitialiserTestsSansUtilisateur = [] {
        // Unlike the two test runs below, this preparation says nothing when the tools are
        // missing; the run that follows gives the message.
        if (const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>())
            outils->InitialiserTestsSansUtilisateur();
    };
    v.LancerTestsServicesGraphiques = [] {
        const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>();
        if (!outils) {
            SignalerCommandeIndisponible();
            return;
        }
        outils->LancerTestsServicesGraphiques();
        (void)TGestionnaireFichier::FermerBaseDansInterface(false);
    };
    v.LancerTestsServicesXML = [](const QString& AFichier) {
        // Without the tools this default-built report is returned after the message, so the caller
        // gets a result either way.
        TBilanTests bilan;
        const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>();
        if (!outils) {
            SignalerCommandeIndisponible();
            return bilan;
        }
        bilan = outils->LancerTestsServicesXML(AFichier);
        (void)TGestionnaireFichier::FermerBaseDansInterface(false);
        return bilan;
    };
    v.CompactageVerrouille = [] { return CompactageVerrouille(); };
    v.VerrouillerCompactage = [] { VerrouillerCompactage(); };
    v.DeverrouillerCompactage = [] { DeverrouillerCompactage(); };
    return v;
}

} // namespace

TContexteGestionMenus ContexteGestionMenusProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession,
                                                    std::function<TypeFicheCours*()> AFicheCours,
                                                    TSurExtractionProgramme ASurExtraction,
                                                    TOperationsCoursProgramme AOperations)
{
    TContexteGestionMenus c;
    c.Monde = MondeProgramme(AMenus, ASession.Base);
    c.Placement = PlacementProgramme(ASession.Base, ASurExtraction, AOperations);
    // The session is read only while the groups are built; what the callbacks need of it is copied
    // into them, so the caller may let ASession go afterwards.
    c.Identifiants = IdentifiantsProgramme(ASession);
    c.Echanges = EchangesProgramme(ASession);
    // The sheet source is moved because this is its only use here. ASurExtraction is passed as a
    // reference, having already served for the placement group.
    c.Verification = VerificationProgramme(AMenus, ASession, std::move(AFicheCours), ASurExtraction);
    return c;
}

// The same menus go to the manager and into its context, so the caller must keep AMenus alive
// longer than this object. The sources are moved into the context, which copies them wherever a
// callback needs one.
TGestionMenusProgramme::TGestionMenusProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession,
                                               std::function<TypeFicheCours*()> AFicheCours,
                                               TSurExtractionProgramme ASurExtraction,
                                               TOperationsCoursProgramme AOperations)
    : FGestion(FairePossede<TGestionMenus>(
          AMenus, ContexteGestionMenusProgramme(AMenus, ASession, std::move(AFicheCours), std::move(ASurExtraction),
                                                std::move(AOperations))))
{
}

// Defined here, where TGestionMenus is a complete type, as deleting it through the owning pointer
// requires.
TGestionMenusProgramme::~TGestionMenusProgramme() = default;

} // namespace orv
