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

IPtr<IServiceSousFamille> ServiceSousFamilles()
{
    return DonnerServiceSousFamille(BaseOVCourante().ListeProxies());
}

} // namespace

TStatut CreerSousFamille(const QString& ANom, uint32_t AFamille)
{
    return AppelerServiceCreation(BaseOVCourante().XiSousFamille()->_Courant(),
                                  [&](uint32_t& ANumero) { ServiceSousFamilles()->Creer(ANom, AFamille, ANumero); });
}

TStatut RenommerSousFamille(uint32_t ASousFamille, const QString& ANom)
{
    return AppelerService([&] { ServiceSousFamilles()->ModifierNom(ASousFamille, ANom); });
}

TStatut RenommerSousFamilleCourante(const QString& ANom)
{
    return RenommerSousFamille(BaseOVCourante().XiSousFamille()->_Courant()->Numero(), ANom);
}

TStatut SupprimerSousFamilles(const TNumerosSousFamilles& ASousFamilles, TNumerosSousFamilles* ANonSupprimees)
{
    if (ASousFamilles.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r =
            ServiceSousFamilles()->SupprimerTableau(ASousFamilles, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        TStatut s = StatutDeResultat(r.get(), MsgEchecSansRaison());
        if (!s && ANonSupprimees)
            if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ANonSupprimees = t->Echecs();
        return s;
    });
}

TypeMessageSuppressionSousFamilles MessageSuppressionSousFamilles(const TNumerosSousFamilles& ASousFamilles)
{
    TypeMessageSuppressionSousFamilles m;
    for (uint32_t s : ASousFamilles)
        if (!SousFamilleEstUtilisee(s))
            m.ASupprimer.push_back(s);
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

uint32_t ListerSousFamillesDeRessource(uint32_t AFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                       TNumerosSousFamilles& ASousFamilles)
{
    ASousFamilles.clear();
    TBaseXiOV& base = BaseOVCourante();
    if (uint8_t(AGenre) > uint8_t(TypeGenreFamilles::GF_Cours) || !base.XiFamille()->Existe(AFamille)
        || !base.XiFamille()->EstUneFamilleDuGenre(AFamille, AGenre))
        return 0;
    TXiRelationFamille* relations = base.XiRelationFamille();
    uint32_t trouvees = 0;
    std::vector<uint32_t> rangs;
    for (uint32_t n : relations->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre)) {
        TypeRelationFamille r;
        if (!relations->TryGet(n, r) || r.NumeroFamille != AFamille)
            continue;
        ++trouvees;
        // Before the first entry of equal or higher rank.
        const uint32_t rang = RangSousFamille(r.NumeroSousFamille);
        const auto position = std::lower_bound(rangs.begin(), rangs.end(), rang);
        ASousFamilles.insert(ASousFamilles.begin() + (position - rangs.begin()), r.NumeroSousFamille);
        rangs.insert(position, rang);
    }
    return trouvees;
}

QString TexteSousFamillesDeRessource(uint32_t ARangFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                     bool AAvecNomFamille)
{
    const uint32_t famille = BaseOVCourante().XiFamille()->NumeroFamilleDuRangDansLeGenre(ARangFamille, AGenre);
    if (famille == 0)
        return {};
    TNumerosSousFamilles sousFamilles;
    ListerSousFamillesDeRessource(famille, AElement, AGenre, sousFamilles);
    const QString prefixe =
        AAvecNomFamille ? QStringLiteral("<") + NomFamilleDeNumero(famille) + QStringLiteral(">") : QString();
    QStringList noms;
    for (uint32_t s : sousFamilles)
        noms << prefixe + NomSousFamilleDeNumero(s);
    return noms.join(QStringLiteral(", "));
}

} // namespace orv
