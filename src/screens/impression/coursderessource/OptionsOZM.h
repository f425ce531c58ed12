#pragma once
// The options of the timetable printed as a list of the courses of a resource: which course
// items are printed and how they are named (the course rendering), the order of the rows (by
// subject, or by date and place), one row a lesson or one a run of weeks, how the resource is
// named in the titles, which related resources' courses a class, part or option brings in, the
// components of the groupings, and the states of the courses printed.
//
//   TOptionsOZM o(parametres.DomaineAffichage());
//   o.LireProps(reglages);   // "TriCours", "EtatsCoursImprimes", "Matiere.Actif"...

#include "domain/enums/Enumerations.h"
#include "printing/aides/RenduCoursOV.h"
#include "screens/impression/coursderessource/OptionsImpCoursDeRessource.h"
#include "timetable/requetes/RequetesCours.h"

#include <cstdint>

namespace orv {

enum class TypeTriCours : uint8_t { Tri_Matiere, Tri_Place };

class TOptionsOZM : public TOptionsImpCoursDeRessource
{
public:
    explicit TOptionsOZM(const TypeDomaine& ADomaineAffichage);

    // The five states a course can be in; a read set keeps only these.
    static TypeEnsembleEtatCours EtatsConnus();

    TRenduCoursOV FRendu;
    TypeTriCours TriCours = TypeTriCours::Tri_Matiere;
    bool BParSeanceEnseignement = false;
    bool BCodeEnseignant = false;
    bool BCiviliteEnseignant = true;
    bool BNomEnseignant = true;
    bool BTitreCode = false;
    bool BTitreNom = true;
    bool BTitreLibelleLong = false;
    bool BPourDiplomeCoursDiplome = true;
    bool BPourDiplomeCoursTD = false;
    bool BPourDiplomeCoursOption = false;
    bool BPourTDCoursDiplome = false;
    bool BPourTDCoursPartiesLies = false;
    bool BPourOptionCoursDiplome = false;
    bool BPourOptionCoursPartiesLies = false;
    bool BOZMDetailComposante = false;
    TypeEnsembleEtatCours ChoixEtatsCours{TypeEtatCours::Impose, TypeEtatCours::Pose};

    // Each key read only when present, the others back to their defaults.
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
};

} // namespace orv
