#pragma once
// TListeAppelsNonFaits: one printed list of calls not made. Over exactly one group line it prints
// that group's course rows under the group's text (and is the document named after it); over
// several it prints every visible row, group lines included, under no heading. A group without
// rows prints its heading only.
//
//   TListeAppelsNonFaits liste({rangCumul}, true, table);
//   int32_t rang;
//   if (liste.AccederLigneCourante(rang)) ...

#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ITableAppelsNonFaits;

class TListeAppelsNonFaits : public TListe
{
public:
    // ASautPage: the list takes its pages whole (a page of its own), else it follows the one before.
    TListeAppelsNonFaits(std::vector<int32_t> ARangsCumul, bool ASautPage, ITableAppelsNonFaits& ATable);

    const std::vector<int32_t>& RangsCumul() const { return FListeRessources; }
    const std::vector<int32_t>& Rangs() const { return FListeRang; }
    const QString& StrRessource() const { return FStrRessource; }

    // The table's rank of the current row; false outside the rows.
    bool AccederLigneCourante(int32_t& ARang) const;
    // The heading: the group's text, with the continuation mark once rows went on an earlier page.
    QString StrRessourcesEnChaine() const;

    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    // The group's text, or "AppelsNonFaits" over several groups.
    QString GetNomDocument() const override;

private:
    std::vector<int32_t> FListeRessources;
    std::vector<int32_t> FListeRang;
    QString FStrRessource;
};

} // namespace orv
