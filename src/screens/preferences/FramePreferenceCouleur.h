#pragma once
// TFramePreferenceCouleur: the colour page of the preferences window. One row per accessible
// work group of the main window, then the windows' row and the course sheet's, each a radio
// button and a combo box of the colour sets; the row checked shows its set in the preview
// (TFrameDemoCouleurs). A set chosen takes effect at once on its work group, on the windows of
// the main, settings and preferences engines, or on the course sheet. Grey mode shows every work
// group in grey, greys the rows out and previews "Souris", the windows taking "Ardoise"; the
// default sets and the white active-period colour can be put back. The main window is repainted
// when the page goes, and only when something it shows changed.
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "screens/planning/preferences/ImplFrameAffichagePreference.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class IMondePreferenceCouleur;
class TFrameDemoCouleurs;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

// The places of the rows, in pixels within the rows' panel.
struct TDispositionPreferenceCouleur
{
    int Gauche = 5;
    int HautPremiereLigne = 4;
    int PasLigne = 21;
    int EcartFenetre = 40;
    int HautFicheCours = 150;
    int HautCouleurPeriode = 220;
    int EcartTitrePeriode = 25;
    int LargeurCombo = 120;
    int MargeDroite = 5;
    int LargeurPanneau = 330;
    int HauteurPanneau = 250;
    int LignesDeroulees = 20;
};

class TFramePreferenceCouleur : public TImplFrameAffichagePreference
{
public:
    static constexpr const char* NomClasse = "TFramePreferenceCouleur";
    // The combo boxes of the windows' row and of the course sheet's.
    static inline const QString IdFenetre = QStringLiteral("IDSKINGRIS");
    static inline const QString IdFicheCours = QStringLiteral("IDSKINFC");

    // The colours offered for the active period, white first (the default).
    struct TCouleurPeriode
    {
        const char16_t* Cle;
        const char* Defaut;
        int32_t Couleur;
    };
    static const std::array<TCouleurPeriode, 6>& CouleursPeriode();

    struct TLigneCouleur
    {
        TSXSkinRadioButton* Radio = nullptr;
        TSXbsSkinComboBox* Combo = nullptr;
        QString Identifiant;
    };

    // AMonde outlives the page.
    TFramePreferenceCouleur(QWidget* AProprietaire, IMondePreferenceCouleur& AMonde,
                            const TDispositionPreferenceCouleur& ADisposition = {});
    ~TFramePreferenceCouleur() override;

    const std::vector<TLigneCouleur>& Lignes() const { return FLignes; }
    // The row of a work group (or IdFenetre, IdFicheCours); none.
    const TLigneCouleur* Ligne(const QString& AIdentifiant) const;

    // A row chosen (its radio button clicked or its combo box entered): checked, previewed.
    void ChoisirLigne(size_t ARang);
    // The set now shown by a row's combo box applied.
    void ChangerJeuCouleurs(size_t ARang);
    void CheckBoxGrisClick();
    void RetablirCouleursParDefaut();
    void CBChoixCouleurPeriodeChange();
    // What the page does when it goes: the preview freed, the colour choices kept, and the
    // engines repainted where something they show changed. Once.
    void Quitter();

    QLabel* PanelTitre = nullptr;
    QLabel* LabelChoixCouleurs = nullptr;
    QWidget* PanelChoix = nullptr;
    TSXbsSkinButton* ButtonCouleursParDefaut = nullptr;
    TSXSkinCheckBox* CheckBoxGris = nullptr;
    QLabel* LabelNomCouleur = nullptr;
    QWidget* PanelDemo = nullptr;
    TSXbsSkinComboBox* CBChoixCouleurPeriode = nullptr;
    QLabel* LabelChoixCouleurPeriodeActive = nullptr;
    QLabel* LabelReglettePeriodeActive = nullptr;
    // The preview of the moment; none.
    TFrameDemoCouleurs* Demo() const { return FDemo; }

protected:
    void SortirAffichage() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Initialiser();
    void AjouterLigne(int AHaut, const QString& ANom, const QString& AIdentifiant, const QString& AJeu);
    void CocherLigne(size_t ARang);
    void CreerDemo(const TJeuxCouleurs& AJeu);
    // The preview of the row checked; none when no row is.
    void ApercuLigneCochee();
    void MontrerJeu(TSXbsSkinComboBox* ACombo, const QString& ANom);
    void MontrerCouleurPeriode(int32_t ACouleur);

    IMondePreferenceCouleur& FMonde;
    TDispositionPreferenceCouleur FDisposition;
    std::vector<TLigneCouleur> FLignes;
    TFrameDemoCouleurs* FDemo = nullptr;
    // What the page found when it opened.
    bool FSaveAffichageEnGris = false;
    QString FJeuxCouleursGroupeCourant;
    // What changed: the windows' set (settings and preferences engines), the current work
    // group's colours.
    bool FChangementFenetre = false;
    bool FQuitte = false;
};

} // namespace orv
