/*
 * Builds the two main menu bars and the reopening popup from the item table, then keeps their
 * captions, pictures and availability up to date. FormCreate drives the construction, and the
 * later steps find items by name in the hashes that ConstruireMenus fills. A click goes from the
 * action through Lier to Executer, which calls the handler stored under the command's number.
 * Handlers arrive through DefinirGestionnaire, so an item can exist before its work is bound. The
 * idle scheduler runs the menu-state pass, and a change of language rewrites the captions. The
 * destructor withdraws the form from the longer-lived objects that call it.
 */
#include "display/menus/EcrMenus.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/MenuUtilitaires.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/CacheImages.h"
#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/controles/SXMainMenu.h"
#include "display/menus/ElementsTexteVirgules.h"
#include "display/menus/OrdonnanceurInactivite.h"
#include "display/menus/Messages.h"
#include "display/menus/SXReouvertureBases.h"
#include "display/menus/TableItemsMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/MenuSarvex.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/CmdLine.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <QVariant>

#include <array>
#include <utility>

namespace orv {

namespace {

// Both main menus' look; colours as the class library numbers them (blue, green, red bytes).
struct TApparenceMenusPrincipaux
{
    int HauteurItem = 17;
    int HauteurSeparateur = 10;
    int LargeurBarre = 18;
    uint32_t Fond = 15527148;
    uint32_t Selection = 8487297;
    uint32_t FinDegrade = 13355979;
    uint32_t FondPopupReouvrir = 14869218;
    int RayonCourbure = 8;
    int TaillePolice = 9;
    int HauteurPoliceTitre = 11;
};

// The lowest byte is red, unlike in the usual RRGGBB notation: 255 gives pure red. Fond, 15527148
// or 0xECECEC, gives 236 for the three parts.
QColor CouleurBibliotheque(uint32_t ACouleur)
{
    return QColor(int(ACouleur & 0xFF), int((ACouleur >> 8) & 0xFF), int((ACouleur >> 16) & 0xFF));
}

QFont PoliceTitreMenus(const TApparenceMenusPrincipaux& A)
{
    QFont titre(QStringLiteral("Arial"));
    titre.setBold(true);
    // Set in pixels, not points, so the title keeps its 11 pixels inside items 17 high at any
    // screen resolution.
    titre.setPixelSize(A.HauteurPoliceTitre);
    return titre;
}

// The strip, the border and the checked mark take the background's colour and so do not stand out
// from it. EndGradientColor counts for the style only when the menu's Degrade is on, which is not
// set here.
void HabillerMenuPrincipal(TSXMainMenu& AMenu, const TApparenceMenusPrincipaux& A = {})
{
    const QColor fond = CouleurBibliotheque(A.Fond);
    const QColor selection = CouleurBibliotheque(A.Selection);
    AMenu.MenuItemHeight = A.HauteurItem;
    AMenu.SeparatorHeight = A.HauteurSeparateur;
    AMenu.BarWidth = A.LargeurBarre;
    AMenu.BarColor = fond;
    AMenu.Color = fond;
    AMenu.SeparatorColor = selection;
    AMenu.SelectedBorderColor = selection;
    AMenu.SelectedColor = selection;
    AMenu.SelectedFontColor = QColor(0xFF, 0xFF, 0xFF);
    AMenu.FontColor = QColor(0, 0, 0);
    AMenu.BorderColor = fond;
    AMenu.CheckedColor = fond;
    AMenu.FlatMenu = true;
    AMenu.FontName = QStringLiteral("Arial");
    AMenu.FontSize = A.TaillePolice;
    AMenu.UseSystemFont = true;
    AMenu.RayonCourbure = A.RayonCourbure;
    AMenu.EndGradientColor = CouleurBibliotheque(A.FinDegrade);
    AMenu.FontMenuTitre = PoliceTitreMenus(A);
}

// Sets the look of the main menus again on another component, so a change to their common values
// has to be made in both routines. It differs by its background, its lack of animation and its
// positioning.
void HabillerPopupReouvrir(TSXPopupMenu& AMenu, const TApparenceMenusPrincipaux& A = {})
{
    const QColor fond = CouleurBibliotheque(A.FondPopupReouvrir);
    const QColor selection = CouleurBibliotheque(A.Selection);
    AMenu.MenuItemHeight = A.HauteurItem;
    AMenu.SeparatorHeight = A.HauteurSeparateur;
    AMenu.BarWidth = A.LargeurBarre;
    AMenu.BarColor = fond;
    AMenu.Color = fond;
    AMenu.CheckedColor = fond;
    AMenu.SeparatorColor = selection;
    AMenu.SelectedBorderColor = selection;
    AMenu.SelectedColor = selection;
    AMenu.SelectedFontColor = QColor(0xFF, 0xFF, 0xFF);
    AMenu.FontColor = QColor(0, 0, 0);
    AMenu.FlatMenu = true;
    AMenu.FontName = QStringLiteral("Arial");
    AMenu.FontSize = A.TaillePolice;
    AMenu.UseSystemFont = true;
    AMenu.RayonCourbure = A.RayonCourbure;
    AMenu.EndGradientColor = CouleurBibliotheque(A.FinDegrade);
    AMenu.FontMenuTitre = PoliceTitreMenus(A);
    AMenu.SetMenuAnimation(TMenuAnimationKind::maNone);
    AMenu.PositionnementLikeBarMenu = false;
}

// The pictures of the base menu, by position.
const char* const KImagesCommandes[] = {
    "EtatNonPlace", "VerrouRouge", "EtatPlace", "EtatNonPlacable", "Oeil", "OeilBarre", "VerrouVert",
    "PetiteMain", "Etudiant", "EtatVide", "CocheCroixRouge", "Publiable", "SexeVenus", "SexeMars",
    "EtatPlaceInactif", "EtatNonPlaceInactif", "EtatNonPlacableInactif", "EtatPlaceDeverrouillageRouge",
    "EtatPlaceDeverrouillageVert", "OeilBarrePourMenuInactif", "OeilPourMenuInactif",
};

struct TImageItem
{
    // Image is a position in KImagesCommandes: 17 for CmdDeverrouiller is
    // EtatPlaceDeverrouillageRouge. New pictures go at the end of that table, or the numbers here
    // shift.
    const char16_t* Item;
    int Image;
};

const TImageItem KImagesItems[] = {
    {u"CmdDepositionner", 0}, {u"CmdDepositionnerResPlanning", 0}, {u"CmdRendrePlacable", 0},
    {u"CmdVerrouiller", 1}, {u"CmdVerrouillerResPlanning", 1}, {u"CmdDeverrouiller", 17},
    {u"CmdDeverrouillerResPlanning", 17}, {u"CmdRendreNonPlacable", 3}, {u"EditerSepReduction", 4},
    {u"CmdRendreVisible", 4}, {u"CmdRendreTousElementsVisible", 4}, {u"CmdReduireContenuListes", 4},
    {u"CmdRendreNonVisible", 5}, {u"CmdNePasPrendreEnCompteEleves", 7}, {u"CmdPrendreEnCompteEleves", 8},
    {u"CmdModifierHDcomptabiliser", 10}, {u"CmdModifierHDNePas", 9}, {u"CmdModifierPublicationNon", 9},
    {u"CmdModifierPublicationOui", 11}, {u"CmdModifierSexeF", 12}, {u"CmdModifierSexeM", 13},
};

// The placement properties: one or two pictures side by side.
struct TImagePlacement
{
    const char16_t* Item;
    const char* Premiere;
    // Null when the item shows a single picture.
    const char* Seconde;
};

const TImagePlacement KImagesPlacement[] = {
    {u"CmdRendreCoursFixes", "CoursFixe", nullptr},
    {u"CmdRendreCoursFixesMobiles", "CoursFixe", "CoursMobile"},
    {u"CmdRendreCoursVariables", "CoursVariable", nullptr},
    {u"CmdRendreCoursVariablesMobiles", "CoursVariable", "CoursMobile"},
    {u"CmdRendreCoursVariablesCumulables", "CoursVariable", "CoursCumulable"},
};

// The handlers the main window's quick buttons and the form's own parts call, besides those
// of the items.
const TypeCommandeMenu KCommandesHorsItems[] = {
    TypeCommandeMenu::RechargerBaseNumeroClick, TypeCommandeMenu::MailBtnClick,
    TypeCommandeMenu::BtnCourrierClick,         TypeCommandeMenu::BtnEtiquetteClick,
    TypeCommandeMenu::BtnSMSClick,              TypeCommandeMenu::TimerExceptionTimer,
    TypeCommandeMenu::MenuAfficherClick,        TypeCommandeMenu::CmdActualiserAffichageClick,
};

// The items whose caption the captions routine empties.
const char16_t* const KCaptionsVides[] = {
    u"CmdTransformerCours", u"CmdExtraireCoursPartages", u"CmdTrouverUneSolution", u"CmdChercherDepositionner1",
    u"CmdChercherDepositionner2", u"CmdChercherDepositionner3", u"CmdOptimiserOzM", u"CmdLancerMultiCalcul",
    u"CmdResultats",
};

// Holds the dotted identifiers of a display, written by RemplirMenuAfficher and read back by
// MenuAfficherClick.
const char* const ProprieteAdresseAffichage = "AdresseAffichage";
// These two properties work as a pair in CentrerTitresMenu: the title's own text, and the padded
// text made from it.
const char* const ProprieteTitreNonCentre = "TitreNonCentre";
const char* const ProprieteTitreCentre = "TitreCentre";

QString TexteSansMnemonique(QString ATexte)
{
    // A doubled ampersand stands for a real one and is put aside first, or the removal would lose
    // it: "Cours && &Salles" becomes "Cours & Salles".
    ATexte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    ATexte.remove(QLatin1Char('&'));
    ATexte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return ATexte;
}

// Whether an item of a drop-down is a title as the menu component draws it (nothing connected
// to its click, no sub-menu, not a separator), and shown.
bool ItemTitre(const TSXMainMenu& ABarre, const QAction& AItem)
{
    return AItem.isVisible() && AItem.text() != QStringLiteral("-") && ABarre.EstTitre(AItem);
}

// Told when the interface language changes; the form is told once the dictionary switched.
class TNotifiableLangueMenus : public TObjetInterfacable, public virtual INotifiableChangementDeLangue
{
public:
    ORV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
    explicit TNotifiableLangueMenus(std::function<void()> AApresChangement)
        : FApresChangement(std::move(AApresChangement))
    {
    }
    // The menus never hold up a change of language.
    bool ChangementDeLanguePossible(HMODULE) override { return true; }
    void EffectuerChangementDeLangue(HMODULE) override
    {
        if (FApresChangement)
            FApresChangement();
    }
    // The object is shared, so another holder may keep it after the form is gone; emptying the
    // callback makes a late notice harmless to the form.
    void Oublier() { FApresChangement = {}; }

private:
    std::function<void()> FApresChangement;
};

} // namespace

struct TFicheMenus::TDonnees
{
    // Keyed by the item's name in the table. A sub-menu is here through its action and in
    // SousMenus through its QMenu, under the same name.
    QHash<QString, QAction*> Items;
    QHash<QString, QMenu*> SousMenus;
    // Indexed by the command's number; an empty entry is a command not bound.
    std::array<TGestionnaire, NombreCommandesMenus> Gestionnaires;
    // The commands that an item or a part of the form can run, without duplicates, in the order
    // they were met.
    QList<TypeCommandeMenu> Appelees;
    // Commands whose handler was replaced by another, each listed once.
    QList<TypeCommandeMenu> Redefinies;
    // The form's own handlers, which a library may take over once without counting as a rebind.
    std::array<bool, NombreCommandesMenus> Propres{};
    // One list of entries for each menu that shows the recent bases; ReconstruireMenusReouvrir
    // pairs them.
    TItemsBasesRecentes ListeCharge;
    TItemsBasesRecentes ListeDebut;
    TItemsBasesRecentes ListePopup;
    Possede<QShortcut> RaccourciF5;
    IPtr<TNotifiableLangueMenus> Langue;
};

// Fills the empty entries of the context before FormCreate, which calls several of them without a
// test.
TFicheMenus::TFicheMenus(TContexteFicheMenus AContexte)
    : FContexte(std::move(AContexte)), FMenuCharge(FairePossede<TSXMainMenu>()),
      FMenuDebut(FairePossede<TSXMainMenu>()), FPopupReouvrir(FairePossede<TSXPopupMenu>()),
      FTimerException(FairePossede<QTimer>()), FInactivite(FairePossede<TOrdonnanceurInactivite>()),
      FDonnees(FairePossede<TDonnees>())
{
    setObjectName(QStringLiteral("FicheMenus"));
    TContexteFicheMenus& c = FContexte;
    if (!c.ValeurParametre)
        c.ValeurParametre = [](const QString& AOption, QString& AValeur) { return TCmdLine::ValeurParam(AOption, AValeur); };
    // Stays null when no application is registered; the command-line tests are then not hooked to
    // anything.
    if (!c.EvenementRun)
        if (TApplicationSarvex* application = ApplicationSarvexEnregistree())
            c.EvenementRun = &application->OnRun();
    if (!c.Moteur)
        c.Moteur = [] { return DonnerMoteurAffichage(); };
    if (!c.MoteurParametre)
        c.MoteurParametre = [] { return DonnerMoteurAffichageParametre(); };
    if (!c.MoteurPreference)
        c.MoteurPreference = [] { return DonnerMoteurAffichageParametresPref(); };
    // Copies Moteur as it is now, so this must come after Moteur has received its default; placed
    // earlier, it would keep an empty function. The engine itself is asked for at each refresh and
    // may be null, in which case nothing happens.
    if (!c.ActualiserAffichage)
        c.ActualiserAffichage = [moteur = c.Moteur] {
            const IPtr<IMoteurAffichage> m = moteur();
            if (TSXCompositionAffichage* composition = m ? m->GetCompositionAffichage() : nullptr)
                composition->ActualiserAffichageCourant(true, true);
        };
    if (!c.MenuSarvexVisible)
        c.MenuSarvexVisible = [] { return TMenuSarvex::EstVisible(); };
    if (!c.TerminerSaisie)
        c.TerminerSaisie = [] { return TerminerSaisieDynamique(false); };
    if (!c.MenuContextuel)
        c.MenuContextuel = MenuContextuelGeneral();
    // Must exist before FormCreate, which sets its callbacks and fills the recent-bases menus
    // through it.
    FReouverture = FairePossede<TReouvertureBases>(c.BasesRecentes);
    FormCreate();
}

TFicheMenus::~TFicheMenus()
{
    // The context menus outlive the form: they stop asking it for their general items.
    if (FContexte.MenuContextuel)
        FContexte.MenuContextuel->SetOnRemplirListeItemsMenuGeneral({});
    // The callback is emptied before the listener is withdrawn, so no notice can reach the form in
    // between.
    if (FDonnees->Langue) {
        FDonnees->Langue->Oublier();
        TChangementDeLangue::DesenregistrerNotifiable(FDonnees->Langue.get());
    }
    // Takes back the same delegate that FormCreate added; left in place, the event would call a
    // destroyed form.
    if (FContexte.EvenementRun)
        FContexte.EvenementRun->Remove(TNotifyEvent::De<&TFicheMenus::LancerTestsLigneDeCommande>(this));
    // The idle procedure captures this form, so it is stopped before the members go.
    FInactivite->Arreter();
}

// The single path from an item to its command. The connections have the form as their context and
// end with it. The handler is looked up at the click, so binding it later, or changing it, needs
// no new connection.
void TFicheMenus::Lier(QAction* AItem, TypeCommandeMenu ACommande)
{
    AItem->setProperty(ProprieteCommandeItem, QVariant::fromValue(ACommande));
    if (!FDonnees->Appelees.contains(ACommande))
        FDonnees->Appelees << ACommande;
    // Opening a sub-menu does not trigger its action, so its opening signal is used. The sub-menu
    // must therefore exist before the item is bound.
    if (QMenu* sousMenu = AItem->menu()) {
        // A menu of the bar is "clicked" as it opens.
        connect(sousMenu, &QMenu::aboutToShow, this, [this, AItem, ACommande] { Executer(ACommande, AItem); });
        return;
    }
    connect(AItem, &QAction::triggered, this, [this, AItem, ACommande] { Executer(ACommande, AItem); });
}

// Reads the table as a tree written in depth-first order: Niveau gives the depth and the row order
// gives the parents. A row below level 0 needs a row of the level above it earlier in the same
// menu.
void TFicheMenus::ConstruireMenus()
{
    const std::span<const TDescriptionItemMenu> items = ItemsMenus();
    for (size_t i = 0; i < items.size(); ++i) {
        const TDescriptionItemMenu& d = items[i];
        TSXMainMenu* barre = d.Menu == 0 ? FMenuCharge.get() : FMenuDebut.get();
        const QString nom = QString::fromUtf16(d.Nom);
        const QString libelle = QString::fromUtf16(d.Libelle);
        // The parent: the last item of the level above in the same menu.
        QMenu* parent = nullptr;
        // With the levels 0, 1, 2, 2, 1, the last row walks back past both 2s and the 1 and stops
        // at the 0. Level 0 has no parent and goes straight on the bar.
        if (d.Niveau > 0)
            for (size_t j = i; j-- > 0;)
                if (items[j].Menu == d.Menu && items[j].Niveau == d.Niveau - 1) {
                    parent = FDonnees->SousMenus.value(QString::fromUtf16(items[j].Nom));
                    break;
                }
        // The next row alone decides: if it is deeper and in the same menu, this item must be
        // created as a sub-menu.
        const bool aDesEnfants = i + 1 < items.size() && items[i + 1].Menu == d.Menu && items[i + 1].Niveau > d.Niveau;
        // The recent-bases lists are filled at run time.
        const bool sousMenu = d.Niveau == 0 || aDesEnfants || nom == QStringLiteral("RechargerBase") ||
                              nom == QStringLiteral("RechargerBaseDebut");
        QAction* item = nullptr;
        if (sousMenu) {
            QMenu* menu = parent ? parent->addMenu(libelle) : barre->addMenu(libelle);
            menu->setObjectName(nom);
            FDonnees->SousMenus.insert(nom, menu);
            // From here on the sub-menu is handled through its action, so the shortcut, visibility
            // and state below apply to it as to a plain item.
            item = menu->menuAction();
        } else if (d.Separateur) {
            item = parent->addSeparator();
        } else {
            item = parent->addAction(libelle);
        }
        item->setObjectName(nom);
        FDonnees->Items.insert(nom, item);
        // The table writes its keys in Qt's portable form, such as "Ctrl+S", which does not vary
        // with the system or the language.
        if (d.Raccourci[0] != 0)
            item->setShortcut(QKeySequence(QString::fromUtf16(d.Raccourci), QKeySequence::PortableText));
        item->setProperty(ProprieteTagItem, d.Tag);
        if (d.GroupeRadio != 0)
            item->setProperty("GroupeRadio", int(d.GroupeRadio));
        if (d.AutoCheck)
            item->setCheckable(true);
        item->setVisible(!d.Cache);
        item->setEnabled(!d.Inactif);
        // An item without a command stays unconnected, a state that counts when the menu component
        // decides what is a title.
        if (d.Commande != TypeCommandeMenu::Aucune)
            Lier(item, d.Commande);
    }
    FMenuCharge->setObjectName(QStringLiteral("MenuCharge"));
    FMenuDebut->setObjectName(QStringLiteral("MenuDebut"));
    FPopupReouvrir->setObjectName(QStringLiteral("PopupReouvrir"));
    // Counted as called although no item carries them, so CommandesNonLiees reports them too when
    // nobody binds them.
    for (const TypeCommandeMenu c : KCommandesHorsItems)
        if (!FDonnees->Appelees.contains(c))
            FDonnees->Appelees << c;
}

void TFicheMenus::ConstruireImages()
{
    const QImage& reference = DonnerImageDepuisCache(QString::fromLatin1(KImagesCommandes[0]));
    // The first picture sets the size of the whole list, or 16 by 16 if it is missing; the others
    // are scaled to it.
    const QSize taille = reference.isNull() ? QSize(16, 16) : reference.size();
    FListeImagesCommandes.clear();
    for (const char* nom : KImagesCommandes) {
        const QImage& image = DonnerImageDepuisCache(QString::fromLatin1(nom));
        // A picture the resources lack keeps its place, so the numbers stay right.
        FListeImagesCommandes << (image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image.scaled(taille))));
    }
    // Only the base menu receives these pictures. The images are listed before the items get their
    // numbers.
    FMenuCharge->SetImages(&FListeImagesCommandes);
    for (const TImageItem& i : KImagesItems)
        if (QAction* item = Item(i.Item))
            TSXMainMenu::SetImageIndex(*item, i.Image);

    const QImage& fixe = DonnerImageDepuisCache(QStringLiteral("CoursFixe"));
    const QSize une = fixe.isNull() ? QSize(16, 16) : fixe.size();
    FImagesProprietesPlacement.clear();
    for (const TImagePlacement& p : KImagesPlacement) {
        // The picture is always two places wide, 32 by 16 for pictures of 16, so items with one
        // picture line up with those that have two.
        QPixmap double_(une.width() * 2, une.height());
        // A new pixmap has undefined content, so it must be filled before it is drawn on.
        double_.fill(Qt::transparent);
        QPainter peintre(&double_);
        const QImage& premiere = DonnerImageDepuisCache(QString::fromLatin1(p.Premiere));
        if (!premiere.isNull())
            peintre.drawImage(0, 0, premiere);
        // The second picture starts where the first ends, or at the place's normal width if the
        // first is missing.
        if (p.Seconde)
            if (const QImage& seconde = DonnerImageDepuisCache(QString::fromLatin1(p.Seconde)); !seconde.isNull())
                peintre.drawImage(premiere.isNull() ? une.width() : premiere.width(), 0, seconde);
        // The painter must release the pixmap before an icon is made from it.
        peintre.end();
        FImagesProprietesPlacement << QIcon(double_);
        // The sub-menu's own pictures: each item shows its own icon.
        if (QAction* item = Item(p.Item))
            item->setIcon(FImagesProprietesPlacement.last());
    }
}

// The order matters: the menus come first because the other steps look items up by name, the
// captions come after the items, and the idle scheduler starts once its procedure is set. Lookups
// test for null, so an item absent from the table is skipped.
void TFicheMenus::FormCreate()
{
    ConstruireMenus();
    HabillerMenuPrincipal(*FMenuCharge);
    HabillerMenuPrincipal(*FMenuDebut);
    HabillerPopupReouvrir(*FPopupReouvrir);
    // The interval is 5000 milliseconds; the timer is set up here but not started.
    FTimerException->setInterval(5000);
    connect(FTimerException.get(), &QTimer::timeout, this, [this] { Executer(TypeCommandeMenu::TimerExceptionTimer); });
    // The F5 item of the menu of displays stays hidden; its key is caught for it here.
    FDonnees->RaccourciF5 = FairePossede<QShortcut>(QKeySequence(Qt::Key_F5), FMenuCharge.get());
    FDonnees->RaccourciF5->setContext(Qt::WindowShortcut);
    // The F5 item exists only between ConstruireMenuAfficher and ViderMenuAfficher; outside that
    // time the key does nothing.
    connect(FDonnees->RaccourciF5.get(), &QShortcut::activated, this, [this] {
        if (QAction* f5 = Item(u"F5"))
            f5->trigger();
    });
    // The form's own handlers: defaults that a library may take over without counting as a rebind.
    DefinirGestionnaire(TypeCommandeMenu::SortieEditionListe, [this](QAction* A) { SortieEditionListe(A); });
    DefinirGestionnaire(TypeCommandeMenu::MenuAfficherClick, [this](QAction* A) { MenuAfficherClick(A); });
    DefinirGestionnaire(TypeCommandeMenu::CmdActualiserAffichageClick, [this](QAction* A) { CmdActualiserAffichageClick(A); });
    // Marked after the bindings because DefinirGestionnaire clears the mark of the command it
    // binds.
    for (const TypeCommandeMenu c : {TypeCommandeMenu::SortieEditionListe, TypeCommandeMenu::MenuAfficherClick,
                                     TypeCommandeMenu::CmdActualiserAffichageClick})
        FDonnees->Propres[size_t(c)] = true;

    // 1. The copy and paste keys go to the edit fields.
    LibererLesRaccourcisCopierColler();
    // 2. The main window takes MenuDebut through MenuPrincipal(false) while no base is loaded.
    // 3. The general items of the lists' context menus.
    if (FContexte.MenuContextuel)
        FContexte.MenuContextuel->SetOnRemplirListeItemsMenuGeneral([this](Possede<TListeMenuContextuelItem>& AListe) {
            // The form's member is read at each request, so it may be set after creation; while it
            // is empty the list gets nothing from here.
            if (RemplirListeItemsMenuGeneral)
                RemplirListeItemsMenuGeneral(AListe);
        });
    // 4. The command-line tests, once the loop runs.
    if (FContexte.EvenementRun)
        FContexte.EvenementRun->Add(TNotifyEvent::De<&TFicheMenus::LancerTestsLigneDeCommande>(this));
    // 5. No course context before the menu state says so.
    ContexteCours = false;
    // 6. The pictures.
    ConstruireImages();
    // 7. The captions in the interface language.
    MettreAJourCaptionsMenus();
    // 8. Items hidden in the table that the base menu always offers.
    for (const char16_t* n : {u"CmdAffecterCivilite", u"CmdModifierPublication", u"CmdModifierPublicationOui",
                              u"CmdModifierPublicationNon"})
        if (QAction* item = Item(n))
            item->setVisible(true);
    // 9. The recent bases.
    FReouverture->OnClickItemNumerote = [this](QAction* AItem) { Executer(TypeCommandeMenu::RechargerBaseNumeroClick, AItem); };
    // When the reopening object asks for it, the menus are built again; the call below does the
    // first build.
    FReouverture->OnReconstruire = [this] { ReconstruireMenusReouvrir(); };
    ReconstruireMenusReouvrir();
    // 10. No shortcut creation on this system.
    if (QAction* item = Item(u"CmdCreerRaccourci")) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    // 11. No grid command is available until a grid screen says otherwise.
    OnCmdPlacerAmenagerEnabled = [this](int32_t A) { return CommandeNonDisponible(A); };
    OnCmdSelectionPartielEnabled = OnCmdPlacerAmenagerEnabled;
    OnCmdPermuterDeuxSeanceEnabled = OnCmdPlacerAmenagerEnabled;
    OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled = OnCmdPlacerAmenagerEnabled;
    // 12. The maker's internal menus and the developer items.
    const bool sarvex = FContexte.MenuSarvexVisible();
    // The setting is read once, at creation, and both items follow that one answer.
    for (const char16_t* n : {u"CmdMenuSARVEXCh", u"CmdMenuSarvex"})
        if (QAction* item = Item(n))
            item->setVisible(sarvex);
    for (const char16_t* n : {u"PopUpDebug", u"CmdActiverDesactiverServiceVerifiable", u"CmdEnregistrerZOrder",
                              u"CmdActiverDesactiverTraceCoursCourant", u"CmdActiverDesactiverTracePlaceCourante",
                              u"CmdActiverDesactiverTracesToutesPlaces", u"CmdRappelTracesEnCours",
                              u"CmdDesactiverToutesLesTraces", u"CmdTracerMarqueur", u"CmdDbgAncienneEvaluation",
                              u"CmdDbgFenetreTraceCalcul", u"CmdDbgFenetreTraceOptim"})
        if (QAction* item = Item(n))
            item->setVisible(false);
    // 13. The settings and preferences menus, each opening the modal settings form.
    if (IPtr<IMoteurAffichageParametre> moteur = FContexte.MoteurParametre()) {
        // The form class is handed over before the menu is built.
        moteur->SetClasseFicheModale(ClasseFicheModaleAffichageParametre());
        moteur->ConstruireMenu(SousMenu(u"MenuParametre"));
    }
    if (IPtr<IMoteurAffichageParametresPref> moteur = FContexte.MoteurPreference()) {
        moteur->SetClasseFicheModale(ClasseFichePreferences());
        moteur->ConstruireMenu(SousMenu(u"MenuPreference"));
    }
    // 14. The command-line tests are still to run.
    FTestsFaits = false;

    // The language changes reach the captions at once.
    FDonnees->Langue = CreerPartage<TNotifiableLangueMenus>([this] { ChangementDeLangue(); });
    (void)TDictionnaire::Acceder();
    TChangementDeLangue::EnregistrerNotifiable(FDonnees->Langue.get());
    // Goes through MettreAJourMenu instead of PasseEtatMenus itself, so the pass may be supplied
    // or replaced later.
    FInactivite->Procedure = [this] { MettreAJourMenu(); };
    FInactivite->Demarrer();
    // Told once the items are in place; ConstruireMenuAfficher does the same after adding its own.
    FMenuCharge->MenuAdded();
    FMenuDebut->MenuAdded();
}

void TFicheMenus::ChangementDeLangue()
{
    // Told among the other listeners: the dictionary may switch after this one, so the
    // captions are read again at the next turn of the loop as well.
    MettreAJourCaptionsMenus();
    // The form is the timer's context, so the second reading is dropped if the form is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { MettreAJourCaptionsMenus(); });
}

QAction* TFicheMenus::Item(QStringView ANom) const
{
    // An unknown name gives null, which callers have to test. Sub-menus are found here too, as
    // their actions.
    return FDonnees->Items.value(ANom.toString());
}

QMenu* TFicheMenus::SousMenu(QStringView ANom) const
{
    // Gives the QMenu to fill or clear, and null for an unknown name or for an item that is not a
    // sub-menu.
    return FDonnees->SousMenus.value(ANom.toString());
}

// The last handler given is the one that runs, and an empty one unbinds the command. Aucune and
// numbers out of range are ignored.
void TFicheMenus::DefinirGestionnaire(TypeCommandeMenu ACommande, TGestionnaire AGestionnaire)
{
    const auto i = static_cast<size_t>(ACommande);
    if (ACommande == TypeCommandeMenu::Aucune || i >= NombreCommandesMenus)
        return;
    // Reading the mark also clears it, so it serves once. For SortieEditionListe the form's
    // default is bound first, a library's handler then replaces it uncounted, and a third one puts
    // the command in Redefinies.
    const bool propre = std::exchange(FDonnees->Propres[i], false);
    if (AGestionnaire && !propre && GestionnaireRempli(ACommande) && !FDonnees->Redefinies.contains(ACommande))
        FDonnees->Redefinies << ACommande;
    FDonnees->Gestionnaires[i] = std::move(AGestionnaire);
}

QList<TypeCommandeMenu> TFicheMenus::CommandesRedefinies() const
{
    return FDonnees->Redefinies;
}

bool TFicheMenus::GestionnaireRempli(TypeCommandeMenu ACommande) const
{
    // The range is tested first, so any number cast to a command can be asked about.
    const auto i = static_cast<size_t>(ACommande);
    return i < NombreCommandesMenus && static_cast<bool>(FDonnees->Gestionnaires[i]);
}

// Every command goes through here: items, timer and quick buttons. A command without a handler
// does nothing and reports nothing. Some calls come without an item, so a handler must be ready
// for a null sender.
void TFicheMenus::Executer(TypeCommandeMenu ACommande, QAction* ASender)
{
    const auto i = static_cast<size_t>(ACommande);
    if (i >= NombreCommandesMenus)
        return;
    // Copied: a handler may bind another in its place.
    if (const TGestionnaire g = FDonnees->Gestionnaires[i])
        g(ASender);
}

QList<TypeCommandeMenu> TFicheMenus::CommandesAppelees() const
{
    return FDonnees->Appelees;
}

// Compares what the menus can call with what is bound at this moment, so it means something only
// after the program's bindings are made. Commands that are meant to have no action are not
// filtered out.
QList<TypeCommandeMenu> TFicheMenus::CommandesNonLiees() const
{
    QList<TypeCommandeMenu> commandes;
    for (const TypeCommandeMenu c : FDonnees->Appelees)
        if (!GestionnaireRempli(c))
            commandes << c;
    return commandes;
}

// Can run again at any time, since each caption is computed from the table and the dictionary and
// not from the text on display. Captions padded by CentrerTitresMenu are replaced here, which that
// method notices by comparing texts.
void TFicheMenus::MettreAJourCaptionsMenus()
{
    const std::span<const TDescriptionItemMenu> items = ItemsMenus();
    // The start menu's items first.
    for (uint8_t menu : {uint8_t(1), uint8_t(0)})
        for (const TDescriptionItemMenu& d : items) {
            if (d.Menu != menu)
                continue;
            QAction* item = Item(d.Nom);
            if (!item)
                continue;
            const QString formulaire = QString::fromUtf16(d.Libelle);
            // Formulaire leaves the item's text as it is; the other kinds write a new one.
            switch (d.Texte) {
            case TypeTexteItem::Formulaire:
                break;
            case TypeTexteItem::Cle:
                // Without a language module the French caption of the form stays.
                item->setText(TxtOuDefaut(d.Cle, formulaire));
                break;
            case TypeTexteItem::Ressource:
                item->setText(LoadResString(*d.Ressource));
                break;
            case TypeTexteItem::Litteral:
                item->setText(QString::fromUtf16(d.Cle));
                break;
            case TypeTexteItem::Vide:
                item->setText(QString());
                break;
            }
        }
    // The special captions below come after the table pass, so that they replace what it wrote for
    // the same items.
    if (QAction* item = Item(u"EditerSepRessources"))
        item->setText(QStringLiteral("                     ------   ") + TxtOuDefaut(u"SupConstRessources10", QStringLiteral("RESSOURCES")) +
                      QStringLiteral("   ------"));
    if (QAction* item = Item(u"EditerSepCours"))
        item->setText(QStringLiteral("                            ------ ") + TxtOuDefaut(u"SupConstCours5", QStringLiteral("COURS")) +
                      QStringLiteral(" ------"));
    const QString aPropos = TxtOuDefaut(u"SupConstA_propos2", QStringLiteral("A propos"));
    if (QAction* item = Item(u"AproposDebut"))
        item->setText(aPropos + QStringLiteral("..."));
    if (QAction* item = Item(u"Apropos1"))
        item->setText(aPropos + QStringLiteral(" ..."));
    if (QAction* item = Item(u"CmdLumerel"))
        item->setText(QStringLiteral("LUMEREL"));
    // Done last, so that these captions end up empty whatever the steps above gave them.
    for (const char16_t* n : KCaptionsVides)
        if (QAction* item = Item(n))
            item->setText(QString());
}

// Only the first character counts, in upper case: "c" gives Ctrl+C. An empty text gives Ctrl+?.
QKeySequence TFicheMenus::RaccourciCtrl(const QString& ATouche)
{
    const QChar c = ATouche.isEmpty() ? QLatin1Char('?') : ATouche.at(0).toUpper();
    return QKeySequence(QStringLiteral("Ctrl+") + c, QKeySequence::PortableText);
}

// Gives both items Ctrl+? through the empty text, so that they no longer hold the copy and paste
// keys.
void TFicheMenus::LibererLesRaccourcisCopierColler()
{
    for (const char16_t* n : {u"CmdExporterVersPressePapier", u"CmdImporterPressePapier"})
        if (QAction* item = Item(n))
            item->setShortcut(RaccourciCtrl(QString()));
}

// Centres titles with spaces, as the text itself has to reach the width of the widest caption. It
// may run each time the menu changes: the original text is kept in a property, so the spaces do
// not pile up.
void TFicheMenus::CentrerTitresMenu(QMenu* AMenu)
{
    if (!AMenu)
        return;
    const QList<QAction*> actions = AMenu->actions();
    QList<QAction*> titres;
    for (QAction* a : actions) {
        if (!ItemTitre(*FMenuCharge, *a))
            continue;
        // A title centred before starts again from its own text, unless the menu state gave it
        // another since.
        const QString centre = a->property(ProprieteTitreCentre).toString();
        // Restored before anything is measured, or the old padding would count in the new width. A
        // text that differs from the stored one is a new title and becomes the new original.
        if (!centre.isEmpty() && a->text() == centre)
            a->setText(a->property(ProprieteTitreNonCentre).toString());
        a->setProperty(ProprieteTitreNonCentre, a->text());
        titres << a;
    }
    if (titres.isEmpty())
        return;
    QFont police;
    TMenuUtilitaires::Menu_GetSystemFont(police);
    const QFontMetrics mesure(police);
    // Hidden items and separators do not count. The titles do, so a title that is itself the
    // widest gets no padding.
    int plusLarge = 0;
    for (const QAction* a : actions)
        if (a->isVisible() && !a->isSeparator() && a->text() != QStringLiteral("-"))
            plusLarge = std::max(plusLarge, mesure.horizontalAdvance(TexteSansMnemonique(a->text())));
    for (QAction* a : titres) {
        QString texte = a->text();
        bool devant = true;
        // Spaces go in front and behind in turn, the front first. A title 40 wide with spaces of 3
        // and a widest caption of 60 takes 7 spaces, 4 in front and 3 behind, and ends at 61.
        while (mesure.horizontalAdvance(TexteSansMnemonique(texte)) < plusLarge) {
            texte = devant ? QLatin1Char(' ') + texte : texte + QLatin1Char(' ');
            devant = !devant;
        }
        a->setText(texte);
        // Kept for the next run, which recognises its own padding by it.
        a->setProperty(ProprieteTitreCentre, texte);
    }
}

// Calls itself for each display that has children and mirrors the tree as sub-menus. Only a
// display without children is bound to MenuAfficherClick; the others just open.
void TFicheMenus::RemplirMenuAfficher(QMenu& AMenu, TObjetAffichage& AObjet)
{
    const TCollectionAffichage* fils = AObjet.CollectionAffichageFils();
    if (!fils)
        return;
    for (int i = 0; i < fils->Nombre(); ++i) {
        TObjetAffichage* objet = fils->Objet(i);
        const TCollectionAffichage* petitsFils = objet->CollectionAffichageFils();
        QAction* item = nullptr;
        if (petitsFils && petitsFils->Nombre() > 0) {
            QMenu* sousMenu = AMenu.addMenu(objet->Nom);
            RemplirMenuAfficher(*sousMenu, *objet);
            item = sousMenu->menuAction();
        } else {
            item = AMenu.addAction(objet->Nom);
            Lier(item, TypeCommandeMenu::MenuAfficherClick);
        }
        // Displays that are not visible still get an item, hidden, so the menu keeps the tree's
        // full shape.
        item->setVisible(objet->Visible);
        // The address rather than the object: the tree may be rebuilt before the click.
        item->setProperty(ProprieteAdresseAffichage, objet->IDComplet());
    }
}

// Fills the menu of displays from the engine's work groups. It does nothing when the engine or its
// groups are not there, and can then be called again later.
void TFicheMenus::ConstruireMenuAfficher()
{
    QMenu* menu = SousMenu(u"MenuAfficher");
    const IPtr<IMoteurAffichage> moteur = FContexte.Moteur();
    TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
    // A menu already filled is left alone, so a repeated call adds no duplicates;
    // ViderMenuAfficher has to empty it before it can be built afresh.
    if (!menu || !groupes || !menu->actions().isEmpty())
        return;
    for (int i = 0; i < groupes->Nombre(); ++i) {
        TObjetAffichage* groupe = groupes->Objet(i);
        QMenu* sousMenu = menu->addMenu(groupe->Nom);
        sousMenu->menuAction()->setVisible(groupe->Visible);
        sousMenu->menuAction()->setProperty(ProprieteAdresseAffichage, groupe->IDComplet());
        RemplirMenuAfficher(*sousMenu, *groupe);
    }
    // Hidden, its key still refreshes the current display (see the F5 shortcut).
    QAction* f5 = menu->addAction(QStringLiteral("F5"));
    f5->setObjectName(QStringLiteral("F5"));
    f5->setShortcut(QKeySequence(Qt::Key_F5));
    f5->setVisible(false);
    Lier(f5, TypeCommandeMenu::CmdActualiserAffichageClick);
    // Entered by name so that the F5 shortcut finds it.
    FDonnees->Items.insert(QStringLiteral("F5"), f5);
    FMenuCharge->MenuAdded();
}

void TFicheMenus::ViderMenuAfficher()
{
    QMenu* menu = SousMenu(u"MenuAfficher");
    if (!menu)
        return;
    // Removed from the hash before clear() deletes the action; otherwise Item would return a
    // pointer to a destroyed object at the next F5.
    FDonnees->Items.remove(QStringLiteral("F5"));
    // The drop-downs of the work groups go with their own items.
    for (QAction* a : menu->actions())
        if (QMenu* sousMenu = a->menu(); sousMenu && sousMenu->parent() == menu)
            Possede<QMenu>{sousMenu}.reset();
    menu->clear();
}

// Switches to the display named by the item's address. If the tree changed and one of the
// identifiers is no longer found, the click has no effect.
void TFicheMenus::MenuAfficherClick(QAction* ASender)
{
    const IPtr<IMoteurAffichage> moteur = FContexte.Moteur();
    TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
    if (!ASender || !groupes)
        return;
    // The display the item stands for, found again down the tree by its identifiers.
    const QStringList ids = ASender->property(ProprieteAdresseAffichage).toString().split(QLatin1Char('.'));
    TObjetAffichage* objet = nullptr;
    const TCollectionAffichage* collection = groupes;
    // One identifier for each level: "A.B" looks for A among the work groups, then for B among the
    // children of A. Splitting gives at least one part, so objet is set when the loop ends without
    // returning.
    for (const QString& id : ids) {
        objet = nullptr;
        // Stops at the first match, compared without regard to case; a level without children has
        // nothing to search and leaves objet null.
        for (int i = 0; collection && i < collection->Nombre() && !objet; ++i)
            if (collection->Objet(i)->ID().compare(id, Qt::CaseInsensitive) == 0)
                objet = collection->Objet(i);
        if (!objet)
            return;
        collection = objet->CollectionAffichageFils();
    }
    (void)objet->Activer(true, true);
    (void)moteur->PermuterSurAdresse(objet->IDComplet(), true);
}

void TFicheMenus::CmdActualiserAffichageClick(QAction*)
{
    FContexte.ActualiserAffichage();
}

void TFicheMenus::LancerTestsLigneDeCommande(TObject*)
{
    if (FTestsFaits)
        return;
    // Set before anything runs, so that a second firing of the event, even during the tests,
    // starts nothing.
    FTestsFaits = true;
    QString valeur;
    // Without the option this is an ordinary start, and the window stays open.
    if (!FContexte.ValeurParametre(QStringLiteral("UnitTests"), valeur))
        return;
    if (FContexte.InitialiserTestsServices)
        FContexte.InitialiserTestsServices();
    // Names other than "services" are passed over. The item's trigger runs its handler before
    // returning, so the window below is closed only afterwards.
    for (const QString& nom : ElementsTexteVirgules(valeur))
        if (nom == QStringLiteral("services"))
            if (QAction* item = Item(u"CmdTestsServices"))
                item->trigger();
    if (FContexte.FermerFenetrePrincipale)
        FContexte.FermerFenetrePrincipale();
}

// Builds the recent bases in three places, the base menu, the start menu and the popup, each with
// its own list of entries, then brings them up to date.
void TFicheMenus::ReconstruireMenusReouvrir()
{
    FReouverture->ConstruireMenuBasesRecentes(FDonnees->ListeCharge, SousMenu(u"RechargerBase"));
    FReouverture->ConstruireMenuBasesRecentes(FDonnees->ListeDebut, SousMenu(u"RechargerBaseDebut"));
    FReouverture->ConstruireMenuBasesRecentes(FDonnees->ListePopup, FPopupReouvrir.get());
    RafraichirMenusReouvrir();
}

void TFicheMenus::RafraichirMenusReouvrir()
{
    // The three lists are refreshed in one call, so the menus show the same bases.
    FReouverture->ActualiserMenusBasesRecentes({&FDonnees->ListeCharge, &FDonnees->ListeDebut, &FDonnees->ListePopup});
}

void TFicheMenus::MettreAJourMenu()
{
    // Until a pass is supplied, the idle turns change nothing.
    if (PasseEtatMenus)
        PasseEtatMenus();
}

void TFicheMenus::SuspendreInactivite()
{
    FIdleProc = std::move(FInactivite->Procedure);
    // A moved function is left in an unspecified state, so it is emptied explicitly to make sure
    // that idle turns do nothing.
    FInactivite->Procedure = {};
}

void TFicheMenus::ReprendreInactivite()
{
    // Puts back a procedure only if one was set aside, so a call without a suspension keeps the
    // current one.
    if (FIdleProc)
        FInactivite->Procedure = std::move(FIdleProc);
    FIdleProc = {};
    // Asks for a pass, since the state of the menus may have changed during the suspension.
    FInactivite->Demander();
}

// Runs as a menu opens, through the signal that Lier connects for sub-menus.
void TFicheMenus::SortieEditionListe(QAction* ASender)
{
    // With no input open there is nothing to end, and the menu opens as usual.
    if (!FContexte.TerminerSaisie || !FContexte.TerminerSaisie())
        return;
    if (!ASender)
        return;
    // The click only ended the input: the menu closes and waits for the next menu-state pass.
    if (QMenu* menu = ASender->menu())
        QTimer::singleShot(0, menu, [menu] { menu->hide(); });
    // Stays disabled until ReactiverMenuSortieEdition. The hiding above is postponed because the
    // menu is only about to show: hiding it now would come too early.
    ASender->setEnabled(false);
    FMenuSortieEdition = ASender;
}

void TFicheMenus::ReactiverMenuSortieEdition()
{
    // The item is remembered for one use: it is enabled again once, then forgotten, so further
    // calls change nothing.
    if (FMenuSortieEdition)
        FMenuSortieEdition->setEnabled(true);
    FMenuSortieEdition = nullptr;
}

QMenuBar* TFicheMenus::MenuPrincipal(bool AAvecBase)
{
    // The cast gives both branches the common type QMenuBar*. The form still owns the bar it
    // returns.
    return AAvecBase ? static_cast<QMenuBar*>(FMenuCharge.get()) : FMenuDebut.get();
}

bool TFicheMenus::ItemVisible(TypeItemMenuRapide AItem)
{
    const char16_t* nom = u"";
    switch (AItem) {
    case TypeItemMenuRapide::ReouvrirBase:
        nom = u"RechargerBase";
        break;
    case TypeItemMenuRapide::Enregistrer:
        nom = u"CmdEnregistrer";
        break;
    case TypeItemMenuRapide::Imprimer:
        nom = u"CmdImprimer1";
        break;
    }
    const QAction* item = Item(nom);
    // This is the item's own visibility setting, not whether its menu is open on screen. An item
    // that is not found counts as hidden.
    return item && item->isVisible();
}

void TFicheMenus::SetItemActif(TypeItemMenuRapide AItem, bool AActif)
{
    // ReouvrirBase and Enregistrer are named; any other value falls to the printing item. The
    // names must match those in ItemVisible.
    const char16_t* nom = AItem == TypeItemMenuRapide::ReouvrirBase ? u"RechargerBase"
                          : AItem == TypeItemMenuRapide::Enregistrer ? u"CmdEnregistrer"
                                                                     : u"CmdImprimer1";
    if (QAction* item = Item(nom))
        item->setEnabled(AActif);
}

// Runs the command's handler directly instead of triggering the item, so a disabled or hidden item
// does not prevent it. The item is passed only as the sender.
void TFicheMenus::ExecuterCommande(TypeCommandeRapide ACommande)
{
    struct TCommande
    {
        TypeCommandeRapide Rapide;
        TypeCommandeMenu Commande;
        const char16_t* Item;
    };
    // The mail, letter, label and SMS buttons have no item of their own, hence the empty names.
    static const TCommande KCommandes[] = {
        {TypeCommandeRapide::ChargerBase, TypeCommandeMenu::CmdChargerBaseClick, u"CmdChargerBase"},
        {TypeCommandeRapide::RechercherBase, TypeCommandeMenu::RechercherBaseClick, u"RechercherBase"},
        {TypeCommandeRapide::Enregistrer, TypeCommandeMenu::CmdEnregistrerClick, u"CmdEnregistrer"},
        {TypeCommandeRapide::ImpressionContexte, TypeCommandeMenu::CmdImpressionContexteClick, u"CmdImprimer1"},
        {TypeCommandeRapide::EnvoiEmail, TypeCommandeMenu::MailBtnClick, u""},
        {TypeCommandeRapide::Courrier, TypeCommandeMenu::BtnCourrierClick, u""},
        {TypeCommandeRapide::Etiquette, TypeCommandeMenu::BtnEtiquetteClick, u""},
        {TypeCommandeRapide::SMS, TypeCommandeMenu::BtnSMSClick, u""},
        {TypeCommandeRapide::ModeFonctionnement, TypeCommandeMenu::BtnModeFonctionnementClick, u"cmdModeFonctionnement"},
    };
    for (const TCommande& c : KCommandes)
        if (c.Rapide == ACommande)
            Executer(c.Commande, Item(c.Item));
}

QMenu* TFicheMenus::ActualiserMenuReouvrir()
{
    // Refreshed just before it is handed out, so the popup opens with the current bases. It
    // remains the form's property.
    RafraichirMenusReouvrir();
    return FPopupReouvrir.get();
}

} // namespace orv
