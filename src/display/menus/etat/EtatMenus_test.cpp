// The menu-state pass as a pure function: a context in, the items' states out. Most cases are
// one table (a context changed from an open base with every right, one item, what it must
// show); the context flags, the captions and the shortcuts have their own cases.

#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orv;

namespace {

using G = TypeGenreListe;

// Grants every right the ChampsDroitsFonctionnels table lists, so that a case only has to withdraw
// the one it studies.
TypeDroitsFonctionnels TousLesDroits()
{
    TypeDroitsFonctionnels d;
    // Each table entry carries a pointer to a member of the rights structure, and the loop writes
    // through it. A right added to the table is therefore granted here without touching this
    // function.
    for (const TypeChampDroit& c : ChampsDroitsFonctionnels())
        d.*c.Champ = true;
    // These two are set by name, so they are true whatever the table lists. Cases rely on it:
    // coursDeSelectionSansDroit and dupliquerCoursSansCreation each withdraw one of them.
    d.CoursConsult = true;
    d.CreationDeCours = true;
    return d;
}

// An open base, a user who may modify it with every right, the teachers' list with a
// selection, a course sheet holding two placed courses.
TContexteEtatMenus ContexteOuvert()
{
    TContexteEtatMenus c;
    // BaseOuverte is the conjunction of these three. With one of them false, the Edit, State and
    // Placement routines do not run, and table rows on their items would find no entry.
    c.BaseEnregistree = c.BaseChargee = c.Fiche.Existe = true;
    // The cases named "consultation" switch this to 2; 1 is the mode in which the base can be
    // modified.
    c.ModeAcces = 1;
    c.LoginEffectue = true;
    c.Administrateur = true;
    c.Droits = TousLesDroits();
    c.D0 = QStringLiteral("PLANNINGS");
    c.D1 = QStringLiteral("ENSEIGNANTS");
    c.D2 = QStringLiteral("LISTE");
    c.Genre = G::GL_Professeur;
    // Selections is indexed by the list's kind. Only the teachers' slot is set here, so a case
    // that changes Genre by hand does not bring a selection with it, while Liste sets both.
    c.Selections[size_t(G::GL_Professeur)] = true;
    c.NombreSelectionCourante = 1;
    c.Fiche.ContientCoursBase = true;
    // Two courses, both placed. The counters of locked, unplaced, non-placeable and child courses
    // are not set here: a case that depends on one sets it, as planningRessVerrouilles does with
    // NbCoursVerrouilles = 1.
    c.Fiche.NbCours = 2;
    c.Fiche.NbCoursPoses = 2;
    c.Fiche.TousPlaces = true;
    c.TableCoursNonVide = true;
    c.PressePapierTexte = true;
    // The context flags are not computed yet. Cases change the raw fields first, then Calculer or
    // an explicit CalculerDrapeauxContexte derives the flags from the final values.
    return c;
}

// Takes the context by value: the flags are computed on the copy, so the caller's context keeps
// its raw fields and can be changed and passed again. A test that wants to look at the flags
// themselves must call CalculerDrapeauxContexte on its own context instead.
TEtatMenus Calculer(TContexteEtatMenus AContexte)
{
    CalculerDrapeauxContexte(AContexte);
    return CalculerEtatMenus(AContexte);
}

// Makes AGenre the current list and sets its selection slot. The slots of other lists keep their
// value, and D0, D1 and D2 are untouched, so the display names still say "ENSEIGNANTS" and "LISTE"
// unless the case changes them.
void Liste(TContexteEtatMenus& C, G AGenre, bool ASelection = true)
{
    C.Genre = AGenre;
    C.Selections[size_t(AGenre)] = ASelection;
}

// The courses' list with a selection, which is enough to make ContexteCours true. D2 stays
// "LISTE"; a case that wants a grid sets D2 as well, as ajouterSelectionSurGrille does.
void ListeCours(TContexteEtatMenus& C)
{
    Liste(C, G::GL_Cours);
    C.D1 = QStringLiteral("COURS");
}

// Puts the context on an absence display, AD2 choosing which one. It also sets Genre, to a list
// without selection, so a case wanting another list must change it after this call:
// absenceEleveCoursDeSelection calls Liste for GL_Eleve second, and the reverse order would lose
// it.
void Absences(TContexteEtatMenus& C, const char* AD2)
{
    C.D0 = QStringLiteral("ABSENCES");
    C.D1 = QStringLiteral("ABSENCES");
    C.D2 = QString::fromLatin1(AD2);
    Liste(C, G::GL_AbsenceEleve, false);
}

// One row of the table: what to change in the open context, which item to look at and what its
// entry must hold.
struct TCas
{
    // Becomes the last part of the test's name, so it must be unique in the table and made only of
    // ASCII letters, digits and underscores, as GoogleTest requires.
    const char* Nom;
    // Receives the context of ContexteOuvert by reference and edits it in place. An empty body
    // tests the starting context itself. It runs before the flags are computed, so it should set
    // raw fields: a flag such as ContexteCours would be overwritten.
    std::function<void(TContexteEtatMenus&)> Changer;
    const char16_t* Item;
    int Visible; // -1: not looked at
    // Same convention as Visible, so a row can check one side only. For instance {-1, 0} requires
    // a disabled item and says nothing of whether it is shown.
    int Actif;
};

// Rows are grouped by menu, and many differ from a neighbour by a single field, which pins the
// condition. With 2 unplaced courses, 2 non-placeable ones must disable CmdNonPlacableSelection,
// while 1 must leave it enabled. In dupliquerPartiesSeules, Genre is GL_Classe and
// ClasseSelectionnee is false, so ClasseProprementDite comes out false and duplication is expected
// disabled; dupliquerClassesPropres changes only the list and expects it enabled. To add a case,
// add a row: the suite below picks it up.
const TCas KCas[] = {
    // File menu
    {"sessionNonModifiee", [](auto&) {}, u"CmdEnregistrer", 1, 0},
    {"sessionModifiee", [](auto& c) { c.SessionModifiee = true; }, u"CmdEnregistrer", 1, 1},
    {"consultationPasDEnregistrement", [](auto& c) { c.ModeAcces = 2; c.SessionModifiee = true; }, u"CmdEnregistrer", 0, 0},
    {"consultationPasDEnregistrerSous", [](auto& c) { c.ModeAcces = 2; }, u"CmdEnregistrerSous", 0, -1},
    {"consultationPasDeCopie", [](auto& c) { c.ModeAcces = 2; }, u"CmdCreerCopieBase", 0, -1},
    {"consultationPasDImport", [](auto& c) { c.ModeAcces = 2; }, u"CmdImportASCII", 0, 0},
    {"consultationPasDExport", [](auto& c) { c.ModeAcces = 2; }, u"CmdExportASCII", 0, 0},
    {"consultationPasDeLDAP", [](auto& c) { c.ModeAcces = 2; }, u"CmdImportLDAP", 0, 0},
    {"consultationPasDeSousMenuImportExport", [](auto& c) { c.ModeAcces = 2; }, u"CmdImportExportASCII", 0, 0},
    {"consultationPasDeLumerel", [](auto& c) { c.ModeAcces = 2; }, u"CmdLumerel", 0, 0},
    {"consultationArchivageInactif", [](auto& c) { c.ModeAcces = 2; }, u"CmdArchiverCompacterBase", 1, 0},
    {"consultationRecuperation", [](auto& c) { c.ModeAcces = 2; }, u"CmdRecupererBase", 1, 1},
    {"importSurServicesInactif", [](auto& c) { c.AffichageServicesActif = true; }, u"CmdImportASCII", 1, 0},
    {"icalSansDroit", [](auto& c) { c.Droits.ActivationExportOzmEnICal = false; }, u"CmdExportICAL", 0, 0},
    {"pasAdministrateurPasDeNouvelleBase", [](auto& c) { c.Administrateur = false; }, u"CmdNouvelleBase", 0, -1},
    {"pasAdministrateurPasDeVerification", [](auto& c) { c.Administrateur = false; }, u"CmdVerifierBase", 0, 0},
    {"sansLoginPasDeChargement", [](auto& c) { c.LoginEffectue = false; }, u"CmdChargerBase", 1, 0},
    {"imprimerSurListeDeCours", [](auto& c) { ListeCours(c); }, u"CmdImprimerSp", 1, 1},
    {"imprimerSurEnseignantsSansCours", [](auto&) {}, u"CmdImprimerSp", 1, 0},
    {"imprimerSansDroit", [](auto& c) { ListeCours(c); c.Droits.ActivationImpressions = c.Droits.ActivationGenerationPDF = false; },
     u"CmdImprimerSp", 0, 0},
    {"modeFonctionnementJamais", [](auto&) {}, u"cmdModeFonctionnement", 0, 0},
    // WEB and Assistance
    {"webSansDroitsInactif", [](auto& c) { c.Droits.ActivationGenerationPagesHTML = c.Droits.ActivationEnvoiMails = false; },
     u"MenuWeb", 1, 0},
    {"webConsultationSansMails", [](auto& c) { c.ModeAcces = 2; c.Droits.ActivationEnvoiMails = false; }, u"MenuWeb", 0, 0},
    {"publicationNetJamais", [](auto&) {}, u"CmdPublicationNet", 0, 0},
    {"htmlHorsListeRessource", [](auto& c) { Liste(c, G::GL_Eleve); }, u"CmdCreationHTML2", -1, 0},
    {"majSansVolume", [](auto& c) { c.VolumeLisible = false; }, u"CmdMAJOV", 0, -1},
    {"majAdministrateur", [](auto& c) { c.VolumeLisible = true; }, u"CmdMAJOV", 1, -1},
    // Edit menu
    {"editerSurModeleDeLettre", [](auto& c) { c.D2 = QStringLiteral("LETTRETYPE"); }, u"Editer1", 1, 0},
    {"editerSurModeleDeSMS", [](auto& c) { c.D2 = QStringLiteral("SMSTYPE"); }, u"Editer1", 1, 0},
    {"editerSurArchiveSMS", [](auto& c) { c.D2 = QStringLiteral("ARCHIVESMSTYPE"); }, u"Editer1", 1, 0},
    {"dupliquerClassesPropres", [](auto& c) { Liste(c, G::GL_Classe); }, u"CmdDupliquerSelectionRessource", 1, 1},
    {"dupliquerPartiesSeules", [](auto& c) { Liste(c, G::GL_Classe); c.ClasseSelectionnee = false; },
     u"CmdDupliquerSelectionRessource", 1, 0},
    {"supprimerSansDroit", [](auto& c) { c.Droits.SuppressionDeProf = false; }, u"CmdSupprimerSelection", 1, 0},
    {"supprimerAvecDroit", [](auto&) {}, u"CmdSupprimerSelection", 1, 1},
    {"supprimerGroupesSansDroit", [](auto& c) { Liste(c, G::GL_Groupe); c.Droits = {}; }, u"CmdSupprimerSelection", 1, 1},
    {"supprimerDemandeNonAdministrateur", [](auto& c) { Liste(c, G::GL_DemandeReservation); c.Administrateur = false; },
     u"CmdSupprimerSelection", 1, 0},
    {"absenceCopier", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExporterVersPressePapier", 1, 1},
    {"absenceColler", [](auto& c) { Absences(c, "COURSMANQUES"); }, u"CmdImporterPressePapier", 1, 0},
    {"absencePasDeToutSelectionner", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdSelectionnerTout", 0, 0},
    {"absencePasDeSuppression", [](auto& c) { Absences(c, "APPELSNONFAITS"); }, u"CmdSupprimerSelection", 0, 0},
    {"absencePasDePersonnalisation", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdPersonnalisationDesListes", 0, -1},
    {"absencePasDeSeparateurRessources", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"EditerSepRessources", 0, -1},
    {"copierModulesInactif", [](auto& c) { c.D2 = QStringLiteral("OCCUPATION"); }, u"CmdExporterVersPressePapier", 0, 0},
    {"collerSansTexte", [](auto& c) { c.PressePapierTexte = false; }, u"CmdImporterPressePapier", 1, 0},
    {"consultationPasDeCopier", [](auto& c) { c.ModeAcces = 2; }, u"CmdExporterVersPressePapier", 0, 0},
    {"consultationPasDeCours", [](auto& c) { c.ModeAcces = 2; ListeCours(c); }, u"CmdNouveauCours", 0, 0},
    {"consultationPreferences", [](auto& c) { c.ModeAcces = 2; }, u"CmdAfficherPreferences", 1, 1},
    {"consultationReduction", [](auto& c) { c.ModeAcces = 2; c.FiltreRendreVisible = true; }, u"CmdRendreVisible", 1, 1},
    {"consultationReductionParents", [](auto& c) { c.ModeAcces = 2; c.D2 = QStringLiteral("PARENTS"); }, u"EditerSepReduction", 0, -1},
    {"dupliquerCoursSurListe", [](auto& c) { ListeCours(c); }, u"CmdDupliquerCours", 1, 1},
    {"dupliquerCoursSansCreation", [](auto& c) { ListeCours(c); c.Droits.CreationDeCours = false; }, u"CmdDupliquerCours", 1, 0},
    {"supprimerCoursHorsAffichageCours", [](auto&) {}, u"CmdSupprimerCours", 0, 0},
    {"supprimerCoursSurGrille", [](auto& c) { c.D2 = QStringLiteral("GRILLEOZMNG"); }, u"CmdSupprimerCours", 1, 1},
    {"supprimerSeancesPlanningHebdo", [](auto& c) { c.D2 = QStringLiteral("PLANNINGHEBDONG"); }, u"CmdSupprimerSeances", 1, 1},
    {"permuterDeuxCours", [](auto& c) { c.D2 = QStringLiteral("GRILLEOZMNG"); }, u"CmdPermuterDeuxCours", 1, 1},
    {"protectionCoursFilsSeuls", [](auto& c) { ListeCours(c); c.Fiche.NbCoursFils = 2; }, u"CmdModifierProtectionCours", 1, 0},
    {"pausesInactivesCache", [](auto& c) { ListeCours(c); }, u"CmdRespectDesPauses", 0, 0},
    {"pausesAvecDroit", [](auto& c) { ListeCours(c); c.PausesActives = true; }, u"CmdRespecterLesPauses", 1, 1},
    {"pausesSansModificationDeCours", [](auto& c) { ListeCours(c); c.PausesActives = true; c.Droits.ModificationDeCours = false; },
     u"CmdRespectDesPauses", 1, 0},
    {"pausesSansModificationDeCoursChoixCaches",
     [](auto& c) { ListeCours(c); c.PausesActives = true; c.Droits.ModificationDeCours = false; }, u"CmdNePasRespecterLesPauses", 0, 0},
    {"pausesFilsSeuls", [](auto& c) { ListeCours(c); c.PausesActives = true; c.Fiche.NbCoursFils = 2; }, u"CmdRespecterLesPauses", 0, 0},
    {"pausesConsultation", [](auto& c) { c.ModeAcces = 2; ListeCours(c); c.PausesActives = true; }, u"CmdRespecterLesPauses", 0, 0},
    // Extract menu
    {"extraireSurModele", [](auto& c) { c.D2 = QStringLiteral("LETTRETYPE"); }, u"Extraire1", -1, 0},
    {"absenceToutExtraireCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdToutExtraire", 0, 0},
    {"absenceExtraireSelectionCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExtraireSelection", 0, 0},
    {"absenceDefinirExtractionCache", [](auto& c) { Absences(c, "APPELSNONFAITS"); }, u"CmdDefinirExtraction", 0, 0},
    {"absenceCoursDuJourCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExtrairelescoursdujour", 0, 0},
    {"absenceCoursSurFeriesCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExtraireCoursSurFeries", 0, 0},
    {"absenceCoursVideCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExtraireCoursVide", 0, -1},
    {"absenceCoursComplexesCache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"CmdExtraireCoursComplexes", 0, 0},
    {"absenceN6Cache", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"N6", 0, -1},
    {"coursDuJourAilleurs", [](auto&) {}, u"CmdExtrairelescoursdujour", 1, 1},
    {"coursDuJourSansCours", [](auto& c) { c.TableCoursNonVide = false; }, u"CmdExtrairelescoursdujour", 1, 0},
    {"coursManquesSansCoursDeSelection", [](auto& c) { Absences(c, "COURSMANQUES"); c.Genre = G::GL_Eleve; },
     u"CmdExtraireCoursDeSelection", 0, 0},
    {"coursManquesSansEnlever", [](auto& c) { Absences(c, "COURSMANQUES"); c.Genre = G::GL_Eleve; },
     u"CmdEnleverCoursDeSelection", 0, 0},
    {"coursManquesSansAjouter", [](auto& c) { Absences(c, "COURSMANQUES"); c.Genre = G::GL_Eleve; },
     u"CmdAjouterCoursDeSelection", 0, 0},
    {"absenceEleveCoursDeSelection", [](auto& c) { Absences(c, "ABSENCEELEVE"); Liste(c, G::GL_Eleve); },
     u"CmdExtraireCoursDeSelection", 1, 1},
    {"servicesCoursDeSelection", [](auto& c) { c.AffichageServicesActif = true; c.LignesServicesSelectionnees = true; },
     u"CmdExtraireCoursDeSelection", 1, 1},
    {"servicesSansAjouter", [](auto& c) { c.AffichageServicesActif = true; c.Genre = G::GL_Aucune; },
     u"CmdAjouterCoursDeSelection", 0, 0},
    {"coursDeSelectionSansDroit", [](auto& c) { c.Droits.CoursConsult = false; }, u"CmdExtraireCoursDeSelection", 1, 0},
    {"ajouterSelectionSurGrille", [](auto& c) { ListeCours(c); c.D2 = QStringLiteral("GRILLEOZMNG"); }, u"CmdAjouterSelection", 1, 1},
    {"ajouterSelectionSurListe", [](auto& c) { ListeCours(c); }, u"CmdAjouterSelection", 1, 0},
    {"occupes100", [](auto& c) { c.D2 = QStringLiteral("OCCUPATION"); }, u"CmdExtraireRessourcesOccupeesPlusDe100", 1, 1},
    {"maxT1SansCycle", [](auto& c) { c.ActivationCFA = true; }, u"CmdExtraireEnseignantsMaxT1ParCycle", 1, 0},
    {"maxT1AvecCycle", [](auto& c) { c.ActivationCFA = c.CycleCFA = true; }, u"CmdExtraireEnseignantsMaxT1ParCycle", 1, 1},
    {"depositionnerConsultation", [](auto& c) { c.ModeAcces = 2; ListeCours(c); }, u"CmdChoisirCrsDepositionner", 0, -1},
    // State menu
    {"etatConsultation", [](auto& c) { c.ModeAcces = 2; ListeCours(c); }, u"MenuEtat", 0, 0},
    {"etatSansModificationDeCours", [](auto& c) { ListeCours(c); c.Droits.ModificationDeCours = false; }, u"MenuEtat", 1, 0},
    {"etatHorsCours", [](auto&) {}, u"MenuEtat", 1, 0},
    {"etatSurListeDeCours", [](auto& c) { ListeCours(c); }, u"MenuEtat", 1, 1},
    {"selectionPartielleCacheTitre", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; }, u"TitreVerrouillage", 0, -1},
    {"selectionPartielleCacheDepositionner", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; }, u"CmdDepositionner", 0, 0},
    {"selectionPartielleCacheVerrouiller", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; }, u"CmdVerrouiller", 0, 0},
    {"selectionPartielleCacheDeverrouiller", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; }, u"CmdDeverrouiller", 0, 0},
    {"selectionPartielleCacheNonPlacableExtraits", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; },
     u"CmdNonPlacableExtraits", 0, 0},
    {"selectionPartielleCachePlacableExtraits", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; },
     u"CmdPlacableExtraits", 0, 0},
    {"selectionPartielleNonPlacableCacheHorsK", [](auto& c) { ListeCours(c); c.SelectionPartielle = true; },
     u"CmdRendreNonPlacable", 0, 0},
    {"selectionPartielleNonPlacableSurGrille",
     [](auto& c) { ListeCours(c); c.SelectionPartielle = true; c.D2 = QStringLiteral("GRILLEOZMNG"); }, u"CmdRendreNonPlacable", 1, 0},
    {"planningRessPlaces", [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); }, u"CmdDepositionnerResPlanning", 1, 1},
    {"planningRessVerrouillerPlaces", [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); }, u"CmdVerrouillerResPlanning", 1, 1},
    {"planningRessSansVerrouilles", [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); }, u"CmdDeverrouillerResPlanning", 1, 0},
    {"planningRessVerrouilles",
     [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); c.Fiche.NbCoursVerrouilles = 1; }, u"CmdDeverrouillerResPlanning", 1, 1},
    {"planningRessSansPlaces",
     [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); c.Fiche.NbCoursPoses = 0; }, u"CmdVerrouillerResPlanning", 1, 0},
    {"planningRessPasDItemsDeFiche", [](auto& c) { c.D2 = QStringLiteral("PLANNINGRESSNG"); }, u"CmdDepositionner", 0, 0},
    {"listeCoursPasDeVariantePlanning", [](auto& c) { ListeCours(c); }, u"CmdDepositionnerResPlanning", 0, 0},
    {"nonPlacableSelectionTousDejaNonPlacables",
     [](auto& c) { ListeCours(c); c.Fiche.NbCoursNonPlaces = 2; c.Fiche.NbCoursNonPlacables = 2; }, u"CmdNonPlacableSelection", -1, 0},
    {"nonPlacableSelectionUnPlacable",
     [](auto& c) { ListeCours(c); c.Fiche.NbCoursNonPlaces = 2; c.Fiche.NbCoursNonPlacables = 1; }, u"CmdNonPlacableSelection", -1, 1},
    {"depositionnerSelectionImpose",
     [](auto& c) { ListeCours(c); c.Fiche.NbCoursPoses = 0; c.Fiche.VerrouillageSurImpose = true; }, u"CmdDepositionnerSelection", -1, 0},
    // Placement menu
    {"placementConsultation", [](auto& c) { c.ModeAcces = 2; }, u"MenuPlacement", 0, 0},
    {"placementSansCours", [](auto& c) { c.TableCoursNonVide = false; }, u"MenuPlacement", 1, 0},
    {"placementAbsences", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u"MenuPlacement", 1, 0},
    {"placementSurModele", [](auto& c) { c.D2 = QStringLiteral("SMSTYPE"); }, u"MenuPlacement", 1, 0},
    {"placementSansDroitCalcul", [](auto& c) { c.Droits.LancementPlacementAuto = false; }, u"CmdLancerUnCalcul", -1, 0},
    {"placementSansDroitEchecs", [](auto& c) { c.Droits.LancementPlacementAuto = false; }, u"CmdResoudreCoursEnEchec", -1, 0},
    {"placementSansDroitAmenager", [](auto& c) { c.Droits.LancementPlacementAuto = false; c.PlacerAmenager = true; },
     u"CmdPlacerAmenager", 0, 0},
    {"placementSansDroitN4", [](auto& c) { c.Droits.LancementPlacementAuto = false; }, u"N4", 0, -1},
    {"placementAmenagerSelonLaGrille", [](auto& c) { c.PlacerAmenager = true; }, u"CmdPlacerAmenager", 1, 1},
    {"placementAmenagerGrilleRefuse", [](auto&) {}, u"CmdPlacerAmenager", 1, 0},
    {"placementMultiCalculCache", [](auto&) {}, u"CmdLancerMultiCalcul", 0, -1},
};

// Needs no state of its own: the base class supplies GetParam, and each row builds a fresh context
// in the test body, so rows cannot influence one another.
class EtatMenusTable : public ::testing::TestWithParam<TCas>
{
};

// The order matters here: open context, then the row's change, then the flags and the pass inside
// Calculer.
TEST_P(EtatMenusTable, Item)
{
    const TCas& cas = GetParam();
    TContexteEtatMenus c = ContexteOuvert();
    cas.Changer(c);
    const TEtatMenus etat = Calculer(c);
    const TEtatItemMenu* item = etat.Chercher(cas.Item);
    // Fatal, because the checks below read through the pointer. It is also a check in itself: the
    // pass must have spoken of the item, so a misspelt name fails here rather than passing
    // unnoticed.
    ASSERT_NE(item, nullptr);
    // A negative expectation skips the check; it does not require the entry to hold -1. An entry
    // the pass left at -1 fails against an expected 0 or 1, so "as it stands" is not mistaken for
    // hidden.
    if (cas.Visible >= 0) {
        EXPECT_EQ(item->Visible, cas.Visible);
    }
    if (cas.Actif >= 0) {
        EXPECT_EQ(item->Actif, cas.Actif);
    }
}

// The generator replaces GoogleTest's numeric suffix by the row's name, giving for example
// Cas/EtatMenusTable.Item/sessionModifiee, which can be used as a filter to run one row.
INSTANTIATE_TEST_SUITE_P(Cas, EtatMenusTable, ::testing::ValuesIn(KCas),
                         [](const ::testing::TestParamInfo<TCas>& AInfo) { return std::string(AInfo.param.Nom); });

// Without a base the flags fall back to fixed values and the routines of an open base are skipped.
// The rest of the context stays that of an open base, to show that the leftovers do not leak
// through.
TEST(EtatMenus, SansBaseSeulsLesMenusDeDemarrageComptent)
{
    TContexteEtatMenus c = ContexteOuvert();
    c.BaseEnregistree = c.BaseChargee = false;
    // On the courses' list ContexteCours would be true with an open base, so the check below
    // proves that the early return resets it rather than leaving a flag that was false anyway.
    c.Genre = G::GL_Cours;
    // Called on the test's own context so that the flags can be read afterwards; Calculer would
    // compute them on a copy.
    CalculerDrapeauxContexte(c);
    EXPECT_FALSE(c.BaseOuverte);
    EXPECT_FALSE(c.ContexteCours);
    EXPECT_FALSE(c.ContexteRessource);
    EXPECT_FALSE(c.ContexteEleve);
    // The course sheet still contains courses and the selection is not partial, so only the closed
    // base makes this false.
    EXPECT_FALSE(c.FicheCoursActive);
    EXPECT_FALSE(c.SelectionCourante);
    // The exception among the flags: it comes from Genre != GL_Classe even without a base, and
    // Genre is GL_Cours here.
    EXPECT_TRUE(c.ClasseProprementDite);
    const TEtatMenus etat = CalculerEtatMenus(c);
    // The default is false, so a missing entry fails as well as a disabled one. With the method's
    // usual default of true, an item the pass never mentioned would count as enabled.
    EXPECT_TRUE(etat.EstActif(u"FichierDebut", false));
    EXPECT_TRUE(etat.EstActif(u"MenuAssistanceDebut", false));
    // The menus of a base are left alone.
    for (const char16_t* n : {u"Editer1", u"MenuEtat", u"MenuPlacement", u"CmdSupprimerSelection", u"CmdDepositionner"})
        EXPECT_EQ(etat.Chercher(n), nullptr);
}

// The base is registered and loaded, and only the course sheet is missing. That alone must close
// it: the teachers' list, which would otherwise give ContexteRessource, then gives false.
TEST(EtatMenus, UneFicheDeCoursAbsenteVautUneBaseFermee)
{
    TContexteEtatMenus c = ContexteOuvert();
    c.Fiche.Existe = false;
    CalculerDrapeauxContexte(c);
    EXPECT_FALSE(c.BaseOuverte);
    EXPECT_FALSE(c.ContexteRessource);
}

// Goes through the flag's expression, Genre != GL_Classe || ClasseSelectionnee. On the classes'
// list the second term decides: false, then true.
TEST(EtatMenus, ClasseProprementDite)
{
    TContexteEtatMenus c = ContexteOuvert();
    Liste(c, G::GL_Classe);
    // Liste has just marked the classes' list as having a selection. The flag must still be false,
    // since it follows ClasseSelectionnee and not the presence of a selection.
    c.ClasseSelectionnee = false;
    CalculerDrapeauxContexte(c);
    EXPECT_FALSE(c.ClasseProprementDite);
    c.ClasseSelectionnee = true;
    CalculerDrapeauxContexte(c);
    EXPECT_TRUE(c.ClasseProprementDite);
    // Only the classes' list asks.
    c.Genre = G::GL_Professeur;
    // Set back to false, otherwise the last check would pass through the second term and prove
    // nothing about the list's kind.
    c.ClasseSelectionnee = false;
    CalculerDrapeauxContexte(c);
    EXPECT_TRUE(c.ClasseProprementDite);
}

// Changes one raw field at a time and recomputes, because the flags are stored values that do not
// follow the fields by themselves.
TEST(EtatMenus, DrapeauxDeContexte)
{
    TContexteEtatMenus c = ContexteOuvert();
    // With no list at all, ContexteCours can only come from its second arm, the one that asks for
    // D2 to be "PLANNINGRESSNG".
    c.Genre = G::GL_Aucune;
    c.D2 = QStringLiteral("PLANNINGRESSNG");
    CalculerDrapeauxContexte(c);
    EXPECT_TRUE(c.ContexteCours);
    // A room list is one of the four kinds that make a resource context. The services display
    // overrides it, so the flag is false while that display is active and true once it is switched
    // off, with nothing else changed.
    Liste(c, G::GL_Salle);
    c.AffichageServicesActif = true;
    CalculerDrapeauxContexte(c);
    EXPECT_FALSE(c.ContexteRessource);
    c.AffichageServicesActif = false;
    CalculerDrapeauxContexte(c);
    EXPECT_TRUE(c.ContexteRessource);
    // FicheCoursActive is ContientCoursBase && !SelectionPartielle. The sheet still contains
    // courses, so here true && !true gives false.
    c.SelectionPartielle = true;
    CalculerDrapeauxContexte(c);
    EXPECT_FALSE(c.FicheCoursActive);
}

// Copy, paste and extract give up their Ctrl shortcut in the contexts where the keys must reach
// other controls, and Ctrl+U moves between two items according to the list. The value '?' means
// released, which differs from 0: 0 would leave the widget's shortcut as it was.
TEST(EtatMenus, RaccourcisDuPressePapier)
{
    struct TCasRaccourci
    {
        // Printed when a check fails, since the five cases share one loop and the line number
        // alone would not tell which one it was.
        const char* Nom;
        std::function<void(TContexteEtatMenus&)> Changer;
        char16_t Copier;
        char16_t Coller;
    };
    // Three different causes release the keys: the "COURRIERS" display, an entry in progress and
    // consultation mode. The absence displays are the counter-example: they keep C and V, although
    // the table expects paste to be disabled on "COURSMANQUES".
    const TCasRaccourci cas[] = {
        {"liste", [](auto&) {}, u'C', u'V'},
        {"courriers", [](auto& c) { c.D1 = QStringLiteral("COURRIERS"); }, u'?', u'?'},
        {"saisie", [](auto& c) { c.SaisieDynamiqueEnCours = true; }, u'?', u'?'},
        {"consultation", [](auto& c) { c.ModeAcces = 2; }, u'?', u'?'},
        {"absences", [](auto& c) { Absences(c, "ABSENCEELEVE"); }, u'C', u'V'},
    };
    for (const TCasRaccourci& k : cas) {
        // Rebuilt at each turn, so that a change made by one case does not carry over into the
        // next.
        TContexteEtatMenus c = ContexteOuvert();
        k.Changer(c);
        const TEtatMenus etat = Calculer(c);
        EXPECT_EQ(etat.Chercher(u"CmdExporterVersPressePapier")->Raccourci, k.Copier) << k.Nom;
        EXPECT_EQ(etat.Chercher(u"CmdImporterPressePapier")->Raccourci, k.Coller) << k.Nom;
    }
    // Ctrl+X follows the same keys; Ctrl+U goes to one item only.
    TContexteEtatMenus c = ContexteOuvert();
    c.SaisieDynamiqueEnCours = true;
    // Chercher returns a pointer into the temporary result, which lives until the end of the full
    // expression. Reading Raccourci at once is therefore valid, but the pointer could not be kept
    // for a later statement.
    EXPECT_EQ(Calculer(c).Chercher(u"CmdExtraireSelection")->Raccourci, u'?');
    EXPECT_EQ(Calculer(ContexteOuvert()).Chercher(u"CmdExtraireSelection")->Raccourci, u'X');
    // Held in a variable because two items are compared within one result: the letter U must be on
    // one and released on the other.
    const TEtatMenus enseignants = Calculer(ContexteOuvert());
    EXPECT_EQ(enseignants.Chercher(u"CmdExtraireCoursDeSelection")->Raccourci, u'U');
    EXPECT_EQ(enseignants.Chercher(u"CmdExtraireRessourcesDeSelection")->Raccourci, u'?');
    TContexteEtatMenus cours = ContexteOuvert();
    // On the courses' list the two roles swap: U goes to the resources of the selection, and the
    // courses of the selection give it up. A letter left on both items would make the shortcut
    // ambiguous.
    ListeCours(cours);
    const TEtatMenus listeCours = Calculer(cours);
    EXPECT_EQ(listeCours.Chercher(u"CmdExtraireCoursDeSelection")->Raccourci, u'?');
    EXPECT_EQ(listeCours.Chercher(u"CmdExtraireRessourcesDeSelection")->Raccourci, u'U');
}

// The same item takes another caption as the list or the access mode changes. The context is kept
// from step to step, so each block adds to the previous changes; the result is recomputed every
// time and the items are looked up again, since assigning etat replaces its entries.
TEST(EtatMenus, LibellesSelonLeContexte)
{
    TContexteEtatMenus c = ContexteOuvert();
    c.MAJAutomatique = true;
    TEtatMenus etat = Calculer(c);
    // Libelle is a bare pointer, and comparing it directly would compare addresses. Wrapping it in
    // a std::u16string compares the characters.
    EXPECT_EQ(std::u16string(etat.Chercher(u"CmdActiverDesactiverMAJAuto")->Libelle), u"EcrMenusDesactiverMAJAuto");
    EXPECT_EQ(std::u16string(etat.Chercher(u"EditerSepRessources")->Libelle), u"SupConstEnseignants11");
    EXPECT_EQ(std::u16string(etat.Chercher(u"CmdNouveauCours")->Libelle), u"Avec les ressources sélectionnées...");
    Liste(c, G::GL_Salle);
    etat = Calculer(c);
    EXPECT_EQ(std::u16string(etat.Chercher(u"CmdAffecterEffectif")->Libelle), u"EcrMenusAffecterCapacite");
    EXPECT_EQ(std::u16string(etat.Chercher(u"CmdExtraireRessourcesOccupeesPlusDe100")->Libelle),
              u"EcrMenusExtraireSallesOccupes100");
    Liste(c, G::GL_Parents);
    etat = Calculer(c);
    // The kind is checked along with the text, because the same string would be handled
    // differently as a translation key: Litteral makes the applier show "PARENTS" as it is.
    EXPECT_EQ(etat.Chercher(u"EditerSepRessources")->Texte, TypeTexteEtat::Litteral);
    EXPECT_EQ(std::u16string(etat.Chercher(u"EditerSepRessources")->Libelle), u"PARENTS");
    // Both changes apply together: consultation mode and the list of requests being followed. The
    // separator's caption must be computed in this mode too.
    c.ModeAcces = 2;
    Liste(c, G::GL_SuiviDeDemandes);
    etat = Calculer(c);
    EXPECT_EQ(std::u16string(etat.Chercher(u"EditerSepRessources")->Libelle), u"SupOngletDemandeHistorique");
}

// Follows the rule of TEtatMenus::Image: the item's own picture unless Actif is 0, and then the
// inactive one. Verrouiller is looked at in both states, which also shows that its enabled state
// is known before its picture is chosen.
TEST(EtatMenus, ImagesSelonLEtat)
{
    TContexteEtatMenus c = ContexteOuvert();
    ListeCours(c);
    TEtatMenus etat = Calculer(c);
    EXPECT_EQ(etat.Chercher(u"CmdVerrouiller")->Image, 1);
    EXPECT_EQ(etat.Chercher(u"CmdDeverrouiller")->Image, 17);
    // A partial selection makes FicheCoursActive false, and the table expects Verrouiller to be
    // disabled in this context. Its picture must then go from 1 to 9, the default of AInactive.
    c.SelectionPartielle = true;
    etat = Calculer(c);
    // Disabled: the empty picture.
    EXPECT_EQ(etat.Chercher(u"CmdVerrouiller")->Image, 9);
    // Not every item falls back to the empty picture here: in the same partial-selection context
    // this one must carry picture 20.
    EXPECT_EQ(etat.Chercher(u"CmdRendreVisible")->Image, 20);
}

// Covers the three values of OrdreCours: 0 on the teachers' list, 1 on the courses' list and -1
// without an open base.
TEST(EtatMenus, OrdreDesItemsDeListeSurLesCours)
{
    TContexteEtatMenus c = ContexteOuvert();
    EXPECT_EQ(Calculer(c).OrdreCours, 0);
    ListeCours(c);
    EXPECT_EQ(Calculer(c).OrdreCours, 1);
    // The context is still on the courses' list, which has just given 1. With the base closed the
    // Edit routine does not run, so the member keeps its initial -1 and the applier can tell "not
    // computed" from "0".
    c.BaseChargee = false;
    EXPECT_EQ(Calculer(c).OrdreCours, -1);
}

} // namespace
