/*
 * Describes the course type record, gives new types their defaults and sets the no-type article
 * apart from the others. That article is recognised in two ways: by its name in EstModifiable and
 * EstTypologieAucun, and by FNumeroTypologieAucun in the duration and the two filtered lists. The
 * number must therefore be set before those last results take the article into account.
 */
#include "domain/matieres/TypologieCours.h"

#include "runtime/traduction/Dictionnaire.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Locale.h"
#include "values/types/DescripteurType.h"

namespace orv {

namespace {
// The name checks compare with this fixed text, whereas NomTypologieAucun answers a translated one
// for display.
const QString KNomTypologieAucun = QStringLiteral("Aucun");
}

const TTypeInfo* TypeTypologieCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeTypologieCours, 17, ORV_CHAMP(TypeTypologieCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeTypologieCours, Couleur, TypeInfoInteger()),
                   ORV_CHAMP(TypeTypologieCours, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeTypologieCours, Duree, TypeInfoInteger()),
                   ORV_CHAMP(TypeTypologieCours, AppelObligatoire, TypeInfoAppelObligTypologieCours()));
    return &ti;
}

uint32_t TXiTypologieCours_Base::NumeroArticleDeNom(const QString& ANom)
{
    TypeTypologieCours masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

void TXiTypologieCours::InitialiserArticle(TypeTypologieCours& AArticle)
{
    TXiTypologieCours_Base::InitialiserArticle(AArticle);
    AArticle.Couleur = clBtnFace;
    // Durations are counted in places of the time grid: with two places to the hour a new type
    // gets 2. Without time parameters it gets 0.
    AArticle.Duree = FParametresTemps ? int32_t(FParametresTemps->PlacesParHeure()) : 0;
    AArticle.AppelObligatoire = TypeAppelObligTypologieCours::aotcNonRenseignee;
}

bool TXiTypologieCours::EstModifiable(uint32_t ANumero)
{
    // Get raises for an unknown number, so callers must pass an existing type. The comparison
    // ignores case: "AUCUN" is locked as well.
    return CompareTextFr(Get(ANumero).Nom, KNomTypologieAucun) != 0;
}

void TXiTypologieCours::Vider()
{
    TXiTypologieCours_Base::Vider();
    // The set holds numbers of this table, which mean nothing once its rows are gone.
    FArticlesPreExistants.Vider();
}

void TXiTypologieCours::AjouterPreExistants(uint32_t ANumero)
{
    FArticlesPreExistants.Ajouter(ANumero);
}

bool TXiTypologieCours::EstTypologieAucun(uint32_t ANumero) const
{
    TypeTypologieCours t;
    // TryGet turns an unknown number into false, and == counts case, unlike the comparison in
    // EstModifiable.
    return TryGet(ANumero, t) && t.Nom == KNomTypologieAucun;
}

int32_t TXiTypologieCours::DureeTypologieAucun() const
{
    TypeTypologieCours t;
    // The condition covers both tests: 0 is the answer when the number is not set and also when no
    // article bears it.
    return FNumeroTypologieAucun != 0 && TryGet(FNumeroTypologieAucun, t) ? t.Duree : 0;
}

QString TXiTypologieCours::NomTypologieAucun()
{
    return Txt_(u"SupConstAucun1");
}

std::vector<uint32_t> TXiTypologieCours::NumerosArticlesSaufTypologieAucun()
{
    std::vector<uint32_t> r;
    // Filtered by number, not by name: while FNumeroTypologieAucun is 0, a type named "Aucun"
    // stays in the list.
    for (uint32_t n : IndexCreation()->NumerosArticles())
        if (n != FNumeroTypologieAucun)
            r.push_back(n);
    return r;
}

std::vector<uint32_t> TXiTypologieCours::NumerosArticlesSaufTypologieAucunTriesParNom()
{
    std::vector<uint32_t> r;
    // Same filter, but walking the name index gives the order without a separate sort.
    for (uint32_t n : FIndexParNom->NumerosArticles())
        if (n != FNumeroTypologieAucun)
            r.push_back(n);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeTypologieCours, TXiClientServeur_>;
template class TXiClientServeur<TypeTypologieCours>;
ORV_TABLE_XI_DEFINIE(TXiTypologieCours_Base, TXiClientServeur<TypeTypologieCours>)
ORV_TABLE_XI_DEFINIE(TXiTypologieCours, TXiTypologieCours_Base)

} // namespace orv
