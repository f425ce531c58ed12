#pragma once
// For tests: how a world's fake answers a read of one of its records by number. The fake keeps
// its records in a map; the record found is copied out, and a number it does not hold answers
// false, as the base answers a number that no longer exists:
//
//   bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override { return test::LireDans(Ressources, ARessource, ALu); }

namespace orv::test {

template <class TTable, class TCle, class TArticle>
bool LireDans(const TTable& ATable, const TCle& ACle, TArticle& AArticle)
{
    const auto it = ATable.find(ACle);
    if (it == ATable.end())
        return false;
    AArticle = it->second;
    return true;
}

} // namespace orv::test
