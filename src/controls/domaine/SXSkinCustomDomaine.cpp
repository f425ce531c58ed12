/*
 * Lays out a row of week cells with its label, value box, period names, week numbers, month strip,
 * popup button and padlock, and holds the state they share. The selection is kept as weeks and as
 * months: setting one derives the other, and a new first day derives the months again. Setters
 * that change the room a part needs go through Disposer, which places the child panels; those that
 * change a mark or a colour ask for a repaint through RepeindreCellules. Clicks and typing come
 * back through the children's handlers and eventFilter, which call the owner's callbacks. The
 * children must exist before the first layout and go before the editor's fields.
 */
#include "controls/domaine/SXSkinCustomDomaine.h"

#include "controls/anciens/GraphicPanel.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/domaine/PanelPeriodesDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinMoisDomaine.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "values/temps/MethodesCalendrier.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The desktop's button face, the colour of the cells before a skin or an owner sets one.
constexpr int32_t CouleurFaceBouton = 0x00F0F0F0;
// Font colours of the holidays, chosen by DeriverCouleurFerie from the edit mode.
constexpr int32_t BlancLettreFerie = 0x00FFFFFF;
constexpr int32_t RougeLettreFerie = 0x000000FF;

// These two modes share the periods strip above the cells and the white holiday font.
bool EstPeriodeOuFrequence(TypeModeEditionCustomDomaine AMode)
{
    return AMode == TypeModeEditionCustomDomaine::mePeriode || AMode == TypeModeEditionCustomDomaine::meFrequence;
}

// Where a control goes while it has no place in the layout.
void Garer(QWidget& AControle)
{
    AControle.setGeometry(-2, -2, 1, 1);
}

QFont Arial(int ATaille)
{
    QFont LPolice(QStringLiteral("Arial"));
    LPolice.setPointSize(ATaille);
    return LPolice;
}

// Read from the palette at paint time, so the panels drawn here follow a palette changed later,
// and their text colour is computed from the same value.
int32_t CouleurDuWidget(const QWidget& AWidget)
{
    return CouleurDeQColor(AWidget.palette().color(QPalette::Window));
}

// The last digit of a number that does not fit (or with ASur1Chiffre).
QString CouperNombre(const QString& ATexte, bool ASur1Chiffre, int32_t ALargeur, const QFontMetrics& AMetriques)
{
    // The 4 pixels are the margin a number needs. A "27" that advances 12 pixels needs 16: in a
    // cell of 14 it becomes "7", in a cell of 16 it stays whole. An empty text comes back as it
    // is.
    if (!ATexte.isEmpty() && (ASur1Chiffre || AMetriques.horizontalAdvance(ATexte) + 4 > ALargeur))
        return ATexte.right(1);
    return ATexte;
}

// Upper bound of the in-place input, and also the number it opens on when the value is negative.
constexpr int32_t ValeurSaisieMax = 999;

// A flat button draws its states from a strip of six cells: a single picture fills them all
// (the disabled cell greyed). A missing picture gives a blank 16-pixel square.
QImage BandeBouton(const QString& ANom)
{
    QImage LImage = DonnerImageDepuisCache(ANom);
    if (LImage.isNull()) {
        LImage = QImage(16, 16, QImage::Format_ARGB32);
        LImage.fill(Qt::transparent);
    }
    // A 16-pixel picture gives a strip of 96, with cell n starting at 16 * n.
    QImage LBande(LImage.width() * 6, LImage.height(), QImage::Format_ARGB32);
    LBande.fill(Qt::transparent);
    QPainter LPeintre(&LBande);
    for (int LCellule = 0; LCellule < 6; ++LCellule) {
        // Cell 1 is the disabled state; the greying is a 40 percent opacity.
        LPeintre.setOpacity(LCellule == 1 ? 0.4 : 1.0);
        LPeintre.drawImage(LCellule * LImage.width(), 0, LImage);
    }
    return LBande;
}

} // namespace

// The colours start on the button face and the row on today's date. Disposer comes last because it
// measures and places the children that CreerEnfants builds.
TSXSkinCustomDomaine::TSXSkinCustomDomaine(QWidget* AParent)
    : QWidget(AParent),
      FSXSkinnable(this),
      FCouleurFondMois(CouleurFaceBouton),
      FCouleurMoisSelection(CouleurFaceBouton),
      FCouleurFond(CouleurFaceBouton),
      FCouleurInerte(CouleurFaceBouton),
      FCouleurSelection(CouleurFaceBouton),
      FCouleurNonSelection(CouleurFaceBouton),
      FStylePoliceFerie(Qt::AlignHCenter | Qt::AlignVCenter),
      FPremierJour(Date())
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { SurInitialiserSkin(ASkinData); });
    CreerEnfants();
    // FJour holds the weekday of FPremierJour and must be recomputed whenever that date changes:
    // SetDernierJourTexte relies on it to find the end of a week.
    FJour = DayOfWeek(FPremierJour);
    DeriverCouleurFerie();
    Disposer();
}

TSXSkinCustomDomaine::~TSXSkinCustomDomaine()
{
    // The children's handlers read the editor: they go before its fields.
    if (FEditLibelle)
        FEditLibelle->removeEventFilter(this);
    // With the filters removed, an event sent to a box while it is being destroyed no longer
    // reaches eventFilter, which would compare it with pointers being reset and could call the
    // owner.
    if (FPanelValeur)
        FPanelValeur->removeEventFilter(this);
    FPanelDomaine.reset();
    // A button goes before the panel that is its Qt parent, since a parent widget deletes the
    // children it still has.
    FBoutonVerrou.reset();
    FPanelVerrouDomaine.reset();
    FPopUpEditionDomaine.reset();
    FBoutonEditionDomaine.reset();
    FPanelEditionDomaine.reset();
    FPanelValeur.reset();
    FPanelPeriodes.reset();
    FPanelSemaines.reset();
    FPanelMois.reset();
    FEditLibelle.reset();
    FPanelLibelle.reset();
}

// Builds the children with their handlers. The cell row comes last: Disposer returns at once while
// FPanelDomaine is null, so a layout asked for in the middle of construction does nothing.
void TSXSkinCustomDomaine::CreerEnfants()
{
    FPanelLibelle = FairePossede<TGraphicPanel>(this);
    FPanelLibelle->SetBevelOuter(TBevelCut::bvNone);
    FPanelLibelle->OnPaint = [this](TGraphicPanel&, QPainter& APeintre) { PanelLibellePaint(APeintre); };

    FEditLibelle = FairePossede<TSXbsSkinEdit>(this);
    // The filter is what commits the typed label on loss of focus and turns Enter into Tab.
    FEditLibelle->installEventFilter(this);
    FEditLibelle->hide();

    FPanelMois = FairePossede<TSXSkinMoisDomaine>(*this);

    FPanelSemaines = FairePossede<TGraphicPanel>(this);
    FPanelSemaines->SetBevelOuter(TBevelCut::bvNone);
    FPanelSemaines->setFont(Arial(7));
    FPanelSemaines->OnPaint = [this](TGraphicPanel&, QPainter& APeintre) { PanelSemainesPaint(APeintre); };

    FPanelPeriodes = FairePossede<TPanelPeriodesDomaine>(*this);

    FPanelValeur = FairePossede<TSXbsSkinEdit>(this);
    FPanelValeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typed only through the in-place input its click opens.
    FPanelValeur->setReadOnly(true);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter could
    // not set the cursor on a plain hover.
    FPanelValeur->setMouseTracking(true);
    FPanelValeur->installEventFilter(this);
    FPanelValeur->setVisible(FEditionValeur);

    FPanelEditionDomaine = FairePossede<TGraphicPanel>(this);
    FPanelEditionDomaine->SetBevelOuter(TBevelCut::bvNone);
    FPanelEditionDomaine->OnPaint = [this](TGraphicPanel&, QPainter& APeintre) { PanelEditionDomainePaint(APeintre); };
    // Has no position yet: PanelEditionDomainePaint centres it in its panel.
    FBoutonEditionDomaine = FairePossede<TSXFlatBoutonImage>(FPanelEditionDomaine.get());
    // The skin's picture of the button, until a skin gives its own.
    FNomImageBoutonEdition = QStringLiteral("BtnPeriodeSkine");
    FBoutonEditionDomaine->SetGraphic(BandeBouton(FNomImageBoutonEdition));
    FBoutonEditionDomaine->OnClick = [this] { BoutonEditionDomaineClick(); };

    // Created without entries; FProcRemplirPopUpPeriode is called to fill it when the button is
    // clicked.
    FPopUpEditionDomaine = FairePossede<TSXSkinPopupMenu>(this);
    TSXPopupMenu& LMenu = *FPopUpEditionDomaine;
    LMenu.MenuItemHeight = 17;
    LMenu.SeparatorHeight = 10;
    LMenu.BarWidth = 18;
    LMenu.BarColor = LMenu.Color = LMenu.CheckedColor = QColorDeCouleur(0xE2E2E2);
    LMenu.EndGradientColor = QColorDeCouleur(0xCBCBCB);
    LMenu.SeparatorColor = LMenu.SelectedBorderColor = LMenu.SelectedColor = QColorDeCouleur(0x818181);
    LMenu.SelectedFontColor = Qt::white;
    LMenu.FontColor = Qt::black;
    LMenu.FontName = QStringLiteral("Arial");
    LMenu.FontSize = 9;
    LMenu.UseSystemFont = true;
    LMenu.RayonCourbure = 8;
    QFont LTitre(QStringLiteral("Arial"));
    LTitre.setPixelSize(11);
    LTitre.setBold(true);
    LMenu.FontMenuTitre = LTitre;

    FPanelVerrouDomaine = FairePossede<TGraphicPanel>(this);
    FPanelVerrouDomaine->SetBevelOuter(TBevelCut::bvNone);
    FPanelVerrouDomaine->OnPaint = [this](TGraphicPanel&, QPainter& APeintre) { PanelVerrouDomainePaint(APeintre); };
    // Stays hidden until Disposer finds a padlock handler.
    FPanelVerrouDomaine->hide();
    FBoutonVerrou = FairePossede<TSXFlatBoutonImage>(FPanelVerrouDomaine.get());
    FBoutonVerrou->SetGraphic(BandeBouton(QStringLiteral("VerrouillerApplicationDeverrouiller")));
    FBoutonVerrou->OnClick = [this] { BoutonVerrouClick(); };

    FPanelDomaine = FairePossede<TSXSkinCustomPanelDomaine>(*this);
    FPanelPeriodes->Reconstruire();
    EcrireTexteValeur();
}

// Stores the masked form of the set, then derives the months from it. No owner callback is called
// from here, so a handler may set the weeks without being called back.
void TSXSkinCustomDomaine::SetDomaine(const TypeDomaine& ADomaine)
{
    if (ADomaine == FDomaineSaisi)
        return;
    FDomaineSaisi = TypeDomaine(ADomaine.Masquee());
    FMoisSaisi = FDomaineSaisi.MoisComplets(FPremierJour);
    RepeindreCellules();
}

// The selection as limited to the mask; FDomaineSaisi itself may hold weeks outside it.
TypeDomaine TSXSkinCustomDomaine::DomaineMasque() const
{
    return FDomaineSaisi & FMaskDomaine;
}

// Replaces the weeks inside the mask and keeps those outside. With a mask of 1 to 40, a selection
// of {2, 45} and an argument of {3, 50}, the first term gives {3} and the second {45}, so the
// result is {3, 45}.
void TSXSkinCustomDomaine::SetDomaineMasque(const TypeDomaine& ADomaine)
{
    SetDomaine(TypeDomaine((ADomaine.Masquee() & FMaskDomaine.Masquee()) |
                           (FDomaineSaisi.Masquee() & ~FMaskDomaine.Masquee())));
}

void TSXSkinCustomDomaine::SetMois(const TypeDomaineMensuel& AMois)
{
    if (AMois == FMoisSaisi)
        return;
    // Both fields are written here rather than through SetDomaine, which would compute the months
    // again from the weeks and replace those just given.
    FMoisSaisi = AMois;
    FDomaineSaisi = TypeDomaine(TypeDomaine::DepuisMois(AMois, FPremierJour).Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetMaskDomaine(const TypeDomaine& ADomaine)
{
    if (ADomaine == FMaskDomaine)
        return;
    // The selection is not cut to the new mask: weeks left out by a narrow mask count again in
    // DomaineMasque once it widens.
    FMaskDomaine = TypeDomaine(ADomaine.Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetDomainePeriodes(const TypeDomaine& ADomaine)
{
    if (ADomaine == FDomainePeriodes)
        return;
    FDomainePeriodes = TypeDomaine(ADomaine.Masquee());
    // The periods are rebuilt before the layout, because Disposer then hands that panel its cell
    // width.
    FPanelPeriodes->Reconstruire();
    Disposer();
    update();
    RepeindreCellules();
}

// Gives the rank from 0 of the period holding a week, by counting the period starts from week 2 up
// to that week. With starts {14, 27, 40}, week 30 counts 14 and 27 and gets rank 2, the third
// period. A week below 1 gives -1, and one past the year ranks as the year's last week.
int32_t TSXSkinCustomDomaine::RangPeriodeDeSemaine(int32_t ASemaine) const
{
    if (ASemaine < 1)
        return -1;
    // Week 1 always starts the first period; the other starts count once each.
    const uint32_t LHaut = uint32_t(std::min<int32_t>(ASemaine, TypeDomaine::NombreSemainesAnnee));
    TypeDomaine LDebuts(FDomainePeriodes.Masquee() & TypeDomaine::BitsIntervalle(2, LHaut));
    return int32_t(LDebuts.NombreSemaines());
}

// Computes the holiday colours again, so a treatment set with SetTraitementCouleurPoliceFerie is
// replaced by a change of mode and has to be set after it.
void TSXSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine AMode)
{
    if (AMode == FModeEdition)
        return;
    FModeEdition = AMode;
    // The months are what is edited in this mode, so their strip must be on before Disposer runs.
    // It stays on when the mode is left.
    if (AMode == TypeModeEditionCustomDomaine::meMois)
        FInfosMois = true;
    DeriverCouleurFerie();
    Disposer();
    RepeindreCellules();
}

// Gives white with Tc_Correspondante in mePeriode, white with Tc_Contrastee in meFrequence, and
// red with Tc_Contrastee in the other modes.
void TSXSkinCustomDomaine::DeriverCouleurFerie()
{
    FCouleurPoliceFerie = EstPeriodeOuFrequence(FModeEdition) ? BlancLettreFerie : RougeLettreFerie;
    FTraitementCouleurPoliceFerie = FModeEdition == TypeModeEditionCustomDomaine::mePeriode
                                        ? TTraitementCouleur::Tc_Correspondante
                                        : TTraitementCouleur::Tc_Contrastee;
}

void TSXSkinCustomDomaine::SetOptions(TypeOptionCustomDomaine AOptions)
{
    if (AOptions == FOptions)
        return;
    FOptions = AOptions;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetNombreSemaines(int32_t ANombre)
{
    // A count below 1 is refused because the layout and the week-number strip divide by it.
    if (ANombre < 1 || ANombre == FNombreSemaines)
        return;
    FNombreSemaines = ANombre;
    ApresChangementJours();
}

void TSXSkinCustomDomaine::SetPremierJour(const TDateTime& AJour)
{
    // The time of day is dropped, so two moments of one day count as the same first day.
    const TDateTime LJour = AJour.PartieDate();
    if (double(LJour) == double(FPremierJour))
        return;
    FPremierJour = LJour;
    FJour = DayOfWeek(FPremierJour);
    // The selected weeks keep their numbers but now cover other dates, so the months they fill
    // must be found again.
    FMoisSaisi = FDomaineSaisi.MoisComplets(FPremierJour);
    ApresChangementJours();
}

// Common end of the changes of first day and of week count. The layout is done even when the row
// is off, so it is ready when shown; the rest is for a visible row.
void TSXSkinCustomDomaine::ApresChangementJours()
{
    Disposer();
    if (FEditionDomaine) {
        FPanelDomaine->RecalculerLargeurRectangle();
        FPanelMois->RecalculerLargeurRectangle();
        RepeindreCellules();
        FPanelMois->update();
    }
}

QString TSXSkinCustomDomaine::PremierJourTexte() const
{
    return DateToStr(FPremierJour, FormatSettingsFrancais());
}

void TSXSkinCustomDomaine::SetPremierJourTexte(const QString& ATexte)
{
    // An empty text means today, while a text that is no date leaves the first day alone.
    TDateTime LJour = Date();
    if (!ATexte.isEmpty() && !TryStrToDate(ATexte, LJour, FormatSettingsFrancais()))
        return;
    SetPremierJour(LJour);
}

QString TSXSkinCustomDomaine::DernierJourTexte() const
{
    return DateToStr(DernierJour(), FormatSettingsFrancais());
}

void TSXSkinCustomDomaine::SetDernierJourTexte(const QString& ATexte)
{
    // An empty text keeps the current last day and so ends at the comparison below, without any
    // change.
    TDateTime LJour = DernierJour();
    if (!ATexte.isEmpty() && !TryStrToDate(ATexte, LJour, FormatSettingsFrancais()))
        return;
    const int64_t LJours = int64_t(std::floor(double(LJour)));
    if (LJours == int64_t(std::floor(double(DernierJour()))))
        return;
    // The row ends on the last day of the 7-day week holding the date.
    const int64_t LFin = LJours + (FJour - DayOfWeek(LJour) + 6) % 7;
    // With a first day of Monday 31/08/2026 and a text of Wednesday 09/09/2026, the weekday
    // difference is -2, so LFin moves (-2 + 6) % 7 = 4 days on to Sunday 13/09. That is 13 days
    // after the first day, and 13 / 7 + 1 gives 2 weeks. The added 6 keeps the modulo from working
    // on a negative number.
    const int64_t LNombre = (LFin - int64_t(std::floor(double(FPremierJour)))) / 7 + 1;
    if (LNombre < 1 || LNombre == FNombreSemaines)
        return;
    FNombreSemaines = int32_t(LNombre);
    ApresChangementJours();
}

TDateTime TSXSkinCustomDomaine::DernierJour() const
{
    // The last day belongs to the row, hence the -1: 52 weeks from 31/08/2026 end 363 days later,
    // on 29/08/2027.
    return TDateTime(double(FPremierJour) + 7.0 * FNombreSemaines - 1);
}

void TSXSkinCustomDomaine::SetCouleurSelection(int32_t ACouleur)
{
    // Marks the colour as chosen by the owner, so that SetColor leaves it alone. The flag is
    // raised even if the colour is the one already in place.
    FCustomCouleurSelection = true;
    EcrireCouleur(FCouleurSelection, ACouleur);
}

void TSXSkinCustomDomaine::SetCouleurNonSelection(int32_t ACouleur)
{
    FCustomCouleurNonSelection = true;
    EcrireCouleur(FCouleurNonSelection, ACouleur);
}

// Sets both cell colours at once, apart from those given through their own setters.
void TSXSkinCustomDomaine::SetColor(int32_t ACouleur)
{
    if (!FCustomCouleurSelection)
        FCouleurSelection = ACouleur;
    if (!FCustomCouleurNonSelection)
        FCouleurNonSelection = ACouleur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetStylePoliceFerie(int32_t AStyle)
{
    // The style is a 32-bit integer like the colours, so the same compare, store and repaint
    // helper serves.
    EcrireCouleur(FStylePoliceFerie, AStyle);
}

void TSXSkinCustomDomaine::SetTraitementCouleurPoliceFerie(TTraitementCouleur ATraitement)
{
    if (ATraitement == FTraitementCouleurPoliceFerie)
        return;
    FTraitementCouleurPoliceFerie = ATraitement;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetTexteDomaine(const QString& ATexte)
{
    if (ATexte == FTexteDomaine)
        return;
    FTexteDomaine = ATexte;
    // The text is kept in both cases, but the cells need a repaint only when the option that shows
    // it is on.
    if (FOptions & Ocd_Textes)
        RepeindreCellules();
}

bool TSXSkinCustomDomaine::EnCoursDEdition() const
{
    return FPanelDomaine->Dragging();
}

int32_t TSXSkinCustomDomaine::HauteurInfos() const
{
    return FInfosMois ? 6 + QFontMetrics(FPanelMois->font()).height() : 0;
}

bool TSXSkinCustomDomaine::GetSouhaiteAfficherCadenas() const
{
    // The wish counts only with configurable colours; otherwise the padlock is wanted whatever was
    // set.
    return FAvecCouleursParametrables ? FSouhaiteAfficherCadenas : true;
}

// Works on whichever set is passed by reference. An equal value costs no repaint.
void TSXSkinCustomDomaine::EcrireMarque(TypeDomaine& AChamp, const TypeDomaine& AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = TypeDomaine(AValeur.Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::EcrireCouleur(int32_t& AChamp, int32_t AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = AValeur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::EcrireBooleen(bool& AChamp, bool AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = AValeur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::RepeindreCellules()
{
    // Skipped while the row is off. Qt groups calls to update, so a run of setters leads to one
    // paint rather than one for each.
    if (FEditionDomaine)
        FPanelDomaine->update();
}

int32_t TSXSkinCustomDomaine::LargeurCellule() const
{
    return FPanelDomaine->LargeurRectangle();
}

// Works inwards from the edges. The month strip is taken from the bottom, then periods and week
// numbers from the top, with D as the top of the cell row and A as the height left to it. The
// label and value box take the left up to LLeft, the popup panel and padlock the right, and the
// cells get the rest. What lines up with the cells is placed after them.
void TSXSkinCustomDomaine::Disposer()
{
    // Placing a child can lead back here through events or handlers; the flag stops such a nested
    // call. It must be cleared before leaving, so a new early return further down would block
    // later layouts.
    if (FEnDisposition || !FPanelDomaine)
        return;
    FEnDisposition = true;
    const int32_t W = width();
    const int32_t H = height();
    const int32_t N = FNombreSemaines;
    const bool LPeriodesOuFrequence = EstPeriodeOuFrequence(FModeEdition);
    const bool LFrequence = FModeEdition == TypeModeEditionCustomDomaine::meFrequence;

    // Months below everything.
    int32_t A = H - 2;
    if (FInfosMois) {
        int32_t n = QFontMetrics(FPanelMois->font()).height();
        // The strip is where months are picked in this mode, so it gets half as much again: a font
        // height of 12 becomes 18 and the strip 22 pixels instead of 16.
        if (FModeEdition == TypeModeEditionCustomDomaine::meMois)
            n = n * 3 / 2;
        FPanelMois->setGeometry(1, H - n - 7, W - 2, n + 4);
        A = H - (n + 4) - 2;
    } else if (FSeparateursMois) {
        // Separators without names need just a thin strip of 6 pixels.
        FPanelMois->setGeometry(1, H - 7, W - 2, 6);
        A = H - 8;
    } else {
        Garer(*FPanelMois);
    }

    // Periods above the cells.
    int32_t c = 0;
    int32_t D = 1;
    if (FInfosPeriodes && LPeriodesOuFrequence) {
        FPanelPeriodes->show();
        const int32_t LCellule = (FPanelDomaine->width() - 1) / N;
        // The height is a third of what is left, limited by the cell width, but not less than a
        // line of text. With A at 60, cells of 10 and a font height of 12, min(20, 8) gives 8 and
        // the font raises it to 12; A then becomes 46 and D 13.
        c = std::max(std::min(A / 3, LCellule - 2), QFontMetrics(FPanelPeriodes->font()).height());
        A -= c + 2;
        D = c + 1;
    } else {
        FPanelPeriodes->hide();
        Garer(*FPanelPeriodes);
    }

    // Week numbers under the periods in meFrequence.
    const bool LSemaines = FInfosSemaines && LFrequence;
    if (LSemaines) {
        A -= 15;
        D += 14;
    }

    // -1 stands for an automatic column of one eighth of the width: 65 pixels for an editor of
    // 521.
    int32_t LLeft = FLeftDomaine == -1 ? W / 8 : FLeftDomaine;
    // The value box starts 31 pixels left of the cells, so 32 is the least that keeps it inside
    // the editor.
    if (FEditionValeur)
        LLeft = std::max(LLeft, 32);

    // With the total shown, the edit box starts at 21 to leave clear the square that
    // PanelLibellePaint draws from x 1 to 16.
    const int32_t LDecalageBoite = FAfficherTotal ? 21 : 1;
    // With nothing to show on the left, the cells take the full width and a set FLeftDomaine has
    // no effect.
    if (!FEditionValeur && FLibelle.isEmpty() && !FAfficherTotal) {
        Garer(*FPanelLibelle);
        Garer(*FEditLibelle);
        LLeft = 0;
    } else if (FEditionValeur) {
        FPanelLibelle->setGeometry(1, D, LLeft - 32, A - D);
        FEditLibelle->setGeometry(LDecalageBoite, D, FAfficherTotal ? LLeft - 52 : LLeft - 32, A - D);
    } else {
        FPanelLibelle->setGeometry(1, D, LLeft - 1, A - D);
        FEditLibelle->setGeometry(LDecalageBoite, D, LLeft - LDecalageBoite, A - D);
    }
    FPanelValeur->setGeometry(LLeft - 31, D, 30, A - D);

    const bool LVerrou = bool(FFaireSurClickVerrou);
    FPanelVerrouDomaine->setVisible(LVerrou);

    // The cell row takes a whole number of cells when the popup panel or the padlock follows it.
    const int32_t e = W - LLeft;
    // The popup panel needs more room when a handler supplies a text beside its button.
    int32_t f = FMettreAJourLibelleDomaine ? 120 : 70;
    int32_t g = FProcRemplirPopUpPeriode ? e - f : e;
    if (LVerrou)
        g -= FBoutonVerrou->width();
    int32_t LLargeurCellules = e;
    if (FProcRemplirPopUpPeriode || LVerrou) {
        // Rounds the room down to whole cells, plus 2 pixels. With e at 520, a popup of 70 and 52
        // weeks, g is 450, 449 / 52 gives 8 and the row gets 418. Without a padlock the popup
        // panel then widens to the remaining 102, so no gap is left.
        LLargeurCellules = (g - 1) / N * N + 2;
        if (!LVerrou)
            f = e - LLargeurCellules;
    }
    // A very narrow editor makes these sizes negative, hence the floor at 0.
    FPanelDomaine->setGeometry(LLeft, D, std::max(0, LLargeurCellules), std::max(0, A));
    // A hidden row gets its resize event only when shown: its cells follow the new width now.
    FPanelDomaine->RecalculerLargeurRectangle();
    const QRect LCellules = FPanelDomaine->geometry();

    if (FProcRemplirPopUpPeriode)
        FPanelEditionDomaine->setGeometry(LCellules.left() + LCellules.width(), D, f, A);
    else
        Garer(*FPanelEditionDomaine);
    if (LVerrou) {
        const QRect LPopup = FPanelEditionDomaine->geometry();
        // The padlock follows the popup panel if there is one, otherwise the cells, 6 pixels
        // further on. Left plus width is used because QRect::right() is one pixel less.
        const int32_t LX = std::max(LCellules.left() + LCellules.width(),
                                    FProcRemplirPopUpPeriode ? LPopup.left() + LPopup.width() : 0) + 6;
        FPanelVerrouDomaine->setGeometry(LX, LCellules.top(), std::max(0, W - LX), A);
    } else {
        Garer(*FPanelVerrouDomaine);
    }

    if (LSemaines) {
        FPanelSemaines->setGeometry(LCellules.left(), c * (FInfosPeriodes ? 1 : 0) + 1, LCellules.width(), 20);
        FPanelSemaines->show();
    } else {
        FPanelSemaines->hide();
    }

    if (LPeriodesOuFrequence) {
        // Placed after the cells, whose left edge, width and cell size it takes over. When the
        // period names are off, c is 0 and the panel stays hidden.
        FPanelPeriodes->setGeometry(LCellules.left(), 1, LCellules.width(), c);
        FPanelPeriodes->Disposer(FPanelDomaine->LargeurRectangle());
    }
    FPanelMois->RecalculerLargeurRectangle();
    FEnDisposition = false;
}

void TSXSkinCustomDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    QWidget::resizeEvent(AEvenement);
    Disposer();
}

void TSXSkinCustomDomaine::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::EnabledChange) {
        // A disabled editor must not keep the ghost of an edit on its cells.
        if (!isEnabled())
            FPanelDomaine->CacherFantome();
        // FPanelValeur is left out because its own enabled state is set by SetValeurEditable.
        for (QWidget* LEnfant : {static_cast<QWidget*>(FPanelLibelle.get()), static_cast<QWidget*>(FEditLibelle.get()),
                                 static_cast<QWidget*>(FPanelEditionDomaine.get()),
                                 static_cast<QWidget*>(FPanelVerrouDomaine.get())})
            LEnfant->setEnabled(isEnabled());
        // The panels choose colours from the editor's enabled state, so the direct children are
        // repainted, including those whose own state did not change.
        for (QWidget* LEnfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            LEnfant->update();
    }
}

bool TSXSkinCustomDomaine::event(QEvent* AEvenement)
{
    // The skin is looked for when the editor first shows or paints.
    if (AEvenement->type() == QEvent::Show || AEvenement->type() == QEvent::Paint)
        FSXSkinnable.InitSiNecessaire();
    // The base class gets the event after the skin is in place, so the first paint already has its
    // colours.
    return QWidget::event(AEvenement);
}

void TSXSkinCustomDomaine::SurInitialiserSkin(TSXbsSkinData* ASkinData)
{
    // Without a skin the present colours stay.
    if (!ASkinData)
        return;
    const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
    FCouleurFondMois = LJeu.CouleurLight;
    FCouleurNonSelection = LJeu.CouleurMoyen2;
    // A picture the button already has is kept.
    if (FBoutonEditionDomaine->Strip().isNull())
        SetImageBoutonEdition(QStringLiteral("BtnPeriodeSkine"));
    FPanelMois->update();
    RepeindreCellules();
}

// ---- label

void TSXSkinCustomDomaine::SetLibelle(const QString& ALibelle)
{
    if (ALibelle == FLibelle)
        return;
    FLibelle = ALibelle;
    FPanelLibelle->SetCaption(ALibelle);
    FEditLibelle->setText(ALibelle);
    // Going from or to an empty label closes or opens the left column, which moves the cells.
    Disposer();
    RepeindreLibelle();
}

void TSXSkinCustomDomaine::SetLibelleEditable(bool A)
{
    if (A == FLibelleEditable)
        return;
    FLibelleEditable = A;
    // The panel stays visible beneath the box, since it also draws the total.
    FPanelLibelle->setVisible(true);
    FPanelLibelle->setEnabled(isEnabled());
    FEditLibelle->setVisible(A);
    FEditLibelle->setEnabled(A && isEnabled());
    RepeindreLibelle();
}

void TSXSkinCustomDomaine::SetLongueurLibelle(uint32_t ALongueur)
{
    FLongueurLibelle = ALongueur;
    // The limit is cut before the conversion to int, because a very large unsigned value would
    // turn negative. FLongueurLibelle keeps the value as given.
    FEditLibelle->setMaxLength(int(std::min<uint32_t>(ALongueur, 32767)));
}

void TSXSkinCustomDomaine::SetAfficherTotal(bool A)
{
    if (A == FAfficherTotal)
        return;
    FAfficherTotal = A;
    // The total shifts the edit box, and can open the left column by itself when there is no
    // label.
    Disposer();
    RepeindreLibelle();
}

void TSXSkinCustomDomaine::SetAlignment(TAlignementLibelleDomaine A)
{
    if (A == FAlignment)
        return;
    FAlignment = A;
    RepeindreLibelle();
}

void TSXSkinCustomDomaine::RepeindreLibelle()
{
    FPanelLibelle->update();
    FEditLibelle->update();
}

QFont TSXSkinCustomDomaine::FontLibelle() const
{
    return FPanelLibelle->font();
}

void TSXSkinCustomDomaine::SetFontLibelle(const QFont& APolice)
{
    // The panel and the box show the same text in turn, so they share the font.
    FPanelLibelle->setFont(APolice);
    FEditLibelle->setFont(APolice);
    RepeindreLibelle();
}

QFont TSXSkinCustomDomaine::FontValeur() const
{
    return FPanelValeur->font();
}

void TSXSkinCustomDomaine::SetFontValeur(const QFont& APolice)
{
    FPanelValeur->setFont(APolice);
    if (FEditionValeur)
        FPanelValeur->update();
}

QFont TSXSkinCustomDomaine::FontInfosMois() const
{
    return FPanelMois->font();
}

void TSXSkinCustomDomaine::SetFontInfosMois(const QFont& APolice)
{
    FPanelMois->setFont(APolice);
    // The height of the month strip comes from this font, so a new font moves the cells too.
    Disposer();
}

QFont TSXSkinCustomDomaine::FontInfosPeriodes() const
{
    return FPanelPeriodes->font();
}

void TSXSkinCustomDomaine::SetFontInfosPeriodes(const QFont& APolice)
{
    FPanelPeriodes->setFont(APolice);
    // The font height is the least height of the periods strip, hence a new layout.
    Disposer();
}

QFont TSXSkinCustomDomaine::FontNombres() const
{
    return FPanelDomaine->font();
}

void TSXSkinCustomDomaine::SetFontNombres(const QFont& APolice)
{
    FPanelDomaine->setFont(APolice);
    RepeindreCellules();
}

// ---- switches of the layout

void TSXSkinCustomDomaine::SetEditionDomaine(bool A)
{
    if (A == FEditionDomaine)
        return;
    // While the row is off, RepeindreCellules does nothing and the label panel leaves out the
    // total.
    FEditionDomaine = A;
    FPanelDomaine->setVisible(A);
    FPanelEditionDomaine->setVisible(A);
}

void TSXSkinCustomDomaine::SetEditionValeur(bool A)
{
    if (A == FEditionValeur)
        return;
    FEditionValeur = A;
    FPanelValeur->setVisible(A);
    // The box reserves at least 32 pixels on the left, so the cells move.
    Disposer();
}

void TSXSkinCustomDomaine::SetInfosMois(bool A)
{
    if (A == FInfosMois)
        return;
    FInfosMois = A;
    Disposer();
}

void TSXSkinCustomDomaine::SetInfosSemaines(bool A)
{
    if (A == FInfosSemaines)
        return;
    FInfosSemaines = A;
    Disposer();
}

void TSXSkinCustomDomaine::SetInfosPeriodes(bool A)
{
    if (A == FInfosPeriodes)
        return;
    FInfosPeriodes = A;
    Disposer();
}

void TSXSkinCustomDomaine::SetSeparateursMois(bool A)
{
    if (A == FSeparateursMois)
        return;
    // Has a visible effect only when the month names are off, since their strip takes precedence
    // in the layout.
    FSeparateursMois = A;
    Disposer();
}

void TSXSkinCustomDomaine::SetLeftDomaine(int32_t A)
{
    if (A == FLeftDomaine)
        return;
    // -1 goes back to one eighth of the width.
    FLeftDomaine = A;
    Disposer();
}

// ---- value box

void TSXSkinCustomDomaine::EcrireTexteValeur()
{
    // A negative value means that there is no number, and shows as "xxx".
    FPanelValeur->setText(FValeurDomaine < 0 ? QStringLiteral("xxx") : QString::number(FValeurDomaine));
}

void TSXSkinCustomDomaine::SetValeur(int32_t AValeur)
{
    if (AValeur == FValeurDomaine)
        return;
    // No limit is checked here: PanelValeurClick tests what is typed, and the setters of the
    // limits adjust the value in place.
    FValeurDomaine = AValeur;
    EcrireTexteValeur();
    if (FEditionValeur)
        FPanelValeur->update();
}

void TSXSkinCustomDomaine::SetValeurMinimale(int32_t AValeur)
{
    if (AValeur == FValeurMinimale)
        return;
    FValeurMinimale = AValeur;
    // A negative limit means none, and a value without number is left alone. Otherwise the value
    // is raised to the new minimum: 3 becomes 5 when the minimum becomes 5.
    if (AValeur >= 0 && FValeurDomaine >= 0 && FValeurDomaine < AValeur)
        SetValeur(AValeur);
    // The box is locked when both limits are set and leave no choice, as with 5 and 5. This
    // replaces what an earlier call to SetValeurEditable chose.
    SetValeurEditable(!(FValeurMinimale >= 0 && FValeurMaximale >= 0 && FValeurMinimale >= FValeurMaximale));
}

void TSXSkinCustomDomaine::SetValeurMaximale(int32_t AValeur)
{
    if (AValeur == FValeurMaximale)
        return;
    FValeurMaximale = AValeur;
    // Mirror of the minimum: a value of 8 drops to 5 when the maximum becomes 5.
    if (AValeur >= 0 && FValeurDomaine >= 0 && FValeurDomaine > AValeur)
        SetValeur(AValeur);
    SetValeurEditable(!(FValeurMinimale >= 0 && FValeurMaximale >= 0 && FValeurMinimale >= FValeurMaximale));
}

void TSXSkinCustomDomaine::SetValeurEditable(bool A)
{
    FValeurEditable = A;
    FPanelValeur->setEnabled(A);
}

// Opens the in-place input over the value box and applies its result. The owner hears of the click
// and of the coming change before the input opens.
void TSXSkinCustomDomaine::PanelValeurClick()
{
    if (OnClick)
        OnClick(*this);
    if (SurPreModificationDomaine)
        SurPreModificationDomaine(*this);
    int32_t LValeur = FValeurDomaine < 0 ? ValeurSaisieMax : FValeurDomaine;
    TypeToucheDeValidation LTouche = TypeToucheDeValidation::tvAucune;
    if (SaisirEntier(FPanelValeur.get(), FPanelValeur->rect(), false, 0, ValeurSaisieMax, true, false,
                     ValiderSurEntree, LTouche, LValeur, false, QString())) {
        // 999 is what a value without number starts at: validated untouched, it stays without.
        const bool LInchange = LValeur == FValeurDomaine || (LValeur == ValeurSaisieMax && FValeurDomaine < 0);
        if (!LInchange) {
            const bool LHors = (FValeurMinimale >= 0 && LValeur < FValeurMinimale) ||
                               (FValeurMaximale >= 0 && LValeur > FValeurMaximale);
            // A number outside the limits is not cut to fit: the old value stays and the owner is
            // told.
            if (LHors) {
                if (SurSaisieValeurHorsInterval)
                    SurSaisieValeurHorsInterval(*this);
            } else {
                FCaption = LValeur < 0 ? QStringLiteral("xxx") : QString::number(LValeur);
                SetValeur(LValeur);
            }
        }
    }
    // Called also when the input was given up, unchanged or out of range, so it pairs with the
    // call made before the input.
    if (SurPostModificationDomaine)
        SurPostModificationDomaine(*this);
}

// Handles the events of the value box and label box before they do. Returning true keeps an event
// from the box; breaking out of the switch lets the box treat it as usual.
bool TSXSkinCustomDomaine::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    const bool LBoite = AObjet == FPanelValeur.get();
    const bool LLibelle = AObjet == FEditLibelle.get();
    if (!LBoite && !LLibelle)
        return QWidget::eventFilter(AObjet, AEvenement);
    switch (AEvenement->type()) {
    case QEvent::MouseMove:
        // The text cursor only where the label can be typed.
        static_cast<QWidget*>(AObjet)->setCursor(FLibelleEditable ? Qt::IBeamCursor : Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonPress:
        if (LBoite) {
            // A press on the value box ends the input open elsewhere; its click opens its own.
            TerminerSaisieDynamique(false);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Counts as a click only with the left button and when released over the box, so dragging
        // off it cancels.
        if (LBoite && static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton &&
            FPanelValeur->rect().contains(static_cast<QMouseEvent*>(AEvenement)->position().toPoint())) {
            PanelValeurClick();
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (LLibelle) {
            // Leaving the box is what commits the label. The owner is called even if the text is
            // the same, since SetLibelle's own test does not stop this call.
            SetLibelle(FEditLibelle->text());
            if (SurModificationLibelle)
                SurModificationLibelle(*this);
        }
        break;
    case QEvent::KeyPress:
        if (LLibelle) {
            const int LTouche = static_cast<QKeyEvent*>(AEvenement)->key();
            if (LTouche == Qt::Key_Return || LTouche == Qt::Key_Enter) {
                // Enter moves on as Tab would, leaving the box.
                QApplication::postEvent(FEditLibelle.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
                // Enter itself is swallowed. The posted Tab, which Qt's queue owns and deletes,
                // moves the focus, and the resulting FocusOut commits the text.
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(AObjet, AEvenement);
}

// ---- popup panel and padlock

void TSXSkinCustomDomaine::SetImageBoutonEdition(const QString& ANom)
{
    FNomImageBoutonEdition = ANom;
    FBoutonEditionDomaine->SetGraphic(BandeBouton(ANom));
    FPanelEditionDomaine->update();
}

void TSXSkinCustomDomaine::SetLibelleEditionDomaine(const QString& ALibelle)
{
    if (ALibelle == FLibelleEditionDomaine)
        return;
    FLibelleEditionDomaine = ALibelle;
    FPanelEditionDomaine->update();
}

void TSXSkinCustomDomaine::SetMettreAJourLibelleDomaine(TProcDomaine AProc)
{
    FMettreAJourLibelleDomaine = std::move(AProc);
    // The presence of a handler decides whether the label is shown.
    FAfficherLibelleEditionDomaine = bool(FMettreAJourLibelleDomaine);
}

void TSXSkinCustomDomaine::SetProcRemplirPopUpPeriode(TProcDomaine AProc)
{
    FProcRemplirPopUpPeriode = std::move(AProc);
    // The popup panel has a place only while a handler is set, so setting or clearing it changes
    // the width of the cells.
    Disposer();
}

void TSXSkinCustomDomaine::SetFaireSurClickVerrou(TProcDomaine AProc)
{
    FFaireSurClickVerrou = std::move(AProc);
    // The padlock is shown or hidden by the layout according to this handler.
    Disposer();
}

void TSXSkinCustomDomaine::PanelEditionDomainePaint(QPainter& APeintre)
{
    TGraphicPanel& LPanel = *FPanelEditionDomaine;
    TSXFlatBoutonImage& LBouton = *FBoutonEditionDomaine;
    LBouton.move(0, (LPanel.height() - LBouton.height()) / 2);
    // With an empty mask there is no week to edit, so the button is disabled.
    LBouton.setEnabled(LPanel.isEnabled() && !FMaskDomaine.EstVide());
    if (!isEnabled())
        return;
    // Called at each paint of an enabled editor, just before the text is drawn, so the handler can
    // refresh it. If it calls SetLibelleEditionDomaine, that method's equality test keeps an
    // unchanged text from asking for one paint after another.
    if (FMettreAJourLibelleDomaine)
        FMettreAJourLibelleDomaine(*this);
    const int32_t LFond = CouleurDuWidget(LPanel);
    APeintre.fillRect(LPanel.rect(), QColorDeCouleur(LFond));
    APeintre.setPen(QColorDeCouleur(CouleurTexteSurFond(LFond)));
    APeintre.setFont(LPanel.font());
    const QRect LTexte(LBouton.width() + 5, 0, std::max(0, LPanel.width() - LBouton.width() - 5), LPanel.height());
    APeintre.drawText(LTexte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FLibelleEditionDomaine);
}

void TSXSkinCustomDomaine::BoutonEditionDomaineClick()
{
    if (OnClick)
        OnClick(*this);
    // The owner fills the menu just before it opens, so the entries match the present state. A
    // menu left empty does not open.
    if (FProcRemplirPopUpPeriode)
        FProcRemplirPopUpPeriode(*this);
    if (!FPopUpEditionDomaine->actions().isEmpty())
        FPopUpEditionDomaine->Popup(
            FBoutonEditionDomaine->mapToGlobal(QPoint(0, FBoutonEditionDomaine->height())));
}

void TSXSkinCustomDomaine::PanelVerrouDomainePaint(QPainter&)
{
    TGraphicPanel& LPanel = *FPanelVerrouDomaine;
    // Draws nothing itself: the paint is used to keep the button centred and in step with the
    // panel's enabled state.
    FBoutonVerrou->move(0, (LPanel.height() - FBoutonVerrou->height()) / 2);
    FBoutonVerrou->setEnabled(LPanel.isEnabled());
}

void TSXSkinCustomDomaine::BoutonVerrouClick()
{
    if (OnClick)
        OnClick(*this);
    if (FFaireSurClickVerrou)
        FFaireSurClickVerrou(*this);
}

// ---- label panel and week-number strip

void TSXSkinCustomDomaine::PanelLibellePaint(QPainter& APeintre)
{
    TGraphicPanel& LPanel = *FPanelLibelle;
    const int32_t LFond = CouleurDuWidget(LPanel);
    APeintre.fillRect(LPanel.rect(), QColorDeCouleur(LFond));
    APeintre.setFont(LPanel.font());
    // An enabled label takes a colour readable on its background; a disabled one takes the inert
    // colour.
    APeintre.setPen(QColorDeCouleur(isEnabled() ? CouleurTexteSurFond(LFond) : CouleurVersRGB(FCouleurInerte)));
    Qt::Alignment LAlignement = Qt::AlignHCenter;
    if (FAlignment == TAlignementLibelleDomaine::taLeftJustify)
        LAlignement = Qt::AlignLeft;
    else if (FAlignment == TAlignementLibelleDomaine::taRightJustify)
        LAlignement = Qt::AlignRight;
    // The text starts at 20, clear of the total's square, whether or not the total is shown.
    const QRect LTexte(20, 0, std::max(0, LPanel.width() - 20), LPanel.height());
    APeintre.drawText(LTexte, LAlignement | Qt::AlignVCenter | Qt::TextSingleLine, LPanel.Caption());
    if (!FAfficherTotal || !FEditionDomaine)
        return;
    // Leaves 15 percent free above and below: a height of 40 gives a margin of 6 and a square from
    // y 6 to 33, both included.
    const int32_t LMarge = LPanel.height() * 15 / 100;
    const QRect LCarre(QPoint(1, LMarge), QPoint(16, LPanel.height() - 1 - LMarge));
    const int32_t LCouleur = CouleurVersRGB(isEnabled() ? FCouleurSelection : FCouleurInerte);
    APeintre.fillRect(LCarre, QColorDeCouleur(LCouleur));
    // Counts the whole selection, including weeks outside the mask. With none, the square stays
    // without a number.
    const uint32_t LNombre = FDomaineSaisi.NombreSemaines();
    if (LNombre > 0) {
        APeintre.setFont(FPanelDomaine->font());
        APeintre.setPen(QColorDeCouleur(CouleurTexteSurFond(LCouleur)));
        APeintre.drawText(LCarre, Qt::AlignCenter, QString::number(LNombre));
    }
}

void TSXSkinCustomDomaine::PanelSemainesPaint(QPainter& APeintre)
{
    TGraphicPanel& LPanel = *FPanelSemaines;
    // One pixel is kept for the border, so 521 pixels and 52 weeks give cells of 10, with week 3
    // starting at x 21. A strip narrower than its weeks gives 0 and nothing is drawn.
    const int32_t L = (LPanel.width() - 1) / FNombreSemaines;
    if (L <= 0)
        return;
    const bool LNombres = FOptions & Ocd_Nombres;
    const QFontMetrics LMetriques(LPanel.font());
    APeintre.setFont(LPanel.font());
    APeintre.setPen(Qt::black);
    for (int32_t LSemaine = 1; LSemaine <= FNombreSemaines; ++LSemaine) {
        QRect LCellule((LSemaine - 1) * L + 1, 0, L, 20);
        if (LNombres)
            LCellule.adjust(0, 0, 1, 1);
        // The line marks the left edge of a cell; the first week needs none.
        if (LSemaine > 1)
            APeintre.drawLine(LCellule.left(), 3, LCellule.left(), LCellule.bottom());
        // A number too wide for its cell is cut to its last digit: a "36" that advances 8 pixels
        // needs 12 and shows as "6" in a cell of 10.
        const QString LTexte = CouperNombre(
            TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(LSemaine), FPremierJour, FSemainesCalendaires),
            FSur1Chiffre, LCellule.width(), LMetriques);
        APeintre.drawText(LCellule, Qt::AlignCenter, LTexte);
    }
}

} // namespace orv
