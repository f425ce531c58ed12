// The Edit menu in both access modes.
#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

namespace orv {

namespace {

using G = TypeGenreListe;

// The terms the Edit, Extract and State tables share.
struct TTermesEditer
{
    // The genre as a number, compared with literal sets throughout the tables. The conditions pair
    // 1 with GL_Matiere, 2 with GL_Module, 5 with GL_Eleve, 9 with GL_Cursus, 10 with
    // GL_DemandeReservation and 18 with GL_Parents, so renumbering the enumeration would silently
    // change the menus.
    int L = 0;
    bool S = false;
    // One of the three absence displays is current; nearly all list items are withheld there.
    bool A = false;
    bool CC = false;
    bool CR = false;
    bool CE = false;
    bool FC = false;
    bool Sel = false;
    // Wider than its name: true on a course list whatever the display, as well as on the two grid
    // displays. PLANNINGGENERALNG sets both this and Plannings.
    bool Grid = false;
    bool Plannings = false;
    bool Hebdo = false;
    bool GrilleOzm = false;
    bool AffichageCours = false;
    bool TousPlaces = false;
    // The sheet holds nothing but child courses. Stays false where it is not computed, so a "not
    // only children" condition does not block there.
    bool FilsSeulement = false;
};

// Reads the display address and the flags once, so that both tables decide on the same terms.
// CalculerDrapeauxContexte must have run before: the context flags are copied here, not
// recomputed.
TTermesEditer Termes(const TContexteEtatMenus& C)
{
    TTermesEditer t;
    t.L = int(C.Genre);
    t.S = C.AffichageServicesActif;
    t.A = C.D2 == u"ABSENCEELEVE" || C.D2 == u"COURSMANQUES" || C.D2 == u"APPELSNONFAITS";
    t.CC = C.ContexteCours;
    t.CR = C.ContexteRessource;
    t.CE = C.ContexteEleve;
    t.FC = C.FicheCoursActive;
    t.Sel = C.SelectionCourante;
    t.GrilleOzm = C.D2 == u"GRILLEOZMNG";
    t.Hebdo = C.D2 == u"PLANNINGHEBDONG";
    t.Grid = t.CC || t.GrilleOzm || C.D2 == u"PLANNINGGENERALNG";
    t.Plannings = C.D2 == u"PLANNINGGENERALNG" || C.D2 == u"PLANNINGRESSNG";
    const bool parD2 = t.GrilleOzm || t.Plannings || t.Hebdo || C.D2 == u"PROGRAMME";
    t.AffichageCours = t.CC || parD2 || C.D1 == u"DEMANDE" || C.AffichageCoursDeRessourceActif;
    // Computed only on a course display reached by the list, the display or the courses of a
    // resource (the requests' tab alone does not count).
    if (t.FC && (t.CC || parD2 || C.AffichageCoursDeRessourceActif)) {
        t.TousPlaces = C.Fiche.TousPlaces;
        // A plain comparison of counts: 3 courses of which 3 children give true, 3 of which 2 give
        // false.
        t.FilsSeulement = C.Fiche.NbCours == C.Fiche.NbCoursFils;
    }
    return t;
}

bool DansL(int L, std::initializer_list<int> AValeurs)
{
    for (int v : AValeurs)
        if (v == L)
            return true;
    return false;
}

// The modification right the current list needs.
bool DroitModificationListe(const TContexteEtatMenus& C)
{
    const TypeDroitsFonctionnels& d = C.Droits;
    switch (C.Genre) {
    case G::GL_Matiere: return d.ModificationDeMatiere;
    case G::GL_Module:
    case G::GL_Cursus: return d.ModificationDeCursus;
    case G::GL_Professeur: return d.ModificationDeProf;
    // The class list mixes diplomas and TD groups, so either right is enough here; items that
    // concern one kind test its own right instead.
    case G::GL_Classe: return d.ModificationDeDiplome || d.ModificationDeTD;
    case G::GL_Eleve: return d.ModificationDeEleve;
    case G::GL_Salle: return d.ModificationDeSalle;
    // Groups have no right of their own: the selection alone decides.
    case G::GL_Groupe: return true;
    // Lists without a case, such as the requests, answer false, so an item relying on this
    // function stays greyed there.
    default: return false;
    }
}

// Consulted for the resource lists only; EditerListes tests the deletion right of pupils, modules,
// cursus and subjects itself when the context is not a resource one.
bool DroitSuppressionListe(const TContexteEtatMenus& C)
{
    const TypeDroitsFonctionnels& d = C.Droits;
    switch (C.Genre) {
    case G::GL_Matiere: return d.SuppressionDeMatiere;
    case G::GL_Module:
    case G::GL_Cursus: return d.SuppressionDeCursus;
    case G::GL_Professeur: return d.SuppressionDeProf;
    case G::GL_Classe: return d.SuppressionDeDiplome || d.SuppressionDeTD;
    case G::GL_Eleve: return d.SuppressionDeEleve;
    case G::GL_Salle: return d.SuppressionDeSalle;
    case G::GL_Groupe: return true;
    default: return false;
    }
}

// Has three kinds of answer that SepRessources tells apart: a translation key, an empty text for a
// list without a title, and null for a list it does not know.
const char16_t* CleSepRessources(const TContexteEtatMenus& C, const TTermesEditer& T, bool AConsultation)
{
    // Comes before the list number: on these displays the title speaks of courses even if the
    // current list is, say, the rooms.
    if (T.CC || C.D2 == u"PLANNINGGENERALNG")
        return u"SupConstCours5";
    switch (T.L) {
    case 1: return u"SupConstMatieres8";
    case 2: return u"SupConstModules2";
    case 3: return u"SupConstEnseignants11";
    case 4: return u"SupConstDiplomes8";
    case 5: return u"SupConstEleves";
    case 6: return u"SupConstRegroupements13";
    case 7: return u"SupConstSalles6";
    case 8: return u"SupConstCours5";
    case 9: return u"SupConstCursus2";
    case 10: return u"SupConstDemandeReservationMAJ";
    case 11: return AConsultation ? u"SupOngletDemandeHistorique" : u"EcrMenusMesDemandes";
    case 16:
    case 17: return u"";
    default: return nullptr;
    }
}

// Runs a second time in consultation mode to replace the title. The null test must come with the
// empty one, since an empty key is not to be translated while null falls back to a literal.
void SepRessources(const TContexteEtatMenus& C, const TTermesEditer& T, TEtatMenus& E, bool AConsultation)
{
    E.Visible(u"EditerSepRessources", !T.S && !T.A);
    if (const char16_t* cle = CleSepRessources(C, T, AConsultation); cle && cle[0] != 0)
        E.Cle(u"EditerSepRessources", cle);
    else if (cle)
        E.Litteral(u"EditerSepRessources", u"");
    else
        E.Litteral(u"EditerSepRessources", T.L == 18 ? u"PARENTS" : u"????");
}

// Shared by both access modes, each with its own visibility rule. The enabled value is the
// filter's answer alone and is not masked by AVisible.
void Visibilite(const TContexteEtatMenus& C, const TTermesEditer& T, TEtatMenus& E, bool AVisible)
{
    E.Visible(u"EditerSepReduction", AVisible);
    E.Cle(u"EditerSepReduction", u"SupConstReductionListe");
    E.Etat(u"CmdRendreVisible", AVisible, C.FiltreRendreVisible);
    E.Image(u"CmdRendreVisible", 4, 20);
    E.Etat(u"CmdRendreNonVisible", AVisible, C.FiltreRendreNonVisible);
    E.Image(u"CmdRendreNonVisible", 5, 19);
    E.Etat(u"CmdRendreTousElementsVisible", AVisible, C.FiltreRendreTousVisibles);
    E.Image(u"CmdRendreTousElementsVisible", 4, 20);
    (void)T;
}

// Ctrl + the letter when the condition holds, released otherwise.
char16_t RaccourciSi(bool ACondition, char16_t ALettre)
{
    // The '?' is the release mark the applier turns into an empty shortcut. Releasing matters
    // because several duplicate commands take Ctrl+D in turn, and Qt runs none of them directly
    // when two active actions share a key.
    return ACondition ? ALettre : u'?';
}

// Sets the list half of the menu. Visibility follows the list and the display, enabling follows
// the selection and the rights, so a user lacking a right sees a greyed item rather than a shorter
// menu.
void EditerListes(const TContexteEtatMenus& C, const TTermesEditer& T, TEtatMenus& E)
{
    const TypeDroitsFonctionnels& d = C.Droits;
    const int L = T.L;
    const bool S = T.S;
    const bool A = T.A;
    const bool sel = T.Sel;
    const bool parents = L == 18 && C.Selection(G::GL_Parents);

    // The services display is not tested here, unlike for the items that follow.
    const bool perso = L != 0 && L != 2 && L != 9 && !A;
    E.Visible(u"CmdPersonnalisationDesListes", perso);
    E.Visible(u"EditerSepSupp", perso);
    SepRessources(C, T, E, false);

    // The parents' list is accepted before any other test. Elsewhere a course list needs a current
    // genre (L other than 0), while 1, 2, 9, 10 and 11 qualify by number because they may be
    // neither resource nor pupil contexts.
    const bool toutVisible =
        L == 18 || (!S && !A && (T.CR || T.CE || DansL(L, {1, 2, 9, 10, 11}) || (T.CC && L != 0)));
    E.Etat(u"CmdSelectionnerTout", toutVisible, toutVisible);
    if (T.CC)
        E.Cle(u"CmdSelectionnerTout", T.GrilleOzm ? u"EcrMenusToutSelectionnerSimplesEtFilsSurlaListe"
                                                  : u"EcrMenusToutSelectionnerSimplesEtFils");
    else
        E.Cle(u"CmdSelectionnerTout", u"EcrMenusToutSelectionnerSaufCours");
    E.Visible(u"N10", toutVisible && !(T.CC && T.GrilleOzm) && L != 11);
    // Only course lists have parent courses, hence the second command beside the first one, whose
    // caption there is limited to simple and child courses.
    const bool avecPere = !S && !A && T.CC && L != 0;
    E.Etat(u"CmdSelectionnerToutAvecPere", avecPere, avecPere);
    E.Cle(u"CmdSelectionnerToutAvecPere", T.GrilleOzm ? u"EcrMenusToutSelectionnerSurlaListe" : u"EcrMenusToutSelectionner");

    const bool supprVisible = parents || (!S && !A && !T.CC && L != 11 && C.D2 != u"PLANNINGGENERALNG");
    bool supprActif = false;
    // A resource list goes by the current selection and its own right. The others each test their
    // own pair, and requests ask for an administrator instead of a right.
    if (T.CR)
        supprActif = sel && (C.Genre == G::GL_Groupe || DroitSuppressionListe(C));
    else
        supprActif = (T.CE && C.Selection(G::GL_Eleve) && d.SuppressionDeEleve) ||
                     ((L == 2 || L == 9) && sel && d.SuppressionDeCursus) ||
                     (L == 1 && C.Selection(G::GL_Matiere) && d.SuppressionDeMatiere) ||
                     (L == 10 && C.Selection(G::GL_DemandeReservation) && C.Administrateur);
    E.Etat(u"CmdSupprimerSelection", supprVisible, supprVisible && supprActif);

    // The displays excluded through Grid and Plannings are exactly those where CmdDupliquerCours
    // is shown, so the two do not compete for Ctrl+D.
    const bool dupVisible = !S && !A && !T.Grid && !T.Plannings && L == 4;
    E.Etat(u"CmdDupliquerSelectionRessource", dupVisible,
           dupVisible && C.ClasseProprementDite && d.CreationDeDiplome && d.CreationDeTD);
    E.Raccourci(u"CmdDupliquerSelectionRessource", RaccourciSi(dupVisible, u'D'));

    // The clipboard keys reach the other controls on the letters' tab and during an input.
    const bool clavierLibre = !C.SaisieDynamiqueEnCours && C.D1 != u"COURRIERS";
    const bool absencesOuCourriers = C.D0 == u"ABSENCES" || C.D0 == u"COURRIERSSMS";
    // Without a list (L = 0) the export still shows on the services display, whose rows can be
    // copied. Absence displays bypass all the other conditions.
    const bool exporter = A || (C.D2 != u"OCCUPATION" && !absencesOuCourriers && !DansL(L, {2, 9, 10, 11}) && (L != 0 || S));
    // Lists 2 and 9 can reach this point only through an absence display; the item is then shown
    // but greyed.
    E.Etat(u"CmdExporterVersPressePapier", exporter, exporter && L != 2 && L != 9);
    // The key can be released while the item stays shown: during an input Ctrl+C must act on the
    // text being edited.
    E.Raccourci(u"CmdExporterVersPressePapier", RaccourciSi(exporter && clavierLibre, u'C'));
    E.Visible(u"N11", exporter && !S && !A);
    const bool importer = A || ((!DansL(L, {0, 10, 11}) || S) && !absencesOuCourriers);
    // On the services and absence displays the paste item is shown for the sake of the menu's
    // layout but cannot run; elsewhere it waits for text in the clipboard.
    E.Etat(u"CmdImporterPressePapier", importer, importer && C.PressePapierTexte && !S && !A);
    E.Raccourci(u"CmdImporterPressePapier", RaccourciSi(importer && clavierLibre, u'V'));
    const bool pref = C.D1 != u"DEMANDE" && !S && !A;
    E.Etat(u"CmdAfficherPreferences", pref, pref);

    // Masks the enabled value with the visible one, so the conditions below need not repeat the
    // visibility test when they state who may run a command.
    const auto item = [&E](const char16_t* ANom, bool AVisible, bool AActif) { E.Etat(ANom, AVisible, AVisible && AActif); };
    const bool modifListe = DroitModificationListe(C);
    // Any list other than 3 falls to the pupils' right, which is harmless because the items using
    // this value show on lists 3 and 5 only.
    const bool droitProfEleve = L == 3 ? d.ModificationDeProf : d.ModificationDeEleve;
    item(u"CmdAffecterCouleur", L == 1 && !S && !A, C.Selection(G::GL_Matiere) && d.ModificationDeMatiere);
    item(u"CmdAffecterCivilite", (L == 3 && !S) || (L == 5 && !A), sel && droitProfEleve);
    item(u"CmdAffecterdiplomepreferentiel", L == 3 && !S, sel && d.ModificationDeProf);
    item(u"CmdGenererMotPasse", (L == 3 || L == 5) && C.Administrateur && !S, sel && droitProfEleve);
    // No modification right is asked here, unlike for generating passwords: being shown already
    // requires an administrator.
    item(u"CmdAffecterMotDePasse", (L == 3 || L == 5) && C.Administrateur && !S, sel);
    {
        // Stays false for lists without a case; those are the lists where the three items are
        // hidden anyway.
        bool droit = false;
        switch (L) {
        case 1: droit = d.ModificationDeMatiere; break;
        case 3: droit = d.ModificationDeProf; break;
        case 4: droit = d.ModificationDeDiplome || d.ModificationDeTD; break;
        case 5: droit = d.ModificationDeEleve; break;
        // Rooms publish under their deletion right.
        case 7: droit = d.SuppressionDeSalle; break;
        default: break;
        }
        const bool v = DansL(L, {1, 3, 4, 5, 7}) && !S && !A;
        for (const char16_t* n : {u"CmdModifierPublication", u"CmdModifierPublicationOui", u"CmdModifierPublicationNon"})
            item(n, v, sel && droit);
    }
    {
        const bool v = DansL(L, {1, 3, 4}) && !S;
        // Subjects may be listed outside a resource context, so they bring their own selection and
        // right; any other list must be a resource one.
        const bool actif = T.CR ? sel && modifListe : L == 1 && C.Selection(G::GL_Matiere) && d.ModificationDeMatiere;
        item(u"CmdAffecterMaxHeuresJour", v, actif);
        item(u"CmdAffecterMaxHeuresHebdo", v, actif);
    }
    for (const char16_t* n : {u"CmdAffecterJoursParAnMax", u"CmdAffecterJoursParSemaineMax", u"CmdAffecterDemiJoursParSemaineMax"})
        item(n, L == 3, sel && d.ModificationDeProf);
    const bool droitClasse = d.ModificationDeDiplome || d.ModificationDeTD;
    item(u"CmdAffecterCalendrier", L == 4 && !S, sel && droitClasse);
    {
        // Links between classes and pupils make sense only in a base managed by pupils, so the
        // three items disappear otherwise instead of being greyed.
        const bool v = L == 4 && !S && C.GestionParEleves;
        const bool actif = sel && d.ModificationDeDiplome;
        item(u"CmdGererLiens", v, actif);
        item(u"CmdPrendreEnCompteEleves", v, actif);
        item(u"CmdNePasPrendreEnCompteEleves", v, actif);
        E.Image(u"CmdPrendreEnCompteEleves", 8, -1);
        E.Image(u"CmdNePasPrendreEnCompteEleves", 7, -1);
    }
    // The TD right alone counts here: droitClasse would let a holder of the diploma right through.
    for (const char16_t* n : {u"CmdModifierHD", u"CmdModifierHDcomptabiliser", u"CmdModifierHDNePas"})
        item(n, L == 4 && !S, sel && d.ModificationDeTD);
    for (const char16_t* n : {u"CmdModifierSexe", u"CmdModifierSexeF", u"CmdModifierSexeM"})
        item(n, L == 5 && !S && !A, C.Selection(G::GL_Eleve) && d.ModificationDeEleve);
    for (const char16_t* n : {u"CmdModifierReceptionSMS", u"CmdModifierReceptionSMSOui", u"CmdModifierReceptionSMSNon"})
        item(n, (L == 3 || L == 5) && !S && !A, sel && droitProfEleve);
    {
        // Modules and cursus share one right. Pupils need no more than a selection, whereas
        // teachers, classes and rooms pass through the right of their list.
        bool actif = false;
        if (L == 1)
            actif = C.Selection(G::GL_Matiere) && d.ModificationDeMatiere;
        else if (L == 2 || L == 9)
            actif = sel && d.ModificationDeCursus;
        else
            actif = (T.CR && sel && modifListe) || (T.CE && sel);
        item(u"CmdAffecterFamille", DansL(L, {1, 2, 3, 4, 5, 7, 9}) && !S && !A, actif);
    }
    // A cursus is given to the whole selection at once, so the selected classes must share one
    // calendar.
    item(u"CmdAffecterCursus", L == 4 && !S, sel && droitClasse && C.ClassesMemeCalendrier);
    item(u"CmdModifierProtectionSalles", L == 7 && !S, sel && d.ModificationDeSalle);
    item(u"CmdModifierProprio", !S && !A && DansL(L, {1, 2, 3, 4, 5, 6, 9}), sel && modifListe);
    item(u"CmdAffecterUnApportHebdo", L == 3 && C.EcranSuiviHebdoAffiche,
         sel && d.ModificationDeProf && C.LignesSuiviHebdoSelectionnees);
    // These depend on the CFA activation and on an open base, not on the display: they stay
    // visible on the services display, unlike CmdAffecterApport below.
    for (const char16_t* n : {u"CmdAffecterUnApportT1", u"CmdAffecterUnApportT3", u"CmdAffecterApportMensuel",
                              u"CmdAffecterNombreMoisSurSelection", u"CmdAffecterUnApportT1MaxHebdo",
                              u"CmdAffecterUnApportT1MaxCycle"})
        item(n, L == 3 && C.BaseOuverte && C.ActivationCFA, d.ModificationDeProf && sel);
    item(u"CmdAffecterApport", L == 3 && !S, d.ModificationDeProf && sel);
    E.Cle(u"CmdAffecterApport", u"EcrMenusAffecterApportAnnuel");
    item(u"CmdAffecterNbSalles", L == 7 && !S, d.ModificationDeSalle && sel && C.SalleGroupeOuLibre);
    item(u"CmdModifierUnSiteSalle", L == 7 && !S && C.SitesSalles, d.ModificationDeSalle && sel);
    for (const char16_t* n : {u"CmdModifierAccessible", u"CmdModifierAccessibleOui", u"CmdModifierAccessibleNon"})
        item(n, L == 7 && !S, d.ModificationDeSalle && sel);
    // For groups the flag found on their resources replaces both the selection and the right;
    // classes and rooms keep the usual pair.
    item(u"CmdAffecterEffectif", DansL(L, {4, 6, 7}) && !S, L == 6 ? C.GroupeAvecEffectif : sel && modifListe);
    E.Cle(u"CmdAffecterEffectif", L == 7 ? u"EcrMenusAffecterCapacite" : u"EcrMenusAffecterEffectif");
    item(u"CmdModifierClasse", T.CE && !A, d.ModificationDeEleve && sel);
    for (const char16_t* n : {u"CmdMatieresDuProfesseur", u"CmdModifierMatiere", u"CmdAffecterMatieresEnseignees"})
        item(n, L == 3 && !S, d.ModificationDeProf && sel);
    // Ctrl+D is held on the modules' list only and released elsewhere, so that the cursus command
    // below can take it when L is 9.
    item(u"CmdDupliquerModule", L == 2, C.Selection(G::GL_Module) && d.CreationDeCursus);
    E.Raccourci(u"CmdDupliquerModule", RaccourciSi(L == 2, u'D'));
    item(u"CmdDupliquerCursus", L == 9, C.Selection(G::GL_Cursus) && d.CreationDeCursus);
    E.Raccourci(u"CmdDupliquerCursus", RaccourciSi(L == 9, u'D'));
    for (const char16_t* n : {u"CmdIdentifiants", u"CmdEffacerlesidentifiants"})
        item(n, !S && !A && DansL(L, {1, 3, 4, 5, 6, 7}), sel);
    for (const char16_t* n : {u"CmdEffacerLesIdentifiantsCAS", u"CmdEffacerlesidentifiantsConnexion", u"CmdReporterUIDversCAS"})
        item(n, !S && !A && (L == 3 || L == 5), sel);
    // A connection identifier belongs to one person, so a selection of two or more greys the item.
    item(u"CmdSaisirIdentifiantConnexion", !S && !A && (L == 3 || L == 5), sel && C.NombreSelectionCourante == 1);
    for (const char16_t* n : {u"CmdModifierdestinataires", u"CmdValiderUnedemande", u"CmdRefuserunedemande"})
        item(n, L == 10, C.DemandesModifiables);
    // Giving a room asks for more than a modifiable request: each of the two commands adds its own
    // answer from the context.
    item(u"CmdAffecterSalleDeLaDemande", L == 10, C.DemandesModifiables && C.SalleAffectable);
    item(u"CmdAffecterunesalleselonlescritres", L == 10, C.DemandesModifiables && C.DemandeSelonCriteres);
    item(u"CmdAnnulerUneDemande", L == 11, C.DemandesAnnulables);
    // Hidden altogether when the mail right is missing, while the state of the selected requests
    // only greys it.
    item(u"CmdEnvoiMailEtatDemande", L == 10 && d.ActivationEnvoiMails, sel && C.EnvoiMailEtatDemande);
    Visibilite(C, T, E, !S && !A && !DansL(L, {0, 8, 10, 11, 18}));
    // Must follow Visibilite, whose visibility it replaces for the three items but not for their
    // separator. With L = 10 the separator stays hidden and the items show, enabled as the filter
    // answered.
    const bool rendre = L != 0 && L != 8 && !S && !A;
    for (const char16_t* n : {u"CmdRendreVisible", u"CmdRendreNonVisible", u"CmdRendreTousElementsVisible"})
        E.Visible(n, rendre);
    E.Visible(u"EditerSepCours", !S && !A && !DansL(L, {0, 8, 18}));
    E.Cle(u"EditerSepCours", u"SupConstCours5");
}

// Sets the course half of the menu. Here the active course sheet plays the part the selection
// plays for the lists, and the sheet's counts decide which operations make sense.
void EditerCours(const TContexteEtatMenus& C, const TTermesEditer& T, TEtatMenus& E)
{
    const TypeDroitsFonctionnels& d = C.Droits;
    const TEtatFicheCoursMenus& f = C.Fiche;
    const int L = T.L;
    const bool FC = T.FC;
    const auto item = [&E](const char16_t* ANom, bool AVisible, bool AActif) { E.Etat(ANom, AVisible, AVisible && AActif); };

    const bool nouveau = !T.S && !T.A && !DansL(L, {10, 11, 18});
    const bool avecRessources = T.Sel && DansL(L, {3, 4, 6, 7});
    item(u"CmdNouveauCours", nouveau, d.CreationDeCours);
    // The caption tells what the new course will contain. With rooms selected (L = 7) it announces
    // the selected resources and the next item is available too; on the subjects' list (L = 1) it
    // reads "Vide..." and the next item is greyed.
    E.Litteral(u"CmdNouveauCours", avecRessources ? u"Avec les ressources sélectionnées..." : u"Vide...");
    item(u"CmdCreerCoursRessourceSelectionnees", nouveau, d.CreationDeCours && avecRessources);
    E.Visible(u"CmdCreerUnCours", nouveau);

    const bool dupVisible = T.Grid || C.D2 == u"PLANNINGRESSNG";
    // From a course list any active sheet can be duplicated; from a grid or planning every course
    // of it must be placed.
    item(u"CmdDupliquerCours", dupVisible, FC && (T.CC || T.TousPlaces) && d.CreationDeCours);
    // Given only while the command is shown; the class, module and cursus commands release their
    // own Ctrl+D themselves.
    if (dupVisible)
        E.Raccourci(u"CmdDupliquerCours", u'D');
    E.Cle(u"CmdDupliquerCours", T.CC ? u"SupConstDupliquer1" : u"EcrMenusDupliquerLesCours");
    item(u"CmdSupprimerCours", T.AffichageCours, FC && d.SuppressionDeCours);
    item(u"CmdSupprimerSeances", !T.CC && T.Hebdo, FC && d.SuppressionDeCours);
    E.Cle(u"CmdSupprimerSeances", T.Hebdo ? u"EcrMenusSupprimerSeancesSelectionnes" : u"EcrMenusSupprimerPeriodeActive");

    // True on a course list too, since Grid includes it.
    const bool grilles = T.Grid || T.Plannings || T.Hebdo;
    item(u"CmdReactiverFicheCours", grilles, FC);
    item(u"CmdAfficherDetails", grilles, f.ContientCoursBase);
    item(u"N14", grilles, f.ContientCoursBase);
    // Details describe one course: a sheet with several still qualifies when exactly one of them
    // is a parent, as with a parent and its two children.
    item(u"CmdAfficherDetailsCours", grilles, f.ContientCoursBase && (f.NbCours == 1 || f.NbCoursPeres == 1));
    item(u"CmdAfficherDetailsService", grilles, f.ContientCoursBase && f.NbCoursNonPlaces == 0);
    item(u"CmdCoursAjouterUneSeance", grilles, f.NbCours == 1 && f.ContientCoursBase);
    item(u"CmdCoursRegrouperSousPere", grilles, f.NbCours > 1 && f.ContientCoursBase);
    // A single course qualifies only if its weeks are narrower than the year's; two or more need
    // no such condition.
    item(u"CmdCoursTrouverSalle", grilles, FC && (f.NbCours > 1 || f.DomaineCoursRestreint));
    item(u"CmdQuelCoursPlacePermuter", T.GrilleOzm, f.UnCoursPlaceNonPere);
    item(u"CmdPermuterDeuxCours", T.GrilleOzm, f.NbCours == 2);
    item(u"CmdPermuterDeuxSeances", T.Hebdo, C.PermuterDeuxSeances);
    // The separator takes the same state and caption as the command, so both must stay in this
    // loop to agree.
    for (const char16_t* n : {u"CmdSelectionnerLesCoursDeLaGrille", u"EditerSepOperationsSallesCours"}) {
        item(n, C.AffichageGrilleCourant, C.SelectionnerPremiereGrille);
        E.Cle(n, T.CC ? u"EcrMenusToutSelectionnerSurLaGrille" : u"EcrMenusSelectionCoursDeLaGrille");
    }
    const bool modifCours = d.ModificationDeCours;
    // The condition sits in the visibility, so the item is either usable or absent, never greyed.
    item(u"CmdModifierMatiereCoursPere", T.AffichageCours && f.NbCoursPeres > 0 && modifCours, true);
    E.Visible(u"Modifier1", !T.CC && !DansL(L, {10, 11, 18}) && C.D2 != u"PLANNINGGENERALNG" && !T.S && !T.A);
    item(u"Modifier2", T.AffichageCours, FC && modifCours);
    // On a single selected request the submenu acts on the course tied to it, which its caption
    // says.
    if (L == 10 && C.NombreSelectionCourante == 1)
        E.Litteral(u"Modifier2", u"Modifier le cours associé");
    else
        E.Cle(u"Modifier2", u"EcrMenusModifier");
    item(u"CmdModifierPonderation", T.AffichageCours, FC && modifCours);
    item(u"CmdModifierDuree", T.AffichageCours, FC && modifCours);
    item(u"CmdModifierPonderationT2", T.AffichageCours && C.ActivationCFA, FC && modifCours);
    // On a course list the items remain in place and are greyed without an active sheet; on other
    // displays they appear only once a sheet is active.
    const bool ccOuFc = T.CC || FC;
    for (const char16_t* n : {u"CmdModifierUnetypologie", u"CmdModifierEffectifCours", u"CmdAffecterUnMemo",
                              u"CmdModifierProprietesPlacementCours", u"CmdModifierStatusExportationLumerel"})
        item(n, ccOuFc, FC && modifCours);
    item(u"CmdModifierUnSiteCours", ccOuFc && C.SitesCours, FC && modifCours);
    item(u"CmdAffecterFamilleCours", T.CC || (FC && !T.S && !T.A), FC && modifCours);
    // A sheet made only of children is refused; one simple or parent course among them is enough
    // to allow it.
    item(u"CmdModifierProtectionCours", ccOuFc, FC && modifCours && !T.FilsSeulement);
    item(u"CmdModifierNbSeance", ccOuFc, FC && modifCours && f.CoursMobileAvecPere);
    {
        // The lunch-break respect changes the courses: shown with the break in use, its two
        // choices only while the user may run them.
        const bool pauses = ccOuFc && C.PausesActives;
        const bool actif = FC && modifCours && !T.FilsSeulement;
        item(u"CmdRespectDesPauses", pauses, actif);
        for (const char16_t* n : {u"CmdRespecterLesPauses", u"CmdNePasRespecterLesPauses"})
            item(n, pauses && actif, true);
    }
    // Each choice is enabled by the presence of the opposite state, so there is something to
    // change. A sheet mixing both states enables both items.
    item(u"CmdModifierAppelObligatoire", FC, modifCours && f.PresenceNonObligatoire);
    item(u"CmdModifierAppelNonObligatoire", FC, modifCours && f.PresenceObligatoire);
    item(u"CmdModifierCursusAssocies", ccOuFc, FC && modifCours);
    item(u"CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActives", ccOuFc, modifCours && f.PeriodeActiveRessources);
    // At least one course must not be a child: 3 courses with 2 children pass, 3 with 3 do not,
    // and an empty sheet gives 0 > 0, which is false.
    item(u"CmdGrouperSelectionCours", T.CC, f.NbCours > f.NbCoursFils);
    {
        const bool un = T.CC && f.NbCours == 1 && !T.FilsSeulement;
        const std::array<int32_t, 6>& n = f.NiveauxRegroupement;
        E.Visible(u"EditerSepRegroupementCours", un);
        // Only indexes 2 to 5 carry a level. With n[2] = 1 and n[3] = 3 the grouping can be named;
        // with n[3] = 2 and n[4] and n[5] at 1 nothing is offered; n[2] = 2 offers renaming on the
        // next line instead.
        item(u"CmdNommerRegroupement", un, n[2] == 1 && (n[3] > 2 || n[4] > 1 || n[5] > 1));
        item(u"CmdModifierNomGroupe", un, n[2] == 2);
    }
    // On the course lists the clipboard and list items go to the end of the menu.
    E.OrdreCours = T.CC;
}

// The items a user who may only consult neither sees nor runs.
const char16_t* const KItemsModifiants[] = {
    u"Modifier1", u"Modifier2", u"N10", u"N11", u"EditerSepCours", u"CmdExporterVersPressePapier",
    u"CmdImporterPressePapier", u"CmdAffecterCouleur", u"CmdAffecterCivilite", u"CmdAffecterdiplomepreferentiel",
    u"CmdGenererMotPasse", u"CmdAffecterMotDePasse", u"CmdModifierPublication", u"CmdModifierPublicationOui",
    u"CmdModifierPublicationNon", u"CmdModifierReceptionSMS", u"CmdModifierReceptionSMSOui",
    u"CmdModifierReceptionSMSNon", u"CmdAffecterMaxHeuresJour", u"CmdAffecterMaxHeuresHebdo",
    u"CmdAffecterJoursParAnMax", u"CmdAffecterJoursParSemaineMax", u"CmdAffecterDemiJoursParSemaineMax",
    u"CmdAffecterCalendrier", u"CmdGererLiens", u"CmdPrendreEnCompteEleves", u"CmdNePasPrendreEnCompteEleves",
    u"CmdModifierHD", u"CmdModifierHDcomptabiliser", u"CmdModifierHDNePas", u"CmdModifierSexe", u"CmdModifierSexeF",
    u"CmdModifierSexeM", u"CmdAffecterFamille", u"CmdAffecterCursus", u"CmdModifierProtectionSalles",
    u"CmdModifierProprio", u"CmdAffecterUnApportHebdo", u"CmdAffecterUnApportT1", u"CmdAffecterUnApportT3",
    u"CmdAffecterApportMensuel", u"CmdAffecterNombreMoisSurSelection", u"CmdAffecterUnApportT1MaxHebdo",
    u"CmdAffecterUnApportT1MaxCycle", u"CmdAffecterApport", u"CmdAffecterNbSalles", u"CmdModifierUnSiteSalle",
    u"CmdModifierAccessible", u"CmdModifierAccessibleOui", u"CmdModifierAccessibleNon", u"CmdAffecterEffectif",
    u"CmdModifierClasse", u"CmdMatieresDuProfesseur", u"CmdModifierMatiere",
    u"CmdAffecterMatieresEnseignees", u"CmdIdentifiants", u"CmdEffacerlesidentifiants",
    u"CmdEffacerLesIdentifiantsCAS", u"CmdEffacerlesidentifiantsConnexion", u"CmdReporterUIDversCAS",
    u"CmdSaisirIdentifiantConnexion", u"CmdNouveauCours", u"CmdCreerCoursRessourceSelectionnees", u"CmdCreerUnCours",
    u"CmdDupliquerSelectionRessource", u"CmdDupliquerModule", u"CmdDupliquerCursus", u"CmdDupliquerCours",
    u"CmdSupprimerSelection", u"CmdSupprimerCours", u"CmdSupprimerSeances", u"CmdGrouperSelectionCours",
    u"CmdCoursRegrouperSousPere", u"CmdCoursAjouterUneSeance", u"CmdModifierMatiereCoursPere",
    u"CmdModifierPonderation", u"CmdModifierDuree", u"CmdModifierPonderationT2", u"CmdModifierUnetypologie",
    u"CmdModifierEffectifCours", u"CmdAffecterUnMemo", u"CmdModifierProprietesPlacementCours",
    u"CmdModifierStatusExportationLumerel", u"CmdModifierUnSiteCours", u"CmdAffecterFamilleCours",
    u"CmdModifierProtectionCours", u"CmdModifierNbSeance", u"CmdRespectDesPauses", u"CmdRespecterLesPauses",
    u"CmdNePasRespecterLesPauses", u"CmdModifierAppelObligatoire",
    u"CmdModifierAppelNonObligatoire", u"CmdModifierCursusAssocies",
    u"CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActives", u"EditerSepRegroupementCours",
    u"CmdNommerRegroupement", u"CmdModifierNomGroupe", u"CmdModifierdestinataires", u"CmdValiderUnedemande",
    u"CmdRefuserunedemande", u"CmdAffecterSalleDeLaDemande", u"CmdAffecterunesalleselonlescritres",
    u"CmdAnnulerUneDemande", u"CmdCoursTrouverSalle", u"CmdQuelCoursPlacePermuter", u"CmdPermuterDeuxCours",
    u"CmdPermuterDeuxSeances",
};

} // namespace

// Computes the menu as for modification, then corrects it for consultation. The order is
// essential: the sweep hides the modifying items, and the calls after it give new values to some
// items already set, so a later value must win over an earlier one.
void CalculerEtatMenuEditer(const TContexteEtatMenus& C, TEtatMenus& E)
{
    const TTermesEditer t = Termes(C);
    // On the letter and message template displays the Edit menu stays in the bar but cannot be
    // opened; its items are computed all the same.
    const bool modeles = C.D2 == u"LETTRETYPE" || C.D2 == u"SMSTYPE" || C.D2 == u"ARCHIVELETTRETYPE" ||
                         C.D2 == u"ARCHIVESMSTYPE";
    E.Etat(u"Editer1", true, !modeles);
    EditerListes(C, t, E);
    EditerCours(C, t, E);
    // In any mode other than consultation the tables above are final.
    if (C.ModeAcces != 2)
        return;
    // Items absent from the list keep the state computed above, for instance "select all" and the
    // course details. A new command that changes the base has to be added to the list, or it stays
    // available in consultation.
    for (const char16_t* n : KItemsModifiants)
        E.Etat(n, false, false);
    // Hiding the two items is not enough for the state: their letters were given above and are
    // released here.
    E.Raccourci(u"CmdExporterVersPressePapier", u'?');
    E.Raccourci(u"CmdImporterPressePapier", u'?');
    // Same title rule with the consultation variant: for L = 11 the key becomes
    // SupOngletDemandeHistorique instead of EcrMenusMesDemandes.
    SepRessources(C, t, E, true);
    const int L = t.L;
    // Broader than in modification: the item also shows without a list (L = 0) and on two of the
    // three absence displays.
    const bool perso = L != 2 && L != 9 && C.D2 != u"APPELSNONFAITS";
    E.Etat(u"CmdPersonnalisationDesListes", perso, perso);
    E.Visible(u"EditerSepSupp", perso);
    // Replaces both the earlier Visibilite call and the loop after it, so here the separator and
    // its three items agree again.
    Visibilite(C, t, E, !t.S && C.D2 != u"APPELSNONFAITS" && C.D2 != u"PARENTS" && !DansL(L, {8, 10, 11}));
    const bool pref = C.D1 != u"DEMANDE";
    E.Etat(u"CmdAfficherPreferences", pref, pref);
    // The clipboard items are hidden in this mode, so the block returns to its place after
    // "Supprimer la sélection" even on a course list.
    E.OrdreCours = false;
}

} // namespace orv
