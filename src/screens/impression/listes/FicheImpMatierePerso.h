#pragma once
// TFicheImpMatierePerso: the dialog that prints the personalised subjects of promotions: the list
// print panel (close, preview, print, print format) and, under "Contenu", one list per promotion
// (and, only then, one list per page) and only the personalised subjects; each box writes its
// option at once. The promotions of the panel's data choice are printed in the display's order.
// With no promotion at all it says so instead of showing (StrAucuneDonnee, read by the print
// catalogue).
//
//   TFicheImpMatierePerso fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "MATIEREPERSO"}, reglages, nullptr, QStringLiteral("ImpMatierePerso"));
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

class IMondeImpressionMatierePerso;
class TDialoguesCibleImposes;
class TImprimableMatierePerso;
class TOptionsMatierePerso;
class TRapportListeOV;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;

inline constexpr char NomClasseFicheImpMatierePerso[] = "TFicheImpMatierePerso";

class TFicheImpMatierePerso : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The promotions are counted here.
    explicit TFicheImpMatierePerso(IMondeImpressionMatierePerso& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpMatierePerso() override;

    // The report, the settings and the boxes; done once, at the first showing.
    void Preparer();
    // 1 the preview, 2 the print.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    bool ImprimerVersPdf(const QString& AChemin) override;

    void CBListeParDiplomeClick();
    void CBParPageClick();
    void CBMatPersoClick();

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    TImprimableMatierePerso* Imprimable() const { return FImprimable; }
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    TOptionsMatierePerso& OptionsMatierePerso() const;

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParDiplome = nullptr;
    TSXSkinCheckBox* CBParPage = nullptr;
    TSXSkinCheckBox* CBMatPerso = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();
    void AfficherOptions();

    IMondeImpressionMatierePerso& FMonde;
    TypeDecompteDonneesImp FDecompte;
    TypeDroitsFonctionnels FDroits;
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableMatierePerso* FImprimable = nullptr;
    bool FPrepare = false;
    // While the boxes show the options, their handlers write nothing back.
    bool FAffichage = false;
};

} // namespace orv
