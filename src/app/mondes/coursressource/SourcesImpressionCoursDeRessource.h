#pragma once
// TSourcesImpressionCoursDeRessource: the program's answers to both presentations of the
// courses-of-a-resource print over the open base: for the cumulated list the day and hour of a
// lesson, the public holidays, which teachers a mailing keeps, the groupings a line concerns and
// their members; for the timetable as a list the courses of a resource with their weeks, their
// subjects, counterparts, rooms and sites, the hour labels, the weightings, the head counts, the
// memo lines and the names of resources and recipients. Resources travel as ranks in the
// resources' name order, read when the sources are made.
//
//   TSourcesImpressionCoursDeRessource sources(base, parametres, GL_Professeur, &optionsEmail);
//   TSourceCumul cumul = sources.Cumul(table);
//   auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(..., sources.EmploiEnListe(), ...);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/coursderessource/ConstructeurImpressionCumul.h"
#include "screens/impression/coursderessource/ConstructeurImpressionOZM.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TIndexSeances;
class TLecteurCoursDeRessource;
class TOptionsEmailOV;
class TParametresUtilisateur;
struct TContexteCoursDeRessource;
struct TypeAffichageCoursDeRessource;

// The day and hour of a lesson of the courses-of-a-resource table ("lun. 05/09 08h00"); an
// unplaced lesson names its week, unless its course is mobile.
QString TextePlaceCoursDeRessource(TBaseXiOV& ABase, const TypeAffichageCoursDeRessource& ALigne);

// The resources whose courses the timetable list of ARessource gathers: for a student, the
// promotions, TD parts and options of his stays; else the resource and what the options bring
// in (a class's own courses, TD parts and options; a part's class and linked parts; a grouping's
// members, each by its own kind), once each in the order found.
std::vector<uint32_t> RessourcesAssocieesOZM(TBaseXiOV& ABase, TypeGenreListe AGenre, uint32_t ARessource,
                                             const TOptionsOZM& AOptions);

class TSourcesImpressionCoursDeRessource
{
public:
    // All outlive the sources; AOptionsEmail may be null (nobody is then left out).
    TSourcesImpressionCoursDeRessource(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TypeGenreListe AGenre,
                                       const TOptionsEmailOV* AOptionsEmail);
    ~TSourcesImpressionCoursDeRessource();
    TSourcesImpressionCoursDeRessource(const TSourcesImpressionCoursDeRessource&) = delete;
    TSourcesImpressionCoursDeRessource& operator=(const TSourcesImpressionCoursDeRessource&) = delete;

    // Over the table the cumulated list is built from (it outlives the answer).
    TSourceCumul Cumul(ICoursDeRessource& ATable) const;
    const TSourceImpressionOZM& EmploiEnListe() const { return FOZM; }

    // A resource by its rank in the name order, and back (0: none).
    uint32_t RessourceDuRang(uint32_t ARang) const;
    uint32_t RangRessource(uint32_t ARessource) const;

private:
    void RemplirEmploiEnListe();
    QString NomRessource(uint32_t ARessource) const;
    // The printed resource's name: a student's in a student list.
    QString NomImprime(uint32_t ARessource) const;
    bool Retenue(uint32_t ARessource, TypeCibleEmail AFiltre) const;

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TypeGenreListe FGenre;
    const TOptionsEmailOV* FOptionsEmail;
    Possede<TContexteCoursDeRessource> FContexte;
    Possede<TLecteurCoursDeRessource> FLecteur;
    TSourceImpressionOZM FOZM;
    // Made on the first lesson number asked.
    mutable Possede<TIndexSeances> FIndexSeances;
};

} // namespace orv
