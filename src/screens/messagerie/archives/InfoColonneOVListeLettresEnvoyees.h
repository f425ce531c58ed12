#pragma once
// TInfoColonneOVListeLettresEnvoyees: one column of the archive of sent letters. It reads its
// rows from the sent-letter rows and draws them: cumulative rows in bold on the list's level
// colours, the repeated class and student texts greyed under them, the recipient in red when the
// letter's archive is missing, the template in italic red when the template or its file is
// gone. A click in any cell folds or unfolds the row.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeLettresEnvoyees>(table, infos, 50,
//                        Col::ColArcCourrierDestinataire, sansCumul, fichiersAbsents, liste));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/messagerie/archives/ColonnesArchiveCourrier.h"

#include <cstdint>
#include <set>

namespace orv {

class TAffichageListeLettresEnvoyees;
class TSXSkinListe;
struct TypeAffichageListeLettresEnvoyees;

// The red of a missing archive or template (0x00BBGGRR).
inline constexpr int32_t CouleurArchiveAbsente = 0x000000FF;

const char* NomColonneArchiveCourrier(TypeColonneArchiveCourrier AColonne);

class TInfoColonneOVListeLettresEnvoyees : public TInfoColonneOVClientGraphique
{
public:
    // ASansCumul: the list shows no cumulative view. AFichiersAbsents: the external files of the
    // archives missing from the disk.
    TInfoColonneOVListeLettresEnvoyees(TAffichageListeLettresEnvoyees& ATable, const TypeInfosColonne& AInfos,
                                       int32_t ALargeur, TypeColonneArchiveCourrier AGenre, bool ASansCumul,
                                       std::set<uint32_t> AFichiersAbsents, TSXSkinListe& AListe);

    TypeColonneArchiveCourrier Genre() const { return FGenre; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    // The click folds or unfolds the row; the edit ends at once.
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The letter's archive cannot be read: not registered, or its file missing from the disk.
    bool ArchiveAbsente(const TypeAffichageListeLettresEnvoyees& ALigne) const;

private:
    bool LigneDuRang(int32_t ARow, TypeAffichageListeLettresEnvoyees& ALigne);

    TAffichageListeLettresEnvoyees& FTable;
    TypeInfosColonne FInfosColonne;
    TypeColonneArchiveCourrier FGenre;
    bool FSansCumul;
    std::set<uint32_t> FFichiersAbsents;
    TSXSkinListe& FListe;
};

} // namespace orv
