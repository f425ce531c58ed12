#pragma once
// TFicheImpCoursManques: the dialog, on the shell of the print dialogs without a column list
// (TFicheImpressionSansColonnesDe), that prints the students' missed courses as their display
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

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"
#include "screens/impression/absences/MondeImpCoursManques.h"

#include <QString>

namespace orv {

class TImprimableCoursManques;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpCoursManques[] = "TFicheImpCoursManques";

class TFicheImpCoursManques : public TFicheImpressionSansColonnesDe<TImprimableCoursManques>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpCoursManques(IMondeImpCoursManques& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursManques() override;

    void CBListeParPageClick();

    TAffichageListeCoursManques* Table() const { return FTable.Table.get(); }

    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParPage = nullptr;

protected:
    TImprimableCoursManques& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // The display's rows, one list a first-level row; none without the display's table.
    bool PreparerLignes() override;
    void ReglagesLus() override;
    // The display's rows are printed whatever a data choice would say: no counts.
    bool AvecDecompte() const override { return false; }

private:
    void Construire();

    TTableImpCoursManques FTable;
};

} // namespace orv
