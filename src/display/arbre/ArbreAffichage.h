#pragma once
// The display tree of a window: work groups hold tabs, tabs hold displays. Every level is a
// display object whose children live in a typed collection, so that a screen reaches a tab or a
// display by its identifiers (letter case ignored) or by its dotted address
// ("PLANNINGS.COURS.GRILLEOZMNG").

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
