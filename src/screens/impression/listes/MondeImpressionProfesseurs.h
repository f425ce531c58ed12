#pragma once
// IMondeImpressionProfesseurs: what the teachers list print dialog asks of the program: the
// context of the teacher list's row table, the user's settings of that list (the family the rows
// are grouped by, the sort column), the teachers selected in it, the base's apprenticeship-centre
// mode with the period texts of a teacher, whether the list is printed from the teachers'
// presence display, with the services of every list print (IMondeImpressionListe). The program
// answers it over the teacher list's world (app/mondes/listeprofesseurs); tests hand in a small
// base of their own.
//
//   TAffichageListeProfesseur table(monde.Reglages().ColonneTri, visibles, monde.ContexteTable());
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct ISelectionFamille;
struct TContexteListesRessources;

// How the user shows the teacher list.
struct TReglagesListeProfesseurs
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
    TypeColonneProf ColonneTri = TypeColonneProf::ColProfNom;
};

// The four apprenticeship-centre period texts of a teacher: T1, theoretical T2, realised T2 and
// realised T3 over the user's display weeks.
using TTextesPeriodeImpressionCFA = std::array<QString, 4>;

class IMondeImpressionProfesseurs : public IMondeImpressionListe
{
public:
    // It outlives the row tables made over it.
    virtual const TContexteListesRessources& ContexteTable() = 0;
    virtual TReglagesListeProfesseurs Reglages() = 0;
    // The teachers selected in the teacher list, in the order of its selection.
    virtual std::vector<uint32_t> ProfesseursSelectionnes() const = 0;
    // The relations of the rows selected in the teacher list, and the teachers it has selected
    // under each sub-family (null when it keeps none): a teacher under two headings may be
    // selected under one only.
    virtual std::vector<uint32_t> RelationsSelectionnees() const = 0;
    virtual IPtr<ISelectionFamille> SelectionParFamille() const = 0;
    virtual bool ModeCFA() = 0;
    virtual TTextesPeriodeImpressionCFA TextesPeriodeCFA(uint32_t AProfesseur) = 0;
    // The list printed is the teachers' presence display: only the identity columns are filled.
    virtual bool AffichagePresence() = 0;
    // The name of the user's current family of teachers; empty when there is none.
    virtual QString NomFamilleCourante() = 0;
};

} // namespace orv
