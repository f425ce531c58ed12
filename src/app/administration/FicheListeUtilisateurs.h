#pragma once
// TFicheListeUtilisateurs: the first display of the user administration window, the users of
// the users file edited in place. The administrator creates a user by typing his login then his
// name, changes logins, names, passwords and e-mails, switches the potential-administrator and
// password-lock marks, deletes users, takes over the users file of an older version and opens
// the LDAP and text imports. Every change goes through the users' service, then the list is
// rebuilt. What may be done depends on who administers: the supervisor ("ZIR") may do
// everything (supervisor mode); any other administrator may change neither passwords nor the
// potential-administrator mark, nor delete a user assigned to a profile.
//
// Leaving the screen brings the open timetable base's copies of users in line with the users
// file.
// Threads: the user-interface thread only.
//
// The user administration window:
// The window sits on the app floor because its work group is the main window's own
// (`TGroupeDeTravailOV`, `display/principal/groupes`). The main menu's command calls
// `AfficherAdministrationUtilisateurs(baseOuverte, contexte)`; what the window and the users list reach
// outside (the users file and its manager, the password confirmation, the file dialog, the folder
// of older versions, the open base's services, the end of the program) comes through
// `TContexteAdministrationUtilisateurs`, which tests fill with their own. The users list's rows
// (`TXiAffUtilisateur`) belong to the screen rather than to the process, and leaving the screen
// synchronises the open base's user copies. The folder where older versions kept their users file
// is the setting "DossierAnciennesVersions" (the home folder without it). The screens of profiles,
// assignments and the base's users are made by class name through `TRegistreClassesCadres`, and the
// LDAP and text imports through `IImportsUtilisateurs`, registered by their libraries (the import
// buttons stay disabled until then).

#include "app/administration/Actualisable.h"
#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/XiAffUtilisateur.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/listes/TypesListe.h"
#include "values/numerique/LoginCrypte.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class TOzMStringList;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TBaseXiUtilisateursOV;
class TColonneListeUtilisateurs;
struct TypeUtilisateur;

class TFicheListeUtilisateurs : public TSXSkinFrame, public IActualisable
{
public:
    explicit TFicheListeUtilisateurs(QWidget* AParent = nullptr,
                                     TContexteAdministrationUtilisateurs AContexte = TContexteAdministrationUtilisateurs::Programme());
    ~TFicheListeUtilisateurs() override;

    // The columns, by their names in the list.
    static inline const QString ColLogin = QStringLiteral("00");
    static inline const QString ColNom = QStringLiteral("01");
    static inline const QString ColAdministrateur = QStringLiteral("02");
    static inline const QString ColMotDePasse = QStringLiteral("03");
    static inline const QString ColVerrou = QStringLiteral("04");
    static inline const QString ColEmail = QStringLiteral("05");
    static inline const QString ColLDAP = QStringLiteral("06");

    // Rebuilds the rows from the users file and redraws.
    void Actualiser() override;
    // Places the frame and looks up the administering user among its new ancestors.
    void SetParent(QWidget* AParent);
    // Takes over the users of another users file (AFichierParDefaut proposed in the dialog):
    // true when the users file was replaced.
    bool RecupererProfil(const QString& AFichierParDefaut);
    // The users file an older version kept in its own installation folder, for a label of
    // CBVersions.
    QString FichierParDefautVersion(const QString& ALibelle) const;

    bool AdministrationDuZIR() const { return FAdministrationDuZIR; }
    const TXiAffUtilisateur& TableAffichage() const { return FTable; }
    // The user of a list row (from 1), 0 when none.
    uint32_t NumeroUtilisateurDeLigne(int32_t ALigne);

    QWidget* PanelPrincipal = nullptr;
    TSXSkinPanelTitre* PanelTitre = nullptr;
    TSXSkinListe* ListeUtilisateurs = nullptr;
    QWidget* PanelRecupererUtilisateurs = nullptr;
    QLabel* LabelRecupererUtilisateurs = nullptr;
    TSXbsSkinComboBox* CBVersions = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnImporter = nullptr;
    TSXbsSkinButton* BtnImportAscii = nullptr;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void DefinirColonnes();
    void DeterminerAdministrateur();
    void PanelPrincipalPostResize();
    TBaseXiUtilisateursOV* Base() const;
    TOzMStringList* ListeInterne() const;
    bool EstLigneCreation(int32_t ARow) const;
    // The user a grid row shows; false when the row shows nobody.
    bool UtilisateurDeRow(int32_t ARow, uint32_t& ANumero, TypeUtilisateur& AUtilisateur);
    bool EstSuperviseur(uint32_t ANumero, const TypeUtilisateur& AUtilisateur) const;
    bool UtilisateurModifiableDeRow(int32_t ARow, const QString& AMessageRefus, uint32_t& ANumero,
                                    TypeUtilisateur& AUtilisateur);

    // Drawing and editing of the cells, by column name.
    friend class TColonneListeUtilisateurs;
    void DessinerCellule(TColonneListeUtilisateurs& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                         TListOzMDrawState AEtat);
    void DessinerCelluleCreation(TColonneListeUtilisateurs& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                                 TListOzMDrawState AEtat);
    void Editer(const QString& AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerLogin(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void BasculerAdministrateur(int32_t ARow);
    void EditerMotDePasse(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void BasculerVerrou(int32_t ARow);
    void EditerEmail(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    bool CelluleEditable(const QString& AColonne, int32_t ARow);

    void ListeUtilisateursSurContinuerEdition(TOzMStringList* AListe, const TListCoord& ACellule,
                                              TypeToucheDeValidation ATouche, TListCoord& AOffset);
    void ListeUtilisateursSurSuppression();
    QString ListeUtilisateursSurAccederInfoFantome(int32_t ARow);
    void BtnValiderClick();
    void BtnImporterClick();
    void BtnImportAsciiClick();

    TContexteAdministrationUtilisateurs FContexte;
    TXiAffUtilisateur FTable;
    bool FAdministrationDuZIR = false;
    QImage FCocheVerte;
    QImage FCadenas;
    TypeLoginCrypte FLoginUtilisateurSaisi;
};

} // namespace orv
