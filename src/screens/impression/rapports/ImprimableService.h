#pragma once
// TImprimableService: the older-style printable of the service reports (by teacher, diploma,
// subject and room) over their row table. A page is the period banner and two title lines, then
// L lines. The teacher and diploma reports print their fixed columns (family to holiday
// duration) then the band of mobile columns of the page's horizontal page, padded with empty
// columns to a full band so that every horizontal page has the same width; the subject and room
// reports print every column shown, their key columns widened by the share of the key columns
// not shown. Widths are scaled so that a page fills the band. The group cells (family, main
// resource, the key columns of the groupings) stay open at the top and bottom over their group's
// lines, each level has its tint and weight, and the labels of a group continued from the
// previous page come back in grey.
//
//   imprimable.Init({&table, &colonnes, &mobiles, &lecture, couleurs, TypeRapportService::Diplome});
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/rapports/LignesService.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// What one print run paints; everything outlives the run.
struct TDonneesImpressionService
{
    const TTableImpressionService* Table = nullptr;
    const TColonnesServiceImp* Colonnes = nullptr;
    const TColonnesMobilesService* Mobiles = nullptr;
    const ILectureServices* Lecture = nullptr;
    TJeuxCouleurs Couleurs{};
    TypeRapportService Rapport = TypeRapportService::Enseignant;
};

// The scale that turns the print widths into tenths of a millimetre over ABandeDixiemes. Teachers
// and diplomas: the fixed columns' widths plus 120 a mobile column (a full band once there are
// several bands). Subjects and rooms: 1 plus the shown columns' widths, the key columns' (and the
// type's, for subjects) times their widening share.
long double FacteurColonnesService(const TColonnesServiceImp& AImpression, const TColonnesMobilesService& AMobiles,
                                   const ILectureServices& ALecture, long double ABandeDixiemes,
                                   TypeRapportService ARapport = TypeRapportService::Enseignant);

class TImprimableService : public TImprimableOldListe
{
public:
    explicit TImprimableService(TRapport& ARapport);

    void Init(const TDonneesImpressionService& ADonnees);
    long double Facteur() const { return FFacteur; }

    // The kind of a declared column.
    struct TColonneDeclaree
    {
        TypeColonneSP Numero = TypeColonneSP::Bidon;
        // A mobile column's index in creation order, -1 otherwise.
        int32_t Mobile = -1;
        uint32_t Rang = 0;
        long double Largeur = 0;
    };
    // The columns of the page last declared, in place order (empty columns included).
    const std::vector<TColonneDeclaree>& ColonnesDeclarees() const { return FDeclarees; }

    // The columns of that page (from 1) without drawing them.
    std::vector<TColonneDeclaree> ColonnesDePage(int32_t APage) const;

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void Cellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void Bandeau(TCanevasImp& ACanvas, const TRect& ARect);
    void Titre(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void Contenu(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    const TypeImpressionService& Courante() const;

    TDonneesImpressionService FDonnees;
    long double FFacteur = 1;
    int32_t FNombreFixes = 0;
    std::vector<TColonneDeclaree> FDeclarees;
    int32_t FRang = 0;
};

} // namespace orv
