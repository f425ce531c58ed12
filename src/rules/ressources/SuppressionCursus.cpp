/*
 * Sorts a selection of cursus into those gone, those followed by resources and those that can be
 * deleted, and words the question or alert that results. The deletion and the removal then go to
 * the base's cursus service, and what it raises or refuses comes back as a TStatut instead of an
 * exception. SupprimerCursus does not sort again: it sends the list it is given, so callers pass
 * it the ASupprimer of the message.
 */
#include "rules/ressources/SuppressionCursus.h"

#include "business/parcours/BaseCourante.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <algorithm>

namespace orv {

namespace {

// ARaison, when the service gave one, on its line after the count.
TStatut EchecCursusNonSupprimes(int32_t AEchecs, int32_t ATotal, const QString& ARaison)
{
    // The count of failures comes before the total, in the order of the two placeholders of the
    // translated text.
    return TStatut::Echec(
        TexteAvecRaison(Format(Txt_(u"SupAffCursusSuppressionImpossibleCursusAssocies"), {AEchecs, ATotal}), ARaison));
}

// Raises when the base has no such service. Both callers call it inside their guarded part, so the
// absence is told like any other failure.
IPtr<IServiceCursus> ServiceCursusOuvert(TBaseXiOV& ABase)
{
    IPtr<IServiceCursus> service = DonnerServiceCursus(ABase.ListeProxies());
    if (!service)
        throw Exception(QStringLiteral("Le service des cursus est absent."));
    return service;
}

} // namespace

TypeMessageSuppressionCursus MessageSuppressionCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus)
{
    TypeMessageSuppressionCursus m;
    const size_t n = ACursus.size();
    // An empty selection gives neither text nor question, so the screen has nothing to show.
    if (n == 0)
        return m;
    size_t absents = 0, occupes = 0;
    for (uint32_t c : ACursus) {
        // Existence is tested first: a cursus that is gone may have no resource link left and
        // would otherwise pass for one that can be deleted.
        if (!ABase.XiCursus()->Existe(c))
            ++absents;
        else if (!ABase.XiRessourceCursus()->NumerosArticlesDeCursusNumero(c).empty())
            ++occupes;
        else
            m.ASupprimer.push_back(c);
    }
    // Compared with the whole selection: a single cursus still present is enough to leave this
    // branch.
    if (absents == n) {
        m.Texte = Txt_(n == 1 ? u"SupConstArticleNExistePlus" : u"SupConstArticlesNExistentPlus");
        m.TousDisparus = true;
        return m;
    }
    if (occupes == n) {
        m.Texte = Txt_(u"SupAffCursusSuppressionImpossible");
        return m;
    }
    // The question is appended directly, so this translated sentence must bring its own trailing
    // space or line break.
    if (absents + occupes > 0)
        m.Texte = Txt_(u"SupAffCursusCertainsCursusOccupes");
    // Singular or plural follows the size of the selection, not what is left to delete: two
    // selected with one of them gone still reads "les cursus".
    m.Texte += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
               + Txt_(n == 1 ? u"SupAffCursusVoulezVousSupprimerLeCursusSelec"
                             : u"SupAffCursusVoulezVousSupprimerLesCursussSelec");
    m.Question = true;
    std::sort(m.ASupprimer.begin(), m.ASupprimer.end());
    return m;
}

TStatut SupprimerCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus)
{
    // Answered before the service is looked up, so an empty list succeeds even on a base without
    // one.
    if (ACursus.empty())
        return TStatut::Succes();
    // Every cursus sent is the total told when the service fails.
    const int32_t total = int32_t(ACursus.size());
    try {
        // The service goes on after an error, so part of the list may be deleted although a
        // failure is answered.
        IPtr<IResultat> r =
            ServiceCursusOuvert(ABase)->SupprimerTableau(ACursus, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r.get());
        // A null result, or one with no failure listed, falls through to success. With five cursus
        // sent and two refused, the text is given 2 and 5.
        if (tableau && tableau->NombreEchecs() > 0)
            return EchecCursusNonSupprimes(tableau->NombreEchecs(), total,
                                           StatutDeResultat(r.get(), QString()).Message());
    } catch (...) {
        // Nothing was deleted: every cursus is counted, with what the service raised.
        return EchecCursusNonSupprimes(total, total, StatutDeException(std::current_exception(), QString()).Message());
    }
    return TStatut::Succes();
}

QString TitreEchecSuppressionCursus()
{
    return Txt_(u"SupConstSuppression_impossible_:4");
}

// Works from the sizes of the lists alone and never looks the numbers up.
QString QuestionRetraitDesCursus(const std::vector<uint32_t>& AModules, const std::vector<uint32_t>& AMatieresCursus,
                                 const std::vector<uint32_t>& ALibelles)
{
    if (AModules.empty() && AMatieresCursus.empty() && ALibelles.empty())
        return {};
    QString question = Txt_(u"SupConstVoulezVousEnlever") + QLatin1Char(' ');
    // Labels are counted with the subjects: this branch needs both lists empty, and the singular
    // for a subject needs exactly one subject and no label. One subject with one label therefore
    // asks in the plural.
    if (AMatieresCursus.empty() && ALibelles.empty())
        question += Txt_(AModules.size() == 1 ? u"SupAffModuleVoulezVousSupprimerLeModuleSelec"
                                              : u"SupAffModuleVoulezVousSupprimerLesModulesSelec");
    else if (!AModules.empty())
        question += Txt_(u"SupAffModuleVoulezVousSupprimerLesMatieresEtModules");
    else if (AMatieresCursus.size() == 1 && ALibelles.empty())
        question += Txt_(u"SupAffMatiereLaMatiereSelectionnee");
    else
        question += Txt_(u"SupAffMatiereLesMatieresSelectionnees");
    return question;
}

TStatut EnleverDesCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles)
{
    // An answer that lists refused articles is a refusal too, not only what the service raises.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        // No count is built here, unlike a deletion: the failure carries the service's reason
        // alone, with MsgEchecSansRaison as the text handed in for the case without one.
        IPtr<IResultat> r = ServiceCursusOuvert(ABase)->Enlever(ACursus, AModules, AMatieresCursus, ALibelles,
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

} // namespace orv
