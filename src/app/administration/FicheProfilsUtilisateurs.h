#pragma once
// TFicheProfilsUtilisateurs: the display of the user administration window where the
// administrator manages the user profiles (the user groups of the users file) and ticks their
// functional rights category by category. On the left the profiles with their kind (created,
// renamed, switched between modification and consultation, deleted in place); on the right the
// categories of the current profile and, for the chosen one, a box of check boxes, one per right.
// Every change goes at once to the users file through the client operations on groups.
//
// An administrator profile is shown but never changed; outside supervisor mode (the supervisor
// "ZIR" administering) neither is a profile that has users. Leaving the screen brings the open
// timetable base's copies of groups in line with the users file.
// Threads: the user-interface thread only.

#include "app/administration/Actualisable.h"
#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/listes/TypesListe.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TColonneProfilsUtilisateurs;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TBaseXiUtilisateursOV;

// The categories of rights, in the order of the category list.
enum class TypeCategorie : int32_t
{
    Generalites = 0,
    Matieres,
    Enseignants,
    Diplomes,
    Salles,
    Cours,
    CursusModules
};

class TFicheProfilsUtilisateurs : public TSXSkinFrame, public IActualisable
{
public:
    explicit TFicheProfilsUtilisateurs(QWidget* AParent = nullptr,
                                       TContexteAdministrationUtilisateurs AContexte = TContexteAdministrationUtilisateurs::Programme());
    ~TFicheProfilsUtilisateurs() override;

    static inline const QString ColNom = QStringLiteral("00");
    static inline const QString ColGenre = QStringLiteral("01");
    // The longest name of a profile.
    static constexpr int32_t LongueurMaxNom = 32;

    void Actualiser() override;
    // Places the frame and looks up who administers among its new ancestors.
    void SetParent(QWidget* AParent);

    bool AdministrationDuZIR() const { return FAdministrationDuZIR; }
    // The group shown on the right, 0 when none.
    uint32_t ProfilCourant() const { return FProfilCourant; }
    TypeCategorie CategorieSelectionnee() const { return FCategorieSelectionnee; }
    const TypeDroitsFonctionnels& DroitsFonctionnels() const { return FDroitsFonctionnels; }
    // The group of a profiles-list line (from 1), 0 when none; the line of a group, 0 when absent.
    uint32_t GroupeDeLigne(int32_t ALigne) const;
    int32_t LigneDeGroupe(uint32_t AGroupe) const;
    // The controls by their names, none for an unknown one.
    TSXSkinCheckBox* CaseACocher(const QString& ANom) const;
    TSXSkinGroupBox* Boite(const QString& ANom) const;
    // The box the category list shows now, none when none.
    TSXSkinGroupBox* BoiteVisible() const;

    QWidget* PanelPrincipal = nullptr;
    QWidget* PanelGauche = nullptr;
    QWidget* PanelDroit = nullptr;
    TSXSkinPanelTitre* TitreListeProfils = nullptr;
    TSXSkinListe* ListeProfilsUtilisateurs = nullptr;
    TSXSkinPanelTitre* PanelTitreAutorisations = nullptr;
    QWidget* PanelDetailsAutorisations = nullptr;
    TSXSkinListe* ListeCategorie = nullptr;
    QWidget* PanelModif = nullptr;
    QWidget* PanelModifEtConsult = nullptr;
    TSXSkinGroupBox* GBDeconnexionAutomatique = nullptr;
    TSXSkinCheckBox* CBDeconnexionAutomatique = nullptr;
    QLabel* EditDelaiDeconnexion = nullptr;
    QLabel* LabelFinDeconnexionAutomatique = nullptr;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // A check box and the right it sets; a box by its name.
    struct TCase
    {
        TSXSkinCheckBox* Case;
        bool TypeDroitsFonctionnels::*Champ;
    };
    struct TBoite
    {
        QString Nom;
        TSXSkinGroupBox* Boite;
    };

    TBaseXiUtilisateursOV* Base() const;
    void CreerBoites();
    void DefinirColonnes();
    void DeterminerAdministrateur();
    void Disposer();
    void DisposerDetails();

    // The profiles list.
    friend class TColonneProfilsUtilisateurs;
    void DessinerCellule(TColonneProfilsUtilisateurs& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                         TListOzMDrawState AEtat);
    void Editer(const QString& AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    void BasculerGenre(int32_t ARow);
    bool ListeProfilsUtilisateursSurRequeteModification(int32_t ARow);
    void ListeProfilsUtilisateursSurSelection();
    void ListeProfilsUtilisateursSurSuppression();
    QString TexteGenre(uint32_t AGroupe) const;

    // The categories and the rights boxes.
    int32_t NombreCategories() const;
    QString TexteCategorie(int32_t ALigne) const;
    TSXSkinGroupBox* BoiteDeCategorie(int32_t ALigne) const;
    void ListeCategorieSurSelection();
    void ChargerDroits();
    void CaseCliquee(bool TypeDroitsFonctionnels::*AChamp, TSXSkinCheckBox& ACase);

    // The automatic disconnection (built, kept hidden).
    void CBDeconnexionAutomatiqueClick();
    void EditDelaiDeconnexionEdit();

    TContexteAdministrationUtilisateurs FContexte;
    bool FAdministrationDuZIR = false;
    TypeCategorie FCategorieSelectionnee = TypeCategorie::Generalites;
    TypeDroitsFonctionnels FDroitsFonctionnels;
    uint32_t FProfilCourant = 0;
    std::vector<uint32_t> FGroupes; // the profiles list's groups, in name order
    std::vector<TCase> FCases;
    std::vector<TBoite> FBoites;
    bool FChargement = false;
};

} // namespace orv
