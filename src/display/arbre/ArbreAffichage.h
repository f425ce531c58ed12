#pragma once
// The display tree of a window: work groups hold tabs, tabs hold displays. Every level is a
// display object whose children live in a typed collection, so that a screen reaches a tab or a
// display by its identifiers (letter case ignored) or by its dotted address
// ("PLANNINGS.COURS.GRILLEOZMNG").
//
// The display tree and its composition:
// - The typed tree (`display/arbre/ArbreAffichage.h`) sits on the display objects of
//   `controls/objetsaffichage`: a work group and a tab install their typed child collection
//   (`TOnglets`, `TAffichages`) through `TObjetAffichage::InstallerCollectionAffichageFils`, which
//   is why `TCollectionAffichage` has a virtual destructor. A node whose identifier is already in
//   its collection is left loose and belongs to its maker.
//
// - A display names its frames by class name (`ClassListePrimaire`, `ClassAffichage`, ...). Screens
//   register a maker under that name in `TRegistreClassesCadres::Programme()`; a name nobody
//   registered yet gives a `TCadreProvisoire` that shows the name and fills its rectangle, so the
//   trees of later screens can be built first. Tests register fakes and empty the registry in their
//   fixture.
//
// - The parts are plain widgets owned by the client panel and reached through `IAffichageListe`,
//   `IAffichage` and `IAffichagePeriode` (`display/arbre/InterfacesAffichage.h`); a part that lacks
//   its interface stays in the panel and is skipped. Freeing the panel frees the parts: there is no
//   reference count. Rectangles (`TRectangle`) keep exclusive right and bottom edges.
//
// - `TSXCompositionAffichage::Retailler` fits the client panel before it reads the separator's
//   abscissa, since the abscissa is bounded by the panel's width (20 pixels from each edge) and a
//   new panel is still empty.
//
// - A change of display asked while a change or a refresh runs is dropped, not queued. An
//   `orv::Exception` during a change is shown through `DonnerDialoguesApplication()`; the next
//   change releases whatever parts were made.
//
// - The check-box group box (`display/controles`) keeps the check box in the title strip above its
//   contents margins; the check box is transparent to the mouse, the group box hit-tests the strip
//   and hands it the press and the release, and swallows a double click there. Writers that change
//   the check box's look post one `EvenementPeintureTitre`. The skinned splitter of the display
//   screens is `controls/mobilier/SXSkinSplitter.h`.
//
// - The main menu (`display/controles/SXMainMenu.h`) is a `QMenuBar` whose bar and drop-downs are
//   measured and painted by one `QProxyStyle` it owns and gives every drop-down under it (on each
//   item added and each drop-down about to open). Qt hands a style no item while it measures, so the
//   item is found by its caption; a title item is one that nothing is connected to. The menu loop is
//   the time some drop-down of the bar is open, its end decided once the pending events are handled
//   (moving between drop-downs closes one before opening the next); around it the program's own menu
//   animation (`QApplication::setEffectEnabled`) is switched off, never the desktop's. The window
//   creates the menu hidden with itself as parent and shows the one that fits its state.
//
// - The home picture frame (`TFicheLogo`) lays its panel on the host it is given and follows the
//   host's size; the picture is `images/RedarezADOzevideva.png`, drawn by `scripts/image-accueil`.
//   The display debug window writes the main window's outer size (frame included), which the window
//   hands it at each resize (`SignalerRetaillageFichePrincipale`).
//
// - The main composition keeps each display's separator position in the connected user's settings
//   (`ListeSplits` of `users/parametres`), under the tab's identifier followed by the display's
//   (identifiers rather than translated names, so a language change keeps the positions). The
//   composition does not reach the user: the window hands it a source of that tree
//   (`TCompositionAffichage::SetPositionsSeparateur`), which answers nil while nobody is connected.
//   A position is saved when the display is left and read back, bounded to the panel, when the
//   display has none.
//
// - The main composition writes the program-wide layout figures (`MetriquesAffichage` of
//   `users/parametres`) when the lists' rectangle is chosen. A list that sets
//   `SetConstructionInterrompu` during a change has the display torn down and replaced by a plain
//   panel with the explanation; the next change frees it. Every tear-down gives each kind of list
//   one shared null list display. The mailing actions come from an `IFabriqueActionsPublipostage`
//   the mailing screens will register (none yet: every answer is false); labels are made from the
//   letter action for one run. `AppliquerCompositionListe` takes the catalogue as a function, so the
//   composition does not depend on the column catalogue's floor.
//
// - A period form whose place gives no container is kept but never shown: it stays hidden in the
//   client panel, since a widget without a parent would open as a window of its own.
//
// - Names of nodes given by translation keys are set by the update handler of
//   `display/arbre/NomsSelonCles.h`, which reads the keys again at every update of the tree.
//
// - The root's window colour set fires `TJeuCouleursFenetreChangeEvent` then
//   `TCouleurFenetreGlobaleAMettreAJourEvent` through the events manager handed to it
//   (`SetGestionnaireEvenements`); a tab loads the pictures its displays name by resource name once
//   and shares them (`TSXOnglet::GetImage`, letter case ignored).

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "controls/skin/JeuxCouleurs.h"
#include "platform/rtl/Possede.h"

#include <QPixmap>
#include <QString>

#include <memory>

namespace orv {

class TOnglets;
class TAffichages;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;

// The fixed grey set in which every work group shows while the tree is greyed.
const TJeuxCouleurs& JeuCouleursGris();

class TAffichages : public TCollectionAffichage
{
public:
    using TCollectionAffichage::TCollectionAffichage;
    TAffichage* GetAffichage(int AIndex) const;
    TAffichage* AffichageDeID(const QString& AID) const;
    TAffichage* AffichageCourant() const;
    // No event is fired.
    void SetAffichageCourant(TAffichage* AAffichage);
};

class TOnglets : public TCollectionAffichage
{
public:
    using TCollectionAffichage::TCollectionAffichage;
    TOnglet* GetOnglet(int AIndex) const;
    TOnglet* OngletDeID(const QString& AID) const;
    TOnglet* OngletCourant() const;
    void SetOngletCourant(TOnglet* AOnglet);
};

class TGroupesDeTravail : public TCollectionAffichage
{
public:
    TGroupesDeTravail() = default;

    TGroupeDeTravail* GetGroupeDeTravail(int AIndex) const;
    TGroupeDeTravail* GroupeDeTravailDeID(const QString& AID) const;
    TGroupeDeTravail* GroupeDeTravailCourant() const;
    void SetGroupeDeTravailCourant(TGroupeDeTravail* AGroupe);

    // Every work group shows the grey set while set.
    bool AffichageEnGris = false;

    // The root decides for every node of the tree whether it may become current.
    virtual void OnQueryActivation(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate) = 0;

    TOnglet* Onglet(const QString& AIDGroupeDeTravail, const QString& AIDOnglet) const;
    // An empty tab or display identifier takes the current one.
    TAffichage* Affichage(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                          const QString& AIDAffichage) const;
    TOnglet* OngletFromAdresse(const QString& AAdresse) const;
    TAffichage* AffichageFromAdresse(const QString& AAdresse) const;
    // The work group, then the tab when given, then the display when the tab was given.
    static QString Adresse(const QString& AIDGroupe, const QString& AIDOnglet, const QString& AIDAffichage);
};

class TGroupeDeTravail : public TObjetAffichage
{
public:
    explicit TGroupeDeTravail(const QString& AID);
    TGroupeDeTravail(TGroupesDeTravail* AParent, const QString& AID);

    TOnglets& Onglets() const;
    virtual TJeuxCouleurs GetJeuxCouleurs() const { return FJeuxCouleurs; }
    virtual void SetJeuxCouleurs(const TJeuxCouleurs& AJeu) { FJeuxCouleurs = AJeu; }
    // The collection holding the work group as the tree's root, nil when loose.
    TGroupesDeTravail* GroupesDeTravail() const;

    int32_t Couleur() const override { return GetJeuxCouleurs().CouleurMoyen1; }
    int32_t CouleurMenuBk() const override { return GetJeuxCouleurs().CouleurMoyen1; }
    int32_t CouleurMenuSelection() const override { return GetJeuxCouleurs().CouleurFoncee; }
    int32_t CouleurMenuChecked() const override { return GetJeuxCouleurs().CouleurLight; }

protected:
    TJeuxCouleurs FJeuxCouleurs;
};

class TOnglet : public TObjetAffichage
{
public:
    explicit TOnglet(const QString& AID);
    TOnglet(TOnglets* AParent, const QString& AID);

    TAffichages& Affichages() const;
    // The owner of the collection holding the tab, nil while detached.
    TGroupeDeTravail* GroupeDeTravailDeOnglet() const;

    int32_t Couleur() const override;
    int32_t CouleurMenuBk() const override;
    int32_t CouleurMenuSelection() const override;
    int32_t CouleurMenuChecked() const override;
};

class TAffichage : public TObjetAffichage
{
public:
    explicit TAffichage(const QString& AID);
    TAffichage(TAffichages* AParent, const QString& AID);

    TOnglet* OngletDeAffichage() const;
    TGroupeDeTravail* GroupeDeTravailDeAffichage() const;
    QString AdresseGroupeDeTravail() const;
    QString AdresseOnglet() const;
    QString IDOnglet() const;
    // Case counts, unlike the lookups.
    bool AdresseEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet, const QString& AIDAffichage) const;

    int32_t Couleur() const override;

    // The picture strip: cells as wide as the strip is high.
    const QPixmap& Graphic() const { return FGraphic; }
    void SetGraphic(const QPixmap& AGraphic);
    bool Transparent = true;
    int32_t TransparentColor = 0x00FF00FF;
    // The square fourth cell of the strip, cut once and kept.
    const QPixmap& ImageMenu() const;

    bool AvecPeriodes = false;
    // 0 until the user drags the separator of this display.
    int AbscisseSeparateur = 0;

private:
    QPixmap FGraphic;
    mutable QPixmap FGraphicMenu;
};

// Makes a node of class T in ACollection, which owns it; nil, and nothing kept, when the
// identifier is already there.
template <class T, class C>
T* CreerDans(C& ACollection, const QString& AID)
{
    auto noeud = FairePossede<T>(&ACollection, AID);
    if (noeud->Parent() != &ACollection)
        return nullptr;
    return noeud.release();
}

} // namespace orv
