#pragma once
// For tests: how a world's fake answers a read of one of its records by number when the interface
// answers the record itself. The fake keeps its records in a map; the record found is copied out,
// and a number it does not hold answers an empty record, as the base answers one deleted
// meanwhile:
//
//   TypeLettreType LettreType(uint32_t ANumero) override { return test::EnregistrementOuVide(Lettres, ANumero); }

namespace orv::test {

template <class TTable, class TCle>
typename TTable::mapped_type EnregistrementOuVide(const TTable& ATable, const TCle& ACle)
{
    const auto it = ATable.find(ACle);
    return it == ATable.end() ? typename TTable::mapped_type() : it->second;
}

} // namespace orv::test
