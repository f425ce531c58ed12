#pragma once
// TFicheGestionConflitsBase: the display of the user administration window that lists every
// copy of a user or user group kept by the open timetable base, grouped by group, greyed when
// its user or group is gone from the users file, with whether it owns or modified data. From
// its context menu the administrator hands a user's data to another user, deletes copies no
// longer used, and resets or looks at a user's settings and print-settings files.
// Threads: the user-interface thread only.

#include "app/administration/Actualisable.h"
#include "app/administration/AffichageGestionConflitsBase.h"
#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/listes/TypesListe.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;

namespace orv {

class TInfoColonneGestionConflitsBase;
class TListeProxiesServicesInvocables;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TSXSkinPopupMenu;
class TXiCopieUtilisateur;
class TXiUtilisateur;

class TFicheGestionConflitsBase : public TSXSkinFrame, public IActualisable
{
public:
    explicit TFicheGestionConflitsBase(QWidget* AParent = nullptr,
                                       TContexteAdministrationUtilisateurs AContexte = TContexteAdministrationUtilisateurs::Programme());
    ~TFicheGestionConflitsBase() override;

    static inline const QString ColNom = QStringLiteral("Nom");
    static inline const QString ColReseau = QStringLiteral("CocheReseau");
    static inline const QString ColProprietaire = QStringLiteral("CocheProprietaire");
    static inline const QString ColModifiant = QStringLiteral("CocheModifiant");

    void Actualiser() override;

    TAffichageGestionConflitsBase& TableAffichage() { return *FTableAffichage; }
    // The line (from 1) of a copy, 0 when absent.
    int32_t LigneDe(const TypeAdministre& AAdministre);
    // Rebuilds the context menu for the current selection, as before each popup.
    void ReconstruireMenu();
    TSXSkinPopupMenu* Menu() const { return FMenu; }
    // The menu command of a translation key, none when absent.
    QAction* Commande(const char16_t* ACle) const;
    // The hint and the cursor of a line (from 1).
    QString HintDeLigne(int32_t ALigne, int32_t ALargeurColonne);
    Qt::CursorShape CurseurDeLigne(int32_t ALigne);

    // The replacing user's box; the tests replace it.
    std::function<uint32_t(const QRect&, TXiCopieUtilisateur&, TXiUtilisateur*)> ChoisirRemplacant;

    QWidget* PanelPrincipal = nullptr;
    TSXSkinPanelTitre* PanelTitre = nullptr;
    TSXSkinListe* ListeCopiesUtilisateurs = nullptr;

    // The context menu's commands, on the first selected line.
    void ReporterDonnees();
    void SupprimerAdministre();
    void ReinitialiserParametres();
    void VoirParametres();
    void ReinitialiserParametresImpression();
    void VoirParametresImpression();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    friend class TInfoColonneGestionConflitsBase;
    TBaseXiOV* Base() const;
    TListeProxiesServicesInvocables* Services() const;
    const TypeAffichageGestionConflitsBase* LignePremiereSelection();
    bool EstSupprimable(const TypeAdministre& AAdministre);
    void Reinitialiser(bool AImpression);
    void Voir(bool AImpression);
    void PanelPrincipalPostResize();
    void ListeCopiesUtilisateursMouseMove(int32_t AX, int32_t AY);

    TContexteAdministrationUtilisateurs FContexte;
    Possede<TAffichageGestionConflitsBase> FTableAffichage;
    TSXSkinPopupMenu* FMenu = nullptr;
    QImage FCocheVerte;
};

} // namespace orv
