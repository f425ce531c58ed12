#pragma once
// TEcranSelec: the small pop-up list from which the administrator picks the users to put into a
// user profile (group) for a server profile. It lists, in login order, only the users who may
// still be assigned there (never the supervisor nor the guest, nor a user already in a group of
// that profile, and for an administrator profile only the potential administrators), opens
// beside the list that called it, and assigns the chosen users itself when it is validated.
//
//   if (SelectionnerUtilisateursAAffecter(base, liste, groupe, profil)) ...   // validated
//
// The dialog runs its own event loop until a button, Escape or the end of the application
// gives its result (mrOk = 1 validated, mrCancel = 2).
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;
class TColonneEcranSelec;
class TSXSkinListe;
class TSXbsSkinButton;

// A row of the dialog: a user by ident and his rank in the login index.
struct TypeSelec
{
    uint32_t NoElement = 0;
    uint32_t NoTri = 0;
    bool Coche = false;
};

class TEcranSelec : public TSXSkinFormArrondie
{
public:
    using TProcFaireSurValidation = std::function<bool()>;

    explicit TEcranSelec(TBaseXiUtilisateursOV* ABase, QWidget* AParent = nullptr);
    ~TEcranSelec() override;

    static constexpr int LargeurColonne = 150;
    static constexpr int HauteurPanelBoutons = 30;

    // Fills the rows for that group and profile; false when nobody may be assigned there.
    bool Remplir(uint32_t AGroupe, uint32_t AProfil);
    // Shows the dialog beside ARect (screen coordinates) and runs until a modal result is set.
    int32_t Afficher(const QRect& ARect, TProcFaireSurValidation AFaireSurValidation);
    // Assigns each selected row's user to the group for the profile; true in every case.
    bool AffecterSelection();

    const std::vector<TypeSelec>& Lignes() const { return FLignes; }
    // The user (number) of a row (from 1), 0 when none.
    uint32_t UtilisateurDeLigne(int32_t ALigne) const;
    int32_t ModalResult() const { return FModalResult; }
    void SetModalResult(int32_t AValeur) { FModalResult = AValeur; }

    TSXSkinListe* ListeSelection = nullptr;
    QWidget* PanelBoutons = nullptr;
    TSXbsSkinButton* BoutonAnnuler = nullptr;
    TSXbsSkinButton* BoutonValider = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    friend class TColonneEcranSelec;
    QString TexteCellule(const QString& AColonne, int32_t ARow) const;
    void BoutonValiderClick();
    void PanelBoutonsPostResize();
    void Placer(const QRect& ARect);

    TBaseXiUtilisateursOV* FBase;
    std::vector<TypeSelec> FLignes;
    QImage FCocheVerte;
    TProcFaireSurValidation FFaireSurValidation;
    uint32_t FNumeroGroupeUtilisateurs = 0;
    uint32_t FNumeroProfilServeur = 0;
    int32_t FModalResult = 0;
};

// Builds, shows and frees the dialog over AListe (the calling list) for that group and profile;
// true when it ended with validation. When nobody may be assigned, says so and answers false.
bool SelectionnerUtilisateursAAffecter(TBaseXiUtilisateursOV* ABase, QWidget* AListe, uint32_t AGroupe, uint32_t AProfil);

} // namespace orv
