/*
 * Creates, renames and deletes sub-families through the sub-family service, and reads the base's
 * tables to prepare what the screen shows. A deletion runs in two steps: the message function
 * sorts out which of the selected sub-families are free, then the caller hands that list to the
 * deletion. The listing and its display text go the other way, from an element's relations to
 * ranked sub-families and then to joined names. Changes go to the service, while the reading
 * functions only query the tables.
 */
#include "rules/ressources/SousFamilles.h"

#include "business/familles/Familles.h"
#include "business/parcours/BaseCourante.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/matieres/Famille.h"
#include "rules/ressources/AppelClientService.h"
#include "runtime/traduction/Dictionnaire.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

IPtr<IServiceSousFamille> ServiceSousFamilles(TBaseXiOV& ABase)
{
    return DonnerServiceSousFamille(ABase.ListeProxies());
}

} // namespace

// The service writes the new number into ANumero, which the shared creation wrapper turns into the
// answer. The service is fetched inside the callable, so a failure to obtain it is reported like a
// refused creation.
TStatutOu<uint32_t> CreerSousFamille(TBaseXiOV& ABase, const QString& ANom, uint32_t AFamille)
{
    return AppelerServiceCreation(*ABase.XiSousFamille(),
                                  [&](uint32_t& ANumero) { ServiceSousFamilles(ABase)->Creer(ANom, AFamille, ANumero); });
}

TStatut RenommerSousFamille(TBaseXiOV& ABase, uint32_t ASousFamille, const QString& ANom)
{
    return AppelerService([&] { ServiceSousFamilles(ABase)->ModifierNom(ASousFamille, ANom); });
}

TStatut RenommerSousFamilleCourante(TBaseXiOV& ABase, const QString& ANom)
{
    return RenommerSousFamille(ABase, ABase.XiSousFamille()->_Courant()->Numero(), ANom);
}

TStatut SupprimerSousFamilles(TBaseXiOV& ABase, const TNumerosSousFamilles& ASousFamilles, TNumerosSousFamilles* ANonSupprimees)
{
    // An empty selection succeeds without contacting the service.
    if (ASousFamilles.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r =
            ServiceSousFamilles(ABase)->SupprimerTableau(ASousFamilles, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        TStatut s = StatutDeResultat(r.get(), MsgEchecSansRaison());
        // The list is written only on failure and only if the result can report its failures one
        // by one; otherwise the caller's vector keeps its former content, so pass it in empty.
        if (!s && ANonSupprimees)
            if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ANonSupprimees = t->Echecs();
        return s;
    });
}

TypeMessageSuppressionSousFamilles MessageSuppressionSousFamilles(TBaseXiOV& ABase, const TNumerosSousFamilles& ASousFamilles)
{
    TypeMessageSuppressionSousFamilles m;
    for (uint32_t s : ASousFamilles)
        if (!SousFamilleEstUtilisee(ABase, s))
            m.ASupprimer.push_back(s);
    // The selection may come in screen order; sorting gives the ascending list that callers are
    // promised.
    std::sort(m.ASupprimer.begin(), m.ASupprimer.end());
    const size_t n = ASousFamilles.size();
    const size_t d = m.ASupprimer.size();
    const QString blanc = QStringLiteral(" ");
    const QString ligne = QStringLiteral("\r\n");
    if (n == 0)
        return m;
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + blanc
                  + (d == 1 ? Txt_(u"SupAffSousFamilleRubriqueSelectionnee")
                            : Txt_(u"SupAffSousFamilleRubriquesSelectionnees"));
        m.Question = true;
    } else if (d == 0) {
        m.Texte = Txt_(u"SupConstSuppression_impossible_:4") + blanc + ligne
                  + (n == 1 ? Txt_(u"SupAffSousFamilleRubriqueUtilisee") : Txt_(u"SupAffSousFamilleRubriquesUtilisees"));
    } else {
        // Here some are used and some are free. With 3 selected and 1 free, u is 2: the text reads
        // "2 ... 3 ..." with the plural wording, then asks about the others on a second line.
        const size_t u = n - d;
        m.Texte = (u == 1 ? Txt_(u"SupAffSousFamilleUneRubriqueSur")
                          : QString::number(u) + blanc + Txt_(u"SupAffSousFamilleRubriquesSur"))
                  + blanc + QString::number(n) + blanc
                  + (u == 1 ? Txt_(u"SupConstEst_utilisée_!4") : Txt_(u"SupConstSont_utilisées_!4")) + ligne
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    }
    return m;
}

uint32_t ListerSousFamillesDeRessource(TBaseXiOV& ABase, uint32_t AFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                       TNumerosSousFamilles& ASousFamilles)
{
    // Cleared before the checks, so an early return of 0 never leaves entries from a previous
    // call.
    ASousFamilles.clear();
    if (uint8_t(AGenre) > uint8_t(TypeGenreFamilles::GF_Cours) || !ABase.XiFamille()->Existe(AFamille)
        || !ABase.XiFamille()->EstUneFamilleDuGenre(AFamille, AGenre))
        return 0;
    TXiRelationFamille* relations = ABase.XiRelationFamille();
    uint32_t trouvees = 0;
    // Kept parallel to ASousFamilles: rangs[i] is the rank of entry i. Both insertions must use
    // the same position, or later searches would file entries in the wrong place. With ranks 3
    // then 1, the second search gives position 0 and the list becomes rank 1, rank 3.
    std::vector<uint32_t> rangs;
    for (uint32_t n : relations->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre)) {
        TypeRelationFamille r;
        if (!relations->TryGet(n, r) || r.NumeroFamille != AFamille)
            continue;
        ++trouvees;
        // Before the first entry of equal or higher rank.
        const uint32_t rang = RangSousFamille(ABase, r.NumeroSousFamille);
        const auto position = std::lower_bound(rangs.begin(), rangs.end(), rang);
        ASousFamilles.insert(ASousFamilles.begin() + (position - rangs.begin()), r.NumeroSousFamille);
        rangs.insert(position, rang);
    }
    return trouvees;
}

QString TexteSousFamillesDeRessource(TBaseXiOV& ABase, uint32_t ARangFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                     bool AAvecNomFamille)
{
    const uint32_t famille = ABase.XiFamille()->NumeroFamilleDuRangDansLeGenre(ARangFamille, AGenre);
    // No family has that rank for this kind, so the text is empty.
    if (famille == 0)
        return {};
    TNumerosSousFamilles sousFamilles;
    ListerSousFamillesDeRessource(ABase, famille, AElement, AGenre, sousFamilles);
    // The prefix is built once but put before each name, so an element with no sub-family gives an
    // empty text rather than a lone family name.
    const QString prefixe =
        AAvecNomFamille ? QStringLiteral("<") + NomFamilleDeNumero(ABase, famille) + QStringLiteral(">") : QString();
    QStringList noms;
    for (uint32_t s : sousFamilles)
        noms << prefixe + NomSousFamilleDeNumero(ABase, s);
    return noms.join(QStringLiteral(", "));
}

} // namespace orv
