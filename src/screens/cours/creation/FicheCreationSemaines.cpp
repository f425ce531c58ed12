// The creation form's weeks (its week editor and the carrying of week changes to the rubrics),
// its availability grid and its seven resource lists.

#include "screens/cours/creation/internal/FicheCreation.h"

#include "business/rubriques/Rubrique.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "screens/cours/creation/internal/DispositionBoutonsDialogues.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/MessageOzm.h"
#include "operations/creation/EffectifsCreation.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/creation/SemainesCreation.h"
#include "operations/fiche/FicheCours.h"
#include "presentation/affichage/AffichageSites.h"
#include "presentation/affichage/CouleursAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// Gives the weeks still open to editing: every week of DomainePlein but the locked ones. With
// weeks 3 and 4 locked, the mask keeps all the others. MettreAJourSelonLeContexte gives it to the
// line whose weeks the user may change.
TypeDomaine SemainesLibresCreation(const TypeDomaine& AVerrouillees)
{
    return TypeDomaine(DomainePlein.Masquee() & ~AVerrouillees.Masquee());
}

// Set difference, the weeks of A that are not in B. Calling it both ways splits a change in two:
// from {1,2,3} to {2,3,4}, before minus after gives {1} as removed and after minus before gives
// {4} as added.
TypeDomaine SaufSemainesFiche(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Masquee() & ~B.Masquee()); }

// The order is a rule: list n reads entry n - 1 and shows the rubrics of genre TypeGenreRubrique(n
// - 1), so a title moved here without its genre would head the wrong list.
const char16_t* const TitresListesCreation[7] = {u"SupConstMatière2", u"SupConstEnseignants1", u"SupConstRegroupements1",
                                                  u"SupConstDiplomes2", u"SupConstTd2",        u"SupConstOptions1",
                                                  u"SupConstSalles1"};

// The week editor's lines: the picture of each line's button and its selection colour
// (0x00BBGGRR).
const QString ImageLignePotentiel = QStringLiteral("BtnPeriodePotentiel");
const QString ImageLigneCours = QStringLiteral("BtnPeriodeCours");
const QString ImageLigneRessource = QStringLiteral("BtnPeriodeRessource");
// Read as blue, green, red, this is FF, B6, 93, a light blue; the course line is a light green and
// the resource line a light yellow.
constexpr int32_t CouleurLignePotentiel = 0x00FFB693;
constexpr int32_t CouleurLigneCours = 0x0090FB90;
constexpr int32_t CouleurLigneRessource = 0x0085FAFC;

void ColorerLigne(TSXSkinCustomDomaine& ALigne, const QString& AImage, int32_t ACouleur)
{
    ALigne.SetImageBoutonEdition(AImage);
    ALigne.SetCouleurSelection(ACouleur);
}

// The grid's colours: background, unavailabilities, wishes, unavailable resources.
const QColor CouleurGrilleCreation(255, 255, 255);
const QColor CouleurIndisponibilite(230, 80, 80);
const QColor CouleurVoeu(90, 190, 90);
const QColor CouleurRessourcesIndisponibles(128, 128, 128);

// Tells whether a place's bit is set. The word index is checked first, so a set too short for the
// place counts as unpainted instead of being read past its end: place 45 lies in word 1 and needs
// at least two words.
bool PlacePeinte(const TypeOccupation& AOccupation, uint32_t APlace)
{
    return APlace / 32 < AOccupation.size() && TMethodesBitSet::BitIsIncluded(AOccupation, uint16_t(APlace));
}

} // namespace

// ---------------------------------------------------------------------------------------------

void TFicheCreation::ConstruireSemainesEtGrille(QWidget* AParent)
{
    IParametresCreationCours& p = *FContexte.Parametres;
    // The Qt parent owns the widget; release() gives up the temporary owner, and the member keeps
    // a plain pointer that must not be deleted by hand. The other widgets built here follow the
    // same pattern.
    DomaineCreation = FairePossede<TSXSkinObjetDomaine>(AParent).release();
    DomaineCreation->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    DomaineCreation->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);
    DomaineCreation->SetAfficherTotal(true);
    DomaineCreation->SetCellHint(true);
    DomaineCreation->SetCouleurFondMois(8454143);
    DomaineCreation->SetLeftDomaines(100);
    DomaineCreation->SetPremierJourTexte(p.PremierJourTexte());
    DomaineCreation->SetSur1Chiffre(true);
    DomaineCreation->setMinimumHeight(90);
    // The editor reports a change in two steps. The first call records which line is being edited,
    // the second applies the change according to that record, so the two handlers have to stay
    // connected as a pair.
    DomaineCreation->SurPreModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t ALigne) {
        DomaineCreationSurPreModificationDomaine(ALigne);
    };
    DomaineCreation->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t ALigne) {
        DomaineCreationSurModificationDomaine(ALigne);
    };
    // The calendar hooks of the context are optional, so each one is tested before it is called.
    if (FContexte.LierCalendriers)
        FContexte.LierCalendriers(*DomaineCreation, true);
    DomaineCreation->SurClickBoutonCalendrier2 = [this](TSXFlatBoutonImage&) { DomaineCreationSurClickBoutonCalendrier2(); };
    // Whether the button works is decided once, here, so EditerCalendriers has to be in the
    // context before the form is built.
    DomaineCreation->SetBoutonCalendrier2Enabled(bool(FContexte.EditerCalendriers));

    // Both buttons sit in one panel so that disabling the panel disables them together.
    PanelDisponibilites = FairePossede<QWidget>(AParent).release();
    auto* couche = FairePossede<QHBoxLayout>(PanelDisponibilites).release();
    BtnIndisponibilites = FairePossede<TSXbsSkinButton>(PanelDisponibilites).release();
    BtnIndisponibilites->SetCaption(Txt_(u"SupConstIndisponibilités2"));
    // The two buttons share one handler and differ only by the genre passed, which selects the set
    // that the next strokes on the grid change.
    BtnIndisponibilites->OnClick = [this] { BtnIndispClick(TypeGenreDisponibilite::GRDisponibilite); };
    BtnVoeux = FairePossede<TSXbsSkinButton>(PanelDisponibilites).release();
    BtnVoeux->SetCaption(Txt_(u"SupConstVoeux1"));
    BtnVoeux->OnClick = [this] { BtnIndispClick(TypeGenreDisponibilite::GRVoeu); };
    // Laid out with no size of its own, a skinned button gets no room: out of a user's reach.
    for (TSXbsSkinButton* b : {BtnIndisponibilites, BtnVoeux})
        b->setFixedSize(std::max(b->LargeurDuBouton(), int(KDispositionBoutonsDialogues.LargeurBouton)), KDispositionBoutonsDialogues.HauteurBouton);
    couche->addWidget(BtnIndisponibilites);
    couche->addWidget(BtnVoeux);
    // The stretch takes the leftover width and keeps the buttons packed at the start of the row.
    couche->addStretch();

    GrilleCreation = FairePossede<TSXCustomGrille>(AParent).release();
    GrilleCreation->setMinimumHeight(160);
    PreparerGrille();
    // Each cell is drawn from the sheet's current sets, with nothing cached. After a change to
    // those sets, an InvalidateGrille is enough to show it.
    GrilleCreation->OnDrawCell = [this](TCustomGrille&, QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect) {
        // Places are numbered down the day, then from day to day. With 20 places a day, row 5 of
        // column 2 is place 5 + 20 * 2 = 45.
        const uint32_t place = uint32_t(ALigne) + FContexte.Parametres->PlacesParJour() * uint32_t(AColonne);
        const TypeFicheCours& f = Fiche();
        QColor fond = CouleurGrilleCreation;
        // Unavailability is tested before the wish, so a place present in both sets shows as
        // unavailable.
        if (PlacePeinte(f.DisponibilitesFiche, place))
            fond = CouleurIndisponibilite;
        else if (PlacePeinte(f.VoeuxFiche, place))
            fond = CouleurVoeu;
        // The plain grid colour also means that nothing is to be filled, which leaves the cell as
        // the grid control drew it.
        if (fond != CouleurGrilleCreation)
            APeintre.fillRect(ARect, fond);
        // Hatching rather than a solid fill keeps the red or green underneath visible when a
        // resource is unavailable on the same place.
        if (PlacePeinte(f.RessourcesIndisponibles, place))
            APeintre.fillRect(ARect, QBrush(CouleurRessourcesIndisponibles, Qt::BDiagPattern));
    };
    // Only the cell under the mouse is passed on; which button was pressed and the modifiers are
    // ignored here.
    GrilleCreation->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                                const TCoordonneeGrille& ACellule) {
        GrilleCreationCoursMouseDown(ACellule.Colonne, ACellule.Ligne);
    };
    GrilleCreation->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                                const TCoordonneeGrille& ACellule) {
        GrilleCreationSurGrilleMouseMove(ACellule.Colonne, ACellule.Ligne);
    };
    GrilleCreation->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                              const TCoordonneeGrille&) { GrilleCreationSurGrilleMouseUp(); };
}

// Gives the grid one column per day and one row per place. The week change handler calls it again,
// so the dimensions are read afresh from the parameters, the same ones the cell drawing uses to
// number its places.
void TFicheCreation::PreparerGrille()
{
    IParametresCreationCours& p = *FContexte.Parametres;
    GrilleCreation->SetColCount(int(p.NombreJours()));
    GrilleCreation->SetRowCount(int(p.PlacesParJour()));
    GrilleCreation->InvalidateGrille();
}

// The line count doubles as the layout's mark: 3 for a mobile or cumulable course, 2 for a fixed
// one. It is also the number of the resource line, which comes last in both layouts.
int TFicheCreation::NombreLignesDomaine() const { return DomaineCreation->NombreDomaines(); }

// Forgets what the editor was last given. MettreAJourSelonLeContexte writes a value only when it
// differs from these copies, so after this call non-empty weeks and a non-zero count are written
// again.
void TFicheCreation::ReinitialiserEtatSemaines()
{
    FPotentielAffiche = DomaineVide;
    FCoursAffiche = DomaineVide;
    FNombreAffiche = 0;
}

// Lays the editor out as potential, course and resource for a mobile course, or course and
// resource otherwise, then refreshes labels, greyed weeks and the resource line.
// MettreAJourSelonLeContexte counts the lines to know the layout, so it has to run after this.
void TFicheCreation::MettreAJourDomaineCreation(bool ACoursMobile)
{
    IParametresCreationCours& p = *FContexte.Parametres;
    const TypeDomaine verrouillees = p.DomaineVerrouillage();
    const int lignes = ACoursMobile ? 3 : 2;
    // Editing rights, pictures and colours depend only on the layout, so they are set just when
    // the number of lines changes. The lines must exist before DonnerDomaine asks for them.
    if (DomaineCreation->NombreDomaines() != lignes) {
        DomaineCreation->SetNombreDomaines(lignes);
        TSXSkinCustomDomaine& cours = DomaineCreation->DonnerDomaine(ACoursMobile ? 2 : 1);
        if (ACoursMobile) {
            TSXSkinCustomDomaine& potentiel = DomaineCreation->DonnerDomaine(1);
            potentiel.SetEditionDomaine(true);
            potentiel.SetEditionValeur(false);
            // On a mobile course this line takes a number of lessons, not weeks; the weeks are
            // chosen on the potential line above it.
            cours.SetEditionDomaine(false);
            cours.SetEditionValeur(true);
            cours.SetValeurEditable(true);
            DomaineCreation->DonnerDomaine(3).SetDomaineGrise(verrouillees);
            ColorerLigne(potentiel, ImageLignePotentiel, CouleurLignePotentiel);
        } else {
            cours.SetEditionDomaine(true);
            cours.SetEditionValeur(false);
        }
        ColorerLigne(cours, ImageLigneCours, CouleurLigneCours);
        ColorerLigne(DomaineCreation->DonnerDomaine(lignes), ImageLigneRessource, CouleurLigneRessource);
    }
    DomaineCreation->DonnerDomaine(1).SetDomaineGrise(verrouillees);
    DomaineCreation->DonnerDomaine(2).SetDomaineGrise(verrouillees);
    if (ACoursMobile) {
        DomaineCreation->DonnerDomaine(1).SetLibelle(Txt_(u"SupConstPotentiel1"));
        DomaineCreation->DonnerDomaine(2).SetLibelle(Txt_(u"SupConstNombre_de_séances4"));
    } else
        DomaineCreation->DonnerDomaine(1).SetLibelle(Txt_(u"SupConstCours_:3") + QLatin1Char(' '));
    TSXSkinCustomDomaine& rubrique = DomaineCreation->DonnerDomaine(lignes);
    // A rubric whose resource number is 0 is treated like no selection: the line takes its general
    // label and no weeks.
    if (const TRubrique* r = RubriqueSelection(); r && r->NumeroRessource() != 0) {
        rubrique.SetLibelle(p.NomRessource(r->NumeroRessource()) + QStringLiteral(" : "));
        // The line shows the rubric's weeks only where the course can take place: a rubric on
        // weeks 3 to 8 of a course whose potential is weeks 5 to 20 shows weeks 5 to 8.
        rubrique.SetDomaine(r->DomaineRubrique() & Fiche().DomainePotentielFiche);
        // A class, TD or option shows its weeks over its own calendar.
        if (const uint32_t calendrier = p.CalendrierRessource(r->NumeroRessource()); calendrier != 0 && FContexte.SuivreCalendrier)
            FContexte.SuivreCalendrier(*DomaineCreation, calendrier);
    } else {
        rubrique.SetLibelle(Txt_(u"SupConstRessource1"));
        rubrique.SetDomaine(DomaineVide);
    }
}

// Gives each line its mask and copies the sheet's values to the editor. While a line is being
// edited, FLigneEdition selects masks in which the other lines get an empty one; otherwise the
// default branch opens the lines and brings their contents up to date.
void TFicheCreation::MettreAJourSelonLeContexte()
{
    TypeFicheCours& f = Fiche();
    const int lignes = NombreLignesDomaine();
    const bool trois = lignes == 3;
    // Null in the two-line layout, where potential and course weeks are chosen on a single line.
    TSXSkinCustomDomaine* potentiel = trois ? &DomaineCreation->DonnerDomaine(1) : nullptr;
    TSXSkinCustomDomaine& cours = DomaineCreation->DonnerDomaine(trois ? 2 : 1);
    TSXSkinCustomDomaine& rubrique = DomaineCreation->DonnerDomaine(lignes);
    // Read before the lines are enabled below, so that a change of state can be told from a plain
    // refresh.
    const bool avant = rubrique.isEnabled();
    if (potentiel)
        potentiel->setEnabled(true);
    cours.setEnabled(true);
    rubrique.setEnabled(RubriqueSelection() != nullptr);
    // The current line moves only when the resource line goes on or off: to that line when it
    // comes on, back to the course line when it goes off. Doing it at each refresh would take away
    // the line the user chose.
    if (avant != rubrique.isEnabled())
        DomaineCreation->SetItemIndexDomaines(rubrique.isEnabled() ? lignes : (trois ? 2 : 1));

    const TypeDomaine libres = SemainesLibresCreation(FContexte.Parametres->DomaineVerrouillage());
    switch (FLigneEdition) {
    case 2:
        potentiel->SetMaskDomaine(libres);
        cours.SetMaskDomaine(DomaineVide);
        rubrique.SetMaskDomaine(DomaineVide);
        rubrique.SetDomaine(DomaineVide);
        break;
    case 3:
        if (trois) {
            potentiel->SetMaskDomaine(DomaineVide);
            cours.SetMaskDomaine(FPotentielAffiche);
            // A cumulable course may hold several lessons a week, hence the fixed limit of 999.
            // Otherwise there is at most one lesson per potential week, so 20 weeks allow 20
            // lessons.
            cours.SetValeurMaximale(f.MobiliteFiche == TypeMobiliteCours::Cumulable
                                        ? 999
                                        : int32_t(potentiel->Domaine().NombreSemaines()));
        } else {
            cours.SetMaskDomaine(libres);
            cours.SetValeurMaximale(0);
            rubrique.SetDomaine(DomaineVide);
        }
        rubrique.SetMaskDomaine(DomaineVide);
        break;
    case 4:
        if (potentiel)
            potentiel->SetMaskDomaine(DomaineVide);
        cours.SetMaskDomaine(DomaineVide);
        // A resource can only be given weeks among those where the course may take place.
        rubrique.SetMaskDomaine(f.DomainePotentielFiche);
        break;
    default:
        if (trois) {
            potentiel->SetMaskDomaine(libres);
            cours.SetMaskDomaine(f.DomainePotentielFiche);
            rubrique.SetMaskDomaine(f.DomainePotentielFiche);
            cours.SetValeurMaximale(f.MobiliteFiche == TypeMobiliteCours::Cumulable
                                        ? 999
                                        : int32_t(f.DomainePotentielFiche.NombreSemaines()));
        } else {
            cours.SetMaskDomaine(libres);
            rubrique.SetMaskDomaine(f.DomaineFiche);
        }
        // Each value is compared with the one last written and skipped when equal, so a refresh
        // without change leaves the control alone. The copy must be updated together with the
        // line, or a later change could be missed.
        if (trois && f.DomainePotentielFiche != FPotentielAffiche) {
            potentiel->SetDomaine(f.DomainePotentielFiche);
            FPotentielAffiche = f.DomainePotentielFiche;
        }
        if (f.DomaineFiche != FCoursAffiche) {
            cours.SetDomaine(f.DomaineFiche);
            FCoursAffiche = f.DomaineFiche;
        }
        if (f.NombreDeSessionsFiche != FNombreAffiche) {
            cours.SetValeur(f.NombreDeSessionsFiche);
            FNombreAffiche = f.NombreDeSessionsFiche;
        }
        break;
    }
}

void TFicheCreation::MettreAJourCouleurNombre(bool AAlerte)
{
    if (NombreLignesDomaine() < 2)
        return;
    TSXSkinCustomDomaine& ligne = DomaineCreation->DonnerDomaine(2);
    QFont police = ligne.FontValeur();
    ligne.SetFontValeur(police);
    ligne.PanelValeur().setStyleSheet(AAlerte ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// The input in progress is ended before the hook is tested, since the left operand is evaluated
// first; it therefore ends even when there are no calendar settings to open.
void TFicheCreation::DomaineCreationSurClickBoutonCalendrier2()
{
    // A click that ends an in-place input does only that.
    if (TerminerSaisieDynamique(false) || !FContexte.EditerCalendriers)
        return;
    FContexte.EditerCalendriers();
    // The calendars may have changed: the editor lists them again, on the calendar it showed
    // when that one is still there.
    if (FContexte.LierCalendriers)
        FContexte.LierCalendriers(*DomaineCreation, true);
}

// Turns a line number into a code that means the same in both layouts: 2 potential, 3 course, 4
// resource. With three lines, 1, 2 and 3 give 2, 3 and 4; with two lines, 1 and 2 give 3 and 4.
// Zero means no edit in progress.
void TFicheCreation::DomaineCreationSurPreModificationDomaine(int32_t ALigne)
{
    FLigneEdition = ALigne - NombreLignesDomaine() + 4;
}

// Applies an edited line to the sheet. It compares the line with the sheet, hands only the removed
// and added weeks to the report object, which carries them to the rubrics, then refreshes what
// depends on them. The code left by the pre-modification handler decides the branch; with code 0
// nothing is carried over.
void TFicheCreation::DomaineCreationSurModificationDomaine(int32_t ALigne)
{
    TypeFicheCours& f = Fiche();
    PreparerGrille();
    const int code = FLigneEdition;
    TSXSkinCustomDomaine& ligne = DomaineCreation->DonnerDomaine(ALigne);
    // Copied now because the line may be rewritten before the method ends.
    const TypeDomaine nouvelles(ligne.Domaine().Masquee());
    const bool mobile = f.MobiliteFiche != TypeMobiliteCours::Determine;
    TReportSemainesCreation report(f, *FContexte.Ressources);
    // The old weeks must be put back by hand: the sheet has not changed, so it still equals the
    // remembered copy and the usual refresh would skip the line. Callers return straight after,
    // before anything reaches the sheet.
    const auto refuser = [&](const TypeDomaine& ARemettre, const char16_t* ACle) {
        ligne.SetDomaine(ARemettre);
        OzmMessage(true, Txt_(ACle), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        FLigneEdition = 0;
    };
    // Removals go first and additions are then measured against the potential as it stands. From
    // weeks 1 to 3 to weeks 2 to 4, week 1 is removed, then week 4 added. AAvant may refer to the
    // very field being changed, so the removed weeks are computed before the report runs.
    const auto porterSurPotentiel = [&](const TypeDomaine& AAvant) {
        const TypeDomaine enlevees = SaufSemainesFiche(AAvant, nouvelles);
        if (!enlevees.EstVide())
            report.ModifierDomainePotentiel(false, enlevees);
        const TypeDomaine ajoutees = SaufSemainesFiche(nouvelles, f.DomainePotentielFiche);
        if (!ajoutees.EstVide())
            report.ModifierDomainePotentiel(true, ajoutees);
    };
    // Stays false for a change in the number of lessons, which moves no week and so affects
    // neither head count nor availability.
    bool recalculer = false;
    switch (code) {
    case 2:
        // A mobile course needs at least one week where its lessons can be placed.
        if (mobile && nouvelles.EstVide()) {
            refuser(f.DomainePotentielFiche, u"EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours");
            return;
        }
        porterSurPotentiel(f.DomainePotentielFiche);
        recalculer = true;
        break;
    case 3:
        if (mobile) {
            // On a mobile course this line carries a count, so the weeks are left alone.
            f.NombreDeSessionsFiche = ligne.Valeur();
            break;
        }
        if (nouvelles.EstVide()) {
            refuser(f.DomaineFiche, u"EcrCreatActivezAuMoinsUneSemaineDomaineCours");
            return;
        }
        porterSurPotentiel(f.DomaineFiche);
        recalculer = true;
        break;
    case 4:
        if (TRubrique* r = RubriqueSelection()) {
            const TypeDomaine enlevees = SaufSemainesFiche(r->DomaineRubrique(), nouvelles);
            if (!enlevees.EstVide())
                report.ModifierDomaineRubriqueSelection(r, false, enlevees);
            // Compared with the rubric's weeks as they are after the removal above, not with an
            // earlier copy.
            const TypeDomaine ajoutees = SaufSemainesFiche(nouvelles, r->DomaineRubrique());
            if (!ajoutees.EstVide())
                report.ModifierDomaineRubriqueSelection(r, true, ajoutees);
            // Written back from the rubric, so the line shows what was really recorded, cut to the
            // potential weeks.
            DomaineCreation->DonnerDomaine(NombreLignesDomaine()).SetDomaine(r->DomaineRubrique() & f.DomainePotentielFiche);
        }
        recalculer = true;
        break;
    default: break;
    }
    // The head count and the availability sets are recomputed before the grid is redrawn, because
    // drawing a cell reads those sets directly.
    if (recalculer) {
        ActualiserEffectifCalcule();
        f.MAJDisponibilites();
        GrilleCreation->InvalidateGrille();
    }
    // A change of the course's weeks can add or remove weeks of the selected rubric, whose line
    // has to follow.
    if ((code == 2 || code == 3) && DomaineCreation->DonnerDomaine(NombreLignesDomaine()).isEnabled())
        if (const TRubrique* r = RubriqueSelection())
            DomaineCreation->DonnerDomaine(NombreLignesDomaine()).SetDomaine(r->DomaineRubrique() & f.DomainePotentielFiche);
    RedessinerListes();
    VerifierValidationPossible();
    // Cleared before the refresh: with a code still set, it would take an editing branch and not
    // copy the sheet's values to the lines.
    FLigneEdition = 0;
    MettreAJourSelonLeContexte();
}

// ---------------------------------------------------------------------------------------------

TypeFicheCours& TFicheCreation::FicheCreation() const { return Fiche(); }

QString TFicheCreation::LibelleRubrique(const TRubrique* ARubrique) const
{
    return FContexte.Parametres->LibelleRubrique(ARubrique);
}

// Worked out from the sheet at each call, so the marks of the room list follow head count and
// rubrics without any update of their own.
TypeExcedentsHebdomadaires TFicheCreation::Excedents() const
{
    return ExcedentsEffectifHebdomadairesFiche(Fiche(), *FContexte.Ressources, 0);
}

TypeDomaine TFicheCreation::SemainesLigne1() const { return DomaineCreation->DonnerDomaine(1).Domaine(); }

// Gives a colour only when the course itself has no site, the room has one and that site is in the
// list; otherwise the room is drawn without a triangle.
std::optional<uint32_t> TFicheCreation::CouleurSiteSalle(uint32_t ASalle) const
{
    // The sites list is empty when sites are not shown for courses.
    if (GetNumeroSiteCoursEnCreation() != 0)
        return std::nullopt;
    const uint32_t site = FContexte.Parametres->SiteSalle(ASalle);
    if (site == 0)
        return std::nullopt;
    for (const TypeElementCreation& e : FContexte.Parametres->Sites())
        if (e.Numero == site)
            return e.Couleur;
    return std::nullopt;
}

// Returns the sheet's own set by reference, so a drag paints straight into the sheet with nothing
// to copy back.
TypeOccupation& TFicheCreation::EnsemblePeint()
{
    return FGenreAffectationDispo == TypeGenreDisponibilite::GRDisponibilite ? Fiche().DisponibilitesFiche
                                                                             : Fiche().VoeuxFiche;
}

// Keeps exactly one button down and remembers its genre for EnsemblePeint. The cursor tells the
// two modes apart, and is changed only while painting is allowed.
void TFicheCreation::BtnIndispClick(TypeGenreDisponibilite AGenre)
{
    FGenreAffectationDispo = AGenre;
    const bool indisponibilites = AGenre == TypeGenreDisponibilite::GRDisponibilite;
    BtnIndisponibilites->SetDown(indisponibilites);
    BtnVoeux->SetDown(!indisponibilites);
    if (FPeintureGrille)
        GrilleCreation->setCursor(indisponibilites ? Qt::CrossCursor : Qt::PointingHandCursor);
}

void TFicheCreation::GrilleCreationCoursMouseDown(int AColonne, int ALigne)
{
    // Tested here too, because the handler can be run from code while the grid is disabled.
    if (!FPeintureGrille)
        return;
    FGlisser->Appuyer(EnsemblePeint(), AColonne, ALigne);
    GrilleCreation->InvalidateGrille();
}

void TFicheCreation::GrilleCreationSurGrilleMouseMove(int AColonne, int ALigne)
{
    if (!FPeintureGrille || !FGlisser->Dragging())
        return;
    // A null rectangle means the move changed nothing to show, which spares a redraw while the
    // mouse stays within a cell.
    if (!FGlisser->Deplacer(EnsemblePeint(), AColonne, ALigne).isNull())
        GrilleCreation->InvalidateGrille();
}

void TFicheCreation::GrilleCreationSurGrilleMouseUp()
{
    // Done without testing FPeintureGrille, so a drag under way ends even if painting was switched
    // off meanwhile.
    FGlisser->Relacher();
}

// ---------------------------------------------------------------------------------------------

TRubrique* TFicheCreation::RubriqueSelection() const
{
    if (!FRubriqueSelection)
        return nullptr;
    // The remembered pointer is only compared with those in the sheet, not followed, so a rubric
    // removed since then gives null instead of an access to freed memory.
    for (TRubrique* r : Fiche().Rubriques())
        if (r == FRubriqueSelection)
            return r;
    return nullptr;
}

// Stores the pointer, then lets RubriqueSelection check it: a rubric that is not in the sheet
// leaves no selection. Passing the current selection back in is how a caller drops one that has
// gone.
void TFicheCreation::SetRubriqueSelection(TRubrique* ARubrique)
{
    FRubriqueSelection = ARubrique;
    if (!RubriqueSelection())
        FRubriqueSelection = nullptr;
}

void TFicheCreation::ActualiserFicheCoursPourCreation()
{
    for (TListeRubriquesCreation* l : ListesCreation)
        l->updateGeometry();
    RedessinerListes();
    VerifierValidationPossible();
}

void TFicheCreation::RedessinerListes()
{
    for (TListeRubriquesCreation* l : ListesCreation)
        if (l)
            l->update();
}

// Makes the highlighted line follow the selected rubric, after clearing the highlight of the other
// lists so that a single line stays marked.
void TFicheCreation::SelectionnerRubriqueCourante()
{
    for (TListeRubriquesCreation* l : ListesCreation)
        l->LigneSelectionnee = -1;
    const TRubrique* r = RubriqueSelection();
    int liste = 2;
    if (r) {
        liste = int(r->GenreRubrique()) + 1;
        if (liste >= 1 && liste <= 7)
            ListesCreation[size_t(liste - 1)]->LigneSelectionnee = int(Fiche().NumeroDeLaRubriqueDansLeGenre(r)) - 2;
    }
    RedessinerListes();
    MultiListesCreationSurSelection(liste, liste >= 1 && liste <= 7 ? ListesCreation[size_t(liste - 1)]->LigneSelectionnee : -1);
}

void TFicheCreation::MultiListesCreationSurSelection(int ANoListe, int ALigne)
{
    TRubrique* r = nullptr;
    if (ANoListe > 1 && ANoListe <= 7 && ALigne >= 0)
        r = Fiche().TRubriqueNumeroDansLeGenre(uint32_t(ALigne) + 2, TypeGenreRubrique(ANoListe - 1));
    // The selection is set before the two refreshes, which read it to fill and enable the resource
    // line.
    SetRubriqueSelection(r);
    MettreAJourDomaineCreation(Fiche().MobiliteFiche != TypeMobiliteCours::Determine);
    MettreAJourSelonLeContexte();
}

void TFicheCreation::MultiListesCreationEdition(int ANoListe, int ALigne)
{
    if (!FContexte.EditerRubrique || ANoListe < 1 || ANoListe > 7 || ALigne < 0)
        return;
    FContexte.EditerRubrique(uint32_t(ANoListe), uint32_t(ALigne) + 1);
    // The rubric selected may have gone with the edit.
    SetRubriqueSelection(RubriqueSelection());
    ActualiserFicheCoursPourCreation();
    ActualiserEffectifCalcule();
    Fiche().MAJDisponibilitesDesRubriques();
    GrilleCreation->InvalidateGrille();
}

void TFicheCreation::MultiListesCreationSurSuppression()
{
    if (TRubrique* r = RubriqueSelection()) {
        Fiche().SupprimerDeLaListe(r->NumeroRessource(), 1, r->GenreRubrique());
        // Cleared right after the removal and before the refresh, so that nothing uses the removed
        // rubric again.
        SetRubriqueSelection(nullptr);
        MettreAJourDomaineCreation(Fiche().MobiliteFiche != TypeMobiliteCours::Determine);
        GrilleCreation->InvalidateGrille();
        ActualiserEffectifCalcule();
        ActualiserFicheCoursPourCreation();
    }
    for (TListeRubriquesCreation* l : ListesCreation)
        l->LigneSelectionnee = -1;
    RedessinerListes();
}

// ---------------------------------------------------------------------------------------------

TListeRubriquesCreation::TListeRubriquesCreation(TFicheCreation& AFiche, int ANoListe, QWidget* AParent)
    : QWidget(AParent), FFiche(AFiche), FNoListe(ANoListe)
{
    // Without focus on click the list would get no key, and Delete and Enter would do nothing.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumHeight(HauteurLigne * 3);
}

// The heading, then one text per rubric. Marques and CouleursSites build their results with the
// same indexes, so entry i speaks of the same line in all three.
QStringList TListeRubriquesCreation::Textes() const
{
    QStringList textes{Txt_(TitresListesCreation[FNoListe - 1])};
    // The sheet's rubrics of the genre; the first of them is the genre's heading.
    const TypeFicheCours& f = FFiche.FicheCreation();
    const TRubriqueDynArray rubriques = f.RubriquesDuGenre(TypeGenreRubrique(FNoListe - 1));
    for (size_t i = 1; i < rubriques.size(); ++i)
        textes << FFiche.LibelleRubrique(rubriques[i]);
    return textes;
}

std::vector<bool> TListeRubriquesCreation::Marques() const
{
    std::vector<bool> marques{false};
    const TypeFicheCours& f = FFiche.FicheCreation();
    const TRubriqueDynArray rubriques = f.RubriquesDuGenre(TypeGenreRubrique(FNoListe - 1));
    if (FNoListe != 7) {
        // Only rooms can be too small, so the other lists get false throughout, with at least the
        // heading's entry even when the genre is empty.
        marques.resize(rubriques.size() < 1 ? 1 : rubriques.size(), false);
        return marques;
    }
    const TypeExcedentsHebdomadaires excedents = FFiche.Excedents();
    const bool tropPetites = !ExcedentsHebdomadairesSousSeuilCreation(excedents, FFiche.SemainesLigne1(), 0);
    for (size_t i = 1; i < rubriques.size(); ++i)
        marques.push_back(tropPetites && rubriques[i]->NumeroRessource() != 0);
    return marques;
}

std::vector<std::optional<uint32_t>> TListeRubriquesCreation::CouleursSites() const
{
    std::vector<std::optional<uint32_t>> couleurs{std::nullopt};
    const TRubriqueDynArray rubriques = FFiche.FicheCreation().RubriquesDuGenre(TypeGenreRubrique(FNoListe - 1));
    for (size_t i = 1; i < rubriques.size(); ++i)
        couleurs.push_back(FNoListe == 7 && rubriques[i]->NumeroRessource() != 0
                               ? FFiche.CouleurSiteSalle(rubriques[i]->NumeroRessource())
                               : std::nullopt);
    return couleurs;
}

void TListeRubriquesCreation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QStringList textes = Textes();
    const std::vector<bool> marques = Marques();
    const std::vector<std::optional<uint32_t>> sites = CouleursSites();
    QFont police = font();
    police.setPointSize(8);
    for (int i = 0; i < textes.size(); ++i) {
        const QRect ligne(2, i * HauteurLigne, width() - 4, HauteurLigne);
        if (i > 0 && i - 1 == LigneSelectionnee)
            p.fillRect(ligne, palette().highlight());
        police.setBold(i > 0);
        p.setFont(police);
        p.setPen(palette().color(QPalette::Text));
        QRect texte = ligne;
        if (size_t(i) < marques.size() && marques[size_t(i)]) {
            // The last 12 pixels hold the red mark of a room too small.
            texte.setRight(texte.right() - 12);
            p.setPen(Qt::red);
            p.drawText(QRect(texte.right(), ligne.top(), 12, HauteurLigne), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("<"));
            p.setPen(palette().color(QPalette::Text));
        }
        if (size_t(i) < sites.size() && sites[size_t(i)]) {
            // The measures come from the painter, so the font must already be set. The rectangle
            // passed is the one shortened for the red mark, which keeps the triangle clear of it.
            const TypeDispositionTriangle d = DispositionSiteAvecTriangle(p.fontMetrics(), texte, true, true, textes[i]);
            p.drawText(d.RectTexte, Qt::AlignLeft | Qt::AlignVCenter, textes[i]);
            if (d.AvecTriangle) {
                const QColor couleur = EnQColor(TColor(*sites[size_t(i)]));
                p.setPen(couleur);
                p.setBrush(couleur);
                p.drawPolygon(d.Triangle);
                p.setPen(Qt::white);
                // The brush is removed before the outline, which would otherwise fill the triangle
                // again over its colour.
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(d.Contour);
            }
            continue;
        }
        p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, textes[i]);
    }
}

void TListeRubriquesCreation::mousePressEvent(QMouseEvent* AEvenement)
{
    // The heading gives -1 and the first rubric 0: a click one and a half line heights down gives
    // 1 - 1 = 0. A click below the last rubric selects nothing, like one on the heading.
    const int rangee = int(AEvenement->position().y()) / HauteurLigne - 1;
    LigneSelectionnee = rangee >= 0 && rangee < Textes().size() - 1 ? rangee : -1;
    FFiche.MultiListesCreationSurSelection(FNoListe, LigneSelectionnee);
    update();
    // A click on the heading adds resources of the list's genre.
    if (rangee == -1)
        FFiche.MultiListesCreationEdition(FNoListe, 0);
}

void TListeRubriquesCreation::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    // A double click on a rubric line replaces its resource.
    const int rangee = int(AEvenement->position().y()) / HauteurLigne - 1;
    if (rangee >= 0 && rangee < Textes().size() - 1)
        FFiche.MultiListesCreationEdition(FNoListe, rangee + 1);
}

// Delete removes the rubric selected in the form, while Enter edits this list's own highlighted
// line. Other keys go to the base class so that the parent widgets can still receive them.
void TListeRubriquesCreation::keyPressEvent(QKeyEvent* AEvenement)
{
    if (AEvenement->key() == Qt::Key_Delete)
        FFiche.MultiListesCreationSurSuppression();
    else if ((AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) && LigneSelectionnee >= 0)
        FFiche.MultiListesCreationEdition(FNoListe, LigneSelectionnee + 1);
    else
        QWidget::keyPressEvent(AEvenement);
}

} // namespace orv
