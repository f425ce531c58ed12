// The File, WEB and Assistance menus of both main menus.
#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

namespace orv {

namespace {

// Items that modification mode turns on unconditionally. CmdImportASCII and the two ICAL exports
// are absent because they have conditions of their own there.
const char16_t* const KImportsExports[] = {
    u"CmdImportASCIIAuto", u"CmdExportASCII", u"CmdExportASCIIAuto", u"CmdExporteStarSA",
    u"CmdImportLDAP",      u"CmdImportSQL",   u"CmdExportAutoSQL",
};
// The full set that consultation mode turns off. It contains everything in KImportsExports plus
// the three conditional items; an item added to one list needs checking against the other and
// against the SuivreItems call.
const char16_t* const KItemsImportExport[] = {
    u"CmdImportASCII", u"CmdImportASCIIAuto", u"CmdExportASCII", u"CmdExportASCIIAuto", u"CmdExporteStarSA",
    u"CmdImportLDAP",  u"CmdImportSQL",       u"CmdExportAutoSQL", u"CmdExportICAL", u"CmdExportAutomatiqueICAL",
};

// Either right is enough, so printing items remain available to a user who may only generate PDF.
bool DroitImpression(const TContexteEtatMenus& C)
{
    return C.Droits.ActivationImpressions || C.Droits.ActivationGenerationPDF;
}

// A parent follows its items: shown when one is, enabled when one is.
void SuivreItems(TEtatMenus& E, const char16_t* AParent, std::initializer_list<const char16_t*> AItems)
{
    // Visibility and activity are read back from E and accumulated separately, so the items must
    // have been written before this call. An empty list leaves the parent hidden and disabled.
    bool visible = false;
    bool actif = false;
    for (const char16_t* i : AItems) {
        visible = visible || E.EstVisible(i);
        actif = actif || E.EstActif(i);
    }
    E.Etat(AParent, visible, actif);
}

// The items that read the same in both modes.
void EtatFichierCommun(const TContexteEtatMenus& C, TEtatMenus& E)
{
    // Most database commands stay visible before login and are merely disabled, so this flag
    // mainly feeds the enabled argument.
    const bool login = C.LoginEffectue;
    E.Visible(u"CmdChargerBase", true);
    E.Actif(u"CmdChargerBase", login);
    E.Actif(u"ChargerBaseDebut", login);
    E.Etat(u"CmdFermerBase", C.BaseEnregistree, login);
    E.Etat(u"RechercherBase", true, login);
    E.Actif(u"RechercherBase2", login);
    E.Etat(u"RechargerBase", C.RecentFichierVisible, login);
    E.Etat(u"RechargerBaseDebut", C.RecentDebutVisible, login);
    for (const char16_t* n : {u"CmdModifierMotDePasseDebut", u"CmdModifierMotDePasse"})
        E.Etat(n, C.MotDePasseModifiable, C.MotDePasseModifiable);
    E.Visible(u"cmdAdminUtilisateursDebut", C.Administrateur);
    E.Etat(u"cmdAdminUtilisateurs", C.Administrateur, C.Administrateur);
    // Turned off in both access modes, since both paths go through this method.
    for (const char16_t* n : {u"CmdChargerUnAutrePlanning", u"cmdModeFonctionnement"})
        E.Etat(n, false, false);
    // Covers the course grid display. The list variant, cmdImprimerFeuillePresenceListe, is
    // computed by each mode with its own condition.
    const bool feuille = C.AffichageGrilleCourant && C.GestionParEleves && DroitImpression(C);
    E.Etat(u"CmdImprimerFeuillePresence", feuille, feuille && C.FicheCoursActive);
}

void EtatUtilitaires(TEtatMenus& E)
{
    // Reads four items back from E, so it has to run after they are set; both modes call it last.
    // The heading stays as long as one of them is visible.
    E.Visible(u"Utilitaire1", E.EstVisible(u"CmdConvertirunebase") || E.EstVisible(u"CmdVerifierBase") ||
                                  E.EstVisible(u"RechercherBase") || E.EstVisible(u"CmdModifierMotDePasse"));
}

// Runs the common part first, then adds the items specific to modification, and sets each parent
// after its children.
void EtatFichierModification(const TContexteEtatMenus& C, TEtatMenus& E)
{
    using G = TypeGenreListe;
    const bool adm = C.Administrateur;
    const bool login = C.LoginEffectue;
    EtatFichierCommun(C, E);
    for (const char16_t* n : {u"NouvelleBaseDebut", u"CmdNouvelleBase", u"ConvertirUneBaseDebut", u"CmdConvertirunebase",
                              u"Trait1Fichier"})
        E.Visible(n, adm);
    E.Etat(u"CmdVerifierBase", adm, adm);
    // Maintenance commands are shown to everyone here and wait for login, unlike creating or
    // converting a database, which is hidden from non-administrators.
    for (const char16_t* n : {u"CmdRecupererBase", u"CmdArchiverCompacterBase", u"CmdRecupererBaseDebut",
                              u"CmdArchiverCompacterBaseDebut"})
        E.Etat(n, true, login);
    // Saving needs a modified session, while Save As below is enabled regardless.
    E.Etat(u"CmdEnregistrer", true, C.SessionModifiee);
    E.Etat(u"CmdEnregistrerSous", true, true);
    E.Etat(u"CmdCreerCopieBase", adm, adm);
    E.Visible(u"Trait3Fichier", true);
    // Kept out of KImportsExports because the services display disables it.
    E.Etat(u"CmdImportASCII", true, !C.AffichageServicesActif);
    for (const char16_t* n : KImportsExports)
        E.Etat(n, true, true);
    for (const char16_t* n : {u"CmdExportICAL", u"CmdExportAutomatiqueICAL"})
        E.Etat(n, C.Droits.ActivationExportOzmEnICal, C.Droits.ActivationExportOzmEnICal);
    E.Visible(u"N20", true);
    // Must follow the settings above. The items of KImportsExports are all on in this mode, so the
    // parent is visible and enabled even without the ICAL right.
    SuivreItems(E, u"CmdImportExportASCII",
                {u"CmdImportASCII", u"CmdImportASCIIAuto", u"CmdExportASCII", u"CmdExportASCIIAuto", u"CmdExporteStarSA",
                 u"CmdImportLDAP", u"CmdImportSQL", u"CmdExportAutoSQL", u"CmdExportICAL", u"CmdExportAutomatiqueICAL"});
    // The manual exports need the exclusive-use right; the automatic ones below do not. Without
    // it, each parent is still enabled through its automatic item: false || true gives true.
    for (const char16_t* n : {u"CmdExporterVersLumerel", u"cmdExportManuelLumerelHeberge"})
        E.Etat(n, true, C.Droits.ActivationUsageExclusif);
    for (const char16_t* n : {u"CmdExporterAutoVersLumerel", u"cmdExportAutoLumerelHeberge"})
        E.Etat(n, true, true);
    SuivreItems(E, u"CmdLumerel", {u"CmdExporterVersLumerel", u"CmdExporterAutoVersLumerel"});
    SuivreItems(E, u"cmdLumerelHeberge", {u"cmdExportManuelLumerelHeberge", u"cmdExportAutoLumerelHeberge"});
    E.Visible(u"Trait4Fichier", true);

    const bool impression = DroitImpression(C);
    const bool planningGeneral = C.D2 == u"PLANNINGGENERALNG";
    const bool planningRessource = C.D2 == u"PLANNINGRESSNG";
    const bool imprimer = (C.ContexteRessource || C.Genre == G::GL_Cours || planningGeneral || planningRessource) && impression;
    // Visible in more displays than it is enabled in. On PLANNINGGENERALNG with a genre other than
    // GL_Cours the item shows but stays disabled, even with an active course sheet.
    E.Etat(u"CmdImprimerSp", imprimer,
           imprimer && (C.Genre == G::GL_Cours || C.D2 == u"GRILLEOZMNG") && C.FicheCoursActive);
    // Requires the grid not to be current, the opposite of CmdImprimerFeuillePresence, so the two
    // attendance sheet items do not appear together in this mode.
    const bool liste = C.Genre == G::GL_Cours && !C.AffichageGrilleCourant && C.GestionParEleves && impression;
    E.Etat(u"cmdImprimerFeuillePresenceListe", liste, liste && C.FicheCoursActive);
    EtatUtilitaires(E);
}

// Writes explicit off states for the modification items instead of skipping them, so that parents
// and headings computed from E see them as hidden.
void EtatFichierConsultation(const TContexteEtatMenus& C, TEtatMenus& E)
{
    EtatFichierCommun(C, E);
    for (const char16_t* n : {u"CmdRecupererBase", u"CmdRecupererBaseDebut"})
        E.Etat(n, true, C.LoginEffectue);
    // Still shown, but disabled whatever the login state, whereas recovering a database just above
    // follows login.
    for (const char16_t* n : {u"CmdArchiverCompacterBase", u"CmdArchiverCompacterBaseDebut"})
        E.Etat(n, true, false);
    // Only visibility is cleared for these names; their enabled state is not written here.
    for (const char16_t* n : {u"NouvelleBaseDebut", u"CmdNouvelleBase", u"ConvertirUneBaseDebut", u"CmdConvertirunebase",
                              u"CmdVerifierBase", u"Trait1Fichier", u"CmdEnregistrerSous", u"CmdCreerCopieBase",
                              u"Trait3Fichier", u"N20", u"Trait4Fichier", u"CmdImprimerSp"})
        E.Visible(n, false);
    E.Etat(u"CmdEnregistrer", false, false);
    for (const char16_t* n : KItemsImportExport)
        E.Etat(n, false, false);
    for (const char16_t* n : {u"CmdExporterVersLumerel", u"cmdExportManuelLumerelHeberge", u"CmdExporterAutoVersLumerel",
                              u"cmdExportAutoLumerelHeberge"})
        E.Etat(n, false, false);
    // Two names suffice because the loop over KItemsImportExport has just turned off all ten, so
    // the parent ends hidden and disabled.
    SuivreItems(E, u"CmdImportExportASCII", {u"CmdImportASCII", u"CmdExportASCII"});
    SuivreItems(E, u"CmdLumerel", {u"CmdExporterVersLumerel", u"CmdExporterAutoVersLumerel"});
    SuivreItems(E, u"cmdLumerelHeberge", {u"cmdExportManuelLumerelHeberge", u"cmdExportAutoLumerelHeberge"});
    // Tests ContexteCours and, unlike modification mode, does not check whether the grid is
    // current.
    const bool liste = C.ContexteCours && C.GestionParEleves && DroitImpression(C);
    E.Etat(u"cmdImprimerFeuillePresenceListe", liste, liste && C.FicheCoursActive);
    EtatUtilitaires(E);
}

} // namespace

// Picks one path by access mode; every value other than 2 is handled as modification.
void CalculerEtatMenuFichier(const TContexteEtatMenus& C, TEtatMenus& E)
{
    if (C.ModeAcces == 2)
        EtatFichierConsultation(C, E);
    else
        EtatFichierModification(C, E);
}

void CalculerEtatMenuWeb(const TContexteEtatMenus& C, TEtatMenus& E)
{
    using G = TypeGenreListe;
    const bool mails = C.Droits.ActivationEnvoiMails;
    const bool html = C.Droits.ActivationGenerationPagesHTML;
    for (const char16_t* n : {u"CmdMessagerieElectronique", u"CmdMessagerieElectroniqueSav"})
        E.Actif(n, mails);
    // In access mode 2 the menu depends on the mail right alone: with HTML granted but mail
    // refused, it is hidden.
    if (C.ModeAcces == 2) {
        E.Visible(u"CmdPublicationHTML1", false);
        E.Visible(u"CmdPublicationNet", false);
        E.Etat(u"MenuWeb", mails, mails);
        return;
    }
    E.Etat(u"MenuWebDebut", true, C.Administrateur);
    E.Visible(u"MenuWeb", true);
    E.Etat(u"CmdPublicationHTML1", true, html);
    const bool listeRessource =
        C.Genre == G::GL_Professeur || C.Genre == G::GL_Classe || C.Genre == G::GL_Salle;
    // HTML creation and management need a teacher, class or room list on top of the right, unlike
    // their parent CmdPublicationHTML1.
    for (const char16_t* n : {u"CmdCreationHTML2", u"CmdGestionHTML2"})
        E.Actif(n, html && listeRessource);
    E.Actif(u"CmdRepertoireDestination", true);
    E.Etat(u"CmdPublicationNet", false, false);
    E.Visible(u"CmdGererProfilMessagerie", false);
    // Either right keeps the menu enabled, so mail remains reachable when HTML generation is
    // refused. Without both, it is visible but greyed.
    E.Actif(u"MenuWeb", html || mails);
}

void CalculerEtatMenuAssistance(const TContexteEtatMenus& C, TEtatMenus& E)
{
    // Both conditions are needed, and they control visibility only; the enabled state is not
    // touched.
    const bool maj = C.VolumeLisible && C.Administrateur;
    for (const char16_t* n : {u"N15", u"CmdMAJOV", u"CmdActiverDesactiverMAJAuto", u"CmdMAJOV1",
                              u"CmdActiverDesactiverMAJAuto1"})
        E.Visible(n, maj);
    // The caption names the action, not the current state: with MAJAutomatique true the item
    // offers to deactivate. Both copies of the item take the same key so they stay in step.
    const char16_t* cle = C.MAJAutomatique ? u"EcrMenusDesactiverMAJAuto" : u"EcrMenusActiverMAJAuto";
    E.Cle(u"CmdActiverDesactiverMAJAuto", cle);
    E.Cle(u"CmdActiverDesactiverMAJAuto1", cle);
}

} // namespace orv
