/*
 * Turns what the user does on a course sheet's lists into checked calls on the operations of a
 * context record. The constructor plugs lambdas into the sheet and its lists, and the destructor
 * unplugs them. Selected lines are first translated into rubric numbers, which deletion, the week
 * panel and the booking pop-up then work from. SurSelection rebuilds the chosen resources, the
 * chosen rubrics and the per-week counts; ValeurSemaine reads the counts later, and
 * SelectionnerRubriqueCourante uses the two sets to choose the lines again. An edit in a line's
 * own week editor comes in two steps: the line is chosen before the change, and its weeks are
 * handed over after it.
 */
#include "screens/cours/fiche/CommandesFicheCours.h"

#include "business/rubriques/EditabiliteCours.h"
#include "business/rubriques/Rubrique.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/TypesDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "operations/fiche/FicheCours.h"
#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/Messages.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/semaines/MondeSemainesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace orv {

namespace {

// Lists count from 1 and genres from 0, so list 7 gives genre 6. SelectionnerRubriqueCourante
// applies the inverse, genre + 1, and the two must stay in step.
TypeGenreRubrique GenreDeLaListe(int32_t ANoListe)
{
    return TypeGenreRubrique(ANoListe - 1);
}

} // namespace

// The lambdas read FContexte when they run, not now, so a member filled or replaced later through
// Contexte() takes effect without hooking again.
TCommandesFicheCours::TCommandesFicheCours(TFicheCours& AFiche, TContexteCommandesFicheCours AContexte)
    : FFiche(AFiche), FGardeFiche(&AFiche), FContexte(std::move(AContexte))
{
    TSXMultiListes* listes = FFiche.MultiListes();
    listes->SurSelection = [this, listes](TSXSkinListe* AListe) { SurSelection(listes->IndexOf(AListe)); };
    // The list's request is accepted for whatever line; rights, target and weeks are judged
    // afterwards in Supprimer.
    listes->SurRequeteSuppression = [](TSXSkinListe*, const TListCoord&) { return true; };
    listes->SurSuppression = [this, listes](TSXSkinListe* AListe) {
        const int32_t n = listes->IndexOf(AListe);
        // An index below 1 leaves the pointer null. Supprimer still gets the call, but finds no
        // chosen rubric for such a list and returns.
        TSXMListe* liste = n >= 1 ? listes->Liste(n) : nullptr;
        // The inner list's flag tells a keyboard deletion from a drag. The cursor is read here, in
        // screen coordinates, as the place where the drag ended.
        Supprimer(n, liste && liste->Liste() && liste->Liste()->SuppressionClavier, QCursor::pos());
    };
    listes->SurTopLeftChange = [this, listes](TSXSkinListe* AListe, int32_t) { SurDefilement(listes->IndexOf(AListe)); };
    // The title buttons: shown by the rights, the e-mail one enabled when someone can receive it.
    FFiche.DroitEnvoiMails = [this] { return FContexte.DroitEnvoiMails && FContexte.DroitEnvoiMails(); };
    // The SMS right is asked only when an SMS layer is present, so without one the answer is no
    // whatever the user's rights.
    FFiche.DroitEnvoiSMS = [this] { return SMSDisponible() && FContexte.DroitEnvoiSMS && FContexte.DroitEnvoiSMS(); };
    FFiche.DestinatairesMail = [this] { return FContexte.Mail && FContexte.Mail->DestinataireValideDisponible(CoursDeLaFiche()); };
    FFiche.SurEnvoyerMail = [this] { EnvoyerMail(); };
    FFiche.SurEnvoyerSMS = [this] { EnvoyerSMS(); };
    FFiche.SurMemo = [this] { ModifierMemo(); };
    FFiche.SurEditerLigne = [this](int32_t ANoListe, int32_t ALigne) { Editer(ANoListe, ALigne); };
    FFiche.InfoSemaineLigne = [this](const TRubrique& ARubrique, int32_t ASemaine) {
        return InfoSemaineLigneFicheCours(ARubrique.GenreRubrique(), ARubrique.NumeroRessource(), ASemaine,
                                          FFiche.isVisible(), FContexte.InfoSemaine);
    };
    FFiche.SemainesCalendaires = [this] { return FContexte.SemainesCalendaires && FContexte.SemainesCalendaires(); };
    FFiche.RemplirPopupDemandes = [this](QMenu& AMenu) { return RemplirPopupDemandes(AMenu); };
    FFiche.SurAvantModificationEditeur = [this](TSXSkinCustomDomaine& AEditeur) { AvantModificationEditeur(AEditeur); };
    FFiche.SurApresModificationEditeur = [this](TSXSkinCustomDomaine& AEditeur) { ApresModificationEditeur(AEditeur); };
}

// The hooks capture this, so a sheet that outlives the commands must not keep them.
TCommandesFicheCours::~TCommandesFicheCours()
{
    // FFiche is a plain reference and cannot tell that its object is gone; the QPointer becomes
    // null when the sheet is destroyed. It has to be tested before FFiche is touched.
    if (!FGardeFiche)
        return;
    TSXMultiListes* listes = FFiche.MultiListes();
    listes->SurSelection = {};
    listes->SurRequeteSuppression = {};
    listes->SurSuppression = {};
    listes->SurTopLeftChange = {};
    FFiche.DroitEnvoiMails = FFiche.DroitEnvoiSMS = FFiche.DestinatairesMail = {};
    FFiche.SurEnvoyerMail = FFiche.SurEnvoyerSMS = FFiche.SurMemo = {};
    FFiche.SurEditerLigne = {};
    FFiche.InfoSemaineLigne = {};
    FFiche.SemainesCalendaires = {};
    FFiche.RemplirPopupDemandes = {};
    FFiche.SurAvantModificationEditeur = FFiche.SurApresModificationEditeur = {};
}

void TCommandesFicheCours::Editer(int32_t ANoListe, int32_t ALigne)
{
    TypeFicheCours* fiche = FFiche.Modele();
    if (!fiche || ANoListe < ListeMatiere || ANoListe > ListeDemandes || ALigne < 1 || !FContexte.EditerRubrique)
        return;
    if (!FContexte.EditionOfferte || !FContexte.EditionOfferte())
        return;
    // An empty question counts as no. For a right this refuses; for CoursCourantProtege it means
    // the course is not protected.
    const auto vrai = [](const std::function<bool()>& AQuestion) { return AQuestion && AQuestion(); };
    // For the room list only, this replaces the right to modify courses: an unprotected course is
    // enough, and a protected one also needs AccesSallesCoursProteges. Supprimer applies the same
    // rule.
    const bool salleAccessible =
        ANoListe == ListeSalles && (!vrai(FContexte.CoursCourantProtege) || vrai(FContexte.AccesSallesCoursProteges));
    if (!vrai(FContexte.DroitModificationCours) && !salleAccessible)
        return;
    // Without a session function the full domain is used, so the test below then only asks that
    // the sheet have some editable week.
    const TypeDomaine seance = FContexte.DomaineSeance ? FContexte.DomaineSeance() : DomainePlein;
    if ((fiche->EditabiliteFiche.DomaineRessourceEditable & seance).EstVide())
        return;
    FContexte.EditerRubrique(ANoListe, ALigne);
}

// Returns sheet-wide rubric numbers in the order of the selection, not line positions. A line with
// no rubric is skipped, so the result can be shorter than the selection; a missing sheet model or
// a list out of range gives an empty vector.
std::vector<uint32_t> TCommandesFicheCours::RubriquesChoisies(int32_t ANoListe) const
{
    std::vector<uint32_t> r;
    TypeFicheCours* fiche = FFiche.Modele();
    TSXMultiListes* listes = FFiche.MultiListes();
    if (!fiche || ANoListe < 1 || ANoListe > listes->ListCount())
        return r;
    TSXMListe* liste = listes->Liste(ANoListe);
    // The selected lines are numbered from 1.
    for (int32_t k = 1; k <= liste->NombreLignesSelectionnees(); ++k)
        if (const TRubrique* rubrique = FFiche.RubriqueDeLaLigne(ANoListe, int32_t(liste->LigneSelectionnee(k))))
            r.push_back(fiche->NumeroDeLaRubrique(rubrique));
    return r;
}

TypeRessourceEx TCommandesFicheCours::RessourceDeposee(const TRubrique* ARubrique) const
{
    const TypeFicheCours* fiche = FFiche.Modele();
    if (!fiche || !ARubrique || ARubrique->NumeroRessource() == 0)
        return {};
    TBaseXiOV& base = fiche->Base();
    uint32_t ressource = ARubrique->NumeroRessource();
    // A requested room's line names its request: the grid shows the request's first initial room.
    if (ARubrique->GenreRubrique() == TypeGenreRubrique::RubSalleDemande) {
        const std::vector<uint32_t> salles =
            base.RequetesDemandeReservation() ? base.RequetesDemandeReservation()->ListeSalleInitiale(ressource)
                                              : std::vector<uint32_t>{};
        // A request without an initial room, or a base without requests, has nothing to show on a
        // grid. The caller sees the invalid resource and drops nothing.
        if (salles.empty())
            return {};
        ressource = salles.front();
    }
    // The number may name a resource that is no longer in the base, so its existence is checked
    // before it is read.
    if (!base.XiRessource()->Existe(ressource))
        return {};
    return base.XiRessource()->GetRessourceEx(ressource);
}

// Returns a copy, empty when the sheet has no model, so callers can pass the list on without
// testing the model.
std::vector<uint32_t> TCommandesFicheCours::CoursDeLaFiche() const
{
    const TypeFicheCours* fiche = FFiche.Modele();
    return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

void TCommandesFicheCours::SurSelection(int32_t ANoListe)
{
    // The state is rebuilt from the list's current selection, never added to. Leaving early or
    // choosing nothing therefore leaves both sets empty and the counts at zero.
    FSelectionRessource.clear();
    FSelectionRubrique.clear();
    FNombresParSemaine.fill(0);
    TypeFicheCours* fiche = FFiche.Modele();
    TSXSkinCustomDomaine* e = FContexte.EditeurRessource ? FContexte.EditeurRessource() : nullptr;
    const std::vector<uint32_t> choisies = RubriquesChoisies(ANoListe);
    // Puts the resource row back to its neutral state: generic label, no weeks, no grey, full
    // mask. The counting option and its callback go too, as an earlier choice of several lines may
    // have left them on.
    const auto generique = [&] {
        if (!e)
            return;
        e->SetOptions(e->Options() & ~TypeOptionCustomDomaine(Ocd_Nombres));
        e->SurAccederValeurCellule = {};
        e->SetMaskDomaine(DomainePlein);
        e->SetDomaine(DomaineVide);
        e->SetDomaineGrise(DomaineVide);
        e->SetLibelle(Txt_(u"SupConstRessource...4"));
    };
    if (ANoListe == ListeMatiere || choisies.empty() || !fiche) {
        generique();
    } else {
        // One plain course: each week counts the chosen lines; several courses or a parent: the
        // union of their weeks, greyed and locked.
        const bool unCours = fiche->Cours.size() == 1 && fiche->NbCoursPeres == 0;
        TypeDomaine semaines, grise;
        QString libelle;
        TypeGenreRubrique genre = GenreDeLaListe(ANoListe);
        int32_t compte = 0;
        for (uint32_t numero : choisies) {
            TRubrique* r = fiche->TRubriqueNumero(numero);
            // A number that no longer finds its rubric is skipped. This is why compte, and not the
            // size of choisies, decides below between the empty, single and multiple displays.
            if (!r)
                continue;
            FSelectionRessource.insert(r->NumeroRessource());
            FSelectionRubrique.insert(numero);
            genre = r->GenreRubrique();
            // Lines on weeks 3-4 and 4-5 give counts of 1, 2 and 1 for weeks 3, 4 and 5, while the
            // union below holds weeks 3 to 5.
            if (unCours)
                for (uint32_t s : r->DomaineRubrique().EnTableau())
                    ++FNombresParSemaine[s];
            semaines = TypeDomaine((semaines.FValeur | r->DomaineRubrique().FValeur) & TypeDomaine::Masque);
            // The incomplete weeks are greyed for a single chosen line only; with several, grise
            // stays empty here.
            if (choisies.size() == 1)
                grise = r->DomaineIncomplet;
            ++compte;
            if (libelle.isEmpty())
                libelle = r->LibelleRubrique;
        }
        if (e) {
            // The row starts from the single-line display, with counting off and the sheet's
            // editable weeks as mask. The branches below then change only what differs.
            e->SetOptions(e->Options() & ~TypeOptionCustomDomaine(Ocd_Nombres));
            e->SurAccederValeurCellule = {};
            e->SetMaskDomaine(fiche->EditabiliteFiche.DomaineRessourceEditable);
            e->SetDomaine(semaines);
            e->SetDomaineGrise(grise);
            e->SetLibelle(libelle);
            if (compte == 0) {
                e->SetLibelle(Txt_(u"SupConstRessource...4"));
                e->SetMaskDomaine(DomainePlein);
            } else if (compte > 1) {
                // The genre's title replaces the line's own label: three chosen lines give the
                // title followed by " (3)". The empty mask then keeps the weeks from being edited
                // for several lines at once.
                e->SetLibelle(TFicheCours::TitreGenre(genre) + QStringLiteral(" (%1)").arg(compte));
                e->SetMaskDomaine(DomaineVide);
                if (!unCours)
                    e->SetDomaineGrise(semaines);
                else {
                    e->SetOptions(e->Options() | Ocd_Nombres);
                    e->SurAccederValeurCellule = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
                        return ValeurSemaine(ASemaine);
                    };
                }
            }
            // Booking requests are locked even when a single line is chosen. This has to come
            // after the branches above, which would otherwise leave the editable mask in place.
            if (ANoListe == ListeDemandes)
                e->SetMaskDomaine(DomaineVide);
            e->update();
        }
    }
    // Asked on every path, even when there is no resource row to fill.
    if (FContexte.PanneauAMettreAJour)
        FContexte.PanneauAMettreAJour();
}

// Gives the cell text for the counting display. A week outside 1 to 52, or one the sheet does not
// let the user edit, stays blank; an editable week held by no chosen line shows 0.
QString TCommandesFicheCours::ValeurSemaine(int32_t ASemaine) const
{
    const TypeFicheCours* fiche = FFiche.Modele();
    // A domain keeps week n in bit n, so week 5 is tested with 1 << 5. The range check comes first
    // to keep both the shift and the array index valid.
    if (!fiche || ASemaine < 1 || ASemaine > 52 || (fiche->EditabiliteFiche.DomaineRessourceEditable
                                                    & TypeDomaine(uint64_t(1) << uint32_t(ASemaine))).EstVide())
        return {};
    const int32_t n = FNombresParSemaine[size_t(ASemaine)];
    // Two digits at most: 99 is written out, 100 and above become "+".
    return n >= 100 ? QStringLiteral("+") : QString::number(n);
}

void TCommandesFicheCours::SelectionnerRubriqueCourante()
{
    TypeFicheCours* fiche = FFiche.Modele();
    TSXMultiListes* listes = FFiche.MultiListes();
    // Old selections are cleared in each list first, since AjouterSelection only adds and a refill
    // may have moved the lines.
    for (int32_t i = 1; i <= listes->ListCount(); ++i)
        listes->Liste(i)->DeselectionnerLignes();
    if (!fiche)
        return;
    const bool premierSeul = fiche->Cours.size() > 1 || fiche->NbCoursPeres > 0;
    std::set<uint32_t> ressources, rubriques;
    // If no line can be chosen again, this value stands and SurSelection finds list 2 without a
    // selection, which gives the neutral row.
    int32_t derniereListe = 2;
    const auto choisir = [&](TRubrique* r) {
        if (!r)
            return;
        const int32_t liste = int32_t(r->GenreRubrique()) + 1;
        // The rank includes the genre's title line, while selected lines are counted without it.
        // Rank 2 is therefore selection 1, and rank 1 or less cannot be chosen.
        const uint32_t rang = fiche->NumeroDeLaRubriqueDansLeGenre(r);
        if (rang < 2)
            return;
        listes->Liste(liste)->AjouterSelection(rang - 1);
        ressources.insert(r->NumeroRessource());
        rubriques.insert(fiche->NumeroDeLaRubrique(r));
        derniereListe = liste;
    };
    // By resource first (a refilled sheet numbers its rubrics anew), else by rubric number; only
    // the first with several courses or a parent.
    TBaseXiOV& base = fiche->Base();
    // Finds the genre from the resource itself, because the old rubric may be gone after a refill.
    // It answers false for number 0 or a resource no longer in the base, and that entry is then
    // skipped.
    const auto genreDe = [&](uint32_t ARessource, TypeGenreRubrique& AGenre) {
        if (ARessource == 0 || !base.XiRessource()->Existe(ARessource))
            return false;
        AGenre = GenreRessourceVersGenreRubrique(base.XiRessource()->GetArticleEx(ARessource)->Contenu.Genre);
        return true;
    };
    if (!FSelectionRessource.empty()) {
        for (uint32_t ressource : FSelectionRessource) {
            TypeGenreRubrique genre{};
            if (genreDe(ressource, genre))
                choisir(fiche->ChercherTRubrique(ressource, genre));
            // The set is sorted, so the first entry is the lowest number, not the line clicked
            // first. The loop stops after it even when it gave no line.
            if (premierSeul)
                break;
        }
    } else {
        for (uint32_t numero : FSelectionRubrique) {
            choisir(fiche->TRubriqueNumero(numero));
            if (premierSeul)
                break;
        }
    }
    for (int32_t i = 1; i <= listes->ListCount(); ++i)
        listes->Liste(i)->update();
    FSelectionRessource = ressources;
    FSelectionRubrique = rubriques;
    // Refreshes the panel from the last list that received a line. SurSelection rebuilds the two
    // sets from that list alone.
    SurSelection(derniereListe);
}

void TCommandesFicheCours::Supprimer(int32_t ANoListe, bool AClavier, const QPoint& APoint)
{
    TypeFicheCours* fiche = FFiche.Modele();
    const std::vector<uint32_t> choisies = RubriquesChoisies(ANoListe);
    if (!fiche || choisies.empty())
        return;
    // Released over a grid: the grid shows the line's resource when the current display allows
    // drops from the sheet; nothing is removed either way.
    if (!AClavier && FContexte.GrilleSousPoint && FContexte.GrilleSousPoint(APoint)) {
        if (ANoListe == ListeMatiere || ANoListe > ListeDemandes || !FContexte.DepotSurGrilleAutorise
            || !FContexte.DepotSurGrilleAutorise() || !FContexte.DeposerSurGrille)
            return;
        // Only the first chosen line is dropped on the grid, even when several are selected.
        const TypeRessourceEx ressource = RessourceDeposee(fiche->TRubriqueNumero(choisies.front()));
        if (!ressource.EstInvalide())
            (void)FContexte.DeposerSurGrille(APoint, ressource);
        return;
    }
    // Otherwise only the keyboard or a drag released out of the sheet removes.
    const QRect panneau(FFiche.MultiListes()->mapToGlobal(QPoint(0, 0)), FFiche.MultiListes()->size());
    if (!AClavier && panneau.contains(APoint))
        return;
    if (ANoListe == ListeMatiere || ANoListe > ListeDemandes)
        return;
    // Requests are cancelled before the rights and week tests below, which apply to resources
    // only.
    if (ANoListe == ListeDemandes) {
        if (FContexte.AnnulerDemandes)
            FContexte.AnnulerDemandes(choisies);
        return;
    }
    const bool droit = FContexte.DroitModificationCours && FContexte.DroitModificationCours();
    const bool salleAutorisee = ANoListe == ListeSalles
                                && (!(FContexte.CoursCourantProtege && FContexte.CoursCourantProtege())
                                    || (FContexte.AccesSallesCoursProteges && FContexte.AccesSallesCoursProteges()));
    if (!droit && !salleAutorisee) {
        // Unlike Editer, which returns silently, a refused removal tells the user why nothing
        // happens.
        OzmMessage(true, Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"),
                   Txt_(u"EcrFicheCoursModificationImpossible"), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    // A line is removed when it has no weeks or when its weeks, less the locked ones, meet the
    // session weeks: on the others the removal would have nothing to treat.
    const TypeDomaine seance = FContexte.DomaineSeance ? FContexte.DomaineSeance() : DomainePlein;
    const TParametresTemps* temps = fiche->Base().ParametresTemps();
    // Without time parameters no week counts as locked.
    const TypeDomaine verrou = temps ? temps->DomaineVerrouillage() : DomaineVide;
    std::vector<uint32_t> traitables;
    for (uint32_t numero : choisies)
        if (const TRubrique* r = fiche->TRubriqueNumero(numero)) {
            const TypeDomaine semaines = r->DomaineRubrique();
            // With week 3 locked and a session of weeks 4 to 10, a line on weeks 3 and 4 keeps
            // week 4 and is passed on; a line on week 3 alone keeps nothing and is left out.
            if (semaines.EstVide() || !(TypeDomaine(semaines.Masquee() & ~verrou.Masquee()) & seance).EstVide())
                traitables.push_back(numero);
        }
    // Nothing is called when no line qualifies, so the operation never receives an empty list.
    if (!traitables.empty() && FContexte.RetirerRessources)
        FContexte.RetirerRessources(GenreDeLaListe(ANoListe), traitables);
}

void TCommandesFicheCours::AvantModificationEditeur(TSXSkinCustomDomaine& AEditeur)
{
    TypeFicheCours* fiche = FFiche.Modele();
    const TRubrique* r = FFiche.RubriqueDeLEditeur(&AEditeur);
    // The subject's editor carries the course or potential weeks, not a resource's, so the chosen
    // lines stay as they are.
    if (!fiche || !r || r->GenreRubrique() == TypeGenreRubrique::RubMatiere)
        return;
    // The edit concerns this line alone: it becomes the chosen line, in the lists too, where the
    // course editing reads it.
    FSelectionRubrique = {fiche->NumeroDeLaRubrique(r)};
    FSelectionRessource = {r->NumeroRessource()};
    SelectionnerRubriqueCourante();
}

void TCommandesFicheCours::ApresModificationEditeur(TSXSkinCustomDomaine& AEditeur)
{
    TypeFicheCours* fiche = FFiche.Modele();
    const TRubrique* r = FFiche.RubriqueDeLEditeur(&AEditeur);
    if (!fiche || !r)
        return;
    // The kind tells the application which weeks were edited. A resource line gives resource
    // weeks; the subject line gives the course weeks when NombreAvecDomaineCours is not zero, else
    // the potential weeks.
    uint8_t genre = GED_Ressource;
    if (r->GenreRubrique() == TypeGenreRubrique::RubMatiere)
        genre = fiche->EditabiliteFiche.NombreAvecDomaineCours != 0 ? GED_Cours : GED_Potentiel;
    // The editor's state is copied out in full before the call, so the application works on values
    // that do not depend on the editor surviving.
    TypeEtatLigneDomaine etat;
    etat.DomaineSaisi = AEditeur.Domaine();
    etat.DomaineGrise = AEditeur.DomaineGrise();
    etat.MaskDomaine = AEditeur.MaskDomaine();
    etat.Valeur = AEditeur.Valeur();
    etat.ValeurMinimale = AEditeur.ValeurMinimale();
    etat.ValeurMaximale = AEditeur.ValeurMaximale();
    etat.EditionDomaine = AEditeur.EditionDomaine();
    etat.EditionValeur = AEditeur.EditionValeur();
    etat.ParRemplacement = AEditeur.ModifDomaineParRemplacement();
    // The application may refill the sheet: the rubric and the editor are not read afterwards.
    if (FContexte.AppliquerDomaineEdite)
        FContexte.AppliquerDomaineEdite(genre, etat);
    // The call above may also have destroyed the sheet, so the guard is read again before the
    // lines are chosen anew.
    if (FGardeFiche)
        SelectionnerRubriqueCourante();
}

// Only hides editors; a row that comes back into view does not get its editor shown again from
// here.
void TCommandesFicheCours::SurDefilement(int32_t ANoListe)
{
    TypeFicheCours* fiche = FFiche.Modele();
    TSXMultiListes* listes = FFiche.MultiListes();
    if (!fiche || ANoListe < 1 || ANoListe > listes->ListCount())
        return;
    TSXMListe* liste = listes->Liste(ANoListe);
    const int32_t haut = liste->Liste()->TopRow(), visibles = liste->Liste()->VisibleRowCount();
    // Lists other than the subject's leave one more row at the top out of the visible range. With
    // top row 3 and 5 visible rows, ranks 4 to 8 keep their editors there, against 3 to 8 in the
    // subject list.
    const int32_t decalage = ANoListe == ListeMatiere ? 0 : 1;
    uint32_t i = 0;
    for (TRubrique* r : fiche->RubriquesDuGenre(GenreDeLaListe(ANoListe))) {
        ++i;
        if (TSXSkinCustomDomaine* e = FFiche.EditeurDeRubrique(r)) {
            const bool visible = haut + decalage <= int32_t(i) && int32_t(i) <= haut + visibles;
            if (!visible)
                e->hide();
        }
    }
}

bool TCommandesFicheCours::RemplirPopupDemandes(QMenu& AMenu)
{
    // Emptied before any test, so a false answer leaves no entry from an earlier opening.
    AMenu.clear();
    // A right click that ended an input in progress opens nothing.
    if (TerminerSaisieDynamique(false))
        return false;
    const std::vector<uint32_t> choisies = RubriquesChoisies(ListeDemandes);
    if (choisies.size() != 1)
        return false;
    // The action keeps the rubric's number, not a pointer, and uses it when the entry is clicked.
    const uint32_t rubrique = choisies.front();
    QAction* action = AMenu.addAction(LoadResString(EcrFicheCours_RS_MenuVisualiserLesCriteres));
    QObject::connect(action, &QAction::triggered, [this, rubrique] {
        if (FContexte.VoirCriteres)
            FContexte.VoirCriteres(rubrique);
    });
    return true;
}

void TCommandesFicheCours::EnvoyerMail()
{
    const std::vector<uint32_t> cours = CoursDeLaFiche();
    // The recipients are checked again at the click. A missing mailing layer ends in the same
    // message as courses without a reachable recipient.
    if (FContexte.Mail && FContexte.Mail->DestinataireValideDisponible(cours)) {
        FContexte.Mail->Envoyer(cours);
        return;
    }
    OzmMessage(true, Txt_(u"SupMailAucunDestinataireAvecAdresse"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TCommandesFicheCours::EnvoyerSMS()
{
    // Without an SMS layer the command does nothing and shows no message, unlike the e-mail one.
    if (FContexte.SMS)
        FContexte.SMS->Traiter(CoursDeLaFiche());
}

void TCommandesFicheCours::ModifierMemo()
{
    if (FContexte.ModifierMemo)
        FContexte.ModifierMemo();
}

} // namespace orv
