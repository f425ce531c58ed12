#pragma once
// TFicheImpCoursManques: the dialog that prints the students' missed courses as their display
// shows them, with its period, cumulation levels and their order: the list print panel without
// a data choice (close, preview, print, print format) and, under "Contenu", one list per
// first-level group on pages of its own ("Une matière par page", "Un étudiant par page"…). The
// rows are the display's, taken when the dialog is made; none gives "Il n'y a aucune donnée à
// imprimer." instead of the dialog.
//
//   TFicheImpCoursManques fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "COURSMANQUES"}, reglages, nullptr, QStringLiteral("ImpCoursManques"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "screens/impression/absences/MondeImpCoursManques.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

class QHideEvent;
class QShowEvent;

namespace orv {

class TDialoguesCibleImposes;
class TImprimableCoursManques;
class TRapportListeOV;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;

inline constexpr char NomClasseFicheImpCoursManques[] = "TFicheImpCoursManques";

class TFicheImpCoursManques : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog.
    explicit TFicheImpCoursManques(IMondeImpCoursManques& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursManques() override;

    // The report, the settings and the box; done once, at the first showing.
    void Preparer();
    // 1 the preview, 2 the print.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    bool ImprimerVersPdf(const QString& AChemin) override;
    void CBListeParPageClick();

    TAffichageListeCoursManques* Table() const { return FTable.Table.get(); }
    TImprimableCoursManques* Imprimable() const { return FImprimable; }
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParPage = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();

    IMondeImpCoursManques& FMonde;
    TTableImpCoursManques FTable;
    TypeDroitsFonctionnels FDroits;
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableCoursManques* FImprimable = nullptr;
    bool FPrepare = false;
    bool FAffichage = false;
};

} // namespace orv
