/*
 * Gives the display tree its typed access: the collections convert the generic objects of the base
 * class, and the nodes climb to their tab and work group. Lookups go down from the work groups, by
 * separate identifiers or by a dotted address, and yield nil as soon as one level is missing.
 * Going up, a node asks its parent, so a loose node gets nil, an empty string or a fallback
 * colour. Colours come from the work group's set, read at each call, so a change of set needs no
 * update of the nodes below.
 */
#include "display/arbre/ArbreAffichage.h"
#include "platform/rtl/Possede.h"

#include <QBitmap>

#include <memory>

namespace orv {

const TJeuxCouleurs& JeuCouleursGris()
{
    // Each value has three equal bytes, so it is grey whatever the order of the channels; they run
    // from the lightest to the darkest. The set is built once and the reference stays valid.
    static const TJeuxCouleurs jeu{0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D, {}};
    return jeu;
}

// --- collections ---

TAffichage* TAffichages::GetAffichage(int AIndex) const
{
    // The cast is not checked at run time: this collection must hold nothing but TAffichage
    // objects. The same rule binds the casts of the two other collections to their own node class.
    return static_cast<TAffichage*>(Objet(AIndex));
}

TAffichage* TAffichages::AffichageDeID(const QString& AID) const
{
    return static_cast<TAffichage*>(ObjetParID(AID));
}

TAffichage* TAffichages::AffichageCourant() const
{
    return static_cast<TAffichage*>(ObjetAffichageCourant());
}

void TAffichages::SetAffichageCourant(TAffichage* AAffichage)
{
    SetObjetAffichageCourant(AAffichage);
}

TOnglet* TOnglets::GetOnglet(int AIndex) const
{
    return static_cast<TOnglet*>(Objet(AIndex));
}

TOnglet* TOnglets::OngletDeID(const QString& AID) const
{
    return static_cast<TOnglet*>(ObjetParID(AID));
}

TOnglet* TOnglets::OngletCourant() const
{
    return static_cast<TOnglet*>(ObjetAffichageCourant());
}

void TOnglets::SetOngletCourant(TOnglet* AOnglet)
{
    SetObjetAffichageCourant(AOnglet);
}

TGroupeDeTravail* TGroupesDeTravail::GetGroupeDeTravail(int AIndex) const
{
    return static_cast<TGroupeDeTravail*>(Objet(AIndex));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailDeID(const QString& AID) const
{
    return static_cast<TGroupeDeTravail*>(ObjetParID(AID));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailCourant() const
{
    return static_cast<TGroupeDeTravail*>(ObjetAffichageCourant());
}

void TGroupesDeTravail::SetGroupeDeTravailCourant(TGroupeDeTravail* AGroupe)
{
    SetObjetAffichageCourant(AGroupe);
}

TOnglet* TGroupesDeTravail::Onglet(const QString& AIDGroupeDeTravail, const QString& AIDOnglet) const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeID(AIDGroupeDeTravail);
    return groupe ? groupe->Onglets().OngletDeID(AIDOnglet) : nullptr;
}

TAffichage* TGroupesDeTravail::Affichage(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                         const QString& AIDAffichage) const
{
    const TOnglet* onglet = nullptr;
    // A tab identifier that is given but unknown yields nil; it does not fall back to the current
    // tab. The work group has no default either.
    if (!AIDOnglet.isEmpty()) {
        onglet = Onglet(AIDGroupeDeTravail, AIDOnglet);
    } else if (const TGroupeDeTravail* groupe = GroupeDeTravailDeID(AIDGroupeDeTravail)) {
        onglet = groupe->Onglets().OngletCourant();
    }
    if (!onglet)
        return nullptr;
    return AIDAffichage.isEmpty() ? onglet->Affichages().AffichageCourant()
                                  : onglet->Affichages().AffichageDeID(AIDAffichage);
}

TOnglet* TGroupesDeTravail::OngletFromAdresse(const QString& AAdresse) const
{
    const std::optional<QStringList> parties = SplitAdresse(AAdresse);
    // Extra parts are ignored, so the address of a display gives the tab that holds it.
    if (!parties || parties->size() < 2)
        return nullptr;
    return Onglet(parties->at(0), parties->at(1));
}

TAffichage* TGroupesDeTravail::AffichageFromAdresse(const QString& AAdresse) const
{
    const std::optional<QStringList> parties = SplitAdresse(AAdresse);
    // All three parts are required here: unlike Affichage, a short address does not take the
    // current display.
    if (!parties || parties->size() < 3)
        return nullptr;
    const TOnglet* onglet = Onglet(parties->at(0), parties->at(1));
    return onglet ? onglet->Affichages().AffichageDeID(parties->at(2)) : nullptr;
}

QString TGroupesDeTravail::Adresse(const QString& AIDGroupe, const QString& AIDOnglet, const QString& AIDAffichage)
{
    QString adresse = AIDGroupe;
    // A display without a tab is dropped: the group "G", an empty tab and the display "A" give
    // just "G".
    if (!AIDOnglet.isEmpty()) {
        adresse = FabriqueAdresse(adresse, AIDOnglet);
        if (!AIDAffichage.isEmpty())
            adresse = FabriqueAdresse(adresse, AIDAffichage);
    }
    return adresse;
}

// --- work groups ---

TGroupeDeTravail::TGroupeDeTravail(const QString& AID) : TObjetAffichage(AID)
{
    // Both constructors must install this collection, because Onglets() dereferences it and casts
    // it without a check.
    InstallerCollectionAffichageFils(FairePossede<TOnglets>(this));
}

TGroupeDeTravail::TGroupeDeTravail(TGroupesDeTravail* AParent, const QString& AID) : TObjetAffichage(AParent, AID)
{
    InstallerCollectionAffichageFils(FairePossede<TOnglets>(this));
}

TOnglets& TGroupeDeTravail::Onglets() const
{
    return static_cast<TOnglets&>(*CollectionAffichageFils());
}

TGroupesDeTravail* TGroupeDeTravail::GroupesDeTravail() const
{
    // Checked at run time, so a missing parent or one of another class gives nil.
    return dynamic_cast<TGroupesDeTravail*>(Parent());
}

// --- tabs ---

TOnglet::TOnglet(const QString& AID) : TObjetAffichage(AID)
{
    // Needed in both constructors for the same reason as in a work group: Affichages() relies on
    // it.
    InstallerCollectionAffichageFils(FairePossede<TAffichages>(this));
}

TOnglet::TOnglet(TOnglets* AParent, const QString& AID) : TObjetAffichage(AParent, AID)
{
    InstallerCollectionAffichageFils(FairePossede<TAffichages>(this));
}

TAffichages& TOnglet::Affichages() const
{
    return static_cast<TAffichages&>(*CollectionAffichageFils());
}

TGroupeDeTravail* TOnglet::GroupeDeTravailDeOnglet() const
{
    // Goes through the owner of the collection rather than the collection itself, which is what
    // Parent() gives.
    return dynamic_cast<TGroupeDeTravail*>(ObjetAffichageParent());
}

int32_t TOnglet::Couleur() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeOnglet();
    // A detached tab has colour 0, while its menu colours below fall back to those of the base
    // class.
    return groupe ? groupe->GetJeuxCouleurs().CouleurFoncee : 0;
}

int32_t TOnglet::CouleurMenuBk() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeOnglet();
    // GetJeuxCouleurs is virtual, so a work group that overrides it, to show another set for a
    // time, changes its tabs as well.
    return groupe ? groupe->GetJeuxCouleurs().CouleurMoyen1 : TObjetAffichage::CouleurMenuBk();
}

int32_t TOnglet::CouleurMenuSelection() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeOnglet();
    return groupe ? groupe->GetJeuxCouleurs().CouleurFoncee : TObjetAffichage::CouleurMenuSelection();
}

int32_t TOnglet::CouleurMenuChecked() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeOnglet();
    return groupe ? groupe->GetJeuxCouleurs().CouleurLight : TObjetAffichage::CouleurMenuChecked();
}

// --- displays ---

TAffichage::TAffichage(const QString& AID) : TObjetAffichage(AID) {}

TAffichage::TAffichage(TAffichages* AParent, const QString& AID) : TObjetAffichage(AParent, AID) {}

TOnglet* TAffichage::OngletDeAffichage() const
{
    return dynamic_cast<TOnglet*>(ObjetAffichageParent());
}

TGroupeDeTravail* TAffichage::GroupeDeTravailDeAffichage() const
{
    const TOnglet* onglet = OngletDeAffichage();
    // Takes two steps up; a display in a detached tab has a tab but no work group.
    return onglet ? onglet->GroupeDeTravailDeOnglet() : nullptr;
}

QString TAffichage::AdresseGroupeDeTravail() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeAffichage();
    return groupe ? groupe->ID() : QString();
}

QString TAffichage::AdresseOnglet() const
{
    const TOnglet* onglet = OngletDeAffichage();
    // The full identifier of the tab, where IDOnglet gives its own part alone.
    return onglet ? onglet->IDComplet() : QString();
}

QString TAffichage::IDOnglet() const
{
    const TOnglet* onglet = OngletDeAffichage();
    return onglet ? onglet->ID() : QString();
}

bool TAffichage::AdresseEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                            const QString& AIDAffichage) const
{
    // Compares whole addresses: an empty argument shortens the address built and does not stand
    // for the current node.
    return TGroupesDeTravail::Adresse(AIDGroupeDeTravail, AIDOnglet, AIDAffichage) == IDComplet();
}

int32_t TAffichage::Couleur() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravailDeAffichage();
    // The work group's own colour, its medium one, and not the dark one its tabs take.
    return groupe ? groupe->Couleur() : 0;
}

void TAffichage::SetGraphic(const QPixmap& AGraphic)
{
    FGraphic = AGraphic;
    // Drops the cell cut from the previous strip; without this ImageMenu would go on returning the
    // old picture.
    FGraphicMenu = QPixmap();
}

const QPixmap& TAffichage::ImageMenu() const
{
    // Cut at the first request and kept in a mutable member. Transparent and TransparentColor are
    // read only at that moment, so set them before it, or call SetGraphic again afterwards.
    // Without a strip the result is a null pixmap.
    if (FGraphicMenu.isNull() && !FGraphic.isNull()) {
        const int cote = FGraphic.height();
        // With a strip 16 pixels high, the fourth cell starts at x = 48 and measures 16 by 16.
        QPixmap cellule = FGraphic.copy(3 * cote, 0, cote, cote);
        if (Transparent) {
            // Red sits in the low byte and blue in the third: 0x000080FF gives red 255, green 128,
            // blue 0. The default 0x00FF00FF is magenta.
            const QColor cle(TransparentColor & 0xFF, (TransparentColor >> 8) & 0xFF, (TransparentColor >> 16) & 0xFF);
            // Pixels of exactly the key colour become transparent.
            cellule.setMask(cellule.createMaskFromColor(cle));
        }
        FGraphicMenu = cellule;
    }
    return FGraphicMenu;
}

} // namespace orv
