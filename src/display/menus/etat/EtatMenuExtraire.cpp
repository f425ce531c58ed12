// The Extract menu (both access modes), the State and Placement menus.
#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

namespace orv {

namespace {

using G = TypeGenreListe;

// Compares the display code exactly. CalculerEtatMenuExtraire uses the result to drop most
// extraction items, so a new absence display has to be added here to be treated the same way.
bool AffichageAbsence(const QString& AD2)
{
    return AD2 == u"ABSENCEELEVE" || AD2 == u"COURSMANQUES" || AD2 == u"APPELSNONFAITS";
}

// Shared by two menus: a match disables the Extract entry in CalculerEtatMenuExtraire and the
// Placement menu in CalculerEtatMenuPlacement. Both stay visible.
bool ModeleCourrier(const QString& AD2)
{
    return AD2 == u"LETTRETYPE" || AD2 == u"SMSTYPE" || AD2 == u"ARCHIVELETTRETYPE" || AD2 == u"ARCHIVESMSTYPE";
}

// Linear scan that stops at the first match; an empty list gives false.
bool ParmiL(int L, std::initializer_list<int> AValeurs)
{
    for (int v : AValeurs)
        if (v == L)
            return true;
    return false;
}

// K: a course display reached otherwise than by the course list, or the services display.
bool TermeK(const TContexteEtatMenus& C)
{
    // The terms are alternatives across different fields: D2, D1 and two flags. K can therefore
    // hold together with ContexteCours, which is why CalculerEtatMenuEtat tests !CC separately for
    // its planning items.
    return C.D2 == u"GRILLEOZMNG" || C.D2 == u"PLANNINGGENERALNG" || C.D2 == u"PLANNINGRESSNG" ||
           C.D2 == u"PLANNINGHEBDONG" || C.AffichageServicesActif || C.D2 == u"PROGRAMME" || C.D1 == u"DEMANDE" ||
           C.AffichageCoursDeRessourceActif;
}

// CS: the course sheet's own items (a course list whose grid reports no partial selection).
bool TermeCS(const TContexteEtatMenus& C)
{
    // CS implies ContexteCours, so it excludes the planning items, which require the opposite.
    return C.ContexteCours && !C.SelectionPartielle;
}

} // namespace

// Computes the shared conditions first, then writes each item's visibility, enabled state,
// shortcut and caption key into E. Nothing is read back from E, so the result depends on C alone.
void CalculerEtatMenuExtraire(const TContexteEtatMenus& C, TEtatMenus& E)
{
    // The numbers tested against L below are raw values of TypeGenreListe. Renumbering that
    // enumeration would silently change which lists show which items.
    const int L = int(C.Genre);
    const bool S = C.AffichageServicesActif;
    const bool A = AffichageAbsence(C.D2);
    const bool CC = C.ContexteCours;
    const bool CR = C.ContexteRessource;
    const bool CE = C.ContexteEleve;
    const bool FC = C.FicheCoursActive;
    const bool Sel = C.SelectionCourante;
    const bool general = C.D2 == u"PLANNINGGENERALNG";
    const bool parents = L == 18 && C.Selection(G::GL_Parents);
    const bool clavierLibre = !C.SaisieDynamiqueEnCours && C.D1 != u"COURRIERS";
    const bool coursConsult = C.Droits.CoursConsult;
    // Enabling is masked by visibility, so callers pass the two conditions independently: item(n,
    // false, true) still stores false for both.
    const auto item = [&E](const char16_t* ANom, bool AVisible, bool AActif) { E.Etat(ANom, AVisible, AVisible && AActif); };

    E.Actif(u"Extraire1", !ModeleCourrier(C.D2));
    E.Visible(u"N2", !S && !ParmiL(L, {2, 9, 18}) && !A && !general);
    // Tests two of the three absence codes, while the next item uses the full set in A. For L = 4
    // outside the student context with D2 at COURSMANQUES, definir is true and tout is false.
    const bool definir = !CE && !ParmiL(L, {2, 9, 11, 18}) && !general && C.D2 != u"ABSENCEELEVE" && C.D2 != u"APPELSNONFAITS";
    E.Etat(u"CmdDefinirExtraction", definir, definir);
    const bool tout = !general && !A;
    E.Etat(u"CmdToutExtraire", tout, tout);

    // Each list kind looks at its own selection, so a selection left in another list does not
    // enable the items. For L = 9, the GL_Cursus selection decides unless one of the context terms
    // already holds.
    const bool selectionListe =
        (CC && FC) || (CR && Sel) || (CE && C.Selection(G::GL_Eleve)) || (L == 2 && C.Selection(G::GL_Module)) ||
        (L == 9 && C.Selection(G::GL_Cursus)) || (L == 1 && C.Selection(G::GL_Matiere)) ||
        (L == 10 && C.Selection(G::GL_DemandeReservation)) || (L == 11 && C.Selection(G::GL_SuiviDeDemandes));
    // The parents term matters only in an absence display, because L = 18 already satisfies L !=
    // 0. With L = 18, a parent selection and A true, extraire is still true.
    const bool extraire = parents || (L != 0 && !A);
    item(u"CmdExtraireSelection", extraire, selectionListe);
    // X is given up during dynamic input and under COURRIERS, where '?' is set instead; the item
    // itself keeps its visibility and enabled state.
    E.Raccourci(u"CmdExtraireSelection", clavierLibre ? u'X' : u'?');
    item(u"CmdEnleverSelection", extraire, selectionListe);
    // Narrower than extracting or removing: apart from the parents case it needs the course
    // context, and it is enabled only on the GRILLEOZMNG display with an active course sheet.
    item(u"CmdAjouterSelection", parents || (extraire && CC && !A), C.D2 == u"GRILLEOZMNG" && FC);

    const bool presentes = (L == 3 || L == 4) && !S && !A;
    item(u"CmdExtraireRessourcesPresentes", presentes, true);
    item(u"CmdExtraireRessourcesALadateDuJour", presentes, true);
    // The key is set whatever L is, but the item shows only for L = 3 or 4, so the second key is
    // the one seen for 3.
    E.Cle(u"CmdExtraireRessourcesPresentes",
          L == 4 ? u"EcrMenusExtraireDiplomesPresentes" : u"EcrMenusExtraireEnseignantsPresents");
    E.Cle(u"CmdExtraireRessourcesALadateDuJour",
          L == 4 ? u"EcrMenusExtraireDiplomesALaDateDuJour" : u"EcrMenusExtraireEnseignantsALaDateDuJour");
    item(u"CmdExtraireSallesOccupees", L == 7, true);
    item(u"CmdExtraireRessourcesOccupeesPlusDe100", ParmiL(L, {3, 4, 7}) && C.D2 == u"OCCUPATION", true);
    // The last branch serves L = 7, the remaining value for which the item can be visible.
    E.Cle(u"CmdExtraireRessourcesOccupeesPlusDe100", L == 3   ? u"EcrMenusExtraireProfsOccupes100"
                                                     : L == 4 ? u"EcrMenusExtraireClassesOccupes100"
                                                              : u"EcrMenusExtraireSallesOccupes100");
    item(u"CmdExtraireDonneesDeRubrique", L >= 1 && L <= 9 && !A, C.TableFamillesNonVide);
    E.Cle(u"CmdExtraireDonneesDeRubrique", u"EcrMenusExtraireDonneesDeRubrique");
    item(u"CmdExtraireElevesPresents", L == 5 && !A, true);
    E.Cle(u"CmdExtraireElevesPresents", u"EcrMenusExtraireElevesPresents");
    item(u"CmdExtrairelesGroupes", L == 4 && !S && !A, true);
    E.Cle(u"CmdExtrairelesGroupes", u"EcrMenusExtraireGroupesSelections");
    // All three T1 items share this visibility; the per-cycle one is additionally disabled unless
    // CycleCFA is set.
    const bool t1 = C.BaseOuverte && C.ActivationCFA && CR && L == 3;
    item(u"CmdExtraireEnseignantsMaxT1", t1, true);
    item(u"CmdExtraireEnseignantsMaxT1Hebdomadaire", t1, true);
    item(u"CmdExtraireEnseignantsMaxT1ParCycle", t1, C.CycleCFA);

    // The courses of the selection: of a resource, a student, a subject, service lines or requests.
    const bool selectionsSansServices = (CR && Sel) || (CE && C.Selection(G::GL_Eleve)) ||
                                        (L == 1 && C.Selection(G::GL_Matiere)) ||
                                        (L == 10 && C.Selection(G::GL_DemandeReservation)) ||
                                        (L == 11 && C.Selection(G::GL_SuiviDeDemandes));
    const bool manques = C.D2 == u"COURSMANQUES";
    // The services display counts as a source of courses even when neither context flag is set.
    // COURSMANQUES overrides every source and hides the items.
    const bool coursDeSel = (CR || CE || ParmiL(L, {1, 10, 11}) || S) && !manques;
    // Selected service lines count only while the services display is active. With S true, lines
    // selected and no other selection, the item is enabled if CoursConsult is granted, otherwise
    // visible but disabled.
    const bool coursDeSelActif = coursConsult && (selectionsSansServices || (S && C.LignesServicesSelectionnees));
    item(u"CmdExtraireCoursDeSelection", coursDeSel, coursDeSelActif);
    E.Raccourci(u"CmdExtraireCoursDeSelection", coursDeSel ? u'U' : u'?');
    item(u"CmdEnleverCoursDeSelection", coursDeSel, coursDeSelActif);
    // S is left out of both conditions, unlike the extract and remove items above. In the services
    // display with CR and CE false and L = 4, those two show and this one stays hidden.
    item(u"CmdAjouterCoursDeSelection", (CR || CE || ParmiL(L, {1, 10, 11})) && !manques,
         coursConsult && selectionsSansServices);
    // Works from courses towards resources, the reverse of the items above, so the source is
    // either the course sheet or the selected service lines.
    const bool ressourcesDeSel = CC || S;
    item(u"CmdExtraireRessourcesDeSelection", ressourcesDeSel, (CC && FC) || (S && C.LignesServicesSelectionnees));
    // Never both with Ctrl+U: the courses of the selection take it only off the course lists.
    E.Raccourci(u"CmdExtraireRessourcesDeSelection", ressourcesDeSel && !S ? u'U' : u'?');
    E.Visible(u"Nommerlextraction1", CC);
    E.Visible(u"Choisirlextraction1", CC);
    E.Visible(u"CmdChoisirCrsDepositionner", CC && C.ModeAcces != 2);
    // Hidden in every context, whatever C holds.
    E.Visible(u"CmdExtraireCoursPartages", false);

    // This reads D0, not the D2 codes behind A, so the two absence tests can differ and are not
    // interchangeable.
    const bool horsAbsences = C.D0 != u"ABSENCES";
    // The courses of the day also need a non-empty course table; the items in the loop below need
    // just the consultation right.
    item(u"CmdExtrairelescoursdujour", horsAbsences, coursConsult && C.TableCoursNonVide);
    for (const char16_t* n : {u"CmdExtraireCoursSurFeries", u"CmdExtraireCoursAvecPbCapacite", u"CmdExtraireCoursSansRessource",
                              u"CmdExtraireSeanceSansRessource", u"CmdExtraireCoursComplexes"})
        item(n, horsAbsences, coursConsult);
    E.Visible(u"CmdExtraireCoursVide", horsAbsences);
    E.Visible(u"N6", horsAbsences);
    E.Visible(u"N5", !A && !general);
}

void CalculerEtatMenuEtat(const TContexteEtatMenus& C, TEtatMenus& E)
{
    // Access mode 2 hides the whole menu and returns early, leaving the states of its items
    // unwritten in E.
    if (C.ModeAcces == 2) {
        E.Etat(u"MenuEtat", false, false);
        return;
    }
    const TEtatFicheCoursMenus& f = C.Fiche;
    const bool CC = C.ContexteCours;
    const bool FC = C.FicheCoursActive;
    const bool K = TermeK(C);
    const bool CS = TermeCS(C);
    // The menu stays visible in the other modes and is greyed when the modification right is
    // missing or neither course term applies.
    E.Etat(u"MenuEtat", true, C.Droits.ModificationDeCours && (CC || K));
    E.Visible(u"TitreVerrouillage", CS);
    E.Etat(u"CmdDepositionner", CS, CS);
    E.Image(u"CmdDepositionner", 0);
    // With VerrouillageSurImpose false, the item is enabled even when no course is placed or
    // failed. When it is true, at least one such course is needed: counts 0 and 0 disable it, 0
    // and 1 enable it.
    E.Actif(u"CmdDepositionnerSelection",
            FC && CS && (f.NbCoursPoses + f.NbCoursEnEchec > 0 || !f.VerrouillageSurImpose));
    E.Etat(u"CmdVerrouiller", CS, CS);
    E.Image(u"CmdVerrouiller", 1);
    E.Actif(u"CmdVerrouillerSelection", FC && CS && f.NbCoursPoses > 0);
    E.Etat(u"CmdDeverrouiller", CS, CS);
    E.Image(u"CmdDeverrouiller", 17);
    E.Actif(u"CmdDeverrouillerSelection", FC && CS && f.NbCoursVerrouilles > 0);
    E.Visible(u"TitreNonPlacable", CS || K);
    // From a course list the parent is enabled without an active sheet; reached through K alone,
    // it needs one.
    E.Etat(u"CmdRendreNonPlacable", CS || K, CS || (K && FC));
    E.Image(u"CmdRendreNonPlacable", 3);
    // Requires an unplaced course beyond those already counted as non-placeable: counts of 5 and 3
    // enable it, 5 and 5 disable it.
    E.Actif(u"CmdNonPlacableSelection", (CS || K) && FC && f.NbCoursNonPlaces > f.NbCoursNonPlacables);
    E.Etat(u"CmdNonPlacableExtraits", CS, FC && CS && f.NbCoursNonPlaces > 0);
    E.Etat(u"CmdRendrePlacable", CS || K, CS || (K && FC));
    E.Image(u"CmdRendrePlacable", 0);
    E.Actif(u"CmdPlacableSelection", (CS || K) && FC && f.NbCoursNonPlacables > 0);
    E.Etat(u"CmdPlacableExtraits", CS, FC && CS && f.NbCoursNonPlacables > 0);
    // Excluding the course context keeps this group and the CS group from showing together, since
    // CS requires that context.
    const bool planning = !CC && K;
    E.Visible(u"TitreResVerrouillage", planning);
    E.Etat(u"CmdDepositionnerResPlanning", planning, planning && FC && f.NbCoursPoses > 0);
    E.Image(u"CmdDepositionnerResPlanning", 0);
    E.Etat(u"CmdVerrouillerResPlanning", planning, planning && FC && f.NbCoursPoses > 0);
    E.Image(u"CmdVerrouillerResPlanning", 1);
    E.Etat(u"CmdDeverrouillerResPlanning", planning, planning && FC && f.NbCoursVerrouilles > 0);
    E.Image(u"CmdDeverrouillerResPlanning", 17);
}

void CalculerEtatMenuPlacement(const TContexteEtatMenus& C, TEtatMenus& E)
{
    // Same early exit as the State menu: only the parent's state is written in access mode 2.
    if (C.ModeAcces == 2) {
        E.Etat(u"MenuPlacement", false, false);
        return;
    }
    E.Etat(u"MenuPlacement", true,
           C.TableCoursNonVide && C.D0 != u"ABSENCES" && !ModeleCourrier(C.D2));
    for (const char16_t* n : {u"CmdTrouverUneSolution", u"CmdOptimiserOzM"})
        E.Etat(n, false, false);
    // Only the enabled state is written here; visibility is left as it was.
    for (const char16_t* n : {u"CmdChercherDepositionner1", u"CmdChercherDepositionner2", u"CmdChercherDepositionner3"})
        E.Actif(n, false);
    for (const char16_t* n : {u"N1", u"CmdLancerMultiCalcul", u"CmdResultats"})
        E.Visible(n, false);
    // Without this right CmdPlacerAmenager and its separator N4 disappear, whereas the two
    // calculation items below are merely disabled.
    const bool calcul = C.Droits.LancementPlacementAuto;
    E.Etat(u"CmdPlacerAmenager", calcul, calcul && C.PlacerAmenager);
    E.Visible(u"N4", calcul);
    E.Actif(u"CmdLancerUnCalcul", calcul);
    E.Actif(u"CmdResoudreCoursEnEchec", calcul);
}

} // namespace orv
