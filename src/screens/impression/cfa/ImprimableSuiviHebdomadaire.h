#pragma once
// TImprimableSuiviHebdomadaire: the older-style printable of the printed weekly follow-up of
// apprenticeship-centre teachers: three heading lines (the teacher's title over the page's
// columns on the first two, the column titles on the third), the columns of the page's layout
// shared out by weight (the T2 columns of the user's settings, the two complementary-hours
// columns for a teacher with a monthly quota), week lines in regular text and cumul lines in bold,
// red where the row says so, the month cells merged over the weeks of the month on the page with
// the month's name written upward, and one document per teacher.
//
//   auto& imp = rapport.CreerImprimable<TImprimableSuiviHebdomadaire>();
//   imp.Init(table, pages, options, lignesParPage, [](uint32_t p) { return nom(p); });
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/cfa/SuiviHebdomadaireImpressionCFA.h"
#include "values/numerique/BitSet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// The printed columns of the weekly follow-up.
enum class TypeColonneImpSuiviCFA : uint8_t {
    Semaine, Apport, T1, T2Conv, T2Prog, T2Real, T2Ecart, T3, A1, Total1, HSS, A2, Total2, Mois, HeuresMois
};

// The columns of a page in order: always nine, the T2 columns of the settings' elements 4, 7, 5
// and 6, and the two complementary-hours columns with them.
std::vector<TypeColonneImpSuiviCFA> ColonnesSuiviHebdoCFA(const BitSet& AOptions, bool AAvecHCM);

class TImprimableSuiviHebdomadaire : public TImprimableOldListe
{
public:
    explicit TImprimableSuiviHebdomadaire(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

    // The rows and page layouts of the next run (both outlive it), the user's follow-up settings,
    // the rows a page and the document name of a teacher.
    void Init(const TTableImpressionSuiviHebdo& ATable, const TPagesSuiviHebdoCFA& APages, BitSet AOptions,
              int32_t ALignesParPage, std::function<QString(uint32_t)> ANomDocument);

    // A new document on page 1 and wherever the page's teacher differs from the previous page's.
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void AfficherTitre(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, TypeColonneImpSuiviCFA AColonne);
    void AfficherMois(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, TypeColonneImpSuiviCFA AColonne,
                      const TypeImpressionSuiviHebdo& ARow);
    uint32_t ProfesseurDeLaPage(int32_t APage) const;

    const TTableImpressionSuiviHebdo* FTable = nullptr;
    const TPagesSuiviHebdoCFA* FPages = nullptr;
    BitSet FOptions;
    int32_t FLignesParPage = 1;
    std::function<QString(uint32_t)> FNomDocument;
    std::vector<TypeColonneImpSuiviCFA> FColonnes;
    int32_t FRang = 0;
};

} // namespace orv
