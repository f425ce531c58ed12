#pragma once
// TFicheParametresModeleImpression: the settings page of the base's print templates. It lists
// the templates, newest first, with the date of their last change; a template whose file is
// missing, out of step with the base or unreadable is drawn in red, its hint saying why, and can
// be neither renamed nor opened. Selecting a readable template lists the prints it holds, each
// known print once, in the order of the print table. The name is changed in place (30
// characters); a template is deleted after confirmation. In consultation the templates are only
// viewed.
//
//   TFicheParametresModeleImpression::Enregistrer(registre, [&]() -> IMondeModelesImpression* { return monde; });
//
// Threads: the user-interface thread only.
//
// Print templates and the establishment's words:
// - `TFormatsImpression` (`printing/listes`, beside the print catalogue that keeps each user's print
//   settings in his personal format) is the client side of the base's print formats: the
//   print-format service's six operations guarded (a refusal answers a `TStatut` with the service's
//   reason), the template and personal-format trees read and written as the document
//   "FormatImpression" (`docs/formats.md`), and the table of the 71 print identifiers
//   (`IdentificationsImpression.h`). It is handed its collaborators (`TContexteFormatsImpression`:
//   the table, the service, the connected user), so the list printing and the tests make their own.
//   No read raises: a missing, refused or malformed file reads as an empty tree and `EtatFormat`
//   says why. The templates page (`TFicheParametresModeleImpression`, AUT.MODELEIMP) shows such a
//   template in red with that reason, and renames in place (the input offered again after a blank or
//   taken name, or a refusal told with its reason).
//
// - `TModificationTraductionOV` rewrites every text of the translation dictionary with the base's
//   customised words, always from a module loaded afresh (so brackets never stack), then removes the
//   "$R§" tags. The keys of the four words are the tagged texts of their resource strings as the
//   module holds them, captured by `TLibellesPersonnalisables` right after each fresh load and never
//   read back from the customised dictionary. The customisation page
//   (`TFicheParametreModificationTraduction`, GEN.TRADUCTION) stores the mode when it goes; a
//   refused mode is told and the buttons show the stored one.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageParametre.h"

#include "controls/listes/TypesListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;
class TSXInfoColonneClientGraphique;
class TSXSkinPanelTitre;
struct IMondeModelesImpression;

// Longest name of a template.
inline constexpr int32_t LongueurMaxNomModele = 30;

class TFicheParametresModeleImpression : public TImplFrameAffichageParametre,
                                         public TEcranSurMonde<TFicheParametresModeleImpression, IMondeModelesImpression>
{
public:
    static constexpr const char* NomClasse = "TFicheParametresModeleImpression";

    struct TypeInfoModele
    {
        uint32_t NumeroFormat = 0;
        QString NomFichier;
        QString DateMaj;
        bool FichierLisible = false;
        // Why the file cannot be used (empty when it can).
        QString Raison;
    };

    TFicheParametresModeleImpression(QWidget* AProprietaire, IMondeModelesImpression& AMonde);
    ~TFicheParametresModeleImpression() override;

    void Actualiser() override { ChargerListeModeles(); }
    // The templates read again from the base.
    void ChargerListeModeles();
    const std::vector<TypeInfoModele>& ListeDesModeles() const { return FListeDesModeles; }
    // Ranks in the print table of the prints of the selected template, ascending.
    const std::vector<int32_t>& ListeContenu() const { return FListeContenu; }
    // The labels of the content list, as shown.
    QStringList LibellesContenu() const;

    // ---- the list's handlers, public for the tests
    void ListeModelesImpressionSurSelection();
    // Only a red row has a hint.
    bool ListeModelesImpressionSurAutoriserHint(int32_t ARow) const;
    QString ListeModelesImpressionSurAccederHint(int32_t ARow) const;
    // The name of the row about to be deleted, which it remembers.
    QString ListeModelesImpressionSurAccederInfoFantome(int32_t ARow);
    void ListeModelesImpressionSurSuppression();
    // The rename of the template of that list row.
    void RenommerModele(int32_t ACol, int32_t ARow);

    // The template of a list row; null for a fixed row or past the end.
    const TypeInfoModele* ModeleDeLigne(int32_t ARow) const;
    bool Modifiable() const { return FModifiable; }
    uint32_t NumeroASupprimer() const { return FNumASupprimer; }

    TSXSkinListe* ListeModelesImpression() const { return FListeModelesImpression; }
    TSXSkinListe* ListeContenuDuModele() const { return FListeContenuDuModele; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void DefinirColonnes();
    void ViderContenu();
    void DessinerModele(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat);
    void DessinerContenu(int32_t ARow, QRect& ARect, TListOzMDrawState AEtat);
    void DessinerTitre(TSXSkinListe* AListe, TSXInfoColonneClientGraphique* AColonne, QRect& ARect,
                       const QString& ATitre);

    IMondeModelesImpression& FMonde;
    bool FModifiable = false;
    std::vector<TypeInfoModele> FListeDesModeles;
    uint32_t FNumASupprimer = 0;
    std::vector<int32_t> FListeContenu;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXSkinListe* FListeModelesImpression = nullptr;
    TSXSkinListe* FListeContenuDuModele = nullptr;
    // Owned by their lists.
    TSXInfoColonneClientGraphique* FColonneNom = nullptr;
    TSXInfoColonneClientGraphique* FColonneDate = nullptr;
    TSXInfoColonneClientGraphique* FColonneContenu = nullptr;
};

} // namespace orv
