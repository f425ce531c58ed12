/*
 * Checks how teachers are turned into display text: names built from chosen pieces, sorted lists,
 * civility, address pieces and password. The fixture stores two teachers, one with a civility, a
 * code and a compound first name, the other with neither civility nor code, so that missing pieces
 * are covered too. Each test builds its own fixture, adds what it needs to the tables, then
 * compares the texts with literals. Numbers that match no teacher must give an empty text or drop
 * out of a list.
 */
#include "timetable/visu/RequetesVisuProfesseur.h"

#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypeParametreAffichage;

// The tables live in the base, which is built before Visu, so the pointers handed to Visu already
// refer to constructed tables.
struct VisuProfesseurEssai : TTablesVisuEssai
{
    TRequetesVisuProfesseur Visu{Ressources.get(), &Civilites, Lieux.get(), &Pays};
    uint32_t Lefort = 0;
    uint32_t SansCivilite = 0;

    VisuProfesseurEssai()
    {
        const uint32_t mme = Civilite(QStringLiteral("Mme"));
        Lefort = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Lefort"), QStringLiteral("LEF"),
                           QStringLiteral("Claire-Anne"));
        // The civility is stored as a number, so its article has to exist first; Visu later turns
        // that number back into "Mme".
        Modifier(Lefort, [&](TypeRessource& r) { r.NumeroCivilite = mme; });
        SansCivilite = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"), QString(),
                                 QStringLiteral("Paul"));
    }
};

} // namespace

TEST(VisuProfesseur, TexteSelonParametres)
{
    VisuProfesseurEssai T;
    struct Cas
    {
        TypeParametresAffichage Parametres;
        bool SansCivilite;
        const char* Attendu;
    };
    // Each row gives the requested pieces, which teacher to use and the expected text. The order
    // on screen is fixed: code, civility, name, first name. The separator follows the code only,
    // while blanks divide the rest. Capitals change the name but not the civility ("Mme LEFORT"),
    // and the initial option shortens both halves of a compound first name: "Claire-Anne" gives
    // "C.-A.".
    const Cas cas[] = {
        {{P::PAI_Code, P::PAI_Nom, P::PAI_Prenom}, false, "LEF - Lefort Claire-Anne"},
        {{P::PAI_Code, P::PAI_Nom, P::PAI_Prenom, P::PAI_InitialeDuPrenom}, false, "LEF - Lefort C.-A."},
        {{P::PAI_Civilite, P::PAI_Nom, P::PAI_EnMajuscule}, false, "Mme LEFORT"},
        {{P::PAI_Code, P::PAI_Civilite, P::PAI_Nom}, false, "LEF - Mme Lefort"},
        {{P::PAI_Code}, false, "LEF"},
        {{P::PAI_Prenom}, false, "Claire-Anne"},
        // No code: no separator; no civility: no blank before the name.
        {{P::PAI_Code, P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom}, true, "Durand Paul"},
        {{}, false, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.Visu.GetNomEnseignantSelonParametres(c.SansCivilite ? T.SansCivilite : T.Lefort, c.Parametres,
                                                         QStringLiteral(" - ")),
                  QString::fromUtf8(c.Attendu));
    // A number without a teacher gives an empty text even though a piece is requested.
    EXPECT_EQ(T.Visu.GetNomEnseignantSelonParametres(999, {P::PAI_Nom}, QStringLiteral(" - ")), QString());
}

TEST(VisuProfesseur, ListesTrieesParNomOuParCode)
{
    VisuProfesseurEssai T;
    const uint32_t aubert = T.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Aubert"), QStringLiteral("ZZ"));
    // The unknown 999 sits in the middle to show that it leaves no empty entry or doubled comma in
    // the joined list.
    const std::vector<uint32_t> numeros{T.Lefort, 999, aubert};
    EXPECT_EQ(T.Visu.StrNomEnseignantSelonParametres(numeros, {P::PAI_Nom}, {}, QStringLiteral(" ")),
              QStringLiteral("Aubert, Lefort"));
    // Name and code order disagree on purpose: Aubert comes before Lefort, but LEF comes before
    // ZZ. An empty sort set falls back to the name order.
    EXPECT_EQ(T.Visu.StrNomEnseignantSelonParametres(numeros, {P::PAI_Nom}, {TypeParamChampTri::CT_Code},
                                                     QStringLiteral(" ")),
              QStringLiteral("Lefort, Aubert"));
}

TEST(VisuProfesseur, NomEtPrenomAdresseEtMotDePasse)
{
    VisuProfesseurEssai T;
    const uint32_t france = [&] {
        TypePays p;
        p.Nom = QStringLiteral("France");
        p.Nationalite = QStringLiteral("française");
        return T.Pays.CreerCS(p);
    }();
    const uint32_t lyon = [&] {
        TypeLieu l;
        l.Libelle = QStringLiteral("Lyon");
        return T.Lieux->CreerCS(l);
    }();
    // City and country are stored as numbers, so the expected "Lyon" and "France" prove that both
    // lookups are made.
    T.Modifier(T.Lefort, [&](TypeRessource& r) {
        r.Adresse.Adresse1 = QStringLiteral("1 rue Haute");
        r.Adresse.CodePostal = QStringLiteral("69001");
        r.Adresse.Ville = lyon;
        r.Adresse.NumeroPays = france;
        r.MotDePasse = QStringLiteral("secret");
    });
    const IRequetesVisuIndividuMessage& individu = T.Visu;
    // This mode keeps just the first initial of "Claire-Anne", "C.", unlike the "C.-A." of the
    // parameter-based text.
    EXPECT_EQ(individu.StrNomEtPrenom(T.Lefort, TypeModeNomEtPrenom::MNP_Civ_Nom_IPrenom),
              QStringLiteral("Mme Lefort C."));
    EXPECT_EQ(individu.StrNomEtPrenom(T.SansCivilite, TypeModeNomEtPrenom::MNP_Civ_Nom), QStringLiteral("Durand"));
    EXPECT_EQ(individu.StrCivilite(T.Lefort), QStringLiteral("Mme"));
    EXPECT_EQ(individu.StrAdresse1(T.Lefort), QStringLiteral("1 rue Haute"));
    EXPECT_EQ(individu.StrCodePostal(T.Lefort), QStringLiteral("69001"));
    EXPECT_EQ(individu.StrVille(T.Lefort), QStringLiteral("Lyon"));
    EXPECT_EQ(individu.StrPays(T.Lefort), QStringLiteral("France"));
    // The department stays empty even for an address with a postal code and a city.
    EXPECT_EQ(individu.StrDepartement(T.Lefort), QString());
    EXPECT_EQ(individu.StrVille(T.SansCivilite), QString());
    EXPECT_EQ(T.Visu.StrMotDePasse(T.Lefort, false), QStringLiteral("secret"));
    EXPECT_EQ(T.Visu.StrMotDePasse(T.Lefort, true), QStringLiteral("******"));
    // A teacher without a password gives an empty text when masked, so the mask does not appear
    // for a password that is not there.
    EXPECT_EQ(T.Visu.StrMotDePasse(T.SansCivilite, true), QString());
    for (uint32_t inconnu : {0u, 999u}) {
        EXPECT_EQ(individu.StrNomEtPrenom(inconnu, TypeModeNomEtPrenom::MNP_Nom), QString());
        EXPECT_EQ(individu.StrCivilite(inconnu), QString());
        EXPECT_EQ(individu.StrPays(inconnu), QString());
    }
}
