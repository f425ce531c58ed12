/*
 * Writes debug text about a table into a TDebugStream, then puts an 8-byte header in front of it.
 * The public dumps hand their writing step to Dump, which makes the stream, runs the step and
 * wraps the result; the two content dumps share AjouterContenu, called once per article.
 */
#include "data/xi/DbgXi.h"

#include "data/xi/IndexXi.h"
#include "data/xi/Xi.h"
#include "values/types/DebugStream.h"

#include <QtEndian>

namespace orv {

namespace {

// A text of 5 bytes gives 13 bytes: EF BE AD DE, then 05 00 00 00, then the text.
QByteArray EnveloppeDump(const TDebugStream& ATexte)
{
    const QByteArray& texte = ATexte.Donnees();
    QByteArray r(8, '\0');
    qToLittleEndian<uint32_t>(TDbgXi::cMarqueur, r.data());
    qToLittleEndian<uint32_t>(uint32_t(texte.size()), r.data() + 4);
    return r + texte;
}

template <class F>
QByteArray Dump(F AEcrire)
{
    // An exception of any type ends here, so a dump that fails halfway gives no partial text.
    try {
        TDebugStream texte;
        AEcrire(texte);
        return EnveloppeDump(texte);
    } catch (...) {
        return QByteArray();
    }
}

void AjouterContenu(TXi* ATable, uint32_t ANumero, TDebugStream& ATexte)
{
    TInfosChamps* champs = ATable->GetInfosChamps();
    if (!champs)
        return;
    if (const TArticleXi_* a = ATable->GetArticle_Untyped(ANumero))
        champs->AjouterStrContenu(ATable->Contenu(a), ATexte, TypeModeFiltreChamps::mfStd);
    else
        champs->AjouterContenuInexistant(ATexte, TypeModeFiltreChamps::mfStd);
}

} // namespace

// A table without field descriptions still gives the 8-byte header, with length 0, which tells it
// from a failed dump.
QByteArray TDbgXi::NomsChamps(TXi* ATable)
{
    return Dump([&](TDebugStream& t) {
        if (TInfosChamps* champs = ATable->GetInfosChamps())
            champs->AjouterNomsChamps(t, TypeModeFiltreChamps::mfStd);
    });
}

QByteArray TDbgXi::ContenusNumeros(TXi* ATable, const std::vector<uint32_t>& ANumeros)
{
    return Dump([&](TDebugStream& t) {
        for (uint32_t n : ANumeros)
            AjouterContenu(ATable, n, t);
    });
}

QByteArray TDbgXi::ContenusRangs(TIndexXi* AIndex, uint32_t APremierRang, uint32_t ANombre)
{
    return Dump([&](TDebugStream& t) {
        for (uint32_t r = APremierRang; r < APremierRang + ANombre; ++r)
            AjouterContenu(AIndex->Xi(), AIndex->NumeroDuRang(r), t);
    });
}

} // namespace orv
