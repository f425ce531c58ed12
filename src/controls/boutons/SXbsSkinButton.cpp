#include "controls/boutons/SXbsSkinButton.h"

#include "controls/boutons/ImageSkin.h"
#include "controls/images/SXDessinerObjet.h"
#include "controls/images/SXRetaillageObjet.h"
#include "controls/socle/Couleurs.h"

#include <QApplication>
#include <QBitmap>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KCadreEnfonce = 0x800000;  // navy
constexpr int32_t KFondEnfonce = 0xB59385;
constexpr int32_t KFondSurvole = 0xD2BDB6;

bool EstToucheEntree(int ATouche)
{
    return ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter;
}

// Every second pixel of the outline, clockwise from the top-left corner, beginning with the
// pixel after it.
void DessinerRectanglePointille(QImage& AImage, const QRect& ARect)
{
    if (ARect.width() < 2 || ARect.height() < 2)
        return;
    QList<QPoint> contour;
    for (int x = ARect.left(); x < ARect.right(); ++x)
        contour.append({x, ARect.top()});
    for (int y = ARect.top(); y < ARect.bottom(); ++y)
        contour.append({ARect.right(), y});
    for (int x = ARect.right(); x > ARect.left(); --x)
        contour.append({x, ARect.bottom()});
    for (int y = ARect.bottom(); y > ARect.top(); --y)
        contour.append({ARect.left(), y});
    for (qsizetype i = 1; i < contour.size(); i += 2)
        if (AImage.rect().contains(contour[i]))
            AImage.setPixel(contour[i], qRgb(255, 255, 255));
}

} // namespace

TSXbsSkinButton::TSXbsSkinButton(QWidget* AParent) : TControleSkinPack<QWidget>(QStringLiteral("button"), AParent)
{
    resize(75, 26);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* AMaintenant) { MettreAJourActif(AMaintenant); });
    SuivreFenetre();
}

TSXbsSkinButton::~TSXbsSkinButton()
{
    // No focus notification or key of the window reaches a button being destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    if (FFenetreSuivie)
        FFenetreSuivie->removeEventFilter(this);
}

void TSXbsSkinButton::SetUseSkinSize(bool AValeur)
{
    FUseSkinSize = AValeur;
    AdapterTailleAuSkin();
    AppliquerMasque();
    update();
}

void TSXbsSkinButton::ChangeSkinData()
{
    Enregistrement();
    AdapterTailleAuSkin();
    AppliquerMasque();
}

void TSXbsSkinButton::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // A size the skin does not allow is replaced at once; the mask follows that resize.
    if (!AdapterTailleAuSkin())
        AppliquerMasque();
}

bool TSXbsSkinButton::AdapterTailleAuSkin()
{
    const TEnregistrementSkin* e = Enregistrement();
    // Set aside, the skin's size leaves the button the size it is given, unless the skin's
    // pictures stretch every way anyway.
    if (!e || (!FUseSkinSize && e->ResizeMode != 1))
        return false;
    const QSize taille = TailleSelonSkin(*e, size());
    if (taille == size())
        return false;
    resize(taille);
    return true;
}

void TSXbsSkinButton::AppliquerMasque()
{
    const TEnregistrementSkin* e = Enregistrement();
    const QImage* source = e && FUseSkinSize && !e->Masque.isEmpty() ? SkinData()->ImageActive(e->Masque) : nullptr;
    if (!source) {
        clearMask();
        return;
    }
    // White in the mask picture lies outside the button.
    const QImage masque = ConstruireImageSkin(*source, source->rect(), *e, size());
    setMask(QBitmap::fromImage(masque.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
}

void TSXbsSkinButton::SetCanFocused(bool AValeur)
{
    FCanFocused = AValeur;
    setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void TSXbsSkinButton::SetDown(bool AValeur)
{
    if (FDown == AValeur)
        return;
    FDown = AValeur;
    update();
    if (FGroupIndex == 0 || !FDown || FAllowAllUp || !parentWidget())
        return;
    for (QObject* objet : parentWidget()->children()) {
        auto* autre = dynamic_cast<TSXbsSkinButton*>(objet);
        if (autre && autre != this && autre->FGroupIndex == FGroupIndex && autre->FDown)
            autre->SetDown(false);
    }
}

void TSXbsSkinButton::SetGroupIndex(int AValeur)
{
    FGroupIndex = AValeur;
    if (AValeur != 0)
        SetCanFocused(false);
}

void TSXbsSkinButton::SetCaption(const QString& ACaption)
{
    if (ACaption == FCaption)
        return;
    FCaption = ACaption;
    AjusterLargeur();
    // The underlined letter gives the focus to the button and clicks it.
    if (FIdRaccourci != 0)
        releaseShortcut(FIdRaccourci);
    const QKeySequence accelerateur = QKeySequence::mnemonic(FCaption);
    FIdRaccourci = accelerateur.isEmpty() ? 0 : grabShortcut(accelerateur);
    update();
}

void TSXbsSkinButton::SetAction(QAction* AAction)
{
    FAction = AAction;
    if (!FAction || !FGlyph.isNull() || FAction->icon().isNull())
        return;
    constexpr int taille = 16;
    QImage glyphe(taille, taille, QImage::Format_RGB32);
    glyphe.fill(QColor(255, 0, 255));
    {
        QPainter p(&glyphe);
        p.drawPixmap(0, 0, FAction->icon().pixmap(taille, taille));
    }
    SetGlyph(glyphe);
}

void TSXbsSkinButton::SetGlyph(const QImage& AGlyph)
{
    FGlyph = AGlyph.copy();
    update();
}

void TSXbsSkinButton::SetNumGlyphs(int AValeur)
{
    FNumGlyphs = std::clamp(AValeur, 1, 4);
    update();
}

void TSXbsSkinButton::SetMargin(int AValeur)
{
    if (AValeur < -1)
        return;
    FMargin = AValeur;
    update();
}

void TSXbsSkinButton::SetSpacing(int AValeur)
{
    FSpacing = AValeur;
    update();
}

void TSXbsSkinButton::SetLayout(TButtonLayout AValeur)
{
    FLayout = AValeur;
    update();
}

void TSXbsSkinButton::SetDefault(bool AValeur)
{
    FDefault = AValeur;
    if (FCanFocused)
        MettreAJourActif(QApplication::focusWidget());
}

void TSXbsSkinButton::SetCharteGraphique(bool AValeur)
{
    FCharteGraphique = AValeur;
    AjusterLargeur();
}

void TSXbsSkinButton::SetGroupeAlignement(TAlignementGroupe AValeur)
{
    FGroupeAlignement = AValeur;
    if (FGroupeAlignementIndex == -1)
        return;
    for (TSXbsSkinButton* membre : GroupeAlignementMembres())
        membre->FGroupeAlignement = AValeur;
}

void TSXbsSkinButton::SetGroupeAlignementIndex(int AValeur)
{
    FGroupeAlignementIndex = AValeur;
    if (AValeur != -1)
        RealignerGroupe();
}

int TSXbsSkinButton::LargeurDuBouton() const
{
    const int texte = TSXRetaillageObjet::LargeurTexteSelonPolice(font(), FCaption);
    return std::max(75, texte + (FCaption.size() <= 25 ? 30 : 60));
}

void TSXbsSkinButton::AjusterLargeur()
{
    if (!FCharteGraphique)
        return;
    const int largeur = LargeurDuBouton();
    if (largeur != width()) {
        if (FGroupeAlignement == TAlignementGroupe::taRightJustify)
            move(x() + width() - largeur, y());
        resize(largeur, height());
    }
    if (FGroupeAlignementIndex != -1)
        RealignerGroupe();
}

QList<TSXbsSkinButton*> TSXbsSkinButton::GroupeAlignementMembres() const
{
    QList<TSXbsSkinButton*> membres;
    if (!parentWidget() || FGroupeAlignementIndex == -1)
        return {const_cast<TSXbsSkinButton*>(this)};
    for (QObject* objet : parentWidget()->children()) {
        auto* bouton = dynamic_cast<TSXbsSkinButton*>(objet);
        if (bouton && bouton->FGroupeAlignementIndex == FGroupeAlignementIndex)
            membres.append(bouton);
    }
    return membres;
}

void TSXbsSkinButton::RealignerGroupe()
{
    QList<TSXbsSkinButton*> membres = GroupeAlignementMembres();
    // In order along the packed side: the right edges stay in their order when a button of a
    // right-packed group widens leftwards, the left edges when one of a left-packed group widens.
    const bool droite = FGroupeAlignement == TAlignementGroupe::taRightJustify;
    std::stable_sort(membres.begin(), membres.end(), [droite](const TSXbsSkinButton* a, const TSXbsSkinButton* b) {
        return droite ? a->geometry().right() < b->geometry().right() : a->x() < b->x();
    });
    const qsizetype moi = membres.indexOf(this);
    if (droite) {
        for (qsizetype i = membres.size() - 2; i >= 0; --i)
            if (i <= moi)
                membres[i]->move(membres[i + 1]->x() - membres[i]->width(), membres[i]->y());
    } else {
        for (qsizetype i = 1; i < membres.size(); ++i)
            if (i >= moi)
                membres[i]->move(membres[i - 1]->x() + membres[i - 1]->width(), membres[i]->y());
    }
}

void TSXbsSkinButton::ButtonClick()
{
    // A button that cannot take the focus never closes its dialog.
    auto* dialogue = FCanFocused ? qobject_cast<QDialog*>(window()) : nullptr;
    const int resultat = FModalResult;
    if (OnClick)
        OnClick();
    else if (FAction)
        FAction->trigger();
    if (dialogue && resultat != 0)
        dialogue->done(resultat);
}

void TSXbsSkinButton::LireEnregistrement(const TEnregistrementSkin& AEnregistrement)
{
    FontName = AEnregistrement.FontName;
    FontHeight = AEnregistrement.FontHeight;
    FontBold = AEnregistrement.FontBold;
    FontColor = AEnregistrement.FontColor;
    ActiveFontColor = AEnregistrement.ActiveFontColor;
    DownFontColor = AEnregistrement.DownFontColor;
    ActiveSkinRect = AEnregistrement.ActiveSkinRect.isEmpty() ? AEnregistrement.SkinRect : AEnregistrement.ActiveSkinRect;
    DownSkinRect = AEnregistrement.DownSkinRect.isEmpty() ? ActiveSkinRect : AEnregistrement.DownSkinRect;
    DisabledSkinRect = AEnregistrement.DisabledSkinRect;
    DisabledFontColor = SkinData() ? SkinData()->SkinJeuxCouleurs().CouleurMoyen1 : 0;
    QFont police = font();
    if (!FontName.isEmpty() && police.family() != FontName)
        police.setFamily(FontName);
    if (FontHeight > 0 && police.pixelSize() != FontHeight)
        police.setPixelSize(FontHeight);
    police.setBold(FontBold);
    if (police != font())
        setFont(police);
}

bool TSXbsSkinButton::AspectEnfonce() const
{
    return FDown && (FGroupIndex != 0 || FSourisDessus || (hasFocus() && FCanFocused && !FSourisEnfoncee));
}

int TSXbsSkinButton::IndexGlyphe(bool AEnfonce, bool AActif) const
{
    if (AEnfonce && AActif && FNumGlyphs > 2)
        return 3;
    if (AActif && FNumGlyphs > 3)
        return 4;
    if (!isEnabled() && FNumGlyphs > 1)
        return 2;
    return 1;
}

void TSXbsSkinButton::DessinerGlypheEtTexte(QPainter& APeintre, const QRect& AZone, int AIndexGlyphe, bool ADecale)
{
    const int gw = FGlyph.isNull() ? 0 : FGlyph.width() / FNumGlyphs;
    const int gh = FGlyph.isNull() ? 0 : FGlyph.height();
    const QFontMetrics m(APeintre.font());
    const int tw = m.horizontalAdvance(FCaption);
    const int th = m.height();
    const int cx = AZone.left() + AZone.width() / 2;
    const int cy = AZone.top() + AZone.height() / 2;
    int gx = cx - gw / 2, gy = cy - gh / 2, tx = cx - tw / 2, ty = cy - th / 2;
    if (FMargin == -1) {
        const int demiL = (gw + tw + FSpacing) / 2;
        const int demiH = (th + gh + FSpacing) / 2;
        switch (FLayout) {
        case TButtonLayout::blGlyphLeft: gx = cx - demiL, tx = cx + demiL - tw; break;
        case TButtonLayout::blGlyphRight: tx = cx - demiL, gx = cx + demiL - gw; break;
        case TButtonLayout::blGlyphTop: gy = cy - demiH, ty = cy + demiH - th; break;
        case TButtonLayout::blGlyphBottom: ty = cy - demiH, gy = cy + demiH - gh; break;
        }
    } else {
        switch (FLayout) {
        case TButtonLayout::blGlyphLeft: gx = AZone.left() + FMargin, tx = gx + gw + FSpacing; break;
        case TButtonLayout::blGlyphRight: gx = AZone.right() + 1 - gw - FMargin, tx = gx - FSpacing - tw; break;
        case TButtonLayout::blGlyphTop: gy = AZone.top() + FMargin, ty = gy + gh + FSpacing; break;
        case TButtonLayout::blGlyphBottom: gy = AZone.bottom() + 1 - gh - FMargin, ty = gy - FSpacing - th; break;
        }
    }
    const int decalage = ADecale ? 1 : 0;
    if (gw > 0) {
        // The glyph's bottom-left pixel stands for transparent.
        QImage glyphe = FGlyph.copy((AIndexGlyphe - 1) * gw, 0, gw, gh).convertToFormat(QImage::Format_ARGB32);
        const QRgb transparent = glyphe.pixel(0, gh - 1) & 0x00FFFFFFu;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                if ((glyphe.pixel(x, y) & 0x00FFFFFFu) == transparent)
                    glyphe.setPixel(x, y, 0);
        APeintre.drawImage(gx + decalage, gy + decalage, glyphe);
    }
    if (!FCaption.isEmpty())
        APeintre.drawText(QRect(tx + decalage, ty + decalage, tw + 2, th), Qt::AlignCenter | Qt::TextShowMnemonic, FCaption);
}

void TSXbsSkinButton::DessinerEtatSkin(QImage& AImage, const QRect& AEtat, bool AActif, bool ADown)
{
    const TEnregistrementSkin* e = Enregistrement();
    const QImage* source = ImageSkin();
    if (!e || !source)
        return;
    QRect zone;
    if (!FUseSkinSize && e->ResizeMode != 1) {
        TEnregistrementSkin bords = *e;
        bords.ResizeMode = e->ResizeMode == 0 ? 0 : 1;
        bords.LTPoint = e->ClientRect.topLeft();
        bords.RTPoint = QPoint(e->ClientRect.right() + 1, e->ClientRect.top());
        bords.LBPoint = QPoint(e->ClientRect.left(), e->ClientRect.bottom() + 1);
        AImage = ConstruireImageSkin(*source, AEtat, bords, size());
        zone = e->ClientRect.adjusted(0, 0, width() - AEtat.width(), height() - AEtat.height());
    } else {
        AImage = ConstruireImageSkin(*source, AEtat, *e, size());
        zone = e->ClientRect.adjusted(0, 0, width() - e->SkinRect.width(), height() - e->SkinRect.height());
    }
    if (AImage.isNull())
        return;
    QPainter p(&AImage);
    QFont police = font();
    if (GetUseSkinFont() && !FontName.isEmpty()) {
        police.setFamily(FontName);
        if (FontHeight > 0)
            police.setPixelSize(FontHeight);
        police.setBold(FontBold);
    }
    int32_t couleur = FontColor;
    if (!isEnabled()) {
        couleur = DisabledFontColor;
    } else if (AActif && ADown) {
        couleur = DownFontColor;
        police.setBold(true);
    } else if (AActif) {
        couleur = ActiveFontColor;
        police.setBold(true);
    }
    p.setFont(police);
    p.setPen(QColorDeCouleur(CouleurVersRGB(couleur)));
    DessinerGlypheEtTexte(p, zone, IndexGlyphe(ADown, AActif), AActif && ADown);
}

void TSXbsSkinButton::DessinerImageParDefaut(QPainter& APeintre)
{
    const QRect r = rect();
    const bool enfonce = AspectEnfonce();
    const bool survole = FSourisDessus || (hasFocus() && FCanFocused);
    QColor cadre = palette().color(QPalette::Dark);
    QColor fond = palette().color(QPalette::Button);
    if (enfonce) {
        cadre = QColorDeCouleur(KCadreEnfonce);
        fond = QColorDeCouleur(KFondEnfonce);
    } else if (survole) {
        cadre = QColorDeCouleur(KCadreEnfonce);
        fond = QColorDeCouleur(KFondSurvole);
    }
    APeintre.fillRect(r, fond);
    APeintre.setPen(cadre);
    APeintre.drawRect(r.adjusted(0, 0, -1, -1));
    APeintre.setFont(font());
    APeintre.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Dark));
    DessinerGlypheEtTexte(APeintre, r, IndexGlyphe(FDown, FSourisDessus), enfonce);
}

void TSXbsSkinButton::paintEvent(QPaintEvent*)
{
    const TEnregistrementSkin* e = Enregistrement();
    QPainter peintre(this);
    if (!e || !ImageSkin()) {
        DessinerImageParDefaut(peintre);
        return;
    }
    QImage compose(size(), QImage::Format_ARGB32_Premultiplied);
    compose.fill(Qt::transparent);
    {
        QPainter fond(&compose);
        TSXDessinerObjet::DoTrans(fond, *this, false);
    }
    const QRect client = e->ClientRect.adjusted(0, 0, width() - e->SkinRect.width(), height() - e->SkinRect.height());
    FRectFocus = client.adjusted(0, 0, -1, 0);
    QImage etat;
    if (isEnabled() || DisabledSkinRect.isEmpty()) {
        int marge = 1;
        if (AspectEnfonce()) {
            DessinerEtatSkin(etat, DownSkinRect, true, true);
            marge = 5;
        } else if (FSourisDessus) {
            DessinerEtatSkin(etat, ActiveSkinRect, true, false);
            marge = 3;
        } else {
            DessinerEtatSkin(etat, e->SkinRect, false, false);
        }
        // Grown, but kept inside the button's border.
        FRectFocus = FRectFocus.adjusted(-marge, -marge, marge, marge).intersected(rect().adjusted(2, 2, -2, -2));
    } else {
        DessinerEtatSkin(etat, DisabledSkinRect, false, false);
    }
    {
        QPainter p(&compose);
        p.drawImage(0, 0, AvecMagentaTransparent(etat));
    }
    if (hasFocus() && FCanFocused)
        DessinerRectanglePointille(compose, FRectFocus);
    peintre.drawImage(0, 0, compose);
}

void TSXbsSkinButton::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(AEvent);
        return;
    }
    // A click first gives the focus; a button whose focus another control of its window kept (an
    // entry refusing to be left) lets the click go. In a window not yet active (the press reaches
    // a dialog before the window manager activates it) the focus waits for the activation with
    // the button as the window's focus widget: the click stands.
    if (FCanFocused && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        if (!hasFocus() && (isActiveWindow() || window()->focusWidget() != this))
            return;
    }
    FSourisEnfoncee = true;
    if (!FDown) {
        FSourisDessus = true;
        if (FGroupIndex != 0) {
            SetDown(true);
            ButtonClick();
        } else {
            FDown = true;
            update();
        }
        FVerifierToutRelache = false;
    } else if (FGroupIndex != 0) {
        FVerifierToutRelache = true;
    }
}

void TSXbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    mousePressEvent(AEvent);
}

void TSXbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton || !FSourisEnfoncee) {
        QWidget::mouseReleaseEvent(AEvent);
        return;
    }
    FSourisEnfoncee = false;
    const bool dedans = rect().contains(AEvent->position().toPoint());
    if (FGroupIndex == 0) {
        FDown = false;
        update();
        if (dedans)
            ButtonClick();
    } else if (FDown && FAllowAllUp && FVerifierToutRelache && dedans) {
        SetDown(false);
        ButtonClick();
    }
}

void TSXbsSkinButton::enterEvent(QEnterEvent*)
{
    FSourisDessus = true;
    if (!(FGroupIndex != 0 && FDown))
        update();
}

void TSXbsSkinButton::leaveEvent(QEvent*)
{
    FSourisDessus = false;
    if (!(FGroupIndex != 0 && FDown))
        update();
}

void TSXbsSkinButton::keyPressEvent(QKeyEvent* AEvent)
{
    if (!FCanFocused) {
        QWidget::keyPressEvent(AEvent);
        return;
    }
    if (AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat()) {
        FDown = true;
        update();
    } else if (EstToucheEntree(AEvent->key())) {
        ButtonClick();
    } else {
        QWidget::keyPressEvent(AEvent);
    }
}

void TSXbsSkinButton::keyReleaseEvent(QKeyEvent* AEvent)
{
    if (FCanFocused && AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat() && FDown) {
        FDown = false;
        update();
        ButtonClick();
        return;
    }
    QWidget::keyReleaseEvent(AEvent);
}

void TSXbsSkinButton::focusInEvent(QFocusEvent* AEvent)
{
    QWidget::focusInEvent(AEvent);
    if (FCanFocused)
        update();
}

void TSXbsSkinButton::focusOutEvent(QFocusEvent* AEvent)
{
    QWidget::focusOutEvent(AEvent);
    if (FGroupIndex == 0 && FDown)
        FDown = false;
    if (FCanFocused)
        update();
}

void TSXbsSkinButton::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::EnabledChange) {
        FSourisDessus = false;
        update();
    } else if (AEvent->type() == QEvent::FontChange) {
        AjusterLargeur();
    }
    QWidget::changeEvent(AEvent);
}

bool TSXbsSkinButton::PeutPrendreLeFocus() const
{
    return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus;
}

bool TSXbsSkinButton::event(QEvent* AEvent)
{
    switch (AEvent->type()) {
    case QEvent::Shortcut:
        if (PeutPrendreLeFocus() && FCanFocused) {
            setFocus(Qt::ShortcutFocusReason);
            ButtonClick();
        }
        return true;
    // The window may change with an ancestor: it is final once the button is shown.
    case QEvent::ParentChange:
    case QEvent::Show: SuivreFenetre(); break;
    default: break;
    }
    return TControleSkinPack<QWidget>::event(AEvent);
}

void TSXbsSkinButton::SuivreFenetre()
{
    QWidget* fenetre = window();
    if (fenetre == FFenetreSuivie)
        return;
    if (FFenetreSuivie)
        FFenetreSuivie->removeEventFilter(this);
    FFenetreSuivie = fenetre != this ? fenetre : nullptr;
    if (FFenetreSuivie)
        FFenetreSuivie->installEventFilter(this);
}

bool TSXbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // The dialog keys that the focused control left to its window.
    if (AObjet == FFenetreSuivie && AEvent->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (EstToucheEntree(touche->key()) && FActif && isEnabled() && isVisible()) {
            ButtonClick();
            return true;
        }
        if (touche->key() == Qt::Key_Escape && FCancel && FCanFocused && !(touche->modifiers() & Qt::ShiftModifier)
            && PeutPrendreLeFocus()) {
            ButtonClick();
            return true;
        }
    }
    return TControleSkinPack<QWidget>::eventFilter(AObjet, AEvent);
}

void TSXbsSkinButton::MettreAJourActif(QWidget* AFocus)
{
    const bool actif = dynamic_cast<TSXbsSkinButton*>(AFocus) ? AFocus == this : FDefault;
    if (actif != FActif) {
        FActif = actif;
        update();
    }
}

} // namespace orv
