/*
 * Builds programme rows in two passes: the contents that still exist are loaded first, then each
 * row's numbering is derived from the orders and lesson counts of the whole loaded list. Rows keep
 * the order in which the base returned the contents.
 */
#include "screens/impression/rapports/LignesProgramme.h"

#include "domain/cursus/Programme.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

QString TexteNumerosSeances(int32_t ASeancesAvant, int32_t ANbSeance)
{
    // A negative count is treated like zero and gives an empty text.
    if (ANbSeance <= 0)
        return {};
    const int32_t premiere = ASeancesAvant + 1;
    if (ANbSeance == 1)
        return QString::number(premiere);
    if (ANbSeance == 2)
        return QString::number(premiere) + QStringLiteral(", ") + QString::number(premiere + 1);
    return QString::number(premiere) + QStringLiteral(" - ") + QString::number(ASeancesAvant + ANbSeance);
}

std::vector<TLigneProgrammeImp> LignesDuProgramme(TBaseXiOV& ABase, uint32_t AProgramme,
                                                  const std::function<QString(uint32_t AContenu)>& ANomsDocuments)
{
    std::vector<TypeProgrammeContenu> contenus;
    // Filled in step with contenus, so index i designates the same content in both.
    std::vector<uint32_t> numeros;
    for (const uint32_t n : ABase.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(AProgramme)) {
        TypeProgrammeContenu c;
        // A content that no longer exists is skipped.
        if (ABase.XiProgrammeContenu()->TryGet(n, c)) {
            contenus.push_back(c);
            numeros.push_back(n);
        }
    }
    std::vector<TLigneProgrammeImp> lignes;
    for (size_t i = 0; i < contenus.size(); ++i) {
        const TypeProgrammeContenu& c = contenus[i];
        // The lessons of the contents placed before it in the programme's order.
        int32_t avant = 0;
        // Compares NoOrdre instead of list positions, so contents sharing an order don't count
        // each other and start at the same number. A negative lesson count adds nothing.
        for (const TypeProgrammeContenu& autre : contenus)
            if (autre.NoOrdre < c.NoOrdre)
                avant += std::max(autre.NbSeance, 0);
        TLigneProgrammeImp l;
        l.Contenu = numeros[i];
        l.Numeros = TexteNumerosSeances(avant, c.NbSeance);
        l.NbSeance = c.NbSeance;
        l.Titre = c.Nom;
        l.Description = c.Description;
        // Calling an empty std::function would throw, hence the test.
        l.PiecesJointes = ANomsDocuments ? ANomsDocuments(numeros[i]) : QString();
        lignes.push_back(std::move(l));
    }
    return lignes;
}

void AjouterProgrammeUneFois(std::vector<uint32_t>& AProgrammes, uint32_t AProgramme)
{
    if (std::find(AProgrammes.begin(), AProgrammes.end(), AProgramme) == AProgrammes.end())
        AProgrammes.push_back(AProgramme);
}

} // namespace orv
