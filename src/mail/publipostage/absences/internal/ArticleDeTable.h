#pragma once
// The content of the article of a number in a table, nullptr for 0, a missing table or a number
// the table does not hold; the table's current-article cursor is left where it was.

#include <cstdint>

namespace orv::absences {

template <class T, class Table>
const T* Article(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

} // namespace orv::absences
