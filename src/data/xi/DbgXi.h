#pragma once
// Debug dumps of a table for the developers' viewers: the field names, the contents of some
// articles, or the contents of a run of ranks of an index. A dump is the 32-bit marker
// 0xDEADBEEF, the 32-bit byte length of the text, then the text: a list of strings, each a
// 32-bit byte count and its UTF-8 bytes (TDebugStream), all little-endian. A dump that fails
// answers an empty array.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace orv {

class TXi;
class TIndexXi;

class TDbgXi
{
public:
    TDbgXi() = delete;

    static constexpr uint32_t cMarqueur = 0xDEADBEEF;

    static QByteArray NomsChamps(TXi* ATable);
    // One string per field and article, "<>" for each field of a number without article.
    static QByteArray ContenusNumeros(TXi* ATable, const std::vector<uint32_t>& ANumeros);
    // The articles at ranks APremierRang .. APremierRang + ANombre - 1 of the index.
    static QByteArray ContenusRangs(TIndexXi* AIndex, uint32_t APremierRang, uint32_t ANombre);
    static void DesactiverDecalage(TXi* ATable) {}
};

} // namespace orv
