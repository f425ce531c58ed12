#pragma once
// The short texts shown for one course: its duration, its creator and last modifier, its
// entered head-count, the dates of its weeks, when it was last modified and its place in the
// week.
//
//   visu.StrPlaceDuCours(n, true, true, true);   // "Lun. de 08h00 à 10h00"

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesParametresTemps;
class TRequetesVisuParametresTemps;
class TRequetesVisuProfesseur;
class TXiCopieUtilisateur;
class TXiCours;

class TRequetesVisuCours : public TRequetesVisu
{
public:
    TRequetesVisuCours(TXiCours* AXiCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                       TParametresTemps* AParametresTemps, TRequetesParametresTemps* ARequetesParametresTemps,
                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                       TRequetesVisuProfesseur* ARequetesVisuProfesseur, TParametresLibelleHeure* ALibelleHeure);

    // The following read the course with the raising read (EExceptionArticleInexistant).
    QString StrDureeDuCours(uint32_t ANumeroCours) const;
    // A user copy's name (raising read), or the teacher's text, "Enseignant inconnu" when the
    // teacher no longer exists.
    QString StrModifiant(TypeGenreModifiant AGenreModifiant, uint32_t ANumeroModifiant,
                         const TypeParametresAffichage& AParametres) const;
    QString StrDernierModifiantDuCours(uint32_t ANumeroCours, const TypeParametresAffichage& AParametres) const;
    QString StrCreateurDuCours(uint32_t ANumeroCours, const TypeParametresAffichage& AParametres) const;
    // Empty for a head-count of 0.
    QString StrEffectifSaisiDuCours(uint32_t ANumeroCours) const;
    // The dates of the course's weeks within ADomaine: its day in each week when placed, the
    // grid's first to last working day when not.
    QString StrDebutDateDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;

    // These answer an empty text for a course that does not exist.
    // The time alone when modified today, the date and time otherwise; empty before 1995.
    QString StrDateModifDuCours(uint32_t ANumeroCours) const;
    // Empty for a parent course or a course not placed.
    QString StrPlaceDuCours(uint32_t ANumeroCours, bool AAvecJour, bool AAvecHeureDebut, bool AAvecHeureFin) const;

private:
    // The offset of a week-day from the first day of the grid's weeks.
    int32_t DecalageDuJour(uint8_t AJour) const;

    TXiCours* FXiCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TParametresTemps* FParametresTemps;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesVisuParametresTemps* FRequetesVisuParametresTemps;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur;
    TParametresLibelleHeure* FLibelleHeure;
};

} // namespace orv
