#pragma once
// TFicheImpParentListe: the dialog that prints the parents list. Its list print panel counts
// what the selection, the extraction and all would print, lets the user pick the columns, their
// order and widths and the target; the print order is that of the parents list (the user's two
// sort columns of the list), the panel's one sort level choosing nothing. Preview or print
// gathers the parents' numbers and prints them block by block (TImprimableListeParent, on the
// list frame that reads its rows as it prints). With no parent at all it says so instead of
// showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpParentListe fiche(monde, fenetre);
//   fiche.Init({"PARENTS", "PARENTS"}, reglages, nullptr, QStringLiteral("ImpParentListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionParents;
class TGestionnaireColonnesParent;
class TImprimableListeParent;
class TOzMStringList;
class TRapportListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpParentListe[] = "TFicheImpParentListe";

class TFicheImpParentListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The parents are counted here.
    explicit TFicheImpParentListe(IMondeImpressionParents& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpParentListe() override;

    // The report, the settings, the counts and the column manager; done once, at the first showing.
    void Preparer();
    // The panel's buttons: 1 the preview, 2 the print; the dialog closes after an output that
    // went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key and list kind; reloaded settings are read and the columns shown again.
    void ButtonFormatImpClick();

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimableListeParent* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesParent* Gestionnaire() const { return FGestionnaire.get(); }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void EcrireReglages();
    void DefinirTitresColonnes();
    void DessinerTitreColonneParent(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    IMondeImpressionParents& FMonde;
    TypeDroitsFonctionnels FDroits;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableListeParent* FImprimable = nullptr;
    TypeDecompteDonneesImp FDecompte;
    IPtr<TGestionnaireColonnesParent> FGestionnaire;
    bool FPrepare = false;
};

} // namespace orv
