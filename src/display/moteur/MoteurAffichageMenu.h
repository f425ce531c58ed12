#pragma once
// An engine with a menu of its displays (the settings and preferences menus of the main menu):
// the work groups in upper case, their tabs and displays indented below them, a column break at
// a chosen work group, and the modal form a choice opens.

#include "display/moteur/MoteurAffichage.h"
#include "platform/rtl/Possede.h"

class QAction;

namespace orv {

class TObjetAffichage;

class TMoteurAffichageMenu : public TMoteurAffichage, public virtual IMoteurAffichageMenu
{
public:
    ORV_INTERFACES(TMoteurAffichage, IMoteurAffichageMenu)

    // The property of the entry that starts a new column.
    static constexpr const char* ProprieteCesure = "CesureColonne";

    TMoteurAffichageMenu(Possede<TSXGroupesDeTravail> AGroupesDeTravail,
                         Possede<TSXCompositionAffichage> ACompositionAffichage);

    void ConstruireMenu(QMenu* AMenu) override;
    QString GetID_GroupeDeTravailCesure() override { return FID_GroupeDeTravailCesure; }
    void SetID_GroupeDeTravailCesure(const QString& AID) override { FID_GroupeDeTravailCesure = AID; }
    TClasseFicheModale GetClasseFicheModale() override { return FClasseFicheModale; }
    void SetClasseFicheModale(TClasseFicheModale AClasse) override { FClasseFicheModale = std::move(AClasse); }

    // The entries brought up to date, as each time the menu opens.
    void RafraichirMenu(QMenu& AMenu);
    // The object an entry stands for, nil for a separator.
    static TObjetAffichage* ObjetEntree(const QAction& AEntree);

private:
    void AjouterEntree(QMenu& AMenu, TObjetAffichage& AObjet, bool AGroupe);
    void AjouterDescendants(QMenu& AMenu, TObjetAffichage& AObjet);
    void EntreeClick(TObjetAffichage* AObjet);

    QString FID_GroupeDeTravailCesure;
    TClasseFicheModale FClasseFicheModale;
};

} // namespace orv
