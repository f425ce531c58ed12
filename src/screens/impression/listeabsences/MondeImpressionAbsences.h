#pragma once
// IMondeImpressionAbsences: what the absence list print dialog asks of the program: the absence
// table of the list the user looks at, built for one print (ITableImpressionAbsences), with the
// services of every list print (IMondeImpressionListe). The program answers it over the absence list's world and the print catalogue
// (app/mondes/absences); tests hand in a small table of their own.
//
//   Possede<ITableImpressionAbsences> table = monde.CreerTable(TypeColonneAbsenceEleve::ColAbsenceEleveEtudiant, visibles);
//   for (uint32_t rang = 1; rang <= table->NombreLignes(); ++rang) ... table->Ligne(rang) ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

// One row of the absence table as it prints.
struct TLigneImpressionAbsence
{
    // The heading of a group (the table groups the absences by a student family): Rubriques
    // prints over the whole width.
    bool Entete = false;
    QString Rubriques;
    // The printed texts by column number (TypeColonneAbsenceEleve).
    std::array<QString, TColonnesAbsenceEleve::Nombre> Textes;
};

// One absence table, sorted, filled and selected as the absence list shows it.
class ITableImpressionAbsences
{
public:
    ITableImpressionAbsences() = default;
    virtual ~ITableImpressionAbsences() = default;
    ITableImpressionAbsences(const ITableImpressionAbsences&) = delete;
    ITableImpressionAbsences& operator=(const ITableImpressionAbsences&) = delete;

    // The rows, headings included, ranked from 1.
    virtual uint32_t NombreLignes() = 0;
    // The ranks of the rows of the selected absences, in the order of the table's selection.
    virtual std::vector<uint32_t> RangsSelectionnes() = 0;
    // The table groups the absences under headings.
    virtual bool AffichageParCumul() = 0;
    // The row of that rank (an empty row outside the table).
    virtual TLigneImpressionAbsence Ligne(uint32_t ARang) = 0;
};

class IMondeImpressionAbsences : public IMondeImpressionListe
{
public:
    // A new table of the absences of the list shown, sorted by ATri and computing the columns of
    // AVisibles only: between the first and the last week and place the list shows, over the
    // user's display weeks, grouped as he groups the students, every group unfolded, the
    // absences selected on the list selected. Null when no absence list is shown.
    [[nodiscard]] virtual Possede<ITableImpressionAbsences>
    CreerTable(TypeColonneAbsenceEleve ATri, const std::vector<TypeColonneAbsenceEleve>& AVisibles) = 0;
};

} // namespace orv
