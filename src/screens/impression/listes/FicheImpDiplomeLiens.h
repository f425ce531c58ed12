#pragma once
// TFicheImpDiplomeLiens: the dialog, on the shell of the older list prints, that prints the
// links between the parts of promotions: for each chosen TD or option its links with the other
// parts of its promotion and, when asked, the parts and promotions of other promotions sharing
// students with it (for a promotion only those). Its columns are fixed (no column list). Its two
// options are saved with the report's ("AvecUneRessourceParPage", "AvecListeAutresLiens"). A
// target making one document per resource forces one resource a page for its run, the user's
// choice given back afterwards, also on failure. Without management by students no line is
// marked as sharing students.
//
//   TFicheImpDiplomeLiens fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "LIENS"}, reglages, nullptr, QStringLiteral("ImpDiplomeLiens"));
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/FicheImpCasesOptions.h"
#include "screens/impression/listes/TableImpressionDiplomeLiens.h"

namespace orv {

class IMondeImpressionDiplomeLiens;
class TImprimableDiplomeLiens;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpDiplomeLiens[] = "TFicheImpDiplomeLiens";

class TFicheImpDiplomeLiens
    : public TFicheImpCasesOptions<TImprimableDiplomeLiens, TTableImpressionDiplomeLiens, TParametresDiplomeLiens>
{
public:
    // The world outlives the dialog. The promotions, TD and options are counted here.
    explicit TFicheImpDiplomeLiens(IMondeImpressionDiplomeLiens& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDiplomeLiens() override;

    TSXSkinGroupBox* GroupBoxContenu = nullptr;
    TSXSkinCheckBox* CheckBoxUneRessourceParPage = nullptr;
    TSXSkinCheckBox* CheckBoxListeLienEtudiant = nullptr;

protected:
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionDiplomeLiens& ATable) override;
    // The options read, then the extraction offered when all is empty but something is extracted.
    void ReglagesLus() override;

private:
    IMondeImpressionDiplomeLiens& FMonde;
    bool FToutVide = false;
};

} // namespace orv
