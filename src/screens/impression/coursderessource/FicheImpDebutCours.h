#pragma once
// TFicheImpDebutCours: the dialog, on the shell of the list prints with a printable of the report
// itself (TFicheImpressionListeImprimable), that
// prints when each teacher's or promotion's teaching starts and ends: the columns of the
// course-start list kind, the colours of the period column's ruler (the weeks taught, the bands
// and the alternate bands, put back to the skin's by "Rétablir") and one resource a page. With
// no resource of the genre it says so instead of showing.
//
//   TFicheImpDebutCours fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "DEBUTCOURS"}, reglages, nullptr, QStringLiteral("ImpEnseignantDebutCours"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionListeImprimable.h"
#include "printing/plateforme/CouleursImpression.h"

#include <functional>

namespace orv {

class IMondeImpDebutCours;
class TGestionnaireColonnesDebutCours;
class TImprimableDebutCours;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpDebutCours[] = "TFicheImpDebutCours";

class TFicheImpDebutCours : public TFicheImpressionListeImprimable<TImprimableDebutCours, TGestionnaireColonnesDebutCours>
{
public:
    // The world outlives the dialog. The resources are counted here.
    explicit TFicheImpDebutCours(IMondeImpDebutCours& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDebutCours() override;

    // One of the three colour swatches clicked: the colour chosen becomes the option's.
    void ChoixCouleur(QWidget* APanneau);
    void BtnRetablirCouleurClick();
    void CheckBoxUneRessourceParPageClick();
    // The colour picker (the skin's unless a test hands its own): true when a colour was chosen.
    std::function<bool(TColor& ACouleur)> ChoisirCouleur;
    // The colour a swatch shows.
    static TColor CouleurPanneau(const QWidget& APanneau);

    TSXSkinGroupBox* GroupColorBox = nullptr;
    QWidget* pnlCouleurPresence = nullptr;
    QWidget* pnlCouleurFond = nullptr;
    QWidget* pnlCouleurAlternee = nullptr;
    TSXbsSkinButton* BtnRetablirCouleur = nullptr;
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CheckBoxUneRessourceParPage = nullptr;

protected:
    TImprimableDebutCours& FaireImprimable(TRapportListeOV& ARapport) override;
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    // The resources of the data choice.
    bool PreparerLignes() override;
    void ReglagesLus() override;

private:
    void Construire();
    void AfficherCouleurs();

    IMondeImpDebutCours& FMonde;
    bool FAffichage = false;
};

} // namespace orv
