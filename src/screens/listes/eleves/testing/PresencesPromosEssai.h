#pragma once
// For tests: the part of a source of the promotions' students that answers from who is present
// where — the students present in each resource (Presents, by the resource's number), whether all
// or at least one of a selection are there, and a resource's head-count. A test's source derives
// from it and answers the rest (the promotions, their parts, the resources' records, the dates).

#include "screens/listes/eleves/SourcePromosEtudiant.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orv::test {

class TPresencesPromosEssai : public ISourcePromosEtudiant
{
public:
    bool TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime) override
    {
        for (const uint32_t e : AEleves)
            if (!Presents[ARessource].count(e))
                return false;
        return true;
    }
    bool AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime) override
    {
        for (const uint32_t e : AEleves)
            if (Presents[ARessource].count(e))
                return true;
        return false;
    }
    int32_t Effectif(uint32_t ARessource, TDateTime) override { return int32_t(Presents[ARessource].size()); }

    std::map<uint32_t, std::set<uint32_t>> Presents;
};

} // namespace orv::test
