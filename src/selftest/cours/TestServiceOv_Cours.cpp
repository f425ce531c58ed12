/*
 * Exercises the course service one operation at a time: each test changes a course made by SetUp
 * and reads the stored records back. Many operations come in three forms. On weeks 1 to 52 the
 * course changes whole; on 1 to 12 it splits into a parent and children; giving the child its old
 * value back joins the parts into a simple course again. Shared helpers carry these sequences, and
 * those that return a number run inside the caller's Garde. Suite also hangs the week-change and
 * grouping suites under this one.
 */
#include "selftest/cours/TestServiceOv_Cours.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/VerificationCoherence.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/cours/MessagesTestsCours.h"
#include "selftest/cours/TestServiceOV_CoursModificationDomaines.h"
#include "selftest/cours/TestServiceOV_RegrouperCours.h"
#include "data/xi/IndexXi.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace M = MessagesTestsCours;

namespace {

constexpr auto KOptionCours = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
// State filter for ListeFils when looking for the children of a split. It names placed and
// unplaced states alike, so that a child is not missed because of the state it is in.
const TypeEnsembleEtatCours KTousEtats{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                       TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
// The place given by Placer and read back by the placement tests; it has to differ from
// NONPLACE(), or a placed course could not be told from an unplaced one.
constexpr uint32_t KPlace = 12;

QString Texte(const char* AMessage)
{
    return QString::fromUtf8(AMessage);
}

// Takes the base test class so that free functions such as Placer can use it too. The service is
// asked for again at each call, from the proxies of the test's current base.
IPtr<IServiceCours> Service(TTestServiceOV& ATest)
{
    return DonnerServiceCours(ATest.BaseXiOV()->ListeProxies());
}

// The attributes whose split gives the parent first, and their operations.
const TTestServiceCours::TAttributCours KPonderation{
    [](TTestServiceCours& T, const std::vector<uint32_t>& C, uint32_t V, const TypeDomaine& D, std::vector<uint32_t>& S) {
        Service(T)->ModifierPonderationTableau(C, V, D, S, KOptionCours);
    },
    &TypeCours::NumeroPonderation};
// Each of these constants pairs a service operation with the course field it writes. The generic
// helpers call the first and read the second, so a pair that does not match would check the wrong
// field. The lambdas capture nothing, which is why the test is passed in.
const TTestServiceCours::TAttributCours KPonderationT2{
    [](TTestServiceCours& T, const std::vector<uint32_t>& C, uint32_t V, const TypeDomaine& D, std::vector<uint32_t>& S) {
        Service(T)->ModifierPonderationT2Tableau(C, V, D, S, KOptionCours);
    },
    &TypeCours::NumeroPonderationT2};
const TTestServiceCours::TAttributCours KTypologie{
    [](TTestServiceCours& T, const std::vector<uint32_t>& C, uint32_t V, const TypeDomaine& D, std::vector<uint32_t>& S) {
        Service(T)->ModifierTypologieTableau(C, V, D, S, KOptionCours);
    },
    &TypeCours::NumeroTypologie};
const TTestServiceCours::TAttributCours KSite{
    [](TTestServiceCours& T, const std::vector<uint32_t>& C, uint32_t V, const TypeDomaine& D, std::vector<uint32_t>& S) {
        Service(T)->ModifierSiteTableau(C, V, D, S, KOptionCours);
    },
    &TypeCours::NumeroSite};

} // namespace

Possede<TTestSuite> TTestServiceCours::Suite()
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestServiceCours>();
    // The two child suites are run through this one; a new child suite needs its own AddTest line
    // here.
    suite->AddTest(TTestSuite::DeClasse<TTestServiceCoursModificationDomaines>());
    suite->AddTest(TTestSuite::DeClasse<TTestServiceCoursRegrouperCours>());
    return suite;
}

void TTestServiceCours::SetUp()
{
    TTestServiceOVGarde::SetUp();
    FNumeroMatiere1 = CreerMatiere();
    FNumeroMatiere2 = CreerMatiere();
    FNumeroPonderation1 = CreerPonderation();
    FNumeroPonderation2 = CreerPonderation();
    FNumeroTypologieCours1 = CreerTypologieCours();
    FNumeroTypologieCours2 = CreerTypologieCours();
    FNumeroRegroupementCours1 = CreerRegroupementCours();
    FNumeroRegroupementCours2 = CreerRegroupementCours();
    FNumeroRessource1 = CreerRessource();
    FNumeroRessource2 = CreerRessource();
    FNumeroSite1 = CreerSite();
    FNumeroSite2 = CreerSite();
    // Most tests work on this course. Its weeks, 1 to 52, explain the numbers used below: a change
    // on 1 to 52 covers it whole, and one on 1 to 12 leaves 13 to 52 apart.
    FNumeroCours1 = CreerCours(Semaines(1, 52));
    FNumeroCours2 = CreerCours(Semaines(1, 26));
    FNumeroUtilisateur1 = CreerUtilisateurModifiant();
    FNumeroGroupeUtilisateur1 = CreerGroupeUtilisateursModifiant();
    FnumeroGroupeSalles1 = CreerSalleEffectif(3);
}

// Returns a copy of the record as it is now, and fails the test when the number does not exist. A
// copy does not follow later changes, so tests call it again after each service operation.
TypeCours TTestServiceCours::Cours(uint32_t ANumero)
{
    TypeCours c;
    Check(BaseXiOV()->XiCours()->TryGet(ANumero, c), Texte(M::ModificationImpossible));
    return c;
}

// ---- creation and duplication

void TTestServiceCours::TesterCreer()
{
    struct TAppel
    {
        uint32_t Duree;
        bool Variable;
        bool AvecSemainesCours;
        int32_t APlacer;
        bool Mobile;
        bool Cumulable;
    };
    // The cases vary the flags together. The first gives the course weeks 1 to 12, the other two
    // give it none and leave 1 to 12 as potential weeks. The APlacer column, 12, 4 and 25, must
    // come back unchanged in NombreSemaines.
    static constexpr TAppel appels[] = {{4, false, true, 12, false, false},
                                        {8, false, false, 4, true, false},
                                        {6, true, false, 25, true, true}};
    const TypeDomaine partie = Semaines(1, 12);
    try {
        for (const TAppel& a : appels) {
            const TypeDomaine semainesCours = a.AvecSemainesCours ? partie : TypeDomaine{};
            uint32_t cree = 0;
            // Two resources are passed, with one set of weeks for each; both sets are weeks 1 to
            // 12.
            Service(*this)->Creer(FNumeroMatiere1, a.Duree, {FNumeroRessource1, FNumeroRessource2}, {partie, partie},
                                  a.Variable, semainesCours, partie, a.APlacer, a.Mobile, a.Cumulable,
                                  TypeOptionsOrdreCours{}, cree);
            // Existence is checked before the record is read. The number starts at 0 in each turn
            // of the loop, so a number left by the previous case cannot pass for a new one.
            Check(BaseXiOV()->XiCours()->Existe(cree), Texte(M::ProblemeReferencementCree));
            const TypeCours c = BaseXiOV()->XiCours()->Get(cree);
            Check(c.NombreSemaines == uint32_t(a.APlacer) && c.DomaineCours == semainesCours && c.DomainePotentiel == partie
                      && c.Duree == a.Duree && c.CoursMobile == a.Mobile,
                  Texte(M::CoursCreeNonConforme));
        }
    } catch (...) {
        // Whatever stopped the creations, a check included, the report's line is this one.
        Fail(Texte(M::CreationSimpleImpossible));
    }
}

void TTestServiceCours::TesterDupliquerTableau()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->DupliquerTableau({FNumeroCours1}, Semaines(1, 52), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).DomaineCours == Semaines(1, 52), Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterDupliquerTableauPartiellement()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        // The source course has weeks 1 to 52, but the copy must carry just the 1 to 12 asked for,
        // which shows that the weeks argument limits the copy.
        Service(*this)->DupliquerTableau({FNumeroCours1}, Semaines(1, 12), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).DomaineCours == Semaines(1, 12), Texte(M::ModificationImpossible));
    });
}

// ---- attributes whose split gives the parent first

void TTestServiceCours::ModifierAttribut(const TAttributCours& AAttribut, uint32_t AValeur)
{
    // The weeks cover the whole course, so there is nothing to split off and the first number out
    // must hold the new value. The field is read through the member pointer of the attribute.
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        AAttribut.Modifier(*this, {FNumeroCours1}, AValeur, Semaines(1, 52), sortie);
        Check(!sortie.empty() && Cours(sortie.front()).*AAttribut.Champ == AValeur, Texte(M::ModificationImpossible));
    });
}

// Changes the attribute on weeks 1 to 12 of course 1, checks the split and returns the child that
// took the new value. It has no Garde of its own, so callers wrap it in theirs.
uint32_t TTestServiceCours::FractionnerAttribut(const TAttributCours& AAttribut, uint32_t AValeur)
{
    std::vector<uint32_t> sortie;
    AAttribut.Modifier(*this, {FNumeroCours1}, AValeur, Semaines(1, 12), sortie);
    // For these attributes the first number out is the parent, unlike the memo, subject and
    // duration operations, which give the child. The new value must therefore be looked for among
    // the children.
    Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursPere,
          Texte(M::ProblemeFractionnement));
    // The filter on weeks 1 to 12 leaves out the child that holds the remaining weeks, 13 to 52,
    // and kept the old value.
    const std::vector<uint32_t> fils = BaseXiOV()->RequetesCours()->ListeFils(sortie.front(), KTousEtats, Semaines(1, 12));
    Check(!fils.empty() && Cours(fils.front()).*AAttribut.Champ == AValeur, Texte(M::ProblemeFractionnement));
    return fils.front();
}

void TTestServiceCours::CompacterAttribut(const TAttributCours& AAttribut, uint32_t AValeur)
{
    Garde(M::GardeModification, [&] {
        // The old value has to be read before the split, since it is what the child gets back to
        // make the parts equal again.
        const uint32_t ancienne = Cours(FNumeroCours1).*AAttribut.Champ;
        const uint32_t fils = FractionnerAttribut(AAttribut, AValeur);
        std::vector<uint32_t> sortie;
        // The change is made on the child, not on course 1, which is a parent by now. With its old
        // value back, the child no longer differs from the rest on 13 to 52, and the two must join
        // into a simple course.
        AAttribut.Modifier(*this, {fils}, ancienne, Semaines(1, 12), sortie);
        Check(!sortie.empty(), Texte(M::ProblemeCompactage));
        const TypeCours c = Cours(sortie.front());
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.*AAttribut.Champ == ancienne,
              Texte(M::ProblemeCompactage));
    });
}

void TTestServiceCours::TesterModifierPonderationTableau() { ModifierAttribut(KPonderation, FNumeroPonderation1); }
void TTestServiceCours::TesterModifierPonderationTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] { (void)FractionnerAttribut(KPonderation, FNumeroPonderation1); });
}
void TTestServiceCours::TesterModifierPonderationTableauAvecCompactage() { CompacterAttribut(KPonderation, FNumeroPonderation1); }
// The T2 weighting takes its value from the same weighting records as the plain one; just the
// operation and the field read back differ.
void TTestServiceCours::TesterModifierPonderationT2Tableau() { ModifierAttribut(KPonderationT2, FNumeroPonderation1); }
void TTestServiceCours::TesterModifierPonderationT2TableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] { (void)FractionnerAttribut(KPonderationT2, FNumeroPonderation1); });
}
void TTestServiceCours::TesterModifierPonderationT2TableauAvecCompactage()
{
    CompacterAttribut(KPonderationT2, FNumeroPonderation1);
}
void TTestServiceCours::TesterModifierTypologieTableau() { ModifierAttribut(KTypologie, FNumeroTypologieCours1); }
void TTestServiceCours::TesterModifierTypologieTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] { (void)FractionnerAttribut(KTypologie, FNumeroTypologieCours1); });
}
void TTestServiceCours::TesterModifierTypologieTableauAvecCompactage() { CompacterAttribut(KTypologie, FNumeroTypologieCours1); }
void TTestServiceCours::TesterModifierSiteTableau() { ModifierAttribut(KSite, FNumeroSite1); }
void TTestServiceCours::TesterModifierSiteTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] { (void)FractionnerAttribut(KSite, FNumeroSite1); });
}
void TTestServiceCours::TesterModifierSiteTableauAvecCompactage() { CompacterAttribut(KSite, FNumeroSite1); }

// ---- protections: the owner of a protected course, and who else may modify it

uint32_t TTestServiceCours::ProtectionDeRang(uint32_t ARang) const
{
    TXiProtectionCours* table = BaseXiOV()->XiProtectionCours();
    // Ranks follow the creation index when the table has one, and otherwise the table's own order.
    // With the index, rank 1 is the first protection created.
    TIndexCreation_* creation = table->IndexCreation_();
    const uint32_t numero = creation ? creation->NumeroDuRang(ARang) : table->NumeroDuRang(ARang);
    // The whole chain of conditions decides: the number is returned when it is not 0, exists and
    // belongs to course 1, and 0 in every other case. Callers thus need a single test against 0.
    return numero != 0 && table->Existe(numero) && table->Get(numero).NumeroCours == FNumeroCours1 ? numero : 0;
}

void TTestServiceCours::TesterModifierProtection()
{
    Garde(M::GardeModification, [&] {
        // This writes the access level and the owner into the course record itself, whereas
        // CreerProtection adds a separate record to the protection table.
        Service(*this)->ModifierProtection(FNumeroCours1, TypeProtectionAcces::AccesProtege, FNumeroUtilisateur1);
        const TypeCours c = Cours(FNumeroCours1);
        Check(c.Protection == TypeProtectionAcces::AccesProtege && c.Proprietaire == FNumeroUtilisateur1,
              Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterCreerProtection()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->CreerProtection(FNumeroCours1, TypeGenreAdministre::User, FNumeroUtilisateur1);
        // Rank 1 is the new protection as long as the table held none before the test; an earlier
        // record of another course would make this 0.
        Check(ProtectionDeRang(1) != 0, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterSupprimerProtection()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->CreerProtection(FNumeroCours1, TypeGenreAdministre::User, FNumeroUtilisateur1);
        // The number is taken while the record is still there, since the deletion is checked by
        // asking whether that same number exists.
        const uint32_t protection = ProtectionDeRang(1);
        Check(protection != 0, Texte(M::ModificationImpossible));
        Service(*this)->SupprimerProtection(protection);
        Check(!BaseXiOV()->XiProtectionCours()->Existe(protection), Texte(M::SuppressionImpossible));
    });
}

void TTestServiceCours::TesterSupprimerLesProtections()
{
    Garde(M::GardeSuppression, [&] {
        Service(*this)->CreerProtection(FNumeroCours1, TypeGenreAdministre::User, FNumeroUtilisateur1);
        Service(*this)->CreerProtection(FNumeroCours1, TypeGenreAdministre::Grp, FNumeroGroupeUtilisateur1);
        // One protection is for a user and one for a group. Both numbers are read before the
        // deletion, because ranks could no longer find them afterwards. The index added to each
        // message tells which of the two failed.
        const uint32_t protections[] = {ProtectionDeRang(1), ProtectionDeRang(2)};
        for (int i = 0; i < 2; ++i)
            Check(protections[i] != 0, Texte(M::ModificationImpossible) + QStringLiteral(" %1").arg(i));
        Service(*this)->SupprimerLesProtections(FNumeroCours1);
        for (int i = 0; i < 2; ++i)
            Check(!BaseXiOV()->XiProtectionCours()->Existe(protections[i]),
                  Texte(M::SuppressionImpossible) + QStringLiteral(" %1").arg(i));
    });
}

// ---- memo, subject and duration: the child on the treated weeks comes out

void TTestServiceCours::TesterModifierMemoTableau()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierMemoTableau({FNumeroCours1}, QStringLiteral("Bidon"), Semaines(1, 52), sortie, KOptionCours);
        // A number other than 0 shows that a memo is attached; the text itself is compared in the
        // split test.
        Check(!sortie.empty() && Cours(sortie.front()).NumeroMemo != 0, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterModifierMemoTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierMemoTableau({FNumeroCours1}, QStringLiteral("Bidon"), Semaines(1, 12), sortie, KOptionCours);
        // Course 1 keeps its number and becomes the parent, while the number that comes out is the
        // child on weeks 1 to 12. The text is read through that child.
        Check(Cours(FNumeroCours1).ParenteCours == TypeParenteCours::CoursPere && !sortie.empty()
                  && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursFils
                  && BaseXiOV()->XiCours()->GetTexteMemo(sortie.front()) == QStringLiteral("Bidon"),
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterModifierMemoTableauAvecCompactage()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierMemoTableau({FNumeroCours1}, QStringLiteral("Bidon"), Semaines(1, 12), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursFils,
              Texte(M::ProblemeFractionnement));
        std::vector<uint32_t> joints;
        // An empty text takes the memo off the child. The other part never had one, so the two are
        // alike again; the joined course must be simple with memo number 0.
        Service(*this)->ModifierMemoTableau({sortie.front()}, QString(), Semaines(1, 12), joints, KOptionCours);
        Check(!joints.empty(), Texte(M::ProblemeCompactage));
        const TypeCours c = Cours(joints.front());
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.NumeroMemo == 0, Texte(M::ProblemeCompactage));
    });
}

void TTestServiceCours::TesterModifierMatiereTableauPere()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        // A weighting change on part of the weeks serves here to obtain a parent, because its list
        // starts with the parent. That same list is then passed on to the subject operation.
        Service(*this)->ModifierPonderationTableau({FNumeroCours1}, FNumeroPonderation1, Semaines(1, 12), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursPere,
              Texte(M::ProblemeFractionnement));
        Service(*this)->ModifierMatiereTableauPere(sortie, FNumeroMatiere1, KOptionCours);
        // The parent is read again after the change. It must have the new subject and still be a
        // parent, so changing the subject at that level does not undo the split.
        const TypeCours c = Cours(sortie.front());
        Check(c.ParenteCours == TypeParenteCours::CoursPere && c.NumeroMatiere == FNumeroMatiere1,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterModifierMatiere()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        // This operation takes a single course and gives back a single number, which starts at 0
        // so that a call that leaves it untouched does not point to a course.
        Service(*this)->ModifierMatiere(FNumeroCours1, FNumeroMatiere1, Semaines(1, 52), sortie);
        Check(Cours(sortie).NumeroMatiere == FNumeroMatiere1, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterModifierMatiereAvecFractionnement()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Service(*this)->ModifierMatiere(FNumeroCours1, FNumeroMatiere1, Semaines(1, 12), sortie);
        const TypeCours c = Cours(sortie);
        // Besides being a child with the new subject, the course that comes out must have course 1
        // as its parent: the original number stays with the parent.
        Check(c.ParenteCours == TypeParenteCours::CoursFils && BaseXiOV()->RequetesCours()->NumeroPere(sortie) == FNumeroCours1
                  && c.NumeroMatiere == FNumeroMatiere1,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterModifierMatiereAvecCompactage()
{
    Garde(M::GardeModification, [&] {
        const uint32_t ancienne = Cours(FNumeroCours1).NumeroMatiere;
        uint32_t sortie = 0;
        Service(*this)->ModifierMatiere(FNumeroCours1, FNumeroMatiere1, Semaines(1, 12), sortie);
        Check(Cours(sortie).ParenteCours == TypeParenteCours::CoursFils, Texte(M::ProblemeFractionnement));
        uint32_t joint = 0;
        // Works on the child that came out of the split and gives it the subject read at the
        // start. Both parts then have the same subject, and the joined number goes to its own
        // variable.
        Service(*this)->ModifierMatiere(sortie, ancienne, Semaines(1, 12), joint);
        const TypeCours c = Cours(joint);
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.NumeroMatiere == ancienne, Texte(M::ProblemeCompactage));
    });
}

void TTestServiceCours::TesterModifierDureeTableau()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierDureeTableau({FNumeroCours1}, 8, false, false, Semaines(1, 52), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).Duree == 8, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterModifierDureeTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierDureeTableau({FNumeroCours1}, 8, false, false, Semaines(1, 12), sortie, KOptionCours);
        // Two checks with their own messages: the first tells that no child came out of the split,
        // the second that the child has the wrong duration.
        Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursFils, Texte(M::PasUnCoursFils));
        Check(Cours(sortie.front()).Duree == 8, Texte(M::ProblemeDuree));
    });
}

void TTestServiceCours::TesterModifierDureeTableauAvecCompactage()
{
    Garde(M::GardeModification, [&] {
        const uint32_t ancienne = Cours(FNumeroCours1).Duree;
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierDureeTableau({FNumeroCours1}, 8, false, false, Semaines(1, 12), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursFils, Texte(M::PasUnCoursFils));
        std::vector<uint32_t> joints;
        // Gives the child its old duration back on its own weeks, 1 to 12. The parts on 1 to 12
        // and 13 to 52 then agree, so a simple course with the old duration is expected.
        Service(*this)->ModifierDureeTableau({sortie.front()}, ancienne, false, false, Semaines(1, 12), joints, KOptionCours);
        Check(!joints.empty(), Texte(M::ProblemeCompactage));
        const TypeCours c = Cours(joints.front());
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.Duree == ancienne, Texte(M::ProblemeCompactage));
    });
}

// ---- placement

namespace {

// Places a course at KPlace on the given weeks, in the state Pose. ASortie receives the number of
// the course that holds the placed weeks: the course itself when they cover it whole, a child when
// they are a part. The number for the other weeks is dropped, as the tests here have no use for
// it.
void Placer(TTestServiceOV& ATest, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t& ASortie)
{
    uint32_t hors = 0;
    Service(ATest)->ModifierPlaceSurDomaine(ACours, ASortie, hors, KPlace, TypeEtatCours::Pose, ASemaines, false, false,
                                            false, TypeEnsembleEtatCours{}, ASemaines, false);
}

} // namespace

void TTestServiceCours::TesterModifierPlaceSurDomaine()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        // All the weeks are placed together, so no split is needed and the number that comes out
        // is the one that went in.
        Check(sortie == FNumeroCours1 && Cours(FNumeroCours1).Place == KPlace, Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterModifierPlaceSurDomaineAvecFractionnement()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 12), sortie);
        // Weeks 1 to 12 now have a place that 13 to 52 do not, so they must have moved to a child
        // with a number of its own.
        Check(sortie != FNumeroCours1 && Cours(sortie).ParenteCours == TypeParenteCours::CoursFils
                  && Cours(sortie).Place == KPlace,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterModifierPlaceSurDomaineAvecCompactage()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 12), sortie);
        Check(sortie != FNumeroCours1 && Cours(sortie).ParenteCours == TypeParenteCours::CoursFils
                  && Cours(sortie).Place == KPlace,
              Texte(M::ProblemeFractionnement));
        // Called on the parent with all 52 weeks and the same place. Weeks 13 to 52 join 1 to 12
        // at that place, nothing separates the parts any longer, and course 1 must be simple again
        // under its own number.
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        const TypeCours c = Cours(FNumeroCours1);
        Check(sortie == FNumeroCours1 && c.ParenteCours == TypeParenteCours::CoursSimple && c.Place == KPlace,
              Texte(M::ProblemeFractionnement));
    });
}

// ---- resources

void TTestServiceCours::TesterRemplacerRessourcesPourTableau()
{
    Garde(M::GardeModification, [&] {
        TXiRelationCours* relations = BaseXiOV()->XiRelationCours();
        // Reads the relations again at each call, so that the checks after a service operation see
        // the new state. It turns relation numbers into resource numbers, which is what the test
        // compares.
        auto professeurs = [&] {
            std::vector<uint32_t> r;
            for (uint32_t l : relations->NumerosArticlesDeCoursEtGenre(FNumeroCours1, TypeGenreRessource::Professeur))
                r.push_back(relations->Get(l).NumeroRessource);
            return r;
        };
        auto tient = [](const std::vector<uint32_t>& AListe, uint32_t A) {
            return std::find(AListe.begin(), AListe.end(), A) != AListe.end();
        };
        const uint32_t t = CreerProfesseur();
        const std::vector<uint32_t> avant = professeurs();
        // The test needs a teacher to replace, so the new course must already have one; front()
        // below relies on this.
        Check(!avant.empty(), Texte(M::ProblemeFractionnement));
        const uint32_t p = avant.front();
        std::vector<uint32_t> sortie;
        // First replacement, on all weeks: the new teacher takes over completely, so the old one
        // must no longer be on the course.
        Service(*this)->RemplacerRessourcesPourTableau({FNumeroCours1}, sortie, p, {t}, Semaines(1, 52), false, KOptionCours);
        Check(Cours(FNumeroCours1).ParenteCours == TypeParenteCours::CoursSimple && tient(professeurs(), t)
                  && !tient(professeurs(), p),
              Texte(M::ProblemeFractionnement));
        // Replacement the other way round, on weeks 1 to 12 alone. Both teachers must now be on
        // the course, and it must still be simple: resources have weeks of their own on the
        // relation, so a partial change does not split the course.
        Service(*this)->RemplacerRessourcesPourTableau({FNumeroCours1}, sortie, t, {p}, Semaines(1, 12), false, KOptionCours);
        Check(Cours(FNumeroCours1).ParenteCours == TypeParenteCours::CoursSimple && tient(professeurs(), t)
                  && tient(professeurs(), p),
              Texte(M::ProblemeFractionnement));
    });
}

// ---- other attributes

void TTestServiceCours::TesterModifierEffectifTableau()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->ModifierEffectifTableau({FNumeroCours1}, 25, KOptionCours);
        Check(Cours(FNumeroCours1).EffectifCours == 25, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterModifierStatusExportLumerelTableau()
{
    Garde(M::GardeModification, [&] {
        // Each value is read back before the next one is written. As the four values differ, at
        // least three of the calls have to change the stored status.
        for (TypeStatusExportationLumerel s :
             {TypeStatusExportationLumerel::SLM_ExporterNotation, TypeStatusExportationLumerel::SLM_ExporterOZM,
              TypeStatusExportationLumerel::SLM_NonExporte, TypeStatusExportationLumerel::SLM_ExporterSeulementNotation}) {
            Service(*this)->ModifierStatusExportLumerelTableau({FNumeroCours1}, s, KOptionCours);
            Check(Cours(FNumeroCours1).StatusExportationLumerel == s, Texte(M::ModificationImpossible));
        }
    });
}

void TTestServiceCours::TesterModifierRegroupementTableau()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->ModifierRegroupementTableau({FNumeroCours1}, FNumeroRegroupementCours1, KOptionCours);
        Check(Cours(FNumeroCours1).NumeroRegroupement == FNumeroRegroupementCours1, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterModifierRespecterPausesTableau()
{
    Garde(M::GardeModification, [&] {
        // Both values are written in turn, so whichever one a new course starts with, one of the
        // calls has to change it.
        for (bool v : {true, false}) {
            Service(*this)->ModifierRespecterPausesTableau({FNumeroCours1}, v, KOptionCours);
            Check(Cours(FNumeroCours1).RespecterPauses == v, Texte(M::ModificationImpossible));
        }
    });
}

// ---- availabilities (weeks 12 to 44)

uint32_t TTestServiceCours::NombreDisponibilites() const
{
    // Counts the whole table and not the availabilities of one course, so the exact counts
    // expected below hold as long as the test alone fills it.
    return TXi::GetNombreArticles(BaseXiOV()->XiDisponibiliteCours());
}

void TTestServiceCours::VerifierDisponibilite(uint32_t ARang, TypeGenreDisponibilite AGenre, int64_t APlaceFin,
                                              bool ADepuisPlace0)
{
    TXiDisponibiliteCours* table = BaseXiOV()->XiDisponibiliteCours();
    // Finds the record by rank as ProtectionDeRang does: through the creation index if there is
    // one, else by the table's order.
    TIndexCreation_* creation = table->IndexCreation_();
    const uint32_t numero = creation ? creation->NumeroDuRang(ARang) : table->NumeroDuRang(ARang);
    TypeDisponibiliteCours d;
    Check(numero != 0 && table->TryGet(numero, d), Texte(M::ModificationImpossible));
    // The course and weeks 12 to 44 are fixed, so tests that use this helper must add their
    // availability on those weeks. A negative APlaceFin skips the test on the last place, and a
    // false ADepuisPlace0 skips the one on the first. The end is a signed 64-bit value so that -1
    // cannot be confused with a place.
    Check(d.NumeroCours == FNumeroCours1 && d.Genre == AGenre && (!ADepuisPlace0 || d.PlaceDebut == 0)
              && (APlaceFin < 0 || d.PlaceFin == uint32_t(APlaceFin)) && d.DomaineDisponibilite == Semaines(12, 44),
          Texte(M::ModificationImpossible));
}

void TTestServiceCours::TesterAjouterUneDisponibilite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        // Starts as an error so that the check below passes only if the service itself writes
        // RMI_OK.
        auto resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        Service(*this)->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Semaines(12, 44), 0, 0,
                                                0, nonPlace, resultat);
        Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1,
              Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, nonPlace);
    });
}

void TTestServiceCours::TesterAjouterUneDisponibiliteTableau()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        uint32_t totalement = 0, partiellement = 0, proteges = 0;
        Service(*this)->AjouterUneDisponibiliteTableau({FNumeroCours1}, TypeGenreDisponibilite::GRDisponibilite,
                                                       Semaines(12, 44), 0, 0, 0, nonPlace, totalement, partiellement,
                                                       proteges, KOptionCours);
        // One course was passed, so the count of courses fully changed must be 1, next to the
        // single record in the table.
        Check(NombreDisponibilites() == 1 && totalement == 1, Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, nonPlace);
    });
}

void TTestServiceCours::TesterAjouterDisponibilite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        // This form takes first and last place directly, with no days, and gives no result back;
        // the record count and its content are what can be checked.
        Service(*this)->AjouterDisponibilite(FNumeroCours1, 0, nonPlace, Semaines(12, 44), TypeGenreDisponibilite::GRDisponibilite);
        Check(NombreDisponibilites() == 1, Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, nonPlace);
    });
}

void TTestServiceCours::TesterEnleverUneDisponibilite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        auto resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        Service(*this)->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Semaines(12, 44), 0, 1,
                                                0, nonPlace, resultat);
        Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1,
              Texte(M::ModificationImpossible));
        // The availability covers days 0 to 1 here, and the -1 leaves its last place out of the
        // comparison.
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, -1);
        // Set back to an error, or the RMI_OK of the addition would still be there and the removal
        // would pass without having written its own result.
        resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        Service(*this)->EnleverUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Semaines(12, 44), 0, 1,
                                                0, nonPlace, resultat);
        Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 0,
              Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterEnleverUneDisponibiliteTableau()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        uint32_t totalement = 0, partiellement = 0, proteges = 0;
        Service(*this)->AjouterUneDisponibiliteTableau({FNumeroCours1}, TypeGenreDisponibilite::GRDisponibilite,
                                                       Semaines(12, 44), 0, 0, 0, nonPlace, totalement, partiellement,
                                                       proteges, KOptionCours);
        Check(NombreDisponibilites() == 1 && totalement == 1, Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, nonPlace);
        // Reset so that the 1 expected below comes from the removal and not from the addition
        // before it.
        totalement = 0;
        // The removal spans days 0 to 1, more than the day 0 that was added, and must still leave
        // no record behind.
        Service(*this)->EnleverUneDisponibiliteTableau({FNumeroCours1}, TypeGenreDisponibilite::GRDisponibilite,
                                                       Semaines(12, 44), 0, 1, 0, nonPlace, totalement, partiellement,
                                                       proteges, KOptionCours);
        Check(NombreDisponibilites() == 0 && totalement == 1, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterEnleverDisponibilite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
        Service(*this)->AjouterDisponibilite(FNumeroCours1, 0, nonPlace, Semaines(12, 44), TypeGenreDisponibilite::GRDisponibilite);
        Check(NombreDisponibilites() == 1, Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRDisponibilite, -1);
        // Removes the same places and weeks that were added, so nothing of the record may be left.
        Service(*this)->EnleverDisponibilite(FNumeroCours1, 0, nonPlace, Semaines(12, 44), TypeGenreDisponibilite::GRDisponibilite);
        Check(NombreDisponibilites() == 0, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterSupprimerDisponibilitesDuGenre()
{
    Garde(M::GardeModification, [&] {
        auto resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        Service(*this)->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRVoeu, Semaines(12, 44), 0, 0, 0, 5,
                                                resultat);
        Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1,
              Texte(M::ModificationImpossible));
        VerifierDisponibilite(1, TypeGenreDisponibilite::GRVoeu, 5);
        resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        // A wish on places 0 to 5 of day 1, next to the one on day 0. The two must stay separate
        // records, which gives the deletion by kind more than one to remove.
        Service(*this)->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRVoeu, Semaines(12, 44), 1, 1, 0, 5,
                                                resultat);
        Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 2,
              Texte(M::ModificationImpossible));
        // The second wish starts at the first place of day 1: only its course, kind and weeks count.
        VerifierDisponibilite(2, TypeGenreDisponibilite::GRVoeu, -1, false);
        Service(*this)->SupprimerDisponibilitesDuGenre(FNumeroCours1, TypeGenreDisponibilite::GRVoeu);
        Check(NombreDisponibilites() == 0, Texte(M::ModificationImpossible));
    });
}

// ---- deletion

void TTestServiceCours::TesterSupprimerTableau()
{
    Garde(M::GardeModification, [&] {
        // The weeks given cover the whole course, so the record itself must be gone and not just
        // left without weeks.
        Service(*this)->SupprimerTableau({FNumeroCours1}, Semaines(1, 52), false, {TypeEtatCours::Impose}, KOptionCours);
        Check(!BaseXiOV()->XiCours()->Existe(FNumeroCours1), Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterSupprimerTableauSurPeriode()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->SupprimerTableau({FNumeroCours1}, Semaines(12, 44), false, {TypeEtatCours::Impose}, KOptionCours);
        // Taking 12 to 44 out of 1 to 52 leaves two pieces, 1 to 11 and 45 to 52, that is 11 and 8
        // weeks. The course must keep its number and hold both pieces.
        TypeDomaine reste = Semaines(1, 11);
        reste.AjouterIntervalle(45, 52);
        Check(BaseXiOV()->XiCours()->Existe(FNumeroCours1) && Cours(FNumeroCours1).DomaineCours == reste,
              Texte(M::ModificationImpossible));
    });
}

// ---- split and join directly

uint32_t TTestServiceCours::FractionnerPartie(uint32_t& AHorsFraction)
{
    // Splits course 1 and returns the child on weeks 1 to 12; the child on the other weeks goes to
    // AHorsFraction. Like FractionnerAttribut, it relies on the caller's Garde.
    uint32_t dans = 0;
    Service(*this)->Fractionner(FNumeroCours1, Semaines(1, 12), 12, dans, AHorsFraction);
    TXiCours* table = BaseXiOV()->XiCours();
    // The three numbers are checked before Get reads them, the original one included: it has to
    // live on as the parent.
    Check(table->Existe(FNumeroCours1) && table->Existe(dans) && table->Existe(AHorsFraction), Texte(M::ProblemeFractionnement));
    const TypeCours pere = table->Get(FNumeroCours1);
    const TypeCours fils = table->Get(dans);
    const TypeCours hors = table->Get(AHorsFraction);
    // The parent keeps the full 1 to 52, while the children share those weeks without overlap: 1
    // to 12 for one and 13 to 52 for the other.
    Check(pere.ParenteCours == TypeParenteCours::CoursPere && pere.DomaineCours == Semaines(1, 52)
              && fils.ParenteCours == TypeParenteCours::CoursFils && fils.DomaineCours == Semaines(1, 12)
              && hors.ParenteCours == TypeParenteCours::CoursFils && hors.DomaineCours == Semaines(13, 52),
          Texte(M::ProblemeFractionnement));
    return dans;
}

void TTestServiceCours::TesterFractionner()
{
    Garde(M::GardeModification, [&] {
        uint32_t hors = 0;
        (void)FractionnerPartie(hors);
    });
}

void TTestServiceCours::CompacterPartie(bool AVerrouiller)
{
    Garde(M::GardeModification, [&] {
        uint32_t hors = 0;
        const uint32_t dans = FractionnerPartie(hors);
        // The lock is set after the split, so it bears on the join alone. It covers exactly the
        // weeks of the child about to be joined, and the expected result is the same with or
        // without it.
        if (AVerrouiller)
            BaseXiOV()->ParametresTemps()->SetDomaineVerrouillage(Semaines(1, 12));
        std::vector<uint32_t> sortie;
        // One child is passed, but the join takes in its sibling as well: afterwards neither child
        // number may exist.
        Service(*this)->CompacterTableau({dans}, sortie, KOptionCours);
        Check(!sortie.empty(), Texte(M::ProblemeCompactage));
        const TypeCours c = Cours(sortie.front());
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.DomaineCours == Semaines(1, 52)
                  && !BaseXiOV()->XiCours()->Existe(dans) && !BaseXiOV()->XiCours()->Existe(hors)
                  && VerifierCoherenceCours(*BaseXiOV(), sortie.front(), false),
              Texte(M::ProblemeCompactage));
    });
}

void TTestServiceCours::TesterCompacterTableau() { CompacterPartie(false); }
void TTestServiceCours::TesterCompacterTableauAvecCloture() { CompacterPartie(true); }

// ---- placement states

void TTestServiceCours::TesterDepositionnerTableau()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        // The course is placed first so that there is a place to take away; a new course left as
        // it is could pass the checks below without the service doing anything.
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        std::vector<uint32_t> deplaces;
        Service(*this)->DepositionnerTableau({FNumeroCours1}, {}, Semaines(1, 52), deplaces, KOptionCours);
        const TypeCours c = Cours(FNumeroCours1);
        // An unplaced course shows it in two fields that must agree: the place is NONPLACE() and
        // the state is APoser. The list must hold course 1 alone, as no split took place.
        Check(deplaces == std::vector<uint32_t>{FNumeroCours1} && c.ParenteCours == TypeParenteCours::CoursSimple
                  && c.Place == BaseXiOV()->ParametresTemps()->NONPLACE() && c.Etat == TypeEtatCours::APoser,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterDepositionnerTableauAvecFractionnement()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        std::vector<uint32_t> deplaces;
        Service(*this)->DepositionnerTableau({FNumeroCours1}, {}, Semaines(1, 12), deplaces, KOptionCours);
        Check(!deplaces.empty(), Texte(M::ProblemeFractionnement));
        // Weeks 1 to 12 lose their place while 13 to 52 keep it, so the number that comes out is a
        // child, and it is the child that must be unplaced.
        const TypeCours c = Cours(deplaces.front());
        Check(c.ParenteCours == TypeParenteCours::CoursFils && c.Place == BaseXiOV()->ParametresTemps()->NONPLACE()
                  && c.Etat == TypeEtatCours::APoser,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterDepositionnerTableauAvecCompactage()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        std::vector<uint32_t> deplaces;
        Service(*this)->DepositionnerTableau({FNumeroCours1}, {}, Semaines(1, 12), deplaces, KOptionCours);
        // The first call left 1 to 12 unplaced and 13 to 52 placed. This one covers all weeks from
        // the parent, so both parts end up unplaced and must join; course 1 is then simple again.
        Service(*this)->DepositionnerTableau({FNumeroCours1}, {}, Semaines(1, 52), deplaces, KOptionCours);
        const TypeCours c = Cours(FNumeroCours1);
        Check(c.ParenteCours == TypeParenteCours::CoursSimple && c.Place == BaseXiOV()->ParametresTemps()->NONPLACE()
                  && c.Etat == TypeEtatCours::APoser,
              Texte(M::ProblemeFractionnement));
    });
}

void TTestServiceCours::TesterRendreNonPlacableTableau()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->RendreNonPlacableTableau({FNumeroCours1}, sortie, KOptionCours);
        Check(sortie == std::vector<uint32_t>{FNumeroCours1} && Cours(FNumeroCours1).Etat == TypeEtatCours::NonPlacable,
              Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterRendrePlacableTableau()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->RendreNonPlacableTableau({FNumeroCours1}, sortie, KOptionCours);
        // The list from the first call is reused and must hold exactly one number afterwards, so
        // the service has to refill it and not add to it. The state goes back to APoser.
        Service(*this)->RendrePlacableTableau({FNumeroCours1}, sortie, KOptionCours);
        Check(sortie == std::vector<uint32_t>{FNumeroCours1} && Cours(FNumeroCours1).Etat == TypeEtatCours::APoser,
              Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterVerrouillerTableau()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        // Locking is tried on a course that has a place, which takes it from Pose to Impose.
        Service(*this)->VerrouillerTableau({FNumeroCours1}, KOptionCours);
        Check(Cours(FNumeroCours1).Etat == TypeEtatCours::Impose, Texte(M::ModificationImpossible));
    });
}

void TTestServiceCours::TesterDeverrouillerTableau()
{
    Garde(M::GardeModification, [&] {
        uint32_t sortie = 0;
        Placer(*this, FNumeroCours1, Semaines(1, 52), sortie);
        Service(*this)->VerrouillerTableau({FNumeroCours1}, KOptionCours);
        // The locked state is checked halfway, as otherwise an unlock that did nothing could pass
        // when the lock had not worked either.
        Check(Cours(FNumeroCours1).Etat == TypeEtatCours::Impose, Texte(M::ModificationImpossible));
        Service(*this)->DeverrouillerTableau({FNumeroCours1}, KOptionCours);
        Check(Cours(FNumeroCours1).Etat == TypeEtatCours::Pose, Texte(M::ModificationImpossible));
    });
}

// ---- resources added and taken

void TTestServiceCours::TesterAjouterRessource()
{
    Garde(M::GardeModification, [&] {
        TXiRelationCours* relations = BaseXiOV()->XiRelationCours();
        const uint32_t t1 = CreerProfesseur();
        const uint32_t t2 = CreerProfesseur();
        // The teacher relations present before the call are noted, so that the loop below can skip
        // them: they have weeks of their own and would fail the test on 1 to 22.
        const std::vector<uint32_t> avant = relations->NumerosArticlesDeCoursEtGenre(FNumeroCours1, TypeGenreRessource::Professeur);
        std::vector<uint32_t> sortie;
        // With 0 as the resource to replace, both teachers are added and nobody leaves. The weeks
        // are a part of the course, yet course 1 itself must come out, without a split.
        Service(*this)->RemplacerRessourcesPourTableau({FNumeroCours1}, sortie, 0, {t1, t2}, Semaines(1, 22), false, KOptionCours);
        Check(!sortie.empty() && sortie.front() == FNumeroCours1, Texte(M::ModificationImpossible));
        for (uint32_t l : relations->NumerosArticlesDeCoursEtGenre(FNumeroCours1, TypeGenreRessource::Professeur)) {
            if (std::find(avant.begin(), avant.end(), l) != avant.end())
                continue;
            const TypeRelationCours r = relations->Get(l);
            Check((r.NumeroRessource == t1 || r.NumeroRessource == t2) && r.DomaineRelation == Semaines(1, 22),
                  Texte(M::ProfInconnu));
        }
    });
}

void TTestServiceCours::TesterSoustraireRessource()
{
    Garde(M::GardeModification, [&] {
        TXiRelationCours* relations = BaseXiOV()->XiRelationCours();
        const uint32_t t = CreerProfesseur();
        // The starting count is read and not assumed, since a new course already has relations.
        // Adding must give n + 1 and taking away must bring it back to n.
        const uint32_t n = relations->NombreRelationsDuCours(FNumeroCours1);
        Service(*this)->AjouterRessource(FNumeroCours1, t, Semaines(1, 52), false);
        Check(relations->NombreRelationsDuCours(FNumeroCours1) == n + 1, Texte(M::ModificationImpossible));
        Service(*this)->SoustraireRessource(FNumeroCours1, t, Semaines(1, 52), Semaines(1, 52), 0, false);
        Check(relations->NombreRelationsDuCours(FNumeroCours1) == n, Texte(M::ModificationImpossible));
    });
}

// ---- the parent's relations, the placement properties and the relations of a course

void TTestServiceCours::TesterMAJRelationsCoursPourPereNumero()
{
    Garde(M::GardeModification, [&] {
        std::vector<uint32_t> sortie;
        Service(*this)->ModifierPonderationTableau({FNumeroCours1}, FNumeroPonderation1, Semaines(1, 12), sortie, KOptionCours);
        Check(!sortie.empty() && Cours(sortie.front()).ParenteCours == TypeParenteCours::CoursPere,
              Texte(M::ProblemeFractionnement));
        const std::vector<uint32_t> fils = BaseXiOV()->RequetesCours()->ListeFils(sortie.front(), KTousEtats, Semaines(1, 12));
        Check(!fils.empty() && Cours(fils.front()).NumeroPonderation == FNumeroPonderation1, Texte(M::ProblemeFractionnement));
        const uint32_t pere = sortie.front();
        // Consistency is checked before and after the update, with a different message each time,
        // so that a parent left inconsistent by the split is not blamed on the update.
        Check(VerifierCoherenceCours(*BaseXiOV(), pere, false), Texte(M::ProblemePereAvant));
        Service(*this)->MAJRelationsCoursPourPere(pere);
        Check(VerifierCoherenceCours(*BaseXiOV(), pere, false), Texte(M::ProblemeMiseAJourPere));
    });
}

void TTestServiceCours::TesterAjouterGroupeDeSalles()
{
    Garde(M::GardeModification, [&] {
        Service(*this)->AjouterGroupeDeSalles(FNumeroCours1, FnumeroGroupeSalles1, Semaines(1, 12));
        TXiRelationCours* relations = BaseXiOV()->XiRelationCours();
        const std::vector<uint32_t> trouvees = relations->NumerosArticlesDeCoursEtRessource(FNumeroCours1, FnumeroGroupeSalles1);
        // Exactly one relation must link the course to the group; this is settled before front()
        // is used to read its course, resource and weeks.
        Check(trouvees.size() == 1 && relations->Existe(trouvees.front()), Texte(M::ProblemeGroupeDeSalles));
        const TypeRelationCours r = relations->Get(trouvees.front());
        Check(r.NumeroCours == FNumeroCours1 && r.NumeroRessource == FnumeroGroupeSalles1 && r.DomaineRelation == Semaines(1, 12),
              Texte(M::ProblemeGroupeDeSalles));
    });
}

void TTestServiceCours::TesterModifierProprietesPlacementTableau()
{
    struct TCas
    {
        bool Fractionnable;
        TypeMobiliteCours Mobilite;
        TypeGenreFractionnement Fractionnement;
        bool Mobile;
    };
    // Each case gives the two settings to pass and the two fields expected in return. Cumulable
    // courses also count as mobile. The fixed case comes last, on a course the earlier cases made
    // mobile, so it shows that the flag is cleared again.
    static constexpr TCas cas[] = {
        {true, TypeMobiliteCours::Mobile, TypeGenreFractionnement::SansSuperposition, true},
        {true, TypeMobiliteCours::Cumulable, TypeGenreFractionnement::Superposable, true},
        {false, TypeMobiliteCours::Determine, TypeGenreFractionnement::NonFractionnable, false},
    };
    Garde(M::GardeModification, [&] {
        for (const TCas& c : cas) {
            Service(*this)->ModifierProprietesPlacementTableau({FNumeroCours1}, c.Fractionnable, c.Mobilite, KOptionCours);
            const TypeCours lu = Cours(FNumeroCours1);
            Check(lu.Fractionnement == c.Fractionnement && lu.CoursMobile == c.Mobile, Texte(M::ProblemeProprietesPlacement));
        }
    });
}

// Links the first resource to course 1 on the given weeks, checks the stored weeks and returns the
// relation number. The relation tests start from it, inside their own Garde.
uint32_t TTestServiceCours::CreerRelation(const TypeDomaine& ASemaines)
{
    uint32_t relation = 0;
    Service(*this)->CreerRelationCours(FNumeroCours1, FNumeroRessource1, ASemaines, true, relation);
    Check(BaseXiOV()->XiRelationCours()->Existe(relation)
              && BaseXiOV()->XiRelationCours()->Get(relation).DomaineRelation == ASemaines,
          Texte(M::ProblemeCreerRelation));
    return relation;
}

void TTestServiceCours::TesterCreerRelationCours()
{
    Garde(M::GardeModification, [&] { (void)CreerRelation(Semaines(1, 28)); });
}

void TTestServiceCours::TesterModifierRelationCours()
{
    Garde(M::GardeModification, [&] {
        const uint32_t relation = CreerRelation(Semaines(1, 28));
        // The new weeks replace the old ones and are not merged with them: from 1 to 28, the
        // result must be 4 to 32, where a union would give 1 to 32.
        Service(*this)->ModifierRelationCours(relation, Semaines(4, 32));
        Check(BaseXiOV()->XiRelationCours()->Get(relation).DomaineRelation == Semaines(4, 32), Texte(M::ProblemeModifierRelation));
    });
}

void TTestServiceCours::TesterSupprimerRelationCours()
{
    Garde(M::GardeModification, [&] {
        const uint32_t relation = CreerRelation(Semaines(1, 28));
        Service(*this)->SupprimerRelationCours(relation, false);
        Check(!BaseXiOV()->XiRelationCours()->Existe(relation), Texte(M::ProblemeSupprimerRelation));
    });
}

void TTestServiceCours::TesterSupprimerRelationCoursPourRessource()
{
    Garde(M::GardeModification, [&] {
        const uint32_t relation = CreerRelation(Semaines(1, 52));
        // Here the relation is named by its course and resource. The number from the creation is
        // kept just to check that this very record is gone.
        Service(*this)->SupprimerRelationCoursPourRessource(FNumeroCours1, FNumeroRessource1);
        Check(!BaseXiOV()->XiRelationCours()->Existe(relation), Texte(M::ProblemeSupprimerRelationRessource));
    });
}

} // namespace orv
