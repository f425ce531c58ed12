/*
 * Runs the dialog that edits the cursus of one or several promotions, period by period, and sends
 * the result to the service. The constructor builds the widgets, DefinirPromotions stores what to
 * show, and the first show event loads the table and sizes the form. Edits go through the columns
 * into the display table, which validation reads back to build one list of cursus per promotion.
 * FPrepare separates the sizing phase from later resizes by the user. Both buttons end in Fermer,
 * whose close saves the client width.
 */
#include "screens/listes/classes/FicheChoixCursusDePromo.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/ScrollStyle.h"
#include "data/acces/ServicesCursus.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/classes/AffichageChoixCursusDePromo.h"
#include "screens/listes/classes/InfoColonneOVChoixCursusDePromo.h"
#include "screens/listes/classes/MondeChoixCursusDePromo.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace orv {

namespace {

// The sizes of the dialog, in pixels.
struct TDimensionsChoixCursusDePromo
{
    // The initial sizes last until the first show, when Preparer computes the real ones from the
    // texts and the number of lines.
    int LargeurInitiale = 348;
    int HauteurInitiale = 148;
    int LargeurColonneDefaut = 115;
    int HauteurLigne = 19;
    int HauteurPanelBoutons = 33;
    int LargeurBouton = 80;
    int HauteurBouton = 25;
    // Columns: from these widths, the widest text, never more than LargeurMaxColonne.
    int LargeurMinPeriode = 90;
    int LargeurMinCursus = 200;
    // The cap applies to the measured text, before MargeColonne is added, so a measured column can
    // reach 310 pixels.
    int LargeurMaxColonne = 300;
    // Added to the widest text of a column, and to the columns' width for the client's.
    int MargeColonne = 10;
    int MargeHauteur = 6;
    int LargeurMinFenetre = 200;
    // The periods sent for each promotion: the whole year and the calendar's five.
    uint32_t NombrePeriodesEnvoyees = 6;
};

const TDimensionsChoixCursusDePromo& Dimensions()
{
    static const TDimensionsChoixCursusDePromo d;
    return d;
}

} // namespace

TFicheChoixCursusDePromo::TFicheChoixCursusDePromo(QWidget* AParent, IMondeChoixCursusDePromo& AMonde)
    : TFicheValidee(AParent, Txt_(u"SupConstCursus1")), FMonde(AMonde)
{
    const TDimensionsChoixCursusDePromo& d = Dimensions();
    setObjectName(QStringLiteral("FicheChoixCursusDePromo"));
    SetResizeable(true);
    // Must exist before InitialiserColonnesChoixCursus runs, because both columns are built on a
    // reference to this table.
    FTableAffichage = FairePossede<TAffichageChoixCursusDePromo>(FMonde.Cursus());

    // The Qt parent given to each constructor owns the widget or layout, hence the release: the
    // raw pointers kept as members must not be deleted by hand.
    auto* disposition = FairePossede<QVBoxLayout>(Client()).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    FListe = FairePossede<TSXSkinListe>(Client()).release();
    FListe->setObjectName(QStringLiteral("LstChoixCursus"));
    FListe->SetDefaultRowHeight(d.HauteurLigne);
    FListe->SetDefaultColWidth(d.LargeurColonneDefaut);
    FListe->SetFixedCols(0);
    FListe->SetFixedRows(1);
    FListe->LibelleExtraction().SetVisible(false);
    FListe->LibelleSelection().SetVisible(false);
    // Every line is shown and the cursus column takes the width left: no scroll bar.
    FListe->SetScrollBars(TScrollStyle::ssNone);
    // Repaints the form once an edit ends. An edit can change other lines too, as when a cursus
    // set on a period empties the line of the year.
    FListe->SurTerminerEdition = [this](TOzMStringList*) { update(); };
    // The list names the column under the pointer and gives the data row's rank (from 1).
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString& ANomCol, int32_t&) {
        return HintCellule(ANomCol, ARow > 0 ? uint32_t(ARow) : 0);
    };
    disposition->addWidget(FListe, 1);

    FPanelBoutons = FairePossede<QWidget>(Client()).release();
    FPanelBoutons->setObjectName(QStringLiteral("pnlBoutons"));
    FPanelBoutons->setFixedHeight(d.HauteurPanelBoutons);
    auto* boutons = FairePossede<QHBoxLayout>(FPanelBoutons).release();
    boutons->setContentsMargins(4, 4, 4, 4);
    boutons->addStretch(1);
    FBtnValider = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnValider->setFixedSize(d.LargeurBouton, d.HauteurBouton);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FBtnAnnuler->setFixedSize(d.LargeurBouton, d.HauteurBouton);
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->OnClick = [this] { Fermer(false); };
    boutons->addWidget(FBtnValider);
    boutons->addWidget(FBtnAnnuler);
    disposition->addWidget(FPanelBoutons);

    InitialiserColonnesChoixCursus();
    // The dimensions describe the client area, so the borders are added on both sides, and the
    // title's height plus 4 pixels when there is a title.
    resize(d.LargeurInitiale + 2 * BorderWidth(),
           d.HauteurInitiale + 2 * BorderWidth() + (AvecTitre() && Titre() ? Titre()->height() + 4 : 0));
}

TFicheChoixCursusDePromo::~TFicheChoixCursusDePromo() = default;

void TFicheChoixCursusDePromo::InitialiserColonnesChoixCursus()
{
    const TDimensionsChoixCursusDePromo& d = Dimensions();
    const bool consultation = FMonde.ModeConsultation();
    // In consultation the grid loses all its options, and the cursus column below is also created
    // non-editable. EditerCursusDeLigne relies on that second flag.
    FListe->Liste()->SetOzMOptions(consultation ? TOzMOptions(0) : AvecModification);
    FListe->hide();
    (void)FListe->SupprimerColonnes(false);
    // Both columns share this callback, which captures the form, so they must not outlive it. The
    // number is passed by reference and receives the chosen cursus.
    const auto choix = [this](uint32_t& ACursus) { return FMonde.ChoisirUnCursus(ACursus); };
    FListe->AjouterColonne(FairePossede<TInfoColonneOVChoixCursusDePromo>(
        *FTableAffichage, false, QString(), d.LargeurColonneDefaut, QString::fromLatin1(NomColPeriode), choix));
    FListe->AjouterColonne(FairePossede<TInfoColonneOVChoixCursusDePromo>(
        *FTableAffichage, !consultation, QString(), d.LargeurColonneDefaut, QString::fromLatin1(NomColCursus), choix));
    FListe->show();
}

void TFicheChoixCursusDePromo::DefinirPromotions(const std::vector<uint32_t>& APromos, uint32_t ANumeroCalendrier)
{
    FTabPromos = APromos;
    FNumeroCalendrier = ANumeroCalendrier;
    // Forces the next show event to rebuild the lines and sizes. Calling this on a form already on
    // screen changes nothing visible until it is shown again.
    FPrepare = false;
}

int32_t TFicheChoixCursusDePromo::LargeurColonneChoixCursus(const QString& ANomColonne) const
{
    const TDimensionsChoixCursusDePromo& d = Dimensions();
    const bool periode = ANomColonne == QLatin1String(NomColPeriode);
    // Starts from the column's minimum, grows to the widest text, then is capped. For the cursus
    // column, texts of at most 150 pixels give 200, one of 260 gives 260 and one of 340 gives 300.
    int32_t largeur = periode ? d.LargeurMinPeriode : d.LargeurMinCursus;
    const QFontMetrics metriques(FListe->Liste()->font());
    for (uint32_t l = 1; l <= FTableAffichage->NombreLignes(); ++l) {
        TypeAffChoixCursusDePromo ligne;
        FTableAffichage->GetArticleDeLigne(l, ligne);
        largeur = std::max<int32_t>(largeur, metriques.horizontalAdvance(periode ? ligne.Periode : ligne.Cursus));
    }
    return std::min(largeur, d.LargeurMaxColonne);
}

void TFicheChoixCursusDePromo::AjusterColonnes()
{
    const int32_t periode = FListe->NumeroColonneParNom(QString::fromLatin1(NomColPeriode));
    const int32_t cursus = FListe->NumeroColonneParNom(QString::fromLatin1(NomColCursus));
    if (periode < 0 || cursus < 0)
        return;
    // The period column keeps its measured width and the cursus column absorbs the change. In a
    // client 520 wide with a period column of 90 + 10, the cursus column gets 420. It never goes
    // below the 10 pixels of the margin.
    const int32_t largeurPeriode = LargeurColonneChoixCursus(QString::fromLatin1(NomColPeriode)) + Dimensions().MargeColonne;
    FListe->ModifierLargeurColonne(periode, largeurPeriode);
    FListe->ModifierLargeurColonne(cursus, std::max(Client()->width() - largeurPeriode, Dimensions().MargeColonne));
}

void TFicheChoixCursusDePromo::AjusterHauteur()
{
    const TDimensionsChoixCursusDePromo& d = Dimensions();
    const int hauteurClient = FListe->HauteurTotaleTheorique(FListe->RowCount())
                              + d.HauteurPanelBoutons + d.MargeHauteur;
    // The difference between form and client heights is the space taken by the frame and title.
    // Equal minimum and maximum then freeze the height, while the width stays free from 200
    // upwards.
    const int hauteur = hauteurClient + height() - Client()->height();
    setMinimumHeight(hauteur);
    setMaximumHeight(hauteur);
    setMinimumWidth(d.LargeurMinFenetre);
}

void TFicheChoixCursusDePromo::Preparer()
{
    const TDimensionsChoixCursusDePromo& d = Dimensions();
    FTableAffichage->Initialiser({FTabPromos.begin(), FTabPromos.end()}, FNumeroCalendrier);
    // Keeps at least one data row under the header even when the table has no line.
    FListe->SetRowCount(FListe->FixedRows() + std::max<int32_t>(1, int32_t(FTableAffichage->NombreLignes())));
    const int32_t periode = FListe->NumeroColonneParNom(QString::fromLatin1(NomColPeriode));
    const int32_t cursus = FListe->NumeroColonneParNom(QString::fromLatin1(NomColCursus));
    const int32_t largeurPeriode = LargeurColonneChoixCursus(QString::fromLatin1(NomColPeriode)) + d.MargeColonne;
    // Zero means that no width is remembered. The form is then sized from the texts: with both
    // columns at their minimum, 90 + 10 and 200 + 10, plus a last margin of 10, the client is 320
    // wide.
    int32_t largeurClient = FMonde.LargeurFenetre();
    int32_t largeurCursus = 0;
    if (largeurClient != 0) {
        // The remembered width: the cursus column takes what the period column leaves.
        largeurCursus = largeurClient - largeurPeriode;
    } else {
        largeurCursus = LargeurColonneChoixCursus(QString::fromLatin1(NomColCursus)) + d.MargeColonne;
        largeurClient = largeurPeriode + largeurCursus + d.MargeColonne;
    }
    FListe->ModifierLargeurColonne(periode, largeurPeriode);
    FListe->ModifierLargeurColonne(cursus, std::max(largeurCursus, d.MargeColonne));
    // Lifts the height frozen by an earlier preparation, which would otherwise clamp the resize
    // calls below.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    // The frame is measured before any resize, then added to the wanted client size, because
    // resize works on the whole form.
    const int largeurBord = width() - Client()->width();
    const int hauteurBord = height() - Client()->height();
    resize(largeurClient + largeurBord, height());
    const int hauteurClient = FListe->HauteurTotaleTheorique(FListe->RowCount())
                              + d.HauteurPanelBoutons + d.MargeHauteur;
    resize(width(), hauteurClient + hauteurBord);
    AjusterHauteur();
    // Set last, so that resize events arriving during the preparation do not make AjusterColonnes
    // recompute the columns halfway through.
    FPrepare = true;
}

void TFicheChoixCursusDePromo::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    if (!FPrepare)
        Preparer();
}

void TFicheChoixCursusDePromo::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (FPrepare)
        AjusterColonnes();
}

void TFicheChoixCursusDePromo::closeEvent(QCloseEvent* AEvent)
{
    // The width is remembered whatever the button.
    FMonde.DefinirLargeurFenetre(Client()->width());
    TSXSkinFormArrondie::closeEvent(AEvent);
}

void TFicheChoixCursusDePromo::Fermer(bool AValide)
{
    // Closed, not only hidden, so that the width is remembered.
    close();
    // Comes after the close and hands over the answer that Executer returns to the caller of the
    // modal function.
    TFicheValidee::Fermer(AValide);
}

void TFicheChoixCursusDePromo::EditerCursusDeLigne(uint32_t ALigne)
{
    const int32_t col = FListe->NumeroColonneParNom(QString::fromLatin1(NomColCursus));
    TInfoColonne* colonne = col >= 0 ? FListe->Liste()->Colonne(col) : nullptr;
    if (!colonne || !colonne->Editable || ALigne == 0)
        return;
    TypeToucheDeValidation touche{};
    bool continuer = false;
    colonne->AppliquerProcedureEdition(col, FListe->FixedRows() + int32_t(ALigne) - 1, touche, continuer);
    FListe->Liste()->viewport()->update();
}

QString TFicheChoixCursusDePromo::HintCellule(const QString& ANomColonne, uint32_t ALigne) const
{
    TypeAffChoixCursusDePromo ligne;
    FTableAffichage->GetArticleDeLigne(ALigne, ligne);
    return ANomColonne == QLatin1String(NomColPeriode) ? ligne.Periode : ligne.Cursus;
}

void TFicheChoixCursusDePromo::BtnValiderClick()
{
    const IPtr<IServiceRessourceCursus> service = FMonde.ServiceRessourceCursus();
    const uint32_t periodes = Dimensions().NombrePeriodesEnvoyees;
    QStringList refus;
    bool unEnvoi = false;
    for (const uint32_t promo : FTabPromos) {
        // One entry a period: the whole year, then the calendar's five; 0 for no cursus.
        TTableauNumeros cursus;
        for (uint32_t p = 0; p < periodes; ++p) {
            // Periods without a displayed line give null. Otherwise the line groups its promotions
            // by cursus, and this promotion receives the number of the group that holds it.
            // Promotions that differ on a period therefore each keep their own cursus.
            if (const TypeAffChoixCursusDePromo* ligne = FTableAffichage->GetArticleDePeriode(p))
                for (const auto& [n, promos] : ligne->CursusDesRessources)
                    if (promos.count(promo) != 0)
                        cursus.push_back(n);
            // Fills the slot of a period that gave nothing, so that rank stays equal to period
            // number. A cursus on period 2 alone gives 0, 0, n, 0, 0, 0.
            if (cursus.size() < p + 1)
                cursus.push_back(0);
        }
        // An exception thrown by the service becomes a failed status carrying its message, so one
        // refusal does not stop the promotions that follow.
        const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
            if (!service)
                return TStatut::Echec(MsgEchecSansRaison());
            service->AffecterLesNumerosCursusParPeriode(promo, FNumeroCalendrier, cursus);
            return TStatut::Succes();
        });
        if (statut.EstSucces())
            unEnvoi = true;
        else
            refus << FMonde.NomPromotion(promo) + QStringLiteral(" : ") + statut.Message();
    }
    if (!refus.isEmpty())
        FMonde.Alerte(Txt_(u"EcrChoixCursusDePromoRefus") + QStringLiteral("\n") + refus.join(QLatin1Char('\n')));
    // The form closes even when every promotion was refused, but then answers false. One accepted
    // promotion is enough for true, as is an empty list of promotions.
    Fermer(unEnvoi || FTabPromos.empty());
}

bool ChoisirCursusDePromos(IMondeChoixCursusDePromo& AMonde, const std::vector<uint32_t>& APromos,
                           uint32_t ANumeroCalendrier)
{
    TFicheChoixCursusDePromo fiche(nullptr, AMonde);
    // Must come before Executer, whose show event reads the promotions and calendar to build the
    // lines.
    fiche.DefinirPromotions(APromos, ANumeroCalendrier);
    return fiche.Executer();
}

bool ChoisirCursusDePromo(IMondeChoixCursusDePromo& AMonde, uint32_t APromo, uint32_t ANumeroCalendrier)
{
    return ChoisirCursusDePromos(AMonde, {APromo}, ANumeroCalendrier);
}

} // namespace orv
