// The reference lists of persons: civilities, countries, provinces, places, professions, family
// situations, parental links and admission modes.

#include "services/referentiel/ServicesListesSimples.h"

#include "business/services/ServicesRessources.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/xi/Xi.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/Ressource.h"
#include "services/base/OperationsService.h"
#include "services/referentiel/ReglesListesSimples.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

namespace orv {

namespace {

// Option used by the deletions below when they hand pointing records to their owning service: an
// error must cancel the hand-over, because a partial one would leave records naming a deleted
// article.
constexpr auto AnnulerSiErreur = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

} // namespace

// ---- Civilities

void TServiceCiviliteOV::DefinirProxies()
{
    // Makes the service available under its interface's identifier; each list in this file
    // registers itself in the same way.
    EnregistrerServiceLocal(IServiceCivilite::IID);
}

void TServiceCiviliteOV::Creer(const QString& ANom, uint32_t& ANumeroCree)
{
    // The name type keeps the first five characters.
    ANumeroCree = CreerArticle(FBaseXiOV->XiCivilite(), [&](TypeCivilite& c) { c.Nom = ANom; });
}

void TServiceCiviliteOV::ModifierNom(uint32_t ANumeroCivilite, const QString& ANom)
{
    // Whether the modification is checked comes from the civility's rule row. The lambda works on
    // the stored record and replaces the name alone.
    ModifierArticle(FBaseXiOV->XiCivilite(), ANumeroCivilite, RegleCivilite.ModificationVerifiee,
                    [&](TypeCivilite& c) { c.Nom = ANom; });
}

void TServiceCiviliteOV::Supprimer(uint32_t ANumeroCivilite)
{
    TXiCivilite* civilites = FBaseXiOV->XiCivilite();
    // The callback frees the civility from the persons who bear it. It runs inside the deletion,
    // so a service that refuses the hand-over makes the deletion fail as well.
    SupprimerArticle(civilites, ANumeroCivilite, RegleCivilite, [&] {
        // Persons get the table's empty article, a real row whose number is read here, and not 0
        // as professions, situations, links and admission modes do.
        const uint32_t vide = civilites->FNumeroArticleVide;
        // The resource table mixes several kinds of resources, so the kind is tested along with
        // the civility: the numbers collected go to the teachers' service, which must receive
        // teachers only.
        const std::vector<uint32_t> professeurs = NumerosPointant(FBaseXiOV->XiRessource(), [&](const TypeRessource& r) {
            return r.Genre == TypeGenreRessource::Professeur && r.NumeroCivilite == ANumeroCivilite;
        });
        // The service is fetched only when there is someone to change. A base whose list lacks the
        // teachers' service can therefore still delete a civility that no teacher bears.
        if (!professeurs.empty())
            DonnerServiceOV<IServiceProfesseur>(FListeProxies)->ModifierCiviliteDuTableau(professeurs, vide, AnnulerSiErreur);
        // Students are in a table of their own and are changed through their own service, hence
        // this second search.
        const std::vector<uint32_t> eleves = NumerosPointant(
            FBaseXiOV->XiEleve(), [&](const TypeEleve& e) { return e.NumeroCivilite == ANumeroCivilite; });
        if (!eleves.empty())
            DonnerServiceEleve(FListeProxies)->ModifierCiviliteTableau(eleves, vide, AnnulerSiErreur);
    });
}

IPtr<IResultat> TServiceCiviliteOV::SupprimerTableau(const TNumeros& ATableauCivilites, TOption AOption)
{
    // Each civility goes through the single deletion, hand-over included. No transaction encloses
    // the array, so the fate of the deletions already made is not tied to one common rollback.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiCivilite(), ATableauCivilites, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Countries

void TServicePaysOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServicePays::IID);
}

void TServicePaysOV::Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree)
{
    // The three texts are stored as given, and no search is made for a country that already has
    // the same name or code.
    ANumeroCree = CreerArticle(FBaseXiOV->XiPays(), [&](TypePays& p) {
        p.Nom = ANom;
        p.Nationalite = ANationalite;
        p.Code = ACode;
    });
}

void TServicePaysOV::ModifierNom(uint32_t ANumeroPays, const QString& ANomPays)
{
    // Name, nationality and code each have their own modifier, all under the same rule row;
    // changing one leaves the two others as stored.
    ModifierArticle(FBaseXiOV->XiPays(), ANumeroPays, ReglePays.ModificationVerifiee, [&](TypePays& p) { p.Nom = ANomPays; });
}

void TServicePaysOV::ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalitePays)
{
    ModifierArticle(FBaseXiOV->XiPays(), ANumeroPays, ReglePays.ModificationVerifiee,
                    [&](TypePays& p) { p.Nationalite = ANationalitePays; });
}

void TServicePaysOV::ModifierCode(uint32_t ANumeroPays, const QString& ACodePays)
{
    ModifierArticle(FBaseXiOV->XiPays(), ANumeroPays, ReglePays.ModificationVerifiee, [&](TypePays& p) { p.Code = ACodePays; });
}

void TServicePaysOV::Supprimer(uint32_t ANumeroPays)
{
    SupprimerArticle(FBaseXiOV->XiPays(), ANumeroPays, ReglePays, [&] {
        // Nothing is reassigned here, unlike for civilities: a country still in use blocks its own
        // deletion. The query is made inside the deletion's callback, so it sees the base as it is
        // at that moment.
        if (!FBaseXiOV->RequetesPays()->EstSupprimable(ANumeroPays))
            RefuserSuppressionArticleUtilise();
    });
}

// ---- Provinces

void TServiceProvinceOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceProvince::IID);
}

void TServiceProvinceOV::Creer(const QString& ANom, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerArticle(FBaseXiOV->XiProvince(), [&](TypeProvince& p) { p.Nom = ANom; });
}

void TServiceProvinceOV::Modifier(uint32_t ANumeroProvince, const QString& ANomProvince)
{
    // The name is the one field written; the check to apply comes from the province's rule row.
    ModifierArticle(FBaseXiOV->XiProvince(), ANumeroProvince, RegleProvince.ModificationVerifiee,
                    [&](TypeProvince& p) { p.Nom = ANomProvince; });
}

void TServiceProvinceOV::Supprimer(uint32_t ANumeroProvince)
{
    SupprimerArticle(FBaseXiOV->XiProvince(), ANumeroProvince, RegleProvince, [&] {
        // Same policy as for countries: the user of the province has to be changed first, since
        // the deletion does not detach anything.
        if (!FBaseXiOV->RequetesProvince()->EstSupprimable(ANumeroProvince))
            RefuserSuppressionArticleUtilise();
    });
}

// ---- Places

void TServiceLieuOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceLieu::IID);
}

void TServiceLieuOV::Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree)
{
    // Here the last argument lets 0 through, meaning a place without a country. Any other number
    // must designate an existing country, and the check comes first so that a refusal creates
    // nothing.
    TXi::VerifierReference(FBaseXiOV->XiPays(), ANumeroPays, true);
    ANumeroCree = CreerArticle(FBaseXiOV->XiLieu(), [&](TypeLieu& l) {
        l.Libelle = ALibelle;
        l.NumeroPays = ANumeroPays;
    });
}

void TServiceLieuOV::ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle)
{
    // The country of the place is not touched; it has its own modifier, with its own check.
    ModifierArticle(FBaseXiOV->XiLieu(), ANumeroLieu, RegleLieu.ModificationVerifiee,
                    [&](TypeLieu& l) { l.Libelle = ALibelle; });
}

void TServiceLieuOV::ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays)
{
    // The country is checked before the place is looked at: if both numbers are wrong, the refusal
    // is about the country.
    TXi::VerifierReference(FBaseXiOV->XiPays(), ANumeroPays, true);
    ModifierArticle(FBaseXiOV->XiLieu(), ANumeroLieu, RegleLieu.ModificationVerifiee,
                    [&](TypeLieu& l) { l.NumeroPays = ANumeroPays; });
}

IPtr<IResultat> TServiceLieuOV::ModifierPaysTableau(const TTableauNumeros& ATableauLieux, uint32_t ANumeroPays,
                                                    TypeOptionOperationTableau AOption)
{
    // Each place goes through ModifierPays, so the country is checked again for each one, and not
    // at all when the array is empty. The third argument is false here, while the array deletions
    // of this file pass true.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiLieu(), ATableauLieux, false, AOption,
                                         [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}

void TServiceLieuOV::Supprimer(uint32_t ANumeroLieu)
{
    SupprimerArticle(FBaseXiOV->XiLieu(), ANumeroLieu, RegleLieu, [&] {
        // A place in use is kept and the deletion refused, as for countries and provinces.
        if (!FBaseXiOV->RequetesLieu()->EstSupprimable(ANumeroLieu))
            RefuserSuppressionArticleUtilise();
    });
}

// ---- Professions

void TServiceProfessionOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceProfession::IID);
}

void TServiceProfessionOV::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree)
{
    // The record is passed to the table as the caller filled it, without the CreerArticle step
    // that Creer uses.
    ANumeroCree = FBaseXiOV->XiProfession()->CreerCS(AProfession);
}

void TServiceProfessionOV::Creer(const QString& ALibelle, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerArticle(FBaseXiOV->XiProfession(), [&](TypeProfession& p) { p.Libelle = ALibelle; });
}

void TServiceProfessionOV::ModifierLibelle(uint32_t ANumeroProfession, const QString& ALibelle)
{
    // Parents refer to the profession by number, so they see the new label without being modified.
    ModifierArticle(FBaseXiOV->XiProfession(), ANumeroProfession, RegleProfession.ModificationVerifiee,
                    [&](TypeProfession& p) { p.Libelle = ALibelle; });
}

void TServiceProfessionOV::Supprimer(uint32_t ANumeroProfession)
{
    SupprimerArticle(FBaseXiOV->XiProfession(), ANumeroProfession, RegleProfession, [&] {
        // Example: if parents 12 and 15 have profession 4, Supprimer(4) collects {12, 15} and asks
        // the parents' service to give both profession 0.
        const std::vector<uint32_t> parents = NumerosPointant(
            FBaseXiOV->XiResponsable(), [&](const TypeResponsable& r) { return r.NumeroProfession == ANumeroProfession; });
        // Without a parent to change, the parents' service is not even requested, so its absence
        // does not prevent the deletion.
        if (!parents.empty())
            DonnerServiceResponsable(FListeProxies)->ModifierProfessionTableau(parents, 0, AnnulerSiErreur);
    });
}

IPtr<IResultat> TServiceProfessionOV::SupprimerTableau(const TTableauNumeros& ATableauProfessions,
                                                       TypeOptionOperationTableau AOption)
{
    // Handing over happens once per profession: deleting two professions borne by different
    // parents makes two separate calls to the parents' service.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiProfession(), ATableauProfessions, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Family situations

void TServiceSituationOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceSituation::IID);
}

void TServiceSituationOV::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree)
{
    // Creation from a full record, as for professions; Creer below sets nothing but the label.
    ANumeroCree = FBaseXiOV->XiSituation()->CreerCS(ASituation);
}

void TServiceSituationOV::Creer(const QString& ALibelle, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerArticle(FBaseXiOV->XiSituation(), [&](TypeSituation& s) { s.Libelle = ALibelle; });
}

void TServiceSituationOV::ModifierLibelle(uint32_t ANumeroSituation, const QString& ALibelle)
{
    // A change of label keeps the article's number, and with it the links from the parents.
    ModifierArticle(FBaseXiOV->XiSituation(), ANumeroSituation, RegleSituation.ModificationVerifiee,
                    [&](TypeSituation& s) { s.Libelle = ALibelle; });
}

void TServiceSituationOV::Supprimer(uint32_t ANumeroSituation)
{
    SupprimerArticle(FBaseXiOV->XiSituation(), ANumeroSituation, RegleSituation, [&] {
        // The same table as for professions is searched, but on the situation number. The two
        // fields are independent, so resetting one leaves a parent's other reference in place.
        const std::vector<uint32_t> parents = NumerosPointant(
            FBaseXiOV->XiResponsable(), [&](const TypeResponsable& r) { return r.NumeroSituation == ANumeroSituation; });
        // The value 0 means "no situation". The change goes through the parents' service, which
        // owns these records, rather than through their table.
        if (!parents.empty())
            DonnerServiceResponsable(FListeProxies)->ModifierSituationTableau(parents, 0, AnnulerSiErreur);
    });
}

IPtr<IResultat> TServiceSituationOV::SupprimerTableau(const TTableauNumeros& ATableauSituations,
                                                      TypeOptionOperationTableau AOption)
{
    // Single deletions one after the other, under the caller's error option and without an
    // enclosing transaction.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiSituation(), ATableauSituations, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Parental links

void TServiceLienParenteOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceLienParente::IID);
}

void TServiceLienParenteOV::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree)
{
    // The model is stored directly, so any field it carries beyond the label is taken as it
    // stands.
    ANumeroCree = FBaseXiOV->XiLienParente()->CreerCS(ALienParente);
}

void TServiceLienParenteOV::Creer(const QString& ALibelle, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerArticle(FBaseXiOV->XiLienParente(), [&](TypeLienParente& l) { l.Libelle = ALibelle; });
}

void TServiceLienParenteOV::ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle)
{
    // Limited to the label; Modifier below is the one that replaces the whole record.
    ModifierArticle(FBaseXiOV->XiLienParente(), ANumeroLienParente, RegleLienParente.ModificationVerifiee,
                    [&](TypeLienParente& l) { l.Libelle = ALibelle; });
}

void TServiceLienParenteOV::Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente)
{
    ModifierArticle(FBaseXiOV->XiLienParente(), ANumeroLienParente, RegleLienParente.ModificationVerifiee,
                    [&](TypeLienParente& l) {
                        // The identifier belongs to the stored article, not to the model. It is
                        // saved before the copy and put back after it: an article with Ident 8
                        // that receives a model with Ident 3 takes the model's other fields and
                        // stays 8.
                        const uint32_t ident = l.Ident;
                        l = ALienParente;
                        l.Ident = ident;
                    });
}

void TServiceLienParenteOV::Supprimer(uint32_t ANumeroLienParente)
{
    SupprimerArticle(FBaseXiOV->XiLienParente(), ANumeroLienParente, RegleLienParente, [&] {
        // The link is held by the relation between a student and a parent, not by the parent, so
        // relation rows are searched. One parent can thus have different links with two students.
        const std::vector<uint32_t> relations =
            NumerosPointant(FBaseXiOV->XiRelationEleveResponsable(),
                            [&](const TypeRelationEleveResponsable& r) { return r.NumeroLienParente == ANumeroLienParente; });
        // The numbers collected are those of relations, hence the relations' own service. They get
        // link 0, and the relations themselves survive.
        if (!relations.empty())
            DonnerServiceOV<IServiceRelationEleveResponsable>(FListeProxies)
                ->ModifierLienParenteTableau(relations, 0, AnnulerSiErreur);
    });
}

IPtr<IResultat> TServiceLienParenteOV::SupprimerTableau(const TTableauNumeros& ATableauLiensParente,
                                                        TypeOptionOperationTableau AOption)
{
    // Each link is deleted by Supprimer, so its relations are reset just as in a single deletion.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiLienParente(), ATableauLiensParente, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Admission modes

void TServiceModaliteAdmissionOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceModaliteAdmission::IID);
}

void TServiceModaliteAdmissionOV::Creer(const QString& ALibelle, uint32_t& ANumeroCree)
{
    // The label type keeps the first sixty characters.
    ANumeroCree = CreerArticle(FBaseXiOV->XiModaliteAdmission(), [&](TypeModaliteAdmission& m) { m.Libelle = ALibelle; });
}

void TServiceModaliteAdmissionOV::ModifierLibelle(uint32_t ANumeroModaliteAdmission, const QString& ALibelleModalite)
{
    // The students keep pointing to the same number; only the text of the mode changes.
    ModifierArticle(FBaseXiOV->XiModaliteAdmission(), ANumeroModaliteAdmission,
                    RegleModaliteAdmission.ModificationVerifiee,
                    [&](TypeModaliteAdmission& m) { m.Libelle = ALibelleModalite; });
}

void TServiceModaliteAdmissionOV::Supprimer(uint32_t ANumeroModaliteAdmission)
{
    SupprimerArticle(FBaseXiOV->XiModaliteAdmission(), ANumeroModaliteAdmission, RegleModaliteAdmission, [&] {
        // The mode sits in the student's InfoAnnee part, not directly in the record like the
        // civility, so the test has to look there.
        const std::vector<uint32_t> eleves = NumerosPointant(FBaseXiOV->XiEleve(), [&](const TypeEleve& e) {
            return e.InfoAnnee.NumeroModaliteAdmission == ANumeroModaliteAdmission;
        });
        // The students concerned are set to mode 0 through their service, in one call. If that
        // call fails, the mode must not disappear, or the students would keep a number without an
        // article.
        if (!eleves.empty())
            DonnerServiceEleve(FListeProxies)->ModifierModaliteAdmissionTableau(eleves, 0, AnnulerSiErreur);
    });
}

} // namespace orv
