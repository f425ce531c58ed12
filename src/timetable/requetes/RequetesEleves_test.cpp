#include "timetable/requetes/RequetesEleves.h"

#include "domain/eleves/Module.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

class Eleves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td1 = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD1"));
        Td2 = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD2"));
        Option = b.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Groupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        b.Contenir(Classe, Td1);
        b.Contenir(Classe, Td2);
        b.Contenir(Classe, Option);
        b.Contenir(Groupe, Classe);
        b.Contenir(Groupe, Option);
        b.Partition(Classe, {Td1, Td2});
    }

    B b;
    uint32_t Classe = 0, Td1 = 0, Td2 = 0, Option = 0, Groupe = 0;
};

} // namespace

TEST_F(Eleves, SemainesDUnSejour)
{
    const TRequetesEleves& q = *b.RequetesEleves;
    const TDateTime avant = TDateTime(b.Date(1, 0).Valeur() - 30);
    const TDateTime apres = TDateTime(b.Date(52, 6).Valeur() + 30);
    struct Cas
    {
        const char* Nom;
        TDateTime Entree, Sortie;
        TypeDomaine Semaines;
    };
    const Cas cas[] = {
        {"dates ouvertes", TDateTime(), TDateTime(), DomainePlein},
        {"entrée seule", b.Date(3, 2), TDateTime(), B::Semaines(3, 52)},
        {"sortie seule", TDateTime(), b.Date(5, 1), B::Semaines(1, 5)},
        {"entrée et sortie", b.Date(3, 2), b.Date(5, 1), B::Semaines(3, 5)},
        {"entrée avant l'année", avant, b.Date(4, 0), B::Semaines(1, 4)},
        {"sortie après l'année", b.Date(50, 0), apres, B::Semaines(50, 52)},
        {"tout avant l'année", avant, TDateTime(avant.Valeur() + 3), DomaineVide},
        {"sortie avant l'entrée", b.Date(5, 0), b.Date(3, 0), DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(q.ConvertirDatesEntreeEtSortieEnDomaine(c.Entree, c.Sortie), c.Semaines);
    }
}

TEST_F(Eleves, PresenceAUneDate)
{
    const uint32_t lea = b.Eleve(QStringLiteral("Martin"));
    const uint32_t tom = b.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    // Léa: in the class until the Tuesday of week 10, then in TD1; always in the option.
    b.Sejour(lea, Classe, TDateTime(), b.Date(10, 1));
    b.Sejour(lea, Td1, b.Date(10, 2));
    b.Sejour(lea, Option);
    b.Sejour(tom, Td2);
    const TRequetesEleves& q = *b.RequetesEleves;
    const TDateTime soir = TDateTime(b.Date(10, 1).Valeur() + 0.75);

    EXPECT_EQ(q.ListeClassesDeLEleveNumero(lea, TDateTime()), std::vector<uint32_t>{Classe});
    // The exit day covers the whole day; the date compared whole does not.
    EXPECT_EQ(q.ListeClassesDeLEleveNumero(lea, soir), std::vector<uint32_t>{Classe});
    EXPECT_EQ(q.NumerosRessourcesDEleveNumeroALaDate(lea, soir), std::vector<uint32_t>{Option});
    EXPECT_TRUE(q.ListeClassesDeLEleveNumero(lea, b.Date(11, 0)).empty());
    EXPECT_EQ(q.ListeTdDeLEleveNumero(lea, b.Date(11, 0)), std::vector<uint32_t>{Td1});
    EXPECT_EQ(q.ListeOptionsDeLEleveNumero(lea, b.Date(1, 0)), std::vector<uint32_t>{Option});
    // The groups of the classes and parts, even without a stay in the group.
    EXPECT_EQ(q.ListeGroupesDeLEleveNumero(lea, TDateTime()), std::vector<uint32_t>{Groupe});
    EXPECT_TRUE(q.ListeGroupesDeLEleveNumero(tom, TDateTime()).empty());
    EXPECT_EQ(q.ListeRessourcesDeLEleveNumero(lea, {TypeGenreRessource::Groupe, TypeGenreRessource::TD}, b.Date(11, 0)),
              (std::vector<uint32_t>{Td1, Groupe}));

    EXPECT_EQ(q.ListeElevesDeRessourceNumero(Groupe, TDateTime()), std::vector<uint32_t>{lea});
    EXPECT_EQ(q.ListeElevesDeRessourceNumero(Td2, b.Date(1, 0)), std::vector<uint32_t>{tom});
    EXPECT_TRUE(q.ListeElevesDeRessourceNumero(Classe, b.Date(12, 0)).empty());
    EXPECT_EQ(q.ListeElevesDeRessourceNumeroDansLaDomaine(Classe, B::Semaines(10, 12)), std::vector<uint32_t>{lea});
    EXPECT_TRUE(q.ListeElevesDeRessourceNumeroDansLaDomaine(Classe, B::Semaines(11, 12)).empty());
    EXPECT_EQ(q.NumerosRessourcesDEleveNumeroDansLeDomaine(lea, B::Semaines(11, 11)),
              (std::vector<uint32_t>{Td1, Option}));

    // Tom's only part of the partition is TD2 itself; Léa is in TD1 from week 10.
    EXPECT_FALSE(q.LEleveEstPresentDansLaPartitionDuTDALaDate(tom, Td2, b.Date(1, 0)));
    EXPECT_TRUE(q.LEleveEstPresentDansLaPartitionDuTDALaDate(lea, Td2, b.Date(11, 0)));
    EXPECT_TRUE(q.LEleveEstPresentDansToutesLesPromosALaDate(lea, {Classe, Option}, b.Date(2, 0)));
    EXPECT_FALSE(q.LEleveEstPresentDansToutesLesPromosALaDate(lea, {Classe, Option}, b.Date(20, 0)));
    EXPECT_TRUE(q.LEleveEstPresentDansToutesLesPromosALaDate(lea, {}, b.Date(20, 0)));
    EXPECT_TRUE(q.TousLesElevesSontPresentsDansLaPromoALaDate({}, Classe, b.Date(1, 0)));
    EXPECT_FALSE(q.TousLesElevesSontPresentsDansLaPromoALaDate({lea, tom}, Option, b.Date(1, 0)));
    EXPECT_TRUE(q.AuMoinsUnEleveEstPresentDansLaPromoALaDate({lea, tom}, Option, b.Date(1, 0)));
    EXPECT_FALSE(q.AuMoinsUnEleveEstPresentDansLaPromoALaDate({}, Option, b.Date(1, 0)));
    EXPECT_TRUE(q.AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve({tom}, Classe, b.Date(1, 0)));
    EXPECT_FALSE(q.AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve({}, Classe, b.Date(1, 0)));
}

TEST_F(Eleves, PresenceSurDesSemainesEtDesJours)
{
    const uint32_t lea = b.Eleve(QStringLiteral("Martin"));
    // Enters on the Wednesday of week 3 (day 2), leaves on the Tuesday of week 8 (day 1).
    b.Sejour(lea, Classe, b.Date(3, 2), b.Date(8, 1));
    b.Sejour(lea, Classe, b.Date(20, 0), b.Date(21, 0));
    const TRequetesEleves& q = *b.RequetesEleves;
    EXPECT_TRUE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(3, 3)));
    EXPECT_FALSE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(9, 19)));
    // Within week 3, Monday to Tuesday comes before the entry; Monday to Wednesday meets it.
    EXPECT_FALSE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(3, 3), 0, 1));
    EXPECT_TRUE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(3, 3), 0, 2));
    EXPECT_FALSE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(8, 8), 2, 5));
    EXPECT_TRUE(q.LEleveEstPresentDansLaPromoDansLeDomaine(lea, Classe, B::Semaines(8, 8), 1, 5));
    // The weeks of the last stay.
    EXPECT_EQ(q.DomainePresenceDeLEleveDansLaPromo(lea, Classe), B::Semaines(20, 21));
    EXPECT_TRUE(q.DomainePresenceDeLEleveDansLaPromo(lea, Td1).EstVide());
}

TEST_F(Eleves, ElevesAvecOuSansPromotionEtGroupe)
{
    // Name order: Bernard, Dubois, Martin; Dubois has no stay at all.
    const uint32_t martin = b.Eleve(QStringLiteral("Martin"));
    const uint32_t dubois = b.Eleve(QStringLiteral("Dubois"));
    const uint32_t bernard = b.Eleve(QStringLiteral("Bernard"));
    b.Sejour(martin, Classe, b.Date(5, 0));
    b.Sejour(bernard, Td1);
    const TRequetesEleves& q = *b.RequetesEleves;
    EXPECT_EQ(q.ListeElevesAvecPromotions(TDateTime()), (std::vector<uint32_t>{bernard, martin}));
    EXPECT_EQ(q.ListeElevesSansPromotions(TDateTime()), std::vector<uint32_t>{dubois});
    EXPECT_EQ(q.ListeElevesSansPromotions(b.Date(1, 0)), (std::vector<uint32_t>{dubois, martin}));
    // TD1 is in no group; the class is.
    EXPECT_EQ(q.ListeElevesAvecGroupes(TDateTime()), std::vector<uint32_t>{martin});
    EXPECT_EQ(q.ListeElevesSansGroupes(b.Date(1, 0)), (std::vector<uint32_t>{bernard, dubois, martin}));
    EXPECT_EQ(q.ListeElevesAvecGroupes(b.Date(6, 0)), std::vector<uint32_t>{martin});
}

TEST_F(Eleves, EtudiantsEnCommunEtAffectationsHorsDates)
{
    const uint32_t lea = b.Eleve(QStringLiteral("Martin"));
    const uint32_t tom = b.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    const uint32_t zoe = b.Eleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
    b.Sejour(lea, Classe);
    b.Sejour(lea, Option); // all dates open on both sides: they overlap
    b.Sejour(tom, Classe, TDateTime(), b.Date(4, 0));
    b.Sejour(tom, Option, b.Date(5, 0));
    b.Sejour(zoe, Td1, b.Date(2, 0), b.Date(3, 0));
    b.Sejour(zoe, Option, b.Date(3, 0), b.Date(9, 0));
    const TRequetesEleves& q = *b.RequetesEleves;
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Classe, Option), std::vector<uint32_t>{lea});
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Option, Td1), std::vector<uint32_t>{zoe});
    EXPECT_TRUE(q.IlYADesEtudiantsEnCommun(Classe, Option, 0));
    EXPECT_FALSE(q.IlYADesEtudiantsEnCommun(Classe, Option, lea));
    EXPECT_FALSE(q.IlYADesEtudiantsEnCommun(Classe, Td2, 0));

    // A stay is outside the dates when it ends before the start or begins after the end.
    struct Cas
    {
        const char* Nom;
        TDateTime Debut, Fin;
        bool HorsDate;
    };
    const Cas cas[] = {
        {"tout dedans", b.Date(1, 0), b.Date(40, 0), false},
        {"un séjour finit avant le début", b.Date(3, 1), b.Date(40, 0), true},
        {"un séjour commence après la fin", b.Date(1, 0), b.Date(4, 0), true},
        {"fin ouverte", b.Date(1, 0), TDateTime(), false},
        {"début ouvert", TDateTime(), b.Date(4, 0), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(q.IlYADesAffectationsHorsDate(c.Debut, c.Fin), c.HorsDate);
    }
}

// Each stay of a student in the first resource is checked against every one of his stays in the
// second: a student comes back to the option after leaving it, several students share the
// resources, and the answer holds each student once, in number order.
TEST_F(Eleves, EtudiantsEnCommunSurPlusieursSejours)
{
    const uint32_t lea = b.Eleve(QStringLiteral("Martin"));
    const uint32_t tom = b.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    const uint32_t zoe = b.Eleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
    const uint32_t max = b.Eleve(QStringLiteral("Roux"), QStringLiteral("Max"));
    // Léa's first stay in the option ends before the class; her second one meets it.
    b.Sejour(lea, Option, b.Date(1, 0), b.Date(2, 0));
    b.Sejour(lea, Option, b.Date(8, 0));
    b.Sejour(lea, Classe, b.Date(6, 0), b.Date(12, 0));
    // Zoé is twice in the class, both stays meeting her one stay in the option.
    b.Sejour(zoe, Classe, b.Date(1, 0), b.Date(3, 0));
    b.Sejour(zoe, Classe, b.Date(4, 0), b.Date(9, 0));
    b.Sejour(zoe, Option);
    // Tom's two option stays both miss his class stay.
    b.Sejour(tom, Option, b.Date(1, 0), b.Date(2, 0));
    b.Sejour(tom, Option, b.Date(10, 0));
    b.Sejour(tom, Classe, b.Date(3, 0), b.Date(9, 0));
    // Max is in the class only.
    b.Sejour(max, Classe);
    const TRequetesEleves& q = *b.RequetesEleves;
    const std::vector<uint32_t> attendus{lea, zoe};
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Classe, Option), attendus);
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Option, Classe), attendus);
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Classe, Td2), std::vector<uint32_t>{});
    EXPECT_EQ(q.NumerosEtudiantsEnCommun(Classe, Classe), (std::vector<uint32_t>{lea, tom, zoe, max}));
}
