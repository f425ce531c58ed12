/*
 * Keeps the grids of a tabbed frame in FGrilles, where an entry's index is its tab's position, its
 * tag is what ConstruireGrille receives, and a null view means the tab's grid is not built yet.
 * PreparerActualisation matches that list to the current tags, refills the tab bar and reactivates
 * the remembered tab; a user's tab change reaches ActiverOnglet through ListeOngletChange. Both
 * paths make FGrille point at the active entry's view. The resources and weeks last assigned are
 * stored, so a grid built late receives the same ones. The radio-button variant changes the tags,
 * then lets a refresh do the rest.
 */
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/InfoGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

// Margins of a grid among several tabs: left, top, right, bottom.
constexpr int MargeGauche = 3, MargeHaut = 3, MargeDroite = 3, MargeBas = 4;

} // namespace

TFrameGrilleAvecOnglet::TFrameGrilleAvecOnglet(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrille(AOwner, AGenreElementGrille)
{
    FListeOnglet = FairePossede<TSXbsSkinTabControl>(this).release(); // owned by the frame
    // The tab bar also emits currentChanged when code adds, removes or selects tabs;
    // FChangementInterne keeps those changes from activating a tab.
    QObject::connect(FListeOnglet, &QTabBar::currentChanged, FListeOnglet, [this](int) {
        if (!FChangementInterne)
            ListeOngletChange();
    });
}

TFrameGrilleAvecOnglet::~TFrameGrilleAvecOnglet() = default;

// Returns 0 outside the list, which is also the tag of the entry made by CreerGrille, so 0 does
// not prove that a tab exists.
int32_t TFrameGrilleAvecOnglet::GetTag(int32_t ANumeroOnglet) const
{
    return ANumeroOnglet >= 0 && size_t(ANumeroOnglet) < FGrilles.size() ? FGrilles[size_t(ANumeroOnglet)].Tag : 0;
}

// Position shown by the tab bar, -1 when it has no tab. It can differ from FOngletInitial, which
// SetNumeroOnglet changes without touching the bar.
int32_t TFrameGrilleAvecOnglet::GetNumeroOnglet() const
{
    return FListeOnglet->currentIndex();
}

int32_t TFrameGrilleAvecOnglet::GetTotalOnglets() const
{
    return FListeOnglet->count();
}

// Starts again with a single entry of tag 0, so that FGrille exists before the first refresh. That
// refresh frees this grid unless 0 is among its tags.
void TFrameGrilleAvecOnglet::CreerGrille()
{
    for (TGrilleTag& e : FGrilles)
        Possede<TSXGrilleCours>(e.Grille).reset();
    FGrille = nullptr;
    FGrilles.assign(1, TGrilleTag{});
    FGrilles[0].Grille = ConstruireGrille(0);
    FGrille = FGrilles[0].Grille;
}

// Views follow their tag, not their position. Going from tags 1, 2, 3 to 2, 3, 4 frees the view of
// 1, moves those of 2 and 3 to positions 0 and 1, and leaves 4 with a null view until it is
// needed.
void TFrameGrilleAvecOnglet::ReconstruireGrillesOnglets(const std::vector<int32_t>& ATags)
{
    for (TGrilleTag& e : FGrilles)
        if (e.Grille != nullptr && std::find(ATags.begin(), ATags.end(), e.Tag) == ATags.end()) {
            // FGrille is a second pointer to one of these views; left set, ActiverOnglet would
            // call hide on a freed view.
            if (FGrille == e.Grille)
                FGrille = nullptr;
            Possede<TSXGrilleCours>(e.Grille).reset();
            e.Grille = nullptr;
        }
    TArrayGrilleTag nouvelles;
    for (int32_t tag : ATags) {
        TGrilleTag e;
        e.Tag = tag;
        const auto ancienne = std::find_if(FGrilles.begin(), FGrilles.end(), [&](const TGrilleTag& x) {
            return x.Tag == tag && x.Grille != nullptr;
        });
        if (ancienne != FGrilles.end()) {
            e.Grille = ancienne->Grille;
            // Ownership moves to the new entry. If a tag appears twice, the second entry finds no
            // view left and starts null, so two entries never share one.
            ancienne->Grille = nullptr;
        }
        e.NumeroOnglet = int32_t(nouvelles.size());
        nouvelles.push_back(e);
    }
    FGrilles = std::move(nouvelles);
}

void TFrameGrilleAvecOnglet::SetLibellesOnglets(const QStringList& ALibelles)
{
    FChangementInterne = true;
    while (FListeOnglet->count() > 0)
        FListeOnglet->removeTab(FListeOnglet->count() - 1);
    for (const QString& l : ALibelles)
        FListeOnglet->addTab(l);
    FChangementInterne = false;
}

// The order matters: ActiverOnglet needs the new entries and the new tab count, and it corrects
// FOngletInitial before the tab bar is set from it. With 3 tabs left and 4 remembered, both end on
// 2.
void TFrameGrilleAvecOnglet::PreparerActualisation()
{
    TFrameGrille::PreparerActualisation();
    ReconstruireGrillesOnglets(GetTagsOnglets());
    SetLibellesOnglets(GetLibellesOnglets());
    ActiverOnglet(FOngletInitial);
    FChangementInterne = true;
    FListeOnglet->setCurrentIndex(FOngletInitial);
    FChangementInterne = false;
    Disposer();
}

void TFrameGrilleAvecOnglet::ActiverOnglet(int32_t ANumero)
{
    // The smaller of the two counts bounds the position, so it stays valid in FGrilles even if
    // captions and tags differ in number.
    const int32_t total = std::min<int32_t>(GetTotalOnglets(), int32_t(FGrilles.size()));
    if (ANumero >= total)
        ANumero = total - 1;
    if (ANumero < 0)
        ANumero = 0;
    FOngletInitial = ANumero;
    // Listeners run before the switch: FGrille is still the previous view, or null. They are
    // called with 0 even when there is no tab, and must not add to or remove from this vector
    // while it is being walked.
    for (const TNotifyChangeOnglet& e : OnActiverOnglet)
        if (e)
            e(ANumero);
    if (FGrille)
        FGrille->hide();
    if (FGrilles.empty()) {
        // No tab: no grid to show.
        FGrille = nullptr;
        return;
    }
    TGrilleTag& entree = FGrilles[size_t(ANumero)];
    TSXMultiGrille& multi = *FrameParente()->MultiGrille();
    if (entree.Grille != nullptr) {
        const TInfoCommuneGrille& commune = *FrameParente()->InfoCommune();
        if (commune.CoursSimule() != nullptr)
            if (TActionneurGrilleDiagno* d = entree.Grille->ActionneurDiagno())
                multi.Actualiser(d->QuitterModeDiagnostic(), nullptr, nullptr);
    } else {
        // FGrille is still the tab being left, if its view survived. Its diagnostic is
        // externalised before the new view is built and the selection reapplied.
        if (FGrille)
            multi.ExternaliserDiagnostic(FGrille->InfoGrille().InfoCommune());
        CreerGrilleOngletEtReselectionner(entree);
    }
    FGrille = entree.Grille;
    AppliquerMarges(FGrille, AvecPlusieursOnglets());
    FGrille->ForcerPlageGabaritDeplacement();
}

// The entry must belong to FGrilles, which keeps the view. The stored resources stand in for the
// AffecterRessourcesEtDomaine call that came before this view existed.
void TFrameGrilleAvecOnglet::CreerGrilleOnglet(TGrilleTag& AEntree)
{
    AEntree.Grille = ConstruireGrille(AEntree.Tag);
    AppliquerModeleRessources(*AEntree.Grille, FRessources, FDomaine);
}

void TFrameGrilleAvecOnglet::CreerGrilleOngletEtReselectionner(TGrilleTag& AEntree)
{
    CreerGrilleOnglet(AEntree);
    FrameParente()->MultiGrille()->ReselectionnerExterne(TypeMarqueBloc::cBlocSelectionne);
}

QRect TFrameGrilleAvecOnglet::ZoneOnglet(bool AAvecMarges) const
{
    // isVisibleTo tells whether the bar would show once the frame does, so the layout is right
    // before the frame is on screen. setTop keeps the bottom edge: a zone starting at 30 under a
    // 24-pixel bar starts at 54, or 57 with margins.
    QRect zone = ZoneGrilles();
    if (FListeOnglet->isVisibleTo(this))
        zone.setTop(zone.top() + FListeOnglet->sizeHint().height());
    if (AAvecMarges)
        zone = zone.adjusted(MargeGauche, MargeHaut, -MargeDroite, -MargeBas);
    return zone;
}

void TFrameGrilleAvecOnglet::AppliquerMarges(QWidget* AControle, bool AAvecMarges)
{
    if (AControle)
        AControle->setGeometry(ZoneOnglet(AAvecMarges));
}

void TFrameGrilleAvecOnglet::Disposer()
{
    TFrameGrille::Disposer();
    const QRect zone = ZoneGrilles();
    FListeOnglet->setGeometry(zone.left(), zone.top(), zone.width(), FListeOnglet->sizeHint().height());
    // Hidden views are sized too; entries not built yet are null, which AppliquerMarges accepts.
    for (const TGrilleTag& e : FGrilles)
        AppliquerMarges(e.Grille, AvecPlusieursOnglets());
}

void TFrameGrilleAvecOnglet::ReappliquerOptions()
{
    for (const TGrilleTag& e : FGrilles)
        if (e.Grille)
            ReconfigurerGrille(e.Grille, e.Tag);
}

void TFrameGrilleAvecOnglet::ActualiserVisibilite(bool AAvecTitre)
{
    TFrameGrille::ActualiserVisibilite(AAvecTitre);
    // Read after the inherited call, which may change the grid's visibility. The tabs disappear
    // with the grid and when there is a single one.
    const bool visible = AvecPlusieursOnglets() && FGrille != nullptr && FGrille->isVisibleTo(this);
    if (FListeOnglet->isVisibleTo(this) != visible) {
        FListeOnglet->setVisible(visible);
        // The grid area depends on whether the bar shows, so a change of its visibility requires a
        // new layout.
        Disposer();
    }
}

void TFrameGrilleAvecOnglet::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                         const TypeDomaine& ADomaine)
{
    FRessources = ARessources;
    FDomaine = ADomaine;
    for (const TGrilleTag& e : FGrilles)
        if (e.Grille)
            AppliquerModeleRessources(*e.Grille, ARessources, ADomaine);
}

// Adds up the selected blocks of the built tabs, hidden ones included. Tabs without a view, or
// whose model is not a TInfoGrilleStd, add nothing; the result may be empty but is not null.
Possede<TDetailSelectionGrille> TFrameGrilleAvecOnglet::CreerDetailSelection() const
{
    auto detail = FairePossede<TDetailSelectionGrille>();
    for (const TGrilleTag& e : FGrilles)
        if (e.Grille)
            if (auto* m = dynamic_cast<const TInfoGrilleStd*>(&e.Grille->InfoGrille())) {
                Possede<TDetailSelectionGrille> d = m->CreerDetailSelection({TypeMarqueBloc::cBlocSelectionne});
                detail->CumulerEtDetruire(d);
            }
    return detail;
}

void TFrameGrilleAvecOnglet::CreerGrillesManquantes()
{
    for (TGrilleTag& e : FGrilles)
        if (e.Grille == nullptr) {
            CreerGrilleOnglet(e);
            AppliquerMarges(e.Grille, AvecPlusieursOnglets());
            // The active tab does not change here, so the new view must not cover it.
            e.Grille->hide();
            e.Grille->ForcerPlageGabaritDeplacement();
        }
    // Done once after the loop, when the new views have their resources, instead of once per view.
    FrameParente()->MultiGrille()->ReselectionnerExterne(TypeMarqueBloc::cBlocSelectionne);
}

// Acts for exactly one view; with none or several, the current tab stays.
void TFrameGrilleAvecOnglet::MontrerGrilles(const std::vector<TSXGrille*>& AVues)
{
    if (AVues.size() != 1)
        return;
    for (const TGrilleTag& e : FGrilles)
        if (e.Grille != nullptr && static_cast<TSXGrille*>(e.Grille) == AVues.front()) {
            const int32_t numero = e.NumeroOnglet;
            ActiverOnglet(numero);
            // The tab is already active; without the flag, moving the bar would activate it a
            // second time.
            FChangementInterne = true;
            FListeOnglet->setCurrentIndex(numero);
            FChangementInterne = false;
            ActualiserVisibilite(false);
            return;
        }
}

// ActiverOnglet hides the old view without showing the new one, so visibility is updated right
// after. An index of -1 from an empty bar is brought back to 0.
void TFrameGrilleAvecOnglet::ListeOngletChange()
{
    ActiverOnglet(FListeOnglet->currentIndex());
    ActualiserVisibilite(false);
}

// ---- per day / per week

TFrameGrilleAvecOngletEtRadioBouton::TFrameGrilleAvecOngletEtRadioBouton(TFrameEnsembleGrille* AOwner,
                                                                         TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleAvecOnglet(AOwner, AGenreElementGrille)
{
    // Owned by the title panel.
    RbParJour = FairePossede<TSXSkinRadioButton>(TitrePlanning()).release();
    RbParSemaine = FairePossede<TSXSkinRadioButton>(TitrePlanning()).release();
    RbParJour->SetCaption(TxtOuDefaut(u"SupFrameGrilleAvecOngletEtRadioParjour", QStringLiteral("Par jour")));
    RbParSemaine->SetCaption(
        TxtOuDefaut(u"SupFrameGrilleAvecOngletEtRadioParSemaine", QStringLiteral("Par semaine")));
    for (TSXSkinRadioButton* rb : {RbParJour, RbParSemaine}) {
        rb->move(rb->x(), 1);
        rb->SetTransparent(true);
        // Its own font, in white on the title's gradient, not the skin's.
        rb->SXSkinInformations().SetUseSkinFont(false);
        rb->SetCouleurPolice(0xFFFFFF);
    }
    RbParJour->OnClick = [this](TSXCustomCBRB&) { RbParJourClick(); };
    RbParSemaine->OnClick = [this](TSXCustomCBRB&) { RbParSemaineClick(); };
    // One button must be checked before the first refresh, since GetTagsOnglets gives no tab when
    // neither is.
    SetBoutonCheckEtOnglet(TypeFrameRadioBouton::frb_ParJour, 0);
}

void TFrameGrilleAvecOngletEtRadioBouton::SetBoutonCheckEtOnglet(TypeFrameRadioBouton ABouton, int32_t AOnglet)
{
    const bool semaine = ABouton == TypeFrameRadioBouton::frb_ParSemaine;
    RbParSemaine->InitialiserChecked(semaine);
    RbParJour->InitialiserChecked(!semaine);
    // The week has a single tab, so AOnglet is ignored for it. The position takes effect at the
    // next refresh.
    SetNumeroOnglet(semaine ? 0 : AOnglet);
}

TypeFrameRadioBouton TFrameGrilleAvecOngletEtRadioBouton::GetBoutonCheck() const
{
    return !RbParJour->Checked() && RbParSemaine->Checked() ? TypeFrameRadioBouton::frb_ParSemaine
                                                            : TypeFrameRadioBouton::frb_ParJour;
}

void TFrameGrilleAvecOngletEtRadioBouton::RbParSemaineClick()
{
    // Read before the refresh replaces the day tabs: leaving from position 3 stores 3, and
    // RbParJourClick goes back there.
    AOngletSauve = GetNumeroOnglet();
    SetNumeroOnglet(0);
    ActualiserFrame();
}

void TFrameGrilleAvecOngletEtRadioBouton::RbParJourClick()
{
    SetNumeroOnglet(AOngletSauve);
    ActualiserFrame();
}

void TFrameGrilleAvecOngletEtRadioBouton::PanneauTitreResize()
{
    // Offsets from the right edge: in a title 800 pixels wide, the day button sits at 570 and the
    // week button at 470, to its left.
    RbParJour->move(TitrePlanning()->width() - 230, RbParJour->y());
    RbParSemaine->move(TitrePlanning()->width() - 330, RbParSemaine->y());
}

std::vector<int32_t> TFrameGrilleAvecOngletEtRadioBouton::GetTagsOnglets() const
{
    // Tags are days, not positions: with days 1, 2 and 4 shown, position 2 carries tag 4.
    if (RbParJour->Checked())
        return GetJoursAAfficher();
    if (RbParSemaine->Checked())
        return {cTagSemaine};
    return {};
}

void TFrameGrilleAvecOngletEtRadioBouton::ActualiserAffichage()
{
    TFrameGrilleAvecOnglet::ActualiserAffichage();
    InvaliderPanneauEtEnfants(TitrePlanning());
}

void TFrameGrilleAvecOngletEtRadioBouton::Disposer()
{
    TFrameGrilleAvecOnglet::Disposer();
    // Comes after the inherited layout, because the buttons are placed from the title's width.
    PanneauTitreResize();
}

} // namespace orv
