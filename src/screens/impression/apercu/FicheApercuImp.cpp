/*
 * Shows a report's recorded pages one at a time in a modal window and launches the report's output
 * from there. SetRapport must come before Executer, which otherwise answers mrCancel without
 * showing anything; Executer runs Preparer, shows the window and returns the result Imprimer left.
 * Page and zoom commands change FPageCourante or FZoom, then go through Dessiner, which places the
 * page, updates the thumbnails and lets MettreAJourBoutons write the fields, labels and button
 * states back. Pages are asked of FRapport by number at each use, so no page pointer outlives the
 * recording it came from. Resizing the scroll area computes the pressed zoom mode again.
 */
#include "screens/impression/apercu/FicheApercuImp.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "screens/impression/apercu/FicheApercuImpConfiguration.h"
#include "screens/impression/apercu/Messages.h"
#include "screens/impression/apercu/MiniaturesApercu.h"
#include "screens/impression/apercu/PageApercu.h"
#include "screens/impression/apercu/ZoomApercu.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The designed layout, in pixels.
constexpr int KHauteurBarre = 28;
// The thumbnails and their two status lines share this width; the scroll area starts one pixel
// further right, at 186.
constexpr int KLargeurColonne = 185;
constexpr int KHauteurStatut = 20;
constexpr int KHauteurBoutons = 40;
constexpr int KLargeurBouton = 110;
constexpr int KHauteurBouton = 26;
constexpr int KEcartOutil = 12;
// The page starts 10 pixels from the picture's top-left corner.
constexpr int KOriginePage = 10;
// The picture's border around the paper on both sides, left out of the room a fitted page has.
constexpr int KBordsImage = 2 * KOriginePage;

// Restoring and saving the placement both use this name and the path below, so changing one of
// them leaves the placements already kept unread.
const QString KNomClasse = QStringLiteral("TFicheApercuImp");
const QStringList KCheminPlacement = {QStringLiteral("Print")};

// Right and bottom are computed as start plus size because QRect::right() and bottom() are one
// less. A QRect at (10, 20) of 800 by 600 gives 10, 20, 810, 620, so subtracting the edges gives
// the true size back.
TypeRectangle Rectangle(const QRect& ARect)
{
    return TypeRectangle{ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

// Falls back to the grey colour set when the form has no skin data, so callers can use the
// reference without a test.
const TJeuxCouleurs& JeuDe(const TSXSkinFormArrondie& AFiche)
{
    const TSXbsSkinData* skin = AFiche.SXSkinInformations().GetSXSkinData();
    return skin ? skin->SkinJeuxCouleurs() : JeuxCouleursGris();
}

} // namespace

// Builds the controls as children of the client zone and connects them to the commands. No report
// is known yet, so the callbacks look FRapport up when they run; size, captions that depend on the
// target and the first drawing wait for Preparer.
TFicheApercuImp::TFicheApercuImp(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheApercuImp"));
    SetCaption(LoadResString(ApercuImpression_RS_ApercuImpression));
    SetAide(false);
    SetMaximiser(true);
    SetFermer(true);
    SetResizeable(true);
    SetDblClickTitreMaximiser(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };
    QWidget* client = Client();

    const auto bouton = [client](const char* ANom, const char* AImage, const TResourceString& AHint) {
        auto* b = FairePossede<TSXFlatBoutonImage>(client).release(); // owned by the client zone
        b->setObjectName(QString::fromLatin1(ANom));
        b->AffecterGlyphDepuisRessourcePng(QString::fromLatin1(AImage));
        b->setToolTip(LoadResString(AHint));
        return b;
    };
    const auto champ = [client](const char* ANom, int ALargeur) {
        auto* e = FairePossede<TSXbsSkinEdit>(client).release(); // owned by the client zone
        e->setObjectName(QString::fromLatin1(ANom));
        e->setFixedWidth(ALargeur);
        return e;
    };
    BtnPremiere = bouton("BtnPremiere", "ImpPagePremiere", ApercuImpression_RS_PremierePage);
    BtnPrecedente = bouton("BtnPrecedente", "ImpPagePrecedente", ApercuImpression_RS_PagePrecedente);
    EditPage = champ("EditPage", 72);
    BtnSuivante = bouton("BtnSuivante", "ImpPageSuivante", ApercuImpression_RS_PageSuivante);
    BtnDerniere = bouton("BtnDerniere", "ImpPageDerniere", ApercuImpression_RS_DernierePage);
    BtnAjuster = bouton("BtnAjuster", "ImpAjuster", ApercuImpression_RS_Ajuster);
    BtnTailleReelle = bouton("BtnTailleReelle", "Imp100%", ApercuImpression_RS_TailleReelle);
    BtnAjusterLargeur = bouton("BtnAjusterLargeur", "ImpZoomLargeur", ApercuImpression_RS_AjusterLargeur);
    // One shared group for the three zoom modes. RecalculerZoomMode tests them in a fixed order
    // and stops at the first one down, so it relies on pressing one releasing the others.
    for (TSXFlatBoutonImage* b : {BtnAjuster, BtnTailleReelle, BtnAjusterLargeur})
        b->SetGroupIndex(1);
    BtnZoomMoins = bouton("BtnZoomMoins", "ImpZoom-", ApercuImpression_RS_ZoomMoins);
    EditZoom = champ("EditZoom", 56);
    BtnZoomPlus = bouton("BtnZoomPlus", "ImpZoom+", ApercuImpression_RS_ZoomPlus);
    BtnPremiere->OnClick = [this] { PremierePage(); };
    BtnPrecedente->OnClick = [this] { PagePrecedente(); };
    BtnSuivante->OnClick = [this] { PageSuivante(); };
    BtnDerniere->OnClick = [this] { DernierePage(); };
    BtnAjuster->OnClick = [this] { AjusterPage(); };
    BtnTailleReelle->OnClick = [this] { TailleReelle(); };
    BtnAjusterLargeur->OnClick = [this] { AjusterLargeur(); };
    BtnZoomMoins->OnClick = [this] { ZoomerMoins(); };
    BtnZoomPlus->OnClick = [this] { ZoomerPlus(); };
    // editingFinished comes on Enter and also when the field loses the focus, so a validation that
    // opens a message box can start itself again; FMessageEnCours stops that.
    connect(EditPage, &QLineEdit::editingFinished, this, [this] { ValiderPageSaisie(); });
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { ValiderZoomSaisi(); });

    Miniatures = FairePossede<TMiniaturesApercu>(client).release(); // owned by the client zone
    Miniatures->setObjectName(QStringLiteral("Miniatures"));
    Miniatures->OnPageChoisie = [this](int32_t APage) {
        // The page is stored before drawing, so if the list reports the same page again while
        // Dessiner marks it, this test ends the exchange. Dessiner(false) also avoids refilling
        // the list in the middle of its own notification.
        if (APage != FPageCourante) {
            FPageCourante = APage;
            Dessiner(false);
        }
    };
    Miniatures->OnMolette = [this](int32_t ASens) { ASens < 0 ? PagePrecedente() : PageSuivante(); };
    // Gives the focus back to the page after a click in the list, so the next keys reach the
    // scroll area's filter.
    Miniatures->OnRelachement = [this] { Defilement->setFocus(); };
    Miniatures->installEventFilter(this);
    LabelZoom = FairePossede<TSXLabel>(client).release(); // owned by the client zone
    LabelZoom->setObjectName(QStringLiteral("LabelZoom"));
    LabelPage = FairePossede<TSXLabel>(client).release(); // owned by the client zone
    LabelPage->setObjectName(QStringLiteral("LabelPage"));

    Defilement = new QScrollArea(client); // owned by the client zone
    Defilement->setObjectName(QStringLiteral("Defilement"));
    // The scroll area does not resize its widget, so the picture keeps the size the zoom gave it:
    // centred when smaller than the view, scrolled when larger.
    Defilement->setAlignment(Qt::AlignCenter);
    Defilement->setFocusPolicy(Qt::StrongFocus);
    Defilement->setFrameShape(QFrame::NoFrame);
    Image = FairePossede<TPageApercu>().release(); // owned by the scroll area below
    Image->setObjectName(QStringLiteral("Image"));
    Image->Page = [this]() -> const TPageEnregistree* { return FRapport ? FRapport->GetPage(FPageCourante) : nullptr; };
    Defilement->setWidget(Image);
    Defilement->installEventFilter(this);
    // The viewport is a widget of its own that receives the mouse and wheel events of the empty
    // area around the picture, so filtering the scroll area alone would miss them.
    Defilement->viewport()->installEventFilter(this);
    Image->installEventFilter(this);

    BtnFermer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client zone
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(LoadResString(ApercuImpression_RS_Fermer));
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Fermer(); };
    BtnImprimer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client zone
    BtnImprimer->setObjectName(QStringLiteral("BtnImprimer"));
    BtnImprimer->OnClick = [this] { Imprimer(); };
    BtnParametres = bouton("BtnParametres", "ImpParametres", ApercuImpression_RS_Configurer);
    BtnParametres->OnClick = [this] { ConfigurerImpression(); };
    // The size comes from the main window or the kept placement when shown (Preparer).
    resize(800, 860);
}

TFicheApercuImp::~TFicheApercuImp()
{
    // The children go after this window: their last signals (a field losing the focus, the
    // list emptied) must not reach it.
    for (QObject* o : std::initializer_list<QObject*>{EditPage, EditZoom})
        QObject::disconnect(o, nullptr, this, nullptr);
    // QWidget's destructor deletes the children once this class's members are gone; a callback
    // running then would read a destroyed FRapport or FPageCourante.
    Miniatures->OnPageChoisie = {};
    Miniatures->OnMolette = {};
    Miniatures->OnRelachement = {};
    Image->Page = {};
}

// The number of the last page serves as the count, so pages are numbered from 1. Without a report
// it is 0, which callers must allow for.
int32_t TFicheApercuImp::NombrePages() const
{
    return FRapport ? FRapport->NumeroDernierePage() : 0;
}

void TFicheApercuImp::SetRapport(TRapport* AValue)
{
    // A null or empty report is ignored, and a report set earlier stays in place.
    if (!AValue || AValue->NumeroDernierePage() < 1)
        return;
    // Must be set before SetPages below, because MargesNonImprimablesMm reads the target through
    // FRapport and would give zero margins without it.
    FRapport = AValue;
    FDernierePageImp = AValue->NumeroDernierePage();
    Miniatures->SetPages([this](int32_t ANumero) -> const TPageEnregistree* {
        return FRapport ? FRapport->GetPage(ANumero) : nullptr;
    }, MargesNonImprimablesMm());
}

// Gives zero margins when there is no report or no target, and turns a negative margin into 0.
// Left equals right and top equals bottom, which ZoomAjustePage relies on when it doubles the left
// and top values.
QMarginsF TFicheApercuImp::MargesNonImprimablesMm() const
{
    const TCibleRapport* cible = FRapport ? FRapport->CibleRapport() : nullptr;
    if (!cible)
        return {};
    const TMarges& m = cible->Options().MargesNonImprimable;
    const auto mm = [&m](int ASlot) { return std::max<double>(0, static_cast<double>(m.GetMargeEnMillimetres(ASlot))); };
    // Slot 0 horizontal, slot 1 vertical, on both sides.
    return QMarginsF(mm(0), mm(1), mm(0), mm(1));
}

// ---- layout

void TFicheApercuImp::DisposerClient()
{
    // Places the toolbar from the left, the bottom buttons from the right and the rest in between.
    // A client zone of 800 by 860 has its centre from y = 28 to 820: the thumbnails get 792 - 40 =
    // 752 pixels in height and the scroll area 800 - 186 = 614 in width.
    const QSize taille = TailleClient();
    int x = 4;
    // Centres a control vertically in the toolbar and moves x past it, so the order of the calls
    // is the order on screen.
    const auto placer = [&x](QWidget* AControle, int AEcart = 2) {
        const QSize t = AControle->size();
        AControle->move(x, (KHauteurBarre - t.height()) / 2);
        x += t.width() + AEcart;
    };
    for (QWidget* w : std::initializer_list<QWidget*>{BtnPremiere, BtnPrecedente, EditPage, BtnSuivante})
        placer(w);
    placer(BtnDerniere, 6);
    x += 1 + 6; // the one-pixel separator
    for (QWidget* w : std::initializer_list<QWidget*>{BtnAjuster, BtnTailleReelle, BtnAjusterLargeur, BtnZoomMoins, EditZoom})
        placer(w);
    placer(BtnZoomPlus);
    const int hautCentre = KHauteurBarre;
    const int basCentre = taille.height() - KHauteurBoutons;
    // The heights and widths are held at 0 or more because a very small window would make these
    // differences negative.
    Miniatures->setGeometry(0, hautCentre, KLargeurColonne, std::max(0, basCentre - hautCentre - 2 * KHauteurStatut));
    LabelZoom->setGeometry(0, basCentre - 2 * KHauteurStatut, KLargeurColonne, KHauteurStatut);
    LabelPage->setGeometry(0, basCentre - KHauteurStatut, KLargeurColonne, KHauteurStatut);
    Defilement->setGeometry(KLargeurColonne + 1, hautCentre, std::max(0, taille.width() - KLargeurColonne - 1),
                            std::max(0, basCentre - hautCentre));
    // Bottom right: "Fermer", the print button, then the settings tool when shown.
    const int yBouton = basCentre + (KHauteurBoutons - KHauteurBouton) / 2;
    int droite = taille.width() - 8;
    // isVisibleTo is needed because Preparer lays out before the window is on screen, when
    // isVisible would still be false. With the tool hidden and a width of 800, the print button
    // runs from 682 to 792 and the close button from 560 to 670.
    if (BtnParametres->isVisibleTo(this)) {
        droite -= BtnParametres->width();
        BtnParametres->move(droite, basCentre + (KHauteurBoutons - BtnParametres->height()) / 2);
        droite -= KEcartOutil;
    }
    BtnImprimer->setGeometry(droite - KLargeurBouton, yBouton, KLargeurBouton, KHauteurBouton);
    droite -= KLargeurBouton + KEcartOutil;
    BtnFermer->setGeometry(droite - KLargeurBouton, yBouton, KLargeurBouton, KHauteurBouton);
}

// ---- showing

void TFicheApercuImp::Preparer()
{
    // The order matters here: the settings button's visibility and the window's size must be known
    // before DisposerClient, and the scroll area must have its size before the fitted zoom is
    // computed.
    BtnImprimer->setEnabled(true);
    BtnParametres->setEnabled(true);
    const bool generation = FCibleApercu == TypeCibleRapport::impCiblePDF ||
                            FCibleApercu == TypeCibleRapport::impCiblePublication;
    SetCaption(LoadResString(generation ? ApercuImpression_RS_ApercuGeneration : ApercuImpression_RS_ApercuImpression));
    const QString texteImprimer = FCibleApercu == TypeCibleRapport::impCibleMail ? LoadResString(ApercuImpression_RS_ImprimerMailer)
                                  : generation ? LoadResString(ApercuImpression_RS_Generer)
                                               : LoadResString(ApercuImpression_RS_Imprimer);
    BtnImprimer->SetCaption(texteImprimer);
    BtnImprimer->setToolTip(texteImprimer);
    const TCibleRapport* cible = FRapport ? FRapport->CibleRapport() : nullptr;
    // The page and copy settings are offered for a printer target only, and not when the report
    // makes one document per resource.
    BtnParametres->setVisible(FCibleApercu == TypeCibleRapport::impCibleImprimante && cible &&
                              !cible->Options().UnDocumentParRessource);
    const TJeuxCouleurs& jeu = JeuDe(*this);
    Miniatures->SetCouleurFond(QColorDeCouleur(jeu.CouleurLight));
    Image->SetCouleurs(QColorDeCouleur(jeu.CouleurLight), palette().color(QPalette::Base));
    Image->SetCadres(FRapport && FRapport->Options().DebugTrace);
    RestaurerPlacement();
    // Set after the restored geometry, so resizes up to here do not compute a zoom, and before the
    // layout with the fit mode already pressed. It also allows SauverPlacement to write.
    FPrepare = true;
    BtnAjuster->SetDown(true);
    DisposerClient();
    // Computed explicitly because Qt holds back the resize event of a widget that is not shown
    // yet, so the event filter cannot be counted on for the first zoom.
    FZoom = ZoomAjustePage(false);
    Dessiner(true);
    BtnFermer->setFocus();
}

// Names the kept value by the report's orientation; without a report it is the portrait one.
// RestaurerPlacement also uses it as its orientation test.
QString TFicheApercuImp::SuffixePlacement() const
{
    const bool paysage = FRapport && FRapport->Options().Orientation == TPrinterOrientation::poLandscape;
    return paysage ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait");
}

void TFicheApercuImp::RestaurerPlacement()
{
    // Works out a default size from the main window, lets a kept placement replace it, then
    // applies the result.
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    TypeContextePlacement contexte;
    if (ecran) {
        contexte.Ecran = Rectangle(ecran->geometry());
        contexte.Bureau = Rectangle(ecran->availableGeometry());
    }
    // The main window is the top of the chain of owners: the preview belongs to a print dialog,
    // which is a window of its own belonging to the main window.
    const QWidget* principale = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    while (principale && principale->parentWidget())
        principale = principale->parentWidget()->window();
    // Without a parent the active window is taken, and that can be this preview itself, which must
    // not serve as its own reference.
    if (principale == this)
        principale = nullptr;
    const QSize zone = principale ? principale->size() : (ecran ? ecran->availableGeometry().size() : QSize(1280, 1024));
    if (principale) {
        contexte.AvecFormePrincipale = true;
        contexte.FormePrincipale = Rectangle(principale->frameGeometry());
    }
    const bool paysage = SuffixePlacement() == QStringLiteral("poLandscape");
    const double part = paysage ? 0.85 : 0.95;
    // The default is a share of the main window, or of the screen without one, under a ceiling.
    // For a portrait report over a window of 1000 by 750, the height is floor(712.5) = 712 and the
    // width is 950 cut to 839.
    const int hauteur = std::min(static_cast<int>(std::floor(part * zone.height())), paysage ? 739 : 889);
    const int largeur = std::min(static_cast<int>(std::floor(part * zone.width())), paysage ? 1098 : 839);
    TypePlacementFenetre placement;
    placement.Normale = TypeRectangle{x(), y(), x() + largeur, y() + hauteur};
    (void)RestaurerPositionFenetre(KNomClasse, 6, KCheminPlacement, SuffixePlacement(), contexte, placement);
    const TypeRectangle& r = placement.Normale;
    // An empty rectangle is not applied, which leaves the window's present geometry.
    if (r.Largeur() > 0 && r.Hauteur() > 0)
        setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
    // Done after setGeometry so that the normal rectangle is the one the window returns to when it
    // is no longer maximised.
    if (placement.Maximisee)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFicheApercuImp::SauverPlacement()
{
    // A window closed without having been prepared still has its construction size, which would
    // overwrite the placement the user had kept.
    if (!FPrepare)
        return;
    TypePlacementFenetre placement;
    placement.Maximisee = isMaximized();
    // When maximised, the size to go back to is stored rather than the full-screen one.
    placement.Normale = Rectangle(isMaximized() ? normalGeometry() : geometry());
    SauverPositionFenetre(KNomClasse, placement, KCheminPlacement, SuffixePlacement());
}

int32_t TFicheApercuImp::Executer()
{
    // Cancel is the starting answer, so closing the window in any way other than a launched output
    // returns it. Imprimer alone sets mrOk.
    FModalResult = mrCancel;
    FExceptionSortie = nullptr;
    if (!FRapport)
        return FModalResult;
    Preparer();
    Afficher();
    // Qt does not support exceptions passing through its event loop, so Imprimer stores the
    // exception and it is raised here, once the modal loop has ended. The exchange empties the
    // member first, so the window does not keep the exception alive.
    if (FExceptionSortie)
        std::rethrow_exception(std::exchange(FExceptionSortie, nullptr));
    return FModalResult;
}

void TFicheApercuImp::Fermer()
{
    close();
}

void TFicheApercuImp::closeEvent(QCloseEvent* AEvent)
{
    // Runs for the close buttons and for the close that follows an output, so the placement is
    // kept in each case.
    SauverPlacement();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

// ---- zoom

int32_t TFicheApercuImp::ZoomAjustePage(bool ALargeurSeule) const
{
    const TPageEnregistree* page = FRapport ? FRapport->GetPage(FPageCourante) : nullptr;
    // With no page to measure, the current zoom is kept.
    if (!page)
        return FZoom;
    const TConvertisseurUnitesImp ecran;
    const QMarginsF marges = MargesNonImprimablesMm();
    const int margeX = ecran.MillimetresEnPixelsEcranX(marges.left());
    const int margeY = ecran.MillimetresEnPixelsEcranY(marges.top());
    // The scroll area's outer size is used rather than the viewport's, which shrinks when scroll
    // bars appear and would make the zoom depend on them. Margins and border are taken off in
    // fixed pixels because Dessiner does not scale them: 614 pixels with a margin of 16 leave 614
    // - 33 - 20 = 561.
    const int hauteur = Defilement->height() - (2 * margeY + 1) - KBordsImage;
    const int largeur = Defilement->width() - (2 * margeX + 1) - KBordsImage;
    // The room is turned into millimetres because the page size is in millimetres; a view smaller
    // than its borders counts as 0.
    const QSizeF disponible(static_cast<double>(ecran.PixelsEcranXEnMillimetres(std::max(0, largeur))),
                            static_cast<double>(ecran.PixelsEcranYEnMillimetres(std::max(0, hauteur))));
    return ZoomAjuste(disponible, TaillePageMm(*page), ALargeurSeule);
}

void TFicheApercuImp::RecalculerZoomMode()
{
    // When none of the three modes is down, FZoom stays as it is and the page is just drawn again.
    if (BtnAjuster->Down())
        FZoom = ZoomAjustePage(false);
    else if (BtnAjusterLargeur->Down())
        FZoom = ZoomAjustePage(true);
    else if (BtnTailleReelle->Down())
        FZoom = ZoomTailleReelle;
    Dessiner(false);
}

void TFicheApercuImp::AjusterPage()
{
    BtnAjuster->SetDown(true);
    RecalculerZoomMode();
}

void TFicheApercuImp::TailleReelle()
{
    BtnTailleReelle->SetDown(true);
    RecalculerZoomMode();
}

void TFicheApercuImp::AjusterLargeur()
{
    BtnAjusterLargeur->SetDown(true);
    RecalculerZoomMode();
}

void TFicheApercuImp::ZoomerPlus()
{
    FZoom = ZoomPlus(FZoom);
    Dessiner(false);
}

void TFicheApercuImp::ZoomerMoins()
{
    FZoom = ZoomMoins(FZoom);
    Dessiner(false);
}

void TFicheApercuImp::MessageEntierAttendu(const QString& ATexte)
{
    // Opening the box takes the focus from the field, which sends editingFinished a second time.
    // Without the flag the same wrong text would open a second message over the first.
    FMessageEnCours = true;
    (void)OzmMessage(true, ATexte + QStringLiteral(" : ") + LoadResString(ApercuImpression_RS_EntierAttendu),
                     LoadResString(ApercuImpression_RS_SaisieInvalide), TOzMMsgDlgType::MDTAlerte, MDBOK);
    FMessageEnCours = false;
}

void TFicheApercuImp::ValiderZoomSaisi()
{
    if (FMessageEnCours)
        return;
    const std::optional<int32_t> zoom = LireZoomSaisi(EditZoom->text());
    if (!zoom) {
        // The wrong text stays in the field and the focus returns to it for correction, whereas
        // the page field goes back to the current page.
        MessageEntierAttendu(EditZoom->text());
        EditZoom->setFocus();
        return;
    }
    // The field is rewritten by the drawing below, so it shows the zoom applied, not the text
    // typed.
    FZoom = *zoom;
    Dessiner(false);
}

// ---- pages

void TFicheApercuImp::AllerPage(int32_t APage)
{
    // The previous and next commands pass numbers without testing them: with 5 pages, 6 gives 5
    // and 0 gives 1. The inner max keeps the upper bound at 1 or more when there are no pages,
    // since std::clamp requires ordered bounds.
    const int32_t page = std::clamp(APage, 1, std::max(1, NombrePages()));
    if (page == FPageCourante) {
        // Still needed when the page does not change: typing 7 of 5 while on page 5 must put the
        // field's text back.
        Dessiner(false);
        return;
    }
    FPageCourante = page;
    Dessiner(true);
}

void TFicheApercuImp::PremierePage()
{
    AllerPage(1);
}

void TFicheApercuImp::PagePrecedente()
{
    AllerPage(FPageCourante - 1);
}

void TFicheApercuImp::PageSuivante()
{
    AllerPage(FPageCourante + 1);
}

void TFicheApercuImp::DernierePage()
{
    AllerPage(NombrePages());
}

void TFicheApercuImp::ValiderPageSaisie()
{
    if (FMessageEnCours)
        return;
    const std::optional<int32_t> page = LirePageSaisie(EditPage->text(), NombrePages());
    if (!page) {
        MessageEntierAttendu(EditPage->text());
        EditPage->setText(TextePage(FPageCourante));
        return;
    }
    AllerPage(*page);
}

// ---- drawing

void TFicheApercuImp::Dessiner(bool AAvecMiniatures)
{
    // Every change of page or zoom ends here. Without a page, the size stays invalid, the
    // rectangle is empty and the controls are still updated.
    const TPageEnregistree* page = FRapport ? FRapport->GetPage(FPageCourante) : nullptr;
    const TConvertisseurUnitesImp ecran;
    const QMarginsF marges = MargesNonImprimablesMm();
    const int margeGauche = ecran.MillimetresEnPixelsEcranX(marges.left());
    const int margeHaut = ecran.MillimetresEnPixelsEcranY(marges.top());
    const int margeDroite = ecran.MillimetresEnPixelsEcranX(marges.right());
    const int margeBas = ecran.MillimetresEnPixelsEcranY(marges.bottom());
    QSize taille;
    if (page) {
        const QSizeF mm = TaillePageMm(*page);
        // The zoom is a percentage applied to the page's millimetres before conversion: 210 mm at
        // 50 becomes 105 mm, then screen pixels. The margins above are converted without it.
        taille = QSize(ecran.MillimetresEnPixelsEcranX(mm.width() * FZoom / 100.0),
                       ecran.MillimetresEnPixelsEcranY(mm.height() * FZoom / 100.0));
    }
    // FRect is the printable page and the second rectangle below is the whole paper around it.
    // With margins of 16 pixels, the page starts at 26 and the paper at 10.
    FRect = QRect(QPoint(KOriginePage + margeGauche, KOriginePage + margeHaut), taille);
    Image->Placer(FRect, FRect.adjusted(-margeGauche, -margeHaut, margeDroite, margeBas));
    if (AAvecMiniatures)
        Miniatures->Remplir(NombrePages(), FPageCourante);
    else
        Miniatures->SetPageCourante(FPageCourante);
    // The move cursor appears only if the picture exceeds the view in at least one direction, that
    // is, when dragging can shift it.
    const bool defile = Image->width() > Defilement->viewport()->width() || Image->height() > Defilement->viewport()->height();
    Image->setCursor(defile ? Qt::SizeAllCursor : Qt::ArrowCursor);
    MettreAJourBoutons();
}

void TFicheApercuImp::MettreAJourBoutons()
{
    // Writes the applied state back into the controls, which also corrects typed values that were
    // out of range. With no pages n is 0, so on page 1 the four page buttons are disabled.
    const int32_t n = NombrePages();
    BtnSuivante->setEnabled(FPageCourante < n);
    BtnDerniere->setEnabled(FPageCourante < n);
    BtnPrecedente->setEnabled(FPageCourante > 1);
    BtnPremiere->setEnabled(FPageCourante > 1);
    BtnZoomPlus->setEnabled(ZoomPlusPossible(FZoom));
    BtnZoomMoins->setEnabled(ZoomMoinsPossible(FZoom));
    BtnZoomPlus->SetDown(false);
    BtnZoomMoins->SetDown(false);
    EditPage->setText(TextePage(FPageCourante));
    EditZoom->setText(TexteZoom(FZoom));
    LabelZoom->setText(u' ' + TexteZoom(FZoom));
    LabelPage->setText(u' ' + TextePage(FPageCourante) + u' ' + LoadResString(ApercuImpression_RS_Sur) + u' ' +
                       QString::number(n));
}

// ---- output

void TFicheApercuImp::Imprimer()
{
    if (!FRapport)
        return;
    // The target is configured before the further form is asked. If the form is refused, nothing
    // is launched and the window stays open.
    FRapport->ConfigurerCible();
    if (FFormDialogueImpression && !FFormDialogueImpression())
        return;
    FRapport->AfficherProgression();
    bool lance = false;
    try {
        if (FCibleApercu == TypeCibleRapport::impCibleMail || FCibleApercu == TypeCibleRapport::impCiblePublication) {
            // The report renders again for these targets.
            FRapport->LibererApercu();
            Miniatures->SetPages([this](int32_t ANumero) -> const TPageEnregistree* {
                return FRapport ? FRapport->GetPage(ANumero) : nullptr;
            }, MargesNonImprimablesMm());
        } else
            FRapport->SetRangePage(FPremierePageImp, FDernierePageImp);
        lance = FRapport->Lancer();
    } catch (const std::exception& e) {
        // The progress box is hidden on this path as well as on the normal one, before the window
        // closes.
        FRapport->MasquerProgression();
        FModalResult = mrCancel;
        // Traiter answers true for a print failure, which ends there. Another exception is
        // captured inside this handler, because std::current_exception is null once the handler
        // has been left.
        if (!TExceptionImpression::Traiter(e))
            FExceptionSortie = std::current_exception();
        close();
        return;
    }
    FRapport->MasquerProgression();
    // Not launched, without an exception: the window stays open and the page and thumbnails are
    // drawn again.
    if (!lance) {
        Dessiner(true);
        return;
    }
    // Set before close, because Executer returns this value as soon as the modal loop ends.
    FModalResult = mrOk;
    close();
}

void TFicheApercuImp::ConfigurerImpression()
{
    if (!FRapport)
        return;
    // Null when the target is not a printer: the dialog then starts from 1 copy and the number
    // chosen is not written anywhere.
    auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(FRapport->CibleRapport());
    TFicheApercuImpConfiguration fiche(this);
    // A reference to the dialog's own record: filled before Executer and read after it, while the
    // dialog still exists.
    TDocumentImprime& d = fiche.Document();
    d.NombrePage = NombrePages();
    d.PremierePage = FPremierePageImp;
    d.DernierePage = FDernierePageImp;
    d.PageCourante = FPageCourante;
    d.NombreCopie = imprimante ? imprimante->OptionsImprimante().NbCopies : 1;
    const int32_t copies = d.NombreCopie;
    fiche.Executer();
    FPremierePageImp = d.PremierePage;
    FDernierePageImp = d.DernierePage;
    // The target is configured again only if the number changed: going from 1 to 3 does it,
    // leaving 1 does not. The page range needs no such step, since Imprimer passes it on at
    // launch.
    if (imprimante && d.NombreCopie != copies) {
        imprimante->OptionsImprimante().NbCopies = d.NombreCopie;
        FRapport->ConfigurerCible();
    }
}

// ---- keys, wheel and panning

bool TFicheApercuImp::ToucheNavigation(int ATouche)
{
    // Answers true even on the first or last page, where nothing moves, so the key is still used
    // up and does not go on to scroll the view.
    switch (ATouche) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up: PagePrecedente(); return true;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down: PageSuivante(); return true;
    default: return false;
    }
}

void TFicheApercuImp::keyPressEvent(QKeyEvent* AEvent)
{
    // Reached by keys the focused control did not accept; those pressed on the page or the
    // thumbnails are already taken in eventFilter.
    if (ToucheNavigation(AEvent->key()))
        return;
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // The form's base watches its children before this window made its own.
    if (!Defilement || !Image)
        return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
    // These three count as the page for keys and wheel, since the event goes to whichever has the
    // focus or lies under the mouse.
    const bool surPage = AObjet == Image || AObjet == Defilement || AObjet == Defilement->viewport();
    switch (AEvent->type()) {
    case QEvent::KeyPress:
        // Taken before the scroll area or the list sees it, as their own handling of these keys
        // would scroll or move the selection.
        if ((surPage || AObjet == Miniatures) && ToucheNavigation(static_cast<QKeyEvent*>(AEvent)->key()))
            return true;
        break;
    case QEvent::Wheel:
        if (surPage) {
            // One event makes one zoom step whatever its size; a positive delta zooms out and a
            // negative one zooms in. A purely horizontal move gives 0 and changes nothing, but is
            // consumed too, so the wheel does not scroll the page.
            const int delta = static_cast<QWheelEvent*>(AEvent)->angleDelta().y();
            if (delta > 0)
                ZoomerMoins();
            else if (delta < 0)
                ZoomerPlus();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (AObjet == Image) {
            const auto* souris = static_cast<QMouseEvent*>(AEvent);
            FModeMain = souris->button() == Qt::LeftButton;
            // Screen coordinates are used because the picture moves under the mouse while it is
            // dragged; positions relative to it would shift with each scroll.
            FLastMousePos = souris->globalPosition().toPoint();
            Defilement->setFocus();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (AObjet == Image && FModeMain) {
            const QPoint position = static_cast<QMouseEvent*>(AEvent)->globalPosition().toPoint();
            const QPoint ecart = position - FLastMousePos;
            FLastMousePos = position;
            for (QScrollBar* barre : {Defilement->horizontalScrollBar(), Defilement->verticalScrollBar()}) {
                // The offset is subtracted so that the page follows the mouse: moving 15 pixels
                // right with the bar at 40 sets it to 25. A direction with nothing to scroll has a
                // maximum of 0 and stays there.
                const int d = barre == Defilement->horizontalScrollBar() ? ecart.x() : ecart.y();
                barre->setValue(std::clamp(barre->value() - d, 0, barre->maximum()));
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (AObjet == Image) {
            FModeMain = false;
            return true;
        }
        break;
    case QEvent::Resize:
        // Only the scroll area's own resize counts: the viewport also changes size when scroll
        // bars come and go, and reacting to that could compute the zoom again in a loop. The event
        // then goes on to the base.
        if (AObjet == Defilement && FPrepare)
            RecalculerZoomMode();
        break;
    default: break;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

} // namespace orv
