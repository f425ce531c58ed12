/*
 * Works out once, in the constructor, which subjects the list prints and the personalised subject
 * of each, and keeps them in two parallel vectors. The walk position inherited from TListe then
 * picks the line that AccederLigneCourante reads and decides whether the heading carries its
 * continuation text. Callbacks of the context are tested before use, so an unset one falls back to
 * a neutral answer.
 */
#include "screens/impression/listes/ListeMatierePerso.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

#include <QStringList>

namespace orv {

TListeMatierePerso::TListeMatierePerso(std::vector<uint32_t> ARessources, bool ATerminerPage,
                                       const TOptionsMatierePerso& AOptions, const TContexteMatieresPerso& AContexte)
    : FContexte(AContexte), FListeRessources(std::move(ARessources))
{
    const bool desDiplomes = AOptions.FUniquementMatieresDesDiplomes;
    const std::vector<uint32_t> matieres =
        FContexte.MatieresOrdonnees ? FContexte.MatieresOrdonnees() : std::vector<uint32_t>{};
    for (const uint32_t matiere : matieres) {
        if (matiere == 0 || (FContexte.MatiereVisible && !FContexte.MatiereVisible(matiere)))
            continue;
        std::vector<uint32_t> promotions;
        // Reads the member because ARessources was moved from in the initialiser list.
        for (const uint32_t p : FListeRessources)
            if (!desDiplomes || (FContexte.ACoursDansMatiere && FContexte.ACoursDansMatiere(p, matiere)))
                promotions.push_back(p);
        if (desDiplomes && promotions.empty())
            continue;
        int64_t perso = 0;
        // The first promotion sets the reference and 0 counts as a value: answers 0 then 24 give
        // -1, and the loop stops there.
        for (size_t i = 0; i < promotions.size(); ++i) {
            const int64_t sienne = FContexte.MatierePerso ? int64_t(FContexte.MatierePerso(promotions[i], matiere)) : 0;
            if (i == 0) {
                perso = sienne;
            } else if (sienne != perso) {
                perso = MatierePersoDisputee;
                break;
            }
        }
        // A disputed subject holds -1, not 0, so it stays.
        if (AOptions.FUniquementMatieresPerso && perso == 0)
            continue;
        // Both vectors grow together, so one index serves both.
        FListeMatieres.push_back(matiere);
        FListeMatieresPerso.push_back(perso);
    }
    NombreElementsVertical = int32_t(FListeMatieres.size());
    PositionnementBloc = ATerminerPage ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

bool TListeMatierePerso::AccederLigneCourante(uint32_t& AMatiere, int64_t& AMatierePerso) const
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (IndiceParcoursVertical < 0 || size_t(IndiceParcoursVertical) >= FListeMatieres.size())
        return false;
    AMatiere = FListeMatieres[size_t(IndiceParcoursVertical)];
    AMatierePerso = FListeMatieresPerso[size_t(IndiceParcoursVertical)];
    return true;
}

QString TListeMatierePerso::StrRessourcesEnChaine() const
{
    QStringList noms;
    for (const uint32_t p : FListeRessources) {
        const QString nom = FContexte.NomPromotion ? FContexte.NomPromotion(p) : QString();
        if (!nom.isEmpty())
            noms << nom;
    }
    QString texte = noms.join(QStringLiteral(", "));
    if (ParcoursEnCours())
        texte += u' ' + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
    return texte;
}

bool TListeMatierePerso::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeMatierePerso*>(&AListe);
    // Only the promotions and their order count; differing options or subjects still compare as
    // identical.
    return autre && autre->FListeRessources == FListeRessources;
}

QString TListeMatierePerso::GetNomDocument() const
{
    // front() on an empty vector is undefined, hence the test first.
    if (FListeRessources.empty() || !FContexte.NomDocument)
        return {};
    return FContexte.NomDocument(FListeRessources.front());
}

} // namespace orv
