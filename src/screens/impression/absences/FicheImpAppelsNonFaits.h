#pragma once
// TFicheImpAppelsNonFaits: the dialog that prints the calls not made as their display shows
// them, grouped by teacher or by day: the list print panel (close, preview, print, print
// format) and, under "Contenu", one list per group and, only then, one list per page. The rows
// are the display's, taken when the dialog is made; none gives "Il n'y a aucune donnée à
// imprimer." instead of the dialog.
//
//   TFicheImpAppelsNonFaits fiche(monde, fenetre);
//   fiche.Init({"GESTIONAPPELS", "APPELSNONFAITS"}, reglages, nullptr, QStringLiteral("ImpAppelsNonFaits"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

class QHideEvent;
class QShowEvent;

namespace orv {

class IMondeImpAppelsNonFaits;
class ITableAppelsNonFaits;
class TDialoguesCibleImposes;
class TImprimableAppelsNonFaits;
class TOptionsAppelsNonFaits;
class TRapportListeOV;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;

inline constexpr char NomClasseFicheImpAppelsNonFaits[] = "TFicheImpAppelsNonFaits";

class TFicheImpAppelsNonFaits : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog.
    explicit TFicheImpAppelsNonFaits(IMondeImpAppelsNonFaits& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAppelsNonFaits() override;

    // The report, the settings and the boxes; done once, at the first showing.
    void Preparer();
    // 1 the preview, 2 the print.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    bool ImprimerVersPdf(const QString& AChemin) override;

    void CBListeParDiplomeClick();
    void CBParPageClick();

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    ITableAppelsNonFaits* Table() const { return FTableAffichage.get(); }
    TImprimableAppelsNonFaits* Imprimable() const { return FImprimable; }
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    TOptionsAppelsNonFaits& OptionsAppels() const;

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParDiplome = nullptr;
    TSXSkinCheckBox* CBParPage = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();
    void AfficherOptions();
    // " jour" or " enseignant", as the rows are grouped.
    QString TexteGroupement() const;

    IMondeImpAppelsNonFaits& FMonde;
    Possede<ITableAppelsNonFaits> FTableAffichage;
    TypeDecompteDonneesImp FDecompte;
    TypeDroitsFonctionnels FDroits;
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableAppelsNonFaits* FImprimable = nullptr;
    bool FPrepare = false;
    // While the boxes show the options, their handlers write nothing back.
    bool FAffichage = false;
};

} // namespace orv
