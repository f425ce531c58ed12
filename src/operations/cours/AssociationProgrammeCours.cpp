/*
 * Ties a teaching programme to the service its teacher gives a set of classes, then reports how
 * the lessons given compare with those planned. The teacher is not an argument of the association:
 * it is derived from the programme. Lookups and counts work on the base, while changes go through
 * the programme service, whose exceptions are turned into statuses. An association runs in order
 * through the check of the public, the search for an existing one, its removal if the user agrees,
 * the new association and the report; a refusal or failure before the report ends it with false.
 */
#include "operations/cours/AssociationProgrammeCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/programmes/Programmes.h"
#include "business/programmes/ServicesProgrammes.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

IPtr<IServiceProgramme> ServiceProgrammeOuvert(TBaseXiOV& ABase)
{
    // Fetched from the base's proxies at each use and not kept, so the service is the one of the
    // base passed in.
    return DonnerServiceProgramme(ABase.ListeProxies());
}

// The four values of the association questions: teacher, subject, teacher, classes.
QString TexteAssociation(const TContexteOperationsCours& AContexte, const char16_t* ACle, uint32_t AProfesseur,
                         uint32_t AMatiere, const TListeCours& APublic)
{
    const QString prof = AContexte.Parametres.NomRessource(AProfesseur);
    return TxtFormat_(ACle, {prof, AContexte.Parametres.NomMatiereSelonParametres(AMatiere), prof,
                             AContexte.Parametres.NomsRessources(APublic)});
}

} // namespace

QString MsgServiceNonAssocie()
{
    return QStringLiteral("Le service n'a pas été associé au programme.");
}

bool ChercherServiceAssocie(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMatiere, const TListeCours& APublic, uint32_t& AService,
                            const TListeCours& AAutre)
{
    // Sorted copies make the lookup independent of the caller's order: classes 9, 4 and classes 4,
    // 9 are searched as the same public.
    std::vector<uint32_t> public_(APublic.begin(), APublic.end());
    std::vector<uint32_t> profs(AAutre.begin(), AAutre.end());
    std::sort(public_.begin(), public_.end());
    std::sort(profs.begin(), profs.end());
    // A result of 0 means no programme is tied to such a service. AService is then left untouched,
    // so a caller may use it only after true.
    if (ProgrammeDuServiceDeRessource(ABase, ARessource, profs, AMatiere, public_) == 0)
        return false;
    AService = IdentServiceDeRessource(ABase, ARessource, profs, AMatiere, public_);
    return true;
}

TStatut DesassocierService(TBaseXiOV& ABase, uint32_t AService)
{
    // A throw from the service becomes a failed status carrying its reason, so callers test the
    // result and need no catch.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        ServiceProgrammeOuvert(ABase)->EnleverLeServiceAssocieI(AService);
        return TStatut::Succes();
    });
}

bool AssocierService(TContexteOperationsCours& AContexte, uint32_t AMatiere, const TListeCours& APublic,
                     const TListeCours& AAutre, uint32_t AProgramme)
{
    // Tested before anything is looked up or asked, so an empty public costs one message and
    // changes nothing.
    if (APublic.empty()) {
        AContexte.Dialogues.Information(Txt_(u"SupAffCoursPublicVide"), Txt_(u"SupEditeModificationImpossible"));
        return false;
    }
    const uint32_t professeur = RessourceDuProgramme(AContexte.Base(), AProgramme);
    uint32_t service = 0;
    // One replacement at most: a service still there after its dissociation is not asked again.
    if (ChercherServiceAssocie(AContexte.Base(), professeur, AMatiere, APublic, service, AAutre)) {
        const QString question =
            TexteAssociation(AContexte, u"SupAffCoursAssociationImpossibleLeServiceEstDejaassocie_SSSS", professeur,
                             AMatiere, APublic) +
            QStringLiteral("\r\n") + Txt_(u"SupAffCoursQuestionRemplacerProgrammeAssocie");
        // Any answer other than 6 stops here, with the existing association still in place.
        if (AContexte.Dialogues.QuestionOuiNon(question) != 6)
            return false;
        const TStatut enleve = DesassocierService(AContexte.Base(), service);
        // A success status alone is not enough: the base is searched again, and the new
        // association goes ahead only if the old one is no longer found. After a failed status the
        // second search is skipped.
        if (!enleve || ChercherServiceAssocie(AContexte.Base(), professeur, AMatiere, APublic, service, AAutre)) {
            // The service's reason, when it gave one, on its line after the text.
            const QString texte = TexteAssociation(
                AContexte, u"SupAffCoursDesassociationImpossibleLeServiceEstDejaassocie_SSSS", professeur, AMatiere, APublic);
            AContexte.Dialogues.Information(TexteAvecRaison(texte, enleve), Txt_(u"SupEditeModificationImpossible"));
            return false;
        }
    }
    // Success is returned only when the service call came back without throwing; otherwise s holds
    // the reason, shown below the general text.
    if (const TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
            ServiceProgrammeOuvert(AContexte.Base())->AssocierUnService(AProgramme, APublic, AAutre, AMatiere);
            return TStatut::Succes();
        });
        !s) {
        AContexte.Dialogues.Information(TexteAvecRaison(MsgServiceNonAssocie(), s), Txt_(u"SupEditeModificationImpossible"));
        return false;
    }
    // The report only informs: a partial or empty match with the programme still returns true.
    AfficherBilanAssociation(AContexte, AMatiere, APublic, AProgramme);
    return true;
}

uint32_t NombreSeancesPoseesPourPublic(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t ARessource, const TListeCours& APublic)
{
    // A set, so that it can be compared whole with the classes found for each week, whatever the
    // order or repeats in APublic.
    const std::set<uint32_t> public_(APublic.begin(), APublic.end());
    uint32_t n = 0;
    for (uint32_t c : ABase.XiCours()->NumerosArticlesDeMatiereNumero(AMatiere)) {
        TypeCours cours;
        // Parent courses are left out, as are courses in a state other than Impose or Pose.
        if (!ABase.XiCours()->TryGet(c, cours) || cours.ParenteCours == TypeParenteCours::CoursPere ||
            (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose))
            continue;
        // Resources are asked for one week at a time because they may differ between weeks. A
        // course placed on 30 weeks, with 6A alone in 20 of them and 6A with 6B in 10, counts 20
        // for the public 6A.
        for (uint32_t semaine : cours.DomaineCours.EnTableau()) {
            TypeDomaine d;
            d.Ajouter(semaine);
            bool present = false;
            std::set<uint32_t> classes;
            for (uint32_t r : ABase.RequetesCours()->ListeRessourcesDeCoursNumero(c, d, TRequetesCours::TousLesGenres())) {
                TypeRessource res;
                if (r == ARessource)
                    present = true;
                if (ABase.XiRessource()->TryGet(r, res) && res.Genre == TypeGenreRessource::Classe)
                    classes.insert(r);
            }
            // The classes must match exactly, neither more nor fewer. Other resources, such as a
            // room, do not enter the comparison, but ARessource must be present that week.
            if (present && classes == public_)
                ++n;
        }
    }
    return n;
}

void AfficherBilanAssociation(TContexteOperationsCours& AContexte, uint32_t AMatiere, const TListeCours& APublic,
                              uint32_t AProgramme)
{
    const uint32_t professeur = RessourceDuProgramme(AContexte.Base(), AProgramme);
    // Made signed like b, so that the two compare and subtract as plain integers.
    const auto a = int32_t(NombreSeancesPoseesPourPublic(AContexte.Base(), AMatiere, professeur, APublic));
    const int32_t b = NombreSeancesDuProgramme(AContexte.Base(), AProgramme);
    const QString matiere = AContexte.Parametres.NomMatiereSelonParametres(AMatiere);
    const QString prof = AContexte.Parametres.NomRessource(professeur);
    const QString classes = AContexte.Parametres.NomsRessources(APublic);
    // With a given and b planned: 5 and 5 is total, 5 and 0 is empty, 7 and 5 is more than
    // planned. Equality is tested first, so 0 and 0 counts as total, not empty. What is left, b
    // greater than a, keeps the null key.
    const char16_t* cle = nullptr;
    if (a == b)
        cle = u"SupAffCoursAssociationTotale_SSS";
    else if (b == 0)
        cle = u"SupAffCoursAssociationVide_SSS";
    else if (b < a)
        cle = u"SupAffCoursAssociationTotalePlus_SSS";
    if (cle) {
        AContexte.Dialogues.Information(TxtFormat_(cle, {matiere, prof, classes}), Txt_(u"SupAffCoursAffectationReussie"));
        return;
    }
    // Here b exceeds a, so the difference is positive: 2 given out of 5 planned is told as 3 of 5.
    AContexte.Dialogues.Information(
        TxtFormat_(u"SupAffCoursAssociationPartielle_DDSSS", {b - a, b, matiere, prof, classes}),
        Txt_(u"FicheSelectionAvecCocheEtDeploieAffectationPartielle"));
}

} // namespace orv
