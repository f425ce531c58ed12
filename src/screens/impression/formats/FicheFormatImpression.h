#pragma once
// TFicheFormatImpression: "Gestion des paramètres d'impression", the sharing of print settings
// through print templates: named sets of saved print settings kept in the base, each holding,
// under a print dialog's settings key, that dialog's tree. Every user applies a template to the
// current print or to all prints; the administrators of the current server profile also create a
// template from the current settings and enrich an existing one. A list print's printed columns
// travel with its tree.
//
// The calling dialog writes its settings into its tree first, then:
//   TFicheFormatImpression fiche(contexte, proprietaire);
//   fiche.SetCleProprietes(CleProprietes());
//   fiche.SetColEnumereListe(TypeEnumereListe::ListeImpressionSalle);   // a list dialog only
//   fiche.Afficher();
//   if (fiche.EstParametresRecharges()) reglages = fiche.GetOptionFiche();   // and read them again
//
// A choice that cannot go on is told in an information box and the dialog stays: no template
// chosen, a template whose content cannot be read or that lacks the print, a template without
// name or of a name the base holds; a refusal of the base is told once with the template's name.
// A template whose content cannot be read is not offered.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace orv {

class TFormatsImpression;
class TProprietes;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
class TXiFormatImpression;
struct IDefinitionImpression;

// What the dialog uses of the open base, the session and the print catalogue.
struct TContexteFicheFormatImpression
{
    // The base's print formats and their table (the templates are listed from it).
    TFormatsImpression* Formats = nullptr;
    TXiFormatImpression* Table = nullptr;
    // The print catalogue whose trees are applied and stored.
    IDefinitionImpression* Catalogue = nullptr;
    // The connected user is an administrator of the current server profile.
    bool Administrateur = false;
    // A list print's printed columns from the catalogue of columns into the key's tree, and back.
    std::function<void(TypeEnumereListe, TProprietes&)> ColonnesVersReglages;
    std::function<void(TypeEnumereListe, const TProprietes&)> ReglagesVersColonnes;
};

class TFicheFormatImpression : public TSXSkinFormArrondie
{
public:
    explicit TFicheFormatImpression(TContexteFicheFormatImpression AContexte, QWidget* AProprietaire = nullptr);
    ~TFicheFormatImpression() override;

    void SetCleProprietes(const QString& ACle) { FCleProprietes = ACle; }
    void SetColEnumereListe(TypeEnumereListe AValeur);
    // The catalogue's tree of the calling dialog's key.
    TProprietes* GetOptionFiche() const;
    bool EstParametresRecharges() const { return FEstParametresRecharges; }
    bool GereLesModeles() const { return FGereLesModeles; }

    // Captions, panels, lists: what showing does (called by showEvent once).
    void Preparer();
    void CBModeleAAppliquerChange();
    void ButtonAppliquerClick();
    void ButtonCreerClick();
    void ButtonEnrichirClick();

    QWidget* PanelFormatPerso = nullptr;
    TSXSkinGroupBox* GBAppliquerModele = nullptr;
    QLabel* LabelPersoModele = nullptr;
    TSXbsSkinComboBox* CBModeleAAppliquer = nullptr;
    TSXSkinRadioButton* RBPersoImpCourante = nullptr;
    TSXSkinRadioButton* RBPersoImpToutes = nullptr;
    TSXbsSkinButton* ButtonAppliquer = nullptr;
    QWidget* PanelAdminModele = nullptr;
    TSXSkinGroupBox* GBCreationModele = nullptr;
    QLabel* LabelNomModele = nullptr;
    TSXbsSkinEdit* EditNomModele = nullptr;
    TSXSkinRadioButton* RBCreerImpCourante = nullptr;
    TSXSkinRadioButton* RBCreerImpToutes = nullptr;
    TSXbsSkinButton* ButtonCreer = nullptr;
    TSXSkinGroupBox* GBEnrichirModele = nullptr;
    QLabel* LabelEnrichirModele = nullptr;
    TSXbsSkinComboBox* CBModeleAEnrichir = nullptr;
    TSXSkinRadioButton* RBEnrichirImpCourante = nullptr;
    TSXSkinRadioButton* RBEnrichirImpToutes = nullptr;
    TSXbsSkinButton* ButtonEnrichir = nullptr;
    QWidget* PanelButton = nullptr;
    QLabel* LabelAucunModele = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;

private:
    // The template an entry of a list designates; 0 for none.
    uint32_t ModeleDeEntree(const TSXbsSkinComboBox& AListe) const;
    void Informer(const QString& ATexte) const;
    void StockerColonnes();

    TContexteFicheFormatImpression FContexte;
    bool FGereLesModeles = false;
    std::vector<uint32_t> FListeDesModeles;
    // The templates offered, in the lists' order.
    std::vector<uint32_t> FModelesOfferts;
    QString FCleProprietes;
    bool FEstParametresRecharges = false;
    TypeEnumereListe FColEnumereListe{};
    bool FAvecListeColonnes = false;
    bool FPrepare = false;
};

// The dialog shown over the settings key of a print dialog that has written its settings into
// its tree: the tree to read again when the user applied a template to it, else null.
TProprietes* ChoisirFormatImpression(TContexteFicheFormatImpression AContexte, const QString& ACleProprietes,
                                     QWidget* AProprietaire);

} // namespace orv
