#pragma once
// Reading articles for the queries: the content of an article in place (no copy), none when the
// table has no such article.

#include <cstdint>

namespace orv::detail {

template <class Table>
auto LireArticle(const Table* ATable, uint32_t ANumero) -> decltype(&ATable->GetArticle(ANumero)->Contenu)
{
    auto* article = ATable->GetArticle(ANumero);
    return article ? &article->Contenu : nullptr;
}

} // namespace orv::detail
