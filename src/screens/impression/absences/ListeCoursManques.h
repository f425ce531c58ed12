#pragma once
// TListeCoursManques: one printed list of missed courses. Over exactly one first-level group it
// prints that group's heading row and the rows under it, under the group's text (and is the
// document named after it); over several it prints every visible row under no heading.
//
//   TListeCoursManques liste({rangCumul}, true, table);
//   uint32_t rang;
//   if (liste.AccederLigneCourante(rang)) ...

#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TAffichageListeCoursManques;

class TListeCoursManques : public TListe
{
public:
    // ASautPage: the list takes its pages whole, else it follows the one before.
    TListeCoursManques(std::vector<uint32_t> ARangsCumul, bool ASautPage, TAffichageListeCoursManques& ATable);

    const std::vector<uint32_t>& RangsCumul() const { return FListeRessources; }
    const std::vector<uint32_t>& Rangs() const { return FListeRang; }
    const QString& StrRessource() const { return FStrRessource; }

    // The table's rank of the current row; false outside the rows.
    bool AccederLigneCourante(uint32_t& ARang) const;

    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    // The group's text, or "CoursManques" over several groups.
    QString GetNomDocument() const override;

private:
    std::vector<uint32_t> FListeRessources;
    std::vector<uint32_t> FListeRang;
    QString FStrRessource;
};

} // namespace orv
