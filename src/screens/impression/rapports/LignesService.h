#pragma once
// The printed lines of the service reports and the mobile columns of the teacher and diploma
// reports, built for each print from the rows the services display shows (ILectureServices):
// - the mobile columns (ConstruireColonnesMobiles): every printed column after the taught
//   duration (after the holiday column when holidays are counted), a family column expanded into
//   one column a sub-family, placed in bands of five (teachers) or four (diplomas), one band a
//   horizontal page;
// - the lines (ConstruireLignesService): each vertical page of L rows printed once a band, the
//   rows with their group continuation flags, the teacher totals line on the last vertical page
//   and the filler lines that end it (CompleterPageAvecLignesVides); the subject and room reports
//   print their rows once, without totals or filler lines.
//
//   const TColonnesMobilesService mobiles = ConstruireColonnesMobiles(colonnes, lecture.Familles(), feries, 4,
//                                                                     TypeRapportService::Diplome);
//   ConstruireLignesService(table, lecture, mobiles, parametres);
//
// Threads: any.

#include "screens/impression/rapports/ColonnesImpressionService.h"
#include "screens/impression/rapports/LectureServices.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeMarqueurService : uint8_t { LigneService, Vide };

// The level of the teacher totals line.
inline constexpr uint32_t NiveauTotauxService = 200;

struct TypeImpressionService
{
    TypeMarqueurService Marqueur = TypeMarqueurService::LigneService;
    int32_t NoLigne = 0;
    uint32_t NiveauAffichage = 0;
    // Level-3 lines since the last level-2 line on this page.
    int32_t NbSsLignesNiv3 = 0;
    QString Famille{};
    QString Enseignant{};
    QString Matiere{};
    QString Diplome{};
    QString Salle{};
    QString Typologie{};
    QString DureeEnseignee{};
    QString DureeCoursSurFeries{};
    QString DureeCoursNonPlaces{};
    QString DureePonderee{};
    QString DureeTotale{};
    QString Apport{};
    QString EcartApport{};
    // One text a mobile column, in creation order (none on a filler line).
    QStringList TabStrSsFamille{};
    bool BLigneBasDePage = false;
    // The level-3 group of this line began on an earlier page.
    bool B_Niv3SuiteSurPageSuivante = false;
    // The first line of a page inside a level-2 group.
    bool B_Niv3SurPremiereLigneDUnePage = false;
};

class TTableImpressionService
{
public:
    int32_t Nombre() const { return int32_t(FLignes.size()); }
    // From 1; an empty filler line outside the table.
    const TypeImpressionService& Ligne(int32_t ARang) const;
    void Ajouter(TypeImpressionService ALigne) { FLignes.push_back(std::move(ALigne)); }
    const std::vector<TypeImpressionService>& Lignes() const { return FLignes; }

private:
    std::vector<TypeImpressionService> FLignes;
};

struct TypeImpColMobile
{
    // The horizontal page, from 1.
    int32_t NoPageHzt = 0;
    uint32_t NoFamille = 0;
    uint32_t NoSsFamille = 0;
    // The place in the band, from 1.
    int32_t NoCol = 0;
    // Columns of the same family before this one in the band.
    int32_t NbColFamPrec = 0;
    // "family/sub-family", or the catalogue name of another column.
    QString NomColonne{};
};

struct TColonnesMobilesService
{
    // In creation order.
    std::vector<TypeImpColMobile> Colonnes{};
    // Horizontal pages, at least 1.
    int32_t NombrePagesHzt = 1;
    // Mobile columns of each horizontal page.
    std::vector<int32_t> ParPage{};
    int32_t TailleBande = 5;

    // The column at that place of that horizontal page (null when none).
    const TypeImpColMobile* Colonne(int32_t ANoPageHzt, int32_t ANoCol) const;
    int32_t NombreSurPage(int32_t ANoPageHzt) const;
};

// The mobile columns of the report's print list, in bands of ATailleBande.
TColonnesMobilesService ConstruireColonnesMobiles(const TColonnesServiceImp& AImpression,
                                                  const std::vector<TFamilleServiceLue>& AFamilles,
                                                  bool AJoursFeriesComptes, int32_t ATailleBande = 5,
                                                  TypeRapportService ARapport = TypeRapportService::Enseignant);

struct TParametresLignesService
{
    // The report: its main resource fills the teacher, diploma, subject or room texts.
    TypeRapportService Rapport = TypeRapportService::Enseignant;
    // Lines a page (at least 1).
    int32_t LignesParPage = 1;
    // The key positions whose resources fill the teacher and diploma texts (0: not read; the
    // main resource's own text comes from the row).
    int32_t PositionEnseignant = 0;
    int32_t PositionDiplome = 0;
    // The totals line of the teacher report.
    bool AvecTotaux = true;
    // Filler lines end the last page (teacher and diploma reports).
    bool AvecLignesVides = true;
    // Its label.
    QString LibelleTotaux{};
};

void ConstruireLignesService(TTableImpressionService& ATable, const ILectureServices& ALecture,
                             const TColonnesMobilesService& AMobiles, const TParametresLignesService& AParametres);
// Filler lines until the last line ends a page.
void CompleterPageAvecLignesVides(TTableImpressionService& ATable, int32_t ALignesParPage);

} // namespace orv
