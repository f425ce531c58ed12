#include "display/controles/SXMainMenu.h"

#include "display/controles/internal/StyleSXMainMenu.h"

#include "controls/formes/SXArrondi.h"
#include "controls/menus/MenuUtilitaires.h"
#include "platform/rtl/Possede.h"

#include <QActionEvent>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

namespace orv {

namespace {

const char* const ProprieteImageIndexMenu = "orvImageIndex";

// Whether something of the program is connected to an item's triggered signal: an item with a
// handler is a command, one without (and without sub-menu) a title. The count is protected in
// QObject; a pointer to the member taken through a derived class reaches it without touching the
// item. Each drop-down holding an item connects to it once for its own use (not when the item
// was made by a menu bar): those are not handlers.
struct TRecepteursAction : QAction
{
    static bool AUnGestionnaire(const QAction& AAction)
    {
        const auto recepteurs = &TRecepteursAction::receivers;
        int connexionsMenus = 0;
        if (qobject_cast<const QMenuBar*>(AAction.parent()) == nullptr)
            for (QObject* objet : AAction.associatedObjects())
                if (qobject_cast<const QMenu*>(objet) != nullptr)
                    ++connexionsMenus;
        return (AAction.*recepteurs)(SIGNAL(triggered(bool))) > connexionsMenus;
    }
};

// The check mark of the menu's own picture list: black strokes on a transparent 16 x 16 square.
QIcon IconeCocheMenu()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 5)}));
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

// Every drop-down reached from a menu, at any depth.
void DeroulantsSousMenu(const QMenu& AMenu, QList<QMenu*>& AListe)
{
    for (QAction* action : AMenu.actions())
        if (QMenu* sousMenu = action->menu(); sousMenu != nullptr && !AListe.contains(sousMenu)) {
            AListe << sousMenu;
            DeroulantsSousMenu(*sousMenu, AListe);
        }
}

QList<QMenu*> DeroulantsBarre(const QMenuBar& ABarre)
{
    QList<QMenu*> liste;
    for (QAction* action : ABarre.actions())
        if (QMenu* menu = action->menu(); menu != nullptr && !liste.contains(menu)) {
            liste << menu;
            DeroulantsSousMenu(*menu, liste);
        }
    return liste;
}

// The caption of an item as written, shortcut text left out.
QString LegendeItem(const QAction& AAction)
{
    const QString texte = AAction.text();
    const qsizetype tab = texte.indexOf(u'\t');
    return tab < 0 ? texte : texte.left(tab);
}

} // namespace

TSXMainMenu::TSXMainMenu(QWidget* AParent)
    : QMenuBar(AParent), BarColor(QApplication::palette().color(QPalette::Button)),
      SelectedBorderColor(QApplication::palette().color(QPalette::Highlight)),
      SelectedColor(QApplication::palette().color(QPalette::Highlight)),
      FontMenuTitre(QStringLiteral("Arial"), 8, QFont::Bold),
      FStyle(FairePossede<TStyleSXMainMenu>(*this)), FImagesInternes({IconeCocheMenu()})
{
    setNativeMenuBar(false);
    setStyle(FStyle.get());
    // A window shows its menu only when it puts it in place.
    if (AParent != nullptr)
        hide();
}

TSXMainMenu::~TSXMainMenu()
{
    // Only what this menu switched off goes back on.
    if (FDansBoucle && FMenuAnimation)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    // The drop-downs may outlive the menu: they go back to the application's style first.
    for (QMenu* menu : DeroulantsBarre(*this))
        if (menu->style() == FStyle.get())
            menu->setStyle(nullptr);
    setStyle(nullptr);
}

const QList<QIcon>& TSXMainMenu::ListeImages() const
{
    return FImages != nullptr ? *FImages : FImagesInternes;
}

void TSXMainMenu::SetImageIndex(QAction& AAction, int AIndex)
{
    AAction.setProperty(ProprieteImageIndexMenu, AIndex);
}

int TSXMainMenu::ImageIndex(const QAction& AAction)
{
    bool ok = false;
    const int index = AAction.property(ProprieteImageIndexMenu).toInt(&ok);
    return ok ? index : -1;
}

bool TSXMainMenu::EstSeparateur(const QAction& AAction)
{
    return AAction.isSeparator() || AAction.text() == QLatin1String("-");
}

bool TSXMainMenu::EstHautNiveau(const QAction& AAction) const
{
    return actions().contains(const_cast<QAction*>(&AAction));
}

bool TSXMainMenu::EstTitre(const QAction& AAction) const
{
    return !EstHautNiveau(AAction) && !EstSeparateur(AAction) && AAction.menu() == nullptr &&
           !TRecepteursAction::AUnGestionnaire(AAction);
}

QFont TSXMainMenu::PoliceItem(const QAction& AAction) const
{
    if (EstTitre(AAction))
        return FontMenuTitre;
    QFont police;
    if (UseSystemFont)
        TMenuUtilitaires::Menu_GetSystemFont(police);
    else
        police = QFont(FontName, FontSize);
    for (QObject* objet : AAction.associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(objet); menu != nullptr && menu->defaultAction() == &AAction)
            police.setBold(true);
    return police;
}

QSize TSXMainMenu::MesureItem(const QAction& AAction) const
{
    const bool hautNiveau = EstHautNiveau(AAction);
    const QString legende = EstSeparateur(AAction) ? QStringLiteral("-") : LegendeItem(AAction);
    const QFontMetrics mesures(PoliceItem(AAction));
    int hauteur = SeparatorHeight;
    if (!EstSeparateur(AAction)) {
        hauteur = MenuItemHeight;
        // The first item of a menu is drawn 4 pixels lower, below the drop-down's top edge. The
        // first visible one: a hidden first item would leave the shift to the next one.
        QList<QAction*> freres;
        if (hautNiveau) {
            freres = actions();
        } else {
            for (QObject* objet : AAction.associatedObjects())
                if (const auto* menu = qobject_cast<const QMenu*>(objet)) {
                    freres = menu->actions();
                    break;
                }
        }
        for (const QAction* frere : freres)
            if (frere->isVisible()) {
                if (frere == &AAction)
                    hauteur += 4;
                break;
            }
    }
    if (hautNiveau)
        return QSize(mesures.horizontalAdvance(legende), hauteur);
    const QString raccourci = AAction.shortcut().toString(QKeySequence::NativeText);
    return QSize(mesures.horizontalAdvance(legende) + mesures.horizontalAdvance(raccourci) + BarWidth + 40, hauteur);
}

QIcon TSXMainMenu::ImageItem(const QAction& AAction, bool* ADepuisListe) const
{
    const QList<QIcon>& liste = ListeImages();
    const int index = ImageIndex(AAction);
    const bool depuisListe = index >= 0 && index < liste.size();
    if (ADepuisListe != nullptr)
        *ADepuisListe = depuisListe;
    return depuisListe ? liste.at(index) : AAction.icon();
}

int TSXMainMenu::LargeurBarre(const QAction& AAction) const
{
    if (EstHautNiveau(AAction))
        return 0;
    const QIcon image = ImageItem(AAction);
    if (image.isNull())
        return BarWidth;
    const QList<QSize> tailles = image.availableSizes();
    const int largeur = tailles.isEmpty() ? 16 : tailles.first().width();
    return largeur > BarWidth ? largeur + 2 : BarWidth;
}

QRegion TSXMainMenu::RegionDeroulant(const QSize& ATaille) const
{
    if (!FlatMenu || RayonCourbure <= 0)
        return {};
    return TSXCustomArrondi::CalculerRegion(QRect(QPoint(0, 0), ATaille), CoinsArrondisParDefaut, RayonCourbure);
}

void TSXMainMenu::StdNotifyEnterLoop(bool AEnterLoop)
{
    if (AEnterLoop) {
        FMenuAnimation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        if (FMenuAnimation)
            QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        return;
    }
    if (FMenuAnimation)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    // A second end without a start switches nothing on.
    FMenuAnimation = false;
}

void TSXMainMenu::MenuAdded()
{
    for (QAction* action : actions())
        if (QMenu* menu = action->menu())
            Installer(*menu);
}

void TSXMainMenu::Installer(QMenu& AMenu)
{
    if (AMenu.style() != FStyle.get())
        AMenu.setStyle(FStyle.get());
    AMenu.installEventFilter(this);
    connect(&AMenu, &QMenu::aboutToShow, this, &TSXMainMenu::SurOuvertureDeroulant, Qt::UniqueConnection);
    connect(&AMenu, &QMenu::aboutToHide, this, &TSXMainMenu::SurFermetureDeroulant, Qt::UniqueConnection);
    for (QAction* action : AMenu.actions())
        if (QMenu* sousMenu = action->menu(); sousMenu != nullptr && sousMenu != &AMenu)
            Installer(*sousMenu);
}

void TSXMainMenu::actionEvent(QActionEvent* AEvent)
{
    QMenuBar::actionEvent(AEvent);
    if (AEvent->type() == QEvent::ActionAdded || AEvent->type() == QEvent::ActionChanged)
        if (QMenu* menu = AEvent->action()->menu())
            Installer(*menu);
}

bool TSXMainMenu::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Resize)
        if (auto* menu = qobject_cast<QMenu*>(AObjet)) {
            const QRegion region = RegionDeroulant(menu->size());
            if (region.isEmpty())
                menu->clearMask();
            else
                menu->setMask(region);
        }
    return QMenuBar::eventFilter(AObjet, AEvent);
}

void TSXMainMenu::SurOuvertureDeroulant()
{
    // Items added to the drop-down since it was installed take the drawing before it opens.
    if (auto* menu = qobject_cast<QMenu*>(sender()))
        Installer(*menu);
    if (!FDansBoucle) {
        FDansBoucle = true;
        Notifier(true);
    }
}

void TSXMainMenu::SurFermetureDeroulant()
{
    // Moving from one drop-down to the next closes one before opening the other: the loop ends
    // only when no drop-down is open once the events in hand are handled.
    QTimer::singleShot(0, this, [this] { VerifierFinBoucle(); });
}

void TSXMainMenu::VerifierFinBoucle()
{
    if (FDansBoucle && !DeroulantOuvert()) {
        FDansBoucle = false;
        Notifier(false);
    }
}

bool TSXMainMenu::DeroulantOuvert() const
{
    for (const QMenu* menu : DeroulantsBarre(*this))
        if (menu->isVisible())
            return true;
    return false;
}

void TSXMainMenu::Notifier(bool AEnterLoop)
{
    if (NotifyEnterLoop)
        NotifyEnterLoop(AEnterLoop);
    else
        StdNotifyEnterLoop(AEnterLoop);
}

} // namespace orv
