#include "rules/ressources/SuppressionCursus.h"

#include "business/parcours/BaseCourante.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <algorithm>

namespace orv {

namespace {

bool Confirmer(const QString& AQuestion)
{
    return DonnerDialoguesApplication().OzmMessage(AQuestion, QString(), TOzMMsgDlgType::MDTConfirmation,
                                                   MDBYes | MDBNo) == mrYes;
}

// ARaison, when the service gave one, on its line after the count.
void InformerCursusNonSupprimes(int32_t AEchecs, int32_t ATotal, const QString& ARaison = QString())
{
    QString texte = Format(Txt_(u"SupAffCursusSuppressionImpossibleCursusAssocies"), {AEchecs, ATotal});
    if (!ARaison.isEmpty())
        texte += QStringLiteral("\r\n") + ARaison;
    DonnerDialoguesApplication().OzmMessage(texte, Txt_(u"SupConstSuppression_impossible_:4"),
                                            TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace

bool SupprimerCursusAvecConfirmation(const std::vector<uint32_t>& ACursus, const std::function<void()>& AActualiser)
{
    const size_t n = ACursus.size();
    if (n == 0)
        return false;
    TBaseXiOV& base = BaseOVCourante();
    size_t absents = 0, occupes = 0;
    std::vector<uint32_t> supprimables;
    for (uint32_t c : ACursus) {
        if (!base.XiCursus()->Existe(c))
            ++absents;
        else if (!base.XiRessourceCursus()->NumerosArticlesDeCursusNumero(c).empty())
            ++occupes;
        else
            supprimables.push_back(c);
    }
    IDialoguesApplication& dialogues = DonnerDialoguesApplication();
    if (absents == n) {
        dialogues.OzmMessage(Txt_(n == 1 ? u"SupConstArticleNExistePlus" : u"SupConstArticlesNExistentPlus"), QString(),
                             TOzMMsgDlgType::MDTAlerte, MDBOK);
        if (AActualiser)
            AActualiser();
        return false;
    }
    if (occupes == n) {
        dialogues.OzmMessage(Txt_(u"SupAffCursusSuppressionImpossible"), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    QString question;
    if (absents + occupes > 0)
        question = Txt_(u"SupAffCursusCertainsCursusOccupes");
    question += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                + Txt_(n == 1 ? u"SupAffCursusVoulezVousSupprimerLeCursusSelec"
                              : u"SupAffCursusVoulezVousSupprimerLesCursussSelec");
    if (!Confirmer(question))
        return false;
    std::sort(supprimables.begin(), supprimables.end());
    // Every cursus whose number was counted deletable is the total told when the service fails.
    const int32_t total = int32_t(supprimables.size());
    try {
        IPtr<IServiceCursus> service = DonnerServiceCursus(base.ListeProxies());
        if (!service)
            throw Exception(QStringLiteral("Le service des cursus est absent."));
        IPtr<IResultat> r = service->SupprimerTableau(supprimables, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r.get());
        if (tableau && tableau->NombreEchecs() > 0)
            InformerCursusNonSupprimes(tableau->NombreEchecs(), total,
                                       StatutDeResultat(r.get(), QString()).Message());
    } catch (...) {
        // Nothing was deleted: every cursus is counted, with what the service raised.
        InformerCursusNonSupprimes(total, total,
                                   StatutDeException(std::current_exception(), QString()).Message());
    }
    return true;
}

bool EnleverDesCursusAvecConfirmation(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                                      const std::vector<uint32_t>& AMatieresCursus,
                                      const std::vector<uint32_t>& ALibelles)
{
    if (AModules.empty() && AMatieresCursus.empty() && ALibelles.empty())
        return false;
    QString question = Txt_(u"SupConstVoulezVousEnlever") + QLatin1Char(' ');
    if (AMatieresCursus.empty() && ALibelles.empty())
        question += Txt_(AModules.size() == 1 ? u"SupAffModuleVoulezVousSupprimerLeModuleSelec"
                                              : u"SupAffModuleVoulezVousSupprimerLesModulesSelec");
    else if (!AModules.empty())
        question += Txt_(u"SupAffModuleVoulezVousSupprimerLesMatieresEtModules");
    else if (AMatieresCursus.size() == 1 && ALibelles.empty())
        question += Txt_(u"SupAffMatiereLaMatiereSelectionnee");
    else
        question += Txt_(u"SupAffMatiereLesMatieresSelectionnees");
    if (!Confirmer(question))
        return false;
    // A refusal of the service is told with its own message, as a deletion's failure is told.
    QString echec;
    try {
        IPtr<IServiceCursus> service = DonnerServiceCursus(BaseOVCourante().ListeProxies());
        if (!service)
            throw Exception(QStringLiteral("IServiceCursus"));
        (void)service->Enlever(ACursus, AModules, AMatieresCursus, ALibelles,
                               TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    } catch (const Exception& e) {
        echec = e.Message();
    } catch (const std::exception& e) {
        echec = QString::fromUtf8(e.what());
    }
    if (!echec.isNull())
        DonnerDialoguesApplication().OzmMessage(echec, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    return true;
}

} // namespace orv
