#pragma once
// TFicheListesAffectationUtilisateurs: the display of the user administration window that puts
// users into user profiles (groups) for the current server profile. One list laid out as a tree:
// each profile in name order (a bold row), followed by its users in login order. A click on a
// profile opens the selection dialog that adds users to it; dragging a user onto another profile
// (or onto one of its users) moves him there; deleting a user's row removes his assignment.
// The supervisor and the guest never show. Every change goes through the assignment service.
//
// The list of the server profiles that the administering user administers is built and kept up
// to date but stays hidden: the tree always shows the current server profile.
// Threads: the user-interface thread only.

#include "app/administration/Actualisable.h"
#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/listes/TypesListe.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;
class TColonneAffectationUtilisateurs;
class TSXSkinListe;
class TSXSkinPanelTitre;

// A row of the tree or of the server-profiles list: the ident of a server profile, a group or a
// user, and its place (Rang1: the group's rank in the groups' name index; Rang2: 1 for the group
// row, 10 + the user's rank in the login index for a user row).
struct TypeAffichageElement
{
    uint32_t IdentElement = 0;
    uint32_t Rang1 = 0;
    uint32_t Rang2 = 0;

    bool EstGroupe() const { return Rang2 == 1; }
};

class TFicheListesAffectationUtilisateurs : public TSXSkinFrame, public IActualisable
{
public:
    explicit TFicheListesAffectationUtilisateurs(
        QWidget* AParent = nullptr, TContexteAdministrationUtilisateurs AContexte = TContexteAdministrationUtilisateurs::Programme());
    ~TFicheListesAffectationUtilisateurs() override;

    static inline const QString ColCode = QStringLiteral("00");
    static inline const QString ColNom = QStringLiteral("01");

    void Actualiser() override;
    void SetParent(QWidget* AParent);

    // The tree's rows in display order, and the server profiles the administering user administers.
    const std::vector<TypeAffichageElement>& Arbre() const { return FArbre; }
    const std::vector<TypeAffichageElement>& ProfilsServeur() const { return FProfilsServeur; }
    // The tree line (from 1) of a group row or of a user row, 0 when absent.
    int32_t LigneDeGroupe(uint32_t AGroupe) const;
    int32_t LigneDUtilisateur(uint32_t AUtilisateur) const;
    uint32_t GroupeSelectionne() const { return FGroupeSelectionne; }
    uint32_t NumeroUtilisateurConnecte() const { return FNumeroUtilisateurConnecte; }
    // Opens the selection dialog; the tests replace it.
    std::function<bool(TBaseXiUtilisateursOV*, QWidget*, uint32_t AGroupe, uint32_t AProfil)> SelectionnerUtilisateurs;

    QWidget* PanelPrincipal = nullptr;
    QWidget* PanelGauche = nullptr;
    TSXSkinPanelTitre* TitreListeProfils = nullptr;
    TSXSkinListe* ListeProfilsServeur = nullptr;
    QWidget* PanelDroit = nullptr;
    TSXSkinPanelTitre* PanelTitreUtilisateurs = nullptr;
    TSXSkinListe* ListeProfilsUtilEtUtil = nullptr;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    friend class TColonneAffectationUtilisateurs;
    TBaseXiUtilisateursOV* Base() const;
    uint32_t ProfilCourant() const;
    void DeterminerAdministrateur();
    void DefinirColonnes();
    void ReconstruireProfilsServeur();
    void ReconstruireArbre();
    void PanelPrincipalPostResize();
    const TypeAffichageElement* ElementDeLigne(int32_t ALigne) const;
    // The data line under a point of the tree's viewport, 0 outside the data rows.
    int32_t LigneSousPoint(int32_t AX, int32_t AY) const;
    void DessinerCellule(const QString& AColonne, TColonneAffectationUtilisateurs& AInfo, int32_t ACol, int32_t ARow,
                         QRect& ARect, TListOzMDrawState AEtat);
    QString HintDeLigne(int32_t ALigne) const;

    void ListeProfilsServeurSurSelection();
    void ListeProfilsUtilEtUtilSurSelection();
    bool ListeProfilsUtilEtUtilSurRequeteSuppression(int32_t ARow);
    void ListeProfilsUtilEtUtilSurSuppression();
    void ListeProfilsUtilEtUtilMouseDown(int32_t AX, int32_t AY);
    void ListeProfilsUtilEtUtilMouseUp(int32_t AX, int32_t AY);
    void Deposer(const TypeAffichageElement& ASource, const TypeAffichageElement& ACible);

    TContexteAdministrationUtilisateurs FContexte;
    QImage FImagePlus;
    uint32_t FNumeroUtilisateurConnecte = 0;
    std::vector<TypeAffichageElement> FProfilsServeur;
    std::vector<TypeAffichageElement> FArbre;
    int32_t FLigneEnfoncee = 0;
    int32_t FLigneRelachee = 0;
    uint32_t FProfilServeurSelectionne = 0;
    uint32_t FGroupeSelectionne = 0;
};

} // namespace orv
