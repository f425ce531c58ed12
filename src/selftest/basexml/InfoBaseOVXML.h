#pragma once
// The base information of the edition's XML test bases, the "InfoBase" element: the time grid,
// the dates of the school year, the public holidays, the apprenticeship-centre mode, the
// half-board and the sites with their pauses and travel times. It is read from the element or
// from an open base, written into the element, and creates a new base file from what it holds.
//
//   TInfoBaseOVXML info;
//   info.LireBase(rang);  info.EcrireXML(elementInfoBase);      // writing a test base
//   info.LireXML(elementInfoBase);  info.CreerBase(rang, nom);  // building a base from one
//
// Reading refuses a document whose pause number is outside 1 to 3 or whose site "id" or "ref"
// is outside 1 to the number of sites, naming the element. The maximum site changes are not in
// the document: a base created from it keeps the new base's own. Creating over the open base
// of the interface closes it first, with the question on unsaved changes.

#include "selftest/basexml/InfoBaseXML.h"

#include "domain/enums/Enumerations.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "timetable/parametres/ParametresSite.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeJourFerieAbs
{
    TDateTime DateDebut;
    TDateTime DateFin;
};

enum class TypeUniteAbs : uint8_t { Abs_Aucune, Abs_Places, Abs_Jours, Abs_Semaines };

struct TypeDureeAbs
{
    TypeUniteAbs Unite = TypeUniteAbs::Abs_Aucune;
    int32_t Duree = 0;
};

struct TypeParametresSiteAbs
{
    TypeGenreActivation GenreActivation = TypeGenreActivation::Aucune;
    std::array<bool, 3> PausesActivees{};
    std::array<uint32_t, 3> PausesSites{};
    // Not carried by the document: read from a base, they are not applied to a new one.
    uint32_t MaxChangementsProfs = 0;
    uint32_t MaxChangementsEleves = 0;
    QStringList NomSites;
    // [from site - 1][to site - 1].
    std::vector<std::vector<TypeDureeAbs>> InfoTrajet;
};

class TInfoBaseOVXML : public TInfoBaseXML
{
public:
    void LireXML(const QDomElement& ANode) override;
    // The open base of that rank in the list of open bases.
    void LireBase(uint32_t AIBase) override;
    void EcrireXML(QDomElement& ANode) override;
    bool CreerBase(uint32_t AIBase, const QString& ANomFich) override;

    // LireBase over the in-memory base itself.
    void LireBaseXi(TBaseXiOV& ABase);
    // The settings after the new base file exists: dates, holidays, half-board, sites.
    void AppliquerABase(TBaseXiOV& ABase);

    // The names of the "genre" list and the unit texts of "TrajetSites".
    static QStringList NomsGenres();
    static QStringList NomsUnites();

    TypeEnsembleJoursOV FJoursOuvres;
    uint32_t FPlacesParHeure = 0;
    uint32_t FHeuresParJour = 0;
    std::vector<TypeJourFerieAbs> FJoursFeries;
    TypeParametresSiteAbs FParamSites;
    bool FCfa = false;
    bool FActivation = false;
    uint32_t FDebut = 0;
    uint32_t FFin = 0;
    uint32_t FDuree = 0;
    TypeGenresRessourcesEx FGenresRessources;
    bool FRegroupementAutourDP = false;
    uint32_t FEspacementMinimumClasse = 0;
    uint32_t FEspacementMinimumProfesseur = 0;
    uint32_t FPlaceDemiJournee = 0;
    TDateTime FPremiereDate;
    TDateTime FDerniereDate;
    // Whether the maximum site changes were read from a base (a document does not carry them).
    bool FMaxChangementsConnus = false;
};

} // namespace orv
