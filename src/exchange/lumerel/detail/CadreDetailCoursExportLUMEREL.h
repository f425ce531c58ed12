#pragma once
// TCadreDetailCoursExportLUMEREL: the frame that shows how a course reaches Lumerel, one row a
// week of the course (or of each of a parent's sub-courses), its date, duration, subject,
// classes and teachers, or in red why it is not exported; the information column shows only
// when a row is exported as a service only.
//
//   TCadreDetailCoursExportLUMEREL cadre(monde);
//   bool afficher = false;
//   cadre.Initialiser(cours, afficher);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

class TAffichageDetailExportLumerel;
class TSXSkinListe;
struct IMondeDetailExportLumerel;

class TCadreDetailCoursExportLUMEREL : public TSXSkinFrame
{
public:
    explicit TCadreDetailCoursExportLUMEREL(IMondeDetailExportLumerel& AMonde, QWidget* AParent = nullptr);
    ~TCadreDetailCoursExportLUMEREL() override;

    // Fills the frame for the course; AAAfficher false when there is nothing to show. Raises
    // what building the rows raises.
    void Initialiser(uint32_t ANumeroCours, bool& AAAfficher);

    const TAffichageDetailExportLumerel& Table() const { return *FTableAffichage; }
    bool AvecInformation() const { return FAvecInformation; }
    // The row of a list row, -1 for the title row.
    int32_t LigneDeRangee(int32_t ARow) const;

    TSXSkinListe* FListeCours = nullptr;

private:
    IMondeDetailExportLumerel& FMonde;
    uint32_t FNumeroCours = 0;
    bool FAvecInformation = false;
    Possede<TAffichageDetailExportLumerel> FTableAffichage;
};

} // namespace orv
