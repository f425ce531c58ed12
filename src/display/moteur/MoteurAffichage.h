#pragma once
// The engine of a window organised in work groups, tabs and displays: it owns the display tree
// and the composition of the window's client zone, knows the window's two bars while they are
// attached, and answers which display is current (the composition's) and switches by address.
// Switches go through the bars; the frames change when the window's handler of the bars' events
// calls ChangerAffichage.

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace orv {

class TMulticastEventsManager;
class TSXAffichage;

class TMoteurAffichage : public TObjetInterfacable, public virtual IMoteurAffichage
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMoteurAffichage)

    // The tree gets the events manager (nil keeps its colour events quiet), the composition
    // gets the tree.
    TMoteurAffichage(Possede<TSXGroupesDeTravail> AGroupesDeTravail, const QString& AAffichageInitial,
                     TMulticastEventsManager* AGestionnaireEvenements,
                     Possede<TSXCompositionAffichage> ACompositionAffichage);
    ~TMoteurAffichage() override;

    TSXGroupesDeTravail* GetGroupesDeTravail() override { return FGroupesDeTravail.get(); }
    TSXCompositionAffichage* GetCompositionAffichage() override { return FCompositionAffichage.get(); }
    void SetControles(TSXControleOngletsEtAffichages* AControleOngletsEtAffichages,
                      TSXControleCollectionAffichage* AControleGroupesDeTravail) override;
    void SetAffichageInitial(const QString& AAdresse) override { FAffichageInitial = AAdresse; }
    const QString& AffichageInitial() const { return FAffichageInitial; }
    TSXControleOngletsEtAffichages* ControleOngletsEtAffichages() const;
    TSXControleCollectionAffichage* ControleGroupesDeTravail() const;

    bool GroupeDeTravailCourantEst(const QString& AIDGroupe) override;
    bool GroupeDeTravailCourantParmi(const QStringList& AIDs) override;
    bool OngletCourantEst(const QString& AIDGroupe, const QString& AIDOnglet) override;
    bool AffichageCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                             const QString& AIDAffichage) override;
    QString DonnerAdresseAffichageCourant() override;
    QString DonnerIDAffichageCourant(int ANiveau) override;
    bool IDAffichageCourantParmi(int ANiveau, const QStringList& AIDs) override;
    void ChangerAffichage(TSXAffichage* AAffichage, QWidget* AZoneClient) override;
    bool PermuterSurAdresse(const QString& AAdresse, bool AForcePermuterSurCourant) override;
    bool PermuterSur(const QString& AIDGroupeDeTravail, const QString& AIDOnglet, const QString& AIDAffichage,
                     bool AForcePermuterSurCourant) override;
    bool MettreAJour(bool ASelectionnerAccessible, bool AActualiserLibelles) override;
    void Rafraichir() override;

    // The address PermuterSur asks for.
    static QString AdressePermutation(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                      const QString& AIDAffichage);

protected:
    TSXAffichage* AffichageCourant() const;

private:
    // Declared before the composition, which points at it and goes first.
    Possede<TSXGroupesDeTravail> FGroupesDeTravail;
    Possede<TSXCompositionAffichage> FCompositionAffichage;
    QString FAffichageInitial;
    QPointer<QWidget> FSXControleOngletsEtAffichages;
    QPointer<QWidget> FSXControleGroupesDeTravail;
};

} // namespace orv
