#pragma once
// The skinned display tree: work groups with default and greyed colour sets, a root that
// decides every activation of the tree, and displays that name the frame classes the
// composition instantiates.

#include "display/arbre/ArbreAffichage.h"

#include <QHash>
#include <QPixmap>
#include <QString>

#include <cstdint>

class QWidget;

namespace orv {

class IAffichage;
class IAffichageListe;
class TMulticastEventsManager;

class TSXGroupesDeTravail : public TGroupesDeTravail
{
public:
    // Refuses while an in-place input was open (the question ends it).
    void OnQueryActivation(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate) override;

    // The events manager the window colour events go to; nil keeps a colour change quiet.
    void SetGestionnaireEvenements(TMulticastEventsManager* AGestionnaire) { FGestionnaireEvenements = AGestionnaire; }
    const TJeuxCouleurs& JeuCouleursFenetre() const { return FJeuCouleursFenetre; }
    // Tells the window colour's listeners of the new set, then asks for the global window
    // colour to be brought up to date.
    void SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu);

private:
    TJeuxCouleurs FJeuCouleursFenetre = JeuCouleursGris();
    TMulticastEventsManager* FGestionnaireEvenements = nullptr;
};

class TSXGroupeDeTravail : public TGroupeDeTravail
{
public:
    explicit TSXGroupeDeTravail(const QString& AID);
    TSXGroupeDeTravail(TGroupesDeTravail* AParent, const QString& AID);

    // The grey set while the tree is greyed; writing is then ignored.
    TJeuxCouleurs GetJeuxCouleurs() const override;
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeu) override;
    const TJeuxCouleurs& JeuxCouleursReel() const { return FJeuxCouleurs; }
    void SetJeuxCouleursReel(const TJeuxCouleurs& AJeu) { FJeuxCouleurs = AJeu; }
    const TJeuxCouleurs& JeuxCouleursDefaut() const { return FJeuxCouleursDefaut; }
    void SetJeuxCouleursDefaut(const TJeuxCouleurs& AJeu);

private:
    bool EnGris() const;
    TJeuxCouleurs FJeuxCouleursDefaut;
};

class TSXOnglet : public TOnglet
{
public:
    explicit TSXOnglet(TOnglets* AParent, const QString& AID);
    virtual void MiseAJourGlobales(bool) {}

    // The program's PNG picture of that resource name, loaded on first use and kept by the tab
    // for its displays to share; letter case ignored. A name no resource has gives the small
    // stand-in picture of the loader.
    const QPixmap& GetImage(const QString& AIdentifiant);

private:
    QHash<QString, QPixmap> FListeImage;
};

enum class TypeGenreSplitAffichage : uint8_t { gsaAucun, gsaSimple, gsaSelonContexte };
enum class TypeEmplacementPeriode : uint8_t { TEP_Aucun, TEP_ListePrimaire, TEP_ListeSecondaire, TEP_Affichage };

class TSXAffichage : public TAffichage
{
public:
    explicit TSXAffichage(TAffichages* AParent, const QString& AID);

    TypeGenreSplitAffichage GenreSplitAffichage = TypeGenreSplitAffichage::gsaAucun;
    // Frame classes by registered name, empty for none.
    QString ClassListePrimaire;
    QString ClassListeSecondaire;
    QString ClassAffichage;
    TypeEmplacementPeriode EmplacementPeriode = TypeEmplacementPeriode::TEP_Aucun;
    uint8_t GenreListe = 0;
    bool LargeurAffichageFixe = false;
    bool RetaillageStandard = true;

    const QString& ClassFichePeriode() const { return FClassFichePeriode; }
    // Also tells whether the display has a period form.
    void SetClassFichePeriode(const QString& AClasse);

    bool AffichageCourantFixe() const;
    virtual bool EstLargeurFixeSelonContexte() const { return false; }
    // An instance of the registered class owned by the zone; nil for an empty name.
    virtual QWidget* CreerInstance(QWidget* AZoneClient, const QString& AClasse) const;
    // The parts of the display, owned by the zone; a part that lacks its interface stays
    // owned by the zone and leaves its output nil.
    void Instancier(QWidget* AZoneClient, IAffichageListe*& AListePrimaire, IAffichage*& AAffichage,
                    IAffichageListe*& AListeSecondaire) const;

private:
    QString FClassFichePeriode;
};

} // namespace orv
