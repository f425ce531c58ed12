#include "selftest/referentiel/TestServiceOV_Eleve.h"

#include "data/acces/ServicesEleves.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "platform/rtl/DateTime.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourceEleve.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

constexpr auto ElevesFamille = TypeGenreFamilles::GF_Eleves;

} // namespace

void TTestServiceEleve::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroLieu1 = CreerLieu();
    FNumeroLieu2 = CreerLieu();
    FNumeroPays1 = CreerPays();
    FNumeroPays2 = CreerPays();
    FNumeroModaliteAdmission1 = CreerModaliteAdmission();
    FNumeroModaliteAdmission2 = CreerModaliteAdmission();
    FNumeroEleve1 = CreerEleve();
    FNumeroClasse1 = CreerClasse();
}

void TTestServiceEleve::Modification(const std::function<void(uint32_t)>& AModifier,
                                     const std::function<bool(const TypeEleve&)>& AVerifier)
{
    Garde(M::GardeModification, [&] {
        const uint32_t eleve = CreerEleve();
        AModifier(eleve);
        Verifier(AVerifier(Relu(BaseXiOV()->XiEleve(), eleve, M::ModificationImpossible)), M::ModificationImpossible);
    });
}

uint32_t TTestServiceEleve::Inserer(uint32_t AEleve, uint32_t ARessource, const char* AMessage)
{
    uint32_t relation = 0;
    DonnerServiceEleve(BaseXiOV()->ListeProxies())->InsererDansLaRessource(AEleve, ARessource, 0, relation);
    Verifier(BaseXiOV()->XiRelationRessourceEleve()->Existe(relation), AMessage);
    return relation;
}

void TTestServiceEleve::Retrait(uint32_t AEleve, uint32_t ARessource, const std::function<void()>& ARetirer)
{
    Garde(M::GardeRetrait, [&] {
        const uint32_t relation = Inserer(AEleve, ARessource, M::ProblemeReferencementRelation1);
        ARetirer();
        Verifier(!BaseXiOV()->XiRelationRessourceEleve()->Existe(relation), M::RelationRessourceNonSupprimee);
    });
}

void TTestServiceEleve::TesterCreer()
{
    const QString nom = Mot(30);
    const QString prenom = Mot(25);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->Creer(nom, prenom, Aujourdhui(), true, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiEleve()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->Creer(nom, prenom, Aujourdhui(), true, n);
    });
}

void TTestServiceEleve::TesterModifierCivilite()
{
    uint32_t civilite = 0;
    Modification(
        [&](uint32_t e) {
            civilite = CreerCivilite();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierCivilite(e, civilite);
        },
        [&](const TypeEleve& e) { return e.NumeroCivilite == civilite; });
}

void TTestServiceEleve::TesterModifierCiviliteTableau()
{
    Garde(M::GardeModification, [&] {
        const uint32_t civilite = CreerCivilite();
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierCiviliteTableau({FNumeroEleve1}, civilite, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Verifier(Relu(BaseXiOV()->XiEleve(), FNumeroEleve1, M::ModificationImpossible).NumeroCivilite == civilite,
                 M::ModificationImpossible);
    });
}

void TTestServiceEleve::TesterModifierNom()
{
    const QString v = Mot(30);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierNom(e, v); },
                 [&](const TypeEleve& e) { return e.Nom == v; });
}

void TTestServiceEleve::TesterModifierNomJF()
{
    const QString v = Mot(30);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierNomJF(e, v); },
                 [&](const TypeEleve& e) { return e.NomJF == v; });
}

void TTestServiceEleve::TesterModifierPrenom()
{
    const QString v = Mot(25);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierPrenom(e, v); },
                 [&](const TypeEleve& e) { return e.Prenom == v; });
}

void TTestServiceEleve::TesterModifierNumeroNational()
{
    const QString v = Mot(16);
    Modification([&](uint32_t e) { (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierNumeroNational(e, v); },
                 [&](const TypeEleve& e) { return e.NumeroNational == v; });
}

void TTestServiceEleve::TesterModifierDate()
{
    const TDateTime v = Aujourdhui();
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierDate(e, v); },
                 [&](const TypeEleve& e) { return double(e.InfoNaissance.Date) == double(v); });
}

void TTestServiceEleve::TesterModifierLieu()
{
    uint32_t lieu = 0;
    Modification(
        [&](uint32_t e) {
            lieu = CreerLieu();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierLieu(e, lieu);
        },
        [&](const TypeEleve& e) { return e.InfoNaissance.NumeroLieu == lieu; });
}

void TTestServiceEleve::TesterModifierPays()
{
    uint32_t pays = 0;
    Modification(
        [&](uint32_t e) {
            pays = CreerPays();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierPays(e, pays);
        },
        [&](const TypeEleve& e) { return e.InfoNaissance.Nationalite == pays; });
}

void TTestServiceEleve::TesterModifierSexe()
{
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierSexe(e, false); },
                 [&](const TypeEleve& e) { return !e.InfoNaissance.Sexe; });
}

void TTestServiceEleve::TesterModifierCursus()
{
    const QString v = Mot(60);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierCursus(e, v); },
                 [&](const TypeEleve& e) { return e.InfoAnnee.Cursus == v; });
}

void TTestServiceEleve::TesterModifierRedoublant()
{
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierRedoublant(e, false); },
                 [&](const TypeEleve& e) { return !e.InfoAnnee.Redoublant; });
}

void TTestServiceEleve::TesterModifierModaliteAdmission()
{
    uint32_t modalite = 0;
    Modification(
        [&](uint32_t e) {
            modalite = CreerModaliteAdmission();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierModaliteAdmission(e, modalite);
        },
        [&](const TypeEleve& e) { return e.InfoAnnee.NumeroModaliteAdmission == modalite; });
}

void TTestServiceEleve::TesterModifierEmail()
{
    // The service refuses an address without its "@" between a name and a domain: the random
    // words make one of at most 60 characters.
    const QString v = Mot(30) + QLatin1Char('@') + Mot(29);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierEmail(e, v); },
                 [&](const TypeEleve& e) { return e.Email == v; });
}

void TTestServiceEleve::TesterModifierAdresse1()
{
    const QString v = Mot(60);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierAdresse1(e, v); },
                 [&](const TypeEleve& e) { return e.Adresse.Adresse1 == v; });
}

void TTestServiceEleve::TesterModifierAdresse2()
{
    const QString v = Mot(60);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierAdresse2(e, v); },
                 [&](const TypeEleve& e) { return e.Adresse.Adresse2 == v; });
}

void TTestServiceEleve::TesterModifierCodePostal()
{
    const QString v = Mot(5);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierCodePostal(e, v); },
                 [&](const TypeEleve& e) { return e.Adresse.CodePostal == v; });
}

void TTestServiceEleve::TesterModifierVille()
{
    uint32_t lieu = 0;
    Modification(
        [&](uint32_t e) {
            lieu = CreerLieu();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierVille(e, lieu);
        },
        [&](const TypeEleve& e) { return e.Adresse.Ville == lieu; });
}

void TTestServiceEleve::TesterModifierProvince()
{
    uint32_t province = 0;
    Modification(
        [&](uint32_t e) {
            province = CreerProvince();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierProvinceAdresse(e, province);
        },
        [&](const TypeEleve& e) { return e.Adresse.NumeroProvince == province; });
}

void TTestServiceEleve::TesterModifierTelephoneFixe()
{
    const QString v = Mot(20);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierTelephoneFixe(e, v); },
                 [&](const TypeEleve& e) { return e.Telephone.Fixe == v; });
}

void TTestServiceEleve::TesterModifierTelephonePortable()
{
    const QString v = Mot(20);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierTelephonePortable(e, v); },
                 [&](const TypeEleve& e) { return e.Telephone.Portable.Numero == v; });
}

void TTestServiceEleve::TesterModifierTelephonePortableIndicatif()
{
    const QString v = Mot(20);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierTelephonePortableIndicatif(e, v); },
                 [&](const TypeEleve& e) { return e.Telephone.Portable.Indicatif == v; });
}

void TTestServiceEleve::TesterModifierProprio()
{
    uint32_t proprietaire = 0;
    Modification(
        [&](uint32_t e) {
            proprietaire = CreerUtilisateurModifiant();
            DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierProprio(e, proprietaire);
        },
        [&](const TypeEleve& e) { return e.Proprietaire == proprietaire; });
}

void TTestServiceEleve::TesterModifierReceptionSMS()
{
    Modification([&](uint32_t e) { (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierReceptionSMS(e, false); },
                 [&](const TypeEleve& e) { return !e.AvecReceptionSMS; });
}

void TTestServiceEleve::TesterEffacerIdentifiantTableau()
{
    Garde(M::GardeEffacement, [&] {
        const uint32_t eleve = CreerEleve();
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->EffacerIdentifiantTableau({eleve}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Verifier(Relu(BaseXiOV()->XiEleve(), eleve, M::EffacementImpossible).Identifiant.isEmpty(), M::EffacementImpossible);
    });
}

void TTestServiceEleve::TesterModifierIdentifiant()
{
    const QString v = Mot(80);
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierIdentifiant(e, v); },
                 [&](const TypeEleve& e) { return e.Identifiant == v; });
}

void TTestServiceEleve::TesterModifierPublication()
{
    Modification([&](uint32_t e) { DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierPublication(e, false); },
                 [&](const TypeEleve& e) { return !e.EstPublie; });
}

void TTestServiceEleve::TesterModifierDiplomeDuTableau()
{
    Garde(M::GardeModification, [&] {
        const uint32_t classe = CreerClasse();
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())
            ->ModifierPromotionsTableau({FNumeroEleve1}, 0, {classe}, {}, {}, {}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        TXiRelationRessourceEleve* relations = BaseXiOV()->XiRelationRessourceEleve();
        const std::vector<uint32_t> trouvees = relations->NumerosArticlesDEleveEtRessourceNumero(FNumeroEleve1, classe);
        Verifier(!trouvees.empty(), M::ModificationImpossible);
        const TypeRelationRessourceEleve r = Relu(relations, trouvees.front(), M::ModificationImpossible);
        Verifier(r.NumeroRessource == classe && r.NumeroEleve == FNumeroEleve1, M::ModificationImpossible);
    });
}

void TTestServiceEleve::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t eleve = CreerEleve();
        const uint32_t classe = CreerClasse();
        const uint32_t r1 = Inserer(eleve, classe, M::ProblemeReferencementRelation1);
        const uint32_t sousFamille = CreerSousFamille(0, ElevesFamille);
        uint32_t r2 = 0;
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->AjouterSousFamilleAElement(sousFamille, ElevesFamille, eleve, r2);
        Verifier(BaseXiOV()->XiRelationFamille()->Existe(r2), M::ProblemeReferencementRelation2);
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->Supprimer(eleve);
        Verifier(!BaseXiOV()->XiEleve()->Existe(eleve), M::EleveNonSupprime);
        Verifier(!BaseXiOV()->XiRelationRessourceEleve()->Existe(r1), M::Relation1NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(r2), M::Relation2NonSupprimee);
    });
}

void TTestServiceEleve::TesterSupprimerTous()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t s1 = CreerEleve();
        const uint32_t s2 = CreerEleve();
        const uint32_t k1 = CreerClasse();
        const uint32_t k2 = CreerClasse();
        const uint32_t r1 = Inserer(s1, k1, M::ProblemeReferencementRelation1);
        const uint32_t r3 = Inserer(s2, k2, M::ProblemeReferencementRelation3);
        const uint32_t sf1 = CreerSousFamille(0, ElevesFamille);
        const uint32_t sf2 = CreerSousFamille(0, ElevesFamille);
        uint32_t r2 = 0;
        uint32_t r4 = 0;
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->AjouterSousFamilleAElement(sf1, ElevesFamille, s1, r2);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->AjouterSousFamilleAElement(sf2, ElevesFamille, s2, r4);
        Verifier(BaseXiOV()->XiRelationFamille()->Existe(r2), M::ProblemeReferencementRelation2);
        Verifier(BaseXiOV()->XiRelationFamille()->Existe(r4), M::ProblemeReferencementRelation4);
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->SupprimerTous(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Verifier(!BaseXiOV()->XiEleve()->Existe(s1), M::Eleve1NonSupprime);
        Verifier(!BaseXiOV()->XiEleve()->Existe(s2), M::Eleve2NonSupprime);
        Verifier(!BaseXiOV()->XiRelationRessourceEleve()->Existe(r1), M::Relation1NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationRessourceEleve()->Existe(r3), M::Relation3NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(r2), M::Relation2NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(r4), M::Relation4NonSupprimee);
    });
}

void TTestServiceEleve::TesterRetirerTableauDeLaRessource()
{
    const uint32_t classe = CreerClasse();
    Retrait(FNumeroEleve1, classe, [&] {
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->RetirerTableauDeLaRessource({FNumeroEleve1}, classe, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

void TTestServiceEleve::TesterRetirerTableauDuTableauRessources()
{
    Retrait(FNumeroEleve1, FNumeroClasse1, [&] {
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())
            ->RetirerTableauDuTableauRessources({FNumeroEleve1}, {FNumeroClasse1}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

void TTestServiceEleve::TesterRetirerDeLaRessource()
{
    const uint32_t eleve = CreerEleve();
    const uint32_t classe = CreerClasse();
    Retrait(eleve, classe, [&] {
        (void)DonnerServiceEleve(BaseXiOV()->ListeProxies())->RetirerDeLaRessource(eleve, classe, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

void TTestServiceEleve::TesterInsererDansLaRessource()
{
    Garde(M::GardeModification, [&] {
        const uint32_t eleve = CreerEleve();
        const uint32_t classe = CreerClasse();
        uint32_t relation = 0;
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->InsererDansLaRessource(eleve, classe, 0, relation);
        const TypeRelationRessourceEleve r = Relu(BaseXiOV()->XiRelationRessourceEleve(), relation, M::ModificationImpossible);
        Verifier(r.NumeroRessource == classe && r.NumeroEleve == eleve, M::ModificationImpossible);
    });
}

} // namespace orv
